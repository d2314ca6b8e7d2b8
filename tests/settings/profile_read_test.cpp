/*
 * Checks what the profile readers return, as strings and as 16-bit and 32-bit integers, for files
 * that are well formed, odd, huge or unreadable. The string cases are table rows: a parameterised
 * test looks up one section and key in a fixture and compares the result with the row's value or
 * the default. The integer cases read one fixture at both widths to show where each one clamps.
 * The remaining tests write their own files into a temporary folder before reading them.
 */
#include "settings/profile.h"
#include "tests/settings/profile_testutil.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <ostream>

using platform::GetPrivateProfileInt;
using platform::GetPrivateProfileInt32;
using platform::GetPrivateProfileString;
using profiletest::FixturePath;
using profiletest::WriteBytes;

namespace {

// Not empty, so a row that expects an empty string can tell a stored empty value from the default.
// It is also long enough to show that the default is shortened like any value: with size 4 only
// "<de" is left.
const QString Def = QStringLiteral("<default>");

struct ReadRow {
    const char* name;
    const char* fixture;
    const char* section;
    const char* key;
    const char* expected; // nullptr: the default
    // Counts characters, not bytes, and includes one place for the end, so size n gives at most n
    // - 1 characters. Size 4 cuts "Zoë Ångström" to "Zoë", which is three characters though four
    // bytes in UTF-8; sizes 1, 0 and below give an empty string.
    int size = 256;
};

// GoogleTest prints a failing row through this operator; without it the struct would appear as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const ReadRow& r)
{
    return os << r.name;
}

class ProfileRead : public testing::TestWithParam<ReadRow> {};

TEST_P(ProfileRead, GivesTheExpectedValue)
{
    const ReadRow& r = GetParam();
    const QString got = GetPrivateProfileString(QString::fromUtf8(r.section), QString::fromUtf8(r.key), Def,
                                                r.size, FixturePath(r.fixture));
    EXPECT_EQ(got, r.expected ? QString::fromUtf8(r.expected) : Def);
}

// Section and key names match without regard to case, and the first match wins for both. Only the
// first equals sign splits a line, and quotes are removed only as a matching pair. In the
// Windows-1252 rows one bad byte changes the reading of the entire line: the last two characters
// of "invalid", U+00C3 and U+00A9, would be a single é in valid UTF-8, yet they come back as two.
const ReadRow ReadRows[] = {
    {"crlf_name", "platform_crlf.ini", "High Scores", "Name1", "Alice"},
    {"crlf_score", "platform_crlf.ini", "High Scores", "Score1", "57"},
    {"crlf_present_empty_is_not_default", "platform_crlf.ini", "High Scores", "Name2", ""},
    {"crlf_missing_key", "platform_crlf.ini", "High Scores", "Name3", nullptr},
    {"crlf_missing_section", "platform_crlf.ini", "Nowhere", "Name1", nullptr},
    {"crlf_key_of_other_section", "platform_crlf.ini", "High Scores", "WindowLeft", nullptr},
    {"crlf_negative", "platform_crlf.ini", "Corvelle", "WindowTop", "-15"},
    {"section_case", "platform_crlf.ini", "HIGH scores", "name1", "Alice"},
    {"key_before_first_section", "handedit_lf.ini", "", "orphan", nullptr},
    {"blanks_around_key_and_value", "handedit_lf.ini", "general", "Key", "spaced value"},
    {"double_quotes_keep_inner_blanks", "handedit_lf.ini", "general", "quoted", "  keeps inner blanks  "},
    {"single_quotes", "handedit_lf.ini", "general", "single", "single"},
    {"mismatched_quotes_stay", "handedit_lf.ini", "general", "mismatched", "\"half'"},
    {"lone_quote_stays", "handedit_lf.ini", "general", "onlyopen", "\""},
    {"empty_value", "handedit_lf.ini", "general", "empty", ""},
    {"key_ends_at_first_equals", "handedit_lf.ini", "general", "eqs", "a=b=c"},
    {"hash_is_no_comment", "handedit_lf.ini", "general", "# hash", "not a comment"},
    {"semicolon_comment", "handedit_lf.ini", "general", "; semi", nullptr},
    {"semicolon_comment_key", "handedit_lf.ini", "general", "semi", nullptr},
    {"no_inline_comments", "handedit_lf.ini", "general", "inline", "value ; not a comment"},
    {"tabs_and_control_blanks", "handedit_lf.ini", "general", "tabbed", "tab value"},
    {"indented_comment", "handedit_lf.ini", "general", "indented", nullptr},
    {"first_duplicate_key_wins", "handedit_lf.ini", "general", "dup", "first"},
    {"first_copy_of_section_wins", "handedit_lf.ini", "GENERAL", "KEY", "spaced value"},
    {"later_section_copy_ignored", "handedit_lf.ini", "general", "fresh", nullptr},
    {"line_without_equals", "handedit_lf.ini", "general", "noequals line", nullptr},
    {"indented_header", "handedit_lf.ini", "indented", "x", "1"},
    {"section_name_to_last_bracket", "handedit_lf.ini", "weird]name", "y", "2"},
    {"cr_endings", "cr_only.ini", "A", "k2", "two"},
    {"cr_endings_last_line_unended", "cr_only.ini", "B", "k1", "bee"},
    {"bom_skipped", "bom.ini", "Bom", "k", "v"},
    {"nul_ends_value", "nul.ini", "N", "k", "ab"},
    {"line_after_nul", "nul.ini", "N", "after", "ok"},
    {"nul_first_gives_empty", "nul.ini", "N", "z", ""},
    {"utf8_whole", "utf8.ini", "U", "name", "Zoë Ångström"},
    {"utf8_cut_on_character", "utf8.ini", "U", "name", "Zoë", 4},
    {"utf8_cut_multibyte", "utf8.ini", "U", "long", "€€", 3},
    {"size_one_is_empty", "utf8.ini", "U", "name", "", 1},
    {"size_zero_is_empty", "utf8.ini", "U", "name", "", 0},
    {"size_negative_is_empty", "utf8.ini", "U", "missing", "", -4},
    {"default_cut_too", "utf8.ini", "U", "missing", "<de", 4},
    // A line that is not UTF-8 reads as Windows-1252, every byte a character.
    {"invalid_utf8_reads_as_1252", "utf8.ini", "U", "invalid", "a\u00FFb\u00C3c\u00E2\u201Ad\u00C3\u00A9"},
    {"overlong_reads_as_1252", "utf8.ini", "U", "overlong", "\u00C0\u00AFx"},
    {"surrogate_reads_as_1252", "utf8.ini", "U", "surrogate", "\u00ED\u00A0\u20ACy"},
    {"truncated_sequence_reads_as_1252", "utf8.ini", "U", "cut", "ab\u00F0\u0178\u02DC"},
};

// The row's name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Fixtures, ProfileRead, testing::ValuesIn(ReadRows),
                         [](const testing::TestParamInfo<ReadRow>& info) { return info.param.name; });

