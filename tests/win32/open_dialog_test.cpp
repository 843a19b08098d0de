// The open dialog of both content submenus, driven through the real dialog.
#include "tests/win32/display_harness.h"

#include <dlgs.h>

#include "app/command_ids.h"

namespace {

// What the open dialog showed as it opened.
struct DialogSeen {
    std::string caption;
    std::string name;
    // Starts at a value the expected count of 0 cannot match, so a record left unfilled fails the
    // check; readOnlyShown starts true for the same reason.
    LRESULT filters = -1;
    bool readOnlyShown = true;
};

// seen gathers one record per open dialog and is not cleared by answerWith, so its size tells how
// many dialogs a test has gone through.
struct OpenDialogTest : DisplayFixture {
    std::vector<DialogSeen> seen;

    // Both panes loaded, pane 1 remembered and both bars paged down: what a choice that loads
    // nothing must leave as it was.
    void loadScrolled(const std::string &a, const std::string &b)
    {
        loadPath(0, a);
        loadPath(1, b);
        // Pane 2's path is left out on purpose: the list then holds one entry, and a second one
        // shows that a later command remembered pane 2.
        appState.rememberPane(0);
        scrollBothDown();
    }

    // Each open dialog, once shown, records what it shows and is given `name`, or is cancelled.
    // The load's own boxes are closed by OK.
    void answerWith(const std::string &name, bool cancel = false)
    {
        watch.closeBy = CloseBy::byHook;
        // name and cancel are captured by value because the callback runs during a later
        // sendCommand, when the arguments of this call are gone.
        watch.onOpen = [this, name, cancel](HWND box) {
            // cmb13 is the dialog's file name box; a box without it is taken for a plain message
            // box.
            if (GetDlgItem(box, cmb13) == NULL) {
                // Posted rather than sent, so that the callback returns before the box starts to
                // close.
                PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                return;
            }
            whenShown(box, [this, name, cancel](HWND dialog) {
                DialogSeen s;
                char buffer[400] = "";
                GetWindowTextA(dialog, buffer, sizeof(buffer));
                s.caption = buffer;
                // Emptied so that the caption cannot pass for the name if the next read leaves the
                // buffer alone.
                buffer[0] = '\0';
                GetDlgItemTextA(dialog, cmb13, buffer, sizeof(buffer));
                s.name = buffer;
                s.filters = SendDlgItemMessageA(dialog, cmb1, CB_GETCOUNT, 0, 0);
                // A check box that is missing counts as not shown too: GetDlgItem then gives NULL,
                // and IsWindowVisible gives 0 for it.
                s.readOnlyShown = IsWindowVisible(GetDlgItem(dialog, chx1)) != 0;
                seen.push_back(s);
                // Comes after the record is stored, so s.name is what the dialog opened with. The
                // name is filled in even when cancelling, so there is a choice to discard.
                SetDlgItemTextA(dialog, cmb13, name.c_str());
                PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(cancel ? IDCANCEL : IDOK, BN_CLICKED), 0);
            });
        };
    }
};

TEST_F(OpenDialogTest, EachSubmenuOpensAnEmptyUnfilteredDialogAndLoadsTheChosenFileIntoItsPane)
{
    std::string a = patternFile("A.BIN", 20000, 1), b = patternFile("B.BIN", 20000, 2);
    answerWith(folder.path + "\\A.BIN");
    sendCommand(IDM_OPEN_PANE1);
    answerWith(folder.path + "\\B.BIN");
    // Magenta left anywhere after the second command marks a part that was not repainted, which
    // the count over the whole client area finds.
    smear(magenta);
    sendCommand(IDM_OPEN_PANE2);

    ASSERT_EQ(seen.size(), 2u);
    for (const DialogSeen &s : seen) {
        EXPECT_EQ(s.caption, "比較するファイルを選択してください");
        EXPECT_EQ(s.name, "") << "the name box starts empty";
        EXPECT_EQ(s.filters, 0) << "no file types are offered";
        EXPECT_FALSE(s.readOnlyShown);
    }
    EXPECT_STREQ(appState.panes[0].name.path, a.c_str()) << "the pane keeps the short form";
    EXPECT_STREQ(appState.panes[1].name.path, b.c_str());
    ASSERT_EQ(appState.recent.used, 2);
    // The newest entry comes first, so B, loaded last, stands before A.
    EXPECT_EQ(appState.recent.entries[0].path, b);
    EXPECT_EQ(appState.recent.entries[1].path, a);
    EXPECT_GT(appState.diffCount, 0u) << "compared";
    Capture shot = captureClient(appState.mainWindow);
    EXPECT_EQ(shot.count({0, 0, shot.width, shot.height}, magenta), 0) << "both panes repainted";
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_EQ(boxes.size(), 2u) << "no message besides the dialogs";
    EXPECT_TRUE(boxes[0].ownerVisible) << "owned by the main window";
}

