/*
 * Checks the heart in its three forms: image, icon and SVG. The image is tested by sampling points
 * and counting pixels, and it is also the reference for the other two: the icon's pixmaps must
 * equal it exactly, while the SVG, rendered here through Qt, may differ within set limits. Sample
 * points are fractions of the size, so one set of checks serves small and large images.
 */
#include "winutil/hearticon.h"

#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

bool IsHeartRed(QColor c)
{
    // Red must lead both other channels by more than 80: (200, 40, 60) passes, (200, 130, 60)
    // fails because 200 is not above 210. Partly covered edge pixels fail on alpha.
    return c.alpha() == 255 && c.red() > 120 && c.red() > c.green() + 80 && c.red() > c.blue() + 80;
}

QImage RenderSvg(const QByteArray& svg, int size)
{
    QSvgRenderer renderer(svg);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the renderer paints only where the drawing has
    // something.
    image.fill(Qt::transparent);
    QPainter p(&image);
    renderer.render(&p);
    p.end();
    return image;
}

} // namespace

TEST(HeartImage, HasDevicePixelSizeAndRatio)
{
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        const QImage image = winutil::HeartImage(32, dpr);
        // The size is given in logical pixels: 32 at ratio 1.5 must give 48 by 48 device pixels.
        EXPECT_EQ(image.size(), QSize(qRound(32 * dpr), qRound(32 * dpr))) << dpr;
        EXPECT_DOUBLE_EQ(image.devicePixelRatio(), dpr);
        EXPECT_TRUE(image.hasAlphaChannel());
    }
}

TEST(HeartImage, RedHeartOnTransparentGround)
{
    for (int size : {16, 32, 256}) {
        const QImage image = winutil::HeartImage(size);
        const int last = size - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << size;
        // The cleft at the top middle and the space beside the tip stay clear.
        EXPECT_EQ(image.pixelColor(size / 2, size / 16).alpha(), 0) << size;
        // Integer division picks the pixel: at size 16 this is (1, 14), at 256 it is (25, 224).
        EXPECT_EQ(image.pixelColor(size / 10, size * 7 / 8).alpha(), 0) << size;
        // Both lobes and the body are solid red.
        EXPECT_TRUE(IsHeartRed(image.pixelColor(size * 3 / 10, size * 4 / 10))) << size;
        EXPECT_TRUE(IsHeartRed(image.pixelColor(size * 7 / 10, size * 4 / 10))) << size;
        EXPECT_TRUE(IsHeartRed(image.pixelColor(size / 2, size * 6 / 10))) << size;
    }
}

TEST(HeartImage, EdgesAreAntialiased)
{
    const QImage image = winutil::HeartImage(64);
    int partial = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = image.pixelColor(x, y).alpha();
            // The comparison adds 1 for a pixel that is neither clear nor opaque; a hard-edged
            // shape would leave the count at 0.
            partial += a > 0 && a < 255;
        }
    EXPECT_GT(partial, 40);
}

TEST(HeartImage, LeftAndRightHalvesMirrorEachOther)
{
    // The glint sits on the left lobe only, so compare coverage, not colour.
    const QImage image = winutil::HeartImage(64);
    // Column x is paired with 63 - x, so 0 meets 63 and 31 meets 32. Of the 2048 pairs, at most 4
    // may differ by more than 16 in alpha.
    int differing = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 32; ++x)
            differing += std::abs(image.pixelColor(x, y).alpha() - image.pixelColor(63 - x, y).alpha()) > 16;
    EXPECT_LE(differing, 4);
}

TEST(HeartIcon, OffersTheWindowSizesAndPaintsLargerOnesWhenAsked)
{
    const QIcon icon = winutil::HeartIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int n : {16, 32, 48, 64})
        EXPECT_TRUE(sizes.contains(QSize(n, n))) << n;
    for (int n : {32, 256}) {
        const QImage image = icon.pixmap(QSize(n, n)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // QImage equality also compares the format, so both sides are converted to the same one
        // first.
        EXPECT_EQ(image, winutil::HeartImage(n).convertToFormat(QImage::Format_ARGB32_Premultiplied)) << n;
    }
}

TEST(HeartSvg, IsWellFormedSvg)
{
    QXmlStreamReader xml(winutil::HeartSvg());
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.name(), u"svg");
    EXPECT_EQ(xml.namespaceUri(), u"http://www.w3.org/2000/svg");
    EXPECT_FALSE(xml.attributes().value(QStringLiteral("viewBox")).isEmpty());
    // The reader reports an error only when it reaches it, so the whole document is read before
    // hasError is asked.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST(HeartSvg, DrawsTheSameHeartAsThePainter)
{
    QSvgRenderer renderer(winutil::HeartSvg());
    ASSERT_TRUE(renderer.isValid());
    const QImage painted = winutil::HeartImage(128).convertToFormat(QImage::Format_ARGB32);
    const QImage fromSvg = RenderSvg(winutil::HeartSvg(), 128).convertToFormat(QImage::Format_ARGB32);
    int shapeMismatch = 0;
    long long colourDistance = 0;
    int opaque = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const QColor a = painted.pixelColor(x, y);
            const QColor b = fromSvg.pixelColor(x, y);
            // The two renderers may smooth edges differently, so only an alpha gap above 64 counts
            // as a different shape.
            shapeMismatch += std::abs(a.alpha() - b.alpha()) > 64;
            if (a.alpha() == 255 && b.alpha() == 255) {
                ++opaque;
                colourDistance += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green())
                    + std::abs(a.blue() - b.blue());
            }
        }
    EXPECT_LT(shapeMismatch, 128 * 128 / 200);
    // More than 5461 of the 16384 pixels must be opaque in both images. This has to be an ASSERT:
    // it stops the test before the division below could divide by zero.
    ASSERT_GT(opaque, 128 * 128 / 3);
    // The distance sums three channels per pixel and the division truncates, so an average of 11.9
    // passes and 12.0 fails.
    EXPECT_LT(colourDistance / opaque, 12);
}
