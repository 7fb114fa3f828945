// Which font draws what: English captions, headings and Latin figures in the program's ordinary
// font, legacy texts in the legacy font, in every registered window, the frame and every
// printed layout.
#include "accounts/OpeningBalances.h"
#include "admin/VendorListing.h"
#include "inventory/InventoryPrintLayouts.h"
#include "inventory/ItemStatementLayouts.h"
#include "inventory/PurchaseOrderPrint.h"
#include "inventory/StockOutLayout.h"
#include "inventory/StockPrint.h"
#include "layout/LayoutBand.h"
#include "layout/LayoutRecipe.h"
#include "layout/ReportLayout.h"
#include "reports/AccountBalanceReport.h"
#include "reports/FinalAccounts.h"
#include "reports/FinalReportLayouts.h"
#include "reports/PeriodicLayouts.h"
#include "reports/StatementLayouts.h"
#include "shell/AppWindows.h"
#include "shell/MainPanel.h"
#include "support/OfficeFixture.h"
#include "support/RecordingPrompt.h"
#include "support/WindowHarness.h"
#include "text/LegacyText.h"
#include "text/TextScript.h"
#include "vouchers/BillReportsLayout.h"
#include "vouchers/CheckListLayout.h"
#include "vouchers/ChequePrint.h"
#include "vouchers/OrderSlip.h"
#include "vouchers/VoucherPrintLayout.h"
#include "widgets/ColumnScripts.h"
#include "widgets/MarkedLabel.h"
#include "widgets/WindowRegistry.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString kPhone = QStringLiteral("041-520000");
const QString kUnit = QStringLiteral("lsnf]");    // the unit "kilo"
const QString kCash = QStringLiteral("gub vftf"); // the cash account

// Texts as the windows and prints show them. An entry that ends in a blank is a caption that a
// value follows: it matches the texts that begin with it.
const QStringList kLatinTexts = {
    // Grid headings of the journal, inventory and purchase-order windows, and of fiscal years.
    "SN", "CODE", "PARTICULARS", "NARRATION", "CareOf", "BILLNO", "CBILLN", "DEBIT", "CREDIT",
    "ClaimR", "Remarks", "BillNo", "Unit", "Qty", "Rate", "Description", "Amount", "fyear",
    // The budget and period report windows' English captions, and the printing date.
    "Dated From", "Dated To", "Stock Only", "Upto Date", "Sort by", "Total:", "Accode", "SortNo",
    "Ledger", "SubLedger", "Code", "%D",
    // The account line under the inventory entry row, figures typed in Latin boxes, the
    // office's telephone and the page numbers of the list reports.
    "A/C: ", "500.50", kPhone, "Page %p", "%p", "User",
    // The program's line at the foot of the final reports.
    "Vessa Jux: Nepali Accounting Software.", "Vessa Jux: Accounting Software.",
    // The statements: captions of their windows, headings of the reference statement before
    // its first Show, and the English lines of their prints.
    "Select A/C Name", "Beginning Date", "Ending Date", "Bill Details", "Main Account",
    "Account Name", "With Account", "A/C Group", "Search:", "Source Accounts", "Selected A/C Name",
    "With Remarks", "Selected Period Only", "Starting Date", "Send to Excel", "Begining Date",
    "&Print Preview", "VNO", "Particulars", "VType", "Debit", "Credit", "Balance", "Status",
    "VessaJux: Nepali Accounting Software", "Source Account Statement",
    "Report Status:", "Balance Status:", "Computer generated requires no signature.",
    "Reference Account Statement", "Grand Total"};
const QStringList kLegacyTexts = {LegacyRupeeMark,
                                  QString::fromUtf8("\u20AC "),
                                  "cf=j=M ",
                                  "ldltM ",
                                  "rfnÚ cfly{s jif{M ",
                                  "cf=a=",
                                  "ldlt b]lv",
                                  "ldlt ;Dd",
                                  "c=Nof= -*]=_",
                                  kUnit,
                                  kCash,
                                  "hg{n ef}r/",
                                  "hDdf",
                                  "ah]^ zLif{s",
                                  "k|ltj]bg",
                                  "/sd ?=",
                                  "df}Hbft ?=",
                                  "tof/ ug{]",
                                  "l;=g+=",
                                  "ljj/)f",
                                  "k]h %p",
                                  "k]h",
                                  "k]h g+= %p",
                                  "s'n hDdf",
                                  "hDdf /sdM",
                                  "c=Nof= ;f/]sf]",
                                  "hl/dfgf ljj/)fM",
                                  "klxnf] ls:tf",
                                  "rf}yf]b]lv dfly"};
