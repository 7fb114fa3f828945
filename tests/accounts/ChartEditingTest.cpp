// The editor's work on the chart without its window: the tree's rows, saves with their
// duplicate and not-found refusals and the type copied down, the bill-pad row, the working
// cash/bank rule, and deleting with its refusals.
#include "accounts/ChartEditing.h"
#include "accounts/AccountLookups.h"
#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "db/PostingLock.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "support/BookBuilder.h"
#include "support/OfficeFixture.h"

#include <gtest/gtest.h>

namespace {

// Reads the given column of the row whose Name matches, with the name bound as a parameter; the
// table and column are pasted into the SQL text, so only fixed names from these tests go there.
// The seeded chart is relied on to hold each name looked up, since the result is used directly as
// a code.
int Code(const QSqlDatabase& db, const QString& table, const QString& column, const QString& name)
{
    return ScalarSql(db, "SELECT " + column + " FROM " + table + " WHERE Name = ?", {name}).toInt();
}

// Scans the nodes in order and returns a pointer to the first whose Name matches, or nullptr, so
// callers ASSERT_TRUE before following it. The pointer points into the vector and is good only
// while that vector lives unchanged.
const ChartNode* FindChild(const std::vector<ChartNode>& nodes, const QString& name)
{
    for (const ChartNode& n : nodes)
        if (n.Name == name)
            return &n;
    return nullptr;
}

// Builds an unsaved balance-sheet account under the given sub-ledger with "===" in Vehicle and
// AcNum. Accode is left as constructed, because a save with the edit flag false takes a new code
// and writes it back into the row, which the tests then read.
AccountRow NewAccount(int subCode, const QString& name)
{
    AccountRow a;
    a.SubCode = subCode;
    a.Name = name;
    a.AcType = "BS";
    a.Vehicle = "===";
    a.AcNum = "===";
    return a;
}

} // namespace

// Adds three accounts under the seeded cash sub-ledger, one of them named "party_CLaim", to check
// the tree's levels, its name order and that this account is left out.
TEST(ChartEditing, TreeHoldsEveryLevelInNameOrderWithoutClaimAccounts)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    const int cash = Code(db, "SubLedger", "SubCode", CashSubLedgerName);
    BookBuilder book(office);
    book.Account(10, cash, "b cash");
    book.Account(11, cash, "a cash");
    book.Account(12, cash, "party_CLaim");

    // The seeded chart gives four top-level groups, and each must sort strictly before the next by
    // QString comparison, so no two share a name.
    const std::vector<ChartNode> tree = LoadChartTree(db);
    ASSERT_EQ(tree.size(), 4u);
    for (size_t i = 1; i < tree.size(); ++i)
        EXPECT_LT(tree[i - 1].Name, tree[i].Name);
    const ChartNode* assets = FindChild(tree, AssetsGroupName);
    ASSERT_TRUE(assets);
    // The seeded assets group holds seven ledgers.
    EXPECT_EQ(assets->Children.size(), 7u);
    const ChartNode* current = FindChild(assets->Children, CurrentAssetsLedgerName);
    ASSERT_TRUE(current);
    const ChartNode* cashNode = FindChild(current->Children, CashSubLedgerName);
    ASSERT_TRUE(cashNode);
    // Two children, not three: "party_CLaim" is not in the tree though it sits under cash like the
    // others.
    ASSERT_EQ(cashNode->Children.size(), 2u);
    // "a cash" (code 11) comes first though "b cash" (code 10) was added before it, so children
    // are ordered by name, not by code or by the order they were added.
    EXPECT_EQ(cashNode->Children[0].Name, "a cash");
    EXPECT_EQ(cashNode->Children[0].Code, 11);
    EXPECT_EQ(cashNode->Children[0].Level, ChartLevel::Account);
}

// Two protected lists with different sizes: 34 names that cannot be edited and 25 that the tree's
// popup protects. A name can be on one and not the other, as interest income is.
TEST(ChartEditing, ProtectedListsDifferAsTheTreeUsesThem)
{
    EXPECT_EQ(ProtectedNames().size(), 34);
    EXPECT_EQ(PopupProtectedNames().size(), 25);
    EXPECT_TRUE(NotEditable(IncomeGroupName));
    EXPECT_TRUE(IsPopupProtected(IncomeGroupName));
    EXPECT_TRUE(NotEditable(InterestIncomeName));
    EXPECT_FALSE(IsPopupProtected(InterestIncomeName));
    EXPECT_TRUE(IsPopupProtected(LoansGivenSubLedgerName));
    EXPECT_FALSE(NotEditable(ExpenseGroupName));
    EXPECT_FALSE(NotEditable(SalarySubLedgerName));
    EXPECT_TRUE(NotEditable(QStringLiteral("CFdBFGl"))); // ASCII letters folded
}

