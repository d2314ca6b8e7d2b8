#pragma once

// The picture the card library's last drawing call left on the game's own
// clipboard, read as the window reads it.

#include "clipboard/gameclipboard.h"

#include <QCoreApplication>
#include <QImage>

inline QImage HandedOverPicture()
{
    clipboard::GameClipboard* held = clipboard::GameClipboardOf(QCoreApplication::instance());
    return held != nullptr ? held->Picture().image : QImage();
}
