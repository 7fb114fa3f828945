// The final accounts of the older design, kept for a later window (nothing calls them): a
// two-sided profit-and-loss account from the balances of the profit-and-loss accounts at one
// of four levels ("pl_ac"), a final accounts sheet from the ledgers' balances, the gross
// result of the trading account for all dates or up to a date from the stock items' balances
// by voucher type and the closing stock at their purchase rates ("Closing Stock"), net results
// and a few stock, sales and purchase figures.
//
// "pl_ac" and "Closing Stock" are queries made again at every read, from the definition that
// the last ShowProfitLoss, ShowFinalAccounts, GetGrossProfit or GetGrossProfitToDate chose:
// nothing is created, dropped or written in the database, so workstations never meet in it.
// Reading one before it is chosen throws std::logic_error. Unless all branches are merged,
// the per-branch forms count only the rows of the current branch. Amounts are Money; a
// balance is compared with zero, and the two sides with each other, in paisa. A database
// error throws DbError.
#pragma once

#include "layout/ReportLayout.h"
#include "money/Money.h"
#include "reports/PreparedPrint.h"

#include <QSqlDatabase>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// A row of "pl_ac": a group's sums, its balance without sign and its side ("Cr" when the
// credits are larger, else "Dr"); Type only in the final accounts sheet's form.
struct PlAcRow {
    int Code = 0;
    QString Name;
    Money SumDr;
    Money SumCr;
    Money Balance = {};
    QString Status = {};
    QString Type = {};
};

// A row of the trial record set that SumDebitCredit adds up.
struct TrialRecord {
    Money SumOfDebit;
    Money SumOfCredit;
};

// The fields of the two-sided sheets: the left side, then the right.
inline const QStringList kTwoSidedFields = {"Particular", "Amount", "Particular1", "Amount1"};

enum class TwoSidedSheet { ProfitLoss, FinalAccounts };
// The two-sided layout of both sheets: Text1 to Text4 bound to the four fields; the
// profit-and-loss account adds the sums Function1 and Function2 of each side's amounts, the
// final accounts sheet the labels lblcr (left) and lbldr (right) with its totals.
ReportLayout TwoSidedLayout(TwoSidedSheet sheet);

class FinalAccounts {
public:
    // mergeAllBranches and branchId: the session's OptionMergeAllBranches and CurrentBranchId.
    FinalAccounts(const QSqlDatabase& db, bool mergeAllBranches, int branchId);

    // The family's own values.
    Money GrossResult;        // the gross result, or the net result in the tag mode
    QString FinalAccountsTag; // "Balance": ShowProfitLoss gives the net result, shows nothing
    std::array<Money, 2> SideTotals = {};
    Money SideDifference;
    std::array<int, 2> RowCounters = {};
    Money TotalDr;
    Money TotalCr;

    // Whether the tag is "Trial" or "ldtrial".
    bool CheckTrialTag() const;

    // The gross result (GrossResult, or the one given) with the balances of "pl_ac": plus its
    // credit balances, less its debit balances.
    Money GetNetProfit() const;
    Money GetNetProfitFrom(Money gross) const;

    // Adds the trial records' debits and credits to SideTotals; SideDifference is the difference
    // of the two without sign. Nothing passes records yet.
    void SumDebitCredit(const std::vector<TrialRecord>& trialRecords = {});

    // The profit-and-loss account at the level "Account", "Subledger", "Ledger" or "Group" (any
    // other text chooses no "pl_ac"): the gross result first, the debit balances on the left,
    // the credit balances on the right from the second record on, and the net result on the
    // side that balances. In the tag mode it shows nothing and leaves the net result in
    // GrossResult. "Record not found." when nothing is listed.
    PreparedPrint ShowProfitLoss(const QString& level);

    // The credit side (the credit balances of "pl_ac", and the gross result when a profit) less
    // the debit total; the debit side (the debit balances, and the gross result when a loss)
    // less the credit total.
    Money GetCreditSideResult(Money debitTotal) const;
    Money GetDebitSideResult(Money creditTotal) const;

    // The gross result of the trading account over all dates: chooses "Closing Stock" for all
    // dates; TotalDr is the stock items' opening balances and purchases less purchase returns,
    // with the debit balances of the trading accounts; the result is GetProfit of it.
    Money GetGrossProfit();
    // The final accounts sheet: every ledger's balance ("pl_ac" of the ledgers), the credit
    // balances on the left and the debit balances on the right, paired from the top; then
    // "Closing Balance" with the ledgers of type "CL" (this chart has none).
    PreparedPrint ShowFinalAccounts();
    // Up to the date: the closing stock, sales, distribution and claims, purchase returns and
    // the trading accounts' credit balances, less the debit total.
    Money GetProfitToDate(Money debitTotal, const QString& date);
    // The stock amount of "Closing Stock".
    Money GetClosingStockTotal() const;
    // The gross result up to the date: chooses "Closing Stock" up to it.
    Money GetGrossProfitToDate(const QString& date);

    // The stock figures of the main panel: sales less sales returns, the closing stock,
    // purchases less purchase returns, and the trading account's credit side less the debit
    // total given.
    Money GetSAccount() const;
    Money GetStock() const;
    Money GetPAccount() const;
    Money GetProfit(Money debitTotal);

    // "pl_ac" as chosen last, in name order.
    std::vector<PlAcRow> ReadPlAc() const;

private:
    struct PlAcQuery {
        QString Sql;
        bool WithType = false;
        std::optional<int> Branch;
    };
    struct ClosingStockQuery {
        std::optional<QString> UpTo;
        std::optional<int> Branch;
    };

    std::optional<int> BranchOfVariant() const;
    Money SideSum(const QString& status) const;

    QSqlDatabase db_;
    bool mergeAllBranches_;
    int branchId_;
    std::optional<PlAcQuery> plAc_;
    std::optional<ClosingStockQuery> closingStock_;
};
