// The application record: options, window and menu handles, both panes and the recent list.
#ifndef PELMORA_APP_APP_STATE_H
#define PELMORA_APP_APP_STATE_H

#include <windows.h>
#include <stdint.h>

#include "content/pane.h"
#include "settings/recent_files.h"
#include "navigate/difference_list.h"
#include "navigate/find_request.h"
#include "navigate/go_to_text.h"
#include "navigate/jump_state.h"
#include "view/pointer_tip.h"
#include "view/renderer.h"

struct AppState {
    int layout;           // 0 side by side, 1 stacked
    int repaintTarget;    // 0 pane 1, 1 pane 2, 2 both
    int fontFace;         // 0 Gothic, 1 Mincho
    int fontSize;         // tenths of a point: 90, 100, 120
    int drawBackground;   // 1 draws the large pane numeral
    HWND mainWindow;
    HMENU recentMenu1;    // submenu of content 1
    HMENU recentMenu2;    // submenu of content 2
    HINSTANCE instance;
    RECT clientRect;
    Pane *panes;          // owned block of two panes
    COLORREF diffColour;
    COLORREF sameColour;
    int rowGap;
    int bytesPerRow;
    // Differing positions of the last comparison. Unsigned: two files of 3 GiB can differ in
    // more than 2^31 places.
    uint32_t diffCount;
    char *settingsPath;
    int fitToWidth;
    RecentFiles recent;
    int scrollUnlinked;   // 0 the bars move together
    // What the display keeps from one paint to the next; released when the window goes.
    Renderer renderer;
    // The row the last difference command went to, while it stays in the leading pane's view.
    CurrentRow currentRow;
    // Moves whenever either pane's marks change; both panes point at it.
    ComparisonGeneration comparison;
    int diffMapHidden;    // 0 shows the map beside each bar
    int offsetsHidden;    // 0 shows each row's offset before its cells
    int textHidden;       // 0 shows each row's bytes as characters after its cells
    // The list of differences' window and what it shows.
    DifferenceList differenceList;
    // The tooltip that names the byte or the map's pixel row under the pointer.
    PointerTip pointerTip;
    // What the go-to and find dialogs were last given in this run.
    GoToRequest goToRequest;
    FindRequest findRequest;
    // The search that F3 and Shift+F3 repeat: the last one the dialog ran.
    FindRequest lastFind;

    int create(HINSTANCE moduleInstance, const wchar_t *commandLine);
    // After every load and reload: the marks and count anew, the window title back, and the
    // difference commands start again from the view's top row.
    int compare();
    // The marks and count alone, for a report on the content as it stands.
    int markDifferences();
    void rememberPane(int which);
    // After a load from a drop or a recent item: the three follow-up calls when it took the
    // file; a fresh comparison and picture when it emptied the pane for want of memory.
    void showLoaded(int which, bool hadContent, int loaded);
    void rebuildRecentMenus();
    void loadSettings();
    void saveSettings();
    void syncMenuChecks();
    void splitClient(RECT *paneRect1, RECT *paneRect2) const;
    void requestRepaint(int target, int repaintBars);
    void paint();
    void onVScroll(int code, HWND bar);
    void chooseLeadingBar();
    // The pane whose bar leads, by the sizes (pane 1's while neither has content).
    int leadingPane() const;
    void copyLeadingScroll(UINT mask);
    int followScroll(HWND bar);
    int paneOfScrollBar(HWND bar) const;
    void onDropFiles(HDROP drop);
    void openRecent(int commandId);
    int showReport();  // always 1
    void reloadBoth();
    // Brings the next (or previous) row that holds a difference to the top and names its first
    // differing position in the caption; a beep where there is none.
    void jumpToDifference(bool forward);
    // The one jump: brings the row to the top of both panes (linked, by the leading bar; unlinked,
    // each bar as far as its range lets it), makes it the current row, names the position in the
    // caption (by what kind of jump it was) and repaints; the panes in `unframed` leave the byte
    // unframed. F8, Shift+F8, the go-to, the find and whatever else takes the user to a place
    // call it.
    void goToDifference(uint32_t row, uint32_t position, JumpKind kind = JumpKind::difference, unsigned unframed = 0);
    // Where a step of the go-to and a search start from: the named byte while a row is current,
    // else the first byte of the leading pane's top row.
    SeekStart seekStart() const;
    // The go-to and find commands: their dialogs, and the search repeated without one.
    void goToPlace();
    void find();
    void findAgain(bool forward);
    // The row at the top of both panes as the jump puts it there, without making it current: a
    // move of the view like a scroll.
    void showRowAtTop(uint32_t row);
    // The jump's bar writes alone, without a repaint; the list of differences, where it is open,
    // is told of the position the view went to (the row's first byte for a move of the view).
    void putRowAtTop(uint32_t row, uint32_t position);
    // Within each paint, once the bars are ranged: ends the current row when it is no longer in
    // the leading pane's view, whatever moved the view; the byte to frame while it is current.
    GridFrame followCurrentRow();
    // The caption for what is current: the window title and the named position, or the title.
    void nameCurrentRow();
    // A left click in the client area: on a map's track, the view goes where that pixel row stands.
    void onMapClick(int x, int y);
    // A pointer message over the client area: the tooltip told what is under the pointer, and
    // given the message to time its showing by.
    void followPointer(UINT message, WPARAM wParam, LPARAM lParam);
    // The tooltip's place and text for where the pointer last moved, as the last paint placed the
    // grids and maps: after a move of the pointer, and after every paint, which may have moved
    // the view under a resting pointer.
    void aimPointerTip();
};

// The one application record.
extern AppState appState;

extern char windowTitle[100];
extern char windowClassName[100];

// The comparison's `dropped`: forgets whatever was kept from the marks as they were.
void dropComparisonProducts();

void registerMainClass(HINSTANCE instance);
int initInstance(HINSTANCE instance, const wchar_t *commandLine, int showMode);
// Runs the message loop with the accelerator table until the quit message; returns its code.
int runMessageLoop(HACCEL accelerators);
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

#endif
