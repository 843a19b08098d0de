// The header band and the background of a pane.
#include "content/pane.h"

#include <stdio.h>
#include <string.h>

#include "view/drawing.h"
#include "view/kept_ink.h"

namespace {

const char *numeralOf(int index)
{
    return index == 0 ? "①" : "②";
}

}  // namespace

InkKey numeralInkKey(int pane, const RECT &below, COLORREF background, COLORREF ink)
{
    InkKey key = {};
    key.area = below;
    key.background = background;
    key.ink = ink;
    key.fontSerial = keptFontSerial(pane, numeralFontUse);
    key.textRect = below;
    key.format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    snprintf(key.text, sizeof(key.text), "%s", numeralOf(pane));
    return key;
}

void Pane::paintHeader(HDC surface, int fontFace, int fontSize, const RECT &paneRect, int fitToWidth) const
{
    RECT band = {paneRect.left, paneRect.top, paneRect.right, paneRect.top + headerHeight};
    COLORREF face = GetSysColor(COLOR_BTNFACE);
    fillSolid(surface, band, face);
    COLORREF ink = GetSysColor(COLOR_WINDOWTEXT);
    SetTextColor(surface, ink);
    SetBkMode(surface, TRANSPARENT);
    HFONT font = keptFontFor(surface, index, headerFontUse, headerFontRequest(fontFace, fontSize, fitToWidth));

    // The title's indent comes from the surface's own font, measured before the header font.
    SIZE initial = extentOfFF(surface);
    RECT text = {paneRect.left + initial.cx / 2, paneRect.top + initial.cy / 2, paneRect.right, paneRect.bottom};

    // The numeral, a path of up to 259 characters and the end.
    InkKey key = {};
    bool named = strlen(path) != 0;
    snprintf(key.text, sizeof(key.text), "%s%s", numeralOf(index), named ? path : "データ未設定");
    int iconTop = text.top + (headerHeight / 2 - 16);
    int iconLeft = text.left - 2;
    if (named)
        text.left += 16 + 3;
    key.area = band;
    key.background = face;
    key.ink = ink;
    key.fontSerial = keptFontSerial(index, headerFontUse);
    key.icon = named ? smallIcon : NULL;
    key.textRect = text;
    key.format = DT_LEFT | DT_TOP | DT_SINGLELINE | (named ? DT_PATH_ELLIPSIS : DT_END_ELLIPSIS);
    // What the icon and title leave outside the band, the backgrounds painted next cover.
    InkSlot slot = index == 0 ? headerInk1 : headerInk2;
    if (writeKeptInk(surface, slot, key))
        return;
    HGDIOBJ previous = SelectObject(surface, font);
    if (named)
        DrawIconEx(surface, iconLeft, iconTop, smallIcon, 16, 16, 0, NULL, DI_NORMAL);
    DrawTextA(surface, key.text, -1, &text, key.format);
    SelectObject(surface, previous);
    keepInk(surface, slot, key);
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
    InkKey key = numeralInkKey(index, below, background, ink);
    InkSlot slot = index == 0 ? numeralInk1 : numeralInk2;
    if (writeKeptInk(surface, slot, key))
        return;
    HGDIOBJ previous = SelectObject(surface, font);
    DrawTextA(surface, key.text, -1, &below, key.format);
    SelectObject(surface, previous);
    keepInk(surface, slot, key);
}
