// Start-up time and peak memory of whole programs, measured from outside on the
// current X display (no window manager, as on the benches' private Xvfb):
//
//   bench_startup RUNS FLOOR_TITLE FLOOR_PROGRAM TITLE PROGRAM [TITLE PROGRAM]...
//
// Each run spawns the program and times it up to the MapNotify of its top-level
// window with that title; it reads the program's VmHWM then and again after a short
// settle (which includes whatever work the program starts once its window is up),
// and closes the window as a window manager would. The runs of all programs are
// interleaved so that drift in the machine hits each alike. The first program is
// the floor the targets are set against; every later pair is shown as well.
#include "bench/mainwindow/processmeasure.h"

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
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using bench::Median;
using bench::PeakKiB;
using Clock = std::chrono::steady_clock;

constexpr auto MapTimeout = std::chrono::seconds(20);
constexpr auto CloseTimeout = std::chrono::seconds(10);
// Long enough for the first paint and whatever start-up work follows the map.
constexpr auto Settle = std::chrono::milliseconds(400);
constexpr double TargetRatio = 1.3;

struct Program {
    std::string title;
    std::string path;
    std::vector<double> startMs;
    std::vector<double> peakKiB;
    std::vector<double> mapKiB;
};

class Display {
public:
    Display()
        : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
        pid_ = Atom("_NET_WM_PID");
        netName_ = Atom("_NET_WM_NAME");
        utf8_ = Atom("UTF8_STRING");
        protocols_ = Atom("WM_PROTOCOLS");
        delete_ = Atom("WM_DELETE_WINDOW");
        xcb_flush(c_);
    }
    ~Display() { xcb_disconnect(c_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool ok() const { return xcb_connection_has_error(c_) == 0; }

    // Drops what earlier runs left in the queue.
    void Drain()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_))
            std::free(e);
    }

    // The window that process pid maps with this title, or nothing by the deadline.
    std::optional<xcb_window_t> WaitForMap(pid_t pid, const std::string& title, Clock::time_point deadline)
    {
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                std::optional<xcb_window_t> mapped;
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY)
                    mapped = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                std::free(e);
                if (mapped && Pid(*mapped) == pid && Title(*mapped) == title)
                    return mapped;
            }
            if (xcb_connection_has_error(c_))
                return std::nullopt;
            poll(&fd, 1, 5);
        }
        return std::nullopt;
    }

    void Close(xcb_window_t w)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = protocols_;
        event.data.data32[0] = delete_;
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c_, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        xcb_flush(c_);
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        auto* reply = xcb_intern_atom_reply(
            c_, xcb_intern_atom(c_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    std::string Property(xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
    {
        auto* reply = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, prop, type, 0, 256), nullptr);
        std::string value;
        if (reply != nullptr)
            value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                         xcb_get_property_value_length(reply));
        std::free(reply);
        return value;
    }

    std::optional<pid_t> Pid(xcb_window_t w)
    {
        const std::string value = Property(w, pid_, XCB_ATOM_CARDINAL);
        if (value.size() < sizeof(uint32_t))
            return std::nullopt;
        uint32_t pid = 0;
        std::memcpy(&pid, value.data(), sizeof pid);
        return static_cast<pid_t>(pid);
    }

    std::string Title(xcb_window_t w)
    {
        std::string title = Property(w, netName_, utf8_);
        return title.empty() ? Property(w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY) : title;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
    xcb_atom_t pid_ = 0, netName_ = 0, utf8_ = 0, protocols_ = 0, delete_ = 0;
};

bool Exited(pid_t pid, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// One start of the program; false with a message when it went wrong.
bool Run(Display& display, Program& program)
{
    display.Drain();
    char* argv[] = {program.path.data(), nullptr};
    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawn(&pid, program.path.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "bench_startup: cannot start %s\n", program.path.c_str());
        return false;
    }
    const std::optional<xcb_window_t> window = display.WaitForMap(pid, program.title, start + MapTimeout);
    const auto mapped = Clock::now();
    const std::optional<double> atMap = PeakKiB(pid);
    if (!window) {
        std::fprintf(stderr, "bench_startup: %s mapped no window \"%s\"\n", program.path.c_str(),
                     program.title.c_str());
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return false;
    }
    std::this_thread::sleep_for(Settle);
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
    if (!peak || !atMap) {
        std::fprintf(stderr, "bench_startup: no VmHWM for %s\n", program.path.c_str());
        return false;
    }
    program.startMs.push_back(std::chrono::duration<double, std::milli>(mapped - start).count());
    program.peakKiB.push_back(*peak);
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
    if (argc < 6 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s RUNS FLOOR_TITLE FLOOR_PROGRAM TITLE PROGRAM [TITLE PROGRAM]...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<Program> programs;
    for (int i = 2; i + 1 < argc; i += 2)
        programs.push_back({argv[i], argv[i + 1], {}, {}, {}});

    Display display;
    if (!display.ok()) {
        std::fputs("bench_startup: cannot open the display\n", stderr);
        return 1;
    }
    // One start of each that is not counted: it fills the file cache and the font
    // caches the way any earlier start on a player's machine does.
    for (Program& program : programs) {
        if (!Run(display, program))
            return 1;
        program.startMs.clear();
        program.peakKiB.clear();
        program.mapKiB.clear();
    }
    for (int run = 0; run < runs; ++run)
        for (Program& program : programs)
            if (!Run(display, program))
                return 1;

    std::printf("Start-up to the window's MapNotify and peak memory (VmHWM) at the map and settled, %d runs each:\n",
                runs);
    std::printf("  %-12s %10s %10s %10s %12s %12s\n", "program", "median ms", "min ms", "max ms", "MiB at map",
                "MiB settled");
    for (const Program& p : programs) {
        std::printf("  %-12s %10.1f %10.1f %10.1f %12.1f %12.1f\n", p.title.c_str(), Median(p.startMs),
                    *std::min_element(p.startMs.begin(), p.startMs.end()),
                    *std::max_element(p.startMs.begin(), p.startMs.end()), Median(p.mapKiB) / 1024.0,
                    Median(p.peakKiB) / 1024.0);
    }
    const Program& floor = programs.front();
    for (size_t i = 1; i < programs.size(); ++i) {
        const double time = Median(programs[i].startMs) / Median(floor.startMs);
        const double memory = Median(programs[i].peakKiB) / Median(floor.peakKiB);
        std::printf("  %s / %s: start-up %.2fx (target %.1fx: %s), peak memory %.2fx (target %.1fx: %s), "
                    "%.2fx at the map\n",
                    programs[i].title.c_str(), floor.title.c_str(), time, TargetRatio, Verdict(time), memory,
                    TargetRatio, Verdict(memory), Median(programs[i].mapKiB) / Median(floor.mapKiB));
    }
    // The targets are set against the first program alone; the other pairs show
    // where the difference comes from.
    for (size_t i = 2; i < programs.size(); ++i)
        for (size_t j = 1; j < i; ++j)
            std::printf("  %s / %s: start-up %.2fx, peak memory %.2fx, %.2fx at the map\n",
                        programs[i].title.c_str(), programs[j].title.c_str(),
                        Median(programs[i].startMs) / Median(programs[j].startMs),
                        Median(programs[i].peakKiB) / Median(programs[j].peakKiB),
                        Median(programs[i].mapKiB) / Median(programs[j].mapKiB));
    return 0;
}
