// Purchase orders in table PO.
#include "inventory/PurchaseOrders.h"

#include "accounts/ChartNames.h"
#include "db/DbError.h"
#include "db/OfficeSchema.h"
#include "db/PostingLock.h"
#include "db/PrefixMatch.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "inventory/InventoryLineEntry.h"
#include "layout/FormatMask.h"
#include "money/DecimalRounding.h"
#include "text/BsDate.h"
#include "text/DateText.h"
#include "text/EmptyFieldMark.h"
#include "vouchers/JournalPosting.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/RowsFingerprint.h"
#include "vouchers/VoucherLoading.h"
#include "vouchers/VoucherPosting.h"

#include <stdexcept>

namespace {

// "===" is stored in place of a blank remark, description or unit. ReadOrderItemAttributes skips
// units equal to it, and LoadPurchaseOrder uses it for a null remark.
const QString kNoneMark = QStringLiteral("===");

// The trim only decides whether the text is blank; a non-blank text is kept untrimmed and cut to
// width. For example, "   " becomes "===", while "  box " stays "  box ".
QString TextOrMark(const QString& text, int width)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? kNoneMark : text.left(width);
}

std::vector<int> Numbers(const std::vector<SqlRow>& rows)
{
    std::vector<int> numbers;
    numbers.reserve(rows.size());
    for (const SqlRow& r : rows)
        numbers.push_back(r.at(0).toInt());
    return numbers;
}

std::vector<OrderAccount> Accounts(const std::vector<SqlRow>& rows)
{
    std::vector<OrderAccount> accounts;
    accounts.reserve(rows.size());
    for (const SqlRow& r : rows)
        accounts.push_back({r.at(0).toInt(), r.at(1).toString()});
    return accounts;
}

// The accounts under ledgers of those names: the join and its condition, values appended.
QString UnderLedgers(const QStringList& ledgers, SqlParams& params)
{
    // One bound value per ledger name is appended to params here, so the caller must append the
    // values of any later marks after this call, keeping the values in step with the statement
    // text.
    return "FROM Acc a INNER JOIN SubLedger s ON s.SubCode = a.SubCode INNER JOIN Ledger l ON "
           "l.Lcode = s.LCode WHERE l.Name IN (" +
           BindList(params, ledgers) + ")";
}

} // namespace

InputCheck CheckPurchaseOrderSave(const PurchaseOrder& order)
{
    // Both lambdas run when the vector below is built; the mode only decides which failure is
    // reported first. For example, an Edit with no lines and no supplier reports
    // kInsertItemsMessage.
    const auto supplier = [&] {
        return order.SupplierCode == 0 ? InputCheck::Fail(kSelectSupplierMessage, kOrderSupplierBox,
                                                          PromptIcon::Critical)
                                       : InputCheck::Pass();
    };
    const auto lines = [&] {
        return order.Lines.empty()
                   ? InputCheck::Fail(kInsertItemsMessage, kOrderItemBox, PromptIcon::Critical)
                   : InputCheck::Pass();
    };
    const bool edit = order.Mode == VoucherMode::Edit;
    for (const InputCheck& check :
         edit ? std::vector{lines(), supplier()} : std::vector{supplier(), lines()})
        if (!check.Passed())
            return check;
    if (edit && order.OrderNo == 0)
        return InputCheck::Fail(kNoOrderLoadedMessage, kOrderPickBox, PromptIcon::Critical);
    // The three comparisons treat the blank date mask, NoDate and a blank text all as "no date".
    if (order.Date == BlankDateMask || order.Date == NoDate || order.Date.trimmed().isEmpty())
        return InputCheck::Fail("Enter valid date.", kOrderDateBox);
    if (const DateTextCode code = ValidateDateText(order.Date); code != DateValid)
        return InputCheck::Fail(DateTextMessage(code), kOrderDateBox);
    return InputCheck::Pass();
}

