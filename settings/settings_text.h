// The settings file's text: its lines, their numbers, and the whole text of a save.
#ifndef PELMORA_SETTINGS_SETTINGS_TEXT_H
#define PELMORA_SETTINGS_SETTINGS_TEXT_H

#include <stddef.h>
#include <stdint.h>
#include <stdio.h>

#include <string>

#include "navigate/list_place.h"
#include "settings/recent_files.h"

// The longest line the reader takes at once; a line buffer holds that many and a terminator.
const size_t settingsLineLength = 260;

// The option lines, in the order the file holds them: the eight of every version, the map's, the
// list window's place, the offsets' and the text's.
struct StoredOptions {
    int layout;
    int fontFace;
    int fontSize;
    uint32_t diffColour;
    uint32_t sameColour;
    int scrollUnlinked;
    int drawBackground;
    int fitToWidth;
    // 1 where the map beside the bars is off: a file of an earlier version, which ends before
    // this line, reads as 0 and so shows the map.
    int diffMapHidden;
    // The list window's last place, or none (an empty line, or an earlier version's file).
    ListPlace listPlace;
    // Line 11: 0 while each row's offset is shown; line 12: 0 while the text column is. Files of
    // earlier versions end before them and so show both.
    int offsetsHidden;
    int textHidden;
};

// The leading decimal integer of a line: blanks, a sign and digits up to the first other
// character; 0 when there are no digits. A value beyond 32 bits saturates.
int leadingInteger(const char *text);

// Reads one line of a file opened in binary mode: at most settingsLineLength bytes, up to a
// line feed, which is consumed; a carriage return just before it is dropped, so CR LF and bare
// LF read alike. At the end of the file the line holds what was left, and then nothing.
char *readSettingsLine(FILE *file, char (&buffer)[settingsLineLength + 1]);

// Reads a whole settings file: the count, that many paths added oldest first, then the options.
// Missing lines read as empty ones. Returns at once when only the end of the file (or a read
// error) is left to add, however large the count: every further path would be the same empty one.
void readSettings(FILE *file, RecentFiles &recent, StoredOptions &options);

// The text a save writes: the count, the paths oldest first and the options, each line ended
// by CR LF.
std::string settingsText(const RecentFiles &recent, const StoredOptions &options);

#endif
