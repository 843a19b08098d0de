// What the open dialog's answer means: no file, a file, or a name too long for the buffer.
#ifndef PELMORA_SELECT_OPEN_DIALOG_ANSWER_H
#define PELMORA_SELECT_OPEN_DIALOG_ANSWER_H

#include <stddef.h>

enum class DialogAnswer { cancelled, chosen, nameTooLong };

// `returned`: the dialog's result (non-zero when it gave a name). `bufferTooSmall`: after a
// zero result, whether the dialog said that the name did not fit the buffer. `name` and `size`:
// the name buffer, of which no more than `size` characters are read. A name given without its
// terminator inside the buffer was cut to it (Wine's ANSI dialog does that where Windows says
// the buffer is too small) and is too long as well: it could not be opened whole. Made for
// char and wchar_t.
template <typename Char>
DialogAnswer readDialogAnswer(int returned, int bufferTooSmall, const Char *name, size_t size);

#endif
