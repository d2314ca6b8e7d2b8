#pragma once

// Internal to libvbcards: the library's own backs and table pictures kept on
// disk once painted, so a start shows them without painting. One file per pixel
// size in the player's cache folder, beside the faces' files, keyed on this
// library's build, the toolkit's version and the ratio; anything else found
// there is ignored and replaced.

#include "cardlib/cachefile.h"
#include "cardlib/picturecache.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace vbcards {

// Every back and table picture, the placeholders among them, in the file's order.
inline constexpr int PaintedCount = (BackCount + 1) + (MiscCount + 1);

// The GNU build-id of the code that paints, the ELF object holding this
// function; empty when it has none, and nothing is cached then.
QByteArray PainterBuildId();

// The file's name and path for ratio dpr in the program's cache folder.
QString PaintedFileName(qreal dpr);
QString PaintedFilePath(qreal dpr);

// A file found valid for this build and ratio, in a cache folder of the player's
// own. Pictures are read one by one when first asked for, so holding the cache
// costs no memory.
class CachedPictures {
public:
    static std::unique_ptr<CachedPictures> Open(qreal dpr);

    // Back or Misc id 0..Count; none when the file no longer gives the picture
    // as it was written (cut short, or its pixels changed).
    std::optional<QImage> Picture(PictureKind kind, int id);

private:
    struct Entry {
        QImage::Format format = QImage::Format_Invalid;
        int width = 0;
        int height = 0;
        int bytesPerLine = 0;
        std::int64_t offset = 0;
        std::array<char, cachefile::DigestBytes> digest{};
    };

    CachedPictures() = default;

    QFile file_;
    qreal dpr_ = 1;
    std::array<Entry, PaintedCount> entries_{};
};

// Paints every back and table picture at dpr and writes them: one file put in
// place whole. False when there is no build-id, or the folder or file could not
// be written; nothing is left behind then.
bool WriteCachedPictures(qreal dpr);

// WriteCachedPictures on a worker thread once the window that asked for the
// pictures has shown its first frame; nothing without a GUI application or a
// build-id. The exit waits for the worker.
void WriteCachedPicturesSoon(qreal dpr);

} // namespace vbcards
