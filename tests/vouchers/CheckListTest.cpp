// The voucher check list: its lines and closing lines on a small book, the bold and red total
// lines, the filters, the export text, the preview's placed items, and opening the voucher
// behind a line in the window of its type.
#include "vouchers/CheckList.h"
#include "vouchers/CheckListLayout.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/JournalBook.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherWindows.h"
#include "vouchers/windows/CheckListWindow.h"
#include "vouchers/windows/VoucherWindow.h"
#include "vouchers/windows/VouchersWindows.h"

#include "layout/LayoutPager.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "widgets/DateBox.h"
#include "widgets/ReportModel.h"

#include <QBrush>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using B = JournalBook;
// kDate comes before kLater, and kLater closes the range that covers every voucher.
const QString kDate = QString::fromUtf8("2081\u00F704\u00F705");
const QString kLater = QString::fromUtf8("2081\u00F704\u00F720");
const QString kInventoryWindow = QStringLiteral("Journal1");

// Four vouchers of this year: a payment (class B) whose 100.004 balances as 100.00, an
// unbalanced receipt of another paid-to name, a sale with a quantity, and a later receipt
// numbered 1; beside them the opening voucher and a voucher of the next year, never listed.
void WriteBook(JournalBook& book)
{
    BookBuilder& b = book.Builder();
    b.OpeningVoucher({{B::kCash, 500, 0}, {B::kFees, 0, 500}});
    const auto pay = b.Line({.VoucherNo = 2,
                             .Vno = "0007",
                             .Class = "B",
                             .Type = "Journal-B",
                             .Date = kDate,
                             .Code = B::kFuel,
                             .Debit = 100.004,
                             .Particular = "diesel",
                             .Remarks = "fuel bill"});
    const auto bank = b.Line({.RecNo = 2,
                              .VoucherNo = 2,
                              .Vno = "0007",
                              .Class = "B",
                              .Type = "Journal-B",
                              .Date = kDate,
                              .Code = B::kBank,
                              .Credit = 100,
                              .Particular = "paid",
                              .Remarks = "fuel bill"});
    // Both lines of voucher 2 carry the cheque number, which appears in each line's narration, and
    // the paid-to name, which gets its own line.
    for (int rec : {pay, bank})
        book.SetColumns(rec, {{"ChequeNo", "c-11"}, {"PaidTo", "Ram Kumar"}});
    // Voucher 3 debits 50 but credits only 40, so its totals differ.
    const int cash = b.Line({.VoucherNo = 3,
                             .Vno = "0003",
                             .Date = kDate,
                             .Code = B::kCash,
                             .Debit = 50,
                             .Particular = "fee",
                             .Remarks = "short"});
    const int fees = b.Line({.RecNo = 2,
                             .VoucherNo = 3,
                             .Vno = "0003",
                             .Date = kDate,
                             .Code = B::kFees,
                             .Credit = 40,
                             .Particular = "fee",
                             .Remarks = "short"});
    // "Hari Ram" is the paid-to name that the "Hari" search and the export pick out.
    for (int rec : {cash, fees})
        book.SetColumns(rec, {{"PaidTo", "Hari Ram"}});
    // The sale's narration is built from quantity 5, unit kg and rate 12.5; its lines post 5 x
    // 12.5 = 62.5.
    b.Voucher({.VoucherNo = 4,
               .Vno = "0001",
               .Class = "S",
               .Type = "Sales",
               .Status = "SP",
               .Date = kDate,
               .QtyOut = 5,
               .Rate = 12.5,
               .Unit = "kg",
               .Particular = "cement",
               .Remarks = "sold"},
              {{B::kCash, 62.5, 0}, {B::kStockItem, 0, 62.5}});
    // Though dated last, voucher 1 is listed first: rows follow voucher numbers.
    b.Voucher(
        {.VoucherNo = 1, .Vno = "0009", .Date = kLater, .Particular = "old", .Remarks = "oldest"},
        {{B::kCash, 10, 0}, {B::kFees, 0, 10}});
    b.Voucher({.VoucherNo = 5, .Date = kDate, .Fyear = B::kNextYear},
              {{B::kCash, 1, 0}, {B::kFees, 0, 1}});
}

// This covers kBookDate through kLater with every type and no paid-to prefix.
const CheckListFilter kWholeYear{kBookDate, kLater, kAllTypes, {}};

// This collects one column's cell from each row, in row order, for whole-column comparisons.
QStringList Column(const std::vector<CheckListRow>& rows, int column)
{
    QStringList cells;
    for (const CheckListRow& row : rows)
        cells << CheckListCell(row, column);
    return cells;
}

