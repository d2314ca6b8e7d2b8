/*
 * Draws the card backs in code, with no image files. RenderBack starts from a blank card, clips to
 * the rounded panel inside its margin, lets one painter function per design number fill that
 * panel, and then outlines it with the clip off. The painters work in card units and leave their
 * pen, brush and font changed, which does no harm because one design is drawn per image. Those
 * that narrow the clip or change the transform do so between save and restore, so the panel clip
 * survives. The fractal alone needs the pixel ratio, since it computes its own pixels.
 */
#include "cardlib/render.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace vbcards {

namespace {

// The coloured field inside the white margin of the blank card.
const QRectF Panel(4.0, 4.0, CardWidth - 8.0, CardHeight - 8.0);
constexpr qreal PanelRadius = 3.0;
constexpr qreal Pi = 3.14159265358979323846;

QPainterPath PanelPath()
{
    QPainterPath path;
    path.addRoundedRect(Panel, PanelRadius, PanelRadius);
    return path;
}

// Ten corners alternate between the two radii, 36 degrees apart, beginning straight up because y
// grows downwards. With turn 0, corner 2 lies at -90 + 72 = -18 degrees, the upper right tip. The
// turn is in radians.
QPainterPath Star(QPointF centre, qreal outer, qreal inner, qreal turn = 0.0)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? outer : inner;
        const qreal a = -Pi / 2 + turn + i * Pi / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Painted strictly from back to front: field, lattice, frame, cushion, crown, jewels, cross, name.
// Many points are plain numbers that mirror about x = 35.5 (18 and 53, 15.5 and 55.5), while
// others use cx, so the two agree only as long as the card is 71 units wide.
void PaintCrownRoyal(QPainter& p)
{
    QRadialGradient field(Panel.center(), 48);
    field.setColorAt(0.0, QColor(50, 80, 190));
    field.setColorAt(1.0, QColor(12, 22, 95));
    p.fillRect(Panel, field);

    // A faint lattice of gold diamonds behind the crown.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 170, 60, 70));
    for (int row = 0; row < 12; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Odd rows move by half a column step, 4.3 of 8.6, which makes the lattice diagonal.
            // The last diamonds are centred at x = 72.5 and y = 96; whatever passes the panel is
            // cut by the caller's clip.
            const qreal x = Panel.left() + 4 + col * 8.6 + (row % 2) * 4.3;
            const qreal y = Panel.top() + 4 + row * 8.0;
            const QPointF d[] = {{x, y - 2}, {x + 1.6, y}, {x, y + 2}, {x - 1.6, y}};
            p.drawPolygon(d, 4);
        }
    }

