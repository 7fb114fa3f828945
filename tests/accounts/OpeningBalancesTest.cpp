// Opening balances: quantities in two units, the totals, the opening voucher written and
// rewritten in one transaction, its refusals, the preview's rows and placed totals, and the
// window's lock and preview rule.
#include "accounts/OpeningBalances.h"
#include "accounts/ItemUnits.h"
#include "accounts/MergeTransactions.h"
#include "accounts/windows/AccountsWindows.h"
#include "accounts/windows/OpeningBalancesWindow.h"
#include "db/Sql.h"
#include "layout/LayoutPager.h"
#include "shell/MainFrame.h"
#include "support/BookBuilder.h"
#include "support/DisplayClicks.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/TypedFigureCases.h"
#include "support/TypedKeyByKey.h"
#include "support/WindowHarness.h"
#include "widgets/Commands.h"
#include "widgets/DateBox.h"
#include "widgets/MainMenuLock.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

const QString kDate = QString::fromUtf8("2081\u00F704\u00F701");

void AddSubLedger(const QSqlDatabase& db, int code, const QString& name, const QString& type,
                  int stock)
{
    RunSql(db, "INSERT INTO SubLedger (SubCode, LCode, Name, Type, Stock) VALUES (?, 1, ?, ?, ?)",
           {code, name, type, stock});
}

struct Account {
    int Code;
    int Sub;
    QString Name;
    QString Type;
    int Stock;
    QVariant Dr, Cr, Qty, Rate;
    QVariant Remarks = NullText();
};

void AddAccount(const QSqlDatabase& db, const Account& a)
{
    RunSql(db,
           "INSERT INTO Acc (Accode, SubCode, Name, ACTYPE, Stock, Opening_Dr, Opening_Cr, Qty, "
           "Prate, Remarks, BigUnit, SmallUnit, BigUnitNo, SmallUnitNo) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Box', 'Pcs', 1, 12)",
           {a.Code, a.Sub, a.Name, a.Type, a.Stock, a.Dr, a.Cr, a.Qty, a.Rate, a.Remarks});
}

QVariant Null()
{
    return QVariant(QMetaType(QMetaType::Double));
}

// Cash 100 Dr, capital 175 Cr, a stock item of 3 boxes at 25 (75 Dr), an account with no
// figures, and an income account whose figures never reach the opening voucher.
void SmallBook(const QSqlDatabase& db)
{
    RunSql(db,
           "INSERT INTO Ledger (Lcode, DID, Name, Type, Stock) VALUES (1, 1, 'assets', 'BS', 0)");
    AddSubLedger(db, 1, "Cash", "BS", 0);
    AddSubLedger(db, 2, "Goods", "BS", 1);
    AddSubLedger(db, 3, "Capital", "BS", 0);
    AddSubLedger(db, 4, "Fees", "PL", 0);
    AddAccount(db, {11, 1, "Cash in hand", "BS", 0, 100.0, 0.0, 0.0, 0.0, "till"});
    AddAccount(db, {12, 1, "Petty cash", "BS", 0, Null(), Null(), Null(), Null()});
    AddAccount(db, {21, 2, "Rice", "BS", 1, 75.0, 0.0, 3.0, 25.0});
    AddAccount(db, {31, 3, "Share capital", "BS", 0, 0.0, 175.0, 0.0, 9.0, "==="});
    AddAccount(db, {41, 4, "Admission fee", "PL", 0, 0.0, 500.0, 0.0, 0.0});
}

// A purchase of 5 boxes of the item at 120 since its opening.
void PurchaseAt120(OfficeFixture& office, int code)
{
    BookBuilder(office).Line({.Class = "C",
                              .Type = "Purchase",
                              .Status = "SP",
                              .Code = code,
                              .Debit = 600,
                              .QtyIn = 5,
                              .Rate = 120,
                              .Unit = "Box"});
}

std::vector<SqlRow> OpeningRows(const QSqlDatabase& db)
{
    return RowsSql(db, "SELECT Index_Rec, Code, Debit, Credit, PQty, SQty, Unit, Rate, AcType, "
                       "Date, Voucher_No, VC, Vno, Remarks, Status, Fyear, UID, Bid "
                       "FROM Master WHERE Vtype = 'Opening Balance' ORDER BY Code");
}

} // namespace

TEST(ItemUnits, QuantityInBothUnits)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    AddSubLedger(db, 2, "Goods", "BS", 1);
    AddAccount(db, {21, 2, "Rice", "BS", 1, 0.0, 0.0, 0.0, 0.0});
    struct Case {
        QString Qty;
        QVariant SmallUnitNo;
        QString Expected;
    } cases[] = {
        {"12.00", 12.0, "12 Box"},
        {"12.5", 12.0, "12 Box / 6 Pcs"},
        {"0.25", 10.0, "0 Box / 2 Pcs"}, // 2.5 rounds to the even 2
        {"0.35", 10.0, "0 Box / 4 Pcs"}, // 3.5 rounds to the even 4
        {"-2.5", 12.0, "-2 Box / 6 Pcs"},
        {"1.5", Null(), "1 Box /  Pcs"},
        // Decimal halves whose doubles lie below them: 1.015 is 1.02 and 2.675 is 2.68 in
        // the "0.00" step; 45 x .70 is 31.5 small units, which the even rounding makes 32.
        {"1.015", 100.0, "1 Box / 2 Pcs"},
        {"2.675", 100.0, "2 Box / 68 Pcs"},
        {"3.70", 45.0, "3 Box / 32 Pcs"},
    };
    for (const Case& c : cases) {
        RunSql(db, "UPDATE Acc SET SmallUnitNo = ? WHERE Accode = 21", {c.SmallUnitNo});
        EXPECT_EQ(FormatUnitQty(db, 21, c.Qty), c.Expected) << c.Qty.toStdString();
    }
    EXPECT_EQ(FormatUnitQty(db, 99, "1.50"), "");

    // Without a whole pair, or without the item, small units count one to one.
    for (const QVariant& n : {QVariant(0.0), Null()}) {
        RunSql(db, "UPDATE Acc SET SmallUnitNo = ? WHERE Accode = 21", {n});
        EXPECT_EQ(ReadUnitPair(db, 21).SmallToBig(6), 6.0);
    }
    EXPECT_EQ(ReadUnitPair(db, 99).SmallToBig(6), 6.0);
}

TEST(OpeningBalances, AStockAmountIsTheQuantityTimesTheRateAsStored)
{
    struct Case {
        double qty, rate;
        qint64 paisa;
    };
    for (const Case& c : std::vector<Case>{{3, 8.475, 2544},     // 3 x 8.48
                                           {2.85, 10.125, 2887}, // 2.85 x 10.13 = 28.8705
                                           {1.0 / 12, 12, 100},  // one small unit of twelve
                                           {0.5, 0.005, 1},      // 0.5 x 0.01, half away
                                           {-2, 1.005, -202}}) { // -2 x 1.01
        EXPECT_EQ(StockOpeningAmount(c.qty, c.rate).Paisa(), c.paisa) << c.qty << " x " << c.rate;
    }
    EXPECT_THROW(StockOpeningAmount(1e12, 100), std::out_of_range);
}

