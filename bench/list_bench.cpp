// List benchmark: the list of differences over 1 GiB pairs of several shapes: opening it (the
// index and the first paint), End, and the save against a plain write of as many bytes.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/command_ids.h"
#include "bench/bench_clock.h"

namespace {

const int openRuns = 3;
const double openTargetMs = 1000.0;
const double endTargetMs = 50.0;
const double saveRatioTarget = 1.25;  // the save against a plain write of its bytes
const uint64_t memoryTargetBytes = uint64_t(16) << 20;

// Which positions of the second copy differ.
struct Shape {
    const char *name;
    uint32_t first, step, run;  // from `first` on, `run` positions every `step`
    bool save;                  // the saved text stays below a few GiB
};

const Shape shapes[] = {
    {"even", 0, 32, 2, true},                            // 64 Mi positions in 32 Mi spans
    {"last_mib", (1u << 30) - (1u << 20), 2, 1, true},   // every span in the last MiB
    {"single_span", 0, 1u << 30, 1u << 30, false},       // one span of 1 GiB
    {"one_byte_spans", 0, 2, 1, false},                  // 512 Mi spans of a byte, past the cap
};

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    size_t n = ms.size();
    return n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
}

void drainMessages()
{
    MSG message;
    while (PeekMessageA(&message, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

uint64_t privateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX counters = {};
    counters.cb = sizeof(counters);
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&counters), sizeof(counters));
    return counters.PrivateUsage;
}

void makeShape(const Shape &shape)
{
    Pane *panes = appState.panes;
    memcpy(panes[1].data, panes[0].data, panes[0].size);
    for (uint64_t at = shape.first; at < panes[1].size; at += shape.step)
        for (uint64_t k = at; k < at + shape.run && k < panes[1].size; ++k)
            panes[1].data[k] = static_cast<unsigned char>(panes[1].data[k] ^ 0x5A);
    appState.compare();
    appState.requestRepaint(2, 1);
    drainMessages();
}

// A plain write of `bytes` bytes in 4 MiB pieces, flushed: the disk's own pace here.
double plainWriteMs(const std::wstring &path, uint64_t bytes)
{
    const size_t piece = 4u << 20;
    std::vector<char> buffer(piece, 'x');
    double start = secondsNow();
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    for (uint64_t done = 0; done < bytes && file != INVALID_HANDLE_VALUE;) {
        DWORD n = static_cast<DWORD>(bytes - done < piece ? bytes - done : piece), written = 0;
        if (!WriteFile(file, buffer.data(), n, &written, NULL))
            break;
        done += written;
    }
    FlushFileBuffers(file);
    CloseHandle(file);
    double took = (secondsNow() - start) * 1000.0;
    DeleteFileW(path.c_str());
    return took;
}

