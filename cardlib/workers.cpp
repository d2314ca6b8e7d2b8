#include "cardlib/workers.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace vbcards {

namespace {

// Every worker started, a given-up one included: the exit joins them. The
// toolkit's exit-time destructors take away what a worker inside its parser or
// painter still uses, so a worker left running would crash there, and a sanitized
// build hang, its crash report and its leak check each holding a lock the other
// waits for.
// Joined, not merely told to have ended: a thread still tearing itself down
// crashes the leak check's stop of every thread.
struct Workers {
    std::mutex mutex;
    std::vector<std::thread> threads;
    std::vector<StopRequest> stops;
};

Workers& TheWorkers()
{
    // Never destroyed: the last worker may end during the static destructors.
    static Workers* workers = new Workers;
    return *workers;
}

struct ExitWait {
    ~ExitWait() { FinishWorkers(); }
};

} // namespace

void StartWorker(StopRequest stop, std::function<void()> work)
{
    // The toolkit ends the program with exit() when its display connection
    // breaks, past the application's destruction and so past its post routines:
    // this thread's own destructors run first in any exit(), before any static one.
    static thread_local ExitWait exitWait;
    // The workers paint through the platform integration, which the application
    // deletes as it goes: they are asked to stop first, and waited for.
    static const bool routineAdded = [] {
        qAddPostRoutine(&FinishWorkers);
        return true;
    }();
    (void)routineAdded;
    std::lock_guard lock(TheWorkers().mutex);
    Workers& workers = TheWorkers();
    if (stop != nullptr && std::find(workers.stops.begin(), workers.stops.end(), stop) == workers.stops.end())
        workers.stops.push_back(stop);
    workers.threads.emplace_back(std::move(work));
}

void FinishWorkers()
{
    std::vector<StopRequest> stops;
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(TheWorkers().mutex);
        stops = TheWorkers().stops;
        threads.swap(TheWorkers().threads);
    }
    for (const StopRequest stop : stops)
        stop();
    for (std::thread& t : threads)
        t.join();
}

} // namespace vbcards
