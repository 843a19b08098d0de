// Start-up: the defaults, the command-line files, the message loop and the program itself.
#include "tests/win32/harness.h"

#include "app/about_box.h"
#include "app/code_page_warning.h"
#include "app/command_ids.h"

namespace {

using StartupTest = AppFixture;

// Checks a pane that has never held a file.
void expectEmptyPane(const Pane &pane, int index)
{
    EXPECT_EQ(pane.index, index);
    EXPECT_EQ(pane.size, 0u);
    // Compares the pointers, not the characters: an empty pane refers to the shared emptyPath
    // itself, and a separate empty string would fail here. The strlen below then checks that the
    // shared text is really empty.
    EXPECT_EQ(pane.name.path, emptyPath);
    EXPECT_EQ(strlen(pane.name.path), 0u);
    EXPECT_FALSE(pane.hasContent());
    EXPECT_EQ(pane.data, nullptr);
    EXPECT_EQ(pane.marks.bits, nullptr);
    EXPECT_EQ(pane.visibleRows, 0);
    EXPECT_EQ(pane.overflows, 0);
}

// createApp() makes the window and its parts without showing them, so this test can read the
// record, the window class, the menus and the scroll bars as they stand before the first paint.
TEST_F(StartupTest, WithoutCommandLineEverythingHasItsDefault)
{
    ASSERT_EQ(createApp(""), 1);
    EXPECT_TRUE(watch.takeExactly({}));
    EXPECT_EQ(appState.layout, 0);
    EXPECT_EQ(appState.fontFace, 0);
    EXPECT_EQ(appState.fontSize, 90);
    EXPECT_EQ(appState.drawBackground, 1);
    EXPECT_EQ(appState.diffColour, 65280u);
    EXPECT_EQ(appState.sameColour, 10526880u);
    EXPECT_EQ(appState.rowGap, 5);
    EXPECT_EQ(appState.bytesPerRow, 16);
    EXPECT_EQ(appState.fitToWidth, 1);
    EXPECT_EQ(appState.scrollUnlinked, 0);
    EXPECT_EQ(appState.instance, GetModuleHandleA(NULL));
    EXPECT_EQ(appState.recent.used, 0);
    EXPECT_EQ(appState.recent.capacity, 5);
    expectEmptyPane(appState.panes[0], 0);
    expectEmptyPane(appState.panes[1], 1);

    HWND window = appState.mainWindow;
    char text[100] = "";
    GetWindowTextA(window, text, sizeof(text));
    EXPECT_STREQ(text, "Pelmora");
    GetClassNameA(window, text, sizeof(text));
    EXPECT_STREQ(text, "Pelmora");
    EXPECT_FALSE(IsWindowVisible(window)) << "shown only by initInstance";
    // The mask is compared as a whole because WS_OVERLAPPEDWINDOW is several bits; a plain truth
    // test would pass with just one of them set.
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(NULL), "Pelmora", &windowClass));
    EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
    EXPECT_EQ(windowClass.lpfnWndProc, mainWindowProc);
    EXPECT_EQ(windowClass.cbClsExtra, 0);
    EXPECT_EQ(windowClass.cbWndExtra, 0);
    EXPECT_EQ(windowClass.hbrBackground, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // The system cursor and the icon are shared resources, so loading them again returns the same
    // handle and the handles can be compared. The same holds for the icon on the next line.
    EXPECT_EQ(windowClass.hCursor, LoadCursorA(NULL, IDC_ARROW));
    EXPECT_EQ(windowClass.hIcon, LoadIconA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDI_MAIN)));
    EXPECT_NE(windowClass.hIconSm, nullptr);
    // Both sides are a resource number in pointer form, so this compares numbers and reads no
    // string.
    EXPECT_EQ(windowClass.lpszMenuName, MAKEINTRESOURCEA(IDR_MAIN_MENU));

    // The submenus of both contents, found by position in the File menu.
    EXPECT_EQ(GetMenuItemID(appState.recentMenu1, 0), static_cast<UINT>(IDM_OPEN_PANE1));
    EXPECT_EQ(GetMenuItemID(appState.recentMenu2, 0), static_cast<UINT>(IDM_OPEN_PANE2));

    // Both bars exist as vertical children of the main window, with the empty range.
    for (int i = 0; i < 2; ++i) {
        const PaneScrollBar &bar = appState.panes[i].scroll;
        ASSERT_NE(bar.hwnd, nullptr);
        EXPECT_EQ(GetParent(bar.hwnd), window);
        GetClassNameA(bar.hwnd, text, sizeof(text));
        EXPECT_STREQ(text, "ScrollBar");
        EXPECT_TRUE(GetWindowLongA(bar.hwnd, GWL_STYLE) & SBS_VERT);
        EXPECT_EQ(bar.width, GetSystemMetrics(SM_CXVSCROLL));
        EXPECT_EQ(bar.leads, 0);
        SCROLLINFO info = barState(bar.hwnd);
        EXPECT_EQ(info.nMin, 0);
        EXPECT_EQ(info.nMax, 0);
        EXPECT_EQ(info.nPage, 0u);
        EXPECT_EQ(info.nPos, 0);
    }
    EXPECT_NE(appState.panes[0].scroll.hwnd, appState.panes[1].scroll.hwnd);
}

