#include "windowing/activation.h"

#include "windowing/windowframe.h"
#include "windowing/windowsystem.h"
#include "windowing/xcb.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <qpa/qplatformnativeinterface.h>

namespace platform {

namespace {

constexpr char TokenVariable[] = "XDG_ACTIVATION_TOKEN";

quintptr NativeNumber(const char* resource, QScreen* screen)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr && screen != nullptr
        ? reinterpret_cast<quintptr>(native->nativeResourceForScreen(QByteArray(resource), screen))
        : 0;
}

// The manager activates a window for another client when asked as an
// application would be (source indication 1) with a user time no older than the
// active window's: the second start's, taken as the player answered its box.
class X11Activation : public Activation {
public:
    QByteArray Describe(QWidget& window) override
    {
        const QRect outer = OuterRect(window);
        return QByteArray::number(outer.x()) + ' ' + QByteArray::number(outer.y()) + ' '
            + QByteArray::number(outer.width()) + ' ' + QByteArray::number(outer.height());
    }

    QRect PlaceOf(const QByteArray& description) override
    {
        const QList<QByteArray> parts = description.split(' ');
        if (parts.size() != 4)
            return {};
        int values[4];
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            values[i] = parts[i].toInt(&ok);
            if (!ok)
                return {};
        }
        if (values[2] <= 0 || values[3] <= 0)
            return {};
        return QRect(values[0], values[1], values[2], values[3]);
    }

    QByteArray Proof() override
    {
        // Qt keeps the X server time of the last input event; before any, that of
        // the last event at all.
        QScreen* screen = QGuiApplication::primaryScreen();
        quintptr time = NativeNumber("appusertime", screen);
        if (time == 0)
            time = NativeNumber("apptime", screen);
        return time == 0 ? QByteArray() : QByteArray::number(quint64(time));
    }

    void BringForward(QWidget& window, const QByteArray& proof) override
    {
        xcb::Ewmh* ewmh = X11Ewmh();
        if (ewmh == nullptr)
            return;
        bool ok = false;
        const quint32 time = proof.toUInt(&ok);
        const int screen = int(NativeNumber("x11screen", window.screen()));
        // A manager un-minimises and raises the window it is asked to activate.
        xcb_ewmh_request_change_active_window(&ewmh->atoms(), screen, xcb_window_t(window.winId()),
                                              XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL, ok ? time : XCB_CURRENT_TIME,
                                              XCB_NONE);
        xcb_flush(ewmh->connection());
    }
};

// xdg-activation-v1: a compositor focuses a surface for the token a focused
// client asked it for, or the one a launcher handed the second start. Qt's
// Wayland client activates a window with the token in the environment, once.
class WaylandActivation : public Activation {
public:
    QByteArray Describe(QWidget&) override { return {}; }
    // Clients cannot place windows there, so a box is never centred on another's.
    QRect PlaceOf(const QByteArray&) override { return {}; }
    QByteArray Proof() override { return qgetenv(TokenVariable); }
    void BringForward(QWidget& window, const QByteArray& proof) override
    {
        if (proof.isEmpty() || window.windowHandle() == nullptr)
            return;
        qputenv(TokenVariable, proof);
        window.windowHandle()->requestActivate();
    }
};

// Without a window system (offscreen) there is nothing to bring forward.
class NoActivation : public Activation {
public:
    QByteArray Describe(QWidget&) override { return {}; }
    QRect PlaceOf(const QByteArray&) override { return {}; }
    QByteArray Proof() override { return {}; }
    void BringForward(QWidget&, const QByteArray&) override {}
};

} // namespace

Activation& WindowActivation()
{
    static X11Activation x11;
    static WaylandActivation wayland;
    static NoActivation none;
    if (X11Connection() != nullptr)
        return x11;
    // Windows lack places on Wayland alone.
    return WindowsHavePlaces() ? static_cast<Activation&>(none) : wayland;
}

} // namespace platform
