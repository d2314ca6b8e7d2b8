#pragma once

// The one way the program writes a file of its own (the settings file, the face
// cache): the new bytes go to a temporary file beside it, which is renamed over
// it only once every byte is written and on the disk. A full disk, a quota, an
// I/O error, a read-only folder or a crash at any step leave the old file exactly
// as it was.

#include "files/files.h"

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <span>

#include <sys/types.h>

namespace files {

// The system calls of the steps of a write that can fail, the system's own.
class WriteCalls {
public:
    virtual ~WriteCalls() = default;
    // Opens a new file for writing, never one that exists or a link: -1 and
    // errno EEXIST when the name is taken.
    virtual int Create(const char* path, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    // Some file systems report a failed write only when the file is closed.
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
};

// The calls every ReplaceFile makes. It is alone in writecalls.cpp, so that a
// test program that defines it gets its own definition linked in its place and
// can fail any step of any write, whichever part of the program makes it.
WriteCalls& FileWriteCalls();

struct Replacement {
    // Follow: a link at the path stays and the file it leads to is replaced;
    // Refuse: a link at the path is itself replaced by the file.
    Links links = Links::Follow;
    // A new file's mode, before the umask; a file replaced keeps its own.
    mode_t mode = 0666;
};

// Replaces the file at path with the pieces, one after another. False when a
// step failed; the old file is then unchanged and nothing of this write is left.
// First, temporary files (the name, ".tmp-" and six letters or digits) of writes
// of the same file that were cut short are removed; those of a write still under
// way in another process are left alone.
bool ReplaceFile(const QString& path, std::span<const QByteArrayView> pieces, const Replacement& how);

inline bool ReplaceFile(const QString& path, QByteArrayView bytes, const Replacement& how)
{
    return ReplaceFile(path, std::span<const QByteArrayView>(&bytes, 1), how);
}

} // namespace files
