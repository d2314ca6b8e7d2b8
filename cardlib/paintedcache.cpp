#include "cardlib/paintedcache.h"

#include "cardlib/cachefile.h"
#include "cardlib/render.h"
#include "cardlib/workers.h"
#include "files/atomicwrite.h"
#include "files/files.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>
#include <vector>

#include <elf.h>
#include <link.h>
#include <unistd.h>

namespace vbcards {

namespace {

using cachefile::Digest;
using cachefile::Pixels;
using cachefile::PutU32;
using cachefile::ReadExactly;
using cachefile::ReadU32;

// Bumped whenever the layout changes; the painting is the build-id's to tell.
constexpr char Magic[8] = {'C', 'V', 'P', 'A', 'I', 'N', 'T', '1'};
// Far above any card at any ratio a screen has.
constexpr std::int64_t MaxPictureBytes = std::int64_t{64} << 20;

// The file's order: the backs from the placeholder on, then the table pictures.
std::pair<PictureKind, int> SlotPicture(int slot)
{
    return slot <= BackCount ? std::pair{PictureKind::Back, slot} : std::pair{PictureKind::Misc, slot - BackCount - 1};
}

int SlotOf(PictureKind kind, int id)
{
    if (kind == PictureKind::Back && id >= 0 && id <= BackCount)
        return id;
    if (kind == PictureKind::Misc && id >= 0 && id <= MiscCount)
        return BackCount + 1 + id;
    return -1;
}

struct BuildIdSearch {
    std::uintptr_t address = 0;
    QByteArray id;
};

std::size_t NoteAligned(std::size_t size, std::size_t align)
{
    return (size + align - 1) / align * align;
}

// The GNU build-id note among the PT_NOTE segments of an object.
QByteArray BuildIdNote(const dl_phdr_info& info)
{
    for (int i = 0; i < info.dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info.dlpi_phdr[i];
        if (segment.p_type != PT_NOTE)
            continue;
        const std::size_t align = segment.p_align == 8 ? 8 : 4;
        const char* note = reinterpret_cast<const char*>(info.dlpi_addr + segment.p_vaddr);
        std::size_t left = segment.p_memsz;
        while (left >= sizeof(ElfW(Nhdr))) {
            ElfW(Nhdr) header;
            std::memcpy(&header, note, sizeof header);
            const std::size_t nameRoom = NoteAligned(header.n_namesz, align);
            const std::size_t descRoom = NoteAligned(header.n_descsz, align);
            if (nameRoom > left - sizeof header || descRoom > left - sizeof header - nameRoom)
                break;
            const char* name = note + sizeof header;
            if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0
                && header.n_descsz > 0)
                return QByteArray(name + nameRoom, static_cast<qsizetype>(header.n_descsz));
            note += sizeof header + nameRoom + descRoom;
            left -= sizeof header + nameRoom + descRoom;
        }
    }
    return {};
}

int FindBuildId(dl_phdr_info* info, std::size_t, void* data)
{
    auto* search = static_cast<BuildIdSearch*>(data);
    const bool holds = std::any_of(info->dlpi_phdr, info->dlpi_phdr + info->dlpi_phnum, [&](const ElfW(Phdr)& segment) {
        const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
        return segment.p_type == PT_LOAD && search->address >= start && search->address - start < segment.p_memsz;
    });
    if (!holds)
        return 0;
    search->id = BuildIdNote(*info);
    return 1;
}

// What must match for a file to stand for this start: the code that painted it
// (its build, and the toolkit's painter beneath it) and the ratio painted for.
// Empty without a build-id: then nothing tells one painting from another.
QByteArray KeyText(qreal dpr)
{
    const QByteArray build = PainterBuildId();
    if (build.isEmpty())
        return {};
    return build.toHex() + '\n' + QByteArray(qVersion()) + '\n' + QByteArray::number(dpr, 'g', 17);
}

void StartWhenShown(qreal dpr);

// Holds the worker back until the window has shown its first frame: a window
// is painted as its expose is handled, and until then the worker's painting
// would compete with the window's for the font database and the processor.
class FirstFrameWait : public QObject {
public:
    FirstFrameWait(QWindow* window, qreal dpr) : QObject(window), window_(window), dpr_(dpr)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose || event->type() == QEvent::Hide) {
            window_->removeEventFilter(this);
            // Runs once the event has been handled, the frame painted by then.
            QTimer::singleShot(0, QCoreApplication::instance(), [dpr = dpr_] { StartWhenShown(dpr); });
            deleteLater();
        }
        return false;
    }

private:
    QWindow* window_;
    qreal dpr_;
};

void StartWhenShown(qreal dpr)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible() && !window->isExposed()) {
            new FirstFrameWait(window, dpr);
            return;
        }
    }
    // A few milliseconds of painting: the exit lets it finish rather than stop it.
    StartWorker(nullptr, [dpr] { WriteCachedPictures(dpr); });
}

} // namespace

QByteArray PainterBuildId()
{
    static const QByteArray id = [] {
        BuildIdSearch search;
        search.address = reinterpret_cast<std::uintptr_t>(&PainterBuildId);
        dl_iterate_phdr(&FindBuildId, &search);
        return search.id;
    }();
    return id;
}

QString PaintedFileName(qreal dpr)
{
    return QStringLiteral("pictures-%1x%2").arg(Pixels(CardWidth, dpr)).arg(Pixels(CardHeight, dpr));
}

