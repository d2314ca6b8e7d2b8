#pragma once

// A game wired to recording fakes, with helpers to lay out decks and tables.

#include "game/game.h"
#include "tests/game/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace game::fakes {

// Cards by suit letter and rank, in the real library's numbering.
constexpr int16_t C(int rank) { return CodeOf(0, rank); }
constexpr int16_t D(int rank) { return CodeOf(1, rank); }
constexpr int16_t H(int rank) { return CodeOf(2, rank); }
constexpr int16_t S(int rank) { return CodeOf(3, rank); }

// A deck that deals `first` in that order and then every other code ascending.
inline std::array<int16_t, 53> DeckStartingWith(const std::vector<int16_t>& first)
{
    std::array<int16_t, 53> deck{};
    std::array<bool, 53> used{};
    std::size_t n = 1;
    for (int16_t code : first) {
        if (code < 1 || code > 52 || used[code]) {
            ADD_FAILURE() << "prepared deck repeats or misnames card " << code;
            continue;
        }
        used[code] = true;
        deck[n++] = code;
    }
    for (int16_t code = 1; code <= 52; ++code) {
        if (!used[code]) {
            deck[n++] = code;
        }
    }
    return deck;
}

// All four cards of each rank together, King first (or Ace first).
inline std::vector<int16_t> RanksInRuns(bool descending)
{
    std::vector<int16_t> order;
    for (int i = 0; i < 13; ++i) {
        const int rank = descending ? 13 - i : 1 + i;
        for (int suit = 0; suit < 4; ++suit) {
            order.push_back(CodeOf(suit, rank));
        }
    }
    return order;
}

class GameFixture : public ::testing::Test {
protected:
    EventLog log;
    RecordingLibrary library{log};
    RecordingTable table{log};
    Game game{library, table, std::make_unique<SeededRandom>(20240611)};

    // The table as start-up or New Game leaves it, dealing `first` first; the log
    // starts empty.
    void NewGame(const std::vector<int16_t>& first = {})
    {
        if (game.CardBack == 0) {
            game.CardBack = 1;
        }
        game.Shuffle();
        game.ResetGame();
        if (!first.empty()) {
            game.Deck = DeckStartingWith(first);
        }
        table.dealEnabled = true;
        log.clear();
    }

    // Clicks both places of a pair without recording it.
    void RemovePair(int16_t a, int16_t b)
    {
        game.ClickPlace(a);
        game.ClickPlace(b);
        log.clear();
    }
};

inline std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// One card dealt into place p with `left` cards still in the deck afterwards.
inline std::vector<std::string> DealtCard(int16_t code, int p, int left)
{
    std::vector<std::string> events{"GetCard " + std::to_string(code), "ShowPlace " + std::to_string(p),
                                    "Label CardsLeft Cards Left - " + std::to_string(left)};
    if (left == 0) {
        events.insert(events.end(), {"GetCardMisc 1", "ShowDeck"});
    }
    return events;
}

// The pair test's questions: one CardValue for each of the ten places.
inline std::vector<std::string> PairTest(const Game& game)
{
    std::vector<std::string> events;
    for (int16_t code : game.Place) {
        events.push_back("CardValue " + std::to_string(code));
    }
    return events;
}

inline const std::vector<std::string> kDealStart{"EnableDeal 0", "Message Turn over matching cards by clicking them"};
inline const std::string kLostBox = "MsgBox Sorry, you lost! | 0 | Game Over";

} // namespace game::fakes
