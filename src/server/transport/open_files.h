#pragma once

#include <sys/resource.h>

namespace server {

/// Raises this process's limit on open files, usually 1,024, as far as it may.
inline void AllowManyConnections()
{
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace server
