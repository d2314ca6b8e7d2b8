// The backs and table pictures kept on disk: a fresh file gives back exactly what
// was painted, a good one spares every painting, and anything else at its name is
// passed by, painted over and replaced, nothing outside the cache folder touched.

#include "cardlib/paintedcache.h"
#include "cardlib/picturecache.h"
#include "cardlib/workers.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include <sys/stat.h>

namespace {

using vbcards::PictureKind;

// Kept at file scope because CountingPainter has only the painter's own parameters and no object
// to count in. AskAll sets it back to zero, so a count covers one AskAll.
int paints = 0;
QImage CountingPainter(PictureKind kind, int id, qreal dpr)
{
    ++paints;
    return vbcards::PaintPicture(kind, id, dpr);
}

// Stricter than looking alike: format, ratio and row length must agree too. The sizes are compared
// before memcmp runs, so it never reads past the end of the shorter picture.
bool SameBytes(const QImage& a, const QImage& b)
{
    return a.format() == b.format() && a.size() == b.size() && a.devicePixelRatio() == b.devicePixelRatio()
        && a.bytesPerLine() == b.bytesPerLine() && a.sizeInBytes() == b.sizeInBytes()
        && std::memcmp(a.constBits(), b.constBits(), static_cast<std::size_t>(a.sizeInBytes())) == 0;
}

// The isFile check comes before the open because opening a FIFO for reading would wait for a
// writer. It follows links, so a link to a file gives the target's bytes. An empty result can mean
// missing, not a regular file, unreadable or simply empty.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QFile buffers what it is given, so the flush is part of the result: without it a failed write
// could still be reported as done.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

// Points the cache at a scratch folder, so the player's own cache is neither read nor written.
// googletest makes a new fixture for each test, so each one starts with nothing on disk.
class PaintedCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(vbcards::PainterBuildId().isEmpty()) << "linked without a build-id: nothing is cached";
        saved_ = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(scratch_.filePath(QStringLiteral("cache"))));
    }
    void TearDown() override { qputenv("XDG_CACHE_HOME", saved_); }

    // Every back and table picture, the placeholders too, asked of a new cache as
    // the library's is made: the number painted.
    static int AskAll(qreal dpr, std::vector<QImage>* pictures = nullptr)
    {
        paints = 0;
        // A new cache for each call holds no pictures in memory, so only the file on disk can
        // spare a painting.
        vbcards::PictureCache cache(&CountingPainter, vbcards::OnDisk::BacksAndMisc);
        // Both loops start at 0, the placeholder, and include the last id, so each kind gives one
        // picture more than its count.
        for (int id = 0; id <= vbcards::BackCount; ++id) {
            const QImage& image = cache.Get(PictureKind::Back, id, dpr);
            if (pictures != nullptr)
                pictures->push_back(image);
        }
        for (int id = 0; id <= vbcards::MiscCount; ++id) {
            const QImage& image = cache.Get(PictureKind::Misc, id, dpr);
            if (pictures != nullptr)
                pictures->push_back(image);
        }
        return paints;
    }

    // The write a miss leaves for once the event loop runs, done: no window is
    // shown here, so it starts at once, and the exit's wait is what ends it.
    static void LetTheWriteHappen()
    {
        // The events must run before the wait: they start the write, and FinishWorkers would
        // otherwise have nothing to wait for.
        QCoreApplication::processEvents();
        vbcards::FinishWorkers();
    }

    QTemporaryDir scratch_;
    QByteArray saved_;
};

TEST_F(PaintedCacheTest, AFreshFileGivesBackWhatWasPaintedAndSparesThePainting)
{
    // The second round expects every picture to be painted again, so the file written for ratio 1
    // must not be used for ratio 2.
    for (const qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        std::vector<QImage> painted;
        EXPECT_EQ(AskAll(dpr, &painted), vbcards::PaintedCount) << "nothing on disk yet";
        LetTheWriteHappen();
        const QString path = vbcards::PaintedFilePath(dpr);
        const QByteArray written = ReadAll(path);
        ASSERT_FALSE(written.isEmpty()) << "no file at " << path.toStdString();
        EXPECT_EQ(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                  QFileDevice::Permissions());

        std::vector<QImage> read;
        EXPECT_EQ(AskAll(dpr, &read), 0) << "a good file is read, not painted over";
        ASSERT_EQ(read.size(), painted.size());
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_TRUE(SameBytes(read[i], painted[i])) << "picture " << i << " is not what was painted";
        LetTheWriteHappen();
        EXPECT_TRUE(ReadAll(path) == written) << "a good file is not written again";
    }
}

// Each case starts from a good file, spoils it, counts the paintings and then expects the good
// bytes back. The next case relies on that repair, and the comparison relies on the same pictures
// giving the same bytes every time.
TEST_F(PaintedCacheTest, AnythingElseAtItsNameIsPassedByAndReplaced)
{
    const qreal dpr = 1.0;
    AskAll(dpr);
    LetTheWriteHappen();
    const QString path = vbcards::PaintedFilePath(dpr);
    const QByteArray good = ReadAll(path);
    ASSERT_FALSE(good.isEmpty());
    const QString outside = scratch_.filePath(QStringLiteral("outside"));
    // The copy has good contents, so when the link to it is refused, the reason can only be the
    // link and not what it leads to.
    ASSERT_TRUE(WriteFile(outside, good));
    // The key follows the magic and its length, and starts with the build-id in hex.
    const qsizetype keyStart = 12;

    const struct {
        const char* name;
        std::function<bool()> spoil;
        int painted;
    } cases[] = {
        {"one picture's pixels changed",
         [&] {
             // Flipping the lowest bit always changes the byte. Only the picture it belongs to may
             // be painted again, so the pictures must be checked one by one and the rest still
             // read from the file.
             QByteArray bytes = good;
             bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 1);
             return WriteFile(path, bytes);
         },
         1},
        {"cut short", [&] { return WriteFile(path, good.left(good.size() - 1)); }, vbcards::PaintedCount},
        {"another build's",
         [&] {
             // The digit becomes '0', or '1' if it was '0' already, so it always differs and is
             // still a hex digit. The key covers the whole file, so every picture is painted.
             QByteArray bytes = good;
             bytes[keyStart] = bytes[keyStart] == '0' ? '1' : '0';
             return WriteFile(path, bytes);
         },
         vbcards::PaintedCount},
        {"a FIFO", [&] { return QFile::remove(path) && mkfifo(QFile::encodeName(path).constData(), 0600) == 0; },
         vbcards::PaintedCount},
        {"a link to a good file outside the folder",
         [&] { return QFile::remove(path) && QFile::link(outside, path); }, vbcards::PaintedCount},
    };
    // Taken once the outside file and the cache folder exist, so any later difference comes from
    // the cases.
    const QStringList around = QDir(scratch_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.spoil());
        EXPECT_EQ(AskAll(dpr), c.painted);
        LetTheWriteHappen();
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_TRUE(ReadAll(path) == good) << "not replaced";
        // The file must be alone in its folder, so a temporary file left over from the replacement
        // would fail here.
        EXPECT_EQ(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QFileInfo(path).fileName()});
        EXPECT_TRUE(ReadAll(outside) == good) << "written through the link";
        EXPECT_EQ(QDir(scratch_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), around);
    }
}

} // namespace
