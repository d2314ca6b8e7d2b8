#include "winutil/hearticon.h"

#include <QColor>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPointF>
#include <QRadialGradient>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace winutil {

namespace {

// The heart is drawn on a 64-unit grid. One table feeds both the painter and the
// SVG document, so the bitmap icons and the scalable icon are the same heart.
constexpr qreal Grid = 64.0;

struct Curve {
    QPointF c1, c2, end;
};

constexpr QPointF Tip{32.0, 57.0};
constexpr std::array<Curve, 6> Outline{{
    {{20.0, 48.0}, {5.0, 38.0}, {5.0, 22.5}},     // left flank up to the left lobe
    {{5.0, 13.0}, {12.0, 7.0}, {19.5, 7.0}},      // over the left lobe
    {{25.0, 7.0}, {29.5, 10.5}, {32.0, 15.5}},    // down into the cleft
    {{34.5, 10.5}, {39.0, 7.0}, {44.5, 7.0}},     // up the right lobe
    {{52.0, 7.0}, {59.0, 13.0}, {59.0, 22.5}},    // over the right lobe
    {{59.0, 38.0}, {44.0, 48.0}, {32.0, 57.0}},   // right flank down to the tip
}};

// The highlight: a soft ellipse on the left lobe, where the light comes from.
constexpr QPointF GlintCentre{18.0, 17.0};
constexpr qreal GlintRx = 6.5;
constexpr qreal GlintRy = 4.0;
constexpr qreal GlintAngle = -35.0; // degrees, following the lobe's curve

constexpr qreal OutlineWidth = 2.5;

const QColor Light(0xf2, 0x3a, 0x3a);
const QColor Mid(0xd0, 0x10, 0x1c);
const QColor Deep(0x8e, 0x05, 0x10);
const QColor Edge(0x5c, 0x00, 0x0a);

QPainterPath HeartPath()
{
    QPainterPath path(Tip);
    for (const Curve& c : Outline)
        path.cubicTo(c.c1, c.c2, c.end);
    path.closeSubpath();
    return path;
}

QString Num(qreal v)
{
    return QString::number(v, 'g', 6);
}

QString Hex(const QColor& c)
{
    return c.name(QColor::HexRgb);
}

} // namespace

QImage HeartImage(int size, qreal dpr)
{
    const int pixels = std::max(1, static_cast<int>(std::lround(size * dpr)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal scale = pixels / Grid;
    p.scale(scale, scale);

    QLinearGradient body(QPointF(0.0, 7.0), QPointF(0.0, 57.0));
    body.setColorAt(0.0, Light);
    body.setColorAt(0.55, Mid);
    body.setColorAt(1.0, Deep);

    // Below about 26 pixels the outline would thin out to a blur: keep it one
    // device pixel wide at least.
    const qreal outline = std::max(OutlineWidth, 1.0 / scale);
    const QPainterPath heart = HeartPath();
    p.fillPath(heart, body);
    p.strokePath(heart, QPen(Edge, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    QRadialGradient glint(QPointF(0.0, 0.0), 1.0);
    glint.setColorAt(0.0, QColor(255, 255, 255, 200));
    glint.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.save();
    p.translate(GlintCentre);
    p.rotate(GlintAngle);
    p.scale(GlintRx, GlintRy);
    p.setPen(Qt::NoPen);
    p.setBrush(glint);
    p.drawEllipse(QPointF(0.0, 0.0), 1.0, 1.0);
    p.restore();
    p.end();

    image.setDevicePixelRatio(dpr);
    return image;
}

namespace {

// What the window manager is offered. X11 copies every offered size into the
// window's icon property at once; larger pictures of the program come from the
// installed icon theme, and any size is still painted when asked for.
constexpr std::array<int, 4> IconSizes{16, 32, 48, 64};

// Paints each size the first time something asks for it: the window needs one or
// two sizes, and painting all six up front costs start-up milliseconds.
class HeartIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::max(1, std::min(size.width(), size.height()));
        auto found = painted_.find(side);
        if (found == painted_.end())
            found = painted_.emplace(side, QPixmap::fromImage(HeartImage(side))).first;
        return found->second;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * dpr, mode, state);
        picture.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), picture);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : IconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QIconEngine* clone() const override { return new HeartIconEngine(*this); }
    QString key() const override { return QStringLiteral("corvelle-heart"); }

private:
    std::map<int, QPixmap> painted_;
};

} // namespace

QIcon HeartIcon()
{
    return QIcon(new HeartIconEngine);
}

QByteArray HeartSvg()
{
    QString d = QStringLiteral("M%1 %2").arg(Num(Tip.x()), Num(Tip.y()));
    for (const Curve& c : Outline) {
        d += QStringLiteral(" C%1 %2 %3 %4 %5 %6")
                 .arg(Num(c.c1.x()), Num(c.c1.y()), Num(c.c2.x()), Num(c.c2.y()),
                      Num(c.end.x()), Num(c.end.y()));
    }
    d += QStringLiteral(" Z");

    QString svg;
    svg += QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
               "viewBox=\"0 0 %1 %1\">\n")
               .arg(Num(Grid));
    svg += QStringLiteral(
               "  <defs>\n"
               "    <linearGradient id=\"body\" gradientUnits=\"userSpaceOnUse\" "
               "x1=\"0\" y1=\"7\" x2=\"0\" y2=\"57\">\n"
               "      <stop offset=\"0\" stop-color=\"%1\"/>\n"
               "      <stop offset=\"0.55\" stop-color=\"%2\"/>\n"
               "      <stop offset=\"1\" stop-color=\"%3\"/>\n"
               "    </linearGradient>\n"
               "    <radialGradient id=\"glint\">\n"
               "      <stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"0.784\"/>\n"
               "      <stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/>\n"
               "    </radialGradient>\n"
               "  </defs>\n")
               .arg(Hex(Light), Hex(Mid), Hex(Deep));
    svg += QStringLiteral(
               "  <path d=\"%1\" fill=\"url(#body)\" stroke=\"%2\" stroke-width=\"%3\" "
               "stroke-linejoin=\"round\" stroke-linecap=\"round\"/>\n")
               .arg(d, Hex(Edge), Num(OutlineWidth));
    svg += QStringLiteral(
               "  <ellipse cx=\"0\" cy=\"0\" rx=\"%1\" ry=\"%2\" fill=\"url(#glint)\" "
               "transform=\"translate(%3 %4) rotate(%5)\"/>\n")
               .arg(Num(GlintRx), Num(GlintRy), Num(GlintCentre.x()), Num(GlintCentre.y()),
                    Num(GlintAngle));
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

} // namespace winutil
