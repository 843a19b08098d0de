// The command line: where its arguments begin, and their split into the two content paths.
#ifndef PELMORA_APP_COMMAND_LINE_H
#define PELMORA_APP_COMMAND_LINE_H

#include <stddef.h>

// Where each path lies in the command line: `length` bytes from `begin`.
struct TextRange {
    size_t begin;
    size_t length;
};

struct CommandLineSplit {
    TextRange first;
    TextRange second;
};

// Where the arguments begin in the whole command line of the process (GetCommandLineA): past
// the program's name, quoted up to its closing quote or plain up to the first space or tab,
// and past the spaces and tabs after it. `line` is NUL-terminated; nothing after its NUL is
// read. No byte of a code page 932 character is a space, a tab or a quote, so a name with
// Japanese characters ends where its last character does.
size_t argumentsStart(const char *line);

// The two paths of a command line of `n` bytes (blanks are spaces only; tabs are ordinary).
CommandLineSplit splitCommandLine(const char *line, size_t n);

// A path buffer of the platform's path limit, terminator included.
const size_t pathBufferSize = 260;

// Copies a range into a path buffer; returns 0 (and stores an empty text) when it does not fit.
int copyPath(const char *line, TextRange range, char (&buffer)[pathBufferSize]);

#endif
