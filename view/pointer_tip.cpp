// The tooltip that names what the pointer is over: the control and its one tool.
#include "view/pointer_tip.h"

#include <commctrl.h>
#include <stdio.h>
#include <string.h>

#include "view/drawing.h"

namespace {

// comctl32 5, which the program loads without a manifest, refuses a tool record larger than its
// own: the size of the record as version 5 knows it, not the headers' sizeof(TOOLINFOA).
TOOLINFOA toolRecord(HWND owner)
{
    TOOLINFOA tool = {};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = owner;
    tool.uId = 1;
    return tool;
}

// A tip two lines high and as wide as its longer line needs, within this width.
const int tipWidth = 600;

}  // namespace

void PointerTip::create(HWND window, HINSTANCE instance)
{
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    owner = window;
    tip = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, NULL, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, NULL, instance, NULL);
    if (tip == NULL)
        return;
    TOOLINFOA tool = toolRecord(owner);
    tool.lpszText = text;
    SendMessageA(tip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    // Without a width the control shows one line, whatever line ends the text holds.
    SendMessageA(tip, TTM_SETMAXTIPWIDTH, 0, tipWidth);
}

void PointerTip::show(const Rect &where, const char *what)
{
    if (where == place && strcmp(what, text) == 0)
        return;
    place = where;
    snprintf(text, sizeof(text), "%s", what);
    if (tip == NULL)
        return;
    TOOLINFOA tool = toolRecord(owner);
    tool.rect = toRECT(place);
    SendMessageA(tip, TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&tool));
    tool.lpszText = text;
    SendMessageA(tip, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
    if (text[0] == '\0')
        SendMessageA(tip, TTM_POP, 0, 0);
}

void PointerTip::relay(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (tip == NULL)
        return;
    MSG relayed = {};
    relayed.hwnd = owner;
    relayed.message = message;
    relayed.wParam = wParam;
    relayed.lParam = lParam;
    SendMessageA(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}

