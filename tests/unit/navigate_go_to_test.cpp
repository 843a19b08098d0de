// The go-to text read as an offset or a step, its range, and the range box's grouped sizes.
#include "navigate/go_to_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs typed text through its two stages: parsing gives a number, the base it was read in and
// whether it is a step, and the target is then worked out from the current offset and the size of
// the longer file. The table checks both results of each text, so a text that parses but falls
// outside the range is told apart from one that does not parse. A second test covers the message
// that states the allowed range.
TEST(GoToText, EachTextGivesItsOffsetOrNone)
{
    struct Case {
        const char16_t *text;
        // The base for a text without a mark of its own: "1000" gives 1000 or 0x1000. A 0x in
        // front or an h behind means hex whatever is chosen here.
        int hexChosen;
        uint32_t current;
        // A size, so the last valid offset is one less.
        uint32_t longer;
        int number;     // 0: no number of its base
        // Set even where no number was read: "0x" alone still reports hex.
        int hexRead;
        int within;
        uint32_t position;
    };
    const uint32_t big = 0x7FFFFFFFu;
    // The sum of a step needs more than 32 bits: 0xFFFFFFFE plus hex 100000000 would wrap round to
    // 0xFFFFFFFE, which is in range, and be taken.
    const Case cases[] = {
        {u"1A2C40", 1, 5, big, 1, 1, 1, 0x1A2C40},
        {u"1000", 0, 5, big, 1, 0, 1, 1000},
        {u"1000", 1, 5, big, 1, 1, 1, 0x1000},
        {u"0x1F", 0, 5, big, 1, 1, 1, 0x1F},
        {u"0X1f", 0, 5, big, 1, 1, 1, 0x1F},
        {u"1Fh", 0, 5, big, 1, 1, 1, 0x1F},
        {u"20H", 0, 5, big, 1, 1, 1, 0x20},
        {u"+10", 1, 0x100, big, 1, 1, 1, 0x110},
        {u"-10", 0, 100, big, 1, 0, 1, 90},
        {u"+ 0x10", 0, 0x100, big, 1, 1, 1, 0x110},
        {u"  \t12 ", 0, 5, big, 1, 0, 1, 12},
        {u"1,000,000", 0, 5, big, 1, 0, 1, 1000000},
        {u"1A_2C_40", 1, 5, big, 1, 1, 1, 0x1A2C40},
        {u"1,,0", 0, 5, big, 0, 0, 0, 0},
        {u",10", 0, 5, big, 0, 0, 0, 0},
        {u"10,", 0, 5, big, 0, 0, 0, 0},
        {u"1 0", 0, 5, big, 0, 0, 0, 0},
        {u"FF", 1, 0, 0x100, 1, 1, 1, 0xFF},           // the last byte of the longer file
        {u"100", 1, 0, 0x100, 1, 1, 0, 0},             // one past it
        {u"-6", 0, 5, big, 1, 0, 0, 0},                // a step below 0
        {u"-5", 0, 5, big, 1, 0, 1, 0},
        {u"+1", 0, 0xFE, 0xFF, 1, 0, 0, 0},            // a step past the end
        {u"100000000", 1, 0, 0xFFFFFFFFu, 1, 1, 0, 0},  // 2^32
        {u"FFFFFFFE", 1, 0, 0xFFFFFFFFu, 1, 1, 1, 0xFFFFFFFEu},
        {u"FFFFFFFFFFFFFFFFFFFF", 1, 0, 0xFFFFFFFFu, 1, 1, 0, 0},  // past 64 bits
        {u"-FFFFFFFFFFFFFFFFFFFF", 1, 0xFFFFFFFEu, 0xFFFFFFFFu, 1, 1, 0, 0},
        {u"+100000000", 1, 0xFFFFFFFEu, 0xFFFFFFFFu, 1, 1, 0, 0},
        {u"", 1, 0, big, 0, 1, 0, 0},
        {u"   ", 0, 0, big, 0, 0, 0, 0},
        {u"+", 0, 0, big, 0, 0, 0, 0},
        {u"0x", 0, 0, big, 0, 1, 0, 0},
        {u"1A", 0, 0, big, 0, 0, 0, 0},                // letters in decimal
        {u"G1", 1, 0, big, 0, 1, 0, 0},
        {u"0x1G", 0, 0, big, 0, 1, 0, 0},
        {u"\uFF11\uFF12", 0, 0, big, 0, 0, 0, 0},     // full-width digits are no digits
    };
    for (const Case &c : cases) {
        std::u16string text(c.text);
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        GoToNumber number = parseGoToText(c.text, c.hexChosen);
        EXPECT_EQ(number.number, c.number);
        EXPECT_EQ(number.hex, c.hexRead);
        // Also called for texts that are no number, which must give neither a range nor a
        // position.
        GoToTarget target = goToTarget(number, c.current, c.longer);
        EXPECT_EQ(target.within, c.within);
        EXPECT_EQ(target.position, c.position);
    }
}

TEST(GoToText, TheRangeBoxNamesTheLastOffsetAndBothSizesGrouped)
{
    char text[200];
    // The longer file sets the limit: 0x1A2C41 is 1,715,265 bytes, so the last offset is 0x1A2C40.
    goToRangeText(text, sizeof(text), 1234567, 0x1A2C41);
    EXPECT_STREQ(text, "位置は 0 から 0x001A2C40 までで指定してください(① 1,234,567 バイト、② 1,715,265 バイト)。");
    // Now the first file is the longer, and the empty second one shows a plain 0.
    goToRangeText(text, sizeof(text), 0xFFFFFFFFu, 0);
    EXPECT_STREQ(text, "位置は 0 から 0xFFFFFFFE までで指定してください(① 4,294,967,295 バイト、② 0 バイト)。");
}

}  // namespace
