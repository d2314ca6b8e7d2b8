#pragma once

#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace platform {

// Twips per logical pixel, from the screen's logical DPI: 15 on a usual 96-DPI screen.
int TwipsPerPixelX(const QScreen* screen = nullptr);
int TwipsPerPixelY(const QScreen* screen = nullptr);
// The same from a DPI value; 15 for a resolution no real screen has (zero, NaN, absurd).
int TwipsPerPixelForDpi(qreal logicalDpi);

// Design-time twips to logical pixels (rounded), for laying out controls.
int TwipsToPixelsX(int twips, const QScreen* screen = nullptr);
int TwipsToPixelsY(int twips, const QScreen* screen = nullptr);
QRect TwipsRect(int left, int top, int width, int height, const QScreen* screen = nullptr);

// Places a control at its design box in twips inside its parent, whose size is
// fixed by then. The one rule of right to left for every window: under a
// right-to-left layout the box is mirrored against the parent's width, so the
// table and every dialog read from the right; the design's boxes stay as drawn.
void PlaceInTwips(QWidget& child, int left, int top, int width, int height, const QScreen* screen = nullptr);
// The same mirroring of a pixel rectangle inside a parent `parentWidth` wide.
QRect MirroredFor(Qt::LayoutDirection direction, const QRect& rect, int parentWidth);

// The whole screen's size in twips (of the widget's screen, or the primary one).
QSize ScreenSizeTwips(const QWidget* widget = nullptr);

} // namespace platform
