// The comparison report and the reload of both files.
#include "content/report.h"

#include <string>

#include "app/app_state.h"
#include "app/callback_guard.h"
#include "app/command_ids.h"
#include "app/dialog_close.h"
#include "app/wait_cursor.h"
#include "content/load_messages.h"
#include "content/report_text.h"
#include "view/drawing.h"

namespace {

const char reportCaption[] = "比較結果";

// Tabs every six average character widths, not the default eight. The font is asked for with a
// fixed pitch, and Windows' font mapper weighs pitch above the name: it may supply the fixed
// "ＭＳ ゴシック" for the proportional face named. With eight, that face's wider average put the
// times past the rectangle's right edge; with six they end inside it in either face.
const UINT detailsFormat = DT_EXPANDTABS | DT_TABSTOP | (6 << 8);

void drawReportText(HDC surface, const std::string &text, const Rect &area, UINT format)
{
    RECT rect = toRECT(area);
    DrawTextA(surface, text.c_str(), -1, &rect, format);
}

void drawNameText(HDC surface, const NameText &text, const Rect &area, UINT format)
{
    RECT rect = toRECT(area);
    text.draw(surface, &rect, format);
}

// Every text is formatted before the paint begins, so running out of memory stops it before
// anything is drawn or selected.
void paintReport(HWND dialog)
{
    const Pane &one = appState.panes[0];
    const Pane &two = appState.panes[1];
    NameText name1 = one.name.between(reportNameLead(0), "");
    NameText name2 = two.name.between(reportNameLead(1), "");
    std::string details1 = reportDetailsText(one.size, one.createdText, one.modifiedText, one.accessedText);
    std::string details2 = reportDetailsText(two.size, two.createdText, two.modifiedText, two.accessedText);
    std::string count = reportCountText(appState.diffCount);

    RECT client;
    GetClientRect(dialog, &client);
    ReportLayout layout = reportLayout(toRect(client));

    PAINTSTRUCT paint;
    HDC surface = BeginPaint(dialog, &paint);
    SetBkMode(surface, TRANSPARENT);
    SetTextColor(surface, GetSysColor(COLOR_WINDOWTEXT));
    HFONT font = createPointFont(surface, "ＭＳ Ｐゴシック", 90, 0, FW_DONTCARE);
    HGDIOBJ previous = SelectObject(surface, font);
    const UINT nameFormat = DT_SINGLELINE | DT_EXPANDTABS | DT_PATH_ELLIPSIS;
    drawNameText(surface, name1, layout.name1, nameFormat);
    drawNameText(surface, name2, layout.name2, nameFormat);
    drawReportText(surface, details1, layout.details1, detailsFormat);
    drawReportText(surface, details2, layout.details2, detailsFormat);
    drawReportText(surface, count, layout.count, DT_EXPANDTABS | DT_CENTER);
    DrawIconEx(surface, layout.iconX, layout.iconY1, one.largeIcon, 32, 32, 0, NULL, DI_NORMAL);
    DrawIconEx(surface, layout.iconX, layout.iconY2, two.largeIcon, 32, 32, 0, NULL, DI_NORMAL);
    SelectObject(surface, previous);
    deleteDrawingObject(font);
    EndPaint(dialog, &paint);
}

INT_PTR handleReportMessage(HWND dialog, UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_PAINT:
        paintReport(dialog);
        return TRUE;
    case WM_COMMAND:
        return endOnOkOrCancel(dialog, wParam);
    default:
        return FALSE;
    }
}

// A report that cannot be drawn says so and closes: painting it again would only fail again.
void closeUndrawnReport(HWND dialog)
{
    ValidateRect(dialog, NULL);
    showMemoryShortage(dialog, "メモリが不足しているため、比較結果を表示できませんでした。");
    EndDialog(dialog, IDCANCEL);
}

}  // namespace

INT_PTR CALLBACK reportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    INT_PTR result = FALSE;
    if (ranWhole([&] { result = handleReportMessage(dialog, message, wParam); }))
        return result;
    closeUndrawnReport(dialog);
    return TRUE;
}

int AppState::showReport()
{
    int compared;
    {
        WaitCursor wait;
        compared = markDifferences();
    }
    if (!compared) {
        MessageBoxA(mainWindow, "比較内容が未設定です。", reportCaption, MB_ICONINFORMATION);
        return 1;
    }
    DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_REPORT), mainWindow, reportDialogProc, 0);
    return 1;
}

void AppState::reloadBoth()
{
    WaitCursor wait;
    // Both loads run first, so that their own boxes come before any reload message.
    int loaded[2] = {1, 1};
    for (int which = 0; which < 2; ++which)
        if (panes[which].hasContent())
            loaded[which] = panes[which].load(mainWindow, panes[which].name);
    for (int which = 0; which < 2; ++which) {
        // A pane that its own load emptied gave up its bytes for want of memory; the load's
        // box has said so, and the file may well still be there.
        if (loaded[which] || !panes[which].hasContent())
            continue;
        NameText text = panes[which].name.between("", reloadFailureTail);
        panes[which].clear();
        text.showBox(mainWindow, "更新失敗", MB_OK);
    }
    // Each pane keeps its first row as far as its new length allows; the next paint ranges both
    // bars anew, as either file may now lead.
    renderer.memory.reloaded = true;
    compare();
    requestRepaint(2, 1);
}
