// Fuzzes the profile reader and writer: the input is a settings file plus a
// choice of section, key and value. Reads must not crash; a write must read back
// as the value the reader should give, leave other keys alone, change no more
// than one line of the old file, keep a UTF-16 file UTF-16 and write its line in
// the encoding the file calls for, and leave the file untouched when it is
// refused. What the checks expect is worked out here, not by the code they test.

#include "settings/profile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringView>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

const char* const Sections[] = {"High Scores", "Corvelle", "a", " A ", "", "weird]name", "[x", "\xC3\xA9"};
const char* const Keys[] = {"Name1", "Score1", "k", " K ", "", "a=b", ";c", "\xC3\xA9"};
constexpr std::size_t NameChoices = 8;
const int Sizes[] = {-1, 0, 1, 2, 5, 30, 1 << 20};

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

bool IsBlank(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == 0x1A;
}

// Windows-1252 from 0x80 to 0x9F; its five undefined bytes stand for the C1
// controls of the same number.
const char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString FromCp1252(QByteArrayView bytes)
{
    QString out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += QChar(b >= 0x80 && b < 0xA0 ? Cp1252High[b - 0x80] : char16_t(b));
    }
    return out;
}

std::optional<QByteArray> ToCp1252(QStringView text)
{
    QByteArray out;
    for (const QChar c : text) {
        int byte = c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF) ? c.unicode() : -1;
        for (int i = 0; i < 32 && byte < 0; ++i) {
            if (Cp1252High[i] == c.unicode())
                byte = 0x80 + i;
        }
        if (byte < 0)
            return std::nullopt;
        out += char(byte);
    }
    return out;
}

bool Ascii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// One line of an 8-bit file as the reader should see it.
QString DecodeLine(QByteArrayView line)
{
    if (!line.isValidUtf8())
        return FromCp1252(line);
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(line);
}

// A file as code units: UTF-16 ones after a UTF-16 byte-order mark (an odd last
// byte kept aside), otherwise its bytes.
struct Units {
    bool utf16 = false;
    std::vector<char16_t> units;
    QByteArray tail;
};

Units SplitUnits(QByteArrayView file)
{
    Units u;
    const bool le = file.startsWith("\xFF\xFE");
    u.utf16 = le || file.startsWith("\xFE\xFF");
    if (!u.utf16) {
        for (const char c : file)
            u.units.push_back(static_cast<unsigned char>(c));
        return u;
    }
    qsizetype i = 2;
    for (; i + 1 < file.size(); i += 2) {
        const auto a = static_cast<unsigned char>(file[i]);
        const auto b = static_cast<unsigned char>(file[i + 1]);
        u.units.push_back(char16_t(le ? a | (b << 8) : (a << 8) | b));
    }
    u.tail = file.sliced(i).toByteArray();
    return u;
}

bool LineBreak(char16_t c)
{
    return c == '\r' || c == '\n';
}

// The whole file as text, line by line, for picking names out of it.
QString FileText(QByteArrayView file)
{
    const Units u = SplitUnits(file);
    if (u.utf16)
        return QString(reinterpret_cast<const QChar*>(u.units.data()), qsizetype(u.units.size()));
    QString text;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= file.size(); ++i) {
        if (i == file.size() || LineBreak(char16_t(file[i]))) {
            text += DecodeLine(file.sliced(start, i - start));
            if (i < file.size())
                text += QChar(char16_t(file[i]));
            start = i + 1;
        }
    }
    return text;
}

// The choice of a fixed name, or one taken from the file so that existing
// sections and keys get hit.
QString PickName(unsigned char selector, const char* const* table, const QString& file, char16_t open, char16_t close)
{
    const std::size_t i = selector % (NameChoices + 1);
    if (i < NameChoices)
        return QString::fromUtf8(table[i]);
    qsizetype b = open ? file.indexOf(QChar(open)) + 1 : 0;
    if (b < 0)
        b = 0;
    qsizetype e = file.indexOf(QChar(close), b);
    if (e < 0)
        e = file.size();
    return file.sliced(b, qMin<qsizetype>(e - b, 40));
}

// Names are trimmed of white space and Ctrl+Z, and fold only in ASCII.
QString TrimmedName(const QString& name)
{
    qsizetype b = 0;
    qsizetype e = name.size();
    while (b < e && (name[b].isSpace() || name[b] == u'\x1A'))
        ++b;
    while (e > b && (name[e - 1].isSpace() || name[e - 1] == u'\x1A'))
        --e;
    return name.sliced(b, e - b);
}

bool SameName(const QString& a, const QString& b)
{
    return TrimmedName(a).toUtf8().toLower() == TrimmedName(b).toUtf8().toLower();
}

// What a read of a just-written value must give.
QString ExpectedReadBack(const QString& value)
{
    QString v = value;
    for (QChar& c : v) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    }
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && IsBlank(v[b].unicode()))
        ++b;
    while (e > b && IsBlank(v[e - 1].unicode()))
        --e;
    v = v.sliced(b, e - b);
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.sliced(1, v.size() - 2);
    return v;
}

