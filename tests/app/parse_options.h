#pragma once
// The command line as the executable receives it, its name first, parsed into the app's options.
#include <string>
#include <vector>

#include "app/options.h"

namespace AppTesting {

inline bool Parse(std::vector<std::string> args, AppOptions& out) {
    args.insert(args.begin(), "zarvo-runner");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    return ParseAppOptions(static_cast<int>(argv.size()), argv.data(), out);
}

}  // namespace AppTesting
