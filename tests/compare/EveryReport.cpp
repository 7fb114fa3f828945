// The list of every report and view, with the choices a user makes, and the figures the
// identities read through the same builders.
#include "compare/EveryReport.h"

#include "accounts/ChartNames.h"
#include "accounts/OpeningBalances.h"
#include "bills/BillCheck.h"
#include "bills/BillLedger.h"
#include "bills/BillStatement.h"
#include "bills/PadIssue.h"
#include "compare/LivedBooks.h"
#include "db/Sql.h"
#include "inventory/ItemRates.h"
#include "inventory/ItemStatement.h"
#include "inventory/StockOut.h"
#include "inventory/StockPosition.h"
#include "inventory/StockSummary.h"
#include "loans/AmortReport.h"
#include "loans/DueLoans.h"
#include "loans/InterestDetails.h"
#include "loans/LoanAgeingReport.h"
#include "loans/LoanChecking.h"
#include "loans/LoanDisbursement.h"
#include "loans/LoanDisbursementReport.h"
#include "loans/LoanDues.h"
#include "loans/LoanInvestmentLedger.h"
#include "loans/LoanSetup.h"
#include "loans/LoanStatement.h"
#include "loans/LoanViews.h"
#include "loans/OverdueLoans.h"
#include "loans/ScheduleAgeing.h"
#include "reports/AccountBalanceReport.h"
#include "reports/AccountStatement.h"
#include "reports/AccountsSummary.h"
#include "reports/BalanceQueries.h"
#include "reports/BankCashBook.h"
#include "reports/BudgetAccounts.h"
#include "reports/BudgetComparison.h"
#include "reports/BudgetSheet.h"
#include "reports/CashBankBalance.h"
#include "reports/DayBook.h"
#include "reports/FinalReports.h"
#include "reports/LedgerStatement.h"
#include "reports/MonthlyComparison.h"
#include "reports/PeriodTrialBalance.h"
#include "reports/PeriodicBudget.h"
#include "reports/PeriodicStatement.h"
#include "reports/ReferenceStatement.h"
#include "reports/SourceStatement.h"
#include "reports/StoreReport.h"
#include "vouchers/AccountPicker.h"
#include "vouchers/CheckList.h"
#include "vouchers/ChequePrint.h"

