// Stand-ins for libvbcards.so that only report a version: for the loader's and the
// start-up's tests of a wrong or incomplete card library. They draw nothing.

#include "cardlib/vbcards.h"

int16_t CardVersion()
{
    return FAKE_VBCARDS_VERSION;
}

void GetCard(int16_t) {}

void GetCardBack(int16_t) {}

#if !defined(FAKE_VBCARDS_PARTIAL)
void GetCardMisc(int16_t) {}
#endif

int16_t CardValue(int16_t)
{
    return 0;
}
