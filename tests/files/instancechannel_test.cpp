/*
 * Exercises the exchange between a copy that listens on a Unix socket and a client that asks it
 * something. Except where a bare socket plays a silent copy, the tests open a channel in a
 * temporary folder, with a handler that records each request and echoes it. The channel answers
 * from this thread's event loop, so a blocking client runs on a second thread, or in a forked
 * child where it needs another user's identity. What the client got is then compared with what the
 * handler recorded.
 */
#include "files/instancechannel.h"

#include <QByteArray>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMetaObject>
#include <QSocketNotifier>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

class InstanceChannelTest : public testing::Test {
protected:
    // Runs client on another thread while this one answers on its event loop.
    template <typename Client>
    auto WhileAnswering(Client client)
    {
        decltype(client()) result{};
        QEventLoop loop;
        std::thread asking([&] {
            result = client();
            // The quit is queued to the loop's own thread. A client that finishes before exec()
            // starts leaves it waiting there, where a direct quit() would be lost and the loop
            // would run on.
            QMetaObject::invokeMethod(&loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
        });
        loop.exec();
        // The thread writes result and uses loop by reference, so it must have ended before either
        // is read or destroyed.
        asking.join();
        return result;
    }

    std::optional<QByteArray> Ask(const QByteArray& request, std::chrono::milliseconds wait = 60s)
    {
        return WhileAnswering([&] { return files::AskRunningCopy(path, request, wait); });
    }

    // A connection of a client's own, which sends bytes and reads what comes back
    // until the running copy closes it; one it closed before reading takes nothing.
    static QByteArray SendRaw(int fd, const QByteArray& bytes)
    {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
        // would end the whole test program.
        if (send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) != bytes.size())
            return {};
        QByteArray got;
        char buffer[256];
        ssize_t n;
        while ((n = recv(fd, buffer, sizeof(buffer), 0)) > 0)
            got.append(buffer, n);
        return got;
    }

    int Connect() const
    {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }

    // Runs client in a child process (as user uid if not -1) while this one
    // answers; the child's exit status, waited for on its pidfd.
    int InChild(int uid, const std::function<int()>& client)
    {
        const pid_t child = fork();
        if (child == 0) {
            // The group goes first, since after setuid() the process may no longer change it.
            // Status 100 keeps this failure apart from the client's own results.
            if (uid >= 0 && (setgid(gid_t(uid)) != 0 || setuid(uid_t(uid)) != 0))
                _exit(100);
            // _exit() skips the exit handlers and the flushing of stdio buffers that the child
            // copied from the test program.
            _exit(client());
        }
        // A pidfd turns readable when its process ends, so the loop can watch for that and still
        // answer. Blocking in waitpid() here would leave the child waiting for an answer that
        // cannot come.
        const int pidfd = int(syscall(SYS_pidfd_open, child, 0));
        EXPECT_GE(pidfd, 0);
        QEventLoop loop;
        QSocketNotifier ended(pidfd, QSocketNotifier::Read);
        QObject::connect(&ended, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        loop.exec();
        close(pidfd);
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
    }

    files::InstanceChannel::Answer Recording()
    {
        return [this](const QByteArray& request) {
            heard.push_back(request);
            return "heard " + request;
        };
    }

    QTemporaryDir folder;
    // Built from folder, so it has to be declared after it.
    QString path = folder.filePath(QStringLiteral("corvelle-test.socket"));
    std::vector<QByteArray> heard;
};

TEST_F(InstanceChannelTest, AnswersTheSameUserOverASocketOnlyTheyCanOpen)
{
    // What a copy that ended left at the name is replaced.
    {
        QFile left(path);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    {
        files::InstanceChannel channel(path, Recording());
        ASSERT_TRUE(channel.Listening());
        struct stat st {};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u);

        EXPECT_EQ(Ask("where"), QByteArray("heard where"));
        EXPECT_EQ(Ask("activate 1234"), QByteArray("heard activate 1234"));
        EXPECT_EQ(heard, (std::vector<QByteArray>{"where", "activate 1234"}));
    }
    EXPECT_FALSE(QFile::exists(path)) << "the socket outlived its copy";
    EXPECT_EQ(Ask("where", 5s), std::nullopt) << "answered with no copy running";
}

TEST_F(InstanceChannelTest, RequestsPastTheLimitAreNeverAnswered)
{
    files::InstanceChannel channel(path, Recording());
    ASSERT_TRUE(channel.Listening());
    const QByteArray longest(qsizetype(files::MaxInstanceMessage) - 1, 'x');
    // The answer is held to the same length as the request: "heard " takes 6 bytes and Max - 7
    // bytes of the request follow, Max - 1 in all.
    EXPECT_EQ(Ask(longest), "heard " + longest.left(qsizetype(files::MaxInstanceMessage) - 7));
    // One byte more, whether the asker is ours or another client.
    EXPECT_EQ(Ask(longest + 'x'), std::nullopt);
    // This client does not go through AskRunningCopy, so only the channel itself can turn the
    // request down.
    const int fd = Connect();
    ASSERT_GE(fd, 0);
    EXPECT_EQ(WhileAnswering([&] { return SendRaw(fd, longest + "x\n"); }), QByteArray())
        << "an oversized request was answered";
    close(fd);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(InstanceChannelTest, AnotherUserIsRefusedEvenWhereTheyCanReachTheSocket)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "a connection of another user's needs root to make";
    files::InstanceChannel channel(path, Recording());
    ASSERT_TRUE(channel.Listening());
    // Only the peer's user is left to keep them out.
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
    // Status 2 means no connection, 0 a connection without an answer and 1 an answer, so a refusal
    // is not mistaken for a socket out of reach.
    const auto ask = [this] {
        const int fd = Connect();
        if (fd < 0)
            return 2;
        return SendRaw(fd, "where\n").isEmpty() ? 0 : 1;
    };
    EXPECT_EQ(InChild(65534, ask), 0) << "another user was answered";
    EXPECT_TRUE(heard.empty());
    // With -1 the child keeps its user, which shows that the same client is answered once the user
    // matches.
    EXPECT_EQ(InChild(-1, ask), 1) << "the player was not answered";
}

TEST_F(InstanceChannelTest, ACopyThatDoesNotAnswerLeavesTheAskerAfterItsWait)
{
    // Listening, but never answering, as a stopped copy does.
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // The kernel completes connections to a listening socket without accept(), so the client does
    // connect and only its 100 ms wait can end the call.
    ASSERT_EQ(listen(fd, 1), 0);
    EXPECT_EQ(files::AskRunningCopy(path, "where", 100ms), std::nullopt);
    close(fd);
}

} // namespace
