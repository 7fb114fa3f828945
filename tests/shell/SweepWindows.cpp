// The sweep's windows with data: what a user types and picks in each to see the book in it.
// Controls are found by their object names, and lists are chosen from as a click does (the
// combo box's "activated").
#include "shell/SweepWindows.h"

#include "db/Session.h"
#include "loans/windows/LoansWindows.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/Commands.h"
#include "widgets/DateBox.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ReportModel.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/ReportWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <map>

namespace {

const QString kDay = QStringLiteral("2081÷04÷10");

template <typename W> W* Control(QWidget* window, const char* name)
{
    auto* control = window->findChild<W*>(name);
    EXPECT_NE(control, nullptr) << window->objectName().toStdString() << "/" << name;
    return control;
}

void Press(QWidget* window, const char* button)
{
    if (auto* b = Control<QAbstractButton>(window, button))
        b->click();
}

// Types the text into the box and presses Enter, as a name is picked from a look-up (a look-up
// that opens its list on the first Enter takes the name on the second).
void Pick(QWidget* window, const char* box, const QString& text, int enters = 1)
{
    if (auto* b = Control<QLineEdit>(window, box)) {
        b->setFocus();
        b->clear();
        QTest::keyClicks(b, text);
        for (int i = 0; i < enters; ++i)
            QTest::keyClick(b, Qt::Key_Return);
    }
}

// Chooses the entry of the list as a click does; the first entry when none is given.
void Choose(QWidget* window, const char* combo, const QString& text = {})
{
    if (auto* c = Control<QComboBox>(window, combo)) {
        const int index = text.isEmpty() ? 0 : c->findText(text);
        EXPECT_GE(index, 0) << combo << " " << text.toStdString();
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
}

void Dates(QWidget* window, const char* from, const char* to, const Session& session)
{
    if (auto* f = Control<DateBox>(window, from))
        f->SetDate(session.CurrentFyearFrom);
    if (auto* t = Control<DateBox>(window, to))
        t->SetDate(session.CurrentFyearTo);
}

struct Preparation {
    // What a user does in the opened window before its report is shown.
    std::function<void(QWidget*, WindowHarness&, const SweepBook&)> Prepare;
    // The window that then shows the data, when another: run after Prepare.
    std::function<QWidget*(WindowHarness&, const SweepBook&)> Shown = {};
};

const std::map<QString, Preparation>& Preparations()
{
    static const std::map<QString, Preparation> preparations = {
        // Statements of the cash account, the bank's source statement, the loan's statement.
        {"Statement",
         {[](QWidget* w, WindowHarness&, const SweepBook&) { Pick(w, "TxtSearch", "gub"); }}},
        {"SStatement", {[](QWidget* w, WindowHarness&, const SweepBook& b) {
             Pick(w, "TxtSearch", b.BankName.left(3));
         }}},
        // The supplier's reference statement, line by line.
        {"RStatement", {[](QWidget* w, WindowHarness&, const SweepBook& b) {
             Press(w, "Option2");
             Pick(w, "TxtSearch", b.SupplierName.left(4), 2);
         }}},
        {"LoanStatement", {[](QWidget* w, WindowHarness&, const SweepBook& b) {
             Pick(w, "TxtSearch", b.LoanName.left(3));
         }}},
        // The summary of the cash sub-ledger, as the final reports hand it over.
        {"LedgerDetails", {[](QWidget*, WindowHarness& windows, const SweepBook& b) {
             RunCommand(Command::AccountsSummary, windows.frame,
                        {.Caller = "Final", .Account = QString::number(b.CashSubLedger)});
         }}},
        // The first group whose accounts the statement can take.
        {"GStatement", {[](QWidget* w, WindowHarness&, const SweepBook&) {
             auto* groups = Control<QComboBox>(w, "TxtGroup");
             auto* chosen = Control<QListWidget>(w, "LstSend");
             for (int g = 0; groups && chosen && chosen->count() == 0 && g < groups->count(); ++g) {
                 Choose(w, "TxtGroup", groups->itemText(g));
                 Press(w, "CmdSendAll");
             }
         }}},
        // The bank cash book of the year, its date cells with every voucher's date.
        {"CLedger", {[](QWidget* w, WindowHarness& windows, const SweepBook&) {
             Dates(w, "Txtdate", "TxtDate1", windows.frame.session());
         }}},
        {"DailyQty", {[](QWidget* w, WindowHarness&, const SweepBook&) {
             Control<DateBox>(w, "txtdate")->SetDate(kDay);
         }}},
        {"LoanDR", {[](QWidget* w, WindowHarness& windows, const SweepBook&) {
             Dates(w, "txtdateFrom", "TxtDateTo", windows.frame.session());
         }}},
        {"LoanInvLedger", {[](QWidget* w, WindowHarness& windows, const SweepBook&) {
             Dates(w, "txtdate", "txtdate1", windows.frame.session());
             Control<QComboBox>(w, "TxtVType")->setCurrentIndex(1);
         }}},
        {"BillLedger", {[](QWidget* w, WindowHarness&, const SweepBook&) {
             Choose(w, "TxtBill");
             for (QListWidget* accounts : w->findChildren<QListWidget*>("LstAc"))
                 for (int i = 0; i < accounts->count(); ++i)
                     accounts->item(i)->setCheckState(Qt::Checked);
         }}},
        {"ExtractBill", {[](QWidget* w, WindowHarness&, const SweepBook&) {
             Choose(w, "TxtBill");
             for (QListWidget* accounts : w->findChildren<QListWidget*>("LstAc"))
                 for (int i = 0; i < accounts->count(); ++i)
                     accounts->item(i)->setCheckState(Qt::Checked);
             Control<QLineEdit>(w, "TxtBillNo")->setText("105");
             Press(w, "CmdSearch");
         }}},
        {"BillMaping",
         {[](QWidget* w, WindowHarness&, const SweepBook&) { Choose(w, "TxtBillName"); }}},
        {"FRMBILLENTRY", {[](QWidget* w, WindowHarness&, const SweepBook&) {
             Choose(w, "cmbBt");
             Choose(w, "cmbTid");
         }}},
        {"FRMISSUE", {[](QWidget* w, WindowHarness&, const SweepBook&) {
             Choose(w, "cmbBt");
             Choose(w, "cmbTid");
         }}},
        // A list of the year's vendors, units and stores.
        {"CustomerListing",
         {[](QWidget* w, WindowHarness&, const SweepBook&) { Choose(w, "TxtFyear"); }}},
        {"frmSetting", {[](QWidget* w, WindowHarness&, const SweepBook&) { Press(w, "Option1"); }}},
        // The vouchers of a day and one of them, the year's cheques, the serials of class A.
        {"EditVoucher", {[](QWidget* w, WindowHarness&, const SweepBook&) {
             Choose(w, "TxtDate", kDay);
             Choose(w, "txtSN");
         }}},
        {"ChequePrint", {[](QWidget* w, WindowHarness& windows, const SweepBook&) {
             Dates(w, "txtdate", "txtdate1", windows.frame.session());
             Press(w, "CmdStart");
         }}},
        {"VoucherChecked",
         {[](QWidget* w, WindowHarness&, const SweepBook&) { Press(w, "CmdShow"); }}},
        {"VnoSearch", {[](QWidget* w, WindowHarness&, const SweepBook&) {
             Control<QLineEdit>(w, "TxtSearch")->setText("0");
             Press(w, "CmdSearch");
         }}},
        // The loan's terms and schedule, then its disbursement, its receipt and its interest.
        {"Amortization", {[](QWidget* w, WindowHarness&, const SweepBook& b) {
             Pick(w, "TxtName", b.LoanName.left(3));
             Press(w, "CmdView");
         }}},
        {"LoanIssued",
         {[](QWidget*, WindowHarness& windows, const SweepBook& b) {
              RunCommand(Command::LoanIssue, windows.frame);
              QWidget* setup = windows.FindWindow("Amortization");
              Pick(setup, "TxtName", b.LoanName.left(3));
              Press(setup, "CmdDisbursement");
          },
          [](WindowHarness& windows, const SweepBook&) {
              return windows.FindWindow("LoanIssued");
          }}},
        // A new receipt of the loan, which shows its schedule (a loaded one does not).
        {"LoanReceipt", {[](QWidget* w, WindowHarness&, const SweepBook& b) {
             Pick(w, "TxtName", b.LoanName.left(3));
         }}},
        {"IntDetails", {[](QWidget*, WindowHarness& windows, const SweepBook& b) {
             RunCommand(LoanCommand::InterestDetails, windows.frame,
                        {.Account = QString::number(b.Loan),
                         .ToDate = windows.frame.session().WorkingDate});
             Press(windows.FindWindow("IntDetails"), "cmdCalc");
         }}},
        {"PO", {[](QWidget* w, WindowHarness&, const SweepBook& b) {
             Press(w, "Option2");
             Choose(w, "cmbVoucher", QString::number(b.PurchaseOrderNo));
         }}},
    };
    return preparations;
}

// Report windows whose print button prints no list: the ageing and overdue lists' export it,
// the loan dues' prints the details of the loans ticked.
const QStringList kPrintsNoReport = {"LoanAgeingForm", "Aloan", "PaymentSchedule"};

// Every preview open, wherever it was placed.
QList<ReportPreviewWindow*> Previews()
{
    QList<ReportPreviewWindow*> previews;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<ReportPreviewWindow*>(top))
            previews << preview;
        previews << top->findChildren<ReportPreviewWindow*>();
    }
    return previews;
}

