#pragma once

// Internal to libvbcards: what its cache files on disk share. Each picture's
// pixels carry a SHA-256 digest, checked as the picture is read, so a file
// changed after it was written never shows a picture it does not hold; numbers
// are little-endian.

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>
#include <QtGlobal>

namespace vbcards::cachefile {

inline constexpr int DigestBytes = 32;

inline QByteArray Digest(const char* pixels, qint64 size)
{
    return QCryptographicHash::hash(QByteArrayView(pixels, size), QCryptographicHash::Sha256);
}

inline int Pixels(int logical, qreal dpr)
{
    return qRound(logical * dpr);
}

inline void PutU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

inline bool ReadExactly(QFile& file, char* data, qint64 size)
{
    return file.read(data, size) == size;
}

inline bool ReadU32(QFile& file, quint32& value)
{
    char bytes[4];
    if (!ReadExactly(file, bytes, 4))
        return false;
    value = qFromLittleEndian<quint32>(bytes);
    return true;
}

} // namespace vbcards::cachefile
