// Moving voucher lines between accounts.
#include "accounts/MergeTransactions.h"

#include "db/Sql.h"
#include "db/Transaction.h"

#include <limits>

namespace {

// " AND Voucher_No IN (?, ?, ...)" with the numbers appended to the values.
QString VoucherCondition(const std::vector<int>* vouchers, SqlParams& params)
{
    if (!vouchers)
        return {};
    QStringList marks;
    for (int v : *vouchers) {
        marks << "?";
        params << v;
    }
    return " AND Voucher_No IN (" + marks.join(", ") + ")";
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

int CountMergeLines(const QSqlDatabase& db, int source, const std::vector<int>* vouchers)
{
    SqlParams params{source};
    const QString condition = VoucherCondition(vouchers, params);
    const QVariant v =
        ScalarSql(db, "SELECT count(Code) FROM Master WHERE Code = ?" + condition, params);
    return v.isValid() && !v.isNull() ? v.toInt() : 0;
}

int MergePostings(const QSqlDatabase& db, int source, int target, const QString& targetName,
                  int subCode, const std::vector<int>* vouchers)
{
    Transaction tx(db);
    SqlParams params{target, targetName, subCode, source};
    const QString condition = VoucherCondition(vouchers, params);
    const int moved =
        RunSql(db, "UPDATE Master SET Code = ?, AcName = ?, SubCode = ? WHERE Code = ?" + condition,
               params)
            .numRowsAffected();
    tx.Commit();
    return moved;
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
