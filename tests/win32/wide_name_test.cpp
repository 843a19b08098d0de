// Files held by their UTF-16 name: compared, drawn in the header and the report, re-read or named
// by the reload, kept out of the recent list and the settings file; a deep kanji path; the limit.
#include "tests/win32/display_harness.h"

#include <dlgs.h>

#include <memory>

#include "app/command_ids.h"
#include "tests/win32/wide_names.h"
#include "view/drawing.h"

namespace {

// Puts files into the panes by drop, dialog, reload and command line, and checks the bytes, the
// kind of name held, the boxes shown and the pixels drawn. A Volume swaps the short-name calls for
// as long as it lives; with false, a name that has no exact ANSI form must be held in UTF-16.
// Several tests begin with dropWide, which asserts that state. Some rows of the names table have a
// decoy file, named as a lossy conversion would name the real one, so a slip shows as wrong bytes
// or wrong pixels.
const NameRow &rowNamed(const wchar_t *name)
{
    for (const NameRow &row : nameRows)
        if (std::wstring(row.name) == name)
            return row;
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded and the first row is returned to have a valid reference.
    ADD_FAILURE() << "no row " << utf8Of(name);
    return nameRows[0];
}

// Three folders of 45 kanji at the drive's root and a file of five: 149 UTF-16 characters, but
// 289 bytes in code page 932.
std::wstring deepKanjiPath()
{
    // In characters: 2 for the drive, 3 times 46 for the folders, 6 for the file's separator and
    // kanji, 3 for the extension, 149 in all. Each kanji takes two bytes in the code page, which
    // makes 2 + 273 + 11 + 3 = 289 bytes, past the usual 260 limit though the characters are well
    // within it.
    std::wstring path = L"C:";
    for (wchar_t kanji : {L'深', L'層', L'路'})
        path += L"\\" + std::wstring(45, kanji);
    return path + L"\\" + std::wstring(5, L'表') + L".bi";
}

int ansiBytesOf(const std::wstring &wide)
{
    // With no buffer the call only returns the size needed. The length is passed explicitly, so no
    // terminator is counted.
    return WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()), NULL, 0, NULL, NULL);
}

// A path in the folder of `length` UTF-16 characters, none of them code page 932 text but the
// ASCII: a folder of 120 é and a file of é to make up the length.
std::wstring pathOfLength(const std::wstring &folder, size_t length)
{
    std::wstring path = folder + L"\\" + std::wstring(120, L'é') + L"\\";
    // The 4 is for the extension. With a folder of 40 characters the path so far has 162, and a
    // length of 260 leaves 94 é. The folder must be short enough for this, as the subtraction is
    // unsigned and would wrap.
    return path + std::wstring(length - path.size() - 4, L'é') + L".bin";
}

// The text and caption of a box, read in UTF-16 as the box holds them.
struct WideBox {
    std::wstring caption;
    std::wstring text;
};

struct WideNameTest : DisplayFixture {
    // Written anew for each test, so a test may overwrite or delete its row's file without harming
    // the next.
    NamedFiles files{"wide names"};

    void dropOnto(int which, const std::wstring &path)
    {
        pointAtPane(which);
        SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(makeWideDrop({path})), 0);
    }

    // Drops the row's file onto a pane of a volume without short names: held by its UTF-16 name.
    void dropWide(int which, const NameRow &row)
    {
        // Must outlive the load and the last check, because heldName asks it which kind of name to
        // expect. The system's calls come back when it goes out of scope.
        Volume volume(false);
        dropOnto(which, files.path(row));
        // A failed assertion here leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(watch.takeExactly({}));
        // The decoy has other bytes, so this also shows that the right file was opened.
        ASSERT_EQ(bytesOf(appState.panes[which]), files.bytes(row));
        ASSERT_TRUE(holds(appState.panes[which], heldName(volume, files.path(row), false)));
    }
};

