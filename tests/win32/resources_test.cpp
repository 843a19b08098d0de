// The compiled resources: menu 109, accelerators 109, strings, icons, dialogs 103 and 131, and
// string literals reaching the binary as code page 932 bytes.
#include "tests/win32/harness.h"

#include "app/command_ids.h"

namespace {

// Tests the resources linked into the running executable, reached through the process's own module
// handle, without creating a window. Menus and accelerators are loaded by the system and read
// back. Icon groups and dialog templates are walked as raw resource bytes and copied into plain
// structs for comparison. Text is compared as ANSI bytes, so the expectations hold only where both
// the compiler's literals and the active code page are 932. The tests share helpers but no state,
// so they can run in any order.
HINSTANCE module() { return GetModuleHandleA(NULL); }

// The left side is as the compiler encoded it, the right side is spelled out byte by byte.
// Half-width kana take one byte each, so the four of the second literal give CC A7 B2 D9, while
// full-width characters take two.
TEST(Resources, LiteralsAreCodePage932Bytes)
{
    EXPECT_STREQ("①", "\x87\x40");
    EXPECT_STREQ("ﾌｧｲﾙ(&F)", "\xcc\xa7\xb2\xd9(&F)");
    EXPECT_STREQ("データ未設定", "\x83\x66\x81\x5b\x83\x5e\x96\xa2\x90\xdd\x92\xe8");
    // The A calls convert the resources' UTF-16 text to this code page, so the comparisons with
    // literals below depend on it.
    EXPECT_EQ(GetACP(), 932u);
}

// One menu item: its text ("-" for a separator) and command, or the items of its submenu.
struct Item {
    const char *text;
    int command;
    // Empty for a command. expectMenu decides by this whether to compare the command or to
    // descend.
    std::vector<Item> items;
};

// Walks the expected tree and the loaded menu together, by position, and extends the path in where
// at each level, so a failure reads like "menu/0/1". A failed ASSERT returns from the current
// level only; the caller goes on with the next sibling.
void expectMenu(HMENU menu, const std::vector<Item> &items, const std::string &where)
{
    // Catches extra or missing items and keeps the positions used below within the menu.
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(items.size())) << where;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item &item = items[i];
        UINT position = static_cast<UINT>(i);
        std::string here = where + "/" + std::to_string(i);
        UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        if (strcmp(item.text, "-") == 0) {
            EXPECT_TRUE(state & MF_SEPARATOR) << here;
            continue;
        }
        // For a submenu the high byte of the state is its item count, so only the flags of
        // interest are masked out. The first menu, with four items, gives 0x0410, which masks to
        // 0.
        EXPECT_EQ(state & (MF_CHECKED | MF_GRAYED | MF_DISABLED), 0u) << here;
        char text[128] = "";
        GetMenuStringA(menu, position, text, sizeof(text), MF_BYPOSITION);
        EXPECT_STREQ(text, item.text) << here;
        if (item.items.empty()) {
            // GetMenuItemID gives -1 for an item that opens a submenu, so a submenu where a
            // command is expected fails here.
            EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, static_cast<int>(position))), item.command) << here;
        } else {
            HMENU sub = GetSubMenu(menu, static_cast<int>(position));
            ASSERT_NE(sub, nullptr) << here;
            expectMenu(sub, item.items, here);
        }
    }
}

