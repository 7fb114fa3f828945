// Stock-journal issues priced again when a change moves the stock they took, on both engines:
// a purchase mended, returned, entered late or cancelled, the opening applied again at another
// rate and an item merged into the issue's item leave the books as the same books entered in
// their final form (each issue priced at entry as the inventory window prices it), in the
// issue's lines and in every report; a change that would leave an issue short of stock, or whose
// issue has no single line on the other side, is refused in words naming it, with nothing
// written.
#include "accounts/MergeTransactions.h"
#include "accounts/OpeningBalances.h"
#include "db/Sql.h"
#include "inventory/InventoryChart.h"
#include "inventory/InventoryPosting.h"
#include "inventory/IssueRepricing.h"
#include "inventory/ItemStatement.h"
#include "inventory/StockIssuePricing.h"
#include "inventory/StockPosition.h"
#include "reports/AccountStatement.h"
#include "reports/FinalReports.h"
#include "reports/StoreReport.h"
#include "support/OfficeFixture.h"
#include "vouchers/PostingRefused.h"
#include "vouchers/VoucherCancel.h"
#include "vouchers/VoucherKinds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kRent = 9340; // the office's rent, under the administrative expenses

QString Day(int month, int day)
{
    return QString("2081\u00F7%1\u00F7%2")
        .arg(month, 2, 10, QChar('0'))
        .arg(day, 2, 10, QChar('0'));
}

// One step of the books: a voucher of rice (or, for Bought, of sugar) against the customer, an
// issue of rice to the rent priced as the window prices it at entry, the edit or cancel of an
// earlier step's voucher, the rice's opening typed again and applied, or sugar merged into rice.
struct Step {
    enum Kind { Trade, Bought, Issue, Edit, Cancel, Opening, Merge } Of = Trade;
    QString Type = {};
    QString Date = {};
    double Qty = 0;
    double Rate = 0;
    int Target = -1; // Edit, Cancel: the step whose voucher changes
};
Step Purchase(int month, int day, double qty, double rate)
{
    return {Step::Trade, kPurchaseType, Day(month, day), qty, rate};
}
Step Sale(int month, int day, double qty)
{
    return {Step::Trade, kSalesType, Day(month, day), qty, 120};
}
Step Return(int month, int day, double qty, double rate)
{
    return {Step::Trade, kPurchaseReturnType, Day(month, day), qty, rate};
}
Step Issue(int month, int day, double qty)
{
    return {Step::Issue, kStockJournalType, Day(month, day), qty};
}
Step Mended(int target, double rate)
{
    return {.Of = Step::Edit, .Rate = rate, .Target = target};
}
Step Cancelled(int target)
{
    return {.Of = Step::Cancel, .Target = target};
}
Step OpeningAt(double rate)
{
    return {.Of = Step::Opening, .Rate = rate};
}

InventoryVoucher TradeVoucher(const Step& s, int item)
{
    const bool in = s.Type == kPurchaseType;
    const Money amount = Rs(s.Qty * s.Rate);
    InventoryVoucher v;
    v.Vtype = s.Type;
    v.Date = s.Date;
    v.Remarks = s.Type;
    v.ReferenceName = "Zq Customer";
    const QString name = item == kRice ? "Zq Rice" : "Zq Sugar";
    InventoryLine goods{.SN = 1,
                        .Code = item,
                        .Particulars = name + (in ? " *]=" : " qm]="),
                        .Unit = "kg",
                        .Qty = s.Qty,
                        .Rate = s.Rate};
    InventoryLine customer{
        .SN = 2, .Code = kCustomer, .Particulars = in ? "Zq Customer qm]=" : "Zq Customer *]="};
    (in ? goods.Debit : goods.Credit) = amount;
    (in ? customer.Credit : customer.Debit) = amount;
    v.Lines = {goods, customer};
    return v;
}

