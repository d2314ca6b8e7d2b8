/*
 * Checks what start-up yields: an undealt table, the stored scores and position, layout, fonts,
 * tab order and menus, and the cases in which no window is made. Layout is compared in twips
 * converted for the window's screen, while the fixed pixel sizes rest on 15 twips a pixel. A
 * refused start returns null after one message box. The profile file, the card library and the
 * lock of a running copy influence the start, so each test puts them in place before it starts the
 * program.
 */
#include "tests/mainwindow/table.h"

#include "mainwindow/clock.h"
#include "windowing/msgbox.h"
#include "settings/profile.h"
#include "files/singleinstance.h"
#include "windowing/twips.h"
#include "winutil/placement.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <array>
#include <vector>

namespace tabletest {
namespace {

using WindowStartUpTest = TableTest;

TEST_F(WindowStartUpTest, OpensAnUndealtTableWithDesignOneAndTheDealButtonFocused)
{
    Start();
    EXPECT_TRUE(boxes_.calls().empty());
    EXPECT_EQ(program_->places.RememberPlacement, 1);

    EXPECT_EQ(game().CardBack, 1);
    EXPECT_EQ(game().GameActive, 0);
    EXPECT_EQ(game().NextCard, 1);
    // Slot 0 is skipped because it holds no card. Sorted, the rest must be 1 to 52, which proves a
    // full pack with no card missing or doubled, whatever order the shuffle gave.
    std::vector<int16_t> cards(game().Deck.begin() + 1, game().Deck.end());
    std::sort(cards.begin(), cards.end());
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(cards[i], i + 1);

    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(action(QStringLiteral("mnuBack(%1)").arg(i))->isChecked(), i == 0) << i;
    EXPECT_EQ(text("lblCardsLeft"), "Cards Left - 52");
    EXPECT_EQ(text("lblCardsPaired"), "Cards Paired - 0");
    EXPECT_EQ(text("lblScore"), "0");
    EXPECT_EQ(text("lblScoreText"), "Score");
    EXPECT_EQ(text("panMessage"), "Welcome to Corvelle!");
    EXPECT_TRUE(dealEnabled());
    EXPECT_TRUE(action(QStringLiteral("mnuDeal"))->isEnabled());

    const QImage empty = EmptyPlace();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(SameImage(Shown(place(i)), empty)) << i;
    EXPECT_TRUE(SameImage(Shown(deck()), Back(1)));
    // A card fills its place exactly, drawn with every device pixel of the screen.
    EXPECT_EQ(deck()->pixmap().devicePixelRatio(), deck()->devicePixelRatioF());
    // The pixmap's size divided by its ratio must equal the widget's size: a 71 x 96 place at
    // ratio 2 takes 142 x 192 pixels.
    EXPECT_EQ(deck()->pixmap().deviceIndependentSize(), QSizeF(deck()->size()));

    EXPECT_TRUE(child<mainwindow::Clock>(QStringLiteral("tmrClock"))->isActive());

    // focusWidget() is null while no window of the application has the focus, so the table is
    // activated first.
    window_->activateWindow();
    ASSERT_TRUE(testsupport::Active(window_.get(), "the table to become active"));
    EXPECT_EQ(QApplication::focusWidget(), child(QStringLiteral("cmdDeal")));
}

TEST_F(WindowStartUpTest, LoadsTheTopTenAndOpensAtTheRememberedPlace)
{
    // The values have to be in the file before StartProgram. Positions are stored in twips: at 15
    // a pixel, 40 and 30 become 600 and 450.
    const QString ini = dir_.filePath(QStringLiteral("corvelle.ini"));
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("High Scores"), QStringLiteral("Name1"),
                                                    QStringLiteral("Ada"), ini));
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("High Scores"), QStringLiteral("Score1"),
                                                    QStringLiteral("300"), ini));
    const int tx = platform::TwipsPerPixelX();
    const int ty = platform::TwipsPerPixelY();
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Corvelle"), QStringLiteral("WindowLeft"),
                                                    QString::number(40 * tx), ini));
    ASSERT_TRUE(platform::WritePrivateProfileString(QStringLiteral("Corvelle"), QStringLiteral("WindowTop"),
                                                    QString::number(30 * ty), ini));
    InstallLibrary();
    // Called in place of Start, which leaves a visible window; here the window not being shown yet
    // is part of the check.
    window_ = StartProgram();
    ASSERT_NE(window_, nullptr);
    EXPECT_EQ(program_->highScores.HighNames[0], "Ada");
    EXPECT_EQ(program_->highScores.HighScores[0], 300);
    EXPECT_EQ(window_->pos(), QPoint(40, 30));
    EXPECT_FALSE(window_->isVisible()) << "start-up places the window; showing it is the caller's";
}

