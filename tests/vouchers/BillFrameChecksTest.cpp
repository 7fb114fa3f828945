// The bill frame's rules: the From and To boxes as they are left, the Cancel box's keys, the
// refusals of a range in their order, and the amount of the bills used.
#include "vouchers/BillFrameChecks.h"

#include "support/TypedFigureCases.h"

#include <gtest/gtest.h>

TEST(BillFrame, RangeRefusalsInTheirOrder)
{
    struct Case {
        const char *from, *to, *cancel;
        QString message; // empty: accepted
        const char* cancelKept = "0";
    } cases[] = {
        {"101", "150", "", {}},
        {"101", "150", "0", {}},
        {"101", "150", "105,107", {}, "105,107"},
        {"1", "501", "", {}}, // 501 bills
        {"1", "502", "", kTooManyBillsMessage},
        {"1", "502", "700", kTooManyBillsMessage}, // the count is refused first
        {"150", "101", "", kInvalidBillRangeMessage},
        {"150", "101", "99", kInvalidBillRangeMessage},
        {"101", "150", "99", kCancelOutOfRangeMessage},
        {"101", "150", "105,99", kCancelOutOfRangeMessage}, // others inside do not help
        {"101", "150", "151", kCancelOutOfRangeMessage},
        {"101", "150", "101,150", {}, "101,150"},
        // The Cancel list: every number once, each a bill number of the range, kept as numbers.
        {"100", "109", "105,107", {}, "105,107"},
        {"100", "109", " 0105 , 107,", {}, "105,107"}, // a comma typed last holds nothing
        {"100", "109", "0,0", {}},
        {"100", "109", "105,105", kCancelListedTwiceMessage.arg(105)},
        {"100", "109", "105,0105", kCancelListedTwiceMessage.arg(105)},
        {"100", "109", "105,107abc", kCancelNotANumberMessage.arg("107abc")},
        {"100", "109", "105.5", kCancelNotANumberMessage.arg("105.5")},
        {"100", "109", "105,,-107", kCancelNotANumberMessage.arg("-107")},
        {"100", "109", "\u0967\u0966\u096B", kCancelNotANumberMessage.arg("\u0967\u0966\u096B")},
        {"100", "109", "105,0", kCancelOutOfRangeMessage},
        {"100", "109", "99999999999999999999", kCancelOutOfRangeMessage},
        {"100", "109", "99,105,105", kCancelOutOfRangeMessage}, // the range is told first
    };
    for (const Case& c : cases) {
        const BillRangeEntry e = EnterBillRange(c.from, c.to, c.cancel);
        const QString label = QString("%1-%2 [%3]").arg(c.from, c.to, c.cancel);
        EXPECT_EQ(e.Check.Message, c.message) << label.toStdString();
        EXPECT_EQ(e.Range.has_value(), c.message.isEmpty()) << label.toStdString();
        if (e.Range) {
            EXPECT_EQ(e.Range->Cancelled, c.cancelKept) << label.toStdString();
        } else {
            EXPECT_EQ(e.Check.Icon, PromptIcon::Critical) << label.toStdString();
        }
    }
    // Only the count refusal empties the To box; a Cancel list refused keeps the focus there.
    EXPECT_EQ(EnterBillRange("1", "502", "").Check.Box, "TxtTo");
    EXPECT_EQ(EnterBillRange("150", "101", "").Check.Box, "");
    for (const char* cancel : {"105,105", "105,107abc", "99"})
        EXPECT_EQ(EnterBillRange("100", "109", cancel).Check.Box, "TxtCancel") << cancel;
}

// The From and To boxes read a pasted text as every box of whole numbers does: "1,00,000" is
// 100000 ("1,000" was 1000 in the range but 1 on leaving), any other text is refused naming the
// box ("12abc" was bill 12, "-5" stayed -5).
TEST(BillFrame, TheFromAndToBoxesReadAPastedTextOneWay)
{
    for (const TypedFigureCase& c : kTypedFigureCases) {
        const QString text = QString::fromUtf8(c.Text);
        SCOPED_TRACE(c.Text);
        const BillRangeEntry from = EnterBillRange(text, text, "");
        const BillRangeEntry to = EnterBillRange("1", text, "");
        if (QString(c.WholeNumber) == "refused") {
            EXPECT_EQ(from.Check.Box, "TxtFrom");
            EXPECT_EQ(to.Check.Box, "TxtTo");
            EXPECT_TRUE(from.Check.Message.startsWith("The bill number \"" + text.trimmed()))
                << from.Check.Message.toStdString();
            EXPECT_FALSE(from.Range || to.Range);
            continue;
        }
        const qint64 value = QString(c.WholeNumber).toDouble();
        ASSERT_TRUE(from.Range);
        EXPECT_EQ(from.Range->First, value);
        EXPECT_EQ(from.Range->Last, value);
        EXPECT_EQ(BillFromLeft(text), QString::number(value == 0 ? 1 : value));
        EXPECT_EQ(BillToLeft(text, text).Text, QString::number(value));
    }
}

TEST(BillFrame, BoxesAsTheyAreLeftAndTyped)
{
    EXPECT_EQ(BillFromLeft(""), "1");
    EXPECT_EQ(BillFromLeft("0"), "1");
    EXPECT_EQ(BillFromLeft("007"), "7");
    EXPECT_EQ(BillToLeft("101", "").Text, "101");
    EXPECT_EQ(BillToLeft("101", "0150").Text, "150");
    const BillToResult tooMany = BillToLeft("1", "502");
    EXPECT_EQ(tooMany.Text, "");
    EXPECT_EQ(tooMany.Check.Message, kTooManyBillsMessage);
    EXPECT_TRUE(BillToLeft("1", "501").Check.Passed());

    struct Key {
        QChar typed;
        const char* text;
        int cursor;
        std::optional<QChar> result;
    } keys[] = {
        {'5', "", 0, '5'},   {'-', "105", 3, ','}, {',', "105", 3, ','},
        {',', "", 0, {}},    {',', "105,", 4, {}}, {',', "105,107", 3, {}},
        {'-', "105", 0, {}}, {'a', "105", 3, {}},  {' ', "105", 3, {}},
    };
    for (const Key& k : keys)
        EXPECT_EQ(CancelBoxKey(k.typed, k.text, k.cursor), k.result) << k.text << " " << k.cursor;
}

TEST(BillFrame, AmountCountsTheBillsUsed)
{
    std::vector<BillRange> ranges{{101, 150}};
    BillAmount a = BillAmountOf(ranges, 10);
    EXPECT_EQ(a.Caption, "Amount (@10x50) Rs.");
    EXPECT_EQ(a.Amount.ToText("0.00"), "500.00");

    ranges[0].Cancelled = "105,107";
    a = BillAmountOf(ranges, 10);
    EXPECT_EQ(a.Caption, "Amount (@10x48) Rs.");
    EXPECT_EQ(a.Amount.ToText("0.00"), "480.00");

    ranges.push_back({201, 210, "0"});
    EXPECT_EQ(UsedBillCount(ranges), 58);
    // A stored list that names a bill twice counts it once.
    EXPECT_EQ(UsedBillCount({{100, 109, "105,107"}}), 8);
    EXPECT_EQ(UsedBillCount({{100, 109, "105,105"}}), 9);
    EXPECT_EQ(BillAmountOf(ranges, 2.5).Caption, "Amount (@2.5x58) Rs.");
    EXPECT_EQ(BillAmountOf(ranges, 2.5).Amount.ToText("0.00"), "145.00");
    EXPECT_EQ(BillAmountOf({}, 100).Caption, "Amount (@100x0) Rs.");
}
