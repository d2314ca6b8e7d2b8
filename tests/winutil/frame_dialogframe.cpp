#include "winutil/dialog.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

// Built twice: once at the usual resolution and once with QT_SCALE_FACTOR=2,
// where every logical pixel of the frame must cover exactly 2 x 2 device pixels.
#ifndef EXPECTED_DPR
#define EXPECTED_DPR 1
#endif

namespace {

#if EXPECTED_DPR != 1
// Set before main() builds the QApplication, which reads it once.
const bool ScaledScreen = qputenv("QT_SCALE_FACTOR", QByteArray::number(EXPECTED_DPR));
#endif

constexpr int W = 120;
constexpr int H = 90;
const QColor White(255, 255, 255);
const QColor Grey(128, 128, 128);
// Not the usual dialog grey, so a background that ignores the palette shows.
const QColor Background(200, 180, 160);

class DialogFrame : public testing::Test {
protected:
    DialogFrame() : dialog(QStringLiteral("Help"))
    {
        QPalette palette = dialog.palette();
        palette.setColor(QPalette::Window, Background);
        dialog.setPalette(palette);
        dialog.setFixedSize(W, H);
    }

    // The colour of one logical pixel; nullopt when its device pixels differ,
    // that is when the line is blurred or off the logical pixel grid.
    std::optional<QColor> logicalPixel(const QImage& image, int x, int y) const
    {
        const int dpr = EXPECTED_DPR;
        const QRgb first = image.pixel(x * dpr, y * dpr);
        for (int dy = 0; dy < dpr; ++dy)
            for (int dx = 0; dx < dpr; ++dx)
                if (image.pixel(x * dpr + dx, y * dpr + dy) != first)
                    return std::nullopt;
        return QColor(first);
    }

    QImage grab()
    {
        const QPixmap pixmap = dialog.grab();
        EXPECT_EQ(pixmap.devicePixelRatio(), EXPECTED_DPR);
        EXPECT_EQ(pixmap.size(), QSize(W, H) * EXPECTED_DPR);
        return pixmap.toImage();
    }

    winutil::Dialog dialog;
};

TEST_F(DialogFrame, EightCrispOnePixelLinesThreeAndSixPixelsIn)
{
    const QImage image = grab();
    const struct {
        int x, y;
        QColor colour;
        const char* what;
    } cases[] = {
        {3, 10, White, "outer left"},      {2, 10, Background, "left of outer left"},
        {4, 10, Background, "inside outer left"},
        {10, 3, White, "outer top"},       {10, 2, Background, "above outer top"},
        {W - 3, 10, Grey, "outer right"},  {W - 2, 10, Background, "right of outer right"},
        {W - 4, 10, Background, "inside outer right"},
        {10, H - 3, Grey, "outer bottom"}, {10, H - 2, Background, "below outer bottom"},
        {6, 20, Grey, "inner left"},       {5, 20, Background, "between left lines"},
        {7, 20, Background, "inside inner left"},
        {20, 6, Grey, "inner top"},        {20, 7, Background, "inside inner top"},
        {W - 6, 20, White, "inner right"}, {W - 5, 20, Background, "between right lines"},
        {W - 7, 20, Background, "inside inner right"},
        {20, H - 6, White, "inner bottom"}, {20, H - 5, Background, "between bottom lines"},
        // Both end points are painted, and a later line wins a shared corner.
        {3, 3, White, "outer top-left"},   {W - 3, 3, Grey, "outer top-right"},
        {W - 3, H - 3, Grey, "outer bottom-right"}, {3, H - 3, Grey, "outer bottom-left"},
        {6, 6, Grey, "inner top-left"},    {W - 6, 6, Grey, "inner top-right"},
        {W - 6, H - 6, White, "inner bottom-right"}, {6, H - 6, Grey, "inner bottom-left"},
        {3, 2, Background, "past the outer left's end"}, {W - 2, 3, Background, "past the outer top's end"},
        {0, 0, Background, "client corner"}, {W / 2, H / 2, Background, "middle"},
    };
    for (const auto& c : cases) {
        const std::optional<QColor> got = logicalPixel(image, c.x, c.y);
        ASSERT_TRUE(got.has_value()) << c.what << " at (" << c.x << ", " << c.y << ") is not crisp";
        EXPECT_EQ(got->rgb(), c.colour.rgb()) << c.what << " at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(DialogFrame, ControlsOnTheFrameCoverIt)
{
    QLabel control(&dialog);
    control.setGeometry(0, 0, 10, 10);
    control.setAutoFillBackground(true);
    QPalette red = control.palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    control.setPalette(red);

    const QImage image = grab();
    EXPECT_EQ(logicalPixel(image, 3, 5).value_or(QColor()).rgb(), QColor(255, 0, 0).rgb());
    EXPECT_EQ(logicalPixel(image, 3, 20).value_or(QColor()).rgb(), White.rgb());
}

} // namespace
