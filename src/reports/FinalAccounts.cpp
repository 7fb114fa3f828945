// The final accounts of the older design, on queries made per read.
#include "reports/FinalAccounts.h"

#include "admin/BranchLines.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "inventory/InventoryKinds.h"
#include "layout/ListReport.h"
#include "layout/ReportPrint.h"
#include "layout/ReportTexts.h"
#include "vouchers/VoucherKinds.h"

#include <QHash>

#include <stdexcept>

namespace {

// Type codes matched against Acc.ACTYPE, SubLedger.Type and Ledger.Type. "Dr" and "Cr" are the
// statuses ReadPlAc gives a row by which side is larger. "Balance" is the tag under which
// ShowProfitLoss stores its net result in GrossResult instead of printing.
const QString kProfitLossType = QStringLiteral("PL");
const QString kTradingType = QStringLiteral("TR");
const QString kBalanceSheetType = QStringLiteral("BS");
const QString kClosingLedgerType = QStringLiteral("CL");
const QString kDebitStatus = QStringLiteral("Dr");
const QString kCreditStatus = QStringLiteral("Cr");
const QString kBalanceTag = QStringLiteral("Balance");
// Voucher types that GetGrossProfitToDate and GetProfitToDate count on both sides: their debits
// join the purchases and their credits join the sales.
const QString kDistributionType = QStringLiteral("Distribution");
const QString kClaimType = QStringLiteral("Claim");

// Captions that ShowProfitLoss prints beside the gross and net results; SheetRecords passes them
// through as given.
const QString kGrossProfitCaption = QStringLiteral("s'n clws cfo ;f/]sf]");
const QString kGrossLossCaption = QStringLiteral("s'n Go'g cfo ;f/]sf]");
const QString kNetLossCaption = QStringLiteral("v'b Go'g cfo jf;nftdf ;f/]sf]");
const QString kNetProfitCaption = QStringLiteral("v'b clws cfo jf;nftdf ;f/]sf]");
const QString kClosingBalanceCaption = QStringLiteral("Closing Balance");
// Prefix that sets each closing ledger's name apart under the "Closing Balance" caption in
// ShowFinalAccounts.
const QString kClosingLedgerMark = QStringLiteral("  M");

// "pl_ac" at each level: the groups' code and name, over the rows of the profit-and-loss
// accounts (by the account's, sub-ledger's or ledger's type), in name order. %1 is where the
// per-branch form puts its condition.
const QHash<QString, QString>& PlAcLevels()
{
    // Built once on first use. Each query binds the type at its "?" before the %1 branch
    // condition, so the type must be the first value in the parameters. "Default" goes through
    // QuoteName because DEFAULT is an SQL keyword.
    static const QHash<QString, QString> levels = {
        {"Account", "SELECT Master.Code AS Code, Acc.Name AS Name, sum(Master.Debit) AS SumDr, "
                    "sum(Master.Credit) AS SumCr FROM Acc INNER JOIN Master ON Acc.Accode = "
                    "Master.Code WHERE Acc.ACTYPE = ?%1 GROUP BY Master.Code, Acc.Name"},
        {"Subledger",
         "SELECT Acc.SubCode AS Code, SubLedger.Name AS Name, sum(Master.Debit) AS SumDr, "
         "sum(Master.Credit) AS SumCr FROM SubLedger INNER JOIN Acc ON Acc.SubCode = "
         "SubLedger.SubCode INNER JOIN Master ON Acc.Accode = Master.Code WHERE SubLedger.Type "
         "= ?%1 GROUP BY Acc.SubCode, SubLedger.Name"},
        {"Ledger", "SELECT Ledger.Lcode AS Code, Ledger.Name AS Name, sum(Master.Debit) AS SumDr, "
                   "sum(Master.Credit) AS SumCr FROM Ledger INNER JOIN SubLedger ON Ledger.Lcode "
                   "= SubLedger.LCode INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode INNER "
                   "JOIN Master ON Acc.Accode = Master.Code WHERE Ledger.Type = ?%1 GROUP BY "
                   "Ledger.Lcode, Ledger.Name"},
        {"Group", "SELECT g.DID AS Code, g.Name AS Name, sum(Master.Debit) AS SumDr, "
                  "sum(Master.Credit) AS SumCr FROM " +
                      QuoteName("Default") +
                      " g INNER JOIN Ledger ON g.DID = Ledger.DID INNER JOIN SubLedger ON "
                      "Ledger.Lcode = SubLedger.LCode INNER JOIN Acc ON SubLedger.SubCode = "
                      "Acc.SubCode INNER JOIN Master ON Acc.Accode = Master.Code WHERE "
                      "Ledger.Type = ?%1 GROUP BY g.DID, g.Name"}};
    return levels;
}

// "pl_ac" of the final accounts sheet: every ledger's sums, its type with them, but the
// ledgers of type "CL". A row's ledger is found through its account and sub-ledger.
const QString kSheetPlAc =
    QStringLiteral("SELECT Ledger.Lcode AS Code, Ledger.Name AS Name, sum(Master.Debit) AS SumDr, "
                   "sum(Master.Credit) AS SumCr, Ledger.Type AS Type FROM Ledger INNER JOIN "
                   "SubLedger ON Ledger.Lcode = SubLedger.LCode INNER JOIN Acc ON "
                   "SubLedger.SubCode = Acc.SubCode INNER JOIN Master ON Acc.Accode = Master.Code "
                   "WHERE Ledger.Type <> ?%1 GROUP BY Ledger.Lcode, Ledger.Name, Ledger.Type");

// The branch's lines (the head office's also those of no listed branch: BranchLines), or every
// line without a branch.
QString BranchCondition(const QSqlDatabase& db, const std::optional<int>& branch, SqlParams& params)
{
    // No branch gives an empty condition, so the query keeps the lines of every branch.
    if (!branch)
        return {};
    return BranchLinesOf(db, *branch).Condition("Master.Bid", params);
}

// The debits and credits of the stock items' rows by account type and voucher type.
class StockClasses {
public:
    StockClasses(const QSqlDatabase& db, const std::optional<int>& branch,
                 const std::optional<QString>& upTo)
    {
        // BranchCondition appends the branch's values to params before the date is added, matching
        // the order of the placeholders in the text.
        SqlParams params;
        QString sql =
            "SELECT Acc.ACTYPE, Master.Vtype, sum(Master.Debit), sum(Master.Credit) "
            "FROM Acc INNER JOIN Master ON Acc.Accode = Master.Code WHERE Acc.Stock <> 0" +
            BranchCondition(db, branch, params);
        if (upTo) {
            sql += " AND Master.Date <= ?";
            params << *upTo;
        }
        // One row per pair of account type and voucher type. Balance and Sum then filter these
        // rows in memory instead of querying again.
        for (const SqlRow& r : RowsSql(db, sql + " GROUP BY Acc.ACTYPE, Master.Vtype", params))
            rows_.push_back(
                {r.at(0).toString(), r.at(1).toString(), AmountOf(r.at(2)), AmountOf(r.at(3))});
    }

