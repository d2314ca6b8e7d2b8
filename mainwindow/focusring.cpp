/*
 * Marks the child that has keyboard focus with a two-line ring painted on its parent. A focus
 * change only asks the parent to repaint around the children concerned; the drawing happens when
 * that paint event reaches the filter. The child pointers are used unchecked, so the children must
 * live as long as the filter does.
 */
#include "mainwindow/focusring.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>

namespace mainwindow {

void DrawFocusRing(QPainter& painter, const QRectF& edge, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(16, 16, 16), 3.0));
    painter.drawRoundedRect(edge.adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
    painter.setPen(QPen(QColor(255, 255, 255), 2.0));
    // A pen is centred on its path: the dark line covers 0 to 3 inside the edge, this one 3 to 5.
    // With an outset of 6, the last pixel before the child stays clear.
    painter.drawRoundedRect(edge.adjusted(4.0, 4.0, -4.0, -4.0), std::max(0.0, radius - 1.5), std::max(0.0, radius - 1.5));
    painter.restore();
}

FocusRingAround::FocusRingAround(QWidget& parent, std::vector<QWidget*> children)
    : QObject(&parent)
    , parent_(parent)
    , children_(std::move(children))
{
    parent_.installEventFilter(this);
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget* from, QWidget* to) {
        for (QWidget* child : children_)
            if (child == from || child == to)
                parent_.update(child->geometry().adjusted(-FocusRingOutset, -FocusRingOutset, FocusRingOutset,
                                                          FocusRingOutset));
    });
}

bool FocusRingAround::eventFilter(QObject* watched, QEvent* event)
{
    // The parent's own paint comes after its background and before its children,
    // so the ring lies on the table and the child draws over its own rectangle.
    if (watched == &parent_ && event->type() == QEvent::Paint) {
        for (QWidget* child : children_) {
            if (!child->hasFocus())
                continue;
            // Ends with each pass, before the parent's own paintEvent can open a painter on the
            // same widget.
            QPainter painter(&parent_);
            const QRect around =
                child->geometry().adjusted(-FocusRingOutset, -FocusRingOutset, FocusRingOutset, FocusRingOutset);
            DrawFocusRing(painter, QRectF(around), 0);
        }
    }
    return false;
}

} // namespace mainwindow
