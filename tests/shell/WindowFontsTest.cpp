// Which font draws what: English captions, headings and Latin figures in the program's ordinary
// font, legacy texts in the legacy font, in every registered window with the data of a small
// office (its report shown and printed, its lists filled, each voucher loaded), the frame and
// every printed layout.
#include "accounts/OpeningBalances.h"
#include "admin/VendorListing.h"
#include "admin/windows/VendorListingWindow.h"
#include "bills/BillLayouts.h"
#include "inventory/InventoryPrintLayouts.h"
#include "inventory/ItemStatementLayouts.h"
#include "inventory/PurchaseOrderPrint.h"
#include "inventory/StockOutLayout.h"
#include "inventory/StockPrint.h"
#include "inventory/windows/InventoryVoucherWindow.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutRecipe.h"
#include "layout/PagedReport.h"
#include "layout/ReportLayout.h"
#include "loans/LoanReportLayouts.h"
#include "loans/windows/LoansWindows.h"
#include "reports/AccountBalanceReport.h"
#include "reports/CashBookLayouts.h"
#include "reports/FinalAccounts.h"
#include "reports/FinalReportLayouts.h"
#include "reports/PeriodicLayouts.h"
#include "reports/StatementLayouts.h"
#include "reports/windows/LedgerStatementWindow.h"
#include "shell/AppWindows.h"
#include "shell/FontSweep.h"
#include "shell/MainPanel.h"
#include "shell/SweepBook.h"
#include "shell/SweepWindows.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "text/LegacyText.h"
#include "text/TextScript.h"
#include "vouchers/BillReportsLayout.h"
#include "vouchers/CheckListLayout.h"
#include "vouchers/ChequePrint.h"
#include "vouchers/ClaimSettlement.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/OrderSlip.h"
#include "vouchers/VoucherKinds.h"
#include "vouchers/VoucherPrintLayout.h"
#include "vouchers/windows/ChequePrintWindow.h"
#include "vouchers/windows/JournalWindow.h"
#include "vouchers/windows/PickerTip.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/MarkedLabel.h"
#include "widgets/ReportWindow.h"
#include "widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// The test of the layouts sets this as the office's phone, so that every layout's header carries a
// text of Latin digits and a hyphen, which must print in a Latin font.
const QString kPhone = QStringLiteral("041-520000");
// It is registered with the sweep as legacy data and typed into the unit boxes and lists, so a
// unit control drawn in the ordinary font shows up as a fault.
const QString kUnit = QStringLiteral("lsnf]");    // the unit "kilo"
// Journal1 gets it after an English "A/C: " prefix, and the journal test types its first two
// characters to fill the account picker's list.
const QString kCash = QStringLiteral("gub vftf"); // the cash account

// Puts the texts that appear only while working into a window: a balance, an account line,
// units.
void ShowWorkingTexts(const QString& name, QWidget* window)
{
    // A failed ASSERT_NE leaves only this lambda, not ShowWorkingTexts, so the next control is
    // still set. A control of a type not listed fails the test with its name.
    auto set = [&](const char* control, const QString& text) {
        QWidget* c = window->findChild<QWidget*>(control);
        ASSERT_NE(c, nullptr) << control;
        if (auto* marked = dynamic_cast<MarkedLabel*>(c))
            marked->setText(text);
        else if (auto* label = qobject_cast<QLabel*>(c))
            label->setText(text);
        else if (auto* box = qobject_cast<QLineEdit*>(c))
            box->setText(text);
        else if (auto* list = qobject_cast<QListWidget*>(c))
            list->addItem(text);
        else
            FAIL() << control;
    };
    // A legacy rupee mark followed by Latin figures puts both scripts into one label.
    if (name == "Journal" || name == "Journal1")
        set("lblbudget", LegacyRupeeMark + "500.50");
    if (name == "Journal1")
        set("TxtDName", "A/C: " + kCash);
    // Both the entry box and the item list get the unit, so both controls are drawn with a legacy
    // text in them.
    if (name == "Journal1" || name == "PO") {
        set("txtUnit", kUnit);
        set("Lstitem", kUnit);
    }
    // These four are the unit controls of the ledger window; the units test checks their fonts
    // directly, together with two more labels.
    if (name == "LedgerAc")
        for (const char* control : {"txtbigunit", "txtSmallUnit", "cmBbigunit", "CmbSmallUnit"})
            set(control, kUnit);
}

