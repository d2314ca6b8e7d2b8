// The table on Wayland, where no program may place its windows or learn where they
// are: run under a compositor (with-xvfb.sh --weston).
#include "tests/mainwindow/table.h"

#include "windowing/centring.h"
#include "windowing/msgbox.h"
#include "windowing/waylanddecoration.h"
#include "windowing/twips.h"
#include "windowing/windowtext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QClipboard>
#include <QColor>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPalette>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <array>
#include <map>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace tabletest {
namespace {

const testsupport::ScriptedMessageBoxes::Call CloseQuestion{
    QStringLiteral("Are you sure you want to abandon this game?"), 36, QStringLiteral("Exit Game?")};

// Places an X11 start saved, each one that a Wayland start would overwrite if it
// wrote any, with the high scores after them.
const QByteArray Settings = "[Corvelle]\r\nWindowLeft=3000\r\nWindowTop=1500\r\nAboutRegLeft=4500\r\n"
                            "AboutRegTop=2250\r\n\r\n[High Scores]\r\nName1=Ada\r\nScore1=300\r\n";

// The title bar of ours across the top of a window Qt draws no decoration for,
// where the compositor draws none: only the named buttons, the style's own title
// bar height and the platform's title font, and room for the caption whole.
// Where the compositor draws title bars: no bar of ours, and the window not
// frameless, so that Qt asks the compositor for its bar. Returns our bar.
QWidget* ExpectOwnTitleBar(QWidget& window, const QStringList& buttons)
{
    auto* bar = window.findChild<QWidget*>(QStringLiteral("titleBar"), Qt::FindDirectChildrenOnly);
    if (platform::CompositorDrawsTitleBars()) {
        EXPECT_EQ(bar, nullptr) << "a bar of ours beside the compositor's";
        EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint)) << "the compositor would draw no bar";
        return nullptr;
    }
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint)) << "Qt would add a title bar of its own";
    if (bar == nullptr) {
        ADD_FAILURE() << "no title bar";
        return nullptr;
    }
    EXPECT_EQ(bar->geometry(), QRect(0, 0, window.width(), bar->height()));
    EXPECT_EQ(window.contentsMargins().top(), bar->height()) << "the client area must start below the bar";
    EXPECT_EQ(bar->font().family(), QFontDatabase::systemFont(QFontDatabase::TitleFont).family());
    QStyleOptionTitleBar option;
    option.initFrom(bar);
    option.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    EXPECT_GE(bar->height(), bar->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, bar));

    QStringList names;
    int buttonsLeft = bar->width();
    for (auto* button : bar->findChildren<QAbstractButton*>()) {
        names << button->objectName();
        buttonsLeft = std::min(buttonsLeft, button->x());
        EXPECT_TRUE(bar->rect().contains(button->geometry())) << button->objectName().toStdString();
    }
    names.sort();
    EXPECT_EQ(names, buttons);
    // The caption between the icon and the buttons, as the style lays it out.
    const QString title = window.windowTitle();
    option.rect = bar->rect();
    option.text = title;
    const QRect label = bar->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarLabel, bar);
    EXPECT_GE(label.width(), bar->fontMetrics().horizontalAdvance(title)) << title.toStdString() << ": caption cut";
    return bar;
}

