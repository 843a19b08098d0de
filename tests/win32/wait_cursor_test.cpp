// The wait cursor over loads, reloads and comparisons started by the user, set aside under boxes.
#include "tests/win32/display_harness.h"

#include <commdlg.h>
#include <dlgs.h>

#include <functional>

#include "app/command_ids.h"
#include "content/byte_block.h"
#include "content/byte_compare.h"
#include "tests/win32/wide_names.h"

namespace {

// Starts loads, reloads and comparisons as a user would and checks which cursor is set while
// blocks are read, bytes are compared, the main window paints and boxes open. Small hooks push the
// current cursor handle onto vectors, and the test clears these before a case and compares them
// after it. SetUp installs the hooks once the base fixture is up, and TearDown takes them off
// before the base goes down, as they are global state.
std::vector<HCURSOR> cursorsAtBlocks;
std::vector<HCURSOR> cursorsAtCompares;
std::vector<HCURSOR> cursorsAtPaints;
// The window procedure that watchPaints displaced. It must stay set for as long as watchPaints is
// installed, since every message is passed on to it.
WNDPROC programProc = nullptr;

void recordCursor(uint32_t)
{
    cursorsAtBlocks.push_back(GetCursor());
}

void recordCompareCursor(uint32_t)
{
    cursorsAtCompares.push_back(GetCursor());
}

// Sees each paint of the main window before the program's procedure does.
LRESULT CALLBACK watchPaints(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only noted here: the program must still handle the message, because a window left
    // unvalidated keeps getting WM_PAINT.
    if (message == WM_PAINT)
        cursorsAtPaints.push_back(GetCursor());
    return CallWindowProcA(programProc, window, message, wParam, lParam);
}

struct WaitCursorTest : DisplayFixture {
    // A cross is neither the wait cursor nor the usual arrow, so a test can tell the old cursor
    // put back from a mere reset. System cursors are shared handles, which can be compared
    // directly and are not destroyed.
    const HCURSOR before = LoadCursorA(NULL, IDC_CROSS);
    const HCURSOR wait = LoadCursorA(NULL, IDC_WAIT);
    std::vector<HCURSOR> cursorsAtBoxes;
    std::string openName;  // what the open dialog is given

