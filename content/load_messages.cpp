// Texts, caption and styles of the load's refusals.
#include "content/load_messages.h"

namespace {
const char errorCaption[] = "エラー";
}

void showOpenFailure(HWND owner)
{
    MessageBoxA(owner, "存在しないファイル、またはフォルダが指定されました。", errorCaption, MB_ICONERROR);
}

void showTooLarge(HWND owner)
{
    MessageBoxA(owner, "指定したファイルのサイズが大きすぎます。", errorCaption, MB_OK);
}

void showOutOfMemory(HWND owner)
{
    MessageBoxA(owner, "メモリが不足しているため、ファイルを読み込めませんでした。", errorCaption, MB_ICONERROR);
}
