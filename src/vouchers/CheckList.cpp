// The voucher check list: its lines read in one statement and closed voucher by voucher.
#include "vouchers/CheckList.h"

#include "db/OfficeSchema.h"
#include "db/PrefixMatch.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"
#include "vouchers/VoucherKinds.h"

#include <QLocale>

namespace {

// The grid rules are 10 wide for the two number columns, 69 for details and 20 for the rest. The
// printed records use 16 dots for the class field and 25 for the amounts instead.
const QString kListRule10 = QString(10, '=');
const QString kRule20 = QString(20, '=');
const QString kDetailsRule = QString(69, '=');
const QString kRecordVoucherRule = QString(16, '.');
const QString kRecordAmountRule = QString(25, '=');

const QString kTotalLabel = QStringLiteral("           hDdf /sdM ");
// The last voucher's label has one blank more, as the list has always shown it.
const QString kLastTotalLabel = QStringLiteral("            hDdf /sdM ");
const QString kChequeNoMark = QStringLiteral(", r]s g+M ");
const QString kPaidToMark = QStringLiteral(u"e\u00DAQmfgL lbPsf]M ");
const QString kRateMark = QStringLiteral(" sf b/n] _");

// A quantity or rate as the old list wrote a number: its shortest decimal text.
QString NumberText(double value)
{
    // The C locale keeps "." as the decimal point whatever the system locale is. The shortest form
    // writes 3.0 as "3" and 2.5 as "2.5".
    return QLocale::c().toString(value, 'g', QLocale::FloatingPointShortest);
}

// The details text of a voucher line: the account and its narration, with the cheque number
// for payments and the quantity, unit and rate for lines of the other windows.
QString LineDetails(const QString& vtype, const QString& account, const QString& particular,
                    const QString& chequeNo, double sqty, double pqty, const QString& unit,
                    double rate)
{
    // Payment lines show the narration and cheque number even when they have quantities, and
    // receipt lines never show quantities. Other types show quantity, unit and rate when either
    // quantity is above zero, taking the sales quantity first. For example, pqty 4, unit "kg" and
    // rate 12.5 give "Name -4, kg, 12.5" followed by the rate mark.
    if (vtype == kPaymentType)
        return account + " -" + particular + kChequeNoMark + chequeNo + "_";
    if (vtype != kReceiptType && (sqty > 0 || pqty > 0)) {
        const double qty = sqty > 0 ? sqty : pqty;
        return account + " -" + NumberText(qty) + ", " + unit + ", " + NumberText(rate) + kRateMark;
    }
    return account + " -" + particular + "_";
}

} // namespace

// Returns one entry per distinct Vtype in Master, sorted.
QStringList MasterVoucherTypes(const QSqlDatabase& db)
{
    QStringList types;
    QSqlQuery q = RunSql(db, "SELECT Vtype FROM Master GROUP BY Vtype ORDER BY Vtype");
    while (NextRow(q))
        types << q.value(0).toString();
    return types;
}