// One ReportLayout for each printed form of the program. A few forms appear more than once, for
// their variants: two voucher kinds, two two-sided sheets and three bill ledger views.
std::vector<ReportLayout> ProgramLayouts(const Session& session)
{
    // The item name is a legacy text and the big unit is kUnit. The amount and quantity statements
    // both print this one statement.
    ItemStatement statement;
    statement.ItemName = "rfdn";
    statement.BigUnit = kUnit;
    // OpeningBalLayout must stay last, because the labels are filled on layouts.back() further
    // down.
    std::vector<ReportLayout> layouts = {
        VoucherPrintLayout(VoucherLayoutKind::Pelq),
        VoucherPrintLayout(VoucherLayoutKind::Olvenor),
        MReportLayout(),
        ComparisionsLayout(),
        MonthlyReportLayout(),
        PReportsLayout(),
        CheckListLayout({"2081\u00F704\u00F701", "2082\u00F703\u00F732", "Journal-A", {}},
                        session.CurrentFyearText),
        BillReportsLayout(),
        ChequeLayout({}),
        AdOrderLayout(),
        InventoryVoucherLayout(),
        GoodsReceiptLayout(),
        PurchaseOrderLayout(),
        StockPrintLayout("df}Hbft", session.WorkingDate, true),
        StockOutLayout(session.CurrentFyearFrom, session.CurrentFyearTo),
        AmountStatementLayout(statement, session.CurrentFyearFrom, session.CurrentFyearTo),
        QuantityStatementLayout(statement, session.CurrentFyearFrom, session.CurrentFyearTo),
        VendorListingLayout(session.CurrentFyearText, session.WorkingDate),
        FReportsLayout(),
        FReportBSLayout(),
        AcLedger1Layout(),
        BalanceRunningLayout(session.WorkingDate),
        SSTReport1Layout(),
        RSTReportLayout(),
        GLedgerLayout(),
        AcLedgerLayout(session.WorkingDate),
        AcBalLayout(session.WorkingDate),
        AcBalanceLayout(),
        MainReportLayout(),
        AccountsBalanceLayout(session.WorkingDate),
        BankCashLayout(),
        CashbankLayout(session.WorkingDate),
        DayBookLayout(),
        TwoSidedLayout(TwoSidedSheet::ProfitLoss),
        TwoSidedLayout(TwoSidedSheet::FinalAccounts),
        BillLedgerLayout(BillLedgerView::Received),
        BillLedgerLayout(BillLedgerView::NotReceived),
        BillLedgerLayout(BillLedgerView::Issued),
        BillStatementLayout(),
        LoanStateLayout(),
        LoanDrRLayout(),
        LoanDueRLayout(),
        OpeningBalLayout()};
    // Every layout is given the session's office name, address and phone through its recipe, so
    // each one prints the texts that the layout test sets.
    for (ReportLayout& layout : layouts)
        ApplyLayoutRecipe(layout, {session.OfficeName, session.OfficeAddress, session.OfficePhone});
    // This fills the labels of OpeningBalLayout only, and it relies on that layout being at the
    // back of the list.
    FillOpeningBalLabels(layouts.back(), session, {}, session.WorkingDate, false);
    return layouts;
}

// A working office with the sweep's book, a frame loaded on it, and a sweep that knows the
// book's texts.
struct SweptOffice {
    // The members are built in the order they are declared, and the frame is loaded here, after
    // all of them. So the book is already written when the frame loads its data.
    SweptOffice()
    {
        windows.LoadFrame();
        // The sweep is told which texts of the book are Latin and which are legacy, so it can
        // judge the font each known text is drawn in.
        sweep.AddData(TextScript::Latin, book.Latin);
        sweep.AddData(TextScript::Legacy, book.Legacy);
    }
    OfficeFixture office{OfficeFixture::Contents::WorkingOffice};
    // It is written from the office, so the office has to be declared before it.
    const SweepBook book = WriteSweepBook(office);
    // Each test ends by expecting its Shown list to be empty, that is, no prompt appeared while
    // the windows were worked.
    RecordingPrompt prompt;
    // It loads windows on office.session(), so office must come before this member.
    WindowHarness windows{office.session(), RegisterProgram};
    FontSweep sweep;
};

