// Alone in its file: a test program that defines FileWriteCalls() itself links
// that definition and never this one, and so fails the steps it chooses.

#include "files/atomicwrite.h"

namespace files {

WriteCalls& FileWriteCalls()
{
    static WriteCalls system;
    return system;
}

} // namespace files
