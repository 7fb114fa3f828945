// The cheque: its date text, the margin checks, and the items that CheckPrintR places.
#include "vouchers/ChequePrint.h"

#include "layout/LayoutPager.h"
#include "text/AmountInWords.h"

#include <gtest/gtest.h>

TEST(Cheque, DateTextIsDayMonthYearSpaced)
{
    // The expected text takes the day, month and year digits in that order, each followed by a
    // space, with one more space at the end, so 2070, 04, 15 gives eight digits and 17 characters.
    EXPECT_EQ(ChequeDateText(QString::fromUtf8("2070\u00F704\u00F715")), "1 5 0 4 2 0 7 0  ");
    EXPECT_EQ(ChequeDateText(QString::fromUtf8("2070\u00F704\u00F715")).size(), 17);
    EXPECT_EQ(ChequeDateText(QString::fromUtf8("2081\u00F712\u00F701")), "0 1 1 2 2 0 8 1  ");
    // Each malformed date (an empty one, one whose day is not digits, and one with no day) must
    // give a null string. The literals are split because a hex escape takes every hex digit after
    // it, so a following digit would otherwise join the escape.
    for (const char* bad : {"",
                            "2070\xC3\xB7"
                            "04\xC3\xB7"
                            "1=",
                            "2070\xC3\xB7"
                            "04"})
        EXPECT_EQ(ChequeDateText(QString::fromUtf8(bad)), QString()) << bad;
}

TEST(Cheque, MarginsAreWholeTwipsThatKeepTheChequeOnThePage)
{
    // A4 is 11906 by 16838 twips; the cheque is 11160 wide with 5 on the right, and 1605 high
    // with 1000 below.
    struct Case {
        QString left, top;
        QString box; // empty: accepted
    };
    // The bounds come from the page: 11906 - 11160 - 5 = 741 for LEFT and 16838 - 1605 - 1000 =
    // 14233 for TOP, so 741 and 14233 pass while 742 and 14234 are refused. Commas pass only as
    // thousands separators, so 1,0000 is refused though 10000 would fit; decimals, signs,
    // exponents, letters and overflow are refused too.
    const Case cases[] = {
        {"700", "400", {}},
        {" 0 ", "0", {}},
        {"741", "14233", {}},
        {"742", "400", "TxtLeft"},
        {"700", "14234", "TxtTop"},
        {"-5", "400", "TxtLeft"},
        {"7.5", "400", "TxtLeft"},
        {"700", "4e2", "TxtTop"},
        {"", "400", {}}, // an empty box holds 0
        {"700", "14,233", {}},
        {"1,000", "400", "TxtLeft"},
        {"700", "1,0000", "TxtTop"},
        {"700", "abc", "TxtTop"},
        {"99999999999", "400", "TxtLeft"},
    };
    for (const Case& c : cases) {
        // Starting both at -1 shows that an accepted check writes both margins.
        ChequeMargins margins{-1, -1};
        const InputCheck check = CheckChequeMargins(c.left, c.top, margins);
        EXPECT_EQ(check.Box, c.box) << c.left.toStdString() << "/" << c.top.toStdString();
        if (c.box.isEmpty()) {
            // The expected value strips commas and spaces, and an empty box converts to 0.
            EXPECT_EQ(margins.Left, QString(c.left).remove(',').trimmed().toInt());
            EXPECT_EQ(margins.Top, QString(c.top).remove(',').trimmed().toInt());
        } else {
            EXPECT_FALSE(check.Message.isEmpty());
        }
    }
    ChequeMargins margins;
    // The message quotes the bound computed from the page, not a fixed limit.
    EXPECT_EQ(CheckChequeMargins("800", "400", margins).Message,
              "LEFT must be a whole number from 0 to 741 (twips).");
}

TEST(Cheque, LayoutPlacesDatePayeeAmountAndWords)
{
    // Margins of 700 and 400 twips shift every item, so each expected position below is the item's
    // own offset plus these.
    const ReportLayout layout = ChequeLayout({700, 400});
    EXPECT_EQ(layout.Name, kChequeLayoutName);
    EXPECT_TRUE(layout.Recipe.HideMainMenus);
    // 240050 paisa are 2400.50, printed with a thousands comma and split into 2400 and 50 for the
    // words.
    const Money amount = Money::FromPaisa(240050);
    const PagedReport report =
        PageReport(layout, ChequeRecords("1 5 0 4 2 0 7 0  ", "Ram Kumar", amount));

    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    struct Expected {
        QString name, text;
        int left, top, width;
        double points;
        bool bold;
    };
    const Expected items[] = {
        {"Text1", "1 5 0 4 2 0 7 0  ", 8130, 0, 3000, 12, true},
        {"Text2", "Ram Kumar", 2640, 660, 8520, 11.25, false}, // "0000" leaves a name
        {"Text3", "2,400.50", 8160, 1200, 3000, 12, true},
        {"Text4", GetAmountInWords(2400, 50), 1425, 1065, 5235, 11.25, false},
    };
    for (const Expected& e : items) {
        const auto placed = page.Named(e.name);
        ASSERT_EQ(placed.size(), 1u) << e.name.toStdString();
        EXPECT_EQ(placed[0]->Text, e.text);
        EXPECT_EQ(placed[0]->Rect.left(), 700 + e.left) << e.name.toStdString();
        EXPECT_EQ(placed[0]->Rect.top(), 400 + e.top) << e.name.toStdString();
        EXPECT_EQ(placed[0]->Rect.width(), e.width);
        EXPECT_EQ(placed[0]->Font.PointSize, e.points);
        EXPECT_EQ(placed[0]->Font.Bold, e.bold);
    }
    // Keeps the words comparison from passing on two empty strings.
    EXPECT_FALSE(GetAmountInWords(2400, 50).isEmpty());
}
