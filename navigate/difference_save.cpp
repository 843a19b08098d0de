// The list's save: every differing position a line, written beside the target and put in its
// place only when whole.
#include "navigate/difference_list.h"

#include <commdlg.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "app/app_state.h"
#include "app/wait_cursor.h"
#include "content/pane_name.h"
#include "content/span_text.h"

ListSeam listSeam = {WriteFile, GlobalAlloc};

namespace {

// The dialog's buffer: room for any name the wide calls take.
const DWORD saveNameChars = 32768;
// Whole lines a write, large enough that the disk, not the calls, sets the pace.
const size_t saveBufferBytes = savedLineBytes * 262144;

// A new file of a name no other has, in the target's folder, so that the move that replaces the
// target stays on its volume; INVALID_HANDLE_VALUE when none can be made. `made` gets its name.
HANDLE createBeside(const wchar_t *target, std::wstring &made)
{
    const wchar_t *slash = wcsrchr(target, L'\\');
    const wchar_t *other = wcsrchr(target, L'/');
    if (other != nullptr && (slash == nullptr || other > slash))
        slash = other;
    std::wstring folder = slash != nullptr ? std::wstring(target, static_cast<size_t>(slash - target) + 1) : L"";
    DWORD seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
    for (DWORD attempt = 0; attempt < 100; ++attempt) {
        wchar_t tail[24];
        DWORD value = seed + attempt * 0x9E3779B9u;
        wsprintfW(tail, L"~pel%08X.tmp", static_cast<unsigned>(value));
        made = folder + tail;
        HANDLE file = CreateFileW(made.c_str(), GENERIC_WRITE, 0, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE)
            return file;
        DWORD error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    made.clear();
    return INVALID_HANDLE_VALUE;
}

// Writes the lines to a new file and moves it over the target; 1 when the target holds them.
// Nothing but the target is left, and the target is untouched unless it was replaced whole.
int writeLines(const AppState &app, const wchar_t *target, char *buffer)
{
    std::wstring made;
    HANDLE file = createBeside(target, made);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    const Pane *panes = app.panes;
    SavedLinesCursor cursor = {0, false};
    bool whole = true;
    while (whole && !cursor.done) {
        size_t length = formatSavedLines(panes[0].marks, panes[0].data, panes[1].data, cursor, buffer, saveBufferBytes);
        if (length == 0)
            continue;
        DWORD written = 0;
        whole = listSeam.writeFile(file, buffer, static_cast<DWORD>(length), &written, NULL) && written == length;
    }
    whole = whole && FlushFileBuffers(file);
    CloseHandle(file);
    // The new file lies in the target's folder, so the move is a rename: whole or not at all.
    // MOVEFILE_WRITE_THROUGH would change nothing on Windows (it flushes a move made as a copy),
    // while Wine syncs for it, about a second after a large save.
    whole = whole && MoveFileExW(made.c_str(), target, MOVEFILE_REPLACE_EXISTING);
    if (!whole)
        DeleteFileW(made.c_str());
    return whole ? 1 : 0;
}

// The box that says the file holds nothing new, owned by the list's window.
void showSaveFailure(HWND window, const wchar_t *target)
{
    std::wstring text = target + widened(" に保存できませんでした。");
    messageBoxOutsideWait(window, text.c_str(), widened("エラー").c_str(), MB_ICONERROR);
}

// The dialog's first name: "相違点.txt" in the folder of pane 1's file, or pane 2's where pane 1
// holds none. A folder the dialog is only given as its initial folder is passed over by Windows 7
// and later where it equals the first one this program ever gave, so it comes with the name.
std::wstring firstSaveName(const AppState &app)
{
    const PaneName &name = app.panes[0].name.kind != NameKind::none ? app.panes[0].name : app.panes[1].name;
    std::wstring path;
    if (name.kind == NameKind::wide) {
        path = name.wide;
    } else if (name.kind == NameKind::ansi) {
        int length = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, name.path, -1, NULL, 0);
        if (length > 1) {
            path.resize(static_cast<size_t>(length));
            MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, name.path, -1, &path[0], length);
            path.resize(static_cast<size_t>(length - 1));
        }
    }
    size_t slash = path.find_last_of(L"\\/");
    std::wstring folder = slash != std::wstring::npos ? path.substr(0, slash + 1) : std::wstring();
    return folder + L"相違点.txt";
}

}  // namespace

int DifferenceList::saveTo(const AppState &app, const wchar_t *target)
{
    char *buffer = static_cast<char *>(malloc(saveBufferBytes));
    if (buffer == nullptr) {
        showListMemoryShortage(window);
        return 0;
    }
    int saved;
    {
        WaitCursor wait;
        saved = writeLines(app, target, buffer);
    }
    free(buffer);
    if (!saved)
        showSaveFailure(window, target);
    return saved;
}

void DifferenceList::save(AppState &app)
{
    if (!live(app) || rows == 0)
        return;
    wchar_t *name = static_cast<wchar_t *>(calloc(saveNameChars, sizeof(wchar_t)));
    if (name == nullptr) {
        showListMemoryShortage(window);
        return;
    }
    std::wstring first = firstSaveName(app);
    if (first.size() < saveNameChars)
        wcscpy(name, first.c_str());
    else
        wcscpy(name, L"相違点.txt");
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = window;
    dialog.lpstrFilter = L"テキスト (*.txt)\0*.txt\0";
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = name;
    dialog.nMaxFile = saveNameChars;
    dialog.lpstrDefExt = L"txt";
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    // The dialog runs its own loop, and the main window takes commands meanwhile: where the
    // comparison the user chose to save is gone by then (a load, a reload, a pane emptied), its
    // file is not written with another's lines, and the box says so.
    ComparedContent chosen = content;
    if (GetSaveFileNameW(&dialog)) {
        if (live(app) && content == chosen)
            saveTo(app, name);
        else
            showSaveFailure(window, name);
    }
    free(name);
}
