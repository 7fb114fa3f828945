// The account picker on a small chart: the side entries by top group, matching without ASCII
// case, the accounts never offered, and the chosen account's balance per branch and merged; the
// voucher reference's picker on a fresh chart and its refusal.
#include "vouchers/AccountPicker.h"
#include "vouchers/JournalBook.h"

#include "accounts/ChartNames.h"
#include "db/RecordHelpers.h"
#include "text/LegacyText.h"
#include "vouchers/JournalLookups.h"
#include "vouchers/JournalSaveCheck.h"
#include "widgets/MessageBoxPrompt.h"

#include <gtest/gtest.h>

namespace {

using Side = LineSide;

PickerEntry Dr(const QString& name, int code)
{
    return {name + kDebitMark, code, Side::Debit};
}

PickerEntry Cr(const QString& name, int code)
{
    return {name + kCreditMark, code, Side::Credit};
}

} // namespace

// Which sides an account offers when `both` is false comes from its top group in the fixture
// chart: Bank, Cash and Claim advance offer debit and credit, Fees only credit, Fuel only debit.
// With `both` set, each matched account offers both sides, the side it would offer alone coming
// first: Fees credit then debit, Fuel debit then credit.
TEST(AccountPicker, OffersTheSidesByTopGroupAndNeverAStockItemOrADisabledAccount)
{
    OfficeFixture office;
    JournalBook book(office);
    using B = JournalBook;
    const QSqlDatabase db = office.Db();

    struct Case {
        QString search;
        bool both;
        std::vector<PickerEntry> entries;
    };
    // The search matches names from their start without ASCII case, so "fu" finds Fuel and "Cash
    // box" finds nothing. A text ending in a side's mark is searched by the name before it, so
    // "Cash *]=" still yields both Cash entries. "Fees qm]=" yields only the credit entry because
    // Fees offers no debit without `both`.
    const Case cases[] = {
        {"",
         false,
         {Dr("Bank one", B::kBank), Cr("Bank one", B::kBank), Dr("Cash", B::kCash),
          Cr("Cash", B::kCash), Dr("Claim advance", B::kClaim), Cr("Claim advance", B::kClaim),
          Cr("Fees", B::kFees), Dr("Fuel", B::kFuel)}},
        {"F",
         true,
         {Cr("Fees", B::kFees), Dr("Fees", B::kFees), Dr("Fuel", B::kFuel), Cr("Fuel", B::kFuel)}},
        {"fu", false, {Dr("Fuel", B::kFuel)}},
        {"fEE", false, {Cr("Fees", B::kFees)}},
        {"cASH", false, {Dr("Cash", B::kCash), Cr("Cash", B::kCash)}},
        {"Fees qm]=", false, {Cr("Fees", B::kFees)}}, // a chosen entry searched again
        {"Cash *]=", false, {Dr("Cash", B::kCash), Cr("Cash", B::kCash)}},
        {"Ce", true, {}},  // the stock item
        {"Clo", true, {}}, // the disabled account
        {"C%", false, {}}, // a typed wildcard is a letter
        {"Cash box", false, {}},
    };
    // The whole vector is compared, so the order of entries matters as much as which ones appear.
    for (const Case& c : cases)
        EXPECT_EQ(ValidItem(db, "Journal-A", c.search, c.both), c.entries)
            << c.search.toStdString() << (c.both ? " (both)" : "");

    // An empty voucher type yields no entries even for a name that matches.
    EXPECT_TRUE(ValidItem(db, "", "Cash", false).empty()); // no type, no list
    EXPECT_EQ(EntryTexts(ValidItem(db, "Journal-B", "fu", true)),
              (QStringList{"Fuel *]=", "Fuel qm]="}));
}

