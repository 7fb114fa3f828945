// The accounts editor's work on the chart without its window.
#include "accounts/ChartEditing.h"

#include "accounts/AccountLookups.h"
#include "accounts/AccountReferences.h"
#include "accounts/ChartInputChecks.h"
#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "db/CatalogueSnapshot.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/PostingLock.h"
#include "db/PrefixMatch.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "db/Transaction.h"
#include "text/EmptyFieldMark.h"
#include "text/TextMatch.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace {

double Number(const QVariant& v)
{
    // NULL reads as 0, so an empty numeric column never reaches the rows as a missing value.
    return v.isNull() ? 0.0 : v.toDouble();
}

QString TextOf(const QVariant& v)
{
    // NULL gives an empty QString.
    return v.isNull() ? QString() : v.toString();
}

bool IsHiddenClaim(const QString& name)
{
    // Takes the last six characters, upper-cased in ASCII, so "Rent_claim" and "RENT_CLAIM" both
    // count. A name shorter than six never matches.
    return AsciiUpper(name.right(6)) == "_CLAIM";
}

// True when a row of the table other than the one with that code holds the name.
bool NameTaken(const QSqlDatabase& db, const QString& table, const QString& codeColumn,
               const QString& name, int ownCode)
{
    // New rows pass -1 as their own code. Whether the names match is up to the database's = on
    // text.
    return RunSql(db, "SELECT 1 FROM " + table + " WHERE Name = ? AND " + codeColumn + " <> ?",
                  {name, ownCode})
        .next();
}

// The edit paths use it to report NotFound when the row being edited is gone.
bool RowExists(const QSqlDatabase& db, const QString& table, const QString& codeColumn, int code)
{
    return RunSql(db, "SELECT 1 FROM " + table + " WHERE " + codeColumn + " = ?", {code}).next();
}

bool InList(const QStringList& list, const QString& name)
{
    // Compared in ASCII upper case, so the protected names match whatever their case.
    const QString upper = AsciiUpper(name);
    for (const QString& entry : list) {
        if (AsciiUpper(entry) == upper)
            return true;
    }
    return false;
}

// A column that holds codes of one kind.
struct CodeColumn {
    // Spliced into SQL, so it must be a fixed table name. LargestCode quotes it.
    const char* Table;
    const char* Column;
};

// Where an account's code stands besides the account itself.
constexpr CodeColumn kAccountCodeColumns[] = {{"Acc", "Accode"},
                                              {"Master", "Code"},
                                              {"Master", "aCode"},
                                              {"Master", "CareOf"},
                                              {"Amortization", "Accode"},
                                              {"AmDetails", "Accode"},
                                              {"BillRecord", "Accode"},
                                              {"PO", "Code"},
                                              {"PO", "SID"},
                                              {"TranStores", "Code"},
                                              {"CurVoucher", "aCode"}};
// Where a sub-ledger's code stands besides the sub-ledger itself.
constexpr CodeColumn kSubLedgerCodeColumns[] = {{"SubLedger", "SubCode"},
                                                {"Acc", "SubCode"},
                                                {"BillType", "SubCode"},
                                                {"MappingBill", "Subcode"},
                                                {"TblBillSetting", "acCode"}};

// The largest value of the columns that the books have, 0 when none holds one.
template <size_t N>
long long LargestCode(const QSqlDatabase& db, const CatalogueSnapshot& catalogue,
                      const CodeColumn (&columns)[N])
{
    // One "SELECT max" is built per column the book has. Missing tables and columns are left out
    // instead of failing the query.
    QStringList parts;
    for (const CodeColumn& c : columns)
        if (catalogue.HasColumn(c.Table, c.Column))
            parts << QString("SELECT max(%1) AS c FROM %2").arg(c.Column, QuoteName(c.Table));
    if (parts.isEmpty())
        return 0;
    // The outer max ignores the NULLs of empty tables. Example: Acc max 40, Master.CareOf max 57
    // and the rest empty give 57.
    const QVariant v = ScalarSql(db, "SELECT max(c) FROM (" + parts.join(" UNION ALL ") + ") t");
    // No row or a NULL gives 0, and a negative largest is raised to 0, so the first code handed
    // out is at least 1.
    return v.isValid() && !v.isNull() ? std::max(0LL, v.toLongLong()) : 0;
}

// The next code after the largest, refused past the 32-bit codes.
int NextCode(long long largest)
{
    // At the int maximum no larger code fits, so creating a row throws DbError instead. Example:
    // 2147483646 gives 2147483647; 2147483647 throws.
    if (largest >= std::numeric_limits<int>::max())
        throw DbError("0", "No code is left for a new row: the largest in use is " +
                               QString::number(largest) + ".");
    return int(largest) + 1;
}