// Runs a program to its end while the event loop goes on serving our clipboard;
// its output, or nothing when it did not start, end or succeed within the deadline.
std::optional<QByteArray> RunProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                                     int deadline = 30000)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << program.toStdString() << " did not start";
        return std::nullopt;
    }
    process.write(input);
    process.closeWriteChannel();
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, deadline)) {
        ADD_FAILURE() << program.toStdString() << " did not end";
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardOutput().right(8000).toStdString()
                      << process.readAllStandardError().right(8000).toStdString();
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// What another program would paste: the formats on offer and the text.
struct Pasted {
    QStringList formats;
    QByteArray text;
    bool operator==(const Pasted&) const = default;
};

Pasted Paste()
{
    Pasted pasted;
    if (const auto list = RunProgram(QStringLiteral("wl-paste"), {QStringLiteral("--list-types")}))
        pasted.formats = QString::fromUtf8(*list).split(u'\n', Qt::SkipEmptyParts);
    pasted.formats.sort();
    pasted.formats.removeDuplicates();
    if (const auto text = RunProgram(QStringLiteral("wl-paste"), {QStringLiteral("--no-newline"), QStringLiteral("--type"),
                                                            QStringLiteral("text/plain")}))
        pasted.text = *text;
    return pasted;
}

void PrintTo(const Pasted& pasted, std::ostream* os)
{
    *os << pasted.formats.join(QStringLiteral(", ")).toStdString() << ": \"" << pasted.text.toStdString() << '"';
}

// The compositor the test runs under, as with-xvfb.sh names it.
QString Compositor()
{
    return qEnvironmentVariable("CORVELLE_COMPOSITOR");
}

// sway's own view of this program's windows: for each, whether sway floats it.
std::vector<bool> SwayFloats()
{
    std::vector<bool> floating;
    const auto tree = RunProgram(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree")});
    if (!tree)
        return floating;
    const qint64 pid = QCoreApplication::applicationPid();
    auto walk = [&](auto& self, const QJsonObject& node, bool floats) -> void {
        if (node.value(QStringLiteral("pid")).toInteger() == pid)
            floating.push_back(floats);
        for (const QJsonValue child : node.value(QStringLiteral("nodes")).toArray())
            self(self, child.toObject(), floats);
        for (const QJsonValue child : node.value(QStringLiteral("floating_nodes")).toArray())
            self(self, child.toObject(), true);
    };
    walk(walk, QJsonDocument::fromJson(*tree).object(), false);
    return floating;
}

// sway's view once it has mapped as many windows of this program as asked for.
std::vector<bool> SwayFloatsOnceMapped(std::size_t windows)
{
    std::vector<bool> floating;
    QTest::qWaitFor([&] { return (floating = SwayFloats()).size() >= windows; }, 30000);
    return floating;
}

// Asks sway to tile (or float again) every window of this program, as a tiling
// layout that ignores a window's one size would.
void SwayTile(bool tiled)
{
    RunProgram(QStringLiteral("swaymsg"), {QStringLiteral("[pid=%1] floating %2")
                                               .arg(QCoreApplication::applicationPid())
                                               .arg(tiled ? u"disable" : u"enable")});
}

// The keys the application was given, for a failure to say what came of a key
// sent through the compositor.
class KeysSeen : public QObject {
public:
    KeysSeen() { QCoreApplication::instance()->installEventFilter(this); }
    ~KeysSeen() override { QCoreApplication::instance()->removeEventFilter(this); }
    std::string Said() const
    {
        QWidget* focus = QApplication::focusWidget();
        return "keys seen: [" + seen_.join(u' ').toStdString() + "], focus on "
               + (focus ? focus->metaObject()->className() + (" " + focus->objectName().toStdString()) : "nothing");
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Once per key: an event the widget passes on reaches its parents too.
            if (target->isWidgetType() && event != last_)
                seen_ << QStringLiteral("%1:%2+%3@%4")
                             .arg(event->type() == QEvent::KeyPress ? u"down" : u"up")
                             .arg(int(key->modifiers()), 0, 16)
                             .arg(key->key(), 0, 16)
                             .arg(target->objectName());
            last_ = event;
        }
        return false;
    }

private:
    QStringList seen_;
    const QEvent* last_ = nullptr;
};

class WaylandTableTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland")) << "run under with-xvfb.sh --wayland";
        QFile file(dir_.filePath(QStringLiteral("corvelle.ini")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(Settings), Settings.size());
    }

    QByteArray SettingsFile()
    {
        QFile file(dir_.filePath(QStringLiteral("corvelle.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }
};

TEST_F(WaylandTableTest, PlaysAsksBeforeClosingAndLeavesTheRememberedPlacesAsTheyWere)
{
    const std::array<int16_t, 53> descending = DescendingDeck();
    Start(&descending);
    ExpectPlacesMatchGame();

    ClickDeal();
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(game().Place[i], 0) << "place " << i;
    ExpectPlacesMatchGame();
    // Kings first: places 0 and 1 hold a pair.
    ClickPlace(0);
    ClickPlace(1);
    EXPECT_EQ(game().Place[0], 0);
    EXPECT_EQ(game().Place[1], 0);
    EXPECT_TRUE(SameImage(Shown(place(0)), EmptyPlace()));
    EXPECT_TRUE(SameImage(Shown(place(1)), EmptyPlace()));

    // A dialog opened and closed with its OK button, which elsewhere writes its place.
    bool closed = false;
    QTimer::singleShot(0, window_.get(), [&] {
        if (auto* dialog = qobject_cast<winutil::Dialog*>(QApplication::activeModalWidget())) {
            if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))) {
                ok->click();
                closed = true;
            }
        }
    });
    action(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_TRUE(closed) << "the About window did not come up with its OK button";

    boxes_.Answer(platform::IDNO);
    EXPECT_FALSE(window_->close());
    EXPECT_TRUE(window_->isVisible());
    boxes_.Answer(platform::IDYES);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(boxes_.calls(), (std::vector{CloseQuestion, CloseQuestion}));

    EXPECT_EQ(SettingsFile(), Settings);
}

// Played as a player would: the window focused by a click on its status bar, a
// Deal by Alt+D and a pair by two clicks, all through the compositor (xdotool on
// its Xvfb). What another program copied before is there after each command, in
// every format it offered.
TEST_F(WaylandTableTest, ThePlayersCopySurvivesPlayByKeyboardAndMouseInTheFocusedWindow)
{
    const std::array<int16_t, 53> descending = DescendingDeck();
    Start(&descending);
    ASSERT_TRUE(RunProgram(QStringLiteral("wl-copy"), {QStringLiteral("--type"), QStringLiteral("text/plain")}, "some text"));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("UTF8_STRING")); }, 30000))
        << "the copy never reached the game";
    const Pasted copied = Paste();
    ASSERT_EQ(copied.text, "some text");
    ASSERT_GE(copied.formats.size(), 5) << copied.formats.join(u' ').toStdString();

    // Where the compositor shows the table: the top left of its green. A table
    // centred in a larger window (a tile on sway) has the window's background to
    // its left; a frame from before the tile's size came has the border there.
    QWidget* table = window_->centralWidget();
    const QRgb background = window_->palette().color(QPalette::Window).rgb();
    QPoint origin(-1, -1);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto shot = RunProgram(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                         QStringLiteral("png:-")});
        const QImage screen = shot ? QImage::fromData(*shot, "PNG") : QImage();
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 1; x < screen.width(); ++x)
                if (screen.pixel(x, y) == qRgb(0, 128, 0) && screen.pixel(x + table->width() - 1, y) == qRgb(0, 128, 0)
                    && (table->x() == 0 || screen.pixel(x - 1, y) == background)) {
                    origin = QPoint(x, y);
                    return true;
                }
        return false;
    }, 30000)) << "the table never showed on the screen";
    // The first click comes in from outside the compositor's window: weston's X11
    // back-end may miss a pointer warped within its window before any crossing
    // into it.
    RunProgram(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("1270"), QStringLiteral("1014")});
    auto click = [&](QWidget* widget) {
        const QPoint at = origin + widget->mapTo(table, widget->rect().center());
        RunProgram(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                         QStringLiteral("click"), QStringLiteral("1")});
    };

    click(child(QStringLiteral("panMessage")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->isActiveWindow(); }, 30000)) << "the click gave no focus";
    const KeysSeen keys;
    RunProgram(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+d")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().Place[8] != 0; }, 30000)) << "Alt+D dealt nothing; " << keys.Said();
    EXPECT_EQ(Paste(), copied) << "after the Deal";
    ExpectPlacesMatchGame();

    click(place(0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().Selected == 0; }, 30000)) << "the click turned no card over";
    EXPECT_EQ(Paste(), copied) << "after a card was turned over";
    click(place(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().Place[1] == 0; }, 30000)) << "the pair stayed";
    EXPECT_EQ(game().Place[0], 0);
    EXPECT_EQ(Paste(), copied) << "after the pair";
    ExpectPlacesMatchGame();
    EXPECT_EQ(SettingsFile(), Settings);
}

