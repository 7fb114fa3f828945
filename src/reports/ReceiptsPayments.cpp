// The receipts-and-payments account, folded in memory from the chart and the accounts' sums.
#include "reports/ReceiptsPayments.h"

#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "reports/ChartSums.h"
#include "reports/FinalColumns.h"
#include "reports/FinalRows.h"

#include <functional>
#include <vector>

namespace {

// This is the digit width of the sub-ledger codes in each side's rows.
constexpr int kCodeDigits = 4;
// These are the rule under each side's heading and the captions of the cash-and-bank rows that
// open the receipts and close the payments.
const QString kSideRule = QStringLiteral("»»»»»»»»»»");
const QString kOpeningCaption = QStringLiteral(";Ú? df}Hbft -gub tyf a}+s_");
const QString kClosingCaption = QStringLiteral("clGtd df}Hbft -gub tyf a}+s_");

// What tells the two forms apart.
struct Form {
    // Accounts in these sub-ledgers are kept out of both sides. ReadCashBank reads them as cash
    // and bank.
    QStringList CashBankNames;
    // When set, both cash-and-bank balances count only rows of years up to it. The older form
    // leaves it empty.
    std::optional<int> Fyear = {}; // the receipts' and payments' year; the cash and bank up to it
    bool Older = false;            // five cells a row, net amounts
    // The opening-balance voucher's cash and bank count as brought forward whatever its date:
    // its rows are of no year, so the receipts and payments of the year never take them.
    bool OpeningVoucherBroughtForward = false;
    QString ReceiptsHeading;
    QString PaymentsHeading;
    QString ReceiptsTotal;
    QString PaymentsTotal;
};

// BuildRP1 sets this form's year before use.
const Form kCurrentForm{.CashBankNames = {BankSubLedgerName, CashSubLedgerName},
                        .OpeningVoucherBroughtForward = true,
                        .ReceiptsHeading = QStringLiteral("k|flKt tkm{"),
                        .PaymentsHeading = QStringLiteral("eÚQmfgL tkm{"),
                        .ReceiptsTotal = QStringLiteral("           hDdf k|flKt /sd ?="),
                        .PaymentsTotal = QStringLiteral("           hDdf eÚqmfgL /sd ?=")};

const Form kOlderForm{.CashBankNames = {BankCurrentSubLedgerName, BankSavingsSubLedgerName,
                                        CashAccountsSubLedgerName},
                      .Older = true,
                      .ReceiptsHeading = QStringLiteral("cfDbfgL lx;fa"),
                      .PaymentsHeading = QStringLiteral("vr{ lx;fa"),
                      .ReceiptsTotal = QStringLiteral("           hDdf cfDbfgL /sd ?="),
                      .PaymentsTotal = QStringLiteral("           hDdf eÚqmfgL /sd ?=")};

// A cash or bank sub-ledger's balance (Dr - Cr) before the From date and up to the To date.
struct CashBank {
    int SubCode = 0;
    QString Name;
    Money Opening;
    Money Closing;
};

// Builds the list of placeholders for an IN list. For example, 3 gives "?, ?, ?".
QString Placeholders(int n)
{
    QStringList marks(n, QStringLiteral("?"));
    return marks.join(", ");
}

// The cash and bank sub-ledgers' balances, in one grouped query.
std::vector<CashBank> ReadCashBank(const QSqlDatabase& db, const Form& form, const QString& from,
                                   const QString& to)
{
    // Which rows count before the From date and which up to the To date.
    QString before = QStringLiteral("Master.Date < ?");
    QString upTo = QStringLiteral("Master.Date <= ?");
    SqlParams beforeParams{from};
    SqlParams upToParams{to};
    // ORing the opening fiscal year into both conditions puts the opening voucher's rows into both
    // Opening and Closing, whatever their date.
    if (form.OpeningVoucherBroughtForward) {
        before = "(" + before + " OR Master.Fyear = ?)";
        upTo = "(" + upTo + " OR Master.Fyear = ?)";
        beforeParams << kOpeningFyear;
        upToParams << kOpeningFyear;
    }
    // Each condition text appears twice in the statement, once for the debit sum and once for the
    // credit sum, so its values must be bound twice.
    QString sql = QString("SELECT SubLedger.SubCode, SubLedger.Name, "
                          "sum(CASE WHEN %1 THEN Master.Debit END), "
                          "sum(CASE WHEN %1 THEN Master.Credit END), "
                          "sum(CASE WHEN %2 THEN Master.Debit END), "
                          "sum(CASE WHEN %2 THEN Master.Credit END) "
                          "FROM SubLedger INNER JOIN Acc ON Acc.SubCode = SubLedger.SubCode "
                          "INNER JOIN Master ON Master.Code = Acc.Accode "
                          "WHERE SubLedger.Name IN (")
                      .arg(before, upTo) +
                  Placeholders(int(form.CashBankNames.size())) + ")";
    // The bound values follow the placeholders in order: before twice, up-to twice, the names of
    // the IN list, then the year when one is given.
    SqlParams params = beforeParams + beforeParams + upToParams + upToParams;
    for (const QString& name : form.CashBankNames)
        params << name;
    // The year cap applies to both the opening and the closing balance.
    if (form.Fyear) {
        sql += " AND Master.Fyear <= ?";
        params << *form.Fyear;
    }
    // Because of the inner joins, a sub-ledger with no rows has no line here. It therefore gets no
    // row and adds nothing in CashBankRows.
    sql += " GROUP BY SubLedger.SubCode, SubLedger.Name ORDER BY SubLedger.SubCode";
    std::vector<CashBank> lines;
    for (const SqlRow& r : RowsSql(db, sql, params))
        lines.push_back({r.at(0).toInt(), r.at(1).toString(), AmountOf(r.at(2)) - AmountOf(r.at(3)),
                         AmountOf(r.at(4)) - AmountOf(r.at(5))});
    return lines;
}

// Writes the report's rows in the form's shape. The older form inserts the number cell after the
// code, giving five cells; the current form gives four.
class RowWriter {
public:
    RowWriter(ReportRowList& rows, const Form& form) : rows_(rows), form_(form) {}

