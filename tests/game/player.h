#pragma once

// A player that only makes legal moves: after each deal it removes pairs while the
// table holds one, then deals again when the window would let it.

#include "game/game.h"
#include "tests/game/fakes.h"

#include <array>
#include <cstdint>

namespace game::fakes {

enum class Preference { LowestRank, HighestRank };

struct PairChoice {
    int16_t first = -1;
    int16_t second = -1;
    int16_t rank = 0;
};

// Every pair on the table, in the order the player takes them: by rank as
// preferred, and within a rank the places in index order. Taking a pair changes
// no other place, so this is the order a fresh look after each pair would give.
struct PairsOnTable {
    std::array<PairChoice, 5> pairs;
    int count = 0;
};

// Reads ranks by the fake libraries' numbering, as a player reads the faces.
inline PairsOnTable FindPairs(const Game& game, Preference preference)
{
    std::array<std::array<int16_t, 4>, 14> placesOf{};
    std::array<int, 14> cards{};
    for (int16_t p = 0; p < 10; ++p) {
        const int16_t rank = RankOf(game.Place[p]);
        if (rank != 0 && cards[rank] < 4) {
            placesOf[rank][cards[rank]++] = p;
        }
    }
    PairsOnTable found;
    for (int i = 1; i <= 13; ++i) {
        const int rank = preference == Preference::LowestRank ? i : 14 - i;
        for (int c = 0; c + 1 < cards[rank]; c += 2) {
            found.pairs[found.count++] = {placesOf[rank][c], placesOf[rank][c + 1], static_cast<int16_t>(rank)};
        }
    }
    return found;
}

struct NoCheck {
    void operator()() const {}
};

// Plays the game New Game has just set up until it is won or lost; afterStep runs
// after every call into the game. Stops early only if the table offers neither a
// pair nor a deal, which a sound game never does; the caller's checks catch that.
template <typename TableT, typename AfterStep = NoCheck>
void PlayGame(Game& game, TableT& table, Preference preference, AfterStep afterStep = {})
{
    game.Deal();
    afterStep();
    while (game.GameActive != 0 && table.wins == 0) {
        const PairsOnTable found = FindPairs(game, preference);
        for (int n = 0; n < found.count && table.wins == 0; ++n) {
            game.ClickPlace(found.pairs[n].first);
            afterStep();
            game.ClickPlace(found.pairs[n].second);
            afterStep();
        }
        if (table.wins != 0) {
            return;
        }
        if (!table.dealEnabled) {
            return;
        }
        game.Deal();
        afterStep();
    }
}

} // namespace game::fakes
