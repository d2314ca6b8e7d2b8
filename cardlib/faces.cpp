/*
 * Paints a single card face from its code with QPainter, in logical pixels. RenderFace splits the
 * code into suit and rank, hands court cards to DrawCourt and the others to DrawPips, and then
 * draws the corner index twice, the second time turned half a circle. Nothing is kept between
 * calls. The drawing steps share one painter, so those that move, scale or clip it save and
 * restore its state; DrawUnknown does not restore its pens and font and has to be the last thing
 * drawn.
 */
#include "cardlib/faceparts.h"
#include "cardlib/render.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>
#include <QtGlobal>

#include <array>
#include <span>

namespace vbcards {

namespace {

// Dividing by 2.0 keeps the half of an odd size: 71 would give 35.5, not 35.
constexpr qreal CentreX = CardWidth / 2.0;
constexpr qreal CentreY = CardHeight / 2.0;

// Pip grid: two columns and the centre line; rows from top to bottom. The lower
// half mirrors the upper, so the card reads the same either way up.
constexpr qreal LeftCol = 22.5;
constexpr qreal RightCol = CardWidth - LeftCol;
constexpr qreal TopRow = 16.5;
constexpr qreal BottomRow = CardHeight - TopRow;
// Three steps make the four rows of the nine and ten. On a card 96 high BottomRow is 79.5, the
// step is 21, and the rows lie at 16.5, 37.5, 58.5 and 79.5.
constexpr qreal RowStep = (BottomRow - TopRow) / 3.0;
constexpr qreal PipHeight = 12.5;

// The corner index: rank over a small suit, centred on one column.
constexpr qreal IndexX = 7.0;
constexpr qreal IndexTop = 3.0;
constexpr qreal IndexWidth = 10.0;
constexpr qreal IndexRankSize = 10.5;
constexpr qreal IndexPipHeight = 7.0;

struct Pip {
    qreal x, y;
};

// Fractions are allowed: Row(0.5) lies halfway between the first two rows, and Row(3) is
// BottomRow.
constexpr qreal Row(qreal n) { return TopRow + n * RowStep; }

// Where the pips of each spot card sit; Ace is drawn on its own.
std::span<const Pip> PipLayout(int rank)
{
    // The tables are static because the returned span only points at them and must outlive the
    // call.
    static constexpr std::array<Pip, 2> two{{{CentreX, TopRow}, {CentreX, BottomRow}}};
    static constexpr std::array<Pip, 3> three{{{CentreX, TopRow}, {CentreX, CentreY}, {CentreX, BottomRow}}};
    static constexpr std::array<Pip, 4> four{{{LeftCol, TopRow}, {RightCol, TopRow},
                                              {LeftCol, BottomRow}, {RightCol, BottomRow}}};
    static constexpr std::array<Pip, 5> five{{{LeftCol, TopRow}, {RightCol, TopRow}, {CentreX, CentreY},
                                              {LeftCol, BottomRow}, {RightCol, BottomRow}}};
    static constexpr std::array<Pip, 6> six{{{LeftCol, TopRow}, {RightCol, TopRow},
                                             {LeftCol, CentreY}, {RightCol, CentreY},
                                             {LeftCol, BottomRow}, {RightCol, BottomRow}}};
    // The one layout that is not the same turned round: its single extra pip sits between the top
    // and centre rows, with no partner below. The eight adds that partner.
    static constexpr std::array<Pip, 7> seven{{{LeftCol, TopRow}, {RightCol, TopRow},
                                               {CentreX, (TopRow + CentreY) / 2.0},
                                               {LeftCol, CentreY}, {RightCol, CentreY},
                                               {LeftCol, BottomRow}, {RightCol, BottomRow}}};
    static constexpr std::array<Pip, 8> eight{{{LeftCol, TopRow}, {RightCol, TopRow},
                                               {CentreX, (TopRow + CentreY) / 2.0},
                                               {LeftCol, CentreY}, {RightCol, CentreY},
                                               {CentreX, (BottomRow + CentreY) / 2.0},
                                               {LeftCol, BottomRow}, {RightCol, BottomRow}}};
    // Four rows leave no side pips at the centre height, so the ninth pip stands there alone.
    static constexpr std::array<Pip, 9> nine{{{LeftCol, Row(0)}, {RightCol, Row(0)},
                                              {LeftCol, Row(1)}, {RightCol, Row(1)},
                                              {CentreX, CentreY},
                                              {LeftCol, Row(2)}, {RightCol, Row(2)},
                                              {LeftCol, Row(3)}, {RightCol, Row(3)}}};
    static constexpr std::array<Pip, 10> ten{{{LeftCol, Row(0)}, {RightCol, Row(0)},
                                              {CentreX, Row(0.5)},
                                              {LeftCol, Row(1)}, {RightCol, Row(1)},
                                              {LeftCol, Row(2)}, {RightCol, Row(2)},
                                              {CentreX, Row(2.5)},
                                              {LeftCol, Row(3)}, {RightCol, Row(3)}}};
    switch (rank) {
    case 2: return two;
    case 3: return three;
    case 4: return four;
    case 5: return five;
    case 6: return six;
    case 7: return seven;
    case 8: return eight;
    case 9: return nine;
    case 10: return ten;
    // Ace, court and unexpected ranks get an empty span, for which the loop in DrawPips draws
    // nothing.
    default: return {};
    }
}

QString RankText(int rank)
{
    switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
    }
}

QFont IndexFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Lets Qt choose another sans serif when the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Pixel sizes are whole numbers, so 10.5 becomes 11.
    font.setPixelSize(qRound(IndexRankSize));
    return font;
}

