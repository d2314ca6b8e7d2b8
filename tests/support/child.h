#pragma once

// Runs a test body in a forked child, for what must start from a fresh process
// (a toolkit not yet set up, a process-wide setting) or may hang or end it.

#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace testsupport {

struct Ended {
    bool inTime = false;
    int status = -1;
    std::string said;
};

// Runs body in a child process whose stderr comes back to us; the child is given
// a generous 30 s, then killed.
inline Ended RunChild(const std::function<void()>& body)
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

} // namespace testsupport
