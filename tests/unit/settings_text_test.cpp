// The settings text: lines, numbers, whole files read with their faults, and the text of a save.
#include "settings/settings_text.h"

#include <gtest/gtest.h>

#include <limits.h>

#include <string>
#include <vector>

namespace {

// A file holding exactly these bytes, read from its start.
struct TextFile {
    // Owned by the object: opened in the constructor and closed in the destructor, when the
    // temporary file disappears as well.
    FILE *file;
    explicit TextFile(const std::string &bytes) : file(tmpfile())
    {
        fwrite(bytes.data(), 1, bytes.size(), file);
        // Brings the stream back to the start, and C also requires a repositioning between writing
        // to a stream and reading from it.
        rewind(file);
    }
    ~TextFile() { fclose(file); }
};

// Filled by position, so the order must follow the struct: eight options, the map's flag, the
// list's place, then the two column flags.
const StoredOptions defaults = {0, 0, 90, 65280, 10526880, 0, 1, 1, 0, ListPlace{}, 0, 0};

struct Loaded {
    std::vector<std::string> paths;  // newest first
    StoredOptions options;
};

// The options start from the defaults and not from zero, so a zero in a result was put there by
// the reading and is no leftover.
Loaded load(const std::string &bytes)
{
    TextFile text(bytes);
    RecentFiles recent;
    recent.init();
    Loaded loaded;
    loaded.options = defaults;
    readSettings(text.file, recent, loaded.options);
    for (int i = 0; i < recent.used; ++i)
        loaded.paths.push_back(recent.entries[static_cast<size_t>(i)].path);
    return loaded;
}

// The eight options that come first in the file; the later lines have tests of their own. Colours
// are cast to int, so 0xFFFFFFFF shows as -1 on both sides of a comparison.
std::vector<int> numbersOf(const StoredOptions &o)
{
    return {o.layout,         o.fontFace,       o.fontSize,  static_cast<int>(o.diffColour), static_cast<int>(o.sameColour),
            o.scrollUnlinked, o.drawBackground, o.fitToWidth};
}

// The list's place comes last, an empty line where the list has none.
const char example[] =
    "2\r\nC:\\WORK\\OLD.BIN\r\nC:\\WORK\\NEW.BIN\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n0\r\n\r\n0\r\n0\r\n";

TEST(SettingsText, TheFifteenLineExampleReadsAndIsWrittenByteForByte)
{
    Loaded loaded = load(example);
    // The file lists paths oldest first and each one read goes to the front, so the last path line
    // comes out first.
    EXPECT_EQ(loaded.paths, (std::vector<std::string>{"C:\\WORK\\NEW.BIN", "C:\\WORK\\OLD.BIN"}));
    EXPECT_EQ(numbersOf(loaded.options), numbersOf(defaults));

    RecentFiles recent;
    recent.init();
    recent.add("C:\\WORK\\OLD.BIN");
    recent.add("C:\\WORK\\NEW.BIN");
    EXPECT_EQ(settingsText(recent, defaults), example);

    // Starting the list again empties it: the count becomes 0 and the options follow it directly.
    recent.init();
    EXPECT_EQ(settingsText(recent, defaults),
              "0\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n0\r\n\r\n0\r\n0\r\n");
}

TEST(SettingsText, FaultyFilesReadAsTheirLinesSay)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::vector<std::string> paths;
        // In the order of numbersOf.
        std::vector<int> options;
    };
    // 300 characters, of which the first 260 become the path. The 40 b's left over are read as the
    // next line, so the layout is 0 and the options after it shift by one.
    const std::string longLine = std::string(260, 'a') + std::string(40, 'b');
    // A count larger than the paths present takes option lines as paths: with two announced and
    // one given, the "0" for the layout becomes the newest path and 90 lands in the font face. The
    // list keeps five, so of seven paths 1 and 2 drop out. A repeated path moves to the front: A,
    // B, A leaves A, B. Lines past the end read as empty, which is 0 for a number.
    const Case cases[] = {
        {"bare LF", "2\nC:\\WORK\\OLD.BIN\nC:\\WORK\\NEW.BIN\n0\n0\n90\n65280\n10526880\n0\n1\n1\n",
         {"C:\\WORK\\NEW.BIN", "C:\\WORK\\OLD.BIN"}, {0, 0, 90, 65280, 10526880, 0, 1, 1}},
        {"empty file", "", {}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"short file", "0\r\n1\r\n1\r\n120", {}, {1, 1, 120, 0, 0, 0, 0, 0}},
        {"path lines missing at the end", "2\r\nC:\\A", {"", "C:\\A"}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"not numbers", "x\r\nlayout\r\n1\r\n 100 pt\r\n-5\r\n\r\n+1\r\n0x1\r\n1",
         {}, {0, 1, 100, static_cast<int>(-5), 0, 1, 0, 1}},
        {"count two, one path", "2\r\nC:\\A\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n",
         {"0", "C:\\A"}, {0, 90, 65280, 10526880, 0, 1, 1, 0}},
        {"300-character line", "1\r\n" + longLine + "\r\n1\r\n0\r\n100\r\n1\r\n2\r\n0\r\n1\r\n",
         {std::string(260, 'a')}, {0, 1, 0, 100, 1, 2, 0, 1}},
        {"count of seven", "7\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n1\r\n1\r\n100\r\n255\r\n0\r\n1\r\n0\r\n0\r\n",
         {"7", "6", "5", "4", "3"}, {1, 1, 100, 255, 0, 1, 0, 0}},
        {"duplicates collapse", "3\r\nA\r\nB\r\nA\r\n0\r\n1\r\n90\r\n1\r\n2\r\n0\r\n1\r\n1\r\n",
         {"A", "B"}, {0, 1, 90, 1, 2, 0, 1, 1}},
        {"negative count", "-3\r\n1\r\n0\r\n120\r\n1\r\n2\r\n1\r\n0\r\n0\r\n", {}, {1, 0, 120, 1, 2, 1, 0, 0}},
        {"values kept unchecked", "0\r\n5\r\n9\r\n110\r\n-1\r\n4294967295\r\n5\r\n5\r\n7\r\n",
         {}, {5, 9, 110, -1, INT_MAX, 5, 5, 7}},
        {"multi-byte path", "1\r\nC:\\\x83\x65\x83\x58\x83\x67\\\x95\x5c.BIN\r\n0\r\n0\r\n90\r\n0\r\n0\r\n0\r\n0\r\n0\r\n",
         {"C:\\\x83\x65\x83\x58\x83\x67\\\x95\x5c.BIN"}, {0, 0, 90, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        Loaded loaded = load(c.bytes);
        EXPECT_EQ(loaded.paths, c.paths) << c.name;
        EXPECT_EQ(numbersOf(loaded.options), c.options) << c.name;
    }
}

TEST(SettingsText, AHugeCountReadsToTheEndOfTheFileAndNoFurther)
{
    // Every line after the count is a path; the end of the file adds one empty path, and the
    // rest of the count would only add it again. Without the early stop this runs for minutes.
    Loaded loaded = load("2000000000\r\nP\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n");
    // The repeated 0 moves to the front again, so before the end the list is 1, 0, 10526880,
    // 65280, 90. The empty path read at the end pushes out 90.
    EXPECT_EQ(loaded.paths, (std::vector<std::string>{"", "1", "0", "10526880", "65280"}));
    // The paths used up the file, so each option reads an empty line and becomes 0 rather than
    // keeping its default.
    EXPECT_EQ(numbersOf(loaded.options), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));

    // The largest int as a count. A last line without a line end still counts as a path, and the
    // empty one comes after it.
    loaded = load("2147483647\r\nA\r\nB");  // the last line has no line end
    EXPECT_EQ(loaded.paths, (std::vector<std::string>{"", "B", "A"}));
}

