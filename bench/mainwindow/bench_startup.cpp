// Start-up time and peak memory of whole programs, measured from outside on the
// current X display (no window manager, as on the benches' private Xvfb):
//
//   bench_startup [--target RATIO] RUNS FLOOR_TITLE FLOOR_PROGRAM TITLE PROGRAM [TITLE PROGRAM]...
//
// A TITLE of the form NAME:TITLE shows as NAME, for several runs of one program.
// A PROGRAM may carry arguments, separated by blanks, and start with NAME=VALUE
// words for its environment ("{fresh}" in a value: an empty folder for each start).
// Each run spawns the program and times it up to the MapNotify of its top-level
// window with that title (under a window manager too: the window is watched from
// its reparenting) and to its first paint (the first change of the window's
// middle pixels after the map); it reads the program's VmHWM at the map, 1 s and
// 5 s after (which includes whatever work the program starts once its window is
// up) and its private dirty memory (smaps_rollup) at the map and 1 s after, and
// closes the window as a window manager would. The runs of all programs are
// interleaved so that drift in the machine hits each alike. The first program is
// the floor the targets are set against; every later pair is shown as well.
#include "bench/mainwindow/outside.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using benchoutside::Clock;
using benchoutside::Display;
using benchoutside::Exited;
using benchoutside::Median;
using benchoutside::PeakKiB;
using bench::PrivateDirtyKiB;

constexpr auto MapTimeout = std::chrono::seconds(20);
constexpr auto CloseTimeout = std::chrono::seconds(10);
constexpr auto PaintTimeout = std::chrono::seconds(2);
// The peak is read this long after the map: the first paint and whatever start-up
// work follows it, then a while of idling.
constexpr auto Early = std::chrono::seconds(1);
constexpr auto Late = std::chrono::seconds(5);
double TargetRatio = 1.3; // --target sets another

struct Program {
    std::string name;
    std::string title;
    std::string path;
    std::vector<double> startMs;
    std::vector<double> paintMs;
    std::vector<double> dirtyMapKiB;
    std::vector<double> dirtyEarlyKiB;
    std::vector<double> mapKiB;
    std::vector<double> earlyKiB;
    std::vector<double> peakKiB; // at Late
};

// One start of the program; false with a message when it went wrong.
bool MeasureOneStart(Display& display, Program& program)
{
    display.Drain();
    const bench::Launch launch(program.path);
    std::optional<bench::Launch::Prepared> prepared = launch.ok() ? launch.Prepare() : std::nullopt;
    pid_t pid = 0;
    if (!prepared) {
        std::fprintf(stderr, "bench_startup: cannot prepare %s\n", program.path.c_str());
        return false;
    }
    const auto start = Clock::now();
    if (posix_spawn(&pid, prepared->argv[0], nullptr, nullptr, prepared->argv.data(), prepared->envp.data()) != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s\n", program.path.c_str());
        return false;
    }
    const std::optional<xcb_window_t> window = display.WaitForMap(pid, program.title, start + MapTimeout);
    const auto mapped = Clock::now();
    const std::optional<double> atMap = PeakKiB(pid);
    const std::optional<Clock::time_point> painted
        = window ? display.WaitForFirstPaint(*window, mapped + PaintTimeout) : std::nullopt;
    const std::optional<double> dirtyAtMap = PrivateDirtyKiB(pid);
    if (!window) {
        std::fprintf(stderr, "bench_startup: %s mapped no window \"%s\"\n", program.path.c_str(),
                     program.title.c_str());
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return false;
    }
    std::this_thread::sleep_until(mapped + Early);
    const std::optional<double> early = PeakKiB(pid);
    const std::optional<double> dirtyEarly = PrivateDirtyKiB(pid);
    std::this_thread::sleep_until(mapped + Late);
    const std::optional<double> peak = PeakKiB(pid);

    // Qt now and then drops a close request that comes early; ask again.
    bool exited = false;
    for (int attempt = 0; attempt < 5 && !exited; ++attempt) {
        display.Close(*window);
        exited = Exited(pid, Clock::now() + CloseTimeout / 5);
    }
    if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "bench_startup: %s did not close\n", program.path.c_str());
        return false;
    }
    if (!peak || !early || !atMap) {
        std::fprintf(stderr, "bench_startup: no VmHWM for %s\n", program.path.c_str());
        return false;
    }
    if (!dirtyAtMap || !dirtyEarly) {
        std::fprintf(stderr, "bench_startup: no smaps_rollup for %s\n", program.path.c_str());
        return false;
    }
    program.startMs.push_back(std::chrono::duration<double, std::milli>(mapped - start).count());
    // A paint never seen (the pixels beneath were the window's own) counts as none.
    if (painted)
        program.paintMs.push_back(std::chrono::duration<double, std::milli>(*painted - start).count());
    program.dirtyMapKiB.push_back(*dirtyAtMap);
    program.dirtyEarlyKiB.push_back(*dirtyEarly);
    program.peakKiB.push_back(*peak);
    program.earlyKiB.push_back(*early);
    program.mapKiB.push_back(*atMap);
    return true;
}