// A new ledger takes the next code, 19, and the three refused saves must leave the table as it
// was. An edit that changes the type must copy it to the sub-ledgers and accounts below.
TEST(ChartEditing, LedgerSavesRefuseTakenNamesAndCopyTheTypeDown)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    // Lcode 0 with the edit flag false asks for a new ledger, and SaveLedger writes the code it
    // took back into the row.
    LedgerRow fees{0, 3, "fees", "PL", 0};
    ASSERT_EQ(SaveLedger(office.session(), fees, false), SaveOutcome::Saved);
    EXPECT_EQ(fees.Lcode, 19);
    BookBuilder book(office);
    // A sub-ledger and account both coded 30 under the new ledger, plus a posted line of type PL,
    // so the copy-down can be seen at each level.
    book.SubLedger(30, 19, "f1", "PL");
    book.Account(30, 30, "a1", "PL");
    book.Line({.Code = 30, .Debit = 10, .AcType = "PL"});

    LedgerRow copy{0, 3, "fees", "PL", 0};
    // Each refusal case in turn: the same name saved as new, ledger 19 renamed to a seeded
    // ledger's name, and an edit of code 77, which does not exist.
    EXPECT_EQ(SaveLedger(office.session(), copy, false), SaveOutcome::DuplicateName);
    LedgerRow rename{19, 3, OtherIncomeLedgerName, "PL", 0};
    EXPECT_EQ(SaveLedger(office.session(), rename, true), SaveOutcome::DuplicateName);
    LedgerRow gone{77, 3, "gone", "PL", 0};
    EXPECT_EQ(SaveLedger(office.session(), gone, true), SaveOutcome::NotFound);
    // Nothing was written by the refusals: still 19 ledgers, and ledger 19 still named "fees".
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Ledger").toInt(), 19);
    EXPECT_EQ(ScalarSql(db, "SELECT Name FROM Ledger WHERE Lcode = 19"), "fees");

    LedgerRow edit{19, 3, "fees and charges", "BS", 2.5};
    // Changing the ledger to BS copies the type into sub-ledger 30 and account 30, but the voucher
    // line keeps the PL it was posted with.
    ASSERT_EQ(SaveLedger(office.session(), edit, true), SaveOutcome::Saved);
    EXPECT_EQ(ScalarSql(db, "SELECT Type FROM SubLedger WHERE SubCode = 30"), "BS");
    EXPECT_EQ(ScalarSql(db, "SELECT ACTYPE FROM Acc WHERE Accode = 30"), "BS");
    EXPECT_EQ(ScalarSql(db, "SELECT AcType FROM Master WHERE Code = 30"), "PL");
    const auto loaded = LoadLedger(db, 19);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name, "fees and charges");
    EXPECT_DOUBLE_EQ(loaded->SortNo, 2.5);
    // LoadLedger gives nothing for the stock ledger's code, so that ledger is never loaded for
    // editing here.
    EXPECT_FALSE(LoadLedger(db, Code(db, "Ledger", "Lcode", StockLedgerName))); // stock ledger
}

