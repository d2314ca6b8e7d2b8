/*
 * Loads the card library from a folder through LoadedCardLibrary::Load and checks both outcomes: a
 * usable object, or null with a message in the caller's error string. The successful loads then
 * call through to CardVersion and CardValue, while the refused ones compare the message with the
 * path and the reason. The folders come from three sources: the build's output, the prepared
 * libraries that TestLibs locates, and temporary folders filled on the spot. One test changes the
 * working directory, which the whole process shares, and puts it back at its end.
 */
#include "cardlib/loader.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using cardlib::LoadedCardLibrary;

// The macro must expand to a string literal, because the slash is joined to it at compile time.
// The folder name is read as Latin-1.
QString TestLibs(const char* folder)
{
    return QStringLiteral(CORVELLE_TESTLIBS_DIR "/") + QLatin1String(folder);
}

TEST(CardLoader, BindsTheBuiltLibraryAndReportsVersion101)
{
    QString error;
    auto library = LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    ASSERT_NE(library, nullptr) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(library->CardVersion(), 101);
}

// Everything but the five calls stays inside the library, so no painter or cache
// of ours can clash with a symbol of the program or of another library.
TEST(CardLoader, LibraryExportsExactlyTheFiveCalls)
{
    QProcess nm;
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"),
                                    QStringLiteral(CORVELLE_BIN_DIR "/libvbcards.so")});
    // A tool that cannot be started also ends here, since waitForFinished returns false when the
    // process never ran.
    ASSERT_TRUE(nm.waitForFinished());
    ASSERT_EQ(nm.exitCode(), 0) << nm.readAllStandardError().toStdString();

    // The linker's own markers of the data segment are in every shared object.
    const QSet<QString> markers = {"__bss_start", "_edata", "_end"};
    QSet<QString> exported;
    for (const QByteArray& line : nm.readAllStandardOutput().split('\n')) {
        // A defined symbol prints as address, type and name, so three fields mark a usable line.
        // simplified() first folds runs of blanks, which would otherwise split into empty fields.
        // The empty piece after the last newline gives a single field and is skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() == 3 && !markers.contains(QString::fromLatin1(fields[2])))
            exported.insert(QString::fromLatin1(fields[2]));
    }
    // The extra parentheses keep the commas of the braced list from being taken as separate macro
    // arguments.
    EXPECT_EQ(exported, (QSet<QString>{"CardVersion", "GetCard", "GetCardBack", "GetCardMisc", "CardValue"}));
}

// Codes run clubs, diamonds, hearts, spades, each Ace to King.
TEST(CardLoader, CardValueGivesEachRankToFourCodes)
{
    QString error;
    auto library = LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    ASSERT_NE(library, nullptr) << error.toStdString();

    std::map<int, int> codesPerRank;
    for (int code = 1; code <= 52; ++code) {
        const int rank = library->CardValue(static_cast<int16_t>(code));
        // Code 26 gives 25 % 13 + 1 = 13, the last card of its suit, and code 27 gives 26 % 13 + 1
        // = 1, the first of the next.
        EXPECT_EQ(rank, (code - 1) % 13 + 1) << "code " << code;
        // Asking again with the same code shows that the answer does not depend on the calls
        // before it.
        EXPECT_EQ(library->CardValue(static_cast<int16_t>(code)), rank) << "code " << code << " on a second call";
        ++codesPerRank[rank];
    }
    ASSERT_EQ(codesPerRank.size(), 13u);
    for (const auto& [rank, count] : codesPerRank)
        EXPECT_EQ(count, 4) << "rank " << rank;
    EXPECT_EQ(library->CardValue(1), 1);   // Ace of clubs
    EXPECT_EQ(library->CardValue(26), 13); // King of diamonds
    EXPECT_EQ(library->CardValue(40), 1);  // Ace of spades
}

TEST(CardLoader, CardValueOfNoCardIsOneValueOutsideTheRanks)
{
    QString error;
    auto library = LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    ASSERT_NE(library, nullptr) << error.toStdString();

    // The test does not fix the value itself. It must lie outside 1 to 13, so that it cannot pass
    // for a rank, and the codes below must all give the same one.
    const int empty = library->CardValue(0);
    EXPECT_TRUE(empty < 1 || empty > 13) << empty;
    EXPECT_EQ(library->CardValue(0), empty);
    // Codes 53 and 65 are here because the bare rank formula would accept them: 52 % 13 + 1 = 1
    // and 64 % 13 + 1 = 13. The last two are the ends of the int16_t range.
    for (const int16_t bad : {int16_t(-1), int16_t(-13), int16_t(53), int16_t(65), int16_t(-32768), int16_t(32767)})
        EXPECT_EQ(library->CardValue(bad), empty) << "code " << bad;
}

