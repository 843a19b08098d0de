// The hook that reads and closes modal boxes, the application fixture and test files.
#include "tests/win32/harness.h"

#include <shellapi.h>
#include <shlobj.h>
#include <stdio.h>
#include <stdlib.h>

#include "app/command_ids.h"
#include "tests/win32/alloc_seam.h"

const char openFailureText[] = "存在しないファイル、またはフォルダが指定されました。";
const char tooLargeText[] = "指定したファイルのサイズが大きすぎます。";
const char outOfMemoryText[] = "メモリが不足しているため、ファイルを読み込めませんでした。";
const char errorCaption[] = "エラー";

namespace {

// Windows hands the two hooks no pointer of ours, so they find the watch through this variable.
// There is one slot: a second live ModalWatch would take it over. While it is null both hooks only
// pass their calls on.
ModalWatch *activeWatch = nullptr;
HHOOK hook = NULL;
HHOOK messageHook = NULL;
// Posted to a box as it is recorded, ahead of anything the test posts: by the time the box's
// loop takes it, the box has finished its own set-up.
const UINT settleMessage = WM_APP + 0x5E1;

// Runs each time this thread takes or peeks at a posted message, also inside the loop of a modal
// box, where the test's own code has no turn.
LRESULT CALLBACK getMessageHook(int code, WPARAM wParam, LPARAM lParam)
{
    MSG *message = reinterpret_cast<MSG *>(lParam);
    // A message looked at with PM_NOREMOVE comes through here again later, so only its removal
    // from the queue counts.
    if (code == HC_ACTION && wParam == PM_REMOVE && message->message == settleMessage && activeWatch != nullptr) {
        activeWatch->settle(message->hwnd);
        // The hook may change the message before the caller sees it. As WM_NULL it reaches the box
        // without any effect.
        message->message = WM_NULL;
    }
    return CallNextHookEx(messageHook, code, wParam, lParam);
}

// HCBT_ACTIVATE comes while the box is still being brought up, before it has taken a message. It
// comes again at each later activation, which seize ignores by the property it leaves on the
// window.
LRESULT CALLBACK cbtHook(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && activeWatch != nullptr)
        activeWatch->seize(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(hook, code, wParam, lParam);
}

// The watchdog's view: a dialog still shown after a few seconds is closed by its Cancel
// command. It reads nothing, so it never waits on the test's thread. A dialog that a few more
// seconds of Cancel commands do not close (one that takes only OK, say) ends the test program
// at once, failed, rather than leaving it to hang until the run's time-out.
BOOL CALLBACK closeLingeringBox(HWND window, LPARAM watch)
{
    // The list of differences is a modeless window of the program's own, not a box.
    if (!IsWindowVisible(window) || !isDialogClass(window) || window == appState.differenceList.window)
        return TRUE;
    // The count is kept as a property of the window itself, so each dialog has its own and a
    // missing property reads as zero. With a look every 500 ms, the sixth comes about three
    // seconds after the dialog appears.
    uintptr_t looks = reinterpret_cast<uintptr_t>(GetPropA(window, "pelmora.looks")) + 1;
    SetPropA(window, "pelmora.looks", reinterpret_cast<HANDLE>(looks));
    // Equality, not >=, so that one dialog counts once however many Cancel commands follow.
    // TearDown fails the test when the count is not 0.
    if (looks == 6)
        ++reinterpret_cast<ModalWatch *>(watch)->rescued;
    // Posted rather than sent: this is the watchdog's thread, and a sent message would wait for
    // the test's thread to answer.
    if (looks >= 6)
        PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    // Ten looks after the first Cancel command, at 500 ms each: the five seconds the message
    // names.
    if (looks == 16) {
        char caption[200] = "";
        GetWindowTextA(window, caption, sizeof(caption));
        fprintf(stderr, "harness: the dialog \"%s\" ignored its Cancel command for five seconds; ending the test\n",
                caption);
        // TerminateProcess ends the process without flushing the C streams, so the message has to
        // be out before it.
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
    }
    return TRUE;
}

// The step waiting for its box. There is one slot, so a second whenShown before the first step has
// run replaces that step.
std::function<void(HWND)> shownStep;

// Timer messages come after every posted and paint message, so the box is shown and painted.
void CALLBACK runShownStep(HWND box, UINT, UINT_PTR id, DWORD)
{
    // A window timer repeats until it is killed. It goes before the step runs, since a step that
    // runs a message loop could otherwise be entered again.
    KillTimer(box, id);
    std::function<void(HWND)> step;
    // Emptied before the call, so the step may itself call whenShown without overwriting the
    // function that is running.
    step.swap(shownStep);
    if (step) {
        UpdateWindow(box);
        step(box);
    }
}

}  // namespace

