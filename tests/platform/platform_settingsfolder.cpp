// Built with the system-wide choice switched on, whatever this build's own choice.
#include "platform/settingsfolder.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// Restores one environment variable when the test ends.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , old_(qgetenv(name))
    {
    }
    ~ScopedEnv() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(SettingsFolder, SystemWideInstallKeepsTheFileInThePlayersDataFolder)
{
    QTemporaryDir tmp;
    ScopedEnv home("HOME");
    ScopedEnv dataHome("XDG_DATA_HOME");
    const QString programDir = QStringLiteral("/usr/lib/corvelle");

    qputenv("HOME", tmp.filePath(QStringLiteral("home")).toUtf8());
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(platform::SettingsFolder(programDir), tmp.filePath(QStringLiteral("home/.local/share/corvelle")));

    qputenv("XDG_DATA_HOME", tmp.filePath(QStringLiteral("data")).toUtf8());
    EXPECT_EQ(platform::SettingsFolder(programDir), tmp.filePath(QStringLiteral("data/corvelle")));

    // Relative, empty or "." would depend on where the game was started from.
    for (const char* relative : {"data", "./data", ".", ""}) {
        SCOPED_TRACE(relative);
        qputenv("XDG_DATA_HOME", relative);
        EXPECT_EQ(platform::SettingsFolder(programDir), tmp.filePath(QStringLiteral("home/.local/share/corvelle")));
    }
}

// The player's data folder need not exist yet: it appears with the first save,
// not when the file is merely read at start-up.
TEST(SettingsFolder, SystemWideInstallMakesThePlayersFolderForASave)
{
    QTemporaryDir tmp;
    const QString file = tmp.filePath(QStringLiteral("share/corvelle/corvelle.ini"));
    platform::MakeSettingsFolder(file);
    EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("share/corvelle"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(file));
}

} // namespace
