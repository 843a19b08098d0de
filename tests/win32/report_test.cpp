// The comparison report: the refusal while a pane is empty, the painted dialog, its closing.
#include "tests/win32/display_harness.h"

#include <memory>

#include "app/command_ids.h"
#include "view/drawing.h"

namespace {

const char reportCaption[] = "比較結果";
const UINT detailsFormat = DT_EXPANDTABS | DT_TABSTOP | (6 << 8);  // six average widths a tab

// What the report shows, as the test expects it.
struct ReportTexts {
    std::string name1, name2, details1, details2, count;
};

std::string detailsOf(const Pane &pane, const std::string &size)
{
    return "サイズ : \t\t" + size + " byte\n作成日時 :\t\t" + pane.createdText + "\n更新日時 :\t\t" +
           pane.modifiedText + "\n最終アクセス日 :\t" + pane.accessedText;
}

ReportTexts expectedTexts(const std::string &size1, const std::string &size2, const std::string &count)
{
    const Pane &one = appState.panes[0], &two = appState.panes[1];
    return {std::string("①ファイル名 : ") + one.name.path, std::string("②ファイル名 : ") + two.name.path, detailsOf(one, size1),
            detailsOf(two, size2), "データの先頭からの比較で、" + count + " 箇所の違いがありました。"};
}

// The report as the test draws it: rows of a twelfth of the client height, columns of a tenth
// of its width, icons centred left of the details.
std::unique_ptr<Drawing> drawReport(int width, int height, const ReportTexts &texts)
{
    auto drawing = std::make_unique<Drawing>(width, height, GetSysColor(COLOR_3DFACE));
    HDC dc = drawing->surface;
    int w = width / 10, h = height / 12;
    int x0 = w / 2, x1 = 7 * w / 2, x2 = 19 * w / 2;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    HFONT font = createPointFont(dc, "ＭＳ Ｐゴシック", 90, 0, FW_DONTCARE);
    HGDIOBJ previous = SelectObject(dc, font);
    auto draw = [dc](const std::string &text, RECT r, UINT format) { DrawTextA(dc, text.c_str(), -1, &r, format); };
    draw(texts.name1, {x0, h, x2, height}, DT_SINGLELINE | DT_EXPANDTABS | DT_PATH_ELLIPSIS);
    draw(texts.name2, {x0, 5 * h, x2, height}, DT_SINGLELINE | DT_EXPANDTABS | DT_PATH_ELLIPSIS);
    draw(texts.details1, {x1, 2 * h, x2, height}, detailsFormat);
    draw(texts.details2, {x1, 6 * h, x2, height}, detailsFormat);
    draw(texts.count, {0, 9 * h, width, height}, DT_EXPANDTABS | DT_CENTER);
    DrawIconEx(dc, (x1 - 32) / 2, 2 * h, appState.panes[0].largeIcon, 32, 32, 0, NULL, DI_NORMAL);
    DrawIconEx(dc, (x1 - 32) / 2, 6 * h, appState.panes[1].largeIcon, 32, 32, 0, NULL, DI_NORMAL);
    SelectObject(dc, previous);
    deleteDrawingObject(font);
    return drawing;
}

struct ReportTest : DisplayFixture {
    // What the open report showed: its painted client area, above the OK button.
    Capture shot;
    int textBottom = 0;
    RECT client = {};
    RECT templateRect = {0, 0, 243, 185};
    std::function<void(HWND)> whileOpen;  // runs after the capture, before the dialog closes

