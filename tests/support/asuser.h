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
// and temporary directory are one directory that is removed afterwards.

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>
#include <string>

namespace testsupport {

inline constexpr unsigned UnprivilegedId = 65534;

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

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
                          QStringLiteral("--clear-groups"), QStringLiteral("--"), self,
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
