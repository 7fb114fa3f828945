// The day book.
#include "reports/DayBook.h"

#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "admin/BranchLines.h"
#include "db/BulkRows.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "layout/ReportTexts.h"
#include "money/RupeesAndPaise.h"
#include "text/AmountInWords.h"

#include <algorithm>
#include <tuple>

namespace {

const QString kDebitCaption = QStringLiteral("*]=");
const QString kCreditCaption = QStringLiteral("qm]=");
const QString kMarks = QStringLiteral(u"\u20AC\u20AC\u20AC"); // "€€€"
const QString kHashes = QStringLiteral("###");
const QString kReceiptsHeading = QStringLiteral("gub tyf hg{n cfDbfgLM");
const QString kExpensesHeading = QStringLiteral("sfof{no tyf k|zf;lgs vr{x?M");
const QString kPaymentsHeading = QStringLiteral("gub eÚQmfgL tyf a}+s bflvnfM");
const QString kOpeningCaption = QStringLiteral("gub c=Nof= ;f/]sf]M ");

// The lines of a day: what the list shows and what the print keeps, mostly alike.
class Lines {
public:
    explicit Lines(Report& report) : list_(std::make_shared<ReportRowList>())
    {
        report.Columns = DayBookColumns();
        report.Rows = list_;
        report.PrintRows = records_;
    }

    void Both(const QStringList& shown, const QStringList& kept,
              ReportRowKind kind = ReportRowKind::Plain)
    {
        list_->Add({.Cells = shown, .Kind = kind});
        records_->Add({.Cells = kept, .Kind = kind});
    }
    void Same(const QStringList& cells, ReportRowKind kind = ReportRowKind::Plain)
    {
        Both(cells, cells, kind);
    }
    void RecordOnly(const QStringList& cells, ReportRowKind kind)
    {
        records_->Add({.Cells = cells, .Kind = kind});
    }
    void Blank() { Both({"", "", "", ""}, {"", "", "", ""}, ReportRowKind::Blank); }
    // A rule: `first` in the first column, then runs of "=".
    static QStringList Rule(const QString& first)
    {
        return {first, RuleText(125), RuleText(26), RuleText(26)};
    }

private:
    std::shared_ptr<ReportRowList> list_;
    std::shared_ptr<ReportRowList> records_ = std::make_shared<ReportRowList>();
};

// An amount as the list shows it and as the records keep it (a plain number).
QString Shown(Money m)
{
    return AmountText(m);
}
QString Kept(Money m)
{
    return GeneralNumber(m.ToRupees());
}

QString SerialText(const QString& vno)
{
    bool number = false;
    const int n = vno.trimmed().toInt(&number);
    return number ? CodeText(n, 4) : vno;
}

// A day's line of a section: serial, particulars and amount.
struct DayLine {
    QString Serial;
    QString Particulars;
    Money Amount = {};
};

// The branch condition and its values, unless every branch counts: the branch's lines, and the
// head office's also those of no listed branch (BranchLines).
QString Branch(const QSqlDatabase& db, const DayBookRequest& day, SqlParams& params)
{
    if (day.AllBranches)
        return {};
    return BranchLinesOf(db, day.BranchId).Condition("Master.Bid", params);
}

// A line of the day (no opening voucher, on the day, of the branch) with what the sections ask
// of its account and of the chart above it; a name is Null where the chart has no row for it.
struct DayEntry {
    bool VoucherNull = false;
    int VoucherNo = 0;
    QString Vno, BillNo, Vtype, Remarks;
    int Code = 0;
    QString Name;
    bool Stock = false;
    QString AcType, SubLedger;
    bool InLedger = false;
    QString Ledger, Group;
    double Debit = 0, Credit = 0; // Null as 0
};

// A text as the engines order it: by its code points (the order of its UTF-8 bytes, as both
// compare texts), a Null where the engine sorts Null.
struct OrderedText {
    int Rank = 1; // a Null's: 0 before every text, 2 after
    QString Text;

