// Reading and writing the settings file: in the system directory, or per user where that
// directory cannot be written.
#include "app/app_state.h"

#include <shlobj.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <utility>

#include "content/ansi_path.h"
#include "settings/settings_file.h"
#include "settings/settings_text.h"

namespace {

const char fileName[] = "Pelmora.ini";

StoredOptions optionsOf(const AppState &app)
{
    return {app.layout,         app.fontFace,       app.fontSize,  app.diffColour, app.sameColour,
            app.scrollUnlinked, app.drawBackground, app.fitToWidth,
            app.diffMapHidden,  app.differenceList.place, app.offsetsHidden, app.textHidden};
}

void takeOptions(AppState &app, const StoredOptions &options)
{
    app.layout = options.layout;
    app.fontFace = options.fontFace;
    app.fontSize = options.fontSize;
    app.diffColour = options.diffColour;
    app.sameColour = options.sameColour;
    app.scrollUnlinked = options.scrollUnlinked;
    app.drawBackground = options.drawBackground;
    app.fitToWidth = options.fitToWidth;
    app.diffMapHidden = options.diffMapHidden;
    app.differenceList.place = options.listPlace;
    app.offsetsHidden = options.offsetsHidden;
    app.textHidden = options.textHidden;
}

// Writes the text beside the file first and only then puts it in the file's place, so a
// failed write leaves the previous settings whole.
int writeReplacing(const std::string &path, const std::string &text)
{
    // A file that cannot be opened for writing is not replaced either, even where a rename
    // could take its place. Read-only is tested by its attribute too: Wine run by root opens
    // such a file for writing, where Windows refuses.
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return 0;
    HANDLE existing = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  NULL, OPEN_EXISTING, 0, NULL);
    if (existing != INVALID_HANDLE_VALUE)
        CloseHandle(existing);
    else if (GetLastError() != ERROR_FILE_NOT_FOUND)
        return 0;
    std::string temporary = path + ".new";
    HANDLE file = CreateFileA(temporary.c_str(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD written = 0;
    BOOL wrote = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, NULL) &&
                 written == text.size() && FlushFileBuffers(file);
    BOOL closed = CloseHandle(file);
    if (!wrote || !closed ||
        !MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileA(temporary.c_str());
        return 0;
    }
    return 1;
}

}  // namespace

// The system gives both folders in UTF-16; the ANSI calls would give them converted by best fit,
// which could name another folder. One with no exact ANSI name has no settings file.
std::string systemSettingsPath()
{
    wchar_t folder[MAX_PATH];
    char path[ansiPathSize];
    UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || !ansiPathOf(folder, length, path))
        return std::string();  // no system directory: the per-user file alone serves
    return std::string(path) + "\\" + fileName;
}

std::string userSettingsFolder()
{
    wchar_t folder[MAX_PATH];
    char path[ansiPathSize];
    if (SHGetFolderPathW(NULL, CSIDL_APPDATA, NULL, SHGFP_TYPE_CURRENT, folder) != S_OK || !ansiPathOf(folder, path))
        return std::string();
    return std::string(path) + "\\Pelmora";
}

std::string userSettingsPath()
{
    std::string folder = userSettingsFolder();
    return folder.empty() ? folder : folder + "\\" + fileName;
}

namespace {

// The last write time of a file, or none (0) when it cannot be read.
uint64_t lastWriteOf(const std::string &path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data))
        return 0;
    return (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

}  // namespace

void AppState::loadSettings()
{
    std::string path = systemSettingsPath();
    settingsPath = static_cast<char *>(malloc(path.size() + 1));
    if (settingsPath == nullptr)
        return;
    memcpy(settingsPath, path.c_str(), path.size() + 1);

    // Both files can exist: a save in the system directory removes the per-user file, but not
    // while another program holds it open or its permissions forbid it. The newer of the two
    // holds the last save; the other is read when the newer one cannot be.
    std::string userPath = userSettingsPath();
    const std::string *first = &userPath, *second = &path;
    if (lastWriteOf(path) > lastWriteOf(userPath))
        std::swap(first, second);
    FILE *file = first->empty() ? nullptr : fopen(first->c_str(), "rb");
    if (file == nullptr && !second->empty())
        file = fopen(second->c_str(), "rb");
    if (file == nullptr)
        return;
    StoredOptions options = optionsOf(*this);
    readSettings(file, recent, options);
    takeOptions(*this, options);
    fclose(file);
}

void AppState::saveSettings()
{
    std::string text = settingsText(recent, optionsOf(*this));
    std::string userPath = userSettingsPath();
    if (settingsPath != nullptr && settingsPath[0] != '\0' && writeReplacing(settingsPath, text)) {
        // The per-user file is out of date now: it goes, even when marked read-only. Where it
        // cannot (held open, or forbidden), the start-up reads the newer system file instead.
        if (!userPath.empty()) {
            SetFileAttributesA(userPath.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(userPath.c_str());
        }
        return;
    }
    if (userPath.empty())
        return;
    CreateDirectoryA(userSettingsFolder().c_str(), NULL);
    writeReplacing(userPath, text);
}