// The account codes that the bill mappings list ("12,15"; "0" for none).
long long LargestMappedAccount(const QSqlDatabase& db, const CatalogueSnapshot& catalogue)
{
    // Mapped lists count too, so a new account never takes a code that a bill mapping still lists.
    if (!catalogue.HasColumn("MappingBill", "MapIn"))
        return 0;
    long long largest = 0;
    for (const SqlRow& r : RowsSql(db, "SELECT MapIn FROM MappingBill")) {
        // Parsed loosely, not through ParseMapIn. Every comma part that reads as a number counts,
        // even when the whole list would not parse; other parts are skipped. Example: "12, x, 80"
        // gives 80.
        for (const QString& part : TextOf(r.at(0)).split(',')) {
            bool ok = false;
            const long long code = part.trimmed().toLongLong(&ok);
            if (ok)
                largest = std::max(largest, code);
        }
    }
    return largest;
}

// Whether giving the accounts of the row the type would move one tied to its side to the other
// side (CheckSideChange); the refusal's words go to `refusal` when asked for.
bool SideRefused(const Session& session, ChartLevel level, int code, const QString& newType,
                 const QString& change, QString* refusal)
{
    // Read for the session's current year through its main connection, the one the save functions'
    // transaction runs on.
    const std::vector<SideTies> ties =
        ReadSideTies(session.MainConnection(), level, code, session.CurrentFyear);
    const InputCheck check = CheckSideChange(ties, newType, change);
    // The words are copied whether or not the check passed.
    if (refusal)
        *refusal = check.Message;
    return !check.Passed();
}

} // namespace

int NextAccountCode(const QSqlDatabase& db, const CatalogueSnapshot& catalogue)
{
    // The new code lies above every code in any column of kAccountCodeColumns or any mapping. A
    // new account therefore takes over no lines, bills, orders or mappings left under an old code.
    return NextCode(std::max(LargestCode(db, catalogue, kAccountCodeColumns),
                             LargestMappedAccount(db, catalogue)));
}

int NextSubLedgerCode(const QSqlDatabase& db, const CatalogueSnapshot& catalogue)
{
    // Sub-ledger codes likewise skip past every bill type, mapping and bill setting code, so a new
    // sub-ledger takes over no bill rows.
    return NextCode(LargestCode(db, catalogue, kSubLedgerCodeColumns));
}

int NextAccountCode(const QSqlDatabase& db)
{
    // Overloads that read the catalogue themselves.
    return NextAccountCode(db, ReadCatalogue(db));
}

int NextSubLedgerCode(const QSqlDatabase& db)
{
    return NextSubLedgerCode(db, ReadCatalogue(db));
}

std::vector<SideTies> ReadSideTies(const QSqlDatabase& db, ChartLevel level, int code,
                                   int currentFyear)
{
    QString where;
    // A group has no ties: its level returns an empty list.
    switch (level) {
    case ChartLevel::Account:
        where = "Acc.Accode = ?";
        break;
    case ChartLevel::SubLedger:
        where = "Acc.SubCode = ?";
        break;
    case ChartLevel::Ledger:
        where = "Acc.SubCode IN (SELECT SubCode FROM SubLedger WHERE LCode = ?)";
        break;
    case ChartLevel::Group:
        return {};
    }
    // Placeholders are bound in the statement's order: the opening voucher type, the current year,
    // then the code. Column 6 is 1 when the account has an opening-type line with a non-zero
    // debit, credit or quantity. Column 7 is 1 when it has a line of a year from 1 up to the one
    // before the current year.
    const auto rows = RowsSql(
        db,
        "SELECT Acc.Accode, Acc.Name, Acc.ACTYPE, Acc.Opening_Dr, Acc.Opening_Cr, Acc.Qty, "
        "CASE WHEN EXISTS (SELECT 1 FROM Master m WHERE m.Code = Acc.Accode AND m.Vtype = ? AND "
        "(coalesce(m.Debit, 0) <> 0 OR coalesce(m.Credit, 0) <> 0 OR coalesce(m.PQty, 0) <> 0)) "
        "THEN 1 ELSE 0 END, "
        "CASE WHEN EXISTS (SELECT 1 FROM Master m WHERE m.Code = Acc.Accode AND m.Fyear > 0 AND "
        "m.Fyear < ?) THEN 1 ELSE 0 END FROM Acc WHERE " +
            where + " ORDER BY Acc.Name, Acc.Accode",
        {kOpeningVtype, currentFyear, code});
    std::vector<SideTies> ties;
    ties.reserve(rows.size());
    for (const SqlRow& r : rows) {
        SideTies t;
        t.Accode = r.at(0).toInt();
        t.Name = TextOf(r.at(1));
        t.Type = TextOf(r.at(2));
        // Opening figures on the account row itself: either opening side or the quantity is
        // non-zero.
        t.OpeningFigures =
            !AmountOf(r.at(3)).IsZero() || !AmountOf(r.at(4)).IsZero() || Number(r.at(5)) != 0;
        t.OpeningLine = r.at(6).toInt() != 0;
        t.EarlierYears = r.at(7).toInt() != 0;
        ties.push_back(std::move(t));
    }
    return ties;
}

