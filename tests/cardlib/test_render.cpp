/*
 * Paints card pictures at several device pixel ratios and judges the pixels, then checks how the
 * cache in front of the painter reuses them. The rendering tests bring images into one pixel
 * format with Plain before comparing or sampling them, and Share turns a colour test into a
 * fraction of the picture's inner area. The cache tests replace the real painter with
 * CountingPainter, whose shared counter tells a stored picture from a newly painted one, so each
 * of them that counts sets it to zero first.
 */
#include "cardlib/picturecache.h"
#include "cardlib/render.h"

#include <QColor>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using vbcards::PictureKind;

struct Picture {
    PictureKind kind;
    int id;
};

// Lists the valid ids only: 52 faces, 7 backs and 2 table pictures, 61 in all. The placeholders
// under id 0 are left out.
std::vector<Picture> AllPictures()
{
    std::vector<Picture> all;
    for (int code = 1; code <= 52; ++code)
        all.push_back({PictureKind::Face, code});
    for (int design = 1; design <= 7; ++design)
        all.push_back({PictureKind::Back, design});
    all.push_back({PictureKind::Misc, 1});
    all.push_back({PictureKind::Misc, 2});
    return all;
}

QImage Plain(const QImage& image)
{
    // QImage's comparison also looks at the format, and in this one pixel() returns colours that
    // are not premultiplied by alpha.
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(CardRender, EveryPictureIsOneCardAtTheRequestedRatio)
{
    for (const qreal dpr : {1.0, 1.5, 2.0, 3.0}) {
        for (const Picture& picture : AllPictures()) {
            const QImage image = vbcards::PaintPicture(picture.kind, picture.id, dpr);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), QSize(qRound(71 * dpr), qRound(96 * dpr)))
                << "kind " << int(picture.kind) << " id " << picture.id << " at " << dpr;
            EXPECT_EQ(image.devicePixelRatio(), dpr);
            // Rounding to whole device pixels can shift the logical size a little. At 1.5 the
            // width is 106.5, rounded to 107, and 107 / 1.5 is about 71.33, hence the tolerance of
            // half a unit.
            EXPECT_NEAR(image.deviceIndependentSize().width(), 71, 0.5);
            EXPECT_NEAR(image.deviceIndependentSize().height(), 96, 0.5);
        }
    }
}

TEST(CardRender, BacksAndTablePicturesAreAllDifferent)
{
    std::vector<QImage> seen;
    for (const qreal dpr : {1.0, 2.0}) {
        seen.clear();
        // Both loops start at 0, so the placeholders must differ from the real pictures as well.
        // That makes 8 backs and 3 table pictures, 11 images compared in 55 pairs for each ratio.
        for (int design = 0; design <= 7; ++design)
            seen.push_back(Plain(vbcards::RenderBack(design, dpr)));
        for (int which = 0; which <= 2; ++which)
            seen.push_back(Plain(vbcards::RenderMisc(which, dpr)));
        for (std::size_t i = 0; i < seen.size(); ++i)
            for (std::size_t j = i + 1; j < seen.size(); ++j)
                EXPECT_NE(seen[i], seen[j]) << "pictures " << i << " and " << j << " at " << dpr;
    }
}

TEST(CardRender, BadArgumentsDrawThePlaceholder)
{
    const QImage back = Plain(vbcards::RenderBack(0, 1.0));
    const QImage misc = Plain(vbcards::RenderMisc(0, 1.0));
    // 8 is the first number past the last back; the large values are the ends of the 16-bit range.
    for (const int bad : {-1, 8, 32767, -32768}) {
        EXPECT_EQ(Plain(vbcards::RenderBack(bad, 1.0)), back) << bad;
        EXPECT_EQ(Plain(vbcards::RenderMisc(bad, 1.0)), misc) << bad;
    }
}

// Shares of the panel's pixels that satisfy a colour test.
double Share(const QImage& image, const std::function<bool(const QColor&)>& test)
{
    const QImage plain = Plain(image);
    int hits = 0, total = 0;
    // Six logical units are cut from each side so that the card's margin and corners do not dilute
    // the share. At ratio 1 this leaves 59 by 84 pixels, 4956 in total; scaling the inset keeps
    // the same area at other ratios.
    const int inset = qRound(6 * image.devicePixelRatio());
    for (int y = inset; y < plain.height() - inset; ++y) {
        for (int x = inset; x < plain.width() - inset; ++x) {
            ++total;
            hits += test(QColor::fromRgba(plain.pixel(x, y))) ? 1 : 0;
        }
    }
    return double(hits) / total;
}

