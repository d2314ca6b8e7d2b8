/*
 * Plays complete games against the recording table and checks them after each call into the game.
 * PlayGame makes the moves and calls a Referee after each one; the Referee asks Consistent whether
 * deck, table, counters and captions still agree, then compares the score change with its own
 * tally of removed ranks. The scripted decks pin exact final scores, while the seeded random games
 * cover wins and losses alike. A Referee starts from all zeros, so the game must have been through
 * Shuffle and ResetGame before it is attached.
 */
#include "game/game.h"
#include "tests/game/fakes.h"
#include "tests/game/player.h"
#include "tests/game/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game::fakes {
namespace {

// The invariants that hold after every step of a game, and the captions that
// must agree with the state.
::testing::AssertionResult Consistent(const Game& game, const RecordingTable& table)
{
    // Indexed by card code, so slot 0 stays unused. The range tests in the condition below come
    // first because || stops there, which keeps a bad code from indexing outside the array.
    std::array<int, 53> inDeck{};
    for (int i = 1; i <= 52; ++i) {
        if (game.Deck[i] < 1 || game.Deck[i] > 52 || inDeck[game.Deck[i]]++ != 0) {
            return ::testing::AssertionFailure() << "Deck is not a permutation at " << i;
        }
    }
    // NextCard is the position of the next card to deal: 1 means none dealt, 53 that all 52 are
    // gone.
    if (game.NextCard < 1 || game.NextCard > 53) {
        return ::testing::AssertionFailure() << "NextCard " << game.NextCard;
    }
    std::array<int, 53> dealtAt{}; // position in the deal order, 0 when still in the deck
    for (int i = 1; i < game.NextCard; ++i) {
        dealtAt[game.Deck[i]] = i;
    }
    std::array<int, 53> onTable{};
    int cardsOnTable = 0;
    for (int16_t code : game.Place) {
        if (code == 0) {
            continue;
        }
        if (code < 1 || code > 52 || onTable[code]++ != 0 || dealtAt[code] == 0) {
            return ::testing::AssertionFailure() << "card " << code << " on the table twice or never dealt";
        }
        ++cardsOnTable;
    }
    int pairsOut = 0;
    for (int r = 1; r <= 13; ++r) {
        if (game.PairsOut[r] < 0 || game.PairsOut[r] > 2) {
            return ::testing::AssertionFailure() << "PairsOut(" << r << ") = " << game.PairsOut[r];
        }
        pairsOut += game.PairsOut[r];
    }
    // Paired counts cards, PairsOut pairs: three pairs out means Paired is 6.
    if (game.Paired != 2 * pairsOut) {
        return ::testing::AssertionFailure() << "Paired " << game.Paired << " but " << pairsOut << " pairs out";
    }
    // The winning pair keeps its codes on the table.
    const int removedOnTable = table.wins > 0 ? 2 : 0;
    // Each dealt card is either still on the table or counted in Paired. After a win the sum is 2
    // - 2 + 52 = 52, which equals NextCard - 1 with NextCard at 53.
    if (cardsOnTable - removedOnTable + game.Paired != game.NextCard - 1) {
        return ::testing::AssertionFailure() << "dealt cards are neither on the table nor paired";
    }
    if (game.Selected != -1 && (game.Selected < 0 || game.Selected > 9 || game.Place[game.Selected] == 0)) {
        return ::testing::AssertionFailure() << "Selected " << game.Selected;
    }
    // A pair adds either 0 or twice its rank, so the score stays even, and its ceiling is two
    // pairs of each rank: 2 * 2 * (1 + ... + 13) = 364.
    if (game.Score < 0 || game.Score > 364 || game.Score % 2 != 0) {
        return ::testing::AssertionFailure() << "Score " << game.Score;
    }
    if (table.LabelText(Label::CardsLeft) != "Cards Left - " + std::to_string(53 - game.NextCard) ||
        table.LabelText(Label::CardsPaired) != "Cards Paired - " + std::to_string(game.Paired) ||
        table.LabelText(Label::Score) != std::to_string(game.Score)) {
        return ::testing::AssertionFailure() << "labels disagree with the state";
    }
    if (table.dealEnabled && (game.NextCard > 52 || game.GameActive == 0)) {
        return ::testing::AssertionFailure() << "Deal offered with an empty deck or no game";
    }
    return ::testing::AssertionSuccess();
}

// Watches a game step by step: checks the invariants and that each pair scored
// what the rank-lock rule gives, judged from the cards that have left the table.
class Referee {
public:
    Referee(const Game& game, const RecordingTable& table) : game_(game), table_(table) {}