std::vector<ChartNode> LoadChartTree(const QSqlDatabase& db)
{
    // One query per level; children are attached to their parents in name order.
    QHash<int, std::vector<ChartNode>> accounts, subLedgers, ledgers;
    // The tree is built bottom-up. Accounts are grouped by sub-ledger code before the sub-ledgers
    // are read, so each sub-ledger copies a finished list; the same holds one level up. Children
    // stay in name order because each query sorts by name and rows are appended in that order.
    for (const SqlRow& r : RowsSql(db, "SELECT Accode, SubCode, Name FROM Acc ORDER BY Name")) {
        const QString name = TextOf(r.at(2));
        // Claim accounts are left out of the tree entirely.
        if (!IsHiddenClaim(name))
            accounts[r.at(1).toInt()].push_back({ChartLevel::Account, r.at(0).toInt(), name, {}});
    }
    for (const SqlRow& r :
         RowsSql(db, "SELECT SubCode, LCode, Name FROM SubLedger ORDER BY Name")) {
        ChartNode n{ChartLevel::SubLedger, r.at(0).toInt(), TextOf(r.at(2)), {}};
        // An account whose sub-ledger code matches no sub-ledger is never attached, so it does not
        // appear. The same holds for sub-ledgers and ledgers whose parent is missing.
        n.Children = accounts.value(n.Code);
        subLedgers[r.at(1).toInt()].push_back(std::move(n));
    }
    for (const SqlRow& r : RowsSql(db, "SELECT Lcode, DID, Name FROM Ledger ORDER BY Name")) {
        ChartNode n{ChartLevel::Ledger, r.at(0).toInt(), TextOf(r.at(2)), {}};
        n.Children = subLedgers.value(n.Code);
        ledgers[r.at(1).toInt()].push_back(std::move(n));
    }
    std::vector<ChartNode> groups;
    for (const SqlRow& r :
         RowsSql(db, "SELECT DID, Name FROM " + QuoteName("Default") + " ORDER BY Name")) {
        ChartNode n{ChartLevel::Group, r.at(0).toInt(), TextOf(r.at(1)), {}};
        n.Children = ledgers.value(n.Code);
        groups.push_back(std::move(n));
    }
    return groups;
}

const QStringList& ProtectedNames()
{
    // Built once, on first call. PopupProtectedNames takes the first 23 entries, so the order of
    // this list matters to it.
    static const QStringList names = {AssetsGroupName,
                                      CapitalLiabilitiesGroupName,
                                      IncomeGroupName,
                                      CurrentAssetsLedgerName,
                                      QString(),
                                      StockLedgerName,
                                      InvestmentLedgerName,
                                      LoansAdvancesPluralName,
                                      FixedAssetsLedgerName,
                                      CashSubLedgerName,
                                      DebtorsLedgerName,
                                      CreditorsLedgerName,
                                      DepositsLedgerName,
                                      CurrentLiabilitiesLedgerName,
                                      CapitalAccountLedgerName,
                                      ProvisionsLedgerName,
                                      SavingsFundLedgerName,
                                      AdminExpenseLedgerName,
                                      LongTermLoansLedgerName,
                                      IncomeTaxSubLedgerName,
                                      BankSubLedgerName,
                                      SurplusSavingsSubLedgerName,
                                      ProfitLossName,
                                      LoansGivenSubLedgerName,
                                      InterestIncomeName,
                                      PenaltyIncomeName,
                                      AdminExpenseLedgerName,
                                      StaffExpenseSubLedgerName,
                                      InterestExpenseLedgerName,
                                      RepairExpenseLedgerName,
                                      InternalIncomeLedgerName,
                                      OtherIncomeLedgerName,
                                      LoansAdvancesLedgerName,
                                      FundAccountLedgerName};
    return names;
}

const QStringList& PopupProtectedNames()
{
    // The first 23 entries of ProtectedNames, plus two more names.
    static const QStringList names = ProtectedNames().mid(0, 23)
                                     << LoansAdvancesLedgerName << LoansGivenSubLedgerName;
    return names;
}

bool NotEditable(const QString& name)
{
    // Membership ignores ASCII case.
    return InList(ProtectedNames(), name);
}

bool IsPopupProtected(const QString& name)
{
    return InList(PopupProtectedNames(), name);
}