    // Red velvet frame with gold edges.
    const QRectF frame = Panel.adjusted(2.5, 2.5, -2.5, -2.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(175, 20, 35), 2.4));
    p.drawRoundedRect(frame, 2, 2);
    p.setPen(QPen(QColor(230, 190, 70), 0.6));
    // The gold lines lie 1.4 to either side of the velvet's centre line. The velvet reaches 1.2
    // out and a gold line covers 1.1 to 1.7, so they overlap by 0.1 and no field colour shows
    // between them.
    p.drawRoundedRect(frame.adjusted(-1.4, -1.4, 1.4, 1.4), 2.5, 2.5);
    p.drawRoundedRect(frame.adjusted(1.4, 1.4, -1.4, -1.4), 1.5, 1.5);

    // Red cushion under the arches.
    const qreal cx = CardWidth / 2.0;
    QPainterPath cushion;
    // Drawn before the crown, so only the part above the crown's dips stays visible: the ellipse's
    // top is at y = 35 and the dips beside the middle point are at y = 45.
    cushion.addEllipse(QPointF(cx, 45), 15, 10);
    p.fillPath(cushion, QColor(160, 15, 30));

    QPainterPath crown;
    crown.moveTo(18, 58);
    crown.lineTo(15.5, 36);
    crown.lineTo(23, 47);
    crown.lineTo(26.5, 32);
    crown.lineTo(31, 45);
    crown.lineTo(cx, 28);
    crown.lineTo(40, 45);
    crown.lineTo(44.5, 32);
    crown.lineTo(48, 47);
    crown.lineTo(55.5, 36);
    crown.lineTo(53, 58);
    crown.closeSubpath();
    // The gradient runs from the middle point at 28 to the band's lower edge at 64, and the brush
    // stays set for the band, so crown and band shade as one piece of metal.
    QLinearGradient gold(0, 28, 0, 64);
    gold.setColorAt(0.0, QColor(255, 236, 140));
    gold.setColorAt(0.5, QColor(235, 185, 50));
    gold.setColorAt(1.0, QColor(170, 115, 20));
    p.setPen(QPen(QColor(110, 70, 10), 0.7));
    p.setBrush(gold);
    p.drawPath(crown);

    const QRectF band(16.5, 56, 38, 8);
    p.drawRoundedRect(band, 1.5, 1.5);

    // Pearls on the points, jewels on the band.
    p.setBrush(QColor(255, 250, 235));
    // These are the five upper corners of the crown path above; moving a point there means moving
    // its pearl here.
    for (const QPointF tip : {QPointF(15.5, 36), QPointF(26.5, 32), QPointF(cx, 28), QPointF(44.5, 32), QPointF(55.5, 36)})
        p.drawEllipse(tip, 1.9, 1.9);
    p.setPen(QPen(QColor(90, 0, 10), 0.5));
    p.setBrush(QColor(210, 20, 40));
    p.drawEllipse(QPointF(cx, 60), 3.0, 2.4);
    p.setBrush(QColor(30, 120, 60));
    p.drawEllipse(QPointF(24.5, 60), 2.0, 1.8);
    p.drawEllipse(QPointF(46.5, 60), 2.0, 1.8);
    p.setBrush(QColor(40, 70, 200));
    p.drawEllipse(QPointF(cx, 41), 1.8, 2.4);

    // A small cross on the middle point.
    p.setPen(QPen(QColor(235, 185, 50), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The foot at 25.8 with its round cap runs into the pearl, whose top is at 28 - 1.9 = 26.1, so
    // the cross does not float.
    p.drawLine(QPointF(cx, 25.8), QPointF(cx, 20.5));
    p.drawLine(QPointF(cx - 2.2, 22.6), QPointF(cx + 2.2, 22.6));

    // The crown's name in small gold capitals beneath it. In the table's own face,
    // already loaded when the first back is drawn at start-up: another font file
    // would cost start-up time for five letters.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(6);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    p.setFont(font);
    p.setPen(QColor(255, 214, 90));
    p.drawText(QRectF(Panel.left(), 68, Panel.width(), 8), Qt::AlignCenter, QStringLiteral("ROYAL"));
}

// Draws a left wing only; PaintButterfly mirrors it for the right side. The inner edge stops at x
// = 34.5, short of the middle, and the body painted later covers the gap between the two sides.
void PaintWing(QPainter& p, bool upper)
{
    QPainterPath wing;
    if (upper) {
        wing.moveTo(34.5, 40);
        wing.cubicTo(26, 22, 8, 16, 9.5, 28);
        wing.cubicTo(10.5, 38, 16, 48, 34.5, 51);
    } else {
        wing.moveTo(34.5, 52);
        wing.cubicTo(18, 50, 10, 60, 15, 72);
        wing.cubicTo(19, 80, 28, 74, 34.5, 60);
    }
    wing.closeSubpath();

    QRadialGradient fill(QPointF(30, upper ? 40 : 56), upper ? 24 : 18);
    fill.setColorAt(0.0, QColor(255, 200, 60));
    fill.setColorAt(0.55, QColor(245, 120, 20));
    fill.setColorAt(1.0, QColor(150, 40, 10));
    p.setPen(Qt::NoPen);
    p.fillPath(wing, fill);

    p.save();
    // Intersecting keeps the panel clip in force as well. The clip also lets the veins be drawn to
    // rough end points outside the wing.
    p.setClipPath(wing, Qt::IntersectClip);
    // Black veins fanning out from the body.
    p.setPen(QPen(QColor(30, 15, 10), 0.7));
    const QPointF root(34.5, upper ? 46 : 55);
    const std::array<QPointF, 4> ends = upper
        ? std::array<QPointF, 4>{QPointF(10, 20), QPointF(6, 30), QPointF(10, 42), QPointF(20, 52)}
        : std::array<QPointF, 4>{QPointF(10, 58), QPointF(10, 70), QPointF(18, 80), QPointF(28, 80)};
    for (const QPointF end : ends)
        p.drawLine(root, end);
    // A dark margin with a row of white spots.
    p.setPen(QPen(QColor(25, 15, 10), 3.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wing);
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 245));
    const qreal len = wing.length();
    for (int i = 1; i < 9; ++i) {
        // Equal steps of the curve parameter would bunch the spots, so each is placed by arc
        // length, from 0.17 to 0.80 of the outline. Stopping there leaves out the straight edge
        // along the body, on which root lies and where the distance divided by in the next step
        // could become zero.
        const qreal t = wing.percentAtLength(len * (0.08 + i * 0.09));
        const QPointF at = wing.pointAtPercent(t);
        // pointAt takes a fraction of the line, so 1.4 over the length moves the spot 1.4 units in
        // from the edge, onto the dark margin.
        const QPointF toward = QLineF(at, root).pointAt(1.4 / QLineF(at, root).length());
        p.drawEllipse(toward, 0.8, 0.8);
    }

    // Eye spot.
    const QPointF eye = upper ? QPointF(19, 31) : QPointF(21, 67);
    p.setBrush(QColor(20, 10, 10));
    p.drawEllipse(eye, 4.0, 4.0);
    p.setBrush(QColor(60, 140, 230));
    p.drawEllipse(eye, 2.7, 2.7);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(eye + QPointF(-0.7, -0.7), 0.9, 0.9);
}