// One corner index with its top centre at (IndexX, IndexTop); the opposite corner
// is the same drawn with the painter turned half a circle about the card centre.
void DrawIndex(QPainter &p, Suit suit, int rank)
{
    const QFont font = IndexFont();
    const QFontMetricsF metrics(font);
    const QString text = RankText(rank);
    const qreal capHeight = metrics.capHeight();
    // Measured before squeezing. A text 12.5 wide gets the factor 0.8, while one of 10 or less
    // keeps 1.
    const qreal width = metrics.horizontalAdvance(text);
    // Squeeze rather than shrink, so "10" stays as tall as the letters.
    const qreal squeeze = qMin(1.0, IndexWidth / width);

    p.save();
    p.setFont(font);
    p.setPen(SuitColour(suit));
    // Text is drawn from its baseline, so moving down by the capital height puts the top of the
    // letters at IndexTop.
    p.translate(IndexX, IndexTop + capHeight);
    p.scale(squeeze, 1.0);
    // Half the unsqueezed width is right here because the scale applies to it too: -6.25 at 0.8 is
    // -5, so the text runs from 2 to 12 around IndexX.
    p.drawText(QPointF(-width / 2.0, 0.0), text);
    p.restore();

    // Drawn after the restore so that the pip is not squeezed with the text. With a capital height
    // of 8 its centre is at 3 + 8 + 2.5 + 3.5 = 17.
    DrawPip(p, suit, QPointF(IndexX, IndexTop + capHeight + 2.5 + IndexPipHeight / 2.0), IndexPipHeight);
}

void DrawSpadeAce(QPainter &p)
{
    const QColor ink = SuitColour(Suit::Spades);
    const QPointF centre(CentreX, CentreY);
    // A large spade with a white inner contour and a ring around it.
    p.save();
    p.setPen(QPen(ink, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, 24.0, 24.0);
    p.setPen(QPen(ink, 0.5));
    p.drawEllipse(centre, 22.5, 22.5);
    p.restore();

    // Painted after the rings and before the white line, which would otherwise be hidden under it.
    DrawPip(p, Suit::Spades, centre, 34.0);
    p.save();
    p.translate(centre + QPointF(0.0, -2.0));
    // SuitPath is one unit high, so this makes the contour 24 high inside the spade of 34. Pen
    // widths scale as well: 0.035 comes out at 0.84.
    p.scale(24.0, 24.0);
    p.setPen(QPen(Qt::white, 0.035));
    p.setBrush(Qt::NoBrush);
    // The inner line follows the blade only; round the stem it would look like a crack.
    QPainterPath blade;
    blade.addRect(QRectF(-0.6, -0.6, 1.2, 1.2));
    QPainterPath stem;
    stem.addRect(QRectF(-0.13, 0.12, 0.26, 0.5));
    // The clip is in the scaled units: a square a little larger than the symbol, less a strip 0.26
    // wide from 0.12 below the centre downwards. The restore below removes it.
    p.setClipPath(blade.subtracted(stem));
    p.drawPath(SuitPath(Suit::Spades));
    p.restore();
}

void DrawPips(QPainter &p, Suit suit, int rank)
{
    // The ace has no entry in PipLayout, so it must be dealt with before the loop.
    if (rank == 1) {
        if (suit == Suit::Spades)
            DrawSpadeAce(p);
        else
            DrawPip(p, suit, QPointF(CentreX, CentreY), 26.0);
        return;
    }
    // The small margin keeps pips on the centre row upright even if rounding puts them a hair
    // below it.
    for (const Pip &pip : PipLayout(rank))
        DrawPip(p, suit, QPointF(pip.x, pip.y), PipHeight, pip.y > CentreY + 0.01);
}

void DrawUnknown(QPainter &p)
{
    const QColor red(0xc8, 0x10, 0x2e);
    p.setPen(QPen(red, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.0, 16.0), QPointF(CardWidth - 12.0, CardHeight - 16.0));
    p.drawLine(QPointF(CardWidth - 12.0, 16.0), QPointF(12.0, CardHeight - 16.0));
    p.setPen(QPen(red, 1.0));
    // The white fill covers the crossing of the two lines, so the question mark drawn last stays
    // readable.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(CentreX, CentreY), 10.0, 10.0);
    QFont font = IndexFont();
    font.setPixelSize(16);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRectF(0.0, 0.0, CardWidth, CardHeight), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

QImage RenderFace(int code, qreal dpr)
{
    QImage image = BlankCard(dpr);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // A bad code still yields a full-sized image with a visible mark, so the caller does not get a
    // null one.
    if (code < 1 || code > 52) {
        qWarning("vbcards: no card face for code %d", code);
        DrawUnknown(p);
        return image;
    }
    // Relies on the order of the Suit values and on 13 codes to a suit. Code 27 gives 26 / 13 = 2,
    // Hearts, and rank 1; code 52 gives Spades and rank 13.
    const Suit suit = static_cast<Suit>((code - 1) / 13);
    const int rank = (code - 1) % 13 + 1;

    // The index reaches at most x = 12, IndexX plus half of IndexWidth, so a panel starting at
    // 13.5 leaves it clear. Twice the margins, 27 and 19, come off the size to centre the panel.
    if (rank > 10)
        DrawCourt(p, suit, rank, QRectF(13.5, 9.5, CardWidth - 27.0, CardHeight - 19.0));
    else
        DrawPips(p, suit, rank);

    DrawIndex(p, suit, rank);
    p.save();
    // Moving to the far corner before turning maps (x, y) to (CardWidth - x, CardHeight - y), so
    // the same call lands upside down in the opposite corner.
    p.translate(CardWidth, CardHeight);
    p.rotate(180.0);
    DrawIndex(p, suit, rank);
    p.restore();
    return image;
}

} // namespace vbcards
