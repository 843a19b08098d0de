// The find's patterns (hex bytes, code page 932 and UTF-16LE text, either case) and the search
// forward and back over one file and over the pair.
#include "navigate/byte_search.h"

#include <gtest/gtest.h>

#include <string.h>
#include <sys/mman.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Builds byte patterns from hex digits, code page 932 bytes and UTF-16 units, then checks where
// searches for them land, forward and back. A pattern carries two parallel arrays, the bytes as
// given and their other case, and a byte of data fits a place when it equals either one. The
// helpers turn digits into a pattern and make filler text that cannot hold the words searched for,
// so each planted match has a known offset. Hand-picked edges come first, then a large random
// comparison with a plain loop, and last the search over two files at once.
SearchPattern hexOf(const char16_t *text)
{
    SearchPattern pattern;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
    // a pattern cannot do.
    EXPECT_TRUE(hexPattern(text, pattern));
    return pattern;
}

// Copies only the first `length` places, the part in use. Ints make a failed comparison print as
// numbers and let the expected lists be written as plain hex.
std::vector<int> bytesOf(const SearchPattern &p)
{
    return std::vector<int>(p.bytes, p.bytes + p.length);
}
// The second array runs parallel to `bytes`: where a place has no other case it repeats the same
// byte, so the two vectors are equal for a pattern that has only one reading.
std::vector<int> othersOf(const SearchPattern &p)
{
    return std::vector<int>(p.other, p.other + p.length);
}

TEST(FindPattern, HexBytesTwoDigitsEachWithSpacesOptional)
{
    EXPECT_EQ(bytesOf(hexOf(u"50 4B 03 04")), (std::vector<int>{0x50, 0x4B, 0x03, 0x04}));
    EXPECT_EQ(bytesOf(hexOf(u"504b0304")), (std::vector<int>{0x50, 0x4B, 0x03, 0x04}));
    EXPECT_EQ(bytesOf(hexOf(u"  ff\t00 ")), (std::vector<int>{0xFF, 0x00}));
    // 0x4A and 0x6B are the letters J and k, yet digits ask for exact bytes, so no second reading
    // is added.
    EXPECT_EQ(othersOf(hexOf(u"4a 6B")), (std::vector<int>{0x4A, 0x6B})) << "no other case for bytes";
    SearchPattern pattern;
    // An odd digit count, a letter past F, a space inside a pair, nothing at all, a prefix, a
    // comma and full-width digits are each refused. The message gives the text's length, which
    // helps to tell the cases apart.
    for (const char16_t *bad : {u"4D 5", u"G1", u"4 D", u"", u"  ", u"0x41", u"41,42", u"\uFF14\uFF11"})
        EXPECT_FALSE(hexPattern(bad, pattern)) << std::u16string(bad).size();
    // 512 digits make 256 bytes, and the pattern has to hold them all rather than stop short.
    std::u16string longest(512, u'A');
    EXPECT_TRUE(hexPattern(longest.c_str(), pattern));
    EXPECT_EQ(pattern.length, 256);
}

