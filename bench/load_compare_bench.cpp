// Load-and-compare benchmark: times Pane::load of two files plus the first comparison, then repeats.
#include <windows.h>
#include <psapi.h>
#include <stdio.h>
#include <stdlib.h>

#include "app/app_state.h"
#include "bench/pair_timings.h"
#include "bench/bench_clock.h"

namespace {

// The process's resident memory, in bytes.
uint64_t residentBytes()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof(counters);
    return GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)) ? counters.WorkingSetSize : 0;
}

// Resident memory before the first load.
uint64_t residentAtStart = 0;

// A refused load shows a message box, which would hang a console run: check the file first.
bool readable(const char *path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void clearPanes()
{
    appState.panes[0].clear();
    appState.panes[1].clear();
}

// Runs every round for one pair; returns 0 when a file cannot be loaded.
int benchPair(const char *name, const char *first, const char *second)
{
    if (!readable(first) || !readable(second)) {
        fprintf(stderr, "pelmora_load_bench: cannot read %s or %s\n", first, second);
        return 0;
    }
    PairTimings timings;
    for (int round = 0; round < loadRounds; ++round) {
        // Each round starts from empty panes, as a fresh pair of files does in the program.
        clearPanes();
        double start = secondsNow();
        if (!appState.panes[0].load(appState.mainWindow, first) ||
            !appState.panes[1].load(appState.mainWindow, second)) {
            fprintf(stderr, "pelmora_load_bench: load failed for %s\n", name);
            return 0;
        }
        double loaded = secondsNow();
        appState.compare();
        timings.addRound(round, start, loaded, secondsNow());
        if (round == 0) {
            // What a pair holds once loaded and compared, beside what the program had before.
            double beyond = (static_cast<double>(residentBytes()) - static_cast<double>(residentAtStart)) / 1048576.0;
            double bytes = static_cast<double>(appState.panes[0].size) + static_cast<double>(appState.panes[1].size);
            printf("pelmora %s resident_beyond_start_MiB=%.1f limit_MiB=%.1f\n", name, beyond,
                   (bytes + bytes / 8) / 1048576.0 + 64);
        }
    }
    uint32_t firstDiffs = appState.diffCount;
    for (int repeat = 0; repeat < compareRepeats; ++repeat) {
        double start = secondsNow();
        appState.compare();
        timings.addRepeat(repeat, secondsNow() - start);
    }
    if (appState.diffCount != firstDiffs)
        fprintf(stderr, "pelmora_load_bench: %s counts changed between comparisons\n", name);
    timings.print("pelmora", name, appState.panes[0].size, appState.panes[1].size, appState.diffCount);
    // The next pair must not sit beside this one in memory.
    clearPanes();
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 4 || (argc - 1) % 3 != 0) {
        fprintf(stderr, "usage: pelmora_load_bench NAME FILE1 FILE2 [NAME FILE1 FILE2 ...]\n");
        return 2;
    }
    // The same set-up the program makes, less the window: a load needs an owner only for its boxes.
    appState.panes = static_cast<Pane *>(calloc(2, sizeof(Pane)));
    if (appState.panes == nullptr)
        return 1;
    appState.panes[0].init(0);
    appState.panes[1].init(1);
    appState.mainWindow = NULL;
    residentAtStart = residentBytes();
    int status = 0;
    for (int at = 1; at + 2 < argc; at += 3)
        if (!benchPair(argv[at], argv[at + 1], argv[at + 2]))
            status = 1;
    free(appState.panes);
    appState.panes = nullptr;
    return status;
}
