// The texts and the layout of the comparison report, and the reload failure message.
#include "content/report_text.h"

#include <stdarg.h>
#include <stdio.h>

// GCC and clang check each call's arguments against its format, as they check printf's; MinGW-w64
// names the format family of the vsnprintf its <stdio.h> declares.
#if defined(__MINGW_PRINTF_FORMAT)
#define PELMORA_PRINTF_LIKE(text, first) __attribute__((__format__(__MINGW_PRINTF_FORMAT, text, first)))
#elif defined(__GNUC__)
#define PELMORA_PRINTF_LIKE(text, first) __attribute__((__format__(printf, text, first)))
#else
#define PELMORA_PRINTF_LIKE(text, first)
#endif

namespace {

// Formats into a string sized to fit, so no path is cut and nothing overflows. C-style variadic,
// since only such a function can have its arguments checked against its format.
PELMORA_PRINTF_LIKE(1, 2)
std::string formatted(const char *format, ...)  // NOLINT(cert-dcl50-cpp)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<size_t>(length) + 1);
        vsnprintf(&text[0], text.size(), format, again);
        text.resize(static_cast<size_t>(length));
    }
    va_end(again);
    return text;
}

const char *orEmpty(const char *text)
{
    return text != nullptr ? text : "";
}

}  // namespace

const char reloadFailureTail[] = " は、\n削除されたか、移動された可能性があります。";

template <typename Char>
std::basic_string<Char> textAround(const Char *before, const Char *name, const Char *after)
{
    static const Char none[] = {0};
    before = before != nullptr ? before : none;
    name = name != nullptr ? name : none;
    after = after != nullptr ? after : none;
    using Traits = std::char_traits<Char>;
    std::basic_string<Char> text;
    // One allocation for the whole text.
    text.reserve(Traits::length(before) + Traits::length(name) + Traits::length(after));
    text.append(before).append(name).append(after);
    return text;
}

template std::string textAround(const char *, const char *, const char *);
template std::wstring textAround(const wchar_t *, const wchar_t *, const wchar_t *);

const char *reportNameLead(int which)
{
    return which == 0 ? "①ファイル名 : " : "②ファイル名 : ";
}

std::string reportDetailsText(uint32_t size, const char *created, const char *modified, const char *accessed)
{
    return formatted("サイズ : \t\t%u byte\n作成日時 :\t\t%s\n更新日時 :\t\t%s\n最終アクセス日 :\t%s",
                     static_cast<unsigned>(size), orEmpty(created), orEmpty(modified), orEmpty(accessed));
}

std::string reportCountText(uint32_t diffCount)
{
    return formatted("データの先頭からの比較で、%u 箇所の違いがありました。", static_cast<unsigned>(diffCount));
}

ReportLayout reportLayout(const Rect &client)
{
    int w = (client.right - client.left) / 10;
    int h = (client.bottom - client.top) / 12;
    int x0 = static_cast<int>(w * 0.5);
    int x1 = static_cast<int>(w * 3.5);
    int x2 = static_cast<int>(w * 9.5);
    ReportLayout layout;
    layout.name1 = {x0, h, x2, client.bottom};
    layout.name2 = {x0, 5 * h, x2, client.bottom};
    layout.details1 = {x1, 2 * h, x2, client.bottom};
    layout.details2 = {x1, 6 * h, x2, client.bottom};
    layout.count = {client.left, 9 * h, client.right, client.bottom};
    layout.iconX = (x1 - 32) / 2;
    layout.iconY1 = 2 * h;
    layout.iconY2 = 6 * h;
    return layout;
}