TEST(SettingsText, LinesEndAtLineFeedsOrAfter260Bytes)
{
    TextFile text(std::string(260, 'x') + "\n" + "a\rb\r\n" + "\r\r\n" + "last");
    // One byte more than the longest line, for the terminator.
    char line[settingsLineLength + 1];
    // The limit is reached before the line feed, which stays in the stream. The next call finds it
    // at once and returns an empty line.
    EXPECT_EQ(std::string(readSettingsLine(text.file, line)), std::string(260, 'x'));
    EXPECT_EQ(std::string(readSettingsLine(text.file, line)), "");  // the line feed left behind
    // Only a carriage return directly before the line feed is dropped. One inside the line stays,
    // and of two before the line feed the first stays, as the next check shows.
    EXPECT_EQ(std::string(readSettingsLine(text.file, line)), "a\rb");
    EXPECT_EQ(std::string(readSettingsLine(text.file, line)), "\r");
    EXPECT_EQ(std::string(readSettingsLine(text.file, line)), "last");
    // Reading on at the end gives an empty line again and again, and no error, so a caller cannot
    // tell the end from an empty line by the text alone.
    EXPECT_EQ(std::string(readSettingsLine(text.file, line)), "");
    EXPECT_EQ(std::string(readSettingsLine(text.file, line)), "");
}