TEST_F(StartupTest, CommandLinePathsGoToPaneOneAndPaneTwo)
{
    TestFolder folder("startup-command-line");
    std::string spaced = folder.sub("My Data");
    std::string a = folder.file("My Data\\a.bin", "aaaa"), b = folder.file("My Data\\b.bin", "bbbbbb");
    std::string plainA = folder.file("plain-a.bin", "1"), plainB = folder.file("plain-b.bin", "22");
    struct Case {
        std::string line;
        std::string first;
        std::string second;  // empty: pane 2 stays empty
    };
    // The pairs cover quoted and plain paths on either side. A trailing space does not make
    // another path, and a third path is ignored: with plain-a, plain-b and a.bin on the line, the
    // panes hold the first two.
    const Case cases[] = {
        {"\"" + a + "\" \"" + b + "\"", a, b},
        {plainA + " " + plainB, plainA, plainB},
        {plainA, plainA, ""},
        {"\"" + a + "\"", a, ""},
        {"\"" + a + "\" " + plainB, a, plainB},
        {plainA + " \"" + b + "\"", plainA, b},
        {plainA + " " + plainB + " ", plainA, plainB},
        {plainA + " " + plainB + " " + a, plainA, plainB},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_EQ(createApp(c.line), 1);
        EXPECT_TRUE(watch.takeExactly({}));
        // A pane holds the short form of the path whichever way the line spelled it, so the long
        // names above are converted before they are compared.
        EXPECT_STREQ(appState.panes[0].name.path, shortPathOf(c.first).c_str());
        if (c.second.empty())
            EXPECT_EQ(appState.panes[1].name.path, emptyPath);
        else
            EXPECT_STREQ(appState.panes[1].name.path, shortPathOf(c.second).c_str());
        TearDown();
        SetUp();
    }
}

// The texts differ at offsets 2 (c and X) and 6 (g and Y), hence a diffCount of 2. In the marks 2
// stands for an equal byte and 1 for a different one. Offsets 8 and 9 exist only in the longer
// file: they are marked 0 and are not counted as differences.
TEST_F(StartupTest, ComparesTheCommandLineFilesOnce)
{
    TestFolder folder("startup-compare");
    std::string a = folder.file("a.bin", "abcdefgh"), b = folder.file("b.bin", "abXdefYhij");
    ASSERT_EQ(createApp(a + " " + b), 1);
    EXPECT_EQ(appState.diffCount, 2u);
    const unsigned char expected[] = {2, 2, 1, 2, 2, 2, 1, 2};
    for (int which = 0; which < 2; ++which) {
        unsigned char marks[8] = {};
        appState.panes[which].marks.marksOf(0, 8, marks);
        EXPECT_EQ(memcmp(marks, expected, 8), 0) << "pane " << which;
    }
    EXPECT_EQ(appState.panes[1].marks.markAt(8), 0);
    EXPECT_EQ(appState.panes[1].marks.markAt(9), 0);
}

