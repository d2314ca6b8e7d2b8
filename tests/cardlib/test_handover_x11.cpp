// The hand-over on a real X server: another client's copy stays that client's,
// on the clipboard and the primary selection, whatever the library draws.

#include "tests/cardlib/handover.h"
#include "tests/support/handedover.h"
#include "tests/support/xclip.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {

using vbcards::PictureKind;

using testsupport::Xclip;

TEST_F(CardHandOverTest, RunsOnTheX11Clipboard)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

TEST_F(CardHandOverTest, AnotherClientsCopyStaysItsOwn)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    QSignalSpy changes(clipboard, &QClipboard::changed);
    for (const char* selection : {"clipboard", "primary"}) {
        QProcess owner;
        owner.setStandardOutputFile(QProcess::nullDevice());
        owner.setStandardErrorFile(QProcess::nullDevice());
        owner.start(QStringLiteral("xclip"), {"-selection", selection, "-i"});
        ASSERT_TRUE(owner.waitForStarted());
        owner.write(QByteArray("the user's own text in ") + selection);
        owner.closeWriteChannel();
        ASSERT_TRUE(owner.waitForFinished()); // xclip leaves a child behind as the owner
    }
    // Qt hears of both new owners; after that nothing may change hands.
    ASSERT_TRUE(QTest::qWaitFor([&] { return changes.size() >= 2; }, 30000));
    changes.clear();

    for (const auto& [kind, id] : {std::pair{PictureKind::Face, int16_t(12)}, std::pair{PictureKind::Back, int16_t(4)},
                                   std::pair{PictureKind::Misc, int16_t(1)}, std::pair{PictureKind::Face, int16_t(30)}}) {
        Draw(kind, id);
        EXPECT_TRUE(SamePicture(HandedOverPicture(), Expected(kind, id))) << "kind " << int(kind) << " id " << id;
    }
    EXPECT_FALSE(clipboard->ownsClipboard());
    EXPECT_FALSE(clipboard->ownsSelection());
    for (const char* selection : {"clipboard", "primary"}) {
        bool ok = false;
        EXPECT_EQ(Xclip({"-selection", selection, "-o"}, &ok), QByteArray("the user's own text in ") + selection);
        EXPECT_TRUE(ok);
        const QByteArray targets = Xclip({"-selection", selection, "-o", "-t", "TARGETS"}, &ok);
        EXPECT_FALSE(targets.contains("image/")) << targets.toStdString();
    }
    // The pastes turned the event loop, so a change of hands would have been heard.
    EXPECT_EQ(changes.size(), 0);
}

} // namespace
