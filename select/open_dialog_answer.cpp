// The open dialog's answer: cancelled, a name to load, or a name too long for the buffer.
#include "select/open_dialog_answer.h"

#include <string.h>

DialogAnswer readDialogAnswer(int returned, int bufferTooSmall, const char *name, size_t size)
{
    if (!returned)
        return bufferTooSmall ? DialogAnswer::nameTooLong : DialogAnswer::cancelled;
    return memchr(name, '\0', size) != nullptr ? DialogAnswer::chosen : DialogAnswer::nameTooLong;
}
