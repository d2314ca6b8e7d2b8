// The program's folder read-only: a whole game is played and won, the new entry
// stays in the list for the rest of the run, every failed write goes unreported,
// and the settings file is exactly as it was. Root ignores the folder's mode, so
// as root the test runs itself again as an unprivileged user. And the folder
// removed while the game runs: it is not made again.

#include "windowing/msgbox.h"
#include "tests/mainwindow/table.h"
#include "tests/support/asuser.h"
#include "tests/support/files.h"
#include "tests/support/waits.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

using tabletest::TableTest;

// Works each program dialog that opens modally through the next scripted step;
// a dialog out of turn fails the test and is closed, so no modal loop can hang.
class DialogSteps {
public:
    using Step = std::function<void(QWidget& dialog)>;

    DialogSteps()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || !dialog->isVisible() || dialog == last_)
                return;
            last_ = dialog;
            if (steps_.empty() || steps_.front().first != dialog->objectName()) {
                ADD_FAILURE() << "unexpected dialog " << dialog->objectName().toStdString();
                dialog->close();
                return;
            }
            const Step step = std::move(steps_.front().second);
            steps_.pop_front();
            step(*dialog);
        });
        timer_.start();
    }
    ~DialogSteps()
    {
        for (const auto& step : steps_)
            ADD_FAILURE() << step.first.toStdString() << " never opened";
    }

    void Expect(const QString& objectName, Step step) { steps_.emplace_back(objectName, std::move(step)); }

private:
    QTimer timer_;
    std::deque<std::pair<QString, Step>> steps_;
    QPointer<QWidget> last_; // a new dialog may come at a deleted one's address
};

QString Cell(QWidget& dialog, int row, int column)
{
    const auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("grdHighScores"));
    if (grid == nullptr || grid->item(row, column) == nullptr)
        return QStringLiteral("<none>");
    return grid->item(row, column)->text();
}

void ClickOK(QWidget& dialog)
{
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
}

// The list window's first two rows: the new entry above the old one.
void ExpectListShowsTheNewEntry(QWidget& dialog)
{
    EXPECT_EQ(Cell(dialog, 1, 1), QStringLiteral("Ann"));
    EXPECT_EQ(Cell(dialog, 1, 2), QStringLiteral("364"));
    EXPECT_EQ(Cell(dialog, 2, 1), QStringLiteral("Old"));
    EXPECT_EQ(Cell(dialog, 2, 2), QStringLiteral("100"));
}

// Makes a folder read-only for its lifetime, so that it can be removed after a
// failed test too.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path), mode_(QFile::permissions(path))
    {
        ok_ = QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    ~ReadOnlyFolder() { QFile::setPermissions(path_, mode_); }
    bool ok() const { return ok_; }

private:
    QString path_;
    QFileDevice::Permissions mode_;
    bool ok_ = false;
};

class ReadOnlyFolderTest : public TableTest {
protected:
    // Deals whenever it may, otherwise takes the highest pair on the table.
    void PlayToTheEnd()
    {
        for (int steps = 0; game().Paired < 52; ++steps) {
            ASSERT_LT(steps, 100) << "the game does not end";
            if (dealEnabled()) {
                ClickDeal();
                ASSERT_EQ(game().GameActive, 1) << "lost";
                continue;
            }
            std::optional<std::pair<int, int>> best;
            for (int i = 0; i < 10; ++i)
                for (int j = i + 1; j < 10; ++j) {
                    const int16_t a = game().Place[i], b = game().Place[j];
                    if (a != 0 && b != 0 && Rank(a) == Rank(b) && (!best || Rank(a) > Rank(game().Place[best->first])))
                        best = {i, j};
                }
            ASSERT_TRUE(best.has_value()) << "no pair with " << game().Paired << " paired";
            ClickPlace(best->first);
            ClickPlace(best->second);
        }
    }
};