std::vector<CheckListRow> ReadCheckList(const QSqlDatabase& db, const CheckListRequest& request)
{
    const CheckListFilter& filter = request.Filter;
    // The inner joins drop Master lines whose account has no Acc, SubLedger or Ledger row. Lines
    // with Voucher_No 0 are left out, and both date bounds are inclusive.
    QString sql = "SELECT Master.Voucher_No, Master.VC, Master.Vno, Master.Date, Master.Vtype, "
                  "Acc.Name, Master.Particular, Master.ChequeNo, Master.SQty, Master.PQty, "
                  "Master.Unit, Master.Rate, Master.Remarks, Master.PaidTo, Master.Debit, "
                  "Master.Credit "
                  "FROM Ledger JOIN SubLedger ON SubLedger.LCode = Ledger.LCode "
                  "JOIN Acc ON Acc.SubCode = SubLedger.SubCode "
                  "JOIN Master ON Master.Code = Acc.Accode "
                  "WHERE Master.Voucher_No <> 0 AND Master.Date >= ? AND Master.Date <= ?";
    SqlParams params{filter.From, filter.To};
    // An empty type or kAllTypes lists every type.
    if (!filter.Vtype.isEmpty() && filter.Vtype != kAllTypes) {
        sql += " AND Master.Vtype = ?";
        params << filter.Vtype;
    }
    sql += " AND Master.Fyear = ?";
    params << request.Fyear;
    // Only a non-empty prefix narrows by PaidTo; BeginsWith builds the condition and its value
    // from the column width.
    if (!filter.PaidToPrefix.isEmpty()) {
        const SqlCondition paidTo =
            BeginsWith("Master.PaidTo", ColumnWidth("Master", "PaidTo"), filter.PaidToPrefix);
        sql += " AND " + paidTo.Sql;
        params << paidTo.Value;
    }
    // Ordering by voucher number keeps each voucher's lines together, which the closing below
    // relies on; a voucher whose lines were split would be closed twice with partial totals.
    // Index_Rec orders the lines within a voucher.
    sql += " ORDER BY Master.Voucher_No, Master.Index_Rec";

    std::vector<CheckListRow> rows;
    QString remarks, paidTo;
    Money debitTotal, creditTotal;
    int current = 0;
    bool open = false;
    // Closes the voucher just read with five rows: narration, paid-to, a rule, the totals and a
    // rule. Narration and paid-to come from the last line read of that voucher. The totals are
    // reset here so the next voucher starts afresh. Unbalanced compares the totals as AmountText
    // writes them, so totals that show the same count as balanced.
    auto closeVoucher = [&](bool last) {
        rows.push_back({.Kind = CheckLineKind::Narration, .Details = "-" + remarks + "_"});
        rows.push_back({.Kind = CheckLineKind::PaidTo, .Details = kPaidToMark + paidTo});
        rows.push_back({.Kind = CheckLineKind::Rule});
        rows.push_back({.Kind = CheckLineKind::Total,
                        .Unbalanced = AmountText(debitTotal) != AmountText(creditTotal),
                        .Details = last ? kLastTotalLabel : kTotalLabel,
                        .Debit = debitTotal,
                        .Credit = creditTotal});
        rows.push_back({.Kind = CheckLineKind::Rule});
        debitTotal = creditTotal = Money();
    };

    QSqlQuery q = RunSql(db, sql, params);
    while (NextRow(q)) {
        const int voucherNo = q.value(0).toInt();
        // A change of voucher number closes the previous voucher before the new one's first line
        // is pushed and added, so its amounts are not mixed into the old totals. Voucher 7 with
        // two lines then voucher 9 with one gives two lines, five closing rows, one line, and five
        // closing rows with the last label.
        if (open && voucherNo != current)
            closeVoucher(false);
        current = voucherNo;
        open = true;
        const QString vc = q.value(1).toString();
        const Money debit = AmountOf(q.value(14));
        const Money credit = AmountOf(q.value(15));
        // An empty VC takes class 'A'; otherwise the class is its first character.
        rows.push_back({.Kind = CheckLineKind::VoucherLine,
                        .Class = vc.isEmpty() ? QChar('A') : vc.front(),
                        .VoucherNo = voucherNo,
                        .Vno = q.value(2).toString(),
                        .Date = q.value(3).toString(),
                        .Details = LineDetails(q.value(4).toString(), q.value(5).toString(),
                                               q.value(6).toString(), q.value(7).toString(),
                                               q.value(8).toDouble(), q.value(9).toDouble(),
                                               q.value(10).toString(), q.value(11).toDouble()),
                        .Debit = debit,
                        .Credit = credit});
        debitTotal = debitTotal + debit;
        creditTotal = creditTotal + credit;
        remarks = q.value(12).toString();
        paidTo = q.value(13).toString();
    }
    // When no rows are read, nothing is closed and the list stays empty.
    if (open)
        closeVoucher(true);
    return rows;
}

void BuildCheckList(const QSqlDatabase& db, const CheckListRequest& request, Report& report,
                    [[maybe_unused]] const ReportProgress& progress)
{
    report.Columns = CheckListColumns();
    // The rows are kept with the fiscal year, which Target needs to point a row at its voucher.
    report.Rows = std::make_shared<const CheckListRows>(ReadCheckList(db, request), request.Fyear);
}

const QStringList& CheckListCaptions()
{
    // The index order matches the columns: hidden voucher number, class and number, date, details,
    // debit, credit.
    static const QStringList captions = {"ef}=g+=", "ef}=g+=",   "ldlt",
                                         "ljj/)f",  "*]lj^ /sd", "qm]l*^ /sd"};
    return captions;
}

std::vector<ReportColumn> CheckListColumns()
{
    constexpr int kWidths[kCheckListColumns] = {0, 1200, 1600, 7400, 2000, 2000};
    constexpr ColumnKind kKinds[kCheckListColumns] = {ColumnKind::Code,   ColumnKind::Code,
                                                      ColumnKind::Date,   ColumnKind::Text,
                                                      ColumnKind::Figure, ColumnKind::Figure};
    std::vector<ReportColumn> columns;
    // Column 0 has width 0, is hidden and holds the voucher number; only the two amount columns
    // are right-aligned.
    for (int c = 0; c < kCheckListColumns; ++c)
        columns.push_back({.Heading = CheckListCaptions()[c],
                           .WidthTwips = kWidths[c],
                           .Align = c >= 4 ? LayoutAlign::Right : LayoutAlign::Left,
                           .Hidden = c == 0,
                           .Kind = kKinds[c]});
    return columns;
}

