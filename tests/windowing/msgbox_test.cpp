/*
 * Drives MsgBox through both the real Qt boxes and the scripted double. For a real box, RunBox
 * finds it from a timer, copies what it shows with Describe, then hands it to the test's callback,
 * whose action settles the number MsgBox returns. Tests read the copy after the box is gone, and
 * an empty one means that no box appeared. The double is checked for its record, its queue of
 * answers and the failures it raises.
 */
#include "windowing/msgbox.h"
#include "windowing/windowtext.h"
#include "tests/support/iconbuttonsstyle.h"
#include "tests/support/scriptedmessageboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>

namespace {

using platform::IDNO;
using platform::IDOK;
using platform::IDYES;

// What a box showed, copied because tests look at it after MsgBox has returned. NoButton as
// defaultButton means the box had no default.
struct SeenBox {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

std::optional<SeenBox> Describe(QMessageBox* box)
{
    SeenBox seen{box->text(), box->windowTitle(), box->icon(), {}, QMessageBox::NoButton};
    for (QAbstractButton* b : box->buttons())
        seen.buttons.push_back(box->standardButton(b));
    if (box->defaultButton())
        seen.defaultButton = box->standardButton(box->defaultButton());
    return seen;
}

// Shows the real box and, once it is up, records it and dismisses it with `dismiss`.
int RunBox(const QString& text, int style, const QString& caption, const std::function<void(QMessageBox*)>& dismiss,
           std::optional<SeenBox>& seen)
{
    platform::QtMessageBoxes boxes;
    // MsgBox blocks until the box is closed, so the timer must be running first; it then fires
    // from the box's own event loop until a visible box turns up.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (box && box->isVisible()) {
                // Stopped before the dismissal, so that events handled during it cannot bring this
                // callback back in for the same box.
                poll.stop();
                seen = Describe(box);
                dismiss(box);
                return;
            }
        }
    });
    poll.start();
    return boxes.MsgBox(text, style, caption);
}

void Click(QMessageBox* box, QMessageBox::StandardButton which)
{
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// One row of the style table. The buttons are compared in order, and the first is also the
// expected default. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits or underscores.
struct BoxCase {
    const char* name;
    int style;
    std::function<void(QMessageBox*)> dismiss;
    QMessageBox::Icon icon;
    QList<QMessageBox::StandardButton> buttons;
    int result;
    friend void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }
};

class RealMessageBox : public testing::TestWithParam<BoxCase> {};

TEST_P(RealMessageBox, ShowsStyleAndAnswersWithTheOldNumbers)
{
    const BoxCase& c = GetParam();
    std::optional<SeenBox> seen;
    const int result = RunBox("Are you sure you want to abandon this game?", c.style, "Exit Game?", c.dismiss, seen);

    ASSERT_TRUE(seen.has_value()) << "no message box appeared";
    EXPECT_EQ(seen->text, "Are you sure you want to abandon this game?");
    EXPECT_EQ(seen->title, "Exit Game?");
    EXPECT_EQ(seen->icon, c.icon);
    EXPECT_EQ(seen->buttons, c.buttons);
    // The first button is the default: Enter gives its answer.
    EXPECT_EQ(seen->defaultButton, c.buttons.front());
    EXPECT_EQ(result, c.result);
}

