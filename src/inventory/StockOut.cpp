// The stock-out report: three statements read the accounts, the items and (Details) the
// vouchers of every counter account at once; the rows are walked together in memory.
#include "inventory/StockOut.h"

#include "accounts/ChartNames.h"
#include "accounts/ItemUnits.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "inventory/InventoryKinds.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "money/Decimal.h"
#include "money/Money.h"
#include "text/BsCalendar.h"

#include <initializer_list>
#include <map>
#include <utility>

namespace {

// A single space fills the cells that are meant to look empty.
const QString kBlank = QStringLiteral(" ");
// Shown as the unit when the item's BigUnit is Null.
const QString kNoUnit = QStringLiteral("j^f");
const QString kSubtotalLabel = QStringLiteral("        hDdf /sdM ");
const QString kGrandTotalLabel = QStringLiteral(u"s\u00D2n ;Dklt lgsf;f hDdfM ");
const QString kCashSalesLabel = QStringLiteral("ljlqm -gub_");
const QString kBankSalesLabel = QStringLiteral("ljlqm -a}+s_");

// The SQL that picks the counter accounts of a class, with its values.
struct SqlPart {
    QString Sql;
    SqlParams Params;
};

// Accounts that are no stock item, of the class. A Null flag counts as not set.
SqlPart CounterAccounts(const QString& accountClass)
{
    // Joins each account to its sub-ledger, ledger and group; the group table's name is quoted
    // because Default is an SQL keyword. Every branch below appends its condition after the
    // trailing AND.
    const QString chart = "SELECT Acc.Accode FROM Acc "
                          "JOIN SubLedger ON SubLedger.SubCode = Acc.SubCode "
                          "JOIN Ledger ON Ledger.LCode = SubLedger.LCode "
                          "JOIN " +
                          QuoteName("Default") + " g ON g.DID = Ledger.DID " +
                          "WHERE coalesce(Acc.Stock, 0) = 0 AND ";
    // Sales: accounts under the current-assets ledger.
    if (accountClass == kStockOutSalesClass)
        return {chart + "Ledger.Name = ?", {CurrentAssetsLedgerName}};
    // Journal: accounts in the assets or capital-and-liabilities groups, except those under the
    // current-assets and fixed-assets ledgers.
    if (accountClass == kStockOutJournalClass)
        return {chart + "g.Name IN (?, ?) AND Ledger.Name NOT IN (?, ?)",
                {AssetsGroupName, CapitalLiabilitiesGroupName, CurrentAssetsLedgerName,
                 FixedAssetsLedgerName}};
    if (accountClass == kStockOutExpensesClass)
        return {chart + "g.Name = ?", {ExpenseGroupName}};
    // Any other class text, "<All>" included, takes every non-stock account and binds no value.
    return {"SELECT Acc.Accode FROM Acc WHERE coalesce(Acc.Stock, 0) = 0", {}};
}

// A line the report counts: a cancelled voucher keeps its lines with every figure 0, and they
// count nowhere.
const QString kCountedLine =
    QStringLiteral("(coalesce(Master.PQty, 0) <> 0 OR coalesce(Master.SQty, 0) <> 0 OR "
                   "coalesce(Master.Debit, 0) <> 0 OR coalesce(Master.Credit, 0) <> 0)");

// The lines that put a voucher on a counter account's list: the account's own counted lines of
// the range in the sales, sales-return and stock-journal vouchers of the year.
SqlPart CounterLines(int fyear, const StockOutFilter& filter)
{
    const SqlPart accounts = CounterAccounts(filter.Class);
    // The values follow the order of the placeholders: year, both dates and the three voucher
    // types, then the account subquery's values, whose placeholders come last in the text.
    SqlParams params{fyear,      filter.From,      filter.To,
                     kSalesType, kSalesReturnType, kStockJournalType};
    params += accounts.Params;
    return {"Master.Fyear = ? AND Master.Date >= ? AND Master.Date <= ? "
            "AND Master.Vtype IN (?, ?, ?) AND " +
                kCountedLine + " AND Master.Code IN (" + accounts.Sql + ")",
            params};
}

// Every (account, Fyear, Voucher_No) once, so that a voucher with two lines on one account
// is counted once; its Master lines are found again by (Fyear, Voucher_No).
QString CounterVouchers(const SqlPart& lines)
{
    // DISTINCT gives each voucher once per counter account; joining back to Master on year and
    // number brings in all of that voucher's lines, including its stock-item lines on other
    // accounts, and Acc supplies each line's account fields. Every placeholder sits in the inner
    // WHERE, so callers bind lines.Params unchanged.
    return "(SELECT DISTINCT Master.Code, Master.Fyear, Master.Voucher_No FROM Master WHERE " +
           lines.Sql +
           ") cv JOIN Master ON Master.Fyear = cv.Fyear AND "
           "Master.Voucher_No = cv.Voucher_No "
           "JOIN Acc ON Acc.Accode = Master.Code";
}

// The sums of an item, or of an item in one voucher: its quantities in big units.
struct Movement {
    QString Unit;
    double QtyIn = 0;
    double QtyOut = 0;
    double Debit = 0;
    double Credit = 0;