// What the window hands the spreadsheet; none for a window that exports nothing.
std::optional<ExportTable> ExportOf(QWidget* window)
{
    // Only these four window types hand over a table. Every other window gives nullopt, and the
    // export test skips it.
    if (auto* report = dynamic_cast<ReportWindow*>(window))
        return report->Exported();
    if (auto* cheques = dynamic_cast<ChequePrintWindow*>(window))
        return cheques->Exported();
    if (auto* vendors = dynamic_cast<VendorListingWindow*>(window))
        return vendors->Exported();
    if (auto* ledger = dynamic_cast<LedgerStatementWindow*>(window))
        return ledger->Exported();
    return std::nullopt;
}

} // namespace

// Every registered window with the book's data: a report shown, a list filled, its pop-up
// lists opened; then every voucher of the book loaded in its window.
TEST(WindowFonts, EveryWindowDrawsItsTextsAndDataInTheFontsOfTheirScripts)
{
    SweptOffice s;
    // The legacy references are added for these two windows only, not as data for the whole sweep.
    for (const char* window : {"CheckList", "VnoSearch"})
        s.sweep.AddWindowData(window, TextScript::Legacy, s.book.UnspelledReferences);
    // The frame's own parts are swept once, before any registered window opens.
    s.sweep.StatusBar("status bar", s.windows.frame.statusBar());
    s.sweep.Window("banner", s.windows.FindWindow("Office"));
    s.sweep.Window("main panel", s.windows.frame.Panel());
    // OpenWithData appends here every window it opened without data; at the end the list must be
    // empty.
    QStringList empty;
    // One at a time: a voucher window closes the others.
    for (const WindowEntry& entry : RegisteredWindows()) {
        QWidget* window = OpenWithData(s.windows, entry, s.book, empty);
        ASSERT_NE(window, nullptr) << entry.ObjectName.toStdString();
        // The working texts are set before the pop-ups open and before the sweep, so they are
        // drawn when the window is checked.
        ShowWorkingTexts(entry.ObjectName, window);
        OpenPopups(window);
        s.sweep.Window(entry.ObjectName, window);
        // The status bar is swept again after each window, because the text it shows then comes
        // from that window.
        s.sweep.StatusBar(entry.ObjectName + " status bar", s.windows.frame.statusBar());
        // Only a window for which PrintShown gives a report is checked in print as well.
        if (const auto printed = PrintShown(window))
            s.sweep.Printed(entry.ObjectName + " print", *printed);
    }
    // Each voucher of the book is opened through FinalTransOpen, in the current fiscal year. Its
    // window is then found by the route that RouteFinalTrans gives for the same voucher and year.
    for (const auto& [voucherNo, vtype] : s.book.Vouchers) {
        const QString where = QString("voucher %1 (%2)").arg(voucherNo).arg(vtype);
        const int fyear = s.office.session().CurrentFyear;
        const InputCheck opened =
            FinalTransOpen(s.office.session(), s.windows.frame, voucherNo, fyear);
        ASSERT_TRUE(opened.Passed()) << where.toStdString() << opened.Message.toStdString();
        QWidget* window = s.windows.FindWindow(
            RouteFinalTrans(s.office.session(), voucherNo, fyear).Route.Window);
        ASSERT_NE(window, nullptr) << where.toStdString();
        // A voucher window that shows no rows is recorded as shown without data, and the sweep
        // goes on.
        if (RowsShown(window) == 0)
            empty << where;
        OpenPopups(window);
        s.sweep.Window(where + " " + window->objectName(), window);
    }
    // The loan receipt is opened in Edit mode, with the book's loan receipt number.
    RunCommand(LoanCommand::OpenReceipt, s.windows.frame,
               {.VoucherNo = s.book.LoanReceiptNo, .Mode = "Edit"});
    s.sweep.Window("loan receipt", s.windows.FindWindow("LoanReceipt"));
    // Each fault names its text and window, one per line.
    EXPECT_TRUE(s.sweep.Faults.isEmpty()) << s.sweep.Faults.join('\n').toStdString();
    EXPECT_TRUE(empty.isEmpty()) << "shown without data: " << empty.join(", ").toStdString();
    EXPECT_TRUE(s.prompt.Shown.isEmpty()) << s.prompt.Shown.join('|').toStdString();
}

