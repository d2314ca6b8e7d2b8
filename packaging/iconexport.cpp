// Writes the heart into an icon-theme tree at build time:
//   <out>/scalable/apps/corvelle.svg and <out>/<n>x<n>/apps/corvelle.png
#include "winutil/hearticon.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QSaveFile>
#include <QString>

#include <cstdio>

namespace {

// The result of write() can go unchecked: QSaveFile remembers a failed write, and commit() then
// returns false and leaves any earlier file at path as it was.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes);
    return file.commit();
}

// Stops at the first failure; icons committed before it stay in the tree.
bool WriteIcons(const QDir& out)
{
    if (!out.mkpath(QStringLiteral("scalable/apps")))
        return false;
    if (!WriteFile(out.filePath(QStringLiteral("scalable/apps/corvelle.svg")), winutil::HeartSvg()))
        return false;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        // arg() replaces both %1 marks, so 48 gives "48x48/apps".
        const QString dir = QStringLiteral("%1x%1/apps").arg(size);
        if (!out.mkpath(dir))
            return false;
        // The PNG is encoded straight into the open file. If save() fails, commit() is skipped and
        // the destructor discards the partial file.
        QSaveFile file(out.filePath(dir + QStringLiteral("/corvelle.png")));
        if (!file.open(QIODevice::WriteOnly) || !winutil::HeartImage(size).save(&file, "PNG")
            || !file.commit())
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Exit status 2 means wrong usage, 1 a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <icon theme directory>\n", argv[0]);
        return 2;
    }
    // Painting into a QImage needs no application object and no display.
    const QString target = QString::fromLocal8Bit(argv[1]);
    if (!WriteIcons(QDir(target))) {
        std::fprintf(stderr, "cannot write the icons into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
