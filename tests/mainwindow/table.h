#pragma once

// A started program in a temporary directory of its own, and ways to look at and
// play its table the way a player does.

#include "mainwindow/cardpicture.h"
#include "mainwindow/frmcorvelle.h"
#include "mainwindow/startup.h"
#include "tests/support/handedover.h"
#include "tests/support/bindir.h"
#include "tests/support/scriptedmessageboxes.h"
#include "tests/support/waits.h"
#include "winutil/dialog.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Readable failures for Qt's strings (and, through it, string lists).
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tabletest {

using mainwindow::CardPicture;
using mainwindow::frmCorvelle;

using testsupport::BinDir;

// Card code of rank 1..13 in suit 0..3, in the library's numbering.
inline int16_t Code(int rank, int suit)
{
    return static_cast<int16_t>(suit * 13 + rank);
}

// Kings first, then Queens, down to the Aces: every deal leaves a pair, and
// taking the highest pair each time wins with the full 364.
inline std::array<int16_t, 53> DescendingDeck()
{
    std::array<int16_t, 53> deck{};
    int i = 1;
    for (int rank = 13; rank >= 1; --rank)
        for (int suit = 0; suit < 4; ++suit)
            deck[i++] = Code(rank, suit);
    return deck;
}

inline bool SameImage(const QImage& a, const QImage& b)
{
    return !a.isNull() && a.size() == b.size()
        && a.convertToFormat(QImage::Format_ARGB32_Premultiplied)
        == b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Notes every program dialog that opens modally and closes it straight away, as a
// player who only glances at it would (reject: no OK button, nothing written).
class DialogCloser {
public:
    DialogCloser()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<winutil::Dialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            seen_ << QString::fromLatin1(dialog->metaObject()->className()) + u'/' + dialog->tag();
            dialog->reject();
        });
        timer_.start();
    }
    const QStringList& seen() const { return seen_; }

private:
    QTimer timer_;
    QStringList seen_;
};

class TableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
    }

    // The library the program finds in its directory.
    void InstallLibrary(const QString& from = BinDir())
    {
        ASSERT_TRUE(QFile::link(from + QStringLiteral("/libvbcards.so"), dir_.filePath(QStringLiteral("libvbcards.so"))));
    }

    std::unique_ptr<frmCorvelle> StartProgram()
    {
        program_ = std::make_unique<mainwindow::Program>(dir_.path(), QStringLiteral("corvelle"),
                                                          dir_.filePath(QStringLiteral("corvelle")), boxes_);
        return mainwindow::StartUp(*program_);
    }

    // A started, shown table; deck, when given, replaces the shuffled one.
    void Start(const std::array<int16_t, 53>* deck = nullptr)
    {
        InstallLibrary();
        window_ = StartProgram();
        ASSERT_NE(window_, nullptr) << WhyNoWindow();
        if (deck != nullptr)
            game().Deck = *deck;
        window_->show();
        ASSERT_TRUE(testsupport::Exposed(window_.get(), "the table to be exposed"));
    }

    // Why start-up gave no window: the messages it showed.
    std::string WhyNoWindow() const
    {
        std::string why = "start-up refused";
        for (const auto& call : boxes_.calls())
            why += ": \"" + call.text.toStdString() + '"';
        return why;
    }

    game::Game& game() { return window_->game(); }

    template <typename T = QWidget>
    T* child(const QString& name)
    {
        T* found = window_->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    CardPicture* place(int i) { return child<CardPicture>(QStringLiteral("picCard(%1)").arg(i)); }
    CardPicture* deck() { return child<CardPicture>(QStringLiteral("picDeck")); }
    QAction* action(const QString& name) { return child<QAction>(name); }
    QString text(const char* label) { return child<QLabel>(QString::fromLatin1(label))->text(); }
    bool dealEnabled() { return child<QPushButton>(QStringLiteral("cmdDeal"))->isEnabled(); }

    void ClickDeal() { QTest::mouseClick(child<QPushButton>(QStringLiteral("cmdDeal")), Qt::LeftButton); }
    void ClickPlace(int i) { QTest::mouseClick(place(i), Qt::LeftButton); }
    void ClickDeck() { QTest::mouseClick(deck(), Qt::LeftButton); }

    // What the library hands over for a drawing call, read where the window reads it.
    QImage Drawn(const std::function<void(game::CardLibrary&)>& call)
    {
        call(*program_->cards);
        return HandedOverPicture();
    }
    QImage Face(int16_t code) { return Drawn([code](game::CardLibrary& l) { l.GetCard(code); }); }
    QImage Back(int16_t design) { return Drawn([design](game::CardLibrary& l) { l.GetCardBack(design); }); }
    QImage EmptyDeck() { return Drawn([](game::CardLibrary& l) { l.GetCardMisc(1); }); }
    QImage EmptyPlace() { return Drawn([](game::CardLibrary& l) { l.GetCardMisc(2); }); }

    static QImage Shown(const CardPicture* picture) { return picture->pixmap().toImage(); }

    // Every place shows what Place says: the empty picture, the face, or the back
    // of the design in use for the turned-over card.
    void ExpectPlacesMatchGame()
    {
        const QImage empty = EmptyPlace();
        for (int i = 0; i < 10; ++i) {
            const int16_t code = game().Place[i];
            const QImage expected = code == 0 ? empty : game().Selected == i ? Back(game().CardBack) : Face(code);
            EXPECT_TRUE(SameImage(Shown(place(i)), expected)) << "place " << i << " holding " << code;
        }
    }

    int Rank(int16_t code) { return program_->cards->CardValue(code); }

    QTemporaryDir dir_;
    testsupport::ScriptedMessageBoxes boxes_;
    std::unique_ptr<mainwindow::Program> program_;
    std::unique_ptr<frmCorvelle> window_;
};

} // namespace tabletest