// 2 kg used in the office: the rice issued to the rent at its first-in-first-out cost, as the
// entry row prices it (PriceStockJournalIssue), or at a given amount.
InventoryVoucher IssueVoucher(const QSqlDatabase& db, const Step& s)
{
    const StockIssuePrice price = PriceStockJournalIssue(db, s.Date, kRice, s.Qty, 0);
    EXPECT_TRUE(price.Sufficient);
    const Money amount = IssueLineAmount(s.Qty, price);
    InventoryVoucher v;
    v.Vtype = kStockJournalType;
    v.Date = s.Date;
    v.Remarks = "Used in the office";
    v.Lines = {{.SN = 1, .Code = kRent, .Particulars = "Zq Rent *]=", .Debit = amount},
               {.SN = 2,
                .Code = kRice,
                .Particulars = "Zq Rice qm]=",
                .Unit = "kg",
                .Qty = s.Qty,
                .Rate = IssueLineRate(price),
                .Credit = amount}};
    return v;
}

// A working office with the inventory chart, the rent, rice and sugar in kg, and rice's opening
// of 10 kg at the rate (against the savings fund) applied.
void OpenBooks(OfficeFixture& office, double openingRate)
{
    AddInventoryChart(office);
    const QSqlDatabase db = office.Db();
    BookBuilder(office).Account(
        kRent, ScalarSql(db, "SELECT SubCode FROM Acc WHERE Accode = ?", {kStationery}).toInt(),
        "Zq Rent", "PL");
    RunSql(db, "UPDATE Acc SET BigUnit = 'kg', SmallUnit = '===' WHERE Accode IN (?, ?)",
           {kRice, kSugar});
    ASSERT_EQ(UpdateOpeningBalance(db, kRice, "kg", 10, 10 * openingRate, 0, {}), "");
    ASSERT_EQ(UpdateOpeningBalance(db, kSavingsFund, {}, 0, 0, 10 * openingRate, {}), "");
    ASSERT_EQ(ApplyOpeningBalances(office.session(), kBookDate), "");
}

// Runs the steps; gives the issues priced again by the last one.
int Live(OfficeFixture& office, const std::vector<Step>& steps)
{
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    std::vector<SavedVoucher> posted;
    int priced = 0;
    for (const Step& step : steps) {
        SavedVoucher saved;
        switch (step.Of) {
        case Step::Trade:
            saved = PostInventoryVoucher(s, TradeVoucher(step, kRice));
            break;
        case Step::Bought:
            saved = PostInventoryVoucher(s, TradeVoucher(step, kSugar));
            break;
        case Step::Issue:
            saved = PostInventoryVoucher(s, IssueVoucher(db, step));
            break;
        case Step::Edit: {
            const SavedVoucher& target = posted.at(step.Target);
            Step mended = steps.at(step.Target);
            mended.Rate = step.Rate;
            InventoryVoucher v = TradeVoucher(mended, kRice);
            v.Mode = VoucherMode::Edit;
            v.VoucherNo = target.VoucherNo;
            v.Vno = target.Vno;
            v.LoadedRows =
                ReadRowsFingerprint(db, StoredRows::VoucherLines, s.CurrentFyear, target.VoucherNo);
            saved = PostInventoryVoucher(s, v);
            EXPECT_TRUE(saved.Replaced);
            priced = saved.PricedAgain;
            break;
        }
        case Step::Cancel: {
            const SavedVoucher& target = posted.at(step.Target);
            priced = CancelVoucher(s, {target.VoucherNo, kBookDate, target.Vno,
                                       ReadRowsFingerprint(db, StoredRows::VoucherLines,
                                                           s.CurrentFyear, target.VoucherNo)});
            break;
        }
        case Step::Opening:
            EXPECT_EQ(UpdateOpeningBalance(db, kRice, "kg", 10, 10 * step.Rate, 0, {}), "");
            EXPECT_EQ(UpdateOpeningBalance(db, kSavingsFund, {}, 0, 0, 10 * step.Rate, {}), "");
            EXPECT_EQ(ApplyOpeningBalances(s, kBookDate, {}, &priced), "");
            break;
        case Step::Merge: {
            const MergeOutcome merged = MergePostings(
                s, kSugar, kRice, "Zq Rice",
                ScalarSql(db, "SELECT SubCode FROM Acc WHERE Accode = ?", {kRice}).toInt(), nullptr,
                s.CurrentFyear);
            EXPECT_EQ(merged.Refusal, "");
            priced = merged.PricedAgain;
            break;
        }
        }
        if (step.Of == Step::Trade || step.Of == Step::Bought || step.Of == Step::Issue) {
            priced = saved.PricedAgain;
            posted.push_back(saved);
        } else {
            posted.emplace_back(); // keeps the steps' places
        }
    }
    return priced;
}