// The rules from CheckPurchaseOrderSave are applied again here, with the authority check first,
// before the lock is taken, so a refused save never waits on the lock.
SavedPurchaseOrder SavePurchaseOrder(Session& session, const PurchaseOrder& order)
{
    const bool edit = order.Mode == VoucherMode::Edit;
    if (edit && !session.IsSuperUser)
        throw PostingRefused(kNoEditAuthorityMessage);
    if (edit && order.OrderNo == 0)
        throw PostingRefused(kNoOrderLoadedMessage);
    if (order.Lines.empty())
        throw PostingRefused(kInsertItemsMessage);
    if (order.SupplierCode == 0)
        throw PostingRefused(kSelectSupplierMessage);

    const int fyear = session.CurrentFyear;
    // Every read and write after this point runs under the lock; only the Commit at the end keeps
    // them. A throw before it leaves nothing saved, as the header's "all or nothing" requires.
    PostingLock lock(session);
    const QSqlDatabase& db = lock.Db();
    RefuseDeletedUser(db, session);
    if (edit) {
        // The order's existence is checked before the fingerprint is compared, so that an order
        // gone from the year gets its own message.
        if (!ScalarSql(db, "SELECT 1 FROM PO WHERE PNo = ? AND Fyear = ? LIMIT 1",
                       {order.OrderNo, fyear})
                 .isValid())
            throw PostingRefused(kOrderGoneMessage.arg(order.OrderNo));
        RefuseChangedRows(db, StoredRows::OrderLines, fyear, order.OrderNo, order.LoadedRows);
        // An update deletes the order's rows and writes them again under the same PNo; the lines
        // receive new SN values.
        RunSql(db, "DELETE FROM PO WHERE PNo = ? AND Fyear = ?", {order.OrderNo, fyear});
    }

    // The lines go in one statement that numbers them: the row ids count up from the table's
    // highest and a new order's number is the year's highest plus one, read inside the lock.
    std::vector<SqlRow> rows;
    for (size_t i = 0; i < order.Lines.size(); ++i) {
        const PurchaseOrderLine& line = order.Lines[i];
        // Each row's first value is its 1-based position; it becomes column1 and is added to the
        // table's highest SN. For example, with a highest SN of 120, three lines get SN 121, 122
        // and 123. The remaining columns, 2 to 7, are Code, Qty, Unit, Rate, Amount and
        // Description.
        rows.push_back({int(i + 1), line.Code, double(line.Qty),
                        TextOrMark(line.Unit, kOrderUnitWidth), line.Rate, line.Amount.ToRupees(),
                        TextOrMark(line.Description, kOrderDescriptionWidth)});
    }
    // These five values fill the five CAST marks in the SELECT list, which come first in the
    // statement text. The number subquery's value is appended next, and ValuesTableSql appends the
    // line values last, which is the order of their marks.
    SqlParams params{order.Date, session.CurrentUserId, fyear,
                     TextOrMark(order.Remarks, kOrderRemarksWidth), order.SupplierCode};
    QString number;
    if (edit) {
        number = "SELECT CAST(? AS integer) AS PNo";
        params << order.OrderNo;
    } else {
        // A year with no orders yields 0 + 1 = 1. The number is read inside the lock, so two saves
        // cannot take the same number.
        number = "SELECT coalesce(max(PNo), 0) + 1 AS PNo FROM PO WHERE Fyear = ?";
        params << fyear;
    }
    const QString lines = ValuesTableSql(rows, params);
    const std::vector<SqlRow> written = RowsSql(
        db,
        "INSERT INTO PO (SN, PNo, Date, Code, Qty, Unit, Rate, Amount, UID, Fyear, Description, "
        "Remarks, SID) "
        "SELECT s.LastSn + l.column1, n.PNo, CAST(? AS text), l.column2, l.column3, l.column4, "
        "l.column5, l.column6, CAST(? AS integer), CAST(? AS integer), l.column7, "
        "CAST(? AS text), CAST(? AS integer) "
        "FROM (SELECT coalesce(max(SN), 0) AS LastSn FROM PO) AS s CROSS JOIN (" +
            number + ") AS n CROSS JOIN " + lines + " AS l RETURNING PNo",
        params);
    // RETURNING gives one row per inserted line; a count mismatch throws before Commit.
    if (written.size() != order.Lines.size())
        throw DbError("0", "The order's lines were not all written.");
    // Every written row shares the same PNo. front() has a row to read because the lines were
    // checked as non-empty above.
    SavedPurchaseOrder saved{written.front().at(0).toInt(), {}};
    if (edit)
        saved.Rows = ReadRowsFingerprint(db, StoredRows::OrderLines, fyear, saved.OrderNo);
    lock.Commit();
    return saved;
}

