#include "files/atomicwrite.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

int WriteCalls::Create(const char* path, mode_t mode)
{
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, mode);
}

ssize_t WriteCalls::Write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int WriteCalls::Sync(int fd)
{
    return ::fsync(fd);
}

int WriteCalls::Close(int fd)
{
    return ::close(fd);
}

int WriteCalls::Rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

namespace {

const QByteArray TempMark(".tmp-");
constexpr int TempRandom = 6;

bool IsTemporaryFileOf(const QByteArray& entry, const QByteArray& name)
{
    if (entry.size() != name.size() + TempMark.size() + TempRandom || !entry.startsWith(name + TempMark))
        return false;
    const QByteArrayView random = QByteArrayView(entry).last(TempRandom);
    return std::all_of(random.begin(), random.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A write holds an flock on its temporary file while it writes, so one that is
// still under way in another process is left alone; one whose writer was killed is
// free and goes. Only regular files of our own user and our own name pattern.
void RemoveLeftovers(const QByteArray& dir, const QByteArray& name)
{
    DIR* d = opendir(dir.constData());
    if (!d)
        return;
    while (const dirent* e = readdir(d)) {
        const QByteArray entry(e->d_name);
        if (!IsTemporaryFileOf(entry, name))
            continue;
        const QByteArray path = dir + '/' + entry;
        const int fd = open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && st.st_nlink == 1
            && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.constData());
        close(fd);
    }
    closedir(d);
}

// Whether the name still leads to the open file: a clean-up elsewhere may have
// taken it in the moment between its creation and its lock.
bool StillNamed(int fd, const QByteArray& path)
{
    struct stat open {};
    struct stat named {};
    return fstat(fd, &open) == 0 && lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

// A new temporary file beside the target, locked as in use; -1 when none could be
// made. temp is its path.
int CreateTemporaryFile(WriteCalls& calls, const QByteArray& dir, const QByteArray& name, mode_t mode,
                        QByteArray& temp)
{
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937 rng(seed());
    std::uniform_int_distribution<int> pick(0, int(sizeof(Letters)) - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = dir + '/' + name + TempMark;
        for (int i = 0; i < TempRandom; ++i)
            temp += Letters[pick(rng)];
        const int fd = calls.Create(temp.constData(), mode);
        if (fd < 0 && errno != EEXIST)
            return -1;
        if (fd < 0)
            continue;
        if (flock(fd, LOCK_EX | LOCK_NB) == 0 && StillNamed(fd, temp))
            return fd;
        close(fd); // the clean-up that holds it removes it
    }
    return -1;
}

bool WriteAll(WriteCalls& calls, int fd, QByteArrayView bytes)
{
    const char* p = bytes.data();
    std::size_t left = std::size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = calls.Write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= std::size_t(n);
    }
    return true;
}

} // namespace

bool ReplaceFile(const QString& path, std::span<const QByteArrayView> pieces, const Replacement& how)
{
    WriteCalls& calls = FileWriteCalls();
    const QFileInfo info(path);
    const QString target =
        how.links == Links::Follow && info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
    if (target.isEmpty())
        return false;
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray dir = QFile::encodeName(QFileInfo(target).absolutePath());
    const QByteArray name = QFile::encodeName(QFileInfo(target).fileName());
    RemoveLeftovers(dir, name);

    struct stat old {};
    const bool hadOld = (how.links == Links::Follow ? stat(targetName.constData(), &old)
                                                    : lstat(targetName.constData(), &old))
            == 0
        && S_ISREG(old.st_mode);

    QByteArray temp;
    const int fd = CreateTemporaryFile(calls, dir, name, how.mode, temp);
    if (fd < 0)
        return false;
    if (hadOld)
        fchmod(fd, old.st_mode & 07777); // the player's mode stays

    bool ok = std::all_of(pieces.begin(), pieces.end(),
                          [&](QByteArrayView piece) { return WriteAll(calls, fd, piece); });
    ok = ok && calls.Sync(fd) == 0;
    ok = calls.Close(fd) == 0 && ok;
    ok = ok && calls.Rename(temp.constData(), targetName.constData()) == 0;
    if (!ok) {
        unlink(temp.constData());
        return false;
    }
    // The new name on the disk too; the file is in place either way.
    const int dirFd = open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        fsync(dirFd);
        close(dirFd);
    }
    return true;
}

} // namespace files
