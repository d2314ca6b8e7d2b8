#pragma once

#include <thread>

namespace platform {

// Qt's font database (fontconfig's set-up, then the list of every installed font)
// is a quarter of the start, and Qt fills it on the first text measured. Made once
// the application is, this fills it on a thread of its own while the program
// takes its lock, loads the card library and builds the table; the first text
// measured waits, under Qt's own lock, only for what is left. Qt's font database
// may be used from any thread.
class FontDatabaseAhead {
public:
    FontDatabaseAhead();
    ~FontDatabaseAhead();
    FontDatabaseAhead(const FontDatabaseAhead&) = delete;
    FontDatabaseAhead& operator=(const FontDatabaseAhead&) = delete;

    // Returns once the database is filled; no thread is left running.
    void Join();

private:
    std::thread thread_;
};

} // namespace platform
