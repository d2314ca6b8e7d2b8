#pragma once

class QWidget;

namespace platform {

// Where a fixed-size window may be given another size (HowFixedWindowsGrow), lets
// it take whatever size it is configured to (maximised, tiled, fullscreen): the
// window may grow beyond its own size, which stays its least, and shows its
// contents at their own size, centred on its background, until it is back at its
// own size; a title bar of ours stays across its top. Elsewhere does nothing.
// Call once the window's size and title bar are set.
void TakeAnyConfiguredSize(QWidget& window);

} // namespace platform