// The same play in a game of its own (this program, running only that case): once
// it has ended, what the player copied is still on offer in every format, on a
// compositor with no clipboard manager too.
TEST(WaylandClipboardTest, ThePlayersCopyOutlivesTheGame)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland")) << "run under with-xvfb.sh --wayland";
    ASSERT_TRUE(RunProgram(QStringLiteral("wl-copy"), {QStringLiteral("--type"), QStringLiteral("text/plain")}, "some text"));
    const Pasted copied = Paste();
    ASSERT_EQ(copied.text, "some text");
    ASSERT_TRUE(RunProgram(QCoreApplication::applicationFilePath(),
                           {QStringLiteral("--gtest_filter=WaylandTableTest."
                                           "ThePlayersCopySurvivesPlayByKeyboardAndMouseInTheFocusedWindow")},
                           {}, 240000))
        << "the game's play";
    EXPECT_EQ(Paste(), copied) << "after the game ended";
}

// A close button alone: minimised, the table could not be brought back where
// the compositor shows no task list.
TEST_F(WaylandTableTest, TheTableHasOurTitleBarWithCloseOnly)
{
    Start();
    QWidget* bar = ExpectOwnTitleBar(*window_, {QStringLiteral("titleClose")});
    if (platform::CompositorDrawsTitleBars())
        return;
    ASSERT_NE(bar, nullptr);
    // The bar above the menu bar, the table below it at its own size.
    EXPECT_EQ(window_->menuBar()->y(), bar->height());
    EXPECT_EQ(window_->height(), bar->height() + window_->menuBar()->height() + window_->centralWidget()->height());
    EXPECT_FALSE(window_->windowIcon().isNull());
}

