// The bank cash book.
#include "reports/BankCashBook.h"

#include "accounts/ChartNames.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "layout/ReportTexts.h"
#include "reports/StatementFamily.h"

#include <QHash>
#include <QRegularExpression>

#include <memory>

namespace {

// The cells of a line.
enum Cell {
    kDate,
    kVoucher,
    kRemarks,
    kCashDr,
    kCashCr,
    kBankDr,
    kBankCr,
    kCheque,
    kBalance,
    kHeadNumbers,
    kHeadAmounts,
    kAdvanceGiven,
    kAdvanceSettled,
    kOtherNumber,
    kOtherDr,
    kOtherCr,
    kRemark,
    kCellCount
};

// A voucher as the book tells it: its year and number, its first line's date, narration and
// cheque number, and the sums of its four classes of movement.
struct VoucherSums {
    int Fyear = 0;
    int VoucherNo = 0;
    QString Date, Remarks, ChequeNo;
    Money CashDr, CashCr, BankDr, BankCr, Advance, Other;
};

struct Head {
    QString AcNum;
    Money Balance;
};
using VoucherKey = QPair<int, int>; // year, number
using HeadsByVoucher = QHash<VoucherKey, std::vector<Head>>;

// The debit and credit sums of the lines that the condition picks, as two named columns.
QString ClassSums(const QString& condition, const QString& name)
{
    return QString(", sum(CASE WHEN %1 THEN Master.Debit END) AS %2Dr, sum(CASE WHEN %1 THEN "
                   "Master.Credit END) AS %2Cr")
        .arg(condition, name);
}

Money BankOpening(const QSqlDatabase& db, const QString& from)
{
    const SqlRow sums = RowsSql(db,
                                "SELECT sum(Master.Debit), sum(Master.Credit) FROM Master JOIN "
                                "Acc ON Acc.Accode = Master.Code JOIN SubLedger ON "
                                "SubLedger.Subcode = Acc.SubCode WHERE SubLedger.Name = ? AND "
                                "Master.Date < ?",
                                {BankSubLedgerName, from})
                            .at(0);
    return AmountOf(sums.at(0)) - AmountOf(sums.at(1));
}

// Every voucher with a line in the range, in one grouped statement: a voucher is its year and
// number, and its texts are those of its first line.
std::vector<VoucherSums> ReadVouchers(const QSqlDatabase& db, const QString& from,
                                      const QString& to)
{
    const QString sql =
        "SELECT v.Fyear, v.Voucher_No, f.Date, f.Remarks, f.ChequeNo, v.CashDr, v.CashCr, "
        "v.BankDr, v.BankCr, v.AdvanceDr, v.AdvanceCr, v.OtherDr, v.OtherCr FROM (SELECT "
        "Master.Fyear, Master.Voucher_No, min(Master.Index_Rec) AS FirstLine" +
        ClassSums("SubLedger.Name = ?", "Cash") + ClassSums("SubLedger.Name = ?", "Bank") +
        ClassSums("Ledger.Name IN (?, ?)", "Advance") +
        ClassSums("Ledger.Name NOT IN (?, ?, ?) AND TopGroup.Name <> ?", "Other") +
        " FROM Master JOIN Acc ON Acc.Accode = Master.Code LEFT JOIN SubLedger ON "
        "SubLedger.Subcode = Acc.SubCode LEFT JOIN Ledger ON Ledger.Lcode = SubLedger.Lcode "
        "LEFT JOIN " +
        QuoteName("Default") +
        " TopGroup ON TopGroup.DID = Ledger.DID WHERE Master.Date >= ? AND Master.Date <= ? "
        "GROUP BY Master.Fyear, Master.Voucher_No) v JOIN Master f ON f.Index_Rec = v.FirstLine "
        "ORDER BY f.Date, v.Voucher_No, v.Fyear";
    // Each condition is written twice (debit and credit), so its values are bound twice.
    SqlParams params;
    const auto twice = [&params](const SqlParams& values) { params << values << values; };
    twice({CashSubLedgerName});
    twice({BankSubLedgerName});
    twice({LoansAdvancesLedgerName, DebtorsLedgerName});
    twice({CurrentAssetsLedgerName, LoansAdvancesLedgerName, DebtorsLedgerName, ExpenseGroupName});
    params << from << to;
    std::vector<VoucherSums> vouchers;
    for (const SqlRow& row : RowsSql(db, sql, params))
        vouchers.push_back({.Fyear = row.at(0).toInt(),
                            .VoucherNo = row.at(1).toInt(),
                            .Date = row.at(2).toString(),
                            .Remarks = row.at(3).toString(),
                            .ChequeNo = row.at(4).toString(),
                            .CashDr = AmountOf(row.at(5)),
                            .CashCr = AmountOf(row.at(6)),
                            .BankDr = AmountOf(row.at(7)),
                            .BankCr = AmountOf(row.at(8)),
                            .Advance = AmountOf(row.at(9)) - AmountOf(row.at(10)),
                            .Other = AmountOf(row.at(11)) - AmountOf(row.at(12))});
    return vouchers;
}

// The expenditure heads of the range, read once: each voucher's accounts under the expenditure
// group with their balances.
HeadsByVoucher ReadHeads(const QSqlDatabase& db, const QString& from, const QString& to)
{
    const QString topGroup = QuoteName("Default");
    HeadsByVoucher heads;
    for (const SqlRow& row :
         RowsSql(db,
                 "SELECT Master.Fyear, Master.Voucher_No, Acc.AcNum, sum(Master.Debit), "
                 "sum(Master.Credit) FROM " +
                     topGroup + " JOIN Ledger ON Ledger.DID = " + topGroup +
                     ".DID JOIN SubLedger ON SubLedger.Lcode = Ledger.Lcode JOIN Acc ON "
                     "Acc.SubCode = SubLedger.Subcode JOIN Master ON Master.Code = Acc.Accode "
                     "WHERE " +
                     topGroup +
                     ".Name = ? AND Master.Date >= ? AND Master.Date <= ? GROUP BY "
                     "Master.Fyear, Master.Voucher_No, Acc.Accode, Acc.AcNum ORDER BY "
                     "Master.Fyear, Master.Voucher_No, Acc.Accode",
                 {ExpenseGroupName, from, to}))
        heads[{row.at(0).toInt(), row.at(1).toInt()}].push_back(
            {row.at(2).toString(), AmountOf(row.at(3)) - AmountOf(row.at(4))});
    return heads;
}

// The nine totals and the running balance while the book is filled.
struct Totals {
    Money CashDr, CashCr, BankDr, BankCr, Heads, AdvanceGiven, AdvanceSettled, OtherDr, OtherCr;
    Money Balance;
};

QStringList VoucherCells(const VoucherSums& v, const HeadsByVoucher& heads, Totals& t)
{
    QStringList cells(kCellCount);
    cells[kDate] = "'" + v.Date;
    cells[kVoucher] = QString::number(v.VoucherNo);
    cells[kRemarks] = v.Remarks;
    cells[kCashDr] = AmountText(v.CashDr);
    cells[kCashCr] = AmountText(v.CashCr);
    t.CashDr += v.CashDr;
    t.CashCr += v.CashCr;
    cells[kBankDr] = AmountText(v.BankDr);
    cells[kBankCr] = AmountText(v.BankCr);
    cells[kCheque] = v.ChequeNo;
    t.Balance += v.BankDr - v.BankCr;
    cells[kBalance] = AmountText(t.Balance);
    t.BankDr += v.BankDr;
    t.BankCr += v.BankCr;

    if (heads.isEmpty()) {
        cells[kHeadNumbers] = kBlankCell;
        cells[kHeadAmounts] = kBlankCell;
    } else if (const auto found = heads.find({v.Fyear, v.VoucherNo}); found != heads.end()) {
        QStringList numbers, amounts;
        for (const Head& h : *found) {
            numbers << h.AcNum;
            amounts << AmountText(h.Balance);
            t.Heads += h.Balance;
        }
        cells[kHeadNumbers] = numbers.join(kCellLineBreak);
        cells[kHeadAmounts] = amounts.join(kCellLineBreak);
    }

    // An advance given goes beside the heads without its sign, one settled with it.
    if (v.Advance > Money()) {
        cells[kHeadAmounts] = WithAdvance(cells[kHeadAmounts], AmountText(v.Advance));
        cells[kAdvanceGiven] = AmountText(v.Advance);
        cells[kAdvanceSettled] = kBlankCell;
        t.AdvanceGiven += v.Advance;
    } else if (v.Advance.IsZero()) {
        cells[kAdvanceGiven] = kBlankCell;
        cells[kAdvanceSettled] = AmountText(Money());
    } else {
        cells[kHeadAmounts] = WithAdvance(cells[kHeadAmounts], AmountText(v.Advance));
        cells[kAdvanceGiven] = kBlankCell;
        cells[kAdvanceSettled] = AmountText(v.Advance.Abs());
        t.AdvanceSettled += v.Advance.Abs();
    }
    t.Heads += v.Advance;

    if (v.Other > Money()) {
        cells[kOtherDr] = AmountText(v.Other);
        cells[kOtherCr] = kBlankCell;
        t.OtherDr += v.Other;
    } else {
        cells[kOtherDr] = kBlankCell;
        cells[kOtherCr] = AmountText(v.Other.Abs());
        t.OtherCr += v.Other.Abs();
    }
    cells[kRemark] = kBlankCell;
    return cells;
}

QStringList TotalsCells(const Totals& t)
{
    return {kBlankCell,
            kBlankCell,
            QStringLiteral("hDdf"),
            AmountText(t.CashDr),
            AmountText(t.CashCr),
            AmountText(t.BankDr),
            AmountText(t.BankCr),
            kBlankCell,
            AmountText(t.Balance),
            kBlankCell,
            AmountText(t.Heads),
            AmountText(t.AdvanceGiven),
            AmountText(t.AdvanceSettled),
            kBlankCell,
            AmountText(t.OtherDr),
            AmountText(t.OtherCr),
            kBlankCell};
}

} // namespace

