/*
 * Adjusts two answers of the proxied desktop style and passes the other hints and icons through to
 * it. A request for the toolbar extension icon yields a QIcon built on a small vector engine. Both
 * ways of rendering that icon end in the engine's paint(), since pixmap() only prepares a
 * transparent canvas and calls it.
 */
#include "winutil/appstyle.h"

#include <QColor>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <algorithm>

namespace winutil {

namespace {

// Two chevrons pointing right, the usual sign for "more items".
class OverflowArrowEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        // Centres the largest square in rect, so the arrow keeps its proportions: a 24 x 16 rect
        // at the origin gives a 16 x 16 box at x = 4.
        const QRectF box(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0, side, side);
        QPainterPath path;
        // With a 16-unit box the tips lie at x = 8 and x = 12, both at mid-height.
        for (const qreal x : {0.25, 0.5}) {
            path.moveTo(box.left() + box.width() * x, box.top() + box.height() * 0.25);
            path.lineTo(box.left() + box.width() * (x + 0.25), box.top() + box.height() * 0.5);
            path.lineTo(box.left() + box.width() * x, box.top() + box.height() * 0.75);
        }
        // The painter belongs to the caller, so its pen and render hint must be put back.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor ink = mode == QIcon::Disabled ? QColor(0x80, 0x80, 0x80) : QColor(0x20, 0x20, 0x20);
        // A 16-unit box gets a 1.6-wide pen; from 10 units down it stays at 1.
        painter->setPen(QPen(ink, std::max(1.0, side / 10.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(path);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        // A new QPixmap holds undefined pixels until it is filled.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    // The engine has no fields, so a fresh one equals a copy.
    QIconEngine* clone() const override { return new OverflowArrowEngine; }
    QString key() const override { return QStringLiteral("corvelle-overflow-arrow"); }
};

} // namespace

// No base style given: QProxyStyle then takes the one the desktop would have.
ApplicationStyle::ApplicationStyle() = default;

int ApplicationStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                QStyleHintReturn* returnData) const
{
    // Standard buttons (OK, Yes, No) would otherwise show the desktop's pictures.
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon ApplicationStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // QIcon takes ownership of the engine.
    if (icon == SP_ToolBarHorizontalExtensionButton)
        return QIcon(new OverflowArrowEngine);
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace winutil
