// The header band and the background of a pane.
#include "view/renderer.h"

#include <stdio.h>

#include "content/pane.h"

namespace {

const char *numeralOf(int index)
{
    return index == 0 ? "①" : "②";
}

}  // namespace

void Renderer::paintHeader(const Pane &pane, const PaintColours &colours, int fontFace, int fontSize,
                           const RECT &paneRect, int fitToWidth)
{
    HDC surface = buffer.surface;
    RECT band = {paneRect.left, paneRect.top, paneRect.right, paneRect.top + pane.headerHeight};
    fill(band, colours.band);
    SetTextColor(surface, colours.text);
    SetBkMode(surface, TRANSPARENT);
    HFONT header = font(pane.index, headerFontUse, headerFontRequest(fontFace, fontSize, fitToWidth)).font;

    // The title's indent comes from the surface's own font, measured before the header font.
    SIZE initial = extentOfFF(surface);
    RECT text = {paneRect.left + initial.cx / 2, paneRect.top + initial.cy / 2, paneRect.right, paneRect.bottom};
    bool named = pane.hasContent();
    HGDIOBJ previous = SelectObject(surface, header);
    const UINT format = DT_LEFT | DT_TOP | DT_SINGLELINE;
    if (named) {
        DrawIconEx(surface, text.left - 2, text.top + (pane.headerHeight / 2 - 16), pane.smallIcon, 16, 16, 0, NULL,
                   DI_NORMAL);
        text.left += 16 + 3;
        pane.name.drawTitle(surface, numeralOf(pane.index), &text, format | DT_PATH_ELLIPSIS);
    } else {
        char title[32];
        snprintf(title, sizeof(title), "%sデータ未設定", numeralOf(pane.index));
        DrawTextA(surface, title, -1, &text, format | DT_END_ELLIPSIS);
    }
    SelectObject(surface, previous);
}

void Renderer::paintBackground(const Pane &pane, const PaintColours &colours, const RECT &paneRect, int drawBackground)
{
    RECT below = {paneRect.left, paneRect.top + pane.headerHeight, paneRect.right, paneRect.bottom};
    fill(below, colours.window);
    if (drawBackground == 0)
        return;
    HDC surface = buffer.surface;
    const KeptFont &numeralFont =
        font(pane.index, numeralFontUse, numeralFontRequest(pane.textArea.bottom - pane.textArea.top));
    // The numeral's glyph covers much of the pane: where the picture's pixels can be written, it
    // is drawn once and its pixels written back while what it follows stays.
    KeptNumeral &kept = numerals[pane.index == 0 ? 0 : 1];
    NumeralKey key = {below, colours.window, colours.band, numeralFont.serial};
    if (policy.pixels && kept.heldFor(key)) {
        kept.ink.write(imageOf(buffer.pixels()));
        ways |= wayNumeralKept;
        return;
    }
    SetTextColor(surface, colours.band);
    HGDIOBJ previous = SelectObject(surface, numeralFont.font);
    DrawTextA(surface, numeralOf(pane.index), -1, &below, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(surface, previous);
    ways |= wayNumeralDrawn;
    if (policy.pixels)
        kept.keep(imageOf(buffer.pixels()), key);
}
