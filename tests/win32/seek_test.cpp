// The go-to and find commands: the dialogs driven as a user fills them, the boxes they give, the
// row, frame and caption each jump leaves, F3 and Shift+F3, the keys from the list window, and the
// list's selection after each jump.
#include "tests/win32/display_harness.h"

#include <commctrl.h>
#include <stdio.h>

#include "app/command_ids.h"
#include "navigate/find_command.h"

namespace {

// Drives the go-to and find dialogs through the watch: each step runs on the dialog when it is
// ready for the next press (as it opens, and again after each box it shows has closed); with no
// step left the dialog is cancelled.
struct DialogDriver {
    std::vector<std::function<void(HWND)>> steps;
    size_t next = 0;
    std::vector<std::wstring> boxTexts;  // the message boxes' texts, read by the wide call
    std::vector<std::string> boxOwners;  // "dialog", "main window" or "other", as each box opened
    // After each box a dialog showed: whether the dialog stayed open with its whole text selected
    // and focused.
    std::vector<bool> keptOpen;
    bool listHeld = true;  // the list window was disabled whenever a dialog was ready
    int dialogsOpened = 0;
    // The first press as the dialog opens, before the keys' releases reach its loop, rather
    // than once it is on screen.
    bool atOnce = false;
};
DialogDriver *driver = nullptr;
const UINT resumeMessage = WM_APP + 0x39;

int editOf(HWND window)
{
    if (window == NULL)
        return 0;
    if (GetDlgItem(window, IDC_GO_TO_TEXT) != NULL)
        return IDC_GO_TO_TEXT;
    if (GetDlgItem(window, IDC_FIND_TEXT) != NULL)
        return IDC_FIND_TEXT;
    return 0;
}

void stepOn(HWND dialog)
{
    HWND list = appState.differenceList.window;
    if (list != NULL && IsWindowEnabled(list))
        driver->listHeld = false;
    if (driver->next < driver->steps.size())
        driver->steps[driver->next++](dialog);
    else
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void onBox(HWND box)
{
    if (editOf(box) != 0) {
        ++driver->dialogsOpened;
        if (driver->atOnce)
            stepOn(box);
        else
            whenShown(box, stepOn);  // the first press once the dialog is on screen, as a user's
        return;
    }
    wchar_t text[1000] = L"";
    GetDlgItemTextW(box, 0xFFFF, text, 1000);
    driver->boxTexts.push_back(text);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    HWND owner = GetWindow(box, GW_OWNER);
    driver->boxOwners.push_back(editOf(owner) != 0 ? "dialog" : owner == appState.mainWindow ? "main window" : "other");
    if (editOf(owner) != 0)
        PostMessageA(owner, resumeMessage, 0, 0);  // taken once the box's loop has ended
}

LRESULT CALLBACK resumeHook(int code, WPARAM wParam, LPARAM lParam)
{
    MSG *message = reinterpret_cast<MSG *>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == resumeMessage && driver != nullptr) {
        HWND dialog = message->hwnd;
        HWND edit = GetDlgItem(dialog, editOf(dialog));
        DWORD start = 0, end = 0;
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        bool whole = start == 0 && end == static_cast<DWORD>(GetWindowTextLengthW(edit));
        driver->keptOpen.push_back(IsWindowVisible(dialog) && whole && GetFocus() == edit);
        message->message = WM_NULL;
        stepOn(dialog);
    }
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// Types the text, picks the radio buttons and the case box (0 leaves each as it is), then presses
// the button.
std::function<void(HWND)> fillIn(const std::wstring &text, std::vector<int> radios, int button, int matchCase = -1)
{
    return [text, radios, button, matchCase](HWND dialog) {
        SetDlgItemTextW(dialog, editOf(dialog), text.c_str());
        for (int radio : radios) {
            int first = radio <= IDC_GO_TO_DECIMAL ? IDC_GO_TO_HEX
                        : radio <= IDC_FIND_UTF16  ? IDC_FIND_HEX
                                                   : IDC_FIND_FIRST;
            int last = radio <= IDC_GO_TO_DECIMAL ? IDC_GO_TO_DECIMAL : radio <= IDC_FIND_UTF16 ? IDC_FIND_UTF16 : IDC_FIND_BOTH;
            CheckRadioButton(dialog, first, last, radio);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(radio, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, radio)));
        }
        if (matchCase >= 0)
            CheckDlgButton(dialog, IDC_FIND_MATCH_CASE, matchCase ? BST_CHECKED : BST_UNCHECKED);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
    };
}

