// The list of differences: a modeless window with a row a span, kept in step with the comparison.
#ifndef PELMORA_NAVIGATE_DIFFERENCE_LIST_H
#define PELMORA_NAVIGATE_DIFFERENCE_LIST_H

#include <windows.h>
#include <stdint.h>

#include "content/span_index.h"
#include "navigate/list_place.h"

struct AppState;

// The content a comparison was made of: a recount that finds the same blocks, lengths and count
// has the same marks, and the list made from them stands.
struct ComparedContent {
    const unsigned char *data1;
    const unsigned char *data2;
    uint32_t size1, size2, compared, diffCount;

    bool operator==(const ComparedContent &other) const
    {
        return data1 == other.data1 && data2 == other.data2 && size1 == other.size1 && size2 == other.size2 &&
               compared == other.compared && diffCount == other.diffCount;
    }
};

struct DifferenceList {
    HWND window;     // the modeless window; NULL while it is closed
    HWND listView;
    // Built while the window is open and a comparison stands; its key is the comparison's
    // generation, so that a row is read only while the marks and bytes it came from are there.
    SpanIndex index;
    uint32_t rows;   // rows the list view holds: the spans, or the first of them up to the cap
    // The comparison that stands, if one does: what it was made of, and its generation.
    int standing;
    ComparedContent content;
    // Test seam: the most rows the list holds, below the platform's own limits (0: none).
    uint32_t capLimit;
    int selecting;   // the program itself is moving the selection: no row is being chosen
    int choosing;    // the jump comes from a row chosen here, whose selection stands as it is
    // The window's last place and column widths in this run, or as the settings file gave them.
    ListPlace place;

    // The menu command: opens the window, or brings it to the front where it is open, with the
    // focus on the list and the current row's span selected.
    void open(AppState &app);
    // The comparison's generation moved: the list stays only over a recount of the same content.
    void dropped(const AppState &app);
    // After each comparison (`made` 0 when either pane is empty): the list holds it.
    void compared(AppState &app, int made);
    // Every jump but the list's own choice: the span that holds the position is selected and
    // brought into view where the position differs; elsewhere nothing is selected.
    void jumpedTo(const AppState &app, uint32_t position);

    // The window's own steps.
    // Selects that row alone and brings it into view; a row past the rows selects none.
    void selectRow(uint32_t row);
    bool live(const AppState &app) const;
    void fill(AppState &app);
    void empty(const AppState &app);
    // The most rows this list can hold in its font, from its first row's height (one row at least).
    uint32_t rowCap() const;
    void showCounts(const AppState &app);
    // Where the window opens, its size and its columns' widths, from the kept place or the
    // first-time rule; and the place kept as the window goes.
    void placeWindow(const AppState &app);
    void keepPlace();
    void choose(AppState &app, int row);
    void copy(AppState &app);
    void save(AppState &app);
    // Writes every differing position to the file of that name; 1 when it holds them, else the
    // box that says so (owned by the list's window) and the file as it was.
    int saveTo(const AppState &app, const wchar_t *target);
    void closed();
};

// What tests can watch and fail: the save's writes and the copy's blocks. The program leaves it
// as it starts.
struct ListSeam {
    BOOL(WINAPI *writeFile)(HANDLE file, LPCVOID bytes, DWORD count, LPDWORD written, LPOVERLAPPED overlapped);
    HGLOBAL(WINAPI *globalAlloc)(UINT flags, SIZE_T bytes);
};
extern ListSeam listSeam;

INT_PTR CALLBACK differenceListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Horizontal dialog units of the list window, in pixels of its font; its least size.
int listDialogUnitsX(HWND dialog, int units);
SIZE listLeastSize(HWND dialog);

// The box for a list or copy that memory ran out for, owned by the list's window.
void showListMemoryShortage(HWND owner);

#endif
