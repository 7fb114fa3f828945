// A small office for the journal voucher's tests.
#include "vouchers/JournalBook.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"

JournalBook::JournalBook(OfficeFixture& office) : office_(office), builder_(office)
{
    // 2081 is flagged as the current year and 2082 follows it.
    builder_.FiscalYear(2081, true);
    builder_.FiscalYear(2082, false);
    builder_.Branch("Head office", true);
    builder_.Branch("Second office");
    // Counter 3 is written directly; the posting tests save vouchers with CounterId 3.
    RunSql(office.Db(), "INSERT INTO tblCounter (SN, Name) VALUES (?, ?)", {3, "Counter three"});

    builder_.Group(1, AssetsGroupName);
    builder_.Group(3, IncomeGroupName, "PL");
    builder_.Group(4, ExpenseGroupName, "PL");
    builder_.Ledger(10, 1, CurrentAssetsLedgerName);
    builder_.Ledger(30, 3, OtherIncomeLedgerName, "PL");
    builder_.Ledger(40, 4, AdminExpenseLedgerName, "PL");
    builder_.SubLedger(100, 10, CashSubLedgerName);
    builder_.SubLedger(101, 10, "advances");
    builder_.SubLedger(300, 30, "fees", "PL");
    builder_.SubLedger(400, 40, "fuel", "PL");
    // Flagging sub-ledger 101 makes Claim advance the one claim account of this chart.
    RunSql(office.Db(), "UPDATE SubLedger SET ClaimAc = 1 WHERE SubCode = 101");

    builder_.Account(kBank, 100, "Bank one");
    builder_.Account(kCash, 100, "Cash");
    builder_.Account(kClaim, 101, "Claim advance");
    builder_.Account(kStockItem, 100, "Cement bags");
    builder_.Account(kDisabled, 100, "Closed box");
    builder_.Account(kFees, 300, "Fees", "PL");
    builder_.Account(kFuel, 400, "Fuel", "PL");
    // The stock and disabled flags are set by SQL once the accounts exist.
    RunSql(office.Db(), "UPDATE Acc SET Stock = 1 WHERE Accode = ?", {kStockItem});
    RunSql(office.Db(), "UPDATE Acc SET Disable = 1 WHERE Accode = ?", {kDisabled});

    Session& session = office.session();
    // Every test built on this book starts in year 1 of the main branch.
    session.CurrentFyear = kThisYear;
    session.CurrentBranchId = kMainBranch;
}

void JournalBook::SetColumns(int indexRec,
                             std::initializer_list<std::pair<QString, QVariant>> values)
{
    // A column name cannot be a bound parameter, so it is spliced into the statement while the
    // value and row index are bound; one UPDATE runs per pair.
    for (const auto& [column, value] : values)
        RunSql(office_.Db(), "UPDATE Master SET " + column + " = ? WHERE Index_Rec = ?",
               {value, indexRec});
}
