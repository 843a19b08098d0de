// Where the list of differences opens: the first-time rule beside or inside the main window, and a kept place.
#include "navigate/list_place.h"

#include <gtest/gtest.h>

#include <limits.h>
#include <string.h>

#include <vector>

namespace {

// A screen of 1920 x 1080 with its taskbar at the bottom, and one of 1280 x 1024 left of it.
const Rect mainWork = {0, 0, 1920, 1040};
// Its right edge and the left edge of mainWork are both 0, so a window near that edge could spill
// from one screen onto the other.
const Rect leftWork = {-1280, 0, 0, 984};

struct PlaceCase {
    const char *what;
    // Position and size, then the four column widths, while the expected place is given as edges:
    // 1200, 300, 700, 500 becomes 1200, 300, 1900, 800.
    ListPlace kept;
    Rect mainWindow;
    Rect mainClient;
    // Where the bars at the client's right begin. A list placed inside the main window ends before
    // it, unless that would make it narrower than the least width.
    int barsLeft;
    Rect work;  // the main window's monitor's
    // Every monitor's work area, used to bring a kept place back on screen. The first-time rule
    // stays within `work`.
    std::vector<Rect> workAreas;
    Rect place;
};

// All zero, so its `known` flag is 0 and the first-time rule applies.
const ListPlace none = {};

TEST(ListPlace, FirstBesideTheMainWindowElseInsideItThenWhereTheUserLeftIt)
{
    const int w = 760, h = 417;
    // Beside on the right, 1161 + 760 is 1921, one past 1920, so the list goes left to 761 - 760 =
    // 1. Inside, only 1070 - 708 = 362 is free, so the least width 400 is taken, and half of the
    // client's 282 rows is below the least height, so the top is 1032 - 220 = 812. A kept place
    // from -300 to 400 has 300 columns on the left screen and 400 on the main one, and moves to
    // the main one. A left of 2147483000 plus 700 would overflow an int.
    const PlaceCase cases[] = {
        {"room to the right: beside it, tops level", none, {100, 50, 1000, 750}, {108, 100, 992, 742}, 968, mainWork,
         {mainWork}, {1000, 50, 1000 + w, 50 + h}},
        {"room on both sides: the right", none, {800, 50, 1100, 750}, {808, 100, 1092, 742}, 1070, mainWork,
         {mainWork}, {1100, 50, 1100 + w, 50 + h}},
        {"room on the left only", none, {1100, 60, 1900, 700}, {1108, 110, 1892, 692}, 1860, mainWork, {mainWork},
         {1100 - w, 60, 1100, 60 + h}},
        {"the right just too narrow by a pixel", none, {761, 0, 1161, 600}, {769, 50, 1153, 592}, 1130, mainWork,
         {mainWork}, {1, 0, 761, h}},
        {"too low for its height beside it: inside, at the least size where the client is smaller", none,
         {700, 700, 1100, 1040}, {708, 750, 1092, 1032}, 1070, mainWork, {mainWork}, {708, 812, 1108, 1032}},
        {"maximised: at the client's lower left, short of the bars, half its height at most", none,
         {-8, -8, 1928, 1048}, {0, 42, 1920, 1040}, 1896, mainWork, {mainWork}, {0, 1040 - h, w, 1040}},
        {"maximised on a short screen: half the client's height", none, {-8, -8, 1032, 776}, {0, 42, 1024, 768}, 1000,
         {0, 0, 1024, 768}, {{0, 0, 1024, 768}}, {0, 768 - 363, w, 768}},
        {"on the monitor at negative coordinates, room to the right there", none, {-1270, 40, -800, 600},
         {-1262, 90, -808, 592}, -830, leftWork, {mainWork, leftWork}, {-800, 40, -800 + w, 40 + h}},
        {"on the monitor at negative coordinates, near its right edge: to the left, not across to the next", none,
         {-500, 40, -10, 600}, {-492, 90, -18, 592}, -40, leftWork, {mainWork, leftWork}, {-500 - w, 40, -500, 40 + h}},
        {"a kept place", {1, 1200, 300, 700, 500, {90, 80, 300, 300}}, {100, 50, 1000, 750}, {108, 100, 992, 742}, 968,
         mainWork, {mainWork}, {1200, 300, 1900, 800}},
        {"a kept place on the other monitor", {1, -1200, 100, 700, 500, {90, 80, 300, 300}}, {100, 50, 1000, 750},
         {108, 100, 992, 742}, 968, mainWork, {mainWork, leftWork}, {-1200, 100, -500, 600}},
        {"a kept place partly off the right edge: moved inside", {1, 1500, 300, 700, 500, {90, 80, 300, 300}},
         {100, 50, 1000, 750}, {108, 100, 992, 742}, 968, mainWork, {mainWork}, {1220, 300, 1920, 800}},
        {"kept on a monitor no longer there: on the nearest", {1, -1200, 100, 700, 500, {90, 80, 300, 300}},
         {100, 50, 1000, 750}, {108, 100, 992, 742}, 968, mainWork, {mainWork}, {0, 100, 700, 600}},
        {"kept across two monitors: inside the one holding more of it", {1, -300, 100, 700, 500, {90, 80, 300, 300}},
         {100, 50, 1000, 750}, {108, 100, 992, 742}, 968, mainWork, {mainWork, leftWork}, {0, 100, 700, 600}},
        {"kept far below every screen, larger than it", {1, 50, 5000, 700, 1200, {90, 80, 300, 300}},
         {100, 50, 1000, 750}, {108, 100, 992, 742}, 968, mainWork, {mainWork}, {50, 0, 750, 1040}},
        {"kept below the least size: the first-time rule", {1, 1200, 300, 200, 500, {90, 80, 300, 300}},
         {100, 50, 1000, 750}, {108, 100, 992, 742}, 968, mainWork, {mainWork}, {1000, 50, 1000 + w, 50 + h}},
        {"kept with no height: the first-time rule", {1, 1200, 300, 700, 0, {90, 80, 300, 300}}, {100, 50, 1000, 750},
         {108, 100, 992, 742}, 968, mainWork, {mainWork}, {1000, 50, 1000 + w, 50 + h}},
        {"kept at the far end of the int range: the first-time rule", {1, 2147483000, 300, 700, 500, {90, 80, 300, 300}},
         {100, 50, 1000, 750}, {108, 100, 992, 742}, 968, mainWork, {mainWork}, {1000, 50, 1000 + w, 50 + h}},
    };
    for (const PlaceCase &c : cases) {
        // After the monitors come the wanted size, 760 x 417, and the least size, 400 x 220. The
        // screen refers to the case's own vector, which outlives the call.
        ListPlaceScreen screen = {c.mainWindow, c.mainClient, c.barsLeft, c.work, c.workAreas.data(),
                                  static_cast<int>(c.workAreas.size()), w, h, 400, 220};
        Rect place = listWindowPlace(c.kept, screen);
        EXPECT_EQ(place, c.place) << c.what << ": " << place.left << " " << place.top << " " << place.right << " "
                                  << place.bottom;
    }
}

TEST(ListPlace, TheLineHoldsEightNumbersOrNothing)
{
    char text[listPlaceTextSize];
    // Nine fields but eight numbers: the `known` flag is not written, as a line that is there says
    // it already.
    formatListPlace(ListPlace{1, -1280, 0, 760, 417, {92, 86, 336, 337}}, text);
    EXPECT_STREQ(text, "-1280 0 760 417 92 86 336 337");
    formatListPlace(none, text);
    EXPECT_STREQ(text, "");
    // INT_MIN takes eleven characters with its sign, so eight of them and seven spaces make 95.
    // The length also shows that nothing was cut off.
    formatListPlace(ListPlace{1, INT_MIN, INT_MIN, INT_MIN, INT_MIN, {INT_MIN, INT_MIN, INT_MIN, INT_MIN}}, text);
    EXPECT_EQ(strlen(text), 8u * 11 + 7) << "the longest line fits";
}

}  // namespace
