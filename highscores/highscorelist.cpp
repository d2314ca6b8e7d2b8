#include "highscores/highscorelist.h"

#include "settings/profile.h"
#include "settings/settingsfolder.h"

#include <QString>

#include <cstddef>

namespace highscores {
namespace {

// Names come back through a buffer of 30 characters, terminator included.
constexpr int NameBufferSize = 30;

QString Section()
{
    return QString::fromLatin1(HighScoreSection);
}

QString NoEntry()
{
    return QString::fromLatin1(NoEntryName);
}

} // namespace

HighScoreList::HighScoreList(const QString& settingsDir)
    : path_(platform::ResolveProfilePath(settingsDir, QString::fromLatin1(HighScoreFile)))
{
    HighNames.fill(NoEntry());
    HighScores.fill(0);
}

void HighScoreList::LoadHighScores()
{
    if (!platform::SettingsFolderUsable(path_, false))
        return;
    const platform::ProfileFile file(path_);
    for (std::size_t i = 0; i < HighNames.size(); ++i) {
        const QString n = QString::number(i + 1);
        HighNames[i] = file.GetString(Section(), QStringLiteral("Name") + n, NoEntry(), NameBufferSize);
        HighScores[i] = file.GetInt16(Section(), QStringLiteral("Score") + n, 0);
    }
}

void HighScoreList::SaveHighScores() const
{
    // Key by key in the order Name1, Score1, Name2, ..., then one atomic write, so
    // the file holds either the old list or the whole new one. A failed write
    // leaves the old file and the list in memory as they are; the next save of the
    // file in this run (this list's or a window's place) writes the list too.
    if (!platform::SettingsFolderUsable(path_, true))
        return;
    platform::ProfileFile file(path_);
    for (std::size_t i = 0; i < HighNames.size(); ++i) {
        const QString n = QString::number(i + 1);
        file.SetString(Section(), QStringLiteral("Name") + n, HighNames[i]);
        file.SetString(Section(), QStringLiteral("Score") + n, QString::number(HighScores[i]));
    }
    file.Commit();
}

} // namespace highscores
