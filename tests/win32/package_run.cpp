// Starts an unpacked Pelmora.exe with two files as a user would, and checks that its window
// comes up with no message box, that it reads its version, that it ends with exit code 0 when
// its window is closed, and that the settings it saved remember both files. Used by the
// package check:
//   pelmora_package_run [--unquoted] [--code-page-box] PROGRAM FILE1 FILE2
// --unquoted starts it as cmd.exe does a path without spaces, with no quote on the line.
// --code-page-box expects, before the window, the one box that says the system's code page is
// not 932, naming 932 and this process's code page; it is read through the wide calls and
// closed with OK.
// Prints what it saw (texts in code page 932); exit code 0 when every check passed, 1 otherwise.
#include <windows.h>

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

const DWORD startLimitMs = 60000, settleMs = 1500, exitLimitMs = 30000, stepMs = 50;

std::string classOf(HWND window)
{
    char name[64] = "";
    GetClassNameA(window, name, sizeof(name));
    return name;
}

// Whatever the process's code page, texts are read wide and printed in code page 932.
std::string cp932Of(const std::wstring &text)
{
    std::string bytes(text.size() * 2 + 1, '\0');
    int length = WideCharToMultiByte(932, 0, text.c_str(), -1, &bytes[0], static_cast<int>(bytes.size()), NULL, NULL);
    bytes.resize(length > 0 ? length - 1 : 0);
    return bytes;
}

std::wstring wideTextOf(HWND window)
{
    wchar_t text[1024] = L"";
    GetWindowTextW(window, text, 1024);
    return text;
}

std::wstring wideBoxText(HWND box)
{
    wchar_t text[2048] = L"";
    GetDlgItemTextW(box, 0xFFFF, text, 2048);
    return text;
}

struct ProcessWindows {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK collectWindow(HWND window, LPARAM context)
{
    ProcessWindows *found = reinterpret_cast<ProcessWindows *>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == found->processId && IsWindowVisible(window))
        found->windows.push_back(window);
    return TRUE;
}

// The visible top-level windows of the process with this class.
std::vector<HWND> windowsOf(DWORD processId, const char *className)
{
    ProcessWindows found = {processId, {}};
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&found));
    std::vector<HWND> matching;
    for (HWND window : found.windows)
        if (classOf(window) == className)
            matching.push_back(window);
    return matching;
}

// The box that says the code page is not 932: checked, then closed with OK. Returns whether it
// says what it must.
bool checkCodePageBox(HWND box)
{
    std::wstring caption = wideTextOf(box), text = wideBoxText(box);
    printf("package-run: code-page box \"%s\": %s\n", cp932Of(caption).c_str(), cp932Of(text).c_str());
    wchar_t found[16];
    wsprintfW(found, L"%u", GetACP());
    struct Need {
        const wchar_t *what;
        const wchar_t *text;
    };
    const Need needs[] = {
        {L"the code page needed", L"(932)"},
        {L"the code page found", found},
        {L"the UTF-8 setting, in Japanese", L"ベータ: ワールドワイド言語サポートで Unicode UTF-8 を使用"},
        {L"the UTF-8 setting, in English", L"Beta: Use Unicode UTF-8 for worldwide language support"},
    };
    bool good = caption == L"Pelmora" && GetDlgItem(box, IDOK) != NULL && GetDlgItem(box, IDCANCEL) == NULL;
    if (!good)
        printf("package-run: FAIL: the code-page box is not captioned Pelmora with one OK button\n");
    for (const Need &need : needs) {
        if (text.find(need.text) == std::wstring::npos) {
            printf("package-run: FAIL: the code-page box does not name %s\n", cp932Of(need.what).c_str());
            good = false;
        }
    }
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return good;
}

// Message boxes of the program: reported with their captions and texts, then closed.
bool reportBoxes(const std::vector<HWND> &boxes)
{
    for (HWND box : boxes) {
        printf("package-run: FAIL: a box \"%s\" appeared: %s\n", cp932Of(wideTextOf(box)).c_str(),
               cp932Of(wideBoxText(box)).c_str());
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    return !boxes.empty();
}

std::string fileVersionOf(const char *path)
{
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    std::vector<char> info(size + 1);
    void *value = nullptr;
    UINT length = 0;
    if (size == 0 || !GetFileVersionInfoA(path, 0, size, info.data()) ||
        !VerQueryValueA(info.data(), "\\StringFileInfo\\041103a4\\FileVersion", &value, &length) || value == nullptr)
        return "(none)";
    return static_cast<const char *>(value);
}

std::wstring wideOf(const char *text)
{
    std::wstring wide(strlen(text) + 1, L'\0');
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], static_cast<int>(wide.size()));
    wide.resize(length > 0 ? length - 1 : 0);
    return wide;
}

// The lines of the settings file in the system directory, without their line ends.
std::vector<std::string> settingsLines()
{
    char folder[MAX_PATH] = "";
    GetSystemDirectoryA(folder, MAX_PATH);
    std::vector<std::string> lines;
    FILE *file = fopen((std::string(folder) + "\\Pelmora.ini").c_str(), "rb");
    if (file == nullptr)
        return lines;
    char line[1024];
    while (fgets(line, sizeof(line), file) != nullptr)
        lines.push_back(std::string(line).substr(0, strcspn(line, "\r\n")));
    fclose(file);
    return lines;
}

