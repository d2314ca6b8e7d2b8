#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class Label { CardsLeft, CardsPaired, Score };

// The visible changes the rules ask of the window. Texts are UTF-8.
class Table {
public:
    virtual ~Table() = default;
    // picCard(place) / picDeck take the bitmap the last library call left on the
    // game's clipboard. False when it held no picture of the library's; the window then
    // keeps the old picture and the rules may repeat the drawing call once.
    virtual bool ShowPlacePicture(int16_t place) = 0;
    virtual bool ShowDeckPicture() = 0;
    virtual void SetLabel(Label label, std::string_view caption) = 0;
    virtual void SetMessage(std::string_view caption) = 0; // panMessage
    virtual void EnableDeal(bool enabled) = 0;               // cmdDeal and mnuDeal together
    // Modal; returns the platform's result number (1 OK, 6 Yes, 7 No).
    virtual int MsgBox(std::string_view text, int style, std::string_view caption) = 0;
    virtual void GameWon() = 0; // the last pair is out
};

} // namespace game
