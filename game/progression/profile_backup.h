#pragma once
// Keeps the save files that did not load: before a fresh profile overwrites any of them, each is copied to a
// name the slot reader never takes ("playerdata.3" -> "playerdata.3.bad", then ".bad2", ...). A file that
// cannot be copied (it cannot be read, say) is moved there instead, as a rename needs no read access.
#include <filesystem>
#include <string>
#include <vector>

class ProfileBackup {
  public:
    // Takes the plain file and every slot file of `basePath` as they are now: the files that did not load.
    explicit ProfileBackup(const std::filesystem::path& basePath);

    // Keeps aside every file not kept yet and returns those still in place, which a save must not overwrite.
    // Each of those is logged the first time only; later calls try it again quietly.
    std::vector<std::filesystem::path> KeepAside();
    bool done() const { return pending_.empty(); }

  private:
    struct Pending {
        std::filesystem::path file;
        bool logged = false;
    };
    // True when the file is kept (or gone); otherwise `why` says what failed.
    static bool Keep(const std::filesystem::path& file, std::string& why);

    std::vector<Pending> pending_;
};
