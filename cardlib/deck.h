#pragma once

// Internal to libvbcards: card faces from the scalable French-suited deck that the
// desktop's card games install, when it is there. The library's own painted faces
// stand in for any face the deck cannot give.

#include "cardlib/picturecache.h"

#include <QImage>
#include <QString>

#include <array>

namespace vbcards {

// Looked for below each of the standard data folders.
inline constexpr char DeckFile[] = "carddecks/svg-standard/standard.svgz";

// The deck's element for card code 1..52: "1_club" ... "king_spade".
QString DeckElement(int code);

// Reads the deck and paints every face it has at dpr; all null without a readable
// deck. What the worker does, open for benchmarks.
std::array<QImage, FaceCount> PaintDeckFaces(qreal dpr);

// Once the event loop runs (so after the window that asked for its first picture
// has been shown), reads the deck and paints all its faces on a worker thread.
// Needs a GUI application; the first call alone counts.
void PrepareDeckSoon();

// The face of code 1..52 from the deck at dpr, waiting for the worker if it is still
// busy; a null image when no readable deck is installed or it lacks that card.
QImage DeckFace(int code, qreal dpr);

} // namespace vbcards
