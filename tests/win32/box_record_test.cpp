// The harness's record of a box: every button set, icon and default button read back whole.
#include "tests/win32/harness.h"

#include <gtest/gtest-spi.h>

namespace {

// Puts real message boxes and hand-built dialogs on the screen and checks what the harness says of
// them. MessageBoxA does not return until its box is closed, so a test sets the watch's
// closeCommand first, shows the box and takes the record afterwards. The last test goes a level
// higher: it runs a fixture's SetUp and TearDown itself, to see an unexplained box reported there.
// The window procedure it installs reaches the program's own through the global programProc.
struct Shown {
    UINT style;
    int anyButton;  // a button the box has, to close it with
};

TEST(BoxRecord, EveryMessageBoxStyleReadsBackWhole)
{
    const Shown sets[] = {{MB_OK, IDOK},           {MB_OKCANCEL, IDCANCEL},    {MB_ABORTRETRYIGNORE, IDABORT},
                          {MB_YESNOCANCEL, IDYES}, {MB_YESNO, IDNO},           {MB_RETRYCANCEL, IDRETRY},
                          {MB_CANCELTRYCONTINUE, IDCONTINUE}};
    // Indexed by the style value itself, since MB_OK to MB_CANCELTRYCONTINUE are 0 to 6:
    // MB_RETRYCANCEL is 5 and has 2 buttons.
    const int buttonsOf[] = {1, 2, 3, 3, 2, 2, 3};
    ModalWatch watch;
    std::vector<UINT> asked;
    // Default button n is n << 8, so three buttons with Help reach 3 << 8, which is MB_DEFBUTTON4.
    // The loops show 39 boxes and the icons 4 more.
    auto show = [&watch, &asked](UINT style, int anyButton) {
        watch.closeCommand = anyButton;
        // The return value is the button that closed the box, so this also shows that the set had
        // that button.
        EXPECT_EQ(MessageBoxA(NULL, "text", "caption", style), anyButton) << describeStyle(style);
        asked.push_back(style);
    };
    // Every default button of every set, with and without Help.
    for (const Shown &set : sets)
        for (int help = 0; help < 2; ++help)
            for (int defaultButton = 0; defaultButton < buttonsOf[set.style] + help; ++defaultButton)
                show(set.style | (help ? MB_HELP : 0) | (static_cast<UINT>(defaultButton) << 8), set.anyButton);
    // Every icon, on a set that is not OK alone.
    for (UINT icon : {MB_ICONERROR, MB_ICONQUESTION, MB_ICONWARNING, MB_ICONINFORMATION})
        show(MB_RETRYCANCEL | icon | MB_DEFBUTTON2, IDCANCEL);
    std::vector<BoxRecord> boxes = watch.take();
    // Fatal, because the loop indexes both lists with one counter.
    ASSERT_EQ(boxes.size(), asked.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].style, asked[i]) << describeStyle(boxes[i].style) << " for " << describeStyle(asked[i]);
        EXPECT_EQ(boxes[i].caption, "caption");
        EXPECT_EQ(boxes[i].text, "text");
    }
}

TEST(BoxRecord, ABoxIsComparedWholeAndOneNotTakenIsReported)
{
    ModalWatch watch;
    watch.closeCommand = IDRETRY;
    MessageBoxA(NULL, "text", "caption", MB_RETRYCANCEL | MB_ICONERROR);
    ::testing::AssertionResult taken = watch.takeExactly({{"caption", "text", MB_ICONERROR}});
    // MB_OK is 0, so MB_ICONERROR alone expects an OK box: the icon agrees and the button set does
    // not.
    EXPECT_FALSE(taken) << "Retry and Cancel are not OK";
    EXPECT_NE(std::string(taken.message()).find("MB_RETRYCANCEL | MB_ICONERROR"), std::string::npos)
        << taken.message();
    EXPECT_TRUE(watch.untaken.empty()) << "taken even when they differ";

    watch.closeCommand = IDOK;
    MessageBoxA(NULL, "text", "caption", MB_ICONERROR);
    EXPECT_TRUE(watch.takeExactly({{"caption", "text", MB_ICONERROR}}));
    // The call above took the box, so nothing is left for this one.
    EXPECT_TRUE(watch.takeExactly({}));

    MessageBoxA(NULL, "declared", "caption", MB_OK);
    MessageBoxA(NULL, "not asked for", "caption", MB_OK);
    watch.declare({"caption", "declared", MB_OK});
    // This failing call also empties both lists, so the next declaration stands against no box at
    // all.
    EXPECT_FALSE(watch.accountedFor()) << "a box neither taken nor declared";
    watch.declare({"caption", "never shown", MB_OK});
    EXPECT_FALSE(watch.accountedFor()) << "a declared box that never came";
    EXPECT_TRUE(watch.accountedFor()) << "both lists were emptied";
}

