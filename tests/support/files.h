#pragma once

// Byte-exact file helpers for tests that check what was written.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace testsupport {

inline std::optional<QByteArray> ReadBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

} // namespace testsupport
