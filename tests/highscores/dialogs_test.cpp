/*
 * Checks the ten-place score window and the window that asks a winner's name, both against one
 * score list and a temporary directory. Each test prepares the list, builds the dialog, finds its
 * controls by object name, and either reads them at once or works them by keys and clicks inside
 * RunModal. What the dialog left behind is then read from three places: the list's EnteredName,
 * the scripted message boxes and the placement keys. List values have to be set before the dialog
 * is built, as some tests read its texts without ever showing it.
 */
#include "highscores/frmhighname.h"
#include "highscores/frmhighscores.h"
#include "highscores/highscorelist.h"
#include "windowing/twips.h"
#include "tests/support/waits.h"
#include "tests/support/modaldialog.h"
#include "tests/support/scriptedmessageboxes.h"
#include "winutil/placement.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using dialogtest::Focused;
using dialogtest::PlacementKey;
using dialogtest::RunModal;
using highscores::frmHighName;
using highscores::frmHighScores;
using highscores::HighScoreList;
using testsupport::ScriptedMessageBoxes;

// The members depend on their order: list and places take dir's path as they are constructed, so
// dir must stay declared first, which also makes it the last destroyed.
class DialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        places.RememberPlacement = 1;
    }

    QTemporaryDir dir;
    HighScoreList list{dir.path()};
    winutil::WindowPlaces places{dir.path(), QStringLiteral("corvelle")};
    ScriptedMessageBoxes boxes;
};

std::vector<std::vector<std::string>> GridTexts(const QTableWidget& grid)
{
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < grid.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            row.push_back(item ? item->text().toStdString() : "<none>");
        }
        rows.push_back(row);
    }
    return rows;
}

TEST_F(DialogsTest, HighScoresGridShowsTheListWithHeadings)
{
    list.LoadHighScores(); // no file: every place empty
    list.HighNames[0] = QStringLiteral("  Ann ");
    list.HighScores[0] = 364;
    // An empty name must show as empty: "No Entry" is expected just for the places left as
    // LoadHighScores set them. The score of -5 likewise has to appear with its sign.
    list.HighNames[9] = QString();
    list.HighScores[9] = -5;
    frmHighScores dialog(list, places);
    auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("grdHighScores"));
    ASSERT_NE(grid, nullptr);

    std::vector<std::vector<std::string>> expected{{"Place", "Name", "Score"}, {"1", "  Ann ", "364"}};
    // Grid row r shows list index r - 1, because row 0 holds the headings; rows 2 to 9 are
    // therefore the untouched indexes 1 to 8.
    for (int r = 2; r <= 9; ++r)
        expected.push_back({std::to_string(r), "No Entry", "0"});
    expected.push_back({"10", "", "-5"});
    EXPECT_EQ(GridTexts(*grid), expected);

    for (int r = 0; r < 11; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            ASSERT_NE(item, nullptr);
            // The mask drops the vertical alignment bits, which would otherwise make the
            // comparison fail.
            const Qt::Alignment horizontal = Qt::Alignment(item->textAlignment()) & Qt::AlignHorizontal_Mask;
            EXPECT_EQ(horizontal, c == 2 ? Qt::AlignRight : Qt::AlignLeft) << "row " << r << " column " << c;
            EXPECT_FALSE(item->flags() & (Qt::ItemIsEditable | Qt::ItemIsSelectable));
        }
    }

    // Our own headings are row 0 and column 0; the table's would add a row and a column.
    EXPECT_FALSE(grid->horizontalHeader()->isVisibleTo(grid));
    // The dialog is never shown in this test, so isVisible would be false for any header.
    // isVisibleTo tells whether the header would appear along with the grid.
    EXPECT_FALSE(grid->verticalHeader()->isVisibleTo(grid));
    // The widths below are in pixels and are checked at 15 twips a pixel, where 40 pixels make 600
    // twips. Any other ratio stops the test here instead of failing on each column.
    ASSERT_EQ(platform::TwipsPerPixelX(), 15);
    EXPECT_EQ(grid->columnWidth(0), 40);
    EXPECT_EQ(grid->columnWidth(1), 407);
    EXPECT_EQ(grid->columnWidth(2), 47);
}

