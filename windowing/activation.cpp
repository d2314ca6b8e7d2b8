#include "windowing/activation.h"

#include "windowing/waylandactivation.h"
#include "windowing/windowframe.h"
#include "windowing/windowsystem.h"
#include "windowing/xcb.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>
#include <qpa/qplatformnativeinterface.h>

#include <functional>
#include <memory>
#include <utility>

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

    // Qt keeps the X server time of the last input event; before any, that of
    // the last event at all. Read once the box is answered.
    class UserTime : public InputWatch {
    public:
        QByteArray Proof() override
        {
            QScreen* screen = QGuiApplication::primaryScreen();
            quintptr time = NativeNumber("appusertime", screen);
            if (time == 0)
                time = NativeNumber("apptime", screen);
            return time == 0 ? QByteArray() : QByteArray::number(quint64(time));
        }
    };
    std::unique_ptr<InputWatch> WatchInput() override { return std::make_unique<UserTime>(); }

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

// A compositor hands out a token for a surface the player's input has just
// reached, and only while that surface is up (KWin: while it is the active
// window); the box is gone by the time its answer returns. So the token is asked
// for as each press reaches a window of the second start, and the latest kept.
// GNOME's mutter honours a token only while its surface still has the keyboard:
// a box answered by a button or closed from its bar hands it over before it goes.
class TokenAtEachPress : public QObject, public Activation::InputWatch {
public:
    TokenAtEachPress() : launcher_(qgetenv(TokenVariable)) { QCoreApplication::instance()->installEventFilter(this); }
    ~TokenAtEachPress() override { QCoreApplication::instance()->removeEventFilter(this); }

    // The token from the player's answer first: the launcher's may have gone to
    // the box itself, and a compositor takes each token once.
    QByteArray Proof() override { return answered_.isEmpty() ? launcher_ : answered_; }

    void HandOverBeforeTheBoxGoes(std::function<void(const QByteArray&)> handOver) override
    {
        handOver_ = std::move(handOver);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // A box tells which button answered it before it hides.
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                connect(box, &QMessageBox::buttonClicked, this, &TokenAtEachPress::Answered, Qt::UniqueConnection);
            break;
        case QEvent::Close:
            // Closed from its title bar, the box is up until its own handler runs.
            if (qobject_cast<QMessageBox*>(watched) != nullptr)
                Answered();
            break;
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
            // Each event reaches the window first and then its widgets: one ask.
            if (watched->isWindowType())
                if (QByteArray token = RequestActivationToken(*static_cast<QWindow*>(watched)); !token.isEmpty())
                    answered_ = std::move(token);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Answered()
    {
        if (handOver_ && !answered_.isEmpty())
            std::exchange(handOver_, nullptr)(answered_);
    }

    QByteArray launcher_;
    QByteArray answered_;
    std::function<void(const QByteArray&)> handOver_;
};

// xdg-activation-v1: a compositor focuses a surface for a token a focused client
// asked it for, the second start's or the one a launcher handed it. Qt's Wayland
// client activates a window with the token the environment holds as it is asked
// to, and takes the token out of the environment.
class WaylandActivation : public Activation {
public:
    QByteArray Describe(QWidget&) override { return {}; }
    // Clients cannot place windows there, so a box is never centred on another's.
    QRect PlaceOf(const QByteArray&) override { return {}; }
    std::unique_ptr<InputWatch> WatchInput() override { return std::make_unique<TokenAtEachPress>(); }
    void BringForward(QWidget& window, const QByteArray& proof) override
    {
        if (proof.isEmpty() || window.windowHandle() == nullptr)
            return;
        qputenv(TokenVariable, proof);
        window.windowHandle()->requestActivate();
        // The second start's box may stay up only until this returns.
        AwaitCompositor();
    }
};

// Without a window system (offscreen) there is nothing to bring forward.
class NoActivation : public Activation {
public:
    QByteArray Describe(QWidget&) override { return {}; }
    QRect PlaceOf(const QByteArray&) override { return {}; }
    std::unique_ptr<InputWatch> WatchInput() override { return std::make_unique<Nothing>(); }
    void BringForward(QWidget&, const QByteArray&) override {}

private:
    class Nothing : public InputWatch {
    public:
        QByteArray Proof() override { return {}; }
    };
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
