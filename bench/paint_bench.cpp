// Paint benchmark: full paints and line-down scrolls of the real main window, a 1 KiB pair against a 1 GiB pair,
// and the next-difference jump over a 1 GiB pair that differs in its last byte alone.
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "app/app_state.h"
#include "app/command_ids.h"
#include "bench/bench_clock.h"
#include "bench/paint_floor.h"
#include "content/diff_search.h"
#include "view/paint_steps.h"

namespace {

const int clientWidth = 1280;
const int clientHeight = 1024;
// The machine's load drifts during a run: the two pairs take turns, in short rounds, so that
// drift reaches both alike.
const int rounds = 8;
const int warmUps = 3;
const int paintRunsPerRound = 20;
const int invalidateRunsPerRound = 8;
const int endRuns = 100;
const int scrollStepsPerRound = 38;
const int barRedraws = 60;
const int floorRunsPerRound = 15;
const double frameBudgetMs = 16.0;
// A paint draws only the rows in view, so the file's size must not show in its cost.
const double sizeRatioTarget = 1.1;
// Where the floor of unavoidable calls is above the frame budget, a figure may reach this many
// times the floor instead.
const double floorFactor = 1.2;
// The next-difference command over the 1 GiB pair, search and repaint together.
const int jumpRuns = 15;
const double jumpTargetMs = 100.0;
// The map beside the bars: its own step in a paint of the 1 GiB pair.
const int mapRuns = 200;
const double mapTargetMs = 0.5;
// With the offsets and the text beside the cells (the defaults) a full paint may reach this many
// times the floor beside it: the characters are no digit stamps, and the smaller font shows more rows.
const double columnsFloorFactor = 1.25;
// The tooltip's work for one pointer move over the panes and the maps.
const double tipTargetMs = 0.2;

struct Figures {
    double median, min, p90;
    int runs;
};

Figures figuresOf(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    size_t n = ms.size();
    double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {median, ms.front(), ms[(n * 9) / 10 < n ? (n * 9) / 10 : n - 1], static_cast<int>(n)};
}

void printFigures(const char *what, const char *pair, const Figures &f)
{
    printf("%s %s median_ms=%.3f min_ms=%.3f p90_ms=%.3f runs=%d\n", what, pair, f.median, f.min, f.p90, f.runs);
    fflush(stdout);
}

// What one timed call spent where: the paint's own steps, the bars' own WM_PAINT, and the rest
// (invalidation, the scroll request's own bar calls, dispatching).
const int breakdownParts = paintStepCount + 2;
const char *const partNames[breakdownParts] = {"begin", "measure", "headers", "backgrounds", "bars_ranged",
                                               "grids", "copy", "bars_own_paint", "outside_paint"};

struct Series {
    std::vector<double> total;
    std::vector<double> parts[breakdownParts];
};

void printBreakdown(const char *what, const Series &series)
{
    printf("breakdown %s", what);
    double sum = 0;
    for (int part = 0; part < breakdownParts; ++part) {
        double median = figuresOf(series.parts[part]).median;
        sum += median;
        printf(" %s=%.3f", partNames[part], median);
    }
    printf(" (medians, ms; their sum %.3f, median total %.3f)\n", sum, figuresOf(series.total).median);
    fflush(stdout);
}

double tickMs = 0;
PaintStepTimes stepRecord;
LONGLONG barPaintTicks = 0;
WNDPROC barProcs[2] = {nullptr, nullptr};
HWND timedBars[2] = {NULL, NULL};

// The bars' own WM_PAINT, timed: the bars draw themselves there after the paint of the window.
LRESULT CALLBACK timedBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC original = bar == timedBars[0] ? barProcs[0] : barProcs[1];
    if (message != WM_PAINT)
        return CallWindowProcA(original, bar, message, wParam, lParam);
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    LRESULT result = CallWindowProcA(original, bar, message, wParam, lParam);
    QueryPerformanceCounter(&end);
    barPaintTicks += end.QuadPart - start.QuadPart;
    return result;
}

void timeBarPaints(HWND bar1, HWND bar2)
{
    timedBars[0] = bar1;
    timedBars[1] = bar2;
    for (int i = 0; i < 2; ++i)
        barProcs[i] = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(timedBars[i], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(timedBarProc)));
}

