#pragma once

// The encodings of settings files, decided line by line: UTF-8 where a line is
// valid UTF-8 and Windows-1252 where it is not, as editors on Windows write them;
// UTF-16 throughout a file that starts with its byte-order mark.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace platform::ini {

inline const QByteArrayView Utf8Bom("\xEF\xBB\xBF");
inline const QByteArrayView Utf16LeBom("\xFF\xFE");
inline const QByteArrayView Utf16BeBom("\xFE\xFF");

// A byte or a character as its code unit.
inline char16_t Unit(char c)
{
    return static_cast<unsigned char>(c);
}

inline char16_t Unit(QChar c)
{
    return c.unicode();
}

bool IsAscii(QByteArrayView bytes);

// Strict UTF-8: shortest forms only, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(QByteArrayView bytes);

// Every byte reads as a character and is written back as itself: the five bytes
// that the code page leaves undefined (81, 8D, 8F, 90, 9D) stand for the C1
// controls of the same number, as the usual best-fit tables have it.
QString DecodeCp1252(QByteArrayView bytes);
// The text in Windows-1252, or nothing when a character has no byte there.
std::optional<QByteArray> EncodeCp1252(QStringView text);

// A UTF-16 file is held in memory with each code unit encoded on its own the
// way UTF-8 encodes a character below U+10000, surrogates included (as CESU-8
// does). The line machinery then sees the same ASCII structure as in an 8-bit
// file, and every code unit, even a lone surrogate, goes back to exactly its own
// bytes.
QByteArray Utf16UnitsAsBytes(QStringView units);
QString Utf16UnitsFromBytes(QByteArrayView bytes);

} // namespace platform::ini
