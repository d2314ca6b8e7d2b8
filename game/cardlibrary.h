#pragma once

#include <cstdint>

namespace game {

// The five calls the game makes into the card-drawing library. Each drawing call
// leaves its picture on the game's own clipboard; the window then takes it from there.
class CardLibrary {
public:
    virtual ~CardLibrary() = default;
    virtual int16_t CardVersion() = 0;
    virtual void GetCard(int16_t code) = 0;       // face of card 1..52
    virtual void GetCardBack(int16_t design) = 0; // back design 1..7
    virtual void GetCardMisc(int16_t which) = 0;  // 1 empty deck, 2 empty place
    virtual int16_t CardValue(int16_t code) = 0;  // rank 1..13; 0 and bad codes give a value outside
};

} // namespace game
