/*
 * Checks the placement arithmetic from its roundings up to whole window positions, then the ini
 * file that keeps the values between runs. Lengths are mostly in twips, and pixel results are
 * compared by converting back with the twips per pixel of each axis. The arithmetic tests run
 * tables of rows through free functions and share no state. The file tests each get a temporary
 * folder of their own and compare both the values read back and the raw bytes.
 */
#include "winutil/placement.h"

#include "windowing/centring.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

using winutil::Position;

namespace winutil {
// Readable failures for Position.
void PrintTo(const Position& p, std::ostream* os)
{
    *os << "(" << p.left << ", " << p.top << ")";
}
} // namespace winutil

namespace {

// The ends of the 32-bit range serve as saturation limits for rounding, as inputs for halving and
// as values the file must carry unchanged.
constexpr int32_t I32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t I32Min = std::numeric_limits<int32_t>::min();

TEST(PlacementRounding, HalvesGoToTheEvenNeighbour)
{
    // Ties go to the even neighbour on both sides of zero: 3 / 2 = 1.5 gives 2, while 5 / 2 = 2.5
    // also gives 2. I32Max / 2 ends in .5 as well and goes up to 1 << 30, which is even.
    const struct {
        int32_t v;
        int32_t half;
    } halves[] = {{0, 0},   {4, 2},   {1, 0},   {3, 2},   {5, 2},           {7, 4},
                  {-1, 0},  {-3, -2}, {-5, -2}, {-4, -2}, {I32Max, 1 << 30}, {I32Min, -(1 << 30)}};
    for (const auto& r : halves)
        EXPECT_EQ(platform::HalfRounded(r.v), r.half) << r.v;

    // Values outside the 32-bit range clamp to its nearer end, and NaN gives 0, so a result always
    // fits an int32_t.
    const struct {
        double x;
        int32_t rounded;
    } rounds[] = {{0.5, 0},  {1.5, 2}, {2.5, 2},  {-0.5, 0},    {-1.5, -2},         {-2.5, -2},
                  {2.4, 2},  {2.6, 3}, {-2.6, -3}, {4507.5, 4508}, {1e12, I32Max}, {-1e12, I32Min},
                  {NAN, 0}};
    for (const auto& r : rounds)
        EXPECT_EQ(winutil::RoundHalfEven(r.x), r.rounded) << r.x;
}

// A 1280 x 960 pixel screen at 15 twips per pixel.
constexpr int32_t ScreenW = 19200;
constexpr int32_t ScreenH = 14400;

// One start of the main window, in twips: remembered is the position before centring is
// considered, placed the one after the screen limits have been applied.
struct PlaceRow {
    const char* name;
    Position remembered;
    int32_t width;
    int32_t height;
    Position placed;
};

// Lets a failing case print its name instead of the raw bytes of the row.
std::ostream& operator<<(std::ostream& os, const PlaceRow& r)
{
    return os << r.name;
}

class MainWindowPlace : public testing::TestWithParam<PlaceRow> {};

// The main window's path: centre when nothing usable is remembered, then keep
// it on the screen.
TEST_P(MainWindowPlace, EndsWhereExpected)
{
    const PlaceRow& r = GetParam();
    Position p = r.remembered;
    if (winutil::MainWindowNeedsCentring(p))
        p = winutil::CentreOnScreen(r.width, r.height, ScreenW, ScreenH);
    // The limits apply to centred and remembered positions alike, so a window larger than the
    // screen is moved whichever way it came.
    EXPECT_EQ(winutil::KeepOnScreen(p, r.width, r.height, ScreenW, ScreenH), r.placed);
}

// A window past the far edge is moved back by its own size: 15000 + 6000 exceeds 19200, so left
// becomes 19200 - 6000 = 13200. With a width of 20000 the same step gives -800. A left of -5 is
// instead set to 0, and the far edge is then not tested for that axis.
const PlaceRow PlaceRows[] = {
    // 6015 / 2 = 3007.5 -> 3008 and 4005 / 2 = 2002.5 -> 2002.
    {"nothing_remembered_centres", {-1, -1}, 6015, 4005, {9600 - 3008, 7200 - 2002}},
    {"left_minus_one_top_zero_centres", {-1, 0}, 6000, 4000, {6600, 5200}},
    {"left_minus_one_top_200_moves_to_left_edge", {-1, 200}, 6000, 4000, {0, 200}},
    {"left_zero_top_minus_one_not_centred", {0, -1}, 6000, 4000, {0, 0}},
    {"inside_stays", {1500, 1200}, 6000, 4000, {1500, 1200}},
    {"off_right_edge_touches_it", {15000, 1200}, 6000, 4000, {13200, 1200}},
    {"off_bottom_edge_touches_it", {1500, 12000}, 6000, 4500, {1500, 9900}},
    {"off_both_edges", {30000, 30000}, 6000, 4000, {13200, 10400}},
    {"wider_than_screen_ends_negative", {0, 0}, 20000, 4000, {-800, 0}},
    {"taller_than_screen_ends_negative", {100, 100}, 6000, 15000, {100, -600}},
    {"wider_and_left_of_screen_only_first_test", {-5, 10}, 20000, 4000, {0, 10}},
    {"beyond_16_bits", {40000, 200}, 6000, 4000, {13200, 200}},
};

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MainWindowPlace, testing::ValuesIn(PlaceRows),
                         [](const testing::TestParamInfo<PlaceRow>& info) { return info.param.name; });

