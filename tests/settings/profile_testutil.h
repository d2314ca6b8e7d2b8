#pragma once

// Byte-exact file helpers for the profile tests.

#include "tests/support/files.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace profiletest {

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// A literal with its NUL bytes.
template <std::size_t N>
QByteArray Bytes(const char (&s)[N])
{
    return QByteArray(s, N - 1);
}

inline QString FixturePath(const char* name)
{
    return QStringLiteral(CORVELLE_SOURCE_DIR "/tests/settings/fixtures/") + QString::fromLatin1(name);
}

} // namespace profiletest
