// Start-up beside another program that owns the clipboard, for bench_startup:
//
//   bench_withowner PROGRAM CLIPOWNER OWNER_ARGUMENTS...
//
// starts CLIPOWNER (tests/app/clipowner: an answering owner, or with -s a hung
// one), waits until it owns the clipboard, then becomes PROGRAM, so the time
// measured from this process's start includes the owner's start-up alike for both.
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fputs("usage: bench_withowner PROGRAM CLIPOWNER OWNER_ARGUMENTS...\n", stderr);
        return 2;
    }
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return 1;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], 1);
    pid_t owner = 0;
    if (posix_spawn(&owner, argv[2], &files, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "bench_withowner: cannot start %s\n", argv[2]);
        return 1;
    }
    close(out[1]);
    std::string said;
    char c = 0;
    while (said.find("ready\n") == std::string::npos && read(out[0], &c, 1) == 1)
        said += c;
    close(out[0]);
    if (said.find("ready\n") == std::string::npos) {
        std::fputs("bench_withowner: the owner did not take the clipboard\n", stderr);
        return 1;
    }
    char* program[] = {argv[1], nullptr};
    execve(argv[1], program, environ);
    std::fprintf(stderr, "bench_withowner: cannot run %s\n", argv[1]);
    return 1;
}
