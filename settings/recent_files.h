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
};

#endif
