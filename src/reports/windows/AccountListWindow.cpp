// A report window whose account rows lead on to the account statement.
#include "reports/windows/AccountListWindow.h"

#include "db/Session.h"
#include "reports/OpenerLock.h"
#include "reports/windows/StatementWindows.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTableView>

AccountListWindow::AccountListWindow(Session& session, WindowHost* frame,
                                     const ReportButtons& buttons)
    : ReportWindow(session, frame, buttons)
{
    ListView1 = Grid();
    MnuData = new QMenu("Data", this);
    MnuData->setObjectName("MnuData");
    MnuAccount = MnuData->addAction("Account Statement");
    MnuAccount->setObjectName("MnuAccount");
    MnuData->addSeparator();
    Mnucopy = MnuData->addAction("Export to Excel");
    Mnucopy->setObjectName("Mnucopy");

    InstallCopyKey(this, [this] { Mnucopy_Click(); });
    ListView1->installEventFilter(this);
    connect(ListView1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { ListView1_Click(index.row()); });
    connect(ListView1, &QTableView::doubleClicked, this, [this] { MnuAccount_Click(); });
    connect(MnuAccount, &QAction::triggered, this, [this] { MnuAccount_Click(); });
    connect(Mnucopy, &QAction::triggered, this, [this] { Mnucopy_Click(); });
}

void AccountListWindow::ListView1_Click(int row)
{
    SelectRow(row);
    const ReportRows& rows = Shown().RowsOrNone();
    selectedCode_ = row >= 0 && row < rows.RowCount() && rows.Kind(row) == ReportRowKind::Account
                        ? int(rows.Code(row))
                        : 0;
}

void AccountListWindow::MnuAccount_Click()
{
    if (selectedCode_ == 0 || !frame_)
        return;
    Guard([this] {
        session_.StatementCaller = kFinalCaller;
        CommandArgs args;
        args.Caller = kFinalCaller;
        args.Account = QString::number(selectedCode_);
        RunCommand(Command::AccountStatements, *frame_, args);
    });
}

void AccountListWindow::Mnucopy_Click()
{
    Guard([this] { ExportReport(); });
}

QMenu* AccountListWindow::PopupDataMenu(int row, const QPoint& globalPos)
{
    if (Shown().RowCount() == 0)
        return nullptr;
    ListView1_Click(row);
    MnuData->popup(globalPos);
    return MnuData;
}

bool AccountListWindow::eventFilter(QObject* watched, QEvent* event)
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
