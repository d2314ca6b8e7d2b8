#pragma once

// Internal to libvbcards: the deck's faces kept on disk once painted, so a later
// start neither parses the deck nor paints them again. One file per deck and
// pixel size in the player's cache folder, named after the deck's path and keyed
// on its path, size and modification time; anything else found there is ignored
// and replaced.

#include "cardlib/cachefile.h"
#include "cardlib/deck.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace vbcards {

struct DeckKey {
    QString path;
    std::int64_t size = 0;
    std::int64_t mtimeNs = 0;
};

// The deck file's key, or none when it cannot be looked at.
std::optional<DeckKey> KeyOf(const QString& deckPath);

// The cache file's name for a deck at ratio dpr, and its path in the program's
// cache folder (files::CacheFolder).
QString CacheFileName(const QString& deckPath, qreal dpr);
QString CacheFilePath(const QString& deckPath, qreal dpr);

// A cache file found valid for the deck and ratio, in a cache folder of the
// player's own. Faces are read one by one when first asked for, so holding the
// cache costs no memory.
class CachedFaces {
public:
    static std::unique_ptr<CachedFaces> Open(const DeckKey& key, qreal dpr);

    // A null image when the deck lacks that card; none when the file no longer
    // gives the face as it was written (cut short, or its pixels changed).
    std::optional<QImage> Face(int code);

private:
    CachedFaces() = default;

    QFile file_;
    qreal dpr_ = 1;
    int width_ = 0;
    int height_ = 0;
    std::int64_t dataStart_ = 0;
    std::array<bool, FaceCount> present_{};
    std::array<std::array<char, cachefile::DigestBytes>, FaceCount> digests_{};
};

// Writes the faces for the deck and ratio: a temporary file renamed over the old
// one once every byte is written, so a reader never sees half a file. False when
// the folder or file could not be written; nothing is left behind then.
bool WriteCachedFaces(const DeckKey& key, qreal dpr, const Faces& faces);

} // namespace vbcards