// A dialog template in memory: a caption and one push button with identifier `id`.
struct OneButtonDialog {
    // A template must be DWORD-aligned, and the zeroes supply the fields not set below. The
    // finished template takes 28 of the 64 words.
    alignas(DWORD) WORD words[64] = {};
    OneButtonDialog(int id, DWORD buttonStyle)
    {
        auto *dialog = reinterpret_cast<DLGTEMPLATE *>(words);
        dialog->style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
        dialog->cdit = 1;
        dialog->cx = 100;
        dialog->cy = 50;
        // Menu, class and caption follow the header as 16-bit units; without DS_SETFONT in the
        // style no font data comes after them.
        WORD *at = words + sizeof(DLGTEMPLATE) / sizeof(WORD);
        *at++ = 0;  // no menu
        *at++ = 0;  // the dialog class
        *at++ = 'x';
        *at++ = 0;  // caption "x"
        // An item starts on a DWORD boundary: the 18-byte header and four words end at byte 26,
        // which rounds up to 28.
        at = reinterpret_cast<WORD *>((reinterpret_cast<uintptr_t>(at) + 3) & ~uintptr_t(3));
        auto *item = reinterpret_cast<DLGITEMTEMPLATE *>(at);
        item->style = WS_CHILD | WS_VISIBLE | buttonStyle;
        item->x = 10;
        item->y = 10;
        item->cx = 40;
        item->cy = 14;
        item->id = static_cast<WORD>(id);
        at = reinterpret_cast<WORD *>(item + 1);
        *at++ = 0xFFFF;
        *at++ = 0x0080;  // the button class
        *at++ = 'b';
        *at++ = 0;  // its text
        *at++ = 0;  // no creation data
    }
};

INT_PTR CALLBACK plainDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    // TRUE for WM_INITDIALOG lets the system set the focus; 0 for other messages leaves them to
    // the dialog manager.
    return message == WM_INITDIALOG;
}

HWND oddBox = NULL;

TEST(BoxRecord, ButtonsOfNoMessageBoxSetAreAFailure)
{
    // Plain push buttons: the dialog's default identifier stays IDOK, so only the set is wrong.
    for (int id : {IDRETRY, IDCLOSE, IDNO}) {
        OneButtonDialog dialog(id, BS_PUSHBUTTON);
        oddBox = CreateDialogIndirectParamA(GetModuleHandleA(NULL), reinterpret_cast<DLGTEMPLATE *>(dialog.words),
                                            NULL, plainDialogProc, 0);
        ASSERT_NE(oddBox, nullptr);
        // Passes only if the read raises exactly one non-fatal failure whose message holds this
        // phrase.
        EXPECT_NONFATAL_FAILURE(readBox(oddBox), "none that a message box has");
        DestroyWindow(oddBox);
    }
    OneButtonDialog ok(IDOK, BS_DEFPUSHBUTTON);
    oddBox = CreateDialogIndirectParamA(GetModuleHandleA(NULL), reinterpret_cast<DLGTEMPLATE *>(ok.words), NULL,
                                        plainDialogProc, 0);
    // MB_OK is 0, so the whole style must be zero: the OK set, no icon, the first button default.
    EXPECT_EQ(readBox(oddBox).style, static_cast<UINT>(MB_OK));
    DestroyWindow(oddBox);
}

}  // namespace

// The fixture's own tear-down, run by the test so that its failures can be caught.
struct TornDown : AppFixture {
    // testing::Test leaves this pure virtual; an empty body lets a test create the fixture as a
    // plain object.
    void TestBody() override {}
};
TornDown *fixture = nullptr;
WNDPROC programProc = nullptr;

// The program's window procedure, with a box of its own as the window is destroyed.
LRESULT CALLBACK boxOnDestroy(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Shown before the message is passed on, so the program handles WM_DESTROY only once this box
    // has closed.
    if (message == WM_DESTROY)
        MessageBoxA(window, "at the destruction", "caption", MB_OK);
    return CallWindowProcA(programProc, window, message, wParam, lParam);
}

TEST(FixtureBoxes, ABoxNeitherTakenNorDeclaredFailsTheTestEvenWhenTheDestructionShowsIt)
{
    TornDown app;
    fixture = &app;
    for (bool atDestruction : {false, true}) {
        for (bool declared : {false, true}) {
            SCOPED_TRACE(std::string(atDestruction ? "at the destruction" : "during the test") +
                         (declared ? ", declared" : ""));
            app.SetUp();
            ASSERT_EQ(app.createApp(""), 1);
            const char *text = atDestruction ? "at the destruction" : "during the test";
            if (atDestruction) {
                // The previous procedure is kept because boxOnDestroy hands it each message.
                programProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
                    appState.mainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(boxOnDestroy)));
            } else {
                MessageBoxA(appState.mainWindow, text, "caption", MB_OK);
            }
            if (declared) {
                // With atDestruction the declaration comes before its box, which opens only inside
                // TearDown.
                app.watch.declare({"caption", text, MB_OK});
                app.TearDown();
            } else {
                EXPECT_NONFATAL_FAILURE(fixture->TearDown(), "neither took nor declared");
            }
            EXPECT_TRUE(app.watch.untaken.empty());
        }
    }
}