const char* Verdict(double ratio)
{
    return ratio <= TargetRatio ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--target") == 0) {
        TargetRatio = std::atof(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 6 || argc % 2 != 0) {
        std::fprintf(stderr,
                     "usage: %s [--target RATIO] RUNS FLOOR_TITLE FLOOR_PROGRAM TITLE PROGRAM [TITLE PROGRAM]...\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i + 1 < argc; i += 2)
    {
        const std::string arg = argv[i];
        const size_t colon = arg.find(':');
        const std::string name = colon == std::string::npos ? arg : arg.substr(0, colon);
        const std::string title = colon == std::string::npos ? arg : arg.substr(colon + 1);
        programs.push_back({name, title, argv[i + 1], {}, {}, {}, {}, {}, {}, {}});
    }

    Display display;
    if (!display.ok()) {
        std::fputs("bench_startup: cannot open the display\n", stderr);
        return 1;
    }
    // One start of each that is not counted: it fills the file cache and the font
    // caches the way any earlier start on a player's machine does.
    for (Program& program : programs) {
        if (!MeasureOneStart(display, program))
            return 1;
        program.startMs.clear();
        program.paintMs.clear();
        program.dirtyMapKiB.clear();
        program.dirtyEarlyKiB.clear();
        program.peakKiB.clear();
        program.earlyKiB.clear();
        program.mapKiB.clear();
    }
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs)
            if (!MeasureOneStart(display, program))
                return 1;

    std::printf("Start-up to the window's MapNotify and to its first paint, peak memory (VmHWM) at the map, 1 s "
                "and 5 s after, private dirty memory at the map and 1 s after, %d runs each:\n",
                runs);
    std::printf("  %-16s %9s %8s %8s %9s %7s %8s %8s %8s %9s %9s\n", "program", "median ms", "min ms", "max ms",
                "paint ms", "painted", "MiB map", "MiB 1 s", "MiB 5 s", "dirty map", "dirty 1 s");
    for (const Program& p : programs) {
        std::printf("  %-16s %9.1f %8.1f %8.1f %9.1f %4zu/%-2zu %8.2f %8.2f %8.2f %9.2f %9.2f\n", p.name.c_str(),
                    Median(p.startMs), *std::min_element(p.startMs.begin(), p.startMs.end()),
                    *std::max_element(p.startMs.begin(), p.startMs.end()), Median(p.paintMs), p.paintMs.size(),
                    p.startMs.size(), Median(p.mapKiB) / 1024.0, Median(p.earlyKiB) / 1024.0,
                    Median(p.peakKiB) / 1024.0, Median(p.dirtyMapKiB) / 1024.0, Median(p.dirtyEarlyKiB) / 1024.0);
    }
    const Program& floor = programs.front();
    for (size_t i = 1; i < programs.size(); ++i) {
        const double time = Median(programs[i].startMs) / Median(floor.startMs);
        const double memory = Median(programs[i].peakKiB) / Median(floor.peakKiB);
        std::printf("  %s / %s: start-up %.2fx (target %.2fx: %s), first paint %.2fx, peak memory %.2fx (target %.2fx: "
                    "%s), %.2fx at the map, private dirty %.2fx at the map, %.2fx at 1 s\n",
                    programs[i].name.c_str(), floor.name.c_str(), time, TargetRatio, Verdict(time),
                    Median(programs[i].paintMs) / Median(floor.paintMs), memory, TargetRatio, Verdict(memory),
                    Median(programs[i].mapKiB) / Median(floor.mapKiB),
                    Median(programs[i].dirtyMapKiB) / Median(floor.dirtyMapKiB),
                    Median(programs[i].dirtyEarlyKiB) / Median(floor.dirtyEarlyKiB));
    }
    // The targets are set against the first program alone; the other pairs show
    // where the difference comes from.
    for (size_t i = 2; i < programs.size(); ++i)
        for (size_t j = 1; j < i; ++j)
            std::printf("  %s / %s: start-up %.3fx, first paint %.3fx, peak memory %.3fx at 5 s, %.3fx at 1 s, "
                        "%.3fx at the map, private dirty %.3fx at 1 s\n",
                        programs[i].name.c_str(), programs[j].name.c_str(),
                        Median(programs[i].startMs) / Median(programs[j].startMs),
                        Median(programs[i].paintMs) / Median(programs[j].paintMs),
                        Median(programs[i].peakKiB) / Median(programs[j].peakKiB),
                        Median(programs[i].earlyKiB) / Median(programs[j].earlyKiB),
                        Median(programs[i].mapKiB) / Median(programs[j].mapKiB),
                        Median(programs[i].dirtyEarlyKiB) / Median(programs[j].dirtyEarlyKiB));
    return 0;
}
