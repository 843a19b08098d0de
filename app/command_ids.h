// Resource and command identifiers shared by the code and the resource script.
#ifndef PELMORA_APP_COMMAND_IDS_H
#define PELMORA_APP_COMMAND_IDS_H

// Resources.
#define IDS_APP_TITLE 103
#define IDS_WINDOW_CLASS 109
// Menus, accelerators, strings, dialogs and icons are numbered apart by resource type, so 109 can
// serve three of them here and 103 both a string and a dialog.
#define IDR_MAIN_MENU 109
#define IDR_ACCELERATORS 109
#define IDD_ABOUT 103
#define IDD_REPORT 131
#define IDI_MAIN 129
#define IDI_SMALL 130
#define IDC_ABOUT_ICON 2
#define IDD_DIFFERENCE_LIST 132
#define IDC_LIST_LINE 1001
#define IDC_LIST_VIEW 1002
#define IDC_LIST_COPY 1003
#define IDC_LIST_SAVE 1004
#define IDD_GO_TO 133
#define IDD_FIND 134
// Control identifiers need to be unique only within their own dialog.
#define IDC_GO_TO_TEXT 1101
#define IDC_GO_TO_HEX 1102
#define IDC_GO_TO_DECIMAL 1103
#define IDC_FIND_TEXT 1111
#define IDC_FIND_HEX 1112
#define IDC_FIND_SHIFT_JIS 1113
#define IDC_FIND_UTF16 1114
#define IDC_FIND_MATCH_CASE 1115
#define IDC_FIND_FIRST 1116
#define IDC_FIND_SECOND 1117
#define IDC_FIND_BOTH 1118
#define IDC_FIND_PREVIOUS 1119

// Commands of the main menu.
#define IDM_ABOUT 104
#define IDM_EXIT 105
// The commands from here on exceed 32767: WM_COMMAND's low word must be read as unsigned, since a
// signed 16-bit variable would turn 32772 into -32764.
#define IDM_OPEN_PANE1 32772
#define IDM_OPEN_PANE2 32773
#define IDM_REPORT 32774
#define IDM_DIFF_COLOUR 32775
#define IDM_LAYOUT_STACKED 32777
#define IDM_LAYOUT_SIDE_BY_SIDE 32778
#define IDM_SIZE_LARGE 32779
#define IDM_SIZE_SMALL 32780
#define IDM_FACE_GOTHIC 32781
#define IDM_FACE_MINCHO 32782
#define IDM_SIZE_MEDIUM 32783
#define IDM_RELOAD 32803
#define IDM_SCROLL_LINK 32805
#define IDM_BACKGROUND 32806
#define IDM_FIT_TO_WIDTH 32807
#define IDM_SAME_COLOUR 32808
#define IDM_NEXT_DIFFERENCE 32809
#define IDM_PREVIOUS_DIFFERENCE 32810
#define IDM_DIFFERENCE_LIST 32811
#define IDM_DIFFERENCE_MAP 32812
#define IDM_SHOW_OFFSETS 32813
#define IDM_SHOW_TEXT 32814
#define IDM_GO_TO 32815
#define IDM_FIND 32816
#define IDM_FIND_NEXT 32817
#define IDM_FIND_PREVIOUS 32818

// Recent-file items: one block of five per content submenu.
#define IDM_RECENT1_FIRST 32785
// With five items a block, the first takes 32785 to 32789 and this one 32790 to 32794.
#define IDM_RECENT2_FIRST 32790
// Raising this means moving IDM_RECENT2_FIRST by the same amount. The gap before IDM_RELOAD holds
// at most nine per block: 32785 + 2 * 9 - 1 = 32802.
#define RECENT_CAPACITY 5

#ifndef RC_INVOKED
// The recent blocks must not overlap each other or any fixed command.
static_assert(IDM_RECENT2_FIRST == IDM_RECENT1_FIRST + RECENT_CAPACITY, "recent blocks adjoin");
// The resource compiler defines RC_INVOKED and so passes over these checks, which are C++ and not
// resource script.
static_assert(IDM_RECENT1_FIRST > IDM_SIZE_MEDIUM, "recent block 1 after the option commands");
static_assert(IDM_RECENT2_FIRST + RECENT_CAPACITY - 1 < IDM_RELOAD, "recent block 2 before reload");
// Pins only the two ends of the range; the numbers between them are not checked.
static_assert(IDM_SAME_COLOUR - IDM_RELOAD == 5, "option commands 32803..32808");
static_assert(IDM_NEXT_DIFFERENCE > IDM_SAME_COLOUR && IDM_PREVIOUS_DIFFERENCE == IDM_NEXT_DIFFERENCE + 1,
              "difference commands after the option commands");
static_assert(IDM_DIFFERENCE_MAP > IDM_RECENT2_FIRST + RECENT_CAPACITY - 1, "the map's command past the recent blocks");
// Compared with the previous-difference command alone; that it also lies past the recent blocks
// follows from the chain of checks above, through IDM_RELOAD and IDM_SAME_COLOUR.
static_assert(IDM_DIFFERENCE_LIST > IDM_PREVIOUS_DIFFERENCE, "the list of differences after the recent blocks");
static_assert(IDM_SHOW_OFFSETS == IDM_DIFFERENCE_MAP + 1 && IDM_SHOW_TEXT == IDM_SHOW_OFFSETS + 1,
              "the columns' commands after the map's");
// Ties 32814 to 32818 into one unbroken run, so renumbering one of these means renumbering its
// neighbours.
static_assert(IDM_GO_TO == IDM_SHOW_TEXT + 1 && IDM_FIND == IDM_GO_TO + 1 && IDM_FIND_NEXT == IDM_FIND + 1 &&
                  IDM_FIND_PREVIOUS == IDM_FIND_NEXT + 1,
              "the go-to and find commands together, after the columns' commands");
#endif

#endif