namespace everyreport {

namespace {

using namespace lived;

// The rows of a built report: its headings, its rows with their targets, and the figures the
// window shows beside them.
Shown FromReport(const Report& report, std::vector<int> voucherCells = {}, int dateCell = -1)
{
    // Rows go in a fixed order: the headings first, then each report row with its target, then one
    // totals line, then the print form's rows if the report has any.
    Shown shown{{}, std::move(voucherCells), dateCell};
    shown.Rows.push_back({report.Headings()});
    // Each row's target is kept with its cells, so a row is shown together with where it leads as
    // well as its text.
    const ReportRows& rows = report.RowsOrNone();
    for (int r = 0; r < rows.RowCount(); ++r)
        shown.Rows.push_back({rows.Cells(r), rows.Target(r)});
    // The totals line is always added, even for a report with no rows. It starts with the word
    // "totals", and amounts use the "0.00" format so two runs give the same text.
    QStringList named{"totals",
                      report.TotalDr.ToText("0.00"),
                      report.TotalCr.ToText("0.00"),
                      QString::number(report.LineCount),
                      report.Budget.ToText("0.00"),
                      report.Note};
    // Subtotal and closing are optional. Each is added only when set, with a word in front, so a
    // closing is never read as a subtotal when the other is missing.
    if (report.Subtotal)
        named << "subtotal " + report.Subtotal->ToText("0.00");
    if (report.Closing)
        named << "closing " + report.Closing->ToText("0.00");
    shown.Rows.push_back({named});
    // Print rows follow a one-cell "printed" row, so they stay apart from the rows the window
    // shows.
    if (report.PrintRows) {
        shown.Rows.push_back({{"printed"}});
        for (int r = 0; r < report.PrintRows->RowCount(); ++r)
            shown.Rows.push_back({report.PrintRows->Cells(r), report.PrintRows->Target(r)});
    }
    return shown;
}

// The first row holds the field names. Each record becomes one row of values in field order.
// Record rows have no targets, only cells.
Shown FromRecords(const ReportRecordSet& records, std::vector<int> voucherCells = {},
                  int dateCell = -1)
{
    Shown shown{{}, std::move(voucherCells), dateCell};
    shown.Rows.push_back({records.Fields()});
    for (int r = 0; r < records.RowCount(); ++r) {
        QStringList cells;
        // The field count is read from the field list, so every row has exactly as many cells as
        // the heading row.
        for (int f = 0; f < records.Fields().size(); ++f)
            cells << records.Value(r, f);
        shown.Rows.push_back({cells});
    }
    return shown;
}

// Each text line becomes a one-cell row with no target. No voucher or date cells are set, because
// the lines carry no columns.
Shown FromLines(const QStringList& lines)
{
    Shown shown;
    for (const QString& line : lines)
        shown.Rows.push_back({{line}});
    return shown;
}

// Wraps a builder that fills a Report into a Build that makes the Shown. voucherCells are the cell
// indices that hold voucher numbers; dateCell -1 means no date cell. The patterns and the blocks
// flag are copied onto the result.
template <typename Builder>
Build Built(Builder builder, std::vector<int> voucherCells = {}, int dateCell = -1,
            QStringList patterns = {}, bool blocks = false)
{
    // Everything is captured by value, because the Build runs later, after MakeList and its loops
    // have returned.
    return [builder, voucherCells, dateCell, patterns, blocks](OfficeFixture& office) {
        Report report;
        builder(office, report);
        Shown shown = FromReport(report, voucherCells, dateCell);
        shown.VoucherPatterns = patterns;
        shown.VoucherBlocks = blocks;
        return shown;
    };
}

QString Money2(Money m)
{
    return m.ToText("0.00");
}

// The eight sub-ledgers the fixture posts to. SubLedgersOf adds the seeded ones after them.
const std::vector<int> kSubLedgers = {kDepositsSub,  kCapitalSub, kGoodsSub,   kDebtorsSub,
                                      kCreditorsSub, kOfficeSub,  kRepairsSub, kFeesSub};
int SubLedgerNamed(const QSqlDatabase& db, const QString& name)
{
    // The code is looked up by exact name. A missing name gives an empty result, which toInt reads
    // as 0.
    return ScalarSql(db, "SELECT SubCode FROM SubLedger WHERE Name = ?", {name}).toInt();
}
// Our sub-ledgers and the seeded ones the books post to.
std::vector<int> SubLedgersOf(const QSqlDatabase& db)
{
    // The fixed eight come first, then the four looked up by name in the listed order, so the list
    // always has twelve entries.
    std::vector<int> subs = kSubLedgers;
    for (const QString& name : QStringList{CashSubLedgerName, BankSubLedgerName,
                                           LoansGivenSubLedgerName, InterestIncomeName})
        subs.push_back(SubLedgerNamed(db, name));
    return subs;
}

// The views of one loan on the date (EveryLoanView without the lists of every loan, which are
// reports of their own), and the receipt window's schedule.
QStringList OneLoanViews(const Session& s, int code, const QString& date)
{
    // The date is used both as the start and as the end of the dues, so Paid is what had been paid
    // by that day. The schedule is loaded with that amount, so each line's state reflects it.
    QStringList views = EveryLoanView(s, code, date, 30, false);
    const Money paid = ComputeDues(s, code, date, date, VoucherMode::New).Paid;
    for (const ScheduleLine& line : LoadSchedule(s.MainConnection(), code, date, paid))
        views << line.Cells.join(' ') + " " + QString::number(int(line.State));
    return views;
}

QString ChoiceOf(std::initializer_list<QString> parts)
{
    // Builds a choice label, e.g. {"1001", "the year"} gives "1001, the year".
    return QStringList(parts).join(", ");
}

// Each entry names a report and the windows it stands for, and holds a function. Given an
// Occasion, that function calls add once per choice, with a label and a Build that makes the rows
// for that choice.
std::vector<ListedReport> MakeList()
{
    std::vector<ListedReport> list;

    // The final reports at both levels, for the year and up to each month's end (periodic),
    // the stock valued both ways where the income statement and balance sheet take it.
    list.push_back(
        {"final reports", {"FinalReport"}, [](const Occasion& o, const Add& add) {
             // Valued marks the kinds that take the stock both ways: only the income statement and
             // the balance sheet get a CMV run.
             const struct {
                 FinalReportKind Kind;
                 const char* Name;
                 bool Valued;
             } kinds[] = {{FinalReportKind::Trial, "trial balance", false},
                          {FinalReportKind::IncomeStatement, "income statement", true},
                          {FinalReportKind::BalanceSheet, "balance sheet", true},
                          {FinalReportKind::ReceiptsPayments, "receipts and payments", false}};
             QStringList ends = o.MonthEnds;
             // The empty string at the front stands for the whole year, so the loop below covers
             // the year and then each month's end.
             ends.prepend({}); // the year
             // The stock is valued at the ledger level only: both ways there, at each month's
             // end; the accounts of the sub-ledger level at each month's end of the trial
             // balance, for the year of the others.
             for (const auto& k : kinds)
                 for (const bool sub : {false, true})
                     for (const QString method : {"CV", "CMV"}) {
                         // CMV is skipped for kinds that are not valued and at the sub-ledger
                         // level, so CMV runs only at the ledger level of the two valued kinds.
                         if (method == "CMV" && (!k.Valued || sub))
                             continue;
                         for (const QString& end : ends) {
                             const bool periodic = !end.isEmpty();
                             // Month ends run at the sub-ledger level for the trial balance and at
                             // the ledger level for the others. With 12 month ends: the trial
                             // balance gets 1 + 1 + 12 = 14 choices; the income statement 2 × 13 +
                             // 1 = 27; receipts and payments 13 + 1 = 14.
                             if (periodic && sub != (k.Kind == FinalReportKind::Trial))
                                 continue;
                             add(ChoiceOf({k.Name, sub ? "sub-ledger level" : "ledger level",
                                           method, periodic ? "up to " + end : "the year"}),
                                 Built([=, kind = k.Kind](OfficeFixture& office, Report& r) {
                                     const Session& s = office.session();
                                     // A periodic run ends at the month's end; a yearly run ends
                                     // at the year's end. The builder returns a callable, which is
                                     // invoked at once with the report.
                                     FinalReportBuilder(office.Db(),
                                                        {kind, sub, FinalPeriodOf(s, periodic, end),
                                                         o.From, periodic ? end : o.To,
                                                         method})(r, {});
                                 }));
                         }
                     }
         }});

    // The final reports' drill-down: the accounts of each sub-ledger.
    list.push_back({"accounts summary", {"LedgerDetails"}, [](const Occasion& o, const Add& add) {
                        // Four choices: balances or receipts and payments, each for the year or up
                        // to the sixth month's end. value(5) gives an empty string when there are
                        // fewer than six ends, and that choice then runs for the year as well.
                        for (const bool rp : {false, true})
                            for (const QString& end : QStringList{QString(), o.MonthEnds.value(5)})
                                add(ChoiceOf({rp ? "receipts and payments" : "balances",
                                              end.isEmpty() ? "the year" : "up to " + end}),
                                    [=](OfficeFixture& office) {
                                        // All twelve sub-ledgers go into one Shown, one after
                                        // another. Each keeps its own headings and totals lines.
                                        Shown all;
                                        for (const int sub : SubLedgersOf(office.Db())) {
                                            Report r;
                                            // The flag after rp says whether the run stops at a
                                            // month's end; the last field is the end it stops at.
                                            BuildAccountsSummary(office.Db(),
                                                                 {o.Fyear, sub, rp, !end.isEmpty(),
                                                                  o.From,
                                                                  end.isEmpty() ? o.To : end},
                                                                 r);
                                            for (ShownRow& row : FromReport(r).Rows)
                                                all.Rows.push_back(std::move(row));
                                        }
                                        return all;
                                    });
                    }});

    // The statements of every account: the account statement, the source and periodic
    // statements, over the year and across the year's start.
    const auto ranges = [](const Occasion& o) {
        // Two spans: the fiscal year, and a span running from before the year's start into it.
        return std::vector<std::pair<QString, StatementDates>>{
            {"the year", {o.From, o.To}}, {"across the year's start", {o.SpanFrom, o.SpanTo}}};
    };
    list.push_back(
        {"account statement", {"Statement"}, [ranges](const Occasion& o, const Add& add) {
             // One choice for each account and span. Voucher numbers are in cells 0 and 3, the
             // date in cell 1.
             for (const auto& [what, dates] : ranges(o))
                 for (const int code : Accounts())
                     add(ChoiceOf({QString::number(code), what}),
                         Built(
                             [=](OfficeFixture& office, Report& r) {
                                 BuildAccountStatement(office.Db(), {o.Fyear, code, dates}, r);
                             },
                             {0, 3}, 1));
         }});
    list.push_back(
        {"source statement", {"SStatement"}, [ranges](const Occasion& o, const Add& add) {
             for (const auto& [what, dates] : ranges(o))
                 for (const int code : Accounts())
                     add(ChoiceOf({QString::number(code), what}),
                         Built(
                             [=](OfficeFixture& office, Report& r) {
                                 // The year's start is passed as well as the span, separately from
                                 // the span's own start.
                                 BuildSourceStatement(office.Db(), {o.Fyear, code, dates, o.From},
                                                      r);
                             },
                             {0}, 1));
         }});
    list.push_back(
        {"periodic statement", {"Periodic"}, [ranges](const Occasion& o, const Add& add) {
             for (const auto& [what, dates] : ranges(o))
                 for (const int code : Accounts())
                     add(ChoiceOf({QString::number(code), what}), [=](OfficeFixture& office) {
                         // This statement uses the session's current fiscal year and start, not
                         // the occasion's year.
                         const Session& s = office.session();
                         const PeriodicStatement p = BuildPeriodicStatement(
                             office.Db(), {s.CurrentFyear, s.CurrentFyearFrom, code, dates});
                         // In the records, the voucher is cell 2 and the date cell 0.
                         Shown shown = FromRecords(p.Records, {2}, 0);
                         // A voucher pattern: its capture group takes the digits that follow the
                         // literal text in a cell.
                         shown.VoucherPatterns << QString::fromUtf8("l;=g\\+= (\\d+)");
                         // The account line and both totals go last, as one row.
                         shown.Rows.push_back(
                             {{p.AccountLine, Money2(p.TotalDr), Money2(p.TotalCr)}});
                         return shown;
                     });
         }});
    list.push_back(
        {"multi-account statement", {"GStatement"}, [ranges](const Occasion& o, const Add& add) {
             for (const auto& [what, dates] : ranges(o))
                 for (const bool remarks : {false, true})
                     for (const bool only : {false, true})
                         add(ChoiceOf({what, remarks ? "with remarks" : "plain",
                                       only ? "the period only" : "with openings"}),
                             [=](OfficeFixture& office) {
                                 // All accounts are printed in one preview. remarks and only are
                                 // the two flags named in the choice.
                                 const LedgerStatement l = BuildLedgerStatement(
                                     office.Db(), o.Fyear, {Accounts(), dates, remarks, only},
                                     LedgerStatementForm::Preview, {});
                                 // In these rows the voucher is cell 1 and the date cell 0. The
                                 // grand totals are added as the last row.
                                 Shown shown{{}, {1}, 0};
                                 for (const QStringList& row : l.Rows)
                                     shown.Rows.push_back({row});
                                 shown.Rows.push_back({{Money2(l.GrandDr), Money2(l.GrandCr)}});
                                 return shown;
                             });
         }});
    list.push_back(
        {"reference statement", {"RStatement"}, [ranges](const Occasion& o, const Add& add) {
             for (const auto& [what, dates] : ranges(o)) {
                 // The summary sets only the dates and leaves the other request fields at their
                 // defaults.
                 add(ChoiceOf({"summary", what}), Built([=](OfficeFixture& office, Report& r) {
                         BuildReferenceStatement(office.Db(), {.Dates = dates}, r);
                     }));
                 // Details run for the customer and the supplier, with the voucher in cell 0 and
                 // the date in cell 1.
                 for (const int code : {kCustomer, kSupplier})
                     add(ChoiceOf({"details", QString::number(code), what}),
                         Built(
                             [=](OfficeFixture& office, Report& r) {
                                 BuildReferenceStatement(office.Db(),
                                                         {ReferenceMode::Details, code, dates}, r);
                             },
                             {0}, 1));
             }
         }});

    // The budgets: the sheet of each side, the periodic budget reports, and the two budget
    // procedures no window offers yet (the comparison and one account's remainder).
    list.push_back({"budget sheet", {"Budget"}, [](const Occasion&, const Add& add) {
                        // One sheet per side. Accounts are ordered by SortNo and grouped by
                        // sub-ledger.
                        for (const BudgetSide side : {BudgetSide::Income, BudgetSide::Expenditure})
                            add(side == BudgetSide::Income ? "income" : "expenditure",
                                [=](OfficeFixture& office) {
                                    const BudgetSheet sheet(
                                        side,
                                        ReadBudgetAccounts(office.Db(), side, BudgetOrder::SortNo,
                                                           BudgetGrouping::SubLedger));
                                    // The sheet is not a Report, so its rows and targets are
                                    // copied by hand. There is no totals line, only the grand
                                    // total as the last row.
                                    Shown shown;
                                    for (int r = 0; r < sheet.RowCount(); ++r)
                                        shown.Rows.push_back({sheet.Cells(r), sheet.Target(r)});
                                    shown.Rows.push_back({{Money2(sheet.GrandTotal())}});
                                    return shown;
                                });
                    }});
    list.push_back(
        {"periodic budget", {"QTRReports"}, [](const Occasion& o, const Add& add) {
             // Five period types times two sides gives ten choices.
             for (const BudgetPeriodType type :
                  {BudgetPeriodType::Monthly, BudgetPeriodType::Quarterly,
                   BudgetPeriodType::FourMonthly, BudgetPeriodType::HalfYearly,
                   BudgetPeriodType::Yearly})
                 for (const BudgetSide side : {BudgetSide::Income, BudgetSide::Expenditure})
                     add(ChoiceOf({QString::number(int(type)),
                                   side == BudgetSide::Income ? "income" : "expenditure"}),
                         Built([=](OfficeFixture& office, Report& r) {
                             // The year is the first four characters of the year's start, read as
                             // a number.
                             BuildPeriodicBudget(
                                 office.Db(),
                                 {o.Fyear, o.From.left(4).toInt(), type, side, BudgetOrder::SortNo},
                                 r);
                         }));
         }});
    list.push_back(
        {"budget comparison", {}, [](const Occasion& o, const Add& add) {
             // The window list is empty: neither choice stands for a window.
             add("every account", [=](OfficeFixture& office) {
                 return FromRecords(BudgetComparisonRecords(office.Db(), o.Fyear));
             });
             add("each budget's remainder", [=](OfficeFixture& office) {
                 Shown shown;
                 // Two accounts × merged or not × two branches gives eight remainder rows. Each
                 // row holds the code, the remainder and both totals.
                 for (const int code : {kFees, kRent})
                     for (const bool merged : {false, true})
                         for (const int branch : {kHead, kWard}) {
                             const BudgetRemainder r =
                                 GetBudgetRemainder(office.Db(), code, o.Fyear, merged, branch);
                             shown.Rows.push_back({{QString::number(code), Money2(r.Remainder),
                                                    Money2(r.TotalDr), Money2(r.TotalCr)}});
                         }
                 return shown;
             });
         }});
    list.push_back(
        {"sub-ledger balance", {}, [](const Occasion& o, const Add& add) {
             // Two choices: every date, or up to the sixth month's end (an empty end when there
             // are fewer than six).
             for (const QString& end : QStringList{QString(), o.MonthEnds.value(5)})
                 add(end.isEmpty() ? "every date" : "up to " + end, [=](OfficeFixture& office) {
                     Shown all;
                     for (const int sub : SubLedgersOf(office.Db())) {
                         // The fourth argument says whether the run stops at end; the run ends at
                         // end or at the year's end.
                         const AccountBalanceRun run = ShowReport(
                             office.Db(), kLedgerTag, sub, o.Fyear, !end.isEmpty(), end, o.To);
                         for (ShownRow& row : FromRecords(run.Print.Records).Rows)
                             all.Rows.push_back(std::move(row));
                         // After each sub-ledger's records comes a line with the run's message,
                         // both totals and the opening sum.
                         all.Rows.push_back({{run.Print.Message, Money2(run.TotalDr),
                                              Money2(run.TotalCr), Money2(run.OpeningSum)}});
                     }
                     return all;
                 });
         }});

    // The period reports: month by month and for the year.
    list.push_back({"monthly comparison", {"MReport"}, [](const Occasion& o, const Add& add) {
                        // One choice per month's end, each comparing the months up to it.
                        for (const QString& end : o.MonthEnds)
                            add("up to " + end, Built([=](OfficeFixture& office, Report& r) {
                                    BuildMonthlyComparison(office.Db(), {o.Fyear, end}, r);
                                }));
                    }});
    const auto periods = [](const Occasion& o) {
        // The year comes first. Then comes one range per month: it starts at the month's text with
        // the fixed suffix added and ends at the same index in MonthEnds, so MonthEnds needs at
        // least as many entries as Months.
        std::vector<std::pair<QString, PeriodRange>> p{{"the year", {o.From, o.To}}};
        for (int m = 0; m < o.Months.size(); ++m)
            p.push_back(
                {o.Months[m], {o.Months[m] + QString::fromUtf8("\u00F701"), o.MonthEnds[m]}});
        return p;
    };
    list.push_back(
        {"period trial balance", {"Input_Box"}, [periods](const Occasion& o, const Add& add) {
             // Each month at the account level; the year at both levels.
             for (const auto& [what, range] : periods(o))
                 for (const PeriodLevel level : {PeriodLevel::Account, PeriodLevel::SubLedger}) {
                     // A range counts as the year when its start equals the year's start. Only
                     // that range also runs at the sub-ledger level.
                     if (level == PeriodLevel::SubLedger && range.From != o.From)
                         continue;
                     add(ChoiceOf(
                             {what, level == PeriodLevel::Account ? "accounts" : "sub-ledgers"}),
                         Built([=](OfficeFixture& office, Report& r) {
                             BuildPeriodTrialBalance(office.Db(), {range, o.Fyear, level}, r);
                         }));
                 }
         }});
    list.push_back(
        {"store report", {"MonthlyStoreReports"}, [periods](const Occasion& o, const Add& add) {
             // Each month at the account level, every store, both ways; the year with every
             // choice.
             for (const auto& [what, range] : periods(o))
                 for (const PeriodLevel level : {PeriodLevel::Account, PeriodLevel::SubLedger})
                     for (const bool stockOnly : {false, true})
                         for (const QString method : {"CV", "CMV"})
                             if (range.From == o.From ||
                                 (level == PeriodLevel::Account && !stockOnly))
                                 add(ChoiceOf({what,
                                               level == PeriodLevel::Account ? "accounts"
                                                                             : "sub-ledgers",
                                               stockOnly ? "stock only" : "every store", method}),
                                     Built([=](OfficeFixture& office, Report& r) {
                                         BuildStoreReport(
                                             office.Db(),
                                             {range, o.Fyear, level, stockOnly, method}, r);
                                     }));
         }});

    // The cash and bank books.
    list.push_back(
        {"bank and cash book", {"CLedger"}, [periods](const Occasion& o, const Add& add) {
             // One choice for the year and each month. The voucher is in cell 1 and the date in
             // cell 0.
             for (const auto& [what, range] : periods(o))
                 add(what, Built(
                               [=](OfficeFixture& office, Report& r) {
                                   BuildBankCashBook(office.Db(), {range.From, range.To}, r);
                               },
                               {1}, 0));
         }});
    list.push_back({"cash and bank balance", {"BankBook"}, [](const Occasion& o, const Add& add) {
                        // One choice per month's end; the label is the date alone.
                        for (const QString& end : o.MonthEnds)
                            add(end, Built([=](OfficeFixture& office, Report& r) {
                                    BuildCashBankBalance(office.Db(), {end}, r);
                                }));
                    }});
    list.push_back(
        {"day book", {"DailyQty"}, [](const Occasion& o, const Add& add) {
             // Month ends that are not among the listed days are added after them, so every
             // month's end is covered.
             QStringList days = o.Days;
             for (const QString& end : o.MonthEnds)
                 if (!days.contains(end))
                     days << end;
             // Every day in detail; the month's ends in every mode.
             for (const QString& day : days)
                 for (const DayBookMode mode :
                      {DayBookMode::Details, DayBookMode::Summary, DayBookMode::CashOnly})
                     for (const int branch : {kHead, kWard, 0})
                         if (mode == DayBookMode::Details || o.MonthEnds.contains(day))
                             add(ChoiceOf({day, QString::number(int(mode)),
                                           branch == 0 ? "every branch" : QString::number(branch)}),
                                 [=](OfficeFixture& office) {
                                     Report r;
                                     // Branch 0 means every branch: the head branch is passed,
                                     // together with a flag set to true.
                                     BuildDayBook(
                                         office.Db(),
                                         {day, branch == 0 ? kHead : branch, branch == 0, mode}, r);
                                     Shown shown = FromReport(r, {0});
                                     // The day is recorded on the result beside the rows.
                                     shown.Day = day;
                                     return shown;
                                 });
         }});

    // The stock reports.
    list.push_back(
        {"stock position", {"StockReports"}, [](const Occasion& o, const Add& add) {
             QStringList months = o.Months;
             // An empty entry in front stands for the year.
             months.prepend({});
             for (const QString& month : months)
                 for (const QString method : {"CV", "CMV"})
                     for (const StockItemClass c : {StockItemClass::Stock, StockItemClass::All})
                         if (c == StockItemClass::Stock || month.isEmpty())
                             add(ChoiceOf({month.isEmpty() ? "the year" : month, method,
                                           c == StockItemClass::All ? "every item" : "stock"}),
                                 Built([=](OfficeFixture& office, Report& r) {
                                     // The request carries the year-end date along with the month.
                                     BuildStockPosition(office.Db(),
                                                        {c, {o.Fyear, month}, o.To, 0, {}, method},
                                                        r);
                                 }));
         }});
    list.push_back(
        {"stock summary", {"StockReports"}, [](const Occasion& o, const Add& add) {
             QStringList months = o.Months;
             months.prepend({});
             // One choice for the year and one per month.
             for (const QString& month : months)
                 add(month.isEmpty() ? "the year" : month,
                     Built([=](OfficeFixture& office, Report& r) {
                         BuildStockSummary(office.Db(), {StockItemClass::All, {o.Fyear, month}}, r);
                     }));
         }});
    list.push_back(
        {"item statement", {"StockReports"}, [](const Occasion& o, const Add& add) {
             QStringList ends = o.MonthEnds;
             for (const int code : Items())
                 for (const QString& end : ends)
                     for (const QString method : {"CV", "CMV"})
                         for (const bool amounts : {true, false}) {
                             // Amounts run at every month's end in both methods. Quantities run
                             // only in CV and only at the year's end, so an item gets 2 × ends + 1
                             // choices when the year's end is among the month ends.
                             if (!amounts && (method == "CMV" || end != o.To))
                                 continue;
                             add(ChoiceOf({QString::number(code), "up to " + end, method,
                                           amounts ? "amounts" : "quantities"}),
                                 [=](OfficeFixture& office) {
                                     // Each statement starts at the year's start and runs up to
                                     // the chosen end.
                                     const ItemStatementRequest request{code, o.From, end, method};
                                     const ItemStatement s =
                                         amounts ? BuildAmountStatement(office.Db(), request)
                                                 : BuildQuantityStatement(office.Db(), request);
                                     // The voucher is in cell 1 and the date in cell 0. Quantities
                                     // in the closing row are written with three decimals and the
                                     // value with two.
                                     Shown shown = FromRecords(s.Records, {1}, 0);
                                     shown.Rows.push_back({{s.ItemName, s.BigUnit,
                                                            QString::number(s.InTotal, 'f', 3),
                                                            QString::number(s.OutTotal, 'f', 3),
                                                            QString::number(s.Closing, 'f', 3),
                                                            Money2(s.ClosingValue)}});
                                     return shown;
                                 });
                         }
         }});
    list.push_back(
        {"stock out", {"StockOut"}, [periods](const Occasion& o, const Add& add) {
             for (const auto& [what, range] : periods(o)) {
                 // Only the year, the second month and the eighth month are run. value() gives an
                 // empty string when those months are missing, and no period name matches it.
                 if (what != "the year" && what != o.Months.value(1) && what != o.Months.value(7))
                     continue;
                 // Every stock-out class in each of the three forms. Only the details form has a
                 // voucher cell (0) and a date cell (1).
                 for (const QString& c : kStockOutClasses)
                     for (const StockOutForm form :
                          {StockOutForm::Items, StockOutForm::Details, StockOutForm::Summary})
                         add(ChoiceOf({what, c, QString::number(int(form))}),
                             Built(
                                 [=](OfficeFixture& office, Report& r) {
                                     BuildStockOut(office.Db(),
                                                   {o.Fyear, {range.From, range.To, c, form}}, r);
                                 },
                                 form == StockOutForm::Details ? std::vector<int>{0}
                                                               : std::vector<int>{},
                                 form == StockOutForm::Details ? 1 : -1));
             }
         }});
    list.push_back(
        {"item rates", {"Journal1"}, [](const Occasion&, const Add& add) {
             add("every item with lines", [](OfficeFixture& office) {
                 Shown shown;
                 // Two items × debit and credit sides gives four rows. Each row holds the default
                 // rate per kg to three decimals, and the rate hint.
                 for (const int code : {kRice, kSugar})
                     for (const QString side : {"D", "C"})
                         shown.Rows.push_back(
                             {{QString::number(code), side,
                               QString::number(GetDefaultUnitRate(office.Db(), code, side, "kg"),
                                               'f', 3),
                               GetRateHint(office.Db(), code, side)}});
                 return shown;
             });
         }});

    // The loans: the statement, every view of each loan at each month's end, the reports of
    // every loan, the set-up window's ageing and print, the interest details and the
    // disbursement window.
    list.push_back(
        {"loan statement", {"LoanStatement"}, [ranges](const Occasion& o, const Add& add) {
             // One choice per loan and span. The voucher is in cell 0 and the date in cell 1, plus
             // a pattern that takes the digits after the literal text in a cell.
             for (const auto& [what, dates] : ranges(o))
                 for (const int code : Loans())
                     add(ChoiceOf({QString::number(code), what}),
                         Built(
                             [=](OfficeFixture& office, Report& r) {
                                 BuildLoanStatement(office.Db(), {code, dates}, r);
                             },
                             {0}, 1, {QString::fromUtf8("/=g\\+= (\\d+)")}));
         }});
    // One choice covers the four windows' views of a loan on the same date.
    list.push_back({"loan views",
                    {"LoanReceipt", "LoanAgeingForm", "PaymentSchedule", "Aloan"},
                    [](const Occasion& o, const Add& add) {
                        for (const QString& end : o.MonthEnds)
                            for (const int code : Loans())
                                add(ChoiceOf({QString::number(code), end}),
                                    [=](OfficeFixture& office) {
                                        return FromLines(OneLoanViews(office.session(), code, end));
                                    });
                    }});
    list.push_back(
        {"loan ageing report", {"LoanAgeingForm"}, [](const Occasion& o, const Add& add) {
             // Three modes per month's end. A 365-day year is used, and the working date is the
             // as-of date.
             for (const QString& end : o.MonthEnds)
                 for (const AgeingMode mode :
                      {AgeingMode::Running, AgeingMode::Expired, AgeingMode::All})
                     add(ChoiceOf({end, QString::number(int(mode))}),
                         Built([=](OfficeFixture& office, Report& r) {
                             BuildLoanAgeingReport(
                                 office.Db(),
                                 {.AsOf = end, .Mode = mode, .WorkingDate = end, .DaysInYear = 365},
                                 r);
                         }));
         }});
    list.push_back(
        {"overdue loans", {"Aloan"}, [](const Occasion& o, const Add& add) {
             // Four choices per month's end: periodic or not, each with 0 or 30 days.
             for (const QString& end : o.MonthEnds)
                 for (const bool periodic : {false, true})
                     for (const int days : {0, 30})
                         add(ChoiceOf({end, periodic ? "periodic" : "all", QString::number(days)}),
                             Built([=](OfficeFixture& office, Report& r) {
                                 BuildOverdueLoans(office.Db(),
                                                   {end, periodic, days, false, 365, end}, r);
                             }));
         }});
    list.push_back({"loan dues", {"PaymentSchedule"}, [](const Occasion& o, const Add& add) {
                        for (const QString& end : o.MonthEnds)
                            for (const bool only : {false, true})
                                add(ChoiceOf({end, only ? "that day only" : "up to the day"}),
                                    [=](OfficeFixture& office) {
                                        // The same request drives the list and the per-loan reads,
                                        // so the dues that follow cover the loans the list shows.
                                        const DueLoansRequest request{end, only, end};
                                        Report list;
                                        BuildDueLoans(office.Db(), request, list);
                                        Shown shown = FromReport(list);
                                        for (const DueLoan& due :
                                             ReadDueLoans(office.Db(), request)) {
                                            Report dues;
                                            // Each due loan's dues are built on the same day with
                                            // the view penalty rates, and appended after the list.
                                            BuildLoanDues(office.Db(),
                                                          {due, end, kViewPenaltyRates, 365}, dues);
                                            for (ShownRow& row : FromReport(dues).Rows)
                                                shown.Rows.push_back(std::move(row));
                                        }
                                        return shown;
                                    });
                    }});
    list.push_back({"disbursement and collection",
                    {"LoanDR"},
                    [ranges, periods](const Occasion& o, const Add& add) {
                        // The two statement spans come first, then the year and each month from
                        // periods. The year therefore appears twice, once from each source.
                        std::vector<std::pair<QString, StatementDates>> spans = ranges(o);
                        for (const auto& [what, range] : periods(o))
                            spans.push_back({what, {range.From, range.To}});
                        for (const auto& [what, dates] : spans)
                            add(what, Built([=](OfficeFixture& office, Report& r) {
                                    BuildLoanDR(office.Db(), {dates.From, dates.To}, r);
                                }));
                    }});
    list.push_back(
        {"loan investment ledger", {"LoanInvLedger"}, [ranges](const Occasion& o, const Add& add) {
             // Three investment periods for each span.
             for (const auto& [what, dates] : ranges(o))
                 for (const InvestmentPeriod period :
                      {InvestmentPeriod::All, InvestmentPeriod::Daily, InvestmentPeriod::Monthly})
                     add(ChoiceOf({what, QString::number(int(period))}),
                         Built([=](OfficeFixture& office, Report& r) {
                             BuildLoanInvLedger(office.Db(), {dates.From, dates.To, period}, r);
                         }));
         }});
    list.push_back({"loan checking", {"LoanChecking"}, [](const Occasion&, const Add& add) {
                        add("every loan", Built([](OfficeFixture& office, Report& r) {
                                // An empty request, so the check runs over every loan.
                                BuildLoanChecking(office.Db(), {}, r);
                            }));
                    }});
    list.push_back(
        {"loan set-up", {"Amortization"}, [](const Occasion& o, const Add& add) {
             for (const QString& end : o.MonthEnds)
                 for (const int code : Loans())
                     add(ChoiceOf({QString::number(code), end}), [=](OfficeFixture& office) {
                         const Session& s = office.session();
                         // A loan with no stored set-up gives an empty result.
                         const LoadedLoanSetup setup = LoadLData(s, code, {});
                         Shown shown;
                         if (!setup.Stored)
                             return shown;
                         const std::vector<ScheduleRow> rows =
                             SetupSchedule(setup.Terms, ListedScheduleType(setup.Terms.LoanType));
                         const ScheduleAgeing ageing = AgeSchedule(s, code, rows, end);
                         QStringList states;
                         for (const InstalmentAgeing state : ageing.States)
                             states << QString::number(int(state));
                         // The ageing row holds each instalment's state as a number, the overdue
                         // amount or "none", the discontinued text, and then the repaid, interest
                         // due and overdue principal amounts.
                         shown.Rows.push_back(
                             {{states.join(' '),
                               ageing.Overdue ? Money2(*ageing.Overdue) : QString("none"),
                               ageing.Discontinued, Money2(ageing.Repaid),
                               Money2(ageing.InterestDue), Money2(ageing.OverduePrincipal)}});
                         // The amortization print, built from the same terms and ageing, follows
                         // the ageing row.
                         for (ShownRow& row :
                              FromRecords(BuildAmortPrint(s, setup.Terms, ageing).Records).Rows)
                             shown.Rows.push_back(std::move(row));
                         return shown;
                     });
         }});
    list.push_back({"interest details", {"IntDetails"}, [](const Occasion& o, const Add& add) {
                        for (const QString& end : o.MonthEnds)
                            for (const int code : Loans())
                                add(ChoiceOf({QString::number(code), end}),
                                    [=](OfficeFixture& office) {
                                        Shown shown;
                                        const std::optional<InterestDetailsLines> lines =
                                            DispInt(office.session(), code, end);
                                        // When there are no interest details for the loan on that
                                        // date, the result is empty.
                                        if (!lines)
                                            return shown;
                                        for (const QStringList& line : lines->Lines)
                                            shown.Rows.push_back({line});
                                        // The total goes last, as a one-cell row.
                                        shown.Rows.push_back({{lines->Total}});
                                        return shown;
                                    });
                    }});
    list.push_back(
        {"loan disbursement", {"LoanIssued"}, [](const Occasion&, const Add& add) {
             for (const int code : Loans())
                 add(QString::number(code), [=](OfficeFixture& office) {
                     const Session& s = office.session();
                     // The disbursement is loaded with the name, amount and start taken from the
                     // stored set-up terms.
                     const LoanSetupTerms terms = LoadLData(s, code, {}).Terms;
                     const LoanDisbursement d =
                         LoadLoan(s, {code, terms.Name, terms.Loan, terms.Start});
                     // Voucher numbers are in cells 0 and 1.
                     Shown shown{{}, {0, 1}};
                     shown.Rows.push_back(
                         {{QString::number(d.VoucherNo), d.Vno, QString::number(int(d.Mode)),
                           d.SaveAllowed ? "may save" : "", Money2(d.Amount), d.Date,
                           QString::number(d.PaidBy), d.ChequeNo, Money2(d.ServiceCharge)}});
                     return shown;
                 });
         }});

    // The bills: the bill ledger's three views for each counter, the bill statement, the single
    // bill check and the pads the issue window offers.
    list.push_back(
        {"bill ledger", {"BillLedger"}, [ranges](const Occasion& o, const Add& add) {
             for (const auto& [what, dates] : ranges(o))
                 for (const BillLedgerView view :
                      {BillLedgerView::Received, BillLedgerView::NotReceived,
                       BillLedgerView::Issued})
                     for (const int counter : {0, kFront, kBack})
                         for (const bool byType : {false, true}) {
                             // The by-type split runs only for the issued view. Per span this
                             // gives 3 + 3 + 6 = 12 choices, 24 over both spans.
                             if (byType && view != BillLedgerView::Issued)
                                 continue;
                             add(ChoiceOf({what, QString::number(int(view)),
                                           QString::number(counter), byType ? "by type" : ""}),
                                 Built(
                                     [=](OfficeFixture& office, Report& r) {
                                         // The counter is passed both as a number and as text, and
                                         // the ledger reads the one fees account.
                                         BuildBillLedger(office.Db(),
                                                         {view,
                                                          kBillType,
                                                          {kFees},
                                                          counter,
                                                          QString::number(counter),
                                                          dates.From,
                                                          dates.To,
                                                          o.Fyear,
                                                          byType},
                                                         r);
                                     },
                                     view == BillLedgerView::NotReceived ? std::vector<int>{1, 2}
                                                                         : std::vector<int>{1},
                                     3));
                         }
         }});
    list.push_back({"bill statement", {"BillStatement"}, [](const Occasion&, const Add& add) {
                        add("receipts", Built([](OfficeFixture& office, Report& r) {
                                // One choice, for the bill type the fixture registers.
                                BuildBillStatement(office.Db(), {kBillType}, r);
                            }));
                    }});
    list.push_back(
        {"bill check", {"ExtractBill"}, [](const Occasion&, const Add& add) {
             // The first and last bill of every range received, cancelled or left, and one
             // inside each.
             add("the ranges' bills", [](OfficeFixture& office) {
                 Shown shown;
                 // A voucher pattern whose capture group takes the digits that follow the literal
                 // text in a cell.
                 shown.VoucherPatterns << QString::fromUtf8("ef}r/ g\\+= \\| (\\d+)");
                 for (const int bill :
                      {1,  5,  10, 11, 12, 14, 15,  17,  19,  20,  22,  24,  25, 40,
                       50, 51, 53, 56, 57, 80, 100, 101, 105, 108, 109, 150, 151})
                     for (const auto& [left, right] :
                          CheckBill(office.Db(), {"receipts", {kFees}, "counter", bill}))
                         shown.Rows.push_back({QStringList{QString::number(bill), left, right}});
                 return shown;
             });
         }});
    list.push_back(
        {"pads in stock", {"FRMISSUE"}, [](const Occasion& o, const Add& add) {
             add("receipts", [=](OfficeFixture& office) {
                 Shown shown;
                 // The pads in stock for the year and bill type, with the last two filters left
                 // empty.
                 for (const StockPad& pad : LoadStockPads(office.Db(), o.Fyear, kBillType, {}, {}))
                     shown.Rows.push_back(
                         {{QString::number(pad.Pad.From), QString::number(pad.Pad.To),
                           QString::number(pad.Pad.Qty), Money2(pad.Pad.Amount), pad.PadFigure}});
                 return shown;
             });
         }});

    // The vouchers' own views that show figures: the check list, the cheques, the journal's
    // balance label and the opening balances.
    list.push_back(
        {"voucher check list", {"CheckList"}, [periods](const Occasion& o, const Add& add) {
             for (const auto& [what, range] : periods(o)) {
                 // Only the year is run. The voucher numbers are in cells 0 and 1, the date is in
                 // cell 2, and the blocks flag is set.
                 if (what != "the year")
                     continue;
                 add(what, Built(
                               [=](OfficeFixture& office, Report& r) {
                                   BuildCheckList(office.Db(),
                                                  {o.Fyear, {range.From, range.To, {}, {}}}, r);
                               },
                               {0, 1}, 2, {}, true));
             }
         }});
    list.push_back({"cheques", {"ChequePrint"}, [](const Occasion& o, const Add& add) {
                        add("the year", [=](OfficeFixture& office) {
                            // One row per bank credit of the year, across all types. The voucher
                            // is in cell 0 and the date in cell 1.
                            Shown shown{{}, {0}, 1};
                            for (const BankCredit& credit :
                                 ReadBankCredits(office.Db(), o.Fyear, o.From, o.To, kAllTypes))
                                shown.Rows.push_back({BankCreditCells(credit)});
                            return shown;
                        });
                    }});
    list.push_back(
        {"account balance label", {"Journal"}, [](const Occasion&, const Add& add) {
             for (const int branch : {kHead, kWard})
                 add("branch " + QString::number(branch), [=](OfficeFixture& office) {
                     // The session is copied, so the branch set here affects only this choice.
                     Session s = office.session();
                     s.CurrentBranchId = branch;
                     Shown shown;
                     for (const int code : Accounts()) {
                         // Each account gets the caption and amount the journal shows for it in
                         // that branch.
                         const AccountBalance b = BudgetCheck(office.Db(), s, code);
                         shown.Rows.push_back({{QString::number(code), b.Caption, b.Amount}});
                     }
                     return shown;
                 });
         }});
    list.push_back({"opening balances", {"Opening_Balance"}, [](const Occasion&, const Add& add) {
                        for (const bool stockOnly : {false, true})
                            add(stockOnly ? "stock" : "every account", [=](OfficeFixture& office) {
                                // The preview runs over all opening groups. Its totals come first
                                // in the last row, then the stored totals, so the two can be set
                                // side by side.
                                const OpeningPreview preview =
                                    ShowDetails(office.Db(), kAllOpeningGroups, stockOnly);
                                Shown shown = FromRecords(preview.Records);
                                const OpeningTotals totals = GetOpeningTotals(office.Db());
                                shown.Rows.push_back(
                                    {{Money2(preview.TotalDr), Money2(preview.TotalCr),
                                      Money2(totals.Dr), Money2(totals.Cr)}});
                                return shown;
                            });
                    }});
    return list;
}

} // namespace

const std::vector<ListedReport>& EveryReport()
{
    // A function-local static: the list is built once, on the first call, and later calls return
    // the same list.
    static const std::vector<ListedReport> list = MakeList();
    return list;
}

const std::vector<Exclusion>& Exclusions()
{
    // Windows left out of the list, each with the reason it shows no figures to compare.
    static const std::vector<Exclusion> excluded = {
        {"FYear", "the fiscal years: names and dates, no figures"},
        {"SecondaryServer", "the secondary database's connection, no figures"},
        {"LedgerAc", "the accounts editor: the chart's own rows; the rates it writes are read "
                     "through the inventory window's proposal, the openings by the opening "
                     "window"},
        {"MergeAc", "the merge tool: two account boxes and a voucher list, no figures"},
        {"UNA", "users and passwords"},
        {"ChangeUser", "a password"},
        {"Options", "the office's options"},
        {"Branches", "branch and counter names"},
        {"Branch", "the branch applied"},
        {"CustomerListing", "the vendor's list of offices, no books"},
        {"CustomerObjectives", "the vendor's objectives, no books"},
        {"Autobackup", "backups"},
        {"OnlineBackup", "backups"},
        {"BillManagement", "the bill panel: buttons that open the bill windows"},
        {"BillType", "the bill types: names and pad sizes"},
        {"BillMaping", "the bill types' income accounts"},
        {"FRMBILLENTRY", "a registration being typed: the pads it cuts, before they are saved"},
        {"frmSetting", "units and stores"},
        {"ValuationSetting", "the valuation method, which the list runs both ways"},
        {"OtherSetting", "the penalty rates"},
        {"PO", "purchase orders, which post nothing"},
        {"EditVoucher", "one voucher's texts and lines as stored, for changing its texts"},
        {"VnoSearch", "the voucher search: vouchers found by number and text, no figures of "
                      "the books"},
        {"VoucherChecked", "the serial gap check: the serials themselves, which a cancel keeps "
                           "and the books entered once number afresh"},
    };
    return excluded;
}

} // namespace everyreport

