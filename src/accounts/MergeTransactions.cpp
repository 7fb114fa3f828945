// Moving voucher lines between accounts.
#include "accounts/MergeTransactions.h"

#include "accounts/AccountLookups.h"
#include "accounts/AccountReferences.h"
#include "accounts/ChartEditing.h"
#include "accounts/ChartInputChecks.h"
#include "accounts/ItemLineRates.h"
#include "accounts/OpeningBalances.h"
#include "accounts/StockMoves.h"
#include "db/PostingLock.h"
#include "db/Sql.h"

#include <limits>
#include <tuple>
#include <utility>

namespace {

// " AND Fyear = ? AND Voucher_No IN (?, ?, ...)" with the year and the numbers appended to
// the values.
QString VoucherCondition(const std::vector<int>* vouchers, int currentFyear, SqlParams& params)
{
    if (!vouchers)
        return {};
    QStringList marks;
    params << currentFyear;
    for (int v : *vouchers) {
        marks << "?";
        params << v;
    }
    return " AND Fyear = ? AND Voucher_No IN (" + marks.join(", ") + ")";
}

std::optional<StoredOpening> ReadStoredOpening(const QSqlDatabase& db, int code)
{
    const std::optional<OpeningFigures> f = LoadOpeningData(db, code);
    if (!f)
        return std::nullopt;
    return StoredOpening{f->Debit, f->Credit, f->Qty};
}

// A net amount as the opening holds it, on one side: a debit, or a credit when below 0.
std::pair<Money, Money> OnOneSide(Money net)
{
    return net < Money{} ? std::pair(Money{}, -net) : std::pair(net, Money{});
}

void WriteStoredOpening(const QSqlDatabase& db, int code, const StoredOpening& figures)
{
    RunSql(db, "UPDATE Acc SET Opening_Dr = ?, Opening_Cr = ?, Qty = ? WHERE Accode = ?",
           {figures.Debit.ToRupees(), figures.Credit.ToRupees(), figures.Qty, code});
}

// Moves the source's stored figures onto the target's.
void MergeStoredOpening(const QSqlDatabase& db, int source, int target)
{
    const std::optional<StoredOpening> from = ReadStoredOpening(db, source);
    const std::optional<StoredOpening> to = ReadStoredOpening(db, target);
    if (!from || !to || from->IsZero())
        return;
    WriteStoredOpening(db, target, MergedOpening(*to, *from));
    RunSql(db, "UPDATE Acc SET Opening_Dr = 0, Opening_Cr = 0, Qty = 0 WHERE Accode = ?", {source});
}

// The target's opening lines, its own and the one a merge brought to it, become one, as Apply
// would write it from the merged figures: the first keeps its date, branch and texts and takes
// the sum (debit and credit netted to one side), the quantities added, its rate the debit over
// the quantity. Until the next Apply the stock is then valued as the books built so.
void FoldOpeningLines(const QSqlDatabase& db, int code)
{
    const auto lines = RowsSql(db,
                               "SELECT Index_Rec, Debit, Credit, PQty FROM Master WHERE Code = ? "
                               "AND Vtype = ? ORDER BY Index_Rec",
                               {code, kOpeningVtype});
    if (lines.size() < 2)
        return;
    Money net;
    double qty = 0;
    for (const SqlRow& r : lines) {
        net = net + AmountOf(r.at(1)) - AmountOf(r.at(2));
        qty += r.at(3).isNull() ? 0.0 : r.at(3).toDouble();
    }
    const auto [debit, credit] = OnOneSide(net);
    RunSql(db, "UPDATE Master SET Debit = ?, Credit = ?, PQty = ?, Rate = ? WHERE Index_Rec = ?",
           {debit.ToRupees(), credit.ToRupees(), qty, OpeningLineRate(debit, qty),
            lines.front().at(0)});
    for (size_t i = 1; i < lines.size(); ++i)
        RunSql(db, "DELETE FROM Master WHERE Index_Rec = ?", {lines[i].at(0)});
}

} // namespace