std::optional<LedgerRow> LoadLedger(const QSqlDatabase& db, int lcode)
{
    // Stock ledgers are filtered out. For them, as for a missing code, the result is empty.
    const auto rows =
        RowsSql(db,
                "SELECT Lcode, DID, Name, Type, SortNo FROM Ledger WHERE Lcode = ? AND "
                "coalesce(Stock, 0) = 0",
                {lcode});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.front();
    return LedgerRow{r.at(0).toInt(), r.at(1).toInt(), TextOf(r.at(2)), TextOf(r.at(3)),
                     Number(r.at(4))};
}

std::optional<SubLedgerRow> LoadSubLedger(const QSqlDatabase& db, int subCode)
{
    const auto rows = RowsSql(db,
                              "SELECT SubCode, LCode, Name, Type, SortNo, AcNum, SubBill, "
                              "Budget, CGS, CareOf, ClaimAc FROM SubLedger WHERE SubCode = ?",
                              {subCode});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.front();
    SubLedgerRow s;
    s.SubCode = r.at(0).toInt();
    s.LCode = r.at(1).toInt();
    s.Name = TextOf(r.at(2));
    s.Type = TextOf(r.at(3));
    s.SortNo = Number(r.at(4));
    s.AcNum = TextOf(r.at(5));
    s.SubBill = IsSet(r.at(6));
    // Budget counts only when stored as exactly 1, unlike the flags read through IsSet.
    s.Budget = !r.at(7).isNull() && r.at(7).toLongLong() == 1;
    s.CGS = IsSet(r.at(8));
    s.CareOf = IsSet(r.at(9));
    s.ClaimAc = IsSet(r.at(10));
    // The bill setting is keyed by the sub-ledger's code in acCode. Without a row, BillRate and
    // NoBPP keep their defaults.
    const auto bill =
        RowsSql(db, "SELECT Rate, NoBPP FROM TblBillSetting WHERE acCode = ?", {subCode});
    if (!bill.empty()) {
        s.BillRate = Number(bill.front().at(0));
        s.NoBPP = static_cast<int>(Number(bill.front().at(1)));
    }
    return s;
}

std::optional<AccountRow> LoadAccount(const QSqlDatabase& db, int accode)
{
    const auto rows = RowsSql(
        db,
        "SELECT Accode, SubCode, Name, Vehicle, ACTYPE, AcNum, Bcom, BillRate, pInfo, Title, "
        "Address, Phone, Remarks, PAN, Bank, BigUnit, SmallUnit, Prate, Srate, MBalance, WB, "
        "Disable, VID, Budget_Dr, Budget_Cr, BigUnitNo, SmallUnitNo FROM Acc WHERE Accode = ?",
        {accode});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.front();
    AccountRow a;
    a.Accode = r.at(0).toInt();
    a.SubCode = r.at(1).toInt();
    a.Name = TextOf(r.at(2));
    // A NULL vehicle reads as EmptyFieldMark, the same mark SaveAccount writes into blanked
    // personal fields.
    a.Vehicle = r.at(3).isNull() ? EmptyFieldMark : r.at(3).toString();
    a.AcType = TextOf(r.at(4));
    // A NULL account number shows as "0".
    a.AcNum = r.at(5).isNull() ? QString("0") : r.at(5).toString();
    // Each of these flags counts only when stored as exactly 1.
    a.Bcom = !r.at(6).isNull() && r.at(6).toLongLong() == 1;
    a.BillRate = Number(r.at(7));
    a.PInfo = !r.at(8).isNull() && r.at(8).toLongLong() == 1;
    a.Title = TextOf(r.at(9));
    a.Address = TextOf(r.at(10));
    a.Phone = TextOf(r.at(11));
    a.Remarks = TextOf(r.at(12));
    a.PAN = TextOf(r.at(13));
    a.Bank = TextOf(r.at(14));
    a.BigUnit = TextOf(r.at(15));
    a.SmallUnit = TextOf(r.at(16));
    a.Prate = Number(r.at(17));
    a.Srate = Number(r.at(18));
    a.MBalance = Number(r.at(19));
    a.WB = !r.at(20).isNull() && r.at(20).toLongLong() == 1;
    a.Disable = !r.at(21).isNull() && r.at(21).toLongLong() == 1;
    // A NULL VID reads as 0.
    a.VID = r.at(22).isNull() ? 0 : r.at(22).toInt();
    a.BudgetDr = Number(r.at(23));
    a.BudgetCr = Number(r.at(24));
    a.BigUnitNo = Number(r.at(25));
    a.SmallUnitNo = Number(r.at(26));
    return a;
}

