// Display tests' tools: the shown main window at a chosen client size, pixels read back from it.
#include "tests/win32/display_harness.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>
#include <thread>

#include "view/drawing.h"

// Outside the capture the answer is CLR_INVALID, which no RGB() value equals. A comparison with an
// expected colour there therefore counts as a difference instead of reading past the vector.
COLORREF Capture::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return CLR_INVALID;
    return pixels[static_cast<size_t>(y) * width + x];
}

int Capture::count(const RECT &area, COLORREF colour) const
{
    // The colour goes through the test's window once, before the loops, because shownColour draws,
    // copies and reads back a picture on each call.
    COLORREF shown = shownColour(colour);
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += x >= 0 && y >= 0 && x < width && y < height && at(x, y) == shown;
    return n;
}

int Capture::countOther(const RECT &area, COLORREF colour) const
{
    COLORREF shown = shownColour(colour);
    int n = 0;
    // The bounds test matters more here than in count(): at() gives CLR_INVALID outside the
    // capture, which differs from the colour and would be counted for each pixel of the rectangle
    // hanging over the edge.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += x >= 0 && y >= 0 && x < width && y < height && at(x, y) != shown;
    return n;
}

namespace {

// A 32-bit top-down DIB section, as the program's picture is made.
HBITMAP createTopDown32(HDC surface, int width, int height, void **bits)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // The negative height puts the top row first in memory, so pixel (x, y) is at index y * width
    // + x, the order that Capture::at() and readPixels() rely on.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // The memory that `bits` receives belongs to the bitmap and is gone once the bitmap is
    // deleted.
    return CreateDIBSection(surface, &info, DIB_RGB_COLORS, bits, NULL, 0);
}

// Reads a 32-bit top-down copy of a surface into COLORREF values.
std::vector<COLORREF> readPixels(HDC source, int width, int height)
{
    std::vector<COLORREF> pixels(static_cast<size_t>(width) * height);
    // A client area with a zero side gives an empty vector, and no DIB section of zero size is
    // asked for.
    if (width <= 0 || height <= 0)
        return pixels;
    void *bits = nullptr;
    HDC memory = CreateCompatibleDC(source);
    HBITMAP image = createTopDown32(source, width, height, &bits);
    HGDIOBJ previous = SelectObject(memory, image);
    BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
    // GDI may hold drawing calls back in a batch. The flush completes the BitBlt before the bits
    // are read directly through the pointer.
    GdiFlush();
    const unsigned char *bytes = static_cast<const unsigned char *>(bits);
    // Each pixel is stored as blue, green, red and a fourth byte that is left out, so it can't
    // upset a comparison. Bytes 10, 20, 30, 0 become RGB(30, 20, 10). Rows of 32-bit pixels have
    // no padding, so one index runs through the whole picture.
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = RGB(bytes[4 * i + 2], bytes[4 * i + 1], bytes[4 * i]);
    // A bitmap must be out of the device context before it is deleted, so the previous one goes
    // back in first.
    SelectObject(memory, previous);
    DeleteObject(image);
    DeleteDC(memory);
    return pixels;
}

}  // namespace

// Copies the surface as it stands and asks for no paint, so a caller that changed something has to
// have it painted first. A client rectangle starts at (0, 0), which makes its right and bottom the
// width and height.
Capture captureClient(HWND window)
{
    Capture capture;
    RECT client;
    GetClientRect(window, &client);
    capture.width = client.right;
    capture.height = client.bottom;
    HDC surface = GetDC(window);
    capture.pixels = readPixels(surface, capture.width, capture.height);
    ReleaseDC(window, surface);
    return capture;
}

