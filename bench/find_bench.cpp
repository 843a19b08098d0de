// The find over 1 GiB panes: misses forward and back for bytes, a text and the text in either
// case, the pair, and a pattern whose first bytes recur everywhere, each against a plain memchr
// over the same bytes in the same run.
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "bench/bench_clock.h"
#include "navigate/byte_search.h"

namespace {

const uint32_t paneSize = 1u << 30;
const int rounds = 5;

unsigned char *freshBlock(uint32_t size)
{
    return static_cast<unsigned char *>(VirtualAlloc(NULL, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
}

// Bytes 0 to 0xFE, none 0xFF, so that a memchr for 0xFF reads them all.
void fillNoisy(unsigned char *data, uint32_t size, uint64_t seed)
{
    uint64_t x = seed;
    for (uint32_t i = 0; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        data[i] = static_cast<unsigned char>((x >> 24) % 255);
    }
}

template <typename Run>
double medianSeconds(Run run)
{
    std::vector<double> times;
    for (int r = 0; r < rounds; ++r) {
        double start = secondsNow();
        run();
        times.push_back(secondsNow() - start);
    }
    std::sort(times.begin(), times.end());
    return times[rounds / 2];
}

volatile uintptr_t sink;

double memchrSeconds(const unsigned char *data, uint32_t size, unsigned char absent)
{
    return medianSeconds([&] { sink = reinterpret_cast<uintptr_t>(memchr(data, absent, size)); });
}

void report(const char *what, double seconds, double plain, double target, int64_t found)
{
    printf("find %-58s %7.3f s  memchr %6.3f s  ratio %5.2f  (target <= %.2f s)  %s%s\n", what, seconds, plain,
           seconds / plain, target, seconds <= target ? "PASS" : "MISS", found >= 0 ? "  (found: not a miss)" : "");
}

SearchPattern textPattern(const char *text, bool matchCase)
{
    SearchPattern pattern;
    shiftJisPattern(reinterpret_cast<const unsigned char *>(text), static_cast<int>(strlen(text)), matchCase, pattern);
    return pattern;
}

}  // namespace

int main()
{
    unsigned char *one = freshBlock(paneSize);
    unsigned char *two = freshBlock(paneSize);
    unsigned char *zeros = freshBlock(paneSize);
    if (one == nullptr || two == nullptr || zeros == nullptr) {
        printf("find bench: no memory for three blocks of 1 GiB\n");
        return 1;
    }
    fillNoisy(one, paneSize, 0x9E3779B97F4A7C15ull);
    fillNoisy(two, paneSize, 0xC2B2AE3D27D4EB4Full);
    memset(zeros, 0, paneSize);

    SearchPattern bytes;
    hexPattern(u"50 4B 03 04", bytes);
    // Noise holds the 4 bytes about once a GiB: each place that does is changed, for a miss.
    for (int64_t at = findForward(one, paneSize, bytes, 0); at >= 0; at = findForward(one, paneSize, bytes, at))
        one[at] = 0x51;
    const SearchPattern text = textPattern("Pelmora 1.4.2-rc", true);
    const SearchPattern anyCase = textPattern("Pelmora 1.4.2-rc", false);
    double plain = memchrSeconds(one, paneSize, 0xFF);
    struct Case {
        const char *what;
        const SearchPattern *pattern;
    };
    const Case cases[] = {{"4 bytes, 1 GiB", &bytes}, {"16-character text, 1 GiB", &text},
                          {"16-character text in either case, 1 GiB", &anyCase}};
    for (const Case &c : cases) {
        int64_t found = -1;
        double forward = medianSeconds([&] { found = std::max(found, findForward(one, paneSize, *c.pattern, 0)); });
        char what[100];
        snprintf(what, sizeof(what), "%s, forward miss", c.what);
        report(what, forward, plain, 0.25, found);
        found = -1;
        double backward =
            medianSeconds([&] { found = std::max(found, findBackward(one, paneSize, *c.pattern, paneSize)); });
        snprintf(what, sizeof(what), "%s, backward miss", c.what);
        report(what, backward, plain, 0.25, found);
    }
    SearchedBytes pair[2] = {{one, paneSize}, {two, paneSize}};
    int found = 0;
    double both = medianSeconds([&] { found |= findInPair(pair, 3, text, true, 0).found; });
    double plainBoth = medianSeconds([&] {
        sink = reinterpret_cast<uintptr_t>(memchr(one, 0xFF, paneSize));
        sink = reinterpret_cast<uintptr_t>(memchr(two, 0xFF, paneSize));
    });
    report("16-character text, both files of a 1 GiB pair, forward miss", both, plainBoth, 0.5, found ? 0 : -1);

    SearchPattern recurring;
    hexPattern(u"00 00 00 00 01", recurring);
    double plainZeros = memchrSeconds(zeros, paneSize, 0x01);
    int64_t inZeros = -1;
    double forward = medianSeconds([&] { inZeros = std::max(inZeros, findForward(zeros, paneSize, recurring, 0)); });
    report("\"00 00 00 00 01\" over 1 GiB of zeros, forward miss", forward, plainZeros, 1.0, inZeros);
    double backward =
        medianSeconds([&] { inZeros = std::max(inZeros, findBackward(zeros, paneSize, recurring, paneSize)); });
    report("\"00 00 00 00 01\" over 1 GiB of zeros, backward miss", backward, plainZeros, 1.0, inZeros);
    return 0;
}