    // Out less in, so sales returns reduce it: 10 sold and 3 returned give 7.
    double Qty() const { return QtyOut - QtyIn; }
    QString QtyText() const { return Decimal::FromDouble(Qty()).ToFixed(2); }
    // What left at what it was worth: the net amount over the net quantity, 0 for none.
    QString RateText() const
    {
        const double qty = Qty();
        // For example, credit 1000 and debit 300 over a net quantity of 7 give 100.00; no net
        // quantity gives 0.00 rather than a division by zero.
        return Decimal::FromDouble(qty == 0 ? 0.0 : Net().ToRupees() / qty).ToFixed(2);
    }
    Money Net() const { return Money::FromRupeesChecked(Credit) - Money::FromRupeesChecked(Debit); }
};

// Adds to the sums the row's columns from `first` on: the item's big unit, the lines' unit,
// their quantities in and out and their debits and credits.
void AddMovement(Movement& m, const SqlRow& row, int first, const UnitPairs& pairs, int item)
{
    const QVariant& bigUnit = row[first];
    const QString unit = row[first + 1].toString();
    const UnitPair pair = pairs.value(item);
    // Each row overwrites the unit, but all the rows summed into one Movement belong to one item
    // and share its BigUnit.
    m.Unit = bigUnit.isNull() ? kNoUnit : bigUnit.toString();
    // Each row carries one Master.Unit, so its quantities are converted to big units before they
    // are summed with rows in other units.
    m.QtyIn += pair.BigQty(row[first + 2].toDouble(), unit);
    m.QtyOut += pair.BigQty(row[first + 3].toDouble(), unit);
    m.Debit += row[first + 4].toDouble();
    m.Credit += row[first + 5].toDouble();
}

struct ItemLine {
    QString Code;
    QString Name;
    Movement Sums;
};

struct VoucherSums {
    int VoucherNo;
    QString Date;
    Movement Sums;
};

using AccountItem = std::pair<qlonglong, qlonglong>;

// Builds the report row's cells from the texts in order.
QStringList Row(std::initializer_list<QString> cells)
{
    return QStringList(cells);
}

// The label goes in the second cell and the amount in the last, the total-amount column.
QStringList AmountRow(const QString& label, Money amount)
{
    return Row({kBlank, label, kBlank, kBlank, kBlank, kBlank, AmountText(amount)});
}

void AddEndRows(ReportRowList& rows, Money total)
{
    // One rule length per column.
    const ReportRow rule = RuleRow({8, 50, 21, 21, 21, 21, 21});
    rows.Add(rule);
    rows.Add({.Cells = AmountRow(kGrandTotalLabel, total),
              .Kind = ReportRowKind::Total,
              .Style = kStockOutStyle});
    rows.Add(rule);
}

} // namespace

QStringList StockOutCaptions(StockOutForm form)
{
    const bool details = form == StockOutForm::Details;
    // Only the first two headings change in the Details form.
    return {details ? QStringLiteral(u"l;=g+=\u00F7ef}=g+=") : QStringLiteral("l;=g+="),
            details ? QStringLiteral(u"ljj/)f\u00F7ldlt") : QStringLiteral("ljj/)f"),
            QStringLiteral("kl/df)f"),
            QStringLiteral("PsfO{"),
            QStringLiteral("k|lt PsfO{"),
            QStringLiteral("/sd ?="),
            QStringLiteral(u"s\u00D2n hDdf")};
}