void PaintButterfly(QPainter& p)
{
    QLinearGradient sky(0, Panel.top(), 0, Panel.bottom());
    sky.setColorAt(0.0, QColor(150, 205, 240));
    sky.setColorAt(1.0, QColor(200, 235, 200));
    p.fillRect(Panel, sky);

    // Small blossoms in the corners.
    p.setPen(Qt::NoPen);
    for (const QPointF c : {QPointF(12, 12), QPointF(59, 12), QPointF(12, 84), QPointF(59, 84)}) {
        p.setBrush(QColor(250, 250, 255));
        for (int k = 0; k < 5; ++k) {
            const qreal a = k * 2 * Pi / 5;
            p.drawEllipse(c + QPointF(2.4 * std::cos(a), 2.4 * std::sin(a)), 1.8, 1.8);
        }
        p.setBrush(QColor(250, 200, 40));
        p.drawEllipse(c, 1.3, 1.3);
    }

    const qreal cx = CardWidth / 2.0;
    for (const bool mirrored : {false, true}) {
        p.save();
        if (mirrored)
            p.setTransform(QTransform(-1, 0, 0, 1, 2 * cx, 0), true);
        // The lower wing goes first so that the upper one overlaps it.
        PaintWing(p, false);
        PaintWing(p, true);
        p.restore();
    }

    // Body, head and antennae.
    QLinearGradient body(cx - 2, 0, cx + 2, 0);
    body.setColorAt(0.0, QColor(40, 25, 15));
    body.setColorAt(0.5, QColor(110, 80, 50));
    body.setColorAt(1.0, QColor(40, 25, 15));
    p.setBrush(body);
    p.drawEllipse(QPointF(cx, 52), 2.3, 15);
    p.setBrush(QColor(45, 30, 20));
    p.drawEllipse(QPointF(cx, 36), 2.6, 2.6);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 25, 15), 0.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath antennae;
    antennae.moveTo(cx - 1, 34);
    antennae.quadTo(cx - 3, 26, cx - 8, 21);
    antennae.moveTo(cx + 1, 34);
    antennae.quadTo(cx + 3, 26, cx + 8, 21);
    p.drawPath(antennae);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 25, 15));
    p.drawEllipse(QPointF(cx - 8, 21), 1.2, 1.2);
    p.drawEllipse(QPointF(cx + 8, 21), 1.2, 1.2);
}