// The drawing holds its surface and bitmap until the destructor. The bitmap's kind follows the
// renderer's limits at this moment, so a policy has to be set before the drawings compared under
// it are made.
Drawing::Drawing(int w, int h, COLORREF background) : width(w), height(h)
{
    HDC screen = GetDC(NULL);
    surface = CreateCompatibleDC(screen);
    // The same kind of image as the program's picture: a 32-bit DIB section whatever the screen,
    // or, where the test has the program do without one, a bitmap compatible with the screen
    // (5-5-5 on a 16-bit screen under Wine, which the screen itself is not).
    void *bits = nullptr;
    image = appState.renderer.limits.noPixels ? CreateCompatibleBitmap(screen, w, h)
                                              : createTopDown32(screen, w, h, &bits);
    ReleaseDC(NULL, screen);
    previous = SelectObject(surface, image);
    HBRUSH brush = CreateSolidBrush(background);
    RECT all = {0, 0, w, h};
    FillRect(surface, &all, brush);
    DeleteObject(brush);
}

Drawing::~Drawing()
{
    // Undoes the constructor in reverse: the bitmap is deselected first, since one still selected
    // can't be deleted.
    SelectObject(surface, previous);
    DeleteObject(image);
    DeleteDC(surface);
}

COLORREF Drawing::at(int x, int y) const
{
    return GetPixel(surface, x, y);
}

int mismatches(const Capture &capture, int left, int top, const Drawing &drawing)
{
    return mismatches(capture, left, top, drawing, drawing.width, drawing.height);
}

namespace {

// A window of the test's own, as large as the screen and kept at the back, through which an
// expected picture passes on its way to being compared: copied to a window, it takes the
// screen's colour format just as the program's 32-bit picture does when the paint copies it to
// the main window (a 16-bit screen keeps 5-6-5 and reads back with the low bits filled from the
// high ones). At 24 or 32 bits the trip changes nothing. What a window shows is read back even
// where other windows cover it. The window lives on a thread of its own, which dispatches its
// messages: in the test's queue its paint messages would keep a loop that only removes messages
// (the fixture's, after the main window goes) from ever ending.
HWND screenFormatWindow()
{
    // The first call makes the window and later calls return the same one. Its thread is detached
    // and goes on serving it after that call.
    static HWND window = [] {
        HWND made = NULL;
        // The event hands the window over between threads: `made` is written before SetEvent and
        // read after the wait. `made` is a local captured by reference, so the thread must not
        // touch it after signalling.
        HANDLE ready = CreateEventA(NULL, TRUE, FALSE, NULL);
        std::thread([&made, ready] {
            WNDCLASSA windowClass = {};
            windowClass.lpfnWndProc = DefWindowProcA;
            windowClass.hInstance = GetModuleHandleA(NULL);
            windowClass.lpszClassName = "PelmoraTestScreenFormat";
            RegisterClassA(&windowClass);
            // Created inside the thread because a window's messages go to the queue of the thread
            // that made it. The extended styles keep it off the taskbar and stop it from taking
            // the activation from the main window.
            HWND own = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, windowClass.lpszClassName, "", WS_POPUP,
                                       0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), NULL,
                                       NULL, windowClass.hInstance, NULL);
            SetWindowPos(own, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            made = own;
            SetEvent(ready);
            MSG message;
            // The comparison with 0 ends the loop both on WM_QUIT, which gives 0, and on an error,
            // which gives -1.
            while (GetMessageA(&message, NULL, 0, 0) > 0)
                DispatchMessageA(&message);
        }).detach();
        WaitForSingleObject(ready, 30000);
        CloseHandle(ready);
        return made;
    }();
    return window;
}

