// The bank cash book.
#include "reports/BankCashBook.h"

#include "accounts/ChartNames.h"
#include "db/BulkRows.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "layout/ReportTexts.h"
#include "reports/RangeDates.h"
#include "reports/StatementFamily.h"

#include <QHash>

#include <algorithm>
#include <deque>
#include <memory>
#include <tuple>
#include <vector>

namespace {

// An amount of the book; a negative one in brackets ("-500.00_", which the legacy font of the
// grid and the print draws "(500.00)"), where a lone "-" would open a bracket that never closes.
QString BookAmount(Money amount)
{
    return SignedAmountText(amount);
}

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

// A voucher's line of the book as numbers: its sums, its heads, the running balance after it
// and the lines of text its tallest cell holds. Its cells are written only when asked.
struct BookLine {
    VoucherSums Sums;
    std::vector<Head> Heads;
    Money Balance;
    int Lines = 1;
};

// Whether an advance given or settled takes a line of its own after the heads' amounts (the
// first head's amount is above 0) rather than their place.
bool AdvanceAfterHeads(const BookLine& line)
{
    return !line.Heads.empty() && line.Heads.front().Balance > Money();
}

// The lines of the heads' cells: one per head, and the advance's after them.
int HeadLines(const BookLine& line)
{
    const int heads = std::max(int(line.Heads.size()), 1);
    if (line.Sums.Advance.IsZero())
        return heads;
    return AdvanceAfterHeads(line) ? heads + 1 : heads;
}

// Where an account's lines count in the book: in which classes of movement, and whether it is
// an expenditure head (with its number).
struct AccountPlace {
    bool Cash = false, Bank = false, Advance = false, Other = false, IsHead = false;
    QString AcNum;
};

// Every account's place, read once: the book sorts the vouchers' sums per account by it rather
// than joining the chart to every line of the range.
QHash<int, AccountPlace> ReadAccountPlaces(const QSqlDatabase& db)
{
    // A name that is missing (an account outside the chart's tree) matches no class.
    const auto among = [](const QVariant& name, const QStringList& names) {
        return !name.isNull() && names.contains(name.toString());
    };
    QHash<int, AccountPlace> places;
    for (const SqlRow& row :
         RowsSql(db, "SELECT Acc.Accode, Acc.AcNum, SubLedger.Name, Ledger.Name, TopGroup.Name "
                     "FROM Acc LEFT JOIN SubLedger ON SubLedger.Subcode = Acc.SubCode LEFT JOIN "
                     "Ledger ON Ledger.Lcode = SubLedger.Lcode LEFT JOIN " +
                         QuoteName("Default") + " TopGroup ON TopGroup.DID = Ledger.DID")) {
        const QVariant& subLedger = row.at(2);
        const QVariant& ledger = row.at(3);
        const QVariant& topGroup = row.at(4);
        const bool expense = among(topGroup, {ExpenseGroupName});
        places.insert(row.at(0).toInt(),
                      {.Cash = among(subLedger, {CashSubLedgerName}),
                       .Bank = among(subLedger, {BankSubLedgerName}),
                       .Advance = among(ledger, {LoansAdvancesLedgerName, DebtorsLedgerName}),
                       .Other = !ledger.isNull() && !topGroup.isNull() && !expense &&
                                !among(ledger, {CurrentAssetsLedgerName, LoansAdvancesLedgerName,
                                                DebtorsLedgerName}),
                       .IsHead = expense,
                       .AcNum = row.at(1).toString()});
    }
    return places;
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

// An expenditure head's sums in a voucher while its lines are gathered.
struct HeadSums {
    int Code = 0;
    const AccountPlace* Place = nullptr;
    double Dr = 0, Cr = 0;
};

// What is known of a voucher while its lines are gathered: the class sums, rounded once at the
// end, and its first line so far with that line's date.
struct Gathering {
    double Sums[8] = {}; // cash, bank, advance and other: debit then credit
    qint64 FirstLine = 0;
    int DateId = 0;
    std::vector<HeadSums> Heads;
};

// The book's vouchers: every voucher with a line in the range on an account of the chart, in the
// order of its first line's date, then its number and year; its texts are its first line's.
// The range's lines are read once, as they lie, and summed per voucher here: a grouped
// statement costs the server more than the reading (its groups spill out of memory). The lines
// stay where they were gathered (hundreds of thousands on a large year); Order sorts them.
struct BookVouchers {
    std::deque<BookLine> Lines;
    std::vector<BookLine*> Order;
    bool HeadsInRange = false;
};

BookVouchers ReadVouchers(const QSqlDatabase& db, const QString& from, const QString& to)
{
    const QHash<int, AccountPlace> places = ReadAccountPlaces(db);
    BookVouchers book;
    std::deque<Gathering> gathering; // beside book.Lines, voucher by voucher
    RangeDates dates;
    QHash<QPair<int, int>, size_t> byKey; // year and number
    QPair<int, int> lastKey;
    size_t last = 0; // a voucher's lines mostly lie together: its place is tried first
    // Hundreds of thousands of lines on a large year: read past the driver's conversions.
    BulkRows q(db,
               "SELECT Fyear, Voucher_No, Code, Index_Rec, Debit, Credit, Date, Remarks, "
               "ChequeNo FROM Master WHERE Date >= ? AND Date <= ?",
               {from, to});
    while (q.Next()) {
        const auto place = q.IsNull(2) ? places.cend() : places.constFind(int(q.Int(2)));
        if (place == places.cend())
            continue; // a line on no account of the chart counts nowhere
        const QPair<int, int> key(int(q.Int(0)), int(q.Int(1)));
        bool added = false;
        if (gathering.empty() || key != lastKey) {
            auto at = byKey.constFind(key);
            added = at == byKey.cend();
            if (added) {
                at = byKey.insert(key, gathering.size());
                gathering.emplace_back();
                VoucherSums& sums = book.Lines.emplace_back().Sums;
                sums.Fyear = key.first;
                sums.VoucherNo = key.second;
            }
            lastKey = key;
            last = at.value();
        }
        Gathering& v = gathering[last];

        const qint64 line = q.Int(3);
        if (added || line < v.FirstLine) {
            VoucherSums& sums = book.Lines[last].Sums;
            v.FirstLine = line;
            v.DateId = dates.Id(q.Bytes(6));
            sums.Date = dates.Text(v.DateId);
            sums.Remarks = q.Text(7);
            sums.ChequeNo = q.Text(8);
        }
        const double debit = q.Double(4); // Null reads 0
        const double credit = q.Double(5);
        const bool classes[] = {place->Cash, place->Bank, place->Advance, place->Other};
        for (int c = 0; c < 4; ++c)
            if (classes[c]) {
                v.Sums[2 * c] += debit;
                v.Sums[2 * c + 1] += credit;
            }
        if (place->IsHead) {
            const auto head = std::find_if(v.Heads.begin(), v.Heads.end(), [&](const HeadSums& h) {
                return h.Code == place.key();
            });
            HeadSums& h = head != v.Heads.end()
                              ? *head
                              : v.Heads.emplace_back(HeadSums{place.key(), &place.value()});
            h.Dr += debit;
            h.Cr += credit;
            book.HeadsInRange = true;
        }
    }

    // The sort keys side by side, the date as its rank: no text compared, no voucher visited.
    struct SortKey {
        int Date, VoucherNo, Fyear;
        size_t At;
    };
    const std::vector<int> dateRanks = dates.Ranks();
    std::vector<SortKey> keys;
    keys.reserve(gathering.size());
    for (size_t n = 0; n < gathering.size(); ++n) {
        const VoucherSums& sums = book.Lines[n].Sums;
        keys.push_back({dateRanks[size_t(gathering[n].DateId)], sums.VoucherNo, sums.Fyear, n});
    }
    std::sort(keys.begin(), keys.end(), [](const SortKey& a, const SortKey& b) {
        return std::tie(a.Date, a.VoucherNo, a.Fyear) < std::tie(b.Date, b.VoucherNo, b.Fyear);
    });

    for (size_t n = 0; n < gathering.size(); ++n) {
        Gathering& v = gathering[n];
        BookLine& line = book.Lines[n];
        VoucherSums& sums = line.Sums;
        const auto amount = [&v](int c) { return Money::FromRupeesChecked(v.Sums[c]); };
        sums.CashDr = amount(0);
        sums.CashCr = amount(1);
        sums.BankDr = amount(2);
        sums.BankCr = amount(3);
        sums.Advance = amount(4) - amount(5);
        sums.Other = amount(6) - amount(7);
        std::sort(v.Heads.begin(), v.Heads.end(),
                  [](const HeadSums& a, const HeadSums& b) { return a.Code < b.Code; });
        for (const HeadSums& h : v.Heads)
            line.Heads.push_back(
                {h.Place->AcNum, Money::FromRupeesChecked(h.Dr) - Money::FromRupeesChecked(h.Cr)});
    }
    book.Order.reserve(keys.size());
    for (const SortKey& k : keys)
        book.Order.push_back(&book.Lines[k.At]);
    return book;
}

// The nine totals and the running balance while the book is filled.
struct Totals {
    Money CashDr, CashCr, BankDr, BankCr, Heads, AdvanceGiven, AdvanceSettled, OtherDr, OtherCr;
    Money Balance;
};

// The book's rows: the opening row, a line per voucher, the totals row.
class CashBookRows final : public ReportRows {
public:
    explicit CashBookRows(ReportRow opening) : opening_(std::move(opening)) {}

    // When the range holds no expenditure head at all, every line's head cells are blank (" ")
    // rather than empty.
    void SetLines(BookVouchers book) { book_ = std::move(book); }
    void SetTotals(ReportRow totals) { totals_ = std::move(totals); }

    int RowCount() const override { return int(book_.Order.size()) + 2; }
    int CellCount(int row) const override
    {
        const ReportRow* other = Other(row);
        return other ? int(other->Cells.size()) : kCellCount;
    }
    QString Cell(int row, int cell) const override
    {
        if (const ReportRow* other = Other(row))
            return other->Cells.value(cell);
        return LineCell(*book_.Order[size_t(row - 1)], cell);
    }
    ReportRowKind Kind(int row) const override
    {
        const ReportRow* other = Other(row);
        return other ? other->Kind : ReportRowKind::VoucherLine;
    }
    RowTarget Target(int row) const override
    {
        if (const ReportRow* other = Other(row))
            return other->Target;
        const VoucherSums& v = book_.Order[size_t(row - 1)]->Sums;
        return VoucherTarget(v.VoucherNo, v.Fyear);
    }
    CellStyle RowStyle(int row) const override
    {
        const ReportRow* other = Other(row);
        return other ? other->Style : CellStyle{};
    }
    int RowLines(int row) const override
    {
        return Other(row) ? 1 : book_.Order[size_t(row - 1)]->Lines;
    }

private:
    // The opening or totals row; null for a voucher's line.
    const ReportRow* Other(int row) const
    {
        if (row == 0)
            return &opening_;
        return row == int(book_.Order.size()) + 1 ? &totals_ : nullptr;
    }

    QString LineCell(const BookLine& line, int cell) const
    {
        const VoucherSums& v = line.Sums;
        switch (cell) {
        case kDate: // alone: the legacy font draws an apostrophe before it as a vowel sign
            return v.Date;
        case kVoucher:
            return QString::number(v.VoucherNo);
        case kRemarks:
            return v.Remarks;
        case kCashDr:
            return BookAmount(v.CashDr);
        case kCashCr:
            return BookAmount(v.CashCr);
        case kBankDr:
            return BookAmount(v.BankDr);
        case kBankCr:
            return BookAmount(v.BankCr);
        case kCheque:
            return v.ChequeNo;
        case kBalance:
            return BookAmount(line.Balance);
        case kHeadNumbers:
            return HeadCell(line, [](const Head& h) { return h.AcNum; });
        case kHeadAmounts:
            return HeadAmounts(line);
        case kAdvanceGiven:
            return v.Advance > Money() ? BookAmount(v.Advance) : kBlankCell;
        case kAdvanceSettled:
            return v.Advance > Money() ? kBlankCell : BookAmount(v.Advance.Abs());
        case kOtherDr:
            return v.Other > Money() ? BookAmount(v.Other) : kBlankCell;
        case kOtherCr:
            return v.Other > Money() ? kBlankCell : BookAmount(v.Other.Abs());
        case kRemark:
            return kBlankCell;
        default:
            return {}; // the other movements' number stays empty
        }
    }

    // The heads' texts one per line; blank when the range has no head at all.
    template <typename Text> QString HeadCell(const BookLine& line, Text text) const
    {
        if (!book_.HeadsInRange)
            return kBlankCell;
        QStringList texts;
        for (const Head& h : line.Heads)
            texts << text(h);
        return texts.join(kCellLineBreak);
    }

    // The heads' amounts, and an advance given or settled on a line of its own after them when
    // the first head's amount is above 0, in their place otherwise.
    QString HeadAmounts(const BookLine& line) const
    {
        const QString heads = HeadCell(line, [](const Head& h) { return BookAmount(h.Balance); });
        const Money advance = line.Sums.Advance;
        if (advance.IsZero())
            return heads;
        return AdvanceAfterHeads(line) ? heads + kCellLineBreak + BookAmount(advance)
                                       : BookAmount(advance);
    }

    ReportRow opening_;
    BookVouchers book_;
    ReportRow totals_;
};

// Adds a voucher's movements to the totals and the running balance.
void AddToTotals(const VoucherSums& v, const std::vector<Head>& heads, Totals& t)
{
    t.CashDr += v.CashDr;
    t.CashCr += v.CashCr;
    t.BankDr += v.BankDr;
    t.BankCr += v.BankCr;
    t.Balance += v.BankDr - v.BankCr;
    for (const Head& h : heads)
        t.Heads += h.Balance;
    t.Heads += v.Advance;
    if (v.Advance > Money())
        t.AdvanceGiven += v.Advance;
    else
        t.AdvanceSettled += v.Advance.Abs();
    if (v.Other > Money())
        t.OtherDr += v.Other;
    else
        t.OtherCr += v.Other.Abs();
}

QStringList TotalsCells(const Totals& t)
{
    return {kBlankCell,
            kBlankCell,
            QStringLiteral("hDdf"),
            BookAmount(t.CashDr),
            BookAmount(t.CashCr),
            BookAmount(t.BankDr),
            BookAmount(t.BankCr),
            kBlankCell,
            BookAmount(t.Balance),
            kBlankCell,
            BookAmount(t.Heads),
            BookAmount(t.AdvanceGiven),
            BookAmount(t.AdvanceSettled),
            kBlankCell,
            BookAmount(t.OtherDr),
            BookAmount(t.OtherCr),
            kBlankCell};
}

// What a column of the book holds.
ColumnKind CashBookKind(Cell cell)
{
    switch (cell) {
    case kDate:
        return ColumnKind::Date;
    case kVoucher:
    case kCheque:
    case kHeadNumbers:
    case kOtherNumber:
        return ColumnKind::Code;
    case kRemarks:
    case kRemark:
    case kCellCount:
        return ColumnKind::Text;
    case kCashDr:
    case kCashCr:
    case kBankDr:
    case kBankCr:
    case kBalance:
    case kHeadAmounts:
    case kAdvanceGiven:
    case kAdvanceSettled:
    case kOtherDr:
    case kOtherCr:
        break;
    }
    return ColumnKind::Figure;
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
                           .Align = LayoutAlign::Centre,
                           .Kind = CashBookKind(Cell(c))});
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

