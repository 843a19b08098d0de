// The command line: where its arguments begin, and their split into the two content paths.
#ifndef PELMORA_APP_COMMAND_LINE_H
#define PELMORA_APP_COMMAND_LINE_H

#include <stddef.h>

// Where each path lies in the command line: `length` characters from `begin`.
struct TextRange {
    size_t begin;
    size_t length;
};

struct CommandLineSplit {
    TextRange first;
    TextRange second;
};

// Both work on the command line's characters of either width: the program splits the UTF-16
// line the system gives (GetCommandLineW), before any name becomes ANSI text; code page 932
// bytes split the same way, since no byte of a double-byte character is a space, a tab or a
// quote. Made for char and wchar_t.

// Where the arguments begin in the whole command line of the process: past the program's
// name, quoted up to its closing quote or plain up to the first space or tab, and past the
// spaces and tabs after it. `line` is NUL-terminated; nothing after its NUL is read.
template <typename Char>
size_t argumentsStart(const Char *line);

// The two paths of a command line of `n` characters (blanks are spaces only; tabs are ordinary).
template <typename Char>
CommandLineSplit splitCommandLine(const Char *line, size_t n);

#endif
