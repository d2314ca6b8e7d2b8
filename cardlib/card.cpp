#include "cardlib/render.h"

#include <QPainter>
#include <QPainterPath>

namespace vbcards {

QImage BlankCard(qreal dpr)
{
    QImage image(qRound(CardWidth * dpr), qRound(CardHeight * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Half-pixel inset keeps the one-pixel border on whole device pixels at 1x.
    const QRectF r(0.5, 0.5, CardWidth - 1.0, CardHeight - 1.0);
    QPainterPath outline;
    outline.addRoundedRect(r, 4.0, 4.0);
    p.fillPath(outline, Qt::white);
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.drawPath(outline);
    return image;
}

} // namespace vbcards