// What every window with the book's data hands the spreadsheet, cell by cell, in the fonts the
// window draws them in: a date in the ordinary font with "/", in the legacy font as stored.
TEST(WindowFonts, EveryExportWritesItsCellsInTheFontsOfTheirScripts)
{
    // Both tests build the same office, book and frame, and so are independent of each other.
    SweptOffice s;
    for (const char* window : {"CheckList", "VnoSearch"})
        s.sweep.AddWindowData(window, TextScript::Legacy, s.book.UnspelledReferences);
    // Only windows that actually handed a table are put on the exported list, which is checked for
    // the loan reports below.
    QStringList empty, exported;
    for (const WindowEntry& entry : RegisteredWindows()) {
        QWidget* window = OpenWithData(s.windows, entry, s.book, empty);
        ASSERT_NE(window, nullptr) << entry.ObjectName.toStdString();
        const std::optional<ExportTable> table = ExportOf(window);
        if (!table)
            continue;
        // A table with a single line fails here, but it is still swept.
        EXPECT_GT(table->LineCount(), 1) << entry.ObjectName.toStdString();
        // Each cell is checked against the font its column is drawn in.
        s.sweep.Exported(entry.ObjectName + "/export", *table);
        exported << entry.ObjectName;
    }
    // The loan reports whose dates are stored in columns of the ordinary font among them.
    for (const char* window : {"LoanStatement", "PaymentSchedule", "LoanInvLedger", "Aloan"})
        EXPECT_TRUE(exported.contains(window)) << window;
    EXPECT_TRUE(s.sweep.Faults.isEmpty()) << s.sweep.Faults.join('\n').toStdString();
    EXPECT_TRUE(empty.isEmpty()) << "shown without data: " << empty.join(", ").toStdString();
    EXPECT_TRUE(s.prompt.Shown.isEmpty()) << s.prompt.Shown.join('|').toStdString();
}

