/*
 * Stores painted faces as raw pixels behind a short header and reads them back one face at a time.
 * KeyOf turns the deck file's state into a DeckKey, which is written into the header as text
 * together with the ratio and the Qt version. Open accepts a file only if that text, the pixel
 * size and the total length all match. WriteCachedFaces and Open must agree on the layout: magic,
 * key length, key, width, height, one presence byte per face, then equal pixel blocks in code
 * order, which lets Face find a block by multiplication.
 */
#include "cardlib/facecache.h"

#include "cardlib/render.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vbcards {

namespace {

// Bumped whenever the layout or the painting changes.
constexpr char Magic[8] = {'C', 'V', 'F', 'A', 'C', 'E', 'S', '1'};
// Open allocates the key buffer from a length found in the file, so this bound stops a garbled
// length from asking for gigabytes.
constexpr quint32 MaxKeyBytes = 64 * 1024;

int Pixels(int logical, qreal dpr)
{
    // File name, header and image sizes all round here and therefore agree; a logical 71 at ratio
    // 1.5 is 106.5 and becomes 107.
    return qRound(logical * dpr);
}

// What must match for a file to stand for the deck: where it is, its size and
// time, the ratio painted for and the renderer that painted it.
QByteArray KeyText(const DeckKey& key, qreal dpr)
{
    // Seventeen digits tell any two doubles apart, so ratios that round to the same pixel size,
    // and so share a file name, still get different keys. The text is compared whole and never
    // split.
    return key.path.toUtf8() + '\n' + QByteArray::number(static_cast<qlonglong>(key.size)) + '\n'
        + QByteArray::number(static_cast<qlonglong>(key.mtimeNs)) + '\n' + QByteArray::number(dpr, 'g', 17) + '\n'
        + QByteArray(qVersion());
}

void PutU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

bool ReadExactly(QFile& file, char* data, qint64 size)
{
    // A short read at the end of the file fails just like a read error.
    return file.read(data, size) == size;
}

bool ReadU32(QFile& file, quint32& value)
{
    char bytes[4];
    if (!ReadExactly(file, bytes, 4))
        return false;
    value = qFromLittleEndian<quint32>(bytes);
    return true;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    // One write may take only part of the data: if 4 of 10 bytes go out, the next pass starts at
    // the fifth with 6 left. An interrupted call is simply repeated.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool MakeFolder(const QString& folder)
{
    // The cache folder is the player's alone, as XDG asks of new ones.
    const QByteArray path = QFile::encodeName(folder);
    QByteArray sofar;
    for (const QByteArray& part : path.split('/')) {
        // An absolute path splits with an empty first part, and doubled slashes give more. Each
        // remaining part is added after a slash, so the folder has to be absolute.
        if (part.isEmpty())
            continue;
        sofar += '/' + part;
        if (::mkdir(sofar.constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st{};
    // EEXIST above is also reported for a plain file of that name, so the end result is checked to
    // be a folder.
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Temporary files a write that was cut short left behind: "<name>.XXXXXX".
void RemoveLeftovers(const QString& folder, const QString& name)
{
    const QByteArray dirPath = QFile::encodeName(folder);
    const QByteArray prefix = QFile::encodeName(name) + '.';
    DIR* dir = ::opendir(dirPath.constData());
    if (dir == nullptr)
        return;
    while (dirent* entry = ::readdir(dir)) {
        const std::size_t len = std::strlen(entry->d_name);
        // Six is the length of the suffix mkostemp fills in. The prefix ends in a dot, so the
        // finished cache file itself does not match.
        if (len == static_cast<std::size_t>(prefix.size()) + 6
            && std::strncmp(entry->d_name, prefix.constData(), prefix.size()) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

} // namespace

std::optional<DeckKey> KeyOf(const QString& deckPath)
{
    struct stat st{};
    if (::stat(QFile::encodeName(deckPath).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Widened to 64 bits before multiplying, as seconds in nanoseconds overflow 32 bits; 2 s and 5
    // ns give 2000000005.
    return DeckKey{deckPath, static_cast<std::int64_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QString CacheFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    const QString base = QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(base + QStringLiteral("/corvelle"));
}

QString CacheFilePath(const QString& deckPath, qreal dpr)
{
    // Sixteen hex digits keep 64 bits of the hash. Should two paths collide, the full path in the
    // stored key still makes Open refuse the wrong file.
    const QByteArray hash = QCryptographicHash::hash(deckPath.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return CacheFolder()
        + QStringLiteral("/faces-%1-%2x%3").arg(QLatin1String(hash)).arg(Pixels(CardWidth, dpr)).arg(Pixels(CardHeight, dpr));
}

// The result keeps its file open, so a new cache renamed over the name leaves this one reading the
// old, complete data.
std::unique_ptr<CachedFaces> CachedFaces::Open(const DeckKey& key, qreal dpr)
{
    std::unique_ptr<CachedFaces> cache(new CachedFaces);
    cache->file_.setFileName(CacheFilePath(key.path, dpr));
    if (!cache->file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    char magic[sizeof Magic];
    quint32 keyBytes = 0;
    if (!ReadExactly(cache->file_, magic, sizeof magic) || std::memcmp(magic, Magic, sizeof Magic) != 0
        || !ReadU32(cache->file_, keyBytes) || keyBytes > MaxKeyBytes)
        return nullptr;
    QByteArray stored(static_cast<qsizetype>(keyBytes), Qt::Uninitialized);
    quint32 width = 0;
    quint32 height = 0;
    char present[FaceCount];
    // The order of these tests is the order of the fields in the file, each read moving on to the
    // next; the first failure ends the chain.
    if (!ReadExactly(cache->file_, stored.data(), keyBytes) || stored != KeyText(key, dpr)
        || !ReadU32(cache->file_, width) || !ReadU32(cache->file_, height)
        || width != static_cast<quint32>(Pixels(CardWidth, dpr)) || height != static_cast<quint32>(Pixels(CardHeight, dpr))
        || !ReadExactly(cache->file_, present, FaceCount))
        return nullptr;
    cache->dpr_ = dpr;
    cache->width_ = static_cast<int>(width);
    cache->height_ = static_cast<int>(height);
    // The key's length varies, so the start of the pixels is taken from the file position once the
    // header is read.
    cache->dataStart_ = cache->file_.pos();
    // Every face in full, and nothing after: a cut or padded file is no cache.
    const std::int64_t faceBytes = std::int64_t{4} * width * height;
    if (cache->file_.size() != cache->dataStart_ + FaceCount * faceBytes)
        return nullptr;
    for (int i = 0; i < FaceCount; ++i) {
        if (present[i] != 0 && present[i] != 1)
            return nullptr;
        cache->present_[i] = present[i] == 1;
    }
    return cache;
}

QImage CachedFaces::Face(int code)
{
    // Codes count from 1 and the arrays from 0.
    if (code < 1 || code > FaceCount || !present_[code - 1])
        return {};
    QImage image(width_, height_, QImage::Format_ARGB32_Premultiplied);
    const qint64 faceBytes = image.sizeInBytes();
    // Rows must be packed without padding for one read to fill the image. With faces of 56000
    // bytes, code 3 starts 112000 bytes after dataStart_. Each call moves the shared file
    // position, so calls on one object must not overlap.
    if (image.isNull() || image.bytesPerLine() != width_ * 4
        || !file_.seek(dataStart_ + (code - 1) * faceBytes)
        || !ReadExactly(file_, reinterpret_cast<char*>(image.bits()), faceBytes))
        return {};
    image.setDevicePixelRatio(dpr_);
    return image;
}

bool WriteCachedFaces(const DeckKey& key, qreal dpr, const Faces& faces)
{
    const int width = Pixels(CardWidth, dpr);
    const int height = Pixels(CardHeight, dpr);
    const QString target = CacheFilePath(key.path, dpr);
    const QFileInfo info(target);
    if (!MakeFolder(info.path()))
        return false;
    // Has to run before mkostemp below, or it would delete the new temporary file too.
    RemoveLeftovers(info.path(), info.fileName());

    QByteArray header(Magic, sizeof Magic);
    const QByteArray keyText = KeyText(key, dpr);
    PutU32(header, static_cast<quint32>(keyText.size()));
    header += keyText;
    PutU32(header, static_cast<quint32>(width));
    PutU32(header, static_cast<quint32>(height));
    for (const QImage& face : faces)
        header += face.isNull() ? '\0' : '\1';

    // Made beside the target because rename cannot cross file systems. mkostemp writes the chosen
    // name into this array, which rename and unlink then use.
    QByteArray temp = QFile::encodeName(target) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, header.constData(), static_cast<std::size_t>(header.size()));
    // A missing face still fills a whole block, which keeps the offsets of the faces after it
    // right.
    const QByteArray blank(width * height * 4, '\0');
    for (const QImage& face : faces) {
        if (!ok)
            break;
        if (face.isNull()) {
            ok = WriteAll(fd, blank.constData(), static_cast<std::size_t>(blank.size()));
            continue;
        }
        const QImage pixels = face.format() == QImage::Format_ARGB32_Premultiplied
            ? face
            : face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // One face of the wrong size fails the whole write, since every block must have the length
        // the header implies.
        ok = pixels.width() == width && pixels.height() == height && pixels.bytesPerLine() == width * 4
            && WriteAll(fd, reinterpret_cast<const char*>(pixels.constBits()), static_cast<std::size_t>(pixels.sizeInBytes()));
    }
    // close comes first in the expression so that the descriptor is released even after a failed
    // write; its own error also counts, as some write errors show only then.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.constData(), QFile::encodeName(target).constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

} // namespace vbcards