TEST_F(WaylandTableTest, TheTitleBarsCloseAsksDuringAGameAndNoKeepsIt)
{
    if (platform::CompositorDrawsTitleBars())
        GTEST_SKIP() << "the compositor draws the bar and its close button";
    const std::array<int16_t, 53> descending = DescendingDeck();
    Start(&descending);
    ClickDeal();
    const auto places = game().Place;
    auto* close = child<QAbstractButton>(QStringLiteral("titleClose"));
    ASSERT_NE(close, nullptr);

    boxes_.Answer(platform::IDNO);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_EQ(game().GameActive, 1);
    EXPECT_EQ(game().Place, places);

    boxes_.Answer(platform::IDYES);
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(window_->isVisible());
    EXPECT_EQ(boxes_.calls(), (std::vector{CloseQuestion, CloseQuestion}));
    EXPECT_EQ(SettingsFile(), Settings);
}

// The table in any size the compositor gives it all the same (weston maximises
// on request; a tiling layout that ignores its one size, as sway is told to here):
// at its own size, centred below the menu bar, and playable; back at its own size
// once that ends. (Weston ends a program whose maximised window keeps another
// size.) kwin and mutter refuse to maximise a window of one size.
TEST_F(WaylandTableTest, AMaximisedOrTiledTableTakesTheSizeGivenWithTheTableCentred)
{
    const bool sway = Compositor() == QStringLiteral("sway");
    if (!sway && Compositor() != QStringLiteral("weston"))
        GTEST_SKIP() << Compositor().toStdString() << " gives a window of one size no other";
    const std::array<int16_t, 53> descending = DescendingDeck();
    Start(&descending);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), 30000));
    QWidget* table = window_->centralWidget();
    const QSize tableSize = table->size();
    const QSize own = window_->size();
    auto expectCentred = [&] {
        EXPECT_EQ(table->size(), tableSize);
        EXPECT_LE(std::abs(2 * table->x() + table->width() - window_->width()), 1) << "table off centre across";
        const int above = table->y() - window_->menuBar()->geometry().bottom() - 1;
        const int below = window_->height() - table->geometry().bottom() - 1;
        EXPECT_LE(std::abs(above - below), 1) << "table off centre down: " << above << " above, " << below << " below";
    };

    if (sway) {
        // Exposed before sway has mapped it, when sway would find no window to tile.
        ASSERT_EQ(SwayFloatsOnceMapped(1), std::vector<bool>{true});
        SwayTile(true);
    } else {
        window_->showMaximized();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window_->width() > own.width() && window_->height() > own.height(); },
                                30000))
        << "the compositor never made the table larger: " << window_->width() << "x" << window_->height();
    QTest::qWait(0);
    expectCentred();
    ClickDeal();
    EXPECT_EQ(game().GameActive, 1);
    ExpectPlacesMatchGame();

    if (sway) {
        SwayTile(false);
    } else {
        window_->showNormal();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return window_->size() == own; }, 30000))
        << "not back at its own size: " << window_->width() << "x" << window_->height();
    expectCentred();
    EXPECT_TRUE(window_->isVisible());
}