// Returns at once; the step runs later from the message loop that serves the box, so some loop has
// to be running on this thread. Asking again for the same box restarts its timer, as the timer's
// number is the same.
void whenShown(HWND box, std::function<void(HWND)> step)
{
    shownStep = std::move(step);
    SetTimer(box, 0x5E1, 10, runShownStep);
}

// Hands over the recorded boxes and leaves the list empty, so a box taken by the test is not
// reported again by accountedFor.
std::vector<BoxRecord> ModalWatch::take()
{
    std::vector<BoxRecord> taken;
    taken.swap(untaken);
    for (const BoxRecord &box : taken)
        if (!box.settled)
            ADD_FAILURE() << "a box closed before its own loop ran, so its default button is unknown: "
                          << describeBox(box);
    return taken;
}

::testing::AssertionResult ModalWatch::takeExactly(const std::vector<ExpectedBox> &expected)
{
    return sameBoxes(take(), expected);
}

// For boxes that come too late for the test to take them, such as those opened while TearDown
// destroys the window. The declarations are used up by accountedFor.
void ModalWatch::declare(const ExpectedBox &box)
{
    declared.push_back(box);
}

::testing::AssertionResult ModalWatch::accountedFor()
{
    // Both lists are emptied here, the declared one by the swap and the recorded one by take, so
    // nothing is carried into a later check.
    std::vector<ExpectedBox> expected;
    expected.swap(declared);
    return sameBoxes(take(), expected,
                     "boxes that the test neither took nor declared (or declared ones that never came)");
}

// Records a box at its first activation, then queues what will close it. It runs inside the hook,
// before the box's loop, so everything it posts waits until that loop starts. The default button
// is not known yet and is filled in by settle.
void ModalWatch::seize(HWND box)
{
    if (!isDialogClass(box) || GetPropA(box, "pelmora.seen") != NULL || box == appState.differenceList.window)
        return;
    // Marked before anything else, so that a further activation, even one caused by onOpen, does
    // not record the box twice.
    SetPropA(box, "pelmora.seen", reinterpret_cast<HANDLE>(1));
    {
        AllocationPause pause;  // a failure armed by the test is meant for the program
        BoxRecord record = readBoxAsItStands(box);
        record.style = (record.style & ~static_cast<UINT>(MB_DEFMASK)) | unknownDefault;
        record.settled = false;
        untaken.push_back(record);
    }
    // Posted messages are taken in the order they were posted. This one goes ahead of onOpen and
    // the closing message, so the record is settled before the box can close; after them, take
    // would report the box as unsettled.
    PostMessageA(box, settleMessage, 0, 0);
    if (onOpen)
        onOpen(box);
    switch (closeBy) {
    case CloseBy::command:
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(closeCommand, BN_CLICKED), 0);
        break;
    case CloseBy::key:
        // The dialog's own loop turns the key into its default or cancel command.
        PostMessageA(box, WM_KEYDOWN, static_cast<WPARAM>(closeKey), 1);
        // The value of a real key release: repeat count 1, with the two top bits set for a key
        // that was down and is now going up.
        PostMessageA(box, WM_KEYUP, static_cast<WPARAM>(closeKey), 0xC0000001);
        break;
    case CloseBy::closeBox:
        PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    // Nothing is posted: onOpen has to see to the closing, or the watchdog does it and the test
    // fails for it.
    case CloseBy::byHook:
        break;
    }
}