// A sub-ledger under the stock ledger with the bill-pad, CGS and claim flags set, then saved again
// as loaded and once more with its flags and type changed.
TEST(ChartEditing, SubLedgerSavesKeepTheBillPadRowAndEveryFlag)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    const int stockLedger = Code(db, "Ledger", "Lcode", StockLedgerName);
    SubLedgerRow goods;
    goods.LCode = stockLedger;
    goods.Name = "goods";
    goods.Type = "BS";
    goods.SubBill = true;
    goods.CGS = true;
    goods.ClaimAc = true;
    ASSERT_EQ(SaveSubLedger(office.session(), goods, false), SaveOutcome::Saved);
    EXPECT_EQ(goods.SubCode, 14); // taken at save
    // An AcNum left unset is stored and returned as a single space.
    EXPECT_EQ(goods.AcNum, " ");
    // Ticking SubBill writes one bill-pad row keyed by the new sub-ledger code (acCode 14) with
    // billname, Rate 100 and NoBPP 100.
    EXPECT_EQ(RowsSql(db, "SELECT BillID, acCode, billname, Rate, NoBPP FROM TblBillSetting"),
              std::vector<SqlRow>({{1, 14, "goods", 100.0, 100}}));
    // Stock is set nonzero though goods sets no stock field: it comes from the stock ledger the
    // row sits under.
    EXPECT_NE(ScalarSql(db, "SELECT Stock FROM SubLedger WHERE SubCode = 14").toInt(), 0);

    SubLedgerRow duplicate = goods;
    // A copy of the saved row, saved again as new, is refused by name. Renaming it to the cash
    // sub-ledger's name is refused on edit.
    EXPECT_EQ(SaveSubLedger(office.session(), duplicate, false), SaveOutcome::DuplicateName);
    SubLedgerRow rename = goods;
    rename.Name = CashSubLedgerName;
    EXPECT_EQ(SaveSubLedger(office.session(), rename, true), SaveOutcome::DuplicateName);

    // Loading and saving unchanged keeps every flag and the stored bill-pad figures.
    RunSql(db, "UPDATE TblBillSetting SET Rate = 50, NoBPP = 20");
    // LoadSubLedger fills BillRate and NoBPP from the bill-pad row. Saving the loaded row
    // therefore keeps 50 and 20 rather than going back to the 100 and 100 written at creation.
    auto loaded = LoadSubLedger(db, 14);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->CGS && loaded->ClaimAc && loaded->SubBill);
    EXPECT_DOUBLE_EQ(loaded->BillRate, 50);
    EXPECT_EQ(loaded->NoBPP, 20);
    ASSERT_EQ(SaveSubLedger(office.session(), *loaded, true), SaveOutcome::Saved);
    EXPECT_EQ(RowsSql(db, "SELECT CGS, ClaimAc, SubBill FROM SubLedger WHERE SubCode = 14"),
              std::vector<SqlRow>({{1, 1, 1}}));
    EXPECT_EQ(ScalarSql(db, "SELECT Rate FROM TblBillSetting WHERE acCode = 14").toDouble(), 50);

    // Unticking SubBill deletes the bill-pad row, and the PL type is copied to account 40, added
    // under the sub-ledger just before the save.
    loaded->SubBill = false;
    loaded->Type = "PL";
    BookBuilder(office).Account(40, 14, "rice");
    ASSERT_EQ(SaveSubLedger(office.session(), *loaded, true), SaveOutcome::Saved);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM TblBillSetting").toInt(), 0);
    EXPECT_EQ(ScalarSql(db, "SELECT ACTYPE FROM Acc WHERE Accode = 40"), "PL");
    SubLedgerRow gone = *loaded;
    // Code 99 is not in SubLedger, so the edit is NotFound.
    gone.SubCode = 99;
    EXPECT_EQ(SaveSubLedger(office.session(), gone, true), SaveOutcome::NotFound);
}

// WB is kept only for accounts under cash or bank. The same flag set on an account under salary is
// stored as 0, and moving an account out of cash clears it.
TEST(ChartEditing, AccountSavesKeepWorkingCashOnlyForCashAndBankAccounts)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    Session& s = office.session();
    const int cash = Code(db, "SubLedger", "SubCode", CashSubLedgerName);
    const int salary = Code(db, "SubLedger", "SubCode", SalarySubLedgerName);

    AccountRow till = NewAccount(cash, "till");
    till.WB = true;
    AccountRow wages = NewAccount(salary, "wages");
    wages.WB = true;
    wages.PInfo = false;
    // With PInfo unticked, the personal fields are stored as "===" whatever was typed into them,
    // as the row check below shows.
    wages.Title = "typed before unticking";
    // A negative balance of 500 rupees is accepted and stored as -500.0.
    wages.MBalance = Money::FromRupeesChecked(-500);
    ASSERT_EQ(SaveAccount(s, till, false), SaveOutcome::Saved);
    ASSERT_EQ(SaveAccount(s, wages, false), SaveOutcome::Saved);
    // The codes 4 and 5 follow the three seeded accounts, one more than the largest code at each
    // save.
    EXPECT_EQ(till.Accode, 4);
    EXPECT_EQ(wages.Accode, 5);
    EXPECT_EQ(ScalarSql(db, "SELECT WB FROM Acc WHERE Accode = 4").toInt(), 1);
    EXPECT_EQ(ScalarSql(db, "SELECT WB FROM Acc WHERE Accode = 5").toInt(), 0);
    // pInfo and AFB are stored as 0, and the typed Title is replaced along with Address, Phone,
    // Remarks, PAN and Bank.
    EXPECT_EQ(RowsSql(db, "SELECT Title, Address, Phone, Remarks, PAN, Bank, pInfo, AFB, "
                          "MBalance FROM Acc WHERE Accode = 5"),
              std::vector<SqlRow>({{"===", "===", "===", "===", "===", "===", 0, 0, -500.0}}));

    // Moving the cash account to another group clears its flag.
    auto moved = LoadAccount(db, 4);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(moved->WB);
    // Account 4 is moved under salary on edit, so its WB, 1 before the save, is cleared.
    moved->SubCode = salary;
    ASSERT_EQ(SaveAccount(s, *moved, true), SaveOutcome::Saved);
    EXPECT_EQ(ScalarSql(db, "SELECT WB FROM Acc WHERE Accode = 4").toInt(), 0);

    // "wages" lives under salary, yet a new account of that name under cash is refused, so account
    // names are checked across all sub-ledgers.
    AccountRow duplicate = NewAccount(cash, "wages");
    EXPECT_EQ(SaveAccount(s, duplicate, false), SaveOutcome::DuplicateName);
    moved->Name = "wages";
    EXPECT_EQ(SaveAccount(s, *moved, true), SaveOutcome::DuplicateName);
    AccountRow gone = NewAccount(cash, "gone");
    gone.Accode = 99;
    EXPECT_EQ(SaveAccount(s, gone, true), SaveOutcome::NotFound);
    // Three seeded accounts plus till and wages: none of the three refused saves added a row.
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Acc").toInt(), 5);
}