TEST(FindPattern, EitherCaseOnlyForSingleByteLettersNeverATrailByte)
{
    // "aZ" then ソ (0x83 0x5C), ア (0x83 0x41: its trail byte is 'A'), a half-width katakana, '1'.
    const unsigned char text[] = {'a', 'Z', 0x83, 0x5C, 0x83, 0x41, 0xB1, '1'};
    SearchPattern pattern;
    // The third argument asks for the case to match. With false, each single-byte letter gets its
    // other case as an alternative: 'a' gains 'A' and 'Z' gains 'z', while the 0x41 after the lead
    // byte 0x83 stays, as changing it would name a different character.
    shiftJisPattern(text, 8, false, pattern);
    EXPECT_EQ(bytesOf(pattern), (std::vector<int>{'a', 'Z', 0x83, 0x5C, 0x83, 0x41, 0xB1, '1'}));
    EXPECT_EQ(othersOf(pattern), (std::vector<int>{'A', 'z', 0x83, 0x5C, 0x83, 0x41, 0xB1, '1'}));
    shiftJisPattern(text, 8, true, pattern);
    // With the case matched both arrays are equal, so a search can compare against both in either
    // mode and needs no separate path.
    EXPECT_EQ(othersOf(pattern), bytesOf(pattern)) << "the case matched";
    // A lead byte at the end stands alone.
    const unsigned char cut[] = {'x', 0x83};
    // 0x83 would claim the next byte as its trail, but the text ends there. It is kept as one
    // byte, and the length stays 2.
    shiftJisPattern(cut, 2, false, pattern);
    EXPECT_EQ(othersOf(pattern), (std::vector<int>{'X', 0x83}));

    // UTF-16LE: 'A', 'ŁA'-like unit 0x0141 (low byte 'A'), '가' (0xAC00), 'z'.
    const char16_t units[] = {u'A', 0x0141, 0xAC00, u'z'};
    // Four units become eight bytes, low byte first, so 0xAC00 gives 00 AC. The case is decided on
    // the whole unit: 0x0141 gives 41 01, and its 41 gets no other case although it equals 'A'.
    utf16Pattern(units, 4, false, pattern);
    EXPECT_EQ(bytesOf(pattern), (std::vector<int>{0x41, 0x00, 0x41, 0x01, 0x00, 0xAC, 0x7A, 0x00}));
    EXPECT_EQ(othersOf(pattern), (std::vector<int>{0x61, 0x00, 0x41, 0x01, 0x00, 0xAC, 0x5A, 0x00}));
}

std::string filler(size_t size, int seed)
{
    std::string bytes(size, '\0');
    // The multiplier is seed + 1, so a seed of 0 still starts from a non-zero state. The same seed
    // gives the same bytes on each run.
    uint32_t x = 0x9E3779B9u * static_cast<uint32_t>(seed + 1);
    for (char &c : bytes) {
        // The letter comes from the top eight bits, because the low bits of such a generator
        // repeat after a short period.
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>('a' + (x >> 24) % 3);  // a, b, c only: no pattern below recurs by chance
    }
    return bytes;
}

// The pointer goes into the string's own storage and lasts only until the string is resized, so
// the tests ask for it anew at each call.
const unsigned char *dataOf(const std::string &s)
{
    return reinterpret_cast<const unsigned char *>(s.data());
}