void RegisterVouchersForTests()
{
    RegisterVouchersCommands();
}

} // namespace

TEST(CheckList, VoucherLinesClosingLinesAndTotals)
{
    OfficeFixture office;
    JournalBook book(office);
    WriteBook(book);

    // The rows run 0-6 for voucher 1, then 7-13 for voucher 2 (two lines, remarks, paid-to, rule,
    // total, rule), 14-20 for voucher 3 and 21-27 for voucher 4.
    const std::vector<CheckListRow> rows =
        ReadCheckList(office.Db(), {office.session().CurrentFyear, kWholeYear});
    // Voucher 1, 2, 3 and 4, each with its lines and five closing lines.
    ASSERT_EQ(rows.size(), 4u * 2 + 4 * 5);
    const QString rule10(10, '=');
    EXPECT_EQ(Column(rows, 0).mid(0, 7), (QStringList{"1", "1", "", "", rule10, "", rule10}));
    // The grid prefixes the number ("jL0007"), whereas the preview's record set keeps the stored
    // class letter ("B0007"). The 100.004 debit shows as 100.00.
    EXPECT_EQ(CheckListCells(rows[7]),
              (QStringList{"2", "jL0007", kDate, "Fuel -diesel, r]s g+M c-11_", "100.00", "0.00"}));
    EXPECT_EQ(CheckListCell(rows[8], 3), "Bank one -paid, r]s g+M c-11_");
    EXPECT_EQ(CheckListCell(rows[9], 3), "-fuel bill_");
    EXPECT_EQ(CheckListCell(rows[10], 3), QStringLiteral(u"e\u00DAQmfgL lbPsf]M Ram Kumar"));
    // Rule rows use widths 10, 10, 20, 69, 20 and 20.
    EXPECT_EQ(CheckListCells(rows[11]),
              (QStringList{rule10, rule10, QString(20, '='), QString(69, '='), QString(20, '='),
                           QString(20, '=')}));
    EXPECT_EQ(CheckListCells(rows[12]),
              (QStringList{"", "", "", "           hDdf /sdM ", "100.00", "100.00"}));
    EXPECT_EQ(CheckListCell(rows[14], 1), "P0003");
    EXPECT_EQ(CheckListCell(rows[14], 3), "Cash -fee_");
    EXPECT_EQ(CheckListCell(rows[21], 1), "S0001");
    EXPECT_EQ(CheckListCell(rows[21], 3), "Cash -5, kg, 12.5 sf b/n] _");
    // The last voucher's total label has one blank more.
    EXPECT_EQ(CheckListCell(rows.back(), 0), rule10);
    EXPECT_EQ(CheckListCell(rows[rows.size() - 2], 3), "            hDdf /sdM ");

    // Totals: bold, and red only where the "0.00" totals differ (voucher 3: 50.00 and 40.00).
    ReportModel model(12);
    model.SetColumns(CheckListColumns());
    // The rows are wrapped with the current fiscal year, which the model needs to name a row's
    // voucher as a target.
    model.SetRows(std::make_shared<const CheckListRows>(rows, office.session().CurrentFyear));
    for (int r = 0; r < model.rowCount(); ++r) {
        const QModelIndex cell = model.index(r, 4);
        const bool total = rows[r].Kind == CheckLineKind::Total;
        EXPECT_EQ(model.data(cell, Qt::FontRole).value<QFont>().bold(), total) << r;
        const bool red = model.data(cell, Qt::ForegroundRole).value<QBrush>().color() == Qt::red;
        // Total rows carry voucher number 0. Only voucher 3's total has 50.00 against 40.00; the
        // others are 10.00, 100.00 and 62.50 on both sides.
        EXPECT_EQ(red, total && rows[r].VoucherNo == 0 && CheckListCell(rows[r], 4) == "50.00")
            << r;
    }
    // Row 7 is a voucher line, so it targets voucher 2. Row 12 is a total row and targets nothing.
    EXPECT_EQ(model.Rows().Target(7), VoucherTarget(2, office.session().CurrentFyear));
    EXPECT_EQ(model.Rows().Target(12), RowTarget{});

    // The preview's record set: the stored class letter, the longer rules.
    const ReportRecordSet records = CheckListRecords(rows);
    ASSERT_EQ(records.RowCount(), int(rows.size()));
    EXPECT_EQ(records.Value(7, "Voucher"), "B0007");
    // Rule rows in the record set are longer than in the grid: 16 dots, and 25 '=' instead of 20.
    EXPECT_EQ(records.Value(11, "Voucher"), QString(16, '.'));
    EXPECT_EQ(records.Value(11, "Debit"), QString(25, '='));
    EXPECT_EQ(records.Value(12, "AcName"), "           hDdf /sdM ");
    EXPECT_EQ(records.Value(12, "Credit"), "100.00");
}