// The drawing's pixels as the screen shows them, a screen-sized tile at a time.
std::vector<COLORREF> shownPixels(const Drawing &drawing)
{
    std::vector<COLORREF> shown(static_cast<size_t>(drawing.width) * drawing.height);
    HWND window = screenFormatWindow();
    RECT client;
    GetClientRect(window, &client);
    HDC surface = GetDC(window);
    // The steps are the window's client size, and the last tile in each direction is cut to what
    // remains. With a client area 800 wide, a drawing 1000 wide takes tiles of 800 and 200. Every
    // tile is drawn at the window's origin and read back before the next one covers it.
    for (int top = 0; top < drawing.height; top += client.bottom)
        for (int left = 0; left < drawing.width; left += client.right) {
            int w = std::min<int>(client.right, drawing.width - left);
            int h = std::min<int>(client.bottom, drawing.height - top);
            BitBlt(surface, 0, 0, w, h, drawing.surface, left, top, SRCCOPY);
            std::vector<COLORREF> tile = readPixels(surface, w, h);
            // A tile's rows are w pixels apart and the whole picture's are drawing.width apart, so
            // the tile is copied row by row to its place at (left, top).
            for (int y = 0; y < h; ++y)
                std::copy(tile.begin() + static_cast<size_t>(y) * w, tile.begin() + static_cast<size_t>(y + 1) * w,
                          shown.begin() + static_cast<size_t>(top + y) * drawing.width + left);
        }
    ReleaseDC(window, surface);
    return shown;
}

}  // namespace

// Sends a single pixel along the same path as a whole drawing, so both get the same colour
// conversion. A value such as oddDiffColour comes back as the plain RGB colour that GDI painted
// for it.
COLORREF shownColour(COLORREF colour)
{
    Drawing dot(1, 1, colour);
    return shownPixels(dot)[0];
}

int mismatches(const Capture &capture, int left, int top, const Drawing &drawing, int width, int height)
{
    std::vector<COLORREF> drawn = shownPixels(drawing);
    int n = 0;
    // The size asked for is capped at the drawing's, but not at the capture's: a part that falls
    // outside the capture counts as different. A drawing 10 wide placed 4 pixels before the right
    // edge adds 6 mismatches for each row.
    for (int y = 0; y < height && y < drawing.height; ++y)
        for (int x = 0; x < width && x < drawing.width; ++x)
            n += capture.at(left + x, top + y) != drawn[static_cast<size_t>(y) * drawing.width + x];
    return n;
}

namespace {

SIZE extentIn(HDC surface, HFONT font)
{
    HGDIOBJ previous = SelectObject(surface, font);
    SIZE extent = {0, 0};
    GetTextExtentPoint32A(surface, "FF", 2, &extent);
    // The font is taken out again here so that the callers can delete it straight after the call.
    SelectObject(surface, previous);
    return extent;
}

}  // namespace

SIZE extentOfFont(const char *face, int height, int weight)
{
    HDC surface = CreateCompatibleDC(NULL);
    HFONT font = CreateFontA(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_DONTCARE, face);
    SIZE extent = extentIn(surface, font);
    DeleteObject(font);
    DeleteDC(surface);
    return extent;
}

SIZE extentOfPointFont(const char *face, int size, int exact, int weight)
{
    HDC surface = CreateCompatibleDC(NULL);
    HFONT font = createPointFont(surface, face, size, exact, weight);
    SIZE extent = extentIn(surface, font);
    // A font from createPointFont is given back through deleteDrawingObject, while extentOfFont
    // deletes the one it made with CreateFontA itself. Keep each kind with its own way.
    deleteDrawingObject(font);
    DeleteDC(surface);
    return extent;
}

FittedFont fittedFontFor(int textAreaWidth)
{
    // The height is rounded down, and the face changes between widths 297 and 298: 297 / 29.75 is
    // 9.98, giving 9 and the small face, while 298 gives 10.02 and so 10. A width of 801 gives 26.
    int height = static_cast<int>(floor(textAreaWidth / 29.75));
    return {height < 10 ? "Small Fonts" : "ＭＳ ゴシック", height};
}

