#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The font of every dialog and message box of the program.
QFont DialogFont();

// The caption's font in the title bars the program draws itself.
QFont OwnTitleBarFont();

// How wide a window must be for its title bar to show `caption` whole: the text
// in the title bar's font, and room for the window manager's buttons beside it.
int TitleTextWidth(const QString& caption);
int TitleBarButtonRoom();
inline int TitleBarWidth(const QString& caption)
{
    return TitleTextWidth(caption) + TitleBarButtonRoom();
}

} // namespace platform