std::vector<ReportColumn> CashBookColumns()
{
    const QStringList headings = {
        "ldlt",      "ef}=g+=", "ljj/)f", "*]lj^",          "qm]l*^", "*]lj^",
        "qm]l*^",    "r]s g+=", "af+sL",  "vr{ lzif{s g+=", "/sd ?=", "kfPsf]",
        "kml%{Psf]", "lx=g+=",  "*]lj^",  "qm]l*^",         "s}lkmot"};
    std::vector<ReportColumn> columns;
    for (int c = 0; c < kCellCount; ++c)
        columns.push_back({.Heading = headings[c],
                           .WidthTwips = c == kVoucher   ? 800
                                         : c == kRemarks ? 3600
                                                         : 1600,
                           .Align = LayoutAlign::Centre});
    return columns;
}

std::vector<ReportColumnGroup> CashBookColumnGroups()
{
    return {{"gub df}Hbft", kCashDr, 2},
            {"a}+s", kBankDr, 4},
            {"ah]^ vr{", kHeadNumbers, 2},
            {"k]ZsL", kAdvanceGiven, 2},
            {"ljljw", kOtherNumber, 3}};
}

void BuildBankCashBook(const QSqlDatabase& db, const BankCashBookRequest& request, Report& report,
                       const ReportProgress& progress)
{
    const QString& from = request.From;
    const QString& to = request.To;
    report.Columns = CashBookColumns();
    report.ColumnGroups = CashBookColumnGroups();
    const auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;

    const HeadsByVoucher heads = ReadHeads(db, from, to);
    Totals totals;
    totals.Balance = BankOpening(db, from);
    QStringList opening(kCellCount);
    opening[kDate] = "'" + from;
    opening[kRemarks] = QStringLiteral("c=Nof=");
    for (int c : {kVoucher, kCashDr, kCashCr, kBankDr, kBankCr, kCheque})
        opening[c] = kBlankCell;
    opening[kBalance] = AmountText(totals.Balance);
    rows->Add({.Cells = opening});

    const std::vector<VoucherSums> vouchers = ReadVouchers(db, from, to);
    ShareProgress share(progress, static_cast<long long>(vouchers.size()));
    for (size_t n = 0; n < vouchers.size(); ++n) {
        share.Done(static_cast<long long>(n + 1));
        rows->Add({.Cells = VoucherCells(vouchers[n], heads, totals),
                   .Kind = ReportRowKind::VoucherLine,
                   .Target = VoucherTarget(vouchers[n].VoucherNo, vouchers[n].Fyear)});
    }
    rows->Add({.Cells = TotalsCells(totals), .Kind = ReportRowKind::Total});
    report.TotalDr = totals.BankDr;
    report.TotalCr = totals.BankCr;
}

