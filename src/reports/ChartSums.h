// The set-based reads behind the final reports: the chart's accounts with their sub-ledgers and
// ledgers, and every account's balances under each rule of the balance queries
// (reports/BalanceQueries.h), each in one query whatever the size of the chart. A report folds
// them into its groups in memory and gives the same figures as the per-group queries.
#pragma once

#include "db/Sql.h"
#include "money/Money.h"
#include "reports/BalanceQueries.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

// An account with its sub-ledger and, when the sub-ledger's ledger exists, its ledger and the
// ledger's top group.
struct ChartAccount {
    int Accode = 0;
    QString Name;
    int SubCode = 0;
    QString SubName;
    QString SubType;
    bool IsStock = false;           // Acc.Stock: a stock item
    bool IsCostOfGoodsSold = false; // SubLedger.CGS
    std::optional<int> Lcode = {};
    QString LedgerName = {};
    QString LedgerType = {};
    QString GroupName = {}; // the name in Default

    // The account the reports leave out of the ledger sums.
    bool IsProfitLoss() const;
};

// Every account whose sub-ledger exists, by sub-ledger code and account code.
std::vector<ChartAccount> ReadChartAccounts(const QSqlDatabase& db);

// Cr - Dr of one account's rows, under each rule. No sum takes a row of a year after the
// current one: an earlier year made current again reads as it closed.
struct AccountSums {
    Money CurrentYear;        // the current fiscal year, up to the end date when periodic
    Money UpToYear;           // every year up to the current one, up to the end date when periodic
    Money NoLaterYear;        // the same and the rows of no year, up to the end date when periodic
    Money NoLaterYearAnyDate; // the same whatever the date (CountSubLedgerAccounts)

    // The year rule of a group of the type (TakesCurrentYear).
    Money ByYearRule(const QString& groupType) const;
};

// The sums of every account that has rows, by account code, in one grouped query.
QHash<int, AccountSums> ReadAccountSums(const QSqlDatabase& db, const FinalPeriod& period);

// The query that ReadAccountSums runs, with its values, for a look at its plan: each
// account's debits and credits per fiscal year, beside those up to the end date when periodic.
struct AccountSumsQuery {
    QString Sql;
    SqlParams Params = {};
};
AccountSumsQuery AccountSumsSql(const FinalPeriod& period);

// The debits and credits of one account's rows.
struct DebitCredit {
    Money Dr;
    Money Cr;
    Money CreditBalance() const { return Cr - Dr; }
    Money DebitBalance() const { return Dr - Cr; }
};

// Which rows of Master a sum takes: those of one fiscal year, or of every year up to it (none:
// every row), dated from and up to a date, or before one (none: any date).
struct MasterRows {
    std::optional<int> Fyear = {};
    bool UpToFyear = false;
    std::optional<QString> FromDate = {};
    std::optional<QString> ToDate = {};
    std::optional<QString> BeforeDate = {};
};
// The debit and credit sums of the rows of every account that has some, by account code, in
// one grouped query.
QHash<int, DebitCredit> ReadDebitCreditSums(const QSqlDatabase& db, const MasterRows& rows);

// The trading figures of the current year up to the end date when periodic, in one query: the
// stock ledger's credits (SalesAC) and debits (PurchaseAC), a stock journal's stock lines
// among them, and the cost-of-goods-sold sub-ledgers' debits and credits (GetCGSExp).
struct TradingFigures {
    Money Sales;
    Money Purchases;
    DebitCredit CostOfGoodsSold;
};
TradingFigures ReadTradingFigures(const QSqlDatabase& db, const FinalPeriod& period);

// GetProfitBS from the sums: Cr - Dr of the current year of every account under the income
// and expense groups.
Money ProfitOfYear(const std::vector<ChartAccount>& chart, const QHash<int, AccountSums>& sums);

// CountSubLedgerAccounts of every sub-ledger from the sums: the number of its accounts, the
// profit-and-loss account left out, whose rows (of any date, of no later year) do not net to
// zero. Sub-ledgers without such
// accounts are missing.
QHash<int, int> SubLedgerAccountCounts(const std::vector<ChartAccount>& chart,
                                       const QHash<int, AccountSums>& sums);
