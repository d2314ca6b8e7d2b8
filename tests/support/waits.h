#pragma once

// Waits on the event a test needs, with a deadline that only a real fault reaches:
// a busy machine may take seconds to show a window or pass a clipboard on, never a
// minute. A wait that runs out says what it waited for.

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace testsupport {

constexpr int kEventDeadlineMs = 60000;

// True once ready() is, serving the event loop meanwhile.
template <typename Ready>
testing::AssertionResult Eventually(Ready&& ready, const char* what)
{
    if (QTest::qWaitFor(std::forward<Ready>(ready), kEventDeadlineMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << kEventDeadlineMs / 1000 << " s for " << what;
}

inline testing::AssertionResult Exposed(QWidget* window, const char* what = "the window to be exposed")
{
    if (QTest::qWaitForWindowExposed(window, kEventDeadlineMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << kEventDeadlineMs / 1000 << " s for " << what;
}

inline testing::AssertionResult Active(QWidget* window, const char* what = "the window to become active")
{
    if (QTest::qWaitForWindowActive(window, kEventDeadlineMs))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "waited " << kEventDeadlineMs / 1000 << " s for " << what;
}

} // namespace testsupport
