// The warning, in Japanese and English, that the system's code page is not 932.
#include "app/code_page_warning.h"

namespace {

// Wide text, so that it reads right on every system; %u is the code page found.
const wchar_t warningFormat[] =
    L"Pelmora を使うには、システムのコード ページが日本語 (932) である必要があります。"
    L"このシステムのコード ページは %u です。このままでは、メニューやメッセージの文字が化け、"
    L"フォントも正しく選ばれません。\n"
    L"コントロール パネルの「地域」→「管理」→「システム ロケールの変更」で、"
    L"現在のシステム ロケールを「日本語 (日本)」にし、"
    L"「ベータ: ワールドワイド言語サポートで Unicode UTF-8 を使用」のチェックを外してから、"
    L"Windows を再起動してください。\n\n"
    L"Pelmora needs the Japanese system code page (932), but this system uses code page %u: "
    L"menus and messages will be garbled, and the fonts will not be found.\n"
    L"In Control Panel, open Region > Administrative > Change system locale, choose "
    L"Japanese (Japan), clear \"Beta: Use Unicode UTF-8 for worldwide language support\", "
    L"and restart Windows.";

}  // namespace

void warnUnlessJapaneseCodePage(UINT codePage)
{
    if (codePage == 932)
        return;
    // wsprintfW writes at most 1024 characters; the text with two numbers stays well below.
    wchar_t text[1024];
    wsprintfW(text, warningFormat, codePage, codePage);
    MessageBoxW(NULL, text, L"Pelmora", MB_ICONWARNING | MB_OK);
}
