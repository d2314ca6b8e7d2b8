// Every window of the program, in every shipped language and in English, shows
// each text whole: the fit check of fitcheck.h on the offscreen platform with the
// fonts the package depends on.

#include "tests/language/fitcheck.h"
#include "tests/mainwindow/table.h"

#include "game/table.h"
#include "helpabout/frmaboutreg.h"
#include "helpabout/frmhelp.h"
#include "highscores/frmhighname.h"
#include "highscores/frmhighscores.h"
#include "language/language.h"
#include "windowing/msgbox.h"
#include "windowing/windowtext.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The listing of the shipped languages and the installing of each one both read this folder, so a
// language that is listed is also loaded from the same place.
const QString Folder = QStringLiteral(CORVELLE_BIN_DIR "/translations");

// The empty string stands for English and comes first. The suite at the end takes its parameters
// from here, so another shipped translation is tested without a change to this file.
QStringList Languages()
{
    return QStringList{QString()} + platform::ShippedLanguages(Folder);
}

// A message box's title is shown whole: the box grows to its title bar's width.
// A fixed window keeps the width the design gave it, so its title in another
// language must fit there, or at least ask for no more room than the English one.
// room: the title bar width allowed beyond the window's own (the English title's).
QStringList TitleProblems(const QWidget& window, int room = 0)
{
    // The window's own width is the least room there is, which is also why the default of 0 adds
    // nothing. With a window 300 wide and an English title needing 340, room becomes 340: a
    // translated title of 330 passes, one of 350 is reported.
    room = std::max(room, window.width());
    if (room >= platform::TitleBarWidth(window.windowTitle()))
        return {};
    return {QStringLiteral("title \"%1\" needs %2, has %3")
                .arg(window.windowTitle())
                .arg(platform::TitleBarWidth(window.windowTitle()))
                .arg(room)};
}

QStringList AllProblems(QWidget& window)
{
    return fitcheck::Problems(window);
}