// The parts of the voucher windows shown only while a line is worked on, with the book's data:
// the journal's claim list and bill records for a receipt line, the item entry row of the
// inventory window with a line taken back (a click on it in the grid), and the balance tip
// beside the inventory window's account list.
TEST(WindowFonts, WhatALineWorkedOnShowsDrawsInTheFontsOfItsScripts)
{
    SweptOffice s;
    // This opens the first voucher of the book with the given type, or returns nullptr when there
    // is none; the caller's ASSERT_NE then stops the test. A failed open is only an EXPECT, so the
    // window lookup still runs.
    const auto open = [&](const QString& vtype) -> QWidget* {
        const int fyear = s.office.session().CurrentFyear;
        for (const auto& [voucherNo, type] : s.book.Vouchers)
            if (type == vtype) {
                EXPECT_TRUE(
                    FinalTransOpen(s.office.session(), s.windows.frame, voucherNo, fyear).Passed());
                return s.windows.FindWindow(
                    RouteFinalTrans(s.office.session(), voucherNo, fyear).Route.Window);
            }
        return nullptr;
    };

    // A receipt voucher opens in the journal window.
    auto* journal = qobject_cast<JournalWindow*>(open(kReceiptType));
    ASSERT_NE(journal, nullptr);
    // The claims are read for the book's expense account at the working date; the test needs at
    // least one.
    const std::vector<ClaimEntry> claims = LoadClaimVoucher(
        s.office.Db(), s.office.session(), s.book.Expense, s.office.session().WorkingDate);
    ASSERT_FALSE(claims.empty());
    // These are the legacy captions of the claim and bill frames.
    s.sweep.AddData(TextScript::Legacy, {"ef}=g+=", "ldlt", "/sd", "s}lkmot"});
    // These English captions are expected in the ordinary font.
    QStringList figures = {"Claim Received from:", "Bill Records", "From", "To", "Cancel", "Count"};
    // In each claim, columns 0 and 2 are expected in the ordinary font and columns 1 and 3 in the
    // legacy one, so every claim must have at least four columns.
    for (const ClaimEntry& claim : claims) {
        const QStringList cells = claim.Columns();
        figures << cells[0] << cells[2];
        s.sweep.AddData(TextScript::Legacy, {cells[1], cells[3]});
    }
    journal->ShowClaims(claims);
    // This must leave exactly one row in LstBill, and every cell of that row is added to the
    // figures.
    journal->OpenBillFrame({"101M110", "105"}, 10);
    ASSERT_EQ(journal->LstBill->topLevelItemCount(), 1);
    for (int c = 0; c < journal->LstBill->columnCount(); ++c)
        figures << journal->LstBill->topLevelItem(0)->text(c);
    // The account picker's list, filled by Enter on the start of an account's name.
    journal->txtParticulars->setFocus();
    // Typing the first two characters and pressing Return fills LstAc with the accounts whose
    // names start with them.
    journal->txtParticulars->setText(kCash.left(2));
    QTest::keyClick(journal->txtParticulars, Qt::Key_Return);
    ASSERT_GT(journal->LstAc->count(), 0);
    for (int row = 0; row < journal->LstAc->count(); ++row)
        s.sweep.AddData(TextScript::Legacy, {journal->LstAc->item(row)->text()});
    // These figures are registered for the journal line check only.
    s.sweep.AddWindowData("journal line", TextScript::Latin, figures);
    s.sweep.Window("journal line", journal);

    // A purchase voucher opens in the inventory window; its grid must have at least one line.
    auto* inventory = qobject_cast<InventoryVoucherWindow*>(open("Purchase"));
    ASSERT_NE(inventory, nullptr);
    ASSERT_GT(inventory->DataGrid1->topLevelItemCount(), 0);
    QTreeWidgetItem* first = inventory->DataGrid1->topLevelItem(0);
    // Emitting itemClicked runs the slots connected to that signal, just as a click would. The
    // line is taken back into the entry row, which the non-empty quantity box then confirms.
    inventory->DataGrid1->setCurrentItem(first);
    emit inventory->DataGrid1->itemClicked(first, 0);
    ASSERT_FALSE(inventory->TxtQty->text().isEmpty());
    // The particulars are a legacy text. The quantity, rate and debit are figures, expected in the
    // ordinary font.
    s.sweep.AddData(TextScript::Legacy, {inventory->txtParticulars->text()});
    s.sweep.AddWindowData(
        "inventory line", TextScript::Latin,
        {inventory->TxtQty->text(), inventory->TxtRate->text(), inventory->txtDebit->text()});
    OpenPopups(inventory);
    s.sweep.Window("inventory line", inventory);

    // The balance tip beside the account picker's list, once the selection rests.
    inventory->txtParticulars->setFocus();
    // With the text selected, typing its first two characters replaces it, so the account picker
    // opens on that start.
    inventory->txtParticulars->selectAll();
    QTest::keyClicks(inventory->txtParticulars, inventory->txtParticulars->text().left(2));
    // The tip appears only once the selection rests. This polls in steps of 50 ms and gives up
    // after 3000 ms, that is, 60 waits.
    for (int waited = 0; waited < 3000 && !inventory->Frame3->isVisible(); waited += 50)
        QTest::qWait(50);
    ASSERT_TRUE(inventory->Frame3->isVisible());
    // The tip's label must hold a text; that text is added as legacy data.
    const auto* tip = inventory->Frame3->findChild<QLabel*>("lblCap1");
    ASSERT_NE(tip, nullptr);
    ASSERT_FALSE(tip->text().isEmpty());
    s.sweep.AddData(TextScript::Legacy, {tip->text()});
    // Only lists that are visible at this moment have their rows added as legacy data.
    for (const QListWidget* list : inventory->findChildren<QListWidget*>())
        if (list->isVisible())
            for (int row = 0; row < list->count(); ++row)
                s.sweep.AddData(TextScript::Legacy, {list->item(row)->text()});
    s.sweep.Window("inventory picker tip", inventory);

    EXPECT_TRUE(s.sweep.Faults.isEmpty()) << s.sweep.Faults.join('\n').toStdString();
    EXPECT_TRUE(s.prompt.Shown.isEmpty()) << s.prompt.Shown.join('|').toStdString();
}

