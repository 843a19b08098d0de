// The list of the five most recently loaded files.
#ifndef PELMORA_SETTINGS_RECENT_FILES_H
#define PELMORA_SETTINGS_RECENT_FILES_H

#include <string>
#include <vector>

struct RecentEntry {
    std::string path;  // empty until the slot is first filled
    int commandId1;    // item identifier in the submenu of content 1
    int commandId2;    // item identifier in the submenu of content 2
};

struct RecentFiles {
    int used;      // valid entries, most recent first
    int capacity;  // always 5
    std::vector<RecentEntry> entries;

    void init();
    // Frees slot 0: the entries before an equal path, or all of them, move down one place.
    void makeRoom(const std::string &path);
    // Puts the path at the head; an equal entry moves there instead of being repeated. Taken by
    // value, so a path that is one of the entries' own survives the shift.
    void add(std::string path);
};

// The text of a recent item: "&" and the slot number from 1, a blank, the path unescaped, so
// an ampersand in the path marks the next character as a mnemonic.
std::string recentItemText(int slot, const std::string &path);

#endif
