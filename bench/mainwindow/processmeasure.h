#pragma once

// What the start-up benchmarks read of a program they started, and how they sum up.

#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// One memory line of the process's status ("VmHWM:", "VmRSS:"), in KiB.
inline std::optional<double> StatusKiB(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::strtod(line.c_str() + field.size(), nullptr);
    return std::nullopt;
}

// The process's peak resident memory so far, in KiB.
inline std::optional<double> PeakKiB(pid_t pid)
{
    return StatusKiB(pid, "VmHWM:");
}

// The process's private dirty memory now (what it wrote itself: heap, its own
// copies of pixmaps and glyphs), in KiB, from its smaps_rollup.
inline std::optional<double> PrivateDirtyKiB(pid_t pid)
{
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string line;
    const std::string field = "Private_Dirty:";
    while (std::getline(rollup, line))
        if (line.rfind(field, 0) == 0)
            return std::strtod(line.c_str() + field.size(), nullptr);
    return std::nullopt;
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace bench