// Windows whose lists stay empty by design: they show one record, or only what is typed.
const QStringList kNoList = {"UNA", "Branches", "CustomerObjectives", "FYear", "Periodic"};

} // namespace

QWidget* OpenWithData(WindowHarness& windows, const WindowEntry& entry, const SweepBook& book,
                      QStringList& empty)
{
    QWidget* window = windows.Open(entry.Command, entry.ObjectName);
    if (!window)
        return nullptr;
    const auto found = Preparations().find(entry.ObjectName);
    if (found != Preparations().end()) {
        found->second.Prepare(window, windows, book);
        if (found->second.Shown)
            window = found->second.Shown(windows, book);
        else
            window = windows.FindWindow(entry.ObjectName);
    }
    if (!window)
        return nullptr;
    if (auto* report = qobject_cast<ReportWindow*>(window))
        if (report->Model()->rowCount() == 0)
            report->ShowButton()->click();
    // A voucher window is seen empty here and with each voucher of its kind afterwards.
    const bool hasList = !window->findChildren<QTreeWidget*>().isEmpty() ||
                         !window->findChildren<QTableView*>().isEmpty();
    if (hasList && RowsShown(window) == 0 && !kNoList.contains(entry.ObjectName) &&
        !qobject_cast<VoucherWindow*>(window))
        empty << entry.ObjectName;
    return window;
}

