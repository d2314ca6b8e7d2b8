/*
 * Checks the conversions between pixels and twips, of which 1440 make an inch and so 15 a pixel at
 * 96 dpi. The cases that ask the screen rely on that resolution, which the first one asserts; the
 * fallback case passes its own dpi instead.
 */
#include "windowing/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(Twips, OffscreenScreenAt96DpiHas15TwipsPerPixel)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_DOUBLE_EQ(screen->logicalDotsPerInchX(), 96.0);
    EXPECT_EQ(platform::TwipsPerPixelX(), 15);
    EXPECT_EQ(platform::TwipsPerPixelY(), 15);
    EXPECT_EQ(platform::TwipsPerPixelX(screen), 15);
}

// Expected values are 1440 / dpi, rounded. At 1e9 dpi that rounds to 0, useless as a divisor, so
// 15 is expected there too.
TEST(Twips, TwipsPerPixelFromDpiFallsBackTo15ForImpossibleResolutions)
{
    const struct {
        qreal dpi;
        int expected;
    } cases[] = {
        {96, 15},
        {120, 12},
        {144, 10},
        {192, 8}, // 7.5 rounds up
        {72, 20},
        {0, 15},
        {-96, 15},
        {1e9, 15},
        {std::numeric_limits<qreal>::quiet_NaN(), 15},
        {std::numeric_limits<qreal>::infinity(), 15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::TwipsPerPixelForDpi(c.dpi), c.expected) << "dpi " << c.dpi;
}

// 7 / 15 is 0.47 and gives 0, 8 / 15 is 0.53 and gives 1; -8 must give -1, where truncation would
// give 0.
TEST(Twips, DesignTwipsRoundToNearestPixel)
{
    const struct {
        int twips;
        int pixels;
    } cases[] = {{0, 0}, {7, 0}, {8, 1}, {15, 1}, {1065, 71}, {1440, 96}, {4995, 333}, {5730, 382}, {-8, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::TwipsToPixelsX(c.twips), c.pixels) << c.twips;
        EXPECT_EQ(platform::TwipsToPixelsY(c.twips), c.pixels) << c.twips;
    }
    // picCard(4) sits one pixel lower than its row neighbours.
    EXPECT_EQ(platform::TwipsRect(2550, 1740, 1065, 1440), QRect(170, 116, 71, 96));
}

TEST(Twips, ScreenSizeIsTheWholeScreenInTwips)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    // The full geometry, not the available one, so space reserved for panels counts.
    const QSize expected = screen->geometry().size() * 15;
    EXPECT_EQ(platform::ScreenSizeTwips(), expected);
    QWidget window;
    EXPECT_EQ(platform::ScreenSizeTwips(&window), expected);
}

} // namespace
