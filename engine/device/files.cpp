/*
 * Provides whole-file reads and writes, folder listing, time stamps and the data folder. Times are
 * exchanged as 100-ns ticks and converted to and from timespec here. A write fills a temporary
 * file beside the target, flushes it and renames it over the target, so a reader opening that path
 * finds the old bytes or the new ones, not a mixture. The read and write calls report failure by
 * their return value, with a text through the optional error pointer.
 */
#include "engine/device/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>

#include "engine/device/xdg_folders.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

constexpr Ticks kTicksPerSecond = 10'000'000;
// 1970-01-01 counted in 100-ns ticks from 0001-01-01.
constexpr Ticks kUnixEpochTicks = 621'355'968'000'000'000;

struct DataPathState {
    std::mutex mutex;
    // Empty means no override.
    fs::path override;
};

DataPathState& DataPath() {
    static DataPathState state;
    return state;
}

std::string ErrnoText(int error) {
    return std::system_category().message(error);
}

Ticks TicksFromTimespec(const timespec& time) {
    // Anything finer than 100 ns is dropped: 1.5 s after the epoch becomes kUnixEpochTicks +
    // 15'000'000.
    return kUnixEpochTicks + static_cast<Ticks>(time.tv_sec) * kTicksPerSecond + time.tv_nsec / 100;
}

timespec TimespecFromTicks(Ticks utc) {
    Ticks sinceUnix = utc - kUnixEpochTicks;
    // Floor division so times before 1970 keep a non-negative nanosecond part.
    Ticks seconds = sinceUnix / kTicksPerSecond;
    // C++ division rounds toward zero, so one tick before 1970 gives 0 seconds and rest -1. The
    // correction turns that into -1 seconds and 9'999'999 ticks, or 999'999'900 ns.
    Ticks rest = sinceUnix % kTicksPerSecond;
    if (rest < 0) {
        rest += kTicksPerSecond;
        --seconds;
    }
    timespec time{};
    time.tv_sec = static_cast<time_t>(seconds);
    time.tv_nsec = static_cast<long>(rest * 100);
    return time;
}

