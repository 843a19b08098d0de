// The report's texts, unsigned and never cut, the reload message, and the report's layout.
#include "content/report_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// These tests compare the report's strings and rectangles with exact expected values, tabs and
// line feeds included. Names and the reload message go through textAround, which sets a path
// between a lead and a tail in narrow or wide characters. Sizes and counts have functions of their
// own, and reportLayout turns the client rectangle into text areas and icon positions.
TEST(ReportText, NamesCarryTheirPaneNumberAndTheWholePath)
{
    EXPECT_EQ(textAround(reportNameLead(0), "C:\\DATA\\A.BIN", ""), "①ファイル名 : C:\\DATA\\A.BIN");
    EXPECT_EQ(textAround(reportNameLead(1), "C:\\表\\ソ.BIN", ""), "②ファイル名 : C:\\表\\ソ.BIN");
    std::string longPath = "C:\\" + std::string(2000, 'x');
    EXPECT_EQ(textAround(reportNameLead(1), longPath.c_str(), ""), "②ファイル名 : " + longPath);
    // A UTF-16 name between texts the caller has widened: nothing dropped, nothing converted.
    EXPECT_EQ(textAround(L"\u2460 : ", L"C:\\caf\u00e9\\\U0001F600.bin", L"!"),
              std::wstring(L"\u2460 : C:\\caf\u00e9\\\U0001F600.bin!"));
}

TEST(ReportText, DetailsListSizeAndTimesWithUnsignedSizes)
{
    struct Case {
        uint32_t size;
        const char *sizeText;
    };
    // 2147483648 is the first size that a signed 32-bit print would show as negative; 4294967295
    // would come out as -1.
    const Case cases[] = {{0, "0"}, {1234, "1234"}, {2147483648u, "2147483648"}, {4294967295u, "4294967295"}};
    for (const Case &c : cases)
        EXPECT_EQ(reportDetailsText(c.size, "2026年1月2日 3:4:5", "2026年12月20日 13:14:15", "2026年12月20日 0:0:0"),
                  std::string("サイズ : \t\t") + c.sizeText +
                      " byte\n作成日時 :\t\t2026年1月2日 3:4:5\n更新日時 :\t\t2026年12月20日 13:14:15\n"
                      "最終アクセス日 :\t2026年12月20日 0:0:0")
            << c.size;
}

TEST(ReportText, CountIsUnsigned)
{
    EXPECT_EQ(reportCountText(0), "データの先頭からの比較で、0 箇所の違いがありました。");
    EXPECT_EQ(reportCountText(3), "データの先頭からの比較で、3 箇所の違いがありました。");
    EXPECT_EQ(reportCountText(3000000000u), "データの先頭からの比較で、3000000000 箇所の違いがありました。");
}

TEST(ReportText, ReloadFailureNamesThePathWhateverItsLength)
{
    EXPECT_EQ(textAround("", "C:\\DATA\\B.BIN", reloadFailureTail), "C:\\DATA\\B.BIN は、\n削除されたか、移動された可能性があります。");
    std::string longPath(5000, 'y');
    EXPECT_EQ(textAround("", longPath.c_str(), reloadFailureTail), longPath + " は、\n削除されたか、移動された可能性があります。");
}

TEST(ReportLayout, RowsAndColumnsComeFromTheClientSize)
{
    // W = 36, H = 25: columns at 18, 126 and 342.
    ReportLayout even = reportLayout({0, 0, 365, 302});
    // The rows are multiples of H = 25: names at 1 and 5, details at 2 and 6, the count at 9. The
    // columns are 0.5, 3.5 and 9.5 times W = 36. Each area runs on to the client's bottom edge.
    EXPECT_EQ(even.name1, (Rect{18, 25, 342, 302}));
    EXPECT_EQ(even.name2, (Rect{18, 125, 342, 302}));
    EXPECT_EQ(even.details1, (Rect{126, 50, 342, 302}));
    EXPECT_EQ(even.details2, (Rect{126, 150, 342, 302}));
    EXPECT_EQ(even.count, (Rect{0, 225, 365, 302}));
    // The 32-pixel icon is centred left of the details column: (126 - 32) / 2 = 47.
    EXPECT_EQ(even.iconX, 47);
    EXPECT_EQ(even.iconY1, 50);
    EXPECT_EQ(even.iconY2, 150);

    // W = 37 and H = 23: the half columns truncate (18.5, 129.5, 351.5), and so does the icon's
    // place ((129 - 32) / 2 = 48.5).
    ReportLayout odd = reportLayout({0, 0, 379, 287});
    EXPECT_EQ(odd.name1, (Rect{18, 23, 351, 287}));
    // The top is 6 * 23 = 138, and the count below stands at 9 * 23 = 207.
    EXPECT_EQ(odd.details2, (Rect{129, 138, 351, 287}));
    EXPECT_EQ(odd.count, (Rect{0, 207, 379, 287}));
    EXPECT_EQ(odd.iconX, 48);
}

}  // namespace