QString CheckListClassLetter(QChar classLetter)
{
    // Classes A, B and C get fixed marks; any other letter shows as it is.
    switch (classLetter.unicode()) {
    case 'A':
        return QStringLiteral("P");
    case 'B':
        return QStringLiteral("jL");
    case 'C':
        return QStringLiteral(";L");
    default:
        return QString(classLetter);
    }
}

QString CheckListCell(const CheckListRow& row, int column)
{
    // Rule rows fill every column with a rule: 10 wide in columns 0 and 1, 69 in details, and 20
    // elsewhere.
    if (row.Kind == CheckLineKind::Rule) {
        switch (column) {
        case 0:
        case 1:
            return kListRule10;
        case 3:
            return kDetailsRule;
        default:
            return kRule20;
        }
    }
    const bool line = row.Kind == CheckLineKind::VoucherLine;
    // Only voucher lines and totals show amounts; narration and paid-to rows leave those cells
    // blank.
    const bool amounts = line || row.Kind == CheckLineKind::Total;
    switch (column) {
    case 0:
        return line ? QString::number(row.VoucherNo) : QString();
    case 1:
        return line ? CheckListClassLetter(row.Class) + row.Vno : QString();
    case 2:
        return row.Date;
    case 3:
        return row.Details;
    case 4:
        return amounts ? AmountText(row.Debit) : QString();
    case 5:
        return amounts ? AmountText(row.Credit) : QString();
    default:
        return {};
    }
}

QStringList CheckListCells(const CheckListRow& row)
{
    QStringList cells;
    cells.reserve(kCheckListColumns);
    for (int c = 0; c < kCheckListColumns; ++c)
        cells << CheckListCell(row, c);
    return cells;
}

const CheckListRow* CheckListRows::At(int row) const
{
    // Any row outside 0 to RowCount - 1 gives null. The members below then give 0 cells, empty
    // text, a Blank kind, no target or the default style.
    return row >= 0 && row < RowCount() ? &lines_[size_t(row)] : nullptr;
}

int CheckListRows::CellCount(int row) const
{
    return At(row) ? kCheckListColumns : 0;
}

QString CheckListRows::Cell(int row, int cell) const
{
    const CheckListRow* line = At(row);
    return line ? CheckListCell(*line, cell) : QString();
}

ReportRowKind CheckListRows::Kind(int row) const
{
    const CheckListRow* line = At(row);
    if (!line)
        return ReportRowKind::Blank;
    // Narration and paid-to rows fall through to Plain.
    switch (line->Kind) {
    case CheckLineKind::VoucherLine:
        return ReportRowKind::VoucherLine;
    case CheckLineKind::Rule:
        return ReportRowKind::Rule;
    case CheckLineKind::Total:
        return ReportRowKind::Total;
    case CheckLineKind::Narration:
    case CheckLineKind::PaidTo:
        break;
    }
    return ReportRowKind::Plain;
}

RowTarget CheckListRows::Target(int row) const
{
    const CheckListRow* line = At(row);
    // Only rows with a voucher number point at a voucher. Voucher lines always have one, since the
    // query leaves out Voucher_No 0.
    return line && line->VoucherNo != 0 ? VoucherTarget(line->VoucherNo, fyear_) : RowTarget{};
}

CellStyle CheckListRows::RowStyle(int row) const
{
    const CheckListRow* line = At(row);
    if (!line || line->Kind != CheckLineKind::Total)
        return {};
    // Totals are bold, and red when the voucher does not balance; other rows keep the default
    // style.
    if (line->Unbalanced)
        return {true, kRedColour};
    return {true};
}

// Unlike the grid, the printed record joins the raw class letter with Vno, without
// CheckListClassLetter. Its rules use dots for the class field and 25 characters for the amounts.
// Narration and paid-to records fill only four fields.
ReportRecordSet CheckListRecords(const std::vector<CheckListRow>& rows)
{
    ReportRecordSet records(kCheckListFields);
    for (const CheckListRow& row : rows) {
        switch (row.Kind) {
        case CheckLineKind::VoucherLine:
            records.AddRow({QString::number(row.VoucherNo), row.Class + row.Vno, row.Date,
                            row.Details, AmountText(row.Debit), AmountText(row.Credit)});
            break;
        case CheckLineKind::Rule:
            records.AddRow({kListRule10, kRecordVoucherRule, kRule20, kDetailsRule,
                            kRecordAmountRule, kRecordAmountRule});
            break;
        case CheckLineKind::Total:
            records.AddRow(
                {{}, {}, {}, row.Details, AmountText(row.Debit), AmountText(row.Credit)});
            break;
        case CheckLineKind::Narration:
        case CheckLineKind::PaidTo:
            records.AddRow({{}, {}, {}, row.Details});
            break;
        }
    }
    return records;
}