// The failed first path leaves pane 1 empty, and the second file still goes to pane 2 instead of
// moving up.
TEST_F(StartupTest, AMissingFirstFileIsReportedBeforeTheWindowAndTheSecondStillLoads)
{
    TestFolder folder("startup-missing");
    std::string b = folder.file("b.bin", "bytes");
    ASSERT_EQ(createApp(folder.path + "\\missing.bin " + b), 1);
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_TRUE(sameBoxes(boxes, {{errorCaption, openFailureText, MB_ICONERROR}}));
    // The owner was not visible when the box came up, which is how the test knows that the report
    // precedes the window.
    EXPECT_FALSE(boxes[0].ownerVisible);
    EXPECT_EQ(appState.panes[0].name.path, emptyPath);
    EXPECT_STREQ(appState.panes[1].name.path, shortPathOf(b).c_str());
}

TEST_F(StartupTest, EmptyOrOverlongPathsAreRefusedLikeUnopenableFiles)
{
    TestFolder folder("startup-refused");
    std::string b = folder.file("b.bin", "bytes");
    // The 300 letters alone exceed MAX_PATH, which is 260, so the path is too long whatever folder
    // the test runs in.
    std::string overlong = folder.path + "\\" + std::string(300, 'x') + ".bin";
    struct Case {
        std::string line;
        size_t boxes;
        bool firstLoaded;
        bool secondLoaded;
    };
    // A quoted empty path counts as a path and gets a box, unlike the empty command line, which
    // starts without one. Each refused path is reported separately, so two overlong ones give two
    // boxes, and a refusal does not stop the other path from loading.
    const Case cases[] = {
        {"\"\"", 1, false, false},              // an empty first path is still handed to the load
        {overlong + " " + b, 1, false, true},   // too long for the path buffer: never cut short
        {b + " " + overlong, 1, true, false},
        {"\"" + overlong + "\" \"" + overlong + "\"", 2, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.substr(0, 60));
        ASSERT_EQ(createApp(c.line), 1);
        EXPECT_TRUE(watch.takeExactly(
            std::vector<ExpectedBox>(c.boxes, ExpectedBox{errorCaption, openFailureText, MB_ICONERROR})));
        EXPECT_EQ(appState.panes[0].hasContent(), c.firstLoaded);
        EXPECT_EQ(appState.panes[1].hasContent(), c.secondLoaded);
        TearDown();
        SetUp();
    }
}

TEST_F(StartupTest, InitInstanceShowsAndPaintsTheWindow)
{
    // Goes through initInstance() instead of createApp(), since this is the call that also shows
    // the window.
    ASSERT_EQ(initInstance(GetModuleHandleA(NULL), L"", SW_SHOWNORMAL), 1);
    EXPECT_TRUE(IsWindowVisible(appState.mainWindow));
    RECT update;
    EXPECT_FALSE(GetUpdateRect(appState.mainWindow, &update, FALSE)) << "the first paint ran";
    EXPECT_NE(GetMenu(appState.mainWindow), nullptr);
}

TEST_F(StartupTest, ACodePageOtherThan932GetsOneWarningInJapaneseAndEnglish)
{
    // The box is made with the wide calls; read back in this process's code page 932.
    const UINT codePages[] = {932, 1252, 65001, 936};
    for (UINT codePage : codePages) {
        SCOPED_TRACE(codePage);
        // The code page is passed in, so the cases can be tried whatever the system's own setting
        // is. 932 is the one value here that must stay silent; even 65001, which can encode
        // Japanese, gets the warning.
        warnUnlessJapaneseCodePage(codePage);
        std::vector<BoxRecord> boxes = watch.take();
        if (codePage == 932) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        const BoxRecord &box = boxes[0];
        EXPECT_EQ(box.caption, "Pelmora");
        EXPECT_EQ(box.style, static_cast<UINT>(MB_ICONWARNING | MB_OK));
        EXPECT_FALSE(box.ownerVisible) << "shown before any window";
        const std::string found = std::to_string(codePage);
        const std::string needs[] = {
            "日本語 (932)",
            "このシステムのコード ページは " + found + " です。",
            "「ベータ: ワールドワイド言語サポートで Unicode UTF-8 を使用」",
            "the Japanese system code page (932)",
            "this system uses code page " + found + ":",
            "\"Beta: Use Unicode UTF-8 for worldwide language support\"",
        };
        for (const std::string &need : needs)
            EXPECT_NE(box.text.find(need), std::string::npos) << "no \"" << need << "\" in: " << box.text;
    }
}