// Completes the record of a box once its loop runs. If take has already emptied the list there is
// no match and nothing happens.
void ModalWatch::settle(HWND box)
{
    // Newest first, because Windows may give a new box the handle of one already closed; the older
    // record is also passed over as settled.
    for (auto record = untaken.rbegin(); record != untaken.rend(); ++record) {
        if (record->window != box || record->settled)
            continue;
        AllocationPause pause;
        record->style = (record->style & ~static_cast<UINT>(MB_DEFMASK)) | defaultButtonStyle(box);
        record->settled = true;
        checkKnownStyle(*record);
        return;
    }
}

// The thread's id is read here, on the test's thread; inside the lambda it would be the watchdog's
// own. The hooks cover this thread only, so boxes opened on other threads are not seen.
ModalWatch::ModalWatch() : threadId(GetCurrentThreadId())
{
    activeWatch = this;
    hook = SetWindowsHookExA(WH_CBT, cbtHook, NULL, threadId);
    messageHook = SetWindowsHookExA(WH_GETMESSAGE, getMessageHook, NULL, threadId);
    watchdog = std::thread([this] {
        while (!stopping) {
            Sleep(500);
            EnumThreadWindows(threadId, closeLingeringBox, reinterpret_cast<LPARAM>(this));
        }
    });
}

// The watchdog holds a pointer to this object, so it is joined before anything is taken down. It
// may be in its sleep, which makes the destructor wait up to half a second or so.
ModalWatch::~ModalWatch()
{
    stopping = true;
    watchdog.join();
    UnhookWindowsHookEx(hook);
    UnhookWindowsHookEx(messageHook);
    hook = NULL;
    messageHook = NULL;
    activeWatch = nullptr;
}

std::string systemSettingsFile()
{
    char folder[MAX_PATH] = "";
    UINT length = GetSystemDirectoryA(folder, sizeof(folder));
    // The call returns 0 on failure and the needed size when the buffer is too small, so both ends
    // are checked.
    EXPECT_TRUE(length > 0 && length < sizeof(folder));
    return std::string(folder) + "\\Pelmora.ini";
}

std::string userSettingsFolderName()
{
    char folder[MAX_PATH] = "";
    EXPECT_EQ(SHGetFolderPathA(NULL, CSIDL_APPDATA, NULL, SHGFP_TYPE_CURRENT, folder), S_OK);
    return std::string(folder) + "\\Pelmora";
}

std::string userSettingsFile()
{
    return userSettingsFolderName() + "\\Pelmora.ini";
}

// Makes a test start as on a first run. Files that do not exist make these calls fail, which is
// ignored.
void removeSettingsFiles()
{
    for (const std::string &path : {systemSettingsFile(), userSettingsFile()}) {
        // DeleteFile refuses a read-only file, so the attribute is cleared first.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
        // The name may belong to a folder or to a file; of the two calls, the one that does not
        // fit fails without effect.
        RemoveDirectoryA((path + ".new").c_str());
        DeleteFileA((path + ".new").c_str());
    }
    // Only an empty folder can be removed, so this comes after the files, and a folder holding
    // anything else stays.
    RemoveDirectoryA(userSettingsFolderName().c_str());
}

namespace {

// Brings appState back to its initial values. The panes are released with free, which runs no
// destructors, so each pane is cleared and its texts freed before the array goes. Before the first
// create, panes is null and only the reset matters.
void releaseApp()
{
    if (appState.panes != nullptr) {
        for (int i = 0; i < 2; ++i) {
            appState.panes[i].clear();
            free(appState.panes[i].modifiedText);
            free(appState.panes[i].accessedText);
            free(appState.panes[i].createdText);
        }
        free(appState.panes);
    }
    free(appState.settingsPath);
    appState = AppState{};
}

}  // namespace

void AppFixture::SetUp()
{
    removeSettingsFiles();
    SetUpKeepingSettings();
}

// For tests that put settings files in place before the application reads them; SetUp is this
// after removing those files.
void AppFixture::SetUpKeepingSettings()
{
    releaseApp();
    // A window class stays registered for the life of the process and a second registration of the
    // name fails, so this is done once for all tests.
    static bool registered = false;
    if (!registered) {
        HINSTANCE instance = GetModuleHandleA(NULL);
        LoadStringA(instance, IDS_APP_TITLE, windowTitle, sizeof(windowTitle));
        LoadStringA(instance, IDS_WINDOW_CLASS, windowClassName, sizeof(windowClassName));
        registerMainClass(instance);
        registered = true;
    }
}

