#pragma once
// Runs a test body with the rights of an ordinary user, so file permissions apply as they do for a player.
// Root ignores them, and tests often run as root: then the body runs in a forked child that drops to
// nobody (groups, gid and uid 65534) and reports its test failures back through its exit status.
// Otherwise the body runs in place. The body makes the folders it works in, or they are handed over first.
#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

namespace engine::test {

inline constexpr uid_t kUnprivilegedUser = 65534;

namespace unprivileged_detail {

inline int FailedPartsSince(int firstPart) {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int i = firstPart; i < result->total_part_count(); ++i)
        failed += result->GetTestPartResult(i).failed();
    return failed;
}

// Never returns: the child must not run the parent's exit handlers or the rest of the test program.
[[noreturn]] inline void RunInChild(const std::function<void()>& body) {
    int status = 0;
    if (::setgroups(0, nullptr) != 0 || ::setgid(kUnprivilegedUser) != 0 ||
        ::setuid(kUnprivilegedUser) != 0) {
        std::fprintf(stderr, "could not drop to user %u: %s\n", static_cast<unsigned>(kUnprivilegedUser),
                     std::strerror(errno));
        status = 2;
    } else {
        const int firstPart =
            ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        try {
            body();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception as an unprivileged user: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "unknown exception as an unprivileged user";
        }
        status = FailedPartsSince(firstPart) > 0 ? 1 : 0;
    }
    std::fflush(nullptr);
    ::_exit(status);
}

}  // namespace unprivileged_detail

// Makes a folder made by the test the unprivileged user's, when RunUnprivileged forks for that user.
inline void GiveToUnprivilegedUser(const std::filesystem::path& folder) {
    if (::geteuid() != 0) return;
    ASSERT_EQ(::chown(folder.c_str(), kUnprivilegedUser, kUnprivilegedUser), 0)
        << folder << ": " << std::strerror(errno);
}

inline void RunUnprivileged(const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    std::fflush(nullptr);  // nothing buffered may be written twice
    const pid_t child = ::fork();
    ASSERT_NE(child, -1) << "fork: " << std::strerror(errno);
    if (child == 0) unprivileged_detail::RunInChild(body);
    int status = 0;
    pid_t waited = -1;
    do {
        waited = ::waitpid(child, &status, 0);
    } while (waited < 0 && errno == EINTR);
    ASSERT_EQ(waited, child) << "waitpid: " << std::strerror(errno);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1) {
        ADD_FAILURE() << "the part run as user " << kUnprivilegedUser << " failed (see above)";
    } else if (WIFEXITED(status)) {
        ADD_FAILURE() << "the child for user " << kUnprivilegedUser << " exited with " << WEXITSTATUS(status);
    } else {
        ADD_FAILURE() << "the child for user " << kUnprivilegedUser << " ended by signal "
                      << (WIFSIGNALED(status) ? WTERMSIG(status) : -1);
    }
}

}  // namespace engine::test