TEST_F(WideNameTest, AUtf16PaneIsComparedAndEndsItsLoadWithBothBarsAtTheFirstRow)
{
    std::string one = patternBytes(20000, 3), two = patternBytes(15000, 4);
    std::wstring wide = files.folder + L"\\été\\motif-été.bin";
    writeFile(wide, one);
    loadPath(1, patternFile("TWO.BIN", two.size(), 4));
    loadPane(0, "ONE.BIN", patternBytes(20000, 5));
    // Both bars are moved off the top, and the asserts below make sure of it; otherwise the zeros
    // expected after the drop would prove nothing.
    scrollBothDown();
    ASSERT_GT(firstRow(0), 0);
    ASSERT_GT(firstRow(1), 0);
    // Paints over the window, so that any part the load fails to redraw is still magenta in the
    // capture at the end.
    smear(magenta);
    {
        Volume volume(false);
        dropOnto(0, wide);
    }
    EXPECT_TRUE(watch.takeExactly({}));
    ASSERT_EQ(appState.panes[0].name.kind, NameKind::wide);
    EXPECT_TRUE(bytesOf(appState.panes[0]) == one) << "the pattern file, " << appState.panes[0].size << " bytes";
    uint32_t differing = 0;
    // Counts over the 15000 bytes both files have. The 5000 that only the longer one has are not
    // expected in the program's count.
    for (size_t i = 0; i < two.size(); ++i)
        differing += one[i] != two[i];
    EXPECT_EQ(appState.diffCount, differing);
    // A mark is 1 where the bytes differ, 2 where they match and 0 where the other file has no
    // byte.
    EXPECT_EQ(appState.panes[0].marks.markAt(0), one[0] != two[0] ? 1 : 2);
    EXPECT_EQ(appState.panes[0].marks.markAt(two.size()), 0) << "past the shorter file";
    EXPECT_EQ(firstRow(0), 0);
    EXPECT_EQ(firstRow(1), 0);
    EXPECT_EQ(barState(appState.panes[0].scroll.hwnd).nMax, barState(appState.panes[1].scroll.hwnd).nMax)
        << "the longer file ranges both bars";
    Capture shot = captureClient(appState.mainWindow);
    EXPECT_EQ(shot.count({0, 0, shot.width, shot.height}, magenta), 0) << "repainted";
}

// A file held by its UTF-16 name opens as one held by an ANSI name does: shared with a program
// still writing it, on its load and on the reload; with both of the shell's icons, each its size.
TEST_F(WideNameTest, AUtf16FileThatAnotherProgramIsWritingLoadsAndReloadsWithItsTwoIcons)
{
    const NameRow &row = rowNamed(L"café.bin");
    std::wstring path = files.path(row);
    writeFile(path, "line 1\n");
    // The writer lets others read, but Windows still refuses a reader whose own share mode does
    // not allow writing. The load succeeds only if the program opens the file with that sharing.
    HANDLE writer = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    auto append = [writer](const char *line) {
        DWORD written = 0;
        SetFilePointer(writer, 0, NULL, FILE_END);
        EXPECT_TRUE(WriteFile(writer, line, 7, &written, NULL));
    };
    append("line 2\n");
    {
        Volume volume(false);
        dropOnto(0, path);
        EXPECT_TRUE(watch.takeExactly({})) << "no refusal on the load";
        EXPECT_EQ(bytesOf(appState.panes[0]), "line 1\nline 2\n");
        EXPECT_TRUE(holds(appState.panes[0], heldName(volume, path, false)));
        // Added between load and reload, so the third line can only come from reading the file
        // again.
        append("line 3\n");
        sendCommand(IDM_RELOAD);
        EXPECT_TRUE(watch.takeExactly({})) << "none on the reload";
        EXPECT_EQ(bytesOf(appState.panes[0]), "line 1\nline 2\nline 3\n");
    }
    CloseHandle(writer);
    const Pane &pane = appState.panes[0];
    ASSERT_EQ(pane.name.kind, NameKind::wide);
    SIZE small = iconSize(pane.smallIcon), large = iconSize(pane.largeIcon);
    EXPECT_EQ(small.cx, 16);
    EXPECT_EQ(small.cy, 16);
    EXPECT_EQ(large.cx, 32) << "the large icon for the report";
    EXPECT_EQ(large.cy, 32);
}

// The test prefix's fonts have é and the wave dash: the header shows those very characters, and
// not the decoy's, drawn by the wide call in the header's font, flags and place.
TEST_F(WideNameTest, TheHeaderDrawsTheUtf16NameWithTheWideCall)
{
    setClientSize(801, 400);
    for (const wchar_t *name : {L"café.bin", L"x\u301cy.bin"}) {
        const NameRow &row = rowNamed(name);
        SCOPED_TRACE(row.what);
        dropWide(0, row);
        repaint();
        Capture shot = captureClient(appState.mainWindow);
        const Pane &pane = appState.panes[0];
        RECT r = paneRect(0);
        Drawing band(r.right - r.left, pane.headerHeight, GetSysColor(COLOR_BTNFACE));
        drawExpectedHeader(band, pane, 1, 90, (L"①" + files.path(row)).c_str());
        EXPECT_EQ(mismatches(shot, r.left, r.top, band), 0);
        // The same header with the decoy's name must not match. This shows that the two names
        // differ in pixels, so the zero above means something.
        Drawing decoy(r.right - r.left, pane.headerHeight, GetSysColor(COLOR_BTNFACE));
        drawExpectedHeader(decoy, pane, 1, 90, (L"①" + files.folder + L"\\" + row.decoy).c_str());
        EXPECT_NE(mismatches(shot, r.left, r.top, decoy), 0) << "the decoy's name looks otherwise";
    }
}