TEST_F(DialogsTest, HighScoresShowsEveryRowAndEscDoesNotCloseIt)
{
    frmHighScores dialog(list, places);
    auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("grdHighScores"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(ok, nullptr);
    RunModal(places, dialog, [&] {
        EXPECT_EQ(Focused(dialog), ok);
        EXPECT_TRUE(ok->isDefault());
        // All eleven rows and three columns in view, nothing to scroll to.
        EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
        EXPECT_GE(grid->rowHeight(0), grid->fontMetrics().height());

        QTest::keyClick(Focused(dialog), Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        QTest::keyClick(Focused(dialog), Qt::Key_Tab);
        EXPECT_EQ(Focused(dialog), grid);
        // Escape has left the dialog open, so this click is what ends the modal run.
        ok->click();
    });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_NE(PlacementKey(places, QStringLiteral("HighScoreLeft")), QStringLiteral("missing"));
    EXPECT_NE(PlacementKey(places, QStringLiteral("HighScoreTop")), QStringLiteral("missing"));
}

TEST_F(DialogsTest, HighScoresClosedFromTheTitleBarForgetsItsPlace)
{
    frmHighScores dialog(list, places);
    // Unlike the OK button in the test above, a close request ends this window without storing its
    // position.
    RunModal(places, dialog, [&] { dialog.close(); });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(PlacementKey(places, QStringLiteral("HighScoreLeft")), QStringLiteral("missing"));
}

TEST_F(DialogsTest, HighNameLabelShowsThePlaceNumber)
{
    // One and two digits: the text for place 10 is the longer, so it is the stricter check that
    // the label is wide enough.
    const std::vector<std::pair<int16_t, QString>> cases{
        {1, QStringLiteral("Congratulations! You have the #1 score!")},
        {10, QStringLiteral("Congratulations! You have the #10 score!")},
    };
    for (const auto& [place, text] : cases) {
        list.PlaceNumber = place;
        frmHighName dialog(list, places, boxes);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("lblHighScore"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text);
        EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->width()) << "place " << place;
    }
}

TEST_F(DialogsTest, HighNameRefusesAnEmptyNameThenTakesItAsTyped)
{
    list.PlaceNumber = 3;
    // A leftover name from an earlier win. The first Return below must still be refused, which
    // shows that the box does not start out filled with it.
    list.EnteredName = QStringLiteral("Last winner");
    frmHighName dialog(list, places, boxes);
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtHighName"));
    ASSERT_NE(box, nullptr);
    RunModal(places, dialog, [&] {
        EXPECT_EQ(Focused(dialog), box);
        QTest::keyClick(box, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        // Escape must neither close the window nor count as an attempt to confirm an empty name.
        EXPECT_TRUE(boxes.calls().empty());

        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(boxes.calls(), (std::vector<ScriptedMessageBoxes::Call>{
                                     {QStringLiteral("Please enter your name for the Top Ten Scores list."), 0,
                                      QStringLiteral("Corvelle")}}));
        EXPECT_EQ(Focused(dialog), box);
        // A refused OK must not record the position; the key appears once the name has been
        // accepted.
        EXPECT_EQ(PlacementKey(places, QStringLiteral("HighNameLeft")), QStringLiteral("missing"));

        // The blanks on both sides must reach EnteredName untrimmed.
        QTest::keyClicks(box, QStringLiteral("  Bo  "));
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(list.EnteredName, QStringLiteral("  Bo  "));
    EXPECT_EQ(boxes.calls().size(), 1u);
    EXPECT_NE(PlacementKey(places, QStringLiteral("HighNameLeft")), QStringLiteral("missing"));
    EXPECT_NE(PlacementKey(places, QStringLiteral("HighNameTop")), QStringLiteral("missing"));
}

TEST_F(DialogsTest, HighNameTakesBlanksAndLongNamesWhole)
{
    // Three blanks count as a name, unlike an empty box. The 40000 characters exceed QLineEdit's
    // default limit of 32767, so the text would arrive cut if the box kept that limit.
    for (const QString& name : {QStringLiteral("   "), QString(40000, QLatin1Char('x'))}) {
        frmHighName dialog(list, places, boxes);
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtHighName"));
        ASSERT_NE(box, nullptr);
        RunModal(places, dialog, [&] {
            box->setText(name);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(list.EnteredName.size(), name.size());
        EXPECT_EQ(list.EnteredName, name);
    }
    EXPECT_TRUE(boxes.calls().empty());
}

// Closing the name window from its title bar counts as OK, so the new entry never
// takes a stale name.
TEST_F(DialogsTest, HighNameCloseRequestWithANameActsAsOk)
{
    list.EnteredName = QStringLiteral("Last winner");
    frmHighName dialog(list, places, boxes);
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtHighName"));
    ASSERT_NE(box, nullptr);
    RunModal(places, dialog, [&] {
        QTest::keyClicks(box, QStringLiteral(" Cy"));
        dialog.close();
    });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(list.EnteredName, QStringLiteral(" Cy"));
    EXPECT_TRUE(boxes.calls().empty());
    // A close request that is taken as OK stores the position too, whereas the score window
    // forgets it when closed that way.
    EXPECT_NE(PlacementKey(places, QStringLiteral("HighNameLeft")), QStringLiteral("missing"));
}

TEST_F(DialogsTest, HighNameCloseRequestWithAnEmptyBoxIsRefused)
{
    list.EnteredName = QStringLiteral("Last winner");
    frmHighName dialog(list, places, boxes);
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("txtHighName"));
    ASSERT_NE(box, nullptr);
    RunModal(places, dialog, [&] {
        dialog.close();
        // The refusal comes as the event loop turns, and the focus goes back to the box.
        ASSERT_TRUE(testsupport::Eventually([&] { return !boxes.calls().empty() && Focused(dialog) == box; },
                                            "the refusal and the focus back in the name box"));
        EXPECT_TRUE(dialog.isVisible());
        // Fatal, because the next line indexes the first call.
        ASSERT_EQ(boxes.calls().size(), 1u);
        EXPECT_EQ(boxes.calls()[0].text, QStringLiteral("Please enter your name for the Top Ten Scores list."));
        EXPECT_EQ(PlacementKey(places, QStringLiteral("HighNameLeft")), QStringLiteral("missing"));

        QTest::keyClicks(box, QStringLiteral("Di"));
        // The same request succeeds now that the box holds a name, and the count after the run
        // stays at one refusal.
        dialog.close();
    });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(list.EnteredName, QStringLiteral("Di"));
    EXPECT_EQ(boxes.calls().size(), 1u);
}

} // namespace