struct IntRow {
    const char* key;
    int16_t expected16;
    int32_t expected32;
};

// A value that is present but does not begin with a number reads as 0, while an empty or missing
// one gives the default 99. Numbers out of range stop at the nearest limit instead of wrapping:
// 40000 stays 40000 in 32 bits but becomes 32767 in 16, where plain truncation would give -25536.
TEST(ProfileReadInt, ParsesLeadingSignAndDigitsAndClamps)
{
    const IntRow rows[] = {
        {"plain", 57, 57},
        {"neg", -12, -12},
        {"plus", 7, 7},
        {"lead", 42, 42},
        {"quotedblank", 13, 13},
        {"text", 0, 0},
        {"empty", 99, 99}, // an empty value gives the default
        {"missing", 99, 99},
        {"sign", 0, 0},
        {"hex", 0, 0},
        {"big16", 32767, 40000},
        {"small16", -32768, -40000},
        {"big32", 32767, std::numeric_limits<int32_t>::max()},
        {"min32", -32768, std::numeric_limits<int32_t>::min()},
        {"onlysign", 0, 0},
    };
    const QString file = FixturePath("ints.ini");
    for (const IntRow& r : rows) {
        SCOPED_TRACE(r.key);
        const QString key = QString::fromLatin1(r.key);
        EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("I"), key, 99, file), r.expected16);
        EXPECT_EQ(GetPrivateProfileInt32(QStringLiteral("I"), key, 99, file), r.expected32);
    }
}

