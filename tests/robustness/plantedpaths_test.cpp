// Something planted at each of the program's own paths (the face cache, its folder,
// the settings file, the runtime folder of the lock): the game still starts, a Deal
// still deals, and nothing is written into a folder that is not the player's own.
// Each start is a child process of this program with a watchdog, so a start that
// freezes fails the test instead of holding up the suite.

#include "cardlib/facecache.h"
#include "tests/mainwindow/table.h"
#include "tests/support/deckfaces.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// Runs one program in two roles, joined by this environment variable. The parameterised test
// builds a scratch tree, points HOME and the XDG folders into it, lets one entry of the table
// plant its obstacle, and then runs this same executable filtered down to the PlantedChild test.
// That child reads the variable, plants at its own settings file if told to, then starts and
// deals. The parent judges by exit code, printed output and a folder listing taken before and
// after, so planting must come before the first listing, and both before the child starts.
constexpr char SettingsVar[] = "CORVELLE_TEST_PLANTED_SETTINGS";

// stat follows links, so a link to a FIFO counts as well, while an ordinary file put in its place,
// or a path that is gone, gives false.
bool IsFifo(const QString& path)
{
    struct stat st {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

// What the child start plants at its own settings file, which lies in its
// program folder: "fifo", "link_to_fifo" or "device".
class PlantedChild : public tabletest::TableTest {};

TEST_F(PlantedChild, StartsAndDeals)
{
    const QString planted = qEnvironmentVariable(SettingsVar);
    // Unset and empty differ here: unset means an ordinary run of the suite and skips, while set
    // but empty means a child start with nothing to plant at the settings file.
    if (!qEnvironmentVariableIsSet(SettingsVar))
        GTEST_SKIP() << "run by the tests below";
    const QString ini = dir_.filePath(QStringLiteral("corvelle.ini"));
    const QString fifo = dir_.filePath(QStringLiteral("fifo"));
    if (planted == u"fifo") {
        ASSERT_EQ(mkfifo(QFile::encodeName(ini).constData(), 0600), 0);
    } else if (planted == u"link_to_fifo") {
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        ASSERT_TRUE(QFile::link(fifo, ini));
    } else if (planted == u"device") {
        ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), ini));
    }

    // The planting above has to be in place before the game starts, or the start would not meet
    // it.
    Start();
    ClickDeal();
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(game().Place[i], 0) << "place " << i << " was not dealt";
    ExpectPlacesMatchGame();
    if (!planted.isEmpty()) {
        // For the device it is enough that the link is still a link; IsFifo looks through the link
        // in the "link_to_fifo" case.
        EXPECT_TRUE(planted == u"device" ? QFileInfo(ini).isSymLink() : IsFifo(ini)) << "the settings file was replaced";
    }
}

// One case of the parameterised test. plant runs in the parent after the default environment is
// filled in, so it may override or remove entries; an empty result means that no folder is
// compared afterwards.
struct Planted {
    const char* name;
    bool needsRoot;
    // Plants its thing in the scratch folder and sets the child's environment;
    // returns the folder that must be left as it was, if any.
    std::function<QString(const QString& scratch, const QString& cacheName, QProcessEnvironment& env)> plant;
};

// GoogleTest prints a parameter through this operator, so failures show the case's name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Planted& p)
{
    return os << p.name;
}

