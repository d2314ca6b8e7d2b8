#pragma once

// INI profile functions with the semantics that files written by the old platform
// and edited by hand rely on. Section and key names compare without regard to
// ASCII case. Files are UTF-8.

#include <cstdint>

#include <QString>

namespace platform {

// The value of key in section, or def when the file, section or key is missing.
// At most size - 1 characters (Unicode code points) are returned, as through a
// buffer of size characters including the terminator.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& def,
                                int size, const QString& file);

// The value read as a string, then leading blanks, an optional sign and digits.
// Empty value: def; a value with no digits: 0. Clamped to 32 bits.
int32_t GetPrivateProfileInt32(const QString& section, const QString& key, int32_t def,
                               const QString& file);
// As above, clamped to 16 bits.
int16_t GetPrivateProfileInt(const QString& section, const QString& key, int16_t def,
                             const QString& file);

// Creates or replaces one key, creating the file and section when missing and
// leaving every other byte of the file as it was. The file is replaced atomically.
// Returns false when the write failed; the file is then unchanged.
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

// The path of name in directory, matching an existing file whose name differs only
// in ASCII case; when none exists, name in lower case.
QString ResolveProfilePath(const QString& directory, const QString& name);

} // namespace platform
