// The one atomic write, through both files the program writes with it: the
// settings file and the face cache. A write that fails or is cut short at any
// step leaves the old file byte for byte; what a write cut short left is cleared
// by the next one, unless another process is still writing it.

#include "cardlib/facecache.h"
#include "cardlib/render.h"
#include "settings/profile.h"
#include "tests/files/writefaults.h"
#include "tests/support/files.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using filestest::WriteFault;
using filestest::WriteFaultPlan;
using filestest::WriteStep;
using testsupport::ReadBytes;

// A file the program writes, in version 1 or 2, inside a scratch folder.
struct Writer {
    const char* name;
    QString (*target)(const QString& folder);
    bool (*write)(const QString& folder, int version);
};

QString SettingsFile(const QString& folder)
{
    return folder + QStringLiteral("/corvelle.ini");
}

bool WriteSettings(const QString& folder, int version)
{
    return platform::WritePrivateProfileString(QStringLiteral("High Scores"), QStringLiteral("Name1"),
                                               QStringLiteral("Version %1").arg(version), SettingsFile(folder));
}

const QString DeckPath = QStringLiteral("/usr/share/carddecks/svg-standard/standard.svgz");

// The cache lives in $XDG_CACHE_HOME/corvelle; each case sets it to its folder.
QString CacheFile(const QString& folder)
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder));
    return vbcards::CacheFilePath(DeckPath, 1.0);
}

bool WriteCache(const QString& folder, int version)
{
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder));
    vbcards::Faces faces;
    faces[0] = QImage(vbcards::CardWidth, vbcards::CardHeight, QImage::Format_ARGB32_Premultiplied);
    faces[0].fill(version == 1 ? QColor(Qt::red) : QColor(Qt::blue));
    return vbcards::WriteCachedFaces(vbcards::DeckKey{DeckPath, 1234, 5678}, 1.0, faces);
}

const Writer Writers[] = {
    {"settings", SettingsFile, WriteSettings},
    {"facecache", CacheFile, WriteCache},
};

std::ostream& operator<<(std::ostream& os, const Writer& w)
{
    return os << w.name;
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The bytes of version 2, written without a fault in a folder of their own.
QByteArray Version2(const Writer& writer)
{
    QTemporaryDir clean;
    EXPECT_TRUE(writer.write(clean.path(), 1));
    EXPECT_TRUE(writer.write(clean.path(), 2));
    return ReadBytes(writer.target(clean.path())).value_or(QByteArray());
}

struct Case {
    const char* name;
    WriteFaultPlan fault;
    bool readOnlyFolder = false; // the folder itself made read-only too
};

std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.name;
}

const Case Cases[] = {
    {"full_disk_at_create", {WriteStep::Create, ENOSPC}},
    {"full_disk_after_half", {WriteStep::Write, ENOSPC, true}},
    {"io_error_at_sync", {WriteStep::Sync, EIO}},
    {"over_quota_at_close", {WriteStep::Close, EDQUOT}},
    // Permissions do not stop root: there the kernel's answer is given instead.
    {"read_only_folder", {WriteStep::Create, EACCES}, true},
    {"read_only_file_system_at_rename", {WriteStep::Rename, EROFS}},
    {"crash_after_half", {WriteStep::Write, 0, true, true}},
    {"crash_before_sync", {WriteStep::Sync, 0, false, true}},
    {"crash_before_close", {WriteStep::Close, 0, false, true}},
    {"crash_before_rename", {WriteStep::Rename, 0, false, true}},
};

// The write in a child process that ends at the fault's step, as a kill would
// end it. "" when it ended there.
std::string CrashedWrite(const Writer& writer, const QString& folder, const WriteFaultPlan& plan)
{
    const pid_t child = fork();
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        const WriteFault fault(plan);
        writer.write(folder, 2);
        _exit(1); // the step was never reached
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return "waitpid failed";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the write did not end at the step, status " + std::to_string(status);
    return {};
}

