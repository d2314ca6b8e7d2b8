#pragma once

namespace platform {

// Whether the Wayland compositor the program runs under draws title bars for the
// windows that ask it to (it offers the xdg-decoration protocol, as KWin and the
// wlroots compositors do; weston and mutter do not). Qt asks for them on its own
// for every window that is not frameless. Asked once, of Qt's own connection,
// once the application is made.
bool CompositorDrawsTitleBars();

} // namespace platform
