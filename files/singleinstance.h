#pragma once

#include <QString>

namespace platform {

// One running copy per program path: a lock in the player's own runtime folder
// (or, without one, their cache folder: files::LockFolder) keyed by the
// program's full path. The lock is a kernel record lock on that file, which
// goes with the process that holds it, however it ends; what the file holds, and
// whether it is left behind, never blocks a start.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programPath);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // False only when another live copy of the same program holds the lock.
    bool TryLock();

    const QString& path() const { return path_; }
    // Where the copy holding the lock listens for a second start
    // (files::InstanceChannel); empty where there is no lock folder.
    const QString& channelPath() const { return channelPath_; }

private:
    QString path_;
    QString channelPath_;
    int fd_ = -1;       // the open lock file, -1 when there was none to open
    bool holds_ = false; // this copy may run
};

} // namespace platform