uint64_t fileSize(const std::wstring &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

const char *verdict(bool met) { return met ? "PASS" : "MISS"; }

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        fprintf(stderr, "usage: pelmora_list_bench BIG_FILE SAVE_FOLDER [SHAPE]\n");
        return 2;
    }
    HINSTANCE instance = GetModuleHandleA(NULL);
    LoadStringA(instance, IDS_APP_TITLE, windowTitle, sizeof(windowTitle));
    LoadStringA(instance, IDS_WINDOW_CLASS, windowClassName, sizeof(windowClassName));
    registerMainClass(instance);
    if (!appState.create(instance, L"")) {
        fprintf(stderr, "pelmora_list_bench: the main window was not created\n");
        return 1;
    }
    SetWindowPos(appState.mainWindow, NULL, 0, 0, 1280, 1024, SWP_NOZORDER);
    ShowWindow(appState.mainWindow, SW_SHOW);
    if (!appState.panes[0].load(appState.mainWindow, argv[1]) || !appState.panes[1].load(appState.mainWindow, argv[1])) {
        fprintf(stderr, "pelmora_list_bench: cannot load %s\n", argv[1]);
        return 1;
    }
    std::wstring folder;
    for (const char *c = argv[2]; *c != '\0'; ++c)
        folder.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*c)));
    bool right = true;
    double began = secondsNow();
    auto progress = [began](const char *what, const char *shape) {
        fprintf(stderr, "%7.1f s %s %s\n", secondsNow() - began, shape, what);
    };
    for (const Shape &shape : shapes) {
        if (argc == 4 && strcmp(argv[3], shape.name) != 0)
            continue;
        progress("shaping", shape.name);
        makeShape(shape);
        progress("opening", shape.name);
        DifferenceList &list = appState.differenceList;
        std::vector<double> opens, ends;
        uint64_t grown = 0;
        // Each run opens the list afresh (the index built, the first paint) and presses End in
        // it, where no row is selected yet.
        for (int run = 0; run < openRuns; ++run) {
            // No row current: the list opens with nothing selected, as the first run does, and
            // End moves the selection from nothing (the last run's End left its span current).
            appState.currentRow.end();
            uint64_t before = privateBytes();
            double start = secondsNow();
            SendMessageA(appState.mainWindow, WM_COMMAND, MAKEWPARAM(IDM_DIFFERENCE_LIST, 0), 0);
            UpdateWindow(list.window);
            opens.push_back((secondsNow() - start) * 1000.0);
            uint64_t after = privateBytes();
            grown = std::max(grown, after > before ? after - before : 0);
            drainMessages();
            if (run == 0)
                progress("pressing End", shape.name);
            SetFocus(list.listView);
            start = secondsNow();
            SendMessageA(list.listView, WM_KEYDOWN, VK_END, 0);
            UpdateWindow(list.listView);
            ends.push_back((secondsNow() - start) * 1000.0);
            drainMessages();
            if (run + 1 < openRuns)
                DestroyWindow(list.window);
            drainMessages();
        }
        right = right && list.window != NULL && list.index.spanCount > 0;
        // Home with End's row selected: the list view of the test platform visits rows for the
        // selection it puts down (timed where the rows are few enough to wait for).
        double homeMs = -1;
        if (list.rows <= (1u << 20)) {
            double start = secondsNow();
            SendMessageA(list.listView, WM_KEYDOWN, VK_HOME, 0);
            UpdateWindow(list.listView);
            homeMs = (secondsNow() - start) * 1000.0;
            drainMessages();
            SendMessageA(list.listView, WM_KEYDOWN, VK_END, 0);
            drainMessages();
        }
        int focused = static_cast<int>(SendMessageA(list.listView, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        right = right && focused == static_cast<int>(list.rows) - 1;
        printf("list %s spans=%u differing=%u rows=%u index_bytes=%u private_growth_bytes=%llu open_median_ms=%.1f "
               "open_runs=%d end_median_ms=%.2f end_runs=%d home_after_end_ms=%.1f\n",
               shape.name, list.index.spanCount, list.index.differing, list.rows,
               (list.index.blocks + 1) * 4u, static_cast<unsigned long long>(grown), median(opens), openRuns,
               median(ends), openRuns, homeMs);
        printf("list %s open median = %.1f ms  (target <= %.0f ms)  %s; End median = %.2f ms  (target <= %.0f ms)  %s; "
               "memory growth %.2f MiB  (target <= 16 MiB)  %s\n",
               shape.name, median(opens), openTargetMs, verdict(median(opens) <= openTargetMs), median(ends), endTargetMs,
               verdict(median(ends) <= endTargetMs), static_cast<double>(grown) / (1 << 20),
               verdict(grown <= memoryTargetBytes));
        progress("saving", shape.name);
        if (shape.save) {
            std::wstring target = folder + L"\\saved.txt";
            // A plain write just before the save and one just after: the disk's write-back of
            // earlier files slows whichever write comes first, so the reference is their mean.
            uint64_t expected = uint64_t(list.index.differing) * 16;
            double plainBefore = plainWriteMs(folder + L"\\plain.bin", expected);
            double start = secondsNow();
            int saved = list.saveTo(appState, target.c_str());
            double saveMs = (secondsNow() - start) * 1000.0;
            uint64_t bytes = fileSize(target);
            DeleteFileW(target.c_str());
            double plainMs = (plainBefore + plainWriteMs(folder + L"\\plain.bin", bytes)) / 2;
            right = right && saved && bytes == uint64_t(list.index.differing) * 16;
            printf("list %s save_ms=%.1f plain_write_ms=%.1f bytes=%llu save_MBps=%.0f\n", shape.name, saveMs, plainMs,
                   static_cast<unsigned long long>(bytes), static_cast<double>(bytes) / 1e6 / (saveMs / 1000.0));
            printf("list %s save / plain write of its bytes = %.1f / %.1f = %.2f  (target <= %.2f)  %s\n", shape.name,
                   saveMs, plainMs, saveMs / plainMs, saveRatioTarget, verdict(saveMs / plainMs <= saveRatioTarget));
        }
        fflush(stdout);
        DestroyWindow(list.window);
        drainMessages();
    }
    printf("list results right=%s\n", right ? "yes" : "NO");
    DestroyWindow(appState.mainWindow);
    return right ? 0 : 1;
}