    // |Dr - Cr| of the rows of the voucher type, of the balance-sheet items only or of all.
    Money Balance(const QString& vtype, bool balanceSheetOnly) const
    {
        // Nets the debits against the credits before dropping the sign. For example, debits 100
        // and credits 300 give 200, the same as debits 300 and credits 100.
        Money dr, cr;
        for (const Row& r : rows_)
            if (r.Vtype == vtype && (!balanceSheetOnly || r.AcType == kBalanceSheetType)) {
                dr += r.Dr;
                cr += r.Cr;
            }
        return (dr - cr).Abs();
    }
    // The debits (or credits) of the rows of the voucher types.
    Money Sum(const QStringList& vtypes, bool balanceSheetOnly, bool debits) const
    {
        // Unlike Balance, adds only one side, so debits and credits of the same voucher types can
        // be counted on different sides of the trading account.
        Money sum;
        for (const Row& r : rows_)
            if (vtypes.contains(r.Vtype) && (!balanceSheetOnly || r.AcType == kBalanceSheetType))
                sum += debits ? r.Dr : r.Cr;
        return sum;
    }

private:
    // AcType lets the balance-sheet-only sums keep just the items whose account type is "BS".
    struct Row {
        QString AcType;
        QString Vtype;
        Money Dr;
        Money Cr;
    };
    std::vector<Row> rows_;
};

// The trading accounts' balances, by account name and voucher type: the sum of the debit
// balances and that of the credit balances.
struct TradingBalances {
    Money Debit;
    Money Credit;
};

TradingBalances ReadTradingBalances(const QSqlDatabase& db, const std::optional<int>& branch,
                                    const std::optional<QString>& upTo)
{
    // The trading type is the first value because its "?" comes before the branch condition's
    // placeholders.
    SqlParams params{kTradingType};
    QString sql = "SELECT sum(Master.Debit), sum(Master.Credit) FROM Acc INNER JOIN Master ON "
                  "Acc.Accode = Master.Code WHERE Acc.ACTYPE = ?" +
                  BranchCondition(db, branch, params);
    if (upTo) {
        sql += " AND Master.Date <= ?";
        params << *upTo;
    }
    TradingBalances b;
    // Netted per account name and voucher type. For example, a group with debits 500 and credits
    // 200 adds 300 to Debit. An equal group adds zero to Credit.
    for (const SqlRow& r : RowsSql(db, sql + " GROUP BY Acc.Name, Master.Vtype", params)) {
        const Money dr = AmountOf(r.at(0));
        const Money cr = AmountOf(r.at(1));
        if (dr > cr)
            b.Debit += dr - cr;
        else
            b.Credit += cr - dr;
    }
    return b;
}

// A record of a two-sided sheet; an amount that is missing prints a blank.
struct SheetRecord {
    // Particular and Amount form the left half, Particular1 and Amount1 the right half.
    // ShowProfitLoss uses a set Amount1 to tell that a record's right side is taken.
    QString Particular;
    std::optional<QString> Amount;
    QString Particular1;
    std::optional<QString> Amount1;
};

void SetLeft(SheetRecord& r, const QString& name, Money amount)
{
    r.Particular = name;
    r.Amount = AmountText(amount);
}

void SetRight(SheetRecord& r, const QString& name, Money amount)
{
    r.Particular1 = name;
    r.Amount1 = AmountText(amount);
}

ReportRecordSet SheetRecords(const std::vector<SheetRecord>& records)
{
    ReportRecordSet set(kTwoSidedFields);
    // An empty particular or the text "None" prints as the blank cell, the same as a missing
    // amount.
    const auto text = [](const QString& t) { return t.isEmpty() || t == "None" ? kBlankCell : t; };
    for (const SheetRecord& r : records)
        set.AddRow({text(r.Particular), r.Amount.value_or(kBlankCell), text(r.Particular1),
                    r.Amount1.value_or(kBlankCell)});
    return set;
}

PreparedPrint SheetPrint(TwoSidedSheet sheet, const std::vector<SheetRecord>& records)
{
    PreparedPrint print;
    print.Layout = TwoSidedLayout(sheet);
    print.Records = SheetRecords(records);
    return print;
}

} // namespace