std::vector<ReportColumn> StockOutColumns(StockOutForm form)
{
    constexpr int kWidths[kStockOutColumns] = {1000, 4600, 1600, 1600, 1600, 2000, 2000};
    const QStringList captions = StockOutCaptions(form);
    // The serial or voucher, the item or date, the quantity, the unit, then figures.
    std::vector<ReportColumn> columns;
    for (int c = 0; c < kStockOutColumns; ++c) {
        // Columns 0, 1 and 3 (serial or voucher, item or date, and unit) are text; the rest are
        // figures, and column 0 is the code column.
        const bool text = c < 2 || c == 3;
        columns.push_back({captions[c], kWidths[c], text ? LayoutAlign::Left : LayoutAlign::Right,
                           false,
                           c == 0 ? ColumnKind::Code
                           : text ? ColumnKind::Text
                                  : ColumnKind::Figure});
    }
    return columns;
}

StockOutDates WorkingMonthDates(const QString& workingDate)
{
    // left(8) keeps the year, the month and both separators; the year is read from the first four
    // characters and the month from positions 5 and 6.
    const QString month = workingDate.left(8);
    const int length = BsMonthLength(workingDate.left(4).toInt(), workingDate.mid(5, 2).toInt());
    // The last day is the month's length from the calendar, appended after the same prefix as day
    // 01.
    return {month + "01", month + QString::number(length)};
}

QString StockOutAccountLabel(const QString& accountName)
{
    if (accountName == CashSubLedgerName)
        return kCashSalesLabel;
    if (accountName == BankSubLedgerName)
        return kBankSalesLabel;
    return accountName;
}

