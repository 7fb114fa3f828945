// The day book.
#include "reports/DayBook.h"

#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "layout/ReportTexts.h"
#include "money/RupeesAndPaise.h"
#include "text/AmountInWords.h"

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

// The branch condition and its value, unless every branch counts.
QString Branch(const DayBookRequest& day, SqlParams& params)
{
    if (day.AllBranches)
        return {};
    params << day.BranchId;
    return QStringLiteral(" AND Master.Bid = ?");
}

QString ChartJoin()
{
    const QString top = QuoteName("Default");
    return " FROM " + top + " JOIN Ledger ON Ledger.DID = " + top +
           ".DID JOIN SubLedger ON SubLedger.Lcode = Ledger.Lcode JOIN Acc ON Acc.SubCode = "
           "SubLedger.Subcode JOIN Master ON Master.Code = Acc.Accode";
}

QString LedgerJoin()
{
    return " FROM Ledger JOIN SubLedger ON SubLedger.Lcode = Ledger.Lcode JOIN Acc ON "
           "Acc.SubCode = SubLedger.Subcode JOIN Master ON Master.Code = Acc.Accode";
}

// The accounts that are no stock items. Said without coalesce so that the engine can count them
// from its statistics: counting them as a handful, PostgreSQL looked up the day's lines account
// by account instead of reading the day's lines through the dates' index.
constexpr auto kNoStockItem = " AND (Acc.Stock IS NULL OR Acc.Stock = 0)";

// The day's lines of a section, from one statement whose column `amountColumn` is the amount
// of a line; lines of amount 0 are left out (in paisa). `make` gives a line's serial and
// particulars from its row.
template <typename MakeLine>
std::vector<DayLine> ReadLines(const QSqlDatabase& db, const QString& sql, const SqlParams& params,
                               int amountColumn, MakeLine make)
{
    std::vector<DayLine> lines;
    for (const SqlRow& row : RowsSql(db, sql, params)) {
        DayLine line = make(row);
        line.Amount = AmountOf(row.at(amountColumn));
        if (!line.Amount.IsZero())
            lines.push_back(std::move(line));
    }
    return lines;
}