SaveOutcome SaveLedger(const Session& session, LedgerRow& row, bool editing, QString* refusal)
{
    const QSqlDatabase db = session.MainConnection();
    // Every check and write runs in one transaction. A return before Commit commits nothing.
    Transaction tx(db);
    if (editing && !RowExists(db, "Ledger", "Lcode", row.Lcode))
        return SaveOutcome::NotFound;
    // The name must be unique among ledgers; when editing, the ledger's own row is left out of the
    // test.
    if (NameTaken(db, "Ledger", "Lcode", row.Name, editing ? row.Lcode : -1))
        return SaveOutcome::DuplicateName;
    // The type is copied down to every account of the ledger.
    if (editing &&
        SideRefused(session, ChartLevel::Ledger, row.Lcode, row.Type,
                    "changing the type of its ledger group " + LegacyInMessage(row.Name), refusal))
        return SaveOutcome::SideRefused;
    // Stock is written as 0 on both paths, matching LoadLedger, which loads only non-stock
    // ledgers.
    if (editing) {
        RunSql(db,
               "UPDATE Ledger SET DID = ?, Name = ?, Type = ?, Stock = 0, SortNo = ? "
               "WHERE Lcode = ?",
               {row.DID, row.Name, row.Type, row.SortNo, row.Lcode});
    } else {
        row.Lcode = GetNextId(db, "Ledger", "Lcode");
        RunSql(db,
               "INSERT INTO Ledger (Lcode, DID, Name, Type, Stock, SortNo) "
               "VALUES (?, ?, ?, ?, 0, ?)",
               {row.Lcode, row.DID, row.Name, row.Type, row.SortNo});
    }
    // The type is copied to every sub-ledger and account under the ledger in the same transaction,
    // so the copy commits or fails together with the ledger row.
    RunSql(db, "UPDATE SubLedger SET Type = ? WHERE LCode = ?", {row.Type, row.Lcode});
    RunSql(db,
           "UPDATE Acc SET ACTYPE = ? WHERE SubCode IN "
           "(SELECT SubCode FROM SubLedger WHERE LCode = ?)",
           {row.Type, row.Lcode});
    tx.Commit();
    return SaveOutcome::Saved;
}

SaveOutcome SaveSubLedger(const Session& session, SubLedgerRow& row, bool editing, QString* refusal)
{
    const QSqlDatabase db = session.MainConnection();
    Transaction tx(db);
    if (editing && !RowExists(db, "SubLedger", "SubCode", row.SubCode))
        return SaveOutcome::NotFound;
    if (NameTaken(db, "SubLedger", "SubCode", row.Name, editing ? row.SubCode : -1))
        return SaveOutcome::DuplicateName;
    // The side check runs before anything is written, so a refusal changes nothing.
    if (editing &&
        SideRefused(session, ChartLevel::SubLedger, row.SubCode, row.Type,
                    "changing the type of its ledger " + LegacyInMessage(row.Name), refusal))
        return SaveOutcome::SideRefused;
    // A blank account number is stored as one space, and the row is given that value back.
    const QString acNum = row.AcNum.isEmpty() ? QString(" ") : row.AcNum;
    bool stock = false;
    if (editing) {
        // An edited sub-ledger keeps its own stock flag, while a new one takes its ledger's.
        stock = IsStockFlagSet(db, "SubLedger", "SubCode", row.SubCode);
    } else {
        stock = IsStockFlagSet(db, "Ledger", "Lcode", row.LCode);
        // The new code is first inserted with only its key and ledger. The one UPDATE below then
        // fills the rest on both paths.
        row.SubCode = NextSubLedgerCode(db);
        RunSql(db, "INSERT INTO SubLedger (SubCode, LCode) VALUES (?, ?)",
               {row.SubCode, row.LCode});
    }
    RunSql(db,
           "UPDATE SubLedger SET Name = ?, Type = ?, Stock = ?, SubBill = ?, Budget = ?, CGS = ?, "
           "CareOf = ?, SortNo = ?, ClaimAc = ?, AcNum = ? WHERE SubCode = ?",
           {row.Name, row.Type, stock ? 1 : 0, row.SubBill ? 1 : 0, row.Budget ? 1 : 0,
            row.CGS ? 1 : 0, row.CareOf ? 1 : 0, row.SortNo, row.ClaimAc ? 1 : 0, acNum,
            row.SubCode});
    row.AcNum = acNum;
    // The bill-pad row.
    if (!row.SubBill) {
        // Turning bills off removes the sub-ledger's bill-pad row.
        RunSql(db, "DELETE FROM TblBillSetting WHERE acCode = ?", {row.SubCode});
    } else if (RunSql(db, "SELECT 1 FROM TblBillSetting WHERE acCode = ?", {row.SubCode}).next()) {
        // The bill-pad row takes the sub-ledger's name as its bill name.
        RunSql(db, "UPDATE TblBillSetting SET billname = ?, Rate = ?, NoBPP = ? WHERE acCode = ?",
               {row.Name, row.BillRate, row.NoBPP, row.SubCode});
    } else {
        // A new bill-pad row gets its own BillID from GetNextId.
        RunSql(db,
               "INSERT INTO TblBillSetting (BillID, acCode, billname, Rate, NoBPP) "
               "VALUES (?, ?, ?, ?, ?)",
               {GetNextId(db, "TblBillSetting", "BillID"), row.SubCode, row.Name, row.BillRate,
                row.NoBPP});
    }
    // The sub-ledger's type goes to all its accounts in the same transaction.
    RunSql(db, "UPDATE Acc SET ACTYPE = ? WHERE SubCode = ?", {row.Type, row.SubCode});
    tx.Commit();
    return SaveOutcome::Saved;
}