TEST_F(ReadOnlyFolderTest, AWonGameIsListedForTheRunAndTheFileStaysAsItWas)
{
    if (testsupport::RanAsUnprivilegedUser())
        return;

    const QString ini = dir_.filePath(QStringLiteral("corvelle.ini"));
    const QByteArray before("[Corvelle]\r\nWindowLeft=300\r\nWindowTop=450\r\n"
                            "[High Scores]\r\nName1=Old\r\nScore1=100\r\n");
    {
        QSaveFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(before) == before.size() && f.commit());
    }
    const QDateTime modified = QFileInfo(ini).lastModified();
    InstallLibrary();
    auto readOnly = std::make_optional<ReadOnlyFolder>(dir_.path());
    ASSERT_TRUE(readOnly->ok());
    ASSERT_FALSE(QFile(dir_.filePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly))
        << "the folder's mode does not bind this user";

    window_ = StartProgram();
    ASSERT_NE(window_, nullptr) << WhyNoWindow();
    EXPECT_EQ(program_->highScores.HighNames[0], QStringLiteral("Old"));
    game().Deck = tabletest::DescendingDeck();
    window_->show();
    ASSERT_TRUE(testsupport::Exposed(window_.get(), "the table to be exposed"));

    {
        DialogSteps steps;
        steps.Expect(QStringLiteral("frmHighName"), [](QWidget& dialog) {
            QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("txtHighName")), QStringLiteral("Ann"));
            ClickOK(dialog);
        });
        steps.Expect(QStringLiteral("frmHighScores"), [](QWidget& dialog) {
            ExpectListShowsTheNewEntry(dialog);
            ClickOK(dialog);
        });
        ASSERT_NO_FATAL_FAILURE(PlayToTheEnd());
    }
    EXPECT_EQ(text("panMessage"), "Game Over");
    EXPECT_EQ(program_->highScores.HighNames[0], QStringLiteral("Ann"));
    EXPECT_EQ(program_->highScores.HighScores[0], 364);

    // Later in the run the list still has it, though it could not be saved.
    {
        DialogSteps steps;
        steps.Expect(QStringLiteral("frmHighScores"), [](QWidget& dialog) {
            ExpectListShowsTheNewEntry(dialog);
            ClickOK(dialog);
        });
        action(QStringLiteral("mnuHighScores"))->trigger();
    }
    action(QStringLiteral("mnuNewGame"))->trigger();
    game().Deck = tabletest::DescendingDeck(); // a first deal that cannot lose
    ClickDeal();
    ExpectPlacesMatchGame();
    boxes_.Answer(platform::IDYES);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(boxes_.calls().size(), 1u) << "only the question before closing a game";

    readOnly.reset();
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), before.toStdString());
    EXPECT_EQ(QFileInfo(ini).lastModified().toString(Qt::ISODateWithMs).toStdString(),
              modified.toString(Qt::ISODateWithMs).toStdString());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("corvelle.ini"), QStringLiteral("libvbcards.so")}));
}

// The program's folder removed while the game runs (the player deleted the
// build): a won game's save and the close write nothing and make no folder.
TEST_F(ReadOnlyFolderTest, AProgramFolderRemovedWhileRunningIsNotMadeAgain)
{
    InstallLibrary();
    window_ = StartProgram();
    ASSERT_NE(window_, nullptr) << WhyNoWindow();
    window_->show();
    ASSERT_TRUE(testsupport::Exposed(window_.get(), "the table to be exposed"));
    game().Deck = tabletest::DescendingDeck();
    ClickDeal();
    ASSERT_EQ(game().GameActive, 1);

    ASSERT_TRUE(QDir(dir_.path()).removeRecursively());
    program_->highScores.HighNames[0] = QStringLiteral("Ann");
    program_->highScores.HighScores[0] = 364;
    program_->highScores.SaveHighScores();
    boxes_.Answer(platform::IDYES);
    EXPECT_TRUE(window_->close());
    EXPECT_EQ(boxes_.calls().size(), 1u) << "only the question before closing a game";
    EXPECT_FALSE(QFileInfo::exists(dir_.path())) << "the program's folder was made again";
}

// The unprivileged rerun says which folder keeps its user out, rather than
// failing later on a program or library it cannot open.
TEST(UnprivilegedRun, NamesWhatTheUserCannotEnterReadOrRun)
{
    QTemporaryDir closed(QStringLiteral("/tmp/corvelle-reach-XXXXXX")); // mode 700, not that user's
    ASSERT_TRUE(closed.isValid());
    const QString file = closed.filePath(QStringLiteral("program"));
    ASSERT_TRUE(testsupport::WriteBytes(file, "x"));
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));

    const std::string entering = testsupport::UnreachableReason(file, false);
    EXPECT_NE(entering.find("cannot enter " + closed.path().toStdString() + " (mode 700"), std::string::npos)
        << entering;

    ASSERT_TRUE(QFile::setPermissions(closed.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    EXPECT_EQ(testsupport::UnreachableReason(file, false), "");
    const std::string running = testsupport::UnreachableReason(file, true);
    EXPECT_NE(running.find("cannot run " + file.toStdString()), std::string::npos) << running;
}

} // namespace