    void SetUp() override
    {
        DisplayFixture::SetUp();
        watch.closeBy = CloseBy::byHook;
        // Runs for each box as it opens. The cursor is noted first, before anything is answered,
        // so it is the one the program left for the box.
        watch.onOpen = [this](HWND box) {
            cursorsAtBoxes.push_back(GetCursor());
            // cmb13 is the file name field of the open dialog. A box without it needs no input and
            // is answered with OK at once.
            if (GetDlgItem(box, cmb13) == NULL) {
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return;
            }
            // openName is read when the dialog is shown, so a case can set it just before sending
            // its command.
            whenShown(box, [this](HWND dialog) {
                SetDlgItemTextA(dialog, cmb13, openName.c_str());
                PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            });
        };
        byteBlockSeam.watch = recordCursor;
        compareSeam.watch = recordCompareCursor;
        programProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(appState.mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(watchPaints)));
    }
    void TearDown() override
    {
        SetWindowLongPtrA(appState.mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(programProc));
        byteBlockSeam.watch = nullptr;
        compareSeam.watch = nullptr;
        DisplayFixture::TearDown();
    }
    void dropOnto(int which, const std::string &name)
    {
        // The message goes to the main window for either pane, and only the pointer's position
        // tells which one is meant, so it must be moved first.
        pointAtPane(which);
        HDROP drop = makeDrop({name});
        SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        // Back where no bar or pane redraws itself under the pointer.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    }
};

TEST_F(WaitCursorTest, EveryLoadFromTheUserShowsTheWaitCursorAndPutsTheOldOneBackEvenWhenRefused)
{
    std::string a = patternFile("A.BIN", 5000, 1), b = patternFile("B.BIN", 5000, 2);
    std::string gone = patternFile("GONE.BIN", 100, 3);
    // 4294967296 bytes, one more than the largest 32-bit size. The refused cases expect no block
    // at all, so the refusal has to come before any reading.
    std::string huge = sparseFile(folder, "HUGE.BIN", uint64_t(1) << 32, "");
    const std::wstring wideGone = wideOf(folder.path) + L"\\gone-été.bin";
    loadPath(0, a);
    appState.rememberPane(0);  // the first recent item reopens A
    loadPath(1, b);
    struct Case {
        const char *what;
        std::function<void()> act;
        size_t blocks;  // byte blocks the loads ask for
        size_t compares;  // comparisons of the two panes' bytes
        size_t boxes;   // boxes and dialogs shown
        bool dialogCursor;  // a dialog ran its own loop, whose cursor is the system's affair
    };
    // The cases share one running program, so each starts from the panes the last one left. A load
    // of a 5000-byte file counts two blocks, hence four for a reload of both panes. The refused
    // open dialog counts two boxes, the dialog and the refusal.
    const Case cases[] = {
        {"open dialog", [&] { openName = a; sendCommand(IDM_OPEN_PANE2); }, 2, 1, 1, false},
        {"open dialog, refused", [&] { openName = huge; sendCommand(IDM_OPEN_PANE2); }, 0, 1, 2, false},
        {"drop", [&] { dropOnto(1, b); }, 2, 1, 0, false},
        {"drop, refused", [&] { dropOnto(1, huge); }, 0, 0, 1, false},
        {"recent item", [&] { sendCommand(IDM_RECENT2_FIRST); }, 2, 1, 0, false},
        {"reload", [&] { sendCommand(IDM_RELOAD); }, 4, 1, 0, false},
        {"report", [&] { sendCommand(IDM_REPORT); }, 0, 1, 1, true},
        {"recent item, gone", [&] {
             appState.panes[1].load(appState.mainWindow, gone.c_str());
             appState.rememberPane(1);
             DeleteFileA(gone.c_str());
             // The load above was only preparation and not a user's command, so its blocks must
             // not count.
             cursorsAtBlocks.clear();
             sendCommand(IDM_RECENT1_FIRST);
         }, 0, 0, 1, false},
        {"reload, one file gone", [&] {
             appState.panes[1].load(appState.mainWindow, gone.c_str());
             DeleteFileA(gone.c_str());
             cursorsAtBlocks.clear();
             sendCommand(IDM_RELOAD);
         }, 2, 0, 2, false},
        {"reload, a file held by its UTF-16 name gone, which the reload's box names", [&] {
             writeFile(wideGone, "gone soon");
             {
                 // Without short names the pane keeps the UTF-16 name. The scope ends before the
                 // reload, which runs with the system's own calls again.
                 Volume volume(false);
                 appState.panes[1].load(appState.mainWindow, PaneName::ofWide(wideGone.c_str()));
             }
             ASSERT_EQ(appState.panes[1].name.kind, NameKind::wide);
             DeleteFileW(wideGone.c_str());
             cursorsAtBlocks.clear();
             sendCommand(IDM_RELOAD);
         }, 2, 0, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases delete this file, so it is made anew for each one.
        writeFile(gone, "gone soon");
        cursorsAtBlocks.clear();
        cursorsAtCompares.clear();
        cursorsAtBoxes.clear();
        cursorsAtPaints.clear();
        SetCursor(before);
        c.act();
        // Checks the count and each handle at once: two blocks must give exactly two wait cursors.
        EXPECT_EQ(cursorsAtBlocks, std::vector<HCURSOR>(c.blocks, wait)) << "the wait cursor while reading";
        EXPECT_EQ(cursorsAtCompares, std::vector<HCURSOR>(c.compares, wait)) << "and while comparing";
        // With a box up the main window may paint while the wait cursor is set aside, so only
        // cases without boxes are checked.
        if (c.blocks != 0 && c.boxes == 0) {
            // The comparison comes just before the repaint, which shows it.
            EXPECT_FALSE(cursorsAtPaints.empty());
            // The number of paints is not fixed, so the expected list takes its length from the
            // recorded one. The check above keeps an empty list from passing.
            EXPECT_EQ(cursorsAtPaints, std::vector<HCURSOR>(cursorsAtPaints.size(), wait)) << "and while showing it";
        }
        if (c.dialogCursor) {
            EXPECT_NE(GetCursor(), wait);
            ASSERT_EQ(cursorsAtBoxes.size(), c.boxes);
            for (HCURSOR cursor : cursorsAtBoxes)
                EXPECT_NE(cursor, wait) << "no wait cursor over the dialog";
        } else {
            EXPECT_EQ(GetCursor(), before) << "put back afterwards";
            EXPECT_EQ(cursorsAtBoxes, std::vector<HCURSOR>(c.boxes, before)) << "no wait cursor over a box";
        }
        EXPECT_EQ(watch.take().size(), c.boxes);
    }
    DeleteFileA(huge.c_str());
}

}  // namespace
