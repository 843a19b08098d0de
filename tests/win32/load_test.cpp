// Loading files into a pane: short path, bytes, marks, times, icons, and the refusals.
#include "tests/win32/harness.h"

#include <objbase.h>
#include <stdlib.h>

#include "content/byte_block.h"

namespace {

// The application is started with an empty command line before a test body runs, so that
// `appState.mainWindow` exists to be passed to `load`. A fatal failure in `SetUp` makes GoogleTest
// skip the body. `pane()` hands out a reference into `appState`, so what a test sees after a load
// is the pane itself and not an earlier copy.
struct LoadTest : AppFixture {
    Pane &pane() { return appState.panes[0]; }
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_EQ(createApp(""), 1);
    }
};

// Builds the time in UTC; nothing here applies a time zone. The expected texts in the tests are
// nine hours later, so they hold on a system set to Tokyo time.
FILETIME utcFileTime(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME time = {};
    time.wYear = year;
    time.wMonth = month;
    time.wDay = day;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    FILETIME fileTime;
    SystemTimeToFileTime(&time, &fileTime);
    return fileTime;
}

// The parameters come in the order written, accessed, while `SetFileTime` takes creation, access,
// write. A NULL leaves that time as it is, which is how the creation time is kept here and how a
// caller can set one time alone. A failed `ASSERT_NE` returns from this helper, not from the
// calling test.
void setFileTimes(const std::string &path, const FILETIME *written, const FILETIME *accessed)
{
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SetFileTime(file, NULL, accessed, written);
    CloseHandle(file);
}

void expectAllMarks(const Pane &pane, unsigned char mark)
{
    for (uint32_t i = 0; i < pane.size; ++i)
        ASSERT_EQ(pane.marks.markAt(i), mark) << "mark " << i;
}

TEST_F(LoadTest, StoresShortPathBytesZeroMarksLocalTimesAndIcons)
{
    TestFolder folder("load a file in a folder with a long name");
    // The length 7 is given because the content starts with a zero byte, which would otherwise end
    // the string at once. The literal is split after `\xff` because a, b and c are hex digits too
    // and would be read as part of the escape.
    std::string full = folder.file("a file with a long name.binary", std::string("\x00\x7f\x80\xff" "abc", 7));
    FILETIME written = utcFileTime(2001, 6, 19, 0, 5, 3);  // 9:05:03 in Tokyo
    FILETIME accessed = utcFileTime(2000, 12, 31, 15, 0, 7);  // 0:00:07 on 1 January 2001 in Tokyo
    setFileTimes(full, &written, &accessed);

    ASSERT_EQ(pane().load(appState.mainWindow, full.c_str()), 1);
    EXPECT_TRUE(watch.takeExactly({}));
    std::string expectedShort = shortPathOf(full);
    // Guards the next check: on a volume that makes no short names both paths would be equal, and
    // the comparison could not tell a shortened path from the one passed in.
    EXPECT_NE(expectedShort, full);
    EXPECT_STREQ(pane().name.path, expectedShort.c_str());
    ASSERT_EQ(pane().size, 7u);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(pane().data), 7), std::string("\x00\x7f\x80\xff" "abc", 7));
    expectAllMarks(pane(), 0);
    EXPECT_STREQ(pane().modifiedText, "2001年6月19日 9:5:3");
    // 15:00:07 UTC plus nine hours crosses midnight and with it the day, the month and the year.
    // The load reads the file itself, yet the text has to show the access time that was set
    // before.
    EXPECT_STREQ(pane().accessedText, "2001年1月1日 0:0:7");
    ASSERT_NE(pane().createdText, nullptr);
    // The creation time is not under the test's control, so just its form is checked: four digits
    // of the year, then the character for year at byte offset 4.
    EXPECT_EQ(std::string(pane().createdText).find("年"), 4u);
    SIZE small = iconSize(pane().smallIcon), large = iconSize(pane().largeIcon);
    EXPECT_EQ(small.cx, 16);
    EXPECT_EQ(small.cy, 16);
    EXPECT_EQ(large.cx, 32);
    EXPECT_EQ(large.cy, 32);
}

