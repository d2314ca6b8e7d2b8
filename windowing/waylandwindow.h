#pragma once

class QWidget;

namespace platform {

// On Wayland a window must take whatever size the compositor configures it to
// (maximised, tiled, fullscreen): weston ends a program whose maximised window
// keeps another size. There the window may grow beyond its own size, which stays
// its least, and shows its contents at their own size, centred on its
// background, until it is back at its own size; a title bar of ours stays
// across its top. Elsewhere does nothing. Call once the window's size is set.
void TakeAnyConfiguredSize(QWidget& window);

} // namespace platform