FinalAccounts::FinalAccounts(const QSqlDatabase& db, bool mergeAllBranches, int branchId)
    : db_(db), mergeAllBranches_(mergeAllBranches), branchId_(branchId)
{
}

std::optional<int> FinalAccounts::BranchOfVariant() const
{
    // Merging all branches gives no branch, and BranchCondition then adds no condition.
    if (mergeAllBranches_)
        return std::nullopt;
    return branchId_;
}

bool FinalAccounts::CheckTrialTag() const
{
    // True only for the two trial tags "Trial" and "ldtrial".
    return FinalAccountsTag == "Trial" || FinalAccountsTag == "ldtrial";
}

std::vector<PlAcRow> FinalAccounts::ReadPlAc() const
{
    // ShowProfitLoss or ShowFinalAccounts must choose the query first. An unknown level in
    // ShowProfitLoss leaves it unset, and this throws.
    if (!plAc_)
        throw std::logic_error("pl_ac has not been chosen");
    // The sheet's query excludes the closing ledgers with "<> ?" and so takes "CL". The level
    // queries select the profit-and-loss type with "= ?".
    SqlParams params{plAc_->WithType ? kClosingLedgerType : kProfitLossType};
    // The branch condition fills %1 and appends its values after the type, so the parameters
    // follow the order of the placeholders.
    const QString select = plAc_->Sql.arg(BranchCondition(db_, plAc_->Branch, params));
    const QString columns =
        plAc_->WithType ? "Code, Name, SumDr, SumCr, Type" : "Code, Name, SumDr, SumCr";
    std::vector<PlAcRow> rows;
    for (const SqlRow& r : RowsSql(db_,
                                   "WITH pl_ac AS (" + select + ") SELECT " + columns +
                                       " FROM pl_ac ORDER BY Name, Code",
                                   params)) {
        PlAcRow row{.Code = r.at(0).toInt(),
                    .Name = r.at(1).toString(),
                    .SumDr = AmountOf(r.at(2)),
                    .SumCr = AmountOf(r.at(3))};
        // The profit-and-loss levels list only the groups whose balance is not zero.
        if (!plAc_->WithType && row.SumDr == row.SumCr)
            continue;
        // The balance is the unsigned difference and the status records its side. For example,
        // SumDr 500 and SumCr 200 give Balance 300 with status "Dr". Equal sums get status "Dr",
        // which only the sheet's query keeps.
        row.Balance = (row.SumCr - row.SumDr).Abs();
        row.Status = row.SumCr > row.SumDr ? kCreditStatus : kDebitStatus;
        if (plAc_->WithType)
            row.Type = r.at(4).toString();
        rows.push_back(row);
    }
    return rows;
}

