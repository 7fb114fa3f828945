// The account statement window.
#include "reports/windows/StatementWindow.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "layout/Twips.h"
#include "reports/StatementLayouts.h"
#include "reports/windows/StatementWindows.h"
#include "text/TextScript.h"
#include "vouchers/FinalTransOpen.h"
#include "vouchers/windows/VoucherWindow.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/ReportPreviewWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

StatementWindow::StatementWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdPreview", .ShowCaption = "&Show"})
{
    setObjectName("Statement");
    setWindowTitle("Statement");
    setFixedSize(TwipsToPixels(13245), TwipsToPixels(8610));

    Label1 = NamedLabel(this, "Select A/C Name", "Label1");
    TxtSearch = NamedBox(this, "TxtSearch");
    TxtSearch->setFont(FontFor(TextScript::Legacy, 12));
    QuoteKeyMapping::Install(TxtSearch);
    LstText = new PopupLookupList(TxtSearch);
    LstText->setObjectName("LstText");
    lblaccode = NamedLabel(this, {}, "lblaccode");
    lblaccode->hide();
    lbl1 = NamedLabel(this, "Beginning Date", "lbl1");
    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    lbl2 = NamedLabel(this, "Ending Date", "lbl2");
    txtdate1 = new DateBox(this);
    txtdate1->setObjectName("txtdate1");
    ChBillCount = NamedTick(this, "Bill Details", "ChBillCount");
    CmdPreview = ShowButton();
    CmdPrint = PrintButton();
    ExportButton()->hide();
    CmdClose = NamedButton(this, "&Close", "CmdClose");
    ListView1 = Grid();

    Menu = new QMenuBar(this);
    MnuReFresh = Menu->addMenu("Refresh");
    MnuReFresh->setObjectName("MnuReFresh");
    MnuData = Menu->addMenu("Data");
    MnuData->setObjectName("MnuData");
    MnuVno = MnuData->addAction("Load Voucher");
    MnuVno->setObjectName("MnuVno");
    MnuData->addSeparator();
    mnucopy = MnuData->addAction("Export to Ms Excel");
    mnucopy->setObjectName("mnucopy");

    auto* picker = new QGridLayout;
    picker->addWidget(Label1, 0, 0);
    picker->addWidget(TxtSearch, 0, 1, 1, 3);
    picker->addWidget(lbl1, 1, 0);
    picker->addWidget(txtdate, 1, 1);
    picker->addWidget(lbl2, 1, 2);
    picker->addWidget(txtdate1, 1, 3);
    picker->addWidget(ChBillCount, 0, 4);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {CmdPreview, CmdPrint, CmdClose})
        buttons->addWidget(b);
    auto* top = new QHBoxLayout;
    top->addLayout(picker);
    top->addLayout(buttons, 1);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(Menu);
    outer->addLayout(top);
    outer->addWidget(ListView1, 1);

    InstallKeys();
    TxtSearch->installEventFilter(this);
    ListView1->installEventFilter(this);
    connect(TxtSearch, &QLineEdit::textChanged, this,
            [this] { Run([this] { TxtSearch_Change(); }); });
    for (DateBox* box : {txtdate, txtdate1})
        connect(box, &QLineEdit::editingFinished, this, [box] { CheckDateBox(*box); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
    connect(MnuVno, &QAction::triggered, this, [this] { LoadVoucher(); });
    connect(mnucopy, &QAction::triggered, this, [this] { Run([this] { mnucopy_Click(); }); });
    connect(ListView1, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        SelectRow(index.row());
        LoadVoucher();
    });
}

void StatementWindow::LoadWindow()
{
    Run([this] {
        SetColumns(StatementLoadColumns());
        ApplyOpenerOnLoad(session_, frame_, OpenerRule::LockOpener);
    });
}

void StatementWindow::TakeHandOff(const CommandArgs& args)
{
    const int code = args.Account.toInt();
    if (code == 0)
        return;
    Run([&] {
        TxtSearch->setText(GetFieldValue(session_.MainConnection(), "Acc", "Name", "Accode", code));
        lblaccode->setText(QString::number(code));
        LstText->hide();
    });
}

void StatementWindow::TxtSearch_Change()
{
    choices_ = StatementAccountNames(session_.MainConnection(), TxtSearch->text());
    QStringList names;
    for (const AccountChoice& c : choices_)
        names << c.Name;
    LstText->SetNames(names);
    LstText->ShowLookupList(TxtSearch->text());
}

void StatementWindow::TxtSearch_GotFocus()
{
    Run([this] { TxtSearch_Change(); });
    LstText->hide();
}

