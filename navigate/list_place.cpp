// Where the list of differences' window opens, and its place as the settings file's line holds it.
#include "navigate/list_place.h"

#include <errno.h>
#include <stdint.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

namespace {

int64_t widthOf(const Rect &r) { return static_cast<int64_t>(r.right) - r.left; }
int64_t heightOf(const Rect &r) { return static_cast<int64_t>(r.bottom) - r.top; }

bool holds(const Rect &area, const Rect &r)
{
    return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
}

Rect sized(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// The pixels two rectangles share.
int64_t overlap(const Rect &a, const Rect &b)
{
    int64_t w = static_cast<int64_t>(a.right < b.right ? a.right : b.right) - (a.left > b.left ? a.left : b.left);
    int64_t h = static_cast<int64_t>(a.bottom < b.bottom ? a.bottom : b.bottom) - (a.top > b.top ? a.top : b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// How far apart two rectangles lie, as the sum of the gaps along each axis; 0 where they touch.
int64_t distance(const Rect &a, const Rect &b)
{
    int64_t dx = 0, dy = 0;
    if (a.right <= b.left)
        dx = static_cast<int64_t>(b.left) - a.right;
    else if (b.right <= a.left)
        dx = static_cast<int64_t>(a.left) - b.right;
    if (a.bottom <= b.top)
        dy = static_cast<int64_t>(b.top) - a.bottom;
    else if (b.bottom <= a.top)
        dy = static_cast<int64_t>(a.top) - b.bottom;
    return dx + dy;
}

// The work area sharing the most of the rectangle, else the closest; the main one where none is given.
Rect nearestWork(const Rect &r, const ListPlaceScreen &screen)
{
    if (screen.workAreaCount <= 0)
        return screen.mainWork;
    int best = 0;
    for (int k = 1; k < screen.workAreaCount; ++k) {
        int64_t shared = overlap(r, screen.workAreas[k]), bestShared = overlap(r, screen.workAreas[best]);
        if (shared > bestShared ||
            (shared == bestShared && shared == 0 && distance(r, screen.workAreas[k]) < distance(r, screen.workAreas[best])))
            best = k;
    }
    return screen.workAreas[best];
}

// One side's start that keeps [start, start + length) inside [low, high), the length cut to fit.
void fitInside(int &start, int &length, int low, int high)
{
    int64_t room = static_cast<int64_t>(high) - low;
    if (length > room)
        length = static_cast<int>(room > 0 ? room : 0);
    if (start < low)
        start = low;
    if (static_cast<int64_t>(start) + length > high)
        start = high - length;
}

Rect keptPlace(const ListPlace &kept, const ListPlaceScreen &screen)
{
    Rect r = sized(kept.left, kept.top, kept.width, kept.height);
    for (int k = 0; k < screen.workAreaCount; ++k)
        if (holds(screen.workAreas[k], r))
            return r;
    Rect work = nearestWork(r, screen);
    int left = kept.left, top = kept.top, width = kept.width, height = kept.height;
    fitInside(left, width, work.left, work.right);
    fitInside(top, height, work.top, work.bottom);
    return sized(left, top, width, height);
}

}  // namespace

bool usablePlace(const ListPlace &kept, const ListPlaceScreen &screen)
{
    if (kept.known == 0 || kept.width < screen.leastWidth || kept.height < screen.leastHeight)
        return false;
    // A place whose far edges no int can hold is no place on any screen.
    return static_cast<int64_t>(kept.left) + kept.width <= INT_MAX &&
           static_cast<int64_t>(kept.top) + kept.height <= INT_MAX;
}

Rect listWindowPlace(const ListPlace &kept, const ListPlaceScreen &screen)
{
    if (usablePlace(kept, screen))
        return keptPlace(kept, screen);
    const Rect &main = screen.mainWindow;
    int width = screen.firstWidth, height = screen.firstHeight;
    Rect right = sized(main.right, main.top, width, height);
    if (holds(screen.mainWork, right))
        return right;
    Rect left = sized(main.left - width, main.top, width, height);
    if (holds(screen.mainWork, left))
        return left;
    // Inside the main window: the top rows, where a chosen row is brought, and the right-hand
    // bar and map stay in view.
    const Rect &client = screen.mainClient;
    int64_t roomWide = static_cast<int64_t>(screen.barsLeft) - client.left;
    int64_t roomHigh = heightOf(client) / 2;
    int64_t w = width < roomWide ? width : roomWide;
    int64_t h = height < roomHigh ? height : roomHigh;
    if (w < screen.leastWidth)
        w = screen.leastWidth;
    if (h < screen.leastHeight)
        h = screen.leastHeight;
    if (w > widthOf(client) && widthOf(client) >= screen.leastWidth)
        w = widthOf(client);
    if (h > heightOf(client) && heightOf(client) >= screen.leastHeight)
        h = heightOf(client);
    return {client.left, static_cast<int>(client.bottom - h), static_cast<int>(client.left + w), client.bottom};
}

void formatListPlace(const ListPlace &place, char (&out)[listPlaceTextSize])
{
    if (place.known == 0) {
        out[0] = '\0';
        return;
    }
    snprintf(out, sizeof(out), "%d %d %d %d %d %d %d %d", place.left, place.top, place.width, place.height,
             place.widths[0], place.widths[1], place.widths[2], place.widths[3]);
}

ListPlace parseListPlace(const char *text)
{
    ListPlace place = {};
    int values[8];
    const char *at = text;
    for (int &value : values) {
        char *end = nullptr;
        errno = 0;
        long read = strtol(at, &end, 10);
        if (end == at || errno == ERANGE || read < INT_MIN || read > INT_MAX)
            return ListPlace{};
        value = static_cast<int>(read);
        at = end;
    }
    for (int k = 0; k < 4; ++k) {
        if (values[4 + k] < 0)
            return ListPlace{};
        place.widths[k] = values[4 + k];
    }
    place.known = 1;
    place.left = values[0];
    place.top = values[1];
    place.width = values[2];
    place.height = values[3];
    return place;
}
