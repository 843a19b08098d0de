// The one owner of what the display keeps from one paint to the next: making, deciding, releasing.
#include "view/renderer.h"

// Keeps drawing resources between paints and chooses how each paint draws. A paint takes its
// surface from beginPaint, gets fonts through font, which also refreshes the face facts that
// decidePolicy reads, and then fills by the resulting policy. Dropping has two depths: what
// follows fonts and colours, or that and the back buffer as well.
PaintColours paintColours(COLORREF diffColour, COLORREF sameColour)
{
    return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW),
            GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_GRAYTEXT), diffColour, sameColour};
}

HDC Renderer::beginPaint(HDC window, int width, int height)
{
    if (!buffer.holds(width, height))
        buffer.make(window, width, height, !limits.noPixels);
    ways = 0;
    // The last paint's choices must not carry over, since its pixel flag may describe a surface
    // just replaced.
    policy = PaintPolicy{};
    return buffer.surface;
}

void Renderer::decidePolicy(const PaintColours &c)
{
    bool plain = plainColour(c.band) && plainColour(c.text) && plainColour(c.window) && plainColour(c.rule) &&
                 plainColour(c.diff) && plainColour(c.same);
    // A single colour that is not plain turns pixel writing off for the whole paint, and stamps
    // with it.
    policy.pixels = buffer.bits != nullptr && plain;
    for (int p = 0; p < 2; ++p) {
        policy.glyphs[p] = faces[p].byGlyph && !limits.noGlyphs;
        policy.stamps[p] = policy.pixels && policy.glyphs[p] && faces[p].reachKnown && !limits.noStamps;
    }
}

const KeptFont &Renderer::font(int pane, FontUse use, const FontRequest &request)
{
    const KeptFont &kept = fonts.fontFor(buffer.ppi, pane, use, request);
    GridFace &face = faces[pane == 0 ? 0 : 1];
    // A matching serial means the facts still describe this font, so the search is skipped.
    if (use == gridFontUse && face.fontSerial != kept.serial)
        face = findGridFace(buffer.surface, kept.font, kept.serial);
    TextFace &text = textFaces[pane == 0 ? 0 : 1];
    if (use == textFontUse && text.fontSerial != kept.serial)
        text = findTextFace(buffer.surface, kept.font, kept.serial);
    return kept;
}

void Renderer::fill(const RECT &rect, COLORREF colour)
{
    // A rectangle with its edges swapped is GDI's to draw as it does.
    if (policy.pixels && fillPixels(buffer.pixels(), rect, colour)) {
        ways |= wayPixelFills;
        return;
    }
    // Reached when the policy rules pixels out or fillPixels returns false; one paint can
    // therefore set both fill flags.
    fillSolid(buffer.surface, rect, colour);
    ways |= wayBrushFills;
}

void Renderer::dropKeptPixels()
{
    fonts.release();
    for (GridFace &face : faces)
        face = GridFace{};
    for (TextFace &face : textFaces)
        face = TextFace{};
    stamps.release();
    for (KeptNumeral &numeral : numerals)
        numeral.release();
}

void Renderer::dropDisplay()
{
    dropKeptPixels();
    buffer.release();
}

void Renderer::followSystemChange(UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_DISPLAYCHANGE:
        dropDisplay();  // the resolution is read again with the surface
        break;
    case WM_FONTCHANGE:
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
        dropKeptPixels();
        break;
    case WM_SETTINGCHANGE:
        // Other settings arrive under this message too and leave everything kept.
        if (wParam == SPI_SETFONTSMOOTHING || wParam == SPI_SETFONTSMOOTHINGTYPE ||
            wParam == SPI_SETFONTSMOOTHINGCONTRAST || wParam == SPI_SETFONTSMOOTHINGORIENTATION ||
            wParam == SPI_SETNONCLIENTMETRICS)
            dropKeptPixels();
        break;
    default:
        break;
    }
}

void Renderer::reset()
{
    dropDisplay();
    memory = PaintMemory{};
    policy = PaintPolicy{};
    limits = PolicyLimits{};
    ways = 0;
}

void Renderer::limit(const PolicyLimits &wanted)
{
    // noPixels is read only when the buffer is made, so a kept buffer of the right size would
    // ignore the new limit.
    dropDisplay();
    limits = wanted;
}
