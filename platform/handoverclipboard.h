#pragma once

// The clipboard a card picture passes through from the card library to the window.
// Header only: the library (a shared object loaded by name) and the window both
// take it, and share nothing else.
//
// On X11 and offscreen it is the system clipboard, and the player's copy is kept
// and given back around each command (PlayerClipboard). On Wayland the seat's
// selection takes one offer per input event, and each offer replaces the player's
// copy, so a command's pictures and the give-back after them cannot all get
// through; there the pictures stay in this process and the player's clipboard is
// never touched.

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QString>

namespace platform {

// True where the hand-over stays in this process (Wayland).
inline bool HandOverStaysInProcess()
{
    static const bool wayland = QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
    return wayland;
}

namespace detail {
// The process's slot is a child of the application object: the one object the
// library and the program surely share (each has its own copy of anything static
// in here).
inline QMimeData* HandOverSlot()
{
    return QCoreApplication::instance()->findChild<QMimeData*>(QStringLiteral("corvelle-handover"),
                                                               Qt::FindDirectChildrenOnly);
}
} // namespace detail

// Takes data over, replacing the picture before it. Needs a QGuiApplication.
inline void SetHandOverData(QMimeData* data)
{
    if (!HandOverStaysInProcess()) {
        QGuiApplication::clipboard()->setMimeData(data);
        return;
    }
    delete detail::HandOverSlot();
    data->setObjectName(QStringLiteral("corvelle-handover"));
    data->setParent(QCoreApplication::instance());
}

// What the last hand-over left; null when none did. Needs a QGuiApplication.
inline const QMimeData* HandOverData()
{
    if (!HandOverStaysInProcess())
        return QGuiApplication::clipboard()->mimeData();
    return detail::HandOverSlot();
}

// Its picture alone, for tools and tests that take no further look; null when none.
inline QImage HandOverImage()
{
    const QMimeData* data = HandOverData();
    return data != nullptr ? qvariant_cast<QImage>(data->imageData()) : QImage();
}

} // namespace platform
