// The accounts summary window.
#include "reports/windows/AccountsSummaryWindow.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "reports/StatementLayouts.h"
#include "reports/windows/StatementWindows.h"
#include "text/TextScript.h"
#include "widgets/FormControls.h"
#include "widgets/ReportPreviewWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The window's error boxes give the description first.
template <typename Step> void Guarded(Step&& step)
{
    // The `true` argument puts the description first in the critical box.
    TrapAs(PromptIcon::Critical, true, std::forward<Step>(step));
}

} // namespace

AccountsSummaryWindow::AccountsSummaryWindow(Session& session, WindowHost* frame)
    : AccountListWindow(session, frame, {.ShowName = "CmdShow", .ShowCaption = "&Print Preview"})
{
    setObjectName("LedgerDetails");
    setWindowTitle("Accounts Summary Report");

    LblName = NamedBox(this, "LblName");
    QFont title = FontFor(TextScript::Legacy, 12);
    title.setBold(true);
    LblName->setFont(title);
    LblName->setFrame(false);
    LblName->setReadOnly(true);
    // The hidden label holds the sub-ledger code handed over.
    LblCode = NamedLabel(this, {}, "LblCode");
    LblCode->hide();
    CmdShow = ShowButton();
    // Printing and exporting go through CmdShow, the menu and Ctrl+C instead of these buttons.
    PrintButton()->hide();
    ExportButton()->hide();
    SetColumns(AccountsSummaryColumns());

    auto* bar = new QHBoxLayout;
    bar->addWidget(LblName, 1);
    bar->addWidget(CmdShow);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys(EnterAsTab::EscapeKey);
}

void AccountsSummaryWindow::TakeHandOff(const CommandArgs& args)
{
    // A non-numeric account argument gives code 0.
    const int subCode = args.Account.toInt();
    Guarded([&] {
        const QSqlDatabase db = session_.MainConnection();
        // The code is set before the name look-up, so it stays even when that look-up fails.
        LblCode->setText(QString::number(subCode));
        LblName->setText(GetFieldValue(db, "SubLedger", "Name", "Subcode", subCode) +
                         (args.Periodic ? " -cfjlws_" : ""));
        const AccountsSummaryRequest request{session_.CurrentFyear, subCode,
                                             args.ReceiptsPayments, args.Periodic,
                                             args.FromDate,         args.ToDate};
        // ShowReport runs inside Guarded, so a failing build shows the window's error box instead
        // of escaping.
        ShowReport([&](Report& report, const ReportProgress& progress) {
            BuildAccountsSummary(db, request, report, progress);
        });
    });
    // Focus moves to the list even after a failure.
    ListView1->setFocus();
}

// Routes the base window's handlers through the same error box as this window's own steps.
void AccountsSummaryWindow::Guard(const std::function<void()>& step)
{
    Guarded(step);
}

ReportPreviewWindow* AccountsSummaryWindow::CmdShow_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Guarded([this, &preview] {
        // The layout is built for the session's working date on each preview.
        ReportLayout layout = AcBalLayout(session_.WorkingDate);
        preview = PrintReport(layout, AccountsSummaryPrintRecipe(LblName->text()));
    });
    return preview;
}
