/*
 * Answers picture requests from a fixed array of images, one slot per picture and one placeholder
 * per kind. Get maps a request to its slot and, when that slot is empty, has Fetch read the image
 * from disk or call the painter, then runs the finish hook on it once. The images, the open file
 * and both flags hold for one ratio and are reset together.
 */
#include "cardlib/picturecache.h"

#include "cardlib/deck.h"
#include "cardlib/paintedcache.h"
#include "cardlib/render.h"

#include <QtGlobal>

namespace vbcards {

namespace {

int Count(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Face: return FaceCount;
    case PictureKind::Back: return BackCount;
    case PictureKind::Misc: return MiscCount;
    }
    return 0;
}

// Each kind takes its count plus one for id 0: faces fill 0 to 52, backs 53 to 60, table pictures
// 61 to 63.
int FirstSlot(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Face: return 0;
    case PictureKind::Back: return FaceCount + 1;
    case PictureKind::Misc: return FaceCount + 1 + BackCount + 1;
    }
    return 0;
}

const char* KindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Face: return "card";
    case PictureKind::Back: return "back design";
    case PictureKind::Misc: return "picture";
    }
    return "picture";
}

} // namespace

int ValidPictureId(PictureKind kind, int id)
{
    return id >= 1 && id <= Count(kind) ? id : 0;
}

QImage PaintPicture(PictureKind kind, int id, qreal dpr)
{
    switch (kind) {
    case PictureKind::Face: {
        // The installed deck's face if there is one, else our own.
        QImage face = DeckFace(id, dpr);
        return face.isNull() ? RenderFace(id, dpr) : face;
    }
    case PictureKind::Back: return RenderBack(id, dpr);
    case PictureKind::Misc: return RenderMisc(id, dpr);
    }
    return RenderMisc(0, dpr);
}

PictureCache::PictureCache(PicturePainter painter, OnDisk onDisk, PictureFinish finish)
    : painter_(painter), onDisk_(onDisk), finish_(finish)
{
}

PictureCache::~PictureCache() = default;

// The reference points into the cache, so a later call with another ratio empties the image behind
// it.
const QImage& PictureCache::Get(PictureKind kind, int id, qreal dpr)
{
    if (dpr != dpr_) {
        Clear();
        dpr_ = dpr;
    }
    const int valid = ValidPictureId(kind, id);
    QImage& slot = images_[FirstSlot(kind) + valid];
    if (slot.isNull()) {
        // The placeholder then fills the slot, so further bad ids of this kind pass without a
        // warning.
        if (valid == 0)
            qWarning("vbcards: no %s %d; drawing a placeholder", KindName(kind), id);
        slot = Fetch(kind, valid, dpr);
        if (finish_ != nullptr)
            finish_(slot, kind, valid);
    }
    return slot;
}

QImage PictureCache::Fetch(PictureKind kind, int id, qreal dpr)
{
    if (onDisk_ == OnDisk::No || kind == PictureKind::Face)
        return painter_(kind, id, dpr);
    if (!looked_) {
        // Set even if the open fails, so a missing file is not tried again for each picture.
        looked_ = true;
        stored_ = CachedPictures::Open(dpr);
    }
    if (stored_) {
        if (std::optional<QImage> image = stored_->Picture(kind, id))
            return *std::move(image);
    }
    // Painted now, and the file written for the next start once this one is up.
    if (!rewriteAsked_) {
        rewriteAsked_ = true;
        WriteCachedPicturesSoon(dpr);
    }
    return painter_(kind, id, dpr);
}

void PictureCache::Clear()
{
    for (QImage& image : images_)
        image = QImage();
    looked_ = false;
    stored_.reset();
    rewriteAsked_ = false;
}

} // namespace vbcards
