#pragma once

#include <QDateTime>
#include <QObject>

class QSocketNotifier;
class QTimer;

namespace platform {

// One alarm at a moment of the wall clock. It rings at that moment even when the
// machine slept through it (as soon as it wakes) and rings at once when the clock
// is set, so whoever shows the time can look again; between the two it costs no
// wake-up at all. Without a kernel alarm of that kind, a plain timer stands in.
class WallClockAlarm : public QObject {
    Q_OBJECT
public:
    explicit WallClockAlarm(QObject* parent = nullptr);
    ~WallClockAlarm() override;

    // Replaces any earlier alarm.
    void RingAt(const QDateTime& when);
    void Cancel();
    bool IsSet() const { return set_; }

signals:
    void Rang();

private:
    void Read();

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* fallback_ = nullptr;
    bool set_ = false;
};

} // namespace platform
