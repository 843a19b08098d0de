// The window's message filter opened for drops from less privileged processes.
#include "select/drop_filter.h"

namespace {
// Not in the SDK headers: the message that copies a drop's data between integrity levels.
const UINT copyGlobalDataMessage = 0x0049;
}

MessageFilterChange findMessageFilterChange()
{
    HMODULE user32 = GetModuleHandleA("user32.dll");
    if (user32 == NULL)
        return nullptr;
    return reinterpret_cast<MessageFilterChange>(
        reinterpret_cast<void (*)()>(GetProcAddress(user32, "ChangeWindowMessageFilterEx")));
}

void letDropsThrough(HWND window, MessageFilterChange change)
{
    if (change == nullptr)
        return;
    const UINT messages[] = {WM_DROPFILES, WM_COPYDATA, copyGlobalDataMessage};
    for (UINT message : messages)
        change(window, message, MSGFLT_ALLOW, NULL);
}