SaveOutcome SaveAccount(const Session& session, AccountRow& row, bool editing, QString* refusal)
{
    const QSqlDatabase db = session.MainConnection();
    {
        // The transaction lives only in this block, so it commits before the secondary database is
        // written.
        Transaction tx(db);
        if (editing && !RowExists(db, "Acc", "Accode", row.Accode))
            return SaveOutcome::NotFound;
        if (NameTaken(db, "Acc", "Accode", row.Name, editing ? row.Accode : -1))
            return SaveOutcome::DuplicateName;
        // Checked with the new type. The refusal's words name the sub-ledger the account would be
        // in.
        if (editing && SideRefused(session, ChartLevel::Account, row.Accode, row.AcType,
                                   "moving it to the ledger " +
                                       LegacyInMessage(GetSubLedgerName(db, row.SubCode)),
                                   refusal))
            return SaveOutcome::SideRefused;
        if (!editing) {
            // New codes come from NextAccountCode, above every code that any table or mapping
            // holds.
            row.Accode = NextAccountCode(db);
            RunSql(db, "INSERT INTO Acc (Accode, SubCode) VALUES (?, ?)",
                   {row.Accode, row.SubCode});
        }
        // Without personal info, every personal field is overwritten with EmptyFieldMark.
        if (!row.PInfo) {
            row.Title = row.Address = row.Phone = row.Remarks = row.PAN = row.Bank = EmptyFieldMark;
        }
        // A blank account number is stored as one space, as for sub-ledgers.
        if (row.AcNum.isEmpty())
            row.AcNum = " ";
        const QString group = GetSubLedgerName(db, row.SubCode);
        // WB is kept only in the Cash or Bank sub-ledger. Anywhere else it is saved as off.
        row.WB = row.WB && (group == CashSubLedgerName || group == BankSubLedgerName);
        bool stock = false;
        // Unit and rate columns are written only for stock or fixed-asset sub-ledgers. Other
        // accounts leave those columns untouched and are saved with the stock flag off.
        if (IsStockOrFixedSubLedger(db, row.SubCode)) {
            stock = IsStockFlagSet(db, "SubLedger", "SubCode", row.SubCode);
            // What the user left as loaded is not written: it stays as it stands now.
            const AccountRow::Kept kept = editing ? row.LeftAsLoaded : AccountRow::Kept{};
            QStringList sets;
            SqlParams params;
            // Adds "column = ?" and its value only when write is true, so the placeholders and
            // values stay in step.
            const auto set = [&](bool write, const char* column, const QVariant& value) {
                if (write) {
                    sets << QString("%1 = ?").arg(column);
                    params << value;
                }
            };
            set(!kept.SmallUnit, "SmallUnit", row.SmallUnit);
            set(!kept.BigUnit, "BigUnit", row.BigUnit);
            set(!editing, "BigUnitNo", row.BigUnitNo);
            set(!editing, "SmallUnitNo", row.SmallUnitNo);
            set(!kept.Prate, "Prate", row.Prate);
            set(!kept.Srate, "Srate", row.Srate);
            // Example: editing with only Prate kept gives "UPDATE Acc SET SmallUnit = ?, BigUnit =
            // ?, Srate = ? WHERE Accode = ?". The unit numbers are written only for new accounts,
            // and the code is appended last for the WHERE placeholder. When everything is kept, no
            // statement runs.
            if (!sets.isEmpty())
                RunSql(db, "UPDATE Acc SET " + sets.join(", ") + " WHERE Accode = ?",
                       params << row.Accode);
        }
        // The main update runs on both paths. AFB is reset to 0 on every save.
        RunSql(db,
               "UPDATE Acc SET SubCode = ?, pInfo = ?, Title = ?, Address = ?, Phone = ?, "
               "Remarks = ?, PAN = ?, Bank = ?, Name = ?, Vehicle = ?, ACTYPE = ?, Stock = ?, "
               "Bcom = ?, AcNum = ?, BillRate = ?, MBalance = ?, WB = ?, AFB = 0, Disable = ?, "
               "VID = ? WHERE Accode = ?",
               {row.SubCode,      row.PInfo ? 1 : 0,   row.Title,    row.Address,
                row.Phone,        row.Remarks,         row.PAN,      row.Bank,
                row.Name,         row.Vehicle,         row.AcType,   stock ? 1 : 0,
                row.Bcom ? 1 : 0, row.AcNum,           row.BillRate, row.MBalance,
                row.WB ? 1 : 0,   row.Disable ? 1 : 0, row.VID,      row.Accode});
        tx.Commit();
    }
    // Runs after the commit and outside it, so if it throws, the account is already saved. The
    // member row with the account's VID takes the account's code.
    if (session.HasSecondaryDatabase) {
        RunSql(session.SecondaryConnection(),
               "UPDATE Tbl_Vehicle_MemberInfo SET acode = ? WHERE VID = ?", {row.Accode, row.VID});
    }
    return SaveOutcome::Saved;
}

