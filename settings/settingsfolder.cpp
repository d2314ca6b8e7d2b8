#include "settings/settingsfolder.h"

#include "files/files.h"

#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace platform {

QString SettingsFolder(const QString& programDir)
{
#ifdef CORVELLE_SETTINGS_IN_DATA_HOME
    Q_UNUSED(programDir);
    return files::DataHome() + QStringLiteral("/corvelle");
#else
    return programDir;
#endif
}

bool SettingsFolderUsable(const QString& settingsFile, bool forSave)
{
#ifdef CORVELLE_SETTINGS_IN_DATA_HOME
    // Never made afresh: a folder in the way may hold the player's own file.
    const QString folder = QFileInfo(settingsFile).absolutePath();
    if (!forSave && !QFileInfo::exists(folder))
        return true; // nothing to read yet, and nothing made for a read
    return files::OwnFolder(folder, forSave ? files::Create::IfMissing : files::Create::No);
#else
    // The program's own folder: if it has gone, so has the program, and nothing
    // of ours belongs in a folder made again in its place.
    Q_UNUSED(settingsFile);
    Q_UNUSED(forSave);
    return true;
#endif
}

} // namespace platform