// The texts are compared whole, with the & of the mnemonic and the key name after the tab. Those
// key names are only labels; the keys themselves come from the accelerator table.
TEST(Resources, MainMenuHasEveryItemInItsPlace)
{
    const Item sep = {"-", 0, {}};
    const std::vector<Item> menu = {
        {"ﾌｧｲﾙ(&F)", 0, {
            {"&1 比較内容①の指定", 0, {{"ファイルから選択(&S)", 32772, {}}, sep}},
            {"&2 比較内容②の指定", 0, {{"ファイルから選択(&S)", 32773, {}}, sep}},
            sep,
            {"終了(&X)", 105, {}},
        }},
        {"情報(&J)", 0, {
            {"比較結果(&H)", 32774, {}},
            sep,
            {"情報の更新(&K)", 32803, {}},
            sep,
            {"次の相違点(&N)\tF8", IDM_NEXT_DIFFERENCE, {}},
            {"前の相違点(&P)\tShift+F8", IDM_PREVIOUS_DIFFERENCE, {}},
            {"相違点の一覧(&L)\tCtrl+L", IDM_DIFFERENCE_LIST, {}},
            sep,
            {"指定位置へ移動(&G)...\tCtrl+G", IDM_GO_TO, {}},
            {"検索(&F)...\tCtrl+F", IDM_FIND, {}},
            {"次を検索(&X)\tF3", IDM_FIND_NEXT, {}},
            {"前を検索(&V)\tShift+F3", IDM_FIND_PREVIOUS, {}},
        }},
        {"設定(&S)", 0, {
            {"上下に並べて表示(&V)", 32777, {}},
            {"左右に並べて表示(&H)", 32778, {}},
            sep,
            {"背景を描画する(&B)", 32806, {}},
            sep,
            {"フォント(&F)", 0, {{"ゴシック(&G)", 32781, {}}, {"明朝(&M)", 32782, {}}}},
            {"文字の背景色(&C)", 0, {{"相違箇所の背景色(&S)", 32775, {}}, {"一致箇所の背景色(&I)", 32808, {}}}},
            {"文字のサイズ(&S)", 0, {{"大(&L)", 32779, {}}, {"中(&M)", 32783, {}}, {"小(&S)", 32780, {}}}},
            sep,
            {"文字幅をウィンドウの幅に合わせる(&A)", 32807, {}},
            sep,
            {"スクロールバーの同期(&D)", 32805, {}},
            sep,
            {"相違点マップを表示する(&M)", IDM_DIFFERENCE_MAP, {}},
            {"行の位置を表示する(&O)", IDM_SHOW_OFFSETS, {}},
            {"バイトを文字でも表示する(&T)", IDM_SHOW_TEXT, {}},
        }},
        {"ﾍﾙﾌﾟ(&H)", 0, {{"ﾊﾞｰｼﾞｮﾝ情報(&A)", 104, {}}}},
    };
    HMENU loaded = LoadMenuA(module(), MAKEINTRESOURCEA(109));
    ASSERT_NE(loaded, nullptr);
    expectMenu(loaded, menu, "menu");
    char text[32] = "";
    GetMenuStringA(loaded, 0, text, sizeof(text), MF_BYPOSITION);
    // Spelled in bytes, so this check does not depend on how the compiler encoded the table above.
    EXPECT_STREQ(text, "\xcc\xa7\xb2\xd9(&F)");
    // No window owns this menu, so nothing else would free it.
    DestroyMenu(loaded);
}

// Entries are compared by index, so the order of the table in the resource matters as well as its
// content.
TEST(Resources, AcceleratorsAreAltCharactersForTheAboutBoxF8ForTheDifferencesAndTheGoToAndFindKeys)
{
    HACCEL table = LoadAcceleratorsA(module(), MAKEINTRESOURCEA(109));
    ASSERT_NE(table, nullptr);
    // One slot more than the nine expected: the copy stops at the buffer's size, so with nine
    // slots a tenth entry would go unnoticed.
    ACCEL entries[10] = {};
    ASSERT_EQ(CopyAcceleratorTableA(table, entries, 10), 9);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(entries[i].cmd, 104);
        // Without FVIRTKEY the key is a character code, not a virtual key. The mask leaves out the
        // other bits of fVirt.
        EXPECT_EQ(entries[i].fVirt & (FALT | FVIRTKEY | FSHIFT | FCONTROL), FALT) << "a character accelerator";
    }
    EXPECT_EQ(entries[0].key, '?');
    EXPECT_EQ(entries[1].key, '/');
    EXPECT_EQ(entries[2].cmd, IDM_NEXT_DIFFERENCE);
    EXPECT_EQ(entries[2].key, VK_F8);
    EXPECT_EQ(entries[2].fVirt & (FALT | FVIRTKEY | FSHIFT | FCONTROL), FVIRTKEY) << "the key alone";
    EXPECT_EQ(entries[3].cmd, IDM_PREVIOUS_DIFFERENCE);
    EXPECT_EQ(entries[3].key, VK_F8);
    EXPECT_EQ(entries[3].fVirt & (FALT | FVIRTKEY | FSHIFT | FCONTROL), FVIRTKEY | FSHIFT) << "with Shift";
    EXPECT_EQ(entries[4].cmd, IDM_DIFFERENCE_LIST);
    EXPECT_EQ(entries[4].key, 'L');
    EXPECT_EQ(entries[4].fVirt & (FALT | FVIRTKEY | FSHIFT | FCONTROL), FVIRTKEY | FCONTROL) << "with Ctrl";
    // The go-to and find keys.
    struct Key {
        int command;
        WORD key;
        BYTE flags;
    };
    const Key keys[] = {{IDM_GO_TO, 'G', FVIRTKEY | FCONTROL},
                        {IDM_FIND, 'F', FVIRTKEY | FCONTROL},
                        {IDM_FIND_NEXT, VK_F3, FVIRTKEY},
                        {IDM_FIND_PREVIOUS, VK_F3, FVIRTKEY | FSHIFT}};
    for (int i = 0; i < 4; ++i) {
        // The first five entries are checked above, so i = 3 compares entry 8, the last.
        const ACCEL &entry = entries[5 + i];
        EXPECT_EQ(entry.cmd, keys[i].command) << i;
        EXPECT_EQ(entry.key, keys[i].key) << i;
        EXPECT_EQ(entry.fVirt & (FALT | FVIRTKEY | FSHIFT | FCONTROL), keys[i].flags) << i;
    }
}

