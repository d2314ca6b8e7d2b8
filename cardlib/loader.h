#pragma once

#include <memory>

#include <QLibrary>
#include <QString>

#include "game/cardlibrary.h"

namespace cardlib {

inline constexpr const char* LibraryFileName = "libvbcards.so";

// The card library bound at run time from one directory only (the program's own),
// never through the loader's search path or the working directory.
class LoadedCardLibrary : public game::CardLibrary {
public:
    // On failure returns null and sets error to a message for the player that
    // names the file.
    static std::unique_ptr<LoadedCardLibrary> Load(const QString& directory, QString* error);

    int16_t CardVersion() override;
    void GetCard(int16_t code) override;
    void GetCardBack(int16_t design) override;
    void GetCardMisc(int16_t which) override;
    int16_t CardValue(int16_t code) override;

private:
    LoadedCardLibrary() = default;
    QLibrary library_;
    int16_t (*cardVersion_)() = nullptr;
    void (*getCard_)(int16_t) = nullptr;
    void (*getCardBack_)(int16_t) = nullptr;
    void (*getCardMisc_)(int16_t) = nullptr;
    int16_t (*cardValue_)(int16_t) = nullptr;
};

} // namespace cardlib