namespace everyreport::figures {

namespace {

using namespace lived;

// A figure as a report shows it: "1,234.50", "2000", a side mark before it (" *]52200.00"), or
// in brackets ("-86951.00_", the legacy font's parentheses), which gives it below zero.
double Number(QString text)
{
    text.remove(',');
    text.remove("qm]");
    text.remove("*]");
    text = text.trimmed();
    if (text.startsWith('-') && text.endsWith('_'))
        return -text.mid(1, text.size() - 2).toDouble();
    return text.toDouble();
}
Money Amount(const QString& text)
{
    // Rounded to two decimals before conversion, e.g. 12.345 becomes round(1234.5) / 100 = 12.35,
    // since std::round rounds halves away from zero.
    return Money::FromRupeesChecked(std::round(Number(text) * 100) / 100);
}
// A side cell or mark: Cr gives -1, anything else 1.
int Side(const QString& text)
{
    // A cell counts as credit when it contains the "qm]" mark or is exactly "Cr" once trimmed.
    // Anything else, empty text included, counts as debit.
    return text.contains("qm]") || text.trimmed() == "Cr" ? -1 : 1;
}
Money Signed(const QString& amount, const QString& side)
{
    // E.g. ("500.00", "Cr") gives -500.00, and ("500.00", "Dr") gives 500.00.
    const Money m = Amount(amount);
    return Side(side) < 0 ? -m : m;
}

Report Built(const std::function<void(Report&)>& build)
{
    // Runs a builder on a new, empty Report and returns the result.
    Report r;
    build(r);
    return r;
}
QStringList CellsOf(const Report& r, int row)
{
    return r.RowsOrNone().Cells(row);
}
// The account a row is about: its target's code when it opens an account or item, else its
// first cell as a code.
int CodeOf(const Report& r, int row)
{
    // Only rows that open an account or an item give a code. Every other row gives 0, which the
    // callers below treat as "not an account row".
    const RowTarget t = r.RowsOrNone().Target(row);
    if (t.Kind == TargetKind::Account || t.Kind == TargetKind::Item)
        return int(t.Code);
    return 0;
}

} // namespace

Money StatementClosing(OfficeFixture& office, int fyear, int code, const QString& from,
                       const QString& to)
{
    // Scans from the top for the first row whose third cell contains the literal marker text. It
    // takes that row's amount from cell 6 and its side from cell 7. Without such a row, the result
    // is the default Money.
    const Report r = Built([&](Report& r) {
        BuildAccountStatement(office.Db(), {fyear, code, {from, to}}, r);
    });
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        if (c.value(2).contains(QString::fromUtf8("hDdfM")))
            return Signed(c.value(6), c.value(7));
    }
    return {};
}

