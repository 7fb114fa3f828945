// The bill ledger's three views.
#include "bills/BillLedger.h"

#include "bills/BillRefused.h"
#include "bills/BillTypes.h"
#include "db/RecordHelpers.h"
#include "db/Sql.h"
#include "layout/ReportTexts.h"

#include <QHash>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>

namespace {

const QString kReceivedSuffix = QStringLiteral(" yfg");
const QString kNoneIssued = QStringLiteral("hf/L ul/Psf] %}g");
const QString kPadsSuffix = QStringLiteral(" Kof*");

// A legacy column of the kind; the amounts, right-aligned, in the ordinary font.
ReportColumn Column(const QString& heading, int width, ColumnKind kind = ColumnKind::Text)
{
    if (kind == ColumnKind::Figure)
        return {heading, width, LayoutAlign::Right, false, kind, TextScript::Latin};
    return {heading, width, LayoutAlign::Left, false, kind};
}

// The rows of a report being built: added as they are read, so that a failure leaves them.
std::shared_ptr<ReportRowList> StartRows(Report& report, BillLedgerView view)
{
    report.Columns = BillLedgerColumns(view);
    auto rows = std::make_shared<ReportRowList>();
    report.Rows = rows;
    return rows;
}

// A row of `count` cells: the texts given, then blanks.
ReportRow Row(QStringList cells, int count, ReportRowKind kind = ReportRowKind::Plain)
{
    while (cells.size() < count)
        cells << kBlankCell;
    return {cells, kind};
}

// The received ranges' condition on the ticked accounts, with their values.
QString AccountsIn(SqlParams& params, const BillLedgerRequest& query)
{
    return "r.Accode IN (" + BindList(params, query.Accounts) + ")";
}

// The issues of the type to the counter in the date range, every year: one span per issue (its
// date, type, counter, number, lowest and highest bill), by type and lowest bill.
std::vector<SqlRow> IssueSpans(const QSqlDatabase& db, const BillLedgerRequest& query)
{
    return RowsSql(db,
                   "SELECT c.date, t.BillID, c.Acid, c.tranid, min(c.\"From\"), max(c.\"To\") "
                   "FROM BillType t INNER JOIN TblBill b ON t.BillID = b.billID INNER JOIN TblCIB "
                   "c ON b.PADID = c.padid WHERE t.BillID = ? AND c.Acid = ? AND c.date >= ? AND "
                   "c.date <= ? GROUP BY c.date, t.BillID, c.Acid, c.tranid, t.SubCode ORDER BY "
                   "t.BillID, min(c.\"From\"), c.tranid",
                   {query.BillId, query.Counter, query.From, query.To});
}

// The class serial of each receipt voucher in the date range (the first by serial), by year and
// voucher number: the not-received view walks the receipts of every year.
QHash<QPair<int, int>, QString> ReceiptSerials(const QSqlDatabase& db,
                                               const BillLedgerRequest& query)
{
    QHash<QPair<int, int>, QString> serials;
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT Fyear, Voucher_No, min(Vno) FROM Master WHERE VC = 'A' "
                                   "AND Date >= ? AND Date <= ? GROUP BY Fyear, Voucher_No",
                                   {query.From, query.To}))
        serials.insert({r[0].toInt(), r[1].toInt()}, r[2].toString());
    return serials;
}

// A counter's issued pads up to the view's last day, of every year, by first bill: the bills
// that are the counter's to bring back. Every counter (0) has none.
struct IssuedPad {
    qint64 From = 0;
    qint64 To = 0;
};
std::vector<IssuedPad> CounterPads(const QSqlDatabase& db, const BillLedgerRequest& query,
                                   qint64 first = 0, qint64 last = LLONG_MAX)
{
    std::vector<IssuedPad> pads;
    for (const SqlRow& r :
         RowsSql(db,
                 "SELECT c.\"From\", c.\"To\" FROM TblBill b INNER JOIN TblCIB c "
                 "ON b.PADID = c.padid WHERE b.billID = ? AND c.Acid = ? AND "
                 "c.date <= ? AND c.\"From\" >= ? AND c.\"To\" <= ? ORDER BY "
                 "c.\"From\"",
                 {query.BillId, query.Counter, query.To, std::min<qint64>(first, INT_MAX),
                  std::min<qint64>(last, INT_MAX)}))
        pads.push_back({r[0].toLongLong(), r[1].toLongLong()});
    return pads;
}