void StatementWindow::TxtSearch_LostFocus()
{
    LstText->hide();
}

void StatementWindow::TxtSearch_Enter()
{
    const int row = LstText->GetListText().isEmpty() ? -1 : LstText->currentRow();
    if (row < 0 || row >= int(choices_.size())) {
        code_ = 0;
        CmdPreview->setEnabled(false);
        CmdPrint->setEnabled(false);
        return;
    }
    const AccountChoice chosen = choices_[size_t(row)];
    TxtSearch->setText(chosen.Name);
    LstText->hide();
    code_ = chosen.Code;
    const std::optional<AccountDateSpan> span =
        AccountDates(session_.MainConnection(), code_, session_.CurrentFyear);
    txtdate->SetDate(span ? span->First : session_.CurrentFyearFrom);
    txtdate1->SetDate(session_.CurrentFyearTo);
    CmdPreview->setEnabled(true);
    lblaccode->setText(CodeText(code_, 3));
}

StatementDates StatementWindow::Dates() const
{
    return {txtdate->Date(), txtdate1->Date()};
}

void StatementWindow::CmdPreview_Click()
{
    const QSqlDatabase db = session_.MainConnection();
    const int code = GetCodeByName(db, "Acc", "Accode", TxtSearch->text());
    lblaccode->setText(QString::number(code));
    const StatementRequest request{code, Dates()};
    if (Refused(CheckStatementInput(code, request.Dates)))
        return;
    code_ = code;
    ShowReport([&](Report& report, const ReportProgress& progress) {
        accountName_ = BuildAccountStatement(db, session_.CurrentFyear, request, report, progress);
    });
}

ReportPreviewWindow* StatementWindow::CmdPrint_Click()
{
    ReportLayout layout = AcLedger1Layout();
    return PrintReport(layout, StatementPrintRecipe(session_.OfficeName, accountName_, Dates()));
}

const AccountStatementRows* StatementWindow::StatementRows() const
{
    return dynamic_cast<const AccountStatementRows*>(Shown().Rows.get());
}

int StatementWindow::SelectedVoucherNo() const
{
    const AccountStatementRows* rows = StatementRows();
    return rows ? rows->VoucherNo(SelectedRow()) : 0;
}

int StatementWindow::SelectedVoucherYear() const
{
    const AccountStatementRows* rows = StatementRows();
    return rows ? rows->Fyear(SelectedRow()) : 0;
}

void StatementWindow::LoadVoucher()
{
    TrapAs(PromptIcon::Information, false, [this] {
        const int voucherNo = SelectedVoucherNo();
        const int fyear = SelectedVoucherYear();
        switch (
            StatementDrillDownStep(session_.IsReadOnly, session_.CurrentFyear, voucherNo, fyear)) {
        case DrillDownStep::Nothing:
            return;
        case DrillDownStep::OnlyCurrentYear:
            ShowMessage(kOnlyCurrentYearMessage, PromptIcon::Critical);
            return;
        case DrillDownStep::Ask:
            break;
        }
        if (!AskYesNo(kOpenVoucherQuestion, true, PromptIcon::Question) || !frame_)
            return;
        Refused(FinalTransOpen(session_, *frame_, voucherNo, fyear));
    });
}

QString StatementWindow::ExportText()
{
    // A line break inside a cell (a bank line's payee) would split the spreadsheet's row.
    return ReportExportText(Shown().Headings(),
                            ReplacedCellTexts(Shown().RowsOrNone(), kCellLineBreak, QString()));
}

void StatementWindow::mnucopy_Click()
{
    ExportReport();
}

QMenu* StatementWindow::PopupDataMenu([[maybe_unused]] int row, const QPoint& globalPos)
{
    if (SelectedVoucherNo() == 0)
        return nullptr;
    MnuData->popup(globalPos);
    return MnuData;
}

void StatementWindow::Closing()
{
    ApplyOpenerOnClose(session_, frame_, OpenerRule::LockOpener);
}

bool StatementWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtSearch) {
        if (event->type() == QEvent::FocusIn)
            TxtSearch_GotFocus();
        else if (event->type() == QEvent::FocusOut)
            TxtSearch_LostFocus();
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && watched == TxtSearch) {
            Run([this] { TxtSearch_Enter(); });
            EnterAsTab::FocusNextField(TxtSearch, !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
        if (enter && watched == ListView1) {
            SelectRow(ListView1->currentIndex().row());
            LoadVoucher();
            return true;
        }
    }
    return ReportWindow::eventFilter(watched, event);
}