Money StatementOpening(OfficeFixture& office, int fyear, int code, const QString& from,
                       const QString& to)
{
    const Report r = Built([&](Report& r) {
        BuildAccountStatement(office.Db(), {fyear, code, {from, to}}, r);
    });
    // Only the first row is checked: the opening counts only when that row carries the marker text
    // in its third cell.
    if (r.RowCount() > 0) {
        const QStringList c = CellsOf(r, 0);
        if (c.value(2).contains(QString::fromUtf8("c=Nof=")))
            return Signed(c.value(6), c.value(7));
    }
    return {};
}

Money PeriodicClosing(OfficeFixture& office, int code, const QString& from, const QString& to)
{
    const Session& s = office.session();
    // Runs in the session's current fiscal year, whatever year the caller means.
    const PeriodicStatement p =
        BuildPeriodicStatement(office.Db(), {s.CurrentFyear, s.CurrentFyearFrom, code, {from, to}});
    // The closing is read from the last record. With no records, last is -1 and the default Money
    // is returned.
    const int last = p.Records.RowCount() - 1;
    if (last < 0)
        return {};
    const Money balance = Amount(p.Records.Value(last, "Balance"));
    // Negated only when the status is credit and the balance is above zero. "300.00" with "Cr"
    // gives -300, while a balance that is already negative keeps its sign.
    return Side(p.Records.Value(last, "Status")) < 0 && balance > Money{} ? -balance : balance;
}