Money FinalAccounts::SideSum(const QString& status) const
{
    Money sum;
    // Each call reads pl_ac afresh, so GetNetProfitFrom runs the query twice.
    for (const PlAcRow& r : ReadPlAc())
        if (r.Status == status)
            sum += r.Balance;
    return sum;
}

Money FinalAccounts::GetNetProfit() const
{
    return GetNetProfitFrom(GrossResult);
}

Money FinalAccounts::GetNetProfitFrom(Money gross) const
{
    // For example, gross 1000, credit balances 200 and debit balances 500 give 700.
    return gross + SideSum(kCreditStatus) - SideSum(kDebitStatus);
}

void FinalAccounts::SumDebitCredit(const std::vector<TrialRecord>& trialRecords)
{
    // Adds to whatever SideTotals already hold, so repeated calls accumulate; SideDifference is
    // taken from the running totals.
    for (const TrialRecord& r : trialRecords) {
        SideTotals[0] += r.SumOfDebit;
        SideTotals[1] += r.SumOfCredit;
    }
    SideDifference = (SideTotals[1] - SideTotals[0]).Abs();
}

Money FinalAccounts::GetCreditSideResult(Money debitTotal) const
{
    // Only a gross profit counts on the credit side. For example, GrossResult 1000, credit
    // balances 300 and debitTotal 1500 give -200, which ShowProfitLoss prints as a net loss of
    // 200.
    const Money gross = GrossResult > Money() ? GrossResult : Money();
    return SideSum(kCreditStatus) + gross - debitTotal;
}

Money FinalAccounts::GetDebitSideResult(Money creditTotal) const
{
    // Only a gross loss counts, turned positive, on the debit side. A negative result means the
    // credit total exceeds it and is printed as a net profit.
    const Money gross = GrossResult < Money() ? -GrossResult : Money();
    return SideSum(kDebitStatus) + gross - creditTotal;
}

