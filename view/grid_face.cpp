// What a grid font gives its digits, found once when the renderer makes the font.
#include "view/grid_face.h"

#include "view/drawing.h"
#include "view/pixel_blocks.h"
#include "view/stamp_scratch.h"

namespace {

const char hexDigits[] = "0123456789ABCDEF";

// The surface must already hold the grid font. The glyph indices, widest advance and box height
// found here are what findReach later draws with and sizes its scratch by.
void measureDigits(HDC surface, GridFace &face)
{
    int ends[16] = {};
    SIZE all = {0, 0};
    GetTextExtentExPointA(surface, hexDigits, 16, 0, NULL, ends, &all);
    for (int d = 0; d < 16; ++d) {
        // The extents are running totals from the start of the string, so each advance is a
        // difference: ends of 8, 16 and 25 give advances of 8, 8 and 9.
        face.advance[d] = ends[d] - (d > 0 ? ends[d - 1] : 0);
        face.widestAdvance = face.advance[d] > face.widestAdvance ? face.advance[d] : face.widestAdvance;
    }
    TEXTMETRICA tm = {};
    GetTextMetricsA(surface, &tm);
    face.boxHeight = tm.tmAscent + tm.tmDescent;
    face.byGlyph = (tm.tmPitchAndFamily & TMPF_TRUETYPE) != 0 &&
                   GetGlyphIndicesW(surface, L"0123456789ABCDEF", 16, face.glyph, GGI_MARK_NONEXISTING_GLYPHS) == 16;
    // A digit the font lacks is marked 0xFFFF; one such digit turns glyph output off for all
    // sixteen and ends the loop.
    for (int d = 0; face.byGlyph && d < 16; ++d)
        face.byGlyph = face.glyph[d] != 0xFFFF;
}

// A pixel the glyph touches at all changes under white on black or under black on white; a
// glyph reaching the scratch's edge may reach further, and is left to the text output.
void findReach(HDC surface, HFONT font, GridFace &face)
{
    StampScratch scratch;
    // Without a scratch the defaults stand: no digit is stampable and reachKnown stays false.
    if (!scratch.make(surface, font, face.widestAdvance, face.boxHeight))
        return;
    bool first = true;
    for (int d = 0; d < 16; ++d) {
        Rect onBlack = differingBlock(scratch.draw(face.glyph[d], 0x00000000, RGB(255, 255, 255)), 0x00000000);
        Rect onWhite = differingBlock(scratch.draw(face.glyph[d], 0x00FFFFFF, RGB(0, 0, 0)), 0x00FFFFFF);
        Rect r = unionOfBlocks(onBlack, onWhite);
        // A glyph that changed no pixel gives an empty block and is not stampable either.
        bool inside = r.right > r.left && r.left > 0 && r.top > 0 && r.right < scratch.width &&
                      r.bottom < scratch.height;
        face.stampable[d] = inside;
        if (!inside)
            continue;
        // Scratch coordinates become offsets from the digit's origin: with originX 10, a left edge
        // at 9 is kept as -1, ink left of the cell.
        face.reach[d] = {r.left - scratch.originX, r.top - scratch.originY, r.right - scratch.originX,
                         r.bottom - scratch.originY};
        // The first stampable digit sets leastLeft outright, since the initial 0 would hide a
        // least edge that is positive.
        if (first || face.reach[d].left < face.leastLeft)
            face.leastLeft = face.reach[d].left;
        first = false;
    }
    face.reachKnown = !first;
}

}  // namespace

TextFace findTextFace(HDC surface, HFONT font, int fontSerial)
{
    TextFace face;
    face.fontSerial = fontSerial;
    HGDIOBJ previous = SelectObject(surface, font);
    SIZE one = {0, 0};
    GetTextExtentPoint32A(surface, "0", 1, &one);
    TEXTMETRICA tm = {};
    GetTextMetricsA(surface, &tm);
    SelectObject(surface, previous);
    face.advance = one.cx;
    face.boxHeight = tm.tmAscent + tm.tmDescent;
    return face;
}

GridFace findGridFace(HDC surface, HFONT font, int fontSerial)
{
    GridFace face;
    face.fontSerial = fontSerial;
    HGDIOBJ previous = SelectObject(surface, font);
    face.ff = extentOfFF(surface);
    measureDigits(surface, face);
    SelectObject(surface, previous);
    // This has to follow measureDigits, and is skipped without glyph indices because the scratch
    // draws digits by index.
    if (face.byGlyph)
        findReach(surface, font, face);
    return face;
}