// Work the paints leave behind (the bars' own repaints) is done between timed runs, not inside them.
void drainMessages()
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// The paint refreshes clientRect from the window: cleared before a run, it tells whether the paint ran.
bool paintRan()
{
    return appState.clientRect.right == clientWidth && appState.clientRect.bottom == clientHeight;
}

std::atomic<int> unpaintedRuns{0};

// Times one call into the series (kept unless it is a warm-up); paints tells whether the call
// must have painted the window.
template <typename Action>
void timeRun(Series &series, bool keep, bool paints, Action action)
{
    drainMessages();
    appState.clientRect = RECT{};
    stepRecord = PaintStepTimes{};
    barPaintTicks = 0;
    double start = secondsNow();
    action();
    double took = (secondsNow() - start) * 1000.0;
    if (paints && !paintRan())
        ++unpaintedRuns;
    if (!keep)
        return;
    series.total.push_back(took);
    double inside = 0;
    for (int step = 0; step < paintStepCount; ++step) {
        double ms = static_cast<double>(stepRecord.ticks[step]) * tickMs;
        series.parts[step].push_back(ms);
        inside += ms;
    }
    double bars = static_cast<double>(barPaintTicks) * tickMs;
    series.parts[paintStepCount].push_back(bars);
    series.parts[paintStepCount + 1].push_back(took - inside - bars);
}

// Appends the times of `runs` calls (after a few untimed ones) to the series.
template <typename Action>
void timeRuns(Series &series, int runs, bool paints, Action action)
{
    for (int run = 0; run < warmUps + runs; ++run)
        timeRun(series, run >= warmUps, paints, action);
}

// One call of the floor window, timed alike.
template <typename Action>
double timeFloorCall(Action action)
{
    drainMessages();
    double start = secondsNow();
    action();
    return (secondsNow() - start) * 1000.0;
}

// The floor window's calls, timed alike.
template <typename Action>
void timeFloor(std::vector<double> &ms, int runs, Action action)
{
    for (int run = 0; run < warmUps + runs; ++run) {
        double took = timeFloorCall([&action, run] { action(run); });
        if (run >= warmUps)
            ms.push_back(took);
    }
}

void requestedPaint()
{
    appState.requestRepaint(2, 1);
}

void invalidatedPaint()
{
    InvalidateRect(appState.mainWindow, NULL, FALSE);
    UpdateWindow(appState.mainWindow);
}

