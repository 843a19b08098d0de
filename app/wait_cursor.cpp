// The wait cursor: shown by a scope, set aside under message boxes.
#include "app/wait_cursor.h"

namespace {

// The innermost wait in progress on the one UI thread, or none.
const WaitCursor *activeWait = nullptr;

}  // namespace

WaitCursor::WaitCursor() : previous(SetCursor(LoadCursorA(NULL, IDC_WAIT))), outer(activeWait)
{
    activeWait = this;
}

WaitCursor::~WaitCursor()
{
    activeWait = outer;
    SetCursor(previous);
}

namespace {

template <typename Char, typename Show>
int boxOutsideWait(HWND owner, const Char *text, const Char *caption, UINT style, Show show)
{
    if (activeWait == nullptr)
        return show(owner, text, caption, style);
    // An hourglass over a box that waits for the user would say the opposite.
    const WaitCursor *first = activeWait;
    while (first->outer != nullptr)
        first = first->outer;
    HCURSOR waiting = SetCursor(first->previous);
    int result = show(owner, text, caption, style);
    SetCursor(waiting);
    return result;
}

}  // namespace

int messageBoxOutsideWait(HWND owner, const char *text, const char *caption, UINT style)
{
    return boxOutsideWait(owner, text, caption, style, MessageBoxA);
}

int messageBoxOutsideWait(HWND owner, const wchar_t *text, const wchar_t *caption, UINT style)
{
    return boxOutsideWait(owner, text, caption, style, MessageBoxW);
}