// An item under a stock sub-ledger takes Stock 1 from its group. Its units and purchase rate are
// stored as given, and the unit counts, not set, are stored as 0.
TEST(ChartEditing, StockItemsTakeTheirUnitsAndTheFlagOfTheirGroup)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    SubLedgerRow goods;
    goods.LCode = Code(db, "Ledger", "Lcode", StockLedgerName);
    goods.Name = "goods";
    goods.Type = "BS";
    ASSERT_EQ(SaveSubLedger(office.session(), goods, false), SaveOutcome::Saved);
    AccountRow rice = NewAccount(goods.SubCode, "rice");
    rice.BigUnit = "kg";
    rice.SmallUnit = "===";
    rice.Prate = 80;
    ASSERT_EQ(SaveAccount(office.session(), rice, false), SaveOutcome::Saved);
    EXPECT_EQ(RowsSql(db, "SELECT Stock, BigUnit, SmallUnit, BigUnitNo, SmallUnitNo, Prate FROM "
                          "Acc WHERE Name = 'rice'"),
              std::vector<SqlRow>({{1, "kg", "===", 0.0, 0.0, 80.0}}));
}

// Each level refuses deletion while something depends on it. Once the dependants are gone, the
// same rows delete from the account upward.
TEST(ChartEditing, DeletesAreRefusedWhileSomethingHangsOnTheRow)
{
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    Session& s = office.session();
    const int cash = Code(db, "SubLedger", "SubCode", CashSubLedgerName);
    const int current = Code(db, "Ledger", "Lcode", CurrentAssetsLedgerName);
    const int investment = Code(db, "Ledger", "Lcode", InvestmentLedgerName);
    BookBuilder book(office);
    book.SubLedger(20, investment, "claims");
    book.Account(20, 20, "x_claim");
    book.Account(21, cash, "balanced");
    book.Account(22, cash, "cancelled");
    book.Account(23, cash, "unused");
    // One voucher debits and credits account 21 by 100. Its net is 0, but the lines still count as
    // transactions.
    book.Voucher({}, {{21, 100, 0}, {21, 0, 100}});
    // Account 22 gets a line with no amount set, and the delete below succeeds.
    book.Line({.Code = 22});

    EXPECT_EQ(DeleteChartRow(s, ChartLevel::Ledger, current), DeleteRefusal::HasSubLedgers);
    EXPECT_EQ(DeleteChartRow(s, ChartLevel::SubLedger, 20), DeleteRefusal::HasAccounts);
    EXPECT_EQ(DeleteChartRow(s, ChartLevel::Account, 21), DeleteRefusal::HasTransactions);
    EXPECT_EQ(RefusalMessage(DeleteRefusal::HasTransactions),
              "Could not delete because related transaction found for this account item.");
    // Account 22 is deleted, but its Master line is kept, as the count of 1 below shows.
    EXPECT_EQ(DeleteChartRow(s, ChartLevel::Account, 22), DeleteRefusal::None);
    // The order matters: account 20 goes first, then sub-ledger 20 is empty and deletable, then
    // the investment ledger.
    EXPECT_EQ(DeleteChartRow(s, ChartLevel::Account, 20), DeleteRefusal::None);
    EXPECT_EQ(DeleteChartRow(s, ChartLevel::SubLedger, 20), DeleteRefusal::None);
    EXPECT_EQ(DeleteChartRow(s, ChartLevel::Ledger, investment), DeleteRefusal::None);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Acc WHERE Accode IN (20, 22)").toInt(), 0);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master WHERE Code = 22").toInt(), 1);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Ledger WHERE Lcode = ?", {investment}).toInt(),
              0);

    // An account is deleted under the posting lock: while another workstation posts, nothing.
    s.PostingLockWaitMs = 200;
    {
        PostingLock other(office.OpenConnection("other"), "other", 1000);
        EXPECT_THROW(DeleteChartRow(s, ChartLevel::Account, 23), PostingBusyError);
    }
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Acc WHERE Accode = 23").toInt(), 1);
}

