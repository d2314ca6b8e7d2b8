#include "windowing/windowsystem.h"
#include "tests/support/child.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <string>

namespace {

using testsupport::Ended;
using testsupport::RunChild;

TEST(TeardownDeadline, AHungTeardownEndsWithTheStatusMainWasReturning)
{
    const Ended ended = RunChild([] {
        platform::TeardownDeadline teardown(std::chrono::milliseconds(200));
        teardown.Start(7);
        // The teardown that never ends: a read nobody will ever answer.
        int never[2];
        if (pipe(never) == 0) {
            char byte;
            static_cast<void>(read(never[0], &byte, 1));
        }
    });
    ASSERT_TRUE(ended.inTime) << "the hung teardown was never ended";
    EXPECT_EQ(ended.status, 7);
    EXPECT_NE(ended.said.find("teardown did not end within 200 ms"), std::string::npos) << ended.said;
}

TEST(TeardownDeadline, AFinishedTeardownNeitherWaitsNorChangesTheStatus)
{
    const Ended ended = RunChild([] {
        {
            // Longer than the child is given: waiting for it would fail the test.
            platform::TeardownDeadline teardown(std::chrono::minutes(5));
            teardown.Start(7);
        }
        _exit(4);
    });
    ASSERT_TRUE(ended.inTime) << "the end of the teardown waited for the deadline";
    EXPECT_EQ(ended.status, 4);
    EXPECT_EQ(ended.said, "");
}

} // namespace