bool AccountNameTaken(const QSqlDatabase& db, const QString& name, int ownCode)
{
    return NameTaken(db, "Acc", "Accode", name, ownCode);
}

QString RefusalMessage(DeleteRefusal refusal)
{
    // NamedElsewhere and None give an empty text. The words for a row named elsewhere come from
    // the reference checks.
    switch (refusal) {
    case DeleteRefusal::HasSubLedgers:
        return "Could not delete because related subledger found for this ledger item.";
    case DeleteRefusal::HasAccounts:
        return "Could not delete because related account found for this sub ledger item.";
    case DeleteRefusal::HasTransactions:
        return "Could not delete because related transaction found for this account item.";
    case DeleteRefusal::NamedElsewhere:
    case DeleteRefusal::None:
        break;
    }
    return QString();
}

namespace {

DeleteRefusal CheckDeleteRow(const QSqlDatabase& db, ChartLevel level, int code, QString* words)
{
    switch (level) {
    case ChartLevel::Ledger:
        // A ledger is refused only while it has sub-ledgers.
        return RunSql(db, "SELECT 1 FROM SubLedger WHERE LCode = ?", {code}).next()
                   ? DeleteRefusal::HasSubLedgers
                   : DeleteRefusal::None;
    case ChartLevel::SubLedger:
        // Accounts are checked before other references, so their message is the one given.
        if (RunSql(db, "SELECT 1 FROM Acc WHERE SubCode = ?", {code}).next())
            return DeleteRefusal::HasAccounts;
        if (QString named = SubLedgerNamedElsewhere(db, code); !named.isEmpty()) {
            if (words)
                *words = named;
            return DeleteRefusal::NamedElsewhere;
        }
        return DeleteRefusal::None;
    case ChartLevel::Account: {
        // Each side's sum on its own: lines that debit and credit equal amounts still refuse.
        if (const AccountLineSums sums = ReadAccountLineSums(db, code);
            !sums.Debit.IsZero() || !sums.Credit.IsZero())
            return DeleteRefusal::HasTransactions;
        // Nor while another row names it: the rows it would leave behind under its code.
        if (QString named = AccountNamedElsewhere(db, code); !named.isEmpty()) {
            if (words)
                *words = named;
            return DeleteRefusal::NamedElsewhere;
        }
        return DeleteRefusal::None;
    }
    // Groups are never refused here, and DeleteChartRow deletes nothing for them.
    case ChartLevel::Group:
        break;
    }
    return DeleteRefusal::None;
}

} // namespace

DeleteRefusal CheckDelete(const QSqlDatabase& db, ChartLevel level, int code, QString* words)
{
    const DeleteRefusal refusal = CheckDeleteRow(db, level, code, words);
    // The fixed message overwrites words, except for NamedElsewhere, whose words were already
    // written. None writes an empty text.
    if (words && refusal != DeleteRefusal::NamedElsewhere)
        *words = RefusalMessage(refusal);
    return refusal;
}

DeleteRefusal DeleteChartRow(Session& session, ChartLevel level, int code, QString* words)
{
    const QSqlDatabase db = session.MainConnection();
    // Accounts are checked and deleted while holding the posting lock that postings also take, so
    // the check and the delete run under one lock.
    if (level == ChartLevel::Account) {
        PostingLock lock(session);
        const DeleteRefusal refusal = CheckDelete(db, level, code, words);
        if (refusal != DeleteRefusal::None)
            return refusal;
        RunSql(db, "DELETE FROM Acc WHERE Accode = ?", {code});
        // The account's loan set-up and schedule are deleted with it, which is why
        // AccountNamedElsewhere does not refuse for them.
        RunSql(db, "DELETE FROM Amortization WHERE Accode = ?", {code});
        RunSql(db, "DELETE FROM AmDetails WHERE Accode = ?", {code});
        lock.Commit();
        return DeleteRefusal::None;
    }
    // Groups are neither checked nor deleted, and report None.
    if (level == ChartLevel::Group)
        return DeleteRefusal::None;
    // Ledgers and sub-ledgers take only a transaction, not the posting lock.
    Transaction tx(db);
    const DeleteRefusal refusal = CheckDelete(db, level, code, words);
    if (refusal != DeleteRefusal::None)
        return refusal;
    if (level == ChartLevel::Ledger)
        RunSql(db, "DELETE FROM Ledger WHERE Lcode = ?", {code});
    else
        RunSql(db, "DELETE FROM SubLedger WHERE SubCode = ?", {code});
    tx.Commit();
    return DeleteRefusal::None;
}

