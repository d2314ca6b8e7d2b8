#pragma once

// Where the program's own files may be, and how they are opened: the one place
// that decides it for the settings file, the face cache, the deck and the lock.
// Folders others could write are never trusted: another user, or a file planted
// by one, must neither freeze the game nor choose what it reads or writes.

#include <QString>

namespace files {

enum class Links { Follow, Refuse };

// An open descriptor (read-only, close-on-exec) of path when it is a regular
// file, else -1. The open never waits: a FIFO or a device at the path is passed
// by as anything else that is not a file. With Links::Refuse a symbolic link at
// the path itself is passed by too.
int OpenForReading(const QString& path, Links links);

enum class Create {
    No,       // only an existing folder counts
    IfMissing, // made 0700, with any missing folders above it, when not there
    Afresh,   // as IfMissing, and a symbolic link in its place is replaced
};

// Whether path is a folder of the player's own: a directory, not a link, owned
// by the effective user and writable by no one else. A folder of theirs that
// others may write is made theirs alone; anything else at the path (a file,
// another user's folder) is left as it is and does not count.
bool OwnFolder(const QString& path, Create create);

// The same judgement of a folder that is not ours to change (the session's
// runtime folder): one others may write does not count, and is left as it is.
bool OwnFolderAsItIs(const QString& path);

// The XDG base-directory rule: a variable counts only when it holds an absolute
// path. Its cleaned value then, else the fallback.
QString XdgFolder(const char* variable, const QString& fallback = {});
bool IsXdgPath(const QString& value);

QString CacheHome(); // $XDG_CACHE_HOME, else ~/.cache
QString DataHome();  // $XDG_DATA_HOME, else ~/.local/share

// The program's folder in the player's cache: $XDG_CACHE_HOME/corvelle. Whether
// it may be used is for OwnFolder to say.
QString CacheFolder();

// Where the lock lives: the runtime folder when it is the player's own, else the
// program's cache folder (made when missing); empty when neither is the player's,
// and the game then runs unguarded. Never a folder shared with others.
QString LockFolder();

} // namespace files
