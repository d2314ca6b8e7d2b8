#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

namespace {

// One lock per installed copy: two copies in different folders are different
// programs with different settings files, so they may run side by side.
QString LockPath(const QString& programPath)
{
    const QFileInfo info(programPath);
    QString full = info.canonicalFilePath();
    if (full.isEmpty())
        full = info.absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(full.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);

    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("corvelle-") + QString::fromLatin1(hash) + QStringLiteral(".lock"));
}

} // namespace

SingleInstance::SingleInstance(const QString& programPath)
    : lock_(std::make_unique<QLockFile>(LockPath(programPath)))
{
    // The lock is held for the whole run, so its age says nothing; only a dead
    // owner makes it stale, and QLockFile checks the owner's PID itself.
    lock_->setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::TryLock()
{
    return lock_->isLocked() || lock_->tryLock(0);
}

} // namespace platform
