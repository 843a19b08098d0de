// Native yardstick for the load-and-compare benchmark: plain reads into malloc'd buffers, a byte loop.
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

// The same round counts as the Windows benchmark, so both are measured alike.
const int loadRounds = 3;
const int compareRepeats = 5;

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
    file.data = static_cast<unsigned char *>(malloc(file.size ? file.size : 1));
    file.marks = static_cast<unsigned char *>(malloc(file.size ? file.size : 1));
    size_t done = 0;
    while (file.data && file.marks && done < file.size) {
        ssize_t got = read(fd, file.data + done, file.size - done);
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    close(fd);
    return file.data && file.marks && done == file.size;
}

uint64_t compareWhole(Whole &one, Whole &two)
{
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
    double bestLoad = 0, bestFirstCompare = 0, bestTotal = 0;
    double roundOneLoad = 0, roundOneCompare = 0;
    uint64_t diffs = 0;
    Whole one = {}, two = {};
    for (int round = 0; round < loadRounds; ++round) {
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
        double compared = secondsNow();
        double total = compared - start;
        if (round == 0) {
            roundOneLoad = loaded - start;
            roundOneCompare = compared - loaded;
        }
        if (round == 0 || total < bestTotal) {
            bestTotal = total;
            bestLoad = loaded - start;
            bestFirstCompare = compared - loaded;
        }
    }
    double bestCompare = 0;
    for (int repeat = 0; repeat < compareRepeats; ++repeat) {
        double start = secondsNow();
        diffs = compareWhole(one, two);
        double took = secondsNow() - start;
        if (repeat == 0 || took < bestCompare)
            bestCompare = took;
    }
    double fileBytes = static_cast<double>(one.size);
    double contentBytes = fileBytes + static_cast<double>(two.size);
    printf("reference %s load_compare_s=%.3f load_s=%.3f first_compare_s=%.3f round1_load_s=%.3f "
           "round1_compare_s=%.3f compare_s=%.4f content_GBps=%.2f per_file_GBps=%.2f bytes=%zu diffs=%llu\n",
           name, bestTotal, bestLoad, bestFirstCompare, roundOneLoad, roundOneCompare, bestCompare,
           contentBytes / bestCompare / 1e9, fileBytes / bestCompare / 1e9, one.size,
           static_cast<unsigned long long>(diffs));
    fflush(stdout);
    release(one);
    release(two);
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || (argc - 1) % 3 != 0) {
        fprintf(stderr, "usage: reference_load_compare NAME FILE1 FILE2 [NAME FILE1 FILE2 ...]\n");
        return 2;
    }
    int status = 0;
    for (int at = 1; at + 2 < argc; at += 3)
        if (!benchPair(argv[at], argv[at + 1], argv[at + 2]))
            status = 1;
    return status;
}
