/*
 * Plays the game through mouse clicks and menu commands, up to a win and a loss, and compares
 * pictures, captions and game state along the way. Fixed decks make the outcomes certain: one
 * keeps offering a pair, the other deals ten cards without one. The fixture finds the next pair
 * from the game state, the test clicks its two places, and the captions are then checked against
 * the same state.
 */
#include "tests/mainwindow/table.h"

#include "windowing/msgbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace tabletest {
namespace {

class WindowPlayTest : public TableTest {
protected:
    // The two places of the highest pair on the table, if there is one.
    std::optional<std::pair<int, int>> HighestPair()
    {
        // Looks at each two places once, with i < j. Code 0 is an empty place, and the strict
        // comparison keeps the first pair found among equal ranks: with Kings on places 0 to 3 the
        // answer is 0 and 1.
        std::optional<std::pair<int, int>> best;
        int bestRank = 0;
        for (int i = 0; i < 10; ++i)
            for (int j = i + 1; j < 10; ++j) {
                const int16_t a = game().Place[i], b = game().Place[j];
                if (a != 0 && b != 0 && Rank(a) == Rank(b) && Rank(a) > bestRank) {
                    bestRank = Rank(a);
                    best = {i, j};
                }
            }
        return best;
    }

    void ExpectLabelsMatchGame()
    {
        // NextCard is the slot dealt next out of 52, so 53 - 10 = 43 cards are left after a first
        // deal and 53 - 53 = 0 with the deck used up.
        EXPECT_EQ(text("lblCardsLeft"), QStringLiteral("Cards Left - %1").arg(53 - game().NextCard));
        EXPECT_EQ(text("lblCardsPaired"), QStringLiteral("Cards Paired - %1").arg(game().Paired));
        EXPECT_EQ(text("lblScore"), QString::number(game().Score));
    }
};

const std::array<int16_t, 53> Descending = DescendingDeck();

TEST_F(WindowPlayTest, AWholeGameByClicksEndsWonWithTheFullScore)
{
    Start(&Descending);
    // The win opens the name entry and then the high scores, and both must be closed for the last
    // click to return.
    DialogCloser closer;

    ClickDeal();
    // Place i gets deck slot i + 1, since slot 0 holds no card; place 9 stays empty on this deal.
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(SameImage(Shown(place(i)), Face(Descending[i + 1]))) << i;
    EXPECT_TRUE(SameImage(Shown(place(9)), EmptyPlace()));
    EXPECT_EQ(text("panMessage"), "Turn over matching cards by clicking them");
    ExpectLabelsMatchGame();

    bool checkedEmptyDeck = false;
    int deals = 1;
    while (game().Paired < 52) {
        const auto pair = HighestPair();
        ASSERT_TRUE(pair.has_value()) << "no pair after " << game().Paired << " cards";
        const auto [a, b] = *pair;

        ClickPlace(a);
        ASSERT_EQ(game().Selected, a);
        EXPECT_TRUE(SameImage(Shown(place(a)), Back(game().CardBack)));

        // Done once, between the two clicks of a pair, because the check needs an empty deck and a
        // turned-over card at the same time.
        if (game().NextCard == 53 && !checkedEmptyDeck) {
            // With the deck used up a new design changes only the turned-over card.
            checkedEmptyDeck = true;
            ASSERT_TRUE(SameImage(Shown(deck()), EmptyDeck()));
            action(QStringLiteral("mnuBack(5)"))->trigger();
            EXPECT_TRUE(SameImage(Shown(deck()), EmptyDeck()));
            EXPECT_TRUE(SameImage(Shown(place(a)), Back(6)));
            ExpectPlacesMatchGame();
        }

        const int16_t pairedBefore = game().Paired;
        ClickPlace(b);
        ASSERT_EQ(game().Paired, pairedBefore + 2);
        const QImage empty = EmptyPlace();
        EXPECT_TRUE(SameImage(Shown(place(a)), empty));
        EXPECT_TRUE(SameImage(Shown(place(b)), empty));
        ExpectLabelsMatchGame();
        if (game().Paired == 52)
            break;
        EXPECT_EQ(text("panMessage"), "Click card deck or 'Deal' to deal more cards");
        ExpectPlacesMatchGame();

        if (dealEnabled()) {
            // Deal from each of its three sources in turn.
            switch (deals++ % 3) {
            case 0:
                ClickDeal();
                break;
            case 1:
                ClickDeck();
                break;
            default:
                action(QStringLiteral("mnuDeal"))->trigger();
                break;
            }
            ExpectPlacesMatchGame();
            ExpectLabelsMatchGame();
        } else {
            // While cards remain, a removed pair must bring the deal back, so a disabled deal has
            // to mean that the deck is used up.
            EXPECT_EQ(game().NextCard, 53);
            ClickDeck(); // no deal left to start
            EXPECT_EQ(text("panMessage"), "Click card deck or 'Deal' to deal more cards");
        }
    }

    EXPECT_TRUE(checkedEmptyDeck);
    // The ranks of a full pack add up to this: 4 x (1 + 2 + ... + 13) = 4 x 91.
    EXPECT_EQ(game().Score, 364);
    EXPECT_EQ(text("lblScore"), "364");
    EXPECT_EQ(text("lblCardsPaired"), "Cards Paired - 52");
    EXPECT_EQ(text("panMessage"), "Game Over");
    EXPECT_EQ(game().GameActive, 0);
    EXPECT_EQ(program_->highScores.HighScores[0], 364);
    EXPECT_EQ(closer.seen(), QStringList({"highscores::frmHighName/HighName", "highscores::frmHighScores/HighScore"}));
    EXPECT_TRUE(boxes_.calls().empty());

    // Over: the places ignore clicks and closing asks nothing.
    const QImage shown = Shown(place(0));
    ClickPlace(0);
    EXPECT_TRUE(SameImage(Shown(place(0)), shown));
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(boxes_.calls().empty());
}

TEST_F(WindowPlayTest, ADifferentRankIsRefusedAndTheFirstCardStaysTurnedOver)
{
    Start(&Descending);
    ClickDeal();
    ClickPlace(0); // King
    ClickPlace(4); // Queen
    ASSERT_EQ(boxes_.calls().size(), 1u);
    EXPECT_EQ(boxes_.calls()[0], (testsupport::ScriptedMessageBoxes::Call{
                                     QStringLiteral("These cards don't match!"), 0, QStringLiteral("Corvelle")}));
    // 0 is a place here, not "none"; no selection is -1.
    EXPECT_EQ(game().Selected, 0);
    ExpectPlacesMatchGame();

    ClickPlace(9); // an empty place changes nothing
    EXPECT_EQ(game().Selected, 0);
    ClickPlace(0); // turned back face up
    EXPECT_EQ(game().Selected, -1);
    ExpectPlacesMatchGame();
}

// A double-click as the X server's clicks reach a widget: press, release, then the
// double-click in place of the second press, and its release.
void DoubleClick(QWidget* widget)
{
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

TEST_F(WindowPlayTest, ADoubleClickOnTheDeckOrAPlaceIsOneClick)
{
    Start(&Descending);
    QSignalSpy deckClicks(deck(), &CardPicture::clicked);
    DoubleClick(deck());
    // The count is needed because NextCard alone proves little: the first click already disables
    // the deal, so a second one would be ignored.
    EXPECT_EQ(deckClicks.size(), 1);
    EXPECT_EQ(game().NextCard, 10);

    // Turned over by the double-click, and it stays so; the next click turns it back.
    DoubleClick(place(3));
    EXPECT_EQ(game().Selected, 3);
    ExpectPlacesMatchGame();
    ClickPlace(3);
    EXPECT_EQ(game().Selected, -1);
    ExpectPlacesMatchGame();
    EXPECT_TRUE(boxes_.calls().empty());
}

TEST_F(WindowPlayTest, ADealWithNoPairEndsInALoss)
{
    // Ace to 10 of one suit: nine ranks apart, and an extra 10 that matches none.
    std::array<int16_t, 53> deck = Descending;
    // Slots below i already hold Code(1, 0) to Code(i - 1, 0), so the search from slot i finds its
    // card and leaves those alone. Swapping keeps all 52 cards in the deck.
    for (int i = 1; i <= 10; ++i)
        std::swap(deck[i], *std::find(deck.begin() + i, deck.end(), Code(i, 0)));
    Start(&deck);

    ClickDeal();
    ASSERT_EQ(boxes_.calls().size(), 1u);
    EXPECT_EQ(boxes_.calls()[0], (testsupport::ScriptedMessageBoxes::Call{QStringLiteral("Sorry, you lost!"), 0,
                                                                         QStringLiteral("Game Over")}));
    EXPECT_EQ(game().GameActive, 0);
    // Nine cards give no pair, so a tenth goes to place 9; NextCard is then 11 and 53 - 11 = 42
    // cards are left.
    EXPECT_TRUE(SameImage(Shown(place(9)), Face(Code(10, 0))));
    EXPECT_EQ(text("lblCardsLeft"), "Cards Left - 42");
    EXPECT_FALSE(dealEnabled());

    ClickDeck();
    ClickPlace(0);
    EXPECT_EQ(game().NextCard, 11);
    EXPECT_EQ(game().Selected, -1);
    EXPECT_TRUE(window_->close()) << "a lost game needs no confirmation";
    EXPECT_EQ(boxes_.calls().size(), 1u);
}

// The player's own copy, made in the middle of a game, neither reaches the table
// nor is replaced by it.
TEST_F(WindowPlayTest, WhatThePlayerCopiesNeverReachesTheTableNorIsReplaced)
{
    Start(&Descending);
    ClickDeal();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Set before the clicks below, which redraw the place once as a back and once as a face; the
    // text must survive both.
    clipboard->setText(QStringLiteral("the player copied some text"));
    ClickPlace(3);
    EXPECT_TRUE(SameImage(Shown(place(3)), Back(1)));
    ClickPlace(3);
    EXPECT_TRUE(SameImage(Shown(place(3)), Face(Descending[4])));
    EXPECT_FALSE(window_->ShowPlacePicture(10)) << "there is no place 10";
    ExpectPlacesMatchGame();
    EXPECT_EQ(clipboard->text(), QStringLiteral("the player copied some text"));
    EXPECT_FALSE(clipboard->mimeData()->hasImage());
}

} // namespace
} // namespace tabletest
