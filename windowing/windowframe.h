#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace platform {

// The window's outer rectangle, frame included, in logical screen pixels, also for
// a window not yet shown, whose frame does not exist yet: the frame is asked of a
// manager that tells it beforehand, otherwise taken from a shown window of ours of
// the same kind; none with no window manager. Creates the native window.
QRect OuterRect(QWidget& window);

// Places a window not yet shown by its outer size: place gives the outer corner
// for an outer size. Where the frame could only be guessed, the window is placed
// once more as soon as the window manager has framed it, before it is drawn.
void PlaceOuter(QWidget& window, const std::function<QPoint(QSize outerSize)>& place);

// Tells the window manager what the window offers (Motif hints, read by every
// common manager): moving always, closing and minimising where the window's
// flags ask for their buttons, and neither resizing nor maximising a window of
// fixed size. Call once its size and flags are set, before it is first shown.
void OfferWindowFunctions(QWidget& window);

} // namespace platform
