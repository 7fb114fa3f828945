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
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    txtdate = new DateBox;
    txtdate->setObjectName("txtdate");
    txtdate1 = new DateBox;
    txtdate1->setObjectName("txtdate1");
    TxtVType = new QComboBox;
    TxtVType->setObjectName("TxtVType");
    TxtSearch = new QLineEdit;
    TxtSearch->setObjectName("TxtSearch");
    LimitSearchBox(TxtSearch, ColumnWidth("Master", "PaidTo"));
    TxtSearch->setFont(legacy);
    CmdPreview = PrintButton();
    CmdExport = ExportButton();
    CmdStart = ShowButton();
    ListView1 = Grid();
    SetColumns(CheckListColumns());
    ListView1->installEventFilter(this);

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

    for (QWidget* box : {static_cast<QWidget*>(txtdate), static_cast<QWidget*>(txtdate1),
                         static_cast<QWidget*>(TxtSearch)})
        SelectOnFocus::Install(box);
    QuoteKeyMapping::Install(TxtSearch);
    InstallKeys();

    for (DateBox* box : {txtdate, txtdate1})
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
    connect(TxtVType, &QComboBox::activated, this, [this] { Run([this] { TxtVType_Click(); }); });
    connect(ListView1, &QTableView::clicked, this,
            [this](const QModelIndex& index) { ListView1_Click(index.row()); });
    connect(ListView1, &QTableView::doubleClicked, this,
            [this] { Run([this] { ListView1_DblClick(); }); });
}

void CheckListWindow::LoadWindow()
{
    Run([this] {
        const MasterDateRange range = GetMasterDateRange(session_);
        txtdate->SetDate(range.First);
        txtdate1->SetDate(range.Last);
        LoadVoucherType();
    });
}

void CheckListWindow::LoadVoucherType()
{
    TxtVType->clear();
    TxtVType->addItem(kAllTypes);
    TxtVType->addItems(MasterVoucherTypes(session_.MainConnection()));
    TxtVType->setCurrentIndex(0);
}

void CheckListWindow::TxtVType_Click()
{
    // The list empties; the preview keeps the last "Show".
    SetColumns(CheckListColumns());
    rememberedVoucherNo_ = 0;
}

void CheckListWindow::CmdStart_Click()
{
    {
        WaitCursor wait;
        LoadTChecking();
    }
    CmdExport->setEnabled(true);
    CmdPreview->setEnabled(true);
}

void CheckListWindow::LoadTChecking()
{
    SetColumns(CheckListColumns());
    lastShown_ = nullptr;
    rememberedVoucherNo_ = 0;
    if (!CheckDateBox(*txtdate)) {
        ShowMessage("Enter initial date.", PromptIcon::Information);
        return;
    }
    if (!CheckDateBox(*txtdate1)) {
        ShowMessage("Enter ending date.", PromptIcon::Information);
        return;
    }
    const CheckListFilter filter{txtdate->Date(), txtdate1->Date(), TxtVType->currentText(),
                                 TxtSearch->text()};
    ShowReport([&](Report& report, const ReportProgress&) {
        report.Columns = CheckListColumns();
        lastShown_ = std::make_shared<const CheckListRows>(
            BuildCheckList(session_.MainConnection(), session_.CurrentFyear, filter));
        report.Rows = lastShown_;
    });
}

void CheckListWindow::ListView1_Click(int row)
{
    rememberedVoucherNo_ = int(Shown().RowsOrNone().Code(row));
}

void CheckListWindow::ListView1_DblClick()
{
    if (rememberedVoucherNo_ == 0 || !frame_)
        return;
    if (!AskYesNo(kOpenVoucherQuestion, true, PromptIcon::Question))
        return;
    Refused(FinalTransOpen(session_, *frame_, rememberedVoucherNo_, session_.CurrentFyear));
}

ReportPreviewWindow* CheckListWindow::CmdPreview_Click()
{
    // A change of type empties the list; the preview still shows the last "Show".
    if (!lastShown_ || lastShown_->IsEmpty()) {
        ShowMessage(kRecordNotFound, PromptIcon::Information);
        return nullptr;
    }
    const CheckListFilter filter{txtdate->Date(), txtdate1->Date(), TxtVType->currentText(),
                                 TxtSearch->text()};
    ReportLayout layout = CheckListLayout(filter, session_.CurrentFyearText);
    return ReportPreviewWindow::Show(layout, CheckListRecords(lastShown_->Lines()), session_,
                                     frame_ ? frame_->HostWidget() : nullptr);
}

QString CheckListWindow::ExportText()
{
    const QString caption = windowTitle();
    const QString text = ReportExportText(
        Shown().Headings(), Shown().RowsOrNone(),
        [this](int done) {
            setWindowTitle(QString::number(done) + " Record(s).");
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        },
        kExportCountStep);
    setWindowTitle(caption);
    return text;
}

void CheckListWindow::CmdExport_Click()
{
    ExportReport();
}

bool CheckListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ListView1_Click(ListView1->currentIndex().row());
            Run([this] { ListView1_DblClick(); });
            return true;
        }
    }
    return WorkingWindow::eventFilter(watched, event);
}
