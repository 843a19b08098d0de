// Texts, caption and styles of the load's refusals and of the other shortages of memory.
#include "content/load_messages.h"

#include "app/wait_cursor.h"

namespace {
const char errorCaption[] = "エラー";
}

void showOpenFailure(HWND owner)
{
    messageBoxOutsideWait(owner, "存在しないファイル、またはフォルダが指定されました。", errorCaption, MB_ICONERROR);
}

void showTooLarge(HWND owner)
{
    messageBoxOutsideWait(owner, "指定したファイルのサイズが大きすぎます。", errorCaption, MB_OK);
}

void showOutOfMemory(HWND owner)
{
    showMemoryShortage(owner, "メモリが不足しているため、ファイルを読み込めませんでした。");
}

void showMemoryShortage(HWND owner, const char *text)
{
    messageBoxOutsideWait(owner, text, errorCaption, MB_ICONERROR);
}
