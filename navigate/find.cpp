// The find command's steps that its dialog and F3 share, and F3 and Shift+F3 themselves.
#include "navigate/find_command.h"

#include "app/app_state.h"
#include "app/wait_cursor.h"
#include "content/ansi_path.h"

// Turns a find request into a byte pattern, searches both panes for it and reports a miss. The
// dialog and findAgain take the same path: patternOf must succeed, then searchFromHere runs, then
// showNotFound or a jump follows. findAgain works from lastFind, which the dialog fills once a
// value has made a pattern, and opens the dialog until then.
const char findCaption[] = "検索";
FindSeam findSeam = {nullptr};

namespace {

// The text in code page 932, converted exactly: -1 where a character has no code there.
int shiftJisOf(const char16_t *text, unsigned char *out, int capacity)
{
    wchar_t wide[findTextCapacity + 1];
    int count = 0;
    for (; count < findTextCapacity && text[count] != 0; ++count)
        wide[count] = static_cast<wchar_t>(text[count]);
    // An empty value leaves here with 0, because 0 bytes from the conversion below count as a
    // failure.
    if (count == 0)
        return 0;
    size_t bytes = toCodePage(932, wide, static_cast<size_t>(count), reinterpret_cast<char *>(out),
                              static_cast<size_t>(capacity));
    return bytes == 0 ? -1 : static_cast<int>(bytes);
}

int unitsOf(const char16_t *text)
{
    int count = 0;
    while (count < findTextCapacity && text[count] != 0)
        ++count;
    return count;
}

}  // namespace

int patternOf(HWND owner, const FindRequest &request, SearchPattern &pattern)
{
    // Cleared first, because the Shift JIS refusal returns before anything else sets it.
    pattern.length = 0;
    switch (request.kind) {
    case FindKind::hexBytes:
        if (!hexPattern(request.text, pattern)) {
            MessageBoxA(owner, "16 進数 (0-9、A-F) を 2 桁ずつ入力してください(例: 50 4B 03 04)。", findCaption,
                        MB_ICONEXCLAMATION);
            return 0;
        }
        return 1;
    case FindKind::shiftJis: {
        unsigned char bytes[patternCapacity];
        int length = shiftJisOf(request.text, bytes, patternCapacity);
        if (length < 0) {
            MessageBoxA(owner, "シフト JIS で表せない文字が含まれています。", findCaption, MB_ICONEXCLAMATION);
            return 0;
        }
        shiftJisPattern(bytes, length, request.ignoreCase == 0, pattern);
        // An empty value gives 0 without a box; the dialog greys its search buttons while there is
        // no text.
        return pattern.length > 0;
    }
    case FindKind::utf16:
        utf16Pattern(request.text, unitsOf(request.text), request.ignoreCase == 0, pattern);
        return pattern.length > 0;
    }
    return 0;
}

PairMatch searchFromHere(const AppState &app, const FindRequest &request, const SearchPattern &pattern, bool forward)
{
    WaitCursor wait;
    SeekStart start = app.seekStart();
    int64_t from = start.position;
    // Steps off the current byte so that a repeat does not find it again: from 0x40 the search
    // starts at 0x41 or 0x3F. With no current row, the top row's first byte is itself a candidate.
    // In 64 bits a step back from 0 gives -1 instead of wrapping.
    if (start.current != 0)
        from += forward ? 1 : -1;
    SearchedBytes panes[2];
    for (int i = 0; i < 2; ++i)
        panes[i] = {app.panes[i].data, app.panes[i].data != nullptr ? app.panes[i].size : 0};
    if (findSeam.searching != nullptr)
        findSeam.searching();
    return findInPair(panes, request.fileMask(), pattern, forward, from);
}

void showNotFound(HWND owner, const char16_t *text)
{
    wchar_t message[findTextCapacity + 32];
    int at = 0;
    message[at++] = L'「';
    for (int k = 0; k < findTextCapacity && text[k] != 0; ++k)
        message[at++] = static_cast<wchar_t>(text[k]);
    const wchar_t rest[] = L"」は見つかりませんでした。";
    for (const wchar_t *c = rest; *c != 0; ++c)
        message[at++] = *c;
    message[at] = 0;
    wchar_t caption[16];
    widen(findCaption, caption);
    MessageBoxW(owner, message, caption, MB_ICONINFORMATION);
}

void AppState::findAgain(bool forward)
{
    if (lastFind.searched == 0) {
        find();
        return;
    }
    SearchPattern pattern;
    if (!patternOf(mainWindow, lastFind, pattern))
        return;
    PairMatch match = searchFromHere(*this, lastFind, pattern, forward);
    if (match.found == 0) {
        showNotFound(mainWindow, lastFind.text);
        return;
    }
    // The last argument names the panes left unframed, the complement of those that matched: panes
    // 1 gives ~1 & 3 = 2.
    goToDifference(match.position / static_cast<uint32_t>(bytesPerRow), match.position, JumpKind::found,
                   ~match.panes & 3u);
}