    // [code | number (older form only) | name | amount | total]
    void Add(const QString& code, const QString& number, const QString& name, const QString& amount,
             const QString& total, ReportRowKind kind = ReportRowKind::Plain, qint64 rowCode = 0,
             CellStyle style = {})
    {
        QStringList cells{code, name, amount, total};
        if (form_.Older)
            cells.insert(1, number);
        rows_.Add(FinalRow(cells, kind, rowCode, style));
    }
    void Caption(const QString& caption, CellStyle style = {})
    {
        Add(kBlankCell, kBlankCell, caption, kBlankCell, kBlankCell, ReportRowKind::Plain, 0,
            style);
    }
    // The older form always takes five cells; the current form takes the count given.
    void Blank(int cells = 4) { rows_.Add(BlankRow(form_.Older ? 5 : cells)); }
    void Rule()
    {
        // Gives one rule length per cell of the form.
        rows_.Add(form_.Older ? RuleRow({11, 12, 52, 22, 22}) : RuleRow({11, 52, 22, 22}));
    }
    void Total(const QString& caption, Money total)
    {
        Rule();
        // The total is shown by its size between two rules.
        Add(kBlankCell, kBlankCell, caption, kBlankCell, AmountText(total.Abs()),
            ReportRowKind::Total, 0, kHeadingStyle);
        Rule();
    }
    // The cash and bank row with its sub-ledgers' rows; gives the sum.
    Money CashBankRows(const QString& caption, const std::vector<CashBank>& lines,
                       Money CashBank::*balance)
    {
        // The header row shows the sum's size, but the signed sum is what is returned. For
        // example, cash 5000 and bank -1000 show 4000 and return 4000.
        Money sum;
        for (const CashBank& line : lines)
            sum += line.*balance;
        Add(kBlankCell, kBlankCell, caption, kBlankCell, AmountText(sum.Abs()),
            ReportRowKind::Plain, 0, kGroupStyle);
        // Sub-ledgers with a zero balance get no row. The sub-ledger code goes in the number cell,
        // so only the older form shows it.
        for (const CashBank& line : lines)
            if (!(line.*balance).IsZero())
                Add(kBlankCell, QString::number(line.SubCode), "  " + line.Name,
                    AmountText(line.*balance), kBlankCell);
        return sum;
    }

private:
    ReportRowList& rows_;
    const Form& form_;
};

// The amounts of one side: the ledgers' and their sub-ledgers'.
struct Side {
    GroupFold Ledgers = {};
    bool PositiveListing = false; // a ledger is kept when its amount is above zero, not only
                                  // when it is not zero
};

// The side's ledgers with their sub-ledgers whose amounts are above zero, each ledger shown
// when their sum is; gives the sum of the ledgers shown.
Money AddSide(RowWriter& out, const Side& side, const QHash<int, QString>& numbers,
              const ReportProgress& progress)
{
    Money total;
    for (const auto& [lcode, g] : side.Ledgers.Groups()) {
        // Listing is the fold's figure for the ledger. The current form's receipts need it above
        // zero; every other side needs it only to be non-zero.
        if (side.PositiveListing ? g.Listing <= Money() : g.Listing.IsZero())
            continue;
        Money sum;
        for (const auto& [sub, line] : g.Lines)
            if (line.Amount > Money())
                sum += line.Amount;
        if (sum <= Money())
            continue;
        // Progress is reported once for each ledger that is shown.
        if (progress)
            progress(g.Name);
        out.Add(kBlankCell, kBlankCell, g.Name, kBlankCell, AmountText(sum), ReportRowKind::Group,
                lcode, kGroupStyle);
        for (const auto& [sub, line] : g.Lines)
            if (line.Amount > Money())
                out.Add(CodeText(sub, kCodeDigits), numbers.value(sub, kBlankCell),
                        "  " + line.Name, SignedAmountText(line.Amount), kBlankCell,
                        ReportRowKind::SubLedger, sub);
        out.Blank();
        total += sum;
    }
    return total;
}

// The sub-ledgers' numbers as the older form shows them.
QHash<int, QString> ReadSubLedgerNumbers(const QSqlDatabase& db)
{
    QHash<int, QString> numbers;
    for (const SqlRow& r : RowsSql(db, "SELECT SubCode, AcNum FROM SubLedger"))
        numbers.insert(r.at(0).toInt(),
                       r.at(1).toString().isEmpty() ? kBlankCell : r.at(1).toString());
    return numbers;
}

void BuildReceiptsPayments(const QSqlDatabase& db, const Form& form, const MasterRows& range,
                           const QString& from, const QString& to, Report& report,
                           const ReportProgress& progress)
{
    const auto rows = StartFinalReport(report, MakeColumnRP());
    const std::vector<ChartAccount> chart = ReadChartAccounts(db);
    const QHash<int, DebitCredit> sums = ReadDebitCreditSums(db, range);
    const std::vector<CashBank> cashBank = ReadCashBank(db, form, from, to);
    // Numbers are read only for the older form, which is the only form with a number cell.
    const QHash<int, QString> numbers =
        form.Older ? ReadSubLedgerNumbers(db) : QHash<int, QString>();
    // Only the current form's receipts require a listing above zero; payments keep the default.
    Side receipts{.PositiveListing = !form.Older}, payments;
    for (const ChartAccount& a : chart) {
        const auto found = sums.constFind(a.Accode);
        // Skipped here are accounts with no sums in the range, accounts with no ledger, and
        // accounts in a cash-or-bank sub-ledger.
        if (found == sums.cend() || !a.Lcode || form.CashBankNames.contains(a.SubName))
            continue;
        // The current form takes gross credits and debits. The older form takes net credit and
        // debit balances.
        const Money in = form.Older ? found->CreditBalance() : found->Cr;
        const Money out = form.Older ? found->DebitBalance() : found->Dr;
        // Every account goes into both folds. Each side later keeps only the amounts above zero.
        receipts.Ledgers.Add(*a.Lcode, a.LedgerName, a.SubCode, a.SubName, in);
        payments.Ledgers.Add(*a.Lcode, a.LedgerName, a.SubCode, a.SubName, out);
    }

    RowWriter out(*rows, form);
    out.Caption(form.ReceiptsHeading);
    out.Caption(kSideRule);
    // Receipts are the opening cash and bank plus the receipts side. Payments are the payments
    // side plus the closing cash and bank.
    Money receiptsTotal = out.CashBankRows(kOpeningCaption, cashBank, &CashBank::Opening);
    out.Blank(5);
    receiptsTotal += AddSide(out, receipts, numbers, progress);
    out.Total(form.ReceiptsTotal, receiptsTotal);

    out.Blank();
    out.Caption(form.PaymentsHeading);
    out.Caption(kSideRule);
    Money paymentsTotal = AddSide(out, payments, numbers, progress);
    paymentsTotal += out.CashBankRows(kClosingCaption, cashBank, &CashBank::Closing);
    out.Total(form.PaymentsTotal, paymentsTotal);
    // The report's totals are the sizes of the two sides' totals.
    report.TotalDr = receiptsTotal.Abs();
    report.TotalCr = paymentsTotal.Abs();
}

} // namespace