TEST_F(OpenDialogTest, CancellingChangesNothing)
{
    std::string a = patternFile("A.BIN", 20000, 1), b = patternFile("B.BIN", 20000, 2);
    loadScrolled(a, b);
    ASSERT_GT(firstRow(1), 0);
    // A marker: a comparison would store its own result over it.
    uint32_t count = appState.diffCount = 12345;

    // A.BIN exists and differs from pane 2's file, so taking the choice despite Cancel would show
    // in the pane's path.
    answerWith(folder.path + "\\A.BIN", true);
    sendCommand(IDM_OPEN_PANE2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(watch.take().size(), 1u) << "the dialog alone";
    EXPECT_STREQ(appState.panes[1].name.path, b.c_str());
    ASSERT_EQ(appState.recent.used, 1) << "nothing remembered";
    EXPECT_GT(firstRow(1), 0) << "the bars stay";
    EXPECT_EQ(appState.diffCount, count) << "no comparison";
}

TEST_F(OpenDialogTest, AMissingNameIsRefusedByTheDialogItself)
{
    // The dialog answers the missing name with a box of its own and stays open; then it is
    // cancelled.
    HWND dialog = NULL;
    watch.closeBy = CloseBy::byHook;
    std::string missing = folder.path + "\\NONE.BIN";
    watch.onOpen = [&dialog, &missing](HWND box) {
        // The first box is the open dialog, and its handle is kept; a later one is taken for its
        // refusal.
        if (dialog == NULL) {
            dialog = box;
            SetDlgItemTextA(box, cmb13, missing.c_str());
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        } else {
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            // Posted after the refusal's OK so that the refusal is answered first. Without this
            // the dialog would stay open and the command would not return.
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
    };
    sendCommand(IDM_OPEN_PANE1);
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_EQ(boxes.size(), 2u) << "the dialog and its refusal";
    EXPECT_NE(boxes[1].text, openFailureText) << "the dialog refused it, not the load";
    EXPECT_FALSE(appState.panes[0].hasContent());
    EXPECT_EQ(appState.recent.used, 0);
}

TEST_F(OpenDialogTest, ARefusedLoadStillRemembersTheOldPathComparesAndResetsTheBars)
{
    std::string a = patternFile("A.BIN", 20000, 1), b = patternFile("B.BIN", 20000, 2), c = patternFile("C.BIN", 20000, 3);
    loadPath(0, a);
    appState.rememberPane(0);
    loadPath(1, b);
    appState.rememberPane(1);
    answerWith(folder.path + "\\C.BIN");
    sendCommand(IDM_OPEN_PANE1);
    // The list is now C, B, A. The refused load below moves B to the head, giving B, C, A, so the
    // count stays 3.
    ASSERT_EQ(appState.recent.entries[0].path, c);
    // 4294967296 bytes, one more than an unsigned 32-bit size can hold.
    sparseFile(folder, "HUGE.BIN", uint64_t(1) << 32, "");
    scrollBothDown();
    ASSERT_GT(firstRow(0), 0);
    appState.diffCount = 12345;

    answerWith(folder.path + "\\HUGE.BIN");
    smear(magenta);
    sendCommand(IDM_OPEN_PANE2);
    std::vector<BoxRecord> boxes = watch.take();
    // The boxes were not taken after C.BIN, so its dialog is boxes[0], HUGE.BIN's is boxes[1] and
    // the refusal is boxes[2].
    ASSERT_EQ(boxes.size(), 3u) << "two dialogs and the load's refusal";
    EXPECT_TRUE(sameBoxes({boxes[2]}, {{errorCaption, tooLargeText, MB_OK}}));
    EXPECT_STREQ(appState.panes[1].name.path, b.c_str()) << "pane 2 unchanged";
    ASSERT_EQ(appState.recent.used, 3);
    EXPECT_EQ(appState.recent.entries[0].path, b) << "its path is at the head again";
    EXPECT_EQ(firstRow(0), 0);
    EXPECT_EQ(firstRow(1), 0);
    EXPECT_NE(appState.diffCount, 12345u) << "compared";
    Capture shot = captureClient(appState.mainWindow);
    EXPECT_EQ(shot.count({0, 0, shot.width, shot.height}, magenta), 0) << "repainted";
}

TEST_F(OpenDialogTest, ANamePastTheAnsiBufferLoadsByItsShortForm)
{
    std::string a = patternFile("A.BIN", 20000, 1), b = patternFile("B.BIN", 20000, 2);
    loadScrolled(a, b);
    ASSERT_GT(firstRow(1), 0);
    uint32_t count = appState.diffCount = 12345;

    // 170 UTF-16 characters, well inside the dialog's limits, but 311 bytes in code page 932:
    // taken by its short form, which fits.
    // (Wine cannot be given a name of 260 characters or more: its dialog overruns a buffer of
    // that size and crashes.) Each name stays below the host's 255 bytes of UTF-8.
    std::wstring folderName(folder.path.begin(), folder.path.end());
    // 80 kana are 160 bytes in code page 932 and 240 in UTF-8; the file name's 60 kana and
    // extension are 124 and 184.
    std::wstring kanaFolder = folderName + L"\\" + std::wstring(80, L'\x3042');
    CreateDirectoryW(kanaFolder.c_str(), NULL);
    std::wstring fileName = std::wstring(60, L'\x3044') + L".BIN";
    std::wstring longName = kanaFolder + L"\\" + fileName;
    writeFile(longName, "past the buffer");
    // The length includes the closing null. In code page 932 the two names, two separators and the
    // null alone make 160 + 124 + 2 + 1 = 287 bytes, whatever the folder.
    ASSERT_GT(WideCharToMultiByte(CP_ACP, 0, longName.c_str(), -1, NULL, 0, NULL, NULL), 260);

    // The dialog is taken into the folder, then given the file's name; any other box is closed
    // by OK.
    watch.closeBy = CloseBy::byHook;
    watch.onOpen = [&](HWND box) {
        if (GetDlgItem(box, cmb13) == NULL) {
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        whenShown(box, [&](HWND dialog) {
            SetDlgItemTextW(dialog, cmb13, kanaFolder.c_str());
            // Sent, not posted: the dialog must have handled the folder before the file name
            // replaces it in the box.
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            SetDlgItemTextW(dialog, cmb13, fileName.c_str());
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
    };
    sendCommand(IDM_OPEN_PANE2);
    std::vector<BoxRecord> boxes = watch.take();
    ASSERT_EQ(boxes.size(), 1u) << "the dialog alone";
    std::string shortName = ansiShortPathOf(longName);
    EXPECT_STREQ(appState.panes[1].name.path, shortName.c_str());
    EXPECT_EQ(std::string(reinterpret_cast<char *>(appState.panes[1].data), appState.panes[1].size),
              "past the buffer");
    EXPECT_STREQ(appState.panes[0].name.path, a.c_str());
    // loadScrolled remembered pane 1 alone, so the count rises from 1 to 2.
    ASSERT_EQ(appState.recent.used, 2) << "remembered by its short form";
    EXPECT_EQ(appState.recent.entries[0].path, shortName);
    EXPECT_EQ(firstRow(1), 0) << "the bars reset";
    EXPECT_NE(appState.diffCount, count) << "compared";
    // The file goes first, as RemoveDirectoryW removes a folder only when it is empty.
    DeleteFileW(longName.c_str());
    RemoveDirectoryW(kanaFolder.c_str());
}

}  // namespace
