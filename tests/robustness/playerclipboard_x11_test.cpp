// What the player copied in another program, in every format it offers, can be
// pasted unchanged after every command of the table, and while its boxes and
// dialogs are up, from the same owner: the game never takes the clipboard or the
// middle-click selection, and an empty clipboard stays empty. Another X client
// (xclip) reads the clipboard each time, as a program the player pastes into
// would. A program that owns the clipboard and never answers is never asked.

#include "windowing/msgbox.h"
#include "tests/mainwindow/table.h"
#include "tests/support/clipboardowner.h"
#include "tests/support/waits.h"
#include "tests/support/xcbclient.h"
#include "tests/support/xclip.h"
#include "winutil/dialog.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QByteArrayList>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>

namespace {

using tabletest::TableTest;
using testsupport::Xclip;

using Offers = std::map<QByteArray, QByteArray>; // target: bytes

using testsupport::ClipboardOwner;
using testsupport::ClipboardOwnedHere;

class PlayerClipboardTest : public TableTest {
protected:
    void SetUp() override
    {
        TableTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // Nothing is left on the clipboard from the case before.
        QGuiApplication::clipboard()->clear();
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }
    void TearDown() override
    {
        for (QProcess& owner : owners_) {
            owner.terminate();
            owner.waitForFinished();
        }
    }

    // Another client owns the clipboard (and with primary also the middle-click
    // selection) with these offers until it loses them.
    void Copy(const Offers& offers, bool primary = false)
    {
        QStringList arguments;
        if (primary)
            arguments << QStringLiteral("-p");
        for (const auto& [target, bytes] : offers) {
            const QString path = dir_.filePath(QString::number(files_++));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes), bytes.size());
            arguments << QString::fromLatin1(target) + u'=' + path;
        }
        QProcess& owner = owners_.emplace_back();
        owner.setStandardErrorFile(QProcess::nullDevice());
        owner.start(QStringLiteral(CLIPOWNER), arguments);
        ASSERT_TRUE(owner.waitForReadyRead(10000));
        ASSERT_EQ(owner.readLine(), QByteArray("ready\n"));
        // The player comes back to the game once it has heard of the change.
        ASSERT_TRUE(testsupport::Eventually(
            [] { return !ClipboardOwnedHere() && QGuiApplication::clipboard()->mimeData(); },
            "the game to hear that the other program took the clipboard"));
    }

    // What a program pasting now receives for each of these targets, and whether
    // anyone offers anything at all.
    static Offers Paste(const Offers& targets, const char* selection, bool* offered)
    {
        bool ok = false;
        const QByteArrayList list = Xclip({"-selection", selection, "-o", "-t", "TARGETS"}, &ok).split('\n');
        *offered = ok;
        Offers pasted;
        for (const auto& [target, bytes] : targets)
            if (list.contains(target))
                pasted[target] = Xclip({"-selection", selection, "-o", "-t", QString::fromLatin1(target)}, &ok);
        return pasted;
    }

    static void ExpectOffered(const Offers& offers, const char* selection, const std::string& when)
    {
        EXPECT_FALSE(ClipboardOwnedHere()) << "the game took the clipboard " << when;
        EXPECT_FALSE(testsupport::SelectionOwnedHere()) << "the game took the primary selection " << when;
        bool offered = false;
        const Offers pasted = Paste(offers, selection, &offered);
        if (offers.empty()) {
            EXPECT_FALSE(offered) << "the empty clipboard holds something " << when;
            return;
        }
        EXPECT_TRUE(offered) << when;
        for (const auto& [target, bytes] : offers) {
            const auto found = pasted.find(target);
            if (found == pasted.end())
                ADD_FAILURE() << target.toStdString() << " is no longer offered " << when;
            else
                EXPECT_EQ(found->second, bytes) << target.toStdString() << " " << when;
        }
    }

    // The highest pair on the table, taken by two clicks.
    void TakeAPair()
    {
        for (int rank = 13; rank >= 1; --rank) {
            int first = -1;
            for (int i = 0; i < 10; ++i) {
                if (game().Place[i] == 0 || Rank(game().Place[i]) != rank)
                    continue;
                if (first < 0) {
                    first = i;
                    continue;
                }
                ClickPlace(first);
                ClickPlace(i);
                return;
            }
        }
        FAIL() << "no pair on the table";
    }

    // Start-up, a Deal, a card turned over, a click that does not pair (its box),
    // a pair, a change of back, New Game, a Deal that loses (its box), and a game
    // played to a win (its name window and list window). check runs after each
    // and while each box or dialog is up.
    void PlayASession(const std::function<void(const std::string&)>& checkOffers)
    {
        const xcb_window_t clipboardOwner = ClipboardOwner();
        const xcb_window_t primaryOwner = testsupport::SelectionOwner("PRIMARY");
        const auto check = [&](const std::string& when) {
            EXPECT_EQ(ClipboardOwner(), clipboardOwner) << "the clipboard changed hands " << when;
            EXPECT_EQ(testsupport::SelectionOwner("PRIMARY"), primaryOwner)
                << "the primary selection changed hands " << when;
            checkOffers(when);
        };
        const std::array<int16_t, 53> order = tabletest::DescendingDeck();
        Start(&order);
        check("after start-up");
        ClickDeal();
        check("after a Deal");
        ClickPlace(0); // a King
        check("after a card was turned over");
        boxes_.whileShown = [&](const testsupport::ScriptedMessageBoxes::Call& box) {
            check("while the box \"" + box.text.toStdString() + "\" is up");
        };
        ClickPlace(4); // a Queen
        ASSERT_FALSE(boxes_.calls().empty());
        ClickPlace(1);
        ASSERT_EQ(game().Paired, 2);
        check("after a pair");
        action(QStringLiteral("mnuBack(2)"))->trigger();
        check("after a change of back");
        boxes_.Answer(platform::IDYES);
        action(QStringLiteral("mnuNewGame"))->trigger();
        check("after New Game");

        // Ten cards of ten ranks: the first Deal loses, and says so.
        std::array<int16_t, 53> losing = order;
        for (int16_t i = 1; i <= 10; ++i)
            std::swap(losing[i], losing[(i - 1) * 4 + 1]);
        game().Deck = losing;
        const std::size_t boxesBefore = boxes_.calls().size();
        ClickDeal();
        ASSERT_EQ(game().GameActive, 0);
        ASSERT_EQ(boxes_.calls().size(), boxesBefore + 1);
        check("after a lost game");
        action(QStringLiteral("mnuNewGame"))->trigger();

        game().Deck = order;
        QStringList dialogs;
        QTimer dialogWatch;
        QObject::connect(&dialogWatch, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<winutil::Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible() || dialogs.contains(dialog->tag()))
                return;
            dialogs << dialog->tag();
            check("while the dialog " + dialog->tag().toStdString() + " is up");
            dialog->reject();
        });
        dialogWatch.start(5);
        while (game().Paired < 52 && !testing::Test::HasFatalFailure()) {
            if (dealEnabled())
                ClickDeal();
            else
                TakeAPair();
        }
        EXPECT_EQ(dialogs, (QStringList{QStringLiteral("HighName"), QStringLiteral("HighScore")}));
        check("after a won game");
        boxes_.whileShown = nullptr;
    }

    std::list<QProcess> owners_;
    int files_ = 0;
};

