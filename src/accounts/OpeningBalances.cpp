// Opening balances: figures, totals, the opening voucher and the preview record set.
#include "accounts/OpeningBalances.h"

#include "accounts/ItemLineRates.h"
#include "accounts/ItemUnits.h"
#include "accounts/StockMoves.h"
#include "app/LocalFiles.h"
#include "app/UserLookups.h"
#include "core/Prompt.h"
#include "db/MasterRow.h"
#include "db/OfficeSchema.h"
#include "db/PostingLock.h"
#include "db/PrefixMatch.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Transaction.h"
#include "money/DecimalRounding.h"
#include "text/DateText.h"
#include "text/TextMatch.h"

#include <QSet>

#include <cmath>
#include <unordered_map>

namespace {

// An empty group name and the all-groups entry both mean that no sub-ledger filter applies.
bool IsAllGroups(const QString& group)
{
    return group.isEmpty() || group == kAllOpeningGroups;
}

// A null column counts as 0.
double Num(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// A null column reads as an empty string.
QString Text(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// Each row must hold the code first and the name second.
std::vector<OpeningAccount> Accounts(const std::vector<SqlRow>& rows)
{
    std::vector<OpeningAccount> out;
    out.reserve(rows.size());
    for (const SqlRow& r : rows)
        out.push_back({r[0].toInt(), Text(r[1])});
    return out;
}

// An opening line of Master: its Index_Rec and branch (0 for none).
struct OpeningLine {
    int IndexRec = 0;
    int Bid = 0;
};

// Amounts in the preview and the difference: "1234.50".
QString Plain(Money amount)
{
    return amount.ToText("0.00");
}

// These are appended after a figure in the preview to tell a debit side from a credit side.
const QString kDebitMark = QStringLiteral("*]=");
const QString kCreditMark = QStringLiteral("qm]=");

} // namespace

// Only balance-sheet accounts (ACTYPE 'BS') are listed. They are ordered by name and then code, so
// equal names keep a fixed order.
std::vector<OpeningAccount> LoadOpeningAccounts(const QSqlDatabase& db, const QString& group)
{
    const QString head = "SELECT Acc.Accode, Acc.Name FROM SubLedger INNER JOIN Acc ON "
                         "SubLedger.SubCode = Acc.SubCode WHERE Acc.ACTYPE = 'BS'";
    if (IsAllGroups(group))
        return Accounts(RowsSql(db, head + " ORDER BY Acc.Name, Acc.Accode"));
    return Accounts(
        RowsSql(db, head + " AND SubLedger.Name = ? ORDER BY Acc.Name, Acc.Accode", {group}));
}

std::vector<OpeningAccount> SearchOpeningAccounts(const QSqlDatabase& db, const QString& text,
                                                  bool stock, const QString& group)
{
    // This matches the typed text as a prefix of the name, bounded by the column's width.
    const SqlCondition begins = BeginsWith("Acc.Name", ColumnWidth("Acc", "Name"), text, true);
    QString sql = "SELECT Acc.Accode, Acc.Name FROM SubLedger INNER JOIN Acc ON "
                  "SubLedger.SubCode = Acc.SubCode WHERE " +
                  begins.Sql + " AND Acc.ACTYPE = 'BS' AND " +
                  (stock ? "Acc.Stock <> 0" : "coalesce(Acc.Stock, 0) = 0");
    SqlParams params{begins.Value};
    if (!IsAllGroups(group)) {
        sql += " AND SubLedger.Name = ?";
        params << group;
    }
    sql += " ORDER BY Acc.Name, Acc.Accode";
    return Accounts(RowsSql(db, sql, params));
}

QStringList GetOpeningGroupNames(const QSqlDatabase& db, bool stock)
{
    // The all-groups entry always comes first, followed by the balance-sheet sub-ledgers of the
    // chosen kind in SubCode order.
    QStringList names{kAllOpeningGroups};
    const QString sql = QString("SELECT Name FROM SubLedger WHERE Type = 'BS' AND ") +
                        (stock ? "Stock <> 0" : "coalesce(Stock, 0) = 0") + " ORDER BY SubCode";
    for (const SqlRow& r : RowsSql(db, sql))
        names << Text(r[0]);
    return names;
}

QString GetOpDate(const Session& session)
{
    // This takes the date of the earliest opening line by Index_Rec; with no opening line, it
    // takes the session's working date.
    const QVariant v =
        ScalarSql(session.MainConnection(),
                  "SELECT Date FROM Master WHERE Vtype = ? ORDER BY Index_Rec", {kOpeningVtype});
    return v.isValid() && !v.isNull() ? v.toString() : session.WorkingDate;
}

OpeningTotals GetOpeningTotals(const QSqlDatabase& db)
{
    // Summed per row in paisa, so the totals are exactly those of the rows Apply writes.
    OpeningTotals t;
    for (const SqlRow& r :
         RowsSql(db, "SELECT Opening_Dr, Opening_Cr FROM Acc WHERE ACTYPE = 'BS'")) {
        t.Dr += AmountOf(r[0]);
        t.Cr += AmountOf(r[1]);
    }
    return t;
}

QString OpeningDifferenceText(const OpeningTotals& totals)
{
    // Dr 1000 and Cr 750 give "250.00 Dr"; equal totals give "0.00 Nill".
    const QString side = totals.Dr > totals.Cr ? "Dr" : totals.Dr == totals.Cr ? "Nill" : "Cr";
    return Plain((totals.Cr - totals.Dr).Abs()) + " " + side;
}

std::optional<OpeningFigures> LoadOpeningData(const QSqlDatabase& db, int code)
{
    const auto rows = RowsSql(db,
                              "SELECT Accode, SubCode, Name, ACTYPE, Opening_Dr, Opening_Cr, Qty, "
                              "Prate, Remarks, BigUnit, SmallUnit FROM Acc WHERE Accode = ?",
                              {code});
    if (rows.empty())
        return std::nullopt;
    const SqlRow& r = rows.front();
    OpeningFigures f;
    f.Code = r[0].toInt();
    f.SubCode = r[1].toInt();
    f.Name = Text(r[2]);
    f.AcType = Text(r[3]);
    f.Debit = AmountOf(r[4]);
    f.Credit = AmountOf(r[5]);
    f.Qty = Num(r[6]);
    f.Rate = Num(r[7]);
    // A null Remarks reads as "===", the text UpdateOpeningBalance stores for empty remarks, so
    // SameStoredOpening compares the two alike.
    f.Remarks = r[8].isNull() ? QStringLiteral("===") : r[8].toString();
    f.BigUnit = Text(r[9]);
    f.SmallUnit = Text(r[10]);
    return f;
}

double OpeningFigure(const HeldFigure& held, const FigureBox& box)
{
    // A figure that does not read counts as 0.
    return NumberIn(held, box, 2).value_or(0);
}

Money StockOpeningAmount(double qty, double rate)
{
    // The rate is rounded half away from zero to two decimals before multiplying: quantity 3 at
    // 10.005 becomes 3 x 10.01 = 30.03.
    return Money::FromRupeesChecked(qty * RoundHalfAway(rate, 2));
}

QString OpeningChangedMessage(const QString& accountName)
{
    return "The opening figures of " + LegacyInMessage(accountName) +
           " were changed after this window showed them (by a merge or on another "
           "workstation). They are shown again as they stand now; nothing was saved.";
}

bool SameStoredOpening(const OpeningFigures& a, const OpeningFigures& b)
{
    // Only the stored debit, credit, quantity and remarks are compared; the rate and the units are
    // not.
    return a.Debit == b.Debit && a.Credit == b.Credit && a.Qty == b.Qty && a.Remarks == b.Remarks;
}

double OpeningRateShown(const OpeningFigures& figures)
{
    // With a quantity, this shows the rate Apply writes to the opening line: 1200 over 12 is 100.
    // Without a quantity, it shows the stored Prate.
    return figures.Qty != 0 ? OpeningLineRate(figures.Debit, figures.Qty) : figures.Rate;
}

QString UpdateOpeningBalance(const QSqlDatabase& db, int code, const QString& unit, double qty,
                             double debit, double credit, const QString& remarks,
                             const OpeningFigures* shown)
{
    Transaction tx(db);
    // With no figures shown, the check is skipped and the row is written as given.
    if (shown) {
        // The row first, so that a merge or an Update of another workstation that has not
        // committed yet is waited for and then read.
        RunSql(db, "UPDATE Acc SET Accode = Accode WHERE Accode = ?", {code});
        const std::optional<OpeningFigures> now = LoadOpeningData(db, code);
        // A missing row or changed figures return the message before anything is written, and the
        // transaction is never committed.
        if (!now || !SameStoredOpening(*now, *shown))
            return OpeningChangedMessage(shown->Name);
    }
    // Empty remarks are stored as "===".
    RunSql(db,
           "UPDATE Acc SET Unit = ?, Qty = ?, Opening_Dr = ?, Opening_Cr = ?, Remarks = ? "
           "WHERE Accode = ?",
           {unit, qty, Money::FromRupeesChecked(debit).ToRupees(),
            Money::FromRupeesChecked(credit).ToRupees(),
            remarks.isEmpty() ? QStringLiteral("===") : remarks, code});
    // This runs inside the same transaction, because the item's purchase rate can come from its
    // opening, counted as its earliest line. The rate and the figures are therefore committed
    // together.
    FollowLineRates(db, ItemRateKind::Purchase, {code});
    tx.Commit();
    return {};
}

QString CheckOpeningTotals(const OpeningTotals& totals)
{
    // Totals of zero on both sides mean there is nothing to apply; otherwise, the two sides must
    // be equal.
    if ((totals.Dr + totals.Cr).IsZero())
        return "No Opening Balance Found.";
    if (totals.Dr != totals.Cr)
        return "Debit Balance and Credit Balance are not equal.";
    return {};
}

double OpeningLineRate(Money debit, double qty)
{
    // A debit of 1500 over 12 units gives 125. A zero quantity gives 0 instead of dividing by 0.
    return qty != 0 ? debit.ToRupees() / qty : 0.0;
}

QString ApplyOpeningBalances(Session& session, const QString& date,
                             const std::function<void(int percent)>& progress, int* pricedAgain)
{
    // The date must be exactly ten characters and must pass ValidateDateText.
    if (date.size() != 10 || ValidateDateText(date) != DateValid)
        return "Enter valid date.";
    const QSqlDatabase db = session.MainConnection();
    // The lock is taken before anything is read, so the totals checked and the figures written are
    // the same ones.
    PostingLock lock(session);
    if (QString refusal = DeletedUserRefusal(db, session.CurrentUserId, session.CurrentUserName);
        !refusal.isEmpty())
        return refusal;
    if (QString refusal = CheckOpeningTotals(GetOpeningTotals(db)); !refusal.isEmpty())
        return refusal;

    const auto accounts = RowsSql(db, "SELECT Accode, ACTYPE, Opening_Dr, Opening_Cr, Qty, "
                                      "BigUnit, Remarks FROM Acc WHERE ACTYPE = 'BS' "
                                      "ORDER BY Accode");
    // Each account's opening lines, the first the one it rewrites, and the branch each names.
    std::unordered_map<int, std::vector<OpeningLine>> existing;
    // The lines are grouped by account in Index_Rec order, so each account's first entry is its
    // earliest opening line.
    for (const SqlRow& r : RowsSql(db,
                                   "SELECT Index_Rec, Code, Bid FROM Master WHERE Vtype = ? "
                                   "ORDER BY Index_Rec",
                                   {kOpeningVtype}))
        existing[r[1].toInt()].push_back({r[0].toInt(), r[2].isNull() ? 0 : r[2].toInt()});
    // These are the branches that still exist, used to test the branch an opening line names.
    QSet<int> branches;
    for (const SqlRow& r : RowsSql(db, "SELECT SN FROM tblBranch"))
        branches.insert(r[0].toInt());
    // New opening lines take consecutive Index_Rec values, counting up from this one.
    int nextIndex = GetNextId(db, "Master", "Index_Rec");
    const QString openingLines = QStringLiteral("Vtype = ?");
    // The opening stock is read before any line is rewritten. Comparing it with the stock read
    // afterwards finds the items whose opening stock changed.
    const std::vector<StockLine> before = ReadStockLines(db, openingLines, {kOpeningVtype});

    const int count = int(accounts.size());
    int done = 0;
    for (const SqlRow& a : accounts) {
        const int code = a[0].toInt();
        const double qty = Num(a[4]);
        const QString remark = a[6].isNull() ? QStringLiteral("===") : a[6].toString();
        MasterRow row;
        row.Debit = AmountOf(a[2]);
        row.Credit = AmountOf(a[3]);
        row.PQty = qty;
        row.SQty = 0.0;
        // An account without a quantity gets "===" as its unit instead of its big unit.
        row.Unit = qty != 0 ? a[5].toString() : QStringLiteral("===");
        row.Rate = OpeningLineRate(*row.Debit, qty);
        row.Code = code;
        row.AcType = Text(a[1]);
        row.Date = date;
        // Voucher number 0 and fiscal year 0 place the opening outside every year, so a voucher
        // list for the year never names it.
        row.VoucherNo = 0;
        row.VC = QStringLiteral("A");
        row.Vno = kOpeningVno;
        row.Particular = kOpeningParticular;
        row.Remarks = remark == "===" ? kOpeningParticular : remark;
        row.Vtype = kOpeningVtype;
        row.Status = kOpeningStatus;
        row.Fyear = 0;
        row.UID = session.CurrentUserId;
        const auto lines = existing.find(code);
        if (lines == existing.end()) {
            row.Bid = session.CurrentBranchId;
            InsertMasterRow(db, nextIndex++, row);
        } else {
            const OpeningLine& first = lines->second.front();
            // The line keeps its own branch unless it names none, or names one that is no longer
            // in tblBranch; then it takes the current branch.
            if (first.Bid == 0 || !branches.contains(first.Bid))
                row.Bid = session.CurrentBranchId;
            UpdateMasterRow(db, first.IndexRec, row);
            // The account's other opening lines (moved to it by a merge) are in its figures.
            for (size_t i = 1; i < lines->second.size(); ++i)
                RunSql(db, "DELETE FROM Master WHERE Index_Rec = ?", {lines->second[i].IndexRec});
        }
        ++done;
        if (progress)
            progress(int(std::lround(done * 100.0 / count)));
    }
    // The items' purchase rates follow their lines, the opening lines just written the earliest.
    std::vector<int> codes;
    codes.reserve(accounts.size());
    for (const SqlRow& a : accounts)
        codes.push_back(a[0].toInt());
    // This runs after every opening line has been written, so each item's purchase rate sees its
    // new opening.
    FollowLineRates(db, ItemRateKind::Purchase, codes);
    // The issues of the items whose opening stock moved are priced again.
    const IssuesPricedAgain priced = PriceIssuesAgain(
        db, StockMovedBetween(before, ReadStockLines(db, openingLines, {kOpeningVtype})));
    if (!priced.Refusal.isEmpty())
        return priced.Refusal; // the lock's transaction rolls back
    // A refusal returns before this commit, so nothing of the Apply stays written.
    lock.Commit();
    if (pricedAgain)
        *pricedAgain = priced.Count;
    // This runs only once the lines are committed.
    SaveWorkingDate(session, date);
    return {};
}

OpeningPreview ShowDetails(const QSqlDatabase& db, const QString& group, bool stockOnly)
{
    OpeningPreview out;
    ReportRecordSet& rs = out.Records;
    // A group code of 0 means every group.
    const int groupCode = IsAllGroups(group) ? 0 : GetCodeByName(db, "SubLedger", "SubCode", group);
    QString sql = "SELECT SubCode, Name FROM SubLedger WHERE Type = 'BS'";
    SqlParams params;
    if (stockOnly)
        sql += " AND Stock <> 0";
    if (groupCode != 0) {
        sql += " AND SubCode = ?";
        params << groupCode;
    }
    sql += " ORDER BY SubCode";
    for (const SqlRow& g : RowsSql(db, sql, params)) {
        const int sub = g[0].toInt();
        const auto accounts = RowsSql(db,
                                      "SELECT Accode, Name, Stock, Qty, Prate, Opening_Dr, "
                                      "Opening_Cr FROM Acc WHERE SubCode = ? ORDER BY Name, "
                                      "Accode",
                                      {sub});
        const auto sums = RowsSql(
            db, "SELECT sum(Opening_Dr), sum(Opening_Cr) FROM Acc WHERE SubCode = ?", {sub});
        // A group with no accounts, or whose sum is null, gets no heading and no rows.
        if (accounts.empty() || sums.empty() || sums.front()[0].isNull())
            continue;
        const Money dr = AmountOf(sums.front()[0]);
        const Money cr = AmountOf(sums.front()[1]);
        const Money groupDiff = (cr - dr).Abs();
        // This is the group's heading row: its name and the difference between its debit and
        // credit totals, with the side mark of the larger total.
        rs.AddRow({QString::fromUtf8("\u20AC\u20AC\u20AC"),
                   Text(g[1]) + "\t ?= " + Plain(groupDiff) + " -" +
                       (dr > cr ? kDebitMark : kCreditMark) + "_",
                   QString(), " "});
        for (const SqlRow& a : accounts) {
            const int code = a[0].toInt();
            const Money adr = AmountOf(a[5]);
            const Money acr = AmountOf(a[6]);
            // An account whose debit equals its credit falls on the credit side, showing 0.00
            // there.
            const bool debit = adr > acr;
            const QString mark = debit ? kDebitMark : kCreditMark;
            const QString name = QString::fromUtf8(" \u20AC ") + Text(a[1]);
            // A stock account also shows its quantity in both units and a rate. The rate is the
            // debit over the quantity, or Prate when the quantity is 0.
            const QString particulars =
                !a[2].isNull() && a[2].toInt() != 0
                    ? name + " " + FormatUnitQty(db, code, QString::number(Num(a[3]), 'f', 2)) +
                          QString::fromUtf8("\u00F7?=") +
                          QString::number(
                              Num(a[3]) != 0 ? OpeningLineRate(adr, Num(a[3])) : Num(a[4]), 'f', 2)
                    : name + "===" + mark;
            const Money amount = (acr - adr).Abs();
            // The code is zero-padded to four digits: code 7 shows as "0007".
            const QString sn = QString("%1").arg(code, 4, 10, QChar('0'));
            if (debit) {
                rs.AddRow({sn, particulars, Plain(amount), QString()});
                out.TotalDr += amount;
            } else {
                rs.AddRow({sn, particulars, QString(), Plain(amount)});
                out.TotalCr += amount;
            }
        }
        // A row of '=' marks closes each group.
        rs.AddRow({QString(15, '='), QString(125, '='), QString(26, '='), QString(26, '=')});
    }
    return out;
}

ReportLayout OpeningBalLayout()
{
    ReportLayout layout("OpeningBal", "Opening Balance");
    layout.MarginLeft = 600;
    layout.MarginRight = 600;
    layout.Recipe.Header = HeaderLabels::None;
    layout.Recipe.Logo = LogoTest::None;
    layout.Recipe.Page = PageKind::PortraitA4;
    layout.Recipe.HideMainMenus = true;
    layout.Recipe.OpenMaximised = true;

    auto label = [](const char* name, const QString& text, int left, int top, int width, int height,
                    LayoutAlign align = LayoutAlign::Left, double points = 9.75,
                    bool bold = false) {
        LayoutItem item = LayoutItem::MakeLabel(name, text, left, top, width, height, align);
        item.Font.PointSize = points;
        item.Font.Bold = bold;
        return item;
    };
    constexpr int kWidth = 10700;
    LayoutBand& ph = layout.AddBand(LayoutBandKind::PageHeader, "PageHeader", 2100);
    // These captions are left empty here and are set by FillOpeningBalLabels.
    ph.Items.push_back(label("lblcomname", {}, 0, 0, kWidth, 420, LayoutAlign::Centre, 16, true));
    ph.Items.push_back(label("lblcomm", {}, 0, 440, kWidth, 300, LayoutAlign::Centre, 12));
    ph.Items.push_back(InScript(label("lblfund", {}, 0, 760, kWidth, 300, LayoutAlign::Centre, 12),
                                TextScript::Latin)); // the office's telephone
    ph.Items.push_back(label("lblAcName", {}, 0, 1100, kWidth, 330, LayoutAlign::Centre, 14, true));
    ph.Items.push_back(label("Label5", "k]h %p", 9200, 1100, 1500, 300, LayoutAlign::Right));
    ph.Items.push_back(LayoutItem::MakeLine("Line1", 0, 1500, kWidth, 0));
    ph.Items.push_back(label("Label1", "sf]8", 0, 1560, 900, 300));
    ph.Items.push_back(label("Label2", "ljj/)f", 1000, 1560, 5400, 300));
    ph.Items.push_back(label("Label3", "*]lj^ ?=", 6500, 1560, 2000, 300, LayoutAlign::Right));
    ph.Items.push_back(label("Label4", "qm]l*^ ?=", 8600, 1560, 2100, 300, LayoutAlign::Right));
    ph.Items.push_back(LayoutItem::MakeLine("Line2", 0, 1950, kWidth, 0));

    LayoutBand& detail = layout.AddBand(LayoutBandKind::Detail, "Detail", 300);
    detail.Items.push_back(LayoutItem::MakeField("Text1", "SN", 0, 20, 900, 260));
    detail.Items.push_back(LayoutItem::MakeField("Text2", "Particulars", 1000, 20, 5400, 260));
    detail.Items.push_back(
        LayoutItem::MakeField("Text3", "Amount", 6500, 20, 2000, 260, {}, LayoutAlign::Right));
    detail.Items.push_back(
        LayoutItem::MakeField("Text4", "Dr", 8600, 20, 2100, 260, {}, LayoutAlign::Right));

    LayoutBand& rf = layout.AddBand(LayoutBandKind::ReportFooter, "ReportFooter", 800);
    rf.Items.push_back(LayoutItem::MakeLine("Line3", 6500, 20, 4200, 0));
    rf.Items.push_back(label("lbldr", {}, 6500, 60, 2000, 300, LayoutAlign::Right, 9.75, true));
    rf.Items.push_back(label("lblcr", {}, 8600, 60, 2100, 300, LayoutAlign::Right, 9.75, true));
    rf.Items.push_back(LayoutItem::MakeLine("Line4", 6500, 400, 4200, 0));
    rf.Items.push_back(label("lblinwords", " ", 0, 460, kWidth, 300));
    return layout;
}

void FillOpeningBalLabels(ReportLayout& layout, const Session& session,
                          const OpeningPreview& preview, const QString& date, bool stockOnly)
{
    layout.SetCaption("lblcomname", session.OfficeName);
    layout.SetCaption("lblcomm", session.OfficeAddress);
    layout.SetCaption("lblfund", session.OfficePhone);
    layout.SetCaption("lblinwords", " ");
    // A stock-only preview sets only the heading, with the date first; the debit and credit totals
    // are filled in only for the full preview.
    if (stockOnly) {
        layout.SetCaption("lblAcName", date + QString::fromUtf8(" sf] ;\u00DA? df}Hbft ljj/)FM"));
        return;
    }
    layout.SetCaption("lbldr", preview.TotalDr.ToText("###,##0.00"));
    layout.SetCaption("lblcr", preview.TotalCr.ToText("###,##0.00"));
    layout.SetCaption("lblAcName", QString::fromUtf8(";\u00DA? df}Hbft ljj/)F ") + date);
}
