#pragma once

// Internal to libvbcards: the threads that paint and write its caches off the GUI
// thread, and the one exit that waits for them all.

#include <functional>

namespace vbcards {

// What a kind of worker is told at the exit before anything is waited for, so a
// long job can give up the step in hand. Called on the GUI thread.
using StopRequest = void (*)();

// Runs work on a thread of its own, which the exit waits for. Called on the GUI
// thread; stop may be null when the work is short enough to finish.
void StartWorker(StopRequest stop, std::function<void()> work);

// The exit: every stop request, then every worker started so far joined. Later
// workers are joined by a later call; calling it twice is harmless.
void FinishWorkers();

} // namespace vbcards
