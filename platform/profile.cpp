#include "platform/profile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace platform {
namespace {

// The blanks the old reader trimmed: space and the control blanks. CR and LF
// are not among them because they end lines before any trimming.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

QByteArrayView Trimmed(QByteArrayView v)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && IsBlank(v[b]))
        ++b;
    while (e > b && IsBlank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool SameName(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

enum class LineKind { Blank, Comment, Section, Key, Other };

struct Line {
    qsizetype start = 0;      // first byte of the line
    qsizetype contentEnd = 0; // first byte of its ending (or the end of the data)
    qsizetype end = 0;        // first byte after its ending
    LineKind kind = LineKind::Blank;
    QByteArrayView name;      // section or key name, trimmed
    QByteArrayView rawValue;  // everything after the key's '='
};

// Walks the data line by line. CRLF, LF and CR each end a line. Indentation is
// skipped before a line is classified, since people indent hand-edited files;
// "  [Section]" and "  ; note" are a header and a comment.
class LineScanner {
public:
    explicit LineScanner(QByteArrayView data)
        : data_(data), bodyStart_(data.startsWith(QByteArrayView("\xEF\xBB\xBF")) ? 3 : 0), pos_(bodyStart_)
    {
    }

    // The offset where the first line starts, after any byte-order mark.
    qsizetype bodyStart() const { return bodyStart_; }

    std::optional<Line> next()
    {
        if (pos_ >= data_.size())
            return std::nullopt;
        Line line;
        line.start = pos_;
        qsizetype i = pos_;
        while (i < data_.size() && data_[i] != '\r' && data_[i] != '\n')
            ++i;
        line.contentEnd = i;
        if (i < data_.size()) {
            if (data_[i] == '\r' && i + 1 < data_.size() && data_[i + 1] == '\n')
                i += 2;
            else
                i += 1;
        }
        line.end = i;
        pos_ = i;
        Classify(line);
        return line;
    }

private:
    void Classify(Line& line) const
    {
        QByteArrayView text = data_.sliced(line.start, line.contentEnd - line.start);
        qsizetype b = 0;
        while (b < text.size() && IsBlank(text[b]))
            ++b;
        text = text.sliced(b);
        if (text.isEmpty()) {
            line.kind = LineKind::Blank;
            return;
        }
        if (text[0] == '[') {
            const qsizetype close = text.lastIndexOf(']');
            if (close > 0) {
                line.kind = LineKind::Section;
                line.name = Trimmed(text.sliced(1, close - 1));
                return;
            }
        }
        if (text[0] == ';') {
            line.kind = LineKind::Comment;
            return;
        }
        const qsizetype eq = text.indexOf('=');
        if (eq < 0) {
            line.kind = LineKind::Other;
            return;
        }
        line.kind = LineKind::Key;
        line.name = Trimmed(text.first(eq));
        line.rawValue = text.sliced(eq + 1);
    }

    QByteArrayView data_;
    qsizetype bodyStart_;
    qsizetype pos_;
};

// A value as the reader hands it out: up to a NUL, trimmed, one pair of
// matching quotes removed.
QByteArrayView CookedValue(QByteArrayView raw)
{
    const qsizetype nul = raw.indexOf('\0');
    if (nul >= 0)
        raw = raw.first(nul);
    raw = Trimmed(raw);
    if (raw.size() >= 2 && (raw.front() == '"' || raw.front() == '\'') && raw.back() == raw.front())
        raw = raw.sliced(1, raw.size() - 2);
    return raw;
}

// Only plain files are read: a directory, a FIFO or a device must neither fail
// oddly nor block the program.
std::optional<QByteArray> ReadWholeFile(const QString& path, bool* exists = nullptr)
{
    const QFileInfo info(path);
    if (exists)
        *exists = info.exists() || info.isSymLink();
    if (!info.isFile())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return data;
}

QByteArray NameBytes(const QString& name)
{
    return name.trimmed().toUtf8();
}

std::optional<QByteArray> FindValue(const QString& section, const QString& key, const QString& file)
{
    const std::optional<QByteArray> data = ReadWholeFile(file);
    if (!data)
        return std::nullopt;
    const QByteArray wantSection = NameBytes(section);
    const QByteArray wantKey = NameBytes(key);
    LineScanner scanner(*data);
    bool inSection = false;
    while (const std::optional<Line> line = scanner.next()) {
        if (line->kind == LineKind::Section) {
            if (inSection)
                return std::nullopt; // only the first copy of a section counts
            inSection = SameName(line->name, wantSection);
        } else if (inSection && line->kind == LineKind::Key && SameName(line->name, wantKey)) {
            return CookedValue(line->rawValue).toByteArray();
        }
    }
    return std::nullopt;
}

// Decodes at most maxChars code points of UTF-8. Bytes that do not form a valid
// character (stray continuations, overlong forms, surrogates, cut sequences) are
// dropped and what decodes around them is kept.
QString DecodeUtf8Prefix(QByteArrayView bytes, qsizetype maxChars)
{
    std::u32string out;
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n && qsizetype(out.size()) < maxChars) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        if (b0 < 0x80) {
            out.push_back(b0);
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        char32_t min = 0;
        if ((b0 & 0xE0) == 0xC0) {
            len = 2, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4, cp = b0 & 0x07, min = 0x10000;
        } else {
            ++i;
            continue;
        }
        int k = 1;
        for (; k < len && i + k < n; ++k) {
            const auto bk = static_cast<unsigned char>(bytes[i + k]);
            if ((bk & 0xC0) != 0x80)
                break;
            cp = (cp << 6) | (bk & 0x3F);
        }
        if (k < len || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            i += k; // skip the lead and the continuations that belonged to it
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return QString::fromUcs4(out.data(), qsizetype(out.size()));
}

int64_t ParseLeadingInt(QByteArrayView v)
{
    constexpr int64_t cap = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    qsizetype i = 0;
    while (i < v.size() && IsBlank(v[i]))
        ++i;
    bool negative = false;
    if (i < v.size() && (v[i] == '+' || v[i] == '-')) {
        negative = v[i] == '-';
        ++i;
    }
    int64_t acc = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        if (acc < cap)
            acc = acc * 10 + (v[i] - '0'); // stays far below int64 limits once capped
    }
    if (acc > cap)
        acc = cap;
    return negative ? -acc : acc;
}

template <typename Int>
Int ReadInt(const QString& section, const QString& key, Int def, const QString& file)
{
    const std::optional<QByteArray> value = FindValue(section, key, file);
    if (!value || value->isEmpty())
        return def;
    const int64_t v = ParseLeadingInt(*value);
    if (v < std::numeric_limits<Int>::min())
        return std::numeric_limits<Int>::min();
    if (v > std::numeric_limits<Int>::max())
        return std::numeric_limits<Int>::max();
    return Int(v);
}

// A name that could not be read back as written: it would end the line, break
// the key at its '=' or turn the line into a header or comment.
bool StorableName(const QByteArray& name, bool isKey)
{
    if (name.contains('\r') || name.contains('\n') || name.contains('\0'))
        return false;
    if (!isKey)
        return true;
    return !name.isEmpty() && !name.contains('=') && name.front() != '[' && name.front() != ';';
}

// The old platform wrote a value's line breaks raw, so a player's name could
// smuggle new keys or sections into the file; they become blanks instead.
QByteArray StorableValue(const QString& value)
{
    QString v = value;
    for (QChar& c : v) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    }
    QByteArray bytes = v.toUtf8();
    qsizetype b = 0;
    while (b < bytes.size() && IsBlank(bytes[b]))
        ++b;
    return bytes.sliced(b);
}

} // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                int size, const QString& file)
{
    if (size <= 0)
        return QString();
    const std::optional<QByteArray> value = FindValue(section, key, file);
    if (!value)
        return DecodeUtf8Prefix(def.toUtf8(), size - 1); // the default goes through the same buffer
    return DecodeUtf8Prefix(*value, size - 1);
}

