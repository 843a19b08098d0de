// The list of differences: its line, rows, copy and save over a table of pairs; choosing rows and
// the difference keys in step; the list following each change of content; the cap; the keys.
#include "tests/win32/display_harness.h"

#include <commctrl.h>
#include <dlgs.h>
#include <stdio.h>

#include <algorithm>

#include "app/command_ids.h"
#include "content/byte_block.h"
#include "content/report_text.h"
#include "navigate/difference_list.h"
#include "tests/win32/list_harness.h"

namespace {

// The line the list shows when there is no comparison to list: one pane empty, a load not yet
// compared, or no memory for the index. The checks pair it with an item count of 0.
const char notCompared[] = "比較していません";
// Follows the target's full path in the box of a failed save, so it begins with the space that
// parts the two.
const char saveFailureTail[] = " に保存できませんでした。";

// The UTF-16 form of the list's text as the test knows it: ASCII, and the ellipsis U+2026 where
// code page 932 has 81 63.
std::string wideBytesOf(const std::string &text)
{
    // Bytes other than the ellipsis pair are widened one by one, which is right for ASCII only.
    // Text with other Japanese characters must not go through here; wideCopiedRows keeps its
    // header out for that reason.
    std::string bytes;
    for (size_t k = 0; k < text.size(); ++k) {
        wchar_t c = static_cast<unsigned char>(text[k]);
        // At the last byte compare() looks at the one byte left, so nothing past the end is read.
        // The extra step of k skips the 63, which would otherwise come out as a letter of its own.
        if (text.compare(k, 2, "\x81\x63") == 0) {
            c = 0x2026;
            ++k;
        }
        // Low byte first, as Windows keeps UTF-16 in memory: the ellipsis 0x2026 becomes the bytes
        // 26 20.
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

// A file's whole bytes.
std::string fileBytes(const std::wstring &path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    // A file that cannot be opened gives a text of its own, so that a check can tell it from a
    // file of 0 bytes.
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string bytes;
    char buffer[65536];
    DWORD got = 0;
    // The end of the file is a read that succeeds with 0 bytes, so the count is tested as well as
    // the result.
    while (ReadFile(file, buffer, sizeof(buffer), &got, NULL) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

// The names in a folder, without the folder's own two entries. A folder that cannot be searched
// gives the same empty vector as an empty one.
std::vector<std::wstring> namesIn(const std::wstring &folder)
{
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    // FindFirstFileW has already filled in the first entry, so the body runs once before the next
    // one is asked for.
    do {
        std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    // The order of a search depends on the file system; sorted, the names can be compared with a
    // fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// One pair of files given by its sizes and differing positions. Each position must be below both
// sizes and appear once, because the length of the vector is also used as the expected count of
// differing bytes.
struct PairCase {
    const char *what;
    uint32_t size1, size2;
    std::vector<uint32_t> differing;
};

// Consecutive positions, for one span of several bytes: run(14, 4) gives 14, 15, 16 and 17, which
// crosses from the first row of 16 bytes into the second.
std::vector<uint32_t> run(uint32_t first, uint32_t count)
{
    std::vector<uint32_t> positions;
    for (uint32_t k = 0; k < count; ++k)
        positions.push_back(first + k);
    return positions;
}

// Appends the parts in the order given, without sorting or dropping duplicates, so the parts must
// not overlap.
std::vector<uint32_t> joined(std::vector<std::vector<uint32_t>> parts)
{
    std::vector<uint32_t> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Keeps the bytes of both files beside the program's own panes. The expected rows and saved lines
// are worked out from bytes1 and bytes2 alone, so a test that loads a pane without loadPair must
// bring these two up to date itself.
struct ListTest : DisplayFixture {
    std::string bytes1, bytes2;

    void TearDown() override
    {
        // The seams are globals that outlast a test. They are put back here too, before the base
        // fixture takes the program down, so that a test that stopped halfway does not leave its
        // failing functions or its budget to the next one.
        listSeam = ListSeam{WriteFile, GlobalAlloc};
        spanIndexSeam.allocate = calloc;
        byteBlockSeam.budget = UINT64_MAX;
        DisplayFixture::TearDown();
    }
    // Pane 1 is left without a file for size1 0, unless an empty file is asked for.
    void loadPair(uint32_t size1, uint32_t size2, const std::vector<uint32_t> &differing, bool emptyFile = false)
    {
        bytes1 = patternBytes(size1, 7);
        bytes2 = patternBytes(size2, 7);
        // The value XORed in lies between 0x21 and 0x25 and is never 0, so each listed byte really
        // changes: position 46 gets 0x22. A position listed twice would be changed back and no
        // longer differ.
        for (uint32_t at : differing)
            bytes2[at] = static_cast<char>(bytes2[at] ^ (0x21 + at % 5));
        // A file of 0 bytes and a pane without a file are different cases: the first is compared
        // and shows counts of 0, the second leaves nothing to compare.
        if (size1 > 0 || emptyFile)
            loadPane(0, "one.bin", bytes1);
        else
            appState.panes[0].clear();
        loadPane(1, "two.bin", bytes2);
        repaint();
    }
    void openList()
    {
        // Goes through the menu command, as the user does. A failed ASSERT here ends this function
        // only, not the test that called it.
        sendCommand(IDM_DIFFERENCE_LIST);
        ASSERT_NE(list().window, static_cast<HWND>(NULL));
        ASSERT_TRUE(IsWindowVisible(list().window));
    }
    // The rows the test expects, worked out from the bytes it wrote.
    std::vector<std::string> expectedRows() const
    {
        std::vector<std::string> rows;
        // Only the shorter length is compared; the longer file's tail makes no span.
        size_t n = bytes1.size() < bytes2.size() ? bytes1.size() : bytes2.size();
        // The loop has no step of its own: k moves by one over an equal byte and to the span's end
        // after a row.
        for (size_t k = 0; k < n;) {
            if (bytes1[k] == bytes2[k]) {
                ++k;
                continue;
            }
            size_t end = k;
            while (end < n && bytes1[end] != bytes2[end])
                ++end;
            char text[40];
            // A row is the position, the length and the bytes of each pane, parted by tabs. The
            // span of positions 14 to 17 begins "0000000E", tab, "4", tab.
            snprintf(text, sizeof(text), "%08X\t%u\t", static_cast<unsigned>(k), static_cast<unsigned>(end - k));
            std::string row = text;
            for (const std::string *bytes : {&bytes1, &bytes2}) {
                // At most the first 16 bytes of a span are shown, the first of them without a
                // space before it.
                for (size_t j = k; j < end && j < k + 16; ++j) {
                    snprintf(text, sizeof(text), j == k ? "%02X" : " %02X", static_cast<unsigned char>((*bytes)[j]));
                    row += text;
                }
                // The ellipsis stands for bytes left out: a span of 16 has none, a span of 17
                // shows 16 bytes and the ellipsis, in both panes' columns.
                if (end - k > 16)
                    row += " …";
                row += bytes == &bytes1 ? "\t" : "";
            }
            rows.push_back(row);
            k = end;
        }
        return rows;
    }
    // The saved text has a line for each differing byte, not for each span, and no shortening: a
    // span of 17 bytes gives 17 lines of position, byte of pane 1 and byte of pane 2.
    std::string expectedSaved() const
    {
        std::string text;
        size_t n = bytes1.size() < bytes2.size() ? bytes1.size() : bytes2.size();
        for (size_t k = 0; k < n; ++k)
            if (bytes1[k] != bytes2[k]) {
                char line[32];
                snprintf(line, sizeof(line), "%08X %02X %02X\r\n", static_cast<unsigned>(k),
                         static_cast<unsigned char>(bytes1[k]), static_cast<unsigned char>(bytes2[k]));
                text += line;
            }
        return text;
    }
    std::wstring widePath(const std::string &name) const { return wideOf(folder.path) + L"\\" + wideOf(name); }
};

// The copy of these rows as the list shows them: the titles first, each position with "0x".
const char copyHeader[] = "位置\t長さ\t①\t②\r\n";

// Takes rows in the form of expectedRows, which have no "0x"; the prefix is added here because the
// copy has it.
std::string copiedRows(const std::vector<std::string> &rows)
{
    std::string text = copyHeader;
    for (const std::string &row : rows)
        text += "0x" + row + "\r\n";
    return text;
}

// The same in UTF-16, as the clipboard's bytes.
std::string wideCopiedRows(const std::vector<std::string> &rows)
{
    // The titles hold characters that wideBytesOf cannot widen, so they are written out again as a
    // wide literal, and the narrow titles are cut off the front of the copied text before the rest
    // is converted.
    std::wstring header = L"位置\t長さ\t①\t②\r\n";
    std::string bytes(reinterpret_cast<const char *>(header.data()), header.size() * sizeof(wchar_t));
    return bytes + wideBytesOf(copiedRows(rows).substr(strlen(copyHeader)));
}

// The list's line for a comparison of these counts and sizes.
std::string lineFor(uint32_t differing, uint32_t spans, uint32_t size1, uint32_t size2)
{
    // Puts a comma before each digit that has a multiple of three digits from itself to the end,
    // except the first: in 1234 the 2 has three, giving "1,234", while 300 stays as it is.
    auto grouped = [](uint32_t value) {
        std::string digits = std::to_string(value), text;
        for (size_t k = 0; k < digits.size(); ++k) {
            if (k > 0 && (digits.size() - k) % 3 == 0)
                text += ',';
            text += digits[k];
        }
        return text;
    };
    std::string line = grouped(differing) + " バイトの違い、" + grouped(spans) + " 区間";
    // The sizes are named only when they differ, so equal files get the short line.
    if (size1 != size2)
        line += "(サイズが違います: ① " + grouped(size1) + " バイト、② " + grouped(size2) + " バイト)";
    return line;
}

// The list is opened once, before the first pair, so each case also shows that an open list takes
// up the new comparison by itself.
TEST_F(ListTest, EachPairShowsItsCountsRowsCopyAndSavedLines)
{
    const PairCase cases[] = {
        {"no difference", 300, 300, {}},
        {"one at position 0", 40, 40, {0}},
        {"the shorter file's last byte; its tail is no span", 50, 47, {46}},
        {"spans of 1, 16 and 17 bytes", 200, 200, joined({{5}, run(32, 16), run(100, 17)})},
        {"a span across a row's end", 64, 70, run(14, 4)},
        {"two spans in one row", 64, 64, {33, 35, 36}},
        {"a thousand and more differing bytes", 3000, 3000, run(700, 1234)},
        {"an empty file against one of 20 bytes", 0, 20, {}},
        {"equal over the shorter length", 1500, 1234, {}},
        {"offsets of digits only and of a digit and E", 1024, 1024, {0x156, 0x2E3}},
    };
    openList();
    for (const PairCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The empty file is asked for here, so the case of size 0 is a comparison with 0
        // differences and not an empty pane.
        loadPair(c.size1, c.size2, c.differing, true);
        std::vector<std::string> rows = expectedRows();
        EXPECT_EQ(lineNow(), lineFor(static_cast<uint32_t>(c.differing.size()), static_cast<uint32_t>(rows.size()),
                                     c.size1, c.size2));
        EXPECT_EQ(rowsNow(), rows);
        EXPECT_TRUE(selectedRows().empty()) << "nothing selected";
        EXPECT_EQ(enabled(IDC_LIST_COPY), !rows.empty()) << "nothing to copy without a span";
        EXPECT_EQ(enabled(IDC_LIST_SAVE), !rows.empty()) << "nothing to save without a span";

        // A known text goes on the clipboard first; a copy that does nothing leaves it there, and
        // can be told from one that put down the wrong rows.
        markClipboard();
        SendMessageA(list().window, WM_COMMAND, MAKEWPARAM(IDC_LIST_COPY, BN_CLICKED), 0);
        if (rows.empty()) {
            // Ctrl+C as the list view hears it, the key held.
            BYTE keys[256];
            // A message sent straight to the window does not change the thread's key state, so
            // Ctrl is marked as held by its high bit for the one message and released again
            // afterwards.
            GetKeyboardState(keys);
            keys[VK_CONTROL] = 0x80;
            SetKeyboardState(keys);
            SetFocus(list().listView);
            SendMessageA(list().listView, WM_KEYDOWN, 'C', 0);
            keys[VK_CONTROL] = 0;
            SetKeyboardState(keys);
            EXPECT_EQ(clipboardBytes(CF_TEXT), clipboardMarker) << "the clipboard as it was";
            EXPECT_TRUE(watch.takeExactly({}));
            continue;
        }
        EXPECT_EQ(clipboardBytes(CF_TEXT), copiedRows(rows)) << "all rows, none being selected";
        EXPECT_EQ(clipboardBytes(CF_UNICODETEXT), wideCopiedRows(rows));
        if (rows.size() >= 2) {
            // The last row is selected before the first, while the copy is expected in the order
            // of the list, whatever the order of selection.
            selectRows({static_cast<int>(rows.size()) - 1, 0});
            SendMessageA(list().window, WM_COMMAND, MAKEWPARAM(IDC_LIST_COPY, BN_CLICKED), 0);
            EXPECT_EQ(clipboardBytes(CF_TEXT), copiedRows({rows.front(), rows.back()})) << "the selected rows";
        }

        std::wstring target = widePath("相違点.txt");
        // The target exists already, so the check of the whole file also shows that nothing of the
        // old text stays behind.
        writeFile(target, "an older file");
        EXPECT_EQ(list().saveTo(appState, target.c_str()), 1);
        EXPECT_EQ(fileBytes(target), expectedSaved());
        EXPECT_TRUE(watch.takeExactly({}));
    }

    SCOPED_TRACE("one pane empty");
    // Without emptyFile a size of 0 clears pane 1, so there is no comparison, though pane 2 holds
    // 500 bytes.
    loadPair(0, 500, {});
    EXPECT_EQ(lineNow(), notCompared);
    EXPECT_EQ(itemCount(), 0);
    EXPECT_FALSE(enabled(IDC_LIST_COPY));
    EXPECT_FALSE(enabled(IDC_LIST_SAVE));
    markClipboard();
    SendMessageA(list().window, WM_COMMAND, MAKEWPARAM(IDC_LIST_COPY, BN_CLICKED), 0);
    EXPECT_EQ(clipboardBytes(CF_TEXT), clipboardMarker) << "nothing copied";
    EXPECT_TRUE(watch.takeExactly({}));
}

// The spans of the jump cases: 1600 and 1610 in row 100, 8000 to 8040 over rows 500 to 502, and
// the shorter file's last byte.
const std::vector<uint32_t> jumpDifferences = joined({{1600, 1610}, run(8000, 41), {35999}});

// Rows of the panes are 16 bytes wide, so a position's row is its sixteenth part: 1600 and 1610
// both lie in row 100, 8000 in row 500 and 35999 in row 2249.
TEST_F(ListTest, ChoosingARowJumpsAsF8AndTheDifferenceKeysSelectTheirSpan)
{
    struct Choice {
        int row;
        int top1, top2;  // -1: the last first row of that pane's own content
        uint32_t named;
    };
    struct Case {
        int unlinked;
        std::vector<Choice> choices;
    };
    // Linked, both panes stand at row 2249 for the last span, though pane 2 has only 2250 rows.
    // Unlinked, pane 2 stops at the last first row of its own content. Both cases end with the
    // choice of row 2, since the key presses below start from position 8000.
    const Case cases[] = {
        {0, {{1, 100, 100, 1610}, {3, 2249, 2249, 35999}, {0, 100, 100, 1600}, {2, 500, 500, 8000}}},
        {1, {{1, 100, 100, 1610}, {3, 2249, -1, 35999}, {2, 500, 500, 8000}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unlinked ? "unlinked" : "linked");
        loadPair(40000, 36000, jumpDifferences);
        appState.scrollUnlinked = c.unlinked;
        repaint();
        openList();
        for (const Choice &choice : c.choices) {
            SCOPED_TRACE(choice.row);
            chooseRow(choice.row);
            // The last first row is the one that leaves the pane just full: 40000 bytes make 2500
            // rows, less the visible ones. The 15 added counts a partly filled row as a whole one.
            int last1 = static_cast<int>((40000 + 15) / 16) - appState.panes[0].visibleRows;
            int last2 = static_cast<int>((36000 + 15) / 16) - appState.panes[1].visibleRows;
            EXPECT_EQ(firstRow(0), choice.top1 < 0 ? last1 : choice.top1);
            EXPECT_EQ(firstRow(1), choice.top2 < 0 ? last2 : choice.top2);
            char caption[100];
            snprintf(caption, sizeof(caption), "Pelmora - 相違点 0x%08X", choice.named);
            char now[100] = "";
            GetWindowTextA(appState.mainWindow, now, sizeof(now));
            EXPECT_STREQ(now, caption);
        }
        // F8 goes on from the chosen row and selects its span; Shift+F8 from there lands inside
        // a span of several rows and selects that span.
        struct Press {
            int command;
            uint32_t named;
            int row;
        };
        // The keys go by rows, not by spans. From 8000 in row 500, F8 stops at 8016 and 8032, the
        // first differences of rows 501 and 502, all in the one span of list row 2. Going back,
        // 1600 is named and not 1610, because it is the first difference of row 100.
        const Press presses[] = {{IDM_NEXT_DIFFERENCE, 8016, 2}, {IDM_NEXT_DIFFERENCE, 8032, 2},
                                 {IDM_NEXT_DIFFERENCE, 35999, 3}, {IDM_PREVIOUS_DIFFERENCE, 8032, 2},
                                 {IDM_PREVIOUS_DIFFERENCE, 8016, 2}, {IDM_PREVIOUS_DIFFERENCE, 8000, 2},
                                 {IDM_PREVIOUS_DIFFERENCE, 1600, 0}};
        for (const Press &press : presses) {
            SCOPED_TRACE(press.named);
            sendCommand(press.command);
            char caption[100];
            snprintf(caption, sizeof(caption), "Pelmora - 相違点 0x%08X", press.named);
            char now[100] = "";
            GetWindowTextA(appState.mainWindow, now, sizeof(now));
            EXPECT_STREQ(now, caption) << "the list's selection does not jump again";
            EXPECT_EQ(selectedRows(), std::vector<int>{press.row});
            // The focused row must move with the selection, or the arrow keys would go on from the
            // old row.
            EXPECT_EQ(nextItem(-1, LVNI_FOCUSED), press.row);
            EXPECT_TRUE(rowInView(press.row));
        }
        // Destroying the window must also clear the list's handle; the next case then opens a new
        // window instead of using a dead one.
        DestroyWindow(list().window);
        EXPECT_EQ(list().window, static_cast<HWND>(NULL));
        EXPECT_TRUE(watch.takeExactly({}));
    }
}

// Walks one open list through a recount, a load, a reload, a refused load and a cleared pane. The
// steps build on each other: each starts from the panes the one before it left.
TEST_F(ListTest, TheListFollowsEveryChangeOfContentAndIsEmptyFromItsStart)
{
    loadPair(9000, 9000, {10, 20, 30});
    openList();
    const std::string three = "3 バイトの違い、3 区間";
    ASSERT_EQ(lineNow(), three);

    SCOPED_TRACE("the report's recount leaves the list, its selection and its place");
    chooseRow(2);
    sendCommand(IDM_REPORT);
    EXPECT_EQ(watch.take().size(), 1u) << "the report dialog";
    EXPECT_EQ(lineNow(), three);
    EXPECT_EQ(itemCount(), 3);
    EXPECT_EQ(selectedRows(), std::vector<int>{2});

    // While each change's boxes are open, the list is already empty.
    std::vector<std::string> linesAtBoxes;
    // Notes the list's line and item count at the moment a box opens, since by the time the
    // command returns the list may have changed again.
    watch.onOpen = [&linesAtBoxes](HWND) { linesAtBoxes.push_back(lineNow() + "|" + std::to_string(itemCount())); };

    SCOPED_TRACE("a load: empty at once, then the new comparison from the top, nothing selected");
    // The pane is loaded directly and compare() is called later, so that the state between the two
    // can be checked. Only position 4000 differs now; bytes2 is set as well because expectedRows
    // reads it.
    bytes2 = patternBytes(9000, 7);
    bytes2[4000] = static_cast<char>(bytes2[4000] ^ 1);
    std::string second = folder.file("two.bin", bytes2);
    ASSERT_EQ(appState.panes[1].load(appState.mainWindow, second.c_str()), 1);
    EXPECT_EQ(lineNow(), notCompared);
    EXPECT_EQ(itemCount(), 0);
    EXPECT_FALSE(enabled(IDC_LIST_COPY));
    appState.compare();
    EXPECT_EQ(lineNow(), "1 バイトの違い、1 区間");
    EXPECT_EQ(rowsNow(), expectedRows());
    EXPECT_TRUE(selectedRows().empty());

    SCOPED_TRACE("a reload whose first file is gone: its reload box comes with the list empty");
    std::string first = appState.panes[0].name.path;
    sendCommand(IDM_RELOAD);  // both still there: the same spans again
    EXPECT_EQ(lineNow(), "1 バイトの違い、1 区間");
    DeleteFileA(first.c_str());
    sendCommand(IDM_RELOAD);
    EXPECT_EQ(watch.take().size(), 2u) << "the load's refusal and the reload's message";
    EXPECT_EQ(linesAtBoxes, (std::vector<std::string>{"1 バイトの違い、1 区間|1", std::string(notCompared) + "|0"}))
        << "the refusal comes before the pane changes; the reload's message after it was emptied";
    EXPECT_EQ(lineNow(), notCompared);

    SCOPED_TRACE("a load refused after it gave up the pane's blocks");
    loadPair(9000, 9000, {10, 20});
    EXPECT_EQ(lineNow(), "2 バイトの違い、2 区間");
    linesAtBoxes.clear();
    // With no budget for byte blocks the load fails only after it has let go of the pane's old
    // ones. The budget is restored at once, as the next loadPair needs blocks.
    byteBlockSeam.budget = 0;
    pointAtPane(1);
    SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop({second})), 0);
    byteBlockSeam.budget = UINT64_MAX;
    EXPECT_TRUE(watch.takeExactly({{errorCaption, outOfMemoryText, MB_ICONERROR}}));
    EXPECT_EQ(linesAtBoxes, std::vector<std::string>{std::string(notCompared) + "|0"});
    EXPECT_EQ(lineNow(), notCompared);
    // The hook refers to a vector local to this test, so it is taken off while that still exists.
    watch.onOpen = nullptr;

    SCOPED_TRACE("a pane emptied");
    loadPair(9000, 9000, {10, 20});
    EXPECT_EQ(lineNow(), "2 バイトの違い、2 区間");
    appState.panes[0].clear();
    EXPECT_EQ(lineNow(), notCompared);
    EXPECT_EQ(itemCount(), 0);
    EXPECT_TRUE(watch.takeExactly({}));
}

// Positions 300 and 301 form one span, so 6 bytes make 5 spans. The line keeps the full counts,
// the copy has the 3 rows shown, and the save has all 6 positions.
TEST_F(ListTest, PastTheCapTheListShowsTheFirstSpansAndSaysSoWhileTheSaveHasThemAll)
{
    list().capLimit = 3;
    loadPair(4000, 4000, {100, 200, 300, 301, 400, 3999});
    openList();
    EXPECT_EQ(lineNow(), "6 バイトの違い、5 区間(先頭の 3 区間を表示)");
    std::vector<std::string> rows = expectedRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rowsNow(), std::vector<std::string>(rows.begin(), rows.begin() + 3)) << "the last row is the third span";
    markClipboard();
    SendMessageA(list().window, WM_COMMAND, MAKEWPARAM(IDC_LIST_COPY, BN_CLICKED), 0);
    EXPECT_EQ(clipboardBytes(CF_TEXT), copiedRows({rows[0], rows[1], rows[2]}));
    std::wstring target = widePath("capped.txt");
    EXPECT_EQ(list().saveTo(appState, target.c_str()), 1);
    EXPECT_EQ(fileBytes(target), expectedSaved()) << "every differing position";
    EXPECT_TRUE(watch.takeExactly({}));
}

// The platform's own limit: a list at the cap, End pressed, shows its last row in its place.
TEST_F(ListTest, EndOnACountAtTheCapShowsTheLastRowInView)
{
    loadPair(4000, 4000, {100});
    openList();
    uint32_t cap = list().rowCap();
    ASSERT_LE(cap, 100000000u);
    ASSERT_GT(cap, 90000000u);
    // The count is set on the control directly: the comparison has a single span, and no pair of
    // files with some ninety million spans is needed to try the control at its limit.
    SendMessageA(list().listView, LVM_SETITEMCOUNT, cap, 0);
    SetFocus(list().listView);
    SendMessageA(list().listView, WM_KEYDOWN, VK_END, 0);
    SendMessageA(list().listView, WM_KEYUP, VK_END, 0);
    int last = static_cast<int>(cap) - 1;
    EXPECT_EQ(nextItem(-1, LVNI_FOCUSED), last);
    EXPECT_TRUE(rowInView(last));
    RECT item = {};
    // LVM_GETITEMRECT reads from the left field which rectangle is wanted, before it fills in the
    // whole structure.
    item.left = LVIR_BOUNDS;
    ASSERT_TRUE(SendMessageA(list().listView, LVM_GETITEMRECT, static_cast<WPARAM>(last), reinterpret_cast<LPARAM>(&item)));
    RECT client;
    GetClientRect(list().listView, &client);
    EXPECT_GT(item.top, 0) << "below the header, not wrapped round";
    EXPECT_LE(item.bottom, client.bottom);
    EXPECT_TRUE(watch.takeExactly({}));
}

// Counts the calls of failSecondWrite since the last reset. The first call writes as usual and the
// second fails with the disk full, so a save breaks off with part of its text already written.
int failingWrites = 0;
BOOL WINAPI failSecondWrite(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped)
{
    if (++failingWrites == 2) {
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return WriteFile(file, bytes, count, written, overlapped);
}

TEST_F(ListTest, AFailedSaveLeavesTheOldFileAndNothingBesideIt)
{
    // Enough lines for several writes, so that a write after the first fails.
    std::vector<uint32_t> many;
    // Every other byte differs, which makes 300000 lines of 16 bytes, 4800000 bytes in all.
    for (uint32_t k = 0; k < 600000; k += 2)
        many.push_back(k);
    loadPair(600000, 600000, many);
    openList();
    std::wstring sub = widePath("save");
    CreateDirectoryW(sub.c_str(), NULL);
    // Clears away whatever the folder already holds, since the checks below compare its complete
    // list of names.
    for (const std::wstring &name : namesIn(sub))
        DeleteFileW((sub + L"\\" + name).c_str());
    std::wstring target = sub + L"\\相違点.txt";
    // A file that happens to have the target's name with ".new" added. A save that used this name
    // for its unfinished text would overwrite or delete it, and the checks of the decoy would show
    // that.
    std::wstring decoy = sub + L"\\相違点.txt.new";
    writeFile(target, "the old saved text");
    writeFile(decoy, "not the program's");
    struct Case {
        const char *what;
        std::wstring target;
        bool failWrites;
    };
    const Case cases[] = {
        {"the disk full at the second write", target, true},
        {"a folder that is not there", sub + L"\\missing\\相違点.txt", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        failingWrites = 0;
        // Only the first case needs the failing write; the second fails because its folder does
        // not exist. The real function is put back before the results are read.
        listSeam.writeFile = c.failWrites ? failSecondWrite : WriteFile;
        EXPECT_EQ(list().saveTo(appState, c.target.c_str()), 0);
        listSeam.writeFile = WriteFile;
        EXPECT_TRUE(watch.takeExactly({{errorCaption, exactAnsi(c.target) + saveFailureTail, MB_ICONERROR}}));
        EXPECT_EQ(fileBytes(target), "the old saved text");
        EXPECT_EQ(fileBytes(decoy), "not the program's");
        EXPECT_EQ(namesIn(sub), (std::vector<std::wstring>{L"相違点.txt", L"相違点.txt.new"})) << "nothing left beside";
    }
    EXPECT_GE(failingWrites, 0);
    SCOPED_TRACE("whole, it replaces the target and leaves the decoy");
    EXPECT_EQ(list().saveTo(appState, target.c_str()), 1);
    EXPECT_EQ(fileBytes(target), expectedSaved());
    EXPECT_EQ(fileBytes(decoy), "not the program's");
    EXPECT_EQ(namesIn(sub), (std::vector<std::wstring>{L"相違点.txt", L"相違点.txt.new"}));
}

// The hook acts the user's part: it reads the proposed name and type, enters the path of a file
// that exists, and answers yes to the question that follows.
TEST_F(ListTest, TheSaveButtonAsksByTheWideDialogWithItsTypeAndNameAndAsksBeforeReplacing)
{
    loadPair(3000, 3000, {7, 8, 2999});
    openList();
    std::wstring target = widePath("選んだ名前.txt");
    writeFile(target, "before");
    struct Seen {
        std::wstring name, filter;
    };
    std::vector<Seen> seen;
    watch.closeBy = CloseBy::byHook;
    watch.onOpen = [&](HWND box) {
        // cmb13 is the file name field of the common dialog, so a box without it is not the dialog
        // itself. The answer is posted, not sent, so the hook returns before the box closes.
        if (GetDlgItem(box, cmb13) == NULL) {
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);  // the overwrite question
            return;
        }
        whenShown(box, [&](HWND dialog) {
            wchar_t text[400] = L"";
            Seen s;
            GetDlgItemTextW(dialog, cmb13, text, 400);
            s.name = text;
            text[0] = L'\0';
            // Entry 0 of the type list is the first type offered.
            SendDlgItemMessageW(dialog, cmb1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
            s.filter = text;
            seen.push_back(s);
            SetDlgItemTextW(dialog, cmb13, target.c_str());
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    };
    // The call returns only when the dialog and its question are closed, so the locals used by the
    // hook are alive throughout.
    SendMessageA(list().window, WM_COMMAND, MAKEWPARAM(IDC_LIST_SAVE, BN_CLICKED), 0);
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_EQ(boxes.size(), 2u) << "the dialog and its question";
    EXPECT_EQ(boxes[1].style & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, L"相違点.txt");
    EXPECT_EQ(seen[0].filter, L"テキスト (*.txt)");
    EXPECT_EQ(fileBytes(target), expectedSaved());
}

// The save dialog runs a loop of its own while the main window takes commands: a pair loaded and
// compared meanwhile is not what the user chose to save, so its name gets nothing and the box.
TEST_F(ListTest, ASaveWhoseComparisonWentWhileItsDialogWasOpenWritesNothingAndSaysSo)
{
    loadPair(3000, 3000, {7, 8, 2999});
    openList();
    std::wstring target = widePath("途中で変わった.txt");
    watch.closeBy = CloseBy::byHook;
    watch.onOpen = [&](HWND box) {
        if (GetDlgItem(box, cmb13) == NULL) {
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);  // the failure's box
            return;
        }
        whenShown(box, [&](HWND dialog) {
            // Runs inside the dialog's own message loop: the comparison of 3 differing bytes the
            // save began with is replaced by one of 2 before the name is accepted.
            loadPair(3000, 3000, {100, 101});
            SetDlgItemTextW(dialog, cmb13, target.c_str());
            // The target does not exist, so no overwrite question comes up, and the second box can
            // only be the failure's.
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    };
    SendMessageA(list().window, WM_COMMAND, MAKEWPARAM(IDC_LIST_SAVE, BN_CLICKED), 0);
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_EQ(boxes.size(), 2u) << "the dialog and the failure's box";
    EXPECT_EQ(boxes[1].style & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(GetFileAttributesW(target.c_str()), INVALID_FILE_ATTRIBUTES) << "nothing written";
}

std::string captionNow()
{
    char text[100] = "";
    GetWindowTextA(appState.mainWindow, text, sizeof(text));
    return text;
}

// Presses keys instead of sending commands or messages to the list, so the way a key takes from
// the active window to its command is tried too.
TEST_F(ListTest, TheKeysWorkAsTheUserPressesThemWithTheListActive)
{
    loadPair(40000, 36000, jumpDifferences);
    SetForegroundWindow(appState.mainWindow);
    SetFocus(NULL);
    pressKey('L', VK_CONTROL);
    ASSERT_NE(list().window, static_cast<HWND>(NULL)) << "Ctrl+L opens the list";
    HWND opened = list().window;
    SetForegroundWindow(opened);
    SetFocus(list().listView);
    ASSERT_EQ(GetForegroundWindow(), opened);

    pressKey(VK_F8);
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00000640") << "F8 in the list goes to the main window";
    EXPECT_EQ(selectedRows(), std::vector<int>{0});
    // F8 goes on to 8000, as 1610 shares its row with 1600, and Shift+F8 comes back. Caption and
    // selection therefore end where they began.
    pressKey(VK_F8);
    pressKey(VK_F8, VK_SHIFT);
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00000640");
    EXPECT_EQ(selectedRows(), std::vector<int>{0});
    EXPECT_EQ(GetFocus(), list().listView) << "the keys leave the focus in the list";

    markClipboard();
    pressKey('C', VK_CONTROL);
    EXPECT_EQ(clipboardBytes(CF_TEXT), copiedRows({expectedRows()[0]})) << "Ctrl+C copies the selected row";

    // The arrow key moves by list rows, unlike F8: it reaches 1610, 0x64A, which lies in row 100
    // as well, so the pane does not scroll.
    pressKey(VK_DOWN);
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x0000064A") << "the arrow key chooses the next row";
    EXPECT_EQ(firstRow(0), 100);
    pressKey(VK_END);
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00008C9F") << "End chooses the last row";
    pressKey(VK_HOME);
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00000640");
    EXPECT_EQ(firstRow(0), 100);

    pressKey('L', VK_CONTROL);
    EXPECT_EQ(list().window, opened) << "Ctrl+L again keeps the one window";
    pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), GetDlgItem(opened, IDC_LIST_COPY)) << "Tab goes on to the first button";
    pressKey(VK_ESCAPE);
    EXPECT_EQ(list().window, static_cast<HWND>(NULL)) << "Esc closes it";
    EXPECT_FALSE(IsWindow(opened));
    EXPECT_TRUE(watch.takeExactly({}));
}

TEST_F(ListTest, TheListOpensWithTheDialogFontAndClosesWithTheMainWindow)
{
    loadPair(3000, 3000, {5});
    openList();
    HWND opened = list().window;
    char caption[100] = "";
    GetWindowTextA(opened, caption, sizeof(caption));
    EXPECT_STREQ(caption, "相違点の一覧");
    // Windows destroys an owned window together with its owner, which the end of this test relies
    // on.
    EXPECT_EQ(GetWindow(opened, GW_OWNER), appState.mainWindow);
    EXPECT_TRUE(GetWindowLongA(opened, GWL_STYLE) & WS_THICKFRAME) << "resizable";
    HFONT dialogFont = reinterpret_cast<HFONT>(SendMessageA(opened, WM_GETFONT, 0, 0));
    EXPECT_NE(dialogFont, static_cast<HFONT>(NULL));
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(list().listView, WM_GETFONT, 0, 0)), dialogFont);
    for (int button : {IDC_LIST_COPY, IDC_LIST_SAVE, IDCANCEL})
        EXPECT_FALSE(GetWindowLongA(GetDlgItem(opened, button), GWL_STYLE) & BS_DEFPUSHBUTTON) << button;
    // Its controls follow its size.
    RECT before, after;
    GetWindowRect(list().listView, &before);
    RECT frame;
    GetWindowRect(opened, &frame);
    // The list view is expected to take up the whole growth of 120 by 80, so the buttons keep
    // their size and only move.
    SetWindowPos(opened, NULL, 0, 0, frame.right - frame.left + 120, frame.bottom - frame.top + 80,
                 SWP_NOMOVE | SWP_NOZORDER);
    GetWindowRect(list().listView, &after);
    EXPECT_EQ(after.right - after.left, before.right - before.left + 120);
    EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + 80);
    destroyApp();
    EXPECT_FALSE(IsWindow(opened));
    EXPECT_EQ(list().window, static_cast<HWND>(NULL));
}

// Stands in for calloc in the index's seam and fails at every call; noGlobalMemory does the same
// for the memory of a copy.
void *noIndexMemory(size_t, size_t) { return nullptr; }
HGLOBAL WINAPI noGlobalMemory(UINT, SIZE_T) { return NULL; }

TEST_F(ListTest, WithoutMemoryForTheIndexOrACopyTheBoxSaysSoAndNothingElseChanges)
{
    const ExpectedBox shortage = {errorCaption, "メモリが不足しているため、相違点の一覧を作れませんでした。", MB_ICONERROR};
    loadPair(5000, 5000, {10, 11, 4000});
    // The allocator fails only while the list opens, which is when the index is first made. The
    // window opens all the same, as openList checks, and shows the line for no comparison.
    spanIndexSeam.allocate = noIndexMemory;
    openList();
    spanIndexSeam.allocate = calloc;
    EXPECT_TRUE(watch.takeExactly({shortage}));
    EXPECT_EQ(lineNow(), notCompared);
    EXPECT_EQ(itemCount(), 0);
    appState.compare();  // the next comparison makes it
    ASSERT_EQ(lineNow(), "3 バイトの違い、2 区間");

    markClipboard();
    // A row is selected first, so that the failed copy can be seen to leave the selection alone as
    // well as the rows and the clipboard.
    chooseRow(1);
    listSeam.globalAlloc = noGlobalMemory;
    SendMessageA(list().window, WM_COMMAND, MAKEWPARAM(IDC_LIST_COPY, BN_CLICKED), 0);
    listSeam.globalAlloc = GlobalAlloc;
    EXPECT_TRUE(watch.takeExactly({shortage}));
    EXPECT_EQ(clipboardBytes(CF_TEXT), clipboardMarker) << "nothing copied";
    EXPECT_EQ(rowsNow(), expectedRows()) << "the list as it was";
    EXPECT_EQ(selectedRows(), std::vector<int>{1});
}

}  // namespace
