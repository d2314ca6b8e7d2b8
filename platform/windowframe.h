#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace platform {

// Whether the program may put its windows where it wants and learn where they are.
// Wayland allows neither: there the compositor alone places windows.
bool WindowsHavePlaces();

// Whether the program draws its windows' title bars itself (AddTitleBar): on a
// Wayland compositor that draws none. Qt's own Wayland title bar there offers to
// maximise every window and looks like no other program's.
bool ProgramDrawsTitleBars();

// The frame the window manager puts around a top-level window (title bar and
// borders, in logical pixels), also for a window not yet shown, whose frame does
// not exist yet; zero with no window manager. Creates the native window.
QMargins WindowFrameMargins(QWidget& window);

// The window's outer rectangle, frame included, in logical screen pixels.
QRect OuterRect(QWidget& window);

// Puts the window's outer top-left corner at outer, shown or not yet shown.
void MoveOuterTo(QWidget& window, QPoint outer);

} // namespace platform
