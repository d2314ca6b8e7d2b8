#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QTranslator;

namespace platform {

// The shipped translation to show for the desktop's languages, most wanted first
// (as QLocale::uiLanguages() gives them: LANGUAGE, then LC_ALL, LC_MESSAGES,
// LANG): the first entry that names a shipped language, a region falling back to
// its language (de_AT to de, pt_BR to pt). English, C or POSIX ahead of any
// shipped language is the program's own text: the answer is then empty.
QString ChooseLanguage(const QStringList& wanted, const QStringList& shipped);

// Whether the locale's language is the program's own, English (or C).
bool SpeaksSource(const QLocale& locale);

// The languages whose corvelle_<name>.qm lies in the folder.
QStringList ShippedLanguages(const QString& folder);

// Where the translations are: beside the program in a source build, else where
// the install put them.
QString TranslationsFolder(const QString& programDirectory);

// The program's language for the run, installed before the first window and
// taken away with this object: the program's translation and Qt's own, the
// default locale (dates and times), the layout direction (right to left for
// Hebrew) and the fonts for its letters (Japanese forms of the Han characters for
// Japanese). An English choice installs nothing and changes nothing.
class InstalledLanguage {
public:
    // `language` as ChooseLanguage gives it; empty for English.
    InstalledLanguage(const QString& language, const QString& folder);
    ~InstalledLanguage();
    InstalledLanguage(const InstalledLanguage&) = delete;
    InstalledLanguage& operator=(const InstalledLanguage&) = delete;

    const QString& Language() const { return language_; }

private:
    QString language_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
    QLocale previousLocale_;
    Qt::LayoutDirection previousDirection_;
    bool restoreLocale_ = false;
    std::vector<std::pair<QString, QStringList>> previousSubstitutes_;
};

// The desktop's choice, as the program makes it at start-up.
std::unique_ptr<InstalledLanguage> InstallDesktopLanguage(const QString& programDirectory);

} // namespace platform