    Totals totals;
    totals.Balance = BankOpening(db, from);
    QStringList opening(kCellCount);
    opening[kDate] = from;
    opening[kRemarks] = QStringLiteral("c=Nof=");
    for (int c : {kVoucher, kCashDr, kCashCr, kBankDr, kBankCr, kCheque})
        opening[c] = kBlankCell;
    opening[kBalance] = BookAmount(totals.Balance);
    const auto rows = std::make_shared<CashBookRows>(ReportRow{.Cells = opening});
    report.Rows = rows;

    BookVouchers book = ReadVouchers(db, from, to);
    ShareProgress share(progress, static_cast<long long>(book.Order.size()));
    for (size_t n = 0; n < book.Order.size(); ++n) {
        share.Done(static_cast<long long>(n + 1));
        BookLine& line = *book.Order[n];
        AddToTotals(line.Sums, line.Heads, totals);
        line.Balance = totals.Balance;
        line.Lines = HeadLines(line);
    }
    rows->SetLines(std::move(book));
    rows->SetTotals({.Cells = TotalsCells(totals), .Kind = ReportRowKind::Total});
    report.TotalDr = totals.BankDr;
    report.TotalCr = totals.BankCr;
}

ExportTable CashBookExport(const Report& report)
{
    QStringList upper = report.GroupHeadings();
    // Each merged caption once.
    for (int c = upper.size() - 1; c > 0; --c)
        if (upper[c] == upper[c - 1])
            upper[c].clear();
    ExportTable table;
    table.AddLine(upper, ExportHeadingColumns(report.Columns));
    AddHeadingLine(table, report.Columns);
    const std::vector<ExportColumn> columns = ExportCellColumns(report.Columns);
    const ReportRows& rows = report.RowsOrNone();
    table.Reserve(rows.RowCount(), qsizetype(rows.RowCount()) * kCellCount);
    for (int r = 0; r < rows.RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < kCellCount; ++c) {
            // Each amount of a cell of several as the export writes it, a plain negative.
            QStringList lines = rows.Cell(r, c).split(kCellLineBreak);
            if (columns[size_t(c)].Kind == ColumnKind::Figure)
                for (QString& line : lines)
                    line = ExportCellText(line);
            cells << lines.join(':');
        }
        table.AddLine(cells, columns);
    }
    return table;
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