TEST(SettingsText, LeadingIntegerReadsLikeAtoiAndSaturates)
{
    struct Case {
        const char *text;
        int value;
    };
    // White space, one sign and then digits are read, and the first other character ends the
    // number: "- 5" has no digit after its sign and "0x10" stops at the x. The limit is on the
    // value and not on the number of digits, so 24 digits that are mostly zeros still give 12.
    const Case cases[] = {
        {"42", 42},          {"  42abc", 42},        {"\t\v\f 7", 7},         {"+7", 7},
        {"-12", -12},        {"", 0},                {"x1", 0},               {"- 5", 0},
        {"0x10", 0},         {"65280\r", 65280},     {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN}, {"-2147483649", INT_MIN}, {"99999999999999999999999", INT_MAX},
        {"-99999999999999999999999", INT_MIN}, {"000000000000000000000012", 12},
    };
    for (const Case &c : cases)
        EXPECT_EQ(leadingInteger(c.text), c.value) << '"' << c.text << '"';
}

TEST(SettingsText, SavedTextReadsBackToTheSameListAndOptions)
{
    RecentFiles recent;
    recent.init();
    // Six paths for a list that keeps five, so the first is gone before saving. The others include
    // an ampersand and a two-byte character.
    for (const char *path : {"C:\\ONE", "C:\\TWO", "C:\\R&D\\THREE", "C:\\\x83\x65\\FOUR", "C:\\FIVE", "C:\\SIX"})
        recent.add(path);
    // Colours above INT_MAX test the sign: read as 4294967295 the second would stop at INT_MAX, so
    // it only comes back if it was saved as -1. The 5, 2 and 7 show that flags are not reduced to
    // 0 or 1.
    const StoredOptions odd = {1, 1, 110, 0x80000001u, 0xFFFFFFFFu, 5, 0, 0, 1, {1, -1500, -7, 640, 417, 91, 0, 333, 334}, 2, 7};
    Loaded loaded = load(settingsText(recent, odd));
    std::vector<std::string> expected;
    // Compared in the list's own order: saving writes the oldest first and reading turns that
    // round again.
    for (int i = 0; i < recent.used; ++i)
        expected.push_back(recent.entries[static_cast<size_t>(i)].path);
    EXPECT_EQ(loaded.paths, expected);
    EXPECT_EQ(numbersOf(loaded.options), numbersOf(odd));
    EXPECT_EQ(loaded.options.diffMapHidden, 1);
    const ListPlace &place = loaded.options.listPlace;
    EXPECT_EQ(std::vector<int>({place.known, place.left, place.top, place.width, place.height, place.widths[0],
                                place.widths[1], place.widths[2], place.widths[3]}),
              std::vector<int>({1, -1500, -7, 640, 417, 91, 0, 333, 334}));
    EXPECT_EQ(loaded.options.offsetsHidden, 2);
    EXPECT_EQ(loaded.options.textHidden, 7);
}

