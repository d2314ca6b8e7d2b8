#pragma once

// Byte-exact file helpers for the profile tests.

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace profiletest {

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

inline QString FixturePath(const char* name)
{
    return QStringLiteral(CORVELLE_SOURCE_DIR "/tests/platform/fixtures/") + QString::fromLatin1(name);
}

} // namespace profiletest
