#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>

class QSocketNotifier;

namespace files {

// How a second start speaks to the running copy of the same program: a Unix
// socket beside the single-instance lock, in the player's own folder, made 0600.
// Each connection carries one request line and one answer line, each at most
// MaxInstanceMessage bytes with its newline; a longer one is never read to its
// end. Only a process of the player's own user (SO_PEERCRED) is answered.
inline constexpr std::size_t MaxInstanceMessage = 512;

// The running copy's end, answering on the event loop's thread.
class InstanceChannel : public QObject {
public:
    // Takes the request without its newline; returns the answer, without one.
    using Answer = std::function<QByteArray(const QByteArray& request)>;

    // Listens at path, replacing what a copy that ended left there. Where it
    // cannot (no path, a name too long for a socket), nobody is answered.
    InstanceChannel(const QString& path, Answer answer);
    ~InstanceChannel() override;
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    bool Listening() const { return listener_ >= 0; }

private:
    void Accept();
    void Read(int fd);
    void Drop(int fd);

    QByteArray path_;
    Answer answer_;
    int listener_ = -1;
    unsigned long inode_ = 0; // the socket file this copy made, the only one it removes
    QSocketNotifier* accepting_ = nullptr;
    struct Connection {
        QSocketNotifier* notifier;
        QByteArray request;
    };
    std::map<int, Connection> connections_;
};

// The second start's end: sends request to the copy listening at path and
// returns its answer, or nothing when no copy of the player's own answered
// within wait (none listens, or it is stopped or busy): a bounded wait on the
// socket itself.
std::optional<QByteArray> AskRunningCopy(const QString& path, const QByteArray& request,
                                         std::chrono::milliseconds wait);

} // namespace files
