// The version resource of Pelmora.exe as Windows reads it, against the project version and the
// About box's version line.
#include "tests/win32/harness.h"

#include <stdio.h>

#include "app/command_ids.h"
#include "pelmora_version.h"

namespace {

// The whole version resource of a file, as GetFileVersionInfoA returns it.
std::vector<char> versionInfoOf(const std::string &path)
{
    DWORD ignored = 0;
    // The size is 0 for a file without a version resource and for one that cannot be opened. Both
    // failures, like a failing read, end as an empty vector, so callers must test empty() before
    // they query.
    DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    std::vector<char> info(size);
    if (size == 0 || !GetFileVersionInfoA(path.c_str(), 0, size, info.data()))
        info.clear();
    return info;
}

// One value of the resource, or nullptr when it has none.
const void *queryValue(std::vector<char> &info, const std::string &name, UINT *length)
{
    void *value = nullptr;
    *length = 0;
    // The pointer handed back lies inside info's buffer: it holds only while the vector lives and
    // is not resized. That is why the callers keep info in a local for as long as they read the
    // value.
    if (!VerQueryValueA(info.data(), name.c_str(), &value, length))
        return nullptr;
    return value;
}

// The block is the language and the code page as eight hex digits: "041103a4" is 0x0411 and
// 0x03a4, which is 932, and leads to a path such as \StringFileInfo\041103a4\FileVersion. A
// missing string comes back as "(none)", so a comparison fails with a readable text instead of
// reading through a null pointer.
std::string stringValue(std::vector<char> &info, const char *block, const char *name)
{
    UINT length = 0;
    const char *value =
        static_cast<const char *>(queryValue(info, std::string("\\StringFileInfo\\") + block + "\\" + name, &length));
    return value == nullptr ? std::string("(none)") : std::string(value);
}

// FALSE leaves each message to the dialog manager's default handling.
INT_PTR CALLBACK ignoreMessages(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The texts of the static text controls of a dialog template of another module, created hidden from
// that template so the system reads it as it reads it for the user.
std::vector<std::string> dialogTexts(HMODULE module, int id)
{
    std::vector<std::string> texts;
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));  // RT_DIALOG
    if (found == NULL)
        return texts;
    const DLGTEMPLATE *dialogTemplate = static_cast<const DLGTEMPLATE *>(LockResource(LoadResource(module, found)));
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(NULL), dialogTemplate, NULL, ignoreMessages, 0);
    if (dialog == NULL)
        return texts;
    // The walk goes down the Z order, which for a new dialog is the order of the controls in the
    // template. The first text collected is therefore the template's first static text, on which
    // the About box test relies.
    for (HWND child = GetWindow(dialog, GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "", text[256] = "";
        GetClassNameA(child, name, sizeof(name));
        GetWindowTextA(child, text, sizeof(text));
        // An icon control has the class "Static" too, so the class name alone would let it in; the
        // type bits of its style tell it apart.
        bool isText = (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON;
        if (_stricmp(name, "Static") == 0 && isText)
            texts.push_back(text);
    }
    DestroyWindow(dialog);
    return texts;
}

TEST(Version, FixedPartCarriesTheProjectVersion)
{
    std::vector<char> info = versionInfoOf(programPath());
    ASSERT_FALSE(info.empty()) << programPath() << " has no version resource";
    UINT length = 0;
    const VS_FIXEDFILEINFO *fixed = static_cast<const VS_FIXEDFILEINFO *>(queryValue(info, "\\", &length));
    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    // MAKELONG takes the low word first. A version 2.5.1 would give 0x00020005 here and 0x00010000
    // below, the fourth number being 0.
    const DWORD high = MAKELONG(PELMORA_VERSION_MINOR, PELMORA_VERSION_MAJOR);
    const DWORD low = MAKELONG(0, PELMORA_VERSION_PATCH);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    // Only the flag bits named in the mask are valid, so the others are left out of the check.
    EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u) << "no debug, pre-release or patched flag";
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

    char numbers[32] = "";
    // HIWORD and LOWORD give 16-bit values; adding 0ul widens them to the unsigned long that %lu
    // reads.
    snprintf(numbers, sizeof(numbers), "%lu.%lu.%lu", HIWORD(fixed->dwFileVersionMS) + 0ul,
             LOWORD(fixed->dwFileVersionMS) + 0ul, HIWORD(fixed->dwFileVersionLS) + 0ul);
    EXPECT_STREQ(numbers, PELMORA_VERSION_TEXT) << "the binary version and the project version";
}

TEST(Version, JapaneseStringsInCodePage932)
{
    std::vector<char> info = versionInfoOf(programPath());
    ASSERT_FALSE(info.empty());
    UINT length = 0;
    // The value is an array of pairs, a language and a code page of one WORD each, so a length of
    // two WORDs means exactly one pair.
    const WORD *translation = static_cast<const WORD *>(queryValue(info, "\\VarFileInfo\\Translation", &length));
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(length, 2 * sizeof(WORD)) << "one language";
    EXPECT_EQ(translation[0], 0x0411) << "Japanese";
    EXPECT_EQ(translation[1], 932) << "code page 932";

    struct Field {
        const char *name;
        std::string value;
    };
    // The strings come back in the process's ANSI code page and are compared byte by byte, so the
    // Japanese description matches only where that code page agrees with the encoding of this
    // literal.
    const Field fields[] = {
        {"FileDescription", "Pelmora 2つのファイルをバイト単位で比較"},
        {"FileVersion", PELMORA_VERSION_TEXT},
        {"InternalName", "Pelmora"},
        {"LegalCopyright", "Copyright (c) 2026 Pelmora contributors"},
        {"OriginalFilename", "Pelmora.exe"},
        {"ProductName", "Pelmora"},
        {"ProductVersion", PELMORA_VERSION_TEXT},
    };
    for (const Field &field : fields)
        EXPECT_EQ(stringValue(info, "041103a4", field.name), field.value) << field.name;
}

TEST(Version, AboutBoxShowsTheVersionOfTheResource)
{
    std::vector<char> info = versionInfoOf(programPath());
    ASSERT_FALSE(info.empty());
    // Taken from the resource and not from the macro, so that the last check ties the two
    // resources of the same program file to each other.
    std::string version = stringValue(info, "041103a4", "ProductVersion");

    // Loading as a data file maps the program without running its entry point, which is enough to
    // find and read its resources.
    HMODULE program = LoadLibraryExA(programPath().c_str(), NULL, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(program, nullptr);
    std::vector<std::string> texts = dialogTexts(program, IDD_ABOUT);
    // Released before the checks, so that a failing ASSERT cannot skip it; the texts are copies
    // and outlive the module.
    FreeLibrary(program);
    ASSERT_FALSE(texts.empty()) << "the About box of " << programPath();
    EXPECT_EQ(texts[0], "Pelmora  Version " + version) << "the About box's first line";
}

}  // namespace
