// One start of the card library in a program that links no SVG code of its own:
// every face through the game's clipboard, written to the file named by the first
// argument, then each mapping of the SVG renderer or the deck reader this process
// holds, one "mapped: <path>" line each.

#include "cardlib/loader.h"
#include "tests/support/handedover.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QSet>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QString error;
    auto library = cardlib::LoadedCardLibrary::Load(QStringLiteral(CORVELLE_BIN_DIR), &error);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    QFile out(QFile::decodeName(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 2;
    QDataStream faces(&out);
    for (int16_t code = 1; code <= 52; ++code) {
        library->GetCard(code);
        // Raw pixels: a QImage's own stream format is PNG, whose writer would
        // load every image plugin, the SVG one among them.
        const QImage face = HandedOverPicture().convertToFormat(QImage::Format_ARGB32);
        faces << face.size() << face.devicePixelRatio()
              << QByteArray(reinterpret_cast<const char*>(face.constBits()), face.sizeInBytes());
    }
    if (faces.status() != QDataStream::Ok || !out.flush())
        return 2;

    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return 2;
    QSet<QString> seen;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        const QString path = slash < 0 ? QString() : QString::fromLocal8Bit(line.mid(slash));
        if ((path.contains(QLatin1String("libQt6Svg")) || path.contains(QLatin1String("libvbcards_deck")))
            && !seen.contains(path)) {
            seen.insert(path);
            std::printf("mapped: %s\n", qPrintable(path));
        }
    }
    std::printf("faces written\n");
    return 0;
}
