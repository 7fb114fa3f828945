// The periodic statement window.
#include "reports/windows/PeriodicWindow.h"

#include "db/Session.h"
#include "reports/StatementLayouts.h"
#include "reports/windows/StatementWindows.h"
#include "text/BsDate.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WindowHost.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

PeriodicWindow::PeriodicWindow(Session& session, WindowHost* frame) : WorkingWindow(session, frame)
{
    setObjectName("Periodic");
    setWindowTitle("Periodic Reports");

    lbl1 = NamedLabel(this, "Begining Date", "lbl1");
    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    lbl2 = NamedLabel(this, "Ending Date", "lbl2");
    txtdate1 = new DateBox(this);
    txtdate1->setObjectName("txtdate1");
    CmdPreview = NamedButton(this, "Preview", "CmdPreview");
    CmdClose = NamedButton(this, "Cancel", "CmdClose");

    auto* grid = new QGridLayout(this);
    grid->addWidget(lbl1, 0, 0);
    grid->addWidget(txtdate, 0, 1);
    grid->addWidget(lbl2, 1, 0);
    grid->addWidget(txtdate1, 1, 1);
    grid->addWidget(CmdPreview, 2, 0);
    grid->addWidget(CmdClose, 2, 1);

    // The filter on both date boxes lets eventFilter blank an empty box when it gains focus.
    InstallKeys();
    for (DateBox* box : {txtdate, txtdate1})
        box->installEventFilter(this);
    // The returned preview pointer is dropped here; only the click's side effects matter.
    connect(CmdPreview, &QPushButton::clicked, this,
            [this] { TrapAs(PromptIcon::Information, false, [this] { CmdPreview_Click(); }); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });
}

ReportPreviewWindow* PeriodicWindow::CmdPreview_Click()
{
    const StatementDates dates{txtdate->Date(), txtdate1->Date()};
    // The pair is checked first, then each box; the || stops at the first failing check, so the
    // later checks do not run.
    if (Refused(CheckStatementDates(dates, "txtdate", "txtdate1")) || !CheckDateBox(*txtdate) ||
        !CheckDateBox(*txtdate1))
        return nullptr;
    // Besides the dates, the statement uses the session's fiscal year, its start date and the
    // session's periodic account code.
    const PeriodicStatement statement = BuildPeriodicStatement(
        session_.MainConnection(),
        {session_.CurrentFyear, session_.CurrentFyearFrom, session_.PeriodicAccountCode, dates});
    // An empty statement shows the no-record message and returns nullptr, so no preview opens.
    if (statement.Records.IsEmpty()) {
        ShowMessage(kNoRecordFound, PromptIcon::Information);
        return nullptr;
    }
    // The account ledger layout is reused: each periodic field f is bound to "Text" plus f+1, so
    // the first field fills "Text1", the second "Text2".
    ReportLayout layout = AcLedgerLayout(session_.WorkingDate);
    for (int f = 0; f < kPeriodicFields.size(); ++f)
        layout.BindField(QString("Text%1").arg(f + 1), kPeriodicFields[f]);
    // The two function fields sum the Debit and Credit columns of the records.
    layout.BindField("Function1", "Debit");
    layout.BindField("Function2", "Credit");
    for (const auto& [label, caption] : PeriodicStatementLabels(
             statement, session_.OfficeName, session_.OfficeAddress, session_.OfficePhone, dates))
        layout.SetCaption(label, caption);
    // The preview's parent is the frame's host widget when there is a frame, otherwise none.
    return ReportPreviewWindow::Show(layout, statement.Records, session_,
                                     frame_ ? frame_->HostWidget() : nullptr);
}

bool PeriodicWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Entering a date box that holds no date shows it blank.
    if (event->type() == QEvent::FocusIn)
        if (auto* box = qobject_cast<DateBox*>(watched); box && box->Date() == NoDate)
            box->SetDate(BlankDateMask);
    // Always forwards, so the base filter still sees the focus event after the box is blanked.
    return WorkingWindow::eventFilter(watched, event);
}
