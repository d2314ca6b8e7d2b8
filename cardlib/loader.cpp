#include "cardlib/loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace cardlib {

namespace {

template <typename Function>
bool Resolve(QLibrary& library, const char* name, Function*& function, const QString& path, QString* error)
{
    function = reinterpret_cast<Function*>(library.resolve(name));
    if (function != nullptr)
        return true;
    if (error != nullptr)
        *error = QCoreApplication::translate("cardlib::LoadedCardLibrary", "The card library %1 has no function %2.").arg(path, QLatin1String(name));
    return false;
}

} // namespace

std::unique_ptr<LoadedCardLibrary> LoadedCardLibrary::Load(const QString& directory, QString* error)
{
    // Only ever an absolute file name: dlopen then opens exactly that file and never
    // consults LD_LIBRARY_PATH, its cache or the working directory, and QLibrary
    // tries no other prefix or suffix for a name that already starts with "lib" and
    // ends with ".so".
    if (QDir::isRelativePath(directory)) {
        if (error != nullptr)
            *error = QCoreApplication::translate("cardlib::LoadedCardLibrary", "The card library %1 was not found: its folder \"%2\" is not an absolute path.")
                         .arg(QLatin1String(LibraryFileName), directory);
        return nullptr;
    }
    const QString path = QDir::cleanPath(directory + u'/' + QLatin1String(LibraryFileName));
    if (!QFileInfo(path).isFile()) {
        if (error != nullptr)
            *error = QCoreApplication::translate("cardlib::LoadedCardLibrary", "The card library %1 was not found.").arg(path);
        return nullptr;
    }

    std::unique_ptr<LoadedCardLibrary> loaded(new LoadedCardLibrary);
    QLibrary& library = loaded->library_;
    library.setFileName(path);
    // Bind everything now, so a library with unresolved references fails here with
    // a message rather than in the middle of a game.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        if (error != nullptr)
            *error = QCoreApplication::translate("cardlib::LoadedCardLibrary", "The card library %1 could not be loaded: %2").arg(path, library.errorString());
        return nullptr;
    }

    // On x86-64 machines with AVX2, QLibrary first tries "haswell/" + the name
    // inside the same folder. Only the file we named may serve as the card library.
    if (QFileInfo(library.fileName()).canonicalFilePath() != QFileInfo(path).canonicalFilePath()) {
        if (error != nullptr)
            *error = QCoreApplication::translate("cardlib::LoadedCardLibrary", "The card library %1 could not be loaded: %2 was found in its place.")
                         .arg(path, library.fileName());
        library.unload();
        return nullptr;
    }

    const bool complete = Resolve(library, "CardVersion", loaded->cardVersion_, path, error)
        && Resolve(library, "GetCard", loaded->getCard_, path, error)
        && Resolve(library, "GetCardBack", loaded->getCardBack_, path, error)
        && Resolve(library, "GetCardMisc", loaded->getCardMisc_, path, error)
        && Resolve(library, "CardValue", loaded->cardValue_, path, error);
    if (!complete) {
        library.unload();
        return nullptr;
    }
    return loaded;
}

int16_t LoadedCardLibrary::CardVersion()
{
    return cardVersion_();
}

void LoadedCardLibrary::GetCard(int16_t code)
{
    getCard_(code);
}

void LoadedCardLibrary::GetCardBack(int16_t design)
{
    getCardBack_(design);
}

void LoadedCardLibrary::GetCardMisc(int16_t which)
{
    getCardMisc_(which);
}

int16_t LoadedCardLibrary::CardValue(int16_t code)
{
    return cardValue_(code);
}

} // namespace cardlib
