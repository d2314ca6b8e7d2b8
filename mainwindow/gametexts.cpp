/*
 * Turns the English captions of the rules into the user's language. A bare number passes through,
 * a caption ending in a number is looked up by its pattern, and other text is looked up whole.
 * Text without a translation comes back in English.
 */
#include "mainwindow/gametexts.h"

#include <QCoreApplication>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <string>

namespace mainwindow {

namespace {

constexpr const char* Context = "game";

// Every text of the rules, so lupdate finds them; game/ holds the same bytes.
[[maybe_unused]] constexpr std::array<const char*, 6> Texts{
    QT_TRANSLATE_NOOP("game", "Turn over matching cards by clicking them"),
    QT_TRANSLATE_NOOP("game", "Click card deck or 'Deal' to deal more cards"),
    QT_TRANSLATE_NOOP("game", "Sorry, you lost!"),
    QT_TRANSLATE_NOOP("game", "Game Over"),
    QT_TRANSLATE_NOOP("game", "These cards don't match!"),
    QT_TRANSLATE_NOOP("game", "Corvelle"),
};

struct NumberedCaption {
    std::string_view prefix;
    const char* source;
};

constexpr std::array<NumberedCaption, 2> Numbered{{
    {"Cards Left - ", QT_TRANSLATE_NOOP("game", "Cards Left - %1")},
    {"Cards Paired - ", QT_TRANSLATE_NOOP("game", "Cards Paired - %1")},
}};

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool AllDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QString GameText(std::string_view text)
{
    // The score is a number alone and stays one.
    if (AllDigits(text))
        return FromUtf8(text);
    // "Cards Left - 43" matches the first prefix, leaves "43", and is looked up as "Cards Left -
    // %1" before the number is put back.
    for (const NumberedCaption& caption : Numbered) {
        if (text.substr(0, caption.prefix.size()) == caption.prefix) {
            const std::string_view number = text.substr(caption.prefix.size());
            // AllDigits holds for empty text too, so a prefix with nothing after it needs its own
            // test.
            if (!number.empty() && AllDigits(number))
                return QCoreApplication::translate(Context, caption.source).arg(FromUtf8(number));
        }
    }
    // translate() needs a terminating null, which a string_view does not promise.
    const std::string source(text);
    return QCoreApplication::translate(Context, source.c_str());
}

} // namespace mainwindow