    friend bool operator==(const OrderedText&, const OrderedText&) = default;
    friend bool operator<(const OrderedText& a, const OrderedText& b)
    {
        if (a.Rank != b.Rank)
            return a.Rank < b.Rank;
        // UTF-16 in code point order: the surrogates above every other unit.
        const auto unit = [](QChar c) {
            const int u = c.unicode();
            return u < 0xD800 ? u : u < 0xE000 ? u + 0x2000 : u - 0x800;
        };
        const qsizetype common = std::min(a.Text.size(), b.Text.size());
        for (qsizetype i = 0; i < common; ++i)
            if (a.Text[i] != b.Text[i])
                return unit(a.Text[i]) < unit(b.Text[i]);
        return a.Text.size() < b.Text.size();
    }
};

// The order of the engine of a connection, for what the sections sort by.
class EngineOrder {
public:
    explicit EngineOrder(const QSqlDatabase& db) : nullRank_(DialectOf(db).SortsNullFirst() ? 0 : 2)
    {
    }
    OrderedText Text(const QString& text) const { return {text.isNull() ? nullRank_ : 1, text}; }
    std::pair<int, int> Voucher(const DayEntry& e) const
    {
        return {e.VoucherNull ? nullRank_ : 1, e.VoucherNo};
    }

private:
    int nullRank_;
};

// The day's lines, read once for every section of the report.
class DayEntries {
public:
    DayEntries(const QSqlDatabase& db, const DayBookRequest& day) : order_(db)
    {
        SqlParams params{kOpeningVtype, day.ReportDate};
        const QString group = QuoteName("Default");
        const QString sql =
            "SELECT Master.Voucher_No, Master.Vno, Master.BillNo, Master.Vtype, Master.Remarks, "
            "Master.Debit, Master.Credit, Acc.Accode, Acc.Name, Acc.Stock, Acc.AcType, "
            "SubLedger.Name, Ledger.Lcode, Ledger.Name, " +
            group +
            ".Name FROM Master JOIN Acc ON Acc.Accode = Master.Code LEFT JOIN SubLedger ON "
            "SubLedger.Subcode = Acc.SubCode LEFT JOIN Ledger ON Ledger.Lcode = SubLedger.Lcode "
            "LEFT JOIN " +
            group + " ON " + group +
            ".DID = Ledger.DID WHERE Master.Vtype <> ? AND Master.Date = ?" +
            Branch(db, day, params);
        BulkRows q(db, sql, params);
        while (q.Next())
            entries_.push_back({.VoucherNull = q.IsNull(0),
                                .VoucherNo = int(q.Int(0)),
                                .Vno = q.Text(1),
                                .BillNo = q.Text(2),
                                .Vtype = q.Text(3),
                                .Remarks = q.Text(4),
                                .Code = int(q.Int(7)),
                                .Name = q.Text(8),
                                .Stock = q.Int(9) != 0,
                                .AcType = q.Text(10),
                                .SubLedger = q.Text(11),
                                .InLedger = !q.IsNull(12),
                                .Ledger = q.Text(13),
                                .Group = q.Text(14),
                                .Debit = q.Double(5),
                                .Credit = q.Double(6)});
    }

