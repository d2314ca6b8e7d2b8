#pragma once

class QWidget;

namespace platform {

// Where the program draws its own title bars (ProgramDrawsTitleBars), makes the
// window frameless and puts a bar of ours across its top: the window's icon,
// caption and close button. No minimise: a compositor that draws no bars may have
// no task list either, and nothing would bring the window back. The window's
// client area moves down below it. A window with a layout keeps its layout inside its contents margins; one
// without has its children moved down and grows by the bar's height. Elsewhere,
// and for a window that has the bar already, does nothing. The bar offers to
// maximise only where HowFixedWindowsGrow lets the player. Call before the window
// is first shown, once its children and size are set, and before
// TakeAnyConfiguredSize, which keeps the bar across the top.
void AddTitleBar(QWidget& window);

} // namespace platform