// A cancel zeroes the lines rather than deleting them, so the order's number stays in the year's
// lists. An order with no rows in the year affects nothing and is refused.
void CancelPurchaseOrder(Session& session, int orderNo, const RowsFingerprint& loadedRows)
{
    if (!session.IsSuperUser)
        throw PostingRefused(kNoEditAuthorityMessage);
    PostingLock lock(session);
    RefuseChangedRows(lock.Db(), StoredRows::OrderLines, session.CurrentFyear, orderNo, loadedRows);
    const QSqlQuery zeroed =
        RunSql(lock.Db(), "UPDATE PO SET Qty = 0, Rate = 0, Amount = 0 WHERE PNo = ? AND Fyear = ?",
               {orderNo, session.CurrentFyear});
    if (zeroed.numRowsAffected() <= 0)
        throw PostingRefused(kVoucherNotFoundMessage);
    lock.Commit();
}

std::optional<PurchaseOrder> LoadPurchaseOrder(const QSqlDatabase& db, int fyear, int orderNo)
{
    // The fingerprint first: a change committed before the rows are read refuses the save.
    const RowsFingerprint fingerprint =
        ReadRowsFingerprint(db, StoredRows::OrderLines, fyear, orderNo);
    // Both joins are LEFT joins, so every line comes back even when its item or supplier account
    // is missing; the name is then null.
    const auto rows = RowsSql(db,
                              "SELECT p.SN, p.Code, a.Name, p.Description, p.Unit, p.Qty, "
                              "p.Rate, p.Amount, p.Date, p.Remarks, p.SID, s.Name "
                              "FROM PO p LEFT JOIN Acc a ON a.Accode = p.Code "
                              "LEFT JOIN Acc s ON s.Accode = p.SID "
                              "WHERE p.PNo = ? AND p.Fyear = ? ORDER BY p.SN",
                              {orderNo, fyear});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& first = rows.front();
    PurchaseOrder order;
    order.Mode = VoucherMode::Edit;
    order.OrderNo = orderNo;
    order.LoadedRows = fingerprint;
    // The date, remark and supplier are read from the first line by SN.
    order.Date = first.at(8).toString();
    order.Remarks = first.at(9).isNull() ? kNoneMark : first.at(9).toString();
    order.SupplierCode = first.at(10).toInt();
    order.SupplierName = first.at(11).toString();
    // A line whose item is gone (books of older copies, whose delete did not look at orders) is
    // kept with no name, so that a save writes it back.
    for (const SqlRow& r : rows)
        order.Lines.push_back({r.at(0).toInt(), r.at(1).toInt(), r.at(2).toString(),
                               r.at(3).toString(), r.at(4).toString(), r.at(5).toDouble(),
                               r.at(6).toDouble(), AmountOf(r.at(7))});
    return order;
}

std::vector<int> PurchaseOrderNumbers(const QSqlDatabase& db, int fyear)
{
    // GROUP BY turns the per-line rows into distinct numbers, in ascending order.
    return Numbers(
        RowsSql(db, "SELECT PNo FROM PO WHERE Fyear = ? GROUP BY PNo ORDER BY PNo", {fyear}));
}

std::vector<int> PurchaseOrderNumbersOn(const QSqlDatabase& db, int fyear, const QString& date)
{
    return Numbers(
        RowsSql(db, "SELECT PNo FROM PO WHERE Fyear = ? AND Date = ? GROUP BY PNo ORDER BY PNo",
                {fyear, date}));
}

std::vector<OrderAccount> OrderSuppliers(const QSqlDatabase& db, const QString& typed)
{
    SqlParams params;
    const QString from = UnderLedgers({DebtorsAltName, CreditorsLedgerName}, params);
    const SqlCondition name = BeginsWith("a.Name", ColumnWidth("Acc", "Name"), typed, true);
    const SqlCondition phone = BeginsWith("a.Phone", ColumnWidth("Acc", "Phone"), typed, true);
    // The name and phone values come after the ledger names, which UnderLedgers has already
    // appended, matching the order of the marks.
    params << name.Value << phone.Value;
    return Accounts(RowsSql(db,
                            "SELECT a.Accode, a.Name " + from + " AND (" + name.Sql + " OR " +
                                phone.Sql + ") ORDER BY a.Name",
                            params));
}

