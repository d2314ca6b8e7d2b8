// The batch profile file against the single functions: the same writes must
// leave the same bytes and the same reads must give the same values, whatever
// the file held before, and a file that cannot be read is never replaced.

#include "highscores/highscorelist.h"
#include "settings/profile.h"
#include "tests/support/files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::ProfileFile;

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// A literal with its NUL bytes.
template <std::size_t N>
QByteArray Bytes(const char (&s)[N])
{
    // N counts the NUL that ends the literal, so N - 1 drops that one alone. Passing the length
    // keeps the NUL bytes inside, as in the "junk" start, where a bare pointer would stop at the
    // first.
    return QByteArray(s, N - 1);
}

struct Start {
    std::string name;
    std::optional<QByteArray> bytes; // nullopt: no file
};

// The shared fixtures, and starts that put the list's section in awkward places.
std::vector<Start> Starts()
{
    std::vector<Start> starts{
        {"no_file", std::nullopt},
        {"empty", QByteArray()},
        {"bom_only", QByteArray("\xEF\xBB\xBF")},
        {"placement_only_unended", QByteArray("[Corvelle]\r\nWindowLeft=15")},
        {"list_between_sections_lf", QByteArray("[A]\na=1\n\n[high scores]\nscore3=9\nName1=x\n\n[B]\nb=2\n")},
        {"list_twice_cr", QByteArray("[High Scores]\rName2=two\r[X]\r[High Scores]\rName1=late\r")},
        {"list_header_unended", QByteArray("x=1\n[High Scores]")},
        {"indented_and_quoted", QByteArray("  [ High Scores ]  \r\n  NAME1 = \"Old\"  \r\n; c\r\n")},
        {"junk", Bytes("\x01\xFF[\r\n]\n=\r\r\n[High Scores\n\0zz=\xC3")},
    };
    // Sorting by name keeps the order the same from run to run. The seeded test picks a start by
    // its index, so adding or renaming a fixture can change which start a seed gets.
    const QDir fixtures(QStringLiteral(CORVELLE_SOURCE_DIR "/tests/settings/fixtures"));
    for (const QString& f : fixtures.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
        starts.push_back({f.toStdString(), ReadBytes(fixtures.filePath(f))});
    return starts;
}

struct Entry {
    QString name;
    int16_t score;
};

// Scores fall from 364 to -5, and the names include some that may not read back as written: one
// past the length limit, a null string, outer blanks, a line break. The loops below index the
// list's own arrays by this size.
const std::array<Entry, 10> List{{
    {QStringLiteral("Ann"), 364},
    {QStringLiteral("A name far longer than the twenty-nine characters"), 300},
    {QStringLiteral("Zoë Ångström €"), 250},
    {QString(), 120},
    {QStringLiteral("  padded  "), 100},
    {QStringLiteral("line\r\nbreak"), 90},
    {QStringLiteral("No Entry"), 0},
    {QStringLiteral("No Entry"), 0},
    {QStringLiteral("No Entry"), 0},
    {QStringLiteral("No Entry"), -5},
}};

const QString Section = QStringLiteral("High Scores");

TEST(ProfileFileBatch, TwentyWritesLeaveTheBytesOfTwentySingleWrites)
{
    for (const Start& start : Starts()) {
        SCOPED_TRACE(start.name);
        QTemporaryDir dir;
        const QString single = dir.filePath(QStringLiteral("single.ini"));
        const QString batch = dir.filePath(QStringLiteral("batch.ini"));
        if (start.bytes) {
            ASSERT_TRUE(WriteBytes(single, *start.bytes));
            ASSERT_TRUE(WriteBytes(batch, *start.bytes));
        }

        ProfileFile file(batch);
        // Both sides get the same keys in the same order, Name1, Score1, Name2 and so on, since
        // the place of a newly added key may depend on when it was written.
        for (std::size_t i = 0; i < List.size(); ++i) {
            const QString n = QString::number(i + 1);
            const QString score = QString::number(List[i].score);
            EXPECT_TRUE(platform::WritePrivateProfileString(Section, QStringLiteral("Name") + n, List[i].name, single));
            EXPECT_TRUE(platform::WritePrivateProfileString(Section, QStringLiteral("Score") + n, score, single));
            EXPECT_TRUE(file.SetString(Section, QStringLiteral("Name") + n, List[i].name));
            EXPECT_TRUE(file.SetString(Section, QStringLiteral("Score") + n, score));
        }
        EXPECT_TRUE(file.Commit());
        const std::optional<QByteArray> written = ReadBytes(single);
        // Without this check two missing files would compare equal, as nullopt equals nullopt.
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(ReadBytes(batch), written);

        // The store's own save is the batch, and its load reads the list back.
        QFile::remove(dir.filePath(QStringLiteral("corvelle.ini")));
        if (start.bytes) {
            ASSERT_TRUE(WriteBytes(dir.filePath(QStringLiteral("corvelle.ini")), *start.bytes));
        }
        highscores::HighScoreList saved(dir.path());
        // The fields are set without a load first, so the save has just List to write, and it must
        // match what the loop above wrote to give the same bytes.
        for (std::size_t i = 0; i < List.size(); ++i) {
            saved.HighNames[i] = List[i].name;
            saved.HighScores[i] = List[i].score;
        }
        saved.SaveHighScores();
        EXPECT_EQ(ReadBytes(dir.filePath(QStringLiteral("corvelle.ini"))), written);
        highscores::HighScoreList loaded(dir.path());
        loaded.LoadHighScores();
        for (std::size_t i = 0; i < List.size(); ++i) {
            // The expected name is read from the singly written file, since the long name is cut
            // by the size of 30. The default "?" is not the list's own "No Entry", so a key the
            // save left out fails here.
            EXPECT_EQ(loaded.HighNames[i], platform::GetPrivateProfileString(Section, QStringLiteral("Name%1").arg(i + 1),
                                                                             QStringLiteral("?"), 30, single))
                << i;
            EXPECT_EQ(loaded.HighScores[i], List[i].score) << i;
        }
    }
}

// Random writes and reads of a few sections and keys: after every write the
// batch reads what a fresh read of the singly written file gives, and in the end
// both files hold the same bytes. The seed is printed with any failure. Forty
// seeds in four runs of ten, side by side: every single write is a whole save.
class ProfileFileBatchSeeds : public testing::TestWithParam<unsigned> {};

TEST_P(ProfileFileBatchSeeds, RandomWritesAndReadsMatchTheSingleFunctions)
{
    // Some names differ from those in the starts only in case, as "corvelle" and [Corvelle], and
    // some begin another, as "N" does "New" and "k" does "k1", so a match by prefix would show.
    const QStringList sections{QStringLiteral("High Scores"), QStringLiteral("corvelle"), QStringLiteral("A"),
                               QStringLiteral("New"), QStringLiteral("N")};
    const QStringList keys{QStringLiteral("Name1"), QStringLiteral("score1"), QStringLiteral("k"),
                           QStringLiteral("k1"), QStringLiteral("WindowLeft"), QStringLiteral("after")};
    // Among the values are a null string, a number too low for 16 bits, outer blanks, and text
    // that looks like a key line or a section header.
    const QStringList values{QString(), QStringLiteral("1"), QStringLiteral("-70000"), QStringLiteral(" x y "),
                             QStringLiteral("a=b"), QStringLiteral("[B]"), QStringLiteral("Zoë")};
    const std::vector<Start> starts = Starts();
    for (unsigned seed = GetParam(); seed < GetParam() + 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        // For a given seed mt19937 yields the same numbers with each standard library, which the
        // distributions in <random> do not promise; a plain remainder keeps that. The list must
        // not be empty.
        const auto pick = [&rng](const QStringList& list) { return list[int(rng() % unsigned(list.size()))]; };
        const Start& start = starts[rng() % starts.size()];
        SCOPED_TRACE(start.name);
        QTemporaryDir dir;
        const QString single = dir.filePath(QStringLiteral("single.ini"));
        const QString batch = dir.filePath(QStringLiteral("batch.ini"));
        if (start.bytes) {
            ASSERT_TRUE(WriteBytes(single, *start.bytes));
            ASSERT_TRUE(WriteBytes(batch, *start.bytes));
        }
        ProfileFile file(batch);
        // The batch answers from its uncommitted state, the single functions from the file on
        // disk. The defaults "def" and 7 make a key that is missing on one side stand out.
        const auto expectSameRead = [&](const QString& s, const QString& k) {
            EXPECT_EQ(file.GetString(s, k, QStringLiteral("def"), 12),
                      platform::GetPrivateProfileString(s, k, QStringLiteral("def"), 12, single))
                << s.toStdString() << '/' << k.toStdString();
            EXPECT_EQ(file.GetInt16(s, k, 7), platform::GetPrivateProfileInt(s, k, 7, single));
            EXPECT_EQ(file.GetInt32(s, k, 7), platform::GetPrivateProfileInt32(s, k, 7, single));
        };
        // Stops at the first mismatch, as later steps would mostly repeat it. HasFailure looks at
        // the whole test, so the seeds after a failed one take no steps either.
        for (int step = 0; step < 25 && !HasFailure(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            const QString section = pick(sections);
            const QString key = pick(keys);
            const QString value = pick(values);
            ASSERT_EQ(file.SetString(section, key, value),
                      platform::WritePrivateProfileString(section, key, value, single));
            expectSameRead(section, key);
            // A second pair, mostly not the one just written, can show a write that disturbed
            // another key.
            expectSameRead(pick(sections), pick(keys));
        }
        for (const QString& s : sections)
            for (const QString& k : keys)
                expectSameRead(s, k);
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ(ReadBytes(batch), ReadBytes(single));
    }
}

// Each value starts a run of ten in the loop above: 1 to 10, 11 to 20, 21 to 30 and 31 to 40. Keep
// the gap here and the loop's 10 equal, or seeds are skipped or run twice.
INSTANTIATE_TEST_SUITE_P(Seeds, ProfileFileBatchSeeds, testing::Values(1u, 11u, 21u, 31u));

// A folder in the file's place cannot be read as a file by any user, root included, while root
// would get past a mode without read permission.
TEST(ProfileFileBatch, AFileThatCannotBeReadIsNeverReplaced)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("corvelle.ini"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ProfileFile file(folder);
    EXPECT_EQ(file.GetString(Section, QStringLiteral("Name1"), QStringLiteral("No Entry"), 30),
              QStringLiteral("No Entry"));
    EXPECT_FALSE(file.SetString(Section, QStringLiteral("Name1"), QStringLiteral("Ann")));
    // The refused write must not show in a later read: the answer is still the default and not
    // "Ann".
    EXPECT_EQ(file.GetString(Section, QStringLiteral("Name1"), QStringLiteral("No Entry"), 30),
              QStringLiteral("No Entry"));
    file.Commit();
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // Reads alone never write, not even the file that was missing.
    const QString missing = dir.filePath(QStringLiteral("missing.ini"));
    ProfileFile unread(missing);
    EXPECT_EQ(unread.GetInt16(Section, QStringLiteral("Score1"), 3), 3);
    // With nothing set, Commit has nothing to write and reports success, though there is no file.
    EXPECT_TRUE(unread.Commit());
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
