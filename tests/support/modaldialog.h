#pragma once

#include "settings/profile.h"
#include "winutil/dialog.h"
#include "winutil/placement.h"

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace dialogtest {

// Runs the dialog modally through ShowDialog; the script runs once it is up. A
// dialog still open after a few seconds fails the test and is closed, so a
// refused close cannot hang the run.
inline void RunModal(winutil::WindowPlaces& places, winutil::Dialog& dialog, const std::function<void()>& script)
{
    bool ran = false;
    QTimer::singleShot(0, &dialog, [&] {
        ran = true;
        script();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] {
        ADD_FAILURE() << "the dialog did not close";
        dialog.done(0);
    });
    watchdog.start(5000);
    winutil::ShowDialog(places, nullptr, dialog);
    EXPECT_TRUE(ran);
}

// Where a key typed now would go.
inline QWidget* Focused(QWidget& dialog)
{
    QWidget* w = dialog.focusWidget();
    return w ? w : &dialog;
}

// A placement key as written in the file, or "missing".
inline QString PlacementKey(const winutil::WindowPlaces& places, const QString& key)
{
    return platform::GetPrivateProfileString(QString::fromLatin1(winutil::PlacementSection), key,
                                             QStringLiteral("missing"), 64, places.path());
}

} // namespace dialogtest