TEST(CheckList, FiltersByDatesTypeAndPaidToPrefix)
{
    OfficeFixture office;
    JournalBook book(office);
    WriteBook(book);

    struct Case {
        CheckListFilter filter;
        QList<int> vouchers;
    };
    // The second case shows that an empty type lists every type, as kAllTypes does; ending at
    // kDate drops voucher 1.
    const Case cases[] = {
        {kWholeYear, {1, 2, 3, 4}},
        {{kBookDate, kDate, {}, {}}, {2, 3, 4}},
        {{kLater, kDate, kAllTypes, {}}, {}}, // a range that ends before it starts
        {{kBookDate, kLater, "Journal-B", {}}, {2}},
        {{kBookDate, kLater, kAllTypes, "Ram"}, {2}}, // begins with, not contains
        {{kBookDate, kLater, kAllTypes, "ram"}, {}},  // letter case counts
        {{kBookDate, kLater, kAllTypes, "R%"}, {}},   // "%" is a letter
    };
    for (const Case& c : cases) {
        QList<int> vouchers;
        // Rows with voucher number 0, the closing lines, are skipped, and each voucher is kept
        // once, in order of appearance.
        for (const CheckListRow& row :
             ReadCheckList(office.Db(), {office.session().CurrentFyear, c.filter}))
            if (row.VoucherNo && !vouchers.contains(row.VoucherNo))
                vouchers << row.VoucherNo;
        EXPECT_EQ(vouchers, c.vouchers)
            << c.filter.Vtype.toStdString() << " " << c.filter.PaidToPrefix.toStdString();
    }
    // The type list includes the opening voucher's type even though the check list never shows
    // that voucher.
    EXPECT_EQ(MasterVoucherTypes(office.Db()),
              (QStringList{"Journal-A", "Journal-B", "Opening Balance", "Sales"}));
}

TEST(CheckList, WindowShowsExportsAndOpensTheVoucherOfItsType)
{
    OfficeFixture office;
    JournalBook book(office);
    WriteBook(book);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterVouchersForTests);
    auto* w = windows.Open<CheckListWindow>(Command::VoucherBalanceCheck, "CheckList");
    ASSERT_NE(w, nullptr);
    // The dates of the whole table, the opening voucher's and the next year's included.
    EXPECT_EQ(w->txtdate->Date(), kBookDate);
    EXPECT_EQ(w->txtdate1->Date(), kLater);
    // Export stays disabled until a list has been shown.
    EXPECT_FALSE(w->CmdExport->isEnabled());

    w->TxtSearch->setText("Hari");
    // "Hari" limits the list to voucher 3.
    w->CmdStart_Click();
    EXPECT_TRUE(w->CmdExport->isEnabled());
    const QString rule = QString(10, '=') + "\t" + QString(10, '=') + "\t" + QString(20, '=') +
                         "\t" + QString(69, '=') + "\t" + QString(20, '=') + "\t" +
                         QString(20, '=');
    // Lines end in "\r\n" except the final rule. After the captions come voucher 3's two lines,
    // its remarks line, its paid-to line, a rule, the total 50.00 and 40.00, and a last rule.
    EXPECT_EQ(w->Exported().Text(),
              CheckListCaptions().join("\t") + "\r\n" + "3\tP0003\t" + kDate +
                  "\tCash -fee_\t50.00\t0.00\r\n" + "3\tP0003\t" + kDate +
                  "\tFees -fee_\t0.00\t40.00\r\n" + "\t\t\t-short_\t\t\r\n" +
                  QStringLiteral(u"\t\t\te\u00DAQmfgL lbPsf]M Hari Ram\t\t\r\n") + rule +
                  "\r\n\t\t\t            hDdf /sdM \t50.00\t40.00\r\n" + rule);

    // A change of type empties the list; the preview still prints the last "Show".
    w->TxtVType_Click();
    EXPECT_EQ(w->Model()->rowCount(), 0);

    // Opening: recording windows stand in for the journal and inventory windows.
    std::vector<std::pair<QString, VoucherOpenRequest>> opened;
    // Each window name gets its voucher types and a command that records the window and the
    // request instead of opening anything.
    for (const auto& [window, types] : {std::pair{kJournalWindowName, kJournalWindowTypes},
                                        std::pair{kInventoryWindow, kInventoryTypes}}) {
        RegisterVoucherTypes(window, types);
        RegisterCommand(OpenVoucherCommand(window),
                        [&opened, window](WindowHost&, const CommandArgs& args) {
                            opened.push_back({window, OpenVoucherRequest(args)});
                        });
    }
    w->TxtSearch->clear();
    w->CmdStart_Click();
    // This returns the first row whose code is the given voucher number, or -1.
    auto rowOf = [&](int voucherNo) {
        for (int r = 0; r < w->Model()->rowCount(); ++r)
            if (w->Model()->Rows().Code(r) == voucherNo)
                return r;
        return -1;
    };
    prompt.Shown.clear();
    // This row is three below the sale's first line, a narration line. Opening it asks nothing and
    // opens nothing.
    w->OpenRow(rowOf(4) + 3); // the sale's narration line
    EXPECT_TRUE(prompt.Shown.isEmpty());
    EXPECT_TRUE(opened.empty());

    // Answers are used in order: No for voucher 2, then Yes for the selected row, voucher 4 and
    // voucher 1.
    prompt.Answers = {false, true, true, true};
    w->OpenRow(rowOf(2)); // answered No
    EXPECT_TRUE(opened.empty());
    // Voucher 2's row, left selected by the refused open, is opened this time; it becomes the
    // first request.
    w->OpenSelectedRow();
    w->OpenRow(rowOf(4));
    w->OpenRow(rowOf(1));
    EXPECT_EQ(prompt.Shown, QStringList(4, kOpenVoucherQuestion));
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].first, kJournalWindowName);
    // The request names voucher 2 of this year with its type, Journal-B.
    EXPECT_EQ(opened[0].second, (VoucherOpenRequest{2, B::kThisYear, "Journal-B", false}));
    // The sale's type, Sales, sends it to the inventory window.
    EXPECT_EQ(opened[1].first, kInventoryWindow);
    EXPECT_EQ(opened[1].second.VoucherNo, 4);
    // Number 1 opens like any other voucher.
    EXPECT_EQ(opened[2].second.VoucherNo, 1);
    // Opening from the check list sets the session's voucher open mode to kFinalTransMode.
    EXPECT_EQ(office.session().VoucherOpenMode, kFinalTransMode);
    // The inventory registration is removed and the voucher commands registered again, so the
    // recording commands that hold this test's local list do not stay registered.
    UnregisterVoucherTypes(kInventoryWindow);
    UnregisterCommand(OpenVoucherCommand(kInventoryWindow));
    RegisterVouchersCommands();
}

