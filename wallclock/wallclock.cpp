#include "wallclock/wallclock.h"

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstdint>

#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

WallClockAlarm::WallClockAlarm(QObject* parent)
    : QObject(parent)
{
    // An absolute alarm on the real-time clock fires on resume when the moment
    // passed during a suspend, where a monotonic timer would come late by the
    // length of the sleep; and it is cancelled when someone sets the clock.
    fd_ = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ >= 0) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &WallClockAlarm::Read);
    } else {
        fallback_ = new QTimer(this);
        fallback_->setSingleShot(true);
        fallback_->setTimerType(Qt::PreciseTimer);
        connect(fallback_, &QTimer::timeout, this, [this] {
            set_ = false;
            emit Rang();
        });
    }
}

WallClockAlarm::~WallClockAlarm()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void WallClockAlarm::RingAt(const QDateTime& when)
{
    set_ = true;
    const qint64 ms = when.toMSecsSinceEpoch();
    if (fd_ < 0) {
        fallback_->start(static_cast<int>(qBound<qint64>(0, ms - QDateTime::currentMSecsSinceEpoch(), qint64{INT32_MAX})));
        return;
    }
    itimerspec due{};
    due.it_value.tv_sec = static_cast<time_t>(ms / 1000);
    due.it_value.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    if (due.it_value.tv_sec == 0 && due.it_value.tv_nsec == 0)
        due.it_value.tv_nsec = 1; // all zero would disarm it
    if (timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due, nullptr) != 0) {
        // The moment cannot be set (say, out of range): ring now rather than never.
        set_ = false;
        QMetaObject::invokeMethod(this, &WallClockAlarm::Rang, Qt::QueuedConnection);
    }
}

void WallClockAlarm::Cancel()
{
    set_ = false;
    if (fd_ < 0) {
        fallback_->stop();
        return;
    }
    itimerspec off{};
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &off, nullptr);
    // Drain an expiry that came before the disarm, so it does not ring later.
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t n = ::read(fd_, &count, sizeof count);
}

void WallClockAlarm::Read()
{
    std::uint64_t count = 0;
    const ssize_t n = ::read(fd_, &count, sizeof count);
    // ECANCELED: the clock was set. EAGAIN: disarmed in between; nothing to tell.
    if (n < 0 && errno != ECANCELED)
        return;
    if (!set_)
        return;
    set_ = false;
    emit Rang();
}

} // namespace platform