// The window is destroyed before the state is released, as its closing still works on appState and
// may open boxes.
void AppFixture::TearDown()
{
    EXPECT_EQ(watch.rescued, 0) << "a box stayed open until the watchdog closed it";
    destroyApp();
    // After the destruction, so that the boxes of the settings save are counted as well.
    EXPECT_TRUE(watch.accountedFor());
    releaseApp();
}

int AppFixture::createApp(const std::string &commandLine)
{
    return createApp(wideOf(commandLine));
}

int AppFixture::createApp(const std::wstring &commandLine)
{
    return appState.create(GetModuleHandleA(NULL), commandLine.c_str());
}

// Converts from the ANSI code page, first measuring and then filling. Empty text, or bytes that
// are not valid in the code page, measure as 0 and give an empty string.
std::wstring wideOf(const std::string &text)
{
    int size = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), NULL, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), &wide[0], size);
    return wide;
}

void AppFixture::destroyApp()
{
    if (appState.mainWindow != NULL && IsWindow(appState.mainWindow))
        DestroyWindow(appState.mainWindow);
    // WM_DESTROY posted the quit message to this thread: take it out of the queue.
    MSG message;
    // Everything queued is dropped without being dispatched. A quit message left behind would end
    // the next message loop on this thread at once, such as the one in pressKey.
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
    }
}

// Leaves a folder without files from an earlier run. Folders that already exist make
// CreateDirectoryA fail, which is fine here; subfolders and their contents are kept.
TestFolder::TestFolder(const std::string &name) : path("C:\\pelmora-tests\\" + name)
{
    CreateDirectoryA("C:\\pelmora-tests", NULL);
    CreateDirectoryA(path.c_str(), NULL);
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((path + "\\" + found.cFileName).c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
}

std::string TestFolder::file(const std::string &name, const std::string &bytes) const
{
    std::string full = path + "\\" + name;
    writeFile(full, bytes);
    return full;
}

std::string TestFolder::sub(const std::string &name) const
{
    std::string full = path + "\\" + name;
    CreateDirectoryA(full.c_str(), NULL);
    return full;
}

// Writes only the tail, at the end of a file of the given length: with length 5000 and a tail of
// 1000 bytes it fills bytes 4000 to 4999. The tail must not be longer than the file, as the
// subtraction is unsigned.
std::string sparseFile(const TestFolder &folder, const std::string &name, uint64_t length, const std::string &tail)
{
    std::string path = folder.path + "\\" + name;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    EXPECT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER at;
    at.QuadPart = static_cast<LONGLONG>(length - tail.size());
    SetFilePointerEx(file, at, NULL, FILE_BEGIN);
    DWORD written = 0;
    if (!tail.empty())
        WriteFile(file, tail.data(), static_cast<DWORD>(tail.size()), &written, NULL);
    // After a tail the pointer is already here. With an empty tail nothing was written, and this
    // move with SetEndOfFile is what gives the file its length.
    at.QuadPart = static_cast<LONGLONG>(length);
    SetFilePointerEx(file, at, NULL, FILE_BEGIN);
    SetEndOfFile(file);
    CloseHandle(file);
    return path;
}

std::string shortPathOf(const std::string &path)
{
    char buffer[MAX_PATH] = "";
    GetShortPathNameA(path.c_str(), buffer, sizeof(buffer));
    return buffer;
}

SCROLLINFO barState(HWND bar)
{
    return readScrollInfo(bar, SIF_ALL);
}

std::string programPath()
{
    char self[MAX_PATH] = "";
    GetModuleFileNameA(NULL, self, sizeof(self));
    std::string path = self;
    // Keeps the folder with its backslash: C:\out\tests.exe becomes C:\out\Pelmora.exe. The
    // program has to lie beside the test program.
    return path.substr(0, path.find_last_of('\\') + 1) + "Pelmora.exe";
}

void writeFile(const std::string &path, const std::string &bytes)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    EXPECT_NE(file, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    if (!bytes.empty())
        WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, NULL);
    CloseHandle(file);
}