// Lines are written in Windows-1252 only into an 8-bit file without a UTF-8
// byte-order mark whose lines beyond ASCII are all Windows-1252, and only where
// the line fits it and its bytes would not pass for UTF-8.
bool FileTakesCp1252(QByteArrayView file)
{
    if (file.startsWith("\xEF\xBB\xBF") || file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF"))
        return false;
    bool cp1252 = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= file.size(); ++i) {
        if (i < file.size() && !LineBreak(char16_t(file[i])))
            continue;
        const QByteArrayView line = file.sliced(start, i - start);
        start = i + 1;
        if (Ascii(line))
            continue;
        if (line.isValidUtf8())
            return false;
        cp1252 = true;
    }
    return cp1252;
}

bool WrittenInCp1252(const QString& line, bool fileTakesCp1252)
{
    const std::optional<QByteArray> bytes = ToCp1252(line);
    return fileTakesCp1252 && bytes && !bytes->isValidUtf8();
}

// A write changes at most one line of the old file: between what the two files
// share at their start and at their end, the old one holds no line break. Each
// line that the write put in its place must be in the encoding the file took.
void CheckOneLineChanged(QByteArrayView before, QByteArrayView after)
{
    const Units a = SplitUnits(before);
    const Units b = SplitUnits(after);
    Check(a.utf16 == b.utf16 && before.first(a.utf16 ? 2 : 0) == after.first(b.utf16 ? 2 : 0));
    Check(a.tail == b.tail);
    const std::size_t shorter = qMin(a.units.size(), b.units.size());
    std::size_t p = 0;
    while (p < shorter && a.units[p] == b.units[p])
        ++p;
    std::size_t s = 0;
    while (s < shorter - p && a.units[a.units.size() - 1 - s] == b.units[b.units.size() - 1 - s])
        ++s;
    for (std::size_t i = p; i < a.units.size() - s; ++i)
        Check(!LineBreak(a.units[i]));
    if (b.utf16)
        return;
    const bool cp1252 = FileTakesCp1252(before);
    std::size_t i = p;
    while (i < b.units.size() - s) {
        if (LineBreak(b.units[i])) {
            ++i;
            continue;
        }
        std::size_t start = i;
        while (start > 0 && !LineBreak(b.units[start - 1]))
            --start;
        std::size_t end = i;
        while (end < b.units.size() && !LineBreak(b.units[end]))
            ++end;
        const QByteArrayView line = after.sliced(qsizetype(start), qsizetype(end - start));
        if (!Ascii(line))
            Check(line.isValidUtf8() != WrittenInCp1252(DecodeLine(line), cp1252));
        i = end;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const unsigned char sectionPick = data[0];
    const unsigned char keyPick = data[1];
    const unsigned char probePick = data[2];
    const std::size_t valueLength = qMin<std::size_t>(data[3] % 24, size - 4);
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 4, qsizetype(size - 4));
    const QByteArrayView content = rest.first(rest.size() - qsizetype(valueLength));
    const QString value = QString::fromUtf8(rest.sliced(rest.size() - qsizetype(valueLength)));

    const QString path = QDir::tempPath() + QStringLiteral("/corvelle-fuzz-%1.ini").arg(getpid());
    {
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(f.write(content.data(), content.size()) == content.size());
    }

    const QString text = FileText(content);
    const QString section = PickName(sectionPick, Sections, text, u'[', u']');
    const QString key = PickName(keyPick, Keys, text, 0, u'=');
    const QString probeSection = PickName(probePick >> 4, Sections, text, u'[', u']');
    const QString probeKey = PickName(probePick & 0x0F, Keys, text, 0, u'=');
    const QString missing = QStringLiteral("\x01missing");
    const int bufferSize = Sizes[probePick % (sizeof(Sizes) / sizeof(Sizes[0]))];

    platform::GetPrivateProfileString(section, key, missing, bufferSize, path);
    platform::GetPrivateProfileInt(section, key, 7, path);
    platform::GetPrivateProfileInt32(section, key, 7, path);
    const QString probeBefore = platform::GetPrivateProfileString(probeSection, probeKey, missing, 1 << 20, path);

    const QByteArray before = ReadAll(path);
    if (platform::WritePrivateProfileString(section, key, value, path)) {
        Check(platform::GetPrivateProfileString(section, key, missing, 1 << 20, path) == ExpectedReadBack(value));
        CheckOneLineChanged(before, ReadAll(path));
        if (!SameName(section, probeSection) || !SameName(key, probeKey))
            Check(platform::GetPrivateProfileString(probeSection, probeKey, missing, 1 << 20, path) == probeBefore);
    } else {
        Check(ReadAll(path) == before);
    }
    QFile::remove(path);
    return 0;
}
