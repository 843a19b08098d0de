// Positional comparison: marks and counts over lengths around every vector width.
#include "content/byte_compare.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <random>
#include <vector>

namespace {

// The plain loop the kernels are checked against. It compares marks.size() positions, so the
// caller sizes marks first, and a and b must hold at least that many bytes.
uint32_t referenceCompare(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b,
                          std::vector<unsigned char> &marks)
{
    uint32_t diffs = 0;
    for (size_t i = 0; i < marks.size(); ++i) {
        marks[i] = a[i] == b[i] ? markEqual : markDiffers;
        diffs += a[i] != b[i];
    }
    return diffs;
}

// A kernel for which compareKernelAvailable returns false is left out without a failure, so a
// passing run covers just the kernels accepted on that machine.
std::vector<CompareKernel> availableKernels()
{
    std::vector<CompareKernel> kernels;
    for (CompareKernel k : {CompareKernel::scalar, CompareKernel::sse2, CompareKernel::avx2})
        if (compareKernelAvailable(k))
            kernels.push_back(k);
    return kernels;
}

struct ByteCase {
    unsigned char a;
    unsigned char b;
    unsigned char mark;
};

TEST(ByteCompare, MarksEachPairOfByteValues)
{
    // The pairs lean on the top bit: 0x01 and 0x81 differ in nothing else, and 0x7F and 0x80 are
    // neighbours unsigned but the two extremes when read as signed bytes.
    const ByteCase cases[] = {
        {0x7F, 0x80, markDiffers}, {0x80, 0x7F, markDiffers}, {0x00, 0xFF, markDiffers},
        {0xFF, 0x00, markDiffers}, {0x80, 0x80, markEqual},   {0xFF, 0xFF, markEqual},
        {0x00, 0x00, markEqual},   {0x01, 0x81, markDiffers},
    };
    for (CompareKernel kernel : availableKernels())
    for (const ByteCase &c : cases) {
        // Every position of a block long enough for the vector paths, plus a scalar tail.
        const size_t n = 200;
        // The marks start as 9, so a position the kernel skips keeps the 9 and fails the
        // comparison below.
        std::vector<unsigned char> a(n, c.a), b(n, c.b), marksA(n, 9), marksB(n, 9);
        uint32_t diffs = compareBytesWith(kernel, a.data(), b.data(), marksA.data(), marksB.data(), n);
        EXPECT_EQ(diffs, c.mark == markDiffers ? n : 0u) << int(c.a) << " vs " << int(c.b);
        EXPECT_EQ(marksA, std::vector<unsigned char>(n, c.mark));
        EXPECT_EQ(marksB, marksA);
    }
}

TEST(ByteCompare, MatchesByteByByteReferenceAtEveryLengthAndOffset)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    // The lengths sit on and either side of 16, 32 and 64. The last, 64 * 255 + 7 = 16327, is 255
    // blocks of 64 bytes and a tail of 7; a count kept in one byte can reach 255 and no more.
    for (CompareKernel kernel : availableKernels())
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 63u, 64u, 65u, 127u, 129u, 1000u, 8191u,
                     64u * 127u + 1u, 64u * 255u + 7u}) {
        for (size_t offset : {0u, 1u, 7u}) {
            std::vector<unsigned char> a(n + offset), b(n + offset);
            for (size_t i = 0; i < a.size(); ++i) {
                a[i] = static_cast<unsigned char>(random());
                // About half the positions equal, so both marks and the count are exercised.
                b[i] = random() % 2 ? a[i] : static_cast<unsigned char>(random());
            }
            // Copies without the leading offset bytes let the reference index from 0 over the same
            // n pairs the kernel sees.
            std::vector<unsigned char> ra(a.begin() + offset, a.end()), rb(b.begin() + offset, b.end());
            std::vector<unsigned char> expected(n);
            uint32_t expectedDiffs = referenceCompare(ra, rb, expected);

            // Each buffer keeps one spare 9 after its n marks: marksA holds offset + n + 1 bytes,
            // marksB 2 + n + 1. As offset is 0, 1 or 7 and never 2, the two outputs start at
            // different distances into their buffers.
            std::vector<unsigned char> marksA(n + offset + 1, 9), marksB(n + 3, 9);
            uint32_t diffs = compareBytesWith(kernel, a.data() + offset, b.data() + offset,
                                              marksA.data() + offset, marksB.data() + 2, static_cast<uint32_t>(n));
            EXPECT_EQ(diffs, expectedDiffs) << "kernel " << int(kernel) << " n " << n << " offset " << offset;
            EXPECT_EQ(std::vector<unsigned char>(marksA.begin() + offset, marksA.begin() + offset + n), expected);
            EXPECT_EQ(std::vector<unsigned char>(marksB.begin() + 2, marksB.begin() + 2 + n), expected);
            EXPECT_EQ(marksA.back(), 9) << "wrote past the marks";
            EXPECT_EQ(marksB.back(), 9) << "wrote past the marks";
        }
    }
}

TEST(ByteCompare, LargeBlocksCountExactlyOnEveryKernel)
{
    // Beyond the streaming threshold, mark buffers equally aligned (so streaming stores are
    // allowed) but not on a vector boundary, with differences in the unaligned head, across
    // every counter fold, and in the tail.
    const size_t n = (size_t(5) << 20) + 77;
    std::vector<unsigned char> a(n + 3, 0x5A), b(n + 3, 0x5A);
    // aligned_alloc wants a size that is a multiple of the alignment. The added 64 leaves room for
    // the 5 bytes skipped at the front and the guard byte at index n.
    const size_t blockSize = (n + 64 + 63) / 64 * 64;
    unsigned char *blockA = static_cast<unsigned char *>(aligned_alloc(64, blockSize));
    unsigned char *blockB = static_cast<unsigned char *>(aligned_alloc(64, blockSize));
    unsigned char *ma = blockA + 5, *mb = blockB + 5;
    size_t expected = 0;
    // 4093 is odd, so successive differences fall on different places within a 64-byte block. The
    // loop makes 1281 of them.
    for (size_t i = 0; i < n; i += 4093) {
        b[3 + i] ^= 0x80;
        ++expected;
    }
    // Position n - 2 is not a multiple of 4093, so it is a new difference and expected ends at
    // 1282. Were it already changed above, it would be counted twice.
    b[3 + n - 2] = 0;
    ++expected;
    for (CompareKernel kernel : availableKernels()) {
        // Refilled for each kernel, or correct marks left by the one before could hide positions
        // this one never wrote.
        memset(blockA, 9, blockSize);
        memset(blockB, 9, blockSize);
        uint32_t diffs = compareBytesWith(kernel, a.data() + 3, b.data() + 3, ma, mb, static_cast<uint32_t>(n));
        EXPECT_EQ(diffs, expected) << "kernel " << int(kernel);
        size_t ones = 0;
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(ma[i], mb[i]) << i;
            ASSERT_EQ(ma[i], a[3 + i] == b[3 + i] ? markEqual : markDiffers) << i;
            ones += ma[i] == markDiffers;
        }
        EXPECT_EQ(ones, expected);
        EXPECT_EQ(ma[n], 9) << "wrote past the marks";
        EXPECT_EQ(mb[n], 9) << "wrote past the marks";
    }
    free(blockA);
    free(blockB);
}

}  // namespace
