#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>

namespace platform {

namespace {

const QString FilePrefix = QStringLiteral("corvelle_");
const QString FileSuffix = QStringLiteral(".qm");

// "de-AT", "de_AT.UTF-8" and "de_AT@euro" all name de_AT.
QString Normalised(QString name)
{
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    // A plain scan: no regular expression is compiled before the first window.
    const auto cut = std::find_if(name.cbegin(), name.cend(), [](QChar c) { return c == u'.' || c == u'@'; });
    name.truncate(cut - name.cbegin());
    return name;
}

bool IsSourceLanguage(const QString& name)
{
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    return language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix");
}

// Qt's own translations, for what Qt itself shows (the standard buttons, the text
// box's context menu); the same fallback from a region to its language.
bool LoadQtTranslation(QTranslator& translator, const QString& language)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QString name = language;
    for (;;) {
        if (translator.load(QStringLiteral("qtbase_") + name, folder))
            return true;
        const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
        if (cut <= 0)
            return false;
        name.truncate(cut);
    }
}

// The fonts for a language whose Han characters have forms of its own: the one the
// package recommends, then the one most desktops have. Left to itself, Qt takes
// for each character the first font fontconfig offers, which sets Japanese in
// Chinese forms, or one Chinese text in two fonts.
QStringList HanFamilies(const QString& language)
{
    if (language == QLatin1String("ja"))
        return {QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP")};
    if (language == QLatin1String("zh_CN"))
        return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")};
    return {};
}

// The families the program's texts are set in: the fixed windows' sans serif and
// the desktop's font (menus, Qt's own dialogs).
QStringList TextFamilies()
{
    QStringList families{QStringLiteral("Liberation Sans"), QGuiApplication::font().family()};
    families.removeDuplicates();
    return families;
}

} // namespace

bool SpeaksSource(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

QString ChooseLanguage(const QStringList& wanted, const QStringList& shipped)
{
    for (const QString& entry : wanted) {
        QString name = Normalised(entry);
        if (name.isEmpty())
            continue;
        if (IsSourceLanguage(name))
            return {};
        for (;;) {
            for (const QString& s : shipped) {
                if (s.compare(name, Qt::CaseInsensitive) == 0)
                    return s;
            }
            const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
            if (cut <= 0)
                break;
            name.truncate(cut);
        }
    }
    return {};
}

QStringList ShippedLanguages(const QString& folder)
{
    QStringList languages;
    // Picked out by hand: a name filter would be made a regular expression.
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& file : files) {
        if (file.size() > FilePrefix.size() + FileSuffix.size() && file.startsWith(FilePrefix) && file.endsWith(FileSuffix))
            languages << file.mid(FilePrefix.size(), file.size() - FilePrefix.size() - FileSuffix.size());
    }
    return languages;
}

QString TranslationsFolder(const QString& programDirectory)
{
    const QString beside = QDir(programDirectory).filePath(QStringLiteral("translations"));
    if (QFileInfo(beside).isDir())
        return beside;
    return QStringLiteral(CORVELLE_INSTALLED_TRANSLATIONS);
}

InstalledLanguage::InstalledLanguage(const QString& language, const QString& folder)
    : previousLocale_(QLocale())
    , previousDirection_(QGuiApplication::layoutDirection())
{
    if (language.isEmpty()) {
        // The English texts read the time as English does, whatever region the
        // desktop's formats are for; an English or C locale is left as it is.
        if (!SpeaksSource(QLocale())) {
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
            restoreLocale_ = true;
        }
        return;
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(FilePrefix + language, folder))
        return;
    restoreLocale_ = true;
    language_ = language;
    auto qt = std::make_unique<QTranslator>();
    if (LoadQtTranslation(*qt, language)) {
        QCoreApplication::installTranslator(qt.get());
        translators_.push_back(std::move(qt));
    }
    QCoreApplication::installTranslator(own.get());
    translators_.push_back(std::move(own));

    // The language's fonts stand in for the letters the text fonts lack, ahead of
    // any other font, so the Latin letters and digits stay as the windows were
    // measured for.
    const QStringList han = HanFamilies(language);
    if (!han.isEmpty()) {
        for (const QString& family : TextFamilies()) {
            previousSubstitutes_.push_back({family, QFont::substitutes(family)});
            QFont::insertSubstitutions(family, han);
        }
    }

    const QLocale locale(language);
    QLocale::setDefault(locale);
    // The one switch that mirrors every window: Qt's layouts, menus and the
    // widgets follow it, and the layer mirrors what it places in twips.
    QGuiApplication::setLayoutDirection(locale.textDirection());
}

InstalledLanguage::~InstalledLanguage()
{
    for (const auto& translator : translators_)
        QCoreApplication::removeTranslator(translator.get());
    for (const auto& [family, substitutes] : previousSubstitutes_) {
        QFont::removeSubstitutions(family);
        QFont::insertSubstitutions(family, substitutes);
    }
    if (restoreLocale_)
        QLocale::setDefault(previousLocale_);
    if (!language_.isEmpty())
        QGuiApplication::setLayoutDirection(previousDirection_);
}

std::unique_ptr<InstalledLanguage> InstallDesktopLanguage(const QString& programDirectory)
{
    const QString folder = TranslationsFolder(programDirectory);
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), ShippedLanguages(folder));
    return std::make_unique<InstalledLanguage>(language, folder);
}

} // namespace platform
