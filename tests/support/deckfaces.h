#pragma once

// The scalable deck the card library draws its faces from, as QtSvg itself renders
// one of its cards: what a face from the library must match.

#include <QImage>
#include <QLatin1String>
#include <QPainter>
#include <QRectF>
#include <QStandardPaths>
#include <QString>
#include <QSvgRenderer>

#include <cstdint>

namespace decktest {

inline constexpr char Missing[] =
    "the card deck carddecks/svg-standard/standard.svgz is not installed in any data folder: "
    "install kdegames-card-data-kf5 (bash scripts/deps.sh)";

// Empty when no data folder holds the deck.
inline QString DeckPath()
{
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                  QStringLiteral("carddecks/svg-standard/standard.svgz"));
}

// The deck's element for a card code: suits clubs, diamonds, hearts, spades, each
// Ace to King.
inline QString Element(int16_t code)
{
    static const char* const suits[] = {"club", "diamond", "heart", "spade"};
    static const char* const ranks[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "jack", "queen", "king"};
    return QLatin1String(ranks[(code - 1) % 13]) + u'_' + QLatin1String(suits[(code - 1) / 13]);
}

// One card of the deck drawn to fill a 71 x 96 picture at the given ratio.
inline QImage Rendering(QSvgRenderer& deck, const QString& element, qreal dpr)
{
    QImage image(qRound(71 * dpr), qRound(96 * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    deck.render(&painter, element, QRectF(0, 0, 71, 96));
    return image;
}

} // namespace decktest
