// The hand-over on a real X server: the picture must be on the X clipboard itself,
// where any other client, not only this process, receives it, marked so that
// clipboard histories leave it out.

#include "tests/cardlib/handover.h"
#include "tests/support/xclip.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>

namespace {

using vbcards::PictureKind;

using testsupport::Xclip;

TEST_F(CardHandOverTest, RunsOnTheX11Clipboard)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

TEST_F(CardHandOverTest, AnotherClientReceivesThePicture)
{
    for (const auto& [kind, id] : {std::pair{PictureKind::Face, int16_t(12)}, std::pair{PictureKind::Back, int16_t(4)},
                                   std::pair{PictureKind::Misc, int16_t(1)}}) {
        Draw(kind, id);
        bool ok = false;
        const QByteArray targets = Xclip({"-selection", "clipboard", "-o", "-t", "TARGETS"}, &ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(targets.contains("image/png")) << targets.toStdString();
        // Clipboard histories look for this mark beside the picture and skip it.
        const QByteArray hint = Xclip({"-selection", "clipboard", "-o", "-t", "x-kde-passwordManagerHint"}, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(hint, QByteArrayLiteral("secret"));

        const QByteArray png = Xclip({"-selection", "clipboard", "-o", "-t", "image/png"}, &ok);
        ASSERT_TRUE(ok);
        QImage received = QImage::fromData(png, "PNG");
        const QImage expected = Expected(kind, id);
        received.setDevicePixelRatio(expected.devicePixelRatio());
        EXPECT_TRUE(SamePicture(received, expected)) << "kind " << int(kind) << " id " << id;
    }
}

// The user's text, owned by another client, is gone once a card is drawn.
TEST_F(CardHandOverTest, TakesTheClipboardFromAnotherOwner)
{
    QProcess owner;
    owner.setStandardOutputFile(QProcess::nullDevice());
    owner.setStandardErrorFile(QProcess::nullDevice());
    owner.start(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"});
    ASSERT_TRUE(owner.waitForStarted());
    owner.write("the user's own text");
    owner.closeWriteChannel();
    ASSERT_TRUE(owner.waitForFinished()); // xclip leaves a child behind as the owner

    QClipboard* clipboard = QGuiApplication::clipboard();
    QEventLoop settle;
    QTimer::singleShot(200, &settle, &QEventLoop::quit);
    settle.exec();
    ASSERT_EQ(clipboard->text(), QStringLiteral("the user's own text"));
    ASSERT_FALSE(clipboard->ownsClipboard());

    library_->GetCard(30);
    EXPECT_TRUE(clipboard->ownsClipboard());
    EXPECT_TRUE(SamePicture(clipboard->image(), Expected(PictureKind::Face, 30)));
    bool ok = false;
    const QByteArray targets = Xclip({"-selection", "clipboard", "-o", "-t", "TARGETS"}, &ok);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(targets.contains("image/png")) << targets.toStdString();
    EXPECT_FALSE(targets.contains("UTF8_STRING")) << targets.toStdString();
}

} // namespace
