/*
 * Tests whether bytes are ASCII or strict UTF-8, and converts between text and two byte forms:
 * Windows-1252 and UTF-16 code units written one by one. The functions share only a constant
 * table, which both Windows-1252 directions read, so one undoes the other. Decoding Windows-1252
 * cannot fail, while encoding gives nothing as soon as one character does not fit.
 */
#include "settings/profileencoding.h"

#include <algorithm>
#include <iterator>

namespace platform::ini {

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return Unit(c) < 0x80; });
}

bool IsUtf8(QByteArrayView bytes)
{
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b0 = p[i];
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        // The lead byte can narrow this range: ED A0 80 would be the surrogate U+D800, so after ED
        // the second byte stops at 9F.
        unsigned char lo = 0x80; // the range of the second byte
        unsigned char hi = 0xBF;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            lo = b0 == 0xE0 ? 0xA0 : lo;
            hi = b0 == 0xED ? 0x9F : hi;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            lo = b0 == 0xF0 ? 0x90 : lo;
            hi = b0 == 0xF4 ? 0x8F : hi;
        } else {
            return false;
        }
        // The length is tested first, so a sequence cut off by the end of the data fails before
        // p[i + 1] is read.
        if (n - i < len || p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += len;
    }
    return true;
}

namespace {

// Windows-1252 from 0x80 to 0x9F.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString DecodeCp1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char16_t b = Unit(bytes[i]);
        d[i] = QChar(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : b);
    }
    return out;
}

std::optional<QByteArray> EncodeCp1252(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out[i] = char(c);
            continue;
        }
        // Surrogates are not in the table, so text with a character beyond U+FFFF gives nothing;
        // neither does U+0080, whose byte is the euro sign's.
        const char16_t* hit = std::find(std::begin(Cp1252High), std::end(Cp1252High), c);
        if (hit == std::end(Cp1252High))
            return std::nullopt;
        // U+2013 is at index 22, which gives 0x96.
        out[i] = char(0x80 + (hit - std::begin(Cp1252High)));
    }
    return out;
}

QByteArray Utf16UnitsAsBytes(QStringView units)
{
    QByteArray out;
    out.reserve(units.size());
    for (const QChar c : units) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += char(u);
        } else if (u < 0x800) {
            out += char(0xC0 | (u >> 6));
            out += char(0x80 | (u & 0x3F));
        } else {
            // Surrogates come this way too: 0xD83D becomes ED A0 BD, which IsUtf8 would reject.
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

QString Utf16UnitsFromBytes(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size());
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        const char16_t b0 = Unit(bytes[i]);
        if (b0 < 0x80) {
            out += QChar(b0);
            i += 1;
        } else if ((b0 & 0xE0) == 0xC0 && i + 1 < n) {
            // Continuation bytes are masked but not checked, so the input must come from
            // Utf16UnitsAsBytes. C3 A9 gives 0xE9.
            out += QChar(char16_t(((b0 & 0x1F) << 6) | (Unit(bytes[i + 1]) & 0x3F)));
            i += 2;
        } else if (i + 2 < n) {
            const char16_t mid = Unit(bytes[i + 1]) & 0x3F;
            out += QChar(char16_t(((b0 & 0x0F) << 12) | (mid << 6) | (Unit(bytes[i + 2]) & 0x3F)));
            i += 3;
        } else {
            break; // never made by Utf16UnitsAsBytes
        }
    }
    return out;
}

} // namespace platform::ini
