#include "cardlib/render.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace vbcards {

namespace {

// The table colour itself: these pictures stand for "no card here", so they are
// the table with a chalk outline of where a card would lie.
const QColor Table(0, 128, 0);
const QColor Chalk(150, 230, 150);

} // namespace

QImage RenderMisc(int which, qreal dpr)
{
    QImage image(qRound(CardWidth * dpr), qRound(CardHeight * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Table);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outline(1.5, 1.5, CardWidth - 3.0, CardHeight - 3.0);
    p.setBrush(Qt::NoBrush);
    switch (which) {
    case 1: // empty deck: the stock slot, marked with a ring
        p.setPen(QPen(Chalk, 2.0));
        p.drawRoundedRect(outline, 4.0, 4.0);
        p.setPen(QPen(Chalk, 3.0));
        p.drawEllipse(outline.center(), 17.0, 17.0);
        break;
    case 2: // empty place
        p.setPen(QPen(Chalk, 1.6));
        p.drawRoundedRect(outline, 4.0, 4.0);
        break;
    default: {
        p.setPen(QPen(QColor(255, 80, 200), 2.0));
        p.drawRoundedRect(outline, 4.0, 4.0);
        QFont font;
        font.setPixelSize(30);
        font.setBold(true);
        p.setFont(font);
        p.drawText(outline, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return image;
}

} // namespace vbcards
