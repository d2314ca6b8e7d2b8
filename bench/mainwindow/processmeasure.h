#pragma once

// What the start-up benchmarks read of a program they started, and how they sum up.

#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

// One way of starting a program, as the benchmarks are given it: blank-separated
// words, the leading NAME=VALUE ones set in its environment (so that no shell or
// env(1) runs inside the timed span, as none does when a player starts it), the
// rest its command line. "{fresh}" in a value is an empty folder made for each
// start before the clock runs: a cache nobody has filled yet.
class Launch {
public:
    explicit Launch(const std::string& words)
    {
        for (std::size_t at = 0; at < words.size();) {
            const std::size_t end = std::min(words.find(' ', at), words.size());
            if (end > at) {
                std::string word = words.substr(at, end - at);
                const std::size_t eq = word.find('=');
                if (argv_.empty() && eq != std::string::npos && eq > 0 && word.find('/') > eq)
                    assignments_.push_back(std::move(word));
                else
                    argv_.push_back(std::move(word));
            }
            at = end + 1;
        }
    }

    bool ok() const { return !argv_.empty(); }
    const std::string& program() const { return argv_.front(); }

    // The program's file name and what its environment sets, each value by its
    // last part: enough to tell two ways of starting one program apart.
    std::string Label() const
    {
        const auto last = [](const std::string& path) { return path.substr(path.find_last_of('/') + 1); };
        std::string label = ok() ? last(program()) : std::string();
        for (const std::string& a : assignments_)
            label += ' ' + a.substr(0, a.find('=') + 1) + last(a.substr(a.find('=') + 1));
        return label;
    }

    // Made afresh for each start: the command line, and the benchmark's own
    // environment with the assignments (fresh folders made) and `extra` on top.
    struct Prepared {
        std::vector<std::string> argvWords, envWords;
        std::vector<char*> argv, envp;
    };
    std::optional<Prepared> Prepare(const std::vector<std::string>& extra = {}) const
    {
        Prepared p;
        p.argvWords = argv_;
        std::vector<std::string> set = assignments_;
        for (std::string& a : set) {
            const std::size_t at = a.find("{fresh}");
            if (at == std::string::npos)
                continue;
            std::string folder = a.substr(a.find('=') + 1, at - a.find('=') - 1) + "XXXXXX";
            if (mkdtemp(folder.data()) == nullptr)
                return std::nullopt;
            a.replace(a.find('=') + 1, at + 7 - a.find('=') - 1, folder);
        }
        set.insert(set.end(), extra.begin(), extra.end());
        for (char** e = environ; *e != nullptr; ++e) {
            const char* eq = std::strchr(*e, '=');
            const std::size_t n = eq != nullptr ? static_cast<std::size_t>(eq - *e + 1) : std::strlen(*e);
            const bool replaced = std::any_of(set.begin(), set.end(),
                                              [&](const std::string& a) { return a.compare(0, n, *e, n) == 0; });
            if (!replaced)
                p.envWords.emplace_back(*e);
        }
        p.envWords.insert(p.envWords.end(), set.begin(), set.end());
        for (std::string& w : p.argvWords)
            p.argv.push_back(w.data());
        p.argv.push_back(nullptr);
        for (std::string& w : p.envWords)
            p.envp.push_back(w.data());
        p.envp.push_back(nullptr);
        return p;
    }

private:
    std::vector<std::string> assignments_;
    std::vector<std::string> argv_;
};

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace bench