// The ninth option line holds 1 where the map is off: a file of an earlier version, which ends
// after eight, and an empty or non-numeric line there read as 0, the map on.
TEST(SettingsText, TheMapsLineFollowsTheEightAndReadsAsOnWhereItSaysNothing)
{
    // The count of paths, 0, and the eight options, nine lines in all. Each tail continues
    // straight after them.
    const std::string eight = "0\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n";
    struct Case {
        const char *what;
        std::string tail;
        int hidden;
    };
    const Case cases[] = {
        {"off", "1\r\n", 1}, {"on", "0\r\n", 0}, {"an earlier version's file", "", 0},
        {"an empty line", "\r\n", 0}, {"not a number", "off\r\n", 0}, {"kept as it stands", "5", 5},
    };
    for (const Case &c : cases) {
        StoredOptions options = defaults;
        // A value that none of the tails holds, so a reading that left the field alone would be
        // noticed.
        options.diffMapHidden = 9;
        TextFile text(eight + c.tail);
        RecentFiles recent;
        recent.init();
        readSettings(text.file, recent, options);
        EXPECT_EQ(options.diffMapHidden, c.hidden) << c.what;
        EXPECT_EQ(numbersOf(options), numbersOf(defaults)) << c.what;
    }
    StoredOptions off = defaults;
    off.diffMapHidden = 1;
    RecentFiles none;
    none.init();
    // After the map's 1 come an empty line for the missing place and a 0 for each column flag.
    EXPECT_EQ(settingsText(none, off), eight + "1\r\n\r\n0\r\n0\r\n");
}

// All nine fields in one vector, so that a refused line is seen to clear the numbers as well as
// the `known` flag.
std::vector<int> placeOf(const ListPlace &p)
{
    return {p.known, p.left, p.top, p.width, p.height, p.widths[0], p.widths[1], p.widths[2], p.widths[3]};
}

// The tenth option line: the list's place and its column widths, eight numbers, known only where
// all eight are there; the options before it read as they always did.
TEST(SettingsText, TheListsPlaceIsTheTenthOptionLineAndReadsAsNoneUnlessWhole)
{
    // The count, the eight options and the map's line, here 1 so that a bad place line is seen not
    // to disturb it.
    const std::string nine = "0\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n1\r\n";
    const std::vector<int> none = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char *what;
        std::string tail;
        std::vector<int> place;
    };
    // A negative left or top is accepted, a negative column width is not, while a width of 0 is. A
    // ninth number is ignored. A number too large for an int refuses the whole line, unlike the
    // other options, where it is held at INT_MAX.
    const Case cases[] = {
        {"a place", "1040 80 761 417 92 86 336 337\r\n", {1, 1040, 80, 761, 417, 92, 86, 336, 337}},
        {"on a monitor left of the main one", "-1700 -20 700 500 90 80 300 300", {1, -1700, -20, 700, 500, 90, 80, 300, 300}},
        {"a column dragged to nothing", "10 10 700 500 0 80 300 300\r\n", {1, 10, 10, 700, 500, 0, 80, 300, 300}},
        {"too small: kept as read, for the open to refuse", "10 10 5 5 1 1 1 1\r\n", {1, 10, 10, 5, 5, 1, 1, 1, 1}},
        {"more after the eight", "1 2 300 400 5 6 7 8 9\r\n", {1, 1, 2, 300, 400, 5, 6, 7, 8}},
        {"absent: an earlier version's file", "", none},
        {"empty", "\r\n", none},
        {"seven numbers", "10 10 700 500 90 80 300\r\n", none},
        {"garbled", "10 10 seven 500 90 80 300 300\r\n", none},
        {"a negative column width", "10 10 700 500 90 -80 300 300\r\n", none},
        {"a number past 32 bits", "10 10 99999999999 500 90 80 300 300\r\n", none},
    };
    for (const Case &c : cases) {
        StoredOptions options = defaults;
        // Filled with a known place beforehand, so the cases that expect none prove that it is
        // reset.
        options.listPlace = {1, 9, 9, 9, 9, {9, 9, 9, 9}};
        TextFile text(nine + c.tail);
        RecentFiles recent;
        recent.init();
        readSettings(text.file, recent, options);
        EXPECT_EQ(placeOf(options.listPlace), c.place) << c.what;
        EXPECT_EQ(options.diffMapHidden, 1) << c.what;
        EXPECT_EQ(numbersOf(options), numbersOf(defaults)) << c.what;
    }
    RecentFiles empty;
    empty.init();
    StoredOptions placed = defaults;
    placed.diffMapHidden = 1;
    placed.listPlace = {1, -1700, -20, 700, 500, {90, 80, 300, 300}};
    EXPECT_EQ(settingsText(empty, placed), nine + "-1700 -20 700 500 90 80 300 300\r\n0\r\n0\r\n");
    // Every extreme a place can hold fits its line, and reads back.
    placed.listPlace = {1, INT_MIN, INT_MIN, INT_MAX, INT_MAX, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}};
    Loaded back = load(settingsText(empty, placed));
    EXPECT_EQ(placeOf(back.options.listPlace), placeOf(placed.listPlace));
}

