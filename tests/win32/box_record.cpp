// Reading a box back whole (buttons, icon, default button), and describing and comparing boxes.
#include "tests/win32/box_record.h"

#include <string.h>

#include <algorithm>

// Rebuilds, from the live controls of a Windows message box, the MB_ style word that describes it,
// together with its caption and text. The icon and the buttons are read separately and combined
// into one word; a part that fits no message box gets an unknown value in its own bit field
// instead of being dropped. readBox reports such parts as test failures, while readBoxAsItStands
// leaves them to the caller. sameBoxes then compares a list of records with the expected boxes, in
// order, and describes both lists on a mismatch.
bool isDialogClass(HWND window)
{
    char name[32] = "";
    GetClassNameA(window, name, sizeof(name));
    return strcmp(name, "#32770") == 0;
}

namespace {

// At activation the box is not shown yet, so its controls count as shown by their own style.
bool hasShownStyle(HWND control)
{
    // IsWindowVisible would also ask whether the parent is visible, and so fail for each control
    // of a box not yet shown.
    return control != NULL && (GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

// The icon as MessageBoxA takes it: one of the system's four, MB_USERICON for any other, 0 for
// none; more than one shown icon is unknownIcon.
UINT iconStyle(HWND box)
{
    struct Known {
        LPCSTR id;
        UINT style;
    };
    static const Known known[] = {{IDI_HAND, MB_ICONERROR},
                                  {IDI_QUESTION, MB_ICONQUESTION},
                                  {IDI_EXCLAMATION, MB_ICONWARNING},
                                  {IDI_ASTERISK, MB_ICONINFORMATION}};
    UINT style = 0;
    int shown = 0;
    for (HWND child = GetWindow(box, GW_CHILD); child != NULL; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[32] = "";
        GetClassNameA(child, name, sizeof(name));
        // The kinds of static control are numbers, not flags, so the masked value is compared
        // whole.
        if (_stricmp(name, "Static") != 0 || (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON ||
            !hasShownStyle(child))
            continue;
        HICON icon = reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0));
        if (icon == NULL)
            continue;
        ++shown;
        // Any icon counts as a user icon until it matches one of the four below.
        style = MB_USERICON;
        // The system's icons are shared and LoadIconA returns the same handle each time, so
        // comparing handles is enough.
        for (const Known &k : known)
            if (icon == LoadIconA(NULL, k.id))
                style = k.style;
    }
    return shown > 1 ? unknownIcon : style;
}

// A message box's buttons, in the order the box shows them, for each set MessageBoxA knows.
struct ButtonSet {
    UINT type;
    // Display order matters: a button's place in it becomes its MB_DEFBUTTON number.
    std::vector<int> ids;
};
const ButtonSet buttonSets[] = {
    {MB_OK, {IDOK}},
    {MB_OKCANCEL, {IDOK, IDCANCEL}},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}},
    {MB_YESNO, {IDYES, IDNO}},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}},
    {MB_CANCELTRYCONTINUE, {IDCANCEL, IDTRYAGAIN, IDCONTINUE}},
};

