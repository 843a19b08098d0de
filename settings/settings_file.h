// Where the settings file lives.
#ifndef PELMORA_SETTINGS_SETTINGS_FILE_H
#define PELMORA_SETTINGS_SETTINGS_FILE_H

#include <string>

// The settings file in the system directory; empty when the system directory is unknown.
std::string systemSettingsPath();
// The per-user folder and file, used while the system directory cannot be written; empty when
// the system gives no application-data folder.
std::string userSettingsFolder();
std::string userSettingsPath();

#endif
