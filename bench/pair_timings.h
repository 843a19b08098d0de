// Timings of one benchmarked pair, kept and printed alike by the program's benchmark and the
// native yardstick so that their lines compare field by field.
#ifndef PELMORA_BENCH_PAIR_TIMINGS_H
#define PELMORA_BENCH_PAIR_TIMINGS_H

#include <stdint.h>
#include <stdio.h>

// Rounds of load plus first comparison; the best one is reported, the first one shown beside it.
const int loadRounds = 3;
// Repeated comparisons of the loaded pair; the best one is reported.
const int compareRepeats = 5;

struct PairTimings {
    double bestTotal = 0, bestLoad = 0, bestFirstCompare = 0;
    double roundOneLoad = 0, roundOneCompare = 0;
    double bestCompare = 0;

    // One round: started, both files loaded, first comparison done (seconds).
    void addRound(int round, double start, double loaded, double compared)
    {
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

    void addRepeat(int repeat, double took)
    {
        if (repeat == 0 || took < bestCompare)
            bestCompare = took;
    }

    void print(const char *who, const char *name, uint64_t fileBytes, uint64_t otherBytes, uint64_t diffs) const
    {
        double content = static_cast<double>(fileBytes) + static_cast<double>(otherBytes);
        printf("%s %s load_compare_s=%.3f load_s=%.3f first_compare_s=%.3f round1_load_s=%.3f "
               "round1_compare_s=%.3f compare_s=%.4f content_GBps=%.2f per_file_GBps=%.2f bytes=%llu diffs=%llu\n",
               who, name, bestTotal, bestLoad, bestFirstCompare, roundOneLoad, roundOneCompare, bestCompare,
               content / bestCompare / 1e9, static_cast<double>(fileBytes) / bestCompare / 1e9,
               static_cast<unsigned long long>(fileBytes), static_cast<unsigned long long>(diffs));
        fflush(stdout);
    }
};

#endif
