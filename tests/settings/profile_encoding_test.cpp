/*
 * Pins down how profile reads and writes treat Windows-1252, UTF-8 and UTF-16 settings files, byte
 * for byte. Each table row puts given bytes on disk, optionally makes one write, then reads values
 * back and compares the whole file with the bytes expected. Comparing bytes as well as values
 * catches a save that reads back correctly but re-encodes a neighbouring line. A separate test at
 * the end checks that integers are found in files of different encodings.
 */
#include "settings/profile.h"
#include "tests/settings/profile_testutil.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

using platform::GetPrivateProfileInt;
using platform::GetPrivateProfileString;
using platform::WritePrivateProfileString;
using profiletest::Bytes;
using profiletest::ReadBytes;
using profiletest::WriteBytes;

namespace {

// The text as a UTF-16 little-endian file with its byte-order mark.
QByteArray Utf16Le(const QString& text)
{
    // The mark is what tells the reader that the file is UTF-16 and which byte of each unit comes
    // first.
    QByteArray out("\xFF\xFE");
    // Works on UTF-16 units, not whole characters, so a lone surrogate such as 0xD800 goes into
    // the file unchanged. The low byte goes first: Ł, U+0141, becomes 41 01.
    for (const QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

// Section and key are UTF-8 literals that the test converts with fromUtf8; the value is already a
// QString and can hold what a row needs, control characters included.
struct Write {
    const char* section;
    const char* key;
    QString value;
};

struct Read {
    const char* section;
    const char* key;
    QString expected;
    // Buffer size in the old API's sense, with one place kept for the terminator: 4 gives "Jos"
    // from "José". A surrogate pair takes one place, so "Łukasz 😀", 8 characters in 9 UTF-16
    // units, still comes back whole with size 9.
    int size = 256;
};

struct EncodingRow {
    // Also becomes the test's name, so it must be unique in the table and hold just letters,
    // digits and underscores.
    const char* name;
    QByteArray before;
    std::optional<Write> write; // made before the reads
    std::vector<Read> reads;
    QByteArray after;           // the file's bytes after the write (or the reads)
};

// GoogleTest prints a parameter through this operator when a row fails. It must stay in the
// namespace of EncodingRow to be found.
std::ostream& operator<<(std::ostream& os, const EncodingRow& r)
{
    return os << r.name;
}

class ProfileEncoding : public testing::TestWithParam<EncodingRow> {
protected:
    // GoogleTest builds a new fixture for each row, so no row sees a file left by another.
    QTemporaryDir dir;
};

TEST_P(ProfileEncoding, ReadsAndWritesWithoutLosingACharacter)
{
    const EncodingRow& r = GetParam();
    const QString file = dir.filePath(QStringLiteral("corvelle.ini"));
    ASSERT_TRUE(WriteBytes(file, r.before));
    // A failed write ends the row at once, since the reads and the byte comparison below assume
    // that it happened.
    if (r.write) {
        ASSERT_TRUE(WritePrivateProfileString(QString::fromUtf8(r.write->section), QString::fromUtf8(r.write->key),
                                              r.write->value, file));
    }
    // These come after the write, so they show both the new value and its neighbours. "<default>"
    // as the result means that the key was not found, as for the commented-out Name2 in the UTF-16
    // row.
    for (const Read& read : r.reads) {
        EXPECT_EQ(GetPrivateProfileString(QString::fromUtf8(read.section), QString::fromUtf8(read.key),
                                          QStringLiteral("<default>"), read.size, file),
                  read.expected)
            << read.section << '/' << read.key;
    }
    // In rows without a write, this shows that reading leaves the file as it was.
    EXPECT_EQ(ReadBytes(file), r.after);
}

// The byte E9 followed by a line end is not valid UTF-8, which is what makes this line read as
// Windows-1252.
const QByteArray Cp1252List("[High Scores]\r\nName1=Jos\xE9\r\nScore1=57\r\n");
// One valid UTF-8 line and one that is not: each line is decoded by itself, so both names must
// read correctly from the same file.
const QByteArray Utf8AndCp1252("[High Scores]\r\nName1=Zo\xC3\xAB\r\nName2=Jos\xE9\r\n");

// Some expected bytes follow from how a line would be read back. "Ã©" in Windows-1252 is C3 A9,
// which would return as "é", so it is stored as C3 83 C2 A9. F4 90 80 80 lies beyond U+10FFFF, so
// that line is not UTF-8 and reads as four single-byte characters. Literals are split, as in
// "\x80" "5", because a hex escape would otherwise swallow the digit after it.
const EncodingRow EncodingRows[] = {
    {"cp1252_name_read", Cp1252List, std::nullopt,
     {{"High Scores", "Name1", QStringLiteral("José")}, {"High Scores", "Name1", QStringLiteral("Jos"), 4},
      {"High Scores", "Score1", QStringLiteral("57")}},
     Cp1252List},
    {"cp1252_ascii_score_leaves_the_name_byte", Cp1252List, Write{"High Scores", "Score1", QStringLiteral("364")},
     {{"High Scores", "Name1", QStringLiteral("José")}, {"High Scores", "Score1", QStringLiteral("364")}},
     "[High Scores]\r\nName1=Jos\xE9\r\nScore1=364\r\n"},
    {"cp1252_file_takes_a_name_that_fits_in_cp1252", Cp1252List,
     Write{"High Scores", "Name2", QStringLiteral("Zoë €5")},
     {{"High Scores", "Name1", QStringLiteral("José")}, {"High Scores", "Name2", QStringLiteral("Zoë €5")}},
     "[High Scores]\r\nName1=Jos\xE9\r\nScore1=57\r\nName2=Zo\xEB \x80" "5\r\n"},
    {"cp1252_file_takes_a_name_outside_cp1252_in_utf8",
     "[High Scores]\r\nName1=Jos\xE9\r\nName2=Ann\r\n[Corvelle]\r\nWindowLeft=\xC0\r\n",
     Write{"High Scores", "Name2", QStringLiteral("Łukasz")},
     {{"High Scores", "Name1", QStringLiteral("José")}, {"High Scores", "Name2", QStringLiteral("Łukasz")},
      {"Corvelle", "WindowLeft", QStringLiteral("À")}},
     "[High Scores]\r\nName1=Jos\xE9\r\nName2=\xC5\x81ukasz\r\n[Corvelle]\r\nWindowLeft=\xC0\r\n"},
    // Once a line is UTF-8 the file holds both, and new lines are UTF-8.
    {"mixed_file_takes_utf8", Utf8AndCp1252, Write{"High Scores", "Name3", QStringLiteral("Renée")},
     {{"High Scores", "Name1", QStringLiteral("Zoë")}, {"High Scores", "Name2", QStringLiteral("José")},
      {"High Scores", "Name3", QStringLiteral("Renée")}},
     Utf8AndCp1252 + "Name3=Ren\xC3\xA9" "e\r\n"},
    {"cp1252_bytes_that_pass_for_utf8_go_in_utf8", Cp1252List, Write{"High Scores", "Name1", QStringLiteral("Ã©")},
     {{"High Scores", "Name1", QStringLiteral("Ã©")}},
     "[High Scores]\r\nName1=\xC3\x83\xC2\xA9\r\nScore1=57\r\n"},
    {"undefined_cp1252_bytes_are_characters_too", "[S]\r\na=\x81\x8D\x8F\x90\x9D\r\n",
     Write{"S", "b", QStringLiteral("\u0081\u008D\u008F\u0090\u009D")},
     {{"S", "a", QStringLiteral("\u0081\u008D\u008F\u0090\u009D")},
      {"S", "b", QStringLiteral("\u0081\u008D\u008F\u0090\u009D")}},
     "[S]\r\na=\x81\x8D\x8F\x90\x9D\r\nb=\x81\x8D\x8F\x90\x9D\r\n"},
    {"cp1252_section_and_key_names", "[Caf\xE9]\r\nCl\xE9=1\r\n", Write{"CAFé", "clé", QStringLiteral("2")},
     {{"café", "CLé", QStringLiteral("2")}}, "[Caf\xE9]\r\nCl\xE9=2\r\n"},
    {"utf8_bom_file_stays_utf8", "\xEF\xBB\xBF[S]\r\na=Jos\xE9\r\n", Write{"S", "b", QStringLiteral("é")},
     {{"S", "a", QStringLiteral("José")}, {"S", "b", QStringLiteral("é")}},
     "\xEF\xBB\xBF[S]\r\na=Jos\xE9\r\nb=\xC3\xA9\r\n"},
    {"utf8_file_unchanged", "[High Scores]\r\nName1=Zo\xC3\xAB\r\n",
     Write{"High Scores", "Name2", QStringLiteral("José")},
     {{"High Scores", "Name1", QStringLiteral("Zoë")}, {"High Scores", "Name2", QStringLiteral("José")}},
     "[High Scores]\r\nName1=Zo\xC3\xAB\r\nName2=Jos\xC3\xA9\r\n"},
    {"ascii_file_takes_utf8", "[S]\r\na=1\r\n", Write{"S", "a", QStringLiteral("é")},
     {{"S", "a", QStringLiteral("é")}}, "[S]\r\na=\xC3\xA9\r\n"},
    {"utf8_validity_edges", "[S]\r\nfour=\xF0\x9F\x98\x80\r\nbeyond=\xF4\x90\x80\x80\r\n", std::nullopt,
     {{"S", "four", QStringLiteral("\U0001F600")}, {"S", "four", QStringLiteral("\U0001F600"), 2},
      {"S", "beyond", QStringLiteral("ô\u0090€€")}},
     "[S]\r\nfour=\xF0\x9F\x98\x80\r\nbeyond=\xF4\x90\x80\x80\r\n"},
    {"utf8_zero_width_no_break_space_kept", "[S]\r\nk=\xEF\xBB\xBFx\r\n", std::nullopt,
     {{"S", "k", QStringLiteral("\uFEFFx")}}, "[S]\r\nk=\xEF\xBB\xBFx\r\n"},
    {"utf16le_read", Utf16Le(QStringLiteral("[High Scores]\r\nName1 = \"José\"\r\n; Name2=x\r\n")), std::nullopt,
     {{"high scores", "NAME1", QStringLiteral("José")}, {"High Scores", "Name1", QStringLiteral("Jo"), 3},
      {"High Scores", "Name2", QStringLiteral("<default>")}},
     Utf16Le(QStringLiteral("[High Scores]\r\nName1 = \"José\"\r\n; Name2=x\r\n"))},
    {"utf16le_write_stays_utf16le", Utf16Le(QStringLiteral("[High Scores]\r\nName1=José\r\nScore1=57\r\n")),
     Write{"High Scores", "Name2", QStringLiteral("Łukasz \U0001F600")},
     {{"High Scores", "Name1", QStringLiteral("José")}, {"High Scores", "Name2", QStringLiteral("Łukasz \U0001F600")},
      {"High Scores", "Name2", QStringLiteral("Łukasz \U0001F600"), 9}},
     Utf16Le(QStringLiteral("[High Scores]\r\nName1=José\r\nScore1=57\r\nName2=Łukasz \U0001F600\r\n"))},
    {"utf16le_replace_and_new_section", Utf16Le(QStringLiteral("[High Scores]\r\nName1=José")),
     Write{"Corvelle", "WindowLeft", QStringLiteral("120")}, {{"Corvelle", "WindowLeft", QStringLiteral("120")}},
     Utf16Le(QStringLiteral("[High Scores]\r\nName1=José\r\n[Corvelle]\r\nWindowLeft=120\r\n"))},
    {"utf16le_lone_surrogate_and_odd_byte_kept",
     Utf16Le(QStringLiteral("[S]\r\nx=") + QChar(0xD800) + QStringLiteral("\r\n")) + 'A',
     Write{"S", "x2", QStringLiteral("v")}, {{"S", "x2", QStringLiteral("v")}},
     Utf16Le(QStringLiteral("[S]\r\nx=") + QChar(0xD800) + QStringLiteral("\r\nx2=v\r\n")) + 'A'},
    {"utf16be_read_and_write", Bytes("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0\xE9\0\n"), Write{"S", "k", QStringLiteral("Ł")},
     {{"S", "k", QStringLiteral("Ł")}}, Bytes("\xFE\xFF\0[\0S\0]\0\n\0k\0=\x01\x41\0\n")},
    {"ctrl_z_after_the_last_line_stays_last", "[High Scores]\r\nName1=Ann\r\n\x1A",
     Write{"High Scores", "Score1", QStringLiteral("57")},
     {{"High Scores", "Name1", QStringLiteral("Ann")}, {"High Scores", "Score1", QStringLiteral("57")}},
     "[High Scores]\r\nName1=Ann\r\nScore1=57\r\n\x1A"},
    {"ctrl_z_is_a_blank_around_keys_and_values", "[S]\r\n\x1A k\x1A=\x1A\"v \"\x1A\x1A", std::nullopt,
     {{"S", "k", QStringLiteral("v ")}, {"S", "\x1Ak", QStringLiteral("v ")}}, "[S]\r\n\x1A k\x1A=\x1A\"v \"\x1A\x1A"},
};

// The generator gives each test its row's name instead of an index, so a failing row can be picked
// out with a filter.
INSTANTIATE_TEST_SUITE_P(Encodings, ProfileEncoding, testing::ValuesIn(EncodingRows),
                         [](const testing::TestParamInfo<EncodingRow>& info) { return info.param.name; });

// The default is -1, so a key that is missed cannot pass for 57.
TEST(ProfileEncodingInt, NumbersReadInEveryEncoding)
{
    QTemporaryDir dir;
    // The first file has a Windows-1252 line before the number and a Ctrl+Z after it; the last is
    // big-endian and ends without a line break. Its literal is split after \0 because "\05" would
    // be a single octal escape.
    const QByteArray files[] = {
        "[S]\r\nn=Jos\xE9\r\nk= 57\x1A\r\n",
        Utf16Le(QStringLiteral("[S]\r\nk= 57\r\n")),
        Bytes("\xFE\xFF\0[\0S\0]\0\n\0k\0=\0" "5\0" "7"),
    };
    for (const QByteArray& bytes : files) {
        // Hex, because the raw bytes hold NULs and would not print readably in a failure message.
        SCOPED_TRACE(bytes.toHex().toStdString());
        const QString file = dir.filePath(QStringLiteral("n.ini"));
        ASSERT_TRUE(WriteBytes(file, bytes));
        EXPECT_EQ(GetPrivateProfileInt(QStringLiteral("S"), QStringLiteral("k"), -1, file), 57);
    }
}

} // namespace