// Sent, so it returns when the command has been handled. A command that opens a modal box returns
// only after that box is closed, which is left to the ModalWatch.
void sendCommand(int id)
{
    SendMessageA(appState.mainWindow, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

UINT menuStateOf(int command)
{
    MENUITEMINFOA item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_STATE;
    EXPECT_TRUE(GetMenuItemInfoA(GetMenu(appState.mainWindow), static_cast<UINT>(command), FALSE, &item));
    return item.fState;
}

// One mark per item, in the order of the list and separated by blanks: c for checked, g for
// grayed, cg for both, ? added for any other state bit, - for none. A test can compare the whole
// menu with one string.
std::string optionMarks()
{
    const int items[] = {IDM_FACE_GOTHIC,         IDM_FACE_MINCHO,    IDM_SIZE_SMALL,  IDM_SIZE_MEDIUM,
                         IDM_SIZE_LARGE,          IDM_LAYOUT_SIDE_BY_SIDE, IDM_LAYOUT_STACKED,
                         IDM_SCROLL_LINK,         IDM_BACKGROUND,     IDM_FIT_TO_WIDTH};
    std::string marks;
    for (int item : items) {
        UINT state = menuStateOf(item);
        std::string mark;
        if (state & MFS_CHECKED)
            mark += "c";
        // MFS_GRAYED is made of two bits, so the whole value is compared.
        if ((state & MFS_GRAYED) == MFS_GRAYED)
            mark += "g";
        if (state & ~static_cast<UINT>(MFS_CHECKED | MFS_GRAYED))
            mark += "?";
        marks += (marks.empty() ? "" : " ") + (mark.empty() ? "-" : mark);
    }
    return marks;
}

// A drop as the shell hands it over: ANSI names after a DROPFILES header, in movable memory.
HDROP makeDrop(const std::vector<std::string> &names)
{
    // For a.bin and b.bin this is the 20 bytes of the header, 6 for each name with its null, and 2
    // to end the list: 34.
    size_t bytes = sizeof(DROPFILES) + 2;  // the list ends with an empty name
    for (const std::string &name : names)
        bytes += name.size() + 1;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto *header = static_cast<DROPFILES *>(GlobalLock(memory));
    // The offset of the first name from the start of the block. The block was zeroed, so the null
    // that ends the list is already there.
    header->pFiles = sizeof(DROPFILES);
    header->fWide = FALSE;
    char *at = reinterpret_cast<char *>(header) + sizeof(DROPFILES);
    for (const std::string &name : names) {
        memcpy(at, name.c_str(), name.size() + 1);
        at += name.size() + 1;
    }
    GlobalUnlock(memory);
    // The caller gets the memory; it is not freed here. A receiver that handles a drop frees it
    // with DragFinish.
    return static_cast<HDROP>(memory);
}

// As makeDrop, but sizes are counted in bytes while the writing position moves in characters,
// hence the factor in the sums and not in the step.
HDROP makeWideDrop(const std::vector<std::wstring> &names)
{
    size_t bytes = sizeof(DROPFILES) + 2 * sizeof(WCHAR);
    for (const std::wstring &name : names)
        bytes += (name.size() + 1) * sizeof(WCHAR);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    auto *header = static_cast<DROPFILES *>(GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    auto *at = reinterpret_cast<WCHAR *>(reinterpret_cast<char *>(header) + sizeof(DROPFILES));
    for (const std::wstring &name : names) {
        memcpy(at, name.c_str(), (name.size() + 1) * sizeof(WCHAR));
        at += name.size() + 1;
    }
    GlobalUnlock(memory);
    return static_cast<HDROP>(memory);
}

// The text in the ANSI code page, or a marker when a character has no exact counterpart there.
// Without WC_NO_BEST_FIT_CHARS a similar letter would be put in its place and the loss would go
// unnoticed.
std::string exactAnsi(const std::wstring &wide)
{
    BOOL usedDefault = FALSE;
    int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, NULL, 0, NULL, &usedDefault);
    if (size <= 0 || usedDefault)
        return "<none>";
    std::string ansi(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.c_str(), -1, &ansi[0], size, NULL, NULL);
    // The length -1 makes the size include the closing null, which is cut off here.
    ansi.resize(static_cast<size_t>(size) - 1);
    return ansi;
}

std::string ansiShortPathOf(const std::wstring &path)
{
    wchar_t shortPath[MAX_PATH] = L"";
    DWORD length = GetShortPathNameW(path.c_str(), shortPath, MAX_PATH);
    // A result of 0 is a failure, as for a path that does not exist; one of MAX_PATH or more is
    // the size that would have been needed, with no path stored.
    return length == 0 || length >= MAX_PATH ? "<no short form>" : exactAnsi(shortPath);
}

// The search starts at index 3, behind the root: for C:\a\b\f.bin it makes C:\a and then C:\a\b.
// Folders already there only make the call fail.
void writeFile(const std::wstring &path, const std::string &bytes)
{
    // Every folder on the way, from the drive's root down.
    for (size_t slash = path.find(L'\\', 3); slash != std::wstring::npos; slash = path.find(L'\\', slash + 1))
        CreateDirectoryW(path.substr(0, slash).c_str(), NULL);
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, NULL);
    CloseHandle(file);
}

// Reads at most the first 65536 bytes. An empty file gives an empty string, while one that cannot
// be opened, for instance because it is still open for writing, gives the marker.
std::string contentsOf(const std::string &path)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return "<missing>";
    std::string bytes(65536, '\0');
    DWORD read = 0;
    ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &read, NULL);
    CloseHandle(file);
    bytes.resize(read);
    return bytes;
}

