// The ANSI name of a UTF-16 file name, with code page 932's real tables (glibc's CP932).
#include "content/ansi_name.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <iconv.h>
#include <string.h>
#include <wchar.h>

#include <map>
#include <string>

namespace {

// One conversion by iconv into at most `room` bytes, the whole text or nothing: the bytes
// written, or 0. Like the system's, glibc's CP932 tables take some characters the code page
// lacks to a look-alike (the yen sign U+00A5 to 0x5C, the wave dash U+301C to the bytes of the
// fullwidth tilde) and report success.
size_t convert(const char *to, const char *from, const void *in, size_t inBytes, void *out, size_t room)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return 0;
    char *inPtr = const_cast<char *>(static_cast<const char *>(in));
    char *outPtr = static_cast<char *>(out);
    size_t inLeft = inBytes, outLeft = room;
    bool whole = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
    iconv_close(cd);
    return whole ? room - outLeft : 0;
}

size_t cp932ToAnsi(const wchar_t *wide, size_t n, char *ansi, size_t room)
{
    return convert("CP932", "WCHAR_T", wide, n * sizeof(wchar_t), ansi, room);
}

size_t cp932ToWide(const char *ansi, size_t n, wchar_t *wide, size_t room)
{
    return convert("WCHAR_T", "CP932", ansi, n, wide, room * sizeof(wchar_t)) / sizeof(wchar_t);
}

// The volume's short names: a path listed here has that short form, any other existing path
// none but itself (as on a volume without 8.3 names), and a path listed as missing has none.
std::map<std::wstring, std::wstring> shortNames;
const std::wstring missing = L"<missing>";
// How often the volume was asked: each ask is a call to the file system.
int shortFormsAsked = 0;

size_t listedShortForm(const wchar_t *path, wchar_t *shortPath, size_t room)
{
    ++shortFormsAsked;
    auto found = shortNames.find(path);
    std::wstring form = found == shortNames.end() ? std::wstring(path) : found->second;
    if (form == missing || form.size() >= room)
        return 0;
    wcscpy(shortPath, form.c_str());
    return form.size();
}

const CodePageCalls cp932 = {cp932ToAnsi, cp932ToWide, listedShortForm};

// The code page 932 bytes of a name written as UTF-8 in this file.
std::string bytesOf(const wchar_t *wide)
{
    char ansi[1024];
    size_t n = wcslen(wide);
    size_t bytes = n == 0 ? 0 : cp932ToAnsi(wide, n, ansi, sizeof(ansi));
    EXPECT_TRUE(n == 0 || bytes != 0) << "not code page 932 text";
    return std::string(ansi, bytes);
}

struct NameCase {
    const char *what;
    const wchar_t *name;
    const wchar_t *shortName;  // the volume's short form, or nullptr for none but the name
    AnsiName kind;
    const wchar_t *ansi;  // what the ANSI name reads as, or nullptr for an empty text
};

