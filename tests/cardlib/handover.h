#pragma once

// Shared by the offscreen and the X11 hand-over tests: the built library, bound
// the way the program binds it, and the picture the painters make for a call.

#include "cardlib/loader.h"
#include "cardlib/picturecache.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

class CardHandOverTest : public testing::Test {
protected:
    void SetUp() override;

    // What a drawing call must leave on the clipboard, at the screens' ratio.
    static QImage Expected(vbcards::PictureKind kind, int id);
    void Draw(vbcards::PictureKind kind, int16_t id);

    std::unique_ptr<cardlib::LoadedCardLibrary> library_;
};

// Pixel equality regardless of the pixel format the clipboard chose.
inline bool SamePicture(const QImage& a, const QImage& b)
{
    return a.size() == b.size() && a.devicePixelRatio() == b.devicePixelRatio()
        && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}