QString DetectError(const QString& text)
{
    QStringList runs;
    QString run;
    for (const QChar c : text) {
        if (c == ' ')
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            run += c;
        } else if (!run.isEmpty()) {
            runs << run;
            run.clear();
        }
    }
    if (!run.isEmpty())
        runs << run;
    return runs.join(',');
}

std::optional<std::vector<int>> ParseVoucherList(const QString& text)
{
    std::vector<int> numbers;
    const QString normal = DetectError(text);
    if (normal.isEmpty())
        return numbers;
    for (const QString& part : normal.split(',')) {
        bool ok = false;
        const qlonglong n = part.toLongLong(&ok);
        if (!ok || n > std::numeric_limits<int>::max())
            return std::nullopt;
        numbers.push_back(int(n));
    }
    return numbers;
}

int CountMergeLines(const QSqlDatabase& db, int source, const std::vector<int>* vouchers,
                    int currentFyear)
{
    SqlParams params{source};
    const QString condition = VoucherCondition(vouchers, currentFyear, params);
    const QVariant v =
        ScalarSql(db, "SELECT count(Code) FROM Master WHERE Code = ?" + condition, params);
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

StoredOpening MergedOpening(const StoredOpening& target, const StoredOpening& source)
{
    if (source.IsZero())
        return target;
    StoredOpening merged = target;
    std::tie(merged.Debit, merged.Credit) =
        OnOneSide((target.Debit + source.Debit) - (target.Credit + source.Credit));
    merged.Qty = target.Qty + source.Qty;
    return merged;
}

InputCheck CheckMergeSides(const QSqlDatabase& db, int source, int target, bool everyLine,
                           int currentFyear)
{
    if (!everyLine || source == target)
        return InputCheck::Pass();
    const std::vector<SideTies> ties = ReadSideTies(db, ChartLevel::Account, source, currentFyear);
    return CheckSideChange(
        ties, GetAcType(db, target),
        "merging its postings into " + LegacyInMessage(GetAccountName(db, target)), "Txtsearch1");
}

MergeOutcome MergePostings(Session& session, int source, int target, const QString& targetName,
                           int subCode, const std::vector<int>* vouchers, int currentFyear)
{
    PostingLock lock(session);
    const QSqlDatabase& db = lock.Db();
    for (const InputCheck& check :
         {CheckMergeSides(db, source, target, !vouchers, currentFyear),
          CheckMergeReferences(db, source, target, vouchers, currentFyear)})
        if (!check.Passed())
            return {check.Message, 0};
    const QString items = QStringLiteral("Code IN (?, ?)");
    const std::vector<StockLine> before = ReadStockLines(db, items, {source, target});
    SqlParams params{target, targetName, subCode, source};
    const QString condition = VoucherCondition(vouchers, currentFyear, params);
    const int moved =
        RunSql(db, "UPDATE Master SET Code = ?, AcName = ?, SubCode = ? WHERE Code = ?" + condition,
               params)
            .numRowsAffected();
    MoveAccountReferences(db, source, target, vouchers, currentFyear);
    if (!vouchers && source != target) {
        MergeStoredOpening(db, source, target);
        FoldOpeningLines(db, target);
    }
    // The items' rates follow the lines as they now stand, and the issues of both items are
    // priced again by the stock each holds now.
    FollowLineRates(db, {source, target});
    const IssuesPricedAgain priced = PriceIssuesAgain(
        db, StockMovedBetween(before, ReadStockLines(db, items, {source, target})));
    if (!priced.Refusal.isEmpty())
        return {priced.Refusal, 0}; // the lock's transaction rolls back
    lock.Commit();
    return {{}, moved, priced.Count};
}

InputCheck CheckMergeInput(int sourceCode, int targetCode, bool listedOnly,
                           const QString& voucherList)
{
    if (sourceCode == 0)
        return {"Source acname is not selected properly.", "TxtSearch"};
    if (targetCode == 0)
        return {"Target acname is not selected properly.", "Txtsearch1"};
    if (listedOnly) {
        const auto parsed = ParseVoucherList(voucherList);
        if (!parsed)
            return {"Enter valid voucher numbers.", "Text1"};
        if (parsed->empty())
            return {"Enter the voucher numbers to merge.", "Text1"};
    }
    return {};
}
