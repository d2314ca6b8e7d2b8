/*
 * Checks the texts, keys and remembered positions of the Help and About dialogs. Tests of content
 * only build a dialog and read its child widgets by object name; tests of closing hand RunModal a
 * callback that presses keys or closes the dialog, then look at what was stored. Placement is kept
 * in temporary directories, so no test sees values left by another. Both dialogs are expected to
 * store their position when a key they accept closes them, and to leave it unset after close().
 */
#include "helpabout/frmaboutreg.h"
#include "helpabout/frmhelp.h"
#include "tests/support/modaldialog.h"
#include "winutil/placement.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using dialogtest::Focused;
using dialogtest::PlacementKey;
using dialogtest::RunModal;
using helpabout::frmAboutReg;
using helpabout::frmHelp;

class HelpAboutTest : public testing::Test {
protected:
    void SetUp() override
    {
        // ASSERT in SetUp keeps the test body from running without a directory. RememberPlacement
        // is switched on because the closing tests expect positions to be stored.
        ASSERT_TRUE(dir.isValid());
        places.RememberPlacement = 1;
    }

    // places is built from dir.path(), so dir must stay declared first; it is then also destroyed
    // last, after places.
    QTemporaryDir dir;
    winutil::WindowPlaces places{dir.path(), QStringLiteral("corvelle")};
};

// A missing label yields a text that names it instead of a null dereference, so a failed
// comparison shows which widget was not found.
QString LabelText(const QWidget& dialog, const char* name)
{
    const auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Every label's text, wrapped at its width, must fit inside the label: all its
// lines, with the last line's descent counted only where a glyph reaches into it.
void ExpectLabelsFit(const QWidget& dialog)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QFontMetrics fm(label->font());
        // The height of 100000 is only room to wrap into, so the result shows how tall the text
        // wants to be at the label's real width.
        const QRect needed = fm.boundingRect(QRect(0, 0, label->width(), 100000),
                                             int(label->alignment()) | Qt::TextWordWrap, label->text());
        // tightBoundingRect measures from the baseline at y = 0, and QRect::bottom() is one less
        // than top plus height, hence the + 1. Text with nothing below the baseline gives 0. The
        // whole text is measured, so a deep glyph on an earlier line counts as well.
        const int inkBelowBaseline = std::max(0, fm.tightBoundingRect(label->text()).bottom() + 1);
        // With a needed height of 48, a descent of 4 and ink 3 below the baseline the text ends at
        // 47; with no such ink it ends at 44.
        const int inkBottom = needed.height() - fm.descent() + inkBelowBaseline;
        EXPECT_LE(needed.width(), label->width()) << label->objectName().toStdString();
        EXPECT_LE(inkBottom, label->height()) << label->objectName().toStdString();
    }
}

TEST_F(HelpAboutTest, HelpShowsTheRulesAndTheStrategy)
{
    frmHelp dialog(places);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("How To Play Corvelle"));
    EXPECT_EQ(LabelText(dialog, "lblName"), QStringLiteral("Corvelle"));
    EXPECT_EQ(LabelText(dialog, "Label1"), QStringLiteral("Strategy"));
    EXPECT_EQ(LabelText(dialog, "lblHelp"),
              QStringLiteral(
                  "As it's name suggests, Corvelle is a simple Solitaire game in which you try to pair up the "
                  "entire deck of cards.\n\n"
                  "Click the card deck or the 'Deal' button to deal cards to any empty spaces on the 9-card "
                  "tableau. If, after dealing, no pairs exist, you will automatically be dealt a tenth 'Extra' "
                  "card. If still no pairs exist, the game is over.\n\n"
                  "Click any two matching cards to form a pair and both will be removed from play. If every pair "
                  "is removed, the game is won.\n\n"
                  "King pairs score 13 points, Queens 12 points, and so on, with Aces worth 1 point. Points are "
                  "accumulated as pairs are removed from the tableau. However, no points for cards lower in value "
                  "than Kings are scored until all 4 Kings are removed. Similarly, no points for cards lower in "
                  "value than Queens are scored until all 4 Queens and all 4 Kings are removed, and so on."));
    EXPECT_EQ(LabelText(dialog, "lblStrategy"),
              QStringLiteral("The best (and only) way to score the maximum points is:\n\n"
                             "1. If more than one pair exists in the tableau at any one time, remove the pair "
                             "that is the lowest in value first, and\n\n"
                             "2. As each pair is removed, deal immediately to fill in the empty spaces."));
    ExpectLabelsFit(dialog);
}

