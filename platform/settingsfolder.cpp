#include "platform/settingsfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

namespace platform {

QString SettingsFolder(const QString& programDir)
{
#ifdef CORVELLE_SETTINGS_IN_DATA_HOME
    Q_UNUSED(programDir);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/corvelle");
#else
    return programDir;
#endif
}

void MakeSettingsFolder(const QString& settingsFile)
{
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
}

} // namespace platform
