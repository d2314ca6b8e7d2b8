#pragma once

// Stand-ins for the card library, the window and the draw source, so the rules
// run with no window at all. Shared by the rule tests and the benchmark.

#include "game/cardlibrary.h"
#include "game/game.h"
#include "game/table.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace game::fakes {

// The real library's numbering: 1-13 clubs, 14-26 diamonds, 27-39 hearts,
// 40-52 spades, each Ace..King.
constexpr int16_t RankOf(int16_t code)
{
    return code >= 1 && code <= 52 ? static_cast<int16_t>((code - 1) % 13 + 1) : int16_t{0};
}

// suit 0..3, rank 1..13
constexpr int16_t CodeOf(int suit, int rank)
{
    return static_cast<int16_t>(suit * 13 + rank);
}

// Draws nothing; ranks by the real numbering.
class QuietLibrary final : public CardLibrary {
public:
    int16_t CardVersion() override { return 101; }
    void GetCard(int16_t) override {}
    void GetCardBack(int16_t) override {}
    void GetCardMisc(int16_t) override {}
    int16_t CardValue(int16_t code) override { return RankOf(code); }
};

// What the benchmark plays against: pictures always arrive, the one OK button is
// pressed at once.
class NullTable final : public Table {
public:
    bool dealEnabled = false;
    int wins = 0;

    void Reset()
    {
        dealEnabled = true; // as New Game leaves it
        wins = 0;
    }
    bool ShowPlacePicture(int16_t) override { return true; }
    bool ShowDeckPicture() override { return true; }
    void SetLabel(Label, std::string_view) override {}
    void SetMessage(std::string_view) override {}
    void EnableDeal(bool enabled) override { dealEnabled = enabled; }
    int MsgBox(std::string_view, int, std::string_view) override { return 1; }
    void GameWon() override { ++wins; }
};

using EventLog = std::vector<std::string>;

// Library calls go into the same log as the table's requests, so a test sees
// their interleaving.
class RecordingLibrary final : public CardLibrary {
public:
    explicit RecordingLibrary(EventLog& log) : log_(log) {}

    bool recordCardValue = true;

    int16_t CardVersion() override
    {
        log_.push_back("CardVersion");
        return 101;
    }
    void GetCard(int16_t code) override { log_.push_back("GetCard " + std::to_string(code)); }
    void GetCardBack(int16_t design) override { log_.push_back("GetCardBack " + std::to_string(design)); }
    void GetCardMisc(int16_t which) override { log_.push_back("GetCardMisc " + std::to_string(which)); }
    int16_t CardValue(int16_t code) override
    {
        if (recordCardValue) {
            log_.push_back("CardValue " + std::to_string(code));
        }
        return RankOf(code);
    }

private:
    EventLog& log_;
};

inline const char* LabelName(Label label)
{
    switch (label) {
    case Label::CardsLeft: return "CardsLeft";
    case Label::CardsPaired: return "CardsPaired";
    case Label::Score: return "Score";
    }
    return "?";
}

struct MessageBoxCall {
    std::string text;
    int style;
    std::string caption;
};

// Records every request and keeps what a window would show.
class RecordingTable final : public Table {
public:
    explicit RecordingTable(EventLog& log) : log_(log) {}

    // Results for the next picture hand-overs, in order; true once this runs dry.
    std::deque<bool> pictureResults;
    int msgBoxResult = 1;

    std::array<std::string, 3> labels;
    std::string message;
    bool dealEnabled = false;
    int wins = 0;
    std::vector<MessageBoxCall> messageBoxes;

    const std::string& LabelText(Label label) const { return labels[static_cast<int>(label)]; }

    bool ShowPlacePicture(int16_t place) override
    {
        const bool ok = NextPictureResult();
        log_.push_back("ShowPlace " + std::to_string(place) + (ok ? "" : " failed"));
        return ok;
    }
    bool ShowDeckPicture() override
    {
        const bool ok = NextPictureResult();
        log_.push_back(std::string("ShowDeck") + (ok ? "" : " failed"));
        return ok;
    }
    void SetLabel(Label label, std::string_view caption) override
    {
        labels[static_cast<int>(label)] = std::string(caption);
        log_.push_back(std::string("Label ") + LabelName(label) + " " + std::string(caption));
    }
    void SetMessage(std::string_view caption) override
    {
        message = std::string(caption);
        log_.push_back("Message " + message);
    }
    void EnableDeal(bool enabled) override
    {
        dealEnabled = enabled;
        log_.push_back(std::string("EnableDeal ") + (enabled ? "1" : "0"));
    }
    int MsgBox(std::string_view text, int style, std::string_view caption) override
    {
        messageBoxes.push_back({std::string(text), style, std::string(caption)});
        log_.push_back("MsgBox " + std::string(text) + " | " + std::to_string(style) + " | " + std::string(caption));
        return msgBoxResult;
    }
    void GameWon() override
    {
        ++wins;
        log_.push_back("GameWon");
    }

private:
    bool NextPictureResult()
    {
        if (pictureResults.empty()) {
            return true;
        }
        const bool ok = pictureResults.front();
        pictureResults.pop_front();
        return ok;
    }

    EventLog& log_;
};

// Hands out a fixed list of draws, cycling. A test keeps a pointer to read the counts
// after handing the source to the game.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<double> draws) : draws_(std::move(draws)) {}

    int seeds = 0;
    int drawsTaken = 0;

    void Seed() override { ++seeds; }
    double Uniform() override { return draws_[static_cast<std::size_t>(drawsTaken++) % draws_.size()]; }

private:
    std::vector<double> draws_;
};

// Reproducible uniform draws for whole random games (SplitMix64); Seed() keeps the
// stream going so a run of games is fixed by one seed.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}

    void Seed() override {}
    double Uniform() override { return Draw(); }
    void Fill(double* out, std::size_t n) override
    {
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = Draw();
        }
    }

private:
    double Draw()
    {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    }

    uint64_t state_;
};

} // namespace game::fakes