TEST(OpeningBalances, TotalsCountTheBalanceSheetRowsInPaisa)
{
    OfficeFixture office;
    const QSqlDatabase db = office.Db();
    EXPECT_EQ(OpeningDifferenceText(GetOpeningTotals(db)), "0.00 Nill");
    EXPECT_EQ(CheckOpeningTotals(GetOpeningTotals(db)), "No Opening Balance Found.");

    SmallBook(db);
    OpeningTotals t = GetOpeningTotals(db);
    EXPECT_EQ(t.Dr.Paisa(), 17500);
    EXPECT_EQ(t.Cr.Paisa(), 17500); // the income account's 500 is left out
    EXPECT_EQ(OpeningDifferenceText(t), "0.00 Nill");
    EXPECT_EQ(CheckOpeningTotals(t), "");

    // 0.1 + 0.2 rupees against 0.3: equal in paisa.
    RunSql(db, "UPDATE Acc SET Opening_Dr = 100.1 WHERE Accode = 11");
    RunSql(db, "UPDATE Acc SET Opening_Dr = 0.2 WHERE Accode = 12");
    RunSql(db, "UPDATE Acc SET Opening_Cr = 175.3 WHERE Accode = 31");
    EXPECT_EQ(CheckOpeningTotals(GetOpeningTotals(db)), "");

    RunSql(db, "UPDATE Acc SET Opening_Cr = 165.3 WHERE Accode = 31");
    t = GetOpeningTotals(db);
    EXPECT_EQ(OpeningDifferenceText(t), "10.00 Dr");
    EXPECT_EQ(CheckOpeningTotals(t), "Debit Balance and Credit Balance are not equal.");
    RunSql(db, "UPDATE Acc SET Opening_Cr = 200 WHERE Accode = 31");
    EXPECT_EQ(OpeningDifferenceText(GetOpeningTotals(db)), "24.70 Cr");
}

TEST(OpeningBalances, ApplyWritesOneOpeningRowPerBalanceSheetAccountAndUpdatesThemLater)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    SmallBook(db);
    s.CurrentUserId = 3;
    s.CurrentBranchId = 2;
    // An ordinary voucher line already numbered 7.
    BookBuilder(office).Line({.IndexRec = 7, .VoucherNo = 2, .Code = 11, .Debit = 5});

    std::vector<int> progress;
    ASSERT_EQ(ApplyOpeningBalances(s, kDate, [&](int p) { progress.push_back(p); }), "");
    EXPECT_EQ(progress, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(s.WorkingDate, kDate);
    const QString particular = kOpeningParticular;
    const auto rows = OpeningRows(db);
    ASSERT_EQ(rows.size(), 4u);
    const auto row = [&](int i, int index, int code, double dr, double cr, double qty,
                         const QString& unit, double rate, const QString& remarks) {
        const SqlRow expected{index, code, dr,  cr,      qty,     0.0,  unit, rate, "BS",
                              kDate, 0,    "A", "00000", remarks, "OP", 0,    3,    2};
        ASSERT_EQ(rows[size_t(i)].size(), expected.size());
        for (qsizetype c = 0; c < expected.size(); ++c)
            EXPECT_EQ(rows[size_t(i)].at(c).toString(), expected.at(c).toString())
                << "code " << code << " column " << c;
    };
    row(0, 8, 11, 100, 0, 0, "===", 0, "till");
    row(1, 9, 12, 0, 0, 0, "===", 0, particular); // Null figures written as 0
    row(2, 10, 21, 75, 0, 3, "Box", 25, particular);
    row(3, 11, 31, 0, 175, 0, "===", 0, particular); // rate 9 dropped: no quantity
    EXPECT_EQ(
        ScalarSql(db, "SELECT sum(Debit) - sum(Credit) FROM Master WHERE Status = 'OP'").toDouble(),
        0.0);

    // Changed figures and date: the same rows are rewritten, none is added.
    RunSql(db, "UPDATE Acc SET Opening_Dr = 200 WHERE Accode = 11");
    RunSql(db, "UPDATE Acc SET Opening_Cr = 275 WHERE Accode = 31");
    const QString later = QString::fromUtf8("2081\u00F704\u00F715");
    ASSERT_EQ(ApplyOpeningBalances(s, later), "");
    const auto again = OpeningRows(db);
    ASSERT_EQ(again.size(), 4u);
    EXPECT_EQ(again[0][0].toInt(), 8);
    EXPECT_EQ(again[0][2].toDouble(), 200.0);
    EXPECT_EQ(again[3][0].toInt(), 11);
    EXPECT_EQ(again[3][3].toDouble(), 275.0);
    EXPECT_EQ(again[2][9].toString(), later);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master").toInt(), 5);
}

// Applied again, each account keeps exactly one opening line: its first, rewritten with its
// figures (further ones, which a merge moved to it, are folded in); a stock item's at the rate
// its opening was typed at, whatever its purchase rate is now; each line under its own branch,
// unless that is 0 or names no branch, when it takes the applied one, as a new line does.
TEST(OpeningBalances, ApplyFoldsAnAccountsOpeningLinesAndKeepsTheirBranch)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    SmallBook(db);
    BookBuilder book(office);
    const int head = book.Branch("head office");
    s.CurrentBranchId = book.Branch("ward", true);
    const auto opening = [&](int index, int code, double debit, int branch) {
        book.Line({.IndexRec = index,
                   .VoucherNo = 0,
                   .Type = kOpeningVtype,
                   .Status = "OP",
                   .Code = code,
                   .Debit = debit,
                   .Branch = branch,
                   .Fyear = 0});
    };
    opening(1, 11, 60, head);
    opening(2, 11, 40, s.CurrentBranchId);
    opening(3, 12, 0, 0);
    opening(4, 21, 75, 9);
    RunSql(db, "UPDATE Acc SET Prate = 30 WHERE Accode = 21"); // a later purchase's rate

    ASSERT_EQ(ApplyOpeningBalances(s, kDate), "");
    EXPECT_EQ(RowsSql(db, "SELECT Index_Rec, Code, Debit, Credit, PQty, Rate, Bid FROM Master "
                          "ORDER BY Index_Rec"),
              (std::vector<SqlRow>{{1, 11, 100.0, 0.0, 0.0, 0.0, head},
                                   {3, 12, 0.0, 0.0, 0.0, 0.0, 2},
                                   {4, 21, 75.0, 0.0, 3.0, 25.0, 2},
                                   {5, 31, 0.0, 175.0, 0.0, 0.0, 2}}));
    // The rate of an opening typed as a quantity and an amount: the amount over the quantity.
    EXPECT_DOUBLE_EQ(OpeningLineRate(Money::FromRupeesChecked(28.13), 1.125), 28.13 / 1.125);
    EXPECT_EQ(OpeningLineRate(Money::FromRupeesChecked(28.13), 0), 0.0);
}

TEST(OpeningBalances, ApplyRefusalsAndAFailureInTheMiddleWriteNothing)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    EXPECT_EQ(ApplyOpeningBalances(s, kDate), "No Opening Balance Found.");
    SmallBook(db);
    EXPECT_EQ(ApplyOpeningBalances(s, BlankDateMask), "Enter valid date.");
    EXPECT_EQ(ApplyOpeningBalances(s, QString::fromUtf8("2081\u00F713\u00F701")),
              "Enter valid date.");
    RunSql(db, "UPDATE Acc SET Opening_Cr = 165 WHERE Accode = 31");
    EXPECT_EQ(ApplyOpeningBalances(s, kDate), "Debit Balance and Credit Balance are not equal.");
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master").toInt(), 0);

    RunSql(db, "UPDATE Acc SET Opening_Cr = 175 WHERE Accode = 31");
    const QString before = s.WorkingDate;
    EXPECT_THROW(ApplyOpeningBalances(s, kDate,
                                      [](int percent) {
                                          if (percent >= 50)
                                              throw std::runtime_error("stopped");
                                      }),
                 std::runtime_error);
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master").toInt(), 0);
    EXPECT_EQ(s.WorkingDate, before);
    // The posting lock was released: the next apply runs.
    EXPECT_EQ(ApplyOpeningBalances(s, kDate), "");
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master").toInt(), 4);
}

