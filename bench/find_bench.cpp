// The find over 1 GiB panes: misses forward and back for bytes, a text and the text in either
// case over noise, the pair, a pattern whose first bytes recur everywhere, and patterns of common
// bytes over English and UTF-16LE text, each against a plain memchr over the same bytes in the
// same run.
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

// English words, spaces and full stops, a capital after each stop: every letter as common as in
// prose. No word holds "eee", "ee" at an end, "eat" or the byte 0xFF, so "eeee" and "eat these
// notes" never occur.
void fillEnglish(unsigned char *data, uint32_t size, uint64_t seed)
{
    static const char *const words[] = {
        "the",     "of",     "and",    "to",     "in",      "is",     "that",    "it",     "was",    "for",
        "on",      "are",    "with",   "as",     "this",    "be",     "at",      "have",   "from",   "or",
        "one",     "had",    "by",     "word",   "but",     "not",    "what",    "all",    "were",   "we",
        "when",    "your",   "can",    "said",   "there",   "use",    "an",      "each",   "which",  "she",
        "how",     "their",  "will",   "other",  "about",   "out",    "many",    "then",   "them",   "these",
        "so",      "some",   "her",    "would",  "make",    "like",   "him",     "into",   "time",   "has",
        "look",    "two",    "more",   "write",  "go",      "number", "way",     "could",  "people", "than",
        "first",   "water",  "been",   "call",   "who",     "oil",    "its",     "now",    "find",   "long",
        "down",    "day",    "did",    "get",    "come",    "made",   "may",     "part",   "over",   "between",
        "setting", "letter", "needed", "seemed", "several", "every",  "because", "before", "where",  "keep",
    };
    const size_t wordCount = sizeof(words) / sizeof(words[0]);
    uint64_t x = seed;
    bool capital = true;
    uint32_t i = 0;
    while (i < size) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const char *word = words[(x >> 20) % wordCount];
        for (size_t k = 0; word[k] != 0 && i < size; ++k, ++i)
            data[i] = static_cast<unsigned char>(k == 0 && capital ? word[k] - 'a' + 'A' : word[k]);
        capital = (x >> 40) % 12 == 0;
        if (capital && i < size)
            data[i++] = '.';
        if (i < size)
            data[i++] = ' ';
    }
}

// The first half of `text` as UTF-16LE: each byte, then a zero.
void widenText(const unsigned char *text, unsigned char *data, uint32_t size)
{
    for (uint32_t i = 0; i + 1 < size; i += 2) {
        data[i] = text[i / 2];
        data[i + 1] = 0;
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

SearchPattern wideTextPattern(const char16_t *text, bool matchCase)
{
    SearchPattern pattern;
    int count = 0;
    while (text[count] != 0)
        ++count;
    utf16Pattern(text, count, matchCase, pattern);
    return pattern;
}

struct Case {
    const char *what;
    const unsigned char *data;
    const SearchPattern *pattern;
};

// Each case forward from the first byte and backward from the last, against memchr over its block.
void runMisses(const Case *cases, size_t count)
{
    for (size_t k = 0; k < count; ++k) {
        const Case &c = cases[k];
        double plain = memchrSeconds(c.data, paneSize, 0xFF);
        int64_t found = -1;
        double forward =
            medianSeconds([&] { found = std::max(found, findForward(c.data, paneSize, *c.pattern, 0)); });
        char what[100];
        snprintf(what, sizeof(what), "%s, forward miss", c.what);
        report(what, forward, plain, 0.25, found);
        found = -1;
        double backward =
            medianSeconds([&] { found = std::max(found, findBackward(c.data, paneSize, *c.pattern, paneSize)); });
        snprintf(what, sizeof(what), "%s, backward miss", c.what);
        report(what, backward, plain, 0.25, found);
    }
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
    const Case cases[] = {{"4 bytes, 1 GiB", one, &bytes},
                          {"16-character text, 1 GiB", one, &text},
                          {"16-character text in either case, 1 GiB", one, &anyCase}};
    runMisses(cases, sizeof(cases) / sizeof(cases[0]));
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

    // Patterns whose every byte is common in the data: text, where no byte is rare.
    fillEnglish(zeros, paneSize, 0x2545F4914F6CDD1Dull);
    unsigned char *wide = two;  // the pair is done with: its second block takes the UTF-16LE text
    widenText(zeros, wide, paneSize);
    SearchPattern zeroUnits;
    hexPattern(u"00 00 00 00", zeroUnits);
    const SearchPattern letters = textPattern("eeee", true);
    const SearchPattern wideText = wideTextPattern(u"eat these notes", true);
    const SearchPattern wideAnyCase = wideTextPattern(u"eat these notes", false);
    const Case common[] = {
        {"\"00 00 00 00\" over UTF-16LE English text, 1 GiB", wide, &zeroUnits},
        {"\"eeee\" over English text, 1 GiB", zeros, &letters},
        {"15-character UTF-16LE text over UTF-16LE text, 1 GiB", wide, &wideText},
        {"the same in either case, 1 GiB", wide, &wideAnyCase},
    };
    runMisses(common, sizeof(common) / sizeof(common[0]));
    return 0;
}