// The report's name rows as the test draws them: a twelfth of the client height from the rows
// at 1 and 5 twelfths, the name from half a tenth of the width to nine and a half tenths.
std::unique_ptr<Drawing> drawNameRow(int width, int height, const std::wstring &text)
{
    // For a client area of 600 by 480, w is 60 and h is 40, so the name runs from x = 30 to 570 in
    // a strip 40 high.
    int w = width / 10, h = height / 12;
    auto drawing = std::make_unique<Drawing>(width, h, GetSysColor(COLOR_3DFACE));
    HDC dc = drawing->surface;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    HFONT font = createPointFont(dc, "ＭＳ Ｐゴシック", 90, 0, FW_DONTCARE);
    HGDIOBJ previous = SelectObject(dc, font);
    RECT rect = {w / 2, 0, 19 * w / 2, height};
    // A path too long for the row is shortened in its middle. The string itself is left alone,
    // since DT_MODIFYSTRING is not given.
    DrawTextW(dc, text.c_str(), -1, &rect, DT_SINGLELINE | DT_EXPANDTABS | DT_PATH_ELLIPSIS);
    // The font has to leave the device context before it is deleted.
    SelectObject(dc, previous);
    deleteDrawingObject(font);
    return drawing;
}

TEST_F(WideNameTest, TheReportDrawsBothUtf16NamesWithTheWideCall)
{
    const NameRow &first = rowNamed(L"café.bin"), &second = rowNamed(L"x\u301cy.bin");
    dropWide(0, first);
    dropWide(1, second);
    Capture shot;
    watch.closeBy = CloseBy::byHook;
    watch.onOpen = [&shot](HWND box) {
        whenShown(box, [&shot](HWND dialog) {
            // Captured while the dialog is still up. The click is posted, not sent, so this
            // callback returns before the dialog closes, and the command below returns with the
            // capture filled.
            shot = captureClient(dialog);
            PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
        });
    };
    sendCommand(IDM_REPORT);
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "比較結果");
    ASSERT_GT(shot.width, 0);

    // A client height of 480 gives h = 40 and puts the two name rows at 40 and 200.
    int h = shot.height / 12;
    struct NameRowCase {
        int top;
        std::wstring text, decoy;
    };
    const NameRowCase rows[] = {
        {h, L"①ファイル名 : " + files.path(first), L"①ファイル名 : " + files.folder + L"\\" + first.decoy},
        {5 * h, L"②ファイル名 : " + files.path(second), L"②ファイル名 : " + files.folder + L"\\" + second.decoy},
    };
    for (const NameRowCase &c : rows) {
        SCOPED_TRACE(c.top);
        EXPECT_EQ(mismatches(shot, 0, c.top, *drawNameRow(shot.width, shot.height, c.text)), 0);
        EXPECT_NE(mismatches(shot, 0, c.top, *drawNameRow(shot.width, shot.height, c.decoy)), 0)
            << "the decoy's name looks otherwise";
    }
}

