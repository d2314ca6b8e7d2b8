#pragma once

// Internal to libvbcards: the pieces the face painter is built from. All sizes are
// logical pixels on a CardWidth x CardHeight face.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace vbcards {

enum class Suit { Clubs, Diamonds, Hearts, Spades };

// The suit symbol in a box one unit high centred on the origin, point or stem down.
QPainterPath SuitPath(Suit suit);
QColor SuitColour(Suit suit);

// A suit symbol of the given height centred on centre; flipped ones point up, as
// the pips in the lower half of a card do.
void DrawPip(QPainter &p, Suit suit, QPointF centre, qreal height, bool flipped = false);

// Jack 11, Queen 12, King 13: the double-headed figure and its frame filling panel.
void DrawCourt(QPainter &p, Suit suit, int rank, const QRectF &panel);

} // namespace vbcards