// The common conditions of the day's lines: not an opening voucher, on the day, the branch.
QString DayConditions(const DayBookRequest& day, SqlParams& params)
{
    params << kOpeningVtype << day.ReportDate;
    return " AND Master.Vtype <> ? AND Master.Date = ?" + Branch(day, params);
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

// Receipts: the day's credits on the accounts of the four groups outside the cash sub-ledger
// that are no stock items, a line for each account, bill and voucher.
Section Receipts(const QSqlDatabase& db, const DayBookRequest& day)
{
    SqlParams params{AssetsGroupName, IncomeGroupName, CapitalLiabilitiesGroupName,
                     ExpenseGroupName, CashSubLedgerName};
    const QString sql = "SELECT Master.Vno, Acc.Name, Master.BillNo, Master.Vtype, "
                        "sum(Master.Credit)" +
                        ChartJoin() + " WHERE " + QuoteName("Default") +
                        ".Name IN (?, ?, ?, ?) AND SubLedger.Name <> ?" + kNoStockItem +
                        DayConditions(day, params) +
                        " GROUP BY Acc.Name, Acc.Accode, Master.BillNo, Master.Vtype, "
                        "Master.Voucher_No, Master.Vno, Master.Date ORDER BY Master.Voucher_No, "
                        "Acc.Accode, Master.BillNo";
    return Summed(ReadLines(db, sql, params, 4, [](const SqlRow& row) {
        const QString bill = row.at(2).toString();
        return DayLine{SerialText(row.at(0).toString()),
                       Particulars(row.at(1).toString(), row.at(3).toString(), &bill)};
    }));
}

// The day's debits of the accounts that `from` (joins and conditions, their values in params)
// picks, a line for each account, bill and voucher (also per sub-ledger when `bySubLedger`).
Section DebitLines(const QSqlDatabase& db, const DayBookRequest& day, const QString& from,
                   SqlParams params, bool bySubLedger)
{
    const QString sql = "SELECT Master.Vno, Acc.Name, Master.Vtype, sum(Master.Debit)" + from +
                        kNoStockItem + DayConditions(day, params) +
                        " GROUP BY " + (bySubLedger ? "SubLedger.Name, " : "") +
                        "Master.Vtype, Master.Voucher_No, Master.Vno, Acc.Name, Master.BillNo, "
                        "Master.Date ORDER BY Master.Voucher_No, Acc.Name, Master.BillNo";
    return Summed(ReadLines(db, sql, params, 3, [](const SqlRow& row) {
        return DayLine{SerialText(row.at(0).toString()),
                       Particulars(row.at(1).toString(), row.at(2).toString())};
    }));
}

// Expenses: the day's debits on the accounts of the expenditure group that are no stock items.
Section Expenses(const QSqlDatabase& db, const DayBookRequest& day)
{
    return DebitLines(db, day, ChartJoin() + " WHERE " + QuoteName("Default") + ".Name = ?",
                      {ExpenseGroupName}, true);
}

// Payments and bank deposits: the day's debits on the accounts of a type other than "PL" and
// "TR" outside the cash sub-ledger that are no stock items.
Section Payments(const QSqlDatabase& db, const DayBookRequest& day)
{
    return DebitLines(db, day,
                      LedgerJoin() + " WHERE SubLedger.Name <> ? AND Acc.AcType NOT IN (?, ?)",
                      {CashSubLedgerName, "PL", "TR"}, false);
}

// Credit sales: the day's debits of sales vouchers on the debtors', creditors' and loans'
// accounts.
Money CreditSales(const QSqlDatabase& db, const DayBookRequest& day)
{
    SqlParams params{DebtorsLedgerName, CreditorsLedgerName, LoansAdvancesLedgerName,
                     QStringLiteral("Sales")};
    const QString sql = "SELECT sum(Master.Debit)" + LedgerJoin() +
                        " WHERE Ledger.Name IN (?, ?, ?) AND Master.Vtype = ?" +
                        DayConditions(day, params);
    return AmountOf(ScalarSql(db, sql, params));
}

// The cash account's receipts (its debits) or payments (its credits) of the day, a line for
// each voucher and narration.
Section CashLines(const QSqlDatabase& db, const DayBookRequest& day, bool receipts)
{
    SqlParams params{CashSubLedgerName};
    const QString sql = QString("SELECT Master.Voucher_No, Master.Remarks, Master.Vtype, "
                                "sum(Master.%1) FROM Acc JOIN Master ON Master.Code = Acc.Accode "
                                "WHERE Acc.Name = ?")
                            .arg(receipts ? "Debit" : "Credit") +
                        DayConditions(day, params) +
                        " GROUP BY Master.Voucher_No, Master.Remarks, Master.Vtype ORDER BY "
                        "Master.Voucher_No, Master.Remarks";
    return Summed(ReadLines(db, sql, params, 3, [](const SqlRow& row) {
        return DayLine{CodeText(row.at(0).toInt(), 4), QString::fromUtf8(" \u20AC ") +
                                                           row.at(1).toString() + " -" +
                                                           GetTrans(row.at(2).toString()) + "_"};
    }));
}

// The cash brought forward: the cash account's rows before the day, of every year, and the
// opening-balance voucher's whatever its date (the day's lines never take it, so on the day it
// is dated its cash would be nowhere). None when it has no such row.
struct Opening {
    Money Amount;
    bool Debit = false;
};
std::optional<Opening> OpeningCash(const QSqlDatabase& db, const DayBookRequest& day)
{
    SqlParams params{CashSubLedgerName, day.ReportDate, kOpeningVtype};
    const QString sql = "SELECT sum(Master.Debit), sum(Master.Credit) FROM Acc JOIN Master ON "
                        "Master.Code = Acc.Accode WHERE Acc.Name = ? AND (Master.Date < ? OR "
                        "Master.Vtype = ?)" +
                        Branch(day, params);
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

void ShowDetails(const QSqlDatabase& db, const DayBookRequest& day, Report& report, Lines& lines)
{
    AddOpening(lines, report, OpeningCash(db, day), "-*]=_", "-qm]=_");
    lines.Blank();
    AddSection(lines, Receipts(db, day), kHashes, kReceiptsHeading, report.TotalDr);
    lines.Same(Lines::Rule(QString(14, '.')), ReportRowKind::Rule);
    const Money subtotal = (report.TotalDr - report.TotalCr).Abs();
    const QString caption = QString(27, ' ') + "hDdfM -" +
                            (report.TotalDr > report.TotalCr ? kDebitCaption : kCreditCaption) +
                            "_";
    lines.Same({"", caption, AmountText(subtotal), AmountText(subtotal)}, ReportRowKind::Total);
    report.Subtotal = subtotal;
    lines.Both(Lines::Rule(QString(14, '.')), Lines::Rule(QString(16, '.')), ReportRowKind::Rule);
    lines.Blank();
    const Section expenses = Expenses(db, day);
    AddSection(lines, expenses, kHashes, kExpensesHeading, report.TotalCr);
    if (expenses.Shown())
        lines.Blank();
    AddSection(lines, Payments(db, day), kHashes, kPaymentsHeading, report.TotalCr);
    lines.Blank();
    AddClosing(lines, report, kHashes);
    lines.Same(Lines::Rule(QString(15, '.')), ReportRowKind::Rule);
}

void ShowSummary(const QSqlDatabase& db, const DayBookRequest& day, Report& report, Lines& lines)
{
    const QString rule = RuleText(15);
    AddOpening(lines, report, OpeningCash(db, day), "-*]_", "-qm]_");
    lines.Blank();
    AddTotal(lines, Receipts(db, day).Total, kReceiptsHeading, report.TotalDr);
    lines.Same(Lines::Rule(rule), ReportRowKind::Rule);
    lines.Same({"", kSummaryTotalCaption, AmountText(report.TotalDr), AmountText(report.TotalDr)},
               ReportRowKind::Total);
    report.Subtotal = report.TotalDr;
    lines.Same(Lines::Rule(rule), ReportRowKind::Rule);
    lines.Blank();
    if (AddTotal(lines, Expenses(db, day).Total, kExpensesHeading, report.TotalCr))
        lines.Blank();
    AddTotal(lines, Payments(db, day).Total, kPaymentsHeading, report.TotalCr);
    lines.Blank();
    AddTotal(lines, CreditSales(db, day), QStringLiteral("pwf/f] ljqmL -nfO{_M"), report.TotalCr);
    AddClosing(lines, report, kMarks);
    lines.Same(Lines::Rule(rule), ReportRowKind::Rule);
}

void ShowCashOnly(const QSqlDatabase& db, const DayBookRequest& day, Report& report, Lines& lines)
{
    const QString rule = RuleText(15);
    AddOpening(lines, report, OpeningCash(db, day), "-*]=_", "-qm]_");
    lines.Blank();
    AddSection(lines, CashLines(db, day, true), kMarks, QStringLiteral("gub cfDbfgLM"),
               report.TotalDr);
    lines.Same(Lines::Rule(rule), ReportRowKind::Rule);
    lines.Same({"", kSummaryTotalCaption, AmountText(report.TotalDr), AmountText(report.TotalDr)},
               ReportRowKind::Total);
    report.Subtotal = report.TotalDr;
    lines.RecordOnly(Lines::Rule(rule), ReportRowKind::Rule);
    lines.Blank();
    AddSection(lines, CashLines(db, day, false), kMarks, QStringLiteral("gub hDdf tyf eÚQmfgLM"),
               report.TotalCr);
    lines.Blank();
    AddClosing(lines, report, kMarks);
}

} // namespace

std::vector<ReportColumn> DayBookColumns()
{
    return {{.Heading = "l;=g+=", .WidthTwips = 800},
            {.Heading = "ljj/)f", .WidthTwips = 6600},
            {.Heading = "/sd", .WidthTwips = 1800, .Align = LayoutAlign::Right},
            {.Heading = "hDdf /sd", .WidthTwips = 1800, .Align = LayoutAlign::Right}};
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
    switch (request.Mode) {
    case DayBookMode::Details:
        ShowDetails(db, request, report, lines);
        break;
    case DayBookMode::Summary:
        ShowSummary(db, request, report, lines);
        break;
    case DayBookMode::CashOnly:
        ShowCashOnly(db, request, report, lines);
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