QByteArray Png()
{
    QImage image(7, 5, QImage::Format_ARGB32);
    image.fill(qRgba(200, 30, 90, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(PlayerClipboardTest, WhatAnotherProgramOffersSurvivesAWholeSession)
{
    const Offers copied{
        {"UTF8_STRING", QByteArray("the player's line, caf\xc3\xa9\n")},
        {"text/html", QByteArray("<p>the player's <b>line</b></p>")},
        {"text/uri-list", QByteArray("file:///home/player/notes.txt\r\n")},
        {"image/png", Png()},
    };
    const Offers selected{{"UTF8_STRING", QByteArray("selected with the mouse")}};
    Copy(selected, true);
    Copy(copied);
    PlayASession([&](const std::string& when) { ExpectOffered(copied, "clipboard", when); });
    ExpectOffered(selected, "primary", "after the session");
}

TEST_F(PlayerClipboardTest, AnEmptyClipboardStaysEmpty)
{
    PlayASession([&](const std::string& when) { ExpectOffered({}, "clipboard", when); });
}

TEST_F(PlayerClipboardTest, TextCopiedInTheMiddleOfAGameSurvivesTheNextDeal)
{
    const std::array<int16_t, 53> order = tabletest::DescendingDeck();
    Start(&order);
    ClickDeal();
    TakeAPair();
    ASSERT_TRUE(dealEnabled());
    const Offers copied{{"UTF8_STRING", QByteArray("copied during the game")}};
    Copy(copied);
    // A click through the X server, as the player's would be, with a time later
    // than the other program's copy.
    auto* cmdDeal = child<QPushButton>(QStringLiteral("cmdDeal"));
    const QPoint at = cmdDeal->mapTo(window_.get(), cmdDeal->rect().center());
    QProcess::execute(QStringLiteral("xdotool"),
                      {"mousemove", "--sync", "--window", QString::number(window_->winId()), QString::number(at.x()),
                       QString::number(at.y()), "click", "1"});
    ASSERT_TRUE(testsupport::Eventually([&] { return game().NextCard > 11; }, "the click to deal"));
    ExpectOffered(copied, "clipboard", "after the next Deal");
    ExpectPlacesMatchGame();
}

// A hung program owns the clipboard, once or taking it again every second: the
// window shows and answers, the commands draw their cards, and the program is
// never asked for its clipboard, whatever its size, nor loses it.
class StuckOwnerTest : public PlayerClipboardTest, public ::testing::WithParamInterface<bool> {
protected:
    // The window manager's question whether the window still answers.
    static bool AnswersPing(xcb_window_t window)
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        const xcb_window_t root = testsupport::xcb::Root(c);
        // Where the toolkit sends its answer, for the window manager to hear.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        const xcb_atom_t protocols = testsupport::xcb::Atom(c, "WM_PROTOCOLS");
        const xcb_atom_t ping = testsupport::xcb::Atom(c, "_NET_WM_PING");
        testsupport::xcb::SendMessage(c, window, XCB_EVENT_MASK_NO_EVENT, window, protocols, {ping, 4711, window, 0, 0});
        bool answered = false;
        (void)QTest::qWaitFor(
            [&] {
                while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                    const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
                    answered = answered
                        || ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->window == root
                            && m->data.data32[0] == ping && m->data.data32[2] == window);
                    std::free(e);
                }
                return answered;
            },
            5000);
        xcb_disconnect(c);
        return answered;
    }
};

