// Where the list of differences' window opens: the place kept from the last time, or the first-time rule.
#ifndef PELMORA_NAVIGATE_LIST_PLACE_H
#define PELMORA_NAVIGATE_LIST_PLACE_H

#include "view/rect.h"

// The list window's last place in screen coordinates and its four column widths, as the
// settings file keeps them; known 0 where there is none.
struct ListPlace {
    int known;
    int left, top, width, height;
    int widths[4];
};

// What the first-time rule and the check of a kept place look at, all in screen coordinates.
struct ListPlaceScreen {
    Rect mainWindow;
    Rect mainClient;
    int barsLeft;              // where the right-hand pane's map (or bar) starts
    Rect mainWork;             // the work area of the main window's monitor
    const Rect *workAreas;     // every monitor's work area
    int workAreaCount;
    int firstWidth, firstHeight;  // the size the list wants the first time
    int leastWidth, leastHeight;  // the least size the list takes
};

// A kept place the list can take: eight numbers read, and at least the least size.
bool usablePlace(const ListPlace &kept, const ListPlaceScreen &screen);

// Where the list opens. A usable kept place, moved inside the nearest work area where it lies
// partly off every one; else beside the main window, to its right where its monitor's work area
// holds it whole with its top at the main window's top, else to its left; where neither has room,
// at the lower left of the main window's client area, its right edge short of the bars and maps.
Rect listWindowPlace(const ListPlace &kept, const ListPlaceScreen &screen);

// The settings file's line of a place: "left top width height w1 w2 w3 w4", empty where none.
// The text needs room for eight numbers of 11 characters and their seven spaces.
const int listPlaceTextSize = 8 * 12;
void formatListPlace(const ListPlace &place, char (&out)[listPlaceTextSize]);
// Reads a line: known only where it holds eight numbers, the column widths none below 0.
ListPlace parseListPlace(const char *text);

#endif
