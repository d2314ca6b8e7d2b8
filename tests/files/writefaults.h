#pragma once

// Fails one step of every file write of the program (files::ReplaceFile) while a
// WriteFault lives. A test program gets it by linking writefaults.cpp, which
// defines files::FileWriteCalls() in place of the program's own.

#include <cstddef>

namespace filestest {

enum class WriteStep { Create, Write, Sync, Close, Rename };

struct WriteFaultPlan {
    WriteStep step;
    int error = 0;          // errno the step fails with
    bool halfFirst = false; // a write lets half its bytes through before it fails
    bool crash = false;     // the process ends at the step, as if killed, instead
};

class WriteFault {
public:
    explicit WriteFault(const WriteFaultPlan& plan);
    ~WriteFault();
    WriteFault(const WriteFault&) = delete;
    WriteFault& operator=(const WriteFault&) = delete;

    // How often a write reached the step.
    int hits() const;
};

} // namespace filestest
