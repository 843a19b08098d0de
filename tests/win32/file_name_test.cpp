// Files named in UTF-16 with characters that code page 932 lacks, given on the command line,
// dropped and chosen in the open dialog: the named file loads by its short form, or none does;
// never the file that a best-fit conversion of its name would reach.
#include "tests/win32/display_harness.h"

#include <dlgs.h>

#include "app/command_ids.h"
#include "content/ansi_path.h"
#include "settings/settings_file.h"

namespace {

struct NameRow {
    const char *what;
    const wchar_t *name;   // under the test's folder
    const wchar_t *decoy;  // what best fit makes of the name, made beside it; nullptr for none
    bool needsShortName;   // no exact ANSI name of its own
};

// Under Wine the ANSI conversions best-fit by Windows' table for code page 932: é to e, the yen
// sign to the path separator, the cent sign to the fullwidth cent sign; Hangul and emoji to "?".
const NameRow rows[] = {
    {"an accented letter", L"café.bin", L"cafe.bin", true},
    {"the yen sign as Mac and Linux programs write it", L"a¥b.bin", L"a\\b.bin", true},
    {"the cent sign, which best fit takes to the fullwidth one", L"¢1.bin", L"￠1.bin", true},
    {"Hangul", L"한국.bin", nullptr, true},
    {"an emoji, a surrogate pair", L"😀.bin", nullptr, true},
    {"an accented folder holding a Hangul file", L"été\\한.bin", nullptr, true},
    {"0x5C as the trail byte of ソ and 表", L"ソ表.bin", nullptr, false},
    {"NEC row 13, and NEC-selected IBM and IBM rows", L"∵ⅰ￢①.bin", nullptr, false},
};

// GetShortPathNameW on a volume that keeps no 8.3 names (most non-system NTFS volumes that
// Windows 10 and 11 format, ReFS): an existing path comes back as it is.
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

// The volume with short names or without, while alive; the system's call is back on every way
// out of a test.
struct Volume {
    bool shortNames;
    explicit Volume(bool keepsShortNames) : shortNames(keepsShortNames)
    {
        shortNameSeam.shortPathName = shortNames ? GetShortPathNameW : noShortNames;
    }
    ~Volume() { shortNameSeam.shortPathName = GetShortPathNameW; }
    const char *what() const { return shortNames ? "with short names" : "on a volume without short names"; }
    // Whether the row's file can be opened by the program at all.
    bool opens(const NameRow &row) const { return shortNames || !row.needsShortName; }
};

std::string bytesOf(const Pane &pane)
{
    return pane.hasContent() ? std::string(reinterpret_cast<const char *>(pane.data), pane.size) : "<empty>";
}

// Every row's file and decoy, each with bytes of its own, in a folder of the test's own.
struct NamedFiles {
    std::wstring folder;
    explicit NamedFiles(const std::string &name) : folder(wideOf(TestFolder(name).path))
    {
        for (const NameRow &row : rows) {
            writeFile(path(row), "named: " + std::string(row.what));
            if (row.decoy != nullptr)
                writeFile(folder + L"\\" + row.decoy, "decoy of " + std::string(row.what));
        }
        writeFile(folder + L"\\KEEP.BIN", "kept");
    }
    std::wstring path(const NameRow &row) const { return folder + L"\\" + row.name; }
    std::string kept() const { return shortPathOf(exactAnsi(folder + L"\\KEEP.BIN")); }
};

// What a way in must have done with the row's name: loaded that very file with no box, or
// refused it with the open-failure message and left the pane as it was (holding `before`).
void expectTaken(const std::vector<BoxRecord> &boxes, const Pane &pane, const NameRow &row, const std::wstring &path,
                 bool opens, const std::string &before)
{
    if (opens) {
        EXPECT_TRUE(sameBoxes(boxes, {}));
        EXPECT_EQ(bytesOf(pane), "named: " + std::string(row.what));
        EXPECT_EQ(std::string(pane.hasContent() ? pane.path : "<empty>"), ansiShortPathOf(path));
    } else {
        EXPECT_TRUE(sameBoxes(boxes, {{errorCaption, openFailureText, MB_ICONERROR}}));
        EXPECT_EQ(bytesOf(pane), before) << "the pane as it was";
    }
}

using FileNameStartTest = AppFixture;

TEST_F(FileNameStartTest, TheCommandLineLoadsTheNamedFileOrRefusesItNeverADecoy)
{
    NamedFiles files("file names command line");
    for (bool shortNames : {true, false}) {
        for (const NameRow &row : rows) {
            Volume volume(shortNames);
            SCOPED_TRACE(std::string(row.what) + ", " + volume.what());
            // The second path still loads after a first that has no ANSI name.
            ASSERT_EQ(createApp(L"\"" + files.path(row) + L"\" \"" + files.folder + L"\\KEEP.BIN\""), 1);
            expectTaken(watch.take(), appState.panes[0], row, files.path(row), volume.opens(row), "<empty>");
            EXPECT_EQ(bytesOf(appState.panes[1]), "kept");
            TearDown();
            SetUp();
        }
    }
}

struct FileNameTest : DisplayFixture {
    NamedFiles files{"file names"};