TEST(OpeningBalances, PreviewRowsAndPlacedTotals)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    SmallBook(db);
    // Equal sides count as credit, with 0.00.
    AddAccount(db, {32, 3, "Reserve", "BS", 0, 40.0, 40.0, 0.0, 0.0});

    OpeningPreview all = ShowDetails(db, kAllOpeningGroups, false);
    const ReportRecordSet& r = all.Records;
    EXPECT_EQ(all.TotalDr.Paisa(), 17500);
    EXPECT_EQ(all.TotalCr.Paisa(), 17500);
    // Three groups: heading, accounts, closing row each.
    ASSERT_EQ(r.RowCount(), 4 + 3 + 4);
    const QString euro = QString::fromUtf8("\u20AC");
    EXPECT_EQ(r.Value(0, "SN"), euro + euro + euro);
    EXPECT_EQ(r.Value(0, "Particulars"), "Cash\t ?= 100.00 -*]=_");
    EXPECT_EQ(r.Value(1, "SN"), "0011");
    EXPECT_EQ(r.Value(1, "Particulars"), " " + euro + " Cash in hand===*]=");
    EXPECT_EQ(r.Value(1, "Amount"), "100.00");
    EXPECT_EQ(r.Value(2, "Particulars"), " " + euro + " Petty cash===qm]=");
    EXPECT_EQ(r.Value(2, "Dr"), "0.00");
    EXPECT_EQ(r.Value(3, "SN"), QString(15, '='));
    EXPECT_EQ(r.Value(5, "Particulars"),
              " " + euro + " Rice 3 Box" + QString::fromUtf8("\u00F7?=") + "25.00");
    EXPECT_EQ(r.Value(8, "Particulars"), " " + euro + " Reserve===qm]=");
    EXPECT_EQ(r.Value(8, "Dr"), "0.00");
    EXPECT_EQ(r.Value(8, "Amount"), "");

    s.OfficeName = "Office";
    ReportLayout layout = OpeningBalLayout();
    FillOpeningBalLabels(layout, s, all, kDate, false);
    const PagedReport report = PageReport(layout, r);
    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    EXPECT_EQ(page.Texts("lbldr"), QStringList{"175.00"});
    EXPECT_EQ(page.Texts("lblcr"), QStringList{"175.00"});
    EXPECT_EQ(page.Texts("lblcomname"), QStringList{"Office"});
    EXPECT_EQ(page.Texts("Text3").size(), r.RowCount());
    EXPECT_TRUE(layout.Recipe.HideMainMenus);
    EXPECT_TRUE(layout.Recipe.OpenMaximised);

    // One group; stock only; stock only leaves the footer totals empty.
    const OpeningPreview capital = ShowDetails(db, "Capital", false);
    EXPECT_EQ(capital.Records.RowCount(), 4);
    EXPECT_EQ(capital.TotalCr.Paisa(), 17500);
    const OpeningPreview stock = ShowDetails(db, kAllOpeningGroups, true);
    EXPECT_EQ(stock.Records.RowCount(), 3);
    ReportLayout stockLayout = OpeningBalLayout();
    FillOpeningBalLabels(stockLayout, s, stock, kDate, true);
    const PlacedPage stockPage = PageReport(stockLayout, stock.Records).Pages.at(0);
    EXPECT_EQ(stockPage.Texts("lbldr"), QStringList{""});
    EXPECT_TRUE(ShowDetails(db, "Fees", false).Records.IsEmpty());
}

namespace {

struct OpeningWindow : WindowHarness {
    explicit OpeningWindow(Session& s) : WindowHarness(s, RegisterAccountsCommands)
    {
        LoadFrame();
        window = Open<OpeningBalancesWindow>(Command::OpeningBalance, "Opening_Balance");
    }

    // Picks the account as a click on its row does, also when its row is the current one.
    void Pick(int code)
    {
        for (int i = 0; i < window->List1->count(); ++i) {
            if (window->List1->item(i)->data(OpeningBalancesWindow::CodeRole).toInt() == code) {
                if (window->List1->currentRow() == i)
                    emit window->List1->itemClicked(window->List1->item(i));
                else
                    window->List1->setCurrentRow(i);
                return;
            }
        }
        FAIL() << "no account " << code;
    }

    OpeningBalancesWindow* window = nullptr;
};

// The window on the small book, opened by a super user on kDate in the fiscal year 2081/82.
struct SmallBookWindow {
    SmallBookWindow() : written(Write(office)), o(office.session()) {}
    static bool Write(OfficeFixture& office)
    {
        SmallBook(office.Db());
        office.session().IsSuperUser = true;
        office.session().WorkingDate = kDate;
        BookBuilder(office).FiscalYear(2081);
        return true;
    }

    // The frame in front, so that keys and clicks reach the window's boxes.
    bool Activate()
    {
        o.frame.activateWindow();
        return QTest::qWaitForWindowActive(&o.frame);
    }

    OfficeFixture office;
    bool written;
    RecordingPrompt prompt;
    OpeningWindow o;
};

} // namespace

