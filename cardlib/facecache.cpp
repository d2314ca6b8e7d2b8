#include "cardlib/facecache.h"

#include "cardlib/render.h"
#include "files/files.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vbcards {

namespace {

// Bumped whenever the layout or the painting changes.
constexpr char Magic[8] = {'C', 'V', 'F', 'A', 'C', 'E', 'S', '2'};
constexpr quint32 MaxKeyBytes = 64 * 1024;
// Each face's pixels carry their digest, checked as the face is read, so a file
// changed after it was written never shows a face it does not hold.
constexpr QCryptographicHash::Algorithm DigestAlgorithm = QCryptographicHash::Sha256;
constexpr int DigestBytes = FaceDigestBytes;

QByteArray Digest(const char* pixels, qint64 size)
{
    return QCryptographicHash::hash(QByteArrayView(pixels, size), DigestAlgorithm);
}

int Pixels(int logical, qreal dpr)
{
    return qRound(logical * dpr);
}

// What must match for a file to stand for the deck: where it is, its size and
// time, the ratio painted for and the renderer that painted it.
QByteArray KeyText(const DeckKey& key, qreal dpr)
{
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
    return DeckKey{deckPath, static_cast<std::int64_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QString CacheFileName(const QString& deckPath, qreal dpr)
{
    const QByteArray hash = QCryptographicHash::hash(deckPath.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("faces-%1-%2x%3").arg(QLatin1String(hash)).arg(Pixels(CardWidth, dpr)).arg(Pixels(CardHeight, dpr));
}

QString CacheFilePath(const QString& deckPath, qreal dpr)
{
    return files::CacheFolder() + u'/' + CacheFileName(deckPath, dpr);
}

std::unique_ptr<CachedFaces> CachedFaces::Open(const DeckKey& key, qreal dpr)
{
    // A folder others may write could hold anything at the file's name, a FIFO
    // that would never answer the open among it.
    if (!files::OwnFolder(files::CacheFolder(), files::Create::No))
        return nullptr;
    const int fd = files::OpenForReading(CacheFilePath(key.path, dpr), files::Links::Refuse);
    if (fd < 0)
        return nullptr;
    std::unique_ptr<CachedFaces> cache(new CachedFaces);
    if (!cache->file_.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    char magic[sizeof Magic];
    quint32 keyBytes = 0;
    if (!ReadExactly(cache->file_, magic, sizeof magic) || std::memcmp(magic, Magic, sizeof Magic) != 0
        || !ReadU32(cache->file_, keyBytes) || keyBytes > MaxKeyBytes)
        return nullptr;
    QByteArray stored(static_cast<qsizetype>(keyBytes), Qt::Uninitialized);
    quint32 width = 0;
    quint32 height = 0;
    char present[FaceCount];
    if (!ReadExactly(cache->file_, stored.data(), keyBytes) || stored != KeyText(key, dpr)
        || !ReadU32(cache->file_, width) || !ReadU32(cache->file_, height)
        || width != static_cast<quint32>(Pixels(CardWidth, dpr)) || height != static_cast<quint32>(Pixels(CardHeight, dpr))
        || !ReadExactly(cache->file_, present, FaceCount)
        || !ReadExactly(cache->file_, reinterpret_cast<char*>(cache->digests_.data()), sizeof cache->digests_))
        return nullptr;
    cache->dpr_ = dpr;
    cache->width_ = static_cast<int>(width);
    cache->height_ = static_cast<int>(height);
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

std::optional<QImage> CachedFaces::Face(int code)
{
    if (code < 1 || code > FaceCount || !present_[code - 1])
        return QImage();
    QImage image(width_, height_, QImage::Format_ARGB32_Premultiplied);
    const qint64 faceBytes = image.sizeInBytes();
    char* pixels = reinterpret_cast<char*>(image.bits());
    if (image.isNull() || image.bytesPerLine() != width_ * 4
        || !file_.seek(dataStart_ + (code - 1) * faceBytes)
        || !ReadExactly(file_, pixels, faceBytes)
        || Digest(pixels, faceBytes) != QByteArrayView(digests_[code - 1].data(), DigestBytes))
        return std::nullopt;
    image.setDevicePixelRatio(dpr_);
    return image;
}

bool WriteCachedFaces(const DeckKey& key, qreal dpr, const Faces& faces)
{
    const int width = Pixels(CardWidth, dpr);
    const int height = Pixels(CardHeight, dpr);
    const QString target = CacheFilePath(key.path, dpr);
    const QFileInfo info(target);
    if (!files::OwnFolder(info.path(), files::Create::Afresh))
        return false;
    RemoveLeftovers(info.path(), info.fileName());

    QByteArray header(Magic, sizeof Magic);
    const QByteArray keyText = KeyText(key, dpr);
    PutU32(header, static_cast<quint32>(keyText.size()));
    header += keyText;
    PutU32(header, static_cast<quint32>(width));
    PutU32(header, static_cast<quint32>(height));
    for (const QImage& face : faces)
        header += face.isNull() ? '\0' : '\1';
    const QByteArray blank(width * height * 4, '\0');
    std::vector<QImage> pixels;
    pixels.reserve(faces.size());
    for (const QImage& face : faces) {
        QImage converted = face.isNull() || face.format() == QImage::Format_ARGB32_Premultiplied
            ? face
            : face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!converted.isNull()
            && (converted.width() != width || converted.height() != height || converted.bytesPerLine() != width * 4))
            return false;
        header += converted.isNull() ? Digest(blank.constData(), blank.size())
                                     : Digest(reinterpret_cast<const char*>(converted.constBits()), converted.sizeInBytes());
        pixels.push_back(std::move(converted));
    }

    QByteArray temp = QFile::encodeName(target) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = WriteAll(fd, header.constData(), static_cast<std::size_t>(header.size()));
    for (const QImage& face : pixels) {
        if (!ok)
            break;
        ok = face.isNull() ? WriteAll(fd, blank.constData(), static_cast<std::size_t>(blank.size()))
                           : WriteAll(fd, reinterpret_cast<const char*>(face.constBits()),
                                      static_cast<std::size_t>(face.sizeInBytes()));
    }
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temp.constData(), QFile::encodeName(target).constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
}

} // namespace vbcards
