#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <limits>

namespace server {

/// Raises this process's limit on open files, usually 1,024, as far as it may.
inline void AllowManyConnections()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// How many files this process may have open at once.
inline std::size_t OpenFileLimit()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY)
        return std::numeric_limits<int>::max();
    return files.rlim_cur;
}

}  // namespace server
