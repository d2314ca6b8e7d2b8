#pragma once

class QWidget;

namespace platform {

// Where a compositor may give a fixed-size window another size
// (HowFixedWindowsGrow): tells the compositor the window's one size, as its least
// and its most, so that it neither offers to maximise nor tiles the window; and
// should it configure another size all the same (maximised, tiled, fullscreen),
// the window takes it and shows its contents at their own size, centred on its
// background, until it is back at its own size; a title bar of ours stays across
// its top. Elsewhere does nothing. Call once the window's size and title bar are
// set.
void TakeAnyConfiguredSize(QWidget& window);

} // namespace platform
