#include "settings/profile.h"

#include "files/atomicwrite.h"
#include "files/files.h"
#include "settings/profileencoding.h"
#include "settings/profilelines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace platform {

using ini::CookedValue;
using ini::IsAscii;
using ini::IsBlank;
using ini::IsUtf8;
using ini::Line;
using ini::LineKind;
using ini::LineScanner;
using ini::SameName;
using ini::Trimmed;
using ini::TrimmedBy;
using ini::Unit;
using ini::Utf16BeBom;
using ini::Utf16LeBom;
using ini::Utf16UnitsAsBytes;
using ini::Utf16UnitsFromBytes;
using ini::Utf8Bom;

namespace {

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

// Digits, signs and blanks are the same bytes in every form a value is held in.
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

// A value's line breaks written raw would let a player's name smuggle new keys
// or sections into the file; they become blanks instead.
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
        data_ = Utf16UnitsAsBytes(units);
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
        return ini::DecodeCp1252(bytes);
    case Decoding::Units16:
        break;
    }
    return Utf16UnitsFromBytes(bytes);
}

// Decided line by line: a file that an editor in another encoding added a line to holds both.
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

// A file in Windows-1252 stays readable by the Windows programs that share it:
// while every line beyond ASCII is Windows-1252, so are the lines written.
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
        return Utf16UnitsAsBytes(line);
    if (cp1252) {
        std::optional<QByteArray> bytes = ini::EncodeCp1252(line);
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

    // New lines end in CRLF as Windows programs write them, whatever the file's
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
    const QString units = Utf16UnitsFromBytes(data_);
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
