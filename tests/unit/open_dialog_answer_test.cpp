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

// The answer read from a buffer of exactly `size` characters on the heap, so that a read past
// them is reported.
template <typename Char>
DialogAnswer answerOf(const AnswerCase &c, size_t size)
{
    std::unique_ptr<Char[]> buffer(new Char[size]);
    for (size_t i = 0; i < size; ++i)
        buffer[i] = i < strlen(c.name) ? static_cast<Char>(c.name[i]) : 0;
    return readDialogAnswer(c.returned, c.bufferTooSmall, buffer.get(), size);
}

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
        EXPECT_EQ(answerOf<char>(c, size), c.answer) << c.what;
        EXPECT_EQ(answerOf<wchar_t>(c, size), c.answer) << c.what << ", the wide dialog";
    }
}

}  // namespace
