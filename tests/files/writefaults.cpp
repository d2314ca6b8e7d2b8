/*
 * Puts a scripted set of file calls in place of the program's own. FileWriteCalls() hands out one
 * shared object, and a WriteFault sets its plan there and clears it when destroyed; a call whose
 * step is not in the plan goes through to the real one.
 */
#include "tests/files/writefaults.h"

#include "files/atomicwrite.h"

#include <cerrno>
#include <optional>

#include <unistd.h>

namespace filestest {
namespace {

class ScriptedCalls : public files::WriteCalls {
public:
    std::optional<WriteFaultPlan> fault;
    int hits = 0;

    int Create(const char* path, mode_t mode) override
    {
        return Reached(WriteStep::Create) ? Fail() : WriteCalls::Create(path, mode);
    }

    ssize_t Write(int fd, const void* data, std::size_t size) override
    {
        if (!Reached(WriteStep::Write))
            return WriteCalls::Write(fd, data, size);
        // Odd hits write half and even hits fail: of 100 bytes the first call writes 50, and the
        // call for the rest fails.
        if (fault->halfFirst && hits % 2 == 1)
            return WriteCalls::Write(fd, data, size / 2);
        return Fail();
    }

    int Sync(int fd) override
    {
        return Reached(WriteStep::Sync) ? Fail() : WriteCalls::Sync(fd);
    }

    int Close(int fd) override
    {
        // The descriptor is really closed before a failure is reported, so a planned fault leaks
        // none.
        const int closed = WriteCalls::Close(fd);
        return Reached(WriteStep::Close) ? Fail() : closed;
    }

    int Rename(const char* from, const char* to) override
    {
        return Reached(WriteStep::Rename) ? Fail() : WriteCalls::Rename(from, to);
    }

private:
    bool Reached(WriteStep step)
    {
        if (!fault || fault->step != step)
            return false;
        ++hits;
        return true;
    }

    int Fail() const
    {
        // _exit() runs no destructors, so no cleanup code tidies up after the write.
        if (fault->crash)
            _exit(0);
        errno = fault->error;
        return -1;
    }
};

ScriptedCalls& Calls()
{
    static ScriptedCalls calls;
    return calls;
}

} // namespace

WriteFault::WriteFault(const WriteFaultPlan& plan)
{
    Calls().fault = plan;
    Calls().hits = 0;
}

WriteFault::~WriteFault()
{
    Calls().fault.reset();
}

int WriteFault::hits() const
{
    return Calls().hits;
}

} // namespace filestest

files::WriteCalls& files::FileWriteCalls()
{
    return filestest::Calls();
}