PreparedPrint FinalAccounts::ShowProfitLoss(const QString& level)
{
    // Cleared first, so a level not in PlAcLevels leaves no query and ReadPlAc throws instead of
    // reusing the previous one.
    plAc_.reset();
    GrossResult = GetGrossProfit();
    // The gross result is computed before the level is looked up. GetGrossProfit leaves
    // closingStock_ set and overwrites TotalDr and TotalCr, which are reset just after.
    if (const auto found = PlAcLevels().constFind(level); found != PlAcLevels().cend())
        plAc_ = PlAcQuery{*found, false, BranchOfVariant()};
    TotalDr = TotalCr = Money();
    std::vector<SheetRecord> records(1);
    // Record 0 always holds the gross result: a profit on its right side, a loss turned positive
    // on its left. Both feed the side totals.
    if (GrossResult >= Money()) {
        SetRight(records[0], kGrossProfitCaption, GrossResult);
        TotalCr += GrossResult;
    } else {
        SetLeft(records[0], kGrossLossCaption, -GrossResult);
        TotalDr -= GrossResult;
    }
    const std::vector<PlAcRow> rows = ReadPlAc();
    for (const PlAcRow& r : rows)
        if (r.Status == kDebitStatus) {
            SetLeft(records.emplace_back(), r.Name, r.Balance);
            TotalDr += r.Balance;
        }
    // Computed from the debit side alone, before any credit balance is placed, so the net loss
    // takes the right side of a record of its own.
    if (const Money net = GetCreditSideResult(TotalDr); net < Money()) {
        SetRight(records.emplace_back(), kNetLossCaption, -net);
        // Under the "Balance" tag nothing is printed. GrossResult keeps the net, negative for a
        // loss, for the caller to read.
        if (FinalAccountsTag == kBalanceTag) {
            GrossResult = net;
            return {};
        }
    }
    // The credit balances go on the right from the second record on, past a right side that
    // the net loss already holds.
    size_t next = 1;
    for (const PlAcRow& r : rows) {
        if (r.Status != kCreditStatus)
            continue;
        // Skips records whose right side is already taken, such as the net-loss record. Without
        // this, a credit balance would overwrite that record's right side.
        while (next < records.size() && records[next].Amount1)
            ++next;
        if (next == records.size())
            records.emplace_back();
        SetRight(records[next++], r.Name, r.Balance);
        TotalCr += r.Balance;
    }
    // TotalCr now holds the gross profit and every credit balance. A negative result is the amount
    // by which the credits exceed the debits, so it is printed as a net profit turned positive.
    if (const Money net = GetDebitSideResult(TotalCr); net < Money()) {
        SetLeft(records.emplace_back(), kNetProfitCaption, -net);
        if (FinalAccountsTag == kBalanceTag) {
            GrossResult = -net;
            return {};
        }
    }
    // The "Balance" tag reaches this point only when neither net result was found. It is cleared
    // and nothing is printed.
    if (FinalAccountsTag == kBalanceTag) {
        FinalAccountsTag.clear();
        return {};
    }
    PreparedPrint print = SheetPrint(TwoSidedSheet::ProfitLoss, records);
    // The footer's two sum boxes total the left and right amount columns of the records.
    print.Layout.BindField("Function1", "Amount");
    print.Layout.BindField("Function2", "Amount1");
    return print;
}

Money FinalAccounts::GetGrossProfit()
{
    const std::optional<int> branch = BranchOfVariant();
    // Must be set before GetProfit calls GetClosingStockTotal, which throws otherwise. Here it
    // takes no date limit and the chosen branch.
    closingStock_ = ClosingStockQuery{std::nullopt, branch};
    TotalDr = TotalCr = Money();
    const StockClasses stock(db_, branch, std::nullopt);
    // Debit side: opening stock plus purchases minus purchase returns, of balance-sheet stock
    // items only, plus the trading accounts' debit balances.
    TotalDr = stock.Balance(kOpeningBalanceType, true) + stock.Balance(kPurchaseType, true) -
              stock.Balance(kPurchaseReturnType, true) +
              ReadTradingBalances(db_, branch, std::nullopt).Debit;
    return GetProfit(TotalDr);
}

