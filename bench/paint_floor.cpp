// The floor of the paint benchmark: a minimal window that makes only the calls a paint of the
// main window cannot do without, timed in the same process and run as the main window.
#include "bench/paint_floor.h"

namespace {

// Keeps a bare window that repaints one ready-made bitmap, giving a lower bound to time real
// paints against. Creation sizes the window, copies the source's picture into a memory surface and
// adds two matching scroll bars. The repaint calls then invalidate some area and force WM_PAINT,
// where the window procedure copies from that surface. The procedure reaches it through one shared
// pointer, so one instance can be live at a time, from creation until it is destroyed.
const char floorClass[] = "PelmoraPaintFloor";
PaintFloor *current = nullptr;

LRESULT CALLBACK floorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Claims the erase is done, so an invalidation that asks for erasing adds no background
        // fill.
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC target = BeginPaint(window, &ps);
        if (current != nullptr)
            BitBlt(target, 0, 0, current->width, current->height, current->surface, 0, 0, SRCCOPY);
        EndPaint(window, &ps);
        return 0;
    }
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The mask stays set in the result, so it can go straight to SetScrollInfo.
SCROLLINFO stateOf(HWND bar)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    GetScrollInfo(bar, SB_CTL, &info);
    return info;
}

}  // namespace

bool PaintFloor::create(HINSTANCE instance, int x, int y, int w, int h, HWND source, const HWND sourceBars[2])
{
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = floorProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(NULL, IDC_ARROW);
    wc.lpszClassName = floorClass;
    RegisterClassA(&wc);
    // Set before the window exists, because messages can arrive while it is being created and
    // shown.
    current = this;
    width = w;
    height = h;

    DWORD style = WS_OVERLAPPEDWINDOW;
    RECT outer = {0, 0, w, h};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    window = CreateWindowExA(0, floorClass, "paint floor", style, x, y, outer.right - outer.left,
                             outer.bottom - outer.top, NULL, NULL, instance, NULL);
    if (window == NULL)
        return false;
    ShowWindow(window, SW_SHOWNORMAL);
    // Adds the shortfall to the outer size: a frame 1296 wide with a client of 1270, where 1280 is
    // wanted, becomes 1306.
    for (int attempt = 0; attempt < 4; ++attempt) {
        RECT client, frame;
        GetClientRect(window, &client);
        if (client.right == w && client.bottom == h)
            break;
        GetWindowRect(window, &frame);
        SetWindowPos(window, NULL, 0, 0, frame.right - frame.left + w - client.right,
                     frame.bottom - frame.top + h - client.bottom, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    }

    // The picture the main window shows, bars included, copied once.
    HDC screen = GetDC(source);
    surface = CreateCompatibleDC(screen);
    image = CreateCompatibleBitmap(screen, w, h);
    // The old object is kept because a bitmap must be deselected before it can be deleted.
    previous = SelectObject(surface, image);
    BitBlt(surface, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    ReleaseDC(source, screen);

    for (int i = 0; i < 2; ++i) {
        RECT place;
        GetWindowRect(sourceBars[i], &place);
        // Two points make one RECT, turned from screen into client coordinates.
        MapWindowPoints(NULL, source, reinterpret_cast<POINT *>(&place), 2);
        barPlaces[i] = place;
        bars[i] = CreateWindowExA(0, "SCROLLBAR", NULL, WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_LEFTALIGN,
                                  place.left, place.top, place.right - place.left, place.bottom - place.top, window,
                                  NULL, instance, NULL);
        if (bars[i] == NULL)
            return false;
        SCROLLINFO info = stateOf(sourceBars[i]);
        SetScrollInfo(bars[i], SB_CTL, &info, TRUE);
    }
    // Earlier paints may have run before the picture was there.
    InvalidateRect(window, NULL, TRUE);
    UpdateWindow(window);
    return true;
}

void PaintFloor::destroy()
{
    if (window != NULL)
        DestroyWindow(window);
    window = NULL;
    if (surface != NULL) {
        // Deselects the image first, then frees the surface and the image.
        SelectObject(surface, previous);
        DeleteDC(surface);
        DeleteObject(image);
    }
    surface = NULL;
    current = nullptr;
}

void PaintFloor::takeBarStates(const HWND sourceBars[2])
{
    for (int i = 0; i < 2; ++i) {
        SCROLLINFO info = stateOf(sourceBars[i]);
        SetScrollInfo(bars[i], SB_CTL, &info, TRUE);
    }
}

void PaintFloor::fullRepaint()
{
    InvalidateRect(window, NULL, TRUE);
    UpdateWindow(window);
}

void PaintFloor::lineStep(int direction)
{
    for (HWND bar : bars) {
        SCROLLINFO info = stateOf(bar);
        // Range and page stay untouched; the control clamps a position beyond either end.
        info.fMask = SIF_POS;
        info.nPos += direction;
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
    }
    RECT client = {0, 0, width, height};
    InvalidateRect(window, &client, FALSE);
    // Takes the bars out of the update region, so BeginPaint clips the copy around them.
    for (const RECT &place : barPlaces)
        ValidateRect(window, &place);
    // Sends WM_PAINT directly instead of leaving it queued, so the copy falls inside the caller's
    // timing.
    UpdateWindow(window);
}

void PaintFloor::copyOnly()
{
    InvalidateRect(window, NULL, FALSE);
    for (const RECT &place : barPlaces)
        ValidateRect(window, &place);
    UpdateWindow(window);
}