// Columns under English headings hold Latin figures, but for these.
const QStringList kLegacyColumns = {"PARTICULARS", "NARRATION", "Remarks",
                                    "Description", "Unit",      "fyear"};

bool Matches(const QString& text, const QStringList& table)
{
    for (const QString& entry : table)
        if (entry.endsWith(' ') ? text.startsWith(entry) : text == entry)
            return true;
    return false;
}

QString Described(TextScript script)
{
    return script == TextScript::Legacy ? "the legacy font" : "a Latin font";
}

// Collects the texts drawn in the wrong script.
struct FontCheck {
    QStringList Faults;

    void Text(const QString& where, const QString& text, TextScript script)
    {
        if (text.isEmpty())
            return;
        if (script == TextScript::Legacy && Matches(text, kLatinTexts))
            Faults << QString("%1: \"%2\" in the legacy font").arg(where, text);
        if (script == TextScript::Latin && Matches(text, kLegacyTexts))
            Faults << QString("%1: legacy \"%2\" in a Latin font").arg(where, text);
    }
    void Text(const QString& where, const QString& text, const QFont& font)
    {
        Text(where, text, ScriptOf(font));
    }
    void Is(const QString& where, TextScript expected, TextScript actual)
    {
        if (expected != actual)
            Faults << QString("%1 in %2").arg(where, Described(actual));
    }

    void Grid(const QString& where, QTreeWidget* grid)
    {
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QString heading = grid->headerItem()->text(c);
            Text(where + " heading", heading, grid->header()->font());
            if (Matches(heading, kLatinTexts))
                Is(QString("%1 column %2").arg(where, heading),
                   kLegacyColumns.contains(heading) ? TextScript::Legacy : TextScript::Latin,
                   ScriptOf(CellFont(grid, c)));
            for (int r = 0; r < grid->topLevelItemCount(); ++r)
                Text(where, grid->topLevelItem(r)->text(c), CellFont(grid, c));
        }
    }

    // A grid over a model: each cell in the font its model gives, or the view's column font.
    void Table(const QString& where, QTableView* grid)
    {
        const QAbstractItemModel* model = grid->model();
        if (!model)
            return;
        auto fontOf = [&](const QVariant& font, const QFont& otherwise) {
            return font.canConvert<QFont>() ? font.value<QFont>() : otherwise;
        };
        for (int c = 0; c < model->columnCount(); ++c) {
            const QString heading = model->headerData(c, Qt::Horizontal).toString();
            Text(where + " heading", heading,
                 fontOf(model->headerData(c, Qt::Horizontal, Qt::FontRole),
                        grid->horizontalHeader()->font()));
            for (int r = 0; r < model->rowCount(); ++r) {
                const QModelIndex cell = model->index(r, c);
                Text(where, cell.data().toString(),
                     fontOf(cell.data(Qt::FontRole), CellFont(grid, c)));
            }
        }
    }

    void Window(const QString& name, QWidget* window)
    {
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* w : widgets) {
            const QString where = name + "/" + w->objectName();
            if (auto* label = qobject_cast<QLabel*>(w))
                Text(where, label->text(), label->font());
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                Text(where, button->text(), button->font());
            else if (auto* box = qobject_cast<QLineEdit*>(w))
                Text(where, box->text(), box->font());
            else if (auto* group = qobject_cast<QGroupBox*>(w))
                Text(where, group->title(), group->font());
            else if (auto* combo = qobject_cast<QComboBox*>(w))
                for (int i = 0; i < combo->count(); ++i)
                    Text(where, combo->itemText(i), combo->font());
            else if (auto* list = qobject_cast<QListWidget*>(w))
                for (int i = 0; i < list->count(); ++i)
                    Text(where, list->item(i)->text(), list->font());
            else if (auto* grid = qobject_cast<QTreeWidget*>(w))
                Grid(where, grid);
            else if (auto* table = qobject_cast<QTableView*>(w))
                Table(where, table);
        }
    }

    void Layout(const ReportLayout& layout)
    {
        for (const LayoutBand& band : layout.Bands())
            for (const LayoutItem& item : band.Items)
                Text(layout.Name + "/" + item.Name, item.Text, ScriptOfFamily(item.Font.Family));
    }
};