// The saved recent list (oldest first) ends with the two files, as the system shortens them.
bool remembersBoth(const char *first, const char *second)
{
    std::vector<std::string> lines = settingsLines();
    int count = lines.empty() ? 0 : atoi(lines[0].c_str());
    char shortFirst[MAX_PATH] = "", shortSecond[MAX_PATH] = "";
    GetShortPathNameA(first, shortFirst, MAX_PATH);
    GetShortPathNameA(second, shortSecond, MAX_PATH);
    bool good = count >= 2 && lines.size() > static_cast<size_t>(count) && lines[count - 1] == shortFirst &&
                lines[count] == shortSecond;
    printf("package-run: the settings file remembers %d files, the last two %s and %s\n", count,
           count >= 2 && lines.size() > static_cast<size_t>(count) ? lines[count - 1].c_str() : "-",
           count >= 2 && lines.size() > static_cast<size_t>(count) ? lines[count].c_str() : "-");
    if (!good)
        printf("package-run: FAIL: the settings file does not end its recent list with %s and %s\n", shortFirst,
               shortSecond);
    return good;
}

int run(const char *program, const char *first, const char *second, bool unquoted, bool codePageBox)
{
    printf("package-run: version %s\n", fileVersionOf(program).c_str());
    printf("package-run: code page %u\n", GetACP());

    // Wide, so that a folder with Japanese characters reaches the program whole whatever this
    // process's code page.
    std::wstring line = unquoted ? wideOf(program) + L" " + wideOf(first) + L" " + wideOf(second)
                                 : L"\"" + wideOf(program) + L"\" \"" + wideOf(first) + L"\" \"" + wideOf(second) + L"\"";
    printf("package-run: command line %s\n", cp932Of(line).c_str());
    std::wstring folder = wideOf(program);
    folder = folder.substr(0, folder.find_last_of(L'\\'));
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(NULL, &line[0], NULL, NULL, FALSE, 0, NULL, folder.c_str(), &startup, &process)) {
        printf("package-run: FAIL: the program did not start (error %lu)\n", GetLastError());
        return 1;
    }

    int failed = 0;
    bool codePageBoxSeen = false;
    HWND main = NULL;
    for (DWORD waited = 0; main == NULL && waited < startLimitMs; waited += stepMs) {
        std::vector<HWND> boxes = windowsOf(process.dwProcessId, "#32770");
        if (codePageBox && !codePageBoxSeen && !boxes.empty()) {
            codePageBoxSeen = true;
            if (!checkCodePageBox(boxes[0]))
                failed = 1;
            // Gone before the next look, so that it is not taken for a second box.
            for (DWORD closing = 0; IsWindow(boxes[0]) && IsWindowVisible(boxes[0]) && closing < exitLimitMs;
                 closing += stepMs)
                Sleep(stepMs);
            continue;
        }
        // Any other box fails the run; closing it lets the program go on, so it can still be
        // ended. The boxes are those of this look, so that a box that comes up meanwhile is
        // taken at the next one, for what it is.
        if (reportBoxes(boxes))
            failed = 1;
        std::vector<HWND> windows = windowsOf(process.dwProcessId, "Pelmora");
        if (!windows.empty())
            main = windows[0];
        else if (WaitForSingleObject(process.hProcess, stepMs) == WAIT_OBJECT_0)
            break;
    }
    if (codePageBox && !codePageBoxSeen) {
        printf("package-run: FAIL: no box said that the code page is not 932\n");
        failed = 1;
    }
    if (main == NULL) {
        printf("package-run: FAIL: no main window\n");
        failed = 1;
    }
    if (main != NULL) {
        printf("package-run: window \"%s\" shown, handle %016llX\n", cp932Of(wideTextOf(main)).c_str(),
               static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(main)));
        // The loads run before the window is shown, so any box of theirs is up by now; a box
        // opened later disables its owner.
        Sleep(settleMs);
        if (reportBoxes(windowsOf(process.dwProcessId, "#32770")) || !IsWindowEnabled(main)) {
            printf("package-run: FAIL: the window is not free for input\n");
            failed = 1;
        }
        if (wideTextOf(main) != L"Pelmora") {
            printf("package-run: FAIL: the title is not Pelmora\n");
            failed = 1;
        }
        PostMessageA(main, WM_CLOSE, 0, 0);
    }

    DWORD code = 99;
    if (WaitForSingleObject(process.hProcess, exitLimitMs) != WAIT_OBJECT_0) {
        printf("package-run: FAIL: the program did not end within %lu ms\n", exitLimitMs);
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, exitLimitMs);
        failed = 1;
    } else {
        GetExitCodeProcess(process.hProcess, &code);
        printf("package-run: exit code %lu\n", code);
        if (code != 0)
            failed = 1;
        if (!remembersBoth(first, second))
            failed = 1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return failed;
}

}  // namespace

int main(int argc, char **argv)
{
    bool unquoted = false, codePageBox = false;
    int at = 1;
    for (; at < argc && strncmp(argv[at], "--", 2) == 0; ++at) {
        if (strcmp(argv[at], "--unquoted") == 0)
            unquoted = true;
        else if (strcmp(argv[at], "--code-page-box") == 0)
            codePageBox = true;
        else
            break;
    }
    if (argc - at != 3) {
        printf("usage: pelmora_package_run [--unquoted] [--code-page-box] PROGRAM FILE1 FILE2\n");
        return 2;
    }
    int result = run(argv[at], argv[at + 1], argv[at + 2], unquoted, codePageBox);
    printf("package-run: %s\n", result == 0 ? "PASS" : "FAIL");
    fflush(stdout);
    return result;
}
