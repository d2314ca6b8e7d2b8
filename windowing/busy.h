#pragma once

namespace platform {

// The busy pointer over the whole program for the guard's lifetime, so every early
// return restores the normal pointer. Guards nest.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace platform