Money PeriodicOpening(OfficeFixture& office, int code, const QString& from, const QString& to)
{
    const Session& s = office.session();
    const PeriodicStatement p =
        BuildPeriodicStatement(office.Db(), {s.CurrentFyear, s.CurrentFyearFrom, code, {from, to}});
    // The opening counts only when the first record's trimmed remarks equal the literal marker
    // text exactly.
    if (p.Records.RowCount() > 0 &&
        p.Records.Value(0, "Remarks").trimmed() == QString::fromUtf8("c=Nof="))
        return Signed(p.Records.Value(0, "Balance"), p.Records.Value(0, "Status"));
    return {};
}

Money SourceClosing(OfficeFixture& office, int fyear, int code, const QString& from,
                    const QString& to, const QString& fyearFrom)
{
    const Report r = Built([&](Report& r) {
        BuildSourceStatement(office.Db(), {fyear, code, {from, to}, fyearFrom}, r);
    });
    // Here the marker row must match the marker text exactly once trimmed. The amount is in cell 5
    // and the side in cell 6, one cell to the left of the account statement's.
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        if (c.value(2).trimmed() == QString::fromUtf8("hDdf"))
            return Signed(c.value(5), c.value(6));
    }
    return {};
}

Balances MultiAccountClosings(OfficeFixture& office, int fyear, const QString& from,
                              const QString& to)
{
    // All accounts are printed in one preview. The rows carry account names, not codes.
    const LedgerStatement l = BuildLedgerStatement(office.Db(), fyear, {Accounts(), {from, to}},
                                                   LedgerStatementForm::Preview, {});
    // Names are mapped to codes. If two accounts share a name, the later code in Accounts() wins.
    std::map<QString, int> codes;
    for (const int code : Accounts())
        codes[ScalarSql(office.Db(), "SELECT Name FROM Acc WHERE Accode = ?", {code}).toString()] =
            code;
    Balances closings;
    // code starts at 0, so closing rows before any account heading are skipped.
    int code = 0;
    for (const QStringList& row : l.Rows) {
        const QString heading = row.value(2).trimmed();
        // A heading row sets the current account from the name after the six-character marker. A
        // name not in the map reads as 0, and that account's closing is then skipped.
        if (heading.startsWith(QString::fromUtf8("vftfM ")))
            code = codes[heading.mid(6)];
        else if (heading.startsWith(QString::fromUtf8("hDdf /sdM")) && code != 0)
            closings[code] = Signed(row.value(5), row.value(6));
    }
    return closings;
}

