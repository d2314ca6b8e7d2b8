#include "platform/x11clipboard.h"

#include "platform/xcb.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLatin1String>
#include <QMimeData>
#include <QString>
#include <qguiapplication_platform.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <string>

extern char** environ;

namespace platform {

namespace {

constexpr const char* KeeperName = "corvelle-clipkeeper";
// A frame at 60 Hz: the longest a command waits to hear whether the keeper holds
// the player's copy (it answers within a round trip once it runs).
constexpr int FrameMs = 16;

// Qt's own connection on X11, else null.
xcb_connection_t* X11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr)
        return nullptr;
    return x11->connection();
}

// The keeper beside the program, with the socket to it; pid -1 when it could not
// start. Started with posix_spawn, so nothing runs in a copy of this threaded
// process, and with exactly three descriptors: the socket and /dev/null twice.
pid_t Spawn(const QString& path, uint32_t base, uint32_t mask, int* socket)
{
    int pair[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return -1;
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_adddup2(&files, pair[1], 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, 3);
    // A session of its own: the game's terminal closing does not reach it.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const std::string program = path.toStdString();
    char baseText[16], maskText[16];
    std::snprintf(baseText, sizeof baseText, "%x", base);
    std::snprintf(maskText, sizeof maskText, "%x", mask);
    char name[] = "corvelle-clipkeeper";
    char* argv[] = {name, baseText, maskText, nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &files, &attributes, argv, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(pair[1]);
    if (pid < 0) {
        close(pair[0]);
        return -1;
    }
    fcntl(pair[0], F_SETFL, fcntl(pair[0], F_GETFL) | O_NONBLOCK);
    *socket = pair[0];
    return pid;
}

} // namespace

bool ClipboardMayHoldData()
{
    xcb_connection_t* c = X11Connection();
    if (c == nullptr)
        return true;
    static const xcb_atom_t clipboard = xcb::Atom(c, "CLIPBOARD");
    return xcb::SelectionOwner(c, clipboard) != XCB_WINDOW_NONE;
}

std::unique_ptr<X11ClipboardKeeper> X11ClipboardKeeper::Start()
{
    xcb_connection_t* c = X11Connection();
    if (c == nullptr)
        return nullptr;
    const QString path = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(KeeperName);
    if (!QFile::exists(path))
        return nullptr;
    std::unique_ptr<X11ClipboardKeeper> keeper(new X11ClipboardKeeper);
    const xcb_setup_t* setup = xcb_get_setup(c);
    keeper->connection_ = c;
    keeper->clipboard_ = xcb::Atom(c, "CLIPBOARD");
    keeper->ownBase_ = setup->resource_id_base;
    keeper->ownMask_ = setup->resource_id_mask;
    keeper->pid_ = Spawn(path, keeper->ownBase_, keeper->ownMask_, &keeper->socket_);
    if (keeper->pid_ < 0)
        return nullptr;
    return keeper;
}

X11ClipboardKeeper::~X11ClipboardKeeper()
{
    // The keeper outlives us when it holds the player's copy; it is reaped here
    // only if it has already ended.
    if (socket_ >= 0)
        close(socket_);
    if (pid_ > 0)
        waitpid(pid_, nullptr, WNOHANG);
}

bool X11ClipboardKeeper::NextLine(std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        const std::size_t eol = input_.find('\n');
        if (eol != std::string::npos) {
            line_ = input_.substr(0, eol);
            input_.erase(0, eol + 1);
            if (line_.rfind("K ", 0) == 0) {
                keeperWindow_ = static_cast<uint32_t>(std::strtoul(line_.c_str() + 2, nullptr, 16));
                continue;
            }
            // Said like any other line: it may be the last give-back MayTake
            // waits for, after which nothing more comes until it asks.
            if (line_ == "g")
                givingBack_ = givingBack_ > 0 ? givingBack_ - 1 : 0;
            return true;
        }
        char buffer[256];
        const ssize_t n = read(socket_, buffer, sizeof buffer);
        if (n > 0) {
            input_.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        if (n == 0 || (errno != EAGAIN && errno != EINTR))
            return false; // the keeper has gone: nothing more to hear
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0)
            return false;
        pollfd fd{socket_, POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left) + 1);
    }
}

bool X11ClipboardKeeper::MayTake()
{
    // A keeper that did not answer in time is not asked again in this command.
    if (silent_)
        return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(FrameMs);
    // A give-back still on its way would take the clipboard from this picture.
    while (givingBack_ > 0 && NextLine(deadline)) {
    }
    if (givingBack_ > 0) {
        silent_ = true;
        return false;
    }
    // Nothing of the player's to lose on an empty clipboard or on one of our own
    // (a copy in our windows has gone to the keeper already), and the keeper's own
    // holds the player's copy.
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const xcb_window_t owner = xcb::SelectionOwner(c, clipboard_);
    if (owner == XCB_WINDOW_NONE || (owner & ~ownMask_) == ownBase_ || (keeperWindow_ != 0 && owner == keeperWindow_))
        return true;
    // Someone else's: the keeper answers once it has caught up with the display,
    // so its word is about the newest copy. One it is still reading (a hung
    // owner's, or one made a moment ago) is left alone rather than waited for.
    const std::string question = "Q " + std::to_string(++questions_) + '\n';
    const std::string answer = "A " + std::to_string(questions_) + ' ';
    if (Send(question.data(), question.size())) {
        while (NextLine(deadline)) {
            if (line_.rfind(answer, 0) == 0)
                return line_ == answer + 'H';
        }
    }
    silent_ = true;
    return false;
}

bool X11ClipboardKeeper::Took()
{
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const xcb_window_t owner = xcb::SelectionOwner(c, clipboard_);
    if (owner != XCB_WINDOW_NONE && (owner & ~ownMask_) == ownBase_) {
        toolkitOwner_ = owner;
        return true;
    }
    // The toolkit takes the clipboard with the time of the last event it has
    // handled, which is older than a copy made since if no event came in between
    // (commands run back to back). The keeper holds that copy: its window may take
    // it now.
    if (toolkitOwner_ == XCB_WINDOW_NONE)
        return false;
    xcb_set_selection_owner(c, toolkitOwner_, clipboard_, XCB_CURRENT_TIME);
    return xcb::SelectionOwner(c, clipboard_) == toolkitOwner_;
}

bool X11ClipboardKeeper::Send(const char* bytes, std::size_t size)
{
    // Blocking for the copy's sake, which the keeper reads as it comes; a keeper
    // that has gone is no signal to us.
    const int flags = fcntl(socket_, F_GETFL);
    fcntl(socket_, F_SETFL, flags & ~O_NONBLOCK);
    std::size_t sent = 0;
    while (sent < size) {
        const ssize_t n = send(socket_, bytes + sent, size - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        sent += static_cast<std::size_t>(n);
    }
    fcntl(socket_, F_SETFL, flags);
    return sent == size;
}

void X11ClipboardKeeper::Keep(const QMimeData& data)
{
    QByteArray message;
    const QStringList formats = data.formats();
    for (const QString& format : formats) {
        const QByteArray name = format.toUtf8();
        const QByteArray bytes = data.data(format);
        message += QByteArray::number(name.size()) + ' ' + QByteArray::number(bytes.size()) + '\n' + name + bytes;
    }
    message.prepend("D " + QByteArray::number(formats.size()) + '\n');
    Send(message.constData(), static_cast<std::size_t>(message.size()));
}

void X11ClipboardKeeper::GiveBack(bool taken)
{
    silent_ = false;
    if (taken && Send("G\n", 2))
        ++givingBack_;
}

} // namespace platform
