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

// Beside the program the folder is the program's own: when it has gone (removed
// while the game ran), neither side's save makes it again or writes anything.
TEST(PlacementSharedFile, NoSaveOfEitherSideMakesTheProgramFolderAgain)
{
    const struct {
        const char* name;
        std::function<void(const winutil::WindowPlaces&, highscores::HighScoreList&)> save;
    } cases[] = {
        {"window place",
         [](const winutil::WindowPlaces& places, highscores::HighScoreList&) {
             places.PutPlacementValue(QStringLiteral("WindowLeft"), 1500);
         }},
        {"top ten", [](const winutil::WindowPlaces&, highscores::HighScoreList& list) { list.SaveHighScores(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir base;
        const QString folder = base.filePath(QStringLiteral("lib/corvelle"));
        const winutil::WindowPlaces places(folder, QStringLiteral("corvelle"));
        highscores::HighScoreList list(folder);
        list.LoadHighScores();
        c.save(places, list);
        EXPECT_TRUE(QDir(base.path()).isEmpty());
    }
}

} // namespace