int32_t GetPrivateProfileInt32(const QString& section, const QString& key, int32_t def,
                               const QString& file)
{
    return ReadInt<int32_t>(section, key, def, file);
}

int16_t GetPrivateProfileInt(const QString& section, const QString& key, int16_t def,
                             const QString& file)
{
    return ReadInt<int16_t>(section, key, def, file);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file)
{
    const QByteArray sectionName = NameBytes(section);
    const QByteArray keyName = NameBytes(key);
    if (!StorableName(sectionName, false) || !StorableName(keyName, true))
        return false;

    bool exists = false;
    std::optional<QByteArray> old = ReadWholeFile(file, &exists);
    if (exists && !old)
        return false; // never replace what we could not read
    // Renaming over a file would succeed even where the file itself is read-only;
    // a read-only settings file is the player's way of freezing it.
    if (exists && !QFileInfo(file).isWritable())
        return false;
    const QByteArray data = old.value_or(QByteArray());

    LineScanner scanner(data);
    bool inSection = false;
    bool sectionFound = false;
    std::optional<Line> keyLine;
    qsizetype insertAfter = -1; // end of the section's last non-blank line's content
    qsizetype insertAt = -1;    // first byte after that line's ending
    while (const std::optional<Line> line = scanner.next()) {
        if (line->kind == LineKind::Section) {
            if (inSection)
                break;
            if (!sectionFound && SameName(line->name, sectionName)) {
                sectionFound = inSection = true;
                insertAfter = line->contentEnd;
                insertAt = line->end;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (line->kind == LineKind::Key && SameName(line->name, keyName)) {
            keyLine = line;
            break;
        }
        // Trailing blank lines stay where they are, so a blank line that
        // separates this section from the next one keeps separating them.
        if (line->kind != LineKind::Blank) {
            insertAfter = line->contentEnd;
            insertAt = line->end;
        }
    }

    // New lines end in CRLF as the old platform wrote them, whatever the file's
    // own endings; the reader takes any mix.
    const QByteArray crlf("\r\n");
    const QByteArray cooked = StorableValue(value);
    QByteArray out;
    out.reserve(data.size() + sectionName.size() + keyName.size() + cooked.size() + 8);
    if (keyLine) {
        out.append(QByteArrayView(data).first(keyLine->start));
        out.append(keyLine->name).append('=').append(cooked);
        out.append(QByteArrayView(data).sliced(keyLine->contentEnd));
    } else if (sectionFound) {
        out.append(QByteArrayView(data).first(insertAt));
        if (insertAt == insertAfter)
            out.append(crlf); // the section's last line had no ending
        out.append(keyName).append('=').append(cooked).append(crlf);
        out.append(QByteArrayView(data).sliced(insertAt));
    } else {
        out.append(data);
        if (data.size() > scanner.bodyStart() && data.back() != '\n' && data.back() != '\r')
            out.append(crlf);
        out.append('[').append(sectionName).append(']').append(crlf);
        out.append(keyName).append('=').append(cooked).append(crlf);
    }

    QSaveFile save(file);
    if (!save.open(QIODevice::WriteOnly))
        return false;
    if (save.write(out) != out.size()) {
        save.cancelWriting();
        return false;
    }
    return save.commit();
}

QString ResolveProfilePath(const QString& directory, const QString& name)
{
    const QDir dir(directory);
    QString lower = name;
    for (QChar& c : lower) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() - u'A' + u'a');
    }
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    QString match;
    const QByteArray wanted = name.toUtf8();
    for (const QString& entry : entries) {
        if (entry == lower)
            return dir.filePath(entry); // the spelling we would create wins a tie
        if (match.isEmpty() && SameName(entry.toUtf8(), wanted))
            match = entry;
    }
    return dir.filePath(match.isEmpty() ? lower : match);
}

} // namespace platform
