/*
 * Checks that Shuffle and ResetGame leave the deck, table and counters in a known state. Scripted
 * draws make the shuffle predictable: each row pairs a list of draws with the exact deck it must
 * yield, including draws outside the range 0 to 1. The clock-based source, whose decks can't be
 * predicted, is held only to its range and to not repeating a deck. The ResetGame test compares
 * the recorded calls in order, so it also fails if the same calls come in another sequence.
 */
#include "game/game.h"
#include "tests/game/fakes.h"
#include "tests/game/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace game::fakes {
namespace {

bool IsPermutation(const std::array<int16_t, 53>& deck)
{
    std::array<int, 53> seen{};
    for (int i = 1; i <= 52; ++i) {
        if (deck[i] < 1 || deck[i] > 52 || seen[deck[i]]++ != 0) {
            return false;
        }
    }
    return true;
}

// Ten passes over 52 positions shift the deck by ten: position 1 ends with card 43 and position 11
// with card 1. Adding 52 keeps the left side of % from going negative for the first ten positions.
std::array<int16_t, 53> RotatedRightByTen()
{
    // Always exchanging with position 1 (or always with 52) moves the whole deck one
    // place to the right per pass.
    std::array<int16_t, 53> deck{};
    for (int i = 1; i <= 52; ++i) {
        deck[i] = static_cast<int16_t>((i - 1 - 10 + 52) % 52 + 1);
    }
    return deck;
}

std::array<int16_t, 53> InCodeOrder()
{
    std::array<int16_t, 53> deck{};
    for (int i = 1; i <= 52; ++i) {
        deck[i] = static_cast<int16_t>(i);
    }
    return deck;
}

// A draw for each step j that makes k equal j, so nothing moves.
std::vector<double> DrawsHittingOwnPosition()
{
    std::vector<double> draws;
    for (int j = 1; j <= 52; ++j) {
        // Scaled by 52 the draw is j - 0.5, half a unit from either neighbour's range, so rounding
        // can't tip it over. ScriptedRandom repeats the list for each pass.
        draws.push_back((j - 0.5) / 52.0);
    }
    return draws;
}

struct ShuffleRow {
    const char* name;
    std::vector<double> draws;
    std::array<int16_t, 53> expected;
};

class ShuffleOrder : public ::testing::TestWithParam<ShuffleRow> {};

TEST_P(ShuffleOrder, GivesTheFixedDeckForScriptedDraws)
{
    QuietLibrary library;
    NullTable table;
    auto source = std::make_unique<ScriptedRandom>(GetParam().draws);
    ScriptedRandom* random = source.get();
    Game game(library, table, std::move(source));
    // Leftovers from an earlier game, so the checks below prove that Shuffle itself clears Place
    // and sets NextCard back to 1.
    game.Place = {5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    game.NextCard = 30;

    game.Shuffle();

    EXPECT_TRUE(IsPermutation(game.Deck));
    EXPECT_EQ(game.Deck, GetParam().expected);
    EXPECT_EQ(random->seeds, 1);
    // Ten passes of 52 draws each.
    EXPECT_EQ(random->drawsTaken, 520);
    EXPECT_EQ(game.Place, (std::array<int16_t, 10>{}));
    EXPECT_EQ(game.NextCard, 1);
}

const double kJustBelowOne = std::nextafter(1.0, 0.0);

// Exchanging with either end gives the same rotation, so the out-of-range rows show that the
// exchange stays at one end without telling which.
INSTANTIATE_TEST_SUITE_P(
    Draws, ShuffleOrder,
    ::testing::Values(ShuffleRow{"AllZero", {0.0}, RotatedRightByTen()},
                      ShuffleRow{"JustBelowOne", {kJustBelowOne}, RotatedRightByTen()},
                      ShuffleRow{"KEqualsJ", DrawsHittingOwnPosition(), InCodeOrder()},
                      // Sources that break their promise still exchange within the deck.
                      ShuffleRow{"ExactlyOne", {1.0}, RotatedRightByTen()},
                      ShuffleRow{"AboveOne", {1.5}, RotatedRightByTen()},
                      ShuffleRow{"Infinite", {std::numeric_limits<double>::infinity()}, RotatedRightByTen()},
                      ShuffleRow{"Negative", {-0.25}, RotatedRightByTen()},
                      ShuffleRow{"NaN", {std::numeric_limits<double>::quiet_NaN()}, RotatedRightByTen()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockRandomSource, DrawsStayInRangeAndBackToBackShufflesDiffer)
{
    auto random = MakeClockRandomSource();
    random->Seed();
    for (int i = 0; i < 10000; ++i) {
        const double u = random->Uniform();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }

    QuietLibrary library;
    NullTable table;
    Game game(library, table, MakeClockRandomSource());
    std::vector<std::array<int16_t, 53>> decks;
    for (int i = 0; i < 5; ++i) {
        game.Shuffle();
        ASSERT_TRUE(IsPermutation(game.Deck));
        decks.push_back(game.Deck);
    }
    // Sorting brings equal decks together, so all five are compared with one another, not just
    // neighbours in time.
    std::sort(decks.begin(), decks.end());
    EXPECT_EQ(std::adjacent_find(decks.begin(), decks.end()), decks.end()) << "two shuffles in a row gave the same deck";
}

TEST_F(GameFixture, ResetGameShowsAnEmptyTableWithTheCurrentBack)
{
    game.Shuffle();
    game.CardBack = 3;
    // A plausible game in progress: two King pairs and one of fives make Paired 6, and the locked
    // fives add nothing to 2 * 26 = 52.
    game.PairsOut[13] = 2;
    game.PairsOut[5] = 1;
    game.Paired = 6;
    game.Score = 52;
    game.Selected = 4;
    game.GameActive = 1;
    log.clear();

    game.ResetGame();

    EXPECT_EQ(log, (EventLog{"GetCardMisc 2", "ShowPlace 0", "ShowPlace 1", "ShowPlace 2", "ShowPlace 3", "ShowPlace 4",
                             "ShowPlace 5", "ShowPlace 6", "ShowPlace 7", "ShowPlace 8", "ShowPlace 9", "GetCardBack 3",
                             "ShowDeck", "Label CardsLeft Cards Left - 52", "Label CardsPaired Cards Paired - 0",
                             "Label Score 0"}));
    EXPECT_EQ(game.PairsOut, (std::array<int16_t, 14>{}));
    EXPECT_EQ(game.Paired, 0);
    EXPECT_EQ(game.Score, 0);
    EXPECT_EQ(game.Selected, -1);
    EXPECT_EQ(game.GameActive, 1) << "an abandoned game still counts as in progress";
    EXPECT_EQ(game.CardBack, 3);
    EXPECT_EQ(game.NextCard, 1);
}

} // namespace
} // namespace game::fakes