// These colour tests overlap on purpose of use: red 220, green 180, blue 40 passes Gold, Yellow
// and Orange alike. A share therefore says something only together with the design it is measured
// on, and shares of one back need not add up to 1.
bool Gold(const QColor& c) { return c.red() > 180 && c.green() > 120 && c.blue() < 110 && c.red() > c.blue() + 90; }
bool Yellow(const QColor& c) { return c.red() > 200 && c.green() > 160 && c.blue() < 100; }
bool Navy(const QColor& c) { return c.blue() > c.red() + 25 && c.blue() > c.green() + 10 && c.value() < 200; }
bool RoyalBlue(const QColor& c) { return c.blue() > 80 && c.blue() > c.red() + 40 && c.red() < 80; }
bool Orange(const QColor& c) { return c.red() > 200 && c.green() > 80 && c.green() < 200 && c.blue() < 80; }
// Compares neighbouring channels only, so black and white count as grey too.
bool Grey(const QColor& c) { return qAbs(c.red() - c.green()) < 6 && qAbs(c.green() - c.blue()) < 6; }
bool Dark(const QColor& c) { return c.value() < 70; }
// value() and saturation() are the HSV ones, from 0 to 255. The limit on saturation keeps bright
// but strong colours out, which value alone would let through.
bool Light(const QColor& c) { return c.value() > 220 && c.saturation() < 40; }

struct BackLook {
    const char* name;
    int design;
    std::function<bool(const QColor&)> colour;
    // Smallest passing fraction of the inner area, from 0 to 1. At 0.40, 1983 of the 4956 pixels
    // must match.
    double atLeast;
};

// Each back wears the colours its menu name promises.
TEST(CardRender, BacksMatchTheirNames)
{
    // A design may have several rows, one for each feature, and each row is measured on its own.
    // Design 4 has none here, because its test counts colours instead.
    const std::vector<BackLook> looks = {
        {"Crown Royal: royal blue field", 1, RoyalBlue, 0.40},
        {"Crown Royal: a gold crown", 1, Gold, 0.10},
        {"Butterfly: orange wings", 2, Orange, 0.07},
        {"Starlet: a navy field", 3, Navy, 0.50},
        {"Starlet: golden stars", 3, Yellow, 0.015},
        {"Happy Face: a yellow face", 5, Yellow, 0.25},
        {"Grey Design: greys throughout", 6, Grey, 0.97},
        {"Yellow Dashes: a dark field", 7, Dark, 0.45},
        {"Yellow Dashes: yellow dashes", 7, Yellow, 0.15},
    };
    for (const BackLook& look : looks) {
        const double share = Share(vbcards::RenderBack(look.design, 1.0), look.colour);
        EXPECT_GE(share, look.atLeast) << look.name;
    }
}

TEST(CardRender, BacksLieOnAWhiteRoundedCard)
{
    for (int design = 1; design <= 7; ++design) {
        // The converted image keeps its alpha channel, which the corner check below relies on.
        const QImage image = Plain(vbcards::RenderBack(design, 1.0));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << design;           // rounded corner
        EXPECT_TRUE(Light(QColor(image.pixel(2, 48)))) << design;    // white margin
        EXPECT_TRUE(Light(QColor(image.pixel(35, 2)))) << design;
        EXPECT_LT(Share(image, Light), 0.6) << design;               // a coloured panel inside
    }
}

int DistinctColours(const QImage& image)
{
    // The alpha channel is part of the value, so two pixels of equal colour but different opacity
    // count as two.
    const QImage plain = Plain(image);
    QSet<QRgb> colours;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            colours.insert(plain.pixel(x, y));
    return colours.size();
}

