#include "cardlib/deck.h"

namespace vbcards {

// The painters linked into one program with the reader itself: nothing to load.
DeckPainter LoadDeckPainter()
{
    return &VbcardsPaintDeckFaces;
}

} // namespace vbcards