std::vector<std::string> recentNow()
{
    std::vector<std::string> paths;
    for (int i = 0; i < appState.recent.used; ++i)
        paths.push_back(appState.recent.entries[static_cast<size_t>(i)].path);
    return paths;
}

SIZE iconSize(HICON icon)
{
    ICONINFO info = {};
    SIZE size = {0, 0};
    if (icon == NULL || !GetIconInfo(icon, &info))
        return size;
    BITMAP bitmap = {};
    GetObjectA(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    size.cx = bitmap.bmWidth;
    // An icon without a colour bitmap keeps both its masks in one bitmap, one above the other, so
    // a mask 64 high means an icon 32 high.
    size.cy = info.hbmColor ? bitmap.bmHeight : bitmap.bmHeight / 2;
    // GetIconInfo creates these bitmaps for the caller, who has to delete them; the icon itself is
    // not touched.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return size;
}

INPUT keyInput(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

namespace {

UINT keysLastKey = 0;

// Ends pressKey's loop with 7 when the last release is taken from the queue. WM_SYSKEYUP is the
// form a release takes with Alt held.
LRESULT CALLBACK endAfterLastKey(int code, WPARAM wParam, LPARAM lParam)
{
    const MSG *message = reinterpret_cast<const MSG *>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && (message->message == WM_KEYUP || message->message == WM_SYSKEYUP) &&
        message->wParam == keysLastKey)
        PostQuitMessage(7);
    return CallNextHookEx(NULL, code, wParam, lParam);
}

// A different exit code from the hook's 7, so pressKey can tell a time-out from keys that arrived.
void CALLBACK keysTimedOut(HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(8); }

}  // namespace

// Types a key as real input and runs the program's own message loop until it has been handled, so
// accelerators work as for a user. The modifier goes down first and up last; 0 means none.
void pressKey(WORD key, WORD modifier)
{
    std::vector<INPUT> keys;
    if (modifier != 0)
        keys.push_back(keyInput(modifier, false));
    keys.push_back(keyInput(key, false));
    keys.push_back(keyInput(key, true));
    if (modifier != 0)
        keys.push_back(keyInput(modifier, true));
    // The key released last, which the hook waits for. Key messages carry the general code, such
    // as VK_CONTROL, so a modifier given as its left or right form would not match.
    keysLastKey = modifier != 0 ? modifier : key;
    HACCEL accelerators = LoadAcceleratorsA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDR_ACCELERATORS));
    HHOOK hook = SetWindowsHookExA(WH_GETMESSAGE, endAfterLastKey, NULL, GetCurrentThreadId());
    // Without a window the timer gets a number of its own, which KillTimer needs. It keeps the
    // loop from waiting forever when the input goes to another window.
    UINT_PTR timer = SetTimer(NULL, 0, 5000, keysTimedOut);
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    int ended = runMessageLoop(accelerators);
    KillTimer(NULL, timer);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(ended, 7) << "the keys reached the loop";
}
