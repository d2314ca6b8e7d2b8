// The table on Wayland, where no program may place its windows or learn where they
// are: run under a compositor (with-xvfb.sh --weston).
#include "tests/mainwindow/table.h"

#include "platform/msgbox.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace tabletest {
namespace {

const testsupport::ScriptedMessageBoxes::Call CloseQuestion{
    QStringLiteral("Are you sure you want to abandon this game?"), 36, QStringLiteral("Exit Game?")};

// Places an X11 start saved, each one that a Wayland start would overwrite if it
// wrote any, with the high scores after them.
const QByteArray Settings = "[Corvelle]\r\nWindowLeft=3000\r\nWindowTop=1500\r\nAboutRegLeft=4500\r\n"
                            "AboutRegTop=2250\r\n\r\n[High Scores]\r\nName1=Ada\r\nScore1=300\r\n";

class WaylandTableTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland")) << "run under with-xvfb.sh --weston";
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

} // namespace
} // namespace tabletest
