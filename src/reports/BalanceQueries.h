// The balance queries of the final reports: each sums the Master rows of a ledger, a
// sub-ledger or a part of the chart again on every call and gives one figure. They fix the
// rules every final report obeys:
// - the year rule: the rows of a group of type "PL" count in the current fiscal year only;
//   those of every other type ("BS", "TR", or none) in every year up to the current one, the
//   opening rows (fiscal year 0) among them;
// - the profit-and-loss account (ProfitLossName) is left out of the ledger sums, where the
//   reports put a computed result;
// - the trading figures (sales, purchases, stock journal, cost of goods sold) run from the
//   start of the current year up to the end date, even in a periodic report; the closing stock
//   takes the quantities of every year up to the end date.
// In a periodic report every sum also stops at the end date. A sum over no rows is "nothing
// found" (std::nullopt) where the caller must tell it from 0. Amounts are Money: the rupee
// sums are read to the paisa, so a balance that shows "0.00" is zero. A database error throws
// DbError.
#pragma once

#include "db/Sql.h"
#include "money/Money.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

struct Session;

// The period of a final report: the current fiscal year (0 when none is current), and whether
// the report stops at an end date. EndDate is the To date of a periodic report, otherwise the
// last day of the year, where the closing stock is valued.
struct FinalPeriod {
    int Fyear = 0;
    bool Periodic = false;
    QString EndDate;
};

// The period that Show asks for: the session's current year; the end date is the To date when
// periodic, otherwise the year's last day (CurrentFyearTo).
FinalPeriod FinalPeriodOf(const Session& session, bool periodic, const QString& toDate);

// Whether a group's type takes the current-year rule: "PL" alone does.
bool TakesCurrentYear(const QString& groupType);

// The year rule of every view that shows an account's opening and its movements over a range
// of dates of the current year (the accounts summary, the sub-ledger balance, the periodic and
// the source statements), and of every view that sums an account's rows (the budgets):
// - the movements are the current year's lines dated in the range (from the year's first day
//   when the range begins before it);
// - over a range inside the year, an account whose type takes the current year ("PL") starts
//   the year at nothing (its opening is the year's lines dated before From); any other
//   account's year opens at the opening voucher's rows (of no year, whatever their date) and
//   every line of the earlier years, and adds the year's lines dated before From;
// - a range that begins before the year's first day brings forward every line of this year
//   and the years before dated before that day, and the opening voucher's rows, whatever the
//   type, so that it closes on the account's balance at To;
// - no line of a later year counts, nor a line without a year.
struct YearRange {
    int Fyear = 0;                    // the current year
    QString FyearFrom = {};           // its first day (CurrentFyearFrom); "" when not known
    std::optional<QString> From = {}; // none: the year's first day
    std::optional<QString> To = {};   // none: the year's last line
};
// A condition on the columns of Master (named "Master."), with its values in order.
struct MasterCondition {
    QString Sql;
    SqlParams Params;
};
struct YearRangeRows {
    MasterCondition BroughtForward; // the opening's rows
    MasterCondition Movement;       // the range's rows
};
YearRangeRows YearRangeRowsOf(const YearRange& range, bool currentYearOnly);

// The rows of an account summed as one figure under the year rule of its type, the type read
// from `typeColumn` row by row: the current year's lines for type "PL", every year's up to the
// current one (the opening voucher's rows among them) for any other.
MasterCondition YearRowsOfType(const QString& typeColumn, int fyear);

// Every account of the sub-ledger with rows under the rule of the sub-ledger's type, by name:
// its brought-forward and its movements over the range (YearRangeRowsOf).
struct AccountYearColumns {
    int Code = 0;
    QString Name;
    Money OpeningDr;
    Money OpeningCr;
    Money Dr;
    Money Cr;
    Money Opening() const { return OpeningCr - OpeningDr; } // Cr - Dr brought forward
    Money TotalDr() const { return OpeningDr + Dr; }
    Money TotalCr() const { return OpeningCr + Cr; }
};
std::vector<AccountYearColumns> ReadSubLedgerYearColumns(const QSqlDatabase& db, int subCode,
                                                         const YearRange& range);

