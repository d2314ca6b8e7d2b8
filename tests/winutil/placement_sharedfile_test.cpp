#include "highscores/highscorelist.h"
#include "winutil/placement.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window places and the top-ten list share one file; each side's writes
// must leave the other's section byte for byte.
TEST(PlacementSharedFile, EachSideLeavesTheOtherSectionAlone)
{
    QTemporaryDir dir;
    const winutil::WindowPlaces places(dir.path(), QStringLiteral("corvelle"));
    highscores::HighScoreList list(dir.path());
    ASSERT_EQ(places.path(), list.path());

    places.PutPlacementValue(QStringLiteral("WindowLeft"), 1200);
    places.PutPlacementValue(QStringLiteral("WindowTop"), -15);
    const QByteArray placementsOnly = ReadAll(places.path());

    list.HighNames[0] = QStringLiteral("Ann");
    list.HighScores[0] = 364;
    list.SaveHighScores();
    const QByteArray withScores = ReadAll(places.path());
    ASSERT_TRUE(withScores.startsWith(placementsOnly));
    const QByteArray scoreSection = withScores.sliced(placementsOnly.size());
    EXPECT_TRUE(scoreSection.startsWith("[High Scores]\r\nName1=Ann\r\nScore1=364\r\n"));

    // A new key and a replaced key in the placement section.
    places.PutPlacementValue(QStringLiteral("HelpLeft"), 300);
    places.PutPlacementValue(QStringLiteral("WindowLeft"), -40000);
    const QByteArray after = ReadAll(places.path());
    EXPECT_EQ(after, QByteArray("[Corvelle]\r\nWindowLeft=-40000\r\nWindowTop=-15\r\nHelpLeft=300\r\n") + scoreSection);

    // Saving the list again touches nothing outside its own section.
    list.SaveHighScores();
    EXPECT_EQ(ReadAll(places.path()), after);
}

// A player's data folder need not exist yet: it appears with the first save of
// either side, not when the file is merely read at start-up.
TEST(PlacementSharedFile, TheFirstSaveOfEitherSideCreatesTheMissingFolder)
{
    const struct {
        const char* name;
        std::function<void(const winutil::WindowPlaces&, highscores::HighScoreList&)> save;
        QByteArray expectedStart;
    } cases[] = {
        {"window place",
         [](const winutil::WindowPlaces& places, highscores::HighScoreList&) {
             places.PutPlacementValue(QStringLiteral("WindowLeft"), 1500);
         },
         "[Corvelle]\r\nWindowLeft=1500\r\n"},
        {"top ten",
         [](const winutil::WindowPlaces&, highscores::HighScoreList& list) { list.SaveHighScores(); },
         "[High Scores]\r\nName1=No Entry\r\nScore1=0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("share/corvelle"));
        const winutil::WindowPlaces places(folder, QStringLiteral("corvelle"));
        highscores::HighScoreList list(folder);
        list.LoadHighScores();
        EXPECT_EQ(places.GetPlacementValue(QStringLiteral("WindowLeft"), -1), -1);
        ASSERT_FALSE(QDir(base.filePath(QStringLiteral("share"))).exists());

        c.save(places, list);
        EXPECT_EQ(places.path(), folder + QStringLiteral("/corvelle.ini"));
        EXPECT_TRUE(ReadAll(places.path()).startsWith(c.expectedStart));
    }
}

} // namespace