class FitTest : public tabletest::TableTest, public ::testing::WithParamInterface<QString> {
protected:
    // The language has to be installed before Start() builds the window, whose texts are then the
    // translated ones. The check in between stops a language that did not load from being tested
    // as if it had.
    void SetUp() override
    {
        tabletest::TableTest::SetUp();
        language_ = std::make_unique<platform::InstalledLanguage>(GetParam(), Folder);
        ASSERT_EQ(language_->Language(), GetParam());
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    // The window goes while its language is still installed. Left to the destructors the order
    // would be the reverse, since the members of this class are destroyed before those of the base
    // class.
    void TearDown() override
    {
        window_.reset();
        language_.reset();
    }

    // The dialog built for the table, shown beside it, checked and thrown away;
    // its title against the same dialog's in English.
    template <class Dialog, class... Args>
    QStringList DialogProblems(Args&... args)
    {
        // Without this the title below would be the translated one. It also ends the old
        // installation before the new one starts; a plain assignment would construct the new
        // object first and destroy the old one after it.
        language_.reset();
        // This first dialog is a temporary that is gone at the semicolon, so no English dialog is
        // left when the language comes back. Only its title is kept.
        const QString english = Dialog(args..., window_.get()).windowTitle();
        language_ = std::make_unique<platform::InstalledLanguage>(GetParam(), Folder);
        // Built after the language is back, and shown before it is measured, because Qt settles
        // styles, fonts and layouts at the first show. The result is computed before the dialog is
        // destroyed on return.
        Dialog dialog(args..., window_.get());
        dialog.show();
        return AllProblems(dialog) + TitleProblems(dialog, platform::TitleBarWidth(english));
    }

    // Keeps the translation installed for as long as it is held; DialogProblems empties it for a
    // moment to read an English title.
    std::unique_ptr<platform::InstalledLanguage> language_;
};

TEST_P(FitTest, TheTableShowsEveryCaptionWhole)
{
    EXPECT_EQ(AllProblems(*window_), QStringList());
    // The widest numbers each caption takes, and every message the panel shows.
    window_->SetLabel(game::Label::CardsLeft, "Cards Left - 52");
    // The captions keep these wide values while the messages below are checked, so each later
    // check measures both together.
    window_->SetLabel(game::Label::CardsPaired, "Cards Paired - 52");
    window_->SetLabel(game::Label::Score, "364");
    for (const char* message : {"Turn over matching cards by clicking them",
                                "Click card deck or 'Deal' to deal more cards"}) {
        // These go in as English source texts, while the last message below is translated here and
        // passed as a QString.
        window_->SetMessage(std::string_view(message));
        EXPECT_EQ(AllProblems(*window_), QStringList()) << message;
    }
    window_->SetMessage(QCoreApplication::translate("highscores::GameWon", "Game Over"));
    EXPECT_EQ(AllProblems(*window_), QStringList());
}

TEST_P(FitTest, EveryDialogShowsItsTextsWhole)
{
    EXPECT_EQ(DialogProblems<helpabout::frmHelp>(program_->places), QStringList()) << "How to Play";
    EXPECT_EQ(DialogProblems<helpabout::frmAboutReg>(program_->places), QStringList()) << "About";
    EXPECT_EQ(DialogProblems<highscores::frmHighScores>(program_->highScores, program_->places), QStringList())
        << "High Scores";
    // Set after the High Scores window has been checked and before the name window is built, which
    // DialogProblems does twice.
    program_->highScores.PlaceNumber = 10; // the widest place number
    EXPECT_EQ(DialogProblems<highscores::frmHighName>(program_->highScores, program_->places, boxes_),
              QStringList())
        << "the name window";
}

// The text and the caption are looked up separately, each under its own context. Both must match
// the translation's source text letter for letter, or the lookup gives back the English.
struct Box {
    const char* context;
    const char* text;
    const char* captionContext; // none: the application's title
    const char* caption;
};

// The first two entries differ by the one word "that"; they are two source texts and need a
// translation each.
constexpr Box Boxes[] = {
    {"mainwindow::frmCorvelle", "Are you sure that you want to abandon this game?", "mainwindow::frmCorvelle",
     "Exit Game?"},
    {"mainwindow::frmCorvelle", "Are you sure you want to abandon this game?", "mainwindow::frmCorvelle",
     "Exit Game?"},
    {"game", "Sorry, you lost!", "game", "Game Over"},
    {"game", "These cards don't match!", "game", "Corvelle"},
    {"highscores::GameWon", "Your final score is %1.", "highscores::GameWon", "Game Over"},
    {"highscores::frmHighName", "Please enter your name for the Top Ten Scores list.", nullptr, nullptr},
    {"mainwindow::StartUp", "Corvelle is already running.", nullptr, nullptr},
    {"mainwindow::StartUp", "Sorry, this game needs Version 1.01 of VBCARDS.DLL.", nullptr, nullptr},
};

TEST_P(FitTest, EveryMessageBoxShowsItsTextAndTitleWhole)
{
    platform::QtMessageBoxes real;
    for (const Box& box : Boxes) {
        QString text = QCoreApplication::translate(box.context, box.text);
        // English is left out because there the lookup rightly returns the source text itself.
        if (!GetParam().isEmpty()) {
            EXPECT_NE(text, QString::fromUtf8(box.text)) << "no translation under this context: " << box.text;
        }
        // Filled in only after the comparison above: "Your final score is 364." would differ from
        // the source even with no translation at all.
        text = text.replace(QStringLiteral("%1"), QStringLiteral("364"));
        const QString caption =
            box.caption ? QCoreApplication::translate(box.captionContext, box.caption) : QString();
        // Each text is tried with a single button and with two buttons and an icon, as these
        // change the box's width and the room for its text.
        for (int style : {platform::MB_OK, platform::MB_YESNO | platform::MB_ICONQUESTION}) {
            bool seen = false;
            // MsgBox does not return until the box is closed, so the check is queued beforehand
            // and runs inside the box's own event loop. Capturing by reference works because
            // MsgBox returns before these variables go out of scope.
            QTimer::singleShot(0, [&] {
                auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(shown, nullptr);
                seen = true;
                EXPECT_EQ(AllProblems(*shown) + TitleProblems(*shown), QStringList()) << box.text;
                // Closes the box, which lets MsgBox return and the loop go on.
                shown->escapeButton()->click();
            });
            real.MsgBox(text, style, caption);
            EXPECT_TRUE(seen) << box.text;
        }
    }
}

// GoogleTest does not accept an empty test name, so English is given "en"; codes such as pt_BR
// serve as they are.
INSTANTIATE_TEST_SUITE_P(Languages, FitTest, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.isEmpty() ? std::string("en") : info.param.toStdString();
                         });