// Cr - Dr of the ledger's accounts, the profit-and-loss account left out, by the ledger's type.
std::optional<Money> GetlBal(const QSqlDatabase& db, const FinalPeriod& period, int lcode);
// Dr - Cr of the same accounts over every year up to the current one, whatever the type.
std::optional<Money> GetlBalAst(const QSqlDatabase& db, const FinalPeriod& period, int lcode);
// Cr - Dr of the sub-ledger's accounts, the profit-and-loss account included, by the
// sub-ledger's type.
std::optional<Money> GetSubBal(const QSqlDatabase& db, const FinalPeriod& period, int subCode);

// The number of the sub-ledger's accounts, the profit-and-loss account left out, whose balance
// over their rows of every date, whatever the period, is not zero: the rows of every year up to
// `fyear` (the current one) and of no year; a later year's rows do not count.
int CountSubLedgerAccounts(const QSqlDatabase& db, int fyear, int subCode);

// Cr - Dr of every account under the income and expense groups in the current year: the
// year's profit up to the end date (a loss is below zero).
Money GetProfitBS(const QSqlDatabase& db, const FinalPeriod& period);
// The same from the From date to the end date when periodic: the profit of the period.
Money GetProfitPL(const QSqlDatabase& db, const FinalPeriod& period, const QString& fromDate);

// Of the stock ledger's accounts in the current year up to the end date: every credit
// (SalesAC) and every debit (PurchaseAC), whatever the voucher.
Money SalesAC(const QSqlDatabase& db, const FinalPeriod& period);
Money PurchaseAC(const QSqlDatabase& db, const FinalPeriod& period);
// Dr - Cr of the stock items' rows in stock-journal vouchers of the current year.
Money STKJrn(const QSqlDatabase& db, const FinalPeriod& period);

// The debits and credits of the accounts under cost-of-goods-sold sub-ledgers in the current
// year up to the end date.
struct CostOfGoodsSold {
    Money Dr;
    Money Cr;
    Money Balance() const { return Dr - Cr; } // what the reports take
};
CostOfGoodsSold GetCGSExp(const QSqlDatabase& db, const FinalPeriod& period);

// The value of the closing stock at the end date: every stock item's quantity (in big units)
// over every year up to the current one and up to that date, the opening rows whatever their
// date, valued as every stock view values it (HeldStockValue). Method "CMV": each item at the
// rate per big unit of its latest purchase or opening row up to the date (of one date, the last
// line; 0 without one), the value rounded to the paisa half away from zero; otherwise first
// in, first out over the item's batches up to the date.
double GetStockB(const QSqlDatabase& db, const FinalPeriod& period, const QString& method);

// The final reports' closing stock (GetStockB) and opening stock (GetOpeningStockValue: the
// quantities of the earlier years valued as the closing stock is, so that it equals the closing
// stock of the year before at its last day), the items' quantities of both read in one pass
// over their lines.
struct FinalStock {
    double Closing = 0;
    double Opening = 0;
};
FinalStock ReadFinalStock(const QSqlDatabase& db, const FinalPeriod& period, const QString& method);

// The value of the stock carried into the current year, from the quantities of the earlier
// years: method "CMV" at each item's latest purchase or opening rate before the year (its
// Acc.Prate when that is 0), the quantity first rounded to two decimals; otherwise first in,
// first out over the batches up to `date`. No report calls it.
double GetStockLast(const QSqlDatabase& db, const FinalPeriod& period, const QString& date,
                    const QString& method);

// Cr - Dr of every account of type "BS" but the profit-and-loss account, over every year up to
// the current one. No report calls it.
Money GetPL(const QSqlDatabase& db, const FinalPeriod& period);