int RowsShown(QWidget* window)
{
    int rows = 0;
    for (const QTreeWidget* t : window->findChildren<QTreeWidget*>())
        rows += t->topLevelItemCount();
    for (const QTableView* t : window->findChildren<QTableView*>())
        rows += t->model() ? t->model()->rowCount() : 0;
    return rows;
}

std::optional<PagedReport> PrintShown(QWidget* window)
{
    auto* report = qobject_cast<ReportWindow*>(window);
    if (!report || !report->PrintButton()->isEnabled() ||
        kPrintsNoReport.contains(window->objectName()))
        return std::nullopt;
    const QList<ReportPreviewWindow*> before = Previews();
    report->PrintButton()->click();
    for (ReportPreviewWindow* preview : Previews())
        if (!before.contains(preview)) {
            PagedReport pages = preview->Report();
            preview->close();
            return pages;
        }
    return std::nullopt;
}

void OpenPopups(QWidget* window)
{
    for (PopupLookupList* list : window->findChildren<PopupLookupList*>())
        emit list->Typed(QString());
    if (auto* report = qobject_cast<ReportWindow*>(window))
        for (int row = 0; row < report->Model()->rowCount(); ++row)
            if (report->PopupDataMenu(row, report->mapToGlobal(QPoint())))
                break;
}