TEST(OpeningBalanceWindow, UpdateAppliesAndAPreviewDisablesApply)
{
    SmallBookWindow book;
    Session& s = book.office.session();
    const QSqlDatabase db = book.office.Db();
    RecordingPrompt& prompt = book.prompt;
    OpeningWindow& o = book.o;
    ASSERT_NE(o.window, nullptr);
    OpeningBalancesWindow& w = *o.window;
    EXPECT_TRUE(w.Option2->isChecked());
    // Every BS account, stock or not (the panel's load may have seeded some).
    const int listed = ScalarSql(db, "SELECT count(*) FROM Acc INNER JOIN SubLedger ON "
                                     "SubLedger.SubCode = Acc.SubCode WHERE ACTYPE = 'BS'")
                           .toInt();
    EXPECT_GE(listed, 4);
    EXPECT_EQ(w.List1->count(), listed);
    EXPECT_EQ(w.LblRecords->text(), QString(" %1 Record(s)").arg(listed));
    EXPECT_EQ(w.lbldifference->text(), "0.00 Nill");
    EXPECT_EQ(w.txtdate->Date(), s.WorkingDate); // no opening voucher yet
    w.txtdate->SetDate(kDate);
    EXPECT_TRUE(w.mnuapply->isEnabled());

    w.UpdateClicked();
    EXPECT_EQ(prompt.Shown.last(), "Select Account Name.");
    EXPECT_FALSE(w.LblApplyNote->isVisibleTo(&w));
    o.Pick(11);
    EXPECT_EQ(w.lblacCode->text(), "0011");
    EXPECT_EQ(w.txtopendr->text(), "100.00");
    EXPECT_FALSE(w.txtopencr->isEnabled());
    ASSERT_TRUE(w.CmdUpdate->isEnabled());
    w.txtopendr->setText("90.00");
    w.UpdateClicked();
    EXPECT_EQ(w.lbldifference->text(), "10.00 Cr");
    EXPECT_FALSE(w.CmdUpdate->isEnabled());
    // Each save says that the figures wait for Apply, and where Apply is; no message box.
    EXPECT_TRUE(w.LblApplyNote->isVisibleTo(&w));
    EXPECT_EQ(w.LblApplyNote->text(), "Saved. The opening figures reach the reports once they "
                                      "are applied: Setup > \"Apply Opening Balance\".");
    EXPECT_EQ(prompt.Shown.last(), "Select Account Name.");
    w.ApplyClicked();
    EXPECT_EQ(prompt.Shown.last(), "Debit Balance and Credit Balance are not equal.");
    EXPECT_EQ(o.frame.statusBar()->currentMessage(), "");

    o.Pick(12);
    w.txtopendr->setText("10");
    w.UpdateClicked();
    EXPECT_EQ(w.lbldifference->text(), "0.00 Nill");
    const QString caption = o.frame.windowTitle();
    prompt.Answers = {true};
    w.ApplyClicked();
    // The question names the date the voucher will carry: the Current Date typed.
    EXPECT_EQ(prompt.Shown.last(), "Are you sure to set Opening Balance ?\nThe opening voucher "
                                   "will be dated 2081/04/01, the Current Date.");
    EXPECT_EQ(ScalarSql(db, "SELECT count(*) FROM Master WHERE Status = 'OP'").toInt(),
              ScalarSql(db, "SELECT count(*) FROM Acc WHERE ACTYPE = 'BS'").toInt());
    EXPECT_EQ(s.WorkingDate, kDate);
    EXPECT_EQ(o.frame.windowTitle(), caption);
    // Applying ends with a word in the status bar, whose ordinary font writes the date with "/".
    EXPECT_EQ(o.frame.statusBar()->currentMessage(), "Opening balances applied, dated 2081/04/01.");
    EXPECT_FALSE(w.LblApplyNote->isVisibleTo(&w));

    w.PreviewClicked(false);
    EXPECT_FALSE(w.mnuapply->isEnabled());
    EXPECT_NE(o.frame.FindChildWindow("OpeningBal"), nullptr);
    // A save after a preview says that Apply waits for the window to open again.
    o.Pick(12);
    w.UpdateClicked();
    EXPECT_TRUE(w.LblApplyNote->isVisibleTo(&w));
    EXPECT_TRUE(w.LblApplyNote->text().endsWith(
        "\"Apply Opening Balance\", which a print preview leaves disabled until this window is "
        "opened again."));
}

// A text pasted into the debit or credit box is read as every amount box reads it: a figure is
// saved as its value ("1,00,000" as 100000); any other text is refused at Update, naming the
// box, kept as pasted, and nothing is written (the box emptied itself and Update saved its 0); a
// figure past the amounts' range is refused at leaving and at Update, and nothing is written.
TEST(OpeningBalanceWindow, APastedFigureIsReadOneWay)
{
    SmallBookWindow book;
    const QSqlDatabase db = book.office.Db();
    OpeningBalancesWindow& w = *book.o.window;
    for (const bool debit : {true, false})
        for (const TypedFigureCase& c : kTypedFigureCases) {
            const QString text = QString::fromUtf8(c.Text);
            SCOPED_TRACE(((debit ? "debit \"" : "credit \"") + text + '"').toStdString());
            book.o.Pick(12);
            QLineEdit* box = debit ? w.txtopendr : w.txtopencr;
            (debit ? w.txtopencr : w.txtopendr)->setText("0.00");
            const QString stored = debit ? "SELECT Opening_Dr FROM Acc WHERE Accode = 12"
                                         : "SELECT Opening_Cr FROM Acc WHERE Accode = 12";
            const double before = ScalarSql(db, stored).toDouble();
            QGuiApplication::clipboard()->setText(text);
            box->selectAll();
            box->paste();
            book.prompt.Shown.clear();
            w.UpdateClicked();
            const double after = ScalarSql(db, stored).toDouble();
            if (QString(c.Number) != "refused") {
                EXPECT_TRUE(book.prompt.Shown.isEmpty())
                    << book.prompt.Shown.join('|').toStdString();
                EXPECT_EQ(QString::number(after, 'f', 2), c.Number);
                continue;
            }
            const QString says = QString(debit ? "The opening debit" : "The opening credit") +
                                 " \"" + text.trimmed() + "\"";
            EXPECT_TRUE(book.prompt.Shown.value(0).startsWith(says))
                << book.prompt.Shown.join('|').toStdString();
            EXPECT_EQ(box->text(), text);
            EXPECT_EQ(after, before);
        }
    book.o.Pick(12);
    w.txtopencr->setText("0.00");
    w.txtopendr->setText("1,00,00,00,00,00,000");
    book.prompt.Shown.clear();
    emit w.txtopendr->editingFinished();
    w.UpdateClicked();
    EXPECT_EQ(book.prompt.Shown,
              QStringList(2, "An opening debit may not be above 9,999,999,999,999.99."));
    EXPECT_EQ(ScalarSql(db, "SELECT Opening_Dr FROM Acc WHERE Accode = 12").toDouble(), 0);
}

// The word after an Update takes room kept for it: the boxes of the next account do not move
// under the pointer when it appears, nor when the longer word after a preview does.
TEST(OpeningBalanceWindow, TheBoxesStayWhereTheyAreWhenTheWordAfterUpdateAppears)
{
    SmallBookWindow book;
    OpeningWindow& o = book.o;
    ASSERT_NE(o.window, nullptr);
    OpeningBalancesWindow& w = *o.window;
    const auto placeOf = [&w](const QWidget* box) {
        QCoreApplication::processEvents();
        return QRect(box->mapTo(&w, QPoint()), box->size());
    };
    const std::vector<QWidget*> boxes{w.List1, w.txtopendr, w.txtopencr, w.CmdUpdate};
    std::vector<QRect> before;
    for (const QWidget* box : boxes)
        before.push_back(placeOf(box));

    o.Pick(11);
    w.txtopendr->setText("90.00");
    w.UpdateClicked();
    ASSERT_TRUE(w.LblApplyNote->isVisibleTo(&w));
    w.PreviewClicked(false);
    o.Pick(12);
    w.UpdateClicked();
    ASSERT_TRUE(w.LblApplyNote->text().endsWith("opened again."));
    for (size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(placeOf(boxes[i]), before[i]) << boxes[i]->objectName().toStdString();
        EXPECT_TRUE(w.rect().contains(placeOf(boxes[i])));
    }
    const QRect note = placeOf(w.LblApplyNote);
    EXPECT_GE(note.height(), w.LblApplyNote->heightForWidth(note.width()))
        << "the longer word shows whole";
}

TEST(OpeningBalanceWindow, LockedByEarlierYearsAndUpdateForSuperUsersOnly)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    SmallBook(db);
    s.IsSuperUser = false;
    BookBuilder book(office);
    book.FiscalYear(2080);
    book.FiscalYear(2081);
    book.Line({.VoucherNo = 2, .Code = 11, .Debit = 5, .Fyear = 1});
    RecordingPrompt prompt;
    OpeningWindow o(s);
    ASSERT_NE(o.window, nullptr);
    OpeningBalancesWindow& w = *o.window;
    EXPECT_TRUE(w.IsLocked());
    EXPECT_FALSE(w.mnuapply->isEnabled());
    EXPECT_FALSE(w.txtopendr->isEnabled());
    EXPECT_FALSE(w.TxtQty->isEnabled());
    o.Pick(11);
    EXPECT_EQ(w.txtopendr->text(), "100.00"); // figures still shown
    EXPECT_FALSE(w.CmdUpdate->isEnabled());
}