// Each half is rounded before the subtraction, which can differ by a twip from halving the
// difference: 9608 - 500 = 9108, but (19215 - 1001) / 2 = 9107.
TEST(PlacementCentring, ScreenAndParentCentresRoundHalvesToEven)
{
    // 19215 / 2 = 9607.5 -> 9608 and 14385 / 2 = 7192.5 -> 7192; 1001 / 2 -> 500.
    EXPECT_EQ(winutil::CentreOnScreen(1001, 1003, 19215, 14385), (Position{9608 - 500, 7192 - 502}));

    // The parent's edges are in pixels, while w, h and the expected position are in twips.
    const struct {
        const char* name;
        int32_t l, t, r, b;
        int tppx, tppy;
        int32_t w, h;
        Position expected;
    } rows[] = {
        // x: (1500 + 7515) / 2 = 4507.5 -> 4508, 3001 / 2 -> 1500; y: (750 + 5265) / 2 = 3007.5 -> 3008, 2003 / 2 -> 1002.
        {"halves_up_to_even", 100, 50, 501, 351, 15, 15, 3001, 2003, {3008, 2006}},
        // x: (-4515 + 1500) / 2 = -1507.5 -> -1508; y: (-1485 + 15) / 2 = -735.
        {"parent_partly_off_screen", -301, -99, 100, 1, 15, 15, 1000, 10, {-2008, -740}},
        {"distinct_twips_per_pixel", 0, 0, 100, 100, 12, 20, 0, 0, {600, 1000}},
        // A parent at 2,200 pixels is 33,000 twips: past what 16 bits hold.
        {"beyond_16_bits", 2000, 0, 2400, 300, 15, 15, 3000, 1500, {31500, 1500}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(winutil::CentreOverParent(r.l, r.t, r.r, r.b, r.tppx, r.tppy, r.w, r.h), r.expected);
    }
}

// Every window is centred by one routine: the dialogs and the table through the
// twips routines above, the message boxes and a window larger than its own size
// in pixels. For a window of w x h pixels over the pixel span l..r, t..b, all land
// on the same pixel. Where the span left over is odd, half a pixel is rounded
// up, not cut off.
TEST(PlacementCentring, TwipsAndPixelCallersLandOnTheSamePixel)
{
    // Here w and h are pixels too, unlike the table above, and are scaled per axis before the
    // twips routine is called.
    const struct {
        const char* name;
        int l, t, r, b;
        int tppx, tppy;
        int w, h;
        int x, y; // expected, pixels
    } rows[] = {
        {"even_room_left", 0, 0, 100, 80, 15, 15, 50, 40, 25, 20},
        // x: (1515 / 2 = 757.5 -> 758) - 375 = 383 twips, 25.53 -> 26 pixels;
        // y: (1545 / 2 = 772.5 -> 772) - 375 = 397 twips, 26.47 -> 26 pixels.
        {"odd_room_left_half_a_pixel", 0, 0, 101, 103, 15, 15, 50, 50, 26, 26},
        {"parent_partly_off_screen", -301, -99, 100, 1, 15, 15, 66, 10, -134, -54},
        // 306 twips at 12 and 510 at 20 per pixel: 25.5 pixels, a half away from zero.
        {"distinct_twips_per_pixel", 0, 0, 101, 101, 12, 20, 50, 50, 26, 26},
        {"larger_than_the_room", 0, 0, 100, 100, 15, 15, 150, 130, -25, -15},
        {"offset_room", 37, 20, 437, 420, 15, 15, 200, 100, 137, 170},
        {"beyond_16_bits_of_twips", 2000, 0, 2400, 300, 15, 15, 200, 100, 2100, 100},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const Position twips = winutil::CentreOverParent(r.l, r.t, r.r, r.b, r.tppx, r.tppy, r.w * r.tppx,
                                                         r.h * r.tppy);
        EXPECT_EQ(platform::WholePixels(twips.left, r.tppx), r.x);
        EXPECT_EQ(platform::WholePixels(twips.top, r.tppy), r.y);
        EXPECT_EQ(platform::CentredStartPixels(r.l, r.r, r.w, r.tppx), r.x);
        EXPECT_EQ(platform::CentredStartPixels(r.t, r.b, r.h, r.tppy), r.y);
        // CentreOnScreen takes a size without an origin, so it can be compared only where the span
        // starts at 0, 0; r and b are then the screen's width and height.
        if (r.l == 0 && r.t == 0) {
            const Position onScreen = winutil::CentreOnScreen(r.w * r.tppx, r.h * r.tppy, r.r * r.tppx, r.b * r.tppy);
            EXPECT_EQ(onScreen, twips);
        }
    }
}

TEST(PlacementCentring, WholePixelsRoundHalvesAwayFromZero)
{
    // Ties differ here from the halving above: 30 / 12 = 2.5 gives 3, not 2. The last row's
    // product needs 64 bits although its result fits in 32.
    const struct {
        int64_t twips;
        int perPixel;
        int64_t pixels;
    } rows[] = {{0, 15, 0},   {7, 15, 0},    {8, 15, 1},    {-7, 15, 0},  {-8, 15, -1},
                {6, 12, 1},   {-6, 12, -1},  {18, 12, 2},   {30, 12, 3},  {-30, 12, -3},
                {33000, 15, 2200}, {int64_t(I32Max) * 15, 15, I32Max}};
    for (const auto& r : rows)
        EXPECT_EQ(platform::WholePixels(r.twips, r.perPixel), r.pixels) << r.twips << " at " << r.perPixel;
}

class PlacementFile : public testing::Test {
protected:
    // Returns the same empty array for a missing file as for an empty one.
    QByteArray bytes() const
    {
        QFile f(dir.filePath(QStringLiteral("corvelle.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(PlacementFile, ValuesRoundTripAsPlainDecimalText)
{
    const winutil::WindowPlaces places(dir.path(), QStringLiteral("corvelle"));
    EXPECT_EQ(places.path(), dir.filePath(QStringLiteral("corvelle.ini")));
    // Nothing has been written yet, so the caller's default comes back.
    EXPECT_EQ(places.GetPlacementValue(QStringLiteral("WindowLeft"), -1), -1);

    places.PutPlacementValue(QStringLiteral("WindowLeft"), -15);
    places.PutPlacementValue(QStringLiteral("WindowTop"), 40000);
    EXPECT_EQ(bytes(), QByteArray("[Corvelle]\r\nWindowLeft=-15\r\nWindowTop=40000\r\n"));
    // The default of 7 is not among the values, so a failed read cannot pass for a successful one.
    for (const int32_t v : {0, -1, 200, 40000, -40000, I32Max, I32Min}) {
        places.PutPlacementValue(QStringLiteral("HelpLeft"), v);
        EXPECT_EQ(places.GetPlacementValue(QStringLiteral("HelpLeft"), 7), v);
    }
    // The section exists by now but this key does not, which still yields the default.
    EXPECT_EQ(places.GetPlacementValue(QStringLiteral("HelpTop"), 0), 0);
}

TEST_F(PlacementFile, ExeNameOfAnyCaseFindsTheSameFile)
{
    {
        // The file must be committed before WindowPlaces is built, since the test expects the
        // existing spelling to be found.
        QSaveFile f(dir.filePath(QStringLiteral("Corvelle.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[corvelle]\nhelpleft = 300\nHelpTop=abc\n");
        ASSERT_TRUE(f.commit());
    }
    const winutil::WindowPlaces places(dir.path(), QStringLiteral("CORVELLE"));
    EXPECT_EQ(places.path(), dir.filePath(QStringLiteral("Corvelle.ini")));
    // Section and key match regardless of case, and spaces around the equals sign and bare line
    // feeds are accepted.
    EXPECT_EQ(places.GetPlacementValue(QStringLiteral("HelpLeft"), 0), 300);
    // A key that is present with unreadable text gives 0, not the default of 5, which is kept for
    // absent keys.
    EXPECT_EQ(places.GetPlacementValue(QStringLiteral("HelpTop"), 5), 0); // not a number
}

} // namespace
