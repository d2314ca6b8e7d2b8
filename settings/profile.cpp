#include "settings/profile.h"

#include "files/atomicwrite.h"
#include "files/files.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace platform {
namespace {

// The blanks the old reader trimmed: space, the control blanks and the Ctrl+Z
// that DOS editors left at the end of a file. CR and LF are not among them
// because they end lines before any trimming.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A';
}

template <typename View, typename Blank>
View TrimmedBy(View v, Blank blank)
{
    qsizetype b = 0;
    qsizetype e = v.size();
    while (b < e && blank(v[b]))
        ++b;
    while (e > b && blank(v[e - 1]))
        --e;
    return v.sliced(b, e - b);
}

QByteArrayView Trimmed(QByteArrayView v)
{
    return TrimmedBy(v, IsBlank);
}

char16_t Unit(char c)
{
    return static_cast<unsigned char>(c);
}

char16_t Unit(QChar c)
{
    return c.unicode();
}

char16_t AsciiLower(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
}

// Names as bytes of ASCII or as text; only ASCII letters fold.
template <typename A, typename B>
bool SameName(const A& a, const B& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(Unit(a[i])) != AsciiLower(Unit(b[i])))
            return false;
    }
    return true;
}

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return Unit(c) < 0x80; });
}

// Strict UTF-8: shortest forms only, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(QByteArrayView bytes)
{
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

// Windows-1252 from 0x80 to 0x9F. The five bytes that the code page leaves
// undefined (81, 8D, 8F, 90, 9D) stand for the C1 controls of the same number,
// as the usual best-fit tables have it, so every byte reads as a character and
// is written back as itself.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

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

// The text in Windows-1252, or nothing when a character has no byte there.
std::optional<QByteArray> EncodeCp1252(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            out[i] = char(c);
            continue;
        }
        const char16_t* hit = std::find(std::begin(Cp1252High), std::end(Cp1252High), c);
        if (hit == std::end(Cp1252High))
            return std::nullopt;
        out[i] = char(0x80 + (hit - std::begin(Cp1252High)));
    }
    return out;
}

// A UTF-16 file is held with each code unit encoded on its own the way UTF-8
// encodes a character below U+10000, surrogates included (as CESU-8 does). The
// line machinery then sees the same ASCII structure as in an 8-bit file, and
// every code unit, even a lone surrogate, goes back to exactly its own bytes.
QByteArray HeldFromUnits(QStringView units)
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
            out += char(0xE0 | (u >> 12));
            out += char(0x80 | ((u >> 6) & 0x3F));
            out += char(0x80 | (u & 0x3F));
        }
    }
    return out;
}

QString UnitsFromHeld(QByteArrayView held)
{
    QString out;
    out.reserve(held.size());
    qsizetype i = 0;
    const qsizetype n = held.size();
    while (i < n) {
        const char16_t b0 = Unit(held[i]);
        if (b0 < 0x80) {
            out += QChar(b0);
            i += 1;
        } else if ((b0 & 0xE0) == 0xC0 && i + 1 < n) {
            out += QChar(char16_t(((b0 & 0x1F) << 6) | (Unit(held[i + 1]) & 0x3F)));
            i += 2;
        } else if (i + 2 < n) {
            const char16_t mid = Unit(held[i + 1]) & 0x3F;
            out += QChar(char16_t(((b0 & 0x0F) << 12) | (mid << 6) | (Unit(held[i + 2]) & 0x3F)));
            i += 3;
        } else {
            break; // never made by HeldFromUnits
        }
    }
    return out;
}

const QByteArrayView Utf8Bom("\xEF\xBB\xBF");
const QByteArrayView Utf16LeBom("\xFF\xFE");
const QByteArrayView Utf16BeBom("\xFE\xFF");

enum class LineKind { Blank, Comment, Section, Key, Other };

struct Line {
    qsizetype start = 0;      // first byte of the line
    qsizetype contentEnd = 0; // first byte of its ending (or the end of the data)
    qsizetype end = 0;        // first byte after its ending
    LineKind kind = LineKind::Blank;
    QByteArrayView content;   // the bytes from start to contentEnd
    QByteArrayView name;      // section or key name, trimmed
    QByteArrayView rawValue;  // everything after the key's '='
};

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
        line.content = data_.sliced(line.start, line.contentEnd - line.start);
        Classify(line);
        return line;
    }