// An empty file must stay distinguishable from an empty pane. Its size is 0 in both cases, so
// `hasContent()` cannot go by the size, and the times and icons have to be there as after any
// other load.
TEST_F(LoadTest, EmptyFileHasContentWithoutBytes)
{
    TestFolder folder("load empty");
    std::string full = folder.file("empty.bin", "");
    ASSERT_EQ(pane().load(appState.mainWindow, full.c_str()), 1);
    EXPECT_TRUE(pane().hasContent());
    EXPECT_EQ(pane().size, 0u);
    EXPECT_NE(pane().modifiedText, nullptr);
    EXPECT_NE(pane().accessedText, nullptr);
    EXPECT_NE(pane().createdText, nullptr);
    EXPECT_NE(pane().smallIcon, nullptr);
    EXPECT_NE(pane().largeIcon, nullptr);
}

TEST_F(LoadTest, LoadingTheSamePathAgainReadsItAfresh)
{
    TestFolder folder("load again");
    std::string full = folder.file("data.bin", "first");
    ASSERT_EQ(pane().load(appState.mainWindow, full.c_str()), 1);
    // Kept for a comparison of addresses further down. The memory behind it may be gone after the
    // second load, so it must not be read then.
    const char *firstPath = pane().name.path;
    HICON firstSmall = pane().smallIcon, firstLarge = pane().largeIcon;
    folder.file("data.bin", "second read");
    FILETIME written = utcFileTime(2010, 3, 4, 5, 6, 7);
    setFileTimes(full, &written, NULL);
    // The pane's own path, as a reload passes it.
    ASSERT_EQ(pane().load(appState.mainWindow, pane().name.path), 1);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(pane().data), pane().size), "second read");
    EXPECT_STREQ(pane().name.path, shortPathOf(full).c_str());
    // The path passed in is the pane's own, so it has to stay readable until the new one is made.
    // Two blocks alive at the same time cannot share an address; a load that released the old path
    // first might get the same address back and would have read freed memory.
    EXPECT_NE(pane().name.path, firstPath);
    EXPECT_STREQ(pane().modifiedText, "2010年3月4日 14:6:7");
    expectAllMarks(pane(), 0);
    // The icons of the first read were released and replaced.
    ICONINFO info;
    // `GetIconInfo` fails on a destroyed handle, which makes it a probe for the release: a load
    // that merely overwrote the handles would leave both old icons alive.
    EXPECT_FALSE(GetIconInfo(firstSmall, &info));
    EXPECT_FALSE(GetIconInfo(firstLarge, &info));
    EXPECT_NE(pane().smallIcon, nullptr);
    EXPECT_NE(pane().largeIcon, nullptr);
}

struct Refusal {
    const char *what;
    // A plain function pointer, which the lambdas in the table convert to because they capture
    // nothing; the folder comes as an argument. The file or folder is thus made when its round
    // calls it, not when the table is built.
    std::string (*name)(const TestFolder &);
    const char *text;
    UINT style;
};

TEST_F(LoadTest, RefusalsShowTheirMessageAndLeaveThePaneAsItWas)
{
    TestFolder folder("load refusals");
    std::string good = folder.file("good.bin", "keep me");
    // The two large sizes are chosen for their lower 32 bits. 4 GiB leaves 0 there, and 5 GiB + 3
    // leaves 1 GiB + 3 = 1073741827, so a load that looked at the low half alone would accept the
    // first as empty and the second as a file of about 1 GiB.
    const Refusal refusals[] = {
        {"a folder", [](const TestFolder &f) { return f.sub("a folder"); }, openFailureText, MB_ICONERROR},
        {"a missing file", [](const TestFolder &f) { return f.path + "\\missing.bin"; }, openFailureText,
         MB_ICONERROR},
        {"a missing folder", [](const TestFolder &f) { return f.path + "\\no such folder\\x.bin"; },
         openFailureText, MB_ICONERROR},
        {"an empty name", [](const TestFolder &) { return std::string(); }, openFailureText, MB_ICONERROR},
        {"4 GiB", [](const TestFolder &f) { return sparseFile(f, "four.bin", uint64_t(1) << 32, ""); }, tooLargeText,
         MB_OK},
        {"4 GiB and more", [](const TestFolder &f) { return sparseFile(f, "five.bin", (uint64_t(5) << 30) + 3, ""); },
         tooLargeText, MB_OK},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // The good file is loaded again in each round, so a refusal that damaged the pane does not
        // spoil the starting point of the next one.
        ASSERT_EQ(pane().load(appState.mainWindow, good.c_str()), 1);
        appState.panes[1].init(1);
        const Pane before = pane();
        std::string name = refusal.name(folder);

        EXPECT_EQ(pane().load(appState.mainWindow, name.c_str()), 0);
        EXPECT_TRUE(watch.takeExactly({{errorCaption, refusal.text, refusal.style}}));
        // `memcmp` compares the pointers in the pane, not what they point to. Equal bytes show
        // that the pane still refers to the same blocks, and the two checks after it show that the
        // path and the content behind those pointers are intact.
        EXPECT_EQ(memcmp(&before, &pane(), sizeof(Pane)), 0) << "the pane changed";
        EXPECT_STREQ(pane().name.path, shortPathOf(good).c_str());
        EXPECT_EQ(std::string(reinterpret_cast<char *>(pane().data), pane().size), "keep me");
    }
}