    // PlayGame calls this after each Deal or ClickPlace. A failed ASSERT returns before the
    // remembered values are updated, so later steps are still compared with the last accepted
    // state.
    void operator()()
    {
        EXPECT_TRUE(Consistent(game_, table_)) << "after step " << steps_;
        ++steps_;
        if (game_.Paired == paired_) {
            EXPECT_EQ(game_.Score, score_) << "score changed without a pair, step " << steps_;
            return;
        }
        ASSERT_EQ(game_.Paired, paired_ + 2) << "step " << steps_;
        int rank = 0;
        // Which rank was paired isn't reported, so it is found as the one whose PairsOut differs
        // from the copy kept after the previous pair.
        for (int r = 1; r <= 13; ++r) {
            if (game_.PairsOut[r] != pairsOut_[r]) {
                rank = r;
            }
        }
        ASSERT_NE(rank, 0);
        // Uses the counts from before this pair. Queens (12) removed with only two Kings out score
        // 0, with all four out 24; for Kings the loop has no higher rank to test, so they score 26
        // at once.
        bool higherAllOut = true;
        for (int x = rank + 1; x <= 13; ++x) {
            higherAllOut = higherAllOut && removedCards_[x] == 4;
        }
        EXPECT_EQ(game_.Score - score_, higherAllOut ? 2 * rank : 0) << "pair of rank " << rank << ", step " << steps_;
        removedCards_[rank] += 2;
        pairsOut_ = game_.PairsOut;
        paired_ = game_.Paired;
        score_ = game_.Score;
    }

private:
    const Game& game_;
    const RecordingTable& table_;
    int steps_ = 0;
    int paired_ = 0;
    int score_ = 0;
    std::array<int16_t, 14> pairsOut_{};
    std::array<int, 14> removedCards_{};
};

class WholeGame : public GameFixture {
protected:
    QuietLibrary quiet; // for the random games, whose logs nobody reads

    void Play(Preference preference) { PlayGame(game, table, preference, Referee(game, table)); }

