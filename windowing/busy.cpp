#include "windowing/busy.h"

#include <QApplication>
#include <QCursor>

namespace platform {

// Qt keeps override cursors on a stack, so nested guards restore in order.
BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyPointer::~BusyPointer()
{
    QApplication::restoreOverrideCursor();
}

} // namespace platform