std::string captionNow()
{
    char text[200] = "";
    GetWindowTextA(appState.mainWindow, text, sizeof(text));
    return text;
}

std::string utf8Of(const std::wstring &wide)
{
    char out[3000] = "";
    WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, out, sizeof(out), NULL, NULL);
    return out;
}

std::vector<int> listSelection()
{
    std::vector<int> rows;
    HWND view = appState.differenceList.listView;
    for (int row = ListView_GetNextItem(view, -1, LVNI_SELECTED); row >= 0; row = ListView_GetNextItem(view, row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

const ExpectedBox goToDialogBox = {"指定位置へ移動", "位置(&P):", MB_OKCANCEL | MB_DEFBUTTON1};
const ExpectedBox findDialogBox = {"検索", "検索する値(&F):", MB_OKCANCEL | MB_DEFBUTTON1};

// The pair the find runs over: both start with "PK\3\4"; the rest is filler that none of the
// values recur in.
struct FindPair {
    std::string one, two;
    FindPair() : one(3000, ' '), two(2500, ' ')
    {
        for (std::string *s : {&one, &two})
            for (size_t k = 0; k < s->size(); ++k)
                (*s)[k] = static_cast<char>(0x20 + (k * 7) % 13);
        for (std::string *s : {&one, &two})
            s->replace(0, 4, "PK\3\4");
        one.replace(14, 5, "1.4.2");        // across the end of row 0
        one.replace(600, 7, "VERSION");
        one.replace(1500, 4, "\x95\x5C\x8E\xA6");  // 表示 in code page 932
        one.replace(2800, 5, "1.4.2");      // past the view
        two.replace(700, 7, "version");
        two.replace(1000, 2, "\x5C\xD5");   // 한 (U+D55C) in UTF-16LE
        two.replace(1500, 5, "1.4.2");
        two[2499] = '\x7F';                 // the last byte
    }
};

struct SeekTest : DisplayFixture {
    DialogDriver drive;
    HHOOK hook = NULL;

    void SetUp() override
    {
        DisplayFixture::SetUp();
        driver = &drive;
        watch.closeBy = CloseBy::byHook;
        watch.onOpen = onBox;
        hook = SetWindowsHookExA(WH_GETMESSAGE, resumeHook, NULL, GetCurrentThreadId());
    }
    void TearDown() override
    {
        UnhookWindowsHookEx(hook);
        driver = nullptr;
        DisplayFixture::TearDown();
    }
    // The dialog's presses for the next command, and nothing left of the last.
    void script(std::vector<std::function<void(HWND)>> steps)
    {
        drive.steps = std::move(steps);
        drive.next = 0;
        drive.boxTexts.clear();
        drive.boxOwners.clear();
        drive.keptOpen.clear();
    }
    void loadFindPair()
    {
        FindPair pair;
        setClientSize(801, 601);
        loadPane(0, "one.bin", pair.one);
        loadPane(1, "two.bin", pair.two);
        repaint();
    }
    RECT paneLeftOfBar(int which) const
    {
        RECT r = paneRect(which);
        r.right = appState.panes[which].textArea.right;
        return r;
    }
    // The byte framed in exactly the panes given (bit 0 pane 1, bit 1 pane 2) that show it,
    // nothing else framed, and its row at the top of the leading pane as far as the bar lets it.
    void expectFramed(uint32_t at, unsigned panes)
    {
        Capture shot = captureClient(appState.mainWindow);
        Capture plain = unframedCapture();
        const ShownCell none = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
        std::vector<ShownCell> cells = {panes & 1u ? shownCell(0, at) : none, panes & 2u ? shownCell(1, at) : none};
        for (int which = 0; which < 2; ++which) {
            if (panes & (1u << which) && at < appState.panes[which].size) {
                EXPECT_GT(cells[static_cast<size_t>(which)].box.right, 0) << "pane " << which + 1 << " shows the byte";
            }
            EXPECT_EQ(frameMismatches(shot, plain, cells, paneLeftOfBar(which)), 0) << "the frame in pane " << which + 1;
        }
        int lead = appState.leadingPane();
        const Pane &pane = appState.panes[lead];
        int rows = static_cast<int>((pane.size + 15) / 16);
        int top = std::min(static_cast<int>(at / 16), std::max(0, rows - pane.visibleRows));
        EXPECT_EQ(firstRow(lead), top);
    }
};

std::string positionCaption(uint32_t at)
{
    char text[100];
    snprintf(text, sizeof(text), "Pelmora - 位置 0x%08X", at);
    return text;
}

TEST_F(SeekTest, EachGoToTextGivesItsRowFrameAndCaptionOrItsBox)
{
    // Pane 1 is the longer file; the pair differs from 0x8003 on for 5 bytes.
    std::string one = patternBytes(0x12345, 7);
    std::string two = one.substr(0, 0x10000);
    for (int k = 0; k < 5; ++k)
        two[0x8003 + k] = static_cast<char>(two[0x8003 + k] ^ 0x41);
    setClientSize(801, 601);
    loadPane(0, "one.bin", one);
    loadPane(1, "two.bin", two);
    repaint();
    sendCommand(IDM_DIFFERENCE_LIST);
    ASSERT_NE(appState.differenceList.window, static_cast<HWND>(NULL));
    const std::string range = "位置は 0 から 0x00012344 までで指定してください(① 74,565 バイト、② 65,536 バイト)。";
    const std::string hexBox = "位置を 16 進数で入力してください。";
    const std::string decimalBox = "位置を 10 進数で入力してください。";
    struct Case {
        const wchar_t *text;
        int radio;            // 0 as the dialog holds it
        long long position;   // -1: the dialog stays with the box
        unsigned framed;
        std::string box;
    };
    const Case cases[] = {
        {L"1A2C", IDC_GO_TO_HEX, 0x1A2C, 3, ""},
        {L"1000", IDC_GO_TO_DECIMAL, 1000, 3, ""},
        {L"0x100", 0, 0x100, 3, ""},                   // the radio still on decimal: "0x" makes it hex
        {L"FFh", 0, 0xFF, 3, ""},
        {L"+10", 0, 0x109, 3, ""},                     // decimal, from the current byte
        {L"-0x9", 0, 0x100, 3, ""},
        {L" 1,000 ", 0, 1000, 3, ""},
        {L"1_0000", IDC_GO_TO_HEX, 0x10000, 1, ""},   // past the shorter file: pane 1 alone shows it
        {L"8005", 0, 0x8005, 3, ""},                   // a differing byte: the list selects its span
        {L"12344", 0, 0x12344, 1, ""},                 // the longer file's last byte
        {L"12345", 0, -1, 0, range},                   // one past it
        {L"100000000", 0, -1, 0, range},               // 2^32
        {L"-12345", 0, -1, 0, range},                  // a step below 0
        {L"", 0, -1, 0, hexBox},
        {L"1A", IDC_GO_TO_DECIMAL, -1, 0, decimalBox},  // letters in decimal
        {L"-12344", IDC_GO_TO_HEX, 0, 3, ""},          // back to the first byte
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(utf8Of(c.text));
        std::string before = captionNow();
        script({c.radio != 0 ? fillIn(c.text, {c.radio}, IDOK) : fillIn(c.text, {}, IDOK)});
        int openedBefore = drive.dialogsOpened;
        sendCommand(IDM_GO_TO);
        EXPECT_EQ(drive.dialogsOpened, openedBefore + 1) << "the dialog opened once for this text";
        if (c.position < 0) {
            EXPECT_TRUE(watch.takeExactly({goToDialogBox, {"指定位置へ移動", c.box, MB_OK | MB_ICONWARNING | MB_DEFBUTTON1}}));
            EXPECT_EQ(drive.keptOpen, std::vector<bool>{true}) << "the dialog stays with the text selected";
            EXPECT_EQ(captionNow(), before) << "nothing moves";
            continue;
        }
        EXPECT_TRUE(watch.takeExactly({goToDialogBox}));
        uint32_t at = static_cast<uint32_t>(c.position);
        EXPECT_EQ(captionNow(), positionCaption(at));
        expectFramed(at, c.framed);
        EXPECT_EQ(listSelection(), at >= 0x8003 && at < 0x8008 ? std::vector<int>{0} : std::vector<int>{})
            << "the list selects the span that holds a differing position, and nothing elsewhere";
    }
    EXPECT_TRUE(drive.listHeld) << "the list window takes no input while the dialog is open";
    EXPECT_TRUE(IsWindowEnabled(appState.differenceList.window)) << "and takes it again afterwards";

    // F8 and Shift+F8 step on from the row the go-to made current.
    script({fillIn(L"50", {IDC_GO_TO_HEX}, IDOK)});
    sendCommand(IDM_GO_TO);
    EXPECT_TRUE(watch.takeExactly({goToDialogBox}));
    sendCommand(IDM_NEXT_DIFFERENCE);
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00008003");
    EXPECT_EQ(firstRow(0), 0x800);
    script({fillIn(L"+0x10", {}, IDOK)});
    sendCommand(IDM_GO_TO);
    EXPECT_TRUE(watch.takeExactly({goToDialogBox}));
    EXPECT_EQ(captionNow(), positionCaption(0x8013));
    sendCommand(IDM_PREVIOUS_DIFFERENCE);
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00008003");

    // Cancel leaves everything as it was, and the dialog holds the last text given.
    std::wstring held;
    script({[&held](HWND dialog) {
        wchar_t text[100] = L"";
        GetDlgItemTextW(dialog, IDC_GO_TO_TEXT, text, 100);
        held = text;
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }});
    sendCommand(IDM_GO_TO);
    EXPECT_TRUE(watch.takeExactly({goToDialogBox}));
    EXPECT_EQ(held, L"+0x10");
    EXPECT_EQ(captionNow(), "Pelmora - 相違点 0x00008003");
}

TEST_F(SeekTest, WithBothPanesEmptyTheBoxSaysSoAndTheDialogStays)
{
    for (int command : {IDM_GO_TO, IDM_FIND}) {
        script({fillIn(L"10", {}, IDOK)});
        sendCommand(command);
        const char *caption = command == IDM_GO_TO ? "指定位置へ移動" : "検索";
        EXPECT_TRUE(watch.takeExactly({command == IDM_GO_TO ? goToDialogBox : findDialogBox,
                                       {caption, "比較内容が未設定です。", MB_OK | MB_ICONINFORMATION | MB_DEFBUTTON1}}));
        EXPECT_EQ(drive.keptOpen, std::vector<bool>{true}) << "the dialog stays with the text selected";
        EXPECT_EQ(captionNow(), "Pelmora");
    }
}

// Each dialog's edit box is a Unicode window: on Windows an ANSI one keeps its text in code page
// 932, best-fitted as it is typed, so Hangul and emoji never reach the search. (Wine's own edit
// control keeps UTF-16 either way; only the window's kind tells.)
TEST_F(SeekTest, EachDialogsEditBoxIsAUnicodeWindow)
{
    loadFindPair();
    struct Case {
        const char *what;
        int command;
        ExpectedBox dialog;
        int edit;
    };
    const Case cases[] = {{"go to", IDM_GO_TO, goToDialogBox, IDC_GO_TO_TEXT},
                          {"find", IDM_FIND, findDialogBox, IDC_FIND_TEXT}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        int unicode = -1;
        int edit = c.edit;
        script({[&unicode, edit](HWND dialog) {
            unicode = IsWindowUnicode(GetDlgItem(dialog, edit)) ? 1 : 0;
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }});
        sendCommand(c.command);
        EXPECT_TRUE(watch.takeExactly({c.dialog}));
        EXPECT_EQ(unicode, 1);
    }
}

// The list's row of each span of differing positions of the pair.
int spanRowOf(uint32_t at)
{
    const uint32_t starts[] = {14, 600, 700, 1000, 1500, 2499};
    const uint32_t ends[] = {19, 607, 707, 1002, 1505, 2500};
    for (int k = 0; k < 6; ++k)
        if (at >= starts[k] && at < ends[k])
            return k;
    return -1;
}

TEST_F(SeekTest, FindForwardAndBackThenF3AndShiftF3FromEachMatch)
{
    loadFindPair();
    sendCommand(IDM_DIFFERENCE_LIST);
    ASSERT_EQ(appState.differenceList.rows, 6u);
    const int sjis = IDC_FIND_SHIFT_JIS, utf16 = IDC_FIND_UTF16, hex = IDC_FIND_HEX;
    const int both = IDC_FIND_BOTH, first = IDC_FIND_FIRST, second = IDC_FIND_SECOND;
    const std::wstring hexBox = L"16 進数 (0-9、A-F) を 2 桁ずつ入力してください(例: 50 4B 03 04)。";
    const std::wstring sjisBox = L"シフト JIS で表せない文字が含まれています。";
    struct Step {
        const char *what;
        int command;                                // IDM_FIND with its presses, or F3 / Shift+F3
        std::vector<std::function<void(HWND)>> presses;
        long long position;                         // -1: nothing moves
        unsigned panes;
        std::vector<std::wstring> boxes;            // the message boxes, in order
    };
    const Step steps[] = {
        {"a match at 0 in both", IDM_FIND, {fillIn(L"50 4B 03 04", {hex, both}, IDOK)}, 0, 3, {}},
        {"F3: none after it", IDM_FIND_NEXT, {}, -1, 0, {L"「50 4B 03 04」は見つかりませんでした。"}},
        {"across a row's end, only in 1", IDM_FIND, {fillIn(L"1.4.2", {sjis}, IDOK, 1)}, 14, 1, {}},
        {"F3: in 2", IDM_FIND_NEXT, {}, 1500, 2, {}},
        {"F3: past the view", IDM_FIND_NEXT, {}, 2800, 1, {}},
        {"F3: none further", IDM_FIND_NEXT, {}, -1, 0, {L"「1.4.2」は見つかりませんでした。"}},
        {"Shift+F3", IDM_FIND_PREVIOUS, {}, 1500, 2, {}},
        {"Shift+F3 again", IDM_FIND_PREVIOUS, {}, 14, 1, {}},
        {"Shift+F3: none before", IDM_FIND_PREVIOUS, {}, -1, 0, {L"「1.4.2」は見つかりませんでした。"}},
        {"the case matched", IDM_FIND, {fillIn(L"version", {sjis, both}, IDOK, 1)}, 700, 2, {}},
        {"either case, back", IDM_FIND, {fillIn(L"version", {}, IDC_FIND_PREVIOUS, 0)}, 600, 1, {}},
        {"either case, in 2 alone", IDM_FIND, {fillIn(L"VERSION", {second}, IDOK)}, 700, 2, {}},
        {"a character that code page 932 lacks, then the same as UTF-16LE", IDM_FIND,
         {fillIn(L"\xD55C", {sjis, both}, IDOK), fillIn(L"\xD55C", {utf16}, IDOK)}, 1000, 2, {sjisBox}},
        {"characters that code page 932 would best-fit (e acute as e, the yen sign as 5C)", IDM_FIND,
         {fillIn(L"caf\u00E9", {sjis, both}, IDOK), fillIn(L"\u00A5", {}, IDOK)}, -1, 0, {sjisBox, sjisBox}},
        {"a Shift JIS text: none back, then forward", IDM_FIND,
         {fillIn(L"表示", {sjis}, IDC_FIND_PREVIOUS), fillIn(L"表示", {}, IDOK)}, 1500, 1,
         {L"「表示」は見つかりませんでした。"}},
        {"the last byte, in 2", IDM_FIND, {fillIn(L"7F", {hex, first}, IDOK), fillIn(L"7F", {second}, IDOK)}, 2499, 2,
         {L"「7F」は見つかりませんでした。"}},
        {"Shift+F3 from the last byte", IDM_FIND_PREVIOUS, {}, -1, 0, {L"「7F」は見つかりませんでした。"}},
        {"no byte sequences, then cancelled", IDM_FIND, {fillIn(L"4D 5", {hex}, IDOK), fillIn(L"G1", {}, IDOK)}, -1, 0,
         {hexBox, hexBox}},
        {"F3 repeats the last search that ran", IDM_FIND_PREVIOUS, {}, -1, 0, {L"「7F」は見つかりませんでした。"}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        std::string before = captionNow();
        std::vector<int> selectedBefore = listSelection();
        script(step.presses);
        sendCommand(step.command);
        std::vector<BoxRecord> came = watch.take();
        size_t dialogs = step.command == IDM_FIND ? 1 : 0;
        ASSERT_EQ(came.size(), dialogs + step.boxes.size());
        if (dialogs != 0) {
            EXPECT_TRUE(sameBoxes({came[0]}, {findDialogBox}));
        }
        EXPECT_EQ(drive.boxTexts.size(), step.boxes.size());
        for (size_t k = 0; k < step.boxes.size() && k < drive.boxTexts.size(); ++k) {
            EXPECT_EQ(utf8Of(drive.boxTexts[k]), utf8Of(step.boxes[k]));
            const BoxRecord &box = came[dialogs + k];
            EXPECT_EQ(box.caption, "検索");
            UINT icon = drive.boxTexts[k].find(L"見つかりません") != std::wstring::npos ? MB_ICONINFORMATION : MB_ICONWARNING;
            EXPECT_EQ(box.style, MB_OK | icon | MB_DEFBUTTON1) << describeBox(box);
            EXPECT_EQ(drive.boxOwners[k], dialogs != 0 ? "dialog" : "main window")
                << "a box belongs to the dialog while it is open, else to the main window";
        }
        if (dialogs != 0) {
            EXPECT_EQ(drive.keptOpen, std::vector<bool>(step.boxes.size(), true)) << "the dialog stays open with each box";
        }
        if (step.position < 0) {
            EXPECT_EQ(captionNow(), before) << "nothing moves";
            EXPECT_EQ(listSelection(), selectedBefore);
            continue;
        }
        uint32_t at = static_cast<uint32_t>(step.position);
        char caption[100];
        snprintf(caption, sizeof(caption), "Pelmora - 検索 0x%08X (%s)", at,
                 step.panes == 3 ? "①②" : step.panes == 1 ? "①" : "②");
        EXPECT_EQ(captionNow(), caption);
        expectFramed(at, step.panes);
        int row = spanRowOf(at);
        EXPECT_EQ(listSelection(), row >= 0 ? std::vector<int>{row} : std::vector<int>{});
    }
    EXPECT_TRUE(drive.listHeld);

    // The dialog holds what it was last given in this run; with its value cleared it cannot search.
    struct Held {
        std::wstring text;
        bool hexKind = false, caseChecked = true, caseEnabled = true, second = false;
        bool searchable = false, clearedSearchable = true;
    } held;
    script({[&held](HWND dialog) {
        wchar_t text[300] = L"";
        GetDlgItemTextW(dialog, IDC_FIND_TEXT, text, 300);
        held.text = text;
        held.hexKind = IsDlgButtonChecked(dialog, IDC_FIND_HEX) == BST_CHECKED;
        held.caseChecked = IsDlgButtonChecked(dialog, IDC_FIND_MATCH_CASE) == BST_CHECKED;
        held.caseEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_FIND_MATCH_CASE)) != 0;
        held.second = IsDlgButtonChecked(dialog, IDC_FIND_SECOND) == BST_CHECKED;
        held.searchable = IsWindowEnabled(GetDlgItem(dialog, IDOK)) && IsWindowEnabled(GetDlgItem(dialog, IDC_FIND_PREVIOUS));
        SetDlgItemTextW(dialog, IDC_FIND_TEXT, L"");
        held.clearedSearchable = IsWindowEnabled(GetDlgItem(dialog, IDOK)) || IsWindowEnabled(GetDlgItem(dialog, IDC_FIND_PREVIOUS));
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }});
    sendCommand(IDM_FIND);
    EXPECT_TRUE(watch.takeExactly({findDialogBox}));
    EXPECT_EQ(utf8Of(held.text), "G1");
    EXPECT_TRUE(held.hexKind);
    EXPECT_FALSE(held.caseChecked) << "as last cleared";
    EXPECT_FALSE(held.caseEnabled) << "the case counts for text only";
    EXPECT_TRUE(held.second);
    EXPECT_TRUE(held.searchable);
    EXPECT_FALSE(held.clearedSearchable);
}

std::vector<HCURSOR> cursorsAtSearches;
void recordCursor()
{
    cursorsAtSearches.push_back(GetCursor());
}

TEST_F(SeekTest, EachSearchRunsUnderTheWaitCursorAndPutsTheCursorBack)
{
    loadFindPair();
    const HCURSOR wait = LoadCursorA(NULL, IDC_WAIT);
    const HCURSOR before = LoadCursorA(NULL, IDC_CROSS);
    SetCursor(before);
    cursorsAtSearches.clear();
    findSeam.searching = recordCursor;
    script({fillIn(L"1.4.2", {IDC_FIND_SHIFT_JIS}, IDOK)});
    sendCommand(IDM_FIND);
    EXPECT_EQ(GetCursor(), before) << "after the dialog's search";
    sendCommand(IDM_FIND_NEXT);
    EXPECT_EQ(GetCursor(), before) << "after F3";
    findSeam.searching = nullptr;
    EXPECT_TRUE(watch.takeExactly({findDialogBox}));
    EXPECT_EQ(cursorsAtSearches, std::vector<HCURSOR>({wait, wait}));
    EXPECT_EQ(captionNow(), "Pelmora - 検索 0x000005DC (②)");
}

TEST_F(SeekTest, TheKeysWorkFromTheMainWindowAndFromTheListWindow)
{
    loadFindPair();
    drive.atOnce = true;
    for (bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "the list window active" : "the main window active");
        appState.lastFind = FindRequest{};
        script({fillIn(L"0", {IDC_GO_TO_HEX}, IDOK)});
        sendCommand(IDM_GO_TO);
        EXPECT_TRUE(watch.takeExactly({goToDialogBox}));
        if (fromList)
            sendCommand(IDM_DIFFERENCE_LIST);
        // Before each key the window it is pressed in is brought to the front again: a dialog
        // that closes activates its owner, the main window.
        auto press = [fromList](WORD key, WORD modifier) {
            HWND window = fromList ? appState.differenceList.window : appState.mainWindow;
            SetForegroundWindow(window);
            SetFocus(fromList ? appState.differenceList.listView : NULL);
            EXPECT_EQ(GetActiveWindow(), window) << "the window the key is pressed in is active";
            if (fromList) {
                EXPECT_EQ(GetFocus(), appState.differenceList.listView);
            }
            pressKey(key, modifier);
        };
        // With no search yet in this run, F3 opens the dialog.
        script({fillIn(L"1.4.2", {IDC_FIND_SHIFT_JIS, IDC_FIND_BOTH}, IDOK)});
        press(VK_F3, 0);
        EXPECT_TRUE(watch.takeExactly({findDialogBox}));
        EXPECT_EQ(captionNow(), "Pelmora - 検索 0x0000000E (①)");
        press(VK_F3, 0);
        EXPECT_EQ(captionNow(), "Pelmora - 検索 0x000005DC (②)");
        press(VK_F3, VK_SHIFT);
        EXPECT_EQ(captionNow(), "Pelmora - 検索 0x0000000E (①)");
        script({fillIn(L"version", {}, IDOK, 0)});
        press('F', VK_CONTROL);
        EXPECT_TRUE(watch.takeExactly({findDialogBox}));
        EXPECT_EQ(captionNow(), "Pelmora - 検索 0x00000258 (①)");
        script({fillIn(L"5DC", {IDC_GO_TO_HEX}, IDOK)});
        press('G', VK_CONTROL);
        EXPECT_TRUE(watch.takeExactly({goToDialogBox}));
        EXPECT_EQ(captionNow(), positionCaption(0x5DC));
        if (fromList) {
            EXPECT_EQ(listSelection(), std::vector<int>{4}) << "the span that holds 0x5DC";
            EXPECT_TRUE(IsWindowEnabled(appState.differenceList.window));
            DestroyWindow(appState.differenceList.window);
        }
    }
    EXPECT_EQ(drive.dialogsOpened, 8);
    EXPECT_TRUE(drive.listHeld);
}

}  // namespace