void PaintStarlet(QPainter& p)
{
    QRadialGradient field(Panel.center(), 50);
    field.setColorAt(0.0, QColor(30, 45, 120));
    field.setColorAt(1.0, QColor(8, 14, 55));
    p.fillRect(Panel, field);

    p.setPen(Qt::NoPen);
    // Distant stars as dots, scattered by a small fixed recurrence so every copy of
    // the back is the same.
    unsigned seed = 7;
    // Returns 0 to range - 1. Unsigned arithmetic makes the overflow well defined, and the upper
    // bits are used because the low bits of such a recurrence repeat after very few steps.
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    for (int i = 0; i < 70; ++i) {
        const QPointF at(Panel.left() + next(630) / 10.0, Panel.top() + next(880) / 10.0);
        p.setBrush(QColor(200, 210, 255, 90 + next(140)));
        p.drawEllipse(at, 0.45, 0.45);
    }

    // Small stars on a staggered grid around the big one.
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 4; ++col) {
            const qreal x = Panel.left() + 8 + col * 16 + (row % 2) * 8 - (row % 2 ? 0 : 0);
            const qreal y = Panel.top() + 7 + row * 12.5;
            // In odd rows the last column starts at 8 + 48 + 8 = 64 units from the panel's left
            // edge; a star too close to the right edge is left out rather than cut.
            if (x > Panel.right() - 4)
                continue;
            // Keeps the middle free for the big star: its points reach 15 units, and the largest
            // small star, 3.8 in radius, comes no nearer than 21 - 3.8 = 17.2.
            if (QLineF(QPointF(x, y), Panel.center()).length() < 21)
                continue;
            const qreal size = 2.2 + (row * 3 + col) % 3 * 0.8;
            p.setBrush((row + col) % 3 == 0 ? QColor(255, 225, 120) : QColor(235, 240, 255));
            p.drawPath(Star(QPointF(x, y), size, size * 0.42, (row + col) * 0.3));
        }
    }

    // The starlet herself, with a soft glow.
    QRadialGradient glow(Panel.center(), 20);
    glow.setColorAt(0.0, QColor(255, 240, 170, 150));
    glow.setColorAt(1.0, QColor(255, 240, 170, 0));
    p.setBrush(glow);
    p.drawEllipse(Panel.center(), 20, 20);
    QLinearGradient gold(0, 32, 0, 64);
    gold.setColorAt(0.0, QColor(255, 245, 170));
    gold.setColorAt(1.0, QColor(240, 180, 40));
    p.setBrush(gold);
    p.setPen(QPen(QColor(150, 100, 10), 0.6));
    p.drawPath(Star(Panel.center(), 15, 6.2));
}

