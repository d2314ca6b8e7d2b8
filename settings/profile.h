#pragma once

// INI profile functions with the semantics that files written by Windows programs
// and edited by hand rely on. Section and key names compare without regard to
// ASCII case. A file that starts with a UTF-16 byte-order mark is UTF-16 in that
// byte order; in any other file each line is UTF-8 when it is valid UTF-8 and
// Windows-1252 when it is not, so that files from editors on Windows lose nothing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace platform {

// No program of ours writes a settings file this large: one that is larger is read
// as far as this and never replaced.
inline constexpr qsizetype ReadLimit = qsizetype(1) << 20;

// One profile file held in memory: read once, then any number of reads and
// writes with exactly the semantics of the single functions below, and written
// back in one atomic replacement. A list of twenty keys thus costs one read and
// one write, and a crash can never leave half of it saved.
class ProfileFile {
public:
    // Reads the file. A missing file reads as an empty one; one that exists but
    // cannot be read (a directory, a FIFO, no permission) gives only defaults and
    // is never replaced. Of a file larger than ReadLimit only the lines that begin
    // in its first ReadLimit bytes are read, and it too is never replaced.
    explicit ProfileFile(const QString& path);

    QString GetString(const QString& section, const QString& key, const QString& def, int size) const;
    int32_t GetInt32(const QString& section, const QString& key, int32_t def) const;
    int16_t GetInt16(const QString& section, const QString& key, int16_t def) const;

    // Changes the bytes in memory only; later reads see the change. False when
    // the names cannot be stored or the file could not be read. Only the key's
    // own line changes. A UTF-16 file stays UTF-16; otherwise the line is
    // written in UTF-8, or in Windows-1252 where the file's lines beyond ASCII
    // are all Windows-1252 and the line fits it.
    bool SetString(const QString& section, const QString& key, const QString& value);

    // Replaces the file when a SetString changed it. False when that write
    // failed; the file is then unchanged, and the keys this save would have
    // written go with the next save of the same path in this run (under that
    // save's values where it sets them too). Temporary files left by saves that
    // were killed are removed.
    bool Commit();

private:
    struct Edit {
        QString section;
        QString key;
        QString value;
    };
    enum class Encoding { EightBit, Utf16LE, Utf16BE };
    // How the bytes of one line or value decode.
    enum class Decoding { Utf8, Cp1252, Units16 };

    // A section header line and the lines up to the next header (offsets into
    // data_). Kept in file order; only the first section of a name counts.
    struct Section {
        qsizetype headerStart = 0;
        qsizetype nameStart = 0;
        qsizetype nameSize = 0;
        qsizetype headerContentEnd = 0; // where the header's line ending starts
        qsizetype bodyStart = 0;        // first byte after the header line
        qsizetype end = 0;              // next header, or the end of the data
    };

    struct Found {
        QByteArray value;
        Decoding decoding;
    };

    // Lines of an 8-bit file that hold bytes beyond ASCII, by how they decode.
    struct LineCounts {
        qsizetype utf8 = 0;
        qsizetype cp1252 = 0;
    };

    static QString Decode(QByteArrayView bytes, Decoding decoding);
    Decoding LineDecoding(QByteArrayView line) const;
    bool NameIs(QByteArrayView line, QByteArrayView name, const QString& wanted) const;
    qsizetype FindSection(const QString& name) const; // index, or -1
    std::optional<Found> FindValue(const QString& section, const QString& key) const;
    bool WritesCp1252();
    QByteArray Encode(const QString& line, bool cp1252) const;
    void Count(QByteArrayView lines, int sign);
    void Splice(qsizetype section, qsizetype at, qsizetype removed, const QByteArray& inserted);
    void EndHeaderLine(Section& section);
    QByteArray FileBytes() const;
    void Record(const QString& section, const QString& key, const QString& value);
    bool Edited(const QString& section, const QString& key) const;
    void KeepUnsaved();
    static std::map<QString, std::vector<Edit>>& Unsaved();
    static std::vector<Edit> TakeUnsaved(const QString& path);

    QString path_;
    bool exists_ = false;
    bool readable_ = false;
    bool whole_ = true; // all of it was read
    std::vector<Edit> edits_; // this object's keys since the last save
    bool changed_ = false;
    Encoding encoding_ = Encoding::EightBit;
    // An 8-bit file's bytes, a UTF-8 byte-order mark included (bodyStart_ skips
    // it); a UTF-16 file's code units after its mark, in the one-unit-per-character
    // form of profileencoding.h, with an odd last byte kept aside in tail_.
    QByteArray data_;
    qsizetype bodyStart_ = 0;
    QByteArray tail_;
    std::optional<LineCounts> counts_; // counted at the first write
    std::vector<Section> sections_;
};

// The value of key in section, or def when the file, section or key is missing.
// At most size - 1 characters (Unicode code points) are returned, as through a
// buffer of size characters including the terminator.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                int size, const QString& file);

// The value read as a string, then leading blanks, an optional sign and digits.
// Empty value: def; a value with no digits: 0. Clamped to 32 bits.
int32_t GetPrivateProfileInt32(const QString& section, const QString& key, int32_t def,
                               const QString& file);
// As above, clamped to 16 bits.
int16_t GetPrivateProfileInt(const QString& section, const QString& key, int16_t def,
                             const QString& file);

// Creates or replaces one key, creating the file and section when missing and
// leaving every other byte of the file as it was. The file is replaced atomically.
// Returns false when the write failed; the file is then unchanged.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

// The path of name in directory, matching an existing file whose name differs only
// in ASCII case; when none exists, name in lower case.
QString ResolveProfilePath(const QString& directory, const QString& name);

} // namespace platform
