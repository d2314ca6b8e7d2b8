#pragma once

#include <QString>

namespace platform {

// The folder that holds corvelle.ini. Beside the program, unless this build is for
// a system-wide install (CORVELLE_SETTINGS_IN_DATA_HOME), whose program folder
// belongs to root and every account: there each player has the file in their
// own $XDG_DATA_HOME/corvelle (~/.local/share/corvelle). Decided when building.
QString SettingsFolder(const QString& programDir);

// Creates the folder of a settings file that is about to be written, so the
// player's data folder appears on the first save rather than at start-up. A
// failure is left to the write that follows, which then fails as any other.
void MakeSettingsFolder(const QString& settingsFile);

} // namespace platform
