// Points HOME and the XDG folders of the whole test program at a temporary folder, so no test can
// reach the real ~/.config or ~/.local.
#include <stdlib.h>

#include "tests/support/temp_folder.h"

namespace {

struct SandboxHome {
    engine::test::TempFolder folder;
    SandboxHome() {
        setenv("HOME", folder.path().c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    }
};

const SandboxHome sandbox;

}  // namespace