private:
    void Classify(Line& line) const
    {
        QByteArrayView text = line.content;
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

// What a read of the settings file gives: its bytes, up to ReadLimit of them.
struct ReadResult {
    bool exists = false;
    std::optional<QByteArray> data; // nullopt: it exists but cannot be read
    bool cut = false;               // longer than ReadLimit; data holds its start
};

// Only plain files are read: a directory, a FIFO or a device must neither fail
// oddly nor block the program. The read stops at ReadLimit, so a huge file costs
// no more memory or time than one of that size.
ReadResult ReadSettingsFile(const QString& path)
{
    ReadResult result;
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    if (lstat(name.constData(), &link) != 0)
        return result;
    result.exists = true; // a dangling link too: something of the player's is there
    // A link is the player's to make: the save replaces its target, so the read
    // follows it too.
    const int fd = files::OpenForReading(path, files::Links::Follow);
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        if (fd >= 0)
            close(fd);
        return result;
    }
    QByteArray data(qsizetype(std::min<off_t>(st.st_size, ReadLimit)) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    bool failed = false;
    while (got <= ReadLimit) {
        if (got == data.size())
            data.resize(std::min<qsizetype>(2 * data.size(), ReadLimit + 1));
        const ssize_t n = read(fd, data.data() + got, std::size_t(data.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            failed = true;
        if (n <= 0)
            break;
        got += n;
    }
    close(fd);
    if (failed)
        return result;
    result.cut = got > ReadLimit;
    data.truncate(std::min<qsizetype>(got, ReadLimit));
    result.data = std::move(data);
    return result;
}

// The start of a file that went on past the limit, up to its last whole line, so
// that a value cut in the middle is not read as a shorter one.
void KeepWholeLines(QByteArray& data)
{
    const qsizetype cr = data.lastIndexOf('\r');
    const qsizetype lf = data.lastIndexOf('\n');
    data.truncate(std::max(cr, lf) + 1);
}

// A name as the caller gives it, trimmed as names in the file are.
QString NameText(const QString& name)
{
    return TrimmedBy(QStringView(name), [](QChar c) { return c.isSpace() || c == u'\x1A'; }).toString();
}

// The first max code points; a surrogate pair counts as one.
QString FirstCodePoints(const QString& text, qsizetype max)
{
    qsizetype i = 0;
    for (qsizetype count = 0; i < text.size() && count < max; ++count)
        i += (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    return text.first(i);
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

// Digits, signs and blanks are the same bytes in every held form.
template <typename Int>
Int IntValue(const QByteArray* value, Int def)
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
bool StorableName(const QString& name, bool isKey)
{
    if (name.contains(u'\r') || name.contains(u'\n') || name.contains(QChar(0)))
        return false;
    if (!isKey)
        return true;
    return !name.isEmpty() && !name.contains(u'=') && name.front() != u'[' && name.front() != u';';
}

// The old platform wrote a value's line breaks raw, so a player's name could
// smuggle new keys or sections into the file; they become blanks instead.
QString StorableValue(const QString& value)
{
    QString v = value;
    for (QChar& c : v) {
        if (c == u'\r' || c == u'\n' || c == QChar(0))
            c = u' ';
    }
    qsizetype b = 0;
    while (b < v.size() && v[b].unicode() < 0x80 && IsBlank(char(v[b].unicode())))
        ++b;
    return v.sliced(b);
}

const QByteArray CrLf("\r\n");

} // namespace

ProfileFile::ProfileFile(const QString& path) : path_(path)
{
    ReadResult read = ReadSettingsFile(path);
    exists_ = read.exists;
    readable_ = read.data.has_value() || !exists_;
    whole_ = !read.cut;
    if (!read.data)
        return;
    data_ = std::move(*read.data);
    if (data_.startsWith(Utf16LeBom) || data_.startsWith(Utf16BeBom)) {
        encoding_ = data_.startsWith(Utf16LeBom) ? Encoding::Utf16LE : Encoding::Utf16BE;
        const int low = encoding_ == Encoding::Utf16LE ? 0 : 1;
        QString units((data_.size() - 2) / 2, Qt::Uninitialized);
        for (qsizetype i = 0; i < units.size(); ++i) {
            const qsizetype at = 2 + 2 * i;
            units[i] = QChar(char16_t(Unit(data_[at + low]) | (Unit(data_[at + 1 - low]) << 8)));
        }
        tail_ = data_.sliced(2 + 2 * units.size());
        data_ = HeldFromUnits(units);
    } else if (data_.startsWith(Utf8Bom)) {
        bodyStart_ = Utf8Bom.size(); // a byte-order mark is no line
    }
    if (!whole_) {
        tail_.clear();
        KeepWholeLines(data_);
    }
    LineScanner scanner(data_, bodyStart_, data_.size());
    while (const std::optional<Line> line = scanner.next()) {
        if (line->kind != LineKind::Section)
            continue;
        if (!sections_.empty())
            sections_.back().end = line->start;
        sections_.push_back({line->start, line->name.data() - data_.constData(), line->name.size(), line->contentEnd,
                             line->end, data_.size()});
    }
}

QString ProfileFile::Decode(QByteArrayView bytes, Decoding decoding)
{
    switch (decoding) {
    case Decoding::Utf8:
        // A U+FEFF inside the file is a character of the value, not a mark to drop.
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(bytes);
    case Decoding::Cp1252:
        return DecodeCp1252(bytes);
    case Decoding::Units16:
        break;
    }
    return UnitsFromHeld(bytes);
}

// Decided line by line: a file that an older editor added a line to holds both.
ProfileFile::Decoding ProfileFile::LineDecoding(QByteArrayView line) const
{
    if (encoding_ != Encoding::EightBit)
        return Decoding::Units16;
    return IsUtf8(line) ? Decoding::Utf8 : Decoding::Cp1252;
}

bool ProfileFile::NameIs(QByteArrayView line, QByteArrayView name, const QString& wanted) const
{
    if (IsAscii(name))
        return SameName(name, wanted); // the same characters in every encoding
    return SameName(Decode(name, LineDecoding(line)), wanted);
}

qsizetype ProfileFile::FindSection(const QString& name) const
{
    const QByteArrayView data(data_);
    for (std::size_t i = 0; i < sections_.size(); ++i) {
        const Section& s = sections_[i];
        if (NameIs(data.sliced(s.headerStart, s.headerContentEnd - s.headerStart), data.sliced(s.nameStart, s.nameSize),
                   name))
            return qsizetype(i);
    }
    return -1;
}

std::optional<ProfileFile::Found> ProfileFile::FindValue(const QString& section, const QString& key) const
{
    const qsizetype found = FindSection(NameText(section));
    if (found < 0)
        return std::nullopt;
    const Section& s = sections_[std::size_t(found)];
    const QString wantKey = NameText(key);
    LineScanner scanner(data_, s.bodyStart, s.end);
    while (const std::optional<Line> line = scanner.next()) {
        if (line->kind == LineKind::Key && NameIs(line->content, line->name, wantKey))
            return Found{CookedValue(line->rawValue).toByteArray(), LineDecoding(line->content)};
    }
    return std::nullopt;
}

QString ProfileFile::GetString(const QString& section, const QString& key, const QString& def, int size) const
{
    if (size <= 0)
        return QString();
    const qsizetype max = size - 1;
    const std::optional<Found> found = FindValue(section, key);
    if (!found)
        return FirstCodePoints(def, max); // the default goes through the same buffer
    // No code point takes more than six bytes (a surrogate pair held as two
    // units), so a huge value is never decoded whole.
    const QByteArrayView value = QByteArrayView(found->value).first(std::min(found->value.size(), 6 * max));
    return FirstCodePoints(Decode(value, found->decoding), max);
}

int32_t ProfileFile::GetInt32(const QString& section, const QString& key, int32_t def) const
{
    const std::optional<Found> found = FindValue(section, key);
    return IntValue<int32_t>(found ? &found->value : nullptr, def);
}

int16_t ProfileFile::GetInt16(const QString& section, const QString& key, int16_t def) const
{
    const std::optional<Found> found = FindValue(section, key);
    return IntValue<int16_t>(found ? &found->value : nullptr, def);
}

// An old file in Windows-1252 stays readable by the older program that shares
// it: while every line beyond ASCII is Windows-1252, so are the lines written.
// A UTF-8 byte-order mark says the file is UTF-8.
bool ProfileFile::WritesCp1252()
{
    if (encoding_ != Encoding::EightBit || bodyStart_ > 0)
        return false;
    if (!counts_) {
        counts_ = LineCounts{};
        Count(QByteArrayView(data_), 1);
    }
    return counts_->cp1252 > 0 && counts_->utf8 == 0;
}

// A line that does not fit Windows-1252 goes in UTF-8, and so does one whose
// Windows-1252 bytes would pass for UTF-8 and read back as other letters.
QByteArray ProfileFile::Encode(const QString& line, bool cp1252) const
{
    if (encoding_ != Encoding::EightBit)
        return HeldFromUnits(line);
    if (cp1252) {
        std::optional<QByteArray> bytes = EncodeCp1252(line);
        if (bytes && (IsAscii(*bytes) || !IsUtf8(*bytes)))
            return *bytes;
    }
    return line.toUtf8();
}

void ProfileFile::Count(QByteArrayView lines, int sign)
{
    LineScanner scanner(lines, 0, lines.size());
    while (const std::optional<Line> line = scanner.next()) {
        if (IsAscii(line->content))
            continue;
        (IsUtf8(line->content) ? counts_->utf8 : counts_->cp1252) += sign;
    }
}

// Edits never add or remove a header line, so the index is shifted rather than
// rebuilt: twenty keys written into a huge file cost no twenty scans of it.
// Edits cover whole lines (a replaced line's content, or lines inserted at a
// line's start), so the counts follow them by counting just those lines.
void ProfileFile::Splice(qsizetype section, qsizetype at, qsizetype removed, const QByteArray& inserted)
{
    if (counts_) {
        Count(QByteArrayView(data_).sliced(at, removed), -1);
        Count(inserted, 1);
    }
    data_.replace(at, removed, inserted);
    const qsizetype delta = inserted.size() - removed;
    sections_[std::size_t(section)].end += delta;
    for (std::size_t i = std::size_t(section) + 1; i < sections_.size(); ++i) {
        Section& s = sections_[i];
        s.headerStart += delta;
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
    const QString sectionName = NameText(section);
    const QString keyName = NameText(key);
    if (!StorableName(sectionName, false) || !StorableName(keyName, true))
        return false;
    if (!readable_ || !whole_)
        return false; // never replace what we could not read whole

    // New lines end in CRLF as the old platform wrote them, whatever the file's
    // own endings; the reader takes any mix. The encoding is chosen from the
    // file as it stands before this write.
    const QString cooked = StorableValue(value);
    const bool cp1252 = WritesCp1252();
    const qsizetype found = FindSection(sectionName);
    if (found >= 0) {
        const Section& s = sections_[std::size_t(found)];
        qsizetype insertAfter = s.headerContentEnd; // end of the section's last non-blank line's content
        qsizetype insertAt = s.bodyStart;           // first byte after that line's ending
        LineScanner scanner(data_, s.bodyStart, s.end);
        while (const std::optional<Line> line = scanner.next()) {
            if (line->kind == LineKind::Key && NameIs(line->content, line->name, keyName)) {
                // Replaced where it stands, in the spelling the file has.
                const QString spelling = Decode(line->name, LineDecoding(line->content));
                Splice(found, line->start, line->contentEnd - line->start, Encode(spelling + u'=' + cooked, cp1252));
                changed_ = true;
                Record(sectionName, keyName, value);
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
        added += Encode(keyName + u'=' + cooked, cp1252) + CrLf;
        Splice(found, insertAt, 0, added);
        EndHeaderLine(sections_[std::size_t(found)]);
        changed_ = true;
        Record(sectionName, keyName, value);
        return true;
    }

    QByteArray added;
    if (data_.size() > bodyStart_ && data_.back() != '\n' && data_.back() != '\r')
        added += CrLf;
    const qsizetype headerStart = data_.size() + added.size();
    const QByteArray header = Encode(u'[' + sectionName + u']', cp1252);
    added += header + CrLf + Encode(keyName + u'=' + cooked, cp1252) + CrLf;
    if (counts_)
        Count(added, 1);
    data_.append(added);
    if (!sections_.empty()) {
        sections_.back().end = headerStart;
        EndHeaderLine(sections_.back());
    }
    const qsizetype headerContentEnd = headerStart + header.size();
    sections_.push_back({headerStart, headerStart + 1, header.size() - 2, headerContentEnd,
                         headerContentEnd + CrLf.size(), data_.size()});
    changed_ = true;
    Record(sectionName, keyName, value);
    return true;
}

QByteArray ProfileFile::FileBytes() const
{
    if (encoding_ == Encoding::EightBit)
        return data_;
    const bool le = encoding_ == Encoding::Utf16LE;
    const QString units = UnitsFromHeld(data_);
    QByteArray out = (le ? Utf16LeBom : Utf16BeBom).toByteArray();
    out.reserve(out.size() + 2 * units.size() + tail_.size());
    for (const QChar c : units) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        out += le ? low : high;
        out += le ? high : low;
    }
    return out + tail_;
}

// The one place that writes the file. Keys of an earlier save of this file that
// failed go in too, under this save's values where it sets the same keys.
bool ProfileFile::Commit()
{
    if (!changed_)
        return true;
    // Renaming over a file would succeed even where the file itself is read-only;
    // a read-only settings file is the player's way of freezing it.
    if (exists_ && access(QFile::encodeName(path_).constData(), W_OK) != 0) {
        KeepUnsaved();
        return false;
    }
    for (const Edit& edit : TakeUnsaved(path_)) {
        if (!Edited(edit.section, edit.key))
            SetString(edit.section, edit.key, edit.value);
    }
    if (!files::ReplaceFile(path_, FileBytes(), files::Replacement{files::Links::Follow, 0666})) {
        KeepUnsaved();
        return false;
    }
    exists_ = true;
    changed_ = false;
    edits_.clear();
    return true;
}

namespace {

template <typename Edits>
auto FindEdit(Edits& edits, const QString& section, const QString& key)
{
    return std::find_if(edits.begin(), edits.end(),
                        [&](const auto& e) { return SameName(e.section, section) && SameName(e.key, key); });
}

// Keys of saves that failed, by file, for the next save of that file in this run.
std::mutex UnsavedMutex;

} // namespace

bool ProfileFile::Edited(const QString& section, const QString& key) const
{
    return FindEdit(edits_, section, key) != edits_.end();
}

std::map<QString, std::vector<ProfileFile::Edit>>& ProfileFile::Unsaved()
{
    static std::map<QString, std::vector<Edit>> unsaved;
    return unsaved;
}

std::vector<ProfileFile::Edit> ProfileFile::TakeUnsaved(const QString& path)
{
    const std::lock_guard<std::mutex> hold(UnsavedMutex);
    std::vector<Edit> edits;
    const auto it = Unsaved().find(path);
    if (it != Unsaved().end()) {
        edits = std::move(it->second);
        Unsaved().erase(it);
    }
    return edits;
}

void ProfileFile::KeepUnsaved()
{
    const std::lock_guard<std::mutex> hold(UnsavedMutex);
    std::vector<Edit>& kept = Unsaved()[path_];
    for (const Edit& edit : edits_) {
        const auto same = FindEdit(kept, edit.section, edit.key);
        if (same != kept.end())
            same->value = edit.value;
        else
            kept.push_back(edit);
    }
}

void ProfileFile::Record(const QString& section, const QString& key, const QString& value)
{
    const auto same = FindEdit(edits_, section, key);
    if (same != edits_.end())
        same->value = value;
    else
        edits_.push_back({section, key, value});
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
    for (const QString& entry : entries) {
        if (entry == lower)
            return dir.filePath(entry); // the spelling we would create wins a tie
        if (match.isEmpty() && SameName(entry, name))
            match = entry;
    }
    return dir.filePath(match.isEmpty() ? lower : match);
}

} // namespace platform
