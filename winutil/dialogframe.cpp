#include "winutil/dialogframe.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <algorithm>

namespace winutil {

namespace {

const QColor Light(255, 255, 255);
const QColor Shadow(128, 128, 128);

// A one-pixel horizontal or vertical line with both end points painted, as
// QPainter::drawLine paints them. Filling whole logical pixels rather than
// stroking keeps the line exactly one logical pixel wide and crisp at any
// device pixel ratio, with no half-pixel pen offsets to get wrong.
void Line(QPainter& painter, QPoint from, QPoint to, const QColor& colour)
{
    const QPoint topLeft(std::min(from.x(), to.x()), std::min(from.y(), to.y()));
    const QPoint bottomRight(std::max(from.x(), to.x()), std::max(from.y(), to.y()));
    painter.fillRect(QRect(topLeft, bottomRight), colour);
}

} // namespace

void DrawDialogFrame(QWidget& dialog)
{
    // A painter of our own: the caller's painter state and the widget's geometry
    // are never touched.
    QPainter painter(&dialog);
    const QRect client = dialog.contentsRect();
    painter.fillRect(dialog.rect(), dialog.palette().color(QPalette::Window));
    // A title bar the program draws itself sits above the client area.
    painter.translate(client.topLeft());
    const int w = client.width();
    const int h = client.height();

    // Outer rectangle light on top and left, inner one light on right and bottom:
    // together a raised ridge. The order decides the colour of shared corners.
    Line(painter, {3, h - 3}, {3, 3}, Light);
    Line(painter, {3, 3}, {w - 3, 3}, Light);
    Line(painter, {w - 6, 6}, {w - 6, h - 6}, Light);
    Line(painter, {w - 6, h - 6}, {6, h - 6}, Light);
    Line(painter, {6, h - 6}, {6, 6}, Shadow);
    Line(painter, {6, 6}, {w - 6, 6}, Shadow);
    Line(painter, {w - 3, 3}, {w - 3, h - 3}, Shadow);
    Line(painter, {w - 3, h - 3}, {3, h - 3}, Shadow);
}

} // namespace winutil