    bool AnyMismatchMessage() const
    {
        return std::any_of(table.messageBoxes.begin(), table.messageBoxes.end(),
                           [](const MessageBoxCall& box) { return box.text == "These cards don't match!"; });
    }
};

TEST_F(WholeGame, KingsDownToAcesScoresTheFull364AndRunsTheDeckOutPartWay)
{
    NewGame(RanksInRuns(true));
    std::array<int16_t, 10> placesWhenDeckRanOut{};
    std::string cardsLeftWhenDeckRanOut;
    bool seen = false;
    // The lambda owns its Referee and is mutable because each call updates the tally. PlayGame
    // takes the callback by value, so the findings are captured by reference to reach the checks
    // below.
    PlayGame(game, table, Preference::HighestRank, [&, referee = Referee(game, table)]() mutable {
        referee();
        // NextCard stays at 53 for the rest of the game, so the flag keeps the first sighting,
        // before the last Aces are clicked away. The deck gets there in deals of 9, then five
        // times 8, then 3 cards: 9 + 40 + 3 = 52.
        if (!seen && game.NextCard == 53) {
            seen = true;
            placesWhenDeckRanOut = game.Place;
            cardsLeftWhenDeckRanOut = table.LabelText(Label::CardsLeft);
        }
    });

    EXPECT_EQ(table.wins, 1);
    EXPECT_EQ(game.Score, 364);
    EXPECT_EQ(table.LabelText(Label::Score), "364");
    EXPECT_EQ(table.LabelText(Label::CardsPaired), "Cards Paired - 52");
    // The Ace of clubs waited on place 7; the last three Aces fill places 0..2 and
    // the deck is out before places 3..6 and 8.
    EXPECT_EQ(placesWhenDeckRanOut, (std::array<int16_t, 10>{D(1), H(1), S(1), 0, 0, 0, 0, C(1), 0, 0}));
    EXPECT_EQ(cardsLeftWhenDeckRanOut, "Cards Left - 0");
    EXPECT_FALSE(table.dealEnabled);
    EXPECT_FALSE(AnyMismatchMessage());
}

struct ScoredGame {
    const char* name;
    bool kingsFirst;
    Preference preference;
    int16_t score;
};

class ScoredGames : public WholeGame, public ::testing::WithParamInterface<ScoredGame> {};

TEST_P(ScoredGames, WinWithLockedPairsScoringNothing)
{
    NewGame(RanksInRuns(GetParam().kingsFirst));
    Play(GetParam().preference);
    EXPECT_EQ(table.wins, 1);
    EXPECT_EQ(game.Score, GetParam().score);
    EXPECT_EQ(table.LabelText(Label::Score), std::to_string(GetParam().score));
}

// Aces first: every pair but the Kings is removed while Kings are still to come.
// Kings first, lowest pair first: each deal's lower rank (Q, 10, 8, 6, 4, 2) goes
// out locked, 364 - 2 * (24 + 20 + 16 + 12 + 8 + 4) = 196.
INSTANTIATE_TEST_SUITE_P(Decks, ScoredGames,
                         ::testing::Values(ScoredGame{"AcesFirstOnlyKingsScore", false, Preference::LowestRank, 52},
                                           ScoredGame{"AcesFirstHighestPairFirst", false, Preference::HighestRank, 52},
                                           ScoredGame{"KingsFirstLowestPairFirst", true, Preference::LowestRank, 196}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WholeGame, RandomGamesAreWonOrLostByTheRules)
{
    int won = 0;
    int lost = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        EventLog gameLog;
        RecordingTable gameTable(gameLog);
        Game randomGame(quiet, gameTable, std::make_unique<SeededRandom>(seed));
        randomGame.CardBack = 1;
        randomGame.Shuffle();
        randomGame.ResetGame();
        gameTable.dealEnabled = true;

        PlayGame(randomGame, gameTable, Preference::LowestRank, Referee(randomGame, gameTable));

        EXPECT_TRUE(std::none_of(gameTable.messageBoxes.begin(), gameTable.messageBoxes.end(),
                                 [](const MessageBoxCall& box) { return box.text == "These cards don't match!"; }));
        if (gameTable.wins == 1) {
            ++won;
            EXPECT_EQ(randomGame.Paired, 52);
            EXPECT_GE(randomGame.Score, 52) << "both King pairs always score";
            EXPECT_TRUE(gameTable.messageBoxes.empty());
            continue;
        }
        ++lost;
        ASSERT_EQ(gameTable.wins, 0);
        // PlayGame also returns when it finds neither a pair nor an enabled Deal, and GameActive
        // tells that apart from a real loss.
        EXPECT_EQ(randomGame.GameActive, 0) << "the player stopped in a game still running";
        ASSERT_EQ(gameTable.messageBoxes.size(), 1u);
        EXPECT_EQ(gameTable.messageBoxes[0].text, "Sorry, you lost!");
        EXPECT_NE(randomGame.Place[9], 0) << "a game is lost only after the extra card";
        EXPECT_EQ(FindPairs(randomGame, Preference::LowestRank).count, 0) << "lost with a pair on the table";
        EXPECT_FALSE(gameTable.dealEnabled);
    }
    // Without at least one game of each kind, one of the two sets of checks above would never have
    // run.
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
}

} // namespace
} // namespace game::fakes
