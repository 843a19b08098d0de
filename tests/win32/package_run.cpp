// Starts an unpacked Pelmora.exe with two files as a user would, and checks that its window
// comes up with no message box, that it reads its version, and that it ends with exit code 0
// when its window is closed. Used by the package check:
//   pelmora_package_run PROGRAM FILE1 FILE2
// Prints what it saw; exit code 0 when every check passed, 1 otherwise.
#include <windows.h>

#include <stdio.h>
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

std::string textOf(HWND window)
{
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof(text));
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

// A message box of the program: reported with its caption and text, then closed.
bool reportBoxes(DWORD processId)
{
    std::vector<HWND> boxes = windowsOf(processId, "#32770");
    for (HWND box : boxes) {
        char text[1024] = "";
        GetDlgItemTextA(box, 0xFFFF, text, sizeof(text));
        printf("package-run: FAIL: a box \"%s\" appeared: %s\n", textOf(box).c_str(), text);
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

int run(const char *program, const char *first, const char *second)
{
    printf("package-run: version %s\n", fileVersionOf(program).c_str());

    std::string line = std::string("\"") + program + "\" \"" + first + "\" \"" + second + "\"";
    std::string folder = program;
    folder = folder.substr(0, folder.find_last_of('\\'));
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(NULL, &line[0], NULL, NULL, FALSE, 0, NULL, folder.c_str(), &startup, &process)) {
        printf("package-run: FAIL: the program did not start (error %lu)\n", GetLastError());
        return 1;
    }

    int failed = 0;
    HWND main = NULL;
    for (DWORD waited = 0; main == NULL && waited < startLimitMs; waited += stepMs) {
        // A box fails the run; closing it lets the program go on, so it can still be ended.
        if (reportBoxes(process.dwProcessId))
            failed = 1;
        std::vector<HWND> windows = windowsOf(process.dwProcessId, "Pelmora");
        if (!windows.empty())
            main = windows[0];
        else if (WaitForSingleObject(process.hProcess, stepMs) == WAIT_OBJECT_0)
            break;
    }
    if (main == NULL) {
        printf("package-run: FAIL: no main window\n");
        failed = 1;
    }
    if (main != NULL) {
        printf("package-run: window \"%s\" shown\n", textOf(main).c_str());
        // The loads run before the window is shown, so any box of theirs is up by now; a box
        // opened later disables its owner.
        Sleep(settleMs);
        if (reportBoxes(process.dwProcessId) || !IsWindowEnabled(main)) {
            printf("package-run: FAIL: the window is not free for input\n");
            failed = 1;
        }
        if (textOf(main) != "Pelmora") {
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
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return failed;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        printf("usage: pelmora_package_run PROGRAM FILE1 FILE2\n");
        return 2;
    }
    int result = run(argv[1], argv[2], argv[3]);
    printf("package-run: %s\n", result == 0 ? "PASS" : "FAIL");
    fflush(stdout);
    return result;
}
