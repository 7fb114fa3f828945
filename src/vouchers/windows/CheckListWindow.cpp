// The voucher check list window.
#include "vouchers/windows/CheckListWindow.h"

#include "core/Prompt.h"
#include "db/OfficeSchema.h"
#include "db/Session.h"
#include "text/TextScript.h"
#include "vouchers/CheckList.h"
#include "vouchers/CheckListLayout.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/Numbering.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/WindowHost.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// How often the caption counts the rows of an export.
constexpr int kExportCountStep = 4096;
} // namespace

CheckListWindow::CheckListWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame,
                   {.ShowName = "CmdStart",
                    .ShowCaption = "Show",
                    .PrintName = "CmdPreview",
                    .PrintCaption = "Preview"})
{
    setObjectName("CheckList");
    setWindowTitle("Check List");
    // The search box takes this font, so typed text appears as the list draws it.
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    txtdate = new DateBox;
    txtdate->setObjectName("txtdate");
    txtdate1 = new DateBox;
    txtdate1->setObjectName("txtdate1");
    TxtVType = new QComboBox;
    TxtVType->setObjectName("TxtVType");
    TxtSearch = new QLineEdit;
    TxtSearch->setObjectName("TxtSearch");
    // The search box is capped at the width that ColumnWidth reports for Master's PaidTo column,
    // the field named in its label.
    LimitSearchBox(TxtSearch, ColumnWidth("Master", "PaidTo"));
    TxtSearch->setFont(legacy);
    CmdPreview = PrintButton();
    CmdExport = ExportButton();
    CmdStart = ShowButton();
    ListView1 = Grid();
    // The grid starts empty under the check list columns; "Show" fills it.
    SetColumns(CheckListColumns());
    SetDrillDowns({.Opens = {TargetKind::Voucher}});

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel("Date From"));
    bar->addWidget(txtdate);
    bar->addWidget(new QLabel("To:"));
    bar->addWidget(txtdate1);
    bar->addWidget(new QLabel("Tran Type"));
    bar->addWidget(TxtVType);
    bar->addWidget(new QLabel("Search Text (Paid to)"));
    bar->addWidget(TxtSearch, 1);
    bar->addWidget(CmdPreview);
    bar->addWidget(CmdExport);
    bar->addWidget(CmdStart);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    // The casts give the braced list one element type, so it can deduce
    // std::initializer_list<QWidget*>.
    for (QWidget* box : {static_cast<QWidget*>(txtdate), static_cast<QWidget*>(txtdate1),
                         static_cast<QWidget*>(TxtSearch)})
        SelectOnFocus::Install(box);
    QuoteKeyMapping::Install(TxtSearch);
    InstallKeys();

    // Each date box tidies what was typed once editing ends; whether the date is valid is checked
    // only when "Show" runs.
    for (DateBox* box : {txtdate, txtdate1})
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
    // A change of type goes through Run, like the other handlers.
    connect(TxtVType, &QComboBox::activated, this, [this] { Run([this] { TxtVType_Click(); }); });
}

void CheckListWindow::LoadWindow()
{
    Run([this] {
        // The boxes open on the first and last dates that GetMasterDateRange returns for the
        // session, before the type list is filled.
        const MasterDateRange range = GetMasterDateRange(session_);
        txtdate->SetDate(range.First);
        txtdate1->SetDate(range.Last);
        LoadVoucherType();
    });
}

void CheckListWindow::LoadVoucherType()
{
    // The list is rebuilt from scratch, so calling this again leaves no duplicates; kAllTypes is
    // always index 0 and is selected.
    TxtVType->clear();
    TxtVType->addItem(kAllTypes);
    TxtVType->addItems(MasterVoucherTypes(session_.MainConnection()));
    TxtVType->setCurrentIndex(0);
}

void CheckListWindow::TxtVType_Click()
{
    // The list empties; the preview keeps the last "Show".
    SetColumns(CheckListColumns());
}

void CheckListWindow::CmdStart_Click()
{
    {
        // The wait cursor is scoped so that it is restored before the buttons are enabled. They
        // are enabled even when LoadTChecking returned early on a bad date, and Preview then
        // reports that nothing was found.
        WaitCursor wait;
        LoadTChecking();
    }
    CmdExport->setEnabled(true);
    CmdPreview->setEnabled(true);
}

void CheckListWindow::LoadTChecking()
{
    SetColumns(CheckListColumns());
    // Clearing this first means a refused date or an empty build leaves Preview with nothing to
    // print, not the lines of an earlier "Show".
    lastShown_ = nullptr;
    if (!CheckDateBox(*txtdate)) {
        ShowMessage("Enter initial date.", PromptIcon::Information);
        return;
    }
    if (!CheckDateBox(*txtdate1)) {
        ShowMessage("Enter ending date.", PromptIcon::Information);
        return;
    }
    // The request takes the boxes' values at this moment. The lambda below captures it by
    // reference, which works because ShowReport is called while the request is still in scope.
    const CheckListRequest request{
        session_.CurrentFyear,
        {txtdate->Date(), txtdate1->Date(), TxtVType->currentText(), TxtSearch->text()}};
    ShowReport([&](Report& report, const ReportProgress& progress) {
        BuildCheckList(session_.MainConnection(), request, report, progress);
    });
    // The cast gives null when the shown rows are not CheckListRows, and CmdPreview_Click treats
    // that as "not found".
    lastShown_ = std::dynamic_pointer_cast<const CheckListRows>(Shown().Rows);
}

ReportPreviewWindow* CheckListWindow::CmdPreview_Click()
{
    // A change of type empties the list; the preview still shows the last "Show".
    if (!lastShown_ || lastShown_->IsEmpty()) {
        // This is reached both when "Show" was never run and when it found no lines.
        ShowMessage(kRecordNotFound, PromptIcon::Information);
        return nullptr;
    }
    // The heading's filter comes from the boxes as they stand now, while the lines come from
    // lastShown_.
    const CheckListFilter filter{txtdate->Date(), txtdate1->Date(), TxtVType->currentText(),
                                 TxtSearch->text()};
    ReportLayout layout = CheckListLayout(filter, session_.CurrentFyearText);
    // Without a host frame the preview gets a null parent.
    return ReportPreviewWindow::Show(layout, CheckListRecords(lastShown_->Lines()), session_,
                                     frame_ ? frame_->HostWidget() : nullptr);
}

ExportTable CheckListWindow::Exported()
{
    // The title is saved because the progress callback overwrites it with a running count; it is
    // restored after the export.
    const QString caption = windowTitle();
    ExportTable table = ReportExport(
        Shown().Columns, Shown().RowsOrNone(),
        [this](int done) {
            setWindowTitle(QString::number(done) + " Record(s).");
            // Excluding user input lets the caption repaint during a long export without letting
            // clicks or keys run other handlers mid-export.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        kExportCountStep);
    setWindowTitle(caption);
    return table;
}

void CheckListWindow::CmdExport_Click()
{
    // ExportReport takes its table from the Exported override above.
    ExportReport();
}