struct FailureCase {
    const char* name;
    QString directory; // empty: a fresh empty folder
    // A part of the message that tells this failure from the others. The path is checked
    // separately for each case.
    QString mustMention;
};

class CardLoaderFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(CardLoaderFailure, RefusesWithAMessageNamingTheFile)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // A temporary folder lives only as long as its test, so a case cannot carry its path and
    // leaves the field empty instead.
    const QString directory = GetParam().directory.isEmpty() ? empty.path() : GetParam().directory;

    QString error;
    auto library = LoadedCardLibrary::Load(directory, &error);
    EXPECT_EQ(library, nullptr);
    EXPECT_TRUE(error.contains(QDir(directory).absoluteFilePath(QStringLiteral("libvbcards.so")))) << error.toStdString();
    EXPECT_TRUE(error.contains(GetParam().mustMention)) << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CardLoaderFailure,
    testing::Values(
        FailureCase{"Missing", QString(), QStringLiteral("was not found")},
        FailureCase{"LacksAFunction", TestLibs("partial"), QStringLiteral("has no function GetCardMisc")}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(CardLoader, NotALibraryIsRefusedWithTheLoadersReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The file has the right name, so the search succeeds and the refusal has to come from the
    // attempt to load it.
    QFile junk(dir.filePath(QStringLiteral("libvbcards.so")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not an ELF file");
    junk.close();

    QString error;
    EXPECT_EQ(LoadedCardLibrary::Load(dir.path(), &error), nullptr);
    EXPECT_TRUE(error.contains(junk.fileName())) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("could not be loaded"))) << error.toStdString();
}

// The start-up refuses these; the loader only has to hand the number over.
TEST(CardLoader, ReportsWhateverVersionTheLibraryGives)
{
    for (const auto& [folder, version] : {std::pair{"v100", 100}, std::pair{"v102", 102}}) {
        QString error;
        auto library = LoadedCardLibrary::Load(TestLibs(folder), &error);
        ASSERT_NE(library, nullptr) << folder << ": " << error.toStdString();
        EXPECT_EQ(library->CardVersion(), version) << folder;
    }
}

// Qt would try a "haswell" subfolder first on machines with AVX2; a library there
// must never stand in for the one beside the program.
TEST(CardLoader, BindsOnlyTheFileItNames)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("haswell")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVELLE_BIN_DIR "/libvbcards.so"), dir.filePath(QStringLiteral("libvbcards.so"))));
    ASSERT_TRUE(QFile::copy(TestLibs("v102") + QStringLiteral("/libvbcards.so"),
                            dir.filePath(QStringLiteral("haswell/libvbcards.so"))));

    QString error;
    auto library = LoadedCardLibrary::Load(dir.path(), &error);
    // Two outcomes pass. Either the file in the folder itself is bound and reports 101, or the
    // load is refused with a message naming the file in the subfolder. Binding the subfolder's
    // copy would report 102 and fail.
    if (library != nullptr) {
        EXPECT_EQ(library->CardVersion(), 101);
    } else {
        EXPECT_TRUE(error.contains(dir.filePath(QStringLiteral("haswell/libvbcards.so")))) << error.toStdString();
    }
}

// A library in the working directory, or a relative folder that would resolve
// against it, must never be picked up.
TEST(CardLoader, NeverLooksInTheWorkingDirectory)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString before = QDir::currentPath();
    // From here on the real library sits in the working directory, so a lookup that fell back to
    // it would succeed and fail the test.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral(CORVELLE_BIN_DIR)));

    QString error;
    EXPECT_EQ(LoadedCardLibrary::Load(empty.path(), &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("was not found"))) << error.toStdString();
    // The empty string and the dot would both resolve to the folder that holds the real library,
    // so a null result shows they were refused and not merely fruitless.
    for (const QString& relative : {QString(), QStringLiteral("."), QStringLiteral("bin")}) {
        // Without this, the message of the previous round could satisfy the check below.
        error.clear();
        EXPECT_EQ(LoadedCardLibrary::Load(relative, &error), nullptr) << relative.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
    QDir::setCurrent(before);
}

} // namespace
