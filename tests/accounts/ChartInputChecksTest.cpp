// The accounts editor's checks before a save: each refusal with its message and box, in the
// order the editor asks them, and what passes.
#include "accounts/ChartInputChecks.h"
#include "accounts/MergeTransactions.h"
#include "core/Prompt.h"

#include <gtest/gtest.h>

namespace {

struct Expected {
    QString Message;
    QString Box;
};

// Reports a failure under the case's name and checks that the check agrees with the expectation
// three ways: the same message, the same box, and Passed() exactly when no message is expected.
void ExpectCheck(const InputCheck& check, const Expected& expected, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(check.Message, expected.Message);
    EXPECT_EQ(check.Box, expected.Box);
    EXPECT_EQ(check.Passed(), expected.Message.isEmpty());
}

// Builds an account that passes every check shown here: a name, sub-code 7 for the group check,
// type BS, and personal information with all four details set. Address, phone and remarks hold the
// empty-field mark "===", yet the row passes, so for these three fields the mark counts as filled.
// Only a cleared value is refused.
AccountRow PersonalAccount()
{
    AccountRow row;
    row.Name = "ram";
    row.SubCode = 7;
    row.AcType = "BS";
    row.PInfo = true;
    row.Title = "ram";
    row.Address = "===";
    row.Phone = "===";
    row.Remarks = "===";
    return row;
}

} // namespace

// A ledger's name is checked before its type. A name of spaces, or the mark "===" even with spaces
// around it, is no name. Only "PL" and "BS" pass as a type, so "XX" and "===" are refused.
TEST(ChartInputChecks, ALedgerNeedsANameAndTheTypePlOrBs)
{
    const struct {
        const char* what;
        LedgerRow row;
        Expected expected;
    } cases[] = {
        {"passes", {0, 3, "fees", "PL", 0}, {}},
        {"balance sheet", {0, 3, "fees", "BS", 0}, {}},
        {"empty name", {0, 3, "", "PL", 0}, {"Enter valid name", "TxtName"}},
        {"spaces", {0, 3, "   ", "PL", 0}, {"Enter valid name", "TxtName"}},
        {"empty-field mark", {0, 3, " === ", "PL", 0}, {"Enter valid name", "TxtName"}},
        {"name before type", {0, 3, "===", "", 0}, {"Enter valid name", "TxtName"}},
        {"no type", {0, 3, "fees", "", 0}, {"Select Final Account Type.", "TxtType"}},
        {"other type", {0, 3, "fees", "XX", 0}, {"Select Final Account Type.", "TxtType"}},
        {"mark as type", {0, 3, "fees", "===", 0}, {"Select Final Account Type.", "TxtType"}},
    };
    // Each refusal is traced under its case name, so one failing case does not hide the others.
    for (const auto& c : cases)
        ExpectCheck(CheckLedgerInput(c.row), c.expected, c.what);
}

// A sub-ledger is checked in the same order but with its own messages and boxes. Unlike a ledger,
// any non-blank type passes, "===" included. Only a blank type such as "  " is refused.
TEST(ChartInputChecks, ASubLedgerNeedsANameAndAType)
{
    const struct {
        const char* what;
        QString name;
        QString type;
        Expected expected;
    } cases[] = {
        {"passes", "form fees", "PL", {}},
        {"any type", "form fees", "===", {}},
        {"empty name", "", "PL", {"Please enter valid name", "txtSname"}},
        {"empty-field mark", "===", "", {"Please enter valid name", "txtSname"}},
        {"no type", "form fees", "  ", {"Select Final Account Type.", "cmbLtype"}},
    };
    for (const auto& c : cases) {
        // Only the name and type are set; the checks read no other field here.
        SubLedgerRow row;
        row.Name = c.name;
        row.Type = c.type;
        ExpectCheck(CheckSubLedgerInput(row), c.expected, c.what);
    }
}

