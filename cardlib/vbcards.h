#pragma once

// The card-drawing library's C interface. Every drawing call leaves one bitmap on
// the game's own clipboard (clipboard/gameclipboard.h). Card codes: 1-13 clubs, 14-26 diamonds, 27-39 hearts,
// 40-52 spades, each suit running Ace, 2 ... 10, Jack, Queen, King.

#include <cstdint>

#if defined(VBCARDS_BUILD)
#define VBCARDS_API extern "C" __attribute__((visibility("default")))
#else
#define VBCARDS_API extern "C"
#endif

VBCARDS_API int16_t CardVersion();              // 101 for version 1.01
VBCARDS_API void GetCard(int16_t code);         // face of card 1..52
VBCARDS_API void GetCardBack(int16_t design);   // back design 1..7
VBCARDS_API void GetCardMisc(int16_t which);    // 1 empty deck, 2 empty place
VBCARDS_API int16_t CardValue(int16_t code);    // rank 1..13; 0 for 0 and any bad code