std::vector<OrderAccount> OrderItems(const QSqlDatabase& db, const QString& typed)
{
    SqlParams params;
    const QString from = UnderLedgers({StockLedgerName, FixedAssetsLedgerName}, params);
    // Blanks are removed from both the stored name and the typed text. For example, typing "Steel
    // R" matches "SteelRod 10", because "SteelR" is a prefix of "SteelRod10".
    const SqlCondition name = BeginsWith("replace(a.Name, ' ', '')", ColumnWidth("Acc", "Name"),
                                         QString(typed).remove(QChar(' ')));
    params << name.Value;
    return Accounts(RowsSql(db,
                            "SELECT a.Accode, a.Name " + from +
                                " AND coalesce(a.Disable, 0) <> 1 AND " + name.Sql +
                                " ORDER BY a.Name",
                            params));
}

OrderItemAttributes ReadOrderItemAttributes(const QSqlDatabase& db, int code)
{
    OrderItemAttributes attributes;
    // Code 0 and an account that is not found both give no stock flag and no units.
    if (code == 0)
        return attributes;
    const auto rows =
        RowsSql(db, "SELECT Stock, BigUnit, SmallUnit FROM Acc WHERE Accode = ?", {code});
    if (rows.empty())
        return attributes;
    attributes.Stock = IsSet(rows.front().at(0));
    for (int i : {1, 2}) {
        const QVariant unit = rows.front().at(i);
        if (!unit.isNull() && unit.toString() != kNoneMark)
            attributes.Units << unit.toString();
    }
    return attributes;
}

double OrderLineAmount(double qty, double rate)
{
    // For example, 0.5 × 0.25 = 0.125 rounds to 0.13, and −0.125 rounds to −0.13.
    return RoundHalfAway(qty * rate, 2);
}

InputCheck CheckOrderEntry(const OrderEntryTexts& row)
{
    // A rate carried over from a stored line is not checked again; only a typed rate text is. The
    // checks run in order (quantity, rate, amount) and the first failure is returned.
    const InputCheck rate = row.Rate.Stored ? InputCheck::Pass() : CheckRate(row.Rate.Text);
    for (const InputCheck& check :
         {CheckFigure(row.Qty, kQtyBox), rate, CheckFigure(row.Amount, kOrderAmountBox)})
        if (!check.Passed())
            return check;
    return InputCheck::Pass();
}

PurchaseOrderLine OrderLineOf(const OrderEntryTexts& row)
{
    // The dereferences below rely on this check having passed; without it, a text that is not a
    // figure would have no value to read.
    if (const InputCheck check = CheckOrderEntry(row); !check.Passed())
        throw std::invalid_argument(check.Message.toStdString());
    PurchaseOrderLine line;
    line.Sn = row.Sn.toInt();
    line.Code = row.Code.toInt();
    line.Item = row.Item;
    line.Description = FieldTextOrMark(row.Description);
    line.Unit = FieldTextOrMark(row.Unit);
    line.Qty = *NumberIn(row.Qty, kQtyBox);
    // A stored rate is kept as it is, while a typed rate is rounded half away from zero to two
    // decimals.
    line.Rate = row.Rate.Stored ? *row.Rate.Stored : RoundHalfAway(*RateOfText(row.Rate.Text), 2);
    line.Amount = *AmountIn(row.Amount, kOrderAmountBox);
    return line;
}

QStringList OrderLineCells(const PurchaseOrderLine& line)
{
    // For example, SN 7 shows as "007" and code 15 as "0015".
    return {FormatNumber(line.Sn, QStringLiteral("000")),
            FormatNumber(line.Code, QStringLiteral("0000")),
            line.Item,
            line.Description,
            line.Unit,
            FormatNumber(line.Qty, QStringLiteral("0.00")),
            FormatNumber(line.Rate, QStringLiteral("0.00")),
            line.Amount.ToText("0.00")};
}
