#include "mainwindow/clock.h"

#include "language/language.h"
#include "wallclock/wallclock.h"

#include <QEvent>
#include <QWidget>

namespace mainwindow {

QString ClockText(const QTime& time, const QLocale& locale)
{
    if (!platform::SpeaksSource(locale))
        return locale.toString(time, QLocale::ShortFormat);
    const int hour = time.hour();
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(hour12)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

namespace {

class SystemTimeSource : public TimeSource {
public:
    SystemTimeSource()
    {
        QObject::connect(&alarm_, &platform::WallClockAlarm::Rang, &alarm_, [this] {
            if (onWakeTime)
                onWakeTime();
        });
    }

    QDateTime Now() const override { return QDateTime::currentDateTime(); }
    QDateTime NowUtc() const override { return QDateTime::currentDateTimeUtc(); }
    void WakeAt(const QDateTime& when) override { alarm_.RingAt(when); }
    void Sleep() override { alarm_.Cancel(); }

private:
    platform::WallClockAlarm alarm_;
};

} // namespace

std::unique_ptr<TimeSource> SystemTime()
{
    return std::make_unique<SystemTimeSource>();
}

Clock::Clock(QWidget& window, std::unique_ptr<TimeSource> source)
    : QObject(&window)
    , window_(window)
    , source_(std::move(source))
{
    source_->onWakeTime = [this] { ShowTimeAndAimAtNextMinute(); };
    window_.installEventFilter(this);
    StartOrStopWithWindow();
}

Clock::~Clock()
{
    source_->onWakeTime = nullptr;
}

void Clock::stop()
{
    stopped_ = true;
    StartOrStopWithWindow();
}

bool Clock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange: StartOrStopWithWindow(); break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Runs on every change of the window's state: starts the clock when the window
// comes on screen, stops it when the window goes. The table's timer first ticks a
// second after start-up, so the panel stays empty for the first second the window
// is on screen; once it has shown the time, it shows it again the moment the
// window comes back.
void Clock::StartOrStopWithWindow()
{
    const bool wanted = !stopped_ && window_.isVisible() && !window_.isMinimized();
    if (wanted == active_)
        return;
    active_ = wanted;
    if (!active_)
        source_->Sleep();
    else if (ticked_)
        ShowTimeAndAimAtNextMinute();
    else
        // The window is showing for the first time: the time zone is first read
        // at the first tick, after the first frame, not before it.
        source_->WakeAt(source_->NowUtc().addSecs(1));
}

void Clock::ShowTimeAndAimAtNextMinute()
{
    if (!active_)
        return;
    ticked_ = true;
    emit timeout();
    // Minute boundaries fall at the same instants in every time zone in use, so
    // the next one is taken on the wall clock's own count. A wake-up that comes
    // early (the clock was set back) simply aims again.
    const qint64 ms = source_->NowUtc().toMSecsSinceEpoch();
    const qint64 next = (ms / 60000 + 1) * 60000;
    source_->WakeAt(QDateTime::fromMSecsSinceEpoch(next, Qt::UTC));
}

} // namespace mainwindow