void DisplayFixture::SetUp()
{
    AppFixture::SetUp();
    // Each test is a fresh start of the program, paint memory included.
    appState.renderer.memory = PaintMemory{};
    // The pointer stays wherever an earlier test left it; over a bar it would make the bar
    // redraw itself on its own.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    // A failed assertion leaves SetUp at once. The lines after it need the main window and the
    // settings that createApp provides.
    ASSERT_EQ(createApp(""), 1);
    // Kept after createApp and before any policy is applied, because usePolicy puts this colour
    // back for the columns without an odd one.
    plainDiffColour = appState.diffColour;
    // The pictures of the tests from before the map are those without it, and without the
    // columns beside the cells.
    appState.diffMapHidden = 1;
    appState.offsetsHidden = 1;
    appState.textHidden = 1;
    ShowWindow(appState.mainWindow, SW_SHOW);
    setClientSize(801, 601);
}

void DisplayFixture::TearDown()
{
    // System colours belong to the whole desktop, not to this process, so they are put back before
    // the rest of the fixture goes.
    restoreSysColours();
    AppFixture::TearDown();
}

void DisplayFixture::restoreSysColours()
{
    // Newest first, so that an element changed twice ends at its first colour. After changes from
    // A to B and from B to C the list holds A, B; going backwards sets B, then A. Clearing the
    // list makes a second call do nothing.
    for (auto it = changedColours.rbegin(); it != changedColours.rend(); ++it)
        SetSysColors(1, &it->first, &it->second);
    changedColours.clear();
}

// The limits are filled by position, so the order of PolicyLimits' fields decides what each row
// forces. The first row forces nothing and is the plain case.
const PolicyColumn policyColumns[policyColumnCount] = {
    {"as it runs", {}, false},
    {"stamps off", {false, false, true}, false},
    {"no pixels", {true, false, false}, false},
    {"a grid font taken as not TrueType", {false, true, false}, false},
    {"a differing colour that is a palette index", {}, true},
};

void DisplayFixture::usePolicy(const PolicyColumn &column)
{
    appState.renderer.limit(column.limits);
    // The colour is assigned in both cases, so a column that follows the odd one gets the plain
    // colour back.
    appState.diffColour = column.oddColour ? oddDiffColour : plainDiffColour;
}

std::string waysTaken(unsigned mask)
{
    static const std::pair<unsigned, const char *> names[] = {
        {wayPixelFills, "pixel fills"},  {wayBrushFills, "brush fills"},     {wayStamps, "stamps"},
        {wayGlyphRuns, "glyph runs"},    {wayTextRuns, "text runs"},         {wayCutRow, "cut row"},
        {wayNumeralDrawn, "numeral drawn"}, {wayNumeralKept, "numeral kept"},
    };
    std::string text;
    for (const auto &name : names) {
        // A name appears only when its bit is set both in the paint's ways and in the mask. A
        // paint that took brush fills and glyph runs gives "brush fills, glyph runs" for fillWays
        // | digitWays, and "brush fills" for fillWays alone. With no match the text is empty.
        if ((appState.renderer.ways & mask & name.first) == 0)
            continue;
        text += text.empty() ? "" : ", ";
        text += name.second;
    }
    return text;
}

std::string DisplayFixture::patternFile(const std::string &name, size_t size, int seed) const
{
    return shortPathOf(folder.file(name, patternBytes(size, seed)));
}

int DisplayFixture::firstRow(int which) const
{
    return appState.panes[which].scroll.firstVisibleRow(appState.panes[which].visibleRows);
}

void DisplayFixture::scrollBothDown()
{
    repaint();
    // The message is sent as a scroll bar control would send it, with the bar's own handle in
    // lParam, which tells the two panes' bars apart.
    for (int which = 0; which < 2; ++which)
        SendMessageA(appState.mainWindow, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0),
                     reinterpret_cast<LPARAM>(appState.panes[which].scroll.hwnd));
}

