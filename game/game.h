#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/cardlibrary.h"
#include "game/table.h"

namespace game {

// Uniform draws on [0, 1) for the shuffle. Seed() runs at the start of every
// shuffle; a scripted source for tests may ignore it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Seed() = 0;
    virtual double Uniform() = 0;
    // n draws at once, in the order Uniform would give them; a source may do this
    // without a call per draw.
    virtual void Fill(double* out, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = Uniform();
        }
    }
};

// What the table reads once a Deal from the present state is done. The Deal fills
// the empty tableau places and, when that leaves no pair, deals the extra card;
// cardsLeft is the label's caption after the fill, cardsLeftWithExtra after the
// extra card as well. Either is empty where the Deal deals no card at that step
// (the label then keeps its text): the extra place is taken or the deck is out.
struct DealCaptions {
    std::string cardsLeft;
    std::string cardsLeftWithExtra;
    std::string_view message;
};

// Seeds from a high-resolution clock mixed with std::random_device, so two
// shuffles within the same second still differ.
std::unique_ptr<RandomSource> MakeClockRandomSource();

// One game of Corvelle: its state and rules. Every card picture is requested from
// the library and then handed to the table, in the order the rules make them.
class Game {
public:
    Game(CardLibrary& library, Table& table, std::unique_ptr<RandomSource> random = MakeClockRandomSource());

    void Shuffle();
    void ResetGame();
    void Deal();
    // What Deal would show from the present state, made by the code Deal shows it
    // with, so the window can have those texts drawn before the player deals.
    DealCaptions CaptionsAfterDeal() const;
    void ClickPlace(int16_t i);
    int16_t PairScore(int16_t r) const;
    // The card-back command: CardBack = design, redraw the deck while it holds
    // cards and the turned-over card if there is one.
    void SetCardBack(int16_t design);

    // State, by the names the rules use; 1-based where the rules count from 1.
    std::array<int16_t, 53> Deck{};     // Deck[1..52]
    int16_t NextCard = 0;               // 1..53
    std::array<int16_t, 10> Place{};    // 0..8 tableau, 9 the extra place
    std::array<int16_t, 14> PairsOut{}; // PairsOut[1..13]
    int16_t Paired = 0;
    int16_t Score = 0;
    int16_t Selected = 0;               // -1 or a place
    int16_t GameActive = 0;
    int16_t CardBack = 0;               // 1..7

private:
    CardLibrary& library_;
    Table& table_;
    std::unique_ptr<RandomSource> random_;
};

} // namespace game
