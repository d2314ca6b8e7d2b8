// The status-bar clock on a time source the test moves by hand: its first tick a
// second after the window shows, then once a minute, when its text changes, and
// never while its window is off the screen.

#include "mainwindow/clock.h"
#include "wallclock/wallclock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace {

class FakeTime : public mainwindow::TimeSource {
public:
    QDateTime Now() const override { return now; }
    void WakeAt(const QDateTime& when) override { alarm = when; }
    void Sleep() override { alarm.reset(); }

    // Moves the time on and wakes the clock if its alarm is due.
    void RunTo(const QDateTime& t)
    {
        now = t;
        if (alarm && *alarm <= now) {
            alarm.reset();
            onWakeTime();
        }
    }

    QDateTime now;
    std::optional<QDateTime> alarm;
};

QDateTime At(int h, int m, int s, int ms = 0)
{
    return QDateTime(QDate(2026, 3, 14), QTime(h, m, s, ms), Qt::UTC);
}

class ClockTest : public ::testing::Test {
protected:
    ClockTest()
    {
        auto source = std::make_unique<FakeTime>();
        time_ = source.get();
        time_->now = At(13, 58, 41, 250);
        clock_ = new mainwindow::Clock(window_, std::move(source));
        QObject::connect(clock_, &mainwindow::Clock::timeout, &panel_,
                         [this] { panel_.setText(mainwindow::ClockText(clock_->Now().time())); });
        ticks_.emplace(clock_, &mainwindow::Clock::timeout);
    }

    void Show()
    {
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_)) << "the window never showed";
    }

    // Shown, and past the first second.
    void ShowAndTick()
    {
        Show();
        ASSERT_TRUE(time_->alarm);
        time_->RunTo(*time_->alarm);
        ASSERT_EQ(ticks_->count(), 1);
    }

    QWidget window_;
    QLabel panel_{&window_};
    FakeTime* time_ = nullptr;
    mainwindow::Clock* clock_ = nullptr;
    std::optional<QSignalSpy> ticks_;
};

TEST_F(ClockTest, WakesOnlyWhenTheMinuteChanges)
{
    EXPECT_FALSE(time_->alarm) << "a clock in a window never shown sleeps";
    Show();
    EXPECT_EQ(panel_.text(), "") << "the panel is empty for the first second";
    EXPECT_EQ(ticks_->count(), 0);
    ASSERT_TRUE(time_->alarm);
    EXPECT_EQ(*time_->alarm, At(13, 58, 42, 250)) << "the first tick comes a second after the window shows";
    time_->RunTo(At(13, 58, 42, 249));
    EXPECT_EQ(panel_.text(), "");
    time_->RunTo(At(13, 58, 42, 250));
    EXPECT_EQ(panel_.text(), "1:58 PM");
    ASSERT_TRUE(time_->alarm);
    EXPECT_EQ(*time_->alarm, At(13, 59, 0));

    // Up to the last millisecond of the minute nothing wakes it, and no timer of
    // its own is left to do so either.
    time_->RunTo(At(13, 59, 0).addMSecs(-1));
    EXPECT_EQ(ticks_->count(), 1);
    EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(clock_).isEmpty());
    EXPECT_EQ(panel_.text(), "1:58 PM");

    const struct {
        QDateTime at;
        const char* text;
        QDateTime next;
    } minutes[] = {
        {At(13, 59, 0), "1:59 PM", At(14, 0, 0)},
        {At(14, 0, 0), "2:00 PM", At(14, 1, 0)},
        // Late (the machine slept through it): the time of the wake, aimed anew.
        {At(14, 37, 12, 900), "2:37 PM", At(14, 38, 0)},
    };
    int ticks = 1;
    for (const auto& m : minutes) {
        time_->RunTo(m.at);
        EXPECT_EQ(ticks_->count(), ++ticks) << m.text;
        EXPECT_EQ(panel_.text(), m.text);
        ASSERT_TRUE(time_->alarm) << m.text;
        EXPECT_EQ(*time_->alarm, m.next) << m.text;
    }
}

TEST_F(ClockTest, AWakeUpBeforeTheMinuteAimsAgain)
{
    ShowAndTick();
    // The wall clock was set back: the alarm tells it at once.
    time_->now = At(9, 5, 30);
    time_->onWakeTime();
    EXPECT_EQ(panel_.text(), "9:05 AM");
    ASSERT_TRUE(time_->alarm);
    EXPECT_EQ(*time_->alarm, At(9, 6, 0));
}

// Hidden within the first second: still empty when it shows again, and the
// second starts anew, since the window was off the screen for the rest of it.
TEST_F(ClockTest, TheFirstSecondIsOneOnScreen)
{
    Show();
    window_.hide();
    EXPECT_FALSE(time_->alarm);
    time_->RunTo(At(13, 58, 50));
    Show();
    EXPECT_EQ(panel_.text(), "");
    ASSERT_TRUE(time_->alarm);
    EXPECT_EQ(*time_->alarm, At(13, 58, 51));
    time_->RunTo(At(13, 58, 51));
    EXPECT_EQ(panel_.text(), "1:58 PM");
    EXPECT_EQ(ticks_->count(), 1);
}

TEST_F(ClockTest, SleepsWhileMinimisedOrHiddenAndIsRightTheMomentItShows)
{
    ShowAndTick();
    const struct {
        const char* how;
        void (QWidget::*away)();
        void (QWidget::*back)();
    } ways[] = {
        {"minimised", &QWidget::showMinimized, &QWidget::showNormal},
        {"hidden", &QWidget::hide, &QWidget::show},
    };
    int hour = 15;
    for (const auto& w : ways) {
        (window_.*w.away)();
        EXPECT_FALSE(time_->alarm) << w.how;
        EXPECT_FALSE(clock_->isActive()) << w.how;
        const int ticks = ticks_->count();
        time_->RunTo(At(hour, 7, 3));
        EXPECT_EQ(ticks_->count(), ticks) << w.how;

        (window_.*w.back)();
        EXPECT_EQ(panel_.text(), QStringLiteral("%1:07 PM").arg(hour - 12)) << w.how;
        ASSERT_TRUE(time_->alarm) << w.how;
        EXPECT_EQ(*time_->alarm, At(hour, 8, 0)) << w.how;
        ++hour;
    }

    clock_->stop();
    EXPECT_FALSE(time_->alarm);
    EXPECT_FALSE(clock_->isActive());
}

// The real alarm rings once, not before its moment; a new moment replaces the old.
TEST(WallClockAlarmTest, RingsOnceAtItsMoment)
{
    platform::WallClockAlarm alarm;
    QSignalSpy rang(&alarm, &platform::WallClockAlarm::Rang);
    const QDateTime when = QDateTime::currentDateTimeUtc().addMSecs(300);
    alarm.RingAt(when);
    ASSERT_TRUE(rang.wait(10000)) << "the alarm never rang";
    EXPECT_GE(QDateTime::currentDateTimeUtc(), when);
    EXPECT_FALSE(alarm.IsSet());

    alarm.RingAt(QDateTime::currentDateTimeUtc().addMSecs(50));
    const QDateTime later = QDateTime::currentDateTimeUtc().addMSecs(400);
    alarm.RingAt(later);
    ASSERT_TRUE(rang.wait(10000)) << "the second alarm never rang";
    EXPECT_GE(QDateTime::currentDateTimeUtc(), later);
    EXPECT_EQ(rang.count(), 2);

    alarm.Cancel();
    EXPECT_FALSE(alarm.IsSet());
}

} // namespace
