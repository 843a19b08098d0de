// The open dialog's answer: cancelled, a name to load, or a name too long for the buffer.
#include "select/open_dialog_answer.h"

template <typename Char>
DialogAnswer readDialogAnswer(int returned, int bufferTooSmall, const Char *name, size_t size)
{
    if (!returned)
        return bufferTooSmall ? DialogAnswer::nameTooLong : DialogAnswer::cancelled;
    for (size_t i = 0; i < size; ++i)
        if (name[i] == 0)
            return DialogAnswer::chosen;
    return DialogAnswer::nameTooLong;
}

template DialogAnswer readDialogAnswer(int, int, const char *, size_t);
template DialogAnswer readDialogAnswer(int, int, const wchar_t *, size_t);
