#include "cardlib/faceparts.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

namespace vbcards {

namespace {

// The court palette; the robe takes the suit colour, the rest is shared.
struct Palette {
    QColor ink{0x1c, 0x1c, 0x1c};
    QColor gold{0xe9, 0xb8, 0x29};
    QColor blue{0x23, 0x50, 0xa8};
    QColor skin{0xf6, 0xd7, 0xb0};
    QColor red{0xc8, 0x10, 0x2e};
    QColor steel{0xd4, 0xda, 0xe2};
    QColor robe;
};

// The figure is drawn for the upper half of a panel of this width; the lower half
// is the same turned about the centre, as on a double-headed court card.
constexpr qreal Cx = 22.0;
// The halves meet on a slant, lower on the side where the hand holds its emblem.
constexpr qreal Slant = 4.0;

QPen Outline(const Palette &c, qreal width = 0.6)
{
    return QPen(c.ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Fill(QPainter &p, const QPainterPath &path, const QColor &colour, const Palette &c, qreal width = 0.6)
{
    p.setPen(Outline(c, width));
    p.setBrush(colour);
    p.drawPath(path);
}

void Dot(QPainter &p, QPointF at, qreal r, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(at, r, r);
}

// Shoulders and robe from the neck down past the middle of the panel.
QPainterPath Robe(qreal neckY)
{
    QPainterPath robe;
    robe.moveTo(Cx - 4.0, neckY);
    robe.cubicTo(Cx - 12.0, neckY + 0.5, Cx - 21.0, neckY + 1.5, Cx - 22.5, neckY + 7.0);
    robe.lineTo(Cx - 23.0, 48.0);
    robe.lineTo(Cx + 23.0, 48.0);
    robe.lineTo(Cx + 22.5, neckY + 7.0);
    robe.cubicTo(Cx + 21.0, neckY + 1.5, Cx + 12.0, neckY + 0.5, Cx + 4.0, neckY);
    robe.closeSubpath();
    return robe;
}

// Gold piping along the shoulders, just inside the robe's outline.
void ShoulderTrim(QPainter &p, const Palette &c, qreal neckY)
{
    QPainterPath trim;
    trim.moveTo(Cx - 19.5, neckY + 12.0);
    trim.cubicTo(Cx - 18.0, neckY + 4.5, Cx - 11.0, neckY + 3.0, Cx - 4.0, neckY + 2.5);
    trim.moveTo(Cx + 19.5, neckY + 12.0);
    trim.cubicTo(Cx + 18.0, neckY + 4.5, Cx + 11.0, neckY + 3.0, Cx + 4.0, neckY + 2.5);
    p.setPen(QPen(c.gold, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trim);
}

// The arm that holds the emblem: a sleeve from the shoulder down to the hand at
// (Cx + 13, wristY), the emblem's side of the robe.
void Sleeve(QPainter &p, const Palette &c, qreal shoulderY, qreal wristY, const QColor &colour)
{
    QPainterPath sleeve;
    sleeve.moveTo(Cx + 9.0, shoulderY);
    sleeve.cubicTo(Cx + 16.0, shoulderY + 0.5, Cx + 20.5, shoulderY + 3.0, Cx + 20.0, wristY + 1.5);
    sleeve.lineTo(Cx + 14.5, wristY + 1.5);
    sleeve.cubicTo(Cx + 14.5, shoulderY + 5.0, Cx + 12.0, shoulderY + 2.5, Cx + 7.0, shoulderY + 2.0);
    sleeve.closeSubpath();
    Fill(p, sleeve, colour, c, 0.5);
    p.setPen(QPen(c.gold, 1.2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(Cx + 15.0, wristY + 0.6), QPointF(Cx + 19.6, wristY + 0.6));
}

void Face(QPainter &p, const Palette &c, bool lips)
{
    QPainterPath face;
    face.addEllipse(QPointF(Cx, 17.0), 4.8, 5.8);
    Fill(p, face, c.skin, c);
    Dot(p, QPointF(Cx - 1.9, 16.2), 0.65, c.ink);
    Dot(p, QPointF(Cx + 1.9, 16.2), 0.65, c.ink);
    p.setPen(QPen(QColor(0xb0, 0x80, 0x60), 0.5));
    p.drawLine(QPointF(Cx, 16.8), QPointF(Cx - 0.4, 18.8));
    if (lips) {
        Dot(p, QPointF(Cx, 20.6), 0.8, c.red);
    } else {
        p.setPen(QPen(c.red, 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(Cx - 1.2, 20.6), QPointF(Cx + 1.2, 20.6));
    }
}

void Hand(QPainter &p, const Palette &c, QPointF at)
{
    QPainterPath hand;
    hand.addEllipse(at, 1.8, 1.6);
    Fill(p, hand, c.skin, c, 0.5);
}

// Front panel of the robe: a blue band with gold edges and buttons.
void Placket(QPainter &p, const Palette &c, qreal top, qreal halfWidth)
{
    QPainterPath band;
    band.addRect(QRectF(Cx - halfWidth, top, 2.0 * halfWidth, 48.0 - top));
    Fill(p, band, c.blue, c, 0.5);
    p.setPen(QPen(c.gold, 0.9));
    p.drawLine(QPointF(Cx - halfWidth + 0.6, top), QPointF(Cx - halfWidth + 0.6, 48.0));
    p.drawLine(QPointF(Cx + halfWidth - 0.6, top), QPointF(Cx + halfWidth - 0.6, 48.0));
    for (qreal y = top + 3.0; y < 44.0; y += 4.0)
        Dot(p, QPointF(Cx, y), 0.8, c.gold);
}

void King(QPainter &p, const Palette &c)
{
    QPainterPath hair;
    hair.addEllipse(QPointF(Cx, 16.5), 6.8, 7.0);
    Fill(p, hair, QColor(0x7a, 0x4b, 0x22), c);

    Fill(p, Robe(24.0), c.robe, c);
    ShoulderTrim(p, c, 24.0);
    Placket(p, c, 25.5, 4.0);
    // Ermine collar across the shoulders.
    QPainterPath ermine;
    ermine.moveTo(Cx - 15.0, 27.0);
    ermine.cubicTo(Cx - 8.0, 24.0, Cx + 8.0, 24.0, Cx + 15.0, 27.0);
    ermine.lineTo(Cx + 15.5, 30.0);
    ermine.cubicTo(Cx + 8.0, 27.5, Cx - 8.0, 27.5, Cx - 15.5, 30.0);
    ermine.closeSubpath();
    Fill(p, ermine, Qt::white, c, 0.5);
    for (qreal x = Cx - 11.0; x <= Cx + 11.5; x += 5.5)
        Dot(p, QPointF(x, 27.3), 0.55, c.ink);

    Face(p, c, false);
    // Full beard and moustache, leaving the mouth showing.
    QPainterPath beard;
    beard.moveTo(Cx - 4.9, 17.5);
    beard.cubicTo(Cx - 5.2, 24.0, Cx - 2.5, 27.5, Cx, 28.5);
    beard.cubicTo(Cx + 2.5, 27.5, Cx + 5.2, 24.0, Cx + 4.9, 17.5);
    beard.cubicTo(Cx + 3.8, 20.0, Cx + 2.0, 19.2, Cx, 19.4);
    beard.cubicTo(Cx - 2.0, 19.2, Cx - 3.8, 20.0, Cx - 4.9, 17.5);
    beard.closeSubpath();
    Fill(p, beard, QColor(0x8a, 0x55, 0x25), c, 0.5);
    p.setPen(QPen(c.red, 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(Cx - 1.0, 21.3), QPointF(Cx + 1.0, 21.3));

    // Crown with five points and a jewelled band.
    QPainterPath crown;
    crown.moveTo(Cx - 6.5, 11.5);
    crown.lineTo(Cx - 7.0, 4.0);
    crown.lineTo(Cx - 4.2, 7.5);
    crown.lineTo(Cx - 2.6, 3.0);
    crown.lineTo(Cx - 1.2, 7.0);
    crown.lineTo(Cx, 1.8);
    crown.lineTo(Cx + 1.2, 7.0);
    crown.lineTo(Cx + 2.6, 3.0);
    crown.lineTo(Cx + 4.2, 7.5);
    crown.lineTo(Cx + 7.0, 4.0);
    crown.lineTo(Cx + 6.5, 11.5);
    crown.closeSubpath();
    Fill(p, crown, c.gold, c);
    for (const QPointF tip : {QPointF(Cx - 7.0, 4.0), QPointF(Cx - 2.6, 3.0), QPointF(Cx, 1.8),
                              QPointF(Cx + 2.6, 3.0), QPointF(Cx + 7.0, 4.0)})
        Dot(p, tip, 0.75, c.gold.darker(130));
    p.setPen(QPen(c.ink, 0.5));
    p.drawLine(QPointF(Cx - 6.7, 9.0), QPointF(Cx + 6.7, 9.0));
    Dot(p, QPointF(Cx, 10.2), 0.9, c.red);
    Dot(p, QPointF(Cx - 3.8, 10.2), 0.75, c.blue);
    Dot(p, QPointF(Cx + 3.8, 10.2), 0.75, c.blue);

    // The sword held upright before his shoulder, with its hilt in his hand.
    Sleeve(p, c, 27.0, 34.5, c.robe == c.red ? c.blue : c.red);
    QPainterPath blade;
    blade.moveTo(35.0, 2.5);
    blade.lineTo(36.1, 4.5);
    blade.lineTo(36.1, 33.0);
    blade.lineTo(33.9, 33.0);
    blade.lineTo(33.9, 4.5);
    blade.closeSubpath();
    Fill(p, blade, c.steel, c, 0.5);
    QPainterPath guard;
    guard.addRoundedRect(QRectF(31.5, 32.2, 7.0, 1.6), 0.7, 0.7);
    Fill(p, guard, c.gold, c, 0.5);
    Hand(p, c, QPointF(35.0, 35.3));
}

void Queen(QPainter &p, const Palette &c)
{
    // Long hair falling past the shoulders, drawn behind everything else.
    QPainterPath hair;
    hair.moveTo(Cx, 8.5);
    hair.cubicTo(Cx - 8.0, 8.5, Cx - 8.5, 16.0, Cx - 8.0, 22.0);
    hair.cubicTo(Cx - 7.8, 27.0, Cx - 9.0, 30.0, Cx - 10.0, 32.0);
    hair.lineTo(Cx + 10.0, 32.0);
    hair.cubicTo(Cx + 9.0, 30.0, Cx + 7.8, 27.0, Cx + 8.0, 22.0);
    hair.cubicTo(Cx + 8.5, 16.0, Cx + 8.0, 8.5, Cx, 8.5);
    hair.closeSubpath();
    Fill(p, hair, QColor(0xe3, 0xa5, 0x1c), c);

    Fill(p, Robe(25.0), c.robe, c);
    ShoulderTrim(p, c, 25.0);
    // Square neckline and a blue bodice laced with gold.
    QPainterPath neckline;
    neckline.moveTo(Cx - 6.0, 26.0);
    neckline.lineTo(Cx + 6.0, 26.0);
    neckline.lineTo(Cx + 4.5, 30.5);
    neckline.lineTo(Cx - 4.5, 30.5);
    neckline.closeSubpath();
    Fill(p, neckline, c.skin, c, 0.5);
    QPainterPath bodice;
    bodice.moveTo(Cx - 4.5, 30.5);
    bodice.lineTo(Cx + 4.5, 30.5);
    bodice.lineTo(Cx + 3.0, 48.0);
    bodice.lineTo(Cx - 3.0, 48.0);
    bodice.closeSubpath();
    Fill(p, bodice, c.blue, c, 0.5);
    p.setPen(QPen(c.gold, 0.6));
    for (qreal y = 33.0; y < 46.0; y += 3.0) {
        p.drawLine(QPointF(Cx - 2.5, y), QPointF(Cx + 2.5, y + 1.5));
        p.drawLine(QPointF(Cx + 2.5, y), QPointF(Cx - 2.5, y + 1.5));
    }
    Face(p, c, true);
    // Pearl necklace.
    for (int i = -2; i <= 2; ++i)
        Dot(p, QPointF(Cx + i * 1.6, 27.6 + (i * i) * 0.25), 0.6, Qt::white);

    // A rounded tiara with a jewel and pearls along its rim.
    QPainterPath tiara;
    tiara.moveTo(Cx - 6.0, 11.5);
    tiara.cubicTo(Cx - 6.0, 5.5, Cx - 3.0, 3.5, Cx, 3.5);
    tiara.cubicTo(Cx + 3.0, 3.5, Cx + 6.0, 5.5, Cx + 6.0, 11.5);
    tiara.cubicTo(Cx + 3.0, 10.2, Cx - 3.0, 10.2, Cx - 6.0, 11.5);
    tiara.closeSubpath();
    Fill(p, tiara, c.gold, c);
    for (const QPointF at : {QPointF(Cx - 5.0, 6.4), QPointF(Cx - 2.7, 4.4), QPointF(Cx, 3.6),
                             QPointF(Cx + 2.7, 4.4), QPointF(Cx + 5.0, 6.4)})
        Dot(p, at, 0.7, Qt::white);
    Dot(p, QPointF(Cx, 7.3), 1.3, c.blue);
    Dot(p, QPointF(Cx, 2.4), 0.8, c.gold);
    Sleeve(p, c, 27.5, 34.5, c.gold);
    // A flower on a long stem, held up at her side.
    p.setPen(QPen(QColor(0x2e, 0x7d, 0x32), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(35.5, 11.0), QPointF(35.0, 35.0));
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 72.0;
        QPainterPath petal;
        petal.addEllipse(QPointF(0.0, -2.0), 1.4, 2.0);
        p.save();
        p.translate(35.5, 10.0);
        p.rotate(a);
        Fill(p, petal, c.robe == c.red ? c.blue : c.red, c, 0.4);
        p.restore();
    }
    Dot(p, QPointF(35.5, 10.0), 1.1, c.gold);
    Hand(p, c, QPointF(35.0, 35.3));
}

void Jack(QPainter &p, const Palette &c)
{
    // Short hair curling out below the cap.
    QPainterPath hair;
    hair.moveTo(Cx - 6.0, 11.0);
    hair.cubicTo(Cx - 7.5, 15.0, Cx - 7.5, 20.0, Cx - 5.5, 22.0);
    hair.lineTo(Cx + 5.5, 22.0);
    hair.cubicTo(Cx + 7.5, 20.0, Cx + 7.5, 15.0, Cx + 6.0, 11.0);
    hair.closeSubpath();
    Fill(p, hair, QColor(0xc9, 0x8a, 0x2a), c);

    Fill(p, Robe(23.5), c.robe, c);
    ShoulderTrim(p, c, 23.5);
    // Blue collar with gold stripes and a row of buttons.
    QPainterPath collar;
    collar.moveTo(Cx - 7.5, 24.0);
    collar.lineTo(Cx + 7.5, 24.0);
    collar.lineTo(Cx, 31.0);
    collar.closeSubpath();
    Fill(p, collar, c.blue, c, 0.5);
    p.setPen(QPen(c.gold, 0.8));
    p.drawLine(QPointF(Cx - 5.0, 25.5), QPointF(Cx + 5.0, 25.5));
    p.setPen(QPen(c.gold, 1.2));
    p.drawLine(QPointF(Cx - 17.0, 36.0), QPointF(Cx + 17.0, 36.0));
    for (qreal y = 33.5; y < 47.0; y += 3.5)
        Dot(p, QPointF(Cx, y), 0.8, c.gold);

    Face(p, c, false);

    // A feather swept back from the cap, then the cap over it.
    QPainterPath feather;
    feather.moveTo(Cx + 3.0, 8.0);
    feather.cubicTo(Cx + 6.0, 5.0, Cx + 8.0, 2.5, Cx + 10.5, 0.5);
    feather.cubicTo(Cx + 9.5, 3.5, Cx + 7.5, 6.5, Cx + 5.0, 9.0);
    feather.closeSubpath();
    Fill(p, feather, c.robe == c.red ? c.gold : c.red, c, 0.5);
    QPainterPath cap;
    cap.moveTo(Cx - 7.5, 11.5);
    cap.cubicTo(Cx - 8.0, 6.5, Cx - 2.0, 4.5, Cx + 2.0, 5.0);
    cap.cubicTo(Cx + 7.0, 5.5, Cx + 9.5, 8.0, Cx + 7.5, 11.5);
    cap.closeSubpath();
    Fill(p, cap, c.blue, c);
    QPainterPath band;
    band.addRoundedRect(QRectF(Cx - 7.5, 9.8, 15.0, 2.2), 1.0, 1.0);
    Fill(p, band, c.gold, c, 0.5);
    Dot(p, QPointF(Cx + 3.5, 10.9), 0.7, c.red);
    Sleeve(p, c, 26.5, 34.5, c.robe == c.red ? c.blue : c.red);
    // Spear held at his side.
    p.setPen(QPen(QColor(0x8a, 0x55, 0x25), 1.1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(35.5, 8.0), QPointF(35.5, 40.0));
    QPainterPath head;
    head.moveTo(35.5, 1.5);
    head.lineTo(37.3, 6.5);
    head.lineTo(35.5, 8.5);
    head.lineTo(33.7, 6.5);
    head.closeSubpath();
    Fill(p, head, c.steel, c, 0.5);
    Hand(p, c, QPointF(35.5, 35.3));
}

} // namespace

void DrawCourt(QPainter &p, Suit suit, int rank, const QRectF &panel)
{
    Palette c;
    c.robe = SuitColour(suit);
    const qreal w = panel.width();
    const qreal h = panel.height();

    p.save();
    p.translate(panel.topLeft());
    p.fillRect(QRectF(0.0, 0.0, w, h), QColor(0xfd, 0xf8, 0xea));

    // The two halves meet on a slant through the centre, each half filling its side.
    const QPolygonF upper({QPointF(0.0, 0.0), QPointF(w, 0.0), QPointF(w, h / 2.0 + Slant),
                           QPointF(0.0, h / 2.0 - Slant)});
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(w, h);
            p.rotate(180.0);
        }
        QPainterPath clip;
        clip.addPolygon(upper);
        p.setClipPath(clip);
        p.translate(w / 2.0 - Cx, 0.0);
        switch (rank) {
        case 11: Jack(p, c); break;
        case 12: Queen(p, c); break;
        default: King(p, c); break;
        }
        p.restore();
        p.save();
        if (half == 1) {
            p.translate(w, h);
            p.rotate(180.0);
        }
        DrawPip(p, suit, QPointF(4.5, 5.5), 6.5);
        p.restore();
    }

    p.setPen(QPen(c.ink, 0.6));
    p.drawLine(QPointF(0.0, h / 2.0 - Slant), QPointF(w, h / 2.0 + Slant));
    p.setPen(QPen(c.gold, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.2, 1.2, w - 2.4, h - 2.4));
    p.setPen(QPen(c.blue.darker(120), 0.8));
    p.drawRect(QRectF(0.0, 0.0, w, h));
    p.restore();
}

} // namespace vbcards