// A refused load shows a modal box: check the file first.
bool readable(const char *path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool loadPair(const char *first, const char *second)
{
    if (!readable(first) || !readable(second)) {
        fprintf(stderr, "pelmora_paint_bench: cannot read %s or %s\n", first, second);
        return false;
    }
    if (!appState.panes[0].load(appState.mainWindow, first) || !appState.panes[1].load(appState.mainWindow, second)) {
        fprintf(stderr, "pelmora_paint_bench: load failed for %s or %s\n", first, second);
        return false;
    }
    appState.rememberPane(0);
    appState.rememberPane(1);
    appState.panes[0].scroll.reset();
    appState.panes[1].scroll.reset();
    appState.compare();
    appState.requestRepaint(2, 1);
    drainMessages();
    return true;
}

// Full paints of the main window, each followed by one of the floor with its bars in the main
// bars' present states, so that both meet the same moments of a machine whose speed changes from
// one second to the next.
void timePaintsBesideFloor(Series &paints, std::vector<double> &floorMs, int runs, PaintFloor &floor,
                           HWND bars[2])
{
    floor.takeBarStates(bars);
    for (int run = 0; run < warmUps + runs; ++run) {
        timeRun(paints, run >= warmUps, true, requestedPaint);
        double took = timeFloorCall([&floor] { floor.fullRepaint(); });
        if (run >= warmUps)
            floorMs.push_back(took);
    }
}

// Sizes the window so that its client area is exactly the wanted one: the menu bar may wrap or
// the frame differ from what AdjustWindowRectEx assumes, so the result is measured and corrected.
bool sizeClient()
{
    HWND window = appState.mainWindow;
    RECT outer = {0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), GetMenu(window) != NULL,
                       static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
    int width = outer.right - outer.left;
    int height = outer.bottom - outer.top;
    SetWindowPos(window, NULL, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    drainMessages();
    RECT client = {};
    for (int attempt = 0; attempt < 4; ++attempt) {
        GetClientRect(window, &client);
        if (client.right == clientWidth && client.bottom == clientHeight)
            return true;
        width += clientWidth - client.right;
        height += clientHeight - client.bottom;
        SetWindowPos(window, NULL, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
        drainMessages();
    }
    GetClientRect(window, &client);
    fprintf(stderr, "pelmora_paint_bench: the client area is %ldx%ld, not %dx%d\n", client.right, client.bottom,
            clientWidth, clientHeight);
    return false;
}

// Any box that opens all the same is reported and closed, so that the run ends instead of waiting.
std::atomic<bool> stopping{false};
std::atomic<int> boxesSeen{0};

BOOL CALLBACK closeBox(HWND window, LPARAM)
{
    char name[32] = "";
    GetClassNameA(window, name, sizeof(name));
    if (strcmp(name, "#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    ++boxesSeen;
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return TRUE;
}

const char *verdict(bool met)
{
    return met ? "PASS" : "MISS";
}

// The frame budget, or floorFactor times the floor where the floor itself is above the budget.
double targetFor(double floorMs)
{
    return floorMs > frameBudgetMs ? floorFactor * floorMs : frameBudgetMs;
}

void printTarget(const char *what, double median, double floorMs)
{
    double target = targetFor(floorMs);
    printf("%s median = %.3f ms  (target %.3f ms: %s; floor %.3f ms, %.2f x the floor)  %s\n", what, median, target,
           floorMs > frameBudgetMs ? "1.2 x the floor, which is above the 16 ms budget" : "the 16 ms budget", floorMs,
           median / floorMs, verdict(median <= target));
}

// Back at the top of the pair through a scroll request, which also ends the row the last jump
// went to: the next jump searches from the top row again.
void scrollToTop(HWND bar)
{
    SCROLLINFO info = readScrollInfo(bar, SIF_ALL);
    info.fMask = SIF_POS;
    info.nPos = info.nMin + 1;
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
    SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), reinterpret_cast<LPARAM>(bar));
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        fprintf(stderr, "usage: pelmora_paint_bench SMALL1 SMALL2 BIG1 BIG2 LAST_BYTE_DIFFERS\n");
        return 2;
    }
    DWORD uiThread = GetCurrentThreadId();
    std::thread watchdog([uiThread] {
        while (!stopping) {
            Sleep(500);
            EnumThreadWindows(uiThread, closeBox, 0);
        }
    });
    auto finish = [&watchdog](int status) {
        stopping = true;
        watchdog.join();
        if (boxesSeen != 0)
            fprintf(stderr, "pelmora_paint_bench: %d message box(es) opened and were closed\n", boxesSeen.load());
        if (appState.mainWindow != NULL && IsWindow(appState.mainWindow))
            DestroyWindow(appState.mainWindow);
        return status;
    };

    HINSTANCE instance = GetModuleHandleA(NULL);
    LoadStringA(instance, IDS_APP_TITLE, windowTitle, sizeof(windowTitle));
    LoadStringA(instance, IDS_WINDOW_CLASS, windowClassName, sizeof(windowClassName));
    registerMainClass(instance);
    if (!appState.create(instance, L"")) {
        fprintf(stderr, "pelmora_paint_bench: the main window was not created\n");
        return finish(1);
    }
    if (!sizeClient())
        return finish(1);
    printf("client width=%d height=%d\n", clientWidth, clientHeight);

    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    tickMs = 1000.0 / static_cast<double>(frequency.QuadPart);
    paintStepTimes = &stepRecord;
    HWND bar1 = appState.panes[0].scroll.hwnd;
    HWND bar2 = appState.panes[1].scroll.hwnd;
    timeBarPaints(bar1, bar2);

    Series smallPaints, bigPaints, smallInvalidated, bigInvalidated, scrollTimes, bigPlainPaints;
    std::vector<double> floorFullSmall, floorFullBig, floorCopy, floorStep, floorFullPlain;
    PaintFloor floor;
    // Beside the main window, with its picture as it stands; its bars take each pair's states.
    HWND bars[2] = {bar1, bar2};
    {
        RECT outer;
        GetWindowRect(appState.mainWindow, &outer);
        if (!floor.create(instance, outer.right + 8, 0, clientWidth, clientHeight, appState.mainWindow, bars)) {
            fprintf(stderr, "pelmora_paint_bench: the floor window was not created\n");
            return finish(1);
        }
    }
    // One round of one pair: load it, time both kinds of paint, describe it the first time, then
    // time the floor with its bars in the states this pair gives them.
    auto timePair = [&floor, &bars](int round, const char *name, const char *first, const char *second,
                                    Series &paints, Series &invalidated, std::vector<double> &floorFull) {
        if (!loadPair(first, second))
            return false;
        timePaintsBesideFloor(paints, floorFull, paintRunsPerRound, floor, bars);
        timeRuns(invalidated, invalidateRunsPerRound, true, invalidatedPaint);
        if (round == 0)
            printf("%s pair rows_in_view pane1=%d pane2=%d bytes=%u diffs=%u\n", name, appState.panes[0].visibleRows,
                   appState.panes[1].visibleRows, appState.panes[0].size, appState.diffCount);
        return true;
    };
    bool scrolledRight = true;
    int steps = warmUps + scrollStepsPerRound;
    for (int round = 0; round < rounds; ++round) {
        if (!timePair(round, "small", argv[1], argv[2], smallPaints, smallInvalidated, floorFullSmall) ||
            !timePair(round, "big", argv[3], argv[4], bigPaints, bigInvalidated, floorFullBig))
            return finish(1);
        // The big pair again with neither column, as the paint was before them.
        appState.offsetsHidden = 1;
        appState.textHidden = 1;
        timePaintsBesideFloor(bigPlainPaints, floorFullPlain, paintRunsPerRound, floor, bars);
        appState.offsetsHidden = 0;
        appState.textHidden = 0;
        appState.requestRepaint(2, 1);
        timeFloor(floorCopy, floorRunsPerRound, [&floor](int) { floor.copyOnly(); });
        // Linked line-down steps from the top of the big pair, sent for pane 1's bar: pane 2's
        // bar follows and both panes repaint.
        // Each step is followed by one of the floor, whose bars hold the big pair's states at the top.
        int topPos = readScrollInfo(bar1, SIF_ALL).nPos;
        for (int run = 0; run < steps; ++run) {
            timeRun(scrollTimes, run >= warmUps, true, [bar1] {
                SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0),
                             reinterpret_cast<LPARAM>(bar1));
            });
            double took = timeFloorCall([&floor, run] { floor.lineStep(run % 2 ? -1 : 1); });
            if (run >= warmUps)
                floorStep.push_back(took);
        }
        int moved1 = readScrollInfo(bar1, SIF_ALL).nPos - topPos;
        int moved2 = readScrollInfo(bar2, SIF_ALL).nPos - topPos;
        scrolledRight = scrolledRight && moved1 == steps && moved2 == steps &&
                        appState.panes[0].scroll.firstVisibleRow(appState.panes[0].visibleRows) == steps;
    }
    Figures small = figuresOf(smallPaints.total);
    Figures big = figuresOf(bigPaints.total);
    Figures scroll = figuresOf(scrollTimes.total);
    printFigures("paint", "small", small);
    printFigures("paint", "big", big);
    Figures bigPlain = figuresOf(bigPlainPaints.total);
    Figures fullFloorPlain = figuresOf(floorFullPlain);
    printFigures("paint", "big_without_columns", bigPlain);
    printFigures("invalidate_paint", "small", figuresOf(smallInvalidated.total));
    printFigures("invalidate_paint", "big", figuresOf(bigInvalidated.total));
    printFigures("scroll_line_down", "big", scroll);
    printf("scroll_moved steps_per_round=%d each_round_from_the_top=%s\n", steps, scrolledRight ? "yes" : "NO");
    Figures fullFloorSmall = figuresOf(floorFullSmall);
    Figures fullFloorBig = figuresOf(floorFullBig);
    Figures stepFloor = figuresOf(floorStep);
    printFigures("floor_full_repaint", "small", fullFloorSmall);
    printFigures("floor_full_repaint", "big", fullFloorBig);
    printFigures("floor_copy_only", "-", figuresOf(floorCopy));
    printFigures("floor_line_step", "-", stepFloor);

    // The big pair is loaded: both maps painted alone into the picture the last paint left.
    std::vector<double> mapMs;
    PaintColours colours = paintColours(appState.diffColour, appState.sameColour);
    for (int run = 0; run < warmUps + mapRuns; ++run) {
        double start = secondsNow();
        appState.renderer.paintDifferenceMap(appState.panes[0], colours);
        appState.renderer.paintDifferenceMap(appState.panes[1], colours);
        double took = (secondsNow() - start) * 1000.0;
        if (run >= warmUps)
            mapMs.push_back(took);
    }
    Figures mapStep = figuresOf(mapMs);
    printFigures("map_step_both_panes", "big", mapStep);

    // The tooltip's work for pointer moves across both panes' rows (cells, characters, offsets
    // and gaps) and down both maps: most moves stay in a cell, the others move the tool.
    std::vector<double> tipMs;
    std::vector<LPARAM> points;
    for (int y : {60, 200, 520, 900})
        for (int x = 0; x < clientWidth; x += 7)
            points.push_back(MAKELPARAM(x, y));
    for (int i = 0; i < 2; ++i) {
        const PaneScrollBar &bar = appState.panes[i].scroll;
        for (int y = bar.top; y < bar.bottom; y += 5)
            points.push_back(MAKELPARAM(bar.right - bar.width - 2, y));
    }
    for (int run = 0; run < warmUps + 2; ++run)
        for (LPARAM point : points) {
            double start = secondsNow();
            appState.followPointer(WM_MOUSEMOVE, 0, point);
            double took = (secondsNow() - start) * 1000.0;
            if (run >= warmUps)
                tipMs.push_back(took);
        }
    appState.followPointer(WM_MOUSEMOVE, 0, MAKELPARAM(0, 0));
    Figures tip = figuresOf(tipMs);
    printFigures("pointer_tip_move", "big", tip);

    // Both bars at their last position (the control holds nPos at nMax - nPage + 1): the last rows.
    for (HWND bar : {bar1, bar2}) {
        SCROLLINFO info = readScrollInfo(bar, SIF_ALL);
        info.fMask = SIF_POS;
        info.nPos = info.nMax;
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
    }
    Series endPaints;
    std::vector<double> floorEnd;
    timePaintsBesideFloor(endPaints, floorEnd, endRuns, floor, bars);
    floor.destroy();
    Figures end = figuresOf(endPaints.total);
    Figures endFloor = figuresOf(floorEnd);
    printFigures("paint", "big_end", end);
    int lastRow = appState.panes[0].scroll.firstVisibleRow(appState.panes[0].visibleRows) +
                  appState.panes[0].visibleRows - 1;
    printf("end_view last_row=%d rows=%u\n", lastRow, (appState.panes[0].size + 15) / 16);

    // What one redraw of a bar control costs by itself, for reading the figures above.
    Series barTimes;
    timeRuns(barTimes, barRedraws, false, [bar2] {
        SCROLLINFO info = readScrollInfo(bar2, SIF_ALL);
        info.fMask = SIF_POS;
        SetScrollInfo(bar2, SB_CTL, &info, TRUE);
    });
    printFigures("bar_redraw", "big", figuresOf(barTimes.total));

    // The jump: BIG1 against a copy that differs in its last byte, each run from the top.
    if (!loadPair(argv[3], argv[5]))
        return finish(1);
    Series jumpTimes;
    std::vector<double> searchTimes;
    bool jumpedRight = true;
    char expectedCaption[64];
    snprintf(expectedCaption, sizeof(expectedCaption), "Pelmora - 相違点 0x%08X", appState.panes[0].size - 1);
    for (int run = 0; run < warmUps + jumpRuns; ++run) {
        scrollToTop(appState.panes[1].scroll.hwnd);
        drainMessages();
        timeRun(jumpTimes, run >= warmUps, true, [] {
            SendMessageA(appState.mainWindow, WM_COMMAND, MAKEWPARAM(IDM_NEXT_DIFFERENCE, 0), 0);
        });
        char caption[64] = "";
        GetWindowTextA(appState.mainWindow, caption, sizeof(caption));
        jumpedRight = jumpedRight && strcmp(caption, expectedCaption) == 0;
        // The search alone, for reading the figure above.
        double start = secondsNow();
        DiffRow found = nextDifferenceRow(appState.panes[0].marks, appState.bytesPerRow,
                                          {false, 0, 0});
        double took = (secondsNow() - start) * 1000.0;
        jumpedRight = jumpedRight && found.found && found.position == appState.panes[0].size - 1;
        if (run >= warmUps)
            searchTimes.push_back(took);
    }
    Figures jump = figuresOf(jumpTimes.total);
    printFigures("next_difference_jump", "last_byte", jump);
    printFigures("next_difference_search_only", "last_byte", figuresOf(searchTimes));
    printf("jump_found last_byte=%s diffs=%u\n", jumpedRight ? "yes" : "NO", appState.diffCount);

    printf("unpainted_runs=%d\n", unpaintedRuns.load());
    printf("\n");
    printBreakdown("paint_small", smallPaints);
    printBreakdown("paint_big", bigPaints);
    printBreakdown("paint_big_without_columns", bigPlainPaints);
    printBreakdown("paint_big_end", endPaints);
    printBreakdown("scroll_line_down_big", scrollTimes);
    printBreakdown("next_difference_jump", jumpTimes);
    printf("\n");
    printf("paint 1 GiB / paint 1 KiB = %.3f / %.3f ms = %.3f  (target <= %.1f)  %s\n", big.median, small.median,
           big.median / small.median, sizeRatioTarget, verdict(big.median / small.median <= sizeRatioTarget));
    // The pairs are timed one after the other: where the machine's load moves between them, each
    // against the floor timed beside it tells more of the size than the two medians do.
    printf("  the same, each against its own floor = %.3f / %.3f = %.3f  (for information)\n",
           big.median / fullFloorBig.median, small.median / fullFloorSmall.median,
           (big.median / fullFloorBig.median) / (small.median / fullFloorSmall.median));
    printTarget("paint 1 KiB", small.median, fullFloorSmall.median);
    printTarget("paint 1 GiB", big.median, fullFloorBig.median);
    printf("paint 1 GiB with both columns = %.3f ms, %.2f x its floor %.3f ms  (target <= %.2f x the floor)  %s\n",
           big.median, big.median / fullFloorBig.median, fullFloorBig.median, columnsFloorFactor,
           verdict(big.median <= columnsFloorFactor * fullFloorBig.median));
    printf("paint 1 KiB with both columns = %.3f ms, %.2f x its floor %.3f ms  (target <= %.2f x the floor)  %s\n",
           small.median, small.median / fullFloorSmall.median, fullFloorSmall.median, columnsFloorFactor,
           verdict(small.median <= columnsFloorFactor * fullFloorSmall.median));
    printTarget("paint 1 GiB without the columns", bigPlain.median, fullFloorPlain.median);
    printTarget("line-down scroll 1 GiB", scroll.median, stepFloor.median);
    printf("sanity: paint 1 GiB at the last rows median = %.3f ms, %.2f x the top  (expected close to 1)\n",
           end.median, end.median / big.median);
    printf("  the same, each against its own floor = %.3f / %.3f = %.2f  (for information; floor %.3f ms)\n",
           end.median / endFloor.median, big.median / fullFloorBig.median,
           (end.median / endFloor.median) / (big.median / fullFloorBig.median), endFloor.median);
    printf("next-difference jump 1 GiB median = %.3f ms  (target %.1f ms)  %s; %.2f x a full paint of the 1 GiB "
           "pair (%.3f ms)\n",
           jump.median, jumpTargetMs, verdict(jump.median <= jumpTargetMs), jump.median / big.median, big.median);
    printf("map beside the bars, 1 GiB pair: both maps' own step median = %.3f ms  (target %.1f ms)  %s\n",
           mapStep.median, mapTargetMs, verdict(mapStep.median <= mapTargetMs));
    printf("tooltip, one pointer move: median = %.4f ms, p90 %.4f ms, over %d moves  (target %.1f ms)  %s\n",
           tip.median, tip.p90, tip.runs, tipTargetMs, verdict(tip.median <= tipTargetMs && tip.p90 <= tipTargetMs));
    fflush(stdout);
    return finish(unpaintedRuns == 0 && scrolledRight && jumpedRight ? 0 : 1);
}