// How many bills of the pads lie in first..last.
qint64 BillsWithin(const std::vector<IssuedPad>& pads, qint64 first, qint64 last)
{
    qint64 bills = 0;
    for (const IssuedPad& pad : pads)
        bills += std::max<qint64>(0, std::min(pad.To, last) - std::max(pad.From, first) + 1);
    return bills;
}

} // namespace

InputCheck CheckBillLedgerSearch(const BillLedgerRequest& query)
{
    if (query.Accounts.empty())
        return InputCheck::Fail(kSelectBillTypeMessage, {}, PromptIcon::Critical);
    if (query.From > query.To)
        return InputCheck::Fail(kDateOrderMessage, {}, PromptIcon::Critical);
    return InputCheck::Pass();
}

std::vector<BillPick> LoadMappedBillTypes(const QSqlDatabase& db)
{
    std::vector<BillPick> picks;
    for (const SqlRow& r : RowsSql(db, "SELECT t.BillID, t.BillName FROM BillType t INNER JOIN "
                                       "MappingBill m ON t.SubCode = m.Subcode ORDER BY t.BillID"))
        picks.push_back({r[0].toInt(), r[1].toString()});
    return picks;
}

std::vector<BillPick> LoadMappedAccounts(const QSqlDatabase& db, int billId)
{
    const QVariant mapIn = ScalarSql(db,
                                     "SELECT m.MapIn FROM BillType t INNER JOIN MappingBill m ON "
                                     "t.SubCode = m.Subcode WHERE t.BillID = ?",
                                     {billId});
    if (!mapIn.isValid() || mapIn.isNull() || mapIn.toString().isEmpty())
        return {};
    const std::optional<std::vector<int>> codes = ParseMapIn(mapIn.toString());
    if (!codes)
        throw MapInUnreadable();
    if (codes->empty())
        return {};
    SqlParams params;
    const QString marks = BindList(params, *codes);
    std::vector<BillPick> picks;
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT Acc.Accode, Acc.Name FROM SubLedger INNER JOIN Acc ON "
                                   "SubLedger.SubCode = Acc.SubCode WHERE Acc.Accode IN (" +
                                       marks + ") ORDER BY Acc.Accode",
                                   params))
        picks.push_back({r[0].toInt(), r[1].toString()});
    return picks;
}

std::vector<ReportColumn> BillLedgerColumns(BillLedgerView view)
{
    switch (view) {
    case BillLedgerView::Received:
        return {Column("/l;b g+=", 3400),
                Column("ef}r/ l;=g+=", 1400, ColumnKind::Code),
                Column("/$ ul/Psf]", 2800),
                Column("ldlt", 1800, ColumnKind::Date),
                Column("/sd", 1800, ColumnKind::Figure),
                Column("af^", 3400)};
    case BillLedgerView::NotReceived:
        // The last two hold the vouchers and dates of the pads' issues, joined by " / ".
        return {Column("/l;b g+=", 2000), Column("yfg", 5400), Column("cl#kl%sf] ef}r/", 2000),
                Column("cl#kl%sf] ldlt", 2000), Column("af^", 1800)};
    case BillLedgerView::Issued:
        return {Column("qm=;+=", 800, ColumnKind::Code),
                Column("ldlt", 4600, ColumnKind::Date),
                Column("b]lv", 2000, ColumnKind::Code),
                Column(";Dd", 2000, ColumnKind::Code),
                Column(";+Vof", 1600),
                Column("k|fKt gePsf]", 1600)};
    }
    return {};
}

QString VoucherMark(const QString& classLetter, const QString& serial)
{
    const QString letter = classLetter.toUpper();
    return (letter == "A"   ? QStringLiteral("P")
            : letter == "B" ? QStringLiteral("aL")
                            : letter) +
           serial;
}

