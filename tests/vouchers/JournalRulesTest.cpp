// The journal voucher's rules that need no books: matching list entries, snapping the type,
// sides and amount boxes, balancing proposals, serial values, who may save a loaded voucher,
// and the claim list's ticks.
#include "vouchers/AccountPicker.h"
#include "vouchers/ClaimSettlement.h"
#include "vouchers/JournalEditRules.h"
#include "vouchers/VoucherLoading.h"

#include <gtest/gtest.h>

// GetItem returns the index of the first entry that begins with the typed text, with ASCII letters
// compared without case. An empty text begins every entry, so it gives 0. A text longer than any
// matching entry, such as "Cashier", gives -1, as does an empty list.
TEST(JournalRules, GetItemFindsTheFirstEntryByItsBeginningWithAsciiLettersFolded)
{
    const QStringList list = {"Bank one *]=", "Cash *]=", "Cash qm]=", "\u00C9cole *]="};
    EXPECT_EQ(GetItem("cash", list), 1);
    // After folding, "CASH Q" passes over entry 1, whose sixth character is '*', and matches entry
    // 2.
    EXPECT_EQ(GetItem("CASH Q", list), 2);
    EXPECT_EQ(GetItem("", list), 0);
    EXPECT_EQ(GetItem("Cashier", list), -1);
    EXPECT_EQ(GetItem("\u00E9cole", list), -1); // only A to Z fold
    EXPECT_EQ(GetItem("x", {}), -1);
}

TEST(JournalRules, TheTypeSnapsToTheFirstJournalTypeItBeginsOrToTheReceipt)
{
    // A typed prefix snaps to the first journal type it begins: "Journal-" becomes Journal-A. Text
    // that begins no type also becomes Journal-A. Blank or whitespace-only text gives an empty
    // type.
    const std::pair<QString, QString> cases[] = {
        {"journal-b", "Journal-B"},
        {"Journal-", "Journal-A"},
        {"Journal-E", "Journal-E"},
        {"Sales", "Journal-A"},
        {"", ""},
        {"  ", ""},
    };
    for (const auto& [typed, snapped] : cases)
        EXPECT_EQ(SnapVoucherType(typed), snapped) << typed.toStdString();
}

