/*
 * Turns a relative path or file URL into a file inside one folder and reads it in the background.
 * Read checks the name on the calling thread, the worker reads the bytes, and a job posted to the
 * main thread stores the result in the AsyncFileRead the caller already holds. A refused name
 * skips the worker but finishes through the same kind of post. The mutex covers just the folder
 * override; the read object has no lock and relies on the main thread for its result.
 */
#include "engine/device/streaming_assets.h"

#include <mutex>
#include <optional>

#include "engine/core/main_thread.h"
#include "engine/device/assets_root.h"
#include "engine/device/files.h"
#include "engine/device/worker_thread.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct StreamingState {
    std::mutex mutex;
    fs::path folderOverride;
};

StreamingState& State() {
    static StreamingState state;
    return state;
}

struct ReadService {
    WorkerThread worker;
};

ReadService& Service() {
    // The first accepted name starts the thread; later reads share it and run one after another.
    static ReadService service;
    return service;
}

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must be present: "%2F" gives 2 * 16 + 15 = 47, a slash, while a trailing
        // "%2" is malformed.
        if (i + 2 >= text.size()) return std::nullopt;
        int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

// The file inside `folder` that `input` names, or an error text.
std::optional<fs::path> Resolve(const fs::path& folder, std::string_view input, std::string& error) {
    std::string path;
    if (StartsWithNoCase(input, "file://")) {
        std::string_view rest = input.substr(7);
        // Nine characters go, not ten, so the slash stays and "localhost/data/a" becomes the
        // absolute "/data/a".
        if (StartsWithNoCase(rest, "localhost/")) rest.remove_prefix(9);
        std::optional<std::string> decoded = PercentDecode(rest);
        if (!decoded) {
            error = "malformed URL: " + std::string(input);
            return std::nullopt;
        }
        path = std::move(*decoded);
    } else if (input.find("://") != std::string_view::npos) {
        error = "unsupported URL: " + std::string(input);
        return std::nullopt;
    } else {
        path = std::string(input);
    }

    // Tested after decoding, so a "%00" in a URL is caught here too.
    if (path.empty() || path.find('\0') != std::string::npos) {
        error = "no file named in \"" + std::string(input) + "\"";
        return std::nullopt;
    }
    fs::path candidate(path);
    // Parts are compared whole: a file called "a..b" passes, while "a/../b" is refused although it
    // would stay inside.
    for (const fs::path& part : candidate) {
        if (part == "..") {
            error = "the path leaves the streaming assets folder: " + std::string(input);
            return std::nullopt;
        }
    }
    if (candidate.is_relative()) return folder / candidate;

    // The comparison is purely textual. With folder /a/b, the path /a/b/c gives "c", /a/x gives
    // "../x" and /a/b itself gives ".".
    fs::path inside = candidate.lexically_normal().lexically_relative(folder.lexically_normal());
    if (inside.empty() || *inside.begin() == ".." || inside == ".") {
        error = "not inside the streaming assets folder: " + std::string(input);
        return std::nullopt;
    }
    return candidate;
}

}  // namespace

void AsyncFileRead::Finish(std::string bytes, std::string error) {
    bytes_ = std::move(bytes);
    error_ = std::move(error);
    done_ = true;
}

fs::path StreamingAssets::Path() {
    StreamingState& state = State();
    std::lock_guard lock(state.mutex);
    return state.folderOverride.empty() ? AssetsRoot() / "StreamingAssets" : state.folderOverride;
}

void StreamingAssets::SetPath(const fs::path& folder) {
    StreamingState& state = State();
    std::lock_guard lock(state.mutex);
    state.folderOverride = folder;
}

std::shared_ptr<AsyncFileRead> StreamingAssets::Read(std::string_view relativePathOrUrl) {
    auto read = std::make_shared<AsyncFileRead>(std::string(relativePathOrUrl));
    std::string error;
    std::optional<fs::path> file = Resolve(Path(), relativePathOrUrl, error);
    if (!file) {
        // Refused reads finish the same way as the others, during the next drain.
        MainThread::Post([read, error] { read->Finish({}, error); });
        return read;
    }
    // The job holds its own copy of the path and a share of the read, so a later SetPath or a
    // caller dropping its pointer does not disturb it.
    Service().worker.Push([read, file = *file](std::stop_token) {
        std::string readError;
        std::optional<std::string> bytes = Files::ReadAllBytes(file, &readError);
        MainThread::Post([read, bytes = std::move(bytes), readError = std::move(readError)]() mutable {
            // Moving the string out leaves the optional engaged, so the second test of bytes holds
            // in whichever order the arguments are evaluated.
            read->Finish(bytes ? std::move(*bytes) : std::string(),
                         bytes ? std::string() : std::move(readError));
        });
    });
    return read;
}

}  // namespace engine