TEST(AccountPicker, TheBalanceCountsEveryYearInTheBranchOrInAllBranchesWhenMerged)
{
    OfficeFixture office;
    JournalBook book(office);
    using B = JournalBook;
    const QSqlDatabase db = office.Db();
    Session& session = office.session();
    BookBuilder& b = book.Builder();

    // Posted in the next year, yet still counted in this year's balance: Cash +1000, Fees -1000.
    b.Voucher({.VoucherNo = 2, .Fyear = B::kNextYear}, {{B::kCash, 1000}, {B::kFees, 0, 1000}});
    b.Voucher({.VoucherNo = 2}, {{B::kFuel, 250.5}, {B::kCash, 0, 250.5}});
    // The other branch's two vouchers count only once branches are merged.
    b.Voucher({.VoucherNo = 3, .Branch = B::kOtherBranch}, {{B::kFuel, 1000}, {B::kCash, 0, 1000}});
    b.Voucher({.VoucherNo = 4, .Branch = B::kOtherBranch}, {{B::kFuel, 2000}, {B::kCash, 0, 2000}});

    // Cash in the current branch is 1000 - 250.50 = 749.50, a debit balance.
    EXPECT_EQ(BudgetCheck(db, session, B::kCash),
              (AccountBalance{kDebitBalanceCaption, "?= 749.50"}));
    EXPECT_EQ(BudgetCheck(db, session, B::kFees),
              (AccountBalance{kCreditBalanceCaption, "?= 1,000.00"}));
    // An account with no postings gets an empty caption and plain "0.00", without the prefix.
    EXPECT_EQ(BudgetCheck(db, session, B::kBank), (AccountBalance{"", "0.00"}));

    // Merged, Cash is 749.50 - 1000 - 2000 = -2250.50, shown as a credit, and Fuel is 250.50 +
    // 1000 + 2000 = 3250.50.
    session.OptionMergeAllBranches = true;
    EXPECT_EQ(BudgetCheck(db, session, B::kCash),
              (AccountBalance{kCreditBalanceCaption, "?= 2,250.50"}));
    EXPECT_EQ(BudgetCheck(db, session, B::kFuel),
              (AccountBalance{kDebitBalanceCaption, "?= 3,250.50"}));

    session.OptionMergeAllBranches = false;
    session.CurrentBranchId = B::kOtherBranch;
    // The other branch holds no Fees posting, so the empty caption returns.
    EXPECT_EQ(BudgetCheck(db, session, B::kFees), (AccountBalance{"", "0.00"}));
    // Balanced postings show the debit caption with nothing due.
    b.Voucher({.VoucherNo = 5, .Branch = B::kOtherBranch},
              {{B::kBank, 3000}, {B::kCash, 0, 0}, {B::kFuel, 0, 3000}});
    // Bank now has postings of 3000 in and 3000 out; unlike the untouched account above, its zero
    // carries a caption and prefix.
    b.Voucher({.VoucherNo = 6, .Branch = B::kOtherBranch}, {{B::kFuel, 3000}, {B::kBank, 0, 3000}});
    EXPECT_EQ(BudgetCheck(db, session, B::kBank),
              (AccountBalance{kDebitBalanceCaption, "?= 0.00"}));
}

TEST(AccountOfPicker, AFreshChartOffersNoVoucherReferenceAndTheRefusalSaysWhereOneIsMade)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    // The seeded chart has no account under either ledger, so even an empty search finds none.
    EXPECT_TRUE(AccountOfNames(db, "").empty());

    // The refusal names the chart's own ledgers of the picker, drawn in the legacy font.
    const QString message = AccountOfMissingMessage();
    EXPECT_TRUE(message.startsWith("Select voucher reference Name.\n"));
    EXPECT_EQ(kAccountOfLedgers, QStringList({DebtorsLedgerName, LoansAdvancesLedgerName}));
    // Codes count up from 9900: the sub-ledgers become 9901 and 9902 and their accounts 99010 and
    // 99020, named "Member 9901" and "Member 9902".
    BookBuilder book(office);
    int code = 9900;
    for (const QString& ledger : kAccountOfLedgers) {
        EXPECT_TRUE(message.contains(LegacyInMessage(ledger))) << ledger.toStdString();
        EXPECT_TRUE(MessageBoxText(message).contains("<span style=\"font-family:'" +
                                                     LegacyFontName + "'\">" +
                                                     ledger.toHtmlEscaped() + "</span>"));
        // An account made under that ledger is offered.
        const int lcode = GetCodeByName(db, "Ledger", "Lcode", ledger);
        // The sub-ledger below needs this ledger's code, so the test stops if none is found.
        ASSERT_GT(lcode, 0) << ledger.toStdString();
        ++code;
        book.SubLedger(code, lcode, "Members");
        book.Account(code * 10, code, "Member " + QString::number(code));
    }
    // Each ledger adds exactly one "Member" account, so the count equals the number of listed
    // ledgers, two.
    EXPECT_EQ(AccountOfNames(db, "Member").size(), size_t(kAccountOfLedgers.size()));
}