// Positions and sizes as designed, in twips of the window's screen.
struct Box {
    const char* name;
    int left, top, width, height;
};

TEST_F(WindowStartUpTest, EveryControlSitsWhereTheTableWasDesigned)
{
    Start();
    // The rows are not perfectly even: picCard(4) is at 1740 between neighbours at 1725, one pixel
    // lower at 15 twips a pixel. Likewise panMessage ends at 3915 while panTime starts at 3900, so
    // the two panels overlap by a pixel.
    const Box boxes[] = {
        {"picCard(9)", 150, 150, 1065, 1440},   {"picCard(0)", 1350, 150, 1065, 1440},
        {"picCard(1)", 2550, 150, 1065, 1440},  {"picCard(2)", 3750, 150, 1065, 1440},
        {"picCard(3)", 1350, 1725, 1065, 1440}, {"picCard(4)", 2550, 1740, 1065, 1440},
        {"picCard(5)", 3750, 1725, 1065, 1440}, {"picCard(6)", 1350, 3300, 1065, 1440},
        {"picCard(7)", 2550, 3300, 1065, 1440}, {"picCard(8)", 3750, 3300, 1065, 1440},
        {"picDeck", 150, 3300, 1065, 1440},     {"lblScoreText", 300, 2100, 795, 315},
        {"lblScore", 300, 2400, 795, 255},      {"lblCardsLeft", 0, 4800, 1395, 255},
        {"lblCardsPaired", 1560, 4980, 1995, 315}, {"cmdDeal", 3780, 4860, 1065, 495},
        {"panMessage", 0, 5400, 3915, 330},     {"panTime", 3900, 5400, 1095, 330},
    };
    const QScreen* screen = window_->screen();
    for (const Box& b : boxes) {
        QWidget* w = child(QString::fromLatin1(b.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), platform::TwipsRect(b.left, b.top, b.width, b.height, screen)) << b.name;
        // Geometry is relative to the parent, so the figures hold only while each control is a
        // direct child of the table area below the menu bar.
        EXPECT_EQ(w->parentWidget(), window_->centralWidget()) << b.name;
    }
}

TEST_F(WindowStartUpTest, WindowIsAFixedGreenClientAreaUnderTheMenuBar)
{
    Start();
    // The pixel sizes below hold only at this scale, so a different one stops the test here.
    ASSERT_EQ(platform::TwipsPerPixelX(window_->screen()), 15);
    QWidget* table = window_->centralWidget();
    // These are the outer edges of panTime: 3900 + 1095 = 4995 twips, or 333 pixels across, and
    // 5400 + 330 = 5730 twips, or 382 down.
    EXPECT_EQ(table->size(), QSize(333, 382));
    EXPECT_EQ(table->palette().color(QPalette::Window), QColor(0, 128, 0));
    EXPECT_EQ(window_->size(), QSize(333, 382 + window_->menuBar()->height()));
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());
    EXPECT_EQ(window_->windowTitle(), "Corvelle");
    EXPECT_EQ(window_->objectName(), "frmCorvelle");
    EXPECT_FALSE(window_->windowIcon().isNull());
    const Qt::WindowFlags flags = window_->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));

    const QImage shot = window_->grab().toImage();
    // mapTo() turns table coordinates into window coordinates, which include the menu bar. At x =
    // 5 the point is left of picCard(9), whose edge is at 150 / 15 = 10, so the background shows
    // there.
    const QPoint bare = table->mapTo(window_.get(), QPoint(5, 100)); // between the extra place and the score
    // The image is measured in device pixels, so the point is scaled by its ratio.
    EXPECT_EQ(shot.pixelColor(bare * shot.devicePixelRatio()), QColor(0, 128, 0));
}

