#pragma once

// Internal to libvbcards: every picture the library hands over, painted once.

#include <array>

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

// Pictures for one device pixel ratio, keyed by (kind, id). A new ratio means a
// screen was added or rescaled: everything held is then the wrong size and goes.
class PictureCache {
public:
    explicit PictureCache(PicturePainter painter = &PaintPicture) : painter_(painter) {}

    const QImage& Get(PictureKind kind, int id, qreal dpr);

private:
    void Clear();

    static constexpr int SlotCount = (FaceCount + 1) + (BackCount + 1) + (MiscCount + 1);

    PicturePainter painter_;
    qreal dpr_ = 0;
    std::array<QImage, SlotCount> images_;
};

} // namespace vbcards
