#include "windowing/twips.h"

#include "windowing/centring.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

constexpr int TwipsPerInch = 1440;
constexpr int UsualTwipsPerPixel = 15;

const QScreen* ScreenOr(const QScreen* screen)
{
    return screen ? screen : QGuiApplication::primaryScreen();
}

int ToPixels(int twips, int perPixel)
{
    return static_cast<int>(WholePixels(twips, perPixel));
}

} // namespace

// A screen that reports no or a nonsensical resolution would give zero or
// hundreds of twips per pixel and every window place would go wild with it.
int TwipsPerPixelForDpi(qreal logicalDpi)
{
    if (!std::isfinite(logicalDpi) || logicalDpi < 24.0 || logicalDpi > 1440.0)
        return UsualTwipsPerPixel;
    return static_cast<int>(std::lround(TwipsPerInch / logicalDpi));
}

int TwipsPerPixelX(const QScreen* screen)
{
    const QScreen* s = ScreenOr(screen);
    return s ? TwipsPerPixelForDpi(s->logicalDotsPerInchX()) : UsualTwipsPerPixel;
}

int TwipsPerPixelY(const QScreen* screen)
{
    const QScreen* s = ScreenOr(screen);
    return s ? TwipsPerPixelForDpi(s->logicalDotsPerInchY()) : UsualTwipsPerPixel;
}

int TwipsToPixelsX(int twips, const QScreen* screen)
{
    return ToPixels(twips, TwipsPerPixelX(screen));
}

int TwipsToPixelsY(int twips, const QScreen* screen)
{
    return ToPixels(twips, TwipsPerPixelY(screen));
}

QRect TwipsRect(int left, int top, int width, int height, const QScreen* screen)
{
    return QRect(TwipsToPixelsX(left, screen), TwipsToPixelsY(top, screen), TwipsToPixelsX(width, screen),
                 TwipsToPixelsY(height, screen));
}

QRect MirroredFor(Qt::LayoutDirection direction, const QRect& rect, int parentWidth)
{
    if (direction != Qt::RightToLeft)
        return rect;
    return QRect(parentWidth - rect.left() - rect.width(), rect.top(), rect.width(), rect.height());
}

void PlaceInTwips(QWidget& child, int left, int top, int width, int height, const QScreen* screen)
{
    const QWidget* parent = child.parentWidget();
    const QRect box = TwipsRect(left, top, width, height, screen);
    child.setGeometry(parent ? MirroredFor(child.layoutDirection(), box, parent->width()) : box);
}

// The whole screen, panels included, as the placing arithmetic takes it: windows are
// kept inside the screen, and the window manager keeps them off its own panels.
QSize ScreenSizeTwips(const QWidget* widget)
{
    const QScreen* s = widget ? widget->screen() : nullptr;
    s = ScreenOr(s);
    if (!s)
        return {};
    const QSize pixels = s->geometry().size();
    return {pixels.width() * TwipsPerPixelX(s), pixels.height() * TwipsPerPixelY(s)};
}

} // namespace platform
