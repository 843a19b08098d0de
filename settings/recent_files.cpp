// Recent-files list operations.
#include "settings/recent_files.h"

#include <utility>

void RecentFiles::init()
{
    used = 0;
    capacity = 5;
    entries.assign(static_cast<size_t>(capacity), RecentEntry{});
}

// Without a match k stays at capacity and the last path drops out. With three entries and a match
// at index 2, used falls to 2 and slots 0 and 1 move down over the match; add then counts it
// again.
void RecentFiles::makeRoom(const std::string &path)
{
    int k = capacity;
    for (int i = 0; i < used; ++i) {
        if (entries[static_cast<size_t>(i)].path == path) {
            used = used - 1;
            k = i + 1;
            break;
        }
    }
    // Runs from the back so that each path is copied before it is overwritten.
    for (int j = k - 1; j >= 1; --j)
        entries[static_cast<size_t>(j)].path = entries[static_cast<size_t>(j - 1)].path;
}

void RecentFiles::add(std::string path)
{
    makeRoom(path);
    if (used < capacity)
        used = used + 1;
    entries[0].path = std::move(path);
}

std::string recentItemText(int slot, const std::string &path)
{
    return "&" + std::to_string(slot + 1) + " " + path;
}