// Puts the texts that appear only while working into a window: a balance, an account line,
// units.
void ShowWorkingTexts(const QString& name, QWidget* window)
{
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
    if (name == "Journal" || name == "Journal1")
        set("lblbudget", LegacyRupeeMark + "500.50");
    if (name == "Journal1")
        set("TxtDName", "A/C: " + kCash);
    if (name == "Journal1" || name == "PO") {
        set("txtUnit", kUnit);
        set("Lstitem", kUnit);
    }
    if (name == "LedgerAc")
        for (const char* control : {"txtbigunit", "txtSmallUnit", "cmBbigunit", "CmbSmallUnit"})
            set(control, kUnit);
}

std::vector<ReportLayout> ProgramLayouts(const Session& session)
{
    ItemStatement statement;
    statement.ItemName = "rfdn";
    statement.BigUnit = kUnit;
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
        TwoSidedLayout(TwoSidedSheet::ProfitLoss),
        TwoSidedLayout(TwoSidedSheet::FinalAccounts),
        OpeningBalLayout()};
    for (ReportLayout& layout : layouts)
        ApplyLayoutRecipe(layout, {session.OfficeName, session.OfficeAddress, session.OfficePhone});
    FillOpeningBalLabels(layouts.back(), session, {}, session.WorkingDate, false);
    return layouts;
}

} // namespace

TEST(WindowFonts, EveryWindowDrawsEnglishInALatinFontAndLegacyTextInTheLegacyFont)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterProgram);
    windows.LoadFrame();
    FontCheck check;
    check.Window("status bar", windows.frame.statusBar());
    check.Window("banner", windows.FindWindow("Office"));
    check.Window("main panel", windows.frame.Panel());
    // One at a time: a voucher window closes the others.
    for (const WindowEntry& entry : RegisteredWindows()) {
        QWidget* window = windows.Open(entry.Command, entry.ObjectName);
        ASSERT_NE(window, nullptr) << entry.ObjectName.toStdString();
        ShowWorkingTexts(entry.ObjectName, window);
        check.Window(entry.ObjectName, window);
    }
    EXPECT_TRUE(check.Faults.isEmpty()) << check.Faults.join('\n').toStdString();
    EXPECT_TRUE(prompt.Shown.isEmpty()) << prompt.Shown.join('|').toStdString();
}

TEST(WindowFonts, UnitBoxesAndListsDrawUnitsInTheLegacyFont)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    RecordingPrompt prompt;
    WindowHarness windows(office.session(), RegisterProgram);
    windows.LoadFrame();
    const std::vector<std::pair<QString, QStringList>> unitControls = {
        {"LedgerAc",
         {"txtbigunit", "txtSmallUnit", "cmBbigunit", "CmbSmallUnit", "lblAd1", "lblAd2"}},
        {"Journal1", {"txtUnit", "Lstitem"}},
        {"PO", {"txtUnit", "Lstitem"}}};
    FontCheck check;
    for (const auto& [name, controls] : unitControls) {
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
            check.Is(name + "/" + control, TextScript::Legacy, ScriptOf(c->font()));
        }
        if (auto* grid = window->findChild<QTreeWidget*>("DataGrid1"))
            check.Grid(name + "/DataGrid1", grid);
    }
    EXPECT_TRUE(check.Faults.isEmpty()) << check.Faults.join('\n').toStdString();
}

TEST(WindowFonts, EveryLayoutPrintsEnglishAndTheTelephoneInALatinFont)
{
    OfficeFixture office(OfficeFixture::Contents::WorkingOffice);
    Session& s = office.session();
    s.OfficeName = "sfof{no";
    s.OfficeAddress = "sf7df*f}+";
    s.OfficePhone = kPhone;
    FontCheck check;
    for (const ReportLayout& layout : ProgramLayouts(s))
        check.Layout(layout);
    EXPECT_TRUE(check.Faults.isEmpty()) << check.Faults.join('\n').toStdString();
}