TEST_F(LoadTest, FileBeyondTwoGibibytesIsReadWhole)
{
    // Larger than one read of the host system delivers at once.
    TestFolder folder("load beyond 2 GiB");
    const uint64_t length = (uint64_t(1) << 31) + 4099;
    std::string path = sparseFile(folder, "big.bin", length, "tail!");
    ASSERT_EQ(pane().load(appState.mainWindow, path.c_str()), 1);
    ASSERT_EQ(pane().size, length);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(pane().data) + length - 5, 5), "tail!");
    EXPECT_EQ(pane().data[length / 2], 0);
    EXPECT_EQ(pane().marks.markAt(length - 1), 0);
    pane().clear();
    DeleteFileA(path.c_str());
}

TEST_F(LoadTest, ClearEmptiesThePaneAndALaterLoadWorksLikeTheFirst)
{
    TestFolder folder("load clear");
    std::string full = folder.file("x.bin", "12345");
    ASSERT_EQ(pane().load(appState.mainWindow, full.c_str()), 1);
    HICON icon = pane().smallIcon;
    pane().clear();
    EXPECT_EQ(pane().size, 0u);
    EXPECT_EQ(pane().name.path, emptyPath);
    EXPECT_EQ(strlen(pane().name.path), 0u);
    EXPECT_EQ(pane().data, nullptr);
    EXPECT_EQ(pane().marks.bits, nullptr);
    EXPECT_EQ(pane().index, 0);
    EXPECT_EQ(pane().smallIcon, icon);  // kept, shown nowhere while empty
    ASSERT_EQ(pane().load(appState.mainWindow, full.c_str()), 1);
    EXPECT_EQ(pane().size, 5u);
    EXPECT_STREQ(pane().name.path, shortPathOf(full).c_str());
}

// The text belongs to the caller and is released with `free`. The last row is the other side of
// the day boundary: 14:59:59 UTC is still 23:59:59 of the same day, while 15:00:07 in the row
// before it already falls on the next.
TEST(FormatFileTime, ConvertsToLocalTimeWithoutLeadingZeros)
{
    struct Case {
        FILETIME utc;
        const char *text;
    };
    const Case cases[] = {
        {utcFileTime(2001, 6, 19, 0, 5, 3), "2001年6月19日 9:5:3"},
        {utcFileTime(2000, 12, 31, 15, 0, 7), "2001年1月1日 0:0:7"},
        {utcFileTime(2026, 12, 20, 14, 59, 59), "2026年12月20日 23:59:59"},
    };
    for (const Case &c : cases) {
        char *text = formatFileTime(c.utc);
        EXPECT_STREQ(text, c.text);
        free(text);
    }
}

// Loads while the byte blocks together may hold no more than `budget` bytes.
int loadWithBudget(Pane &pane, uint64_t budget, const std::string &path)
{
    byteBlockSeam.budget = budget;
    int loaded = pane.load(appState.mainWindow, path.c_str());
    // The limit is global and would otherwise fail later loads, so it is lifted before the result
    // is returned, whether the load worked or not.
    byteBlockSeam.budget = UINT64_MAX;
    return loaded;
}

