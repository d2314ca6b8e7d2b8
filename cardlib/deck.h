#pragma once

// Internal to libvbcards: card faces from the scalable French-suited deck that the
// desktop's card games install, when it is there. The library's own painted faces
// stand in for any face the deck cannot give.
//
// Reading the deck takes the SVG renderer, which a start from the face cache never
// needs: the reader (ReadDeckDocument to PaintDeckFaces) is a library of its own,
// libvbcards_deck.so, loaded beside libvbcards.so only once a face must be painted
// from the deck.
//
// The deck is a file any user can put in their data folder, so it is read under
// limits no real deck comes near: a hostile one costs a moment, never a frozen
// game or a file read from elsewhere.

#include "cardlib/picturecache.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace vbcards {

// Looked for below each of the standard data folders.
inline constexpr char DeckFile[] = "carddecks/svg-standard/standard.svgz";

using Faces = std::array<QImage, FaceCount>;

struct DeckLimits {
    // The real deck inflates to well under a mebibyte.
    std::int64_t maxDocumentBytes = 32 << 20;
    // Elements drawn when every <use> is followed, and how deep they nest; the
    // real deck has a few thousand, a handful deep.
    std::int64_t maxDrawnElements = 200000;
    int maxDepth = 256;
    // Reading and parsing, then painting all the faces; past either the deck is
    // given up for the library's own faces.
    std::chrono::milliseconds parseBudget{2000};
    std::chrono::milliseconds paintBudget{2000};
};

// The deck in the player's data folder or the system's, empty when none has it.
// A relative XDG_DATA_HOME or XDG_DATA_DIRS entry is ignored, as XDG says.
QString FindDeck();

// The deck's SVG text, inflated when compressed; empty when unreadable or larger
// than the limit allows.
QByteArray ReadDeckDocument(const QString& path, const DeckLimits& limits = {});

// Whether the SVG text may be given to the renderer: well-formed, no picture or
// reference taken from outside the document, and no <use> chain that multiplies
// the drawing past the limits.
bool DeckDocumentIsSafe(const QByteArray& document, const DeckLimits& limits = {});

// Reads the deck at `path` and paints every face it has at dpr; all null without
// a readable deck, past the limits, or once `stop` is set. What the worker does.
Faces PaintDeckFaces(const QString& path, qreal dpr, const DeckLimits& limits = {},
                     const std::atomic<bool>* stop = nullptr);

// PaintDeckFaces as the reader's library hands it over: the faces go to *faces.
using DeckPainter = void (*)(const QString& path, qreal dpr, const DeckLimits& limits,
                             const std::atomic<bool>* stop, Faces* faces);
inline constexpr char DeckReaderFileName[] = "libvbcards_deck.so";
inline constexpr char DeckPainterSymbol[] = "VbcardsPaintDeckFaces";

// The reader, loaded on the first call from the folder this library was loaded
// from and kept; null, with a warning, when it cannot be loaded.
DeckPainter LoadDeckPainter();

// Once the event loop runs (so after the window that asked for its first picture
// has been shown), finds the faces: from the cache on disk when it holds this deck
// at this size, else read and painted on a worker thread and then cached. Needs a
// GUI application; the first call alone counts.
void PrepareDeckSoon();

// The face of code 1..52 from the deck at dpr, waiting (within the budgets) for
// the worker if it is still busy; a null image when no readable deck is installed,
// it lacks that card, or it was given up.
QImage DeckFace(int code, qreal dpr);

} // namespace vbcards

// What libvbcards_deck.so exports (see vbcards_deck.map), a vbcards::DeckPainter.
extern "C" __attribute__((visibility("default"))) void VbcardsPaintDeckFaces(
    const QString& path, qreal dpr, const vbcards::DeckLimits& limits, const std::atomic<bool>* stop,
    vbcards::Faces* faces);