QString PaintedFilePath(qreal dpr)
{
    return files::CacheFolder() + u'/' + PaintedFileName(dpr);
}

std::unique_ptr<CachedPictures> CachedPictures::Open(qreal dpr)
{
    const QByteArray key = KeyText(dpr);
    // A folder others may write could hold anything at the file's name, a FIFO
    // that would never answer the open among it.
    if (key.isEmpty() || !files::OwnFolder(files::CacheFolder(), files::Create::No))
        return nullptr;
    const int fd = files::OpenForReading(PaintedFilePath(dpr), files::Links::Refuse);
    if (fd < 0)
        return nullptr;
    std::unique_ptr<CachedPictures> cache(new CachedPictures);
    QFile& file = cache->file_;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    char magic[sizeof Magic];
    quint32 keyBytes = 0;
    if (!ReadExactly(file, magic, sizeof magic) || std::memcmp(magic, Magic, sizeof Magic) != 0
        || !ReadU32(file, keyBytes) || keyBytes != static_cast<quint32>(key.size()))
        return nullptr;
    QByteArray stored(static_cast<qsizetype>(keyBytes), Qt::Uninitialized);
    quint32 count = 0;
    if (!ReadExactly(file, stored.data(), keyBytes) || stored != key || !ReadU32(file, count) || count != PaintedCount)
        return nullptr;
    std::int64_t total = 0;
    for (Entry& entry : cache->entries_) {
        quint32 format = 0;
        quint32 width = 0;
        quint32 height = 0;
        quint32 bytesPerLine = 0;
        if (!ReadU32(file, format) || !ReadU32(file, width) || !ReadU32(file, height) || !ReadU32(file, bytesPerLine)
            || !ReadExactly(file, entry.digest.data(), static_cast<qint64>(entry.digest.size())))
            return nullptr;
        const std::int64_t bytes = std::int64_t{bytesPerLine} * height;
        if (format == QImage::Format_Invalid || format >= QImage::NImageFormats
            || width != static_cast<quint32>(Pixels(CardWidth, dpr)) || height != static_cast<quint32>(Pixels(CardHeight, dpr))
            || bytesPerLine == 0 || bytes > MaxPictureBytes)
            return nullptr;
        entry.format = static_cast<QImage::Format>(format);
        entry.width = static_cast<int>(width);
        entry.height = static_cast<int>(height);
        entry.bytesPerLine = static_cast<int>(bytesPerLine);
        entry.offset = total;
        total += bytes;
    }
    const std::int64_t dataStart = file.pos();
    // Every picture in full, and nothing after: a cut or padded file is no cache.
    if (file.size() != dataStart + total)
        return nullptr;
    for (Entry& entry : cache->entries_)
        entry.offset += dataStart;
    cache->dpr_ = dpr;
    return cache;
}

std::optional<QImage> CachedPictures::Picture(PictureKind kind, int id)
{
    const int slot = SlotOf(kind, id);
    if (slot < 0)
        return std::nullopt;
    const Entry& entry = entries_[slot];
    QImage image(entry.width, entry.height, entry.format);
    if (image.isNull() || image.bytesPerLine() != entry.bytesPerLine || image.colorCount() != 0)
        return std::nullopt;
    char* pixels = reinterpret_cast<char*>(image.bits());
    const qint64 bytes = image.sizeInBytes();
    if (!file_.seek(entry.offset) || !ReadExactly(file_, pixels, bytes)
        || Digest(pixels, bytes) != QByteArrayView(entry.digest.data(), cachefile::DigestBytes))
        return std::nullopt;
    image.setDevicePixelRatio(dpr_);
    return image;
}

bool WriteCachedPictures(qreal dpr)
{
    const QByteArray key = KeyText(dpr);
    const QString target = PaintedFilePath(dpr);
    if (key.isEmpty() || !files::OwnFolder(QFileInfo(target).path(), files::Create::Afresh))
        return false;

    QByteArray header(Magic, sizeof Magic);
    PutU32(header, static_cast<quint32>(key.size()));
    header += key;
    PutU32(header, PaintedCount);
    std::vector<QImage> pictures;
    pictures.reserve(PaintedCount);
    for (int slot = 0; slot < PaintedCount; ++slot) {
        const auto [kind, id] = SlotPicture(slot);
        QImage image = PaintPicture(kind, id, dpr);
        // Only what the reader gives back exactly is kept: no colour table, the
        // card's own size and the ratio asked for.
        if (image.isNull() || image.colorCount() != 0 || image.devicePixelRatio() != dpr
            || image.width() != Pixels(CardWidth, dpr) || image.height() != Pixels(CardHeight, dpr))
            return false;
        PutU32(header, static_cast<quint32>(image.format()));
        PutU32(header, static_cast<quint32>(image.width()));
        PutU32(header, static_cast<quint32>(image.height()));
        PutU32(header, static_cast<quint32>(image.bytesPerLine()));
        header += Digest(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
        pictures.push_back(std::move(image));
    }
    std::vector<QByteArrayView> pieces{header};
    for (const QImage& image : pictures)
        pieces.emplace_back(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    // A link in the file's place is replaced, never written through: the cache
    // writes nothing outside the player's own cache folder.
    return files::ReplaceFile(target, pieces, files::Replacement{files::Links::Refuse, 0600});
}

void WriteCachedPicturesSoon(qreal dpr)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr || PainterBuildId().isEmpty())
        return;
    QTimer::singleShot(0, app, [dpr] { StartWhenShown(dpr); });
}

} // namespace vbcards
