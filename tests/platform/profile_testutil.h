#pragma once

// Byte-exact file helpers for the profile tests.

#include "tests/support/files.h"

#include <QString>

namespace profiletest {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

inline QString FixturePath(const char* name)
{
    return QStringLiteral(CORVELLE_SOURCE_DIR "/tests/platform/fixtures/") + QString::fromLatin1(name);
}

} // namespace profiletest