// The font, colour and longest caption each label or panel must show whole.
struct Caption {
    const char* name;
    const char* longest;
    qreal points;
    QColor colour;
};

TEST_F(WindowStartUpTest, CaptionsUseTheirFontsAndFitTheirBoxes)
{
    Start();
    const Caption captions[] = {
        {"lblScoreText", "Score", 12, QColor(0, 0, 255)},
        {"lblScore", "364", 12, QColor(0, 0, 255)},
        {"lblCardsLeft", "Cards Left - 52", 8, QColor(255, 255, 255)},
        {"lblCardsPaired", "Cards Paired - 52", 9.75, QColor(255, 255, 0)},
        {"panMessage", "Click card deck or 'Deal' to deal more cards", 8, QColor(0, 0, 0)},
        {"panMessage", "Turn over matching cards by clicking them", 8, QColor(0, 0, 0)},
        {"panTime", "12:59 PM", 8, QColor(0, 0, 0)},
    };
    for (const Caption& c : captions) {
        auto* label = child<QLabel>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr);
        // QFontInfo names the font that is really used; font() gives only what was asked for,
        // which would hide a substitution.
        EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans") << c.name;
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.points) << c.name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colour) << c.name;
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter) << c.name;
        const QRect room = label->contentsRect();
        // contentsRect() leaves out the frame, so a caption that passes is not cut by a panel's
        // border.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(QString::fromLatin1(c.longest)), room.width())
            << c.name << ": " << c.longest;
        EXPECT_LE(QFontMetrics(label->font()).ascent(), room.height()) << c.name;
    }
    auto* deal = child<QPushButton>(QStringLiteral("cmdDeal"));
    EXPECT_EQ(deal->text(), "&Deal");
    EXPECT_LE(deal->sizeHint().height(), deal->height());
}

TEST_F(WindowStartUpTest, TabGoesFromDealThroughThePlacesAndTheDeckToTheScoreCountsAndMessage)
{
    Start();
    QStringList order;
    QWidget* w = child(QStringLiteral("cmdDeal"));
    // The focus chain is a ring that also holds widgets Tab does not stop at, so those are
    // filtered out and the walk ends on meeting cmdDeal again.
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible())
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w != child(QStringLiteral("cmdDeal")));
    QStringList expected{QStringLiteral("cmdDeal")};
    for (int i = 0; i < 10; ++i)
        expected << QStringLiteral("picCard(%1)").arg(i);
    expected << QStringLiteral("picDeck") << QStringLiteral("lblScore") << QStringLiteral("lblCardsLeft")
             << QStringLiteral("lblCardsPaired") << QStringLiteral("panMessage");
    EXPECT_EQ(order, expected);
}