// A date with its stored "÷" (the legacy font's slash) is a fault in a text drawn or printed in
// the ordinary font, known to the sweep or not; with "/", or in the legacy font, it is none.
TEST(WindowFonts, AStoredDateInTheOrdinaryFontIsAFault)
{
    // The stored form uses "÷" where a date drawn in the ordinary font uses "/".
    const QString stored = QString::fromUtf8("2083\u00F708\u00F729");
    struct Case {
        QString text;
        TextScript script;
        bool fault;
    };
    // The third case is the same sentence as the first with "/", and gives no fault; the fourth is
    // the stored date in the legacy font, and gives none either.
    const Case cases[] = {
        {"Opening balances applied, dated " + stored + ".", TextScript::Latin, true},
        {stored.left(7), TextScript::Latin, true}, // a month
        {"Opening balances applied, dated 2083/08/29.", TextScript::Latin, false},
        {stored, TextScript::Legacy, false},
    };
    for (const Case& c : cases) {
        // A fresh sweep for each case keeps the faults of one case out of the count of the next.
        FontSweep sweep;
        sweep.Text("status bar", c.text, FontFor(c.script));
        PlacedItem item;
        item.Text = c.text;
        // The printed item takes the print family of the case's script, just as the drawn text
        // takes FontFor.
        item.Font.Family = PrintFamilyFor(c.script);
        PagedReport printed;
        printed.Pages.push_back({{item}});
        sweep.Printed("print", printed);
        // A faulty case gives exactly two faults, one for the status bar text and one for the
        // printed item.
        EXPECT_EQ(sweep.Faults.size(), c.fault ? 2 : 0) << c.text.toStdString() << "\n"
                                                        << sweep.Faults.join('\n').toStdString();
    }
}

TEST(WindowFonts, UnitBoxesAndListsDrawUnitsInTheLegacyFont)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterProgram);
    windows.LoadFrame();
    // The ledger window's list also includes lblAd1 and lblAd2. ShowWorkingTexts sets no text in
    // these two labels, so only their fonts are checked here.
    const std::vector<std::pair<QString, QStringList>> unitControls = {
        {"LedgerAc",
         {"txtbigunit", "txtSmallUnit", "cmBbigunit", "CmbSmallUnit", "lblAd1", "lblAd2"}},
        {"Journal1", {"txtUnit", "Lstitem"}},
        {"PO", {"txtUnit", "Lstitem"}}};
    FontSweep sweep;
    sweep.AddData(TextScript::Legacy, {kUnit, kCash});
    for (const auto& [name, controls] : unitControls) {
        // The window is looked up by its object name; if a name were registered twice, the last
        // entry would be used.
        const WindowEntry* entry = nullptr;
        for (const WindowEntry& e : RegisteredWindows())
            if (e.ObjectName == name)
                entry = &e;
        ASSERT_NE(entry, nullptr) << name.toStdString();
        QWidget* window = windows.Open(entry->Command, name);
        ASSERT_NE(window, nullptr) << name.toStdString();
        for (const QString& control : controls) {
            QWidget* c = window->findChild<QWidget*>(control);
            ASSERT_NE(c, nullptr) << control.toStdString();
            // This checks only that the control's font is the legacy one, whatever the control
            // holds.
            sweep.Is(name + "/" + control, TextScript::Legacy, c->font());
        }
        // Not every one of these windows has to have a grid.
        if (auto* grid = window->findChild<QTreeWidget*>("DataGrid1"))
            sweep.Grid(name + "/DataGrid1", grid);
    }
    EXPECT_TRUE(sweep.Faults.isEmpty()) << sweep.Faults.join('\n').toStdString();
}

TEST(WindowFonts, EveryLayoutPrintsEnglishAndTheTelephoneInALatinFont)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    // The name and address are legacy texts and the phone is Latin, so each header mixes both
    // scripts.
    s.OfficeName = "sfof{no";
    s.OfficeAddress = "sf7df*f}+";
    s.OfficePhone = kPhone;
    FontSweep sweep;
    sweep.AddData(TextScript::Legacy, {kUnit, kCash});
    // The layouts are built from this session, so every header carries the texts set above.
    for (const ReportLayout& layout : ProgramLayouts(s))
        sweep.Layout(layout);
    EXPECT_TRUE(sweep.Faults.isEmpty()) << sweep.Faults.join('\n').toStdString();
}