// An account that another row names is not deleted: the words name the row (the rows would
// stay under its code, and the reference statement, an order or a bill ledger lose it for
// good). A voucher line of no amount (a cancelled voucher's) names it without holding it; once
// nothing names it, it is deleted. Likewise a sub-ledger that a bill type names.
TEST(ChartEditing, AnAccountThatARowNamesIsNotDeleted)
{
    // Each case inserts one row that names account 30 in a different table. The refusal words are
    // the same from CheckDelete and from DeleteChartRow, each prefixed "Could not delete because
    // ".
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    Session& s = office.session();
    BookBuilder book(office);
    // The fiscal year set up here is the one the messages show as 2081/82 for Fyear 1.
    book.FiscalYear(2081);
    const int cash = Code(db, "SubLedger", "SubCode", CashSubLedgerName);
    book.Account(21, cash, "till");
    book.Account(30, cash, "named");
    const struct {
        const char* what;
        const char* sql;
        QString words;
    } cases[] = {
        {"Account Of",
         "INSERT INTO Master (Index_Rec, Voucher_No, Fyear, Code, aCode, Debit) "
         "VALUES (1, 7, 1, 21, 30, 100)",
         "voucher No 7 of the fiscal year 2081/82 names this account as its Account Of."},
        {"care-of",
         "INSERT INTO Master (Index_Rec, Voucher_No, Fyear, Code, CareOf, Credit) "
         "VALUES (1, 8, 1, 21, 30, 100)",
         "voucher No 8 of the fiscal year 2081/82 names this account as a care-of."},
        {"bill record",
         "INSERT INTO BillRecord (Vno, Accode, bFrom, bTo, Fyear) VALUES (9, 30, 1, 10, 1)",
         "voucher No 9 of the fiscal year 2081/82 records bills of this account."},
        {"order's item", "INSERT INTO PO (SN, PNo, Fyear, Code, SID) VALUES (1, 3, 1, 30, 21)",
         "purchase order No 3 of the fiscal year 2081/82 orders this item."},
        {"order's supplier", "INSERT INTO PO (SN, PNo, Fyear, Code, SID) VALUES (1, 4, 1, 21, 30)",
         "purchase order No 4 of the fiscal year 2081/82 names this account as its supplier."},
        {"store transfer",
         "INSERT INTO TranStores (Code, Sqty, Rqty, Unit) VALUES (30, 5, 2, 'kg')",
         "a store transfer holds this item (5 sent, 2 received, unit " + LegacyInMessage("kg") +
             ")."},
        {"bill mapping",
         "INSERT INTO MappingBill (Subcode, Name, MapIn) VALUES (1, 'fees', '7,30')",
         "the bill type " + LegacyInMessage("fees") + " is mapped to this account."},
    };
    // After each case, every table a case writes to is emptied, so each case is the only thing
    // naming account 30.
    const QString tables[] = {"Master", "BillRecord", "PO", "TranStores", "MappingBill"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunSql(db, c.sql);
        QString words;
        // CheckDelete gives the refusal and its words without deleting anything. DeleteChartRow is
        // checked the same way below, and the count confirms the row stayed.
        EXPECT_EQ(CheckDelete(db, ChartLevel::Account, 30, &words), DeleteRefusal::NamedElsewhere);
        EXPECT_EQ(words, "Could not delete because " + c.words);
        words.clear();
        EXPECT_EQ(DeleteChartRow(s, ChartLevel::Account, 30, &words),
                  DeleteRefusal::NamedElsewhere);
        EXPECT_EQ(words, "Could not delete because " + c.words);
        EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Acc WHERE Accode = 30").toInt(), 1);
        for (const QString& table : tables)
            RunSql(db, "DELETE FROM " + table);
    }
    // A cancelled voucher names it with no amount: deleted.
    RunSql(db, "INSERT INTO Master (Index_Rec, Voucher_No, Fyear, Code, aCode, CareOf, Debit) "
               "VALUES (1, 7, 1, 21, 30, 30, 0)");
    QString words;
    EXPECT_EQ(DeleteChartRow(s, ChartLevel::Account, 30, &words), DeleteRefusal::None);
    // On success the words come back empty.
    EXPECT_EQ(words, "");
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Acc WHERE Accode = 30").toInt(), 0);

    // A sub-ledger with no account left under which a bill type counts its bills stays too.
    book.SubLedger(90, Code(db, "Ledger", "Lcode", OtherIncomeLedgerName), "fees", "PL");
    RunSql(db,
           "INSERT INTO BillType (BillID, BillName, NOBPP, SubCode) VALUES (1, 'pads', 50, 90)");
    EXPECT_EQ(DeleteChartRow(s, ChartLevel::SubLedger, 90, &words), DeleteRefusal::NamedElsewhere);
    EXPECT_EQ(words, "Could not delete because the bill type " + LegacyInMessage("pads") +
                         " counts its bills under this sub ledger.");
    RunSql(db, "DELETE FROM BillType");
    EXPECT_EQ(DeleteChartRow(s, ChartLevel::SubLedger, 90, &words), DeleteRefusal::None);
}

