#include "files/files.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

int OpenDirectory(const QByteArray& path)
{
    return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
}

// Every missing folder down to path, each the player's alone as XDG asks of new
// ones; what is there already is for OwnFolder to judge.
void MakeFolders(const QByteArray& path)
{
    QByteArray sofar;
    for (const QByteArray& part : path.split('/')) {
        if (part.isEmpty())
            continue;
        sofar += '/' + part;
        if (::mkdir(sofar.constData(), 0700) != 0 && errno != EEXIST)
            return;
    }
}

// Whether the folder at name, opened, is the player's alone; with fix, one of
// theirs that others may write is made so.
bool Judge(const QByteArray& name, bool fix)
{
    // Judged on the folder itself, opened, so what is judged is what is used.
    const int fd = OpenDirectory(name);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (ours && (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        ours = fix && ::fchmod(fd, st.st_mode & 07755) == 0;
    ::close(fd);
    return ours;
}

} // namespace

int OpenForReading(const QString& path, Links links)
{
    if (path.isEmpty())
        return -1;
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never wait anyway; the flag was for the open alone.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool OwnFolder(const QString& path, Create create)
{
    if (!QDir::isAbsolutePath(path))
        return false;
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT || create == Create::No)
            return false;
        MakeFolders(name);
    } else if (S_ISLNK(st.st_mode) && create == Create::Afresh) {
        // Only the link goes, never what it leads to.
        if (::unlink(name.constData()) != 0 || ::mkdir(name.constData(), 0700) != 0)
            return false;
    }
    return Judge(name, true);
}

bool OwnFolderAsItIs(const QString& path)
{
    return QDir::isAbsolutePath(path) && Judge(QFile::encodeName(QDir::cleanPath(path)), false);
}

bool IsXdgPath(const QString& value)
{
    return QDir::isAbsolutePath(value);
}

QString XdgFolder(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return IsXdgPath(value) ? QDir::cleanPath(value) : fallback;
}

QString CacheHome()
{
    return XdgFolder("XDG_CACHE_HOME", QDir::homePath() + QStringLiteral("/.cache"));
}

QString DataHome()
{
    return XdgFolder("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
}

QString CacheFolder()
{
    return CacheHome() + QStringLiteral("/corvelle");
}

QString LockFolder()
{
    // Not QStandardPaths' runtime location: without a usable XDG_RUNTIME_DIR it
    // falls back to /tmp/runtime-<user>, a name anyone could have made first.
    // The session's folder, not ours: passed by rather than changed when others may write it.
    const QString runtime = XdgFolder("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && OwnFolderAsItIs(runtime))
        return runtime;
    const QString cache = CacheFolder();
    return OwnFolder(cache, Create::IfMissing) ? cache : QString();
}

} // namespace files
