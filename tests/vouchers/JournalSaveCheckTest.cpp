// The checks before a journal voucher is posted: each refusal in its order, with its message,
// icon and focus, and the serial retyped in Edit mode.
#include "vouchers/JournalSaveCheck.h"

#include "text/BsDate.h"
#include "vouchers/JournalVoucher.h"
#include "vouchers/Numbering.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

JournalSaveInput Complete()
{
    JournalSaveInput in;
    in.LineCount = 2;
    in.Date = QString::fromUtf8("2081\u00F705\u00F710");
    in.FyearFrom = QString::fromUtf8("2081\u00F704\u00F701");
    in.FyearTo = QString::fromUtf8("2082\u00F703\u00F732");
    in.TotalDebit = Money::FromRupeesChecked(500);
    in.TotalCredit = Money::FromRupeesChecked(500);
    in.Vtype = "Journal-D";
    in.Remarks = "narration";
    in.InWords = "words";
    in.AccountOf = 12;
    in.CounterId = 3;
    return in;
}

} // namespace

TEST(JournalSaveCheck, RefusesInTheOrderOfTheChecks)
{
    EXPECT_TRUE(CheckJournalSave(Complete()).Passed());

    const PromptIcon info = PromptIcon::Information;
    const PromptIcon error = PromptIcon::Critical;
    struct Case {
        const char* what;
        std::function<void(JournalSaveInput&)> spoil;
        QString message;
        QString box;
        PromptIcon icon;
    };
    // Each case also spoils every later one (its own spoil last, as several touch the date), so
    // only the order makes it come first.
    const std::vector<Case> cases = {
        {"no line", [](auto& in) { in.LineCount = 0; }, "Please, Add item first",
         kJournalAccountBox, info},
        {"blank date", [](auto& in) { in.Date = BlankDateMask; }, "Enter valid date.",
         kJournalDateBox, info},
        {"no date", [](auto& in) { in.Date = NoDate; }, "Enter valid date.", kJournalDateBox, info},
        {"bad month", [](auto& in) { in.Date = QString::fromUtf8("2081\u00F713\u00F701"); },
         "Not a valid Month [Month must be in between 1 to 12]", "", info},
        {"bad character", [](auto& in) { in.Date = QString::fromUtf8("2081\u00F70=\u00F701"); },
         "Not a valid date.", "", info},
        // Day 32 of a month of 31 days (Asar 2082 has 32, Kartik 2081 30): no day of the
        // calendar, though a report's range may end on it.
        {"no day of the calendar",
         [](auto& in) { in.Date = QString::fromUtf8("2081\u00F707\u00F731"); },
         "The voucher date 2081/07/31 is no day of the calendar: month 07 of 2081 has 30 days.",
         kJournalDateBox, info},
        {"after the year", [](auto& in) { in.Date = QString::fromUtf8("2082\u00F704\u00F701"); },
         "Invalid Date entered.", "", error},
        {"before the year", [](auto& in) { in.Date = QString::fromUtf8("2081\u00F703\u00F731"); },
         "Invalid Date entered.", "", error},
        {"a paisa short", [](auto& in) { in.TotalCredit = Money::FromRupeesChecked(499.99); },
         "Voucher in not completed.Please,Do complete the voucher first.", kJournalAccountBox,
         info},
        {"no type", [](auto& in) { in.Vtype = ""; }, "Select/Enter Voucher Type.", kJournalTypeBox,
         info},
        {"no narration", [](auto& in) { in.Remarks = " "; }, "Enter some words as Narration.",
         kJournalNarrationBox, info},
        {"no words", [](auto& in) { in.InWords = ""; }, "Enter Voucher Amount in words.", "", info},
        {"no party", [](auto& in) { in.AccountOf = 0; }, AccountOfMissingMessage(),
         kJournalAccountOfBox, error},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        JournalSaveInput in = Complete();
        for (size_t later = cases.size(); later-- > i;)
            cases[later].spoil(in);
        // A deposit voucher without a counter would fail last.
        in.CounterId = 0;
        const InputCheck check = CheckJournalSave(in);
        EXPECT_EQ(check.Message, cases[i].message) << cases[i].what;
        EXPECT_EQ(check.Box, cases[i].box) << cases[i].what;
        EXPECT_EQ(check.Icon, cases[i].icon) << cases[i].what;
    }
}

TEST(JournalSaveCheck, OnlyADepositVoucherNeedsACounter)
{
    JournalSaveInput in = Complete();
    in.CounterId = 0;
    const InputCheck check = CheckJournalSave(in);
    EXPECT_EQ(check.Message, CounterMissingMessage());
    // A fresh office has no counter user: the message says where to make one.
    EXPECT_TRUE(check.Message.startsWith("Select Counter User.\n"));
    EXPECT_TRUE(check.Message.contains("Branch & Counter"));
    EXPECT_EQ(check.Icon, PromptIcon::Critical);
    in.Vtype = "Journal-A";
    EXPECT_TRUE(CheckJournalSave(in).Passed());
    in.Date = in.FyearTo; // the year's last day is inside it
    EXPECT_TRUE(CheckJournalSave(in).Passed());
}

TEST(JournalSaveCheck, ASerialRetypedInEditModeMustFitItsColumn)
{
    JournalVoucher v;
    v.LoadedVno = "0003";
    const struct {
        QString Typed;
        QString Retyped;
        bool Passes;
    } cases[] = {
        {"", "", true},
        {" 0003 ", "", true},
        {"7", "7", true},
        {"999999999999998", "999999999999998", true},
        {"999999999999999", "999999999999999", false},
        {" 1234567890123456789012", "1234567890123456789012", false},
    };
    for (const auto& c : cases) {
        v.TypedVno = c.Typed;
        JournalSaveInput in = Complete();
        in.RetypedVno = RetypedSerial(v);
        EXPECT_EQ(in.RetypedVno, c.Retyped);
        const InputCheck check = CheckJournalSave(in);
        EXPECT_EQ(check.Passed(), c.Passes) << c.Typed.toStdString();
        if (!c.Passes) {
            EXPECT_EQ(check.Message, kSerialTooLongMessage.arg(c.Retyped, "15"));
            EXPECT_EQ(check.Box, kJournalSerialBox);
        }
    }
}