// Every window's last word to the compositor on its size is one size, its least
// and its most: the table and a dialog, as the requests on the connection show (a play in a game of its own, this program
// running only that case).
TEST(WaylandSizeTest, EveryWindowTellsTheCompositorItsOneSize)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland")) << "run under with-xvfb.sh --wayland";
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=WaylandTableTest."
                                  "TheTableAndADialogShowAtTheirOneSizeAndSwayFloatsThem")});
    ASSERT_TRUE(process.waitForStarted(30000));
    QByteArray requests;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        requests += process.readAllStandardError();
        return process.state() == QProcess::NotRunning;
    }, 240000)) << "the play did not end";
    requests += process.readAllStandardError();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardOutput().right(4000).toStdString();

    // The last size each toplevel stated, from the requests as libwayland prints them.
    struct Stated {
        QSize least, most;
    };
    std::map<QString, Stated> last;
    const QRegularExpression request(QStringLiteral(R"(-> (xdg_toplevel@\d+)\.set_(min|max)_size\((\d+), (\d+)\))"));
    for (auto match = request.globalMatch(QString::fromUtf8(requests)); match.hasNext();) {
        const auto m = match.next();
        const QSize size(m.captured(3).toInt(), m.captured(4).toInt());
        (m.captured(2) == u"min" ? last[m.captured(1)].least : last[m.captured(1)].most) = size;
    }
    EXPECT_GE(last.size(), 2u) << "the table and the About window";
    for (const auto& [toplevel, stated] : last) {
        SCOPED_TRACE(toplevel.toStdString());
        EXPECT_FALSE(stated.least.isEmpty());
        EXPECT_EQ(stated.least, stated.most) << stated.least.width() << "x" << stated.least.height() << " to "
                                             << stated.most.width() << "x" << stated.most.height();
    }
}

// The table and a dialog shown and exposed at their own size; sway, which
// floats a window of one size, floats them both. (WaylandSizeTest reads what
// they told the compositor in this case.)
TEST_F(WaylandTableTest, TheTableAndADialogShowAtTheirOneSizeAndSwayFloatsThem)
{
    const bool sway = Compositor() == QStringLiteral("sway");
    Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get(), 30000));
    EXPECT_EQ(window_->size(), window_->minimumSize());
    if (sway)
        EXPECT_EQ(SwayFloatsOnceMapped(1), std::vector<bool>{true}) << "the table";
    bool seen = false;
    QTimer::singleShot(0, window_.get(), [&] {
        auto* dialog = qobject_cast<winutil::Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        seen = true;
        if (!QTest::qWaitForWindowExposed(dialog, 30000))
            ADD_FAILURE() << "the About window was never exposed";
        EXPECT_EQ(dialog->size(), dialog->minimumSize());
        if (sway)
            EXPECT_EQ(SwayFloatsOnceMapped(2), (std::vector<bool>{true, true})) << "the table and the About window";
        dialog->reject();
    });
    action(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_TRUE(seen) << "the About window did not come up";
}

// A dialog too takes the size it is given, its controls and etched frame at their
// own size in the middle, and still closes with its OK button.
TEST_F(WaylandTableTest, AMaximisedDialogKeepsItsControlsCentredAndCloses)
{
    if (Compositor() != QStringLiteral("weston"))
        GTEST_SKIP() << Compositor().toStdString() << " maximises no window of one size";
    Start();
    bool seen = false;
    QTimer::singleShot(0, window_.get(), [&] {
        auto* dialog = qobject_cast<winutil::Dialog*>(QApplication::activeModalWidget());
        auto* ok = dialog != nullptr ? dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")) : nullptr;
        if (ok == nullptr)
            return;
        seen = true;
        const QSize own = dialog->size();
        const QRect okBefore = ok->geometry();
        const QRect frameBefore = dialog->contentsRect();
        // A busy compositor may not have mapped the dialog yet; it takes a state
        // only for a window it shows.
        if (!QTest::qWaitForWindowExposed(dialog, 30000))
            ADD_FAILURE() << "the About window was never exposed";
        dialog->showMaximized();
        if (!QTest::qWaitFor([&] { return dialog->width() > own.width() && dialog->height() > own.height(); }, 30000))
            ADD_FAILURE() << "the compositor never made the dialog larger";
        const QPoint offset(
            platform::CentredStartPixels(0, dialog->width(), own.width(), platform::TwipsPerPixelX(dialog->screen())),
            platform::CentredStartPixels(0, dialog->height(), own.height(), platform::TwipsPerPixelY(dialog->screen())));
        EXPECT_EQ(ok->geometry(), okBefore.translated(offset));
        EXPECT_EQ(dialog->contentsRect(), frameBefore.translated(offset)) << "the etched frame's rectangle";
        if (auto* bar = dialog->findChild<QWidget*>(QStringLiteral("titleBar"), Qt::FindDirectChildrenOnly)) {
            EXPECT_EQ(bar->geometry(), QRect(0, 0, dialog->width(), bar->height()));
        }
        ok->click();
    });
    action(QStringLiteral("mnuAbout"))->trigger();
    EXPECT_TRUE(seen) << "the About window did not come up with its OK button";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window_->isVisible());
}