Balances TrialBalanceLines(OfficeFixture& office, const QString& to)
{
    const Session& s = office.session();
    const Report r = Built([&](Report& r) {
        // A sub-ledger-level trial balance up to the date, with the stock valued CV.
        FinalReportBuilder(office.Db(), {FinalReportKind::Trial, true, FinalPeriodOf(s, true, to),
                                         s.CurrentFyearFrom, to, "CV"})(r, {});
    });
    Balances lines;
    for (int row = 0; row < r.RowCount(); ++row)
        if (const int code = CodeOf(r, row))
            lines[code] = -Amount(CellsOf(r, row).value(2));
    return lines;
}

Balances BalanceSheetLines(OfficeFixture& office, const QString& to)
{
    const Session& s = office.session();
    const Report r = Built([&](Report& r) {
        FinalReportBuilder(office.Db(),
                           {FinalReportKind::BalanceSheet, true, FinalPeriodOf(s, true, to),
                            s.CurrentFyearFrom, to, "CV"})(r, {});
    });
    Balances lines;
    // The flag turns on at the first row whose second cell contains the literal marker text and
    // stays on. Every account row from then on is negated; rows before it keep their sign.
    bool liabilities = false;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        liabilities = liabilities || c.value(1).contains(QString::fromUtf8("bfloTj ljj/)"));
        if (const int code = CodeOf(r, row))
            lines[code] = liabilities ? -Amount(c.value(2)) : Amount(c.value(2));
    }
    return lines;
}