TEST_F(LoadTest, WithoutMemoryForTheBytesAPaneWithoutBytesStaysAndOneWithBytesIsEmptied)
{
    TestFolder folder("load without memory");
    std::string empty = folder.file("empty.bin", ""), small = folder.file("small.bin", "tiny");
    std::string large = folder.file("large.bin", std::string(5000, 'L'));
    struct Case {
        const char *held;  // what the pane holds first, or nothing
        bool emptied;
    };
    for (const Case &c : {Case{nullptr, false}, Case{empty.c_str(), false}, Case{small.c_str(), true}}) {
        SCOPED_TRACE(c.held != nullptr ? c.held : "an empty pane");
        pane().clear();
        if (c.held != nullptr) {
            ASSERT_EQ(pane().load(appState.mainWindow, c.held), 1);
        }
        EXPECT_TRUE(watch.takeExactly({}));
        const Pane before = pane();
        uint64_t inUse = byteBlockSeam.inUse;
        // Room for neither block of the large file, even with the pane's own bytes given up.
        EXPECT_EQ(loadWithBudget(pane(), 4096, large), 0);
        EXPECT_TRUE(watch.takeExactly({{errorCaption, outOfMemoryText, MB_ICONERROR}}));
        if (c.emptied) {
            EXPECT_EQ(pane().name.path, emptyPath);
            EXPECT_EQ(pane().size, 0u);
            EXPECT_EQ(pane().data, nullptr);
            EXPECT_EQ(pane().marks.bits, nullptr);
            EXPECT_LT(byteBlockSeam.inUse, inUse) << "its blocks were released";
        } else {
            EXPECT_EQ(memcmp(&before, &pane(), sizeof(Pane)), 0);
            EXPECT_EQ(byteBlockSeam.inUse, inUse);
        }
    }
}

// The pane whose block holds the pair's bits, reloaded with room for no more than both panes
// hold: its bytes and those bits, which the other pane's marks still read, make the room.
TEST_F(LoadTest, AReloadShortOfRoomGivesUpThePairsBitsToo)
{
    TestFolder folder("load pair bits");
    const size_t size = 65536;
    std::string one = folder.file("one.bin", std::string(size, 'a')), two = folder.file("two.bin", std::string(size, 'b'));
    ASSERT_EQ(appState.panes[0].load(appState.mainWindow, one.c_str()), 1);
    ASSERT_EQ(appState.panes[1].load(appState.mainWindow, two.c_str()), 1);
    ASSERT_EQ(appState.compare(), 1);
    ASSERT_EQ(appState.panes[0].bitsShared, 1) << "equal sizes: pane 1's block holds the bits";
    writeFile(one, std::string(size, 'c'));
    EXPECT_EQ(loadWithBudget(pane(), byteBlockSeam.inUse, one), 1);
    EXPECT_TRUE(watch.takeExactly({}));
    EXPECT_EQ(appState.panes[1].marks.markAt(0), 0) << "the other pane's marks went with the bits";
    ASSERT_EQ(appState.compare(), 1);
    EXPECT_EQ(appState.diffCount, size);
}

TEST_F(LoadTest, ALoadNeedsRoomForOneCopyOfTheFileOnly)
{
    // The pane holds the old bytes of a file; its new bytes and marks find room only once the
    // old ones are gone, as with a reload of a large file on a machine near its commit limit.
    TestFolder folder("load one copy");
    const size_t size = 65536;
    std::string path = folder.file("big.bin", std::string(size, 'a'));
    uint64_t others = byteBlockSeam.inUse;
    ASSERT_EQ(pane().load(appState.mainWindow, path.c_str()), 1);
    writeFile(path, std::string(size, 'b'));
    // One copy is the bytes and the bits, in whole pages; room for one and a half, not two.
    const uint64_t copy = byteBlockSeam.inUse - others;
    EXPECT_EQ(loadWithBudget(pane(), others + copy + copy / 2, path), 1);
    EXPECT_TRUE(watch.takeExactly({}));
    ASSERT_EQ(pane().size, size);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(pane().data), size), std::string(size, 'b'));
    EXPECT_EQ(pane().marks.markAt(0), 0);
    EXPECT_EQ(pane().marks.markAt(size - 1), 0);
    EXPECT_STREQ(pane().name.path, shortPathOf(path).c_str());
    EXPECT_EQ(byteBlockSeam.inUse, others + copy);
}

TEST_F(LoadTest, OneByteBelowFourGibibytesPassesTheSizeTest)
{
    // With no memory to be had, the load gets past the size test and stops at the allocation.
    TestFolder folder("load just below 4 GiB");
    std::string path = sparseFile(folder, "almost.bin", (uint64_t(1) << 32) - 1, "");
    // 4294967295 is the largest size that 32 bits can hold. The message tells the two refusals
    // apart: a size test that was off by one would show the text for files that are too large.
    EXPECT_EQ(loadWithBudget(pane(), 0, path), 0);
    EXPECT_TRUE(watch.takeExactly({{errorCaption, outOfMemoryText, MB_ICONERROR}}));
    EXPECT_EQ(pane().name.path, emptyPath);
    DeleteFileA(path.c_str());
}

