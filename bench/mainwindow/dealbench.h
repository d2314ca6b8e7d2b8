#pragma once

// Shared by the benchmarks that deal through the table window: a message box that
// answers the new-game question, a watch on which places have repainted, a round
// trip to the X server, and a deck that always deals pairs.

#include "windowing/msgbox.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QSet>
#include <QString>
#include <QWidget>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace benchdeal {

// Yes to "abandon this game?"; any other box is counted and fails the run.
class AnsweringBoxes : public platform::MessageBoxes {
public:
    int unexpected = 0;

protected:
    int show(const QString& text, int style, const QString&) override
    {
        if ((style & platform::MB_YESNO) != 0 && text.contains(QStringLiteral("abandon")))
            return platform::IDYES;
        ++unexpected;
        return (style & platform::MB_YESNO) != 0 ? platform::IDNO : platform::IDOK;
    }
};

// Which of the watched widgets have painted since the last reset.
class PaintWatch : public QObject {
public:
    void watch(QWidget* widget) { widget->installEventFilter(this); ++watched_; }
    void reset() { painted_.clear(); }
    bool allPainted() const { return painted_.size() == watched_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted_.insert(object);
        return false;
    }

private:
    QSet<QObject*> painted_;
    qsizetype watched_ = 0;
};

// Everything sent to the X server before it, the new pixels included, is handled.
inline void SyncWithServer()
{
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
}

// Kings first, then Queens and so on: every deal leaves pairs, no extra card.
inline std::array<int16_t, 53> FixedDeck()
{
    std::array<int16_t, 53> deck{};
    int i = 1;
    for (int rank = 13; rank >= 1; --rank)
        for (int suit = 0; suit < 4; ++suit)
            deck[i++] = static_cast<int16_t>(suit * 13 + rank);
    return deck;
}

} // namespace benchdeal
