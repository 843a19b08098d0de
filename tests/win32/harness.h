// Test harness: modal boxes read and closed by a thread hook, the real main window, test files.
#ifndef PELMORA_TESTS_WIN32_HARNESS_H
#define PELMORA_TESTS_WIN32_HARNESS_H

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/app_state.h"
#include "tests/win32/box_record.h"

// How the watch closes a box: its command, a key the dialog handles, the close box, or not at
// all because onOpen closes it.
enum class CloseBy { command, key, closeBox, byHook };

// While alive, every dialog-class window activated on this thread is recorded and closed, so no
// test can hang on a modal box. A watchdog thread closes (without recording) any box that stays
// on screen, so a box the hook missed fails its test instead of hanging it.
//
// Every box recorded is the test's to account for: it takes it from the record (take,
// takeExactly) or declares it beforehand (declare); the fixture's tear-down fails the test for
// any other box, those shown while it destroys the window included.
struct ModalWatch {
    std::vector<BoxRecord> untaken;   // recorded and not yet taken; written on the test's thread only
    std::vector<ExpectedBox> declared;  // boxes the test expects without taking them
    CloseBy closeBy = CloseBy::command;
    int closeCommand = IDOK;       // with CloseBy::command
    int closeKey = VK_RETURN;      // with CloseBy::key
    // Runs on each box as it opens, before the close is posted: to fill in or click its controls.
    std::function<void(HWND)> onOpen;
    DWORD threadId;
    std::atomic<bool> stopping{false};
    std::atomic<int> rescued{0};  // boxes the watchdog had to close: none in a passing test
    std::thread watchdog;

    // Every box recorded since the last take, oldest first; the record is then empty.
    std::vector<BoxRecord> take();
    // Takes every box recorded since the last take and compares them whole (caption, text and
    // style), in order, with these: EXPECT_TRUE(watch.takeExactly({...})). {} for none.
    ::testing::AssertionResult takeExactly(const std::vector<ExpectedBox> &expected);
    // A box the test expects to come but does not take itself, such as one shown while the
    // fixture destroys the window: the tear-down compares the untaken boxes with the declared.
    void declare(const ExpectedBox &box);
    // The tear-down's check: the untaken boxes are exactly the declared ones. Empties both.
    ::testing::AssertionResult accountedFor();

    void seize(HWND box);  // records and closes a box once; the hook's, on the test's thread
    void settle(HWND box);  // reads the default button of a recorded box from its own loop

    ModalWatch();
    ~ModalWatch();
    ModalWatch(const ModalWatch &) = delete;
    ModalWatch &operator=(const ModalWatch &) = delete;
};

// Runs `step` once on the box from its own message loop, after it has been shown and painted:
// for an onOpen that must see the box as the user does. The step closes the box.
void whenShown(HWND box, std::function<void(HWND)> step);
// A key's press or release, as SendInput takes it.
INPUT keyInput(WORD key, bool up);
// The key, with a modifier held (0: none), pressed and let go on the keyboard and taken by the
// program's own message loop, which ends once the last key's release has been handled.
void pressKey(WORD key, WORD modifier = 0);

// The main window created through AppState::create, torn down again after each test.
struct AppFixture : ::testing::Test {
    ModalWatch watch;
    void SetUp() override;  // no settings file left from an earlier test
    void SetUpKeepingSettings();
    void TearDown() override;
    // The command line as the system gives it, in UTF-16; an ANSI one is widened as the
    // system widens what cmd.exe or CreateProcessA is given.
    int createApp(const std::string &commandLine);
    int createApp(const std::wstring &commandLine);
    void destroyApp();
};

// A folder of the test's own under C:\, emptied first; files are made and named in it.
struct TestFolder {
    std::string path;  // without a trailing backslash
    explicit TestFolder(const std::string &name);
    std::string file(const std::string &name, const std::string &bytes) const;
    std::string sub(const std::string &name) const;
};

// ANSI text (code page 932) in UTF-16.
std::wstring wideOf(const std::string &text);
// A sparse file of `length` bytes whose last bytes are `tail`.
std::string sparseFile(const TestFolder &folder, const std::string &name, uint64_t length, const std::string &tail);
std::string shortPathOf(const std::string &path);
// Everything a scroll-bar control holds (SIF_ALL).
SCROLLINFO barState(HWND bar);
std::string programPath();  // Pelmora.exe beside the test program

// Where the settings file belongs, worked out here rather than asked of the program: Pelmora.ini
// in the system directory, and %APPDATA%\Pelmora\Pelmora.ini per user.
std::string systemSettingsFile();
std::string userSettingsFolderName();
std::string userSettingsFile();

// The bytes of a file (up to 64 KiB), or "<missing>" when it cannot be opened.
std::string contentsOf(const std::string &path);
// The recent list's paths, most recent first.
std::vector<std::string> recentNow();
// Writes a file of exactly these bytes, replacing any file of that name.
void writeFile(const std::string &path, const std::string &bytes);
// The same for a UTF-16 name, its folders made first where missing.
void writeFile(const std::wstring &path, const std::string &bytes);
// The ANSI text of a wide one where the conversion is exact, else "<none>".
std::string exactAnsi(const std::wstring &wide);
// The system's own short form of an existing wide path, in ANSI: what a pane that took the file
// holds as its path.
std::string ansiShortPathOf(const std::wstring &path);
// Removes both settings files (and what a failed save may leave), as a first start finds them.
void removeSettingsFiles();
// A drop as the shell hands it over: ANSI names after a DROPFILES header, in movable memory.
HDROP makeDrop(const std::vector<std::string> &names);
// A drop as Explorer hands it over: UTF-16 names (fWide set).
HDROP makeWideDrop(const std::vector<std::wstring> &names);
// Sends a menu command to the main window, as choosing its item does.
void sendCommand(int id);
// The pixel size of an icon's image; 0 x 0 for none.
SIZE iconSize(HICON icon);

// The state of a main-menu item (MIIM_STATE), found by its command.
UINT menuStateOf(int command);
// The marks of the option items, in the order Gothic, Mincho, small, medium, large, side by
// side, stacked, scroll link, background, fit: "c" checked, "g" grayed, "-" neither.
std::string optionMarks();

extern const char openFailureText[];
extern const char tooLargeText[];
extern const char outOfMemoryText[];
extern const char errorCaption[];

#endif