Money FinalAccounts::GetProfit(Money debitTotal)
{
    const StockClasses stock(db_, std::nullopt, std::nullopt);
    // Credit side: closing stock plus sales minus sales returns of stock items of every account
    // type, plus the trading credit balances. The result is this total minus debitTotal, so a loss
    // is negative.
    TotalCr = GetClosingStockTotal() + stock.Balance(kSalesType, false) -
              stock.Balance(kSalesReturnType, false) +
              ReadTradingBalances(db_, std::nullopt, std::nullopt).Credit;
    return TotalCr - debitTotal;
}

Money FinalAccounts::GetGrossProfitToDate(const QString& date)
{
    // The closing stock is read up to the date, inclusive by "<=", for the chosen branch.
    closingStock_ = ClosingStockQuery{date, BranchOfVariant()};
    const StockClasses stock(db_, std::nullopt, date);
    // Uses one-sided Sum instead of Balance: the debits of purchases, distributions, claims and
    // sales returns go to the debit side, without netting against their credits.
    TotalDr = stock.Balance(kOpeningBalanceType, true) +
              stock.Sum({kPurchaseType, kDistributionType, kClaimType}, true, true) +
              stock.Sum({kSalesReturnType}, true, true) +
              ReadTradingBalances(db_, std::nullopt, date).Debit;
    return GetProfitToDate(TotalDr, date);
}

Money FinalAccounts::GetProfitToDate(Money debitTotal, const QString& date)
{
    const StockClasses stock(db_, std::nullopt, date);
    // The credits of sales, distributions, claims and purchase returns go to the credit side. Each
    // voucher type's debits and credits thus land on opposite sides.
    TotalCr = GetClosingStockTotal() +
              stock.Sum({kSalesType, kDistributionType, kClaimType}, false, false) +
              stock.Sum({kPurchaseReturnType}, false, false) +
              ReadTradingBalances(db_, std::nullopt, date).Credit;
    return TotalCr - debitTotal;
}

Money FinalAccounts::GetClosingStockTotal() const
{
    // GetGrossProfit or GetGrossProfitToDate must run first, since they choose the branch and date
    // limit.
    if (!closingStock_)
        throw std::logic_error("Closing Stock has not been chosen");
    SqlParams params;
    QString sql = "SELECT Acc.Prate, sum(Master.PQty), sum(Master.SQty) FROM Acc INNER JOIN "
                  "Master ON Acc.Accode = Master.Code WHERE Acc.Stock <> 0" +
                  BranchCondition(db_, closingStock_->Branch, params);
    if (closingStock_->UpTo) {
        sql += " AND Master.Date <= ?";
        params << *closingStock_->UpTo;
    }
    // Per purchase rate: the quantity held times the rate; a missing figure adds nothing.
    double total = 0;
    // Groups by purchase rate and adds the quantity held times the rate. For example, rate 20 with
    // 50 bought and 30 sold adds 400. A row with any null figure adds nothing.
    for (const SqlRow& r : RowsSql(db_, sql + " GROUP BY Acc.Prate", params))
        if (!r.at(0).isNull() && !r.at(1).isNull() && !r.at(2).isNull())
            total += (r.at(1).toDouble() - r.at(2).toDouble()) * r.at(0).toDouble();
    // The total is summed as a double and turned into Money only once, at the end.
    return Money::FromRupeesChecked(total);
}

Money FinalAccounts::GetStock() const
{
    return GetClosingStockTotal();
}

Money FinalAccounts::GetSAccount() const
{
    const StockClasses stock(db_, std::nullopt, std::nullopt);
    // Counts balance-sheet stock items only, with sales returns subtracted from sales.
    return stock.Balance(kSalesType, true) - stock.Balance(kSalesReturnType, true);
}