// The cells of every row, without the columns given (those that name a voucher by its number,
// which a voucher entered late takes out of date order) and without rows of nothing but zeros
// after their code, name and unit (an item whose lines a merge took away).
QString Rows(const Report& report, const std::vector<int>& without = {})
{
    QString text;
    for (int r = 0; r < report.RowCount(); ++r) {
        QStringList cells = report.RowsOrNone().Cells(r);
        for (auto c = without.rbegin(); c != without.rend(); ++c)
            if (*c < cells.size())
                cells.removeAt(*c);
        const qsizetype zeros = cells.count("0.00");
        if (zeros < 3 || zeros + cells.count(QString()) + 3 < cells.size())
            text += cells.join(',') + '\n';
    }
    return text + "totals " + report.TotalDr.ToText("0.00") + " " + report.TotalCr.ToText("0.00") +
           "\n";
}

// Every report that reads the rice, the rent and the stock: the final reports (both levels,
// both methods), the stock position, the item statement and the store report under both
// methods, and the account statements of the rent and the rice.
QString EveryReport(OfficeFixture& office)
{
    const Session& s = office.session();
    const QSqlDatabase db = office.Db();
    QString text;
    for (const QString& method : {QStringLiteral("CV"), QStringLiteral("CMV")}) {
        for (const FinalReportKind kind :
             {FinalReportKind::Trial, FinalReportKind::IncomeStatement,
              FinalReportKind::BalanceSheet, FinalReportKind::ReceiptsPayments})
            for (const bool subLedgers : {false, true}) {
                Report report;
                FinalReportBuilder(db, {kind, subLedgers, FinalPeriodOf(s, false, {}),
                                        s.CurrentFyearFrom, s.CurrentFyearTo, method})(report, {});
                text += "final\n" + Rows(report);
            }
        Report position;
        BuildStockPosition(
            db, {StockItemClass::Stock, {s.CurrentFyear, {}}, s.CurrentFyearTo, 0, {}, method},
            position);
        text += "position\n" + Rows(position);
        const ItemStatement statement =
            BuildAmountStatement(db, {kRice, s.CurrentFyearFrom, s.CurrentFyearTo, method});
        text += "item statement " + statement.ClosingValue.ToText("0.00") + "\n";
        for (int r = 0; r < statement.Records.RowCount(); ++r)
            for (const QString& field : statement.Records.Fields())
                if (field != "Vno")
                    text += statement.Records.Value(r, field) + (field == "Amount" ? "\n" : ",");
        Report store;
        BuildStoreReport(db,
                         {{s.CurrentFyearFrom, s.CurrentFyearTo},
                          s.CurrentFyear,
                          PeriodLevel::Account,
                          false,
                          method},
                         store);
        text += "store\n" + Rows(store);
    }
    for (const int code : {kRent, kRice}) {
        Report statement;
        BuildAccountStatement(db, {s.CurrentFyear, code, {s.CurrentFyearFrom, s.CurrentFyearTo}},
                              statement);
        text += "statement\n" + Rows(statement, {0, 3});
    }
    return text;
}

// The rice issue's credit and the rent's debit.
struct IssueFigures {
    double Rate = 0;
    QString Credit, Rent;
    friend bool operator==(const IssueFigures&, const IssueFigures&) = default;
};
IssueFigures IssueOf(const QSqlDatabase& db)
{
    const SqlRow r = RowsSql(db,
                             "SELECT i.Rate, i.Credit, e.Debit FROM Master i INNER JOIN Master e "
                             "ON e.Voucher_No = i.Voucher_No AND e.Fyear = i.Fyear WHERE "
                             "i.Vtype = ? AND i.Code = ? AND e.Code = ?",
                             {kStockJournalType, kRice, kRent})
                         .at(0);
    return {r[0].toDouble(), AmountOf(r[1]).ToText("0.00"), AmountOf(r[2]).ToText("0.00")};
}

