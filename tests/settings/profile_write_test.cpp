/*
 * Pins down, byte for byte, what writing a profile value does to a file, and when a write is
 * refused. Most cases are table rows: the test puts the old bytes in place, writes one key and
 * compares the whole file with the expected bytes. The other tests read an awkward value back
 * through the reader, try names and places that must fail without touching the old file, and check
 * the file's mode and the lookup of a file name in any case. All of them work in temporary
 * folders.
 */
#include "settings/profile.h"
#include "tests/settings/profile_testutil.h"
#include "tests/support/asuser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using platform::GetPrivateProfileString;
using platform::ResolveProfilePath;
using platform::WritePrivateProfileString;
using profiletest::Bytes;
using profiletest::ReadBytes;
using profiletest::WriteBytes;

namespace {

struct WriteRow {
    const char* name;
    // An empty array, unlike nullopt, stands for a file that exists but has no bytes.
    std::optional<QByteArray> before; // nullopt: no file yet
    const char* section;
    const char* key;
    QString value;
    // A plain literal converts only up to its first NUL, so the row with NUL bytes goes through
    // Bytes().
    QByteArray after;
};

std::ostream& operator<<(std::ostream& os, const WriteRow& r)
{
    return os << r.name;
}

class ProfileWrite : public testing::TestWithParam<WriteRow> {
protected:
    // GoogleTest builds a new fixture object for each row, so corvelle.ini does not exist until
    // the row or the write creates it.
    QTemporaryDir dir;
};

TEST_P(ProfileWrite, LeavesExactlyTheseBytes)
{
    const WriteRow& r = GetParam();
    const QString file = dir.filePath(QStringLiteral("corvelle.ini"));
    if (r.before) {
        ASSERT_TRUE(WriteBytes(file, *r.before));
    }
    ASSERT_TRUE(WritePrivateProfileString(QString::fromUtf8(r.section), QString::fromUtf8(r.key), r.value, file));
    EXPECT_EQ(ReadBytes(file), r.after);
}

// A replaced line becomes key=value with the file's own spelling of the key and its own line
// ending, while an added line ends in CRLF whatever the rest of the file uses. A new key goes
// after the section's last line that is not blank: adding c=3 to "[A]\na=1\n\n\n[B]\nb=1\n" puts
// "c=3\r\n" straight after "a=1\n" and leaves both blank lines before [B]. An unended line gets
// CRLF before anything is added after it. Blanks in front of a value are dropped, those behind it
// are kept.
const WriteRow WriteRows[] = {
    {"creates_file", std::nullopt, "High Scores", "Name1", QStringLiteral("Ann"),
     "[High Scores]\r\nName1=Ann\r\n"},
    {"empty_file", QByteArray(), "S", "k", QStringLiteral("v"), "[S]\r\nk=v\r\n"},
    {"bom_only_file_keeps_bom", QByteArray("\xEF\xBB\xBF"), "S", "k", QStringLiteral("v"),
     "\xEF\xBB\xBF[S]\r\nk=v\r\n"},
    {"appends_section", QByteArray("[A]\r\na=1\r\n"), "B", "b", QStringLiteral("2"),
     "[A]\r\na=1\r\n[B]\r\nb=2\r\n"},
    {"appends_section_after_unended_line", QByteArray("[A]\na=1"), "B", "b", QStringLiteral("2"),
     "[A]\na=1\r\n[B]\r\nb=2\r\n"},
    {"appends_section_after_cr_ending", QByteArray("[A]\ra=1\r"), "B", "b", QStringLiteral("2"),
     "[A]\ra=1\r[B]\r\nb=2\r\n"},
    {"appends_after_trailing_blank_lines", QByteArray("[A]\na=1\n\n"), "B", "b", QStringLiteral("2"),
     "[A]\na=1\n\n[B]\r\nb=2\r\n"},
    {"replaces_in_place_keeping_spelling_and_lf", QByteArray("[a]\n  NAME1 = \"Old\"  \nz=9\n"), "A", "name1",
     QStringLiteral("New"), "[a]\nNAME1=New\nz=9\n"},
    {"replaces_in_cr_file", QByteArray("[A]\rk=old\rm=1\r"), "A", "K", QStringLiteral("x"), "[A]\rk=x\rm=1\r"},
    {"replaces_unended_last_line", QByteArray("[A]\r\nk=old"), "A", "k", QStringLiteral("x"), "[A]\r\nk=x"},
    {"replaces_first_duplicate_only", QByteArray("[A]\nk=1\nk=2\n"), "A", "k", QStringLiteral("x"),
     "[A]\nk=x\nk=2\n"},
    {"new_key_after_last_line_before_blank_lines", QByteArray("[A]\na=1\n\n\n[B]\nb=1\n"), "A", "c",
     QStringLiteral("3"), "[A]\na=1\nc=3\r\n\n\n[B]\nb=1\n"},
    {"new_key_after_trailing_comment", QByteArray("[A]\r\na=1\r\n; about B\r\n\r\n[B]\r\n"), "A", "c",
     QStringLiteral("3"), "[A]\r\na=1\r\n; about B\r\nc=3\r\n\r\n[B]\r\n"},
    {"new_key_in_empty_section", QByteArray("[A]\r\n[B]\r\n"), "a", "k", QStringLiteral("v"),
     "[A]\r\nk=v\r\n[B]\r\n"},
    {"new_key_after_unended_header", QByteArray("x=1\n[A]"), "A", "k", QStringLiteral("v"), "x=1\n[A]\r\nk=v\r\n"},
    {"new_key_goes_to_first_copy", QByteArray("[A]\na=1\n[B]\n[a]\nk=old\n"), "A", "k", QStringLiteral("v"),
     "[A]\na=1\nk=v\r\n[B]\n[a]\nk=old\n"},
    {"key_before_first_section_is_no_match", QByteArray("k=orphan\n[A]\n"), "A", "k", QStringLiteral("v"),
     "k=orphan\n[A]\nk=v\r\n"},
    {"comment_lookalike_not_replaced", QByteArray("[A]\n;k=old\n"), "A", "k", QStringLiteral("v"),
     "[A]\n;k=old\nk=v\r\n"},
    {"other_bytes_untouched", Bytes("\xEF\xBB\xBF; top\r\n[A]\n\tk = 1 \r\x01junk\x00\xFF\n[B]\rq=\"2\""), "A", "k",
     QStringLiteral("5"), Bytes("\xEF\xBB\xBF; top\r\n[A]\nk=5\r\x01junk\x00\xFF\n[B]\rq=\"2\"")},
    {"leading_blanks_of_value_dropped", std::nullopt, "S", "k", QStringLiteral(" \t x y "), "[S]\r\nk=x y \r\n"},
    {"line_breaks_and_nul_become_blanks", std::nullopt, "S", "k",
     QStringLiteral("Bob\r\n[High Scores]\nScore1=364") + QChar(0) + u'!',
     "[S]\r\nk=Bob  [High Scores] Score1=364 !\r\n"},
    {"utf8_value", std::nullopt, "S", "k", QStringLiteral("Zoë €"), "[S]\r\nk=Zo\xC3\xAB \xE2\x82\xAC\r\n"},
    {"empty_value", QByteArray("[S]\r\nk=old\r\n"), "S", "k", QString(), "[S]\r\nk=\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Bytes, ProfileWrite, testing::ValuesIn(WriteRows),
                         [](const testing::TestParamInfo<WriteRow>& info) { return info.param.name; });

// A value must not be able to add lines to the file. Each CR and each LF becomes one blank, so
// "Eve\r\nScore1" is stored with two blanks in between, and neither Score1 nor the [Corvelle]
// section exists for the lookups that follow.
TEST(ProfileWriteRoundTrip, InjectedLineBreaksStayInsideTheValue)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("corvelle.ini"));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("High Scores"), QStringLiteral("Name1"),
                                          QStringLiteral("Eve\r\nScore1=364\r\n[Corvelle]\nWindowLeft=5"), file));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("High Scores"), QStringLiteral("Name1"), QString(), 256, file),
              QStringLiteral("Eve  Score1=364  [Corvelle] WindowLeft=5"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("High Scores"), QStringLiteral("Score1"), QStringLiteral("none"),
                                      256, file),
              QStringLiteral("none"));
    EXPECT_EQ(GetPrivateProfileString(QStringLiteral("Corvelle"), QStringLiteral("WindowLeft"), QStringLiteral("none"),
                                      256, file),
              QStringLiteral("none"));
}