Money FinalAccounts::GetPAccount() const
{
    const StockClasses stock(db_, std::nullopt, std::nullopt);
    return stock.Balance(kPurchaseType, true) - stock.Balance(kPurchaseReturnType, true);
}

PreparedPrint FinalAccounts::ShowFinalAccounts()
{
    const std::optional<int> branch = BranchOfVariant();
    // The sheet's query is chosen up front, so ReadPlAc sees every ledger type except "CL",
    // together with its type.
    plAc_ = PlAcQuery{kSheetPlAc, true, branch};
    const std::vector<PlAcRow> rows = ReadPlAc();
    SideTotals = {};
    RowCounters = {};
    // The debit balances on the right, one record each; the credit balances on the left of
    // those records from the top, and in records of their own past them.
    std::vector<SheetRecord> records;
    // Each debit balance opens a record and fills its right side. RowCounters[0] ends as the
    // number of such records.
    for (const PlAcRow& r : rows)
        if (r.Status == kDebitStatus) {
            SetRight(records.emplace_back(), r.Name, r.Balance);
            SideTotals[1] += r.Balance;
            ++RowCounters[0];
        }
    // RowCounters[1] is the 1-based record for the next credit balance. For example, with 2 debit
    // records and 3 credits, credits 1 and 2 fill records 0 and 1. The third finds 3 > 2, adds
    // record 2 and fills it.
    RowCounters[1] = 1;
    for (const PlAcRow& r : rows) {
        if (r.Status != kCreditStatus)
            continue;
        if (RowCounters[1] > RowCounters[0])
            records.emplace_back();
        SetLeft(records[size_t(RowCounters[1] - 1)], r.Name, r.Balance);
        SideTotals[0] += r.Balance;
        ++RowCounters[1];
    }
    // Checked before the closing lines are appended, so a sheet with no balances gives the message
    // and no print.
    if (records.empty()) {
        PreparedPrint none;
        none.Message = kRecordNotFound;
        return none;
    }
    // Measured before the closing ledgers change TotalCr, so it compares the two sides of the
    // balances alone.
    SideDifference = (SideTotals[0] - SideTotals[1]).Abs();
    TotalDr = SideTotals[0];
    TotalCr = SideTotals[1];

    // Heading record for the closing ledgers, which kSheetPlAc excludes. They follow on the right
    // side in code order.
    SheetRecord& closing = records.emplace_back();
    closing.Particular1 = kClosingBalanceCaption;
    SqlParams params{kClosingLedgerType};
    const QString sql = "SELECT Ledger.Name, sum(Master.Debit), sum(Master.Credit) FROM Ledger "
                        "INNER JOIN SubLedger ON Ledger.Lcode = SubLedger.LCode INNER JOIN Acc ON "
                        "SubLedger.SubCode = Acc.SubCode INNER JOIN Master ON Acc.Accode = "
                        "Master.Code WHERE Ledger.Type = ?" +
                        BranchCondition(db_, branch, params) +
                        " GROUP BY Ledger.Lcode, Ledger.Name, Ledger.Type ORDER BY Ledger.Lcode";
    for (const SqlRow& r : RowsSql(db_, sql, params)) {
        const Money dr = AmountOf(r.at(1));
        const Money cr = AmountOf(r.at(2));
        const Money balance = (dr - cr).Abs();
        SheetRecord& line = records.emplace_back();
        line.Particular1 = kClosingLedgerMark + r.at(0).toString();
        // A debit-heavy closing ledger adds to TotalCr. A credit-heavy one prints as "-", the
        // amount and "_", and subtracts. For example, debits 100 and credits 400 subtract 300.
        if (dr > cr) {
            line.Amount1 = AmountText(balance);
            TotalCr += balance;
        } else {
            line.Amount1 = "-" + AmountText(balance) + "_";
            TotalCr -= balance;
        }
    }

    PreparedPrint print = SheetPrint(TwoSidedSheet::FinalAccounts, records);
    // "lbldr" sits under the right amount column and "lblcr" under the left one, so each shows the
    // total of its own column.
    print.Layout.SetCaption("lbldr", AmountText(TotalCr, kWideAmountMask));
    print.Layout.SetCaption("lblcr", AmountText(TotalDr, kWideAmountMask));
    return print;
}