TEST(ChartEditing, MembersOfTheSecondaryDatabaseAndAccountNameSearch)
{
    // An office with no seeded chart. The members table is created in the same database the
    // lookups read.
    OfficeFixture office;
    const QSqlDatabase db = office.Db(); // stands in for the members' database
    ExecSql(db, "CREATE TABLE Tbl_Vehicle_MemberInfo (VID integer, Vehicle_No varchar(20), "
                "PlateNo varchar(20), Owner_Name varchar(50), acode integer)");
    RunSql(db, "INSERT INTO Tbl_Vehicle_MemberInfo VALUES (7, 'Ba 2 Kha 10', '2', 'Ram', 0)");
    RunSql(db, "INSERT INTO Tbl_Vehicle_MemberInfo VALUES (8, 'Ba 1 Kha 5', '1', 'Sita', 0)");
    RunSql(db, "INSERT INTO Tbl_Vehicle_MemberInfo VALUES (9, 'Na 3 Pa 1', '3', 'Hari', 0)");
    // Only names beginning with "Ba" in the same case are returned, in ascending order: "Ba 1 Kha
    // 5" first, though it was inserted after.
    EXPECT_EQ(MemberVehiclesBeginningWith(db, "Ba"), (QStringList{"Ba 1 Kha 5", "Ba 2 Kha 10"}));
    EXPECT_TRUE(MemberVehiclesBeginningWith(db, "ba").isEmpty()); // names compare exactly
    // MemberByVehicle finds the row by its exact vehicle number and returns its VID and owner.
    const auto byVehicle = MemberByVehicle(db, "Na 3 Pa 1");
    ASSERT_TRUE(byVehicle.has_value());
    EXPECT_EQ(byVehicle->VID, 9);
    EXPECT_EQ(byVehicle->OwnerName, "Hari");
    EXPECT_EQ(MemberById(db, 7)->VehicleNo, "Ba 2 Kha 10");
    // An id with no row gives an empty optional, not an error.
    EXPECT_FALSE(MemberById(db, 99).has_value());

    BookBuilder book(office);
    book.Account(1, 0, "gub vftf");
    book.Account(2, 0, "Gub");
    book.Account(3, 0, "x%y");
    // The account-name prefix ignores letter case: "GUB" matches both "gub vftf" and "Gub". They
    // come back in code order, not name order.
    EXPECT_EQ(AccountNamesBeginningWith(db, "GUB"), (QStringList{"gub vftf", "Gub"}));
    EXPECT_EQ(AccountNamesBeginningWith(db, "x%"), QStringList{"x%y"});
    // The same two names come back as for "GUB", so the quote and the bracket in the typed prefix
    // do not take part in the match.
    EXPECT_EQ(AccountNamesBeginningWith(db, "g'u[b"), (QStringList{"gub vftf", "Gub"}));
}

namespace {

// The chart's rows and the voucher lines, to show that a refused change wrote nothing.
std::vector<SqlRow> ChartAndLines(const QSqlDatabase& db)
{
    // Rows of four ordered queries are appended into one vector. Only comparison matters here, so
    // a before/after equality shows that no ledger, sub-ledger, account or voucher line changed.
    std::vector<SqlRow> rows;
    for (const char* sql :
         {"SELECT Lcode, Name, Type FROM Ledger ORDER BY Lcode",
          "SELECT SubCode, LCode, Name, Type FROM SubLedger ORDER BY SubCode",
          "SELECT Accode, SubCode, Name, ACTYPE, Opening_Dr, Qty FROM Acc ORDER BY Accode",
          "SELECT Index_Rec, Code, Debit, Credit, AcType FROM Master ORDER BY Index_Rec"})
        for (SqlRow& r : RowsSql(db, sql))
            rows.push_back(std::move(r));
    return rows;
}

} // namespace