TEST(AnsiName, ANameTakesItsOwnBytesOnlyWhereTheyAreExactElseItsShortForm)
{
    const NameCase cases[] = {
        {"ASCII", L"C:\\data\\a.bin", nullptr, AnsiName::exact, L"C:\\data\\a.bin"},
        {"0x5C as the trail byte of ソ and 表", L"C:\\ソフト\\表.bin", nullptr, AnsiName::exact, L"C:\\ソフト\\表.bin"},
        {"NEC row 13 (∵ also in JIS), NEC-selected IBM and IBM rows (ⅰ, ￢)", L"C:\\∵ⅰ￢①.bin", nullptr,
         AnsiName::exact, L"C:\\∵ⅰ￢①.bin"},
        {"an accent, with a short name", L"C:\\café.bin", L"C:\\CAF~1.BIN", AnsiName::shortForm, L"C:\\CAF~1.BIN"},
        {"an accent, no short names", L"C:\\café.bin", nullptr, AnsiName::none, nullptr},
        {"the yen sign that would become the separator", L"C:\\a¥b.bin", L"C:\\AB~1.BIN", AnsiName::shortForm,
         L"C:\\AB~1.BIN"},
        {"the yen sign, no short names", L"C:\\a¥b.bin", nullptr, AnsiName::none, nullptr},
        {"a Mac's wave dash, which the tables take to the fullwidth tilde", L"C:\\a〜b.bin", nullptr,
         AnsiName::none, nullptr},
        {"a Mac's minus sign, taken to the fullwidth hyphen-minus", L"C:\\a−b.bin", L"C:\\AB~2.BIN",
         AnsiName::shortForm, L"C:\\AB~2.BIN"},
        {"Hangul", L"C:\\한국.bin", L"C:\\4CC0~1.BIN", AnsiName::shortForm, L"C:\\4CC0~1.BIN"},
        {"an emoji, a surrogate pair", L"C:\\😀.bin", nullptr, AnsiName::none, nullptr},
        {"an accented folder holding a Hangul file", L"C:\\été\\한.bin", L"C:\\T~1\\4CC0~2.BIN",
         AnsiName::shortForm, L"C:\\T~1\\4CC0~2.BIN"},
        {"a short form that still holds what the code page lacks", L"C:\\été\\한.bin", L"C:\\T~1\\한.bin",
         AnsiName::none, nullptr},
        {"a file that is not there", L"C:\\é.bin", missing.c_str(), AnsiName::none, nullptr},
        {"empty", L"", nullptr, AnsiName::exact, L""},
    };
    for (const NameCase &c : cases) {
        std::wstring name = c.name;
        shortNames.clear();
        if (c.shortName != nullptr)
            shortNames[name] = c.shortName;
        char path[ansiPathSize];
        memset(path, '#', sizeof(path));
        EXPECT_EQ(ansiNameOf(name.data(), name.size(), cp932, path), c.kind) << c.what;
        EXPECT_EQ(std::string(path), c.ansi != nullptr ? bytesOf(c.ansi) : std::string()) << c.what;
    }

    // A NUL inside the name would end its ANSI text early, at another file's name.
    const std::wstring withNul(L"C:\\a.bin\0.bin", 13);
    shortNames.clear();
    char path[ansiPathSize] = "#";
    EXPECT_EQ(ansiNameOf(withNul.data(), withNul.size(), cp932, path), AnsiName::none);
    EXPECT_STREQ(path, "");
}

TEST(AnsiName, AResultThatDoesNotFitThePathBufferIsRefusedNeverCut)
{
    // 259 bytes fit with the terminator; 260 do not. Two-byte characters count twice.
    const std::wstring fits = L"C:\\" + std::wstring(128, L'あ');
    const std::wstring tooLong = fits + L"x";
    // No system gives a short form of a path as long as the buffer.
    const std::wstring wideTooLong = L"C:\\é" + std::wstring(ansiPathSize - 4, L'x');
    const std::wstring accented = L"C:\\é" + std::wstring(100, L'x');
    shortNames.clear();
    shortNames[accented] = L"C:\\" + std::wstring(130, L'ア');

    char buffer[ansiPathSize + 8];
    memset(buffer, '#', sizeof(buffer));
    char(&path)[ansiPathSize] = *reinterpret_cast<char(*)[ansiPathSize]>(buffer);
    EXPECT_EQ(ansiNameOf(fits.data(), fits.size(), cp932, path), AnsiName::exact);
    EXPECT_EQ(strlen(path), ansiPathSize - 1);
    EXPECT_EQ(ansiNameOf(tooLong.data(), tooLong.size(), cp932, path), AnsiName::tooLong);
    EXPECT_STREQ(path, "");
    EXPECT_EQ(ansiNameOf(wideTooLong.data(), wideTooLong.size(), cp932, path), AnsiName::tooLong);
    EXPECT_STREQ(path, "");
    EXPECT_EQ(ansiNameOf(accented.data(), accented.size(), cp932, path), AnsiName::tooLong) << "its short form";
    EXPECT_STREQ(path, "");
    for (size_t i = ansiPathSize; i < sizeof(buffer); ++i)
        EXPECT_EQ(buffer[i], '#') << "byte " << i << " past the buffer was written";
}

// Three folders of 45 kanji and a file of five: 149 characters, but 289 bytes in code page 932.
std::wstring deepKanjiPath()
{
    std::wstring path = L"C:";
    const wchar_t kanji[3] = {L'漢', L'字', L'語'};
    for (wchar_t k : kanji)
        path += L"\\" + std::wstring(45, k);
    return path + L"\\" + std::wstring(5, L'表') + L".bi";
}