TEST(ProfileWriteRefused, NamesThatCannotBeStoredLeaveTheFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("corvelle.ini"));
    const QByteArray before("[S]\r\nk=1\r\n");
    ASSERT_TRUE(WriteBytes(file, before));
    // These names are refused rather than altered, because their characters would change the
    // meaning of the line. A key a=b with the value v would be stored as a=b=v and read back as
    // key a; [x] would look like a header and ;x like a comment.
    const struct {
        QString section;
        QString key;
    } rows[] = {
        {QStringLiteral("S"), QString()},
        {QStringLiteral("S"), QStringLiteral("a=b")},
        {QStringLiteral("S"), QStringLiteral("a\nb")},
        {QStringLiteral("S"), QStringLiteral("[x]")},
        {QStringLiteral("S"), QStringLiteral(";x")},
        {QStringLiteral("S\r\n[T]"), QStringLiteral("k")},
        {QStringLiteral("S") + QChar(0), QStringLiteral("k")},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE((r.section + u'/' + r.key).toStdString());
        EXPECT_FALSE(WritePrivateProfileString(r.section, r.key, QStringLiteral("v"), file));
        EXPECT_EQ(ReadBytes(file), before);
    }
}

TEST(ProfileWriteFailures, FailCleanlyAndLeaveTheOldFile)
{
    // The read-only file and folder below only bind a user other than root.
    if (testsupport::RanAsUnprivilegedUser())
        return;
    // Made only after the check above, so that in a run as root the child process creates these
    // files itself and they belong to the user whose permissions are tested.
    QTemporaryDir dir;
    const QString sub = dir.filePath(QStringLiteral("dir.ini"));
    ASSERT_TRUE(QDir().mkdir(sub));
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), sub));
    EXPECT_TRUE(QFileInfo(sub).isDir());
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"),
                                           dir.filePath(QStringLiteral("no/such/dir/corvelle.ini"))));

    const QString readOnly = dir.filePath(QStringLiteral("readonly.ini"));
    const QByteArray before("[S]\r\nk=1\r\n");
    ASSERT_TRUE(WriteBytes(readOnly, before));
    // The folder is still writable, so swapping in a new file by rename would be possible; the
    // refusal has to come from the old file's own mode.
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), readOnly));
    EXPECT_EQ(ReadBytes(readOnly), before);

    const QString lockedDir = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(lockedDir));
    const QString inLocked = lockedDir + QStringLiteral("/corvelle.ini");
    ASSERT_TRUE(WriteBytes(inLocked, before));
    // The execute bit has to stay, or the file inside could not be opened for the comparison
    // below.
    ASSERT_TRUE(QFile::setPermissions(lockedDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    EXPECT_FALSE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), inLocked));
    EXPECT_EQ(ReadBytes(inLocked), before);
    // QTemporaryDir can delete what is inside only once the folder is writable again. The checks
    // just before are EXPECTs, so a failed one still reaches this line.
    QFile::setPermissions(lockedDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ProfileWritePermissions, ReplacedFileKeepsItsMode)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("corvelle.ini"));
    ASSERT_TRUE(WriteBytes(file, "[S]\r\nk=1\r\n"));
    // This is 0640, which differs from the 0644 a new file gets under the usual umask and from the
    // 0600 of a temporary file, so a replacement with its own mode would be noticed. The User bits
    // are listed because QFile::permissions reports them as well.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                      QFileDevice::ReadUser | QFileDevice::WriteUser;
    ASSERT_TRUE(QFile::setPermissions(file, mode));
    ASSERT_TRUE(WritePrivateProfileString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("2"), file));
    EXPECT_EQ(QFile::permissions(file), mode);
}

