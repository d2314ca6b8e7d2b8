#pragma once

// What the windowing system the program runs on lets it do with its windows, and
// what the window manager there offers. The rest of the program asks here and
// never looks at the platform itself.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

struct xcb_connection_t;

namespace platform::xcb {
class Ewmh;
}

namespace platform {

// Whether the program may put its windows where it wants and learn where they are.
// Wayland allows neither: there the compositor alone places windows.
bool WindowsHavePlaces();

// Whether the program draws its windows' title bars itself (AddTitleBar): on a
// Wayland compositor that draws none. Qt's own Wayland title bar there offers to
// maximise every window and looks like no other program's.
bool ProgramDrawsTitleBars();

// Who may give a window of fixed size another size (maximised, tiled, fullscreen).
// Decided here alone: the window's size (TakeAnyConfiguredSize) and what our title
// bar offers (AddTitleBar) both follow it.
enum class WindowGrowth {
    // The window keeps its size.
    Never,
    // The window tells the compositor its one size (its least and its most), so
    // that none offers to maximise or tiles it; a size the compositor configures
    // all the same is taken, and nothing of ours offers the player another.
    WhenCompositorInsists,
    // The window may take any size, and our title bar offers to maximise it too.
    ByPlayer,
};
WindowGrowth HowFixedWindowsGrow();

// Whether a window manager runs that tells a window's frame before the window is
// first shown (_NET_REQUEST_FRAME_EXTENTS). Where none does, the frame of a window
// not yet shown can only be guessed until the manager has framed it.
bool ManagerTellsFramesBeforehand();

// Whether a window manager runs at all; without one no window has a frame.
bool ManagerRuns();

// Called before the application is made. Every window paints with QPainter into
// shared memory, so no GL integration (EGL, Mesa and its LLVM) is loaded, unless
// the player chose one in the environment.
void PaintWithoutGl();

// Installs a process-wide Qt message handler that drops the one warning painting
// without GL brings: Qt's Wayland plugin names the integration it did not load
// when the first window is made, and nothing is wrong. Every other message passes
// to the handler before it. Called once, before the application is made.
void SkipNoGlIntegrationWarning();

// Qt's own connection to the X server; null off X11.
xcb_connection_t* X11Connection();

// What the window manager publishes, asked on that connection; its atoms are
// interned when first asked for. Null off X11.
xcb::Ewmh* X11Ewmh();

// Qt 6.4's Wayland client can stop its event thread with an event read still
// prepared; its other thread then waits for that read for ever, and so does the
// application's destructor, in a process whose windows are gone. Made before the
// application and started as its event loop returns, this ends the process with
// the status it was about to return once the teardown has outlasted every wait of
// Qt's own (its clipboard hand-over allows 5 s). What the player has is saved by
// then.
class TeardownDeadline {
public:
    explicit TeardownDeadline(std::chrono::milliseconds limit = std::chrono::seconds(15));
    ~TeardownDeadline();
    TeardownDeadline(const TeardownDeadline&) = delete;
    TeardownDeadline& operator=(const TeardownDeadline&) = delete;

    // Returns status, for main to return.
    int Start(int status);

private:
    std::chrono::milliseconds limit_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool over_ = false;
    std::thread watch_;
};

} // namespace platform
