#pragma once

// Internal to libvbcards: every picture the library hands over, painted once.

#include <array>
#include <memory>

#include <QImage>

namespace vbcards {

enum class PictureKind { Face, Back, Misc };

inline constexpr int FaceCount = 52;
inline constexpr int BackCount = 7;
inline constexpr int MiscCount = 2;

// The id itself when it names a picture of that kind, else 0. Every bad argument
// shares slot 0 (the placeholder), so hostile arguments cannot grow the cache.
int ValidPictureId(PictureKind kind, int id);

// Paints one picture; id 0 is the placeholder of its kind.
using PicturePainter = QImage (*)(PictureKind kind, int id, qreal dpr);
QImage PaintPicture(PictureKind kind, int id, qreal dpr);

// Whether the backs and the table pictures come from the cache on disk
// (cardlib/paintedcache.h) before they are painted, and go there once painted.
enum class OnDisk { No, BacksAndMisc };

// What every picture gets once painted or read, before it is held.
using PictureFinish = void (*)(QImage& image, PictureKind kind, int id);

class CachedPictures;

// Pictures for one device pixel ratio, keyed by (kind, id). A new ratio means a
// screen was added or rescaled: everything held is then the wrong size and goes.
class PictureCache {
public:
    explicit PictureCache(PicturePainter painter = &PaintPicture, OnDisk onDisk = OnDisk::No,
                          PictureFinish finish = nullptr);
    ~PictureCache();

    const QImage& Get(PictureKind kind, int id, qreal dpr);

private:
    QImage Fetch(PictureKind kind, int id, qreal dpr);
    void Clear();

    static constexpr int SlotCount = (FaceCount + 1) + (BackCount + 1) + (MiscCount + 1);

    PicturePainter painter_;
    OnDisk onDisk_;
    PictureFinish finish_;
    qreal dpr_ = 0;
    std::array<QImage, SlotCount> images_;
    // The file on disk for dpr_, looked for once; and whether it was found
    // wanting, so that it is written afresh once.
    bool looked_ = false;
    std::unique_ptr<CachedPictures> stored_;
    bool rewriteAsked_ = false;
};

} // namespace vbcards