TEST(OpeningBalanceWindow, SearchFollowsTheModeAndStockShowsQuantityTimesRate)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    SmallBook(db);
    RunSql(db, "UPDATE Acc SET Opening_Dr = 60, Qty = 3.5 WHERE Accode = 21");
    s.IsSuperUser = true;
    RecordingPrompt prompt;
    QSignalSpy menu(&MainMenuLock::Instance(), &MainMenuLock::MainMenuEnabledChanged);
    OpeningWindow o(s);
    ASSERT_NE(o.window, nullptr);
    OpeningBalancesWindow& w = *o.window;
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_FALSE(menu.last().at(0).toBool());

    w.TxtSearch->setText("ri");
    EXPECT_EQ(w.List1->count(), 0); // a stock item is not found in General mode
    w.Option1->setChecked(true);
    EXPECT_TRUE(w.TxtLedger->findText("Goods") >= 0);
    EXPECT_LT(w.TxtLedger->findText("Cash"), 0);
    w.TxtSearch->setText("rI"); // ASCII letters without regard to case
    ASSERT_EQ(w.List1->count(), 1);
    EXPECT_EQ(w.LblRecords->text(), " 1 Record(s)");
    w.List1->setCurrentRow(0);
    EXPECT_EQ(w.lblacCode->text(), "0021");
    EXPECT_EQ(w.TxtQty->text(), "3");
    EXPECT_EQ(w.txtsqty->text(), "6");
    EXPECT_EQ(w.lblbu->text(), "Box ");
    EXPECT_EQ(w.lblsu->text(), "Pcs ");
    // The stored debit, not 3.5 x 25: the amount is worked out again only when the quantity or
    // the rate is changed.
    EXPECT_EQ(w.txtopendr->text(), "60.00");
    EXPECT_EQ(w.txtamt->text(), "60.00");
    w.UpdateClicked();
    EXPECT_EQ(ScalarSql(db, "SELECT Opening_Dr FROM Acc WHERE Accode = 21").toDouble(), 60);
    EXPECT_EQ(ScalarSql(db, "SELECT Qty FROM Acc WHERE Accode = 21").toDouble(), 3.5);
    w.TxtRate->selectAll();
    QTest::keyClicks(w.TxtRate, "30");
    EXPECT_EQ(w.txtopendr->text(), "105.00"); // 3.5 x 30

    w.TxtSearch->setText("rI'");
    EXPECT_EQ(prompt.Shown.last(), "Do not use the symbol ' or \".");
    EXPECT_EQ(w.TxtSearch->text(), "rI");

    w.CmdClose->click();
    EXPECT_TRUE(menu.last().at(0).toBool());
}

// The small-unit box counts by the item's whole pair, as every stock view counts a line in the
// small unit: with 25 pieces to 2 boxes, 3.4 boxes show as 3 boxes and 5 pieces, and 3 boxes
// and 10 pieces are 3.8 boxes (by the small number alone they were 3.4).
TEST(OpeningBalanceWindow, SmallUnitsCountByTheItemsPair)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    SmallBook(db);
    RunSql(db, "UPDATE Acc SET BigUnitNo = 2, SmallUnitNo = 25, Qty = 3.4, Opening_Dr = 85 WHERE "
               "Accode = 21");
    s.IsSuperUser = true;
    RecordingPrompt prompt;
    OpeningWindow o(s);
    ASSERT_NE(o.window, nullptr);
    OpeningBalancesWindow& w = *o.window;
    w.Option1->setChecked(true);
    o.Pick(21);
    EXPECT_EQ(w.TxtQty->text(), "3");
    EXPECT_EQ(w.txtsqty->text(), "5");
    w.txtsqty->selectAll();
    QTest::keyClicks(w.txtsqty, "10");
    EXPECT_EQ(w.txtopendr->text(), "95.00"); // 3.8 x 25
    w.UpdateClicked();
    EXPECT_DOUBLE_EQ(ScalarSql(db, "SELECT Qty FROM Acc WHERE Accode = 21").toDouble(), 3.8);
    EXPECT_DOUBLE_EQ(ReadUnitPair(db, 21).SmallToBig(10), 0.8);
}

TEST(OpeningBalanceWindow, LeavingAQuantityOrRateBoxRoundsItAndTheAmountFollows)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    SmallBook(db);
    s.IsSuperUser = true;
    RecordingPrompt prompt;
    OpeningWindow o(s);
    ASSERT_NE(o.window, nullptr);
    OpeningBalancesWindow& w = *o.window;
    w.Option1->setChecked(true);
    o.Pick(21); // 3 boxes and no small units at 25
    ASSERT_EQ(w.txtsqty->text(), "0");

    // Typed, the amount follows the figure as the box keeps it, to two decimals; left, the text
    // shows that figure and the amount stays (typed, 1.005 boxes were worth 25.13 until left).
    struct Case {
        QLineEdit* box;
        QString typed, left, amount;
    };
    for (const Case& c :
         std::vector<Case>{{w.TxtQty, "1.005", "1.01", "25.25"},    // 1.01 x 25
                           {w.txtsqty, "6", "6.00", "37.75"},       // 1.01 boxes and 6 small units
                           {w.TxtRate, "10.125", "10.13", "15.30"}, // 1.51 x 10.13 = 15.2963
                           {w.TxtQty, "2.345", "2.35", "28.87"}}) { // 2.85 x 10.13 = 28.8705
        c.box->clear();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(w.txtamt->text(), c.amount) << c.typed.toStdString();
        emit c.box->editingFinished();
        EXPECT_EQ(c.box->text(), c.left);
        EXPECT_EQ(w.txtamt->text(), c.amount) << c.typed.toStdString();
        EXPECT_EQ(w.txtopendr->text(), c.amount);
    }
    w.UpdateClicked();
    const SqlRow stored = RowsSql(db, "SELECT Qty, Opening_Dr FROM Acc WHERE Accode = 21").front();
    EXPECT_DOUBLE_EQ(stored.at(0).toDouble(), 2.85);
    EXPECT_EQ(AmountOf(stored.at(1)), StockOpeningAmount(2.85, 10.13));
    EXPECT_EQ(AmountOf(stored.at(1)).ToText("0.00"), "28.87");
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();

    // Updated without leaving the box, the figures are those that leaving it shows (1.005 boxes
    // were stored with a debit of 10.18).
    w.txtsqty->setText("0");
    w.TxtQty->clear();
    QTest::keyClicks(w.TxtQty, "1.005");
    w.UpdateClicked();
    const SqlRow notLeft = RowsSql(db, "SELECT Qty, Opening_Dr FROM Acc WHERE Accode = 21").front();
    EXPECT_DOUBLE_EQ(notLeft.at(0).toDouble(), 1.01);
    EXPECT_EQ(AmountOf(notLeft.at(1)).ToText("0.00"), "10.23"); // 1.01 x 10.13 = 10.2313
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