QStringList ListLedger(const QSqlDatabase& db, const QString& level, const QString& prefix)
{
    QString table;
    // The letter names the level being edited, and the list holds its possible parents. "A"
    // (account) lists sub-ledgers, "S" lists ledgers, "L" lists groups; any other letter gives an
    // empty list.
    if (level == "A")
        table = "SubLedger";
    else if (level == "S")
        table = "Ledger";
    else if (level == "L")
        table = "Default";
    else
        return {};
    // The prefix condition is built for the Name column's width in the chosen table.
    const SqlCondition begins = BeginsWith("Name", ColumnWidth(table, "Name"), prefix);
    QStringList names;
    for (const SqlRow& r : RowsSql(
             db, "SELECT Name FROM " + QuoteName(table) + " WHERE " + begins.Sql + " ORDER BY Name",
             {begins.Value}))
        names << TextOf(r.at(0));
    return names;
}

int GetSubLedgerCodeNoCase(const QSqlDatabase& db, const QString& name)
{
    // Scans every sub-ledger in code order, so among names that differ only in case the lowest
    // code wins. 0 means none matched.
    for (const SqlRow& r : RowsSql(db, "SELECT SubCode, Name FROM SubLedger ORDER BY SubCode")) {
        if (EqualsNoCase(TextOf(r.at(1)), name))
            return r.at(0).toInt();
    }
    return 0;
}

QStringList LoadUnits(const QSqlDatabase& db)
{
    QStringList units;
    // Units come in their sn order.
    for (const SqlRow& r : RowsSql(db, "SELECT Name FROM tblunit ORDER BY sn"))
        units << TextOf(r.at(0));
    return units;
}

namespace {
// The members' table is not in the office catalogue: its texts are taken to be no wider than
// the widest short text column.
constexpr int kVehicleNoWidth = 255;

std::optional<Member> FirstMember(const QSqlDatabase& secondary, const QString& where,
                                  const QVariant& value)
{
    // where carries one placeholder, bound to value. With several matches, the first row returned
    // is taken.
    const auto rows = RowsSql(
        secondary, "SELECT VID, Vehicle_No, Owner_Name FROM Tbl_Vehicle_MemberInfo WHERE " + where,
        {value});
    if (rows.empty())
        return std::nullopt;
    return Member{rows.front().at(0).toInt(), rows.front().at(1).toString(),
                  rows.front().at(2).toString()};
}
} // namespace

QStringList MemberVehiclesBeginningWith(const QSqlDatabase& secondary, const QString& prefix)
{
    // The width comes from kVehicleNoWidth, since this table is not in the catalogue.
    const SqlCondition begins = BeginsWith("Vehicle_No", kVehicleNoWidth, prefix);
    QStringList names;
    // Sorted by PlateNo, not by the vehicle number itself.
    for (const SqlRow& row : RowsSql(secondary,
                                     "SELECT Vehicle_No FROM Tbl_Vehicle_MemberInfo WHERE " +
                                         begins.Sql + " ORDER BY PlateNo",
                                     {begins.Value}))
        names << row.at(0).toString();
    return names;
}

std::optional<Member> MemberByVehicle(const QSqlDatabase& secondary, const QString& vehicleNo)
{
    return FirstMember(secondary, "Vehicle_No = ?", vehicleNo);
}

std::optional<Member> MemberById(const QSqlDatabase& secondary, int vid)
{
    return FirstMember(secondary, "VID = ?", vid);
}

std::optional<Member> MemberNamedBy(const QSqlDatabase& secondary, const QString& text)
{
    // Blank or space-only text finds no member, and no query is run.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const QStringList vehicles = MemberVehiclesBeginningWith(secondary, text);
    const qsizetype named = ListedItemNamed(text, vehicles);
    // A negative index from ListedItemNamed means no listed vehicle was picked. Otherwise that
    // vehicle's member is read again by its number.
    return named < 0 ? std::nullopt : MemberByVehicle(secondary, vehicles[named]);
}
