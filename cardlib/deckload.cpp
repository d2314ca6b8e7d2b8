#include "cardlib/deck.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace vbcards {

DeckPainter LoadDeckPainter()
{
    static const DeckPainter painter = []() -> DeckPainter {
        // The reader is the one beside this very library's file (a link to the
        // library leads to its folder), named by absolute path, so dlopen searches
        // no library path for it.
        Dl_info self{};
        const QString library = dladdr(reinterpret_cast<void*>(&LoadDeckPainter), &self) != 0 && self.dli_fname != nullptr
            ? QFileInfo(QFile::decodeName(self.dli_fname)).canonicalFilePath()
            : QString();
        if (library.isEmpty() || QDir::isRelativePath(library)) {
            qWarning("vbcards: cannot tell which folder the card library was loaded from; no deck is read");
            return nullptr;
        }
        const QByteArray path = QFile::encodeName(QFileInfo(library).path() + u'/' + QLatin1String(DeckReaderFileName));
        void* reader = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
        if (reader == nullptr) {
            qWarning("vbcards: the deck reader could not be loaded (%s); the library's own faces stand in", dlerror());
            return nullptr;
        }
        // Kept for the life of the program: a worker may still be inside it at the exit.
        auto* paint = reinterpret_cast<DeckPainter>(dlsym(reader, DeckPainterSymbol));
        if (paint == nullptr)
            qWarning("vbcards: %s has no %s; the library's own faces stand in", path.constData(), DeckPainterSymbol);
        return paint;
    }();
    return painter;
}

} // namespace vbcards