// Everything a refused change could have written.
std::vector<SqlRow> Everything(const QSqlDatabase& db)
{
    std::vector<SqlRow> rows = RowsSql(db, "SELECT * FROM Master ORDER BY Index_Rec");
    for (SqlRow& row : RowsSql(db, "SELECT * FROM Acc ORDER BY Accode"))
        rows.push_back(std::move(row));
    return rows;
}

} // namespace

TEST(IssuesPricedAgain, AfterAChangeTheBooksReadAsEnteredInTheirFinalForm)
{
    struct Case {
        const char* what;
        double opening;            // rice's opening rate in the changed books
        std::vector<Step> changed; // the books as they lived, the change last
        double finalOpening;       // and in the final form
        std::vector<Step> final;   // the same books entered in their final form
        QString credit;            // the issue's amount at the end, by hand
        int priced;                // issues priced again by the change
    };
    const Case cases[] = {
        // The opening's 10 sold, 2 kg of the purchase used in the office: 190.00 at 95.
        {"the purchase mended from 95 to 100",
         90,
         {Purchase(5, 1, 10, 95), Sale(5, 5, 10), Issue(5, 10, 2), Mended(0, 100)},
         90,
         {Purchase(5, 1, 10, 100), Sale(5, 5, 10), Issue(5, 10, 2)},
         "200.00",
         1},
        // 9 of the purchase at 95 sent back: the issue takes 1 at 95 and 1 at 100.
        {"a purchase return entered late before the issue",
         90,
         {Purchase(5, 1, 10, 95), Purchase(5, 2, 10, 100), Sale(5, 5, 10), Issue(5, 10, 2),
          Return(5, 3, 9, 95)},
         90,
         {Purchase(5, 1, 10, 95), Purchase(5, 2, 10, 100), Return(5, 3, 9, 95), Sale(5, 5, 10),
          Issue(5, 10, 2)},
         "195.00",
         1},
        // 8 of the opening sold, 4 used: 2 at 90 and 2 at 100, then 2 at 95 of a purchase of
        // 05/01 entered after the issue.
        {"a purchase entered late before the issue",
         90,
         {Sale(5, 5, 8), Purchase(5, 6, 10, 100), Issue(5, 10, 4), Purchase(5, 1, 5, 95)},
         90,
         {Purchase(5, 1, 5, 95), Sale(5, 5, 8), Purchase(5, 6, 10, 100), Issue(5, 10, 4)},
         "370.00",
         1},
        // The purchase at 95 cancelled: the one at 100 covers the issue.
        {"a purchase cancelled where other batches cover the issue",
         90,
         {Purchase(5, 1, 10, 95), Purchase(5, 2, 10, 100), Sale(5, 5, 10), Issue(5, 10, 2),
          Cancelled(0)},
         90,
         {Purchase(5, 1, 10, 95), Purchase(5, 2, 10, 100), Sale(5, 5, 10), Cancelled(0),
          Issue(5, 10, 2)},
         "200.00",
         1},
        // 5 of the opening sold, 2 used: at 90, then at the opening corrected to 92.
        {"the opening applied again at another rate",
         90,
         {Sale(5, 5, 5), Issue(5, 10, 2), OpeningAt(92)},
         92,
         {Sale(5, 5, 5), Issue(5, 10, 2)},
         "184.00",
         1},
        // 8 of the opening sold, 4 used: 2 at 90 and 2 at 100; then sugar's 10 kg at 80 of
        // 04/15 merged into the rice: 2 at 90 and 2 at 80.
        {"an item's purchase merged into the issue's item",
         90,
         {{Step::Bought, kPurchaseType, Day(4, 15), 10, 80},
          Sale(5, 5, 8),
          Purchase(5, 6, 10, 100),
          Issue(5, 10, 4),
          {.Of = Step::Merge}},
         90,
         {Purchase(4, 15, 10, 80), Sale(5, 5, 8), Purchase(5, 6, 10, 100), Issue(5, 10, 4)},
         "340.00",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OfficeFixture changed{OfficeFixture::Contents::WorkingOffice};
        OpenBooks(changed, c.opening);
        EXPECT_EQ(Live(changed, c.changed), c.priced);

        OfficeFixture final{OfficeFixture::Contents::WorkingOffice};
        OpenBooks(final, c.finalOpening);
        EXPECT_EQ(Live(final, c.final), 0);

        EXPECT_EQ(IssueOf(changed.Db()).Credit, c.credit);
        EXPECT_EQ(IssueOf(changed.Db()).Rent, c.credit);
        EXPECT_EQ(IssueOf(changed.Db()), IssueOf(final.Db()));
        EXPECT_EQ(EveryReport(changed).toStdString(), EveryReport(final).toStdString());
    }
}

// Two issues of one date are priced one after the other, in the order they stand: neither
// takes what the one before it took, also when both are priced again.
TEST(IssuesPricedAgain, IssuesOfOneDateFollowEachOther)
{
    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
    OpenBooks(office, 90);
    EXPECT_EQ(Live(office, {Purchase(5, 1, 10, 95), Sale(5, 5, 10), Issue(5, 10, 6),
                            Issue(5, 10, 4), Mended(0, 100)}),
              2);
    const auto credits = RowsSql(office.Db(),
                                 "SELECT Credit FROM Master WHERE Vtype = ? AND Code = ? ORDER BY "
                                 "Index_Rec",
                                 {kStockJournalType, kRice});
    ASSERT_EQ(credits.size(), 2u);
    EXPECT_EQ(AmountOf(credits[0][0]).ToText("0.00"), "600.00");
    EXPECT_EQ(AmountOf(credits[1][0]).ToText("0.00"), "400.00");
}

// A change that would leave an issue short of stock, or that prices again an issue whose
// voucher has no single line on the other side, is refused naming the issue; nothing is written.
TEST(IssuesPricedAgain, RefusedInWordsWithNothingWritten)
{
    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
    OpenBooks(office, 90);
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    // The opening's 10 sold; 8 of the purchase used in the office (S0001), then 2 more against
    // the rent and the stationery (S0002).
    Live(office, {Purchase(5, 1, 10, 95), Sale(5, 5, 10), Issue(5, 10, 8)});
    InventoryVoucher split = IssueVoucher(db, Issue(5, 12, 2));
    split.Lines[0].Debit = Rs(90);
    split.Lines.push_back(
        {.SN = 3, .Code = kStationery, .Particulars = "Zq Stationery *]=", .Debit = Rs(100)});
    PostInventoryVoucher(s, split);
    const int purchase = 2;
    const RowsFingerprint loaded =
        ReadRowsFingerprint(db, StoredRows::VoucherLines, s.CurrentFyear, purchase);
    const QString first = QString::fromUtf8("S0001 (voucher No. 4 of 2081\u00F705\u00F710)");
    const QString second = QString::fromUtf8("S0002 (voucher No. 5 of 2081\u00F705\u00F712)");
    const QString rice = LegacyInMessage("Zq Rice");

    const auto before = Everything(db);
    try {
        CancelVoucher(s, {purchase, kBookDate, "0001", loaded});
        ADD_FAILURE() << "the purchase was cancelled";
    } catch (const PostingRefused& refused) {
        EXPECT_EQ(refused.Message(), kIssueShortMessage.arg(rice, first));
    }
    EXPECT_EQ(Everything(db), before);

    InventoryVoucher mended = TradeVoucher(Purchase(5, 1, 10, 100), kRice);
    mended.Mode = VoucherMode::Edit;
    mended.VoucherNo = purchase;
    mended.Vno = "0001";
    mended.LoadedRows = loaded;
    try {
        PostInventoryVoucher(s, mended);
        ADD_FAILURE() << "the purchase was mended";
    } catch (const PostingRefused& refused) {
        EXPECT_EQ(refused.Message(), kIssueOtherSideMessage.arg(rice, second));
    }
    EXPECT_EQ(Everything(db), before);
}