TEST(ProfileReadInt, QuarterMegabyteOfDigitsClampsWithoutOverflow)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.ini"));
    // 1 << 18 is 262144 digits, far beyond any integer type, so the parser has to clamp while it
    // reads. The default of 1 differs from both limits, so a failed lookup cannot pass for a
    // clamped result.
    ASSERT_TRUE(WriteBytes(file, "[I]\npos=" + QByteArray(1 << 18, '9') + "\nneg=-" + QByteArray(1 << 18, '7') + "\n"));
    EXPECT_EQ(GetPrivateProfileInt32(QStringLiteral("I"), QStringLiteral("pos"), 1, file),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GetPrivateProfileInt32(QStringLiteral("I"), QStringLiteral("neg"), 1, file),
              std::numeric_limits<int32_t>::min());
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("I"), QStringLiteral("neg"), 1, file), -32768);
}

TEST(ProfileReadPaths, WhatCannotBeReadGivesTheDefault)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString unreadable = dir.filePath(QStringLiteral("unreadable.ini"));
    // The file holds the very key that is asked for, so reading it would give this value and not
    // the default.
    ASSERT_TRUE(WriteBytes(unreadable, "[S]\nk=secret\n"));
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    const QString empty = dir.filePath(QStringLiteral("empty.ini"));
    ASSERT_TRUE(WriteBytes(empty, QByteArray()));

    // The FIFO has no writer: a reader that opened it would block here.
    QStringList paths{dir.filePath(QStringLiteral("missing.ini")), dir.path(), fifo, empty};
    if (geteuid() != 0) // root reads whatever it likes
        paths << unreadable;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(GetPrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), Def, 64, path), Def);
        EXPECT_EQ(GetPrivateProfileInt32(QStringLiteral("S"), QStringLiteral("k"), -7, path), -7);
    }
}

// Large and hostile files: the reads must come back with the right values (the
// speed of these reads is measured in the benchmarks, not here).
TEST(ProfileReadBadFiles, LargeAndJunkFilesReadCorrectly)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* expected; // value of [Target] key
    };
    QByteArray junk(1 << 16, '\0');
    QRandomGenerator rng(20240611);
    for (char& c : junk)
        c = char(rng.bounded(256));
    QByteArray manySections;
    for (int i = 0; i < 5000; ++i)
        manySections += "[S" + QByteArray::number(i) + "]\r\nk=" + QByteArray::number(i) + "\r\n";
    // Up to the read limit: what the program could have written itself.
    const qsizetype nearLimit = platform::ReadLimit - 100;
    // The 100 bytes kept free below ReadLimit make room for the headers and keys that the cases
    // put around the bulk data; the largest such addition is 26 bytes, in filled_to_the_limit.
    const QByteArray fillerLine("filler=0123456789012345678901234567890123456789\n");
    QByteArray filler;
    while (filler.size() + fillerLine.size() < nearLimit)
        filler += fillerLine;
    // Except in only_junk, the bulk stands before the wanted key, so the reader has to get through
    // it first. The long header in megabyte_header has no closing bracket, and the section on the
    // next line must still be found.
    const Case cases[] = {
        {"junk", junk + "\n[Target]\nkey=found\n", "found"},
        {"only_junk", junk, nullptr},
        {"many_sections", manySections + "[Target]\r\nkey=last\r\n", "last"},
        {"filled_to_the_limit", "[Filler]\n" + filler + "[Target]\nkey=end\n", "end"},
        {"megabyte_line", "[Target]\nlong=" + QByteArray(nearLimit, 'x') + "\nkey=after\n", "after"},
        {"megabyte_header", "[" + QByteArray(nearLimit, 'y') + "\n[Target]\nkey=ok\n", "ok"},
        {"megabyte_of_line_ends", QByteArray(nearLimit, '\r') + "[Target]\nkey=ok\n", "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file takes the case's name, and the lookups after the loop open megabyte_line and
        // many_sections by those names, so a renamed case must be renamed there too.
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteBytes(file, c.bytes));
        const QString got = GetPrivateProfileString(QStringLiteral("Target"), QStringLiteral("key"), Def, 64, file);
        EXPECT_EQ(got, c.expected ? QString::fromLatin1(c.expected) : Def);
    }
    const QString big = dir.filePath(QStringLiteral("megabyte_line"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Target"), QStringLiteral("long"), Def, 1 << 21, big).size(),
              nearLimit);
    const QString many = dir.filePath(QStringLiteral("many_sections"));
    EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("s4321"), QStringLiteral("K"), -1, many), 4321);
}

} // namespace
