// Recent-files list operations.
#include "settings/recent_files.h"

void RecentFiles::init()
{
    used = 0;
    capacity = 5;
    entries.assign(static_cast<size_t>(capacity), RecentEntry{});
}