// The whole Mandelbrot set standing on its tip, one escape-time evaluation per
// device pixel, coloured by the smoothed escape count.
void PaintFractal(QPainter& p, qreal dpr)
{
    const int w = qRound(Panel.width() * dpr);
    const int h = qRound(Panel.height() * dpr);
    QImage field(w, h, QImage::Format_RGB32);

    const std::complex<double> centre(-0.72, 0.0);
    // One scale serves both axes, so the set is not stretched. The height spans 2.9 on the real
    // axis around -0.72, from about -2.17 in the top row to 0.73 in the bottom one.
    const double scale = 2.9 / h;
    constexpr int MaxIterations = 300;
    static const std::array<QColor, 6> palette = {
        QColor(10, 5, 50), QColor(70, 25, 140), QColor(30, 120, 210),
        QColor(140, 235, 245), QColor(250, 215, 80), QColor(190, 50, 30)};

    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(field.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // Real axis down the card, so the long side of the set runs along it.
            const std::complex<double> c = centre + std::complex<double>((y + 0.5 - h / 2.0) * scale, (x + 0.5 - w / 2.0) * scale);
            std::complex<double> z = 0;
            int n = 0;
            double norm = 0;
            // The limit 256 is on the squared modulus, so a point counts as escaped once it is 16
            // from the origin. That is far beyond the 2 needed to prove escape, and it is what
            // makes the smoothed count below accurate.
            while (n < MaxIterations && norm < 256.0) {
                z = z * z + c;
                norm = std::norm(z);
                ++n;
            }
            if (n == MaxIterations) {
                line[x] = qRgb(20, 0, 40);
                continue;
            }
            // Removes the steps between whole counts. A point leaving at step n with norm 256
            // gives n + 1 - log2(4) = n - 1; one that just missed leaves a step later with norm
            // near 65536 and gives n + 2 - log2(8), the same value. Norm is at least 256 here, so
            // both logarithms are defined.
            const double smooth = n + 1 - std::log2(std::log2(norm) / 2.0);
            // The floor of 1 keeps the logarithm from going negative, so t stays in 0 to 6 and i
            // is a valid index. A smoothed count of 10 gives 2.303 * 2.4 = 5.53: a little past
            // halfway from the last colour back to the first.
            const double t = std::fmod(std::log(std::max(1.0, smooth)) * 2.4, double(palette.size()));
            const int i = static_cast<int>(t);
            const double f = t - i;
            const QColor& a = palette[i];
            const QColor& b = palette[(i + 1) % palette.size()];
            line[x] = qRgb(qRound(a.red() + (b.red() - a.red()) * f),
                           qRound(a.green() + (b.green() - a.green()) * f),
                           qRound(a.blue() + (b.blue() - a.blue()) * f));
        }
    }
    // Set only after the pixels are filled: it makes drawImage take the picture as w / dpr units
    // wide, so its pixels match the card's instead of being enlarged.
    field.setDevicePixelRatio(dpr);
    p.drawImage(Panel.topLeft(), field);
}

void PaintHappyFace(QPainter& p)
{
    QRadialGradient field(Panel.center(), 50);
    field.setColorAt(0.0, QColor(90, 170, 250));
    field.setColorAt(1.0, QColor(25, 80, 190));
    p.fillRect(Panel, field);

    // A ring of small sunny dots around the edge.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 225, 60));
    for (int i = 0; i < 8; ++i) {
        p.drawEllipse(QPointF(Panel.left() + 4 + i * 7.9, Panel.top() + 4), 1.3, 1.3);
        p.drawEllipse(QPointF(Panel.left() + 4 + i * 7.9, Panel.bottom() - 4), 1.3, 1.3);
    }
    // Starts at 1 because the top row already has the dot in the left corner.
    for (int i = 1; i < 11; ++i) {
        p.drawEllipse(QPointF(Panel.left() + 4, Panel.top() + 4 + i * 8.0), 1.3, 1.3);
        p.drawEllipse(QPointF(Panel.right() - 4, Panel.top() + 4 + i * 8.0), 1.3, 1.3);
    }

    const QPointF centre(CardWidth / 2.0, CardHeight / 2.0);
    // The gradient's centre sits up and to the left of the face, so the light seems to come from
    // there and the darkest tone falls on the opposite rim.
    QRadialGradient yellow(centre + QPointF(-7, -8), 32);
    yellow.setColorAt(0.0, QColor(255, 250, 150));
    yellow.setColorAt(0.6, QColor(255, 220, 30));
    yellow.setColorAt(1.0, QColor(235, 165, 0));
    p.setBrush(yellow);
    p.setPen(QPen(QColor(130, 80, 0), 1.1));
    p.drawEllipse(centre, 24, 24);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(35, 25, 10));
    p.drawEllipse(centre + QPointF(-8.5, -7), 3.0, 5.2);
    p.drawEllipse(centre + QPointF(8.5, -7), 3.0, 5.2);
    p.setBrush(QColor(255, 140, 90, 110));
    p.drawEllipse(centre + QPointF(-15, 5), 4, 2.6);
    p.drawEllipse(centre + QPointF(15, 5), 4, 2.6);

    QPainterPath smile;
    smile.moveTo(centre + QPointF(-14, 4));
    // The control points lie 17 below the centre but the curve does not reach them; its lowest
    // point is 0.25 * 4 + 0.75 * 17 = 13.75 below, well inside the face's radius of 24.
    smile.cubicTo(centre + QPointF(-9, 17), centre + QPointF(9, 17), centre + QPointF(14, 4));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(35, 25, 10), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
}