// An account holding an opening line with an amount or a quantity, stored opening figures or
// lines of an earlier year keeps its side: moving it to a profit-and-loss ledger, or making its
// ledger or ledger group "PL", is refused in words naming it, and nothing is written. An
// account tied by nothing (lines of the year in use, an opening line of 0) changes side.
TEST(ChartEditing, AChangeOfSideIsRefusedWhileTheAccountIsTiedToItsSide)
{
    // Two fiscal years are created, and the second becomes the year in use. The cases use Fyear 1
    // as the earlier year and Fyear 2 as the current one.
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    Session& s = office.session();
    BookBuilder book(office);
    book.FiscalYear(2080, false);
    s.CurrentFyear = book.FiscalYear(2081, true);
    // "Default" is quoted through QuoteName to form the table name, and the assets group's DID is
    // read from it.
    const int assets = Code(db, QuoteName("Default"), "DID", AssetsGroupName);
    const int salary = Code(db, "SubLedger", "SubCode", SalarySubLedgerName);
    // A balance-sheet ledger, sub-ledger and account, all coded 40, whose account takes the
    // opposite side of each case's line so every voucher balances.
    book.Ledger(40, assets, "capital side", "BS");
    book.SubLedger(40, 40, "capital", "BS");
    book.Account(40, 40, "capital");
    const struct {
        const char* what;
        VoucherLine line; // the account's, balanced by the capital
        bool figures;     // stored opening figures
        bool refused;
    } cases[] = {
        {"applied opening",
         {.VoucherNo = 0, .Type = kOpeningVtype, .Debit = 100, .Fyear = 0},
         true,
         true},
        {"opening quantity only",
         {.VoucherNo = 0, .Type = kOpeningVtype, .QtyIn = 3, .Fyear = 0},
         false,
         true},
        {"figures not applied", {.Fyear = 2}, true, true},
        {"a line of an earlier year", {.Debit = 100, .Fyear = 1}, false, true},
        {"lines of the year in use", {.Debit = 100, .Fyear = 2}, false, false},
        {"an opening line of 0", {.VoucherNo = 0, .Type = kOpeningVtype, .Fyear = 0}, false, false},
    };
    // Each case gets its own ledger, sub-ledger and account coded 51 to 56 under assets, so one
    // case's lines cannot tie another's account.
    int code = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ++code;
        const QString name = QString("A%1").arg(code);
        book.Ledger(code, assets, "ledger " + name, "BS");
        book.SubLedger(code, code, "sub " + name, "BS");
        book.Account(code, code, name);
        VoucherLine line = c.line;
        line.Code = code;
        book.Line(line);
        line.Code = 40;
        // The copy for account 40 swaps Debit and Credit. A debit of 100 on the case's account
        // becomes a credit of 100 on the capital account.
        std::swap(line.Debit, line.Credit);
        book.Line(line);
        if (c.figures)
            RunSql(db, "UPDATE Acc SET Opening_Dr = 100 WHERE Accode = ?", {code});

        std::optional<LedgerRow> ledger = LoadLedger(db, code);
        std::optional<SubLedgerRow> sub = LoadSubLedger(db, code);
        std::optional<AccountRow> account = LoadAccount(db, code);
        ASSERT_TRUE(ledger && sub && account);
        // All three rows are set to PL and the account is moved under salary, so each of the three
        // saves below tries to change the account's side.
        ledger->Type = sub->Type = account->AcType = "PL";
        account->SubCode = salary;
        // For an untied account only the account save is tried; it must succeed and store PL.
        if (!c.refused) {
            QString refusal;
            EXPECT_EQ(SaveAccount(s, *account, true, &refusal), SaveOutcome::Saved)
                << refusal.toStdString();
            EXPECT_EQ(ScalarSql(db, "SELECT ACTYPE FROM Acc WHERE Accode = ?", {code}), "PL");
            continue;
        }
        // A snapshot of the chart and lines, so that all three refused saves can be shown to have
        // written nothing.
        const auto before = ChartAndLines(db);
        QString byLedger, bySub, byMove;
        EXPECT_EQ(SaveLedger(s, *ledger, true, &byLedger), SaveOutcome::SideRefused);
        EXPECT_EQ(SaveSubLedger(s, *sub, true, &bySub), SaveOutcome::SideRefused);
        EXPECT_EQ(SaveAccount(s, *account, true, &byMove), SaveOutcome::SideRefused);
        EXPECT_EQ(ChartAndLines(db), before);
        // Every refusal opens by naming the account and what it holds. It then names the level
        // being changed: ledger group for SaveLedger, ledger for SaveSubLedger, or the move into
        // salary.
        const QString named = "The account " + LegacyInMessage(name) + " holds ";
        EXPECT_TRUE(byLedger.startsWith(named)) << byLedger.toStdString();
        EXPECT_TRUE(byLedger.contains("changing the type of its ledger group " +
                                      LegacyInMessage(ledger->Name)));
        EXPECT_TRUE(
            bySub.contains("changing the type of its ledger " + LegacyInMessage(sub->Name)));
        EXPECT_TRUE(byMove.contains("moving it to the ledger " +
                                    LegacyInMessage(SalarySubLedgerName) +
                                    " would put it on profit and loss (PL)"));
        // A change within the balance sheet is unchanged.
        ledger->Type = "BS";
        // Setting the ledger back to BS keeps the account on its side, so the save goes through
        // despite the ties.
        EXPECT_EQ(SaveLedger(s, *ledger, true), SaveOutcome::Saved);
    }
}