bool IsUtf8Continuation(char c) {
    // Continuation bytes have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Index just past the character that starts at `i` (a '?' stands for a whole UTF-8 sequence).
std::size_t NextCharacter(std::string_view text, std::size_t i) {
    // The first step is unconditional, so the index moves on even from a stray continuation byte.
    ++i;
    while (i < text.size() && IsUtf8Continuation(text[i])) ++i;
    return i;
}

bool WriteFully(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than offered, so each round goes on from what has been
        // written.
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the write, so it is not reported.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A fresh file beside the target; 0666 lets the umask decide the group and other bits, as for any new file.
int CreateTemporary(const fs::path& folder, const std::string& fileName, fs::path& temp) {
    // The pid separates processes and the counter separates calls within one, including calls from
    // several threads.
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder / ("." + fileName + ".tmp-" + std::to_string(::getpid()) + "-" +
                         std::to_string(counter.fetch_add(1)));
        // O_EXCL refuses a name that exists, such as one left by an earlier process with the same
        // pid; the loop then tries the next number.
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any other error would repeat on each attempt, so it is returned at once with errno
        // intact for the caller's message.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

fs::path PersistentDataPath() {
    fs::path path;
    {
        DataPathState& state = DataPath();
        std::lock_guard lock(state.mutex);
        // Copied under the lock, so resolving and creating the folder happen outside it.
        path = state.override;
    }
    if (path.empty()) path = Xdg::AppDataFolder();
    // The folder is created on each call, so one deleted meanwhile comes back. The path is
    // returned even if creation fails.
    CreateFolder(path);
    return path;
}

void SetPersistentDataPath(const fs::path& path) {
    DataPathState& state = DataPath();
    std::lock_guard lock(state.mutex);
    state.override = path;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0;
    // Where the last '*' was seen, and how much of the name it has swallowed so far.
    std::size_t starPattern = std::string_view::npos, starName = 0;
    // A mismatch goes back to the last '*' and lets it swallow one more character. For "aab"
    // against "*ab", the star first takes nothing, 'a' matches and 'b' fails on the second 'a';
    // the star then takes one 'a' and "ab" matches the rest.
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n = NextCharacter(name, n);
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern + 1;
            // Stepping by whole characters keeps a retry from starting inside a UTF-8 sequence.
            // Earlier stars need no retry, since the last one can absorb whatever they could.
            n = starName = NextCharacter(name, starName);
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so a pattern with more than stars left does not match: "a" fails "a?"
    // but passes "a*".
    return p == pattern.size();
}

std::vector<Entry> List(const fs::path& folder, const std::string& pattern) {
    std::vector<Entry> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A missing or unreadable folder lists as empty.
    if (ec) return entries;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        std::string name = it->path().filename().string();
        if (!MatchesPattern(name, pattern)) continue;
        struct stat info {};
        // stat follows links, so a link to a regular file is listed with its target's time;
        // folders and dangling links are skipped.
        if (::stat(it->path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        entries.push_back(Entry{std::move(name), it->path(), TicksFromTimespec(info.st_mtim)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Newest first, with the name breaking ties so that equal times still give a fixed order.
        if (a.lastWriteUtc != b.lastWriteUtc) return a.lastWriteUtc > b.lastWriteUtc;
        return a.name < b.name;
    });
    return entries;
}

std::optional<Ticks> GetLastWriteUtc(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return TicksFromTimespec(info.st_mtim);
}

bool SetLastWriteUtc(const fs::path& file, Ticks utc) {
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;  // leave the access time alone
    times[1] = TimespecFromTicks(utc);
    return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

bool WriteAllBytes(const fs::path& file, const std::string& bytes, std::string* error) {
    auto fail = [&](const std::string& text) {
        if (error) *error = text;
        return false;
    };
    if (!file.has_filename()) return fail("no file name in \"" + file.string() + "\"");
    fs::path folder = file.parent_path();
    // A bare file name has an empty parent, which SyncFolder could not open.
    if (folder.empty()) folder = ".";

    fs::path temp;
    int fd = CreateTemporary(folder, file.filename().string(), temp);
    if (fd < 0)
        return fail("could not create a temporary file in " + folder.string() + ": " + ErrnoText(errno));

    // Replacing a file keeps its permissions, but the owner can always read the new bytes back and replace
    // them again: a copy its owner cannot read is a lost write.
    struct stat created {};
    struct stat old {};
    // A new file keeps the mode the umask left it, 0644 under umask 022. An existing regular
    // file's mode takes its place: 0440 becomes 0640 once the owner bits are added.
    mode_t mode = ::fstat(fd, &created) == 0 ? created.st_mode & 07777 : mode_t{0600};
    if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) mode = old.st_mode & 07777;
    ::fchmod(fd, mode | S_IRUSR | S_IWUSR);

    std::string failure;
    if (!WriteFully(fd, bytes))
        failure = "could not write " + temp.string() + ": " + ErrnoText(errno);
    else if (::fsync(fd) != 0)
        failure = "could not flush " + temp.string() + ": " + ErrnoText(errno);
    // close runs even after a failed write, to release the descriptor, but the first failure's
    // text is kept.
    if (::close(fd) != 0 && failure.empty())
        failure = "could not close " + temp.string() + ": " + ErrnoText(errno);
    // The rename comes after the flush, so the target's name does not move to bytes that may not
    // have reached the disk. It replaces the target in one step because both names share a folder.
    if (failure.empty() && ::rename(temp.c_str(), file.c_str()) != 0)
        failure = "could not replace " + file.string() + ": " + ErrnoText(errno);
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        return fail(failure);
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> ReadAllBytes(const fs::path& file, std::string* error) {
    auto fail = [&](const std::string& text) -> std::optional<std::string> {
        if (error) *error = "could not read " + file.string() + ": " + text;
        return std::nullopt;
    };
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(ErrnoText(errno));
    std::string bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
        // Linux lets a folder be opened read-only and fails only on read, so it is turned away
        // here.
        if (S_ISDIR(info.st_mode)) {
            ::close(fd);
            return fail(ErrnoText(EISDIR));
        }
        // The size is only a hint for the allocation. Files under /proc report 0 yet have content,
        // so the loop reads until end of file.
        if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close may overwrite errno.
            int readError = errno;
            ::close(fd);
            return fail(ErrnoText(readError));
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

bool CanOpenForReading(const fs::path& file, std::string* error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = "could not open " + file.string() + " for reading: " + ErrnoText(errno);
        return false;
    }
    ::close(fd);
    return true;
}

bool CreateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories also returns false when the folder already exists, so the answer comes
    // from checking what is there now.
    return fs::is_directory(folder, ec);
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    // A path that cannot be examined counts as absent instead of throwing.
    return fs::exists(path, ec);
}

}  // namespace engine::Files