TEST(CheckList, PreviewPlacesTheHeadingAndTheLines)
{
    OfficeFixture office;
    JournalBook book(office);
    WriteBook(book);
    // With the "Hari" prefix only voucher 3 is paged, on one page.
    const CheckListFilter filter{kBookDate, kLater, kAllTypes, "Hari"};
    // The year text given here is printed inside the filter label.
    ReportLayout layout = CheckListLayout(filter, "2081/82");
    ApplyLayoutRecipe(layout, {"Office", "Street", "01-55"});
    const PagedReport report =
        PageReport(layout, CheckListRecords(ReadCheckList(office.Db(), {B::kThisYear, filter})));

    ASSERT_EQ(report.PageCount(), 1);
    const PlacedPage& page = report.Pages[0];
    EXPECT_EQ(page.Texts("lblcomname"), QStringList{"Office"});
    EXPECT_EQ(page.Texts("lblcomm"), QStringList{"Street"});
    EXPECT_EQ(page.Texts("LblDate"), QStringList{"ldltM " + kBookDate + " b]lv " + kLater});
    EXPECT_EQ(page.Texts("LblFilter"), QStringList{"lkmN^/M Hari -cf=a=2081/82_"});
    EXPECT_TRUE(page.Texts("Text1").isEmpty()); // the voucher number stays hidden
    // Voucher 3's seven rows are two lines, two narration lines, a dotted rule, a blank total and
    // a dotted rule.
    EXPECT_EQ(page.Texts("Text2"),
              (QStringList{"A0003", "A0003", "", "", QString(16, '.'), "", QString(16, '.')}));
    EXPECT_EQ(page.Texts("Text4")[5], "            hDdf /sdM ");
    // The debit column shows 50.00 and 0.00 on the lines and 50.00 on the total between the two
    // rules.
    EXPECT_EQ(page.Texts("Text5"),
              (QStringList{"50.00", "0.00", "", "", QString(25, '='), "50.00", QString(25, '=')}));
    EXPECT_EQ(page.Texts("LblPage"), QStringList{"Page 1"});
    const auto header = page.Named("Label4");
    const auto detail = page.Named("Text4");
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(header[0]->Rect.left(), detail[0]->Rect.left()); // captions over their columns
    EXPECT_LT(header[0]->Rect.bottom(), detail[0]->Rect.top());
}