    // Pane 1 holds KEEP.BIN, which a refusal must leave there.
    void keepOne()
    {
        loadPath(0, files.kept());
        ASSERT_EQ(bytesOf(appState.panes[0]), "kept");
    }
};

TEST_F(FileNameTest, ADropLoadsTheNamedFileOrRefusesItNeverADecoy)
{
    for (bool shortNames : {true, false}) {
        for (const NameRow &row : rows) {
            keepOne();
            Volume volume(shortNames);
            SCOPED_TRACE(std::string(row.what) + ", " + volume.what());
            pointAtPane(0);
            HDROP drop = makeWideDrop({files.path(row)});
            SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
            expectTaken(watch.take(), appState.panes[0], row, files.path(row), volume.opens(row), "kept");
        }
    }
}

TEST_F(FileNameTest, TheOpenDialogLoadsTheNamedFileOrRefusesItNeverADecoy)
{
    for (bool shortNames : {true, false}) {
        for (const NameRow &row : rows) {
            keepOne();
            appState.recent.init();
            appState.rememberPane(0);
            Volume volume(shortNames);
            SCOPED_TRACE(std::string(row.what) + ", " + volume.what());
            std::wstring name = files.path(row);
            // The dialog is given the name; the load's own box is closed by OK.
            watch.closeBy = CloseBy::byHook;
            watch.onOpen = [&name](HWND box) {
                if (GetDlgItem(box, cmb13) == NULL) {
                    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                    return;
                }
                whenShown(box, [&name](HWND dialog) {
                    SetDlgItemTextW(dialog, cmb13, name.c_str());
                    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                });
            };
            sendCommand(IDM_OPEN_PANE1);
            std::vector<BoxRecord> boxes = watch.take();
            ASSERT_FALSE(boxes.empty());
            EXPECT_EQ(boxes[0].caption, "比較するファイルを選択してください") << "the dialog first";
            expectTaken({boxes.begin() + 1, boxes.end()}, appState.panes[0], row, name, volume.opens(row), "kept");
            // A refusal remembers nothing: the recent list still holds KEEP.BIN alone.
            std::vector<std::string> remembered = {files.kept()};
            if (volume.opens(row))
                remembered.insert(remembered.begin(), ansiShortPathOf(name));
            EXPECT_EQ(recentNow(), remembered);
        }
    }
}

template <UINT codePage>
size_t toBytesOf(const wchar_t *wide, size_t n, char *bytes, size_t room)
{
    return toCodePage(codePage, wide, n, bytes, room);
}

template <UINT codePage>
size_t fromBytesOf(const char *bytes, size_t n, wchar_t *wide, size_t room)
{
    return fromCodePage(codePage, bytes, n, wide, room);
}

size_t noShortForm(const wchar_t *, wchar_t *, size_t)
{
    return 0;
}

template <UINT codePage>
const CodePageCalls callsOf = {toBytesOf<codePage>, fromBytesOf<codePage>, noShortForm};

struct ConversionCase {
    const CodePageCalls *calls;
    const char *what;
    const wchar_t *name;
    const char *bytes;  // the ANSI name, or nullptr for none
};

// The system's own tables: a name converts only where every character has its exact bytes.
// A code page that takes no conversion flags (UTF-8) is converted without them, and the round
// trip refuses what it cannot give back (a lone surrogate comes back as U+FFFD).
TEST(CodePageConversion, OnlyExactBytesMakeAnAnsiNameInEveryCodePage)
{
    const ConversionCase cases[] = {
        {&callsOf<932>, "ソ and 表, each with 0x5C as trail byte", L"ソ表", "\x83\x5c\x95\x5c"},
        {&callsOf<932>, "∵ from the JIS row, ⅰ from the IBM row", L"∵ⅰ", "\x81\xe6\xfa\x40"},
        {&callsOf<932>, "e with an acute accent, which best fit makes e", L"café", nullptr},
        {&callsOf<932>, "the yen sign, which best fit makes 0x5C", L"a¥b", nullptr},
        {&callsOf<932>, "the cent sign, which best fit makes the fullwidth one", L"¢", nullptr},
        {&callsOf<1252>, "e with an acute accent in code page 1252", L"café", "caf\xe9"},
        {&callsOf<1252>, "the yen sign in code page 1252", L"a¥b", "a\xa5" "b"},
        {&callsOf<1252>, "a with a macron, which best fit makes a", L"ā", nullptr},
        {&callsOf<CP_UTF8>, "e with an acute accent in UTF-8", L"café", "caf\xc3\xa9"},
        {&callsOf<CP_UTF8>, "an emoji in UTF-8", L"😀", "\xf0\x9f\x98\x80"},
        {&callsOf<CP_UTF8>, "a lone surrogate", L"a\xd800", nullptr},
    };
    for (const ConversionCase &c : cases) {
        char path[ansiPathSize];
        AnsiName kind = ansiNameOf(c.name, wcslen(c.name), *c.calls, path);
        EXPECT_EQ(kind, c.bytes != nullptr ? AnsiName::exact : AnsiName::none) << c.what;
        EXPECT_EQ(std::string(path), c.bytes != nullptr ? c.bytes : "") << c.what;
    }
}

// The application-data folder of a user whose name code page 932 lacks: the per-user settings
// go into its short form, or, where it has none, there is no per-user file (the system file
// alone serves), never a best-fit folder.
TEST(SettingsFolderName, AProfileFolderOutsideTheCodePageIsTakenByItsShortFormOrNotAtAll)
{
    const wchar_t *key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";
    HKEY folders = NULL;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &folders), ERROR_SUCCESS);
    wchar_t before[MAX_PATH] = L"";
    DWORD size = sizeof(before), type = 0;
    ASSERT_EQ(RegQueryValueExW(folders, L"AppData", NULL, &type, reinterpret_cast<BYTE *>(before), &size),
              ERROR_SUCCESS);
    std::wstring profile = wideOf(TestFolder("settings folder name").path) + L"\\한국 é\\Roaming";
    writeFile(profile + L"\\here.txt", "a profile");
    auto setAppData = [&](const std::wstring &value) {
        return RegSetValueExW(folders, L"AppData", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                              static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    };
    ASSERT_EQ(setAppData(profile), ERROR_SUCCESS);
    std::string withShortNames = userSettingsFolder();
    shortNameSeam.shortPathName = noShortNames;
    std::string withoutShortNames = userSettingsFolder();
    shortNameSeam.shortPathName = GetShortPathNameW;
    setAppData(std::wstring(before, size / sizeof(wchar_t) - 1));
    RegCloseKey(folders);

    EXPECT_EQ(withShortNames, ansiShortPathOf(profile) + "\\Pelmora");
    EXPECT_EQ(withoutShortNames, "") << "no per-user file";
    EXPECT_EQ(userSettingsFolder(), userSettingsFolderName()) << "the profile folder is back";
}

}  // namespace
