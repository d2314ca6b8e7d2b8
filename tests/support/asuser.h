#pragma once

// Permission bits do not bind root, and the CI runs the tests as root. A test
// case that needs them to bind begins with
//
//   if (testsupport::RanAsUnprivilegedUser())
//       return;
//
// Run as root, that runs this same test case again in a child process of this
// executable as user and group 65534 ("nobody"), on the offscreen platform, and
// makes the child's outcome this test's: a failure with the child's output, or a
// skip with its reason. Run as anyone else it returns false and the test goes on
// in this process. The child creates its own temporary files; its home, runtime
// and temporary directory are one directory that is removed afterwards. It runs
// a copy of this executable and of the libraries beside it (BinDir() names the
// copy's folder), so the build tree may lie where that user cannot enter.

#include "tests/support/bindir.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

namespace testsupport {

inline constexpr unsigned UnprivilegedId = 65534;

// Why the unprivileged user cannot open path (read, and run it if `run`), or
// empty if it can: every folder on the way must let that user in.
inline std::string UnreachableReason(const QString& path, bool run)
{
    const auto allows = [](const struct stat& st, mode_t owner, mode_t group, mode_t others) {
        if (st.st_uid == UnprivilegedId)
            return (st.st_mode & owner) != 0;
        if (st.st_gid == UnprivilegedId)
            return (st.st_mode & group) != 0;
        return (st.st_mode & others) != 0;
    };
    const auto describe = [](const QString& p, const struct stat& st) {
        return p.toStdString() + " (mode " + QString::number(st.st_mode & 07777, 8).toStdString() + ", owner "
            + std::to_string(st.st_uid) + ")";
    };
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QString folder;
    const QStringList parts = absolute.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        folder += u'/' + parts[i];
        struct stat st {};
        if (stat(QFile::encodeName(folder).constData(), &st) != 0)
            return folder.toStdString() + " is missing";
        if (!allows(st, S_IXUSR, S_IXGRP, S_IXOTH))
            return "user " + std::to_string(UnprivilegedId) + " cannot enter " + describe(folder, st);
    }
    struct stat st {};
    if (stat(QFile::encodeName(absolute).constData(), &st) != 0)
        return absolute.toStdString() + " is missing";
    if (!allows(st, S_IRUSR, S_IRGRP, S_IROTH) || (run && !allows(st, S_IXUSR, S_IXGRP, S_IXOTH)))
        return "user " + std::to_string(UnprivilegedId) + " cannot " + (run ? "run " : "read ") + describe(absolute, st);
    return {};
}

// Copies the test program and the libraries it loads from its folder into
// `folder`, readable by everyone; returns the copy's path, or empty with `why`.
inline QString CopyForUnprivilegedUser(const QString& program, const QString& folder, std::string& why)
{
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::WriteOwner
        | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions runnable =
        readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, runnable)) {
        why = "cannot make the folder " + folder.toStdString();
        return {};
    }
    const QFileInfo self(program);
    QStringList files{self.fileName()};
    files += QDir(self.absolutePath()).entryList({QStringLiteral("*.so")}, QDir::Files);
    for (const QString& name : files) {
        const QString to = folder + u'/' + name;
        if (!QFile::copy(self.absolutePath() + u'/' + name, to)
            || !QFile::setPermissions(to, name == self.fileName() ? runnable : readable)) {
            why = "cannot copy " + name.toStdString() + " to " + folder.toStdString();
            return {};
        }
    }
    return folder + u'/' + self.fileName();
}

inline bool RanAsUnprivilegedUser()
{
    if (geteuid() != 0)
        return false;

    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromStdString(std::string(test->test_suite_name()) + '.' + test->name());

    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        ADD_FAILURE() << "setpriv (util-linux) is needed to run " << name.toStdString() << " without root";
        return true;
    }
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();

    // QProcess wants an application object; tests without a GUI have none.
    int argc = 1;
    char arg0[] = "asuser";
    char* argv[] = {arg0, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (QCoreApplication::instance() == nullptr)
        app = std::make_unique<QCoreApplication>(argc, argv);

    // In /tmp rather than TMPDIR, which may lie in a folder only root can enter.
    QTemporaryDir home(QStringLiteral("/tmp/corvelle-asuser-XXXXXX"));
    const QByteArray homePath = QFile::encodeName(home.path());
    if (!home.isValid() || chown(homePath.constData(), UnprivilegedId, UnprivilegedId) != 0) {
        ADD_FAILURE() << "no home directory for the unprivileged run of " << name.toStdString();
        return true;
    }

    // The build tree may lie in a folder that user cannot enter (root's home).
    std::string why;
    const QString copy = CopyForUnprivilegedUser(self, home.path() + QStringLiteral("/bin"), why);
    if (why.empty())
        why = UnreachableReason(copy, true);
    if (!why.empty()) {
        ADD_FAILURE() << name.toStdString() << " cannot run as user " << UnprivilegedId << ": " << why;
        return true;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(BinDirVariable), QFileInfo(copy).absolutePath());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("TMPDIR"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path()); // 0700 and the child's own, as Qt wants it

    QProcess child;
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(home.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    const QString uid = QString::number(UnprivilegedId);
    child.start(setpriv, {QStringLiteral("--reuid=") + uid, QStringLiteral("--regid=") + uid,
                          QStringLiteral("--clear-groups"), QStringLiteral("--"), copy,
                          QStringLiteral("--gtest_filter=") + name});
    const bool finished = child.waitForFinished(120000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const QByteArray output = child.readAll();
    const std::string shown = "\n--- output of the run as user " + uid.toStdString() + " ---\n"
        + output.toStdString();

    // A filter that matches nothing runs nothing and still ends with status 0.
    const QByteArray ran = "[ RUN      ] " + name.toUtf8() + '\n';
    if (!finished || child.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << name.toStdString() << " as user " << uid.toStdString() << " did not end" << shown;
    } else if (!output.contains(ran)) {
        ADD_FAILURE() << name.toStdString() << " did not run as user " << uid.toStdString() << shown;
    } else if (output.contains("[  SKIPPED ] " + name.toUtf8() + ' ')) {
        [&] { GTEST_SKIP() << "skipped as user " << uid.toStdString() << shown; }();
    } else if (child.exitCode() != 0 || !output.contains("[       OK ] " + name.toUtf8() + ' ')) {
        ADD_FAILURE() << name.toStdString() << " failed as user " << uid.toStdString() << shown;
    }
    return true;
}

} // namespace testsupport