// Holds or releases Alt in this thread's keyboard state, which the accelerators consult.
void setAltHeld(bool held)
{
    // The whole state is read first and written back with one key changed, so the other keys keep
    // theirs. The high bit, 0x80, marks a key as held down.
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_MENU] = held ? 0x80 : 0;
    SetKeyboardState(keys);
}

// Posts one character at a time and runs the real message loop on it. Alt with ? or / must open
// the box; the same characters without Alt, and Alt with x, must not.
TEST_F(StartupTest, MessageLoopOpensTheAboutBoxForAltAccelerators)
{
    ASSERT_EQ(initInstance(GetModuleHandleA(NULL), L"", SW_SHOWNORMAL), 1);
    HACCEL accelerators = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCELERATORS));
    HWND window = appState.mainWindow;
    struct Step {
        UINT message;
        char character;
        bool alt;
        bool opensAbout;
    };
    const Step steps[] = {
        {WM_SYSCHAR, '?', true, true}, {WM_SYSCHAR, '/', true, true}, {WM_CHAR, '?', false, false},
        {WM_CHAR, '/', false, false},  {WM_SYSCHAR, 'x', true, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.character);
        setAltHeld(step.alt);
        // Bit 29 of lParam, the 0x20000000 part, says that Alt was down, and the low 1 is the
        // repeat count. The held key set above goes with it, since the accelerators look at the
        // keyboard state.
        PostMessageA(window, step.message, static_cast<WPARAM>(step.character), step.alt ? 0x20000001 : 1);
        // WM_QUIT is handed out only when no posted message is left, so the quit cannot overtake
        // the character. The 7 differs from the 0 of a real close and shows which quit ended the
        // loop.
        PostQuitMessage(7);  // ends this turn of the loop once the character is handled
        EXPECT_EQ(runMessageLoop(accelerators), 7);
        setAltHeld(false);
        std::vector<BoxRecord> boxes = watch.take();
        ASSERT_EQ(boxes.size(), step.opensAbout ? 1u : 0u);
        if (step.opensAbout) {
            EXPECT_EQ(boxes[0].caption, "ﾊﾞｰｼﾞｮﾝ情報");
        }
    }
    // Closing the window ends the loop with the quit code of its destruction.
    PostMessageA(window, WM_CLOSE, 0, 0);
    // The loop gets its 0 from the window's own destruction, as no quit is posted by the test this
    // time.
    EXPECT_EQ(runMessageLoop(accelerators), 0);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(StartupTest, AboutBoxClosesWithOkEnterEscapeAndTheCloseBox)
{
    ASSERT_EQ(createApp(""), 1);
    struct Way {
        const char *what;
        CloseBy by;
        int commandOrKey;
        INT_PTR result;
    };
    const Way ways[] = {
        {"OK", CloseBy::command, IDOK, IDOK},
        {"Enter", CloseBy::key, VK_RETURN, IDOK},
        {"Escape", CloseBy::key, VK_ESCAPE, IDCANCEL},
        {"close box", CloseBy::closeBox, 0, IDCANCEL},
    };
    for (const Way &way : ways) {
        SCOPED_TRACE(way.what);
        // closeBy selects the way the box is closed. The same number goes into both fields after
        // it, so the table needs one column for the command and the key.
        watch.closeBy = way.by;
        watch.closeCommand = way.commandOrKey;
        watch.closeKey = way.commandOrKey;
        DWORD start = GetTickCount();
        INT_PTR result = DialogBoxParamA(appState.instance, MAKEINTRESOURCEA(IDD_ABOUT), appState.mainWindow,
                                         aboutDialogProc, 0);
        // Well before the watchdog would have closed it.
        EXPECT_LT(GetTickCount() - start, 2000u);
        // Enter must act as the OK button, while Escape and the close box both return IDCANCEL.
        EXPECT_EQ(result, way.result);
    }
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].caption, "ﾊﾞｰｼﾞｮﾝ情報");
}

// Refuses the creation of the Nth scroll-bar control (counting from 1) on this thread.
int scrollBarToRefuse = 0;
// Counts across one start-up, so it has to go back to 0 before each case.
int scrollBarsSeen = 0;
HHOOK refusalHook = NULL;

