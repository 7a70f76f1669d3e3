#pragma once
// What a test shows of the captured log when it fails, and how often a text was logged.
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace GameTesting {

// The warnings and errors, one a line, but those starting with `known` (a note the content always gives,
// not the test's concern).
inline std::string WarningsAndErrors(const engine::LogCapture& log, std::string_view known = {}) {
    std::string out;
    for (const engine::LogEntry& entry : log.entries())
        if (entry.level >= engine::LogLevel::Warning && (known.empty() || !entry.message.starts_with(known)))
            out += entry.message + "\n";
    return out;
}

// How many logged lines contain `part`.
inline int LinesContaining(const engine::LogCapture& log, std::string_view part) {
    int count = 0;
    for (const engine::LogEntry& entry : log.entries())
        if (entry.message.find(part) != std::string::npos) ++count;
    return count;
}

}  // namespace GameTesting
