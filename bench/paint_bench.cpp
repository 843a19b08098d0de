// Paint benchmark: full paints and line-down scrolls of the real main window, a 1 KiB pair against a 1 GiB pair.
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

namespace {

const int clientWidth = 1280;
const int clientHeight = 1024;
// The machine's load drifts during a run: the two pairs take turns, so that drift reaches both alike.
const int rounds = 4;
const int warmUps = 3;
const int paintRunsPerRound = 40;
const int invalidateRunsPerRound = 15;
const int endRuns = 100;
const int scrollSteps = 300;
const int barRedraws = 60;
const double frameBudgetMs = 16.0;
// A paint draws only the rows in view, so the file's size must not show in its cost.
const double sizeRatioTarget = 1.1;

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

// Appends the times of `runs` calls (after a few untimed ones) to ms; paints tells whether each
// call must have painted the window.
template <typename Action>
void timeRuns(std::vector<double> &ms, int runs, bool paints, Action action)
{
    for (int run = 0; run < warmUps + runs; ++run) {
        drainMessages();
        appState.clientRect = RECT{};
        double start = secondsNow();
        action();
        double took = (secondsNow() - start) * 1000.0;
        if (paints && !paintRan())
            ++unpaintedRuns;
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

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: pelmora_paint_bench SMALL1 SMALL2 BIG1 BIG2\n");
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
    if (!appState.create(instance, "")) {
        fprintf(stderr, "pelmora_paint_bench: the main window was not created\n");
        return finish(1);
    }
    if (!sizeClient())
        return finish(1);
    printf("client width=%d height=%d\n", clientWidth, clientHeight);

    std::vector<double> smallPaints, bigPaints, smallInvalidated, bigInvalidated;
    // One round of one pair: load it, time both kinds of paint, describe it the first time.
    auto timePair = [](int round, const char *name, const char *first, const char *second,
                       std::vector<double> &paints, std::vector<double> &invalidated) {
        if (!loadPair(first, second))
            return false;
        timeRuns(paints, paintRunsPerRound, true, requestedPaint);
        timeRuns(invalidated, invalidateRunsPerRound, true, invalidatedPaint);
        if (round == 0)
            printf("%s pair rows_in_view pane1=%d pane2=%d bytes=%u diffs=%u\n", name, appState.panes[0].visibleRows,
                   appState.panes[1].visibleRows, appState.panes[0].size, appState.diffCount);
        return true;
    };
    for (int round = 0; round < rounds; ++round) {
        if (!timePair(round, "small", argv[1], argv[2], smallPaints, smallInvalidated) ||
            !timePair(round, "big", argv[3], argv[4], bigPaints, bigInvalidated))
            return finish(1);
    }
    Figures small = figuresOf(smallPaints);
    Figures big = figuresOf(bigPaints);
    printFigures("paint", "small", small);
    printFigures("paint", "big", big);
    printFigures("invalidate_paint", "small", figuresOf(smallInvalidated));
    printFigures("invalidate_paint", "big", figuresOf(bigInvalidated));

    // Linked line-down steps from the top of the big pair, sent for pane 1's bar: pane 2's bar
    // follows and both panes repaint.
    HWND bar1 = appState.panes[0].scroll.hwnd;
    HWND bar2 = appState.panes[1].scroll.hwnd;
    int topPos = readScrollInfo(bar1, SIF_ALL).nPos;
    std::vector<double> scrollTimes;
    timeRuns(scrollTimes, scrollSteps, true, [bar1] {
        SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(bar1));
    });
    Figures scroll = figuresOf(scrollTimes);
    printFigures("scroll_line_down", "big", scroll);
    int steps = warmUps + scrollSteps;
    int moved1 = readScrollInfo(bar1, SIF_ALL).nPos - topPos;
    int moved2 = readScrollInfo(bar2, SIF_ALL).nPos - topPos;
    printf("scroll_moved pane1=%d pane2=%d steps=%d first_row=%d\n", moved1, moved2, steps,
           appState.panes[0].scroll.firstVisibleRow(appState.panes[0].visibleRows));

    // Both bars at their last position (the control holds nPos at nMax - nPage + 1): the last rows.
    for (HWND bar : {bar1, bar2}) {
        SCROLLINFO info = readScrollInfo(bar, SIF_ALL);
        info.fMask = SIF_POS;
        info.nPos = info.nMax;
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
    }
    std::vector<double> endPaints;
    timeRuns(endPaints, endRuns, true, requestedPaint);
    Figures end = figuresOf(endPaints);
    printFigures("paint", "big_end", end);
    int lastRow = appState.panes[0].scroll.firstVisibleRow(appState.panes[0].visibleRows) +
                  appState.panes[0].visibleRows - 1;
    printf("end_view last_row=%d rows=%u\n", lastRow, (appState.panes[0].size + 15) / 16);

    // What one redraw of a bar control costs by itself, for reading the figures above: a paint
    // and a scroll step each redraw the bars several times.
    std::vector<double> barTimes;
    timeRuns(barTimes, barRedraws, false, [bar2] {
        SCROLLINFO info = readScrollInfo(bar2, SIF_ALL);
        info.fMask = SIF_POS;
        SetScrollInfo(bar2, SB_CTL, &info, TRUE);
    });
    printFigures("bar_redraw", "big", figuresOf(barTimes));

    printf("unpainted_runs=%d\n", unpaintedRuns.load());
    printf("\n");
    printf("paint 1 GiB / paint 1 KiB = %.3f / %.3f ms = %.3f  (target <= %.1f)  %s\n", big.median, small.median,
           big.median / small.median, sizeRatioTarget, verdict(big.median / small.median <= sizeRatioTarget));
    printf("paint 1 KiB median = %.3f ms  (budget %.0f ms)  %s\n", small.median, frameBudgetMs,
           verdict(small.median <= frameBudgetMs));
    printf("paint 1 GiB median = %.3f ms  (budget %.0f ms)  %s\n", big.median, frameBudgetMs,
           verdict(big.median <= frameBudgetMs));
    printf("line-down scroll 1 GiB median = %.3f ms  (budget %.0f ms)  %s\n", scroll.median, frameBudgetMs,
           verdict(scroll.median <= frameBudgetMs));
    printf("sanity: paint 1 GiB at the last rows median = %.3f ms, %.2f x the top  (expected close to 1)\n",
           end.median, end.median / big.median);
    fflush(stdout);
    return finish(unpaintedRuns == 0 && moved1 == steps && moved2 == steps ? 0 : 1);
}