namespace {

void BuildReceivedBills(const QSqlDatabase& db, const BillLedgerRequest& query, Report& report)
{
    const std::shared_ptr<ReportRowList> rows = StartRows(report, BillLedgerView::Received);
    // One row per voucher and range, however many of its lines carry the range (the bill boxes
    // stay from line to line); its amount is the voucher's credits summed once, by a reading
    // per voucher and year: of the chosen counter's class A lines, or of every receipt line.
    SqlParams params;
    const QString accounts = AccountsIn(params, query);
    params << query.From << query.To << query.Fyear << query.Fyear << query.Fyear;
    QString receipts = "Vtype = 'Journal-A'";
    if (query.Counter != 0) {
        receipts = "CID = ? AND VC = 'A'";
        params << query.Counter;
    }
    const QString sql =
        "SELECT v.VC, r.bDate, r.bFrom, r.bTo, r.bCancel, v.Vno, v.Amount FROM (SELECT r.Vno, "
        "r.Fyear, r.bFrom, r.bTo, min(r.bDate) AS bDate, max(r.bCancel) AS bCancel FROM "
        "BillRecord r WHERE " +
        accounts + " AND r.bDate >= ? AND r.bDate <= ? AND r.Fyear = ? AND " +
        RecordVoucherHoldsAmount("r") +
        " GROUP BY r.Vno, r.Fyear, r.bFrom, r.bTo) r INNER JOIN (SELECT Voucher_No, Fyear, "
        "min(VC) AS VC, min(Vno) AS Vno, sum(Credit) AS Amount FROM Master WHERE Fyear = ? AND "
        "Voucher_No IN (SELECT Vno FROM BillRecord WHERE Fyear = ?) AND " +
        receipts +
        " GROUP BY Voucher_No, Fyear) v ON v.Voucher_No = r.Vno AND v.Fyear = r.Fyear ORDER BY "
        "r.bFrom, v.Vno, r.Vno, r.bTo";
    qint64 next = 0;
    for (const SqlRow& r : RowsSql(db, sql, params)) {
        const qint64 from = r[2].toLongLong();
        if (from != next)
            rows->Add(Row({}, 6, ReportRowKind::Blank));
        next = r[3].toLongLong() + 1;
        rows->Add(Row({r[2].toString() + "M" + r[3].toString(),
                       VoucherMark(r[0].toString(), r[5].toString()), r[4].toString(),
                       r[1].toString(), AmountText(AmountOf(r[6])), query.CounterText},
                      6, ReportRowKind::VoucherLine));
    }
}

} // namespace

namespace bills {
QString GetBillCount(const QSqlDatabase& db, const BillLedgerRequest& query, int first, int last,
                     int gapFirst, int gapLast)
{
    const std::vector<IssuedPad> pads = CounterPads(db, query, first, last);
    if (pads.empty())
        return {};
    QStringList texts;
    for (const IssuedPad& pad : pads)
        texts << QString::number(pad.From) + "M" + QString::number(pad.To);
    return texts.join(", ") + " af^ " + QString::number(BillsWithin(pads, gapFirst, gapLast)) +
           kReceivedSuffix;
}
} // namespace bills

