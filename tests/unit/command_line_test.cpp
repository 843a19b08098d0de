// Splitting of command lines into the two content paths.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SplitCase {
    const char *line;
    const char *first;
    const char *second;
};

std::string text(const std::string &line, TextRange range)
{
    return line.substr(range.begin, range.length);
}

TEST(CommandLine, SplitsEveryFormOfOneOrTwoPaths)
{
    const SplitCase cases[] = {
        {"\"C:\\My Data\\a.bin\" \"C:\\My Data\\b.bin\"", "C:\\My Data\\a.bin", "C:\\My Data\\b.bin"},
        {"C:\\a.bin C:\\b.bin", "C:\\a.bin", "C:\\b.bin"},
        {"C:\\a.bin", "C:\\a.bin", ""},
        {"\"C:\\My Data\\a.bin\"", "C:\\My Data\\a.bin", ""},
        {"\"C:\\My Data\\a.bin\" C:\\b.bin", "C:\\My Data\\a.bin", "C:\\b.bin"},
        {"C:\\a.bin \"C:\\My Data\\b.bin\"", "C:\\a.bin", "C:\\My Data\\b.bin"},
        {"C:\\a.bin C:\\b.bin ", "C:\\a.bin", "C:\\b.bin"},
        {"a b c", "a", "b"},
        {"a  b", "a", ""},
        {"\"C:\\a.bin", "C:\\a.bi", ""},
        // Edge cases of the quoted forms.
        {"\"\"", "", ""},
        {"\"", "", ""},
        {"\"ab", "a", ""},
        {"\"a\" ", "a", ""},
        {"a ", "a", ""},
        {"a \"", "a", ""},
        {"a \"b", "a", ""},
        {"a \"bc", "a", "b"},
        {"a \"b\" c", "a", "b"},
        {"a \" b", "a", ""},
        {"a b\" c", "a", ""},
        {"\"x y\" \"b\" tail", "x y", "b"},
        {"a\tb c", "a\tb", "c"},
        {"\"a\"b\" c", "a\"b", "c"},
    };
    for (const SplitCase &c : cases) {
        std::string line = c.line;
        CommandLineSplit split = splitCommandLine(line.data(), line.size());
        EXPECT_EQ(text(line, split.first), c.first) << "line [" << c.line << "]";
        EXPECT_EQ(text(line, split.second), c.second) << "line [" << c.line << "]";
    }
}

TEST(CommandLine, EmptyLineGivesNoPaths)
{
    CommandLineSplit split = splitCommandLine("", 0);
    EXPECT_EQ(split.first.length, 0u);
    EXPECT_EQ(split.second.length, 0u);
}

TEST(CommandLine, CopyPathRefusesWhatDoesNotFitTheBuffer)
{
    std::string fits(pathBufferSize - 1, 'x');
    std::string tooLong(pathBufferSize, 'y');
    std::string line = fits + " " + tooLong;
    CommandLineSplit split = splitCommandLine(line.data(), line.size());

    char buffer[pathBufferSize + 8];
    memset(buffer, '#', sizeof(buffer));
    char(&path)[pathBufferSize] = *reinterpret_cast<char(*)[pathBufferSize]>(buffer);
    EXPECT_EQ(copyPath(line.data(), split.first, path), 1);
    EXPECT_EQ(std::string(path), fits);
    EXPECT_EQ(copyPath(line.data(), split.second, path), 0);
    EXPECT_STREQ(path, "");
    for (size_t i = pathBufferSize; i < sizeof(buffer); ++i)
        EXPECT_EQ(buffer[i], '#') << "byte " << i << " past the buffer was written";
}

}  // namespace