void BuildRP1(const QSqlDatabase& db, const FinalRequest& request, Report& report,
              const ReportProgress& progress)
{
    const int fyear = request.Period.Fyear;
    const QString& fromDate = request.FromDate;
    const QString& toDate = request.ToDate;
    Form form = kCurrentForm;
    form.Fyear = fyear;
    // The same From and To dates bound the rows of the receipts and payments and the cash-and-bank
    // balances. The year caps the cash and bank.
    BuildReceiptsPayments(db, form, {.Fyear = fyear, .FromDate = fromDate, .ToDate = toDate},
                          fromDate, toDate, report, progress);
}

void BuildRP(const QSqlDatabase& db, const FinalRequest& request, Report& report,
             const ReportProgress& progress)
{
    // Without the period flag, the rows have no upper date, while the closing cash and bank still
    // stop at the To date.
    MasterRows range{.FromDate = request.FromDate};
    if (request.Period.Periodic)
        range.ToDate = request.ToDate;
    BuildReceiptsPayments(db, kOlderForm, range, request.FromDate, request.ToDate, report,
                          progress);
}

std::optional<Money> GetlBalRP(const QSqlDatabase& db, int lcode, bool periodic,
                               const QString& toDate, const QString& fromDate)
{
    // Sums over no rows carry no amount, so the count decides between nothing found and a balance.
    QString sql = "SELECT count(*), sum(Master.Debit), sum(Master.Credit) FROM SubLedger "
                  "INNER JOIN Acc ON SubLedger.SubCode = Acc.SubCode "
                  "INNER JOIN Master ON Acc.Accode = Master.Code WHERE SubLedger.LCode = ? "
                  "AND SubLedger.Name NOT IN (?, ?, ?) AND Master.Date >= ?";
    SqlParams params{lcode, BankCurrentSubLedgerName, BankSavingsSubLedgerName,
                     CashAccountsSubLedgerName, fromDate};
    if (periodic) {
        sql += " AND Master.Date <= ?";
        params << toDate;
    }
    const SqlRow r = RowsSql(db, sql, params).at(0);
    if (r.at(0).toLongLong() == 0)
        return std::nullopt;
    // The result is Cr - Dr. For example, Dr 200 and Cr 700 give 500.
    return AmountOf(r.at(2)) - AmountOf(r.at(1));
}
