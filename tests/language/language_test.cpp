// The choice of language, English left as it is, right to left, the clock, and a
// settings file that does not depend on the language.

#include "tests/mainwindow/table.h"

#include "language/language.h"
#include "mainwindow/clock.h"

#include <QDir>
#include <QDomDocument>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRawFont>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextLayout>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString Folder = QStringLiteral(CORVELLE_BIN_DIR "/translations");

// The locale order and its fallbacks, each row in an environment of its own.
TEST(LanguageChoice, FollowsTheDesktopsOrderAndFallsBackToTheLanguage)
{
    struct Row {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* chosen;
    };
    const Row rows[] = {
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "", "de_AT.UTF-8", "de"},         // a region falls back to its language
        {"", "", "", "pt_BR.UTF-8", "pt_BR"},      // a region shipped is taken as it is
        {"", "", "", "pt_PT.UTF-8", "pt"},         // another falls back to its language
        {"", "", "", "zh_CN.UTF-8", "zh_CN"},
        {"", "", "", "zh_TW.UTF-8", ""},           // no script or region not shipped
        {"zh_TW:zh_CN", "", "", "zh_TW.UTF-8", "zh_CN"},
        {"", "", "", "ja_JP.UTF-8", "ja"},
        {"", "", "", "he_IL.UTF-8", "he"},
        {"", "", "", "en_US.UTF-8", ""},
        {"", "", "", "C", ""},
        {"", "", "", "fr_FR.UTF-8", ""},           // not among those given: English
        {"fr:de", "", "", "en_US.UTF-8", "de"},    // LANGUAGE's first shipped entry
        {"en:de", "", "", "de_DE.UTF-8", ""},      // English asked for first
        {"he", "", "", "de_DE.UTF-8", "he"},       // LANGUAGE before the locale
        {"", "he_IL.UTF-8", "", "de_DE.UTF-8", "he"}, // LC_ALL before LANG
        {"", "", "he_IL.UTF-8", "de_DE.UTF-8", "he"}, // LC_MESSAGES before LANG
        {"", "de_DE.UTF-8", "he_IL.UTF-8", "", "de"}, // LC_ALL before LC_MESSAGES
    };
    for (const Row& row : rows) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            env.remove(QString::fromLatin1(name));
        const auto set = [&](const char* name, const char* value) {
            if (*value)
                env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        };
        set("LANGUAGE", row.language);
        set("LC_ALL", row.lcAll);
        set("LC_MESSAGES", row.lcMessages);
        set("LANG", row.lang);
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral(CORVELLE_BIN_DIR "/language_probe"), {"de", "he", "ja", "pt", "pt_BR", "zh_CN"});
        ASSERT_TRUE(probe.waitForFinished(30000));
        EXPECT_EQ(QString::fromLocal8Bit(probe.readAllStandardOutput()).trimmed().toStdString(), row.chosen)
            << "LANGUAGE=" << row.language << " LC_ALL=" << row.lcAll << " LC_MESSAGES=" << row.lcMessages
            << " LANG=" << row.lang;
    }
}

// A plural with fewer forms than the language's rule asks for passes lrelease, and
// the counts that fall past the last form show the English source instead.
TEST(LanguageFiles, EveryCountOfAPluralIsTranslated)
{
    const QStringList languages = platform::ShippedLanguages(Folder);
    ASSERT_FALSE(languages.isEmpty());
    QFile ts(QStringLiteral(CORVELLE_SOURCE_DIR "/translations/corvelle_de.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(&ts));
    std::vector<std::pair<QByteArray, QByteArray>> plurals; // context, source
    const QDomNodeList messages = doc.elementsByTagName(QStringLiteral("message"));
    for (int i = 0; i < messages.size(); ++i) {
        const QDomElement m = messages.at(i).toElement();
        if (m.attribute(QStringLiteral("numerus")) == QStringLiteral("yes"))
            plurals.emplace_back(m.parentNode().firstChildElement(QStringLiteral("name")).text().toUtf8(),
                                 m.firstChildElement(QStringLiteral("source")).text().toUtf8());
    }
    ASSERT_FALSE(plurals.empty());
    for (const QString& language : languages) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral("corvelle_") + language, Folder)) << language.toStdString();
        for (const auto& [context, source] : plurals)
            for (int n = 0; n <= 1000; ++n) {
                const QString shown = translator.translate(context.constData(), source.constData(), nullptr, n);
                ASSERT_FALSE(shown.isEmpty()) << language.toStdString() << ": " << source.toStdString() << " for " << n;
            }
    }
}

