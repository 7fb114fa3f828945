// Every report and view the program shows, each with the few choices a user makes, built
// through the builder its window calls: as text, for the comparison of two books, and through
// the same builds as figures, for the identities between reports. Every registered window is
// either named here or stands among the exclusions with its reason.
#pragma once

#include "layout/ReportTable.h"
#include "money/Money.h"
#include "support/OfficeFixture.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace everyreport {

// What a report showed: its rows (headings and named figures among them), each with its cells
// and what it opens, and the cells that hold voucher numbers and serials, which two books
// number differently.
struct ShownRow {
    QStringList Cells;
    RowTarget Target = {};
};
struct Shown {
    std::vector<ShownRow> Rows;
    std::vector<int> VoucherCells; // blanked before comparing; a cancelled voucher's are matched
    int DateCell = -1;             // the date of a voucher's row, where it shows one
    QString Day = {};              // the one day the report is about, where it is
    // Voucher numbers inside a cell's text: each pattern's first group is blanked.
    QStringList VoucherPatterns = {};
    // A row that names no voucher continues the voucher of the row before it (its narration,
    // rule and total rows).
    bool VoucherBlocks = false;
};

// The year made current and the dates that matter in it.
struct Occasion {
    int Fyear = 0;
    QString From; // the year's first and last day
    QString To;
    QStringList Months;    // "YYYY÷MM", in order
    QStringList MonthEnds; // each month's last day
    QString SpanFrom;      // a range across the year's first day
    QString SpanTo;
    QStringList Days; // the days that hold vouchers of the year, in either book
};

// One choice of a report: its text and its build over a book (whose session has the year
// current).
using Build = std::function<Shown(OfficeFixture&)>;
using Add = std::function<void(const QString& choice, Build build)>;

struct ListedReport {
    QString Name;
    QStringList Windows; // the registered windows that show it; none for a procedure no window
                         // offers yet
    std::function<void(const Occasion&, const Add&)> Choices;
};
const std::vector<ListedReport>& EveryReport();

// A registered window that shows no report or view the comparison reads, and why.
struct Exclusion {
    QString Window;
    QString Why;
};
const std::vector<Exclusion>& Exclusions();

// The figures the identities read, each through the builder of its report: balances as
// Dr - Cr, by account or item code.
namespace figures {
using Balances = std::map<int, Money>;
// The statements' closing balances over the range: the account statement (and the balance it
// brings forward), the periodic, source and multi-account statements.
Money StatementClosing(OfficeFixture& office, int fyear, int code, const QString& from,
                       const QString& to);
Money StatementOpening(OfficeFixture& office, int fyear, int code, const QString& from,
                       const QString& to);
Money PeriodicClosing(OfficeFixture& office, int code, const QString& from, const QString& to);
Money PeriodicOpening(OfficeFixture& office, int code, const QString& from, const QString& to);
Money SourceClosing(OfficeFixture& office, int fyear, int code, const QString& from,
                    const QString& to, const QString& fyearFrom);
Balances MultiAccountClosings(OfficeFixture& office, int fyear, const QString& from,
                              const QString& to);
// The accounts' lines of the trial balance and the balance sheet (sub-ledger level) of the
// current year up to the date, periodic.
Balances TrialBalanceLines(OfficeFixture& office, const QString& to);
Balances BalanceSheetLines(OfficeFixture& office, const QString& to);
// The accounts' lines of the period trial balance and the store report (account level).
struct PeriodLine {
    Money Opening, Debit, Credit, Closing;
    friend bool operator==(const PeriodLine&, const PeriodLine&) = default;
};
std::map<int, PeriodLine> PeriodTrialLines(OfficeFixture& office, int fyear, const QString& from,
                                           const QString& to);
std::map<int, PeriodLine> StoreLines(OfficeFixture& office, int fyear, const QString& from,
                                     const QString& to, const QString& method);
// The cash and bank balance's accounts at the date.
Balances CashBankLines(OfficeFixture& office, const QString& date);
// The day book's closing cash (branch 0: every branch).
Money DayBookClosing(OfficeFixture& office, const QString& day, int branch, int mode);
// The stock views' lines by item: the stock position of the month (empty: the year), the stock
// summary, and the item statement up to a date.
struct StockLine {
    double OpeningQty = 0;
    Money OpeningValue = {};
    double InQty = 0;
    Money InValue = {};
    double OutQty = 0;
    Money OutValue = {};
    double ClosingQty = 0;
    Money ClosingValue = {};
};
std::map<int, StockLine> PositionLines(OfficeFixture& office, int fyear, const QString& month,
                                       const QString& yearTo, const QString& method);
std::map<int, StockLine> SummaryLines(OfficeFixture& office, int fyear, const QString& month);
StockLine ItemStatementClosing(OfficeFixture& office, int code, const QString& from,
                               const QString& to, const QString& method);
// The stock-out list's item rows over the range (every class): each item's quantity, rate and
// amount as shown.
struct StockOutLine {
    int Code = 0;
    double Qty = 0;
    Money Rate = {};
    Money Amount = {};
};
std::vector<StockOutLine> StockOutLines(OfficeFixture& office, int fyear, const QString& from,
                                        const QString& to);
// The final reports' closing stock at the date.
Money ClosingStock(OfficeFixture& office, int fyear, const QString& to, const QString& method);
// The loan statement's closing balance, and every loan view's balance ("view: amount").
Money LoanStatementBalance(OfficeFixture& office, int code, const QString& from, const QString& to);
QStringList LoanViewBalances(OfficeFixture& office, int code, const QString& date);
// The disbursement and collection report's remaining by loan (the disbursement section) and the
// loans it lists as collected.
struct Disbursements {
    Balances Remaining;
    std::vector<int> Collected;
};
Disbursements DisbursementFigures(OfficeFixture& office, const QString& from, const QString& to);
// The periodic budget's account rows: their period columns and their total.
struct BudgetLine {
    std::vector<Money> Periods;
    Money Total;
};
std::map<int, BudgetLine> BudgetLines(OfficeFixture& office, int fyear, const QString& yearFrom,
                                      int type, bool income);
// The bill ledger: the bills of the counter's Not Received rows, of its issued pads and of the
// received ranges of its vouchers, over the dates of the year.
int NotReceivedBills(OfficeFixture& office, int fyear, int counter, const QString& from,
                     const QString& to);
int IssuedBills(OfficeFixture& office, int fyear, int counter, const QString& from,
                const QString& to);
int ReceivedBills(OfficeFixture& office, int fyear, int counter, const QString& from,
                  const QString& to);
// The bill statement's registered ranges, as first and last bill.
std::vector<std::pair<int, int>> RegisteredRanges(OfficeFixture& office);
} // namespace figures

} // namespace everyreport