TEST(Resources, StringsNameTheWindowAndItsClass)
{
    char text[100] = "";
    EXPECT_EQ(LoadStringA(module(), 103, text, sizeof(text)), 7);
    EXPECT_STREQ(text, "Pelmora");
    // The buffer may still hold the same text from the first load, so the returned length is what
    // shows that this string exists.
    EXPECT_EQ(LoadStringA(module(), 109, text, sizeof(text)), 7);
    EXPECT_STREQ(text, "Pelmora");
}

// The images of an icon group: width and colour count of each.
std::vector<std::pair<int, int>> iconImages(int id)
{
#pragma pack(push, 2)
    // Mirrors the 14-byte record stored in the resource. With default packing the struct would
    // grow to 16 bytes and the second entry would be read two bytes too far on.
    struct GroupEntry {
        BYTE width, height, colours, reserved;
        WORD planes, bitCount;
        DWORD bytes;
        WORD id;
    };
#pragma pack(pop)
    std::vector<std::pair<int, int>> images;
    HRSRC found = FindResourceA(module(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
    if (found == NULL)
        return images;
    const WORD *group = static_cast<const WORD *>(LockResource(LoadResource(module(), found)));
    // The group starts with a header of three WORDs, the last being the number of images, so the
    // entries begin six bytes in.
    const GroupEntry *entries = reinterpret_cast<const GroupEntry *>(group + 3);
    for (WORD i = 0; i < group[2]; ++i)
        images.push_back({entries[i].width, entries[i].colours});
    return images;
}

TEST(Resources, IconsHaveTheirSizesIn16Colours)
{
    EXPECT_EQ(iconImages(129), (std::vector<std::pair<int, int>>{{32, 16}, {16, 16}}));
    EXPECT_EQ(iconImages(130), (std::vector<std::pair<int, int>>{{16, 16}}));
    EXPECT_NE(LoadIconA(module(), MAKEINTRESOURCEA(129)), nullptr);
    // LoadIconA asks for the system's standard icon size; LoadImageA can ask for 16 by 16.
    EXPECT_NE(LoadImageA(module(), MAKEINTRESOURCEA(130), IMAGE_ICON, 16, 16, 0), nullptr);
}

// Predefined control classes, as atoms.
const int buttonAtom = 0x80, staticAtom = 0x82;

// A parsed classic dialog template.
struct DialogControl {
    DWORD style;
    short x, y, cx, cy;
    int id;
    int classAtom;  // predefined class, whether stored as an atom or by name
    std::string text;
};
struct DialogTemplate {
    DWORD style;
    short x, y, cx, cy;
    std::string caption;
    int pointSize;
    std::string font;
    std::vector<DialogControl> controls;
};

// Reads one zero-terminated string and moves the caller's pointer past the terminator, which
// parseDialog relies on to stay in step. An empty string still uses up one WCHAR.
std::string wideToAnsi(const WCHAR *&p)
{
    std::wstring wide;
    while (*p)
        wide.push_back(*p++);
    ++p;
    char buffer[256] = "";
    WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, buffer, sizeof(buffer), NULL, NULL);
    return buffer;
}

// Reads the template front to back. Its fields vary in length, so each must be consumed exactly or
// everything after it is misread. A missing resource gives a zeroed result with no controls.
DialogTemplate parseDialog(int id)
{
    DialogTemplate result = {};
    HRSRC found = FindResourceA(module(), MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(5));  // RT_DIALOG
    if (found == NULL)
        return result;
    const DLGTEMPLATE *head = static_cast<const DLGTEMPLATE *>(LockResource(LoadResource(module(), found)));
    result.style = head->style;
    result.x = head->x;
    result.y = head->y;
    result.cx = head->cx;
    result.cy = head->cy;
    const WCHAR *p = reinterpret_cast<const WCHAR *>(head + 1);
    // 0xFFFF announces a number in the next WORD, two in all; otherwise a lone zero WORD is
    // expected.
    p += *p == 0xFFFF ? 2 : 1;  // no menu expected
    p += *p == 0xFFFF ? 2 : 1;  // default class
    result.caption = wideToAnsi(p);
    // The size and font name are stored only with this style; reading them without it would eat
    // into the first control.
    if (head->style & DS_SETFONT) {
        result.pointSize = *p++;
        result.font = wideToAnsi(p);
    }
    for (WORD i = 0; i < head->cdit; ++i) {
        // Each control starts on a DWORD boundary: an address ending in 6 moves up to 8, one
        // ending in 8 stays.
        uintptr_t at = (reinterpret_cast<uintptr_t>(p) + 3) & ~uintptr_t(3);
        const DLGITEMTEMPLATE *item = reinterpret_cast<const DLGITEMTEMPLATE *>(at);
        // The cast to short turns a stored id of 0xFFFF into -1.
        DialogControl control = {item->style, item->x, item->y, item->cx, item->cy,
                                 static_cast<short>(item->id), 0, ""};
        p = reinterpret_cast<const WCHAR *>(item + 1);
        if (*p == 0xFFFF) {
            control.classAtom = p[1];
            p += 2;
        } else if (_stricmp(wideToAnsi(p).c_str(), "Static") == 0) {
            // Evaluating the condition has already moved p past the class name. Any other name
            // leaves classAtom at 0.
            control.classAtom = staticAtom;
        }
        if (*p == 0xFFFF) {
            // A numbered title, such as an icon's, becomes "#129".
            control.text = "#" + std::to_string(p[1]);
            p += 2;
        } else {
            control.text = wideToAnsi(p);
        }
        // With no creation data the count is 0 and only its own WORD is skipped.
        p += 1 + *p / sizeof(WCHAR);  // creation data
        result.controls.push_back(control);
    }
    return result;
}

TEST(Resources, AboutDialogTemplate)
{
    DialogTemplate about = parseDialog(103);
    EXPECT_EQ(about.caption, "ﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(about.font, "ＭＳ Ｐゴシック");
    EXPECT_EQ(about.pointSize, 10);
    EXPECT_EQ((std::vector<short>{about.x, about.y, about.cx, about.cy}), (std::vector<short>{22, 17, 143, 66}));
    const DWORD style = WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT;
    // Only these bits are required; others may be set too. The report dialog's style is compared
    // exactly.
    EXPECT_EQ(about.style & style, style);
    ASSERT_EQ(about.controls.size(), 4u);
    const DialogControl &icon = about.controls[0], &ok = about.controls[1];
    EXPECT_EQ(icon.id, 2);
    EXPECT_EQ(icon.classAtom, staticAtom);
    // The static type is a number in the low bits, not a flag. SS_LEFT is 0, so it can only be
    // told through the mask.
    EXPECT_EQ(icon.style & SS_TYPEMASK, static_cast<DWORD>(SS_ICON));
    EXPECT_EQ(icon.text, "#129");
    EXPECT_EQ((std::vector<short>{icon.x, icon.y, icon.cx, icon.cy}), (std::vector<short>{10, 10, 20, 20}));
    EXPECT_EQ(ok.id, IDOK);
    EXPECT_EQ(ok.classAtom, buttonAtom);
    EXPECT_EQ(ok.style & 0xF, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_EQ(ok.text, "OK");
    EXPECT_EQ((std::vector<short>{ok.x, ok.y, ok.cx, ok.cy}), (std::vector<short>{55, 45, 45, 15}));
    const DialogControl &version = about.controls[2], &second = about.controls[3];
    EXPECT_EQ(version.id, -1);
    EXPECT_EQ(version.style & SS_TYPEMASK, static_cast<DWORD>(SS_LEFT));
    EXPECT_EQ(version.text, "Pelmora  Version 1.0.13");
    EXPECT_EQ((std::vector<short>{version.x, version.y, version.cx, version.cy}), (std::vector<short>{40, 10, 74, 8}));
    EXPECT_EQ(second.id, -1);
    EXPECT_EQ((std::vector<short>{second.x, second.y, second.cx, second.cy}), (std::vector<short>{40, 25, 90, 8}));
}

TEST(Resources, ReportDialogTemplate)
{
    DialogTemplate report = parseDialog(131);
    EXPECT_EQ(report.caption, "比較結果");
    EXPECT_EQ(report.font, "ＭＳ Ｐゴシック");
    EXPECT_EQ(report.pointSize, 9);
    EXPECT_EQ((std::vector<short>{report.x, report.y, report.cx, report.cy}), (std::vector<short>{0, 0, 243, 185}));
    EXPECT_EQ(report.style, static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER |
                                               DS_SETFONT));
    // Must stop the test on failure, as controls[0] is read next.
    ASSERT_EQ(report.controls.size(), 1u);
    const DialogControl &ok = report.controls[0];
    EXPECT_EQ(ok.id, IDOK);
    EXPECT_EQ(ok.text, "OK");
    EXPECT_EQ(ok.style & 0xF, static_cast<DWORD>(BS_DEFPUSHBUTTON));
    EXPECT_TRUE(ok.style & WS_VISIBLE);
    EXPECT_TRUE(ok.style & WS_TABSTOP);
    // Centred across the dialog: 96 plus half of 50 is 121, half of 243 rounded down.
    EXPECT_EQ((std::vector<short>{ok.x, ok.y, ok.cx, ok.cy}), (std::vector<short>{96, 160, 50, 15}));
}

}  // namespace
