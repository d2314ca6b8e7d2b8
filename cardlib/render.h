#pragma once

// Internal to libvbcards: the painters behind the drawing calls. Each returns an
// image of CardWidth x CardHeight logical pixels at the given device pixel ratio
// (QImage::devicePixelRatio() is set). A bad argument gives a visible placeholder.

#include <QImage>

namespace vbcards {

inline constexpr int CardWidth = 71;
inline constexpr int CardHeight = 96;

// code 1..52 in the library's numbering (see vbcards.h)
QImage RenderFace(int code, qreal dpr);
// design 1..7: crown, butterfly, stars, fractal, smiling face, grey geometric, yellow dashes
QImage RenderBack(int design, qreal dpr);
// 1 empty deck, 2 empty place: outlines that read on the green table
QImage RenderMisc(int which, qreal dpr);

// Shared by the painters: a blank card face (white, rounded, thin border).
QImage BlankCard(qreal dpr);

} // namespace vbcards
