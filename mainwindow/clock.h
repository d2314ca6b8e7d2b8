#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QLocale>
#include <QTime>

#include <functional>
#include <memory>

class QLabel;
class QWidget;

namespace mainwindow {

// The status-bar clock. In English "h:mm AM/PM": the 12-hour hour without a
// leading zero, so midnight is 12:00 AM and noon 12:00 PM, formatted by hand
// because an English locale's own short time may be a 24-hour one. In any other
// language the locale's own short time, 24-hour where that is the custom.
QString ClockText(const QTime& time, const QLocale& locale = QLocale());

// Where the clock reads the time and how it sleeps until the next change.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual QDateTime Now() const = 0;
    // The same instant, where only the instant counts (when to wake): no time
    // zone need be read for it.
    virtual QDateTime NowUtc() const { return Now().toUTC(); }
    // Calls the clock back once at `when` (or earlier, should the wall clock be
    // set); replaces any earlier call-back.
    virtual void WakeAt(const QDateTime& when) = 0;
    virtual void Sleep() = 0;

    // What the source calls at the moment WakeAt asked for.
    std::function<void()> onWakeTime;
};

// The local time of this machine, woken by a wall-clock alarm.
std::unique_ptr<TimeSource> SystemTime();

// Keeps a panel showing ClockText of the time. The first tick comes a second after
// the window first shows. The text changes only once a minute, so rather than tick
// every second the clock then sleeps until the next minute begins; while its
// window is hidden or minimised it does not wake at all, and it reads the time
// again the moment the window shows.
class Clock : public QObject {
    Q_OBJECT
public:
    // Watches `window` for being shown, hidden and minimised.
    Clock(QWidget& window, std::unique_ptr<TimeSource> source);
    ~Clock() override;

    // Whether a wake-up is pending: the window is on screen and the clock runs.
    bool isActive() const { return active_; }
    QDateTime Now() const { return source_->Now(); }
    // From now on the clock neither shows nor wakes.
    void stop();

signals:
    // The panel's text should be read again.
    void timeout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartOrStopWithWindow();
    void ShowTimeAndAimAtNextMinute();

    QWidget& window_;
    std::unique_ptr<TimeSource> source_;
    bool active_ = false;
    bool stopped_ = false;
    bool ticked_ = false;
};

} // namespace mainwindow