void BuildStockOut(const QSqlDatabase& db, const StockOutRequest& request, Report& report,
                   [[maybe_unused]] const ReportProgress& progress)
{
    const StockOutFilter& filter = request.Filter;
    report.Columns = StockOutColumns(filter.Form);
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    // Built once; all three queries below embed it and bind the same values.
    const SqlPart lines = CounterLines(request.Fyear, filter);
    const QString vouchers = CounterVouchers(lines);
    const bool details = filter.Form == StockOutForm::Details;

    // Only accounts with counted lines in the range, in code order, which is the order the report
    // lists them.
    const std::vector<SqlRow> accounts =
        RowsSql(db,
                "SELECT Acc.Accode, Acc.Name FROM Acc WHERE Acc.Accode IN "
                "(SELECT Master.Code FROM Master WHERE " +
                    lines.Sql + ") ORDER BY Acc.Accode",
                lines.Params);

    // The items of each account's vouchers, in account and item order, their lines summed per
    // unit and counted in big units.
    const UnitPairs pairs = ReadUnitPairs(db);
    std::map<qlonglong, std::vector<ItemLine>> items;
    // Acc.Stock <> 0 keeps the voucher's stock-item lines. Grouping by Master.Unit yields one row
    // per item and unit, so each unit is converted separately.
    for (const SqlRow& row :
         RowsSql(db,
                 "SELECT cv.Code, Acc.Accode, Acc.Name, Acc.BigUnit, Master.Unit, "
                 "sum(Master.PQty), sum(Master.SQty), sum(Master.Debit), sum(Master.Credit) "
                 "FROM " +
                     vouchers + " WHERE Acc.Stock <> 0 AND " + kCountedLine +
                     " GROUP BY cv.Code, Acc.Accode, Acc.Name, Acc.BigUnit, Master.Unit "
                     "ORDER BY cv.Code, Acc.Accode",
                 lines.Params)) {
        // The ORDER BY keeps each item's rows adjacent, so a new ItemLine starts only when the
        // item code changes.
        std::vector<ItemLine>& list = items[row[0].toLongLong()];
        if (list.empty() || list.back().Code != row[1].toString())
            list.push_back({row[1].toString(), row[2].toString(), {}});
        // Columns 3 to 8 are BigUnit, Unit, PQty, SQty, Debit and Credit.
        AddMovement(list.back().Sums, row, 3, pairs, row[1].toInt());
    }

    // Details: each item's vouchers, in date and number order.
    std::map<AccountItem, std::vector<VoucherSums>> itemVouchers;
    if (details) {
        for (const SqlRow& row :
             RowsSql(db,
                     "SELECT cv.Code, Acc.Accode, Master.Voucher_No, Master.Date, Acc.BigUnit, "
                     "Master.Unit, sum(Master.PQty), sum(Master.SQty), sum(Master.Debit), "
                     "sum(Master.Credit) FROM " +
                         vouchers + " WHERE Acc.Stock <> 0 AND " + kCountedLine +
                         " GROUP BY cv.Code, Acc.Accode, Master.Date, Master.Voucher_No, "
                         "Acc.BigUnit, Master.Unit "
                         "ORDER BY cv.Code, Acc.Accode, Master.Date, Master.Voucher_No",
                     lines.Params)) {
            std::vector<VoucherSums>& list =
                itemVouchers[{row[0].toLongLong(), row[1].toLongLong()}];
            const int voucherNo = row[2].toInt();
            const QString date = row[3].toString();
            // Rows come in date, then number, order, so a voucher's rows in different units are
            // adjacent and summed into one entry.
            if (list.empty() || list.back().VoucherNo != voucherNo || list.back().Date != date)
                list.push_back({voucherNo, date, {}});
            // Here the six movement columns start at 4, after the voucher number and date.
            AddMovement(list.back().Sums, row, 4, pairs, row[1].toInt());
        }
    }

    const ReportRow blankRow = BlankRow(kStockOutColumns, kBlank);
    Money grandTotal;
    for (const SqlRow& account : accounts) {
        const qlonglong code = account[0].toLongLong();
        const QString label = StockOutAccountLabel(account[1].toString());
        const auto found = items.find(code);
        // An account can have counted lines in the range yet no stock-item lines in its vouchers;
        // it then gets an empty list and a zero total.
        const std::vector<ItemLine> none;
        const std::vector<ItemLine>& accountItems = found != items.end() ? found->second : none;

        Money total;
        for (const ItemLine& item : accountItems)
            total += item.Sums.Net();
        // Summary gives one row per account and skips accounts whose total is zero.
        if (filter.Form == StockOutForm::Summary) {
            if (!total.IsZero()) {
                rows->Add({.Cells = AmountRow(label, total),
                           .Kind = ReportRowKind::Account,
                           .Target = AccountTarget(code),
                           .Style = kStockOutStyle});
                grandTotal += total;
            }
            continue;
        }

        // In the other forms the heading is added even when the account has no items; only its
        // subtotal depends on the total.
        rows->Add({.Cells = Row({kBlank, label, kBlank, kBlank, kBlank, kBlank, kBlank}),
                   .Kind = ReportRowKind::Account,
                   .Target = AccountTarget(code),
                   .Style = kStockOutStyle});
        for (const ItemLine& item : accountItems) {
            const Movement& s = item.Sums;
            const QString net = AmountText(s.Net());
            const qint64 itemCode = item.Code.toLongLong();
            // The Items form puts the net amount in column 5; Details puts it in column 6, beside
            // its vouchers' amounts.
            if (!details) {
                rows->Add({.Cells = Row({item.Code, item.Name, s.QtyText(), s.Unit, s.RateText(),
                                         net, kBlank}),
                           .Kind = ReportRowKind::Item,
                           .Target = ItemTarget(itemCode)});
                continue;
            }
            rows->Add({.Cells = Row(
                           {item.Code, item.Name, s.QtyText(), s.Unit, s.RateText(), kBlank, net}),
                       .Kind = ReportRowKind::Item,
                       .Target = ItemTarget(itemCode)});
            // operator[] yields an empty list for an item with no voucher rows; the key is the
            // counter account with the item, matching the query's cv.Code and Acc.Accode.
            for (const VoucherSums& v : itemVouchers[{code, itemCode}]) {
                const Movement& m = v.Sums;
                rows->Add({.Cells = Row({CodeText(v.VoucherNo, 4), v.Date, m.QtyText(), m.Unit,
                                         m.RateText(), kBlank, AmountText(m.Net())}),
                           .Kind = ReportRowKind::VoucherLine,
                           .Target = VoucherTarget(v.VoucherNo, request.Fyear)});
            }
            // A blank row follows each item and its vouchers in Details.
            rows->Add(blankRow);
        }
        // A zero total leaves out the subtotal and its blank row; adding it to the grand total
        // would change nothing.
        if (!total.IsZero()) {
            rows->Add({.Cells = AmountRow(kSubtotalLabel, total),
                       .Kind = ReportRowKind::Total,
                       .Style = kStockOutStyle});
            rows->Add(blankRow);
            grandTotal += total;
        }
    }
    // The end rows are added even when no account qualified, showing a zero grand total.
    AddEndRows(*rows, grandTotal);
}

ReportPrintRecipe StockOutPrintRecipe()
{
    return {.Fields = kStockOutFields,
            .Cells = {{0}, {1}, {2, 3}, {4}, {5}, {6}},
            .EmptyIcon = PromptIcon::Critical};
}

QString StockOutMonth(const QString& from, const QString& to)
{
    // Characters 5 and 6 are the month; for example, "04" and "04" give "04", while different
    // months give an empty text.
    const QString month = from.mid(5, 2);
    return month == to.mid(5, 2) ? month : QString();
}
