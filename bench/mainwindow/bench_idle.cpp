// What whole programs cost while nobody plays, measured from outside on the
// current X display under a window manager (the benches run it under openbox on a
// private Xvfb):
//
//   bench_idle SECONDS TITLE PROGRAM [TITLE PROGRAM]...
//
// Each program is started and its window waited for; after a settle it is left
// alone for SECONDS with the window open, then minimised through the window
// manager and left alone as long again. Counted each time: the context switches of
// all its threads (each one a wake-up; a thread that ended in between counts one),
// the CPU time it used, and its resident and peak memory at the end (a thread
// kept asleep holds its stack). Programs run one after the other, so none
// disturbs another.
#include "bench/mainwindow/outside.h"

#include <dirent.h>
#include <signal.h>
#include <spawn.h>

#include <cstdio>
#include <map>
#include <sstream>

extern char** environ;

namespace {

using benchoutside::Clock;
using benchoutside::Display;
using benchoutside::Exited;
using benchoutside::PeakKiB;

constexpr auto Settle = std::chrono::seconds(5);
constexpr auto MinimiseSettle = std::chrono::seconds(2);

struct Thread {
    std::string name;
    double switches = 0;
};

// Every thread of the process now, by id.
std::map<int, Thread> Threads(pid_t pid)
{
    std::map<int, Thread> threads;
    const std::string base = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(base.c_str());
    if (dir == nullptr)
        return threads;
    while (dirent* e = readdir(dir)) {
        const int tid = std::atoi(e->d_name);
        if (tid <= 0)
            continue;
        Thread t;
        std::ifstream comm(base + "/" + e->d_name + "/comm");
        std::getline(comm, t.name);
        std::ifstream status(base + "/" + e->d_name + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                t.switches += std::strtod(line.c_str() + line.find(':') + 1, nullptr);
        }
        threads[tid] = t;
    }
    closedir(dir);
    return threads;
}

// User and system time of the whole process, in milliseconds.
double CpuMs(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = all.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(all.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::strtod(field.c_str(), nullptr);
        if (i == 15) {
            stime = std::strtod(field.c_str(), nullptr);
            break;
        }
    }
    return (utime + stime) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Wake-ups over one stretch of idling, with the threads that caused them.
void Measure(pid_t pid, const char* title, const char* how, int seconds)
{
    const auto before = Threads(pid);
    const double cpuBefore = CpuMs(pid);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const auto after = Threads(pid);
    const double cpu = CpuMs(pid) - cpuBefore;
    double total = 0;
    std::string detail;
    for (const auto& [tid, t] : after) {
        const auto old = before.find(tid);
        const double delta = t.switches - (old != before.end() ? old->second.switches : 0);
        total += delta;
        if (delta > 0)
            detail += " " + t.name + (old == before.end() ? "(new)" : "") + "=" + std::to_string(static_cast<long>(delta));
    }
    // A thread that ended woke at least to end; what it did before is lost with it.
    for (const auto& [tid, t] : before)
        if (after.find(tid) == after.end()) {
            total += 1;
            detail += " " + t.name + "(ended)";
        }
    const double rss = bench::StatusKiB(pid, "VmRSS:").value_or(0) / 1024.0;
    const double peak = PeakKiB(pid).value_or(0) / 1024.0;
    std::printf("  %-20s %-10s %8.0f switches (%6.2f a minute) %8.1f ms CPU  %6.2f MiB (peak %6.2f)  threads %zu:%s\n",
                title, how, total, total * 60.0 / seconds, cpu, rss, peak, after.size(), detail.c_str());
    std::fflush(stdout);
}

bool MeasureIdle(Display& display, const char* title, std::string path, int seconds)
{
    display.Drain();
    char* argv[] = {path.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "bench_idle: cannot start %s\n", path.c_str());
        return false;
    }
    const auto window = display.WaitForClient(pid, title, Clock::now() + std::chrono::seconds(20));
    if (!window) {
        std::fprintf(stderr, "bench_idle: %s showed no window \"%s\"\n", path.c_str(), title);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return false;
    }
    std::this_thread::sleep_for(Settle);
    Measure(pid, title, "open", seconds);
    display.Minimize(*window);
    std::this_thread::sleep_for(MinimiseSettle);
    Measure(pid, title, "minimised", seconds);

    bool exited = false;
    for (int attempt = 0; attempt < 5 && !exited; ++attempt) {
        display.Close(*window);
        exited = Exited(pid, Clock::now() + std::chrono::seconds(2));
    }
    if (!exited) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s SECONDS TITLE PROGRAM [TITLE PROGRAM]...\n", argv[0]);
        return 2;
    }
    const int seconds = std::atoi(argv[1]);
    Display display;
    if (!display.ok()) {
        std::fputs("bench_idle: cannot open the display\n", stderr);
        return 1;
    }
    std::printf("Idle for %d s with the window open, then as long minimised (target: at most 2 a minute open, "
                "none minimised):\n",
                seconds);
    bool ok = true;
    for (int i = 2; i + 1 < argc; i += 2)
        ok = MeasureIdle(display, argv[i], argv[i + 1], seconds) && ok;
    return ok ? 0 : 1;
}