TEST(LoadPages, EachPageOfTheBlockTakesAZeroAtItsStartAndNothingPastTheBlockChanges)
{
    // On Windows the page after a block that ends on a page boundary is not committed: a write
    // there is an access violation, which Wine's placement of the blocks does not show.
    const uint32_t page = 4096;
    for (uint32_t length : {1u, page - 1, page, page + 1, 2 * page + 100, 3 * page}) {
        SCOPED_TRACE(length);
        // The buffer runs one page past the block and is filled with a value other than zero, so
        // both a missed page and a write beyond the end show up. Pages are counted from the start
        // of the block: length 4096 gives a zero at 0 alone, 4097 at 0 and 4096, and 8292 at 0,
        // 4096 and 8192.
        std::vector<unsigned char> bytes(length + page, 0xA5);
        touchPages(bytes.data(), length);
        for (size_t at = 0; at < bytes.size(); ++at) {
            unsigned char expected = at < length && at % page == 0 ? 0 : 0xA5;
            ASSERT_EQ(bytes[at], expected) << "byte " << at;
        }
    }
}

// A second handle that cuts the file to `keep` bytes when the load asks for its first byte
// block: after the short path, the open and the size, before the read.
struct Shrinker {
    HANDLE file = INVALID_HANDLE_VALUE;
    LONG keep = 0;
    int blocks = 0;
};
// Global because `shrinkAtFirstBlock` gets nothing but a number from the seam and has to find the
// handle and the count somewhere.
Shrinker shrinker;

void shrinkAtFirstBlock(uint32_t)
{
    // Counts each call but cuts the file on the first one alone, so that the test can check
    // afterwards how many blocks were asked for.
    if (shrinker.blocks++ != 0)
        return;
    SetFilePointer(shrinker.file, shrinker.keep, NULL, FILE_BEGIN);
    EXPECT_TRUE(SetEndOfFile(shrinker.file)) << GetLastError();
}

// With memory to spare the new blocks are had beside the old ones, so a read that falls short can
// still leave the pane whole. This is the counterpart of the shortage tests, where the old blocks
// are already gone.
TEST_F(LoadTest, AShortReadRefusesTheFileAndKeepsThePane)
{
    TestFolder folder("load short read");
    std::string good = folder.file("good.bin", "good");
    std::string shrinking = folder.path + "\\shrinking.bin";
    // With 5 the read delivers some bytes and then ends; with 0 it succeeds with no byte at all. A
    // loop that waits for all 4096 bytes has to stop in both cases.
    for (LONG keep : {5, 0}) {
        SCOPED_TRACE(keep);
        writeFile(shrinking, std::string(4096, 's'));
        ASSERT_EQ(pane().load(appState.mainWindow, good.c_str()), 1);
        const Pane before = pane();
        uint64_t inUse = byteBlockSeam.inUse;
        // Another program writing the file, as the load's sharing allows.
        shrinker = Shrinker{CreateFileA(shrinking.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                                        OPEN_EXISTING, 0, NULL),
                            keep, 0};
        ASSERT_NE(shrinker.file, INVALID_HANDLE_VALUE);
        // Set after the good file is loaded, whose blocks would otherwise be counted and would
        // trigger the cut too early.
        byteBlockSeam.watch = shrinkAtFirstBlock;
        EXPECT_EQ(pane().load(appState.mainWindow, shrinking.c_str()), 0);
        byteBlockSeam.watch = nullptr;
        CloseHandle(shrinker.file);
        EXPECT_EQ(shrinker.blocks, 2) << "both blocks were had: the refusal comes from the read";
        EXPECT_EQ(contentsOf(shrinking).size(), static_cast<size_t>(keep)) << "the file did shrink";
        EXPECT_TRUE(watch.takeExactly({{errorCaption, openFailureText, MB_ICONERROR}}));
        EXPECT_EQ(memcmp(&before, &pane(), sizeof(Pane)), 0) << "the pane changed";
        ASSERT_EQ(pane().size, 4u);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(pane().data), 4), "good");
        EXPECT_EQ(byteBlockSeam.inUse, inUse) << "the new blocks were released";
    }
}

