#pragma once

#include <memory>

#include <QString>

class QLockFile;

namespace platform {

// One running copy per program path: a lock in the user's runtime directory keyed
// by the program's full path. A lock left by a crashed copy does not block.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programPath);
    ~SingleInstance();
    // False when another live copy of the same program holds the lock.
    bool TryLock();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