// Computed per device pixel: at twice the ratio most pixels differ from an enlarged
// copy of the 1x picture, because each one samples the set at its own point.
TEST(CardRender, FractalIsComputedAtDevicePixels)
{
    const QImage one = vbcards::RenderBack(4, 1.0);
    const QImage two = vbcards::RenderBack(4, 2.0);
    EXPECT_GT(DistinctColours(one), 500);
    EXPECT_GT(DistinctColours(two), DistinctColours(one));
    // The fast transformation copies the nearest pixel without blending, so each 1x pixel becomes
    // a block of 2 by 2. A smooth one would invent in-between colours and make the comparison
    // below meaningless.
    const QImage enlarged = Plain(one.scaled(two.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    int different = 0;
    const QImage plainTwo = Plain(two);
    for (int y = 0; y < plainTwo.height(); ++y)
        for (int x = 0; x < plainTwo.width(); ++x)
            different += plainTwo.pixel(x, y) != enlarged.pixel(x, y) ? 1 : 0;
    // A quarter of 142 by 192 pixels is 6816, a cautious floor for what should be most of the
    // picture.
    EXPECT_GT(different, plainTwo.width() * plainTwo.height() / 4);
}

TEST(CardRender, TablePicturesAreOutlinesOnTheGreenTable)
{
    const QRgb table = qRgb(0, 128, 0);
    for (const int which : {1, 2}) {
        const QImage image = Plain(vbcards::RenderMisc(which, 1.0));
        EXPECT_EQ(image.pixel(0, 0), table) << which;
        EXPECT_EQ(image.pixel(35, 20), table) << which; // inside the outline, off the ring
        // Green above 170 stands clear of the table's 128, so the line cannot be mistaken for the
        // background.
        const QColor edge(image.pixel(35, 1));
        EXPECT_GT(edge.green(), 170) << which; // a lighter chalk line
    }
    // Only the empty deck carries the ring in its middle.
    const QImage deck = Plain(vbcards::RenderMisc(1, 1.0));
    const QImage place = Plain(vbcards::RenderMisc(2, 1.0));
    // The middle of the card is near column 35, row 48. Row 48 - 17 = 31 meets the ring at its
    // top, and the same pixel on the other picture must show bare table.
    EXPECT_NE(deck.pixel(35, 48 - 17), table);
    EXPECT_EQ(place.pixel(35, 48 - 17), table);
}

// A painter that counts its calls, so the tests see what the cache paints.
int paints = 0;
QImage CountingPainter(PictureKind kind, int id, qreal dpr)
{
    // Counted before painting, once for each call, whatever the arguments are.
    ++paints;
    QImage image(qRound(71 * dpr), qRound(96 * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    // The colour carries the kind in red and the id in green, so a test can read from a single
    // pixel which arguments reached the painter.
    image.fill(qRgb(int(kind) * 40, id & 0xff, 0));
    return image;
}

TEST(CardPictureCache, PaintsEachPictureOncePerRatio)
{
    paints = 0;
    vbcards::PictureCache cache(&CountingPainter);
    // Equal cache keys mean the same image data, which a second painting would not have even if
    // its pixels were equal.
    const qint64 first = cache.Get(PictureKind::Back, 4, 1.0).cacheKey();
    EXPECT_EQ(cache.Get(PictureKind::Back, 4, 1.0).cacheKey(), first);
    EXPECT_EQ(paints, 1);

    // Same id, other kinds: separate pictures.
    cache.Get(PictureKind::Face, 4, 1.0);
    cache.Get(PictureKind::Misc, 2, 1.0);
    EXPECT_EQ(paints, 3);

    // A new ratio drops everything painted for the old one.
    EXPECT_EQ(cache.Get(PictureKind::Back, 4, 2.0).width(), 142);
    EXPECT_EQ(paints, 4);
    cache.Get(PictureKind::Face, 4, 2.0);
    EXPECT_EQ(paints, 5);
    // Returning to the first ratio has to paint again: the pictures of only one ratio are held at
    // a time. The paint count rises to 6 here and to 7 for the face below.
    EXPECT_EQ(cache.Get(PictureKind::Back, 4, 1.0).width(), 71);
    EXPECT_EQ(paints, 6);
    cache.Get(PictureKind::Face, 4, 1.0);
    EXPECT_EQ(paints, 7);
}

TEST(CardPictureCache, AllBadArgumentsShareThePlaceholder)
{
    paints = 0;
    vbcards::PictureCache cache(&CountingPainter);
    // A black pixel shows that the painter was given id 0 in place of the bad one, since a green
    // part would betray an id such as 53.
    for (const int bad : {0, -1, 53, 32767, -32768})
        EXPECT_EQ(cache.Get(PictureKind::Face, bad, 1.0).pixel(0, 0), qRgb(0, 0, 0)) << bad;
    for (const int bad : {0, 8, -32768})
        cache.Get(PictureKind::Back, bad, 1.0);
    for (const int bad : {0, 3, 32767})
        cache.Get(PictureKind::Misc, bad, 1.0);
    // Eleven requests lead to three paintings, one placeholder for each kind and not one for all
    // of them.
    EXPECT_EQ(paints, 3);
}

TEST(CardPictureCache, ValidIdsByKind)
{
    struct Row {
        PictureKind kind;
        int id;
        // The id itself when it is valid for the kind, otherwise 0, the placeholder's id.
        int valid;
    };
    // The rows sit on both sides of each limit, because the same number can be valid for one kind
    // and not for another: 7 is a back, while 3 is no table picture.
    const Row rows[] = {
        {PictureKind::Face, 1, 1},   {PictureKind::Face, 52, 52}, {PictureKind::Face, 53, 0},
        {PictureKind::Face, 0, 0},   {PictureKind::Back, 7, 7},   {PictureKind::Back, 8, 0},
        {PictureKind::Back, -1, 0},  {PictureKind::Misc, 2, 2},   {PictureKind::Misc, 3, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(vbcards::ValidPictureId(row.kind, row.id), row.valid) << int(row.kind) << " " << row.id;
}

} // namespace