// Lines 11 and 12 hold 0 while the offsets and the text are shown, whatever line 10, the list
// window's place, holds. A file that ends before them shows both.
TEST(SettingsText, TheColumnsLinesFollowTheListWindowsPlace)
{
    // The same nine lines but with the map's flag at 0, so each tail begins with the list's place.
    const std::string nine = "0\r\n0\r\n0\r\n90\r\n65280\r\n10526880\r\n0\r\n1\r\n1\r\n0\r\n";
    struct Case {
        const char *what;
        std::string tail;
        int offsetsHidden;
        int textHidden;
    };
    // A leading line end is the empty place line. Without it the first flag would be taken for a
    // place and the second for the offsets.
    const Case cases[] = {
        {"absent: a file of an earlier version", "", 0, 0},
        {"absent after the place line", "\r\n", 0, 0},
        {"0 and 0", "\r\n0\r\n0\r\n", 0, 0},
        {"1 and 0", "\r\n1\r\n0\r\n", 1, 0},
        {"0 and 1", "\r\n0\r\n1\r\n", 0, 1},
        {"2 and 2, kept as they stand", "\r\n2\r\n2", 2, 2},
        {"a place on line 10", "10 20 300 400 80 60 120 200\r\n1\r\n0\r\n", 1, 0},
        {"only line 11", "\r\n1\r\n", 1, 0},
    };
    for (const Case &c : cases) {
        StoredOptions options = defaults;
        // Both flags start at 9, so the 0 expected for a line that is absent must come from the
        // reading.
        options.offsetsHidden = 9;
        options.textHidden = 9;
        TextFile text(nine + c.tail);
        RecentFiles recent;
        recent.init();
        readSettings(text.file, recent, options);
        EXPECT_EQ(options.offsetsHidden, c.offsetsHidden) << c.what;
        EXPECT_EQ(options.textHidden, c.textHidden) << c.what;
        EXPECT_EQ(options.diffMapHidden, 0) << c.what;
        EXPECT_EQ(numbersOf(options), numbersOf(defaults)) << c.what;
    }
    StoredOptions hidden = defaults;
    hidden.offsetsHidden = 1;
    RecentFiles none;
    none.init();
    EXPECT_EQ(settingsText(none, hidden), nine + "\r\n1\r\n0\r\n");
    // One flag is set at a time, so writing the two in the wrong order would show.
    hidden.offsetsHidden = 0;
    hidden.textHidden = 1;
    EXPECT_EQ(settingsText(none, hidden), nine + "\r\n0\r\n1\r\n");
}

}  // namespace