QString WithAdvance(const QString& cell, const QString& advance)
{
    // The number the text begins with, 0 when it begins with none.
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
    const QRegularExpressionMatch m = leading.match(cell);
    const double first = m.hasMatch() ? m.captured(1).toDouble() : 0;
    return first > 0 ? cell + kCellLineBreak + advance : advance;
}

QString CashBookExportText(const Report& report)
{
    QStringList upper = report.GroupHeadings();
    // Each merged caption once.
    for (int c = upper.size() - 1; c > 0; --c)
        if (upper[c] == upper[c - 1])
            upper[c].clear();
    QStringList lines = {upper.join('\t'), report.Headings().join('\t')};
    const ReportRows& rows = report.RowsOrNone();
    for (int r = 0; r < rows.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < kCellCount; ++c)
            cells << rows.Cell(r, c).replace(kCellLineBreak, ":");
        lines << cells.join('\t');
    }
    return lines.join("\r\n");
}

ReportPrintRecipe CashBookPrintRecipe(const QString& from, const QString& to)
{
    QStringList fields;
    for (int f = 1; f <= kCellCount; ++f)
        fields << QString("Fld%1").arg(f);
    return {.Fields = fields,
            .HeaderLabels = {{"lbldate", "ldltM " + from + " b]lv " + to + " ;Dd"}},
            .EmptyIcon = PromptIcon::Critical};
}

ReportRowList CashBookPrintRows(const ReportRows& rows)
{
    ReportRowList print;
    for (int r = 0; r < rows.RowCount(); ++r) {
        QStringList cells = rows.Cells(r);
        if (!cells.isEmpty())
            cells[kDate] = PrintedDate(cells[kDate]);
        print.Add({.Cells = cells, .Kind = rows.Kind(r), .Target = rows.Target(r)});
    }
    return print;
}

int Getcolor(int code)
{
    switch (code) {
    case 2:
        return 13209;
    case 3:
        return 10040115;
    case 4:
        return 39423;
    case 5:
        return 32768;
    default:
        return 0;
    }
}
