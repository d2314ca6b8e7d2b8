/*
 * Checks that platform::BusyPointer keeps the wait cursor up for as long as a guard lives, nested
 * or not, and that leaving the scope, even by an early return, restores the pointer.
 */
#include "windowing/busy.h"

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

namespace {

bool Busy()
{
    const QCursor* c = QApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

TEST(BusyPointer, NestedGuardsKeepTheBusyPointerUntilTheOutermostEnds)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        platform::BusyPointer outer;
        EXPECT_TRUE(Busy());
        {
            platform::BusyPointer inner;
            EXPECT_TRUE(Busy());
        }
        EXPECT_TRUE(Busy());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(BusyPointer, EarlyReturnRestoresThePointer)
{
    auto step = [](bool leaveEarly) {
        platform::BusyPointer busy;
        if (leaveEarly)
            return 1;
        // Read while the guard still lives: 2 means the wait cursor was up.
        return Busy() ? 2 : 0;
    };
    EXPECT_EQ(step(true), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(step(false), 2);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
