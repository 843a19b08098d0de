// The names table, the stand-in for a volume without short names, and what a pane must hold.
#include "tests/win32/wide_names.h"

#include <string.h>
#include <wchar.h>

#include "content/ansi_path.h"

// Under Wine the ANSI conversions best-fit by Windows' table for code page 932: é to e, the yen
// sign to the path separator, the cent sign to the fullwidth cent sign; the wave dash, Hangul and
// emoji to "?". JIS-based tables take the wave dash to 0x8160, which is the fullwidth tilde here.
// A Mac writes voiced kana decomposed (NFD), beside which the composed twin is another file.
const std::vector<NameRow> nameRows = {
    {"an accented letter", L"café.bin", L"cafe.bin", false},
    {"the yen sign as Mac and Linux programs write it", L"a¥b.bin", L"a\\b.bin", false},
    {"the cent sign, which best fit takes to the fullwidth one", L"¢1.bin", L"￠1.bin", false},
    {"Hangul", L"한국.bin", nullptr, false},
    {"an emoji, a surrogate pair", L"😀.bin", nullptr, false},
    {"an accented folder holding a Hangul file", L"été\\한.bin", nullptr, false},
    {"a Mac's wave dash U+301C, which JIS-based tables take to 0x8160, the fullwidth tilde here", L"x\u301cy.bin", L"x\uff5ey.bin", false},
    {"a Mac's decomposed voiced mark U+3099", L"\u30c6\u3099\u30fc\u30bf.bin", L"\u30c7\u30fc\u30bf.bin", false},
    {"0x5C as the trail byte of ソ and 表", L"ソ表.bin", nullptr, true},
    {"NEC row 13, and NEC-selected IBM and IBM rows", L"∵ⅰ￢①.bin", nullptr, true},
    {"髙 from the IBM rows, beside 橋 and ソ", L"髙橋ソ.bin", nullptr, true},
};

DWORD WINAPI noShortNames(LPCWSTR path, LPWSTR shortPath, DWORD size)
{
    if (GetFileAttributesW(path) == INVALID_FILE_ATTRIBUTES)
        return 0;
    DWORD length = static_cast<DWORD>(wcslen(path));
    if (length >= size)
        return length + 1;
    wcscpy(shortPath, path);
    return length;
}

DWORD WINAPI noShortNamesA(LPCSTR path, LPSTR shortPath, DWORD size)
{
    if (GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
        return 0;
    DWORD length = static_cast<DWORD>(strlen(path));
    if (length >= size)
        return length + 1;
    strcpy(shortPath, path);
    return length;
}

Volume::Volume(bool keepsShortNames) : shortNames(keepsShortNames)
{
    shortNameSeam.shortPathName = shortNames ? GetShortPathNameW : noShortNames;
    shortNameSeam.shortPathNameA = shortNames ? GetShortPathNameA : noShortNamesA;
}

Volume::~Volume()
{
    shortNameSeam.shortPathName = GetShortPathNameW;
    shortNameSeam.shortPathNameA = GetShortPathNameA;
}

HeldName heldName(const Volume &volume, const std::wstring &path, bool ansiName)
{
    if (volume.shortNames)
        return {NameKind::ansi, ansiShortPathOf(path), L""};
    if (ansiName)
        return {NameKind::ansi, exactAnsi(path), L""};
    return {NameKind::wide, "", path};
}

HeldName heldBy(const Pane &pane)
{
    return {pane.name.kind, pane.name.path, pane.name.wide != nullptr ? pane.name.wide : L""};
}

namespace {

const char *kindName(NameKind kind)
{
    return kind == NameKind::none ? "none" : kind == NameKind::ansi ? "ANSI" : "UTF-16";
}

}  // namespace

::testing::AssertionResult holds(const Pane &pane, const HeldName &expected)
{
    HeldName held = heldBy(pane);
    if (held.kind == expected.kind && held.ansi == expected.ansi && held.wide == expected.wide)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the pane holds the " << kindName(held.kind) << " name \"" << held.ansi
                                         << utf8Of(held.wide) << "\", not the " << kindName(expected.kind)
                                         << " name \"" << expected.ansi << utf8Of(expected.wide) << "\"";
}

std::string bytesOf(const Pane &pane)
{
    return pane.hasContent() ? std::string(reinterpret_cast<const char *>(pane.data), pane.size) : "<empty>";
}

NamedFiles::NamedFiles(const std::string &name) : folder(wideOf(TestFolder(name).path))
{
    for (const NameRow &row : nameRows) {
        writeFile(path(row), bytes(row));
        if (row.decoy != nullptr)
            writeFile(folder + L"\\" + row.decoy, "decoy of " + std::string(row.what));
    }
    writeFile(folder + L"\\KEEP.BIN", "kept");
}

std::string NamedFiles::kept() const
{
    return shortPathOf(exactAnsi(folder + L"\\KEEP.BIN"));
}

std::string utf8Of(const std::wstring &wide)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), NULL, 0, NULL, NULL);
    std::string text(static_cast<size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), &text[0], size, NULL, NULL);
    return text;
}