TEST_F(WideNameTest, AReloadReReadsAUtf16PaneAndNamesItInTheMessageOnceItIsGone)
{
    // This name spells its first kana as a base letter and a separate mark. Its decoy is the
    // composed spelling, a different file in the same folder.
    const NameRow &row = rowNamed(L"\u30c6\u3099\u30fc\u30bf.bin");
    dropWide(0, row);
    loadPath(1, files.kept());
    std::wstring path = files.path(row);
    // New contents under the same name, so a reload that kept the old bytes would be noticed.
    writeFile(path, "written again");
    std::vector<WideBox> read;
    {
        // dropWide's own volume is gone by now, so the reloads need another one for the name to
        // stay in UTF-16.
        Volume volume(false);
        sendCommand(IDM_RELOAD);
        EXPECT_TRUE(watch.takeExactly({}));
        EXPECT_EQ(bytesOf(appState.panes[0]), "written again");
        EXPECT_TRUE(holds(appState.panes[0], heldName(volume, path, false)));

        ASSERT_TRUE(DeleteFileW(path.c_str()));
        // The box is gone once the command returns, so its text is copied as it opens. It is read
        // with the wide calls, as the path in it has characters the code page lacks.
        watch.onOpen = [&read](HWND box) {
            wchar_t caption[64] = L"", text[600] = L"";
            GetWindowTextW(box, caption, 64);
            GetDlgItemTextW(box, 0xFFFF, text, 600);
            read.push_back({caption, text});
        };
        sendCommand(IDM_RELOAD);
    }
    // The load's own message first, then the reload's, which names the file.
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(sameBoxes({boxes[0]}, {{errorCaption, openFailureText, MB_ICONERROR}}));
    EXPECT_EQ(boxes[1].caption, "更新失敗");
    EXPECT_EQ(boxes[1].style, static_cast<UINT>(MB_OK));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(read[1].caption == L"更新失敗") << utf8Of(read[1].caption);
    std::wstring expected = path + L" は、\n削除されたか、移動された可能性があります。";
    EXPECT_TRUE(read[1].text == expected) << utf8Of(read[1].text);
    // The pane whose file is gone ends up empty, while the other one keeps its content.
    EXPECT_FALSE(appState.panes[0].hasContent());
    EXPECT_EQ(bytesOf(appState.panes[1]), "kept");
}

TEST_F(WideNameTest, TheRecentListAndTheSettingsFileNeverTakeAUtf16NameAndKeepTheirFive)
{
    std::vector<std::string> five;
    for (int i = 1; i <= 5; ++i) {
        // Odd numbers go to the second pane and even ones to the first, so both feed the one list.
        loadPath(i % 2, patternFile("RECENT" + std::to_string(i) + ".BIN", static_cast<size_t>(10 * i), i));
        appState.rememberPane(i % 2);
        // Put in front, because the list is expected with the newest name first: RECENT5 down to
        // RECENT1.
        five.insert(five.begin(), appState.panes[i % 2].name.path);
    }
    ASSERT_EQ(recentNow(), five);
    int which = 0;
    for (const NameRow &row : nameRows) {
        // Rows with an exact ANSI name would not be held in UTF-16, which dropWide asserts.
        if (row.ansiName)
            continue;
        SCOPED_TRACE(row.what);
        dropWide(which, row);
        EXPECT_EQ(recentNow(), five) << "no slot taken, none pushed out";
        which = 1 - which;
    }
    const HMENU menus[2] = {appState.recentMenu1, appState.recentMenu2};
    for (HMENU menu : menus) {
        // Two other items stand before the five names, so name i is at position 2 + i.
        ASSERT_EQ(GetMenuItemCount(menu), 2 + 5);
        for (int i = 0; i < 5; ++i) {
            char text[400] = "";
            GetMenuStringA(menu, static_cast<UINT>(2 + i), text, sizeof(text), MF_BYPOSITION);
            EXPECT_EQ(std::string(text), "&" + std::to_string(i + 1) + " " + five[static_cast<size_t>(i)]);
        }
    }

    // Copied now, because the file is read after the program has been destroyed.
    std::string settings = appState.settingsPath;
    destroyApp();
    std::string saved = contentsOf(settings);
    std::string listed = "5\r\n";
    // The file lists the oldest name first, the reverse of the menu: the count 5, then RECENT1 up
    // to RECENT5. The loop tests before it decrements, so the unsigned index stops at 0 without
    // trouble.
    for (size_t i = five.size(); i-- > 0;)
        listed += five[i] + "\r\n";
    EXPECT_EQ(saved.substr(0, listed.size()), listed) << saved;
    // A question mark is what a conversion leaves for a character it cannot map, and no Windows
    // file name can contain one.
    EXPECT_EQ(saved.find('?'), std::string::npos) << saved;
    for (const NameRow &row : nameRows) {
        EXPECT_EQ(saved.find(utf8Of(row.name)), std::string::npos) << row.what;
        if (row.decoy != nullptr) {
            EXPECT_EQ(saved.find(exactAnsi(row.decoy)), std::string::npos) << row.what << ": its decoy";
        }
    }
}

