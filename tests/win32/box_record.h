// A box read back whole: caption, text, button set, icon and default button; comparisons of boxes.
#ifndef PELMORA_TESTS_WIN32_BOX_RECORD_H
#define PELMORA_TESTS_WIN32_BOX_RECORD_H

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A modal box or dialog as the hook saw it when it was activated.
struct BoxRecord {
    std::string caption;
    std::string text;   // the message text (control 0xFFFF); empty for other dialogs
    // Read back whole, as MessageBoxA takes it: the button set (MB_TYPEMASK) with MB_HELP, the
    // icon (MB_ICONMASK; MB_USERICON for an icon of the program's own) and the default button
    // (MB_DEFMASK). What matches none of those reads as unknownButtons, unknownIcon or
    // unknownDefault, which equals no style a test can expect, and fails the test as it is read.
    UINT style;
    bool ownerVisible;  // whether the window owning the box was visible when it opened
    // The box's own window, gone once it closed. A box settles its default button only after
    // its activation (the system focuses that button then): the watch reads it again once the
    // box's own loop runs, and marks the record settled.
    HWND window;
    bool settled;
};

const UINT unknownButtons = MB_TYPEMASK;
const UINT unknownIcon = MB_ICONMASK;
const UINT unknownDefault = MB_DEFMASK;

// A box as a test expects it: compared whole with what came.
struct ExpectedBox {
    std::string caption;
    std::string text;
    UINT style;
};

// "caption" / "text" / MB_OK | MB_ICONERROR | MB_DEFBUTTON1: for failure messages.
std::string describeStyle(UINT style);
std::string describeBox(const BoxRecord &box);
// Whether the boxes are these, whole and in order; `what` and both lists in the message when not.
::testing::AssertionResult sameBoxes(const std::vector<BoxRecord> &came, const std::vector<ExpectedBox> &expected,
                                     const char *what = "the boxes shown are not the ones expected");

// Reads the caption, text and whole style of a message box or dialog (of any process). A style
// with an unknown part is reported as a failure of the test that reads it.
BoxRecord readBox(HWND box);

// The same, its default button as it stands: at activation a box may not have settled it yet.
BoxRecord readBoxAsItStands(HWND box);
// The default button's place (MB_DEFBUTTON1 to 4), or unknownDefault.
UINT defaultButtonStyle(HWND box);
// Reports a style with an unknown part as a failure of the running test.
void checkKnownStyle(const BoxRecord &record);
bool isDialogClass(HWND window);

#endif
