#include "cardlib/faceparts.h"

#include <QPainter>

#include <initializer_list>

namespace vbcards {

namespace {

// Builds a left-right symmetric outline from its left half, given as cubic
// segments running from the top centre down to the bottom centre.
struct Cubic {
    QPointF c1, c2, end;
};

QPainterPath Symmetric(QPointF start, std::initializer_list<Cubic> left)
{
    QPainterPath path;
    path.moveTo(start);
    for (const Cubic &c : left)
        path.cubicTo(c.c1, c.c2, c.end);
    // Back up the right side: the same segments mirrored and reversed.
    const auto mirror = [](QPointF pt) { return QPointF(-pt.x(), pt.y()); };
    const Cubic *segs = left.begin();
    for (int i = int(left.size()) - 1; i >= 0; --i) {
        const QPointF from = i > 0 ? segs[i - 1].end : start;
        path.cubicTo(mirror(segs[i].c2), mirror(segs[i].c1), mirror(from));
    }
    path.closeSubpath();
    return path;
}

// A stem that flares into a foot, shared by clubs and spades.
QPainterPath Stem(qreal top)
{
    QPainterPath stem;
    stem.moveTo(-0.035, top);
    stem.cubicTo(-0.035, 0.33, -0.12, 0.45, -0.23, 0.5);
    stem.lineTo(0.23, 0.5);
    stem.cubicTo(0.12, 0.45, 0.035, 0.33, 0.035, top);
    stem.closeSubpath();
    // Wound the same way as the lobes, so that winding fill adds rather than cancels.
    return stem.toReversed();
}

} // namespace

QPainterPath SuitPath(Suit suit)
{
    QPainterPath path;
    switch (suit) {
    case Suit::Hearts:
        path = Symmetric({0.0, -0.29}, {
            {{-0.04, -0.45}, {-0.16, -0.5}, {-0.25, -0.5}},
            {{-0.39, -0.5}, {-0.5, -0.39}, {-0.5, -0.2}},
            {{-0.5, 0.05}, {-0.26, 0.22}, {0.0, 0.5}},
        });
        break;
    case Suit::Diamonds:
        path = Symmetric({0.0, -0.5}, {
            {{-0.1, -0.33}, {-0.23, -0.15}, {-0.38, 0.0}},
            {{-0.23, 0.15}, {-0.1, 0.33}, {0.0, 0.5}},
        });
        break;
    case Suit::Spades:
        path = Symmetric({0.0, -0.5}, {
            {{-0.18, -0.26}, {-0.48, -0.12}, {-0.48, 0.1}},
            {{-0.48, 0.27}, {-0.36, 0.35}, {-0.25, 0.35}},
            {{-0.13, 0.35}, {-0.05, 0.28}, {0.0, 0.2}},
        });
        path.addPath(Stem(0.12));
        break;
    case Suit::Clubs: {
        const qreal r = 0.215;
        path.addEllipse(QPointF(0.0, -0.28), r, r);
        path.addEllipse(QPointF(-0.26, 0.08), r, r);
        path.addEllipse(QPointF(0.26, 0.08), r, r);
        // Fills the gap where the three lobes meet.
        path.addEllipse(QPointF(0.0, 0.0), 0.14, 0.16);
        path.addPath(Stem(0.05));
        break;
    }
    }
    // Lobes and stems overlap; winding fill keeps the overlaps solid.
    path.setFillRule(Qt::WindingFill);
    return path;
}

QColor SuitColour(Suit suit)
{
    return suit == Suit::Hearts || suit == Suit::Diamonds ? QColor(0xc8, 0x10, 0x2e)
                                                          : QColor(0x14, 0x14, 0x14);
}

void DrawPip(QPainter &p, Suit suit, QPointF centre, qreal height, bool flipped)
{
    p.save();
    p.translate(centre);
    if (flipped)
        p.rotate(180.0);
    p.scale(height, height);
    p.fillPath(SuitPath(suit), SuitColour(suit));
    p.restore();
}

} // namespace vbcards