TEST_F(HelpAboutTest, HelpClosesOnEnterAndOnEscRememberingItsPlace)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // A new directory for each key, because a position stored after Return would otherwise
        // satisfy the check for Escape.
        QTemporaryDir own;
        winutil::WindowPlaces fresh(own.path(), QStringLiteral("corvelle"));
        fresh.RememberPlacement = 1;
        frmHelp dialog(fresh);
        RunModal(fresh, dialog, [&] {
            EXPECT_EQ(Focused(dialog), dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")));
            QTest::keyClick(Focused(dialog), key);
        });
        EXPECT_FALSE(dialog.isVisible()) << "key " << key;
        EXPECT_NE(PlacementKey(fresh, QStringLiteral("HelpLeft")), QStringLiteral("missing")) << "key " << key;
        EXPECT_NE(PlacementKey(fresh, QStringLiteral("HelpTop")), QStringLiteral("missing")) << "key " << key;
    }
}

TEST_F(HelpAboutTest, AboutNamesTheProgramAndShowsItsIcon)
{
    frmAboutReg dialog(places);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("About Corvelle"));
    EXPECT_EQ(LabelText(dialog, "lblProgramName"), QStringLiteral("Corvelle v.2.04"));
    EXPECT_EQ(LabelText(dialog, "lblEMail"),
              QStringLiteral("Please email all bugs, suggestions and comments to: "));
    EXPECT_FALSE(LabelText(dialog, "lblByline").isEmpty());
    EXPECT_TRUE(LabelText(dialog, "lblEMailAddress").contains(QLatin1Char('@')));
    const auto* icon = dialog.findChild<QLabel*>(QStringLiteral("imgIcon"));
    ASSERT_NE(icon, nullptr);
    const QPixmap pixmap = icon->pixmap();
    ASSERT_FALSE(pixmap.isNull());
    // The size is compared in device-independent units, so a 64 by 64 pixmap with a pixel ratio of
    // 2 passes too.
    EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
    ExpectLabelsFit(dialog);
}

TEST_F(HelpAboutTest, AboutClosesOnEnterButNotOnEsc)
{
    frmAboutReg dialog(places);
    RunModal(places, dialog, [&] {
        // Escape has to leave the dialog open and store nothing, since the same run then closes it
        // with Return.
        QTest::keyClick(Focused(dialog), Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(PlacementKey(places, QStringLiteral("AboutRegLeft")), QStringLiteral("missing"));
        QTest::keyClick(Focused(dialog), Qt::Key_Return);
    });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_NE(PlacementKey(places, QStringLiteral("AboutRegLeft")), QStringLiteral("missing"));
    EXPECT_NE(PlacementKey(places, QStringLiteral("AboutRegTop")), QStringLiteral("missing"));
}

TEST_F(HelpAboutTest, ClosedFromTheTitleBarTheyForgetTheirPlace)
{
    frmHelp help(places);
    // Both dialogs share places but use keys of their own, so the first run can't disturb the
    // check on the second.
    RunModal(places, help, [&] { help.close(); });
    frmAboutReg about(places);
    RunModal(places, about, [&] { about.close(); });
    EXPECT_FALSE(help.isVisible());
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(PlacementKey(places, QStringLiteral("HelpLeft")), QStringLiteral("missing"));
    EXPECT_EQ(PlacementKey(places, QStringLiteral("AboutRegLeft")), QStringLiteral("missing"));
}

} // namespace