// Escape and closing the window press no button, yet MsgBox must answer: IDNO for a Yes/No box,
// IDOK for an OK-only one.
const auto Esc = [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
const auto CloseWindow = [](QMessageBox* box) { box->close(); };
const QList<QMessageBox::StandardButton> YesNo{QMessageBox::Yes, QMessageBox::No};
const QList<QMessageBox::StandardButton> OkOnly{QMessageBox::Ok};

// A style is a button choice plus an icon: 36 is 4 + 32, Yes/No with the question icon, and 4 + 48
// is Yes/No with the warning icon. 0, 16 and 64 choose no buttons and so give OK alone.
INSTANTIATE_TEST_SUITE_P(
    Styles, RealMessageBox,
    testing::Values(
        BoxCase{"QuestionNo", 36, [](QMessageBox* b) { Click(b, QMessageBox::No); }, QMessageBox::Question, YesNo, IDNO},
        BoxCase{"QuestionYes", 36, [](QMessageBox* b) { Click(b, QMessageBox::Yes); }, QMessageBox::Question, YesNo,
                IDYES},
        BoxCase{"YesNoEscape", 4, Esc, QMessageBox::NoIcon, YesNo, IDNO},
        BoxCase{"WarningYesNoClosed", 4 + 48, CloseWindow, QMessageBox::Warning, YesNo, IDNO},
        BoxCase{"PlainOk", 0, [](QMessageBox* b) { Click(b, QMessageBox::Ok); }, QMessageBox::NoIcon, OkOnly, IDOK},
        BoxCase{"CriticalOkEscape", 16, Esc, QMessageBox::Critical, OkOnly, IDOK},
        BoxCase{"InformationOkClosed", 64, CloseWindow, QMessageBox::Information, OkOnly, IDOK}),
    [](const testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

// Left to itself, Qt guesses whether a text is rich and would take the tags in this path for
// formatting, hiding them from the reader. So both the box and its label must be set to plain
// text.
TEST(RealMessageBoxText, MarkupInTheTextStaysText)
{
    // A folder named like markup, as a library error would quote it.
    const QString text = QStringLiteral("The card library /home/<b>x</b>/libvbcards.so was not found.");
    QString shown;
    std::optional<SeenBox> seen;
    RunBox(text, platform::MB_OK, QString(),
           [&](QMessageBox* box) {
               EXPECT_EQ(box->textFormat(), Qt::PlainText);
               // The label is found by its content; if none matches, shown stays empty and the
               // last check fails.
               for (QLabel* label : box->findChildren<QLabel*>()) {
                   if (label->text() == text) {
                       shown = label->text();
                       EXPECT_EQ(label->textFormat(), Qt::PlainText);
                   }
               }
               Click(box, QMessageBox::Ok);
           },
           seen);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(shown, text);
}

TEST(RealMessageBoxCaption, EmptyCaptionIsTheApplicationTitle)
{
    std::optional<SeenBox> seen;
    const int result = RunBox("Corvelle is already running.", platform::MB_OK, QString(),
                              [](QMessageBox* b) { Click(b, QMessageBox::Ok); }, seen);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title, "Corvelle");
    EXPECT_EQ(result, IDOK);
}

using testsupport::IconButtonsStyle;

// The columns of the text's ink within the label's rows, in box coordinates.
struct Ink {
    int left = -1;
    int right = -1;
};

// Scans the label's rows over the box's full width, so an icon beside the text would count as ink;
// the caller measures only plain OK boxes, which have none. Ink is over 80 levels darker than the
// window colour: for a lightness of 240, a grey below 160. Both columns stay -1 when nothing is
// found.
Ink TextInk(QMessageBox* box, QLabel* label)
{
    const QImage shot = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect rows = label->geometry();
    const QColor face = box->palette().color(QPalette::Window);
    Ink ink;
    for (int y = rows.top(); y <= rows.bottom(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (qGray(shot.pixel(x, y)) < face.lightness() - 80) {
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

struct ProgramBox {
    const char* text;
    int style;
    const char* caption; // empty: the application title
};

// Every message box the program shows.
const ProgramBox ProgramBoxes[] = {
    {"Corvelle is already running.", 0, ""},
    {"Sorry, this game needs Version 1.01 of VBCARDS.DLL.", 0, ""},
    {"The card library /usr/lib/corvelle/libvbcards.so was not found.", 0, ""},
    {"Are you sure that you want to abandon this game?", 36, "Exit Game?"},
    {"Are you sure you want to abandon this game?", 36, "Exit Game?"},
    {"Sorry, you lost!", 0, "Game Over"},
    {"Your final score is 0.", 0, "Game Over"},
    {"These cards don't match!", 0, "Corvelle"},
    {"Please enter your name for the Top Ten Scores list.", 0, ""},
};

TEST(ProgramMessageBoxes, ShowTheirTitleWholeTheirTextCentredAndNoButtonIcons)
{
    // This style asks for icons on standard buttons, so the icon check below shows that the box
    // itself leaves them off. QApplication owns the style and keeps it for later tests in this
    // process.
    QApplication::setStyle(new IconButtonsStyle);
    // Four buttons of the smallest usual size, at the least.
    EXPECT_GE(platform::TitleBarButtonRoom(), 4 * 16);

    for (const ProgramBox& c : ProgramBoxes) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QString caption = *c.caption ? QString::fromUtf8(c.caption) : QStringLiteral("Corvelle");
        std::optional<SeenBox> seen;
        RunBox(text, c.style, QString::fromUtf8(c.caption),
               [&](QMessageBox* box) {
                   // The title must fit beside the title bar's buttons: a 90 px title with 64 px
                   // of button room needs a box at least 154 px wide.
                   EXPECT_GE(box->width(), platform::TitleTextWidth(caption) + platform::TitleBarButtonRoom())
                       << "title text " << platform::TitleTextWidth(caption) << " px";
                   for (QAbstractButton* button : box->buttons())
                       EXPECT_TRUE(button->icon().isNull()) << button->text().toStdString();

                   auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                   ASSERT_NE(label, nullptr);
                   EXPECT_EQ(label->font().toString(), platform::DialogFont().toString());
                   if (c.style == platform::MB_OK) {
                       const Ink ink = TextInk(box, label);
                       ASSERT_GE(ink.left, 0) << "no text drawn";
                       const int leftGap = ink.left;
                       // Blank columns right of the ink: in a box 300 wide with its last ink at
                       // 279, 300 - 1 - 279 = 20.
                       const int rightGap = box->width() - 1 - ink.right;
                       EXPECT_LE(std::abs(leftGap - rightGap), 2) << "left " << leftGap << ", right " << rightGap;
                   }
                   box->button(box->buttons().size() == 1 ? QMessageBox::Ok : QMessageBox::No)->click();
               },
               seen);
        ASSERT_TRUE(seen.has_value()) << "no message box appeared";
        EXPECT_EQ(seen->title, caption);
    }
}

TEST(ScriptedMessageBoxes, RecordsShownCaptionsAndAnswersQuestionsInOrder)
{
    testsupport::ScriptedMessageBoxes boxes;
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);

    // An OK-only box takes nothing from the queue, so IDNO is still first when q1 asks.
    EXPECT_EQ(boxes.MsgBox("first"), IDOK);
    EXPECT_EQ(boxes.MsgBox("q1", 36, "Exit Game?"), IDNO);
    EXPECT_EQ(boxes.MsgBox("second", 0, "Own"), IDOK);
    EXPECT_EQ(boxes.MsgBox("q2", 4), IDYES);

    using Call = testsupport::ScriptedMessageBoxes::Call;
    const std::vector<Call> expected{
        {"first", 0, "Corvelle"}, {"q1", 36, "Exit Game?"}, {"second", 0, "Own"}, {"q2", 4, "Corvelle"}};
    EXPECT_EQ(boxes.calls(), expected);
    EXPECT_EQ(boxes.pendingAnswers(), 0u);
}

// EXPECT_NONFATAL_FAILURE wants exactly one failure from its statement. The double lives inside
// the helper so that its destructor, which can fail the test too, runs while failures are being
// caught. Here the IDNO check passes, leaving the unexpected question as the one failure.
void AskUnscripted()
{
    testsupport::ScriptedMessageBoxes boxes;
    EXPECT_EQ(boxes.MsgBox("Are you sure?", 36, "Exit Game?"), IDNO);
}

void LeaveAnswerUnused()
{
    testsupport::ScriptedMessageBoxes boxes;
    boxes.Answer(IDYES);
}

void ScriptAnOkAnswer()
{
    // A refused answer is not queued, so the destructor finds nothing left over and adds no second
    // failure.
    testsupport::ScriptedMessageBoxes boxes;
    boxes.Answer(IDOK);
}

TEST(ScriptedMessageBoxes, FailsTheTestOnAnUnscriptedQuestionOrAnUnusedAnswer)
{
    EXPECT_NONFATAL_FAILURE(AskUnscripted(), "unexpected Yes/No question");
    EXPECT_NONFATAL_FAILURE(LeaveAnswerUnused(), "never asked for");
    EXPECT_NONFATAL_FAILURE(ScriptAnOkAnswer(), "IDYES or IDNO");
}

} // namespace
