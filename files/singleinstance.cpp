#include "files/singleinstance.h"

#include "files/files.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>

namespace platform {

namespace {

// One lock per installed copy: two copies in different folders are different
// programs with different settings files, so they may run side by side. The
// channel to the running copy is named the same way, beside it.
QString InstanceFilePath(const QString& programPath, const QString& suffix)
{
    const QFileInfo info(programPath);
    QString full = info.canonicalFilePath();
    if (full.isEmpty())
        full = info.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(full.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);

    // Only ever in a folder of the player's own: where others may write, anyone
    // could hold a lock at a name they can work out and keep the game from starting.
    const QString dir = files::LockFolder();
    if (dir.isEmpty())
        return {};
    return QDir(dir).filePath(QStringLiteral("corvelle-") + QString::fromLatin1(hash) + suffix);
}

// The lock file opened for writing, or -1. Something else at its path (a folder,
// a link, a FIFO, another user's file) is taken away when it can be: an empty
// folder or anything but a folder; a folder with something in it is the player's
// and stays. Another user's file is never locked: its lock says nothing of ours.
int OpenLockFile(const QByteArray& path)
{
    if (path.isEmpty())
        return -1;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY,
                            0600);
        struct stat st {};
        if (fd >= 0 && fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid())
            return fd;
        if (fd >= 0)
            close(fd);
        if (lstat(path.constData(), &st) != 0)
            return -1;
        if (S_ISDIR(st.st_mode) ? rmdir(path.constData()) != 0 : unlink(path.constData()) != 0)
            return -1;
    }
    return -1;
}

// Lock paths this process holds. A record lock does not keep out its own
// process, and closing any descriptor of the file would drop it, so a second
// claim from within the process is answered here and never opens the file.
std::mutex LocksOfThisProcessMutex;
std::set<QString>& LocksOfThisProcess()
{
    static std::set<QString> paths;
    return paths;
}

} // namespace

SingleInstance::SingleInstance(const QString& programPath)
    : path_(InstanceFilePath(programPath, QStringLiteral(".lock")))
    , channelPath_(InstanceFilePath(programPath, QStringLiteral(".socket")))
{
}

SingleInstance::~SingleInstance()
{
    if (!holds_)
        return;
    const std::lock_guard<std::mutex> hold(LocksOfThisProcessMutex);
    if (fd_ >= 0)
        close(fd_); // the lock goes with it; the file stays for the next copy
    LocksOfThisProcess().erase(path_);
}

bool SingleInstance::TryLock()
{
    if (holds_ || path_.isEmpty()) {
        // No folder of the player's own to hold a lock: unguarded rather than not at all.
        holds_ = true;
        return true;
    }
    const std::lock_guard<std::mutex> hold(LocksOfThisProcessMutex);
    if (LocksOfThisProcess().count(path_) != 0)
        return false;
    int fd = OpenLockFile(QFile::encodeName(path_));
    if (fd >= 0) {
        // A POSIX record lock belongs to this process alone: a child forked from
        // it does not inherit it, so nothing outlives the game and holds it.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (fcntl(fd, F_SETLK, &lock) != 0) {
            const bool otherCopy = errno == EACCES || errno == EAGAIN;
            close(fd);
            if (otherCopy)
                return false;
            fd = -1;
        }
    }
    if (fd >= 0) {
        // The holder's PID, for a person who looks; nothing reads it.
        const QByteArray pid = QByteArray::number(qint64(getpid())) + '\n';
        if (ftruncate(fd, 0) == 0) {
            const ssize_t written = pwrite(fd, pid.constData(), std::size_t(pid.size()), 0);
            Q_UNUSED(written);
        }
    }
    // Without a lock to be had (no runtime folder, a file system without locks)
    // the game runs unguarded rather than not at all.
    fd_ = fd;
    holds_ = true;
    LocksOfThisProcess().insert(path_);
    return true;
}

} // namespace platform