// A new account takes one more than the largest account code anything holds (a line's account,
// reference or care-of, an order's item or supplier, an edit's audit row, ...), so the last
// account, deleted with a cancelled voucher's line and a loan set-up, does not pass them on:
// its loan set-up and schedule go with it, its line stays under its code, and the next account
// starts with no line, no stock and no loan. A new sub-ledger likewise passes every sub-ledger
// code that a bill type, a bill mapping or a bill-pad row holds.
TEST(ChartEditing, ADeletedAccountsCodeIsNeverGivenAgain)
{
    // Account 30 has a cancelled line and a loan set-up, yet it deletes. The next account must
    // still get 31, because the kept line holds code 30.
    OfficeFixture office(OfficeFixture::Contents::SeededChart);
    const QSqlDatabase db = office.Db();
    Session& s = office.session();
    const int cash = Code(db, "SubLedger", "SubCode", CashSubLedgerName);
    BookBuilder book(office);
    book.Account(30, cash, "member");
    // QtyIn is stored as PQty, read back as 5.0 below.
    book.Line({.Status = "Cancel", .Code = 30, .QtyIn = 5}); // a cancelled voucher's line
    RunSql(db, "INSERT INTO Amortization (SN, Accode, tDate, Loan) VALUES (1, 30, ?, 50000)",
           {kBookDate});
    RunSql(db, "INSERT INTO AmDetails (SN, Accode, tDate, LoanAmt) VALUES (1, 30, ?, 50000)",
           {kBookDate});
    // Deleting the account removes its Amortization and AmDetails rows, which is checked just
    // after.
    ASSERT_EQ(DeleteChartRow(s, ChartLevel::Account, 30), DeleteRefusal::None);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Amortization").toInt(), 0);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM AmDetails").toInt(), 0);

    AccountRow next = NewAccount(cash, "new member");
    ASSERT_EQ(SaveAccount(s, next, false), SaveOutcome::Saved);
    // 31, not 30: the cancelled line left in Master still holds code 30.
    EXPECT_EQ(next.Accode, 31);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master WHERE Code = 31").toInt(), 0);
    EXPECT_EQ(RowsSql(db, "SELECT Code, Status, PQty FROM Master"),
              std::vector<SqlRow>({{30, "Cancel", 5.0}}));

    // Each place that holds an account's code, the largest in turn.
    const struct {
        const char* sql;
        int next;
    } accounts[] = {
        {"INSERT INTO Master (Index_Rec, Code, aCode) VALUES (2, 1, 40)", 41},
        {"INSERT INTO Master (Index_Rec, Code, CareOf) VALUES (3, 1, 41)", 42},
        {"INSERT INTO CurVoucher (SN, aCode) VALUES (1, 42)", 43},
        {"INSERT INTO PO (SN, Code, SID) VALUES (9, 1, 43)", 44},
        {"INSERT INTO Amortization (SN, Accode) VALUES (2, 44)", 45},
        {"INSERT INTO AmDetails (SN, Accode) VALUES (2, 45)", 46},
        {"INSERT INTO MappingBill (Subcode, Name, MapIn) VALUES (1, 'x', '7,46')", 47},
        {"INSERT INTO BillRecord (Vno, Accode) VALUES (1, 47)", 48},
        {"INSERT INTO PO (SN, Code) VALUES (1, 48)", 49},
        {"INSERT INTO TranStores (Code) VALUES (49)", 50},
    };
    for (const auto& c : accounts) {
        RunSql(db, c.sql);
        EXPECT_EQ(NextAccountCode(db), c.next) << c.sql;
    }
    // Sub-ledger codes are counted from the largest in SubLedger. Each row below names a code one
    // higher than the last, in a bill type, a bill mapping and a bill-pad row.
    const int lastSub = ScalarSql(db, "SELECT max(SubCode) FROM SubLedger").toInt();
    const struct {
        const char* sql;
        int next;
    } subLedgers[] = {
        {"INSERT INTO BillType (BillID, BillName, SubCode) VALUES (1, 'b', ?)", 1},
        {"UPDATE MappingBill SET Subcode = ?", 2},
        {"INSERT INTO TblBillSetting (BillID, acCode) VALUES (1, ?)", 3},
    };
    for (const auto& c : subLedgers) {
        // The MappingBill row from the accounts loop is reused: its Subcode is raised to lastSub +
        // 2, and NextSubLedgerCode must then give lastSub + 3.
        RunSql(db, c.sql, {lastSub + c.next});
        EXPECT_EQ(NextSubLedgerCode(db), lastSub + c.next + 1) << c.sql;
    }
    SubLedgerRow sub;
    sub.LCode = Code(db, "Ledger", "Lcode", CurrentAssetsLedgerName);
    sub.Name = "new ledger";
    sub.Type = "BS";
    ASSERT_EQ(SaveSubLedger(s, sub, false), SaveOutcome::Saved);
    // The bill-pad row holds lastSub + 3 in acCode, so the new sub-ledger takes lastSub + 4 and
    // not a code already named by a bill row.
    EXPECT_EQ(sub.SubCode, lastSub + 4);
}