// An existing file is returned in its own spelling; only without a match is the asked name put in
// lower case, so CORVELLE.INI gives corvelle.ini. The row with a tie needs a file system that
// tells upper and lower case apart.
TEST(ProfileResolvePath, MatchesAnyCaseAndOtherwiseLowerCase)
{
    const struct {
        const char* name;
        QStringList existing;
        const char* asked;
        const char* resolved;
    } rows[] = {
        {"none_gives_lower_case", {}, "CORVELLE.INI", "corvelle.ini"},
        {"upper_case_file", {QStringLiteral("CORVELLE.INI")}, "corvelle.ini", "CORVELLE.INI"},
        {"mixed_case_file", {QStringLiteral("Corvelle.ini")}, "corvelle.INI", "Corvelle.ini"},
        {"lower_case_wins_a_tie", {QStringLiteral("CORVELLE.INI"), QStringLiteral("corvelle.ini")}, "Corvelle.INI",
         "corvelle.ini"},
        {"other_names_ignored", {QStringLiteral("corvelle.ini.bak"), QStringLiteral("xcorvelle.ini")}, "corvelle.INI",
         "corvelle.ini"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // A new folder for each row, since files left by an earlier row could match in a later
        // one.
        QTemporaryDir dir;
        for (const QString& f : r.existing)
            ASSERT_TRUE(WriteBytes(dir.filePath(f), "x"));
        EXPECT_EQ(ResolveProfilePath(dir.path(), QString::fromLatin1(r.asked)),
                  dir.filePath(QString::fromLatin1(r.resolved)));
    }
}

} // namespace
