// Fuzzes the profile reader and writer: the input is a settings file plus a
// choice of section, key and value. Reads must not crash; a write must read back
// as the value the reader should give, leave other keys alone, and leave the file
// untouched when it is refused.

#include "platform/profile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const char* const Sections[] = {"High Scores", "Corvelle", "a", " A ", "", "weird]name", "[x", "\xC3\xA9"};
const char* const Keys[] = {"Name1", "Score1", "k", " K ", "", "a=b", ";c", "\xC3\xA9"};
// Must match the length of both tables, since PickName indexes either one with any value below it.
constexpr std::size_t NameChoices = 8;
// Buffer sizes from negative and zero up to one far larger than a written value needs.
const int Sizes[] = {-1, 0, 1, 2, 5, 30, 1 << 20};

// Line breaks are left out because ExpectedReadBack has turned them into spaces before it trims.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The choice of a fixed name, or one taken from the file so that existing
// sections and keys get hit.
QString PickName(unsigned char selector, const char* const* table, QByteArrayView file, char open, char close)
{
    // Nine outcomes: 0 to 7 pick from the table and 8 takes a name from the file, so selector 17
    // also reads the file.
    const std::size_t i = selector % (NameChoices + 1);
    if (i < NameChoices)
        return QString::fromUtf8(table[i]);
    // A zero open means the name starts at the first byte. With "[ab]" and brackets, b is 1 and e
    // is 3, giving "ab".
    qsizetype b = open ? file.indexOf(open) + 1 : 0;
    if (b < 0)
        b = 0;
    qsizetype e = file.indexOf(close, b);
    if (e < 0)
        e = file.size();
    return QString::fromUtf8(file.sliced(b, qMin<qsizetype>(e - b, 40)));
}

bool SameName(const QString& a, const QString& b)
{
    // Blanks around a name and ASCII case don't count, so " A " and "a" are the same section.
    const QByteArray x = a.trimmed().toUtf8();
    const QByteArray y = b.trimmed().toUtf8();
    return x.toLower() == y.toLower();
}

// What a read of a just-written value must give.
QString ExpectedReadBack(const QString& value)
{
    QString v = value;
    // Done before trimming, so a line break or NUL at either end is stripped along with the
    // blanks.
    for (QChar& c : v) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    }
    QByteArray bytes = v.toUtf8();
    qsizetype b = 0;
    qsizetype e = bytes.size();
    while (b < e && IsBlank(bytes[b]))
        ++b;
    while (e > b && IsBlank(bytes[e - 1]))
        --e;
    bytes = bytes.sliced(b, e - b);
    // Only one matching pair of quotes goes, and blanks inside it stay. The size test keeps a lone
    // quote as it is.
    if (bytes.size() >= 2 && (bytes.front() == '"' || bytes.front() == '\'') && bytes.back() == bytes.front())
        bytes = bytes.sliced(1, bytes.size() - 2);
    return QString::fromUtf8(bytes);
}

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    const unsigned char sectionPick = data[0];
    const unsigned char keyPick = data[1];
    const unsigned char probePick = data[2];
    // The value is cut from the tail of the input. With size 10 and data[3] 30, 30 % 24 is 6, so
    // all six remaining bytes are the value and the file is empty.
    const std::size_t valueLength = qMin<std::size_t>(data[3] % 24, size - 4);
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 4, qsizetype(size - 4));
    const QByteArrayView content = rest.first(rest.size() - qsizetype(valueLength));
    const QString value = QString::fromUtf8(rest.sliced(rest.size() - qsizetype(valueLength)));

    const QString path = QDir::tempPath() + QStringLiteral("/corvelle-fuzz-%1.ini").arg(getpid());
    {
        // The scope closes the file, flushing it to disk before the profile calls open it by path.
        QFile f(path);
        Check(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(f.write(content.data(), content.size()) == content.size());
    }

    const QString section = PickName(sectionPick, Sections, content, '[', ']');
    const QString key = PickName(keyPick, Keys, content, '\0', '=');
    const QString probeSection = PickName(probePick >> 4, Sections, content, '[', ']');
    const QString probeKey = PickName(probePick & 0x0F, Keys, content, '\0', '=');
    const QString missing = QStringLiteral("\x01missing");
    // One byte drives three choices: 0x25 gives probe section "a", probe key "a=b" and, as 37 % 7
    // is 2, size 1.
    const int bufferSize = Sizes[probePick % (sizeof(Sizes) / sizeof(Sizes[0]))];

    // These results are dropped; the calls only have to return.
    platform::GetPrivateProfileString(section, key, missing, bufferSize, path);
    platform::GetPrivateProfileInt(section, key, 7, path);
    platform::GetPrivateProfileInt32(section, key, 7, path);
    const QString probeBefore = platform::GetPrivateProfileString(probeSection, probeKey, missing, 1 << 20, path);

    const QByteArray before = ReadAll(path);
    if (platform::WritePrivateProfileString(section, key, value, path)) {
        Check(platform::GetPrivateProfileString(section, key, missing, 1 << 20, path) == ExpectedReadBack(value));
        // When both names match, the probe is the entry just written and its value may rightly
        // change.
        if (!SameName(section, probeSection) || !SameName(key, probeKey))
            Check(platform::GetPrivateProfileString(probeSection, probeKey, missing, 1 << 20, path) == probeBefore);
    } else {
        Check(ReadAll(path) == before);
    }
    QFile::remove(path);
    return 0;
}