TEST(JournalRules, ASideMovesTheOtherSidesAmountAcrossAndZeroesIt)
{
    // The trailing "*]=" marks a debit account and "qm]=" a credit account. A name without either
    // mark has no side.
    EXPECT_EQ(StripSideMarks("Cash qm]="), "Cash");
    EXPECT_EQ(StripSideMarks("Cash *]="), "Cash");
    EXPECT_EQ(SideOf("Cash *]="), LineSide::Debit);
    EXPECT_EQ(SideOf("Cash qm]="), LineSide::Credit);
    EXPECT_EQ(SideOf("Cash"), std::nullopt);

    struct Case {
        LineSide side;
        QString debit, credit;
        AmountBoxes boxes;
    };
    // If the chosen side's box already holds a non-zero amount, that text is kept as typed.
    // Otherwise the other box's amount is read with its grouping ("1,000.5" becomes "1000.50") and
    // moved across. The other box then becomes "0.00", and text that is not a number is simply
    // zeroed.
    const Case cases[] = {
        {LineSide::Debit, "", "250", {true, false, "250.00", "0.00"}},
        {LineSide::Debit, "75", "0", {true, false, "75", "0.00"}},
        {LineSide::Debit, "75", "", {true, false, "75", "0.00"}},
        {LineSide::Credit, "1,000.5", "", {false, true, "0.00", "1000.50"}},
        {LineSide::Credit, "0.00", "12", {false, true, "0.00", "12"}},
        {LineSide::Credit, "abc", "12", {false, true, "0.00", "12"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplySide(c.side, c.debit, c.credit), c.boxes)
            << c.debit.toStdString() << " / " << c.credit.toStdString();
}

TEST(JournalRules, TheShortSideIsProposedTheDifference)
{
    // The amounts are in paisa, so 100000 is 1,000.00. A proposal is made only for the smaller
    // side: credit 1,000.00 − 400.00 = 600.00. It is never made when the totals are equal or the
    // flag is false.
    const Money thousand = Money::FromPaisa(100000);
    const Money four = Money::FromPaisa(40000);
    EXPECT_EQ(ProposeCredit(thousand, four, true), Money::FromPaisa(60000));
    EXPECT_EQ(ProposeCredit(four, thousand, true), std::nullopt);
    EXPECT_EQ(ProposeCredit(thousand, thousand, true), std::nullopt);
    EXPECT_EQ(ProposeCredit(thousand, four, false), std::nullopt);

    EXPECT_EQ(ProposeDebit(four, thousand, true, false), Money::FromPaisa(60000));
    EXPECT_EQ(ProposeDebit(four, thousand, true, true), std::nullopt); // a line taken back
    EXPECT_EQ(ProposeDebit(thousand, four, true, false), std::nullopt);
    EXPECT_EQ(ProposeDebit(four, thousand, false, false), std::nullopt);
}

TEST(JournalRules, LeavingTheAccountBoxActsOnTheBillBoxesAndClaimsByType)
{
    using B = JournalTypeRule::BillBoxes;
    // Journal-A enables the bill boxes and Journal-B disables and zeroes them. D and F leave the
    // boxes as they are.
    EXPECT_EQ(BillBoxesOnLeaving("Journal-A"), B::Enabled);
    EXPECT_EQ(BillBoxesOnLeaving("Journal-B"), B::DisabledZero);
    EXPECT_EQ(BillBoxesOnLeaving("Journal-D"), B::Unchanged);
    EXPECT_EQ(BillBoxesOnLeaving("Journal-F"), B::Unchanged);

    // The claim list opens only for a Journal-A voucher whose account carries the credit mark.
    EXPECT_TRUE(OpensClaimList("Journal-A", "Claim advance qm]=", true));
    EXPECT_FALSE(OpensClaimList("Journal-A", "Claim advance *]=", true));
    EXPECT_FALSE(OpensClaimList("Journal-B", "Claim advance qm]=", true));
    EXPECT_FALSE(OpensClaimList("Journal-A", "Cash qm]=", false));
}

TEST(JournalRules, ASerialsValueIsTheNumberOfItsLeadingDigits)
{
    // Only the ASCII digits at the very start count. A leading blank or sign gives 0, and fifteen
    // nines still fit in a qint64.
    const std::pair<QString, qint64> cases[] = {
        {"0007", 7},      {"7", 7},
        {"7B", 7},        {"0012X3", 12},
        {"10000", 10000}, {"A12", 0},
        {"", 0},          {" 7", 0},
        {"-7", 0},        {"0000", 0},
        {"7e3", 7},       {"7.9", 7},
        {"+7", 0},        {"999999999999999", 999999999999999},
    };
    for (const auto& [serial, value] : cases)
        EXPECT_EQ(SerialValue(serial), value) << serial.toStdString();
}

TEST(JournalRules, OnlyJournalTypesWithoutAnotherWritersStatusAreSavedAgain)
{
    struct Case {
        QString vtype;
        QStringList statuses;
        bool may;
    };
    // A status outside JV, empty and Old refuses the whole voucher even when JV is also present.
    // Plain "Journal", Journal-C and non-journal types are refused whatever their statuses.
    const Case cases[] = {
        {"Journal-A", {"JV"}, true},
        {"Journal-F", {""}, true}, // older rows without a status
        {"Journal-B", {"JV", "Old"}, true},
        {"Journal-A", {"LoanR"}, false},
        {"Journal-B", {"Loan"}, false},
        {"Journal-A", {"JV", "OP"}, false},
        {"Journal-D", {"SP"}, false},
        {"Journal", {"JV"}, false},
        {"Journal-C", {"JV"}, false},
        {"Purchase", {"SP"}, false},
        {"", {"JV"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JournalMaySave(c.vtype, c.statuses), c.may)
            << c.vtype.toStdString() << " " << c.statuses.join(',').toStdString();

    // Both rights are granted only when the first argument is true and the second false.
    EXPECT_EQ(LoadedVoucherRights(true, false), (EditRights{true, true}));
    EXPECT_EQ(LoadedVoucherRights(false, false), (EditRights{false, false}));
    EXPECT_EQ(LoadedVoucherRights(true, true), (EditRights{false, false}));
    EXPECT_TRUE(SaveEnabledOnEdit(true));
    EXPECT_FALSE(SaveEnabledOnEdit(false));
}

TEST(JournalRules, TheTickedClaimsGiveTheLinesTextAndEachClaimOnceWithItsYear)
{
    std::vector<ClaimEntry> entries = {
        {{1, 14}, "2080\u00F705\u00F701", Money::FromPaisa(100), "a"},
        {{2, 14}, "2081\u00F705\u00F701", Money::FromPaisa(100), "b"},
        {{2, 22}, "2081\u00F706\u00F701", Money::FromPaisa(100), "c"},
        {{2, 22}, "2081\u00F706\u00F701", Money::FromPaisa(250), "d"},
    };
    // With nothing ticked, GetClaimSelected gives "0" rather than an empty text.
    EXPECT_EQ(GetClaimSelected(entries), "0");
    EXPECT_TRUE(TickedClaims(entries).empty());

    // A tick needs both parts of the reference to match, so {1, 14} stays unticked.
    TickClaims(entries, {{2, 14}, {2, 22}});
    EXPECT_FALSE(entries[0].Ticked); // the same number in the year before
    // Only the claim numbers are joined into the text; the year appears only in the ticked
    // references.
    EXPECT_EQ(GetClaimSelected(entries), "14,22");
    EXPECT_EQ(TickedClaims(entries), (std::vector<ClaimRef>{{2, 14}, {2, 22}}));
    // The 250-paisa amount shows as "2.50".
    EXPECT_EQ(entries[3].Columns(), (QStringList{"22", "2081\u00F706\u00F701", "2.50", "d"}));
}
