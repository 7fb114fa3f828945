// The stock-out report window.
#include "inventory/windows/StockOutWindow.h"

#include "db/Session.h"
#include "inventory/StockOutLayout.h"
#include "layout/Twips.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FormControls.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WindowHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {
constexpr int kColumnTwips[kStockOutColumns] = {1000, 4600, 1600, 1600, 1600, 2000, 2000};
} // namespace

StockOutWindow::StockOutWindow(Session& session, WindowHost* frame) : WorkingWindow(session, frame)
{
    setObjectName("StockOut");
    setWindowTitle("Stock Out Reports");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    txtdate1 = new DateBox(this);
    txtdate1->setObjectName("txtdate1");
    TxtType = new QComboBox(this);
    TxtType->setObjectName("TxtType");
    TxtType->addItems(kStockOutClasses);
    ChDetails = NamedTick(this, "Details", "ChDetails");
    ChSummary = NamedTick(this, "Summary", "ChSummary");
    CmdShow = NamedButton(this, "Show", "CmdShow");
    CmdPrint = NamedButton(this, "Print", "CmdPrint");
    CmdExport = NamedButton(this, "Export", "CmdExport");
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setFont(legacy);
    ListView1->header()->setFont(legacy);

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             NamedLabel(this, "ldlt b]lv"), txtdate, NamedLabel(this, "ldlt ;Dd"), txtdate1,
             NamedLabel(this, "k|sf/"), TxtType, ChDetails, ChSummary})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(CmdShow);
    bar->addWidget(CmdPrint);
    bar->addWidget(CmdExport);
    for (int i = 0; i < bar->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(bar->itemAt(i)->widget()))
            label->setFont(legacy);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys();
    connect(ChDetails, &QCheckBox::clicked, this, [this] { ChDetails_Click(); });
    connect(ChSummary, &QCheckBox::clicked, this, [this] { ChSummary_Click(); });
    connect(CmdShow, &QPushButton::clicked, this, [this] { CmdShow_Click(); });
    connect(CmdPrint, &QPushButton::clicked, this, [this] { CmdPrint_Click(); });
    connect(CmdExport, &QPushButton::clicked, this, [this] { CmdExport_Click(); });
}

void StockOutWindow::LoadWindow()
{
    Run([this] {
        const StockOutDates month = WorkingMonthDates(session_.WorkingDate);
        txtdate->SetDate(month.From);
        txtdate1->SetDate(month.To);
        TxtType->setCurrentIndex(0);
        MakeColumn(StockOutForm::Items);
    });
}

void StockOutWindow::MakeColumn(StockOutForm form)
{
    ListView1->clear();
    rows_.clear();
    shownForm_ = form;
    ListView1->setColumnCount(kStockOutColumns);
    ListView1->setHeaderLabels(StockOutCaptions(form));
    for (int c = 0; c < kStockOutColumns; ++c) {
        ListView1->setColumnWidth(c, TwipsToPixels(kColumnTwips[c]));
        const Qt::Alignment side = (c < 2 || c == 3) ? Qt::AlignLeft : Qt::AlignRight;
        ListView1->headerItem()->setTextAlignment(c, side | Qt::AlignVCenter);
    }
}

void StockOutWindow::ChDetails_Click()
{
    if (ChDetails->isChecked())
        ChSummary->setChecked(false);
}

void StockOutWindow::ChSummary_Click()
{
    if (ChSummary->isChecked())
        ChDetails->setChecked(false);
}

StockOutForm StockOutWindow::Form() const
{
    if (ChDetails->isChecked())
        return StockOutForm::Details;
    return ChSummary->isChecked() ? StockOutForm::Summary : StockOutForm::Items;
}

void StockOutWindow::CmdShow_Click()
{
    Run([this] {
        WaitCursor wait;
        const StockOutFilter filter{txtdate->Date(), txtdate1->Date(), TxtType->currentText(),
                                    Form()};
        MakeColumn(filter.Form);
        rows_ = BuildStockOut(session_.MainConnection(), session_.CurrentFyear, filter);
        QFont bold = ListView1->font();
        bold.setBold(true);
        QList<QTreeWidgetItem*> items;
        items.reserve(qsizetype(rows_.size()));
        for (const StockOutRow& row : rows_) {
            auto* item = new QTreeWidgetItem(row.Cells);
            for (int c = 0; c < kStockOutColumns; ++c) {
                if (c >= 2 && c != 3)
                    item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
                if (row.Style == StockOutStyle::BoldMagenta) {
                    item->setFont(c, bold);
                    item->setForeground(c, Qt::magenta);
                }
            }
            items << item;
        }
        ListView1->addTopLevelItems(items);
    });
}

ReportPreviewWindow* StockOutWindow::CmdPrint_Click()
{
    if (rows_.empty()) {
        ShowMessage("Record not found.", PromptIcon::Critical);
        return nullptr;
    }
    // A print that fails ends without a message, as it always has.
    try {
        ReportLayout layout = StockOutLayout(txtdate->Date(), txtdate1->Date());
        return ReportPreviewWindow::Show(layout, StockOutRecords(rows_), session_,
                                         frame_ ? frame_->HostWidget() : nullptr);
    } catch (const std::exception&) {
        return nullptr;
    }
}

QStringList StockOutWindow::Captions() const
{
    return StockOutCaptions(shownForm_);
}

QList<QStringList> StockOutWindow::ListRows() const
{
    QList<QStringList> rows;
    rows.reserve(qsizetype(rows_.size()));
    for (const StockOutRow& row : rows_)
        rows << row.Cells;
    return rows;
}

QString StockOutWindow::ExportText() const
{
    return BuildExportText(Captions(), ListRows());
}

void StockOutWindow::CmdExport_Click()
{
    Run([this] { ExcelPasteExport(Captions(), ListRows()); });
}
