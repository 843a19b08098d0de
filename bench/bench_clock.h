// The benchmarks' clock: seconds from the performance counter.
#ifndef PELMORA_BENCH_BENCH_CLOCK_H
#define PELMORA_BENCH_BENCH_CLOCK_H

#include <windows.h>

// Divides the counter by its frequency, which is queried once and kept; only the difference
// between two readings is an elapsed time.
inline double secondsNow()
{
    static LARGE_INTEGER frequency = {};
    if (frequency.QuadPart == 0)
        QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

#endif