TEST_P(StuckOwnerTest, HoldsUpNothingAndKeepsItsClipboard)
{
    const QString path = dir_.filePath(QStringLiteral("hung"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("in a hung editor");
    file.close();
    QProcess& owner = owners_.emplace_back();
    QStringList arguments{QStringLiteral("-s")};
    if (GetParam())
        arguments << QStringLiteral("-r");
    owner.start(QStringLiteral(CLIPOWNER), arguments << QStringLiteral("UTF8_STRING=") + path);
    ASSERT_TRUE(owner.waitForReadyRead(10000));
    ASSERT_EQ(owner.readLine(), QByteArray("ready\n"));
    const xcb_window_t hung = ClipboardOwner();

    // A wait on the hung program starts with a request to it, which it names as
    // soon as it comes (long before the toolkit's five seconds would end): asked
    // after each step whether one of this process's windows asked it, whatever
    // the step cost on a busy machine.
    QByteArray said;
    const auto hear = [&] {
        while (owner.waitForReadyRead(0)) {
        }
        said += owner.readAll();
    };
    const auto askedFromHere = [&] {
        hear();
        const xcb_setup_t* setup = xcb_get_setup(testsupport::QtConnection());
        for (const QByteArray& line : said.split('\n')) {
            const uint32_t requestor = line.startsWith("asked by ") ? line.mid(9).toUInt(nullptr, 16) : 0;
            if (requestor != 0 && (requestor & ~setup->resource_id_mask) == setup->resource_id_base)
                return true;
        }
        return false;
    };
    // Kings first: no Deal loses, so New Game always asks.
    const std::array<int16_t, 53> order = tabletest::DescendingDeck();
    Start(&order);
    EXPECT_FALSE(askedFromHere()) << "start-up waited on the hung program";
    const QImage empty = Shown(place(0));
    ASSERT_FALSE(empty.isNull()) << "no picture at start-up";

    for (int round = 0; round < 3; ++round) {
        ClickDeal();
        EXPECT_FALSE(askedFromHere()) << "a Deal waited on the hung program";
        for (int i = 0; i < 9; ++i)
            EXPECT_FALSE(tabletest::SameImage(Shown(place(i)), empty)) << "place " << i << " shows no card after a Deal";
        boxes_.Answer(platform::IDYES);
        action(QStringLiteral("mnuNewGame"))->trigger();
        EXPECT_FALSE(askedFromHere()) << "New Game waited on the hung program";
        for (int i = 0; i < 10; ++i)
            EXPECT_TRUE(tabletest::SameImage(Shown(place(i)), empty)) << "place " << i << " after New Game";
        game().Deck = order;
        EXPECT_TRUE(AnswersPing(window_->winId())) << "the window does not answer _NET_WM_PING";
        EXPECT_EQ(ClipboardOwner(), hung) << "the hung program lost its clipboard";
        // A re-taking owner takes the clipboard again between rounds.
        if (GetParam()) {
            hear();
            const qsizetype takes = said.count("took\n");
            ASSERT_TRUE(testsupport::Eventually(
                [&] {
                    hear();
                    return said.count("took\n") > takes;
                },
                "the hung program to take the clipboard again"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OnceOrEverySecond, StuckOwnerTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "EverySecond" : "Once"; });

} // namespace