TEST(FindSearch, ForwardAndBackFromEachPlaceWithinTheFile)
{
    std::string data = filler(5000, 1);
    const std::string word = "XYZW";
    // The word stands at the very start, across offsets 16 and 2048, and at 4996, the last start
    // that leaves room for four bytes in 5000.
    for (size_t at : {size_t(0), size_t(15), size_t(2047), size_t(4996)})
        data.replace(at, 4, word);
    SearchPattern pattern = hexOf(u"58595A57");
    const uint32_t size = static_cast<uint32_t>(data.size());
    struct Case {
        // Signed and 64 bits wide, so that a place before the file and one past any 32-bit size
        // can both be asked for.
        int64_t from;
        // The start of the match, or -1 for none.
        int64_t forward, backward;
    };
    // Forward gives the first start at or after `from`, backward the last one at or before it, so
    // from 15 both give 15 and from 16 they give 2047 and 15. A start of 2^32 cut to 32 bits would
    // become 0 and wrongly find the first word. A negative start finds nothing in either
    // direction.
    const Case cases[] = {
        {0, 0, 0},        {1, 15, 0},       {15, 15, 15},       {16, 2047, 15}, {2046, 2047, 15},
        {4996, 4996, 4996}, {4997, -1, 4996}, {4999, -1, 4996}, {5000, -1, 4996}, {int64_t(1) << 32, -1, 4996},
        {-1, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(findForward(dataOf(data), size, pattern, c.from), c.forward);
        EXPECT_EQ(findBackward(dataOf(data), size, pattern, c.from), c.backward);
    }
    // A match cut by the end of the file is none.
    EXPECT_EQ(findForward(dataOf(data), 4999, pattern, 2048), -1);
    // The word at 4996 needs the byte at 4999, which a size of 4999 leaves out, so the search back
    // falls to the word before it.
    EXPECT_EQ(findBackward(dataOf(data), 4999, pattern, 4999), 2047);
    EXPECT_EQ(findForward(dataOf(data), 3, pattern, 0), -1) << "a file shorter than the pattern";
}

// The largest file below 4 GiB, mapped without memory behind it but for the pages read: a match
// that ends with its last byte, whose end is 2^32 - 1, and one that would pass it.
TEST(FindSearch, AMatchMayEndWithTheLastByteOfTheLargestFile)
{
    // 2^32 - 1, the largest size a 32-bit count can hold.
    const uint32_t size = 0xFFFFFFFFu;
    void *block = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    // Fatal, because the lines below write through the pointer.
    ASSERT_NE(block, MAP_FAILED);
    unsigned char *data = static_cast<unsigned char *>(block);
    // Only the page or pages at the end get memory by this write; the rest of the mapping reads as
    // zeros.
    memcpy(data + size - 4, "END!", 4);
    SearchPattern pattern = hexOf(u"454E4421");
    // 0xFFFFFFFB. Worked out in 64 bits, as the searches below add to it and go past the size.
    const int64_t last = int64_t(size) - 4;
    // Starting 60 bytes before the match leaves little to scan, instead of 4 GiB.
    EXPECT_EQ(findForward(data, size, pattern, last - 60), last);
    // The size plus 100 is 2^32 + 99, which would turn into 99 if it were cut to 32 bits, and the
    // match would be missed.
    EXPECT_EQ(findBackward(data, size, pattern, int64_t(size) + 100), last);
    EXPECT_EQ(findForward(data, size, pattern, last + 1), -1);
    EXPECT_EQ(findForward(data, size - 1, pattern, last - 60), -1) << "cut by the end";
    // Both panes look at the same block, but the second ends two bytes earlier and so cuts the
    // match. Only the first pane may be reported, hence the 1 below.
    SearchedBytes panes[2] = {{data, size}, {data, size - 2}};
    PairMatch match = findInPair(panes, 3, pattern, true, last - 60);
    EXPECT_EQ(match.position, static_cast<uint32_t>(last));
    EXPECT_EQ(match.panes, 1u);
    munmap(block, size);
}

TEST(FindSearch, EitherCaseMatchesTheLettersAlone)
{
    std::string data = filler(3000, 2);
    data.replace(100, 5, "VeRsI");
    // Seven letters replace five bytes, so the string grows to 3002 and what follows moves by two.
    // The next word is put in afterwards and therefore stands at exactly 2000, and the size is
    // read only after all three.
    data.replace(900, 5, "version");
    data.replace(2000, 5, "VERSI");
    SearchPattern pattern;
    const unsigned char text[] = {'v', 'e', 'r', 's', 'i'};
    shiftJisPattern(text, 5, false, pattern);
    const uint32_t size = static_cast<uint32_t>(data.size());
    EXPECT_EQ(findForward(dataOf(data), size, pattern, 0), 100);
    EXPECT_EQ(findForward(dataOf(data), size, pattern, 101), 900);
    EXPECT_EQ(findBackward(dataOf(data), size, pattern, 2999), 2000);
    // With the case matched only the lower-case word at 900 is left, so a search back from 899
    // must pass over the mixed-case one at 100.
    shiftJisPattern(text, 5, true, pattern);
    EXPECT_EQ(findForward(dataOf(data), size, pattern, 0), 900);
    EXPECT_EQ(findBackward(dataOf(data), size, pattern, 899), -1);
}

TEST(FindSearch, APatternWhoseFirstBytesRecurEverywhere)
{
    std::string zeros(1 << 20, '\0');
    // Four places hold the byte that fills the data, so a scan that looked for the first byte
    // would stop at each offset. Place 4 holds the only byte that tells anything.
    SearchPattern pattern = hexOf(u"00 00 00 00 01");
    EXPECT_EQ(scanPlaces(dataOf(zeros), static_cast<uint32_t>(zeros.size()), pattern).anchor, 4) << "the rare byte";
    const uint32_t size = static_cast<uint32_t>(zeros.size());
    EXPECT_EQ(findForward(dataOf(zeros), size, pattern, 0), -1);
    zeros[size - 1] = 1;
    // The 01 is the last byte of the data and the pattern's fifth, so the match starts at size -
    // 5.
    EXPECT_EQ(findForward(dataOf(zeros), size, pattern, 0), size - 5);
    EXPECT_EQ(findBackward(dataOf(zeros), size, pattern, size), size - 5);
    zeros[3] = 1;  // 00 00 00 01 at the start: no match, the first zero is missing
    // Starting at size - 6 shuts out the match at size - 5. What remains is the 01 at offset 3,
    // which would need a match starting at -1.
    EXPECT_EQ(findBackward(dataOf(zeros), size, pattern, size - 6), -1);
}

// The scan's two places: the rarest byte, then the place whose byte seldom stands at its
// distance from it, whatever each is alone.
TEST(FindSearch, TheScanLooksForTwoPlacesThatSeldomStandTogether)
{
    std::string zeros(1 << 16, '\0');
    std::string utf16(1 << 16, '\0');  // ASCII text in UTF-16LE: a zero every other byte
    for (size_t k = 0; k < utf16.size(); k += 2)
        utf16[k] = static_cast<char>('a' + (k / 2) % 26);
    // "qu" always together, a lone "u" besides, and i more often than z.
    std::string words;
    // Whole copies are added until 65536 is reached, so the length may pass it a little.
    while (words.size() < (1 << 16))
        words += "quaaaauiziiziiziiziiziiziiziiziiz ";
    SearchPattern oneByte = hexOf(u"41");
    SearchPattern zeroPair = hexOf(u"00 00");
    SearchPattern zeroRun = hexOf(u"00 00 00 00");
    SearchPattern recurring = hexOf(u"00 00 00 00 01");
    SearchPattern quiz;
    shiftJisPattern(reinterpret_cast<const unsigned char *>("quiz"), 4, true, quiz);
    struct Case {
        const char *what;
        const std::string *data;
        const SearchPattern *pattern;
        // Offsets within the pattern, not within the data. They are equal when the pattern has a
        // single byte.
        int anchor, second;
    };
    // Zeros in the UTF-16LE text stand two apart, so two places at an even distance, such as 3 and
    // 1, would fit at every other byte. Places 3 and 2 are one apart, where two zeros do not meet,
    // and the filter lets nothing through.
    const Case cases[] = {
        {"one byte: one place", &utf16, &oneByte, 0, 0},
        {"00 00 over UTF-16LE: never side by side", &utf16, &zeroPair, 1, 0},
        {"00 00 00 00 over UTF-16LE: an odd distance", &utf16, &zeroRun, 3, 2},
        {"the 01 over zeros, then the latest zero", &zeros, &recurring, 4, 3},
        {"q, then not the u that always follows it but the rarer of i and z", &words, &quiz, 0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScanPlaces places = scanPlaces(dataOf(*c.data), static_cast<uint32_t>(c.data->size()), *c.pattern);
        EXPECT_EQ(places.anchor, c.anchor);
        EXPECT_EQ(places.second, c.second);
        // None of the data holds its pattern, so the choice of places may change the speed of a
        // search but not its answer.
        EXPECT_EQ(findForward(dataOf(*c.data), static_cast<uint32_t>(c.data->size()), *c.pattern, 0), -1);
    }
}

// Every search against a plain one, over random panes of a few byte values (a lead byte and a
// letter's two cases among them), each in a heap block of its exact size so that a read past
// either end is caught by the address checker.
TEST(FindSearch, EverySearchAgreesWithAPlainOne)
{
    const unsigned char pool[] = {0x00, 0x01, 'a', 'A', 'b', 0x83, 0x5C, 0xFF};
    uint64_t x = 0x2545F4914F6CDD1Dull;
    // A xorshift generator: a non-zero state stays non-zero, and the fixed start makes each run
    // repeat the same rounds. The result lies in 0 to below - 1, so `below` must not be 0.
    auto next = [&x](uint64_t below) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return static_cast<size_t>(x % below);
    };
    // Tallies of the situations met, checked after the loop so that a change to the random choices
    // cannot quietly empty the test.
    int lengthOne = 0, lengthTwo = 0, sameFilterBytes = 0, matchAtStart = 0, matchAtEnd = 0, pastTheScan = 0;
    for (int round = 0; round < 40000; ++round) {
        unsigned char alphabet[5];
        // Between one and five values, possibly repeated. Few values make matches and near matches
        // frequent; with a single one the whole file is one byte repeated.
        size_t letters = 1 + next(5);
        for (size_t k = 0; k < letters; ++k)
            alphabet[k] = pool[next(sizeof(pool))];
        // One round in a hundred has 4000 to 12999 bytes, the rest 0 to 600, which keeps 40000
        // rounds quick while some files are long.
        size_t size = round % 100 == 0 ? 4000 + next(9000) : next(601);
        std::unique_ptr<unsigned char[]> block(new unsigned char[size == 0 ? 1 : size]);
        // An empty file is passed as a null pointer, although a one-byte block is allocated for
        // it.
        unsigned char *data = size == 0 ? nullptr : block.get();
        for (size_t k = 0; k < size; ++k)
            data[k] = alphabet[next(letters)];
        unsigned char text[8];
        int length = 1 + static_cast<int>(next(8));
        for (int k = 0; k < length; ++k)
            text[k] = alphabet[next(letters)];
        SearchPattern pattern;
        shiftJisPattern(text, length, next(2) == 0, pattern);
        // The length check also keeps the subtraction below from wrapping, since both operands are
        // unsigned there.
        if (size > 0 && next(3) == 0 && static_cast<size_t>(pattern.length) <= size) {
            // A match put at one end or the other.
            size_t at = next(2) == 0 ? 0 : size - static_cast<size_t>(pattern.length);
            memcpy(data + at, pattern.bytes, static_cast<size_t>(pattern.length));
        }
        // From -10 to size + 10, so starts before the file and past its end are drawn too.
        int64_t from = static_cast<int64_t>(next(size + 21)) - 10;
        int64_t forward = -1, backward = -1;
        // Signed, so a pattern longer than the file gives a negative value and the loop below does
        // not run.
        int64_t last = static_cast<int64_t>(size) - pattern.length;
        for (int64_t s = 0; s <= last; ++s) {
            bool match = true;
            for (int k = 0; k < pattern.length && match; ++k) {
                unsigned char c = data[s + k];
                match = c == pattern.bytes[k] || c == pattern.other[k];
            }
            if (!match)
                continue;
            // The starts are visited in rising order: the first one at or after `from` is kept for
            // forward, while backward is overwritten until `from` is passed and ends with the
            // greatest.
            if (from >= 0 && s >= from && forward < 0)
                forward = s;
            if (from >= 0 && s <= from)
                backward = s;
            matchAtStart += s == 0;
            // A pattern as long as the file matches at both ends at once; it counts as a match at
            // the start only.
            matchAtEnd += s == last && s > 0;
            pastTheScan += s >= 64 && size >= 128;
        }
        // Fatal, so the first disagreement stops the test with its round, size and start instead
        // of being followed by thousands more.
        ASSERT_EQ(findForward(data, static_cast<uint32_t>(size), pattern, from), forward)
            << "round " << round << ", size " << size << ", from " << from;
        ASSERT_EQ(findBackward(data, static_cast<uint32_t>(size), pattern, from), backward)
            << "round " << round << ", size " << size << ", from " << from;
        lengthOne += pattern.length == 1;
        lengthTwo += pattern.length == 2;
        // A single byte has only one place to look at, so it cannot have two places with the same
        // byte.
        if (pattern.length > 1 && size > 0) {
            ScanPlaces places = scanPlaces(data, static_cast<uint32_t>(size), pattern);
            sameFilterBytes += places.anchor != places.second &&
                               pattern.bytes[places.anchor] == pattern.bytes[places.second];
        }
    }
    // What the rounds held, so that no edge goes untried.
    EXPECT_GT(lengthOne, 1000);
    // Lengths are drawn evenly from one to eight, so about 5000 of the rounds have each of them,
    // well above the limit.
    EXPECT_GT(lengthTwo, 1000);
    EXPECT_GT(sameFilterBytes, 1000) << "the two places the scan filters on holding the same byte";
    EXPECT_GT(matchAtStart, 1000);
    EXPECT_GT(matchAtEnd, 1000);
    EXPECT_GT(pastTheScan, 1000) << "matches that the 64-byte steps reach";
}

TEST(FindSearch, TheNearerMatchInEitherFileAndThePanesThatHoldIt)
{
    std::string one = filler(4000, 3);
    std::string two = filler(6000, 4);
    one.replace(300, 2, "QQ");
    two.replace(300, 2, "QQ");
    one.replace(1000, 2, "QQ");
    two.replace(5000, 2, "QQ");
    // The pointers are taken after the replacements, which swap two bytes for two and so leave the
    // sizes at 4000 and 6000.
    SearchedBytes panes[2] = {{dataOf(one), 4000}, {dataOf(two), 6000}};
    SearchPattern pattern = hexOf(u"5151");
    struct Case {
        // A bit for each file to search: 1 the first, 2 the second, 3 both.
        unsigned files;
        bool forward;
        int64_t from;
        int found;
        uint32_t position;
        // The same bits, naming the files that hold a match at the position found; 0 when there is
        // none.
        unsigned holding;
    };
    // From 301 forward the first file offers 1000 and the second 5000, and the nearer wins with 1
    // alone. At 300 both hold the match, hence 3. A start of 5999 lies past the end of the first
    // file, yet searching back there still gives 1000.
    const Case cases[] = {
        {3, true, 0, 1, 300, 3},    {3, true, 301, 1, 1000, 1}, {3, true, 1001, 1, 5000, 2},
        {3, true, 5001, 0, 0, 0},   {3, false, 5999, 1, 5000, 2}, {3, false, 4999, 1, 1000, 1},
        {3, false, 999, 1, 300, 3}, {3, false, 299, 0, 0, 0},   {1, true, 1001, 0, 0, 0},
        {2, true, 301, 1, 5000, 2}, {2, false, 299, 0, 0, 0},    {1, false, 5999, 1, 1000, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.files << (c.forward ? " forward from " : " back from ") << c.from);
        PairMatch match = findInPair(panes, c.files, pattern, c.forward, c.from);
        EXPECT_EQ(match.found, c.found);
        EXPECT_EQ(match.position, c.position);
        EXPECT_EQ(match.panes, c.holding);
    }
    // A null pointer with size 0 must not be read, nor keep the other pane's match at 300 from
    // being found.
    SearchedBytes empty[2] = {{nullptr, 0}, {dataOf(two), 6000}};
    EXPECT_EQ(findInPair(empty, 3, pattern, true, 0).panes, 2u) << "an empty pane holds nothing";
}

}  // namespace
