#include "platform/profile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <utility>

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

qsizetype BodyStart(QByteArrayView data)
{
    return data.startsWith(QByteArrayView("\xEF\xBB\xBF")) ? 3 : 0; // a byte-order mark is no line
}

// Walks the lines that start in [from, to) of the data. CRLF, LF and CR each end
// a line. Indentation is skipped before a line is classified, since people indent
// hand-edited files; "  [Section]" and "  ; note" are a header and a comment.
// Line ends are found with memchr: a settings file replaced by megabytes of junk
// must not slow the start-up down.
class LineScanner {
public:
    LineScanner(QByteArrayView data, qsizetype from, qsizetype to) : data_(data), pos_(from), to_(to) {}

    std::optional<Line> next()
    {
        if (pos_ >= to_)
            return std::nullopt;
        Line line;
        line.start = pos_;
        qsizetype i = LineEnd(pos_);
        line.contentEnd = i;
        if (i < to_) {
            if (data_[i] == '\r' && i + 1 < to_ && data_[i + 1] == '\n')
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

    qsizetype Find(char c, qsizetype from) const
    {
        const void* hit = std::memchr(data_.data() + from, c, size_t(to_ - from));
        return hit ? static_cast<const char*>(hit) - data_.data() : to_;
    }

    // The first CR or LF at or after from, or to_.
    qsizetype LineEnd(qsizetype from)
    {
        if (nextCr_ < from)
            nextCr_ = Find('\r', from);
        if (nextLf_ < from)
            nextLf_ = Find('\n', from);
        return std::min(nextCr_, nextLf_);
    }

    QByteArrayView data_;
    qsizetype pos_;
    qsizetype to_;
    qsizetype nextCr_ = -1;
    qsizetype nextLf_ = -1;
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
Int IntValue(const std::optional<QByteArray>& value, Int def)
{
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

const QByteArray CrLf("\r\n");

} // namespace

ProfileFile::ProfileFile(const QString& path) : path_(path)
{
    std::optional<QByteArray> data = ReadWholeFile(path, &exists_);
    readable_ = data.has_value() || !exists_;
    if (!data)
        return;
    data_ = std::move(*data);
    LineScanner scanner(data_, BodyStart(data_), data_.size());
    while (const std::optional<Line> line = scanner.next()) {
        if (line->kind != LineKind::Section)
            continue;
        if (!sections_.empty())
            sections_.back().end = line->start;
        sections_.push_back({line->name.data() - data_.constData(), line->name.size(), line->contentEnd, line->end,
                             data_.size()});
    }
}

qsizetype ProfileFile::FindSection(const QByteArray& name) const
{
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (SameName(QByteArrayView(data_).sliced(s.nameStart, s.nameSize), name))
            return qsizetype(i);
    }
    return -1;
}

std::optional<QByteArray> ProfileFile::FindValue(const QString& section, const QString& key) const
{
    const qsizetype found = FindSection(NameBytes(section));
    if (found < 0)
        return std::nullopt;
    const Section& s = sections_[std::size_t(found)];
    const QByteArray wantKey = NameBytes(key);
    LineScanner scanner(data_, s.bodyStart, s.end);
    while (const std::optional<Line> line = scanner.next()) {
        if (line->kind == LineKind::Key && SameName(line->name, wantKey))
            return CookedValue(line->rawValue).toByteArray();
    }
    return std::nullopt;
}

QString ProfileFile::GetString(const QString& section, const QString& key, const QString& def, int size) const
{
    if (size <= 0)
        return QString();
    const std::optional<QByteArray> value = FindValue(section, key);
    if (!value)
        return DecodeUtf8Prefix(def.toUtf8(), size - 1); // the default goes through the same buffer
    return DecodeUtf8Prefix(*value, size - 1);
}

int32_t ProfileFile::GetInt32(const QString& section, const QString& key, int32_t def) const
{
    return IntValue<int32_t>(FindValue(section, key), def);
}

int16_t ProfileFile::GetInt16(const QString& section, const QString& key, int16_t def) const
{
    return IntValue<int16_t>(FindValue(section, key), def);
}

// Edits never add or remove a header line, so the index is shifted rather than
// rebuilt: twenty keys written into a huge file cost no twenty scans of it.
void ProfileFile::Splice(qsizetype section, qsizetype at, qsizetype removed, const QByteArray& inserted)
{
    data_.replace(at, removed, inserted);
    const qsizetype delta = inserted.size() - removed;
    sections_[std::size_t(section)].end += delta;
    for (std::size_t i = std::size_t(section) + 1; i < sections_.size(); ++i) {
        Section& s = sections_[i];
        s.nameStart += delta;
        s.headerContentEnd += delta;
        s.bodyStart += delta;
        s.end += delta;
    }
}

// A header on the last line without an ending gets one from the first line
// written after it; its body then starts behind that CRLF.
void ProfileFile::EndHeaderLine(Section& section)
{
    if (section.bodyStart == section.headerContentEnd && section.bodyStart < data_.size())
        section.bodyStart += CrLf.size();
}

bool ProfileFile::SetString(const QString& section, const QString& key, const QString& value)
{
    const QByteArray sectionName = NameBytes(section);
    const QByteArray keyName = NameBytes(key);
    if (!StorableName(sectionName, false) || !StorableName(keyName, true))
        return false;
    if (!readable_)
        return false; // never replace what we could not read

    // New lines end in CRLF as the old platform wrote them, whatever the file's
    // own endings; the reader takes any mix.
    const QByteArray cooked = StorableValue(value);
    const qsizetype found = FindSection(sectionName);
    if (found >= 0) {
        const Section& s = sections_[std::size_t(found)];
        qsizetype insertAfter = s.headerContentEnd; // end of the section's last non-blank line's content
        qsizetype insertAt = s.bodyStart;           // first byte after that line's ending
        LineScanner scanner(data_, s.bodyStart, s.end);
        while (const std::optional<Line> line = scanner.next()) {
            if (line->kind == LineKind::Key && SameName(line->name, keyName)) {
                // Replaced where it stands, in the spelling the file has.
                const QByteArray replacement = line->name.toByteArray() + '=' + cooked;
                Splice(found, line->start, line->contentEnd - line->start, replacement);
                changed_ = true;
                return true;
            }
            // Trailing blank lines stay where they are, so a blank line that
            // separates this section from the next one keeps separating them.
            if (line->kind != LineKind::Blank) {
                insertAfter = line->contentEnd;
                insertAt = line->end;
            }
        }
        QByteArray added;
        if (insertAt == insertAfter)
            added += CrLf; // the section's last line had no ending
        added += keyName + '=' + cooked + CrLf;
        Splice(found, insertAt, 0, added);
        EndHeaderLine(sections_[std::size_t(found)]);
        changed_ = true;
        return true;
    }

    QByteArray added;
    if (data_.size() > BodyStart(data_) && data_.back() != '\n' && data_.back() != '\r')
        added += CrLf;
    const qsizetype headerStart = data_.size() + added.size();
    added += '[' + sectionName + ']' + CrLf + keyName + '=' + cooked + CrLf;
    data_.append(added);
    if (!sections_.empty()) {
        sections_.back().end = headerStart;
        EndHeaderLine(sections_.back());
    }
    const qsizetype headerContentEnd = headerStart + 1 + sectionName.size() + 1;
    sections_.push_back({headerStart + 1, sectionName.size(), headerContentEnd, headerContentEnd + CrLf.size(),
                         data_.size()});
    changed_ = true;
    return true;
}

bool ProfileFile::Commit()
{
    if (!changed_)
        return true;
    // Renaming over a file would succeed even where the file itself is read-only;
    // a read-only settings file is the player's way of freezing it.
    if (exists_ && !QFileInfo(path_).isWritable())
        return false;
    QSaveFile save(path_);
    if (!save.open(QIODevice::WriteOnly))
        return false;
    if (save.write(data_) != data_.size()) {
        save.cancelWriting();
        return false;
    }
    if (!save.commit())
        return false;
    exists_ = true;
    changed_ = false;
    return true;
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                int size, const QString& file)
{
    if (size <= 0)
        return QString();
    return ProfileFile(file).GetString(section, key, def, size);
}

int32_t GetPrivateProfileInt32(const QString& section, const QString& key, int32_t def,
                               const QString& file)
{
    return ProfileFile(file).GetInt32(section, key, def);
}

int16_t GetPrivateProfileInt(const QString& section, const QString& key, int16_t def,
                             const QString& file)
{
    return ProfileFile(file).GetInt16(section, key, def);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file)
{
    ProfileFile profile(file);
    return profile.SetString(section, key, value) && profile.Commit();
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