    // A section's lines: the entries `picks` takes, grouped by `key` (the section's order
    // first, then the rest of what it groups by; made of the engine's order) and summed by
    // `amount`, in the key's order; lines of 0 are left out (in paisa). `make` gives a line's
    // serial and particulars.
    template <typename Pick, typename Key, typename MakeLine>
    std::vector<DayLine> Grouped(Pick picks, Key key, double DayEntry::*amount, MakeLine make) const
    {
        using KeyOf = decltype(key(entries_.front(), order_));
        std::vector<std::pair<KeyOf, const DayEntry*>> chosen;
        for (const DayEntry& e : entries_)
            if (picks(e))
                chosen.push_back({key(e, order_), &e});
        std::stable_sort(chosen.begin(), chosen.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<DayLine> lines;
        for (size_t first = 0, next = 0; first < chosen.size(); first = next) {
            double sum = 0;
            for (next = first; next < chosen.size() && chosen[next].first == chosen[first].first;
                 ++next)
                sum += chosen[next].second->*amount;
            DayLine line = make(*chosen[first].second);
            line.Amount = Money::FromRupeesChecked(sum);
            if (!line.Amount.IsZero())
                lines.push_back(std::move(line));
        }
        return lines;
    }

    // The sum of `amount` over the entries `picks` takes.
    template <typename Pick> Money Sum(Pick picks, double DayEntry::*amount) const
    {
        double sum = 0;
        for (const DayEntry& e : entries_)
            if (picks(e))
                sum += e.*amount;
        return Money::FromRupeesChecked(sum);
    }

private:
    EngineOrder order_;
    std::vector<DayEntry> entries_;
};

// A name the chart gives that is there and is not `other` (as the engines compare it: a Null
// is no name).
bool IsOther(const QString& name, const QString& other)
{
    return !name.isNull() && name != other;
}

// A section's lines and its total (their sum: the sum of the section's rows, whose lines of 0
// add nothing).
struct Section {
    std::vector<DayLine> Lines;
    Money Total;
    bool Shown() const { return !Total.IsZero() && !Lines.empty(); }
};

Section Summed(std::vector<DayLine> lines)
{
    Section s{std::move(lines), {}};
    for (const DayLine& l : s.Lines)
        s.Total += l.Amount;
    return s;
}

// " € " + the account's name, the bill number when given, ", " + the journal word + "_".
QString Particulars(const QString& name, const QString& vtype, const QString* billNo = nullptr)
{
    QString text = QString::fromUtf8(" \u20AC ") + name;
    if (billNo)
        text += " -lj=g+=" + *billNo;
    return text + ", " + GetTrans(vtype) + "_";
}

// Receipts: the day's credits on the accounts of the four groups outside the cash sub-ledger,
// a line for each account, bill and voucher, in voucher, account and bill order. A stock item's
// credit is a sale or an issue: its counterpart's debit stands among the payments or expenses.
Section Receipts(const DayEntries& day)
{
    const QStringList groups = {AssetsGroupName, IncomeGroupName, CapitalLiabilitiesGroupName,
                                ExpenseGroupName};
    return Summed(day.Grouped(
        [&groups](const DayEntry& e) {
            return !e.Group.isNull() && groups.contains(e.Group) &&
                   IsOther(e.SubLedger, CashSubLedgerName);
        },
        [](const DayEntry& e, const EngineOrder& o) {
            return std::tuple(o.Voucher(e), e.Code, o.Text(e.BillNo), o.Text(e.Vtype),
                              o.Text(e.Vno));
        },
        &DayEntry::Credit,
        [](const DayEntry& e) {
            return DayLine{SerialText(e.Vno), Particulars(e.Name, e.Vtype, &e.BillNo)};
        }));
}

// The day's debits of the accounts `picks` takes, a line for each account (by its name), bill
// and voucher (also per sub-ledger when `bySubLedger`), in voucher, name and bill order.
template <typename Pick> Section DebitLines(const DayEntries& day, Pick picks, bool bySubLedger)
{
    return Summed(day.Grouped(
        picks,
        [bySubLedger](const DayEntry& e, const EngineOrder& o) {
            return std::tuple(o.Voucher(e), o.Text(e.Name), o.Text(e.BillNo), o.Text(e.Vtype),
                              o.Text(e.Vno), bySubLedger ? o.Text(e.SubLedger) : OrderedText());
        },
        &DayEntry::Debit,
        [](const DayEntry& e) {
            return DayLine{SerialText(e.Vno), Particulars(e.Name, e.Vtype)};
        }));
}

// Expenses: the day's debits on the accounts of the expenditure group that are no stock items.
Section Expenses(const DayEntries& day)
{
    return DebitLines(
        day, [](const DayEntry& e) { return e.Group == ExpenseGroupName && !e.Stock; }, true);
}

// Payments and bank deposits: the day's debits outside the cash sub-ledger on the accounts of a
// type other than "PL" and "TR", on the stock items (a purchase, or a receipt into stock whose
// counterpart's credit stands among the receipts) and on the income accounts (income refunded),
// so that every debit the expenses leave out counts once and the closing is the cash in hand.
Section Payments(const DayEntries& day)
{
    return DebitLines(
        day,
        [](const DayEntry& e) {
            const bool otherType = IsOther(e.AcType, "PL") && e.AcType != "TR";
            return e.InLedger && IsOther(e.SubLedger, CashSubLedgerName) &&
                   (otherType || e.Stock || e.Group == IncomeGroupName);
        },
        false);
}

// Credit sales: the day's debits of sales vouchers on the debtors', creditors' and loans'
// accounts.
Money CreditSales(const DayEntries& day)
{
    const QStringList ledgers = {DebtorsLedgerName, CreditorsLedgerName, LoansAdvancesLedgerName};
    return day.Sum(
        [&ledgers](const DayEntry& e) {
            return !e.Ledger.isNull() && ledgers.contains(e.Ledger) && e.Vtype == "Sales";
        },
        &DayEntry::Debit);
}

// The cash accounts' receipts (their debits) or payments (their credits) of the day, a line
// for each voucher and narration, in that order. The cash accounts are those of the cash
// sub-ledger, which the other sections leave out, whatever their names.
Section CashLines(const DayEntries& day, bool receipts)
{
    return Summed(day.Grouped(
        [](const DayEntry& e) { return e.SubLedger == CashSubLedgerName; },
        [](const DayEntry& e, const EngineOrder& o) {
            return std::tuple(o.Voucher(e), o.Text(e.Remarks), o.Text(e.Vtype));
        },
        receipts ? &DayEntry::Debit : &DayEntry::Credit,
        [](const DayEntry& e) {
            return DayLine{CodeText(e.VoucherNo, 4), QString::fromUtf8(" \u20AC ") + e.Remarks +
                                                         " -" + GetTrans(e.Vtype) + "_"};
        }));
}

// The cash brought forward: the cash accounts' rows before the day, of every year, and the
// opening-balance voucher's whatever its date (the day's lines never take it, so on the day it
// is dated its cash would be nowhere). None when they have no such row.
struct Opening {
    Money Amount;
    bool Debit = false;
};
std::optional<Opening> OpeningCash(const QSqlDatabase& db, const DayBookRequest& day)
{
    SqlParams params{CashSubLedgerName, day.ReportDate, kOpeningVtype};
    const QString sql = "SELECT sum(Master.Debit), sum(Master.Credit) FROM SubLedger JOIN Acc ON "
                        "Acc.SubCode = SubLedger.SubCode JOIN Master ON Master.Code = Acc.Accode "
                        "WHERE SubLedger.Name = ? AND (Master.Date < ? OR Master.Vtype = ?)" +
                        Branch(db, day, params);
    const SqlRow sums = RowsSql(db, sql, params).at(0);
    if (sums.at(0).isNull())
        return std::nullopt;
    const Money dr = AmountOf(sums.at(0)), cr = AmountOf(sums.at(1));
    return Opening{(dr - cr).Abs(), dr > cr};
}

// The opening line; its amount joins the side it stands on.
void AddOpening(Lines& lines, Report& report, const std::optional<Opening>& opening,
                const QString& debitMark, const QString& creditMark)
{
    if (!opening)
        return;
    (opening->Debit ? report.TotalDr : report.TotalCr) += opening->Amount;
    const QString text = kOpeningCaption + (opening->Debit ? debitMark : creditMark);
    lines.Both({kMarks, text, Shown(opening->Amount), Shown(opening->Amount)},
               {kMarks, text, Kept(opening->Amount), Kept(opening->Amount)});
}

// A section's heading and lines; each line's amount joins `side`.
void AddSection(Lines& lines, const Section& s, const QString& first, const QString& heading,
                Money& side)
{
    if (!s.Shown())
        return;
    lines.Both({first, heading, kBlankCell, Shown(s.Total)}, {first, heading, "", Kept(s.Total)});
    for (const DayLine& l : s.Lines) {
        lines.Both({l.Serial, l.Particulars, Shown(l.Amount), kBlankCell},
                   {l.Serial, l.Particulars, Kept(l.Amount), ""}, ReportRowKind::VoucherLine);
        side += l.Amount;
    }
}

// A Summary line: a section's total, joining `side` when it is not 0.
bool AddTotal(Lines& lines, Money total, const QString& caption, Money& side)
{
    if (total.IsZero())
        return false;
    lines.Both({kMarks, caption, "", Shown(total)}, {kMarks, caption, "", Kept(total)});
    side += total;
    return true;
}

// The closing line: the cash carried forward.
void AddClosing(Lines& lines, Report& report, const QString& first)
{
    const Money balance = report.TotalDr - report.TotalCr;
    const Money closing = balance.Abs();
    const QString text = QStringLiteral("gub df}Hbft -") +
                         (balance < Money() ? kCreditCaption : kDebitCaption) + "_";
    const QString amount = AmountText(closing, kWideAmountMask);
    lines.Same({first, text, amount, amount}, ReportRowKind::Total);
    report.Closing = closing;
}

const QString kSummaryTotalCaption =
    QString(33, ' ') + QStringLiteral("hDdfM"); // the subtotal of Summary and Cash Only

void ShowDetails(const QSqlDatabase& db, const DayBookRequest& day, const DayEntries& entries,
                 Report& report, Lines& lines)
{
    AddOpening(lines, report, OpeningCash(db, day), "-*]=_", "-qm]=_");
    lines.Blank();
    AddSection(lines, Receipts(entries), kHashes, kReceiptsHeading, report.TotalDr);
    lines.Same(Lines::Rule(QString(14, '.')), ReportRowKind::Rule);
    const Money subtotal = (report.TotalDr - report.TotalCr).Abs();
    const QString caption = QString(27, ' ') + "hDdfM -" +
                            (report.TotalDr > report.TotalCr ? kDebitCaption : kCreditCaption) +
                            "_";
    lines.Same({"", caption, AmountText(subtotal), AmountText(subtotal)}, ReportRowKind::Total);
    report.Subtotal = subtotal;
    lines.Both(Lines::Rule(QString(14, '.')), Lines::Rule(QString(16, '.')), ReportRowKind::Rule);
    lines.Blank();
    const Section expenses = Expenses(entries);
    AddSection(lines, expenses, kHashes, kExpensesHeading, report.TotalCr);
    if (expenses.Shown())
        lines.Blank();
    AddSection(lines, Payments(entries), kHashes, kPaymentsHeading, report.TotalCr);
    lines.Blank();
    AddClosing(lines, report, kHashes);
    lines.Same(Lines::Rule(QString(15, '.')), ReportRowKind::Rule);
}

void ShowSummary(const QSqlDatabase& db, const DayBookRequest& day, const DayEntries& entries,
                 Report& report, Lines& lines)
{
    const QString rule = RuleText(15);
    AddOpening(lines, report, OpeningCash(db, day), "-*]_", "-qm]_");
    lines.Blank();
    AddTotal(lines, Receipts(entries).Total, kReceiptsHeading, report.TotalDr);
    lines.Same(Lines::Rule(rule), ReportRowKind::Rule);
    lines.Same({"", kSummaryTotalCaption, AmountText(report.TotalDr), AmountText(report.TotalDr)},
               ReportRowKind::Total);
    report.Subtotal = report.TotalDr;
    lines.Same(Lines::Rule(rule), ReportRowKind::Rule);
    lines.Blank();
    if (AddTotal(lines, Expenses(entries).Total, kExpensesHeading, report.TotalCr))
        lines.Blank();
    AddTotal(lines, Payments(entries).Total, kPaymentsHeading, report.TotalCr);
    lines.Blank();
    // The credit sales are shown for information only: the party's debit is among the payments
    // already and the sale's credit among the receipts.
    Money shownOnly;
    AddTotal(lines, CreditSales(entries), QStringLiteral("pwf/f] ljqmL -nfO{_M"), shownOnly);
    AddClosing(lines, report, kMarks);
    lines.Same(Lines::Rule(rule), ReportRowKind::Rule);
}

void ShowCashOnly(const QSqlDatabase& db, const DayBookRequest& day, const DayEntries& entries,
                  Report& report, Lines& lines)
{
    const QString rule = RuleText(15);
    AddOpening(lines, report, OpeningCash(db, day), "-*]=_", "-qm]_");
    lines.Blank();
    AddSection(lines, CashLines(entries, true), kMarks, QStringLiteral("gub cfDbfgLM"),
               report.TotalDr);
    lines.Same(Lines::Rule(rule), ReportRowKind::Rule);
    lines.Same({"", kSummaryTotalCaption, AmountText(report.TotalDr), AmountText(report.TotalDr)},
               ReportRowKind::Total);
    report.Subtotal = report.TotalDr;
    lines.RecordOnly(Lines::Rule(rule), ReportRowKind::Rule);
    lines.Blank();
    AddSection(lines, CashLines(entries, false), kMarks, QStringLiteral("gub hDdf tyf eÚQmfgLM"),
               report.TotalCr);
    lines.Blank();
    AddClosing(lines, report, kMarks);
}

} // namespace

std::vector<ReportColumn> DayBookColumns()
{
    return {{.Heading = "l;=g+=", .WidthTwips = 800, .Kind = ColumnKind::Code},
            {.Heading = "ljj/)f", .WidthTwips = 6600},
            {.Heading = "/sd",
             .WidthTwips = 1800,
             .Align = LayoutAlign::Right,
             .Kind = ColumnKind::Figure},
            {.Heading = "hDdf /sd",
             .WidthTwips = 1800,
             .Align = LayoutAlign::Right,
             .Kind = ColumnKind::Figure}};
}

QStringList DayBookDates(const QSqlDatabase& db)
{
    QStringList dates;
    for (const SqlRow& row : RowsSql(db, "SELECT Date FROM Master GROUP BY Date ORDER BY Date"))
        dates << row.at(0).toString();
    return dates;
}

void BuildDayBook(const QSqlDatabase& db, const DayBookRequest& request, Report& report,
                  [[maybe_unused]] const ReportProgress& progress)
{
    Lines lines(report);
    const DayEntries entries(db, request);
    switch (request.Mode) {
    case DayBookMode::Details:
        ShowDetails(db, request, entries, report, lines);
        break;
    case DayBookMode::Summary:
        ShowSummary(db, request, entries, report, lines);
        break;
    case DayBookMode::CashOnly:
        ShowCashOnly(db, request, entries, report, lines);
        break;
    }
}

QString DayBookFooterText(const Report& day)
{
    return day.Subtotal ? AmountText(*day.Subtotal, kAmountMask) : QStringLiteral("0");
}

QString DayBookClosingText(const Report& day)
{
    return day.Closing ? AmountText(*day.Closing) : QString();
}

QString GetTrans(const QString& vtype)
{
    return vtype == "Journal-A" || vtype == "Journal-B" ? QStringLiteral("hg{n") : QString();
}

QString ClosingCashWords(const QString& closingCashText)
{
    const std::optional<RupeesAndPaise> split = SplitAmountText(closingCashText);
    if (!split)
        return kBlankCell;
    return kBlankCell + GetAmountInWords(double(split->Rupees), split->Paise);
}

ReportPrintRecipe DayBookPrintRecipe(const Report& day, const QString& dateBoxText)
{
    return {.Fields = {"SN", "Particulars", "Amount", "Dr"},
            .HeaderLabels = {{"lblAcName", "b}lgs ljj/)FM " + dateBoxText},
                             {"lblAmt", DayBookFooterText(day)},
                             {"lblinwords", ClosingCashWords(DayBookClosingText(day))}},
            .EmptyMessage = kDayBookNoRecord};
}

ProfitSheet DailyProfitSheet(const QString& date, const QString& officeName,
                             const QString& officeAddress, const QString& officePhone)
{
    ProfitSheet sheet;
    sheet.Records = std::make_shared<ReportRowList>();
    sheet.Records->Add({.Cells = {"", "", "", ""}});
    sheet.Recipe = {.Fields = {"SN", "Particular", "Amount", "Total"},
                    .HeaderLabels = {{"lblAmt", ""},
                                     {"Label4", ""},
                                     {"Label2", "qm=;+="},
                                     {"lblcomname", officeName},
                                     {"lblcomm", officeAddress},
                                     {"lblfund", officePhone},
                                     {"lblAcName", "b}lgs gfkmf jf gf]S;fg ljj/)FM " + date}},
                    .EmptyMessage = kDayBookNoRecord};
    return sheet;
}
