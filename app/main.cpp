// Program entry: loads the title and class name, starts up and runs the message loop.
#include "app/app_state.h"
#include "app/code_page_warning.h"
#include "app/command_ids.h"
#include "app/command_line.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showMode)
{
    // Not the runtime's lpCmdLine: MinGW-w64's start-up code ends an unquoted program name at
    // the first byte from 0x80 up (a signed compare), so a program in a folder with Japanese
    // characters would be handed the rest of its own path as its first file. And not
    // GetCommandLineA: the system makes it from the UTF-16 line by best fit, which turns a name
    // outside the code page into another file's (é into e, the yen sign into a backslash).
    const wchar_t *wholeLine = GetCommandLineW();
    const wchar_t *commandLine = wholeLine + argumentsStart(wholeLine);
    warnUnlessJapaneseCodePage(GetACP());
    LoadStringA(instance, IDS_APP_TITLE, windowTitle, sizeof(windowTitle));
    LoadStringA(instance, IDS_WINDOW_CLASS, windowClassName, sizeof(windowClassName));
    registerMainClass(instance);
    if (!initInstance(instance, commandLine, showMode))
        return 0;
    HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDR_ACCELERATORS));
    return runMessageLoop(accelerators);
}