// A thread's CBT hook sees each window before it is created, and a non-zero answer to
// HCBT_CREATEWND makes the creation fail. This is how the test brings about a failure that does
// not occur by itself.
LRESULT CALLBACK refuseScrollBar(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        LPCSTR name = reinterpret_cast<CBT_CREATEWNDA *>(lParam)->lpcs->lpszClass;
        // A class can be given as an atom instead of a name; its high word is 0 and it must not be
        // read as a string, so this test comes first. The counter stands last in the chain and so
        // advances for scroll bars only. As it is at least 1 by then, a scrollBarToRefuse of 0
        // refuses none.
        if (HIWORD(reinterpret_cast<uintptr_t>(name)) != 0 && _stricmp(name, "SCROLLBAR") == 0 &&
            ++scrollBarsSeen == scrollBarToRefuse)
            return 1;
    }
    return CallNextHookEx(refusalHook, code, wParam, lParam);
}

TEST_F(StartupTest, StartUpFailsWhenTheWindowOrABarCannotBeMade)
{
    struct Case {
        const char *what;
        const char *className;
        int refusedBar;
    };
    // Creation fails at three successive points: the window itself through an unknown class name,
    // then the first bar, then the second. Case 2 lets bar 1 through and refuses bar 2.
    const Case cases[] = {
        {"no main window", "NoSuchPelmoraClass", 0},
        {"no first bar", "Pelmora", 1},
        {"no second bar", "Pelmora", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        strcpy(windowClassName, c.className);
        scrollBarToRefuse = c.refusedBar;
        scrollBarsSeen = 0;
        refusalHook = SetWindowsHookExA(WH_CBT, refuseScrollBar, NULL, GetCurrentThreadId());
        EXPECT_EQ(initInstance(GetModuleHandleA(NULL), L"", SW_SHOWNORMAL), 0);
        // The hook and the class name outlive the case, so both are put back before the next
        // SetUp() and before any other test makes a window.
        UnhookWindowsHookEx(refusalHook);
        strcpy(windowClassName, "Pelmora");
        // With the class unknown there is no window at all; with a bar refused one may exist, but
        // it must not be visible.
        EXPECT_TRUE(appState.mainWindow == NULL || !IsWindowVisible(appState.mainWindow)) << "nothing is shown";
        EXPECT_TRUE(watch.takeExactly({}));
        TearDown();
        SetUp();
    }
}

// Windows of another process, found by its process id.
struct ProcessWindows {
    DWORD processId;
    std::vector<HWND> windows;
};

// Called by EnumWindows for each top-level window, with the ProcessWindows to fill passed as the
// context. It returns TRUE in every case, because FALSE would stop the enumeration.
BOOL CALLBACK collectWindow(HWND window, LPARAM context)
{
    ProcessWindows *found = reinterpret_cast<ProcessWindows *>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == found->processId)
        found->windows.push_back(window);
    return TRUE;
}

// Looks every 50 ms, so a limit of 30000 means up to 600 rounds, and returns NULL when they run
// out. A window must be visible to count: the main window exists hidden first, and taking it then
// would report it too early.
HWND waitForWindow(DWORD processId, const char *className, DWORD timeoutMs)
{
    for (DWORD waited = 0; waited < timeoutMs; waited += 50) {
        ProcessWindows found = {processId, {}};
        EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&found));
        for (HWND window : found.windows) {
            char name[64] = "";
            GetClassNameA(window, name, sizeof(name));
            if (strcmp(name, className) == 0 && IsWindowVisible(window))
                return window;
        }
        Sleep(50);
    }
    return NULL;
}