bool isShownPushButton(HWND control)
{
    char name[32] = "";
    if (control == NULL || !hasShownStyle(control) || !GetClassNameA(control, name, sizeof(name)) ||
        _stricmp(name, "Button") != 0)
        return false;
    LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// The button set and MB_HELP: the shown push buttons among the identifiers a message box uses
// must be exactly one known set. With the set, the buttons in the order the box shows them.
UINT buttonSet(HWND box, std::vector<int> &order)
{
    std::vector<int> shown;
    // IDHELP is left out because Help is a flag added to a set, not part of one. Any other extra
    // button stays in the list and keeps every set from matching.
    for (int id = IDOK; id <= IDCONTINUE; ++id)
        if (id != IDHELP && isShownPushButton(GetDlgItem(box, id)))
            shown.push_back(id);
    const ButtonSet *set = nullptr;
    for (const ButtonSet &candidate : buttonSets) {
        // shown is in ascending order of identifier, so the candidate is sorted too: Yes, No,
        // Cancel is 6, 7, 2 on screen and 2, 6, 7 here.
        std::vector<int> sorted = candidate.ids;
        std::sort(sorted.begin(), sorted.end());
        if (sorted == shown)
            set = &candidate;
    }
    if (set == nullptr)
        return unknownButtons;
    // Filled only once a set is found; for unknown buttons order stays as the caller passed it.
    order = set->ids;
    UINT style = set->type;
    if (isShownPushButton(GetDlgItem(box, IDHELP))) {
        style |= MB_HELP;
        // Help comes last, so beside Yes, No and Cancel it is the fourth button.
        order.push_back(IDHELP);
    }
    return style;
}

// The default button's place in the set (MB_DEFBUTTON1 to 4): the one push button of the set
// with the default style, or else the dialog's default identifier; two with it are unknown.
UINT defaultButton(HWND box, const std::vector<int> &order)
{
    // 0 means no button has the default style yet, and -1 that several have. -1 is in no set, so
    // the search below ends in unknownDefault.
    int defaultId = 0;
    for (int id : order)
        if ((GetWindowLongA(GetDlgItem(box, id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            defaultId = defaultId == 0 ? id : -1;
    if (defaultId == 0) {
        LRESULT defined = SendMessageA(box, DM_GETDEFID, 0, 0);
        // The low word is an identifier only if the high word says that the dialog has a default.
        if (HIWORD(defined) == DC_HASDEFID)
            defaultId = LOWORD(defined);
    }
    auto at = std::find(order.begin(), order.end(), defaultId);
    // The index moves into the MB_DEFMASK bits: the second button has index 1, and 1 << 8 is
    // 0x100, MB_DEFBUTTON2.
    return at == order.end() ? unknownDefault : static_cast<UINT>(at - order.begin()) << 8;
}

UINT buttonStyle(HWND box)
{
    std::vector<int> order;
    UINT set = buttonSet(box, order);
    // Without a known set there is no order to place a default button in, so both parts are
    // unknown.
    return set == unknownButtons ? unknownButtons | unknownDefault : set | defaultButton(box, order);
}

}  // namespace

UINT defaultButtonStyle(HWND box)
{
    std::vector<int> order;
    return buttonSet(box, order) == unknownButtons ? unknownDefault : defaultButton(box, order);
}

void checkKnownStyle(const BoxRecord &record)
{
    // Each field is masked out first, as the unknown values share the word with the parts that
    // were recognised.
    if ((record.style & MB_TYPEMASK) == unknownButtons || (record.style & MB_ICONMASK) == unknownIcon ||
        (record.style & MB_DEFMASK) == unknownDefault)
        ADD_FAILURE() << "a box whose buttons, icon or default button is none that a message box has: "
                      << describeBox(record);
}

BoxRecord readBoxAsItStands(HWND box)
{
    BoxRecord record;
    // Captions and texts longer than 2047 bytes are cut to fit.
    char buffer[2048] = "";
    GetWindowTextA(box, buffer, sizeof(buffer));
    record.caption = buffer;
    // The buffer still holds the caption, which would pass for the text of a box without a text
    // control.
    buffer[0] = '\0';
    if (GetDlgItem(box, 0xFFFF) != NULL)
        GetDlgItemTextA(box, 0xFFFF, buffer, sizeof(buffer));
    record.text = buffer;
    record.style = iconStyle(box) | buttonStyle(box);
    HWND owner = GetWindow(box, GW_OWNER);
    record.ownerVisible = owner != NULL && IsWindowVisible(owner);
    record.window = box;
    record.settled = true;
    return record;
}

BoxRecord readBox(HWND box)
{
    BoxRecord record = readBoxAsItStands(box);
    checkKnownStyle(record);
    return record;
}

std::string describeStyle(UINT style)
{
    // Indexed by the button type itself, so the order must follow the values MB_OK (0) to
    // MB_CANCELTRYCONTINUE (6).
    static const char *const types[] = {"MB_OK", "MB_OKCANCEL", "MB_ABORTRETRYIGNORE", "MB_YESNOCANCEL",
                                        "MB_YESNO", "MB_RETRYCANCEL", "MB_CANCELTRYCONTINUE"};
    std::string text;
    UINT type = style & MB_TYPEMASK;
    text = type < 7 ? types[type] : type == unknownButtons ? "unknown buttons" : "buttons " + std::to_string(type);
    if (style & MB_HELP)
        text += " | MB_HELP";
    // The icon field holds a number, not flags: MB_ICONWARNING (0x30) contains the bits of both
    // MB_ICONERROR (0x10) and MB_ICONQUESTION (0x20).
    switch (style & MB_ICONMASK) {
    case 0:
        break;
    case MB_ICONERROR:
        text += " | MB_ICONERROR";
        break;
    case MB_ICONQUESTION:
        text += " | MB_ICONQUESTION";
        break;
    case MB_ICONWARNING:
        text += " | MB_ICONWARNING";
        break;
    case MB_ICONINFORMATION:
        text += " | MB_ICONINFORMATION";
        break;
    case MB_USERICON:
        text += " | MB_USERICON";
        break;
    default:
        text += " | unknown icon";
        break;
    }
    UINT defaultButton = style & MB_DEFMASK;
    text += defaultButton == unknownDefault ? " | unknown default button"
                                            : " | MB_DEFBUTTON" + std::to_string((defaultButton >> 8) + 1);
    // Bits outside the fields above, such as MB_TASKMODAL, are never read from a box. Printing
    // them shows why an expected style that has them cannot match.
    UINT rest = style & ~static_cast<UINT>(MB_TYPEMASK | MB_HELP | MB_ICONMASK | MB_DEFMASK);
    if (rest != 0)
        text += " | other bits " + std::to_string(rest);
    return text;
}

std::string describeBox(const BoxRecord &box)
{
    return "\"" + box.caption + "\" / \"" + box.text + "\" / " + describeStyle(box.style);
}

namespace {

bool sameBox(const BoxRecord &box, const ExpectedBox &expected)
{
    // The style must match in every bit; the window, its owner's visibility and settled play no
    // part.
    return box.caption == expected.caption && box.text == expected.text && box.style == expected.style;
}

}  // namespace

::testing::AssertionResult sameBoxes(const std::vector<BoxRecord> &came, const std::vector<ExpectedBox> &expected,
                                     const char *what)
{
    // The sizes are compared first, so the loop never indexes past the end of expected.
    bool same = came.size() == expected.size();
    for (size_t i = 0; same && i < came.size(); ++i)
        same = sameBox(came[i], expected[i]);
    if (same)
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << what << "\n  came (" << came.size() << "):";
    for (const BoxRecord &box : came)
        failure << "\n    " << describeBox(box);
    failure << "\n  expected (" << expected.size() << "):";
    // The last three values only fill up the record; describeBox does not print them.
    for (const ExpectedBox &box : expected)
        failure << "\n    " << describeBox(BoxRecord{box.caption, box.text, box.style, false, NULL, true});
    return failure;
}

