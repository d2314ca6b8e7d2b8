#include "files/instancechannel.h"

#include <QFile>
#include <QSocketNotifier>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace files {

namespace {

// A copy can only be stopped or busy for a while; one with this many requests in
// hand answers nobody more until they are done.
constexpr std::size_t MaxConnections = 8;

std::optional<sockaddr_un> Address(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return address;
}

bool SameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer)
        && peer.uid == geteuid();
}

class Deadline {
public:
    explicit Deadline(std::chrono::milliseconds wait) : end_(std::chrono::steady_clock::now() + wait) {}
    // Waits for events on fd until the deadline; false when it passed first.
    bool Wait(int fd, short events) const
    {
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end_ - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{fd, events, 0};
            const int ready = poll(&p, 1, int(left.count()));
            if (ready > 0)
                return true;
            if (ready == 0 || errno != EINTR)
                return false;
        }
    }

private:
    std::chrono::steady_clock::time_point end_;
};

} // namespace

InstanceChannel::InstanceChannel(const QString& path, Answer answer)
    : path_(QFile::encodeName(path)), answer_(std::move(answer))
{
    const std::optional<sockaddr_un> address = Address(path_);
    if (!address)
        return;
    // The caller holds the lock, so whatever is at the name was left by a copy
    // that has ended; a folder there is the player's and stays.
    struct stat st {};
    if (lstat(path_.constData(), &st) == 0 && !S_ISDIR(st.st_mode))
        unlink(path_.constData());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    // The socket file takes the socket's own mode as it is made, so it is never
    // open to others, not even for a moment.
    if (fchmod(fd, 0600) != 0 || bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0
        || chmod(path_.constData(), 0600) != 0 || listen(fd, int(MaxConnections)) != 0
        || lstat(path_.constData(), &st) != 0) {
        close(fd);
        return;
    }
    listener_ = fd;
    inode_ = st.st_ino;
    accepting_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(accepting_, &QSocketNotifier::activated, this, [this] { Accept(); });
}

InstanceChannel::~InstanceChannel()
{
    while (!connections_.empty())
        Drop(connections_.begin()->first);
    if (listener_ < 0)
        return;
    delete accepting_;
    close(listener_);
    struct stat st {};
    if (lstat(path_.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == inode_)
        unlink(path_.constData());
}

void InstanceChannel::Accept()
{
    for (;;) {
        const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        if (!SameUser(fd) || connections_.size() >= MaxConnections) {
            close(fd);
            continue;
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connections_.emplace(fd, Connection{notifier, {}});
        connect(notifier, &QSocketNotifier::activated, this, [this, fd] { Read(fd); });
    }
}

void InstanceChannel::Read(int fd)
{
    Connection& connection = connections_.at(fd);
    char buffer[MaxInstanceMessage];
    const ssize_t got = recv(fd, buffer, MaxInstanceMessage - std::size_t(connection.request.size()), 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got <= 0) {
        Drop(fd);
        return;
    }
    connection.request.append(buffer, got);
    const qsizetype end = connection.request.indexOf('\n');
    if (end < 0) {
        // A request that fills the whole allowance without ending is refused.
        if (std::size_t(connection.request.size()) >= MaxInstanceMessage)
            Drop(fd);
        return;
    }
    QByteArray answer = answer_(connection.request.left(end)).left(qsizetype(MaxInstanceMessage) - 1);
    answer.replace('\n', ' ').append('\n');
    // A fresh socket's buffer takes a short answer whole; a peer that cannot
    // take it loses it.
    const ssize_t sent = send(fd, answer.constData(), std::size_t(answer.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    Q_UNUSED(sent);
    Drop(fd);
}

void InstanceChannel::Drop(int fd)
{
    auto it = connections_.find(fd);
    if (it == connections_.end())
        return;
    // Called from the notifier's own signal: it goes once that has returned.
    it->second.notifier->setEnabled(false);
    it->second.notifier->deleteLater();
    connections_.erase(it);
    close(fd);
}

std::optional<QByteArray> AskRunningCopy(const QString& path, const QByteArray& request,
                                         std::chrono::milliseconds wait)
{
    const std::optional<sockaddr_un> address = Address(QFile::encodeName(path));
    if (!address || request.contains('\n') || std::size_t(request.size()) >= MaxInstanceMessage)
        return std::nullopt;
    const Deadline deadline(wait);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> answer;
    const QByteArray line = request + '\n';
    // A listener whose queue is full refuses at once (EAGAIN): it is not answering.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) == 0 && SameUser(fd)
        && send(fd, line.constData(), std::size_t(line.size()), MSG_NOSIGNAL) == line.size()) {
        QByteArray got;
        while (deadline.Wait(fd, POLLIN)) {
            char buffer[MaxInstanceMessage];
            const ssize_t n = recv(fd, buffer, MaxInstanceMessage - std::size_t(got.size()), 0);
            if (n < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (n <= 0)
                break;
            got.append(buffer, n);
            if (const qsizetype end = got.indexOf('\n'); end >= 0) {
                answer = got.left(end);
                break;
            }
            if (std::size_t(got.size()) >= MaxInstanceMessage)
                break;
        }
    }
    close(fd);
    return answer;
}

} // namespace files