namespace {
// Per account row: cell 2 is the opening, signed by a credit mark inside the same cell. Cells 3
// and 4 are the two period amounts. Cell 5 is the closing, signed by the side in cell 6.
std::map<int, PeriodLine> PeriodLinesOf(const Report& r)
{
    std::map<int, PeriodLine> lines;
    for (int row = 0; row < r.RowCount(); ++row)
        if (const int code = CodeOf(r, row)) {
            const QStringList c = CellsOf(r, row);
            lines[code] = {Signed(c.value(2), c.value(2)), Amount(c.value(3)), Amount(c.value(4)),
                           Signed(c.value(5), c.value(6))};
        }
    return lines;
}
} // namespace

std::map<int, PeriodLine> PeriodTrialLines(OfficeFixture& office, int fyear, const QString& from,
                                           const QString& to)
{
    // A period trial balance at the account level over the given span.
    return PeriodLinesOf(Built([&](Report& r) {
        BuildPeriodTrialBalance(office.Db(), {{from, to}, fyear, PeriodLevel::Account}, r);
    }));
}

std::map<int, PeriodLine> StoreLines(OfficeFixture& office, int fyear, const QString& from,
                                     const QString& to, const QString& method)
{
    // A store report at the account level with every store, in the method given.
    return PeriodLinesOf(Built([&](Report& r) {
        BuildStoreReport(office.Db(), {{from, to}, fyear, PeriodLevel::Account, false, method}, r);
    }));
}

Balances CashBankLines(OfficeFixture& office, const QString& date)
{
    // Built for the one date given.
    const Report r = Built([&](Report& r) { BuildCashBankBalance(office.Db(), {date}, r); });
    Balances lines;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        // Rows are matched by their first cell as a code. Rows whose first cell is not one of the
        // fixture accounts are left out.
        const int code = c.value(0).toInt();
        if (std::find(Accounts().begin(), Accounts().end(), code) != Accounts().end())
            lines[code] = Amount(c.value(6)) - Amount(c.value(7));
    }
    return lines;
}

Money DayBookClosing(OfficeFixture& office, const QString& day, int branch, int mode)
{
    const Report r = Built([&](Report& r) {
        BuildDayBook(office.Db(),
                     {day, branch == 0 ? kHead : branch, branch == 0, DayBookMode(mode)}, r);
    });
    // The report's closing, or zero when it has none.
    const Money closing = r.Closing.value_or(Money{});
    // Scans from the bottom, so the last row carrying the literal marker text in its second cell
    // decides the sign. Without such a row, the closing is returned as it is.
    for (int row = r.RowCount() - 1; row >= 0; --row) {
        const QStringList c = CellsOf(r, row);
        if (c.value(1).contains(QString::fromUtf8("gub df}Hbft")))
            return Side(c.value(1)) < 0 ? -closing : closing;
    }
    return closing;
}

std::map<int, StockLine> PositionLines(OfficeFixture& office, int fyear, const QString& month,
                                       const QString& yearTo, const QString& method)
{
    // Stock items only, for the month given, valued by the method given.
    const Report r = Built([&](Report& r) {
        BuildStockPosition(office.Db(),
                           {StockItemClass::Stock, {fyear, month}, yearTo, 0, {}, method}, r);
    });
    std::map<int, StockLine> lines;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        const int code = c.value(0).toInt();
        // Only rows whose first cell is a fixture item are kept. Cells 3, 6, 9 and 12 are
        // quantities, read unrounded. Cells 5, 8, 11 and 14 are values, rounded to two decimals.
        if (std::find(Items().begin(), Items().end(), code) != Items().end())
            lines[code] = {Number(c.value(3)),  Amount(c.value(5)), Number(c.value(6)),
                           Amount(c.value(8)),  Number(c.value(9)), Amount(c.value(11)),
                           Number(c.value(12)), Amount(c.value(14))};
    }
    return lines;
}

std::map<int, StockLine> SummaryLines(OfficeFixture& office, int fyear, const QString& month)
{
    const Report r = Built([&](Report& r) {
        // Every item class for the month, so the summary takes no valuation method.
        BuildStockSummary(office.Db(), {StockItemClass::All, {fyear, month}}, r);
    });
    std::map<int, StockLine> lines;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        const int code = c.value(0).toInt();
        // Only the named fields are filled; the others keep their defaults.
        if (std::find(Items().begin(), Items().end(), code) != Items().end())
            lines[code] = {.OpeningQty = Number(c.value(3)),
                           .InQty = Number(c.value(4)),
                           .OutQty = Number(c.value(5)),
                           .ClosingQty = Number(c.value(6)),
                           .ClosingValue = Amount(c.value(8))};
    }
    return lines;
}

