// Files named in UTF-16 with characters that code page 932 lacks, given on the command line,
// dropped and chosen in the open dialog: the named file loads by its short form where that is
// ANSI text, else by its UTF-16 name; never the file that a best-fit conversion or a
// normalisation of its name would reach.
#include "tests/win32/display_harness.h"

#include <dlgs.h>

#include "app/command_ids.h"
#include "content/ansi_path.h"
#include "settings/settings_file.h"
#include "tests/win32/wide_names.h"

namespace {

// What a way in must have done with the row's name: loaded that very file with no box, by the
// name the volume gives it.
void expectTaken(const std::vector<BoxRecord> &boxes, const Pane &pane, const NamedFiles &files, const NameRow &row,
                 const Volume &volume)
{
    EXPECT_TRUE(sameBoxes(boxes, {}));
    EXPECT_EQ(bytesOf(pane), files.bytes(row));
    EXPECT_TRUE(holds(pane, heldName(volume, files.path(row), row.ansiName)));
}

using FileNameStartTest = AppFixture;

TEST_F(FileNameStartTest, TheCommandLineLoadsTheNamedFileNeverADecoy)
{
    NamedFiles files("file names command line");
    for (bool shortNames : {true, false}) {
        for (const NameRow &row : nameRows) {
            Volume volume(shortNames);
            SCOPED_TRACE(std::string(row.what) + ", " + volume.what());
            ASSERT_EQ(createApp(L"\"" + files.path(row) + L"\" \"" + files.folder + L"\\KEEP.BIN\""), 1);
            expectTaken(watch.take(), appState.panes[0], files, row, volume);
            EXPECT_EQ(bytesOf(appState.panes[1]), "kept");
            TearDown();
            SetUp();
        }
    }
}

struct FileNameTest : DisplayFixture {
    NamedFiles files{"file names"};

    // Pane 1 holds KEEP.BIN, which each way in replaces.
    void keepOne()
    {
        loadPath(0, files.kept());
        ASSERT_EQ(bytesOf(appState.panes[0]), "kept");
    }
};

TEST_F(FileNameTest, ADropLoadsTheNamedFileNeverADecoy)
{
    for (bool shortNames : {true, false}) {
        for (const NameRow &row : nameRows) {
            keepOne();
            Volume volume(shortNames);
            SCOPED_TRACE(std::string(row.what) + ", " + volume.what());
            pointAtPane(0);
            HDROP drop = makeWideDrop({files.path(row)});
            SendMessageA(appState.mainWindow, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
            expectTaken(watch.take(), appState.panes[0], files, row, volume);
        }
    }
}

TEST_F(FileNameTest, TheOpenDialogLoadsTheNamedFileNeverADecoy)
{
    for (bool shortNames : {true, false}) {
        for (const NameRow &row : nameRows) {
            keepOne();
            appState.recent.init();
            appState.rememberPane(0);
            Volume volume(shortNames);
            SCOPED_TRACE(std::string(row.what) + ", " + volume.what());
            std::wstring name = files.path(row);
            // The dialog is given the name; any other box is closed by OK.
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
            expectTaken({boxes.begin() + 1, boxes.end()}, appState.panes[0], files, row, volume);
            // Only an ANSI name goes into the recent list; a UTF-16 one leaves it as it was.
            HeldName held = heldName(volume, name, row.ansiName);
            std::vector<std::string> remembered = {files.kept()};
            if (held.kind == NameKind::ansi)
                remembered.insert(remembered.begin(), held.ansi);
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
