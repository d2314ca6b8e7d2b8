#include "windowing/fontsahead.h"
#include "tests/support/child.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

namespace {

using testsupport::Ended;
using testsupport::RunChild;

// What the program's texts are measured with: the fixed windows' face at its
// sizes, the desktop's font, a bold one, and letters from beyond Latin.
QString Measurements()
{
    QStringList out;
    QFont table(QStringLiteral("Liberation Sans"));
    QFont bold = table;
    bold.setBold(true);
    QFont small = table;
    small.setPixelSize(11);
    table.setPixelSize(16);
    for (const QFont& font : {table, bold, small, QGuiApplication::font()}) {
        const QFontMetricsF metrics(font);
        out << QFontInfo(font).family() << QString::number(metrics.height(), 'f', 3);
        for (const QString& text : {QStringLiteral("Cards Left - 43"), QStringLiteral("Partie terminée"),
                                    QStringLiteral("Карты: 43"), QStringLiteral("זוגות")})
            out << QString::number(metrics.horizontalAdvance(text), 'f', 3);
    }
    return out.join(QLatin1Char(' '));
}

// Starts a toolkit in a fresh process, measures at once, and writes what it
// found, then the size of the font list, to stderr.
void MeasureInFreshProcess(bool ahead)
{
    int argc = 1;
    char name[] = "fontsahead_test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    std::string said;
    {
        platform::FontDatabaseAhead fonts;
        if (!ahead)
            fonts.Join();
        // Measured while the other thread may still be filling the database.
        said = Measurements().toStdString();
        fonts.Join();
    }
    said += " families " + std::to_string(QFontDatabase::families().size());
    std::fputs(said.c_str(), stderr);
    std::fflush(stderr);
    _exit(0);
}

TEST(FontDatabaseAhead, TextsMeasuredWhileTheDatabaseFillsComeOutAsAfterIt)
{
    const Ended after = RunChild([] { MeasureInFreshProcess(false); });
    ASSERT_TRUE(after.inTime);
    ASSERT_EQ(after.status, 0) << after.said;
    ASSERT_NE(after.said.find("Liberation Sans"), std::string::npos) << after.said;
    ASSERT_EQ(after.said.find("families 0"), std::string::npos) << after.said;
    // A race shows now and then, not every time.
    for (int run = 0; run < 8; ++run) {
        const Ended racing = RunChild([] { MeasureInFreshProcess(true); });
        ASSERT_TRUE(racing.inTime) << "run " << run << ": the program hung";
        ASSERT_EQ(racing.status, 0) << "run " << run << ": " << racing.said;
        EXPECT_EQ(racing.said, after.said) << "run " << run;
    }
}

} // namespace
