// The header band and the background of a pane.
#include "content/pane.h"

#include <stdio.h>
#include <string.h>

#include "view/drawing.h"
#include "view/kept_numerals.h"

namespace {

const char *numeralOf(int index)
{
    return index == 0 ? "①" : "②";
}

}  // namespace

void Pane::paintHeader(HDC surface, int fontFace, int fontSize, const RECT &paneRect, int fitToWidth) const
{
    RECT band = {paneRect.left, paneRect.top, paneRect.right, paneRect.top + headerHeight};
    fillSolid(surface, band, GetSysColor(COLOR_BTNFACE));
    SetTextColor(surface, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(surface, TRANSPARENT);
    HFONT font = keptFontFor(surface, index, headerFontUse, headerFontRequest(fontFace, fontSize, fitToWidth));

    // The title's indent comes from the surface's own font, measured before the header font.
    SIZE initial = extentOfFF(surface);
    RECT text = {paneRect.left + initial.cx / 2, paneRect.top + initial.cy / 2, paneRect.right, paneRect.bottom};
    HGDIOBJ previous = SelectObject(surface, font);

    // The numeral, a path of up to 259 characters and the end.
    char title[8 + MAX_PATH];
    if (strlen(path) != 0) {
        snprintf(title, sizeof(title), "%s%s", numeralOf(index), path);
        DrawIconEx(surface, text.left - 2, text.top + (headerHeight / 2 - 16), smallIcon, 16, 16, 0, NULL,
                   DI_NORMAL);
        text.left += 16 + 3;
        DrawTextA(surface, title, -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_PATH_ELLIPSIS);
    } else {
        snprintf(title, sizeof(title), "%s%s", numeralOf(index), "データ未設定");
        DrawTextA(surface, title, -1, &text, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_END_ELLIPSIS);
    }
    SelectObject(surface, previous);
}

void Pane::paintBackground(HDC surface, const RECT &paneRect, int drawBackground) const
{
    RECT below = {paneRect.left, paneRect.top + headerHeight, paneRect.right, paneRect.bottom};
    COLORREF background = GetSysColor(COLOR_WINDOW);
    fillSolid(surface, below, background);
    if (drawBackground == 0)
        return;
    COLORREF ink = GetSysColor(COLOR_BTNFACE);
    SetTextColor(surface, ink);
    HFONT font = keptFontFor(surface, index, numeralFontUse, numeralFontRequest(textArea.bottom - textArea.top));
    // The numeral's glyph covers much of the pane: its pixels are kept rather than drawn each time.
    NumeralKey key = {below, background, ink, keptFontSerial(index, numeralFontUse)};
    if (writeKeptNumeral(surface, index, key))
        return;
    HGDIOBJ previous = SelectObject(surface, font);
    DrawTextA(surface, numeralOf(index), -1, &below, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(surface, previous);
    keepNumeral(surface, index, key);
}
