/*
 * Exercises the card library the way a game would and draws the results on one sheet. Each drawing
 * call is followed at once by a read of the clipboard, which is the only way its picture comes
 * back. The pictures are collected first, because their ratio decides the sheet's pixel size, and
 * their order in the vector then decides their place in the grid.
 */
#include "cardlib/tools/contactsheet.h"

#include "clipboard/gameclipboard.h"
#include "game/cardlibrary.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

namespace cardlib {

namespace {

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;
constexpr int Columns = 13;
constexpr int Margin = 10;
constexpr int TitleHeight = 20;
constexpr int LabelHeight = 14;
constexpr int ColumnStep = CardWidth + 8;
constexpr int RowStep = CardHeight + LabelHeight + 6;
constexpr int Rows = 5; // four suits, then the backs and the table pictures

const char* const RankNames[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const char* const SuitSymbols[] = {"\u2663", "\u2666", "\u2665", "\u2660"}; // clubs, diamonds, hearts, spades
const char* const BackNames[] = {"Crown Royal", "Butterfly", "Starlet", "Fractal Design",
                                 "Happy Face", "Grey Design", "Yellow Dashes"};

QImage TakeFromClipboard()
{
    return clipboard::GameClipboardOf(QGuiApplication::instance())->Picture().image;
}

} // namespace

// With the constants above this is 1039 x 614: 20 + 12 * 79 + 71 across and 20 + 20 + 4 * 116 + 96
// + 14 down.
QSize ContactSheetSize()
{
    return {2 * Margin + (Columns - 1) * ColumnStep + CardWidth,
            2 * Margin + TitleHeight + (Rows - 1) * RowStep + CardHeight + LabelHeight};
}

ContactSheet MakeContactSheet(game::CardLibrary& library)
{
    ContactSheet result;
    for (int code = 1; code <= 52; ++code) {
        library.GetCard(static_cast<int16_t>(code));
        // Codes run through a suit before the next begins: code 14 gives rank 0 and suit 1, the
        // ace of diamonds.
        const QString name = QString::fromUtf8(RankNames[(code - 1) % 13]) + QString::fromUtf8(SuitSymbols[(code - 1) / 13]);
        result.pictures.push_back({QStringLiteral("%1  %2").arg(code).arg(name), TakeFromClipboard()});
    }
    for (int design = 1; design <= 7; ++design) {
        library.GetCardBack(static_cast<int16_t>(design));
        result.pictures.push_back({QString::fromUtf8(BackNames[design - 1]), TakeFromClipboard()});
    }
    library.GetCardMisc(1);
    result.pictures.push_back({QStringLiteral("Empty deck"), TakeFromClipboard()});
    library.GetCardMisc(2);
    result.pictures.push_back({QStringLiteral("Empty place"), TakeFromClipboard()});

    // A null picture reports ratio 1, so a failed call does not affect the sheet.
    qreal dpr = 1.0;
    for (const SheetPicture& picture : result.pictures)
        dpr = std::max(dpr, picture.image.devicePixelRatio());

    const QSize size = ContactSheetSize();
    QImage sheet(qRound(size.width() * dpr), qRound(size.height() * dpr), QImage::Format_RGB32);
    // Set before the painter opens, so that all drawing below is in logical units at any ratio.
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(0, 128, 0));

    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont title;
    title.setPixelSize(13);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(Margin, Margin, size.width() - 2 * Margin, TitleHeight - 4), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Card library %1: 52 faces, 7 backs, 2 table pictures at %2x")
                   .arg(library.CardVersion())
                   .arg(dpr));

    QFont label;
    label.setPixelSize(10);
    p.setFont(label);
    for (std::size_t i = 0; i < result.pictures.size(); ++i) {
        const int index = static_cast<int>(i);
        // The first 52 entries fill four rows of 13; the rest share row 4, so the first back
        // (index 52) lands in column 0 and the empty deck (index 59) in column 7.
        const int row = index < 52 ? index / 13 : 4;
        const int col = index < 52 ? index % 13 : index - 52;
        const QPoint at(Margin + col * ColumnStep, Margin + TitleHeight + row * RowStep);
        const SheetPicture& picture = result.pictures[i];
        // A call that left no image shows as a red crossed-out frame, keeping its place and label.
        if (picture.image.isNull()) {
            p.setPen(QPen(Qt::red, 2));
            p.drawRect(QRect(at, QSize(CardWidth, CardHeight)));
            p.drawLine(at, at + QPoint(CardWidth, CardHeight));
        } else {
            p.drawImage(at, picture.image);
        }
        p.setPen(Qt::white);
        // Three units wider than the card on each side, which still leaves two of the eight
        // between neighbouring labels.
        p.drawText(QRect(at.x() - 3, at.y() + CardHeight + 1, CardWidth + 6, LabelHeight), Qt::AlignCenter,
                   picture.label);
    }
    p.end();
    result.sheet = sheet;
    return result;
}

} // namespace cardlib