    // Asks for the report; the dialog is captured once painted, then closed as `close` says.
    void showReport(CloseBy close = CloseBy::command)
    {
        watch.closeBy = CloseBy::byHook;
        watch.onOpen = [this, close](HWND box) {
            whenShown(box, [this, close](HWND dialog) {
                if (GetDlgItem(dialog, 0xFFFF) == NULL) {
                    GetClientRect(dialog, &client);
                    MapDialogRect(dialog, &templateRect);
                    RECT button;
                    GetWindowRect(GetDlgItem(dialog, IDOK), &button);
                    MapWindowPoints(NULL, dialog, reinterpret_cast<POINT *>(&button), 2);
                    textBottom = button.top;
                    shot = captureClient(dialog);
                    if (whileOpen)
                        whileOpen(dialog);
                }
                closeBox(dialog, close);
            });
        };
        sendCommand(IDM_REPORT);
    }
    static void closeBox(HWND dialog, CloseBy close)
    {
        switch (close) {
        case CloseBy::key:
            PostMessageA(dialog, WM_KEYDOWN, VK_RETURN, 1);
            PostMessageA(dialog, WM_KEYUP, VK_RETURN, 0xC0000001);
            break;
        case CloseBy::closeBox:
            PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        default:
            PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
            break;
        }
    }
    int mismatchesWith(const ReportTexts &texts) const
    {
        std::unique_ptr<Drawing> expected = drawReport(shot.width, shot.height, texts);
        return mismatches(shot, 0, 0, *expected, shot.width, textBottom);
    }
};

TEST_F(ReportTest, WithAPaneEmptyOnlyAMessageIsShown)
{
    std::string a = folder.file("A.BIN", "aaaa"), b = folder.file("B.BIN", "bbbb");
    struct Case {
        bool first, second;
    };
    for (const Case &c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
        appState.panes[0].clear();
        appState.panes[1].clear();
        if (c.first)
            loadPath(0, a);
        if (c.second)
            loadPath(1, b);
        watch.closeBy = CloseBy::command;
        EXPECT_EQ(appState.showReport(), 1);
        std::vector<BoxRecord> boxes = watch.take();
        ASSERT_TRUE(sameBoxes(boxes, {{reportCaption, "比較内容が未設定です。", MB_ICONINFORMATION | MB_OK}}));
        EXPECT_TRUE(boxes[0].ownerVisible);
    }
}

TEST_F(ReportTest, TheDialogPaintsBothFilesFactsAndTheCountOfAFreshComparison)
{
    std::string bytes = patternBytes(20, 1), other = bytes + "12345";
    other[0] ^= 1;
    other[7] ^= 2;
    other[19] ^= 4;
    loadPath(0, folder.file("A.BIN", bytes));
    loadPath(1, folder.file("B.BIN", other));
    setSysColour(COLOR_WINDOWTEXT, RGB(0, 0, 160));  // the text takes the system's colour
    appState.diffCount = 999;  // the report compares first
    int live = liveDrawingObjects();
    whileOpen = [this](HWND dialog) {
        // Every paint reads the records anew.
        appState.diffCount = 77;
        InvalidateRect(dialog, NULL, TRUE);
        UpdateWindow(dialog);
        Capture again = captureClient(dialog);
        std::unique_ptr<Drawing> expected = drawReport(again.width, again.height, expectedTexts("20", "25", "77"));
        EXPECT_EQ(mismatches(again, 0, 0, *expected, again.width, textBottom), 0);
    };
    showReport();
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_TRUE(sameBoxes(boxes, {{reportCaption, "", MB_OK}}));
    EXPECT_TRUE(boxes[0].ownerVisible) << "owned by the main window";
    EXPECT_EQ(liveDrawingObjects(), live) << "the font goes after each paint";
    EXPECT_EQ(client.right, templateRect.right) << "the client area is the template's";
    EXPECT_EQ(client.bottom, templateRect.bottom);
    EXPECT_EQ(appState.diffCount, 77u);
    EXPECT_EQ(mismatchesWith(expectedTexts("20", "25", "3")), 0);
    EXPECT_GT(mismatchesWith(expectedTexts("20", "25", "4")), 0) << "the count line carries the count";
}

TEST_F(ReportTest, SizesFrom2GiBOnAndLongPathsShowAsTheyShould)
{
    // A path too long for its line, shortened in the middle.
    std::string deep = "FIRST";
    folder.sub(deep);
    for (const char *part : {"SECOND", "THIRD", "FOURTH", "FIFTH", "SIXTH", "SEVENTH", "EIGHTH"})
        folder.sub(deep += std::string("\\") + part);
    std::string big = sparseFile(folder, deep + "\\BIG.BIN", (uint64_t(1) << 31) + 5, "tail!");
    loadPath(0, big);
    loadPath(1, folder.file("EMPTY.BIN", ""));
    ASSERT_EQ(appState.panes[0].size, 2147483653u);
    showReport(CloseBy::key);
    ASSERT_TRUE(watch.takeExactly({{reportCaption, "", MB_OK}}));
    EXPECT_EQ(mismatchesWith(expectedTexts("2147483653", "0", "0")), 0);
    EXPECT_GT(mismatchesWith(expectedTexts("-2147483643", "0", "0")), 0);
    appState.panes[0].clear();  // the memory goes at once
}

TEST_F(ReportTest, OKEnterEscapeAndTheCloseBoxEachCloseIt)
{
    loadPath(0, folder.file("A.BIN", "a"));
    loadPath(1, folder.file("B.BIN", "b"));
    struct Case {
        CloseBy close;
        int key;
        const char *what;
    };
    const Case cases[] = {{CloseBy::command, 0, "OK"},
                          {CloseBy::key, VK_RETURN, "Enter"},
                          {CloseBy::key, VK_ESCAPE, "Escape"},
                          {CloseBy::closeBox, 0, "close box"}};
    for (const Case &c : cases) {
        watch.closeBy = c.close;
        watch.closeKey = c.key;
        watch.closeCommand = IDOK;
        watch.onOpen = nullptr;
        sendCommand(IDM_REPORT);
        EXPECT_TRUE(watch.takeExactly({{reportCaption, "", MB_OK}})) << c.what;
        EXPECT_EQ(watch.rescued, 0) << c.what;
    }
}

// The width of a single line as DrawTextA lays it out, tabs expanded every `stop` average widths.
int lineWidth(HDC dc, const std::string &text, int stop)
{
    // The stop goes in the parameters: in the format it would take the bits of DT_CALCRECT.
    DRAWTEXTPARAMS params = {sizeof params, stop, 0, 0, 0};
    RECT extent = {0, 0, 0, 0};
    std::string copy = text;
    DrawTextExA(dc, &copy[0], -1, &extent, DT_SINGLELINE | DT_CALCRECT | DT_EXPANDTABS | DT_TABSTOP, &params);
    return extent.right;
}

TEST_F(ReportTest, TheWidestSizeAndTimesFitTheirRectangleWhole)
{
    // The widest size and times the records can hold, as the dialog itself paints them. Each
    // value must show whole, pixel for pixel as the test draws it alone, and end inside the
    // details' rectangle, not be cut at its right edge. Where the values start gives the tab
    // stops the dialog used; with those stops the lines must fit as well in the fixed face that
    // Windows' font mapper may supply for the report's fixed-pitch request.
    loadPath(0, folder.file("A.BIN", "a"));
    loadPath(1, folder.file("B.BIN", "b"));
    char widest[] = "2026年12月20日 23:59:59";
    Capture wide;
    whileOpen = [&wide, &widest](HWND dialog) {
        Pane &one = appState.panes[0];
        uint32_t size = one.size;
        char *times[] = {one.createdText, one.modifiedText, one.accessedText};
        one.size = 4294967295u;  // only the report's paint reads it while the dialog is open
        one.createdText = one.modifiedText = one.accessedText = widest;
        InvalidateRect(dialog, NULL, TRUE);
        UpdateWindow(dialog);
        wide = captureClient(dialog);
        one.size = size;
        one.createdText = times[0];
        one.modifiedText = times[1];
        one.accessedText = times[2];
    };
    showReport();
    ASSERT_TRUE(watch.takeExactly({{reportCaption, "", MB_OK}}));
    ASSERT_GT(wide.width, 0);

    int w = client.right / 10, h = client.bottom / 12;
    int x1 = 7 * w / 2, x2 = 19 * w / 2;
    const COLORREF background = GetSysColor(COLOR_3DFACE);
    const std::string labels[] = {"サイズ : \t\t", "作成日時 :\t\t", "更新日時 :\t\t", "最終アクセス日 :\t"};
    const std::string values[] = {"4294967295 byte", widest, widest, widest};
    Drawing measure(1, 1, background);
    HFONT font = createPointFont(measure.surface, "ＭＳ Ｐゴシック", 90, 0, FW_DONTCARE);
    HGDIOBJ previous = SelectObject(measure.surface, font);
    TEXTMETRICA metrics;
    GetTextMetricsA(measure.surface, &metrics);
    int starts[4];
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(values[line]);
        const std::string &value = values[line];
        Drawing alone(lineWidth(measure.surface, value, 1), metrics.tmHeight, background);
        HGDIOBJ before = SelectObject(alone.surface, font);
        SetBkMode(alone.surface, TRANSPARENT);
        SetTextColor(alone.surface, GetSysColor(COLOR_WINDOWTEXT));
        RECT area = {0, 0, alone.width, alone.height};
        DrawTextA(alone.surface, value.c_str(), -1, &area, DT_SINGLELINE | DT_NOCLIP);
        SelectObject(alone.surface, before);
        // The value ends its line: the rightmost place where the painted line holds it whole.
        int top = 2 * h + line * metrics.tmHeight;
        starts[line] = -1;
        for (int x = x2 - alone.width; x >= x1 && starts[line] < 0; --x)
            if (mismatches(wide, x, top, alone) == 0)
                starts[line] = x - x1;
        EXPECT_GE(starts[line], 0) << "not painted whole inside the details' rectangle, which ends at " << x2;
        if (starts[line] >= 0) {
            RECT after = {x1 + starts[line] + alone.width, top, x2 + 1, top + metrics.tmHeight};
            EXPECT_EQ(wide.countOther(after, background), 0) << "nothing is painted after the value";
        }
    }
    int stop = 0;
    for (int n = 1; n <= 16 && stop == 0; ++n) {
        bool all = true;
        for (int line = 0; line < 4; ++line)
            all = all && lineWidth(measure.surface, labels[line] + values[line], n) -
                                 lineWidth(measure.surface, values[line], n) ==
                             starts[line];
        if (all)
            stop = n;
    }
    SelectObject(measure.surface, previous);
    deleteDrawingObject(font);
    ASSERT_GT(stop, 0) << "the values start on no common tab stop: " << starts[0] << " " << starts[1] << " "
                       << starts[2] << " " << starts[3];

    Drawing fixed(1, 1, background);
    HFONT fixedFont = createPointFont(fixed.surface, "ＭＳ ゴシック", 90, 0, FW_DONTCARE);
    previous = SelectObject(fixed.surface, fixedFont);
    for (int line = 0; line < 4; ++line)
        EXPECT_LE(lineWidth(fixed.surface, labels[line] + values[line], stop), x2 - x1)
            << "in the fixed face, with tabs every " << stop << " average widths: " << values[line];
    SelectObject(fixed.surface, previous);
    deleteDrawingObject(fixedFont);
}

}  // namespace