ReportLayout TwoSidedLayout(TwoSidedSheet sheet)
{
    // The four columns span the width exactly: lefts 0, 3700, 5400 and 9100, and 9100 + 1700 =
    // 10800.
    constexpr int kWidth = 10800, kName = 3700, kAmount = 1700;
    const bool profitLoss = sheet == TwoSidedSheet::ProfitLoss;
    ReportLayout layout = ListReportLayout(
        profitLoss ? "ProfitLossAccount" : "FinalAccountsSheet",
        profitLoss ? "Profit and Loss Account" : "Final Accounts", PageKind::PortraitA4);
    // Columns go name, amount, name, amount. Odd indexes are the amounts, right-aligned and
    // formatted with kAmountMask.
    const int lefts[] = {0, kName, kName + kAmount, 2 * kName + kAmount};
    const int widths[] = {kName, kAmount, kName, kAmount};

    auto& head = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 1500).Items;
    AddOfficeLines(head, kWidth);
    head.push_back(ListLabel("LblTitle", profitLoss ? "gfkmf÷gf]S;fg" : "jf;nft", 0, 720, kWidth,
                             LayoutAlign::Centre, 12, true));
    head.push_back(LayoutItem::MakeLine("LineTop", 0, 1080, kWidth, 0));
    const QString headings[] = {"ljj/)f", "/sd ?=", "ljj/)f", "/sd ?="};
    for (int i = 0; i < 4; ++i)
        head.push_back(ListLabel(QString("Label%1").arg(i + 1), headings[i], lefts[i], 1120,
                                 widths[i], i % 2 ? LayoutAlign::Right : LayoutAlign::Left, 9.75,
                                 true));
    head.push_back(LayoutItem::MakeLine("LineBottom", 0, 1460, kWidth, 0));
    // The divider starts at the right half's left edge, 5400. It runs from the top line at 1080
    // down 380 to the bottom line at 1460.
    head.push_back(LayoutItem::MakeLine("LineMiddle", lefts[2], 1080, 0, 380));

    auto& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", 270).Items;
    for (int i = 0; i < 4; ++i) {
        const QString box = QString("Text%1").arg(i + 1);
        detail.push_back(LayoutItem::MakeField(box, {}, lefts[i], 0, widths[i], 270,
                                               i % 2 ? kAmountMask : QString(),
                                               i % 2 ? LayoutAlign::Right : LayoutAlign::Left));
        // Binds the boxes in order to the four fields that SheetRecords fills.
        layout.BindField(box, kTwoSidedFields[i]);
    }

    auto& foot = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 450).Items;
    foot.push_back(LayoutItem::MakeLine("LineTotal", 0, 20, kWidth, 0));
    // The profit-and-loss footer sums its columns through Function1 and Function2, which
    // ShowProfitLoss binds. The final accounts footer shows labels whose captions
    // ShowFinalAccounts sets.
    if (profitLoss) {
        foot.push_back(
            LayoutItem::MakeSum("Function1", {}, lefts[1], 80, kAmount, 300, kAmountMask));
        foot.push_back(
            LayoutItem::MakeSum("Function2", {}, lefts[3], 80, kAmount, 300, kAmountMask));
    } else {
        foot.push_back(ListLabel("lblcr", {}, lefts[1], 80, kAmount, LayoutAlign::Right));
        foot.push_back(ListLabel("lbldr", {}, lefts[3], 80, kAmount, LayoutAlign::Right));
    }
    auto& page = layout.AddBand(LayoutBandKind::PageFooter, "PageFooter", 350).Items;
    page.push_back(PageNumberLabel(kWidth));
    return layout;
}
