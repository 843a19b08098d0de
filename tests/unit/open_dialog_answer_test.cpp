// The open dialog's answer: cancelled, chosen, or a name that the buffer could not hold.
#include "select/open_dialog_answer.h"

#include <gtest/gtest.h>

#include <string.h>

#include <memory>

namespace {

struct AnswerCase {
    const char *what;
    int returned;
    int bufferTooSmall;
    const char *name;  // the buffer's bytes; fills all of it, unterminated, when longer
    DialogAnswer answer;
};

TEST(OpenDialogAnswer, ANameThatDoesNotFitTheBufferIsTooLongWhicheverWayTheDialogSaysSo)
{
    const size_t size = 8;  // the program's buffer holds 260; the rule does not depend on it
    const AnswerCase cases[] = {
        {"a name", 1, 0, "a.bin", DialogAnswer::chosen},
        {"a name filling the buffer with its terminator", 1, 0, "abc.bin", DialogAnswer::chosen},
        {"a name cut to the buffer, unterminated (Wine)", 1, 0, "abcd.bin", DialogAnswer::nameTooLong},
        {"cancelled", 0, 0, "", DialogAnswer::cancelled},
        {"the buffer is too small (Windows)", 0, 1, "", DialogAnswer::nameTooLong},
    };
    for (const AnswerCase &c : cases) {
        // Exactly the buffer's bytes on the heap, so that a read past them is reported.
        std::unique_ptr<char[]> buffer(new char[size]);
        memset(buffer.get(), 0, size);
        memcpy(buffer.get(), c.name, strlen(c.name) < size ? strlen(c.name) : size);
        EXPECT_EQ(readDialogAnswer(c.returned, c.bufferTooSmall, buffer.get(), size), c.answer) << c.what;
    }
}

}  // namespace
