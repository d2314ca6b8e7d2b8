#pragma once

#include <QString>

namespace platform {

// The folder that holds corvelle.ini. Beside the program, unless this build is for
// a system-wide install (CORVELLE_SETTINGS_IN_DATA_HOME), whose program folder
// belongs to root and every account: there each player has the file in their
// own $XDG_DATA_HOME/corvelle (~/.local/share/corvelle). Decided when building.
QString SettingsFolder(const QString& programDir);

// The player's data folder: $XDG_DATA_HOME when that is an absolute path,
// otherwise ~/.local/share.
QString DataHome();

// Creates the folder of a settings file that is about to be written where that
// folder is the player's data folder, so it appears on the first save rather than
// at start-up. Beside the program it does nothing: that folder is the program's.
// A failure is left to the write that follows, which then fails as any other.
void MakeSettingsFolder(const QString& settingsFile);

} // namespace platform
