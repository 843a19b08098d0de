// Start-up: the window class, the main window with its panes and bars, the command-line files.
#include "app/app_state.h"

#include <stdlib.h>
#include <string.h>

#include "app/callback_guard.h"
#include "app/command_ids.h"
#include "app/command_line.h"
#include "content/load_messages.h"
#include "select/drop_filter.h"

// Takes the program from its window class to its message loop, filling the one appState record on
// the way. The title and class name must be loaded before registerMainClass, and the class
// registered before initInstance, whose call to create makes the window from it. The window is
// shown only after the panes, settings, command-line files and first comparison are in place.
AppState appState;
char windowTitle[100];
char windowClassName[100];

void registerMainClass(HINSTANCE instance)
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = mainWindowProc;
    windowClass.cbClsExtra = 0;
    windowClass.cbWndExtra = 0;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_MAIN));
    windowClass.hCursor = LoadCursorA(NULL, IDC_ARROW);
    // A system colour passes for a brush as its index plus one. mainWindowProc answers
    // WM_ERASEBKGND itself, so this brush does not erase the main window.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszMenuName = MAKEINTRESOURCEA(IDR_MAIN_MENU);
    windowClass.lpszClassName = windowClassName;
    windowClass.hIconSm = LoadIconA(instance, MAKEINTRESOURCEA(IDI_SMALL));
    RegisterClassExA(&windowClass);
}

int initInstance(HINSTANCE instance, const wchar_t *commandLine, int showMode)
{
    int created = 0;
    // ranWhole reports only whether the call finished, so create's own result comes out through
    // the captured variable.
    if (!ranWhole([&] { created = appState.create(instance, commandLine); })) {
        // Like any start-up that fails, this one ends the program, but it says why; the window
        // was never shown, so the box has no owner.
        showMemoryShortage(NULL, "メモリが不足しているため、起動できませんでした。");
        return 0;
    }
    if (!created)
        return 0;
    ShowWindow(appState.mainWindow, showMode);
    // Sends the first WM_PAINT at once, before the message loop starts.
    UpdateWindow(appState.mainWindow);
    return 1;
}

namespace {

// TRUE in the query makes `position` an index, not a command identifier. The zeroed record yields
// NULL for an item without a submenu.
HMENU submenuAt(HMENU menu, UINT position)
{
    MENUITEMINFOA item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_SUBMENU;
    GetMenuItemInfoA(menu, position, TRUE, &item);
    return item.hSubMenu;
}

// Loads one command-line path into a pane and remembers it. A path too long for the path buffer
// even in UTF-16 is refused like a file that cannot be opened: cut, it could name another file.
void loadCommandLinePath(AppState &app, int which, const wchar_t *line, TextRange range)
{
    NameBuffer name = nameOfWide(line + range.begin, range.length);
    if (name.kind != NameKind::none)
        app.panes[which].load(app.mainWindow, name.name());
    else
        showOpenFailure(app.mainWindow);
    app.rememberPane(which);
}

}  // namespace

int AppState::create(HINSTANCE moduleInstance, const wchar_t *commandLine)
{
    instance = moduleInstance;
    mainWindow = CreateWindowExA(0, windowClassName, windowTitle, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, 0,
                                 CW_USEDEFAULT, 0, NULL, NULL, instance, NULL);
    if (mainWindow == NULL)
        return 0;
    DragAcceptFiles(mainWindow, TRUE);
    letDropsThrough(mainWindow, findMessageFilterChange());

    panes = static_cast<Pane *>(calloc(2, sizeof(Pane)));
    if (panes == nullptr)
        return 0;
    comparison = ComparisonGeneration{0, dropComparisonProducts};
    panes[0].init(0);
    panes[0].generation = &comparison;
    if (!panes[0].scroll.create(mainWindow, instance))
        return 0;
    panes[1].init(1);
    panes[1].generation = &comparison;
    panes[0].partner = &panes[1];
    panes[1].partner = &panes[0];
    if (!panes[1].scroll.create(mainWindow, instance))
        return 0;
    pointerTip = PointerTip{};
    pointerTip.create(mainWindow, instance);

    recentMenu1 = submenuAt(submenuAt(GetMenu(mainWindow), 0), 0);
    recentMenu2 = submenuAt(submenuAt(GetMenu(mainWindow), 0), 1);

    diffColour = RGB(0, 255, 0);
    sameColour = RGB(160, 160, 160);
    layout = 0;
    drawBackground = 1;
    rowGap = 5;
    bytesPerRow = 16;
    fontFace = 0;
    fontSize = 90;
    fitToWidth = 1;
    recent.init();
    rebuildRecentMenus();
    scrollUnlinked = 0;
    diffMapHidden = 0;
    differenceList.place = ListPlace{};
    offsetsHidden = 0;
    textHidden = 0;
    loadSettings();
    syncMenuChecks();
    rebuildRecentMenus();

    size_t length = commandLine != nullptr ? wcslen(commandLine) : 0;
    if (length != 0) {
        CommandLineSplit split = splitCommandLine(commandLine, length);
        loadCommandLinePath(*this, 0, commandLine, split.first);
        if (split.second.length != 0)
            loadCommandLinePath(*this, 1, commandLine, split.second);
    }
    compare();
    panes[0].scroll.reset();
    panes[1].scroll.reset();
    return 1;
}

int runMessageLoop(HACCEL accelerators)
{
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0)) {
        // The main window takes the commands of the keys whichever window is active; then the
        // list of differences' window, where it is open, takes its own keys (Tab, arrows, Esc).
        if (TranslateAcceleratorA(appState.mainWindow, accelerators, &message))
            continue;
        HWND list = appState.differenceList.window;
        if (list != NULL && IsDialogMessageA(list, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
