#pragma once

#include <QString>

namespace platform {

// The folder that holds corvelle.ini. Beside the program, unless this build is for
// a system-wide install (CORVELLE_SETTINGS_IN_DATA_HOME), whose program folder
// belongs to root and every account: there each player has the file in their
// own $XDG_DATA_HOME/corvelle (~/.local/share/corvelle). Decided when building.
QString SettingsFolder(const QString& programDir);

// Whether the settings file may be read and written where it is. Beside the
// program always: that folder is the program's. In the player's data folder only
// while it is the player's own (files::OwnFolder); a save about to be written
// (`forSave`) makes it first, so it appears on the first save rather than at
// start-up. When false the file is neither read nor saved, and the game plays on
// with its defaults and what it learns in the run.
bool SettingsFolderUsable(const QString& settingsFile, bool forSave);

} // namespace platform