// A figure typed key by key into a debit or credit box is the figure Update writes, the box left
// with Tab, with a click or not at all ("35,250.75" was written as 250.75, "2,50,000" as 0.00 and
// ".5" as 5.00: the box emptied itself at "35," or "."); the other side stays closed throughout.
TEST(OpeningBalanceWindow, AnAmountTypedKeyByKeyIsTheAmountWritten)
{
    SmallBookWindow book;
    const QSqlDatabase db = book.office.Db();
    OpeningBalancesWindow& w = *book.o.window;
    ASSERT_TRUE(book.Activate());
    for (const bool debit : {true, false})
        for (const KeyByKeyCase& c : kKeyByKeyCases)
            for (const Leaving way : kLeavings) {
                SCOPED_TRACE(QString("%1 \"%2\" %3")
                                 .arg(debit ? "debit" : "credit", c.Text, LeavingName(way))
                                 .toStdString());
                book.o.Pick(12);
                QLineEdit* box = debit ? w.txtopendr : w.txtopencr;
                QLineEdit* other = debit ? w.txtopencr : w.txtopendr;
                other->setText("0.00");
                ASSERT_TRUE(box->isEnabled());
                book.prompt.Shown.clear();
                TypeKeyByKeyAndLeave(box, c.Text, way, w.TxtRemarks);
                EXPECT_FALSE(other->isEnabled());
                w.CmdUpdate->click();
                EXPECT_TRUE(book.prompt.Shown.isEmpty())
                    << book.prompt.Shown.join('|').toStdString();
                const SqlRow stored =
                    RowsSql(db, "SELECT Opening_Dr, Opening_Cr FROM Acc WHERE Accode = 12").front();
                EXPECT_EQ(AmountOf(stored.at(debit ? 0 : 1)).ToText("0.00"), QString(c.Reads));
                EXPECT_EQ(AmountOf(stored.at(debit ? 1 : 0)).ToText("0.00"), "0.00");
            }
}

// A quantity or rate typed key by key is the figure Update writes, and the amount is that
// quantity times that rate ("1,250" in the rate box was 250, the box emptied at "1,"); a
// fraction typed into the whole small units is refused in words. While a box holds a figure half
// typed, the amount stays that of the figures before it.
TEST(OpeningBalanceWindow, AQuantityOrRateTypedKeyByKeyIsTheFigureWritten)
{
    SmallBookWindow book;
    const QSqlDatabase db = book.office.Db();
    OpeningBalancesWindow& w = *book.o.window;
    ASSERT_TRUE(book.Activate());
    w.Option1->setChecked(true);
    // Rice: 3 boxes at 25, twelve pieces to the box.
    const auto pickRice = [&] {
        RunSql(db, "UPDATE Acc SET Qty = 3, Prate = 25, Opening_Dr = 75 WHERE Accode = 21");
        book.o.Pick(21);
    };
    for (QLineEdit* box : {w.TxtQty, w.txtsqty, w.TxtRate})
        for (const KeyByKeyCase& c : kKeyByKeyCases)
            for (const Leaving way : kLeavings) {
                SCOPED_TRACE(QString("%1 \"%2\" %3")
                                 .arg(box->objectName(), c.Text, LeavingName(way))
                                 .toStdString());
                pickRice();
                book.prompt.Shown.clear();
                TypeKeyByKeyAndLeave(box, c.Text, way, w.TxtRemarks);
                w.CmdUpdate->click();
                // The small units are whole: a fraction typed stays as typed and is refused in
                // words, and nothing is written (the point was dropped: ".5" was 5 pieces).
                if (box == w.txtsqty && !IsWhole(c)) {
                    const QString kept = c.Text;
                    EXPECT_EQ(box->text(), kept);
                    ASSERT_FALSE(book.prompt.Shown.isEmpty());
                    for (const QString& shown : book.prompt.Shown)
                        EXPECT_TRUE(shown.startsWith(QString("The quantity in small units \"%1\" "
                                                             "is not a whole number")
                                                         .arg(kept)))
                            << shown.toStdString();
                    const SqlRow stored =
                        RowsSql(db, "SELECT Qty, Opening_Dr FROM Acc WHERE Accode = 21").front();
                    EXPECT_DOUBLE_EQ(stored.at(0).toDouble(), 3);
                    EXPECT_EQ(AmountOf(stored.at(1)).ToText("0.00"), "75.00");
                    continue;
                }
                EXPECT_TRUE(book.prompt.Shown.isEmpty())
                    << book.prompt.Shown.join('|').toStdString();
                const double typed = QString(c.Reads).toDouble();
                const double qty = box == w.TxtQty ? typed : box == w.txtsqty ? 3 + typed / 12 : 3;
                const double rate = box == w.TxtRate ? typed : 25;
                const SqlRow stored =
                    RowsSql(db, "SELECT Qty, Prate, Opening_Dr FROM Acc WHERE Accode = 21").front();
                EXPECT_NEAR(stored.at(0).toDouble(), qty, 1e-9);
                EXPECT_EQ(AmountOf(stored.at(2)), StockOpeningAmount(qty, rate));
                // With no purchase, the item's purchase rate is its opening's own rate.
                EXPECT_DOUBLE_EQ(stored.at(1).toDouble(),
                                 AmountOf(stored.at(2)).ToRupees() / stored.at(0).toDouble());
            }

    pickRice();
    w.TxtRate->setFocus();
    QCoreApplication::processEvents();
    w.TxtRate->selectAll();
    TypeKeyByKey("1,");
    EXPECT_EQ(w.txtamt->text(), "3.00");
    EXPECT_EQ(w.txtopendr->text(), "3.00");
    TypeKeyByKey("250");
    EXPECT_EQ(w.txtamt->text(), "3750.00");
}

// The opening quantity and small units typed key by key with a comma, a second point or a sign
// keep every key, and Update writes the figure the grammar reads or refuses the text in words
// naming the box, the row as it was ("12,5" was a quantity of 125, "1250,50" 125050).
TEST(OpeningBalanceWindow, AQuantityTypedWithACommaIsReadOrRefused)
{
    SmallBookWindow book;
    const QSqlDatabase db = book.office.Db();
    OpeningBalancesWindow& w = *book.o.window;
    ASSERT_TRUE(book.Activate());
    w.Option1->setChecked(true);
    for (QLineEdit* box : {w.TxtQty, w.txtsqty})
        for (const TypedFigureCase& c : kTypedCommaCases)
            for (const Leaving way : {Leaving::Tab, Leaving::NotLeft}) {
                SCOPED_TRACE(QString("%1 \"%2\" %3")
                                 .arg(box->objectName(), c.Text, LeavingName(way))
                                 .toStdString());
                RunSql(db, "UPDATE Acc SET Qty = 3, Prate = 25, Opening_Dr = 75 WHERE Accode = 21");
                book.o.Pick(21);
                if (box == w.txtsqty)
                    w.TxtQty->setText("0");
                book.prompt.Shown.clear();
                TypeKeyByKeyAndLeave(box, c.Text, Leaving::NotLeft, nullptr);
                EXPECT_EQ(box->text(), c.Text) << "every key reached the box";
                if (way == Leaving::Tab)
                    QTest::keyClick(box, Qt::Key_Tab);
                const QStringList leftMessages = book.prompt.Shown;
                book.prompt.Shown.clear();
                w.CmdUpdate->click();
                const bool whole = box == w.txtsqty;
                const QString reads = whole ? c.WholeNumber : c.Number;
                const double qty =
                    ScalarSql(db, "SELECT Qty FROM Acc WHERE Accode = 21").toDouble();
                if (reads == "refused") {
                    const QString says =
                        QString("The %1 \"%2\"")
                            .arg(whole ? "quantity in small units" : "quantity", c.Text);
                    ASSERT_FALSE(book.prompt.Shown.isEmpty());
                    EXPECT_TRUE(book.prompt.Shown[0].startsWith(says))
                        << book.prompt.Shown[0].toStdString();
                    if (way == Leaving::Tab) {
                        ASSERT_FALSE(leftMessages.isEmpty());
                        EXPECT_TRUE(leftMessages[0].startsWith(says))
                            << leftMessages[0].toStdString();
                    }
                    EXPECT_DOUBLE_EQ(qty, 3);
                    box->setText("0"); // mended, so that the next case may leave it
                    continue;
                }
                EXPECT_TRUE(book.prompt.Shown.isEmpty())
                    << book.prompt.Shown.join('|').toStdString();
                EXPECT_NEAR(qty, QString(reads).toDouble(), 1e-9);
            }
}