TEST(AnsiName, AnExactNameTooLongForTheBufferIsTakenByItsShortFormWhereThatFits)
{
    const std::wstring deep = deepKanjiPath();
    ASSERT_EQ(deep.size(), 149u);
    ASSERT_EQ(bytesOf(deep.c_str()).size(), 289u);
    char path[ansiPathSize];

    shortNames.clear();
    shortNames[deep] = L"C:\\6F22~1\\5B57~1\\8A9E~1\\8868~1.BI";
    EXPECT_EQ(ansiNameOf(deep.data(), deep.size(), cp932, path), AnsiName::shortForm);
    EXPECT_STREQ(path, "C:\\6F22~1\\5B57~1\\8A9E~1\\8868~1.BI");

    shortNames.clear();
    EXPECT_EQ(ansiNameOf(deep.data(), deep.size(), cp932, path), AnsiName::tooLong) << "no short names";
    EXPECT_STREQ(path, "");

    shortNames[deep] = missing;
    EXPECT_EQ(ansiNameOf(deep.data(), deep.size(), cp932, path), AnsiName::tooLong) << "not there";
    EXPECT_STREQ(path, "");
}

struct ChoiceCase {
    const char *what;
    std::wstring name;
    const wchar_t *shortName;  // the volume's short form, or nullptr for none but the name
    NameWidth width;
    const wchar_t *ansi;  // the ANSI name, as characters; nullptr for an empty text
    std::wstring wide;    // the UTF-16 name; empty for none
};

TEST(ChosenName, AFileWithNoAnsiNameThatFitsIsOpenedByItsShortFormOrItsOwnUtf16Name)
{
    const std::wstring deep = deepKanjiPath();
    const std::wstring longest = L"D:\\" + std::wstring(252, L'é') + L".bin";  // 259 characters
    const std::wstring tooLong = longest + L"n";
    const std::wstring withNul(L"E:\\é.bin\0.bin", 13);
    const ChoiceCase cases[] = {
        {"ASCII", L"C:\\data\\a.bin", nullptr, NameWidth::ansi, L"C:\\data\\a.bin", L""},
        {"an accent, with a short name", L"C:\\café.bin", L"C:\\CAF~1.BIN", NameWidth::ansi, L"C:\\CAF~1.BIN", L""},
        {"an accent, no short names", L"C:\\cafè.bin", nullptr, NameWidth::wide, nullptr, L"C:\\cafè.bin"},
        {"a Mac's wave dash, not the fullwidth tilde", L"C:\\x〜y.bin", nullptr, NameWidth::wide, nullptr,
         L"C:\\x〜y.bin"},
        {"a Mac's decomposed voiced mark, not the composed letter", L"C:\\テ\u3099ータ.bin", nullptr, NameWidth::wide,
         nullptr, L"C:\\テ\u3099ータ.bin"},
        {"an emoji, no short names", L"C:\\emoji😀.bin", nullptr, NameWidth::wide, nullptr, L"C:\\emoji😀.bin"},
        {"a short form that still holds what the code page lacks", L"C:\\été\\한.bin", L"C:\\T~1\\한.bin",
         NameWidth::wide, nullptr, L"C:\\T~1\\한.bin"},
        {"289 bytes, with short names", deep, L"C:\\6F22~2\\5B57~2\\8A9E~2\\8868~2.BI", NameWidth::ansi,
         L"C:\\6F22~2\\5B57~2\\8A9E~2\\8868~2.BI", L""},
        {"289 bytes, no short names", deep, nullptr, NameWidth::wide, nullptr, deep},
        {"a file that is not there", L"C:\\à.bin", missing.c_str(), NameWidth::wide, nullptr, L"C:\\à.bin"},
        {"259 characters", longest, nullptr, NameWidth::wide, nullptr, longest},
        {"260 characters", tooLong, nullptr, NameWidth::refused, nullptr, L""},
        {"a NUL inside, which would end the name at another file's", withNul, nullptr, NameWidth::refused, nullptr,
         L""},
    };
    for (const ChoiceCase &c : cases) {
        shortNames.clear();
        if (c.shortName != nullptr)
            shortNames[c.name] = c.shortName;
        char ansi[ansiPathSize];
        wchar_t wide[ansiPathSize];
        memset(ansi, '#', sizeof(ansi));
        wmemset(wide, L'#', ansiPathSize);
        shortFormsAsked = 0;
        EXPECT_EQ(chooseName(c.name.data(), c.name.size(), cp932, ansi, wide), c.width) << c.what;
        EXPECT_LE(shortFormsAsked, 1) << c.what << ": the volume asked once at most";
        EXPECT_EQ(std::string(ansi), c.ansi != nullptr ? bytesOf(c.ansi) : std::string()) << c.what;
        EXPECT_TRUE(std::wstring(wide) == c.wide) << c.what;
    }
}

}  // namespace