// Each .ts complete: every entry finished, every placeholder and access key kept.
TEST(LanguageFiles, EveryEntryIsTranslatedWithItsPlaceholders)
{
    const QStringList files = QDir(QStringLiteral(CORVELLE_SOURCE_DIR "/translations"))
                                  .entryList({QStringLiteral("corvelle_*.ts")}, QDir::Files);
    ASSERT_GE(files.size(), 2);
    std::optional<int> count;
    const QRegularExpression placeholder(QStringLiteral("%[0-9n]"));
    for (const QString& name : files) {
        QFile file(QStringLiteral(CORVELLE_SOURCE_DIR "/translations/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QDomDocument doc;
        ASSERT_TRUE(doc.setContent(&file)) << name.toStdString();
        const QDomNodeList messages = doc.elementsByTagName(QStringLiteral("message"));
        if (count) {
            EXPECT_EQ(messages.size(), *count) << name.toStdString() << " lacks source texts";
        }
        count = messages.size();
        for (int i = 0; i < messages.size(); ++i) {
            const QDomElement m = messages.at(i).toElement();
            const QString source = m.firstChildElement(QStringLiteral("source")).text();
            const QDomElement t = m.firstChildElement(QStringLiteral("translation"));
            const std::string where = name.toStdString() + ": " + source.toStdString();
            EXPECT_TRUE(t.attribute(QStringLiteral("type")).isEmpty()) << where;
            QStringList forms;
            for (QDomElement f = t.firstChildElement(QStringLiteral("numerusform")); !f.isNull();
                 f = f.nextSiblingElement(QStringLiteral("numerusform")))
                forms << f.text();
            if (forms.isEmpty())
                forms << t.text();
            QStringList wanted;
            for (auto it = placeholder.globalMatch(source); it.hasNext();)
                wanted << it.next().captured();
            for (const QString& form : forms) {
                EXPECT_FALSE(form.isEmpty()) << where;
                for (const QString& p : wanted)
                    EXPECT_TRUE(form.contains(p)) << where << " drops " << p.toStdString();
                EXPECT_EQ(source.contains(u'&'), form.contains(u'&')) << where << ": the access key";
            }
        }
    }
}

class WindowLanguageTest : public tabletest::TableTest {
protected:
    void TearDown() override
    {
        window_.reset();
        language_.reset();
    }
    // A new start in the language: the next Start() builds every window afresh.
    void Speak(const QString& language)
    {
        window_.reset();
        program_.reset();
        language_.reset();
        QFile::remove(dir_.filePath(QStringLiteral("libvbcards.so")));
        language_ = std::make_unique<platform::InstalledLanguage>(language, Folder);
        ASSERT_EQ(language_->Language(), language);
    }

    // Every text of the table: title, menus, captions, panels, screen-reader names.
    QStringList Texts()
    {
        QStringList texts{window_->windowTitle()};
        for (QAction* a : window_->findChildren<QAction*>())
            texts << a->objectName() + u'=' + a->text();
        for (QWidget* w : window_->findChildren<QWidget*>()) {
            QString t = w->objectName() + u'|' + w->accessibleName() + u'|' + w->accessibleDescription();
            if (auto* label = qobject_cast<QLabel*>(w))
                t += u'|' + label->text();
            if (auto* button = qobject_cast<QPushButton*>(w))
                t += u'|' + button->text();
            texts << t;
        }
        return texts;
    }

    std::unique_ptr<platform::InstalledLanguage> language_;
};

TEST_F(WindowLanguageTest, EnglishLoadsNothingAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const QStringList bare = Texts();
    EXPECT_EQ(text("lblCardsLeft"), "Cards Left - 52");
    EXPECT_EQ(child<QMenu>(QStringLiteral("mnuFile"))->title(), "&File");
    // LANGUAGE=en ahead of a shipped language chooses English.
    const QString chosen = platform::ChooseLanguage({"en", "de"}, platform::ShippedLanguages(Folder));
    EXPECT_EQ(chosen, "");
    Speak(chosen);
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(Texts(), bare);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(WindowLanguageTest, GermanReachesTheMenusCaptionsAndScreenReader)
{
    Speak(QStringLiteral("de"));
    const auto descending = tabletest::DescendingDeck();
    ASSERT_NO_FATAL_FAILURE(Start(&descending));
    EXPECT_EQ(child<QMenu>(QStringLiteral("mnuFile"))->title(), "&Spiel");
    EXPECT_EQ(text("lblCardsLeft"), "Restkarten - 52");
    ClickDeal();
    EXPECT_EQ(text("lblCardsLeft"), "Restkarten - 43");
    EXPECT_EQ(deck()->accessibleName(), "Stapel, noch 43 Karten");
    ClickPlace(0);
    EXPECT_EQ(place(0)->accessibleName(), "König, umgedreht");
    EXPECT_EQ(place(0)->accessibleDescription(), "Obere Reihe, links");
    EXPECT_EQ(child<QLabel>(QStringLiteral("panMessage"))->text(), "Gleiche Karten anklicken, um sie umzudrehen");
}

// Under Hebrew the table reads from the right: the deck and the score right of the
// tableau, place 0 top right, the menu bar from the right; the numbering stays.
TEST_F(WindowLanguageTest, HebrewMirrorsTheTable)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const int width = window_->centralWidget()->width();
    const QRect ltr0 = place(0)->geometry();
    Speak(QStringLiteral("he"));
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(window_->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(place(0)->geometry(), QRect(width - ltr0.right() - 1, ltr0.top(), ltr0.width(), ltr0.height()));
    EXPECT_GT(place(0)->x(), place(2)->x());
    EXPECT_LT(place(0)->y(), place(3)->y());
    for (int i = 0; i < 9; ++i) {
        EXPECT_GT(deck()->x(), place(i)->x()) << i;
        EXPECT_GT(place(9)->x(), place(i)->x()) << i;
        EXPECT_GT(child<QLabel>(QStringLiteral("lblScore"))->x(), place(i)->x() + place(i)->width()) << i;
    }
    QMenuBar* bar = window_->menuBar();
    const QList<QAction*> menus = bar->actions();
    EXPECT_GT(bar->actionGeometry(menus.first()).x(), bar->actionGeometry(menus.last()).x());
}

// Han characters take Japanese forms in Japanese and Chinese ones in Chinese: each
// language's texts are set in its own font, in the table's font and the desktop's,
// whichever font fontconfig would offer first. One language a process, as in the
// program, since Qt keeps a font's fallbacks once it has looked them up.
struct HanFont {
    const char* language;
    const char* family;
    const char* package;
};

class HanFontTest : public WindowLanguageTest, public ::testing::WithParamInterface<HanFont> {};

TEST_P(HanFontTest, HanCharactersAreSetInTheLanguagesOwnFont)
{
    const QString family = QString::fromLatin1(GetParam().family);
    ASSERT_TRUE(QFontDatabase::hasFamily(family)) << GetParam().family << " is missing: scripts/deps.sh installs "
                                                  << GetParam().package;
    Speak(QString::fromLatin1(GetParam().language));
    ASSERT_NO_FATAL_FAILURE(Start());
    // The same font file whatever name it was found by (Qt's lower-cased request, or
    // the name in the desktop's language): the same font header.
    const QRawFont expected = QRawFont::fromFont(QFont(family));
    const QString text = QCoreApplication::translate("game", "Game Over"); // Han and kana only
    const std::pair<const char*, QFont> fonts[] = {{"table", window_->font()},
                                                   {"menu", child<QMenu>(QStringLiteral("mnuFile"))->font()},
                                                   {"desktop", QGuiApplication::font()}};
    for (const auto& [where, font] : fonts) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        EXPECT_FALSE(runs.isEmpty()) << where;
        for (const QGlyphRun& run : runs)
            EXPECT_TRUE(run.rawFont().fontTable("head") == expected.fontTable("head"))
                << where << ": " << text.toStdString() << " is in " << run.rawFont().familyName().toStdString()
                << ", not in " << GetParam().family;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, HanFontTest,
                         ::testing::Values(HanFont{"ja", "IPAexGothic", "fonts-ipaexfont-gothic"},
                                           HanFont{"zh_CN", "WenQuanYi Micro Hei", "fonts-wqy-microhei"}),
                         [](const ::testing::TestParamInfo<HanFont>& info) {
                             return std::string(info.param.language);
                         });

TEST(ClockTextTest, EnglishKeepsAmPmAndOtherLanguagesTheirOwn)
{
    const QTime afternoon(14, 7);
    EXPECT_EQ(mainwindow::ClockText(afternoon, QLocale(QLocale::English, QLocale::UnitedKingdom)), "2:07 PM");
    EXPECT_EQ(mainwindow::ClockText(QTime(0, 5), QLocale::c()), "12:05 AM");
    EXPECT_EQ(mainwindow::ClockText(afternoon, QLocale(QStringLiteral("de"))), "14:07");
    EXPECT_EQ(mainwindow::ClockText(afternoon, QLocale(QStringLiteral("he"))), "14:07");
    // The English texts read the time in English whatever the desktop's region.
    const platform::InstalledLanguage english(QString(), Folder);
    EXPECT_EQ(mainwindow::ClockText(afternoon), "2:07 PM");
}

// The same won game, with the same name typed, leaves the same bytes in the
// settings file in every language; the empty entries are stored in English.
TEST_F(WindowLanguageTest, AWonGameSavesTheSameFileInEveryLanguage)
{
    std::optional<QByteArray> english;
    for (const QString& language : QStringList{QString()} + platform::ShippedLanguages(Folder)) {
        QFile::remove(dir_.filePath(QStringLiteral("corvelle.ini")));
        Speak(language);
        const auto descending = tabletest::DescendingDeck();
        ASSERT_NO_FATAL_FAILURE(Start(&descending));
        QStringList shownEmpty;
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<winutil::Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("txtHighName")))
                name->setText(QStringLiteral("Ann Lee"));
            if (auto* grid = dialog->findChild<QTableWidget*>())
                shownEmpty << grid->item(2, 1)->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
        answer.start();
        for (int steps = 0; game().Paired < 52; ++steps) {
            ASSERT_LT(steps, 80);
            if (dealEnabled()) {
                ClickDeal();
                continue;
            }
            std::optional<std::pair<int, int>> pair;
            for (int i = 0; i < 10 && !pair; ++i)
                for (int j = i + 1; j < 10 && !pair; ++j)
                    if (game().Place[i] && game().Place[j] && Rank(game().Place[i]) == Rank(game().Place[j]))
                        pair = {i, j};
            ASSERT_TRUE(pair.has_value());
            ClickPlace(pair->first);
            ClickPlace(pair->second);
        }
        answer.stop();
        ASSERT_EQ(shownEmpty.size(), 1) << language.toStdString();
        EXPECT_EQ(shownEmpty[0], QCoreApplication::translate("highscores::frmHighScores", "No Entry"));
        window_->close();
        QFile file(dir_.filePath(QStringLiteral("corvelle.ini")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.contains("Name1=Ann Lee") && bytes.contains("Name2=No Entry")) << bytes.toStdString();
        if (english) {
            EXPECT_EQ(bytes.toStdString(), english->toStdString()) << language.toStdString();
        } else {
            english = bytes;
        }
    }
}

} // namespace