// Tumbling blocks: each hexagon is three rhombi in three greys, so the tiling
// reads as stacked cubes. A whole number of cubes spans the field inside the frame,
// centred on it, so opposite edges cut the pattern alike: down the cubes' vertical
// edges at the sides, through matching rows at the top and the bottom.
void PaintGreyDesign(QPainter& p)
{
    p.fillRect(Panel, QColor(120, 120, 120));
    const QRectF field = Panel.adjusted(2.6, 2.6, -2.6, -2.6);
    constexpr int Across = 5;
    const qreal w = field.width() / (2 * Across); // half a cube's width
    const qreal s = 2 * w / std::sqrt(3.0);       // its edge
    const QPointF centre = field.center();
    // Rows lie 1.5 edges apart and a hexagon reaches one edge above and below its centre. This
    // count puts the last row's near tip at or beyond the field's edge, so no strip stays
    // uncovered.
    const int rows = static_cast<int>(std::ceil((field.height() / 2 + s) / (1.5 * s)));
    const QColor top(215, 215, 215), left(150, 150, 150), right(85, 85, 85);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(field, PanelRadius - 1, PanelRadius - 1);
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(QPen(QColor(50, 50, 50), 0.45));
    for (int row = -rows; row <= rows; ++row) {
        // Comparing with 0 matters: row is negative in the upper half, and -3 % 2 is -1, not 1.
        // The half-width shift makes neighbouring rows interlock.
        const qreal shift = row % 2 != 0 ? w : 0.0;
        for (int col = -Across; col <= Across; ++col) {
            const QPointF c(centre.x() + col * 2 * w + shift, centre.y() + row * 1.5 * s);
            const QPointF up = c + QPointF(0, -s), dn = c + QPointF(0, s);
            const QPointF ul = c + QPointF(-w, -s / 2), ur = c + QPointF(w, -s / 2);
            const QPointF ll = c + QPointF(-w, s / 2), lr = c + QPointF(w, s / 2);
            // The three faces share the hexagon's centre, and each takes two of its six sides.
            const QPointF faceTop[] = {c, ul, up, ur};
            const QPointF faceLeft[] = {c, ul, ll, dn};
            const QPointF faceRight[] = {c, ur, lr, dn};
            p.setBrush(top);
            p.drawPolygon(faceTop, 4);
            p.setBrush(left);
            p.drawPolygon(faceLeft, 4);
            p.setBrush(right);
            p.drawPolygon(faceRight, 4);
        }
    }
    p.restore();
    // The frame: a dark band round the panel and a light line along the cut.
    p.setBrush(Qt::NoBrush);
    // Drawn after the restore, since the clip to the field would hide it. The band covers 0 to 2
    // units in from the panel's edge, and the light line, centred 2.6 in, hides the cut ends of
    // the pattern.
    p.setPen(QPen(QColor(70, 70, 70), 2.0));
    p.drawRoundedRect(Panel.adjusted(1, 1, -1, -1), PanelRadius, PanelRadius);
    p.setPen(QPen(QColor(235, 235, 235), 0.7));
    p.drawRoundedRect(field, PanelRadius - 1, PanelRadius - 1);
}