// The check finds what it is there for: each spoilt window fails it, in English.
class FitCheckFailsTest : public tabletest::TableTest {};

// The window must be free of problems before anything is spoilt, so that a reported line can only
// come from the case at hand. Each case is mended before the next, and the last check shows that
// nothing was left behind.
TEST_F(FitCheckFailsTest, ALongTextAClashingKeyOrAnOverlapIsReported)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_EQ(AllProblems(*window_), QStringList());
    struct Spoilt {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> mend;
        const char* reported;
    };
    auto* deal = child<QPushButton>(QStringLiteral("cmdDeal"));
    auto* left = child<QLabel>(QStringLiteral("lblCardsLeft"));
    auto* score = child<QLabel>(QStringLiteral("lblScore"));
    QAction* exit = action(QStringLiteral("mnuExit"));
    const QString long_ = QStringLiteral("Karten im Nachziehstapel übrig - 52");
    // The expected text is a part of the report. U+F0000 is a private use character, which
    // CheckLetters does not skip, and its code is written in lower-case hex, hence "U+f0000".
    const Spoilt cases[] = {
        {"a label's text", [&] { left->setText(long_); }, [&] { left->setText(QStringLiteral("Cards Left - 0")); },
         "label lblCardsLeft"},
        {"a button's text", [&] { deal->setText(QStringLiteral("&Nachgeben jetzt")); },
         [&] { deal->setText(QStringLiteral("&Deal")); }, "button cmdDeal"},
        {"an access key twice in a menu", [&] { exit->setText(QStringLiteral("&Nexit")); },
         [&] { exit->setText(QStringLiteral("E&xit")); }, "menu mnuFile: access key 'n'"},
        {"an access key of the button and a menu title", [&] { deal->setText(QStringLiteral("&Help me")); },
         [&] { deal->setText(QStringLiteral("&Deal")); }, "access key 'h'"},
        {"a letter no font has", [&] { left->setText(QString::fromUcs4(U"\U000F0000 - 0")); },
         [&] { left->setText(QStringLiteral("Cards Left - 0")); }, "label lblCardsLeft: no font has U+f0000"},
        {"a label over a card", [&] { score->move(score->x(), place(9)->y()); },
         [&] { score->move(score->x(), child<QLabel>(QStringLiteral("lblScoreText"))->y() + 20); }, "overlaps"},
    };
    for (const Spoilt& c : cases) {
        // The mend for the score label only computes a place near its caption; putting back the
        // saved position makes it exact.
        const QPoint scoreAt = score->pos();
        c.spoil();
        const QString problems = AllProblems(*window_).join(u'\n');
        // One fault can lead to several lines, for instance a text too wide that also overlaps its
        // neighbour, so the expected part is looked for among them all.
        EXPECT_TRUE(problems.contains(QString::fromLatin1(c.reported))) << c.what << ": " << problems.toStdString();
        c.mend();
        score->move(scoreAt);
    }
    EXPECT_EQ(AllProblems(*window_), QStringList());
}

} // namespace
