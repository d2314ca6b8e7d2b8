#pragma once

#include <vector>

#include <QImage>
#include <QSize>
#include <QString>

namespace game {
class CardLibrary;
}

namespace cardlib {

struct SheetPicture {
    QString label;
    QImage image; // as taken from the game's clipboard; null when it held none
};

struct ContactSheet {
    QImage sheet;
    std::vector<SheetPicture> pictures; // 52 faces, 7 backs, 2 table pictures
};

// Logical size of the sheet; the image itself is this times the pictures' ratio.
QSize ContactSheetSize();

// Makes every drawing call of the library in turn and lays out what each one left
// on the game's clipboard, labelled, on the green table.
ContactSheet MakeContactSheet(game::CardLibrary& library);

} // namespace cardlib
