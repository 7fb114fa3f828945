// The accounts summary window.
#include "reports/windows/AccountsSummaryWindow.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "reports/OpenerLock.h"
#include "reports/StatementLayouts.h"
#include "reports/windows/StatementWindows.h"
#include "text/TextScript.h"
#include "widgets/FormControls.h"
#include "widgets/ReportPreviewWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The window's error boxes give the description first.
template <typename Step> void Guarded(Step&& step)
{
    TrapAs(PromptIcon::Critical, true, std::forward<Step>(step));
}

} // namespace

AccountsSummaryWindow::AccountsSummaryWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdShow", .ShowCaption = "&Print Preview"})
{
    setObjectName("LedgerDetails");
    setWindowTitle("Accounts Summary Report");

    LblName = NamedBox(this, "LblName");
    QFont title = FontFor(TextScript::Legacy, 12);
    title.setBold(true);
    LblName->setFont(title);
    LblName->setFrame(false);
    LblName->setReadOnly(true);
    LblCode = NamedLabel(this, {}, "LblCode");
    LblCode->hide();
    CmdShow = ShowButton();
    PrintButton()->hide();
    ExportButton()->hide();
    ListView1 = Grid();
    SetColumns(AccountsSummaryColumns());

    MnuData = new QMenu("Data", this);
    MnuData->setObjectName("MnuData");
    MnuAccount = MnuData->addAction("Account Statement");
    MnuAccount->setObjectName("MnuAccount");
    MnuData->addSeparator();
    Mnucopy = MnuData->addAction("Export to Excel");
    Mnucopy->setObjectName("Mnucopy");

    auto* bar = new QHBoxLayout;
    bar->addWidget(LblName, 1);
    bar->addWidget(CmdShow);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys(EnterAsTab::EscapeKey);
    InstallCopyKey(this, [this] { Mnucopy_Click(); });
    ListView1->installEventFilter(this);
    connect(ListView1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { ListView1_Click(index.row()); });
    connect(ListView1, &QTableView::doubleClicked, this, [this] { MnuAccount_Click(); });
    connect(MnuAccount, &QAction::triggered, this, [this] { MnuAccount_Click(); });
    connect(Mnucopy, &QAction::triggered, this, [this] { Mnucopy_Click(); });
}

void AccountsSummaryWindow::TakeHandOff(const CommandArgs& args)
{
    const int subCode = args.Account.toInt();
    Guarded([&] {
        const QSqlDatabase db = session_.MainConnection();
        LblCode->setText(QString::number(subCode));
        LblName->setText(GetFieldValue(db, "SubLedger", "Name", "Subcode", subCode) +
                         (args.Periodic ? " -cfjlws_" : ""));
        ShowReport([&](Report& report, const ReportProgress&) {
            const int fyear = session_.CurrentFyear;
            if (args.ReceiptsPayments)
                FillAccountsSummaryRP(db, fyear, args.FromDate, args.ToDate, subCode, report);
            else
                FillAccountsSummary(db, fyear, args.Periodic, args.ToDate, subCode, report);
        });
    });
    ListView1->setFocus();
}

void AccountsSummaryWindow::ListView1_Click(int row)
{
    SelectRow(row);
    const ReportRows& rows = Shown().RowsOrNone();
    selectedCode_ = row >= 0 && row < rows.RowCount() && rows.Kind(row) == ReportRowKind::Account
                        ? int(rows.Code(row))
                        : 0;
}

void AccountsSummaryWindow::MnuAccount_Click()
{
    if (selectedCode_ == 0 || !frame_)
        return;
    Guarded([this] {
        session_.StatementCaller = kFinalCaller;
        CommandArgs args;
        args.Caller = kFinalCaller;
        args.Account = QString::number(selectedCode_);
        RunCommand(Command::AccountStatements, *frame_, args);
    });
}

void AccountsSummaryWindow::Mnucopy_Click()
{
    Guarded([this] { ExportReport(); });
}

ReportPreviewWindow* AccountsSummaryWindow::CmdShow_Click()
{
    ReportPreviewWindow* preview = nullptr;
    Guarded([this, &preview] {
        ReportLayout layout = AcBalLayout(session_.WorkingDate);
        preview = PrintReport(layout, AccountsSummaryPrintRecipe(LblName->text()));
    });
    return preview;
}

QMenu* AccountsSummaryWindow::PopupDataMenu(int row, const QPoint& globalPos)
{
    if (Shown().RowCount() == 0)
        return nullptr;
    ListView1_Click(row);
    MnuData->popup(globalPos);
    return MnuData;
}

bool AccountsSummaryWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ListView1_Click(ListView1->currentIndex().row());
            MnuAccount_Click();
            return true;
        }
    }
    return ReportWindow::eventFilter(watched, event);
}