namespace {

void BuildNotReceivedBills(const QSqlDatabase& db, const BillLedgerRequest& query, Report& report)
{
    const qint64 n = GetBillTypeNOBPP(db, query.BillId);
    if (n < 1)
        return;
    const std::shared_ptr<ReportRowList> rows = StartRows(report, BillLedgerView::NotReceived);
    const QHash<QPair<int, int>, QString> serials = ReceiptSerials(db, query);
    const auto serialOf = [&](int fyear, int voucherNo) {
        return serials.value({fyear, voucherNo}, "0");
    };
    // The bills of the counter's pads (every counter: the gaps counted as they stand).
    const std::vector<IssuedPad> issued = CounterPads(db, query);

    SqlParams params;
    const QString accounts = AccountsIn(params, query);
    params << query.From << query.To;
    // The ranges of every year, as a pad issued in one year is brought back in the next; those
    // dated on the From date itself are left out.
    const std::vector<SqlRow> ranges = RowsSql(
        db,
        "SELECT min(m.Voucher_No), r.bDate, r.bFrom, r.bTo, r.Fyear FROM BillRecord r INNER JOIN "
        "Master m ON r.Vno = m.Voucher_No AND r.Fyear = m.Fyear WHERE " +
            accounts + " AND r.bDate > ? AND r.bDate <= ? AND m.VC = 'A' AND " +
            RecordVoucherHoldsAmount("r") +
            " GROUP BY r.bDate, r.bFrom, r.bTo, r.bCancel, r.Fyear ORDER BY r.bFrom, "
            "r.bTo, r.bDate, r.Fyear",
        params);
    qint64 prevTo = 0;
    QString prevSerial;
    QString prevDate;
    for (const SqlRow& r : ranges) {
        const qint64 from = r[2].toLongLong();
        const qint64 last = from - 1;
        const QString thisSerial = serialOf(r[4].toInt(), r[0].toInt());
        if (prevTo + 1 != from) {
            if (prevTo == 0) {
                rows->Add({QStringList(5, QString()), ReportRowKind::Blank});
            } else {
                QString count;
                if (last - prevTo >= n) {
                    // The gap widened to whole pads, from the pad that holds its first bill.
                    const qint64 start = prevTo + 1 - (prevTo % n);
                    const qint64 end = last % n == 0 ? last : last + n - (last % n);
                    count = bills::GetBillCount(db, query, int(start),
                                                int(std::min<qint64>(end, INT_MAX)),
                                                int(prevTo + 1), int(last));
                } else {
                    // A counter's gap counts its own bills only.
                    const qint64 bills = query.Counter == 0 ? std::llabs(prevTo - last)
                                                            : BillsWithin(issued, prevTo + 1, last);
                    if (bills > 0)
                        count = QString::number(bills) + kReceivedSuffix;
                }
                if (count.isEmpty())
                    count = kNoneIssued;
                rows->Add({{QString::number(from) + "M" + QString::number(prevTo), count,
                            prevSerial + " / " + thisSerial, prevDate + " / " + r[1].toString(),
                            query.CounterText}});
            }
        }
        prevTo = r[3].toLongLong();
        prevDate = r[1].toString();
        prevSerial = thisSerial;
    }
    // The tail: the counter's bills beyond the last received number.
    const qint64 beyond = BillsWithin(issued, prevTo + 1, LLONG_MAX);
    if (beyond > 0) {
        qint64 first = LLONG_MAX;
        for (const IssuedPad& pad : issued)
            if (pad.To > prevTo)
                first = std::min(first, std::max(pad.From, prevTo + 1));
        rows->Add(
            {{QString::number(first) + "M" + QString::number(issued.back().To),
              QString::number(beyond) + kReceivedSuffix, prevSerial, prevDate, query.CounterText}});
    }
}

void BuildIssuedBills(const QSqlDatabase& db, const BillLedgerRequest& query, Report& report)
{
    const std::shared_ptr<ReportRowList> rows = StartRows(report, BillLedgerView::Issued);
    const std::vector<SqlRow> spans = IssueSpans(db, query);
    const int n = GetBillTypeNOBPP(db, query.BillId);
    std::optional<int> previous;
    for (const SqlRow& r : spans) {
        const int key = query.GroupByType ? r[1].toInt() : r[2].toInt();
        if (key != previous) {
            const QString name = query.GroupByType
                                     ? GetFieldValue(db, "BillType", "BillName", "BillID", key)
                                     : GetFieldValue(db, "tblCounter", "Name", "SN", key);
            rows->Add(Row({}, 6, ReportRowKind::Blank));
            rows->Add(Row({kBlankCell, name}, 6, ReportRowKind::Group));
        }
        if (n == 0)
            throw PadCountError();
        const qint64 from = r[4].toLongLong();
        const qint64 to = r[5].toLongLong();
        rows->Add(Row({r[3].toString(), r[0].toString(), r[4].toString(), r[5].toString(),
                       GeneralNumber(double(to - from + 1) / n) + kPadsSuffix},
                      6));
        previous = key;
    }
}

} // namespace

void BuildBillLedger(const QSqlDatabase& db, const BillLedgerRequest& request, Report& report,
                     [[maybe_unused]] const ReportProgress& progress)
{
    switch (request.View) {
    case BillLedgerView::Received:
        BuildReceivedBills(db, request, report);
        return;
    case BillLedgerView::NotReceived:
        BuildNotReceivedBills(db, request, report);
        return;
    case BillLedgerView::Issued:
        BuildIssuedBills(db, request, report);
        return;
    }
}