// Each dialog under a bar with a close button only: its controls and etched frame
// where they were in the client area, now below the bar; the bar's close shuts it.
TEST_F(WaylandTableTest, DialogsHaveOurTitleBarAboveTheirClientAreaAndCloseFromIt)
{
    struct Case {
        const char* action;
        QSize client; // twips
        QRect ok;     // twips, in the client area
    };
    const Case cases[] = {
        {"mnuAbout", {3840, 2430}, {1320, 1920, 1215, 375}},
        {"mnuHowToPlay", {9270, 6810}, {4200, 6240, 1035, 375}},
        {"mnuHighScores", {7965, 3405}, {3480, 2820, 1215, 375}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        bool seen = false;
        QTimer::singleShot(0, window_.get(), [&] {
            auto* dialog = qobject_cast<winutil::Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            seen = true;
            QWidget* bar = ExpectOwnTitleBar(*dialog, {QStringLiteral("titleClose")});
            auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"));
            if (bar == nullptr || ok == nullptr) {
                dialog->reject();
                return;
            }
            const int top = bar->height();
            EXPECT_EQ(dialog->size(), QSize(platform::TwipsToPixelsX(c.client.width()),
                                            top + platform::TwipsToPixelsY(c.client.height())));
            EXPECT_EQ(ok->geometry(), platform::TwipsRect(c.ok.x(), c.ok.y(), c.ok.width(), c.ok.height())
                                          .translated(0, top));
            const QImage image = dialog->grab().toImage();
            EXPECT_EQ(QColor(image.pixel(10, top + 3)), QColor(255, 255, 255)) << "outer line of the frame";
            EXPECT_EQ(QColor(image.pixel(10, top + 6)), QColor(128, 128, 128)) << "inner line of the frame";
            EXPECT_EQ(QColor(image.pixel(10, top + 2)), QColor(192, 192, 192));
            QTest::mouseClick(bar->findChild<QAbstractButton*>(QStringLiteral("titleClose")), Qt::LeftButton);
        });
        action(QString::fromLatin1(c.action))->trigger();
        EXPECT_TRUE(seen) << "no dialog came up";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the bar's close left it open";
    }
    EXPECT_EQ(SettingsFile(), Settings) << "a close from the title bar remembers no place";
}

// The real message boxes: the title whole in our bar, the text below it, and the
// bar's close answers as Esc does.
TEST(WaylandMessageBoxTest, TitleShowsWholeAndTheBarsCloseAnswers)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland")) << "run under with-xvfb.sh --wayland";
    struct Case {
        int style;
        const char* caption;
        int answer;
    };
    const Case cases[] = {
        {platform::MB_OK, "Game Over", platform::IDOK},
        {platform::MB_YESNO | platform::MB_ICONQUESTION, "Exit Game?", platform::IDNO},
    };
    platform::QtMessageBoxes boxes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            seen = true;
            QWidget* bar = ExpectOwnTitleBar(*box, {QStringLiteral("titleClose")});
            auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (bar == nullptr || label == nullptr) {
                box->close();
                return;
            }
            EXPECT_GE(label->y(), bar->height());
            QTest::mouseClick(bar->findChild<QAbstractButton*>(QStringLiteral("titleClose")), Qt::LeftButton);
        });
        EXPECT_EQ(boxes.MsgBox(QStringLiteral("Final Score: 364"), c.style, QString::fromLatin1(c.caption)), c.answer);
        EXPECT_TRUE(seen) << "no message box came up";
    }
}

// The probe on Qt's own connection reads the registry a client of its own reads:
// xdg-decoration offered exactly where it says the compositor draws title bars
// (KWin and sway, not weston). Its answers go to a queue of its own, so Qt's
// connection goes on serving the windows after it.
TEST(WaylandDecorationTest, TheProbeOnQtsConnectionAgreesWithTheCompositorsRegistry)
{
    const std::optional<QByteArray> globals = RunProgram(QStringLiteral("wayland-info"), {});
    ASSERT_TRUE(globals.has_value());
    ASSERT_TRUE(globals->contains("wl_compositor")) << "wayland-info listed no globals";
    EXPECT_EQ(platform::CompositorDrawsTitleBars(), globals->contains("zxdg_decoration_manager_v1"));

    QWidget window;
    window.resize(120, 80);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 30000)) << "Qt's connection stopped serving after the probe";
}

} // namespace
} // namespace tabletest

