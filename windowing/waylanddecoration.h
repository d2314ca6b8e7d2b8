#pragma once

class QSize;
class QWindow;

namespace platform {

// Whether the Wayland compositor the program runs under draws title bars for the
// windows that ask it to (it offers the xdg-decoration protocol, as KWin and the
// wlroots compositors do; weston and mutter do not). Qt asks for them on its own
// for every window that is not frameless. Asked once, of Qt's own connection,
// once the application is made.
bool CompositorDrawsTitleBars();

// Tells the compositor, on the window's xdg_toplevel, that size (in the
// surface's own pixels) is the least and the most the window takes, from the
// next commit on. Returns false where the window has no toplevel yet, or off
// Wayland.
bool StateToplevelSize(QWindow& window, QSize size);

} // namespace platform
