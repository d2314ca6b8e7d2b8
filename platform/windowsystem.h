#pragma once

// What the windowing system the program runs on lets it do with its windows, and
// what the window manager there offers. The rest of the program asks here and
// never looks at the platform itself.

struct xcb_connection_t;

namespace platform {

// Whether the program may put its windows where it wants and learn where they are.
// Wayland allows neither: there the compositor alone places windows.
bool WindowsHavePlaces();

// Whether the program draws its windows' title bars itself (AddTitleBar): on a
// Wayland compositor that draws none. Qt's own Wayland title bar there offers to
// maximise every window and looks like no other program's.
bool ProgramDrawsTitleBars();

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

// Qt's own connection to the X server; null off X11.
xcb_connection_t* X11Connection();

} // namespace platform