StockLine ItemStatementClosing(OfficeFixture& office, int code, const QString& from,
                               const QString& to, const QString& method)
{
    // Takes the statement's own totals rather than reading cells, so the opening fields stay at
    // their defaults.
    const ItemStatement s = BuildAmountStatement(office.Db(), {code, from, to, method});
    return {.InQty = s.InTotal,
            .OutQty = s.OutTotal,
            .ClosingQty = s.Closing,
            .ClosingValue = s.ClosingValue};
}

std::vector<StockOutLine> StockOutLines(OfficeFixture& office, int fyear, const QString& from,
                                        const QString& to)
{
    const Report r = Built([&](Report& r) {
        // Every class in the items form.
        BuildStockOut(office.Db(), {fyear, {from, to, kStockOutAllClass, StockOutForm::Items}}, r);
    });
    std::vector<StockOutLine> lines;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        const int code = c.value(0).toInt();
        // The vector keeps the report's row order, so an item on two rows appears twice. Cell 2 is
        // the quantity; cells 4 and 5 are amounts.
        if (std::find(Items().begin(), Items().end(), code) != Items().end())
            lines.push_back({code, Number(c.value(2)), Amount(c.value(4)), Amount(c.value(5))});
    }
    return lines;
}

Money ClosingStock(OfficeFixture& office, int fyear, const QString& to, const QString& method)
{
    // The stock valuation comes as a plain number and is rounded to two decimals before becoming
    // Money.
    return Money::FromRupeesChecked(
        std::round(GetStockB(office.Db(), {fyear, true, to}, method) * 100) / 100);
}

Money LoanStatementBalance(OfficeFixture& office, int code, const QString& from, const QString& to)
{
    const Report r = Built([&](Report& r) {
        // The loan statement over the span given.
        BuildLoanStatement(office.Db(), {code, {from, to}}, r);
    });
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        // The first row whose third cell contains the literal marker text gives the balance in
        // cell 9, unsigned. Without such a row, the result is the default Money.
        if (c.value(2).contains(QString::fromUtf8("hDdfM")))
            return Amount(c.value(9));
    }
    return {};
}

QStringList LoanViewBalances(OfficeFixture& office, int code, const QString& date)
{
    const Session& s = office.session();
    QStringList views;
    // The receipt's outstanding is always listed. Each other view adds a line only when the loan
    // appears in it on that date.
    views << "the receipt's outstanding: " +
                 ComputeDues(s, code, date, date, VoucherMode::New).Due.ToText("0.00");
    const QStringList ageing = AgeingReportLine(s, code, date, AgeingMode::All);
    if (!ageing.isEmpty())
        views << "the ageing report: " + Amount(ageing.value(5)).ToText("0.00");
    Report dues;
    // Due loans up to the day, not that day only, with the working date set to the same day.
    BuildDueLoans(office.Db(), {date, false, date}, dues);
    const QStringList due = LineOf(dues, code);
    if (!due.isEmpty())
        views << "the loan dues: " + Amount(due.value(10)).ToText("0.00");
    const QStringList overdue = OverdueLine(s, code, date, false, 0);
    if (!overdue.isEmpty())
        views << "the overdue list: " + Amount(overdue.value(5)).ToText("0.00");
    return views;
}

Disbursements DisbursementFigures(OfficeFixture& office, const QString& from, const QString& to)
{
    // The disbursement and collection report over the span given.
    const Report r = Built([&](Report& r) { BuildLoanDR(office.Db(), {from, to}, r); });
    Disbursements figures;
    bool collection = false;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        // The flag is updated before the loan-code check. The marker row's first cell is not a
        // loan code, but it still switches every later loan row to the collected part.
        collection = collection || c.value(1).contains(QString::fromUtf8(";+sng ljj/)F"));
        const int code = c.value(0).toInt();
        if (std::find(Loans().begin(), Loans().end(), code) == Loans().end())
            continue;
        if (collection)
            figures.Collected.push_back(code);
        else
            figures.Remaining[code] = Amount(c.value(4));
    }
    return figures;
}

std::map<int, BudgetLine> BudgetLines(OfficeFixture& office, int fyear, const QString& yearFrom,
                                      int type, bool income)
{
    const Report r = Built([&](Report& r) {
        BuildPeriodicBudget(office.Db(),
                            {fyear, yearFrom.left(4).toInt(), BudgetPeriodType(type),
                             income ? BudgetSide::Income : BudgetSide::Expenditure,
                             BudgetOrder::SortNo},
                            r);
    });
    std::map<int, BudgetLine> lines;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        const int code = c.value(0).toInt();
        // Rows whose first cell is not a positive number, such as headings and totals, read as 0
        // and are skipped.
        if (code == 0)
            continue;
        BudgetLine line;
        // Cells from 4 up to, but not including, the second-last cell are the periods. The
        // second-last cell is the total, and the last cell is not read. A 10-cell row gives
        // periods from cells 4 to 7 and the total from cell 8.
        for (qsizetype cell = 4; cell < c.size() - 2; ++cell)
            line.Periods.push_back(Amount(c.value(cell)));
        line.Total = Amount(c.value(c.size() - 2));
        lines[code] = line;
    }
    return lines;
}

namespace {
Report BillLedger(OfficeFixture& office, BillLedgerView view, int fyear, int counter,
                  const QString& from, const QString& to)
{
    // The ledger is always run without the by-type split, for the fees account and the fixture's
    // bill type.
    return Built([&](Report& r) {
        BuildBillLedger(
            office.Db(),
            {view, kBillType, {kFees}, counter, QString::number(counter), from, to, fyear, false},
            r);
    });
}
} // namespace

int NotReceivedBills(OfficeFixture& office, int fyear, int counter, const QString& from,
                     const QString& to)
{
    // Counts bills only from rows whose second cell ends with the literal suffix. The first
    // space-separated word of that cell is the count.
    const Report r = BillLedger(office, BillLedgerView::NotReceived, fyear, counter, from, to);
    int bills = 0;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QString count = CellsOf(r, row).value(1).trimmed();
        if (count.endsWith(QString::fromUtf8(" yfg")))
            bills += count.section(' ', 0, 0).toInt();
    }
    return bills;
}

int IssuedBills(OfficeFixture& office, int fyear, int counter, const QString& from,
                const QString& to)
{
    // Rows whose cells 2 and 3 both parse as integers count the bills in between, inclusive. E.g.
    // 51 and 100 give 100 − 51 + 1 = 50; other rows are skipped.
    const Report r = BillLedger(office, BillLedgerView::Issued, fyear, counter, from, to);
    int bills = 0;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        bool first = false, last = false;
        const int a = c.value(2).toInt(&first), b = c.value(3).toInt(&last);
        if (first && last)
            bills += b - a + 1;
    }
    return bills;
}

int ReceivedBills(OfficeFixture& office, int fyear, int counter, const QString& from,
                  const QString& to)
{
    // The first cell is split on 'M'. A cell of exactly two parts counts as an inclusive range,
    // e.g. "1M10" gives 10; any other cell is skipped.
    const Report r = BillLedger(office, BillLedgerView::Received, fyear, counter, from, to);
    int bills = 0;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList range = CellsOf(r, row).value(0).split('M');
        if (range.size() == 2)
            bills += range[1].toInt() - range[0].toInt() + 1;
    }
    return bills;
}

std::vector<std::pair<int, int>> RegisteredRanges(OfficeFixture& office)
{
    // The bill statement for the fixture's bill type.
    const Report r = Built([&](Report& r) { BuildBillStatement(office.Db(), {kBillType}, r); });
    std::vector<std::pair<int, int>> ranges;
    for (int row = 0; row < r.RowCount(); ++row) {
        const QStringList c = CellsOf(r, row);
        // The scan stops at the first row whose second cell contains the literal marker text, so
        // only the rows above it are read.
        if (c.value(1).contains(QString::fromUtf8("hDdfM")))
            break; // the registrations end
        // The third cell is split on the separator text. Only cells that split into exactly two
        // numbers give a range.
        const QStringList bills = c.value(2).split(QString::fromUtf8(" b]lv "));
        if (bills.size() == 2)
            ranges.push_back({bills[0].toInt(), bills[1].toInt()});
    }
    return ranges;
}

} // namespace everyreport::figures