TEST(LoadIcons, ThreadKeepsItsOwnComWhateverItHad)
{
    // The icons need COM during the load; afterwards the thread's COM is as the load found it.
    TestFolder folder("load com");
    std::string full = folder.file("a.bin", "abc");
    struct Case {
        bool initialise;
        DWORD model;
        HRESULT probe;  // what a multithreaded initialisation then returns
        const char *what;
    };
    // The probe tells the thread's state by its result: `S_OK` if COM was not initialised,
    // `RPC_E_CHANGED_MODE` if the thread is single-threaded, `S_FALSE` if it was multithreaded
    // already. A load that left COM initialised would turn the first result into one of the
    // others.
    const Case cases[] = {{false, 0, S_OK, "no COM"},
                          {true, COINIT_APARTMENTTHREADED, RPC_E_CHANGED_MODE, "single-threaded"},
                          {true, COINIT_MULTITHREADED, S_FALSE, "multithreaded"}};
    for (const Case &c : cases) {
        // COM is initialised per thread, so each case gets a fresh one and the test's own thread
        // is not touched. The `join` in the same statement keeps the captured references valid.
        std::thread([&] {
            if (c.initialise) {
                ASSERT_EQ(CoInitializeEx(NULL, c.model), S_OK) << c.what;
            }
            Pane pane;
            pane.init(0);
            EXPECT_EQ(pane.load(NULL, full.c_str()), 1) << c.what;
            EXPECT_NE(pane.smallIcon, nullptr) << c.what;
            EXPECT_NE(pane.largeIcon, nullptr) << c.what;
            HRESULT probe = CoInitializeEx(NULL, COINIT_MULTITHREADED);
            EXPECT_EQ(probe, c.probe) << c.what;
            // Each successful `CoInitializeEx`, `S_FALSE` included, needs one `CoUninitialize`.
            // The refused probe of the single-threaded case must not get one, or it would undo the
            // initialisation the case made itself.
            if (SUCCEEDED(probe))
                CoUninitialize();
            if (c.initialise)
                CoUninitialize();
            // `clear()` keeps the icons, so they are destroyed by hand.
            DestroyIcon(pane.smallIcon);
            DestroyIcon(pane.largeIcon);
            free(pane.modifiedText);
            free(pane.accessedText);
            free(pane.createdText);
            pane.clear();
        }).join();
    }
}

}  // namespace

namespace {

TEST_F(LoadTest, AFileThatAnotherHandleHoldsOpenForWritingStillLoads)
{
    // Another program writing the file shares reads; one that shares nothing keeps it to itself,
    // which shows that the system enforces the share modes here at all.
    TestFolder folder("load held open");
    std::string path = folder.file("log.txt", "line 1\n");
    struct Case {
        DWORD share;
        int loaded;
    };
    // Sharing is checked in both directions: the writer must allow reading, and the load must
    // allow the writing that the open handle already has. The first two cases therefore also fail
    // if the load does not share writes, and the third shows the refusal when the writer shares
    // nothing.
    for (const Case &c : {Case{FILE_SHARE_READ, 1}, Case{FILE_SHARE_READ | FILE_SHARE_DELETE, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.share);
        pane().clear();
        HANDLE writer = CreateFileA(path.c_str(), GENERIC_WRITE, c.share, NULL, OPEN_EXISTING, 0, NULL);
        ASSERT_NE(writer, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        SetFilePointer(writer, 0, NULL, FILE_END);
        ASSERT_TRUE(WriteFile(writer, "line 2\n", 7, &written, NULL));
        EXPECT_EQ(pane().load(appState.mainWindow, path.c_str()), c.loaded);
        CloseHandle(writer);
        if (c.loaded) {
            EXPECT_TRUE(watch.takeExactly({}));
            EXPECT_EQ(std::string(reinterpret_cast<char *>(pane().data), pane().size), "line 1\nline 2\n");
        } else {
            EXPECT_TRUE(watch.takeExactly({{errorCaption, openFailureText, MB_ICONERROR}}));
            EXPECT_EQ(pane().name.path, emptyPath);
        }
        // Has to follow `CloseHandle`, since the writer that shares nothing would block it. It
        // takes the file back from 14 to 7 bytes for the next round.
        writeFile(path, "line 1\n");
    }
}

}  // namespace
