// The statements' rules that need no book: the openers a statement disables and enables, a
// line's description, the checks, the side markers, the bill count and the progress share.
#include "reports/AccountStatement.h"
#include "reports/OpenerLock.h"
#include "reports/StatementFamily.h"

#include "text/BsDate.h"

#include <gtest/gtest.h>

// LockOpener disables and re-enables only the Final and Journal openers; EnableOnClose disables
// nothing but maps Inventory to Journal1 and QTR to QTRReports on close; Ac, an empty tag and None
// touch nothing.
TEST(OpenerLock, EachStatementWindowDisablesAndEnablesItsOpener)
{
    struct Case {
        OpenerRule Rule;
        QString Tag;
        QString Disabled; // on load
        QString Enabled;  // on close
    };
    const Case cases[] = {
        {OpenerRule::LockOpener, "Final", "FinalReport", "FinalReport"},
        {OpenerRule::LockOpener, "Journal", "Journal", "Journal"},
        {OpenerRule::LockOpener, "Inventory", "", ""},
        {OpenerRule::LockOpener, "Ac", "", ""},
        {OpenerRule::LockOpener, "", "", ""},
        {OpenerRule::EnableOnClose, "Final", "", "FinalReport"},
        {OpenerRule::EnableOnClose, "Journal", "", "Journal"},
        {OpenerRule::EnableOnClose, "Inventory", "", "Journal1"},
        {OpenerRule::EnableOnClose, "QTR", "", "QTRReports"},
        {OpenerRule::LockOpener, "QTR", "", ""},
        {OpenerRule::EnableOnClose, "Ac", "", ""},
        {OpenerRule::None, "Final", "", ""},
        {OpenerRule::None, "Inventory", "", ""},
    };
    for (const Case& c : cases) {
        // The trace gives the tag and the rule's number, so a failing case can be told apart from
        // the rest.
        SCOPED_TRACE(c.Tag.toStdString() + " " + std::to_string(int(c.Rule)));
        EXPECT_EQ(OpenerToDisable(c.Rule, c.Tag), c.Disabled);
        EXPECT_EQ(OpenerToEnable(c.Rule, c.Tag), c.Enabled);
    }
    // Both rules that touch an opener also clear the session's caller on close; None leaves it.
    EXPECT_TRUE(ClearsCallerOnClose(OpenerRule::LockOpener));
    EXPECT_TRUE(ClearsCallerOnClose(OpenerRule::EnableOnClose));
    EXPECT_FALSE(ClearsCallerOnClose(OpenerRule::None));
}

// The cases are tried in order: an opening-balance line gives the third field; a bank Journal-B
// line puts the cheque first and the payee on a second line; a Journal-B line outside a bank
// account appends the cheque and the payee; a Journal-A line in a bank account gives the narration
// alone.
TEST(StatementDescription, FirstRuleThatFits)
{
    const QString opening = QString::fromUtf8(";\u00DA? df}Hbft ;f/]sf]");
    struct Case {
        StatementLineFacts Line;
        bool Bank;
        QString Text;
    };
    const Case cases[] = {
        {{"Opening Balance", opening, "gub", "===", "==="}, true, "gub"},
        {{"Journal-B", "ljj/)f", "===", "CHQ9", "/fd"}, true, "CHQ9 af^, ljj/)f\r\n-/fd_"},
        {{"Journal-A", "ljj/)f", "===", "CHQ9", "/fd"}, false, "ljj/)f"},
        {{"Journal-B", "ljj/)f", "===", "CHQ9", "/fd"}, false, "ljj/)f, r]s g+= CHQ9, /fd"},
        {{"Journal-B", "ljj/)f", "===", "===", "/fd"}, false, "ljj/)f, /fd"},
        {{"Sales", "ljj/)f", "===", "123", "/fd"}, false, "ljj/)f, /fd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StatementDescription(c.Line, c.Bank), c.Text) << c.Text.toStdString();
}

// The account is checked first, so code 0 is refused even with bad dates; then the beginning date,
// then the ending date, then their order. Equal dates pass.
TEST(StatementChecks, AccountThenDatesInOrder)
{
    const QString day = MakeBsDate(2081, 4, 1);
    const QString later = MakeBsDate(2081, 5, 1);
    struct Case {
        int Code;
        StatementDates Dates;
        QString Message;
        QString Box;
    };
    const Case cases[] = {
        {0, {NoDate, BlankDateMask}, "Select Account Name.", ""},
        {5, {NoDate, later}, "Enter Beginning Date.", "from"},
        {5, {BlankDateMask, later}, "Enter Beginning Date.", "from"},
        {5, {day, BlankDateMask}, "Enter Ending Date.", "to"},
        {5, {later, day}, "Beginning date must be less then ending date.", "from"},
        {5, {day, day}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Message.toStdString());
        const InputCheck account = CheckStatementInput(c.Code, c.Dates);
        EXPECT_EQ(account.Message, c.Message);
        // Every result carries the Information icon, the passing case included.
        EXPECT_EQ(account.Icon, PromptIcon::Information);
        // The date check is run only where an account is given, since the code-0 case expects no
        // box.
        if (c.Code != 0) {
            EXPECT_EQ(CheckStatementDates(c.Dates, "from", "to").Box, c.Box);
        }
    }
}

TEST(StatementFamily, SidesBillCountAndShare)
{
    const Money ten = Money::FromPaisa(1000);
    // Debit above credit, credit above debit, and equal amounts each give a marker of their own.
    // TotalSide gives the credit marker when the amounts are equal.
    EXPECT_EQ(RunningSide(ten, Money()), "*]");
    EXPECT_EQ(RunningSide(Money(), ten), "qm]");
    EXPECT_EQ(RunningSide(ten, ten), "gLn");
    EXPECT_EQ(TotalSide(ten, ten), "qm]");
    EXPECT_EQ(TotalSide(ten, Money()), "*]");
    // Only "PL" accounts keep to the current year; "BS", "TR" and untyped accounts span every
    // year.
    EXPECT_EQ(StatementYearsOf("PL"), StatementYears::CurrentOnly);
    for (const QString type : {"BS", "TR", ""})
        EXPECT_EQ(StatementYearsOf(type), StatementYears::Every);

    // A "0" range gives no bill count at all.
    EXPECT_EQ(GetBillCount("0", ""), "");
    EXPECT_EQ(GetBillCount(QString::fromUtf8("1M10\u00F712M12"), "3M3"), "11 yfg ljn");
    EXPECT_EQ(GetBillCount("5M7", ""), "3 yfg ljn");

    QStringList told;
    const ReportProgress progress = [&](const QString& text) { told << text; };
    // With a total of 1000, each whole percent is told once: 101 messages from 0 to 100, so
    // Done(1) already reports "0 %".
    ShareProgress share(progress, 1000);
    for (int n = 1; n <= 1000; ++n)
        share.Done(n);
    EXPECT_EQ(told.size(), 101);
    EXPECT_EQ(told.first(), "0 % Completed.");
    EXPECT_EQ(told.last(), "100 % Completed.");
}
