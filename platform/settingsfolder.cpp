#include "platform/settingsfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

namespace platform {

QString DataHome()
{
    // A relative XDG_DATA_HOME would put the data wherever the game was started
    // from; the XDG rules say to ignore it.
    const QString set = qEnvironmentVariable("XDG_DATA_HOME");
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return QDir::cleanPath(set);
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString SettingsFolder(const QString& programDir)
{
#ifdef CORVELLE_SETTINGS_IN_DATA_HOME
    Q_UNUSED(programDir);
    return DataHome() + QStringLiteral("/corvelle");
#else
    return programDir;
#endif
}

void MakeSettingsFolder(const QString& settingsFile)
{
#ifdef CORVELLE_SETTINGS_IN_DATA_HOME
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
#else
    // The program's own folder: if it has gone, so has the program, and nothing
    // of ours belongs in a folder made again in its place.
    Q_UNUSED(settingsFile);
#endif
}

} // namespace platform