TEST_F(WideNameTest, ADeepKanjiPathLoadsByItsShortFormOrItsUtf16NameByDropAndDialog)
{
    std::wstring deep = deepKanjiPath();
    ASSERT_EQ(deep.size(), 149u);
    ASSERT_EQ(ansiBytesOf(deep), 289);
    writeFile(deep, "deep in kanji");
    // Four rounds, two kinds of volume by two ways in. With short names the pane must hold the
    // ANSI short path, without them the UTF-16 path.
    for (bool shortNames : {true, false}) {
        for (bool byDialog : {false, true}) {
            Volume volume(shortNames);
            SCOPED_TRACE(std::string(volume.what()) + (byDialog ? ", the open dialog" : ", a drop"));
            // Puts other bytes in the pane first, so the contents left by the round before cannot
            // pass for this one's.
            loadPath(0, files.kept());
            if (byDialog) {
                watch.closeBy = CloseBy::byHook;
                watch.onOpen = [&deep](HWND box) {
                    whenShown(box, [&deep](HWND dialog) {
                        SetDlgItemTextW(dialog, cmb13, deep.c_str());
                        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                    });
                };
                sendCommand(IDM_OPEN_PANE1);
                std::vector<BoxRecord> boxes = watch.take();
                ASSERT_EQ(boxes.size(), 1u) << "the dialog alone";
                // Back to the settings the drop rounds rely on, since the next pass of the outer
                // loop starts with a drop.
                watch.onOpen = nullptr;
                watch.closeBy = CloseBy::command;
            } else {
                dropOnto(0, deep);
                EXPECT_TRUE(watch.takeExactly({}));
            }
            EXPECT_EQ(bytesOf(appState.panes[0]), "deep in kanji");
            EXPECT_TRUE(holds(appState.panes[0], heldName(volume, deep, false)));
        }
    }
}

// A name of 260 UTF-16 characters or more is refused as one that cannot be opened, though the
// file is there (Wine makes it); one of 259 loads.
TEST_F(WideNameTest, ADropOfANameOf260CharactersIsRefusedAndOneOf259Loads)
{
    // The customary path limit of 260 counts the terminating null, so 259 characters is the
    // longest name that fits.
    std::wstring longest = pathOfLength(files.folder, 259), tooLong = pathOfLength(files.folder, 260);
    ASSERT_EQ(longest.size(), 259u);
    writeFile(longest, "259 characters");
    writeFile(tooLong, "260 characters");
    Volume volume(false);
    // Gives the pane known contents, so the refused drop can be seen to leave them alone.
    loadPath(0, files.kept());
    dropOnto(0, tooLong);
    EXPECT_TRUE(watch.takeExactly({{errorCaption, openFailureText, MB_ICONERROR}}));
    EXPECT_EQ(bytesOf(appState.panes[0]), "kept") << "the pane as it was";
    dropOnto(0, longest);
    EXPECT_TRUE(watch.takeExactly({}));
    EXPECT_EQ(bytesOf(appState.panes[0]), "259 characters");
    EXPECT_TRUE(holds(appState.panes[0], heldName(volume, longest, false)));
}

using WideNameStartTest = AppFixture;

// Starts from the bare fixture, because each round creates the program itself with its own command
// line.
TEST_F(WideNameStartTest, TheCommandLineTakesTheDeepKanjiPathAndRefusesANameOf260Characters)
{
    std::wstring deep = deepKanjiPath();
    writeFile(deep, "deep in kanji");
    std::wstring folder = wideOf(TestFolder("wide names command line").path);
    writeFile(folder + L"\\KEEP.BIN", "kept");
    std::wstring tooLong = pathOfLength(folder, 260);
    writeFile(tooLong, "260 characters");
    for (bool shortNames : {true, false}) {
        Volume volume(shortNames);
        SCOPED_TRACE(volume.what());
        // Both names are quoted, since the folder's name has spaces in it. The first goes to the
        // first pane and the second to the other.
        ASSERT_EQ(createApp(L"\"" + deep + L"\" \"" + folder + L"\\KEEP.BIN\""), 1);
        EXPECT_TRUE(watch.takeExactly({}));
        EXPECT_EQ(bytesOf(appState.panes[0]), "deep in kanji");
        EXPECT_TRUE(holds(appState.panes[0], heldName(volume, deep, false)));
        EXPECT_EQ(bytesOf(appState.panes[1]), "kept");
        // Called by hand so the next start finds a fresh state. They come in pairs, so the
        // framework's own teardown after the test still has a setup to match.
        TearDown();
        SetUp();

        ASSERT_EQ(createApp(L"\"" + tooLong + L"\" \"" + folder + L"\\KEEP.BIN\""), 1);
        EXPECT_TRUE(watch.takeExactly({{errorCaption, openFailureText, MB_ICONERROR}}));
        EXPECT_FALSE(appState.panes[0].hasContent());
        // Refusing the first name does not stop the second from loading.
        EXPECT_EQ(bytesOf(appState.panes[1]), "kept");
        TearDown();
        SetUp();
    }
}

}  // namespace