class AtomicWrite : public testing::TestWithParam<std::tuple<Writer, Case>> {};

TEST_P(AtomicWrite, AFailedOrCutWriteKeepsTheOldFileAndTheNextWriteGetsThrough)
{
    const auto& [writer, c] = GetParam();
    const QByteArray version2 = Version2(writer);
    QTemporaryDir dir;
    ASSERT_TRUE(writer.write(dir.path(), 1));
    const QString target = writer.target(dir.path());
    const QString folder = QFileInfo(target).path();
    const QString name = QFileInfo(target).fileName();
    const std::optional<QByteArray> before = ReadBytes(target);
    ASSERT_TRUE(before && !before->isEmpty());
    ASSERT_NE(*before, version2);

    if (c.readOnlyFolder) {
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0500), 0);
    }
    if (c.fault.crash) {
        ASSERT_EQ(CrashedWrite(writer, dir.path(), c.fault), "");
        EXPECT_EQ(ReadBytes(target), before);
        const QStringList left = Entries(folder);
        ASSERT_EQ(left.size(), 2) << left.join(u' ').toStdString();
        EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(
                                           QRegularExpression::escape(name) + QStringLiteral("\\.tmp-[A-Za-z0-9]{6}")))
                        .match(left[1])
                        .hasMatch())
            << left[1].toStdString();
    } else {
        std::optional<WriteFault> fault;
        if (!c.readOnlyFolder || geteuid() == 0)
            fault.emplace(c.fault);
        EXPECT_FALSE(writer.write(dir.path(), 2));
        if (fault) {
            EXPECT_GT(fault->hits(), 0) << "the write never reached the failing step";
        }
        EXPECT_EQ(ReadBytes(target), before);
        EXPECT_EQ(Entries(folder), QStringList{name});
    }
    if (c.readOnlyFolder) {
        ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0700), 0);
    }

    ASSERT_TRUE(writer.write(dir.path(), 2));
    EXPECT_EQ(ReadBytes(target), version2);
    EXPECT_EQ(Entries(folder), QStringList{name}) << "what the cut write left is cleared";
}

INSTANTIATE_TEST_SUITE_P(Steps, AtomicWrite, testing::Combine(testing::ValuesIn(Writers), testing::ValuesIn(Cases)),
                         [](const testing::TestParamInfo<std::tuple<Writer, Case>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class AtomicWriteLeftovers : public testing::TestWithParam<Writer> {};

// A temporary file of a write cut short goes; one that a write in another
// process holds stays, since that write will rename it.
TEST_P(AtomicWriteLeftovers, OnlyThoseNoWriteHoldsAreRemoved)
{
    const Writer& writer = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(writer.write(dir.path(), 1));
    const QString target = writer.target(dir.path());
    const QString folder = QFileInfo(target).path();
    const QString name = QFileInfo(target).fileName();
    const QString dead = name + QStringLiteral(".tmp-Dead00");
    const QString inUse = name + QStringLiteral(".tmp-InUse1");
    ASSERT_TRUE(testsupport::WriteBytes(folder + u'/' + dead, "half a file"));
    ASSERT_TRUE(testsupport::WriteBytes(folder + u'/' + inUse, "being written"));
    const int held = open(QFile::encodeName(folder + u'/' + inUse).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);

    const bool written = writer.write(dir.path(), 2);
    close(held);
    ASSERT_TRUE(written);
    QStringList expected{name, inUse};
    expected.sort();
    EXPECT_EQ(Entries(folder), expected);
    EXPECT_EQ(ReadBytes(folder + u'/' + inUse), QByteArray("being written"));
}

INSTANTIATE_TEST_SUITE_P(Writers, AtomicWriteLeftovers, testing::ValuesIn(Writers),
                         [](const testing::TestParamInfo<Writer>& info) { return std::string(info.param.name); });

} // namespace
