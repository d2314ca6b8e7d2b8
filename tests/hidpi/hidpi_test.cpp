// The program on a real X server scaled by 2: everything it draws must use every
// device pixel, not be drawn at the logical size and stretched (which blurs).

#include "tests/mainwindow/table.h"

#include "cardlib/render.h"
#include "tests/support/deckfaces.h"
#include "tests/support/waits.h"
#include "winutil/dialog.h"
#include "winutil/hearticon.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tabletest {
namespace {

constexpr qreal Ratio = 2.0;
const QColor Table(0, 128, 0);
const QColor DialogGrey(192, 192, 192);
const QColor White(255, 255, 255);
const QColor Shadow(128, 128, 128);

// Device pixels only: the ratio an image carries is checked where it matters.
bool SamePixels(QImage a, QImage b)
{
    a.setDevicePixelRatio(1.0);
    b.setDevicePixelRatio(1.0);
    return SameImage(a, b);
}

// What a place shows for a picture: the picture over the table, whose green shows
// through the rounded corners.
QImage OnTable(const QImage& picture)
{
    QImage out(picture.size(), QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.fill(Table);
    QPainter painter(&out);
    painter.drawImage(QPointF(0, 0), picture);
    return out;
}

// What a place would show if it were handed a picture of the logical size: the
// painter stretches it to the device pixels, with or without smoothing.
QImage StretchedOnTable(const QImage& logicalPicture, bool smooth)
{
    QImage out(logicalPicture.size() * Ratio, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(Ratio);
    out.fill(Table);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.drawImage(QRectF(QPointF(0, 0), logicalPicture.size()), logicalPicture);
    return out;
}

QImage Stretched(const QImage& logicalPicture)
{
    QImage out = logicalPicture.scaled(logicalPicture.size() * Ratio, Qt::IgnoreAspectRatio,
                                       Qt::SmoothTransformation);
    out.setDevicePixelRatio(Ratio);
    return out;
}

// Runs of equal device pixels along a line of an image, as (colour, length).
using Runs = std::vector<std::pair<QRgb, int>>;

Runs RunsAlong(const QImage& image, QPoint from, QPoint step, int count)
{
    Runs runs;
    QPoint at = from;
    for (int i = 0; i < count; ++i, at += step) {
        const QRgb pixel = image.pixel(at);
        if (!runs.empty() && runs.back().first == pixel)
            ++runs.back().second;
        else
            runs.emplace_back(pixel, 1);
    }
    return runs;
}

// The same runs in logical pixels, each ratio times as long.
Runs Scaled(const Runs& logical)
{
    Runs device;
    for (const auto& [colour, length] : logical)
        device.emplace_back(colour, length * static_cast<int>(Ratio));
    return device;
}

std::string Describe(const Runs& runs)
{
    std::string text;
    for (const auto& [colour, length] : runs)
        text += QColor(colour).name().toStdString() + " x" + std::to_string(length) + ' ';
    return text;
}

class HiDpiTest : public TableTest {
protected:
    // A copy of the library, not a link: the program must draw with what lies in
    // its own directory.
    void Start(const std::array<int16_t, 53>* deck = nullptr)
    {
        for (const QString& name : {QStringLiteral("libvbcards.so"), QStringLiteral("libvbcards_deck.so")})
            ASSERT_TRUE(QFile::copy(BinDir() + u'/' + name, dir_.filePath(name)));
        window_ = StartProgram();
        ASSERT_NE(window_, nullptr);
        if (deck != nullptr)
            game().Deck = *deck;
        window_->show();
        ASSERT_TRUE(testsupport::Exposed(window_.get(), "the table to be exposed"));
        ASSERT_EQ(window_->devicePixelRatioF(), Ratio) << "run with QT_SCALE_FACTOR=2";
    }

    // What the X server shows of the window, in its device pixels.
    QImage OnScreen()
    {
        return window_->screen()->grabWindow(window_->winId()).toImage();
    }

    // Opens a dialog through its menu command, as the player does, and lets look
    // see it once it is on the screen; then closes it.
    void WhileOpen(const QString& command, const std::function<void(winutil::Dialog&)>& look)
    {
        bool seen = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<winutil::Dialog*>(QApplication::activeModalWidget());
            if (seen || dialog == nullptr || !dialog->isVisible() || dialog->windowHandle() == nullptr
                || !dialog->windowHandle()->isExposed())
                return;
            seen = true;
            look(*dialog);
            dialog->reject();
        });
        poll.start();
        action(command)->trigger();
        EXPECT_TRUE(seen) << command.toStdString() << " opened no dialog";
    }
};

TEST_F(HiDpiTest, WindowHasTwiceAsManyDevicePixelsAsLogicalOnes)
{
    Start();
    QWidget* client = window_->centralWidget();
    EXPECT_EQ(client->size(), QSize(333, 382));
    EXPECT_EQ(window_->windowHandle()->devicePixelRatio(), Ratio);

    const QPixmap shot = client->grab();
    EXPECT_EQ(shot.devicePixelRatio(), Ratio);
    EXPECT_EQ(shot.size(), QSize(666, 764));
    EXPECT_EQ(window_->grab().size(), window_->size() * Ratio);

    // The window the X server holds has grown too, not only Qt's drawing of it.
    EXPECT_EQ(OnScreen().size(), window_->size() * Ratio);
}

// The faces come from the installed deck, the backs and table pictures are the
// library's own.
TEST_F(HiDpiTest, CardsAreTheLibrarysPicturesAtTwiceTheResolution)
{
    const QString deckPath = decktest::DeckPath();
    ASSERT_FALSE(deckPath.isEmpty()) << decktest::Missing;
    QSvgRenderer deckFaces(deckPath);
    ASSERT_TRUE(deckFaces.isValid()) << deckPath.toStdString();
    const std::array<int16_t, 53> order = DescendingDeck();
    Start(&order);
    ClickDeal();
    ASSERT_EQ(game().NextCard, 10);
    ASSERT_EQ(game().Place[9], 0) << "the deal should leave a pair, and no extra card";

    struct Shown {
        CardPicture* picture;
        QImage at2x, at1x;
        std::string what;
    };
    std::vector<Shown> shown;
    for (int i = 0; i < 9; ++i) {
        const int16_t code = game().Place[i];
        const QString element = decktest::Element(code);
        shown.push_back({place(i), decktest::Rendering(deckFaces, element, Ratio),
                         decktest::Rendering(deckFaces, element, 1.0),
                         "place " + std::to_string(i) + " holding " + std::to_string(code)});
    }
    shown.push_back({place(9), vbcards::RenderMisc(2, Ratio), vbcards::RenderMisc(2, 1.0), "empty extra place"});
    shown.push_back({deck(), vbcards::RenderBack(1, Ratio), vbcards::RenderBack(1, 1.0), "deck's back"});

    // The X server may show the deal a little after the widgets have drawn it.
    const auto screenShows = [&](const QImage& screen, const Shown& s) {
        const QRect device(s.picture->mapTo(window_.get(), QPoint(0, 0)) * Ratio, s.picture->size() * Ratio);
        return SamePixels(screen.copy(device), OnTable(s.at2x));
    };
    QImage screen;
    EXPECT_TRUE(testsupport::Eventually(
        [&] {
            screen = OnScreen();
            return screenShows(screen, shown.back()) && screenShows(screen, shown.front());
        },
        "the X server to show the dealt table"));

    for (const Shown& s : shown) {
        ASSERT_EQ(s.at2x.size(), QSize(142, 192)) << s.what;
        const QPixmap grabbed = s.picture->grab();
        EXPECT_EQ(grabbed.devicePixelRatio(), Ratio) << s.what;
        EXPECT_EQ(grabbed.size(), QSize(142, 192)) << s.what;
        const QImage expected = OnTable(s.at2x);
        EXPECT_TRUE(SamePixels(grabbed.toImage(), expected)) << s.what;
        EXPECT_TRUE(screenShows(screen, s)) << s.what << " on the X server";

        // The comparison above tells a sharp picture from a stretched one.
        EXPECT_FALSE(SamePixels(expected, StretchedOnTable(s.at1x, false))) << s.what;
        EXPECT_FALSE(SamePixels(expected, StretchedOnTable(s.at1x, true))) << s.what;
    }
}

TEST_F(HiDpiTest, DialogFramesAreCrispLinesTwoDevicePixelsWide)
{
    Start();
    const QRgb bg = DialogGrey.rgb();
    const QRgb white = White.rgb();
    const QRgb grey = Shadow.rgb();
    // Across the eight logical pixels at each edge: background, the outer line 3 in,
    // background, the inner line 6 in, background.
    const Runs nearWhiteOuter = Scaled({{bg, 3}, {white, 1}, {bg, 2}, {grey, 1}, {bg, 1}});
    const Runs farGreyOuter = Scaled({{bg, 2}, {white, 1}, {bg, 2}, {grey, 1}, {bg, 2}});

    for (const char* command : {"mnuHowToPlay", "mnuAbout"}) {
        SCOPED_TRACE(command);
        WhileOpen(QString::fromLatin1(command), [&](winutil::Dialog& dialog) {
            const QPixmap grabbed = dialog.grab();
            EXPECT_EQ(grabbed.devicePixelRatio(), Ratio);
            ASSERT_EQ(grabbed.size(), dialog.size() * Ratio);
            const QImage image = grabbed.toImage();

            const int w = dialog.width();
            const int h = dialog.height();
            const int d = static_cast<int>(Ratio);
            const int x = w / 2; // a row and a column through the middle, clear of controls
            const int y = h / 2;
            for (int i = 0; i < 8; ++i)
                for (QPoint p : {QPoint(i, y), QPoint(w - 1 - i, y), QPoint(x, i), QPoint(x, h - 1 - i)})
                    ASSERT_EQ(dialog.childAt(p), nullptr) << "a control covers the frame at " << p.x() << ", " << p.y();

            const struct {
                const char* edge;
                QPoint from, step;
                Runs expected;
            } edges[] = {
                {"left", QPoint(0, y * d), QPoint(1, 0), nearWhiteOuter},
                {"top", QPoint(x * d, 0), QPoint(0, 1), nearWhiteOuter},
                {"right", QPoint((w - 8) * d, y * d), QPoint(1, 0), farGreyOuter},
                {"bottom", QPoint(x * d, (h - 8) * d), QPoint(0, 1), farGreyOuter},
            };
            for (const auto& e : edges) {
                // Both device rows (or columns) of the logical one: a line half a
                // pixel off would differ between them.
                for (int sub = 0; sub < d; ++sub) {
                    const QPoint across = e.step.x() != 0 ? QPoint(0, sub) : QPoint(sub, 0);
                    const Runs got = RunsAlong(image, e.from + across, e.step, 8 * d);
                    EXPECT_EQ(got, e.expected) << e.edge << " edge reads " << Describe(got);
                }
            }
        });
    }
}

TEST_F(HiDpiTest, HeartIconIsDrawnAtSixtyFourDevicePixels)
{
    Start();
    const QImage heart = winutil::HeartImage(32, Ratio);
    ASSERT_EQ(heart.size(), QSize(64, 64));
    ASSERT_FALSE(SamePixels(heart, Stretched(winutil::HeartImage(32, 1.0))));

    const QPixmap icon = window_->windowIcon().pixmap(QSize(32, 32), Ratio);
    EXPECT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(icon.devicePixelRatio(), Ratio);
    EXPECT_TRUE(SamePixels(icon.toImage(), heart));

    // The about window shows the same heart, also at the screen's resolution.
    WhileOpen(QStringLiteral("mnuAbout"), [&](winutil::Dialog& dialog) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("imgIcon"));
        ASSERT_NE(label, nullptr);
        const QPixmap shown = label->pixmap();
        EXPECT_EQ(shown.devicePixelRatio(), Ratio);
        EXPECT_TRUE(SamePixels(shown.toImage(), heart));
    });
}

} // namespace
} // namespace tabletest