void DisplayFixture::setClientSize(int width, int height)
{
    HWND window = appState.mainWindow;
    // The menu bar can wrap at some widths: correct by what the client area turned out to be.
    RECT outer;
    RECT client;
    for (int attempt = 0; attempt < 3; ++attempt) {
        GetWindowRect(window, &outer);
        GetClientRect(window, &client);
        // The new outer size is the present one plus what the client area lacks. If an outer width
        // of 820 holds a client width of 804 and 801 is wanted, the result is 817. If the resize
        // changes the menu's height, the next attempt measures again and corrects it.
        int w = outer.right - outer.left + width - client.right;
        int h = outer.bottom - outer.top + height - client.bottom;
        SetWindowPos(window, NULL, 0, 0, w, h, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        GetClientRect(window, &client);
        if (client.right == width && client.bottom == height)
            break;
    }
    // Has any pending paint done now, so that a capture taken next doesn't show the old size.
    UpdateWindow(window);
    ASSERT_EQ(client.right, width);
    ASSERT_EQ(client.bottom, height);
}

void DisplayFixture::loadPath(int which, const std::string &path)
{
    // ASSERT_EQ leaves only this function: after a failed load neither bar is reset and nothing is
    // compared, but the calling test runs on.
    ASSERT_EQ(appState.panes[which].load(appState.mainWindow, path.c_str()), 1) << path;
    appState.panes[0].scroll.reset();
    appState.panes[1].scroll.reset();
    appState.compare();
}

void DisplayFixture::loadPane(int which, const std::string &name, const std::string &bytes)
{
    loadPath(which, folder.file(name, bytes));
}

void DisplayFixture::setSysColour(int element, COLORREF colour)
{
    // The old colour has to be read before the change, since restoreSysColours has only this list
    // to go by.
    changedColours.push_back({element, GetSysColor(element)});
    SetSysColors(1, &element, &colour);
}

// Draws outside the paint cycle and invalidates nothing, so the colour stays until something
// paints over it. A later capture thus shows which pixels a repaint reached.
void DisplayFixture::smear(COLORREF colour)
{
    HDC surface = GetDC(appState.mainWindow);
    RECT client;
    GetClientRect(appState.mainWindow, &client);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(surface, &client, brush);
    DeleteObject(brush);
    ReleaseDC(appState.mainWindow, surface);
    GdiFlush();
}

RECT paneRectOf(int which)
{
    RECT rects[2];
    appState.splitClient(&rects[0], &rects[1]);
    return rects[which];
}

RECT DisplayFixture::paneRect(int which) const
{
    return paneRectOf(which);
}

// The result is in client coordinates. It rests on the pane's textArea and headerHeight, so these
// must be up to date for the present size and options.
Grid gridOf(int which)
{
    const Pane &pane = appState.panes[which];
    RECT r = paneRectOf(which);
    Grid g = {};
    // When fitted, the height is in pixels and exact is 1; otherwise it is the font size setting
    // with exact 0. createPointFont reads the number differently in the two cases, so height and
    // exact must be passed on together.
    if (appState.fitToWidth) {
        FittedFont f = fittedFontFor(pane.textArea.right - pane.textArea.left);
        g.face = f.face;
        g.height = f.height;
        g.exact = 1;
    } else {
        g.face = "ＭＳ ゴシック";
        g.height = appState.fontSize;
        g.exact = 0;
    }
    SIZE ff = extentOfPointFont(g.face, g.height, g.exact, 0);
    g.cx = ff.cx;
    g.cy = ff.cy;
    // The margin is half a digit pair and the pitch 1.7 pairs, both rounded down. With cx 16 and
    // the pane at x 0, the first cell starts at 8, the next at 8 + 27 = 35, and 11 pixels lie
    // between the boxes.
    g.x0 = r.left + ff.cx / 2;
    g.y0 = r.top + pane.headerHeight;
    g.pitch = static_cast<int>(ff.cx * 1.7);
    g.rowHeight = ff.cy + appState.rowGap;
    return g;
}

int cellMismatches(const Capture &shot, const Grid &g, int row, int column, unsigned char value, COLORREF box)
{
    Drawing cell(g.cx, g.cy, box);
    HFONT font = createPointFont(cell.surface, g.face, g.height, g.exact, 0);
    HGDIOBJ previous = SelectObject(cell.surface, font);
    SetTextColor(cell.surface, GetSysColor(COLOR_WINDOWTEXT));
    // Only the digits are drawn, so the background stays the box colour that the drawing was
    // filled with.
    SetBkMode(cell.surface, TRANSPARENT);
    char digits[4];
    snprintf(digits, sizeof(digits), "%02X", value);
    RECT all = {0, 0, g.cx, g.cy};
    DrawTextA(cell.surface, digits, 2, &all, DT_NOCLIP);
    SelectObject(cell.surface, previous);
    deleteDrawingObject(font);
    // The drawing holds one box and no gap, so what lies between cells is not compared. With x0 8
    // and pitch 27, column 3 is looked for at x 89.
    return mismatches(shot, g.x0 + column * g.pitch, g.y0 + row * g.rowHeight, cell);
}

COLORREF boxOf(unsigned char mark)
{
    return mark == 1 ? appState.diffColour : mark == 2 ? appState.sameColour : GetSysColor(COLOR_WINDOW);
}

void drawRowCells(Drawing &d, const Pane &pane, const Grid &g, int y, int64_t first, int count, bool cut)
{
    const RECT &area = pane.textArea;
    for (int k = 0; k < count; ++k) {
        // The caller must keep first + count within the pane's data, as the index goes straight to
        // the marks and the bytes.
        uint32_t i = static_cast<uint32_t>(first + k);
        // g.x0 is in client coordinates while the drawing begins at the text area's left edge,
        // hence the subtraction. y is already the drawing's own.
        RECT box = {g.x0 - area.left + k * g.pitch, y, g.x0 - area.left + k * g.pitch + g.cx, y + g.cy};
        if (box.left >= d.width)
            continue;
        if (cut && box.bottom > d.height)
            box.bottom = d.height;
        if (box.right > d.width)
            box.right = d.width;
        // A byte with mark 0 leaves the background as it is. For the others the opaque text output
        // itself paints the box, so no separate fill is needed.
        SetBkMode(d.surface, pane.marks.markAt(i) == 0 ? TRANSPARENT : OPAQUE);
        SetBkColor(d.surface, boxOf(pane.marks.markAt(i)));
        char digits[3];
        snprintf(digits, sizeof(digits), "%02X", pane.data[i]);
        // In a cut row the box has been shortened to the drawing's bottom and clipping is left on,
        // so the digits end there too.
        DrawTextA(d.surface, digits, 2, &box, cut ? 0 : DT_NOCLIP);
    }
}

ShownCell shownCell(int which, uint32_t position)
{
    const Pane &pane = appState.panes[which];
    // The five empty rectangles are the answer for a byte not in view. frameMismatches passes over
    // such a cell because its visible part is empty.
    ShownCell cell = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    Grid g = gridOf(which);
    int64_t first = static_cast<int64_t>(pane.scroll.firstVisibleRow(pane.visibleRows)) * appState.bytesPerRow;
    int rows = pane.visibleRows < 0 ? 1 : pane.visibleRows + 1;  // the extra row, cut at the bottom
    int64_t row = (static_cast<int64_t>(position) - first) / appState.bytesPerRow;
    int column = static_cast<int>(position % static_cast<uint32_t>(appState.bytesPerRow));
    // The test against `first` can't be left to the row number, since division rounds towards
    // zero: with 16 bytes a row and first 160, position 155 gives -5 / 16 = 0, which looks like
    // the first row in view.
    if (position >= pane.size || static_cast<int64_t>(position) < first || row >= rows)
        return cell;
    int left = g.x0 + column * g.pitch, top = g.y0 + static_cast<int>(row) * g.rowHeight;
    if (left >= pane.textArea.right)
        return cell;
    cell.box = {left, top, left + g.cx, top + g.cy};
    cell.visible = cell.box;
    // Only the extra row below the full ones is trimmed to the text area. A whole row's cell keeps
    // its full box as the visible part, even where it crosses the right edge.
    if (row == pane.visibleRows && pane.visibleRows >= 0) {
        cell.visible.right = std::min<LONG>(cell.visible.right, pane.textArea.right);
        cell.visible.bottom = std::min<LONG>(cell.visible.bottom, pane.textArea.bottom);
    }
    // A gap of 11 puts the frame 2 pixels outside the box, a gap of 1 puts it 1 outside, and with
    // no gap `out` gives 0 and `in` moves the inner edge 1 pixel into the box. Each side thus has
    // at least one pixel of frame before clipping.
    auto out = [](int gap) { return gap <= 0 ? 0 : std::min(gap, 2); };
    auto in = [](int gap) { return gap <= 0 ? 1 : 0; };
    // Column 0 has no neighbour on its left, so its gap is the margin up to the text area's edge.
    // The first row in view counts as having no gap above, which puts its top line inside the box.
    int gapLeft = column == 0 ? left - pane.textArea.left : g.pitch - g.cx;
    int gapTop = row == 0 ? 0 : g.rowHeight - g.cy;
    int gapRight = g.pitch - g.cx, gapBottom = g.rowHeight - g.cy;
    const RECT &b = cell.box;
    cell.outer = {b.left - out(gapLeft), b.top - out(gapTop), b.right + out(gapRight), b.bottom + out(gapBottom)};
    cell.inner = {b.left + in(gapLeft), b.top + in(gapTop), b.right - in(gapRight), b.bottom - in(gapBottom)};
    cell.clip = pane.textArea;
    return cell;
}

int frameMismatches(const Capture &framed, const Capture &unframed, const std::vector<ShownCell> &cells,
                    const RECT &area)
{
    COLORREF text = shownColour(GetSysColor(COLOR_WINDOWTEXT));
    auto within = [](const RECT &r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; };
    // Tells whether any visible cell's frame covers the pixel. Where frames overlap the pixel is
    // still expected once, in the text colour.
    auto inRing = [&cells, &within](int x, int y) {
        for (const ShownCell &c : cells) {
            const RECT &v = c.visible;
            if (v.right <= v.left || v.bottom <= v.top)
                continue;
            if (within(c.clip, x, y) && within(c.outer, x, y) && !within(c.inner, x, y))
                return true;
        }
        return false;
    };
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += framed.at(x, y) != (inRing(x, y) ? text : unframed.at(x, y));
    return n;
}

std::string patternBytes(size_t count, int seed)
{
    std::string bytes(count, '\0');
    // Neighbours differ because each step adds 37, or 38 where i >> 8 goes up. With seed 1 the
    // bytes begin 11, 48, 85. Without the i >> 8 term the pattern would repeat every 256 bytes;
    // with it, byte 256 is 12 where byte 0 is 11.
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<char>((i * 37 + seed * 11 + (i >> 8)) & 0xFF);
    return bytes;
}

void DisplayFixture::pointAtPane(int which)
{
    RECT window, pane = paneRect(which);
    GetWindowRect(appState.mainWindow, &window);
    int d = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
    // The pane's rectangle is in client coordinates and the window's in screen coordinates, so the
    // caption and menu heights are added to y. The window's border isn't counted, which the middle
    // of a pane leaves room for.
    SetCursorPos(window.left + (pane.left + pane.right) / 2, window.top + d + (pane.top + pane.bottom) / 2);
}

namespace {

// These two overloads let the one header template draw either kind of title. The length -1 means
// that the title must end in a null character.
void drawTitle(HDC surface, const char *title, RECT *rect, UINT format)
{
    DrawTextA(surface, title, -1, rect, format);
}

void drawTitle(HDC surface, const wchar_t *title, RECT *rect, UINT format)
{
    DrawTextW(surface, title, -1, rect, format);
}

template <typename Char>
void drawHeaderOf(Drawing &band, const Pane &pane, int fitToWidth, int fontSize, const Char *title,
                  Shortening shortening)
{
    // A fresh memory device context has the default font selected, and the header's margins are
    // half of "FF" in that font, not in the title's.
    HDC probe = CreateCompatibleDC(NULL);
    SIZE initial;
    GetTextExtentPoint32A(probe, "FF", 2, &initial);
    DeleteDC(probe);
    int dx = initial.cx / 2, dy = initial.cy / 2;
    // The rectangle reaches 200 pixels below the band so that DrawTextA or DrawTextW doesn't clip
    // a tall font; the band's bitmap does the cutting.
    RECT text = {dx, dy, band.width, band.height + 200};
    UINT own = DT_END_ELLIPSIS, other = DT_PATH_ELLIPSIS;
    if (pane.hasContent()) {
        // The icon covers dx - 2 to dx + 14 and the title begins at dx + 19, leaving 5 pixels
        // between them.
        DrawIconEx(band.surface, dx - 2, dy + pane.headerHeight / 2 - 16, pane.smallIcon, 16, 16, 0, NULL, DI_NORMAL);
        text.left += 19;
        own = DT_PATH_ELLIPSIS;
        other = DT_END_ELLIPSIS;
    }
    UINT ellipsis = shortening == Shortening::asItsKind ? own : shortening == Shortening::none ? 0 : other;
    const char *face = appState.fontFace == 1 ? "ＭＳ Ｐ明朝" : "ＭＳ Ｐゴシック";
    HFONT font = createPointFont(band.surface, face, fitToWidth ? 100 : fontSize, 0, 900);
    HGDIOBJ previous = SelectObject(band.surface, font);
    SetTextColor(band.surface, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(band.surface, TRANSPARENT);
    drawTitle(band.surface, title, &text, DT_SINGLELINE | ellipsis);
    SelectObject(band.surface, previous);
    deleteDrawingObject(font);
}

}  // namespace

void drawExpectedHeader(Drawing &band, const Pane &pane, int fitToWidth, int fontSize, const char *title,
                        Shortening shortening)
{
    drawHeaderOf(band, pane, fitToWidth, fontSize, title, shortening);
}

void drawExpectedHeader(Drawing &band, const Pane &pane, int fitToWidth, int fontSize, const wchar_t *title,
                        Shortening shortening)
{
    drawHeaderOf(band, pane, fitToWidth, fontSize, title, shortening);
}

void drawExpectedNumeral(HDC surface, int which, RECT below, int textAreaHeight)
{
    HFONT font = CreateFontA(textAreaHeight / 3, 0, 0, 0, 0, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_DONTCARE, "ＭＳ ゴシック");
    HGDIOBJ previous = SelectObject(surface, font);
    SetTextColor(surface, GetSysColor(COLOR_BTNFACE));
    SetBkMode(surface, TRANSPARENT);
    // DT_VCENTER works only together with DT_SINGLELINE. The font is a third of the whole text
    // area's height, so 540 gives 180, whatever the height of `below`.
    DrawTextA(surface, which == 0 ? "①" : "②", -1, &below, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(surface, previous);
    DeleteObject(font);
}

Capture unframedCapture()
{
    // A copy, because end() changes the row in place. The row is put back and painted again after
    // the capture, so both the state and the window are as the caller left them. The capture
    // relies on requestRepaint having painted by the time it returns.
    CurrentRow kept = appState.currentRow;
    appState.currentRow.end();
    appState.requestRepaint(2, 1);
    Capture plain = captureClient(appState.mainWindow);
    appState.currentRow = kept;
    appState.requestRepaint(2, 1);
    return plain;
}
