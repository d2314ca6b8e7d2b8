/*
 * Stores painted faces in one file per deck and pixel size, and reads them back singly.
 * WriteCachedFaces lays down the magic, the key text with its length, the pixel size, a presence
 * byte and a digest for each card, then the pixels in code order. CachedFaces::Open checks that
 * header and the file's length but not the pixels, which Face compares with their digest as it
 * loads them. KeyText ties both sides together: a file whose stored key differs from the one just
 * computed is refused, so writer and reader must keep the same order of fields.
 */
#include "cardlib/facecache.h"

#include "cardlib/cachefile.h"
#include "cardlib/render.h"
#include "files/atomicwrite.h"
#include "files/files.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>
#include <QFileInfo>

#include <cstring>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace vbcards {

namespace {

// Bumped whenever the layout or the painting changes.
constexpr char Magic[8] = {'C', 'V', 'F', 'A', 'C', 'E', 'S', '2'};
// The key's length comes from the file itself, so it is bounded before that much memory is
// allocated.
constexpr quint32 MaxKeyBytes = 64 * 1024;
using cachefile::Digest;
using cachefile::DigestBytes;
using cachefile::Pixels;
using cachefile::PutU32;
using cachefile::ReadExactly;
using cachefile::ReadU32;

// What must match for a file to stand for the deck: where it is, its size and
// time, the ratio painted for and the renderer that painted it.
QByteArray KeyText(const DeckKey& key, qreal dpr)
{
    // Seventeen significant digits give back a double exactly, so two ratios that differ at all
    // have different keys. qVersion is the Qt running now, so a change of Qt makes the old file
    // stop matching.
    return key.path.toUtf8() + '\n' + QByteArray::number(static_cast<qlonglong>(key.size)) + '\n'
        + QByteArray::number(static_cast<qlonglong>(key.mtimeNs)) + '\n' + QByteArray::number(dpr, 'g', 17) + '\n'
        + QByteArray(qVersion());
}

} // namespace

std::optional<DeckKey> KeyOf(const QString& deckPath)
{
    // stat follows links, so size and time are those of the file a link leads to. Anything but a
    // regular file has no key.
    struct stat st{};
    if (::stat(QFile::encodeName(deckPath).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return DeckKey{deckPath, static_cast<std::int64_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

QString CacheFileName(const QString& deckPath, qreal dpr)
{
    // Sixteen hex digits are 64 bits of the hash. Should two decks share a name, or two ratios
    // round to the same pixel size, the full key inside the file still tells them apart.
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
    // The reads rely on short-circuit order: each takes up where the one before stopped, and a
    // failure skips the rest.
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
    // The pixels start wherever the header ended, which varies with the length of the key.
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
    // The rows are read as one block, so the image may have no padding between them. A failed
    // allocation gives a null image and is caught here before its pixels are touched.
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

    QByteArray header(Magic, sizeof Magic);
    const QByteArray keyText = KeyText(key, dpr);
    PutU32(header, static_cast<quint32>(keyText.size()));
    header += keyText;
    PutU32(header, static_cast<quint32>(width));
    PutU32(header, static_cast<quint32>(height));
    for (const QImage& face : faces)
        header += face.isNull() ? '\0' : '\1';
    // Zero bytes written for a card the deck lacks, to keep later faces at their computed offsets.
    // Its digest is taken over these bytes.
    const QByteArray blank(width * height * 4, '\0');
    // Keeps the converted images alive until ReplaceFile returns: `pieces` holds views of their
    // pixels, not copies.
    std::vector<QImage> pixels;
    pixels.reserve(faces.size());
    // The first slot is reserved for the header, which is not finished yet.
    std::vector<QByteArrayView> pieces{header};
    for (const QImage& face : faces) {
        QImage converted = face.isNull() || face.format() == QImage::Format_ARGB32_Premultiplied
            ? face
            : face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // One face of the wrong size abandons the whole write, as Open expects every face to fill
        // the same number of bytes.
        if (!converted.isNull()
            && (converted.width() != width || converted.height() != height || converted.bytesPerLine() != width * 4))
            return false;
        pixels.push_back(std::move(converted));
        const QImage& kept = pixels.back();
        const QByteArrayView bytes = kept.isNull()
            ? QByteArrayView(blank)
            : QByteArrayView(reinterpret_cast<const char*>(kept.constBits()), kept.sizeInBytes());
        header += Digest(bytes.data(), bytes.size());
        pieces.push_back(bytes);
    }
    // Appending the digests may have moved the header's buffer and has made it longer, so the view
    // taken at the start is replaced now that nothing more is added.
    pieces.front() = header;
    // A link in the file's place is replaced, never written through: the cache
    // writes nothing outside the player's own cache folder.
    return files::ReplaceFile(target, pieces, files::Replacement{files::Links::Refuse, 0600});
}

} // namespace vbcards