// Gives a separator as "-" and keeps the & of the access keys, so one list shows order, grouping
// and keys.
QStringList Captions(const QMenu* menu)
{
    QStringList captions;
    for (const QAction* a : menu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

TEST_F(WindowStartUpTest, MenuBarHasTheCommandsWithAccessKeysAndF1)
{
    Start();
    QStringList top;
    for (const QAction* a : window_->menuBar()->actions())
        top << a->text();
    EXPECT_EQ(top, QStringList({"&File", "&Options", "&Help"}));
    EXPECT_EQ(Captions(child<QMenu>(QStringLiteral("mnuFile"))),
              QStringList({"&New Game", "&Deal", "-", "&High Scores", "-", "E&xit"}));
    EXPECT_EQ(Captions(child<QMenu>(QStringLiteral("mnuOptions"))), QStringList({"Card &Back"}));
    EXPECT_EQ(Captions(child<QMenu>(QStringLiteral("mnuCardBack"))),
              QStringList({"&Crown Royal", "&Butterfly", "&Starlet", "&Fractal Design", "&Happy Face", "&Grey Design",
                           "&Yellow Dashes"}));
    EXPECT_EQ(Captions(child<QMenu>(QStringLiteral("mnuHelp"))), QStringList({"&How to Play", "&About Corvelle"}));
    EXPECT_EQ(action(QStringLiteral("mnuHowToPlay"))->shortcut(), QKeySequence(Qt::Key_F1));
    // The menu must hold the very action that is looked up by name, since enabling and triggering
    // go through that object.
    EXPECT_EQ(child<QMenu>(QStringLiteral("mnuFile"))->actions().at(1), action(QStringLiteral("mnuDeal")));
}

// The refusals: each shows its one message and leaves no window behind.
struct Refusal {
    const char* name;
    const char* library; // folder under the build holding the library; null: none
    bool secondCopy;
    const char* message;  // whole message, or with contains set a part of it
    bool contains;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Refusal& r, std::ostream* os)
{
    *os << r.name;
}

class WindowRefusalTest : public TableTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(WindowRefusalTest, ShowsItsMessageAndNoWindow)
{
    const Refusal& r = GetParam();
    if (r.library != nullptr) {
        InstallLibrary(BinDir() + QStringLiteral("/../") + QString::fromLatin1(r.library));
    }
    // Made in each case but locked only for the second copy. It is declared outside the if so that
    // it still exists, and holds the lock, when StartProgram runs.
    platform::SingleInstance first(dir_.filePath(QStringLiteral("corvelle")));
    if (r.secondCopy) {
        ASSERT_TRUE(first.TryLock());
    }

    EXPECT_EQ(StartProgram(), nullptr);
    ASSERT_EQ(boxes_.calls().size(), 1u);
    const auto& call = boxes_.calls().front();
    if (r.contains) {
        EXPECT_TRUE(call.text.contains(QString::fromLatin1(r.message))) << call.text.toStdString();
    } else {
        EXPECT_EQ(call.text, QString::fromLatin1(r.message));
    }
    EXPECT_EQ(call.style, platform::MB_OK);
    EXPECT_EQ(call.caption, "Corvelle");
    // A null result alone would not rule out a window that was built and left behind, so the
    // top-level widgets are searched too.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<frmCorvelle*>(w), nullptr);
}

// The v100 and v102 libraries get the same message, so the version must match exactly; a newer one
// is refused as well. The names become parts of the test names, and GoogleTest allows only
// letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Refusals, WindowRefusalTest,
    ::testing::Values(// The copy check comes first: a bad library behind it is never looked at.
                      Refusal{"SecondCopy", "testlibs/v100", true, "Corvelle is already running.", false},
                      Refusal{"Version100", "testlibs/v100", false,
                              "Sorry, this game needs Version 1.01 of VBCARDS.DLL.", false},
                      Refusal{"Version102", "testlibs/v102", false,
                              "Sorry, this game needs Version 1.01 of VBCARDS.DLL.", false},
                      Refusal{"NoLibrary", nullptr, false, "libvbcards.so", true},
                      Refusal{"PartialLibrary", "testlibs/partial", false, "libvbcards.so", true}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST_F(WindowStartUpTest, ARefusedSecondCopyLeavesTheFirstOneAlone)
{
    const std::array<int16_t, 53> descending = DescendingDeck();
    Start(&descending);
    ClickDeal();
    const auto placesBefore = game().Place;

    testsupport::ScriptedMessageBoxes secondBoxes;
    // The lock path is the one the running program holds, which makes this a second copy. It gets
    // its own box recorder, so its message cannot mix with those of the first program.
    mainwindow::Program second(dir_.path(), QStringLiteral("corvelle"), dir_.filePath(QStringLiteral("corvelle")),
                               secondBoxes);
    EXPECT_EQ(mainwindow::StartUp(second), nullptr);
    ASSERT_EQ(secondBoxes.calls().size(), 1u);
    EXPECT_EQ(secondBoxes.calls().front().text, "Corvelle is already running.");
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(game().Place, placesBefore);
    EXPECT_EQ(game().GameActive, 1);
}

} // namespace
} // namespace tabletest