// A text pasted over a saved figure that is no figure is refused at Update and on leaving,
// naming the box, and kept as pasted; nothing is written, and the amount and the closed side
// stay as they were (the bank's 2,50,000 under "2.50.000,00" was written as 0.00).
TEST(OpeningBalanceWindow, APasteThatIsNoFigureOverASavedFigureWritesNothing)
{
    SmallBookWindow book;
    const QSqlDatabase db = book.office.Db();
    OpeningBalancesWindow& w = *book.o.window;
    ASSERT_TRUE(book.Activate());
    RunSql(db, "UPDATE Acc SET Opening_Dr = 250000 WHERE Accode = 11");
    const struct {
        int code;
        QLineEdit* box;
        const char* what;
    } boxes[] = {{11, w.txtopendr, "opening debit"},
                 {31, w.txtopencr, "opening credit"},
                 {21, w.TxtQty, "quantity"},
                 {21, w.txtsqty, "quantity in small units"},
                 {21, w.TxtRate, "rate"}};
    for (const auto& b : boxes)
        for (const char* pasted : kPastedNoFigures) {
            const QString text = QString::fromUtf8(pasted);
            SCOPED_TRACE((b.box->objectName() + " \"" + text + "\"").toStdString());
            const bool stock = b.code == 21;
            (stock ? w.Option1 : w.Option2)->setChecked(true);
            book.o.Pick(b.code);
            const QString stored =
                "SELECT Qty, Prate, Opening_Dr, Opening_Cr FROM Acc WHERE Accode = ?";
            const std::vector<SqlRow> before = RowsSql(db, stored, {b.code});
            const QString amount = w.txtamt->text();
            PasteOver(b.box, text);
            book.prompt.Shown.clear();
            w.CmdUpdate->click();
            ASSERT_EQ(book.prompt.Shown.size(), 1) << book.prompt.Shown.join('|').toStdString();
            const QString refusal = book.prompt.Shown[0];
            EXPECT_TRUE(refusal.startsWith(QString("The %1 \"%2\"").arg(b.what, text)))
                << refusal.toStdString();
            EXPECT_EQ(RowsSql(db, stored, {b.code}), before);
            EXPECT_EQ(b.box->text(), text);
            if (stock) {
                EXPECT_EQ(w.txtamt->text(), amount);
            } else {
                EXPECT_FALSE((b.box == w.txtopendr ? w.txtopencr : w.txtopendr)->isEnabled());
            }
            book.prompt.Shown.clear();
            b.box->setFocus();
            QTest::keyClick(b.box, Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_EQ(book.prompt.Shown, QStringList{refusal});
            EXPECT_EQ(QApplication::focusWidget(), b.box);
            EXPECT_EQ(b.box->text(), text);
        }
}

// Stored opening figures opened and written again by Update, with no change and with the remark
// changed, each number box passed through: every figure is written as it was stored. A stock
// item's debit was worked out again at load from its quantity and the item's purchase rate,
// which a purchase had changed since (10 at 100.00 = 1,000.00 was shown and written 1,200.00),
// and from its quantity rounded to two decimals (1.125 at 25 = 28.13 was written 1.13 and
// 28.25). The rate box shows the opening's own rate, the debit over the quantity, and Update
// leaves the item's purchase rate where its lines put it (the later purchase's 120).
TEST(OpeningBalanceWindow, StoredFiguresOpenedAndUpdatedAgainKeepEveryFigure)
{
    OfficeFixture office;
    Session& s = office.session();
    const QSqlDatabase db = office.Db();
    SmallBook(db);
    s.IsSuperUser = true;
    const struct {
        int Code;
        bool Stock;
        double Dr, Cr, Qty, Rate;
        QString Qtys, Amount; // as the quantity boxes and the amount show them
    } stored[] = {
        // 10 at 100.00 typed; a purchase at 120.00 since set the item's purchase rate.
        {22, true, 1000, 0, 10, 120, "10|0", "1000.00"},
        {23, true, 28.13, 0, 1.125, 25, "1.125|0", "28.13"},
        {24, true, 87.5, 0, 3.5, 25, "3|6", "87.50"},
        {25, true, 123456789.12, 0, 1234567.891, 100.005, "1234567.891|0", "123456789.12"},
        {13, false, 12345.67, 0, 0, 0, "0|0", "12345.67"},
        {14, false, 100000.5, 0, 0, 0, "0|0", "100000.50"},
        {32, false, 0, 2500000, 0, 0, "0|0", "0.00"},
        {33, false, 0, 9999999999999.99, 0, 0, "0|0", "0.00"},
    };
    for (const auto& a : stored)
        AddAccount(db, {a.Code, a.Stock ? 2 : 3, QString("opening %1").arg(a.Code), "BS",
                        a.Stock ? 1 : 0, a.Dr, a.Cr, a.Qty, a.Rate, "as typed"});
    PurchaseAt120(office, 22);
    RecordingPrompt prompt;
    OpeningWindow o(s);
    ASSERT_NE(o.window, nullptr);
    OpeningBalancesWindow& w = *o.window;
    const QString figures = "SELECT Opening_Dr, Opening_Cr, Qty FROM Acc WHERE Accode = ?";
    for (const auto& a : stored)
        for (const bool remarked : {false, true}) {
            SCOPED_TRACE(
                QString("%1%2").arg(a.Code).arg(remarked ? " remarked" : "").toStdString());
            (a.Stock ? w.Option1 : w.Option2)->setChecked(true);
            const std::vector<SqlRow> before = RowsSql(db, figures, {a.Code});
            o.Pick(a.Code);
            EXPECT_EQ(w.TxtQty->text() + '|' + w.txtsqty->text(), a.Qtys);
            EXPECT_EQ(w.txtamt->text(), a.Amount);
            EXPECT_EQ(w.TxtRate->text(),
                      StoredFigureText(a.Stock ? a.Dr / a.Qty : a.Rate)); // the opening's own
            EXPECT_EQ(w.txtopendr->text(), StoredFigureText(a.Dr));
            EXPECT_EQ(w.txtopencr->text(), StoredFigureText(a.Cr));
            for (QLineEdit* box : {w.TxtQty, w.txtsqty, w.TxtRate, w.txtopendr, w.txtopencr})
                emit box->editingFinished(); // passed through
            if (remarked)
                w.TxtRemarks->setText("mended");
            prompt.Shown.clear();
            w.CmdUpdate->click();
            EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
            EXPECT_EQ(RowsSql(db, figures, {a.Code}), before);
            EXPECT_EQ(ScalarSql(db, "SELECT Remarks FROM Acc WHERE Accode = ?", {a.Code}),
                      remarked ? "mended" : "as typed");
        }
    EXPECT_EQ(ScalarSql(db, "SELECT Prate FROM Acc WHERE Accode = 22").toDouble(), 120.0);
    // Once the quantity is changed, the amount follows it at the opening's own rate the box
    // shows (at the later purchase's rate it was 600.00).
    w.Option1->setChecked(true);
    o.Pick(22);
    w.TxtQty->selectAll();
    QTest::keyClicks(w.TxtQty, "5");
    EXPECT_EQ(w.txtamt->text(), "500.00");
    w.CmdUpdate->click();
    EXPECT_EQ(RowsSql(db, figures, {22}), std::vector<SqlRow>({{500.0, 0.0, 5.0}}));
    EXPECT_EQ(ScalarSql(db, "SELECT Prate FROM Acc WHERE Accode = 22").toDouble(), 120.0);
}

namespace {

// Ctrl+Z as the keyboard sends it, with its control character as the text.
void PressCtrlZ(QWidget* box)
{
    const QString text(QChar(0x1A));
    QTest::sendKeyEvent(QTest::Press, box, Qt::Key_Z, text, Qt::ControlModifier);
    QTest::sendKeyEvent(QTest::Release, box, Qt::Key_Z, text, Qt::ControlModifier);
}

// The ways a user changes a box's text and takes the change back.
struct TakenBack {
    const char* what;
    void (*undo)(QLineEdit* box);
};
const TakenBack kTakenBack[] = {
    {"a key and Backspace",
     [](QLineEdit* b) {
         b->setFocus();
         b->end(false);
         QTest::keyClick(b, Qt::Key_5);
         QTest::keyClick(b, Qt::Key_Backspace);
     }},
    {"a key and Ctrl+Z",
     [](QLineEdit* b) {
         b->setFocus();
         b->end(false);
         QTest::keyClick(b, Qt::Key_5);
         PressCtrlZ(b);
     }},
    {"the same text typed again",
     [](QLineEdit* b) {
         const QString text = b->text();
         b->setFocus();
         b->selectAll();
         QTest::keyClicks(b, text);
     }},
    {"its own text pasted over it", [](QLineEdit* b) { PasteOver(b, b->text()); }},
};

} // namespace

// A stock opening's amount is worked out only from a changed quantity or rate: while both show
// what they showed at load, also after a change taken back, it is the stored debit, and Update
// writes the figures as stored (10 at 100.00, with a purchase at 120 since, was written 1,200.00
// at the item's purchase rate; 1.125 at 25, 28.13, was written 1.13 and 28.25). Once a box
// differs, the amount is its quantity times the rate the box shows, the opening's own.
TEST(OpeningBalanceWindow, AStockAmountIsWorkedOutOnlyFromAChangedFigure)
{
    SmallBookWindow book;
    const QSqlDatabase db = book.office.Db();
    AddAccount(db, {22, 2, "rice", "BS", 1, 1000.0, 0.0, 10.0, 120.0, "as typed"});
    AddAccount(db, {23, 2, "salt", "BS", 1, 28.13, 0.0, 1.125, 25.0, "as typed"});
    PurchaseAt120(book.office, 22);
    RunSql(db, "UPDATE Acc SET SmallUnit = '===' WHERE Accode = 23");
    OpeningBalancesWindow& w = *book.o.window;
    ASSERT_TRUE(book.Activate());
    w.Option1->setChecked(true);
    const QString figures = "SELECT Opening_Dr, Qty, Prate FROM Acc WHERE Accode = ?";
    const struct {
        int code;
        QLineEdit* box;
        QString amount;
        SqlRow stored;
    } cases[] = {{22, w.TxtQty, "1000.00", {1000.0, 10.0, 120.0}},
                 {22, w.TxtRate, "1000.00", {1000.0, 10.0, 120.0}},
                 {23, w.TxtQty, "28.13", {28.13, 1.125, 28.13 / 1.125}}};
    for (const auto& c : cases)
        for (const TakenBack& way : kTakenBack) {
            SCOPED_TRACE(
                QString("%1 %2 %3").arg(c.code).arg(c.box->objectName(), way.what).toStdString());
            book.o.Pick(c.code);
            const QString shown = c.box->text();
            way.undo(c.box);
            EXPECT_EQ(c.box->text(), shown);
            EXPECT_EQ(w.txtamt->text(), c.amount);
            book.prompt.Shown.clear();
            w.CmdUpdate->click();
            EXPECT_TRUE(book.prompt.Shown.isEmpty()) << book.prompt.Shown.join('|').toStdString();
            const std::vector<SqlRow> got = RowsSql(db, figures, {c.code});
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(AmountOf(got[0].at(0)), AmountOf(c.stored.at(0)));
            EXPECT_DOUBLE_EQ(got[0].at(1).toDouble(), c.stored.at(1).toDouble());
            EXPECT_DOUBLE_EQ(got[0].at(2).toDouble(), c.stored.at(2).toDouble());
        }
    // Changed, the amount is the quantity times the opening's own rate.
    book.o.Pick(22);
    EXPECT_EQ(w.TxtRate->text(), "100.00");
    w.TxtQty->setFocus();
    w.TxtQty->selectAll();
    QTest::keyClicks(w.TxtQty, "5");
    EXPECT_EQ(w.txtamt->text(), "500.00");
    w.CmdUpdate->click();
    EXPECT_EQ(RowsSql(db, figures, {22}), std::vector<SqlRow>({{500.0, 5.0, 120.0}}));
}

// A window left open on an account whose opening a merge moved since (on another workstation,
// or on this one) wrote the moved figures back at its Update (the debits 100.00 too high, and
// Apply's total check refused with no word on why): the Update is refused in words, nothing is
// written, and the window shows the figures as they stand.
TEST(OpeningBalanceWindow, AnUpdateAfterAMergeMeanwhileIsRefusedInWords)
{
    for (const bool elsewhere : {true, false}) {
        SCOPED_TRACE(elsewhere ? "another workstation" : "this workstation");
        SmallBookWindow book;
        const QSqlDatabase db = book.office.Db();
        OpeningBalancesWindow& w = *book.o.window;
        book.o.Pick(11);
        ASSERT_EQ(w.txtopendr->text(), "100.00");
        Session& merging = elsewhere ? book.office.OtherWorkstation("ws2") : book.office.session();
        ASSERT_EQ(MergePostings(merging, 11, 12, "Petty cash", 1, nullptr, 1).Refusal, "");
        const auto before = RowsSql(db, "SELECT Accode, Opening_Dr, Opening_Cr, Qty, Remarks FROM "
                                        "Acc ORDER BY Accode");

        w.TxtRemarks->setText("mended");
        book.prompt.Shown.clear();
        w.CmdUpdate->click();
        EXPECT_EQ(book.prompt.Shown, QStringList{OpeningChangedMessage("Cash in hand")});
        EXPECT_EQ(RowsSql(db, "SELECT Accode, Opening_Dr, Opening_Cr, Qty, Remarks FROM Acc "
                              "ORDER BY Accode"),
                  before);
        const OpeningTotals totals = GetOpeningTotals(db);
        EXPECT_EQ(totals.Dr, totals.Cr);
        EXPECT_EQ(w.txtopendr->text(), "0.00");
        EXPECT_EQ(w.TxtRemarks->text(), "till");
        // Shown again, the figures take an Update.
        w.TxtRemarks->setText("mended");
        book.prompt.Shown.clear();
        w.CmdUpdate->click();
        EXPECT_TRUE(book.prompt.Shown.isEmpty()) << book.prompt.Shown.join('|').toStdString();
        EXPECT_EQ(ScalarSql(db, "SELECT Remarks FROM Acc WHERE Accode = 11").toString(), "mended");
    }
}
