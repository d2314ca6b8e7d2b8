// Start-up time and peak memory of whole programs on Wayland, measured from
// outside under the compositor of WAYLAND_DISPLAY:
//
//   bench_startup_wayland RUNS FLOOR_PROGRAM PROGRAM [PROGRAM]...
//
// A PROGRAM may start with NAME=VALUE words for its environment, as bench_startup's.
// A Wayland client cannot see another's windows, so each run spawns the program
// with the protocol log on (WAYLAND_DEBUG=client, on a pipe of ours) and times it
// up to the first commit of a buffer to its first toplevel's surface: its first
// frame. The log costs every program alike for each message it sends. VmHWM is
// read then and after a short settle, with the private dirty memory (smaps_rollup);
// then the program is ended. Runs of all
// programs are interleaved so that drift in the machine hits each alike.
#include "bench/mainwindow/processmeasure.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::Median;
using bench::PeakKiB;
using Clock = std::chrono::steady_clock;

constexpr auto FrameTimeout = std::chrono::seconds(30);
constexpr auto Settle = std::chrono::milliseconds(400);

struct Program {
    std::string path;
    std::vector<double> startMs;
    std::vector<double> peakKiB;
    std::vector<double> frameKiB;
    std::vector<double> dirtyKiB;
};

// Reads the log line by line until the first buffer committed to the first
// toplevel's surface; false when the log ends or the deadline passes first.
bool WaitForFirstFrame(int fd, Clock::time_point deadline)
{
    static const std::regex toplevel(R"(get_xdg_surface\(new id xdg_surface@\d+, (wl_surface@\d+)\))");
    std::string surface;
    bool attached = false;
    std::string pending;
    char buffer[65536];
    while (Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0)
            continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return false;
        pending.append(buffer, size_t(n));
        size_t start = 0;
        for (size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = pending.substr(start, end - start);
            std::smatch m;
            if (surface.empty() && std::regex_search(line, m, toplevel))
                surface = m[1];
            else if (!surface.empty() && line.find("-> " + surface + ".attach(wl_buffer@") != std::string::npos)
                attached = true;
            else if (attached && line.find("-> " + surface + ".commit()") != std::string::npos)
                return true;
        }
        pending.erase(0, start);
    }
    return false;
}

bool MeasureOneStart(Program& program)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    const bench::Launch launch(program.path);
    std::optional<bench::Launch::Prepared> prepared
        = launch.ok() ? launch.Prepare({"WAYLAND_DEBUG=client"}) : std::nullopt;
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = prepared ? posix_spawn(&pid, prepared->argv[0], &actions, nullptr, prepared->argv.data(),
                                               prepared->envp.data())
                                 : -1;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "bench_startup_wayland: cannot start %s\n", program.path.c_str());
        return false;
    }
    const bool shown = WaitForFirstFrame(pipeFds[0], start + FrameTimeout);
    const auto framed = Clock::now();
    const std::optional<double> atFrame = PeakKiB(pid);
    // The log goes on; drained so that the program never blocks on it.
    std::thread drain([fd = pipeFds[0]] {
        char sink[65536];
        while (read(fd, sink, sizeof sink) > 0) {
        }
        close(fd);
    });
    if (shown)
        std::this_thread::sleep_for(Settle);
    const std::optional<double> peak = PeakKiB(pid);
    const std::optional<double> dirty = bench::PrivateDirtyKiB(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    drain.join();
    if (!shown || !atFrame || !peak || !dirty) {
        std::fprintf(stderr, "bench_startup_wayland: %s showed no frame\n", program.path.c_str());
        return false;
    }
    program.startMs.push_back(std::chrono::duration<double, std::milli>(framed - start).count());
    program.frameKiB.push_back(*atFrame);
    program.peakKiB.push_back(*peak);
    program.dirtyKiB.push_back(*dirty);
    return true;
}

std::string Name(const Program& p)
{
    return bench::Launch(p.path).Label();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS FLOOR_PROGRAM PROGRAM [PROGRAM]...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i < argc; ++i)
        programs.push_back({argv[i], {}, {}, {}, {}});
    // One start of each that is not counted, to warm the file and font caches.
    for (Program& program : programs) {
        if (!MeasureOneStart(program))
            return 1;
        program = {program.path, {}, {}, {}, {}};
    }
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs)
            if (!MeasureOneStart(program))
                return 1;

    std::printf("Start-up to the first frame and peak memory (VmHWM) then and settled, %d runs each:\n", runs);
    std::printf("  %-28s %10s %10s %10s %14s %12s %12s\n", "program", "median ms", "min ms", "max ms", "MiB at frame",
                "MiB settled", "MiB dirty");
    for (const Program& p : programs)
        std::printf("  %-28s %10.1f %10.1f %10.1f %14.1f %12.1f %12.2f\n", Name(p).c_str(), Median(p.startMs),
                    *std::min_element(p.startMs.begin(), p.startMs.end()),
                    *std::max_element(p.startMs.begin(), p.startMs.end()), Median(p.frameKiB) / 1024.0,
                    Median(p.peakKiB) / 1024.0, Median(p.dirtyKiB) / 1024.0);
    for (size_t i = 1; i < programs.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            std::printf("  %s / %s: first frame %.2fx, peak memory %.2fx, %.2fx at the frame, private dirty %.2fx\n",
                        Name(programs[i]).c_str(), Name(programs[j]).c_str(),
                        Median(programs[i].startMs) / Median(programs[j].startMs),
                        Median(programs[i].peakKiB) / Median(programs[j].peakKiB),
                        Median(programs[i].frameKiB) / Median(programs[j].frameKiB),
                        Median(programs[i].dirtyKiB) / Median(programs[j].dirtyKiB));
    return 0;
}
