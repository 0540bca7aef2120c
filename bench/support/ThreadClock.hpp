#pragma once
// CPU seconds of the calling thread: what a ratio of two costs is taken on, since a busy machine
// stretches wall time but hardly the time a thread actually runs.
#include <time.h>

namespace bench {

inline double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace bench
