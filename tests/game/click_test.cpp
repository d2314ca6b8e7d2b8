/*
 * Checks the rules of a card-pairing game: turning cards over, removing pairs, scoring, choosing a
 * card back and drawing again after a lost picture. The fake library and table put the game's
 * calls into one ordered log, so a test can compare the exact sequence as well as the state left
 * behind. Tests that look at a single action clear the log just before it, because dealing and
 * earlier clicks write to it too. Cases that differ only in their data are rows of parameterised
 * tests.
 */
#include "game/game.h"
#include "tests/game/fakes.h"
#include "tests/game/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game::fakes {
namespace {

// After the first deal: places 0..8 hold Ace..9 of clubs with the 9 of diamonds
// in place 1's stead, so places 1 and 8 are a pair of nines.
class ClickTest : public GameFixture {
protected:
    // Nine cards fill places 0 to 8 and leave place 9 empty. The log is cleared so that the tests
    // do not see the deal's own events.
    void SetUp() override
    {
        NewGame({C(1), D(9), C(3), C(4), C(5), C(6), C(7), C(8), C(9)});
        game.Deal();
        log.clear();
    }
};

TEST_F(ClickTest, ClickingACardTurnsItOverAndClickingItAgainTurnsItBack)
{
    game.CardBack = 4;
    game.ClickPlace(3);
    // The two fours are different things: CardValue 4 is the code of the four of clubs in place 3,
    // GetCardBack 4 the design set above. On the second click GetCard 4 is the card's code again.
    EXPECT_EQ(log, (EventLog{"CardValue 4", "GetCardBack 4", "ShowPlace 3"}));
    EXPECT_EQ(game.Selected, 3);

    log.clear();
    game.ClickPlace(3);
    EXPECT_EQ(log, (EventLog{"CardValue 4", "GetCard 4", "ShowPlace 3"}));
    EXPECT_EQ(game.Selected, -1);
}

TEST_F(ClickTest, AMismatchKeepsTheFirstCardTurnedOverAndAMatchRemovesThePair)
{
    game.ClickPlace(1);
    log.clear();

    game.ClickPlace(2);
    // The clicked card is valued first, then the one turned over: 3 is the three of clubs, and 22
    // is the nine of diamonds, 13 + 9. No ShowPlace follows, so neither place is redrawn.
    EXPECT_EQ(log, (EventLog{"CardValue 3", "CardValue 22", "MsgBox These cards don't match! | 0 | Corvelle"}));
    EXPECT_EQ(game.Selected, 1);
    EXPECT_EQ(game.Place[2], C(3));

    log.clear();
    game.ClickPlace(8);
    // One GetCardMisc serves both places, and the card turned over first is cleared before the one
    // just clicked.
    EXPECT_EQ(log, (EventLog{"CardValue 9", "CardValue 22", "GetCardMisc 2", "ShowPlace 1", "ShowPlace 8",
                             "Label CardsPaired Cards Paired - 2", "Label Score 0",
                             "Message Click card deck or 'Deal' to deal more cards", "EnableDeal 1"}));
    EXPECT_EQ(game.Place[1], 0);
    EXPECT_EQ(game.Place[8], 0);
    EXPECT_EQ(game.Selected, -1);
    // PairsOut counts pairs by rank while Paired counts cards, so the same removal adds 1 here and
    // 2 there.
    EXPECT_EQ(game.PairsOut[9], 1);
    EXPECT_EQ(game.Paired, 2);
    EXPECT_EQ(game.Score, 0) << "nines are locked while higher ranks are in play";
}

TEST_F(ClickTest, RemovingAPairAfterTheDeckRanOutLeavesDealDisabled)
{
    // The deck's cards are numbered 1 to 52, so 53 means that none is left to deal.
    game.NextCard = 53;
    game.ClickPlace(1);
    game.ClickPlace(8);
    EXPECT_FALSE(table.dealEnabled);
    EXPECT_EQ(table.message, "Click card deck or 'Deal' to deal more cards");
    // With cards left in the deck, EnableDeal 1 would follow this message; here the message has to
    // be the last event.
    EXPECT_EQ(log.back(), "Message Click card deck or 'Deal' to deal more cards");
}

TEST_F(ClickTest, TheLastPairHandsOverToGameWonAndNothingMore)
{
    // Two more cards make 52 and end the game. With both pairs of ranks 10 to 13 out, the nines
    // score 2 * 9, which takes 338 to 356.
    game.Paired = 50;
    game.Score = 338;
    for (int r = 10; r <= 13; ++r) {
        game.PairsOut[r] = 2;
    }
    game.ClickPlace(1);
    log.clear();

    game.ClickPlace(8);

    // GameWon comes straight after the labels: the message about dealing and EnableDeal, which
    // follow other pairs, must not appear.
    EXPECT_EQ(log, (EventLog{"CardValue 9", "CardValue 22", "GetCardMisc 2", "ShowPlace 1", "ShowPlace 8",
                             "Label CardsPaired Cards Paired - 52", "Label Score 356", "GameWon"}));
    EXPECT_EQ(table.wins, 1);
    EXPECT_EQ(game.Place[1], D(9)) << "the last pair keeps its codes until a new game";
    EXPECT_EQ(game.Place[8], C(9));
    EXPECT_EQ(game.Selected, 1) << "GameWon clears the selection, not the rules";
}

struct IgnoredClick {
    const char* name;
    std::function<void(Game&)> arrange;
    int16_t place;
};

class IgnoredClicks : public ClickTest, public ::testing::WithParamInterface<IgnoredClick> {};

TEST_P(IgnoredClicks, ChangeNothing)
{
    GetParam().arrange(game);
    // Some rows click a card while arranging, so the log is cleared and the state copied only
    // after that.
    log.clear();
    const int16_t selected = game.Selected;
    const auto places = game.Place;

    game.ClickPlace(GetParam().place);

    EXPECT_TRUE(log.empty());
    EXPECT_EQ(game.Selected, selected);
    EXPECT_EQ(game.Place, places);
}

// Place 9 is in range but empty after the first deal, while -1 and 10 lie just outside. Selected
// is also -1 when nothing is turned over, so that row first turns over place 2 to make a wrong
// match with it visible.
INSTANTIATE_TEST_SUITE_P(
    Clicks, IgnoredClicks,
    ::testing::Values(IgnoredClick{"EmptyPlace", [](Game&) {}, 9},
                      IgnoredClick{"EmptyPlaceWithACardTurnedOver", [](Game& g) { g.ClickPlace(2); }, 9},
                      IgnoredClick{"NoGameInProgress", [](Game& g) { g.GameActive = 0; }, 0},
                      IgnoredClick{"BelowTheFirstPlace", [](Game& g) { g.ClickPlace(2); }, -1},
                      IgnoredClick{"PastTheExtraPlace", [](Game&) {}, 10},
                      IgnoredClick{"FarOutOfRange", [](Game&) {}, 32767}),
    [](const auto& info) { return std::string(info.param.name); });

struct PairScoreRow {
    const char* name;
    // Ranks not listed keep the count that a newly built Game gives them.
    std::vector<std::pair<int, int16_t>> pairsOut; // rank, pairs removed
    int16_t rank;
    int16_t expected;
};

class PairScoreRule : public ::testing::TestWithParam<PairScoreRow> {};

TEST_P(PairScoreRule, ScoresTwiceTheRankOnlyOnceEveryHigherRankIsOut)
{
    QuietLibrary library;
    NullTable table;
    Game game(library, table);
    for (const auto& [rank, pairs] : GetParam().pairsOut) {
        game.PairsOut[rank] = pairs;
    }
    // Asking for a score must not count the pair as removed, so the counts are compared before and
    // after.
    const auto before = game.PairsOut;
    EXPECT_EQ(game.PairScore(GetParam().rank), GetParam().expected);
    EXPECT_EQ(game.PairsOut, before);
}

// Two pairs are all four cards of a rank, so AllOutFrom(2) describes a game in which only aces
// remain.
std::vector<std::pair<int, int16_t>> AllOutFrom(int lowest)
{
    std::vector<std::pair<int, int16_t>> out;
    for (int r = lowest; r <= 13; ++r) {
        out.emplace_back(r, int16_t{2});
    }
    return out;
}

// Kings have no rank above them and score 26 at once. Queens score 24 only when the kings' count
// is 2, and their own count plays no part. One incomplete rank anywhere above is enough for 0:
// jacks get nothing while the queens stand at 1, though the kings are out.
INSTANTIATE_TEST_SUITE_P(
    Ranks, PairScoreRule,
    ::testing::Values(PairScoreRow{"FirstKings", {}, 13, 26},
                      PairScoreRow{"SecondKingsAmidLowerRanks", {{13, 1}, {2, 2}}, 13, 26},
                      PairScoreRow{"QueensWhileKingsInPlay", {}, 12, 0},
                      PairScoreRow{"QueensAfterOneKingPair", {{13, 1}}, 12, 0},
                      PairScoreRow{"QueensAfterBothKingPairs", {{13, 2}}, 12, 24},
                      PairScoreRow{"QueensIgnoreTheirOwnCount", {{13, 2}, {12, 2}}, 12, 24},
                      PairScoreRow{"AcesWithEverythingElseOut", AllOutFrom(2), 1, 2},
                      PairScoreRow{"AcesWithOneTwoPairLeft", {{13, 2}, {12, 2}, {11, 2}, {10, 2}, {9, 2}, {8, 2}, {7, 2},
                                                              {6, 2}, {5, 2}, {4, 2}, {3, 2}, {2, 1}},
                                   1, 0},
                      PairScoreRow{"JacksWithAGapHigherUp", {{13, 2}, {12, 1}}, 11, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct CardBackRow {
    const char* name;
    int16_t nextCard;
    int16_t selected;
    int16_t design;
    EventLog expected;
};

class CardBackChoice : public GameFixture, public ::testing::WithParamInterface<CardBackRow> {};

TEST_P(CardBackChoice, RedrawsTheDeckWhileItHoldsCardsAndTheTurnedOverCard)
{
    NewGame();
    // Both values are set directly, without dealing or clicking, so each row decides alone whether
    // the deck and a place are redrawn.
    game.NextCard = GetParam().nextCard;
    game.Selected = GetParam().selected;

    game.SetCardBack(GetParam().design);

    EXPECT_EQ(game.CardBack, GetParam().design);
    EXPECT_EQ(log, GetParam().expected);
    EXPECT_EQ(game.Selected, GetParam().selected);
}

// The back is fetched anew for each drawing, so next card 30 with place 4 turned over gives two
// GetCardBack events, deck first. At 53 the deck is left alone, and with nothing turned over
// either, the log stays empty although the design changes. Design 9 is passed on as it is.
INSTANTIATE_TEST_SUITE_P(
    Designs, CardBackChoice,
    ::testing::Values(CardBackRow{"UndealtDeck", 1, -1, 2, {"GetCardBack 2", "ShowDeck"}},
                      CardBackRow{"DeckAndTurnedOverCard", 30, 4, 7, {"GetCardBack 7", "ShowDeck", "GetCardBack 7", "ShowPlace 4"}},
                      CardBackRow{"EmptyDeckKeepsItsPicture", 53, 6, 5, {"GetCardBack 5", "ShowPlace 6"}},
                      CardBackRow{"EmptyDeckNothingTurnedOver", 53, -1, 3, {}},
                      CardBackRow{"DesignOutsideTheMenuPassesThrough", 1, -1, 9, {"GetCardBack 9", "ShowDeck"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, ANewGameShowsTheBackChosenBefore)
{
    NewGame();
    game.SetCardBack(6);
    game.Shuffle();
    // SetCardBack logs GetCardBack 6 itself, so without this the search below would succeed
    // whatever ResetGame drew.
    log.clear();
    game.ResetGame();
    EXPECT_NE(std::find(log.begin(), log.end(), "GetCardBack 6"), log.end());
}

// The window can find no picture of the library's after a drawing call: the
// drawing is repeated once, then play goes on regardless.
struct LostClipboardRow {
    const char* name;
    std::function<void(Game&)> act;
    // Each ShowPlace or ShowDeck takes the next result, and false makes it fail. Once the list is
    // used up, drawings succeed.
    std::deque<bool> pictureResults;
    EventLog expected;
};

class LostClipboard : public GameFixture, public ::testing::WithParamInterface<LostClipboardRow> {};

TEST_P(LostClipboard, RepeatsTheDrawingOnce)
{
    NewGame({C(1), D(9), C(3), C(4), C(5), C(6), C(7), C(8), C(9)});
    // Leaves the CardValue events out, so the expected logs hold only drawing and table calls.
    library.recordCardValue = false;
    game.Deal();
    log.clear();
    // Set after the deal, whose own drawings would otherwise use up the results.
    table.pictureResults = GetParam().pictureResults;

    GetParam().act(game);

    EXPECT_EQ(log, GetParam().expected);
}

const EventLog kResetLabels{"Label CardsLeft Cards Left - 52", "Label CardsPaired Cards Paired - 0", "Label Score 0"};

// A repeat fetches the picture again before showing it. In the reset rows three trues cover places
// 0 to 2 and the false hits place 3; if the repeat fails as well, drawing moves on to place 4
// without a third try.
INSTANTIATE_TEST_SUITE_P(
    Pictures, LostClipboard,
    ::testing::Values(
        LostClipboardRow{"ResetPlaceFailsOnce",
                         [](Game& g) { g.ResetGame(); },
                         {true, true, true, false},
                         Concat({{"GetCardMisc 2", "ShowPlace 0", "ShowPlace 1", "ShowPlace 2", "ShowPlace 3 failed",
                                  "GetCardMisc 2", "ShowPlace 3", "ShowPlace 4", "ShowPlace 5", "ShowPlace 6", "ShowPlace 7",
                                  "ShowPlace 8", "ShowPlace 9", "GetCardBack 1", "ShowDeck"},
                                 kResetLabels})},
        LostClipboardRow{"ResetPlaceFailsTwice",
                         [](Game& g) { g.ResetGame(); },
                         {true, true, true, false, false},
                         Concat({{"GetCardMisc 2", "ShowPlace 0", "ShowPlace 1", "ShowPlace 2", "ShowPlace 3 failed",
                                  "GetCardMisc 2", "ShowPlace 3 failed", "ShowPlace 4", "ShowPlace 5", "ShowPlace 6",
                                  "ShowPlace 7", "ShowPlace 8", "ShowPlace 9", "GetCardBack 1", "ShowDeck"},
                                 kResetLabels})},
        LostClipboardRow{"TurnedOverBackFailsTwice",
                         [](Game& g) { g.ClickPlace(5); },
                         {false, false},
                         {"GetCardBack 1", "ShowPlace 5 failed", "GetCardBack 1", "ShowPlace 5 failed"}},
        LostClipboardRow{"PairFirstPlaceFailsOnce",
                         [](Game& g) {
                             g.ClickPlace(1);
                             // The first click used up the true, so the false meets the clearing
                             // of place 1. That is repeated, and place 8 then needs no further
                             // GetCardMisc.
                             g.ClickPlace(8);
                         },
                         {true, false},
                         {"GetCardBack 1", "ShowPlace 1", "GetCardMisc 2", "ShowPlace 1 failed", "GetCardMisc 2",
                          "ShowPlace 1", "ShowPlace 8", "Label CardsPaired Cards Paired - 2", "Label Score 0",
                          "Message Click card deck or 'Deal' to deal more cards", "EnableDeal 1"}},
        LostClipboardRow{"DeckBackFailsOnce",
                         [](Game& g) { g.SetCardBack(2); },
                         {false},
                         {"GetCardBack 2", "ShowDeck failed", "GetCardBack 2", "ShowDeck"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameFixture, ALostClipboardWhileDealingStillDealsTheCard)
{
    NewGame({C(1), C(2), C(3), C(4), C(5), C(6), C(7), C(8), D(8)});
    library.recordCardValue = false;
    table.pictureResults = {false};
    game.Deal();

    // The six entries are the start of the deal and the four events of the first card, drawn
    // twice. Later cards are not compared.
    const EventLog start(log.begin(), log.begin() + 6);
    EXPECT_EQ(start, Concat({kDealStart, {"GetCard 1", "ShowPlace 0 failed", "GetCard 1", "ShowPlace 0"}}));
    EXPECT_EQ(game.Place[0], C(1));
    // Nine cards take the next card from 1 to 10, so the repeated drawing did not use up a second
    // card.
    EXPECT_EQ(game.NextCard, 10);
}

} // namespace
} // namespace game::fakes
