#include "windowing/windowsystem.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>

namespace {

struct Ended {
    bool inTime = false;
    int status = -1;
    std::string said;
};

// Runs body in a child process whose stderr comes back to us; the child is given
// a generous 30 s, then killed.
Ended RunChild(const std::function<void()>& body)
{
    int err[2];
    if (pipe(err) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(err[1], STDERR_FILENO);
        close(err[0]);
        body();
        _exit(99);
    }
    close(err[1]);
    Ended ended;
    const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    pollfd ready{pidfd, POLLIN, 0};
    ended.inTime = pidfd >= 0 && poll(&ready, 1, 30000) == 1;
    if (!ended.inTime)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    char buffer[512];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;)
        ended.said.append(buffer, static_cast<size_t>(n));
    close(err[0]);
    if (pidfd >= 0)
        close(pidfd);
    return ended;
}

TEST(TeardownDeadline, AHungTeardownEndsWithTheStatusMainWasReturning)
{
    const Ended ended = RunChild([] {
        platform::TeardownDeadline teardown(std::chrono::milliseconds(200));
        teardown.Start(7);
        // The teardown that never ends: a read nobody will ever answer.
        int never[2];
        if (pipe(never) == 0) {
            char byte;
            static_cast<void>(read(never[0], &byte, 1));
        }
    });
    ASSERT_TRUE(ended.inTime) << "the hung teardown was never ended";
    EXPECT_EQ(ended.status, 7);
    EXPECT_NE(ended.said.find("teardown did not end within 200 ms"), std::string::npos) << ended.said;
}

TEST(TeardownDeadline, AFinishedTeardownNeitherWaitsNorChangesTheStatus)
{
    const Ended ended = RunChild([] {
        {
            // Longer than the child is given: waiting for it would fail the test.
            platform::TeardownDeadline teardown(std::chrono::minutes(5));
            teardown.Start(7);
        }
        _exit(4);
    });
    ASSERT_TRUE(ended.inTime) << "the end of the teardown waited for the deadline";
    EXPECT_EQ(ended.status, 4);
    EXPECT_EQ(ended.said, "");
}

} // namespace
