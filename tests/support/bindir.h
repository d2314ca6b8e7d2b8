#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

namespace testsupport {

// Set for a test case run again as another user, which runs from a copy of the
// build's bin folder (the build tree may lie where that user cannot enter).
inline constexpr const char* BinDirVariable = "CORVELLE_TEST_BIN_DIR";

// The folder of the test programs and the card library they load.
inline QString BinDir()
{
    const QByteArray copy = qgetenv(BinDirVariable);
    return copy.isEmpty() ? QStringLiteral(CORVELLE_BIN_DIR) : QFile::decodeName(copy);
}

} // namespace testsupport
