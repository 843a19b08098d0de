// Native yardstick for the load-and-compare benchmark: plain reads into malloc'd buffers, a byte loop.
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "bench/pair_timings.h"

namespace {

// Reads the monotonic clock, which setting the wall clock does not move; only the difference of
// two results means anything.
double secondsNow()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Whole {
    unsigned char *data;
    unsigned char *marks;
    size_t size;
};

// Zeroing the struct after the frees makes a second release harmless, which benchPair relies on
// before its first round.
void release(Whole &file)
{
    free(file.data);
    free(file.marks);
    file = Whole{};
}

// Reads the whole file into a fresh buffer and takes a fresh mark buffer beside it.
bool readWhole(const char *path, Whole &file)
{
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        return false;
    struct stat info;
    if (fstat(fd, &info) != 0) {
        close(fd);
        return false;
    }
    file.size = static_cast<size_t>(info.st_size);
    // malloc(0) may return null, which would look like a failed allocation, so an empty file gets
    // one byte and still succeeds.
    file.data = static_cast<unsigned char *>(malloc(file.size ? file.size : 1));
    file.marks = static_cast<unsigned char *>(malloc(file.size ? file.size : 1));
    size_t done = 0;
    // read may deliver less than asked, so it is repeated; a file that shrank meanwhile ends the
    // loop early and fails the size check.
    while (file.data && file.marks && done < file.size) {
        ssize_t got = read(fd, file.data + done, file.size - done);
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    close(fd);
    // On failure the buffers already taken stay in `file` for the caller to release.
    return file.data && file.marks && done == file.size;
}

uint64_t compareWhole(Whole &one, Whole &two)
{
    // Only the common length is compared: sizes 10 and 7 give 7 marks each, and the longer file's
    // other marks stay unset.
    size_t n = one.size < two.size ? one.size : two.size;
    uint64_t diffs = 0;
    for (size_t i = 0; i < n; ++i) {
        unsigned char mark = one.data[i] == two.data[i] ? 2 : 1;
        one.marks[i] = mark;
        two.marks[i] = mark;
        diffs += mark == 1;
    }
    return diffs;
}

int benchPair(const char *name, const char *first, const char *second)
{
    PairTimings timings;
    uint64_t diffs = 0;
    Whole one = {}, two = {};
    for (int round = 0; round < loadRounds; ++round) {
        // Freed before the clock starts, so the round times only loading and comparing; the last
        // round's buffers stay for the repeats below.
        release(one);
        release(two);
        double start = secondsNow();
        if (!readWhole(first, one) || !readWhole(second, two)) {
            fprintf(stderr, "reference_load_compare: cannot read %s or %s\n", first, second);
            release(one);
            release(two);
            return 0;
        }
        double loaded = secondsNow();
        diffs = compareWhole(one, two);
        timings.addRound(round, start, loaded, secondsNow());
    }
    for (int repeat = 0; repeat < compareRepeats; ++repeat) {
        double start = secondsNow();
        diffs = compareWhole(one, two);
        timings.addRepeat(repeat, secondsNow() - start);
    }
    timings.print("reference", name, one.size, two.size, diffs);
    release(one);
    release(two);
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    // Arguments come in threes: argc 4 or 7 passes, 5 is refused.
    if (argc < 4 || (argc - 1) % 3 != 0) {
        fprintf(stderr, "usage: reference_load_compare NAME FILE1 FILE2 [NAME FILE1 FILE2 ...]\n");
        return 2;
    }
    int status = 0;
    // A pair that cannot be read sets the exit status, but the pairs after it still run.
    for (int at = 1; at + 2 < argc; at += 3)
        if (!benchPair(argv[at], argv[at + 1], argv[at + 2]))
            status = 1;
    return status;
}
