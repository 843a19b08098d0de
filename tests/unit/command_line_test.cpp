// The program name skipped in a whole command line, and the split into the two content paths.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>

namespace {

// A heap block holding exactly `count` characters of a text: AddressSanitizer reports a read of
// even one past them, which the NUL that ends a std::string's buffer would hide.
template <typename Char>
std::unique_ptr<Char[]> exactCopy(const Char *text, size_t count)
{
    std::unique_ptr<Char[]> copy(new Char[count]);
    if (count != 0)
        memcpy(copy.get(), text, count * sizeof(Char));
    return copy;
}

struct SplitCase {
    const char *line;
    const char *first;
    const char *second;
};

std::string text(const std::string &line, TextRange range)
{
    return line.substr(range.begin, range.length);
}

// Each line is split as code page 932 bytes and, widened, as the UTF-16 line the program takes:
// the cases are ASCII, so the ranges must be the same either way.
template <typename Char>
void expectSplit(const SplitCase &c)
{
    std::string narrow = c.line;
    std::basic_string<Char> line(narrow.begin(), narrow.end());
    CommandLineSplit split = splitCommandLine(line.data(), line.size());
    EXPECT_EQ(text(narrow, split.first), c.first) << "line [" << c.line << "], " << sizeof(Char) << "-byte characters";
    EXPECT_EQ(text(narrow, split.second), c.second) << "line [" << c.line << "], " << sizeof(Char) << "-byte characters";

    // The splitter takes a pointer and a length: it may read the n characters and nothing
    // more, so it is given exactly those, without a terminator.
    std::unique_ptr<Char[]> exact = exactCopy(line.data(), line.size());
    CommandLineSplit exactSplit = splitCommandLine(exact.get(), line.size());
    EXPECT_EQ(text(narrow, exactSplit.first), c.first) << "exact-size line [" << c.line << "]";
    EXPECT_EQ(text(narrow, exactSplit.second), c.second) << "exact-size line [" << c.line << "]";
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
        expectSplit<char>(c);
        expectSplit<wchar_t>(c);
    }
}

// The whole command line of a process as the system gives it, and the text after its program
// name that the split is given. The Japanese names are code page 932 bytes; the second byte of
// "ソ" and of "表" is 0x5C, a backslash.
struct ProgramNameCase {
    const char *line;
    const char *arguments;
};

TEST(CommandLine, ArgumentsStartAfterTheProgramNameWhateverItsCharacters)
{
    const ProgramNameCase cases[] = {
        // As cmd.exe, PowerShell and batch files start a path without spaces: unquoted.
        {"C:\\ツール\\Pelmora.exe a.bin b.bin", "a.bin b.bin"},
        {"C:\\ソフト\\表計算\\Pelmora.exe a.bin", "a.bin"},
        {"C:\\ツール\\Pelmora.exe", ""},
        {"C:\\ツール\\Pelmora.exe   a.bin", "a.bin"},
        {"C:\\ツール\\Pelmora.exe\ta.bin\tb.bin", "a.bin\tb.bin"},
        {"C:\\ツール\\Pelmora.exe \t \"C:\\My Data\\a.bin\" b.bin ", "\"C:\\My Data\\a.bin\" b.bin "},
        {"Pelmora a.bin", "a.bin"},
        {"日本語", ""},
        // As Explorer starts a program: quoted, spaces in the name or not.
        {"\"C:\\Program Files\\ツール 表\\Pelmora.exe\" a.bin b.bin", "a.bin b.bin"},
        {"\"C:\\ソ\\Pelmora.exe\"", ""},
        {"\"C:\\ソ\\Pelmora.exe\"  \t", ""},
        {"\"C:\\ソ\\Pelmora.exe\"\"a.bin\"", "\"a.bin\""},
        {"\"C:\\表 x\\Pelmora.exe\" \"C:\\表 x\\a.bin\"", "\"C:\\表 x\\a.bin\""},
        // A quoted name without its closing quote takes the whole line.
        {"\"C:\\ツール\\Pelmora.exe a.bin", ""},
        {"\"", ""},
        {"\"\" a.bin", "a.bin"},
        {"", ""},
        {" a.bin", "a.bin"},
    };
    for (const ProgramNameCase &c : cases) {
        // The skip reads up to the line's terminator: each line is given in a block of exactly
        // its bytes and that terminator.
        std::unique_ptr<char[]> exact = exactCopy(c.line, strlen(c.line) + 1);
        size_t start = argumentsStart(exact.get());
        ASSERT_LE(start, strlen(c.line)) << "line [" << c.line << "]";
        EXPECT_STREQ(exact.get() + start, c.arguments) << "line [" << c.line << "]";
    }
}

// The wide line the program takes: names outside code page 932 (accents, the yen sign, Hangul,
// an emoji) end and split where their characters do.
struct WideCase {
    const wchar_t *line;
    const wchar_t *first;
    const wchar_t *second;
};

TEST(CommandLine, TheWideLineSplitsWhateverTheCharacters)
{
    const WideCase cases[] = {
        {L"C:\\ツール\\Pelmora.exe café.bin a¥b.bin", L"café.bin", L"a¥b.bin"},
        {L"\"C:\\한국 어\\Pelmora.exe\" \"C:\\한국 어\\😀.bin\" 表.bin", L"C:\\한국 어\\😀.bin", L"表.bin"},
        {L"C:\\😀\\Pelmora.exe\t\"é 1.bin\" \"é 2.bin\"", L"é 1.bin", L"é 2.bin"},
        {L"Pelmora ソ", L"ソ", L""},
    };
    for (const WideCase &c : cases) {
        std::wstring whole = c.line;
        std::unique_ptr<wchar_t[]> exact = exactCopy(whole.c_str(), whole.size() + 1);
        size_t start = argumentsStart(exact.get());
        std::wstring arguments = whole.substr(start);
        CommandLineSplit split = splitCommandLine(arguments.data(), arguments.size());
        EXPECT_TRUE(arguments.substr(split.first.begin, split.first.length) == c.first) << "case " << (&c - cases);
        EXPECT_TRUE(arguments.substr(split.second.begin, split.second.length) == c.second) << "case " << (&c - cases);
    }
}

TEST(CommandLine, EmptyLineGivesNoPaths)
{
    CommandLineSplit split = splitCommandLine("", 0);
    EXPECT_EQ(split.first.length, 0u);
    EXPECT_EQ(split.second.length, 0u);
}

}  // namespace