// An account is checked in this order: the name, then, with personal information on, the contact
// name, address, phone and remarks, and last the type. A refused type names no box.
TEST(ChartInputChecks, AnAccountNeedsANameAndWithPersonalInformationItsDetailsAndType)
{
    const struct {
        const char* what;
        // A lambda without captures converts to this function pointer, so each case can change one
        // field of the base row.
        void (*change)(AccountRow&);
        Expected expected;
    } cases[] = {
        {"passes", [](AccountRow&) {}, {}},
        {"blank name",
         [](AccountRow& r) { r.Name = "==="; },
         {"Invalid account name.", "txtNameA"}},
        {"no contact person",
         [](AccountRow& r) { r.Title = " "; },
         {"Enter Name for personal Info.", "txtsecondname"}},
        {"no address",
         [](AccountRow& r) { r.Address.clear(); },
         {"Enter Address for personal info.", "TxtAddress"}},
        {"no phone", [](AccountRow& r) { r.Phone.clear(); }, {"Enter phone.", "txtPhone"}},
        {"no remarks", [](AccountRow& r) { r.Remarks.clear(); }, {"Enter remarks.", "TxtRemarks"}},
        {"address before phone",
         [](AccountRow& r) {
             // With both address and phone empty, only the address is reported, so the detail
             // checks stop at the first refusal.
             r.Address.clear();
             r.Phone.clear();
         },
         {"Enter Address for personal info.", "TxtAddress"}},
        {"no type", [](AccountRow& r) { r.AcType = " "; }, {"Final Account not defined.", ""}},
        {"details unasked without personal information",
         [](AccountRow& r) {
             // With personal information off, neither the contact name nor the type is checked, so
             // clearing both still passes.
             r.PInfo = false;
             r.Title.clear();
             r.AcType.clear();
         },
         {}},
    };
    for (const auto& c : cases) {
        // A fresh base row for each case keeps one case's change from reaching the next.
        AccountRow row = PersonalAccount();
        c.change(row);
        ExpectCheck(CheckAccountInput(row), c.expected, c.what);
    }
}

TEST(ChartInputChecks, AnAccountNeedsItsGroupAndInAStockGroupItsUnit)
{
    AccountRow row = PersonalAccount();
    ExpectCheck(CheckAccountGroup(row), {}, "group");
    // A sub-code of 0 counts as no group chosen.
    row.SubCode = 0;
    ExpectCheck(CheckAccountGroup(row), {"Select Account Groun from the list.", "TxtLhead"},
                "no group");

    const struct {
        const char* what;
        QString unit;
        bool stock;
        Expected expected;
    } cases[] = {
        {"unit", "kg", true, {}},
        {"no unit outside stock", "===", false, {}},
        {"no unit", "", true, {"Select Unit from the list.", "txtbigunit"}},
        {"empty-field mark", "===", true, {"Select Unit from the list.", "txtbigunit"}},
    };
    for (const auto& c : cases) {
        // The same row is reused and only the unit changes. The unit is asked for only when the
        // stock flag is set, so "===" passes outside stock but is refused inside it.
        row.BigUnit = c.unit;
        ExpectCheck(CheckAccountUnit(row, c.stock), c.expected, c.what);
    }
}

// A merge checks the source account, then the target, and only then the voucher list. The list
// matters only when listed vouchers merge. "1,99999999999" is refused as not valid and an empty
// list with a message of its own; without listing, even "x" passes.
TEST(MergeChecks, BothAccountsThenAReadableListWhenOnlyListedVouchersMerge)
{
    const struct {
        int source, target;
        bool listed;
        QString list, message, box;
    } cases[] = {
        {0, 5, false, "", "Source acname is not selected properly.", "TxtSearch"},
        {4, 0, false, "", "Target acname is not selected properly.", "Txtsearch1"},
        {4, 5, true, "1,99999999999", "Enter valid voucher numbers.", "Text1"},
        {4, 5, true, "", "Enter the voucher numbers to merge.", "Text1"},
        {4, 5, true, "1,2", "", ""},
        {4, 5, false, "x", "", ""},
    };
    for (const auto& c : cases) {
        const InputCheck check = CheckMergeInput(c.source, c.target, c.listed, c.list);
        EXPECT_EQ(check.Message, c.message) << c.list.toStdString();
        EXPECT_EQ(check.Box, c.box);
    }
}

