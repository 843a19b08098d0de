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
    return {std::string("①ファイル名 : ") + one.path, std::string("②ファイル名 : ") + two.path, detailsOf(one, size1),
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

TEST_F(ReportTest, TheWidestSizeAndTimesFitTheirRectangleWhole)
{
    // The values must end inside the details' rectangle in the face the report names and in the
    // fixed face that Windows supplies in its place for a fixed-pitch request.
    loadPath(0, folder.file("A.BIN", "a"));
    loadPath(1, folder.file("B.BIN", "b"));
    showReport();
    ASSERT_TRUE(watch.takeExactly({{reportCaption, "", MB_OK}}));
    int w = client.right / 10;
    int room = 19 * w / 2 - 7 * w / 2;
    const char widest[] = "2026年12月20日 23:59:59";
    const std::string lines[] = {"サイズ : \t\t4294967295 byte", std::string("作成日時 :\t\t") + widest,
                                 std::string("更新日時 :\t\t") + widest, std::string("最終アクセス日 :\t") + widest};
    for (const char *face : {"ＭＳ Ｐゴシック", "ＭＳ ゴシック"}) {
        for (const std::string &line : lines) {
            Drawing drawing(2 * room, 40, RGB(255, 255, 255));
            HFONT font = createPointFont(drawing.surface, face, 90, 0, FW_DONTCARE);
            HGDIOBJ previous = SelectObject(drawing.surface, font);
            SetBkMode(drawing.surface, TRANSPARENT);
            RECT area = {0, 0, 2 * room, 40};
            DrawTextA(drawing.surface, line.c_str(), -1, &area, detailsFormat);
            SelectObject(drawing.surface, previous);
            deleteDrawingObject(font);
            int inkLeft = 0, inkPast = 0;
            for (int y = 0; y < drawing.height; ++y)
                for (int x = 0; x < drawing.width; ++x)
                    if (drawing.at(x, y) != RGB(255, 255, 255))
                        ++(x < room ? inkLeft : inkPast);
            EXPECT_GT(inkLeft, 0) << face << ": " << line;
            EXPECT_EQ(inkPast, 0) << face << ": " << line;
        }
    }
}

}  // namespace
