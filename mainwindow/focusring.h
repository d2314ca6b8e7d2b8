#pragma once

#include <QObject>
#include <QRectF>

#include <vector>

class QPainter;
class QWidget;

namespace mainwindow {

// The keyboard focus on the table: a dark line with a light one just inside it,
// so that whatever lies on either side (the green table, a white card edge, a dark
// back, the grey status bar) one of the two stands out from it.
void DrawFocusRing(QPainter& painter, const QRectF& edge, qreal radius);

// Rings the focused one of a parent's read-only children just outside its own
// rectangle, in the parent's paint: a ring inside a one-line label would cover its
// text.
class FocusRingAround : public QObject {
public:
    FocusRingAround(QWidget& parent, std::vector<QWidget*> children);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& parent_;
    std::vector<QWidget*> children_;
};

// How far outside a child FocusRingAround draws.
inline constexpr int FocusRingOutset = 6;

} // namespace mainwindow