// A merge nets the two accounts' debits and credits to one side and adds the quantities (the
// combined opening then stands at the combined debit over the combined quantity); a source
// without figures leaves the target as it was.
TEST(MergeChecks, TheSourcesOpeningFiguresAreAddedToTheTargets)
{
    // Builds each amount through Money's checked conversion from rupees, so the expected figures
    // go through the same conversion as the stored ones.
    const auto rupees = [](double r) { return Money::FromRupeesChecked(r); };
    const struct {
        const char* what;
        StoredOpening target, source, merged;
    } cases[] = {
        {"debits", {rupees(500), {}, 0}, {rupees(1000), {}, 0}, {rupees(1500), {}, 0}},
        {"netted to the credit",
         {rupees(500), {}, 0},
         {{}, rupees(800.25), 0},
         {{}, rupees(300.25), 0}},
        {"netted to nothing", {{}, rupees(10), 0}, {rupees(10), {}, 0}, {{}, {}, 0}},
        {"stock: 5 at 120 and 10 at 100",
         {rupees(600), {}, 5},
         {rupees(1000), {}, 10},
         {rupees(1600), {}, 15}},
        {"stock into an item without figures",
         {{}, {}, 0},
         {rupees(28.13), {}, 1.125},
         {rupees(28.13), {}, 1.125}},
        {"a source without figures", {rupees(600), {}, 5}, {{}, {}, 0}, {rupees(600), {}, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Worked numbers: a debit of 500 and a credit of 800.25 net to a credit of 300.25. Stock
        // of 600 over 5 and 1000 over 10 gives 1600 over 15, an opening rate of about 106.67.
        const StoredOpening merged = MergedOpening(c.target, c.source);
        EXPECT_EQ(merged.Debit, c.merged.Debit);
        EXPECT_EQ(merged.Credit, c.merged.Credit);
        // Quantities are compared as doubles, so the fraction 1.125 must carry through exactly.
        EXPECT_DOUBLE_EQ(merged.Qty, c.merged.Qty);
    }
}

// A change of side is refused for an account tied to its side, naming it, its side, what ties
// it and the change; a change within one side, or of an account tied by nothing, passes.
TEST(ChartInputChecks, AChangeOfSideIsRefusedWhileTheAccountIsTiedToItsSide)
{
    // Each expected refusal begins with this prefix and, moving to PL, ends with toPL. The phrase
    // "moving it" is passed to CheckSideChange and appears in each message.
    const QString a = "The account " + LegacyInMessage("A") + " holds ";
    const QString toPL = ": moving it would put it on profit and loss (PL), where the reports "
                         "count only the year in use. Nothing was changed. Open a new account "
                         "for its later postings.";
    const struct {
        const char* what;
        // When both the applied opening and the opening figures are set, the message names only
        // the applied opening.
        SideTies account;
        QString newType;
        QString message;
    } cases[] = {
        {"applied opening",
         {1, "A", "BS", true, true, false},
         "PL",
         a + "an applied opening balance, so it stays on the balance sheet (BS)" + toPL},
        {"figures only",
         {1, "A", "BS", false, true, false},
         "PL",
         a +
             "opening figures in the opening balances window, so it stays on the balance sheet "
             "(BS)" +
             toPL},
        {"opening and earlier years",
         {1, "A", "BS", true, false, true},
         "PL",
         a +
             "an applied opening balance and lines of an earlier fiscal year, so it stays on the "
             "balance sheet (BS)" +
             toPL},
        {"earlier years, from profit and loss",
         {1, "A", "PL", false, false, true},
         "BS",
         a + "lines of an earlier fiscal year, so it stays on profit and loss (PL): moving it "
             "would put it on the balance sheet (BS), where the reports count every year up to "
             "the one in use. Nothing was changed. Open a new account for its later postings."},
        {"a type other than PL is the balance sheet", {1, "A", "BS", true, true, true}, "TR", ""},
        {"nothing ties it", {1, "A", "BS", false, false, false}, "PL", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The untied account 2 sits in the same list, so the check must pick account 1 by its
        // code. The refusal returns the "box" it was given.
        const InputCheck check = CheckSideChange(
            {{2, "untied", "BS", false, false, false}, c.account}, c.newType, "moving it", "box");
        EXPECT_EQ(check.Message, c.message);
        // The box is expected only together with a refusal. "TR" is not "PL", so moving from BS to
        // it stays on the balance sheet and passes.
        EXPECT_EQ(check.Box, c.message.isEmpty() ? "" : "box");
    }
}