// A started program, ended and released on every way out of a test.
struct ChildProcess {
    // A zeroed record marks a process that was not started, which the destructor recognises by the
    // NULL handle.
    PROCESS_INFORMATION info = {};
    // Starts a whole command line, the program's own name first, as the system passes it on.
    bool start(std::wstring line)
    {
        // CreateProcessW may write into the command line it is given, so the line is taken by
        // value and passed as a writable buffer.
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        return CreateProcessW(NULL, &line[0], NULL, NULL, FALSE, 0, NULL, NULL, &startup, &info) != 0;
    }
    ~ChildProcess()
    {
        if (info.hProcess == NULL)
            return;
        // A wait of 0 only asks whether the process has ended. One that is still running, as after
        // a failed assertion, is terminated so that it does not outlive the test.
        if (WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(info.hProcess, 1);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
};

// Runs the built program as a separate process, so there is no appState to look at: the test sees
// only its windows, the text of the box and the exit code.
TEST(Program, ReportsAMissingFileBeforeItsWindowAndExitsWithZero)
{
    TestFolder folder("program start");
    std::string b = folder.file("b.bin", "bytes");
    std::string line = "\"" + programPath() + "\" \"" + folder.path + "\\missing.bin\" \"" + b + "\"";
    ChildProcess child;
    PROCESS_INFORMATION &process = child.info;
    ASSERT_TRUE(child.start(wideOf(line)));

    // #32770 is the system's window class for dialogs, which message boxes use too.
    HWND box = waitForWindow(process.dwProcessId, "#32770", 30000);
    ASSERT_NE(box, nullptr);
    HWND main = FindWindowA("Pelmora", "Pelmora");
    EXPECT_TRUE(main == NULL || !IsWindowVisible(main)) << "the box comes before the window is shown";
    BoxRecord record = readBox(box);
    EXPECT_EQ(record.caption, errorCaption);
    EXPECT_EQ(record.text, openFailureText);
    PostMessageA(box, WM_COMMAND, IDOK, 0);

    main = waitForWindow(process.dwProcessId, "Pelmora", 30000);
    ASSERT_NE(main, nullptr);
    char title[100] = "";
    GetWindowTextA(main, title, sizeof(title));
    EXPECT_STREQ(title, "Pelmora");
    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);
    // Starts at 99 so that a failed query cannot pass for the expected 0. The wait above comes
    // first because a running process has no exit code of its own yet.
    DWORD code = 99;
    GetExitCodeProcess(process.hProcess, &code);
    EXPECT_EQ(code, 0u);
}

// The program itself, started as Explorer or cmd.exe starts it: the system gives it the line in
// UTF-16, and the names in it that code page 932 lacks load by their short form, not as the
// files their best-fit names would be (the decoys beside them). The loads show in the recent
// list that the program saves as it closes.
TEST(Program, TakesItsFilesFromTheWideCommandLineNotByTheirBestFitNames)
{
    std::wstring folder = wideOf(TestFolder("program wide names").path);
    // In code page 932 the best fit of é is e, and that of the yen sign is the backslash. A lossy
    // conversion would therefore open cafe.bin, or b.bin inside a folder named a, which is where
    // the decoys lie.
    const std::wstring accented = folder + L"\\café.bin", yen = folder + L"\\a¥b.bin";
    writeFile(accented, "accented");
    writeFile(folder + L"\\cafe.bin", "decoy of the accented name");
    writeFile(yen, "yen");
    writeFile(folder + L"\\a\\b.bin", "decoy of the yen name");
    // Paths from an earlier save would stand in the recent list too and change both the count and
    // the first lines compared below.
    removeSettingsFiles();

    ChildProcess child;
    PROCESS_INFORMATION &process = child.info;
    ASSERT_TRUE(child.start(L"\"" + wideOf(programPath()) + L"\" \"" + accented + L"\" \"" + yen + L"\""));
    HWND main = waitForWindow(process.dwProcessId, "Pelmora", 30000);
    ASSERT_NE(main, nullptr) << "the window comes up with no box before it";
    PostMessageA(main, WM_CLOSE, 0, 0);
    ASSERT_EQ(WaitForSingleObject(process.hProcess, 30000), WAIT_OBJECT_0);

    // The count, then the paths oldest first.
    std::string saved = contentsOf(systemSettingsFile());
    std::string expected = "2\r\n" + ansiShortPathOf(accented) + "\r\n" + ansiShortPathOf(yen) + "\r\n";
    // Compares just the head of the file, since the option lines after the paths are no concern of
    // this test. A shorter file gives a shorter substring and fails.
    EXPECT_EQ(saved.substr(0, expected.size()), expected);
    // No fixture cleans up after this test, so it removes the settings that the program has saved.
    removeSettingsFiles();
}

}  // namespace