// Slanted rows of dashes inside a yellow frame. Only whole dashes that keep clear of
// the frame are drawn, so none runs into it or is cut short by it; the rows are
// centred on the card, so it looks the same either way up.
void PaintYellowDashes(QPainter& p)
{
    const QColor yellow(250, 205, 25);
    p.fillRect(Panel, QColor(28, 30, 38));
    const QRectF frame = Panel.adjusted(1.5, 1.5, -1.5, -1.5);
    constexpr qreal Pen = 2.2, Dash = 6.0, Gap = 4.0, RowStep = 6.0;
    // Inside the frame line, a pixel's gap, and room for the round caps.
    constexpr qreal Clear = 0.6 + 1.0 + Pen / 2;
    const QRectF room = frame.adjusted(Clear, Clear, -Clear, -Clear);
    QTransform slant;
    // Points are rotated first and then moved to the panel's centre, so row 0 and column 0 fall on
    // the middle. With y downwards, -35 degrees makes the dashes rise to the right.
    slant.translate(Panel.center().x(), Panel.center().y());
    slant.rotate(-35);
    p.setPen(QPen(yellow, Pen, Qt::SolidLine, Qt::RoundCap));
    for (int row = -10; row <= 10; ++row) {
        const qreal y = row * RowStep;
        const qreal shift = (row % 2 == 0) ? 0.0 : (Dash + Gap) / 2;
        for (int col = -8; col <= 8; ++col) {
            const qreal x = col * (Dash + Gap) + shift;
            const QPointF from = slant.map(QPointF(x - Dash / 2, y));
            const QPointF to = slant.map(QPointF(x + Dash / 2, y));
            // A rectangle is convex, so a dash with both ends inside it lies inside entirely.
            // Clear, 0.6 + 1.0 + 1.1 = 2.7, has already allowed for the pen's thickness.
            if (room.contains(from) && room.contains(to))
                p.drawLine(from, to);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(yellow, 1.2));
    p.drawRoundedRect(frame, PanelRadius, PanelRadius);
}

// Stands in for design numbers without a painter; the loud colour and the question mark make such
// a number obvious on screen.
void PaintPlaceholder(QPainter& p)
{
    p.fillRect(Panel, QColor(200, 0, 160));
    p.setPen(QPen(Qt::white, 2.0));
    p.drawLine(Panel.topLeft(), Panel.bottomRight());
    p.drawLine(Panel.topRight(), Panel.bottomLeft());
    QFont font;
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.drawText(Panel, Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

// Designs 1 to 7 have painters and any other number gets the placeholder, so the result is always
// a drawn card. A new design needs its own case here.
QImage RenderBack(int design, qreal dpr)
{
    QImage image = BlankCard(dpr);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setClipPath(PanelPath());
    switch (design) {
    case 1: PaintCrownRoyal(p); break;
    case 2: PaintButterfly(p); break;
    case 3: PaintStarlet(p); break;
    case 4: PaintFractal(p, dpr); break;
    case 5: PaintHappyFace(p); break;
    case 6: PaintGreyDesign(p); break;
    case 7: PaintYellowDashes(p); break;
    default: PaintPlaceholder(p); break;
    }
    // The outline is centred on the panel's path, so with the clip still on, the outer half of its
    // 0.6 width would be lost.
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 0.6));
    p.drawPath(PanelPath());
    return image;
}

} // namespace vbcards
