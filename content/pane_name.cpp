// A pane's name, ANSI or UTF-16: each kind opened, asked for icons and drawn by its own calls.
#include "content/pane_name.h"

#include <objbase.h>
#include <shellapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "app/wait_cursor.h"
#include "content/ansi_path.h"
#include "content/report_text.h"

const char emptyPath[] = "";

namespace {

// The shell needs COM on the calling thread (icon handlers are COM objects). A thread that has
// none gets it for the call only; one that has it keeps its own, whatever its model.
template <typename Ask>
HICON iconWithCom(Ask ask)
{
    HRESULT com = CoInitializeEx(NULL, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    HICON icon = ask();
    if (SUCCEEDED(com))
        CoUninitialize();
    return icon;
}

// Whether a short-form call's result is a whole path that fits the buffer.
bool fits(DWORD length)
{
    return length != 0 && length < ansiPathSize;
}

}  // namespace

void NameText::draw(HDC surface, RECT *rect, UINT format) const
{
    if (kind == NameKind::wide)
        DrawTextW(surface, wide.c_str(), -1, rect, format);
    else
        DrawTextA(surface, ansi.c_str(), -1, rect, format);
}

int NameText::showBox(HWND owner, const char *caption, UINT style) const
{
    if (kind != NameKind::wide)
        return messageBoxOutsideWait(owner, ansi.c_str(), caption, style);
    return messageBoxOutsideWait(owner, wide.c_str(), widened(caption).c_str(), style);
}

PaneName PaneName::none()
{
    return PaneName{NameKind::none, emptyPath, nullptr};
}

PaneName PaneName::ofAnsi(const char *ansiPath)
{
    return PaneName{NameKind::ansi, ansiPath, nullptr};
}

PaneName PaneName::ofWide(const wchar_t *widePath)
{
    return PaneName{NameKind::wide, emptyPath, widePath};
}

int PaneName::shortFormInto(NameBuffer &shortName) const
{
    shortName.kind = NameKind::none;
    shortName.ansi[0] = '\0';
    shortName.wide[0] = L'\0';
    if (kind == NameKind::ansi && fits(shortNameSeam.shortPathNameA(path, shortName.ansi, ansiPathSize)))
        shortName.kind = NameKind::ansi;
    else if (kind == NameKind::wide && fits(shortNameSeam.shortPathName(wide, shortName.wide, ansiPathSize)))
        shortName.kind = NameKind::wide;
    return shortName.kind != NameKind::none;
}

HANDLE PaneName::openForReading() const
{
    if (kind == NameKind::wide)
        return CreateFileW(wide, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    if (kind == NameKind::ansi)
        return CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, OPEN_EXISTING, 0, NULL);
    return INVALID_HANDLE_VALUE;
}

HICON PaneName::shellIcon(UINT flags) const
{
    if (kind == NameKind::wide) {
        return iconWithCom([&] {
            SHFILEINFOW info = {};
            DWORD_PTR found = SHGetFileInfoW(wide, 0, &info, sizeof(info), SHGFI_ICON | flags);
            return found == 0 ? NULL : info.hIcon;
        });
    }
    if (kind != NameKind::ansi)
        return NULL;
    return iconWithCom([&] {
        SHFILEINFOA info = {};
        DWORD_PTR found = SHGetFileInfoA(path, 0, &info, sizeof(info), SHGFI_ICON | flags);
        return found == 0 ? NULL : info.hIcon;
    });
}

PaneName PaneName::ownedCopy() const
{
    if (kind == NameKind::ansi) {
        char *copy = static_cast<char *>(malloc(ansiPathSize));
        if (copy == nullptr)
            return none();
        snprintf(copy, ansiPathSize, "%s", path);
        return ofAnsi(copy);
    }
    if (kind == NameKind::wide) {
        wchar_t *copy = static_cast<wchar_t *>(malloc(ansiPathSize * sizeof(wchar_t)));
        if (copy == nullptr)
            return none();
        size_t length = wcsnlen(wide, ansiPathSize - 1);
        wmemcpy(copy, wide, length);
        copy[length] = L'\0';
        return ofWide(copy);
    }
    return none();
}

void PaneName::release()
{
    if (kind == NameKind::ansi)
        free(const_cast<char *>(path));
    else if (kind == NameKind::wide)
        free(const_cast<wchar_t *>(wide));
    *this = none();
}

NameText PaneName::between(const char *before, const char *after) const
{
    NameText text = {kind, std::string(), std::wstring()};
    if (kind == NameKind::wide)
        text.wide = textAround(widened(before).c_str(), wide, widened(after).c_str());
    else
        text.ansi = textAround(before, path, after);
    return text;
}

void PaneName::drawTitle(HDC surface, const char *numeral, RECT *rect, UINT format) const
{
    // The numeral, a path of up to 259 characters and the end.
    if (kind == NameKind::wide) {
        wchar_t title[8 + MAX_PATH];
        widen(numeral, title);
        size_t lead = wcslen(title);
        size_t length = wcsnlen(wide, sizeof(title) / sizeof(title[0]) - lead - 1);
        wmemcpy(title + lead, wide, length);
        title[lead + length] = L'\0';
        DrawTextW(surface, title, -1, rect, format);
        return;
    }
    char title[8 + MAX_PATH];
    snprintf(title, sizeof(title), "%s%s", numeral, path);
    DrawTextA(surface, title, -1, rect, format);
}

PaneName NameBuffer::name() const
{
    if (kind == NameKind::ansi)
        return PaneName::ofAnsi(ansi);
    if (kind == NameKind::wide)
        return PaneName::ofWide(wide);
    return PaneName::none();
}

NameBuffer nameOfWide(const wchar_t *wide, size_t n)
{
    NameBuffer buffer;
    NameWidth width = chooseName(wide, n, systemCodePage, buffer.ansi, buffer.wide);
    buffer.kind = width == NameWidth::ansi ? NameKind::ansi : width == NameWidth::wide ? NameKind::wide : NameKind::none;
    return buffer;
}

std::wstring widened(const char *text)
{
    int size = MultiByteToWideChar(CP_ACP, 0, text, -1, NULL, 0);
    if (size <= 1)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], size);
    wide.resize(static_cast<size_t>(size) - 1);
    return wide;
}