bool Mkfifo(const QString& path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

// chmod, unlike the mode given when a folder is made, is not cut by the umask, so 0777 arrives
// whole. Handing a file to another user takes root, hence needsRoot in the cases that call this.
bool GiveAway(const QString& path, mode_t mode)
{
    const QByteArray name = QFile::encodeName(path);
    return chmod(name.constData(), mode) == 0 && chown(name.constData(), 65534, 65534) == 0;
}

// Only passes the word on: the settings file lies in the child's own folder, so the child does the
// planting. The empty result leaves no folder to compare.
QString Settings(QProcessEnvironment& env, const char* what)
{
    env.insert(QLatin1String(SettingsVar), QLatin1String(what));
    return {};
}

const Planted Plantings[] = {
    {"cache_file_fifo", false,
     [](const QString& s, const QString& name, QProcessEnvironment&) {
         QDir().mkpath(s + "/cache/corvelle");
         // Opening a FIFO for reading blocks until a writer appears, and none ever does here.
         Mkfifo(s + "/cache/corvelle/" + name);
         return QString();
     }},
    {"cache_folder_another_users", true,
     [](const QString& s, const QString& name, QProcessEnvironment&) {
         QDir().mkpath(s + "/cache/corvelle");
         Mkfifo(s + "/cache/corvelle/" + name);
         // Only the folder changes hands; the FIFO inside keeps its owner.
         GiveAway(s + "/cache/corvelle", 0777);
         return s + "/cache/corvelle";
     }},
    {"settings_fifo", false, [](const QString&, const QString&, QProcessEnvironment& env) { return Settings(env, "fifo"); }},
    {"settings_link_to_fifo", false,
     [](const QString&, const QString&, QProcessEnvironment& env) { return Settings(env, "link_to_fifo"); }},
    {"settings_link_to_device", false,
     [](const QString&, const QString&, QProcessEnvironment& env) { return Settings(env, "device"); }},
    {"runtime_unset", false,
     [](const QString&, const QString&, QProcessEnvironment& env) {
         env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
         return QString();
     }},
    {"runtime_a_file", false,
     [](const QString& s, const QString&, QProcessEnvironment& env) {
         QFile f(s + "/runtime-file");
         // Opening creates the file, so the variable names something that exists but is no folder.
         f.open(QIODevice::WriteOnly);
         env.insert(QStringLiteral("XDG_RUNTIME_DIR"), f.fileName());
         return QString();
     }},
    {"runtime_relative", false,
     [](const QString& s, const QString&, QProcessEnvironment& env) {
         QDir().mkpath(s + "/home/runtime");
         // Taken relative to the child's working folder this would be home/runtime, not the
         // default runtime folder beside home.
         env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QStringLiteral("runtime"));
         return s + "/home/runtime"; // the child runs in home
     }},
    {"runtime_another_users", true,
     [](const QString& s, const QString&, QProcessEnvironment& env) {
         QDir().mkpath(s + "/runtime-player");
         GiveAway(s + "/runtime-player", 0777);
         env.insert(QStringLiteral("XDG_RUNTIME_DIR"), s + "/runtime-player");
         return s + "/runtime-player";
     }},
};

class PlantedPathTest : public testing::TestWithParam<Planted> {};

TEST_P(PlantedPathTest, TheGameStartsDealsAndWritesNothingOutsideItsOwnFolders)
{
    const Planted& p = GetParam();
    if (p.needsRoot && geteuid() != 0)
        GTEST_SKIP() << "only root can make a folder of another user's";
    const QString system = decktest::DeckPath();
    ASSERT_FALSE(system.isEmpty()) << decktest::Missing;
    QTemporaryDir scratch;
    const QString s = scratch.path();
    // The cache file's name is worked out from this path below, so the child has to find the deck
    // at this very place for a planted cache file to be in its way.
    const QString deck = s + QStringLiteral("/data/carddecks/svg-standard/standard.svgz");
    for (const char* folder : {"data/carddecks/svg-standard", "nodata", "cache", "home", "runtime"})
        ASSERT_TRUE(QDir().mkpath(s + u'/' + QLatin1String(folder)));
    // The XDG rules want the runtime folder open to its owner alone, and mkpath leaves the mode to
    // the umask.
    ASSERT_EQ(chmod(QFile::encodeName(s + QStringLiteral("/runtime")).constData(), 0700), 0);
    ASSERT_TRUE(QFile::copy(system, deck));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), s + QStringLiteral("/data"));
    // An existing but empty folder, so that decks installed on the system stay out of the child's
    // search.
    env.insert(QStringLiteral("XDG_DATA_DIRS"), s + QStringLiteral("/nodata"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), s + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), s + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("HOME"), s + QStringLiteral("/home"));
    // Set but empty, so the child test runs instead of skipping; the settings cases overwrite it
    // with their word.
    env.insert(QLatin1String(SettingsVar), QString());
    const QString keep = p.plant(s, vbcards::CacheFileName(deck, qApp->devicePixelRatio()), env);
    const auto listing = [&keep] {
        // QDir::System is needed for FIFOs to be listed, and QDir::Hidden for dot files.
        return QDir(keep).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // Taken after planting, so a planted FIFO stands in both listings and does not count as a
    // change.
    const QStringList before = listing();

    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(s + QStringLiteral("/home"));
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=PlantedChild.StartsAndDeals")});
    // The watchdog: a start that waits on what was planted waits for good.
    const bool finished = child.waitForFinished(60000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const std::string output = child.readAll().toStdString();
    ASSERT_TRUE(finished) << p.name << ": the game froze\n" << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    // A skipped test, or a filter that matches nothing, also exits with 0; only this line proves
    // that the child really started and dealt.
    EXPECT_NE(output.find("[       OK ] PlantedChild.StartsAndDeals"), std::string::npos) << output;
    if (!keep.isEmpty()) {
        EXPECT_EQ(listing(), before) << "written into " << keep.toStdString();
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Paths, PlantedPathTest, testing::ValuesIn(Plantings),
                         [](const testing::TestParamInfo<Planted>& info) { return std::string(info.param.name); });

} // namespace
