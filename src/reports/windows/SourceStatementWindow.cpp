// The source statement window.
#include "reports/windows/SourceStatementWindow.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "reports/StatementAccounts.h"
#include "reports/StatementLayouts.h"
#include "reports/windows/StatementWindows.h"
#include "widgets/CaptionProgress.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ReportPreviewWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// As in the reference window, the base Show button is CmdPreview with caption "&Show".
SourceStatementWindow::SourceStatementWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdPreview", .ShowCaption = "&Show"})
{
    setObjectName("SStatement");
    setWindowTitle("Sourse Account Statement");
    // The caption ends as the frame's own, whatever it showed before.
    SetProgressEnding(CaptionProgress::Ending::FixedCaption);

    // BuildPicker creates the name box, its list, the hidden code label starting at "0", the date
    // boxes and their labels used below; the change and Enter callbacks run through Run, and the
    // focus callbacks call Run themselves.
    BuildPicker(
        this,
        {.Changed = [this] { Run([this] { TxtSearch_Change(); }); },
         .GotFocus = [this] { TxtSearch_GotFocus(); },
         .LostFocus = [this] { TxtSearch_LostFocus(); },
         .Enter = [this] { Run([this] { TxtSearch_Enter(); }); },
         .DateLeft = NormalizeDateBox},
        {.Name = "Main Account", .From = "From", .To = "To", .Code = "0", .QuoteKeys = false});
    CmdPreview = ShowButton();
    CmdPrint = PrintButton();
    // The export button is hidden; Ctrl+C exports instead.
    ExportButton()->hide();
    CmdClose = NamedButton(this, "&Close", "CmdClose");
    ListView1 = Grid();

    Menu = new QMenuBar(this);
    MnuReFresh = Menu->addMenu("Refresh");
    MnuReFresh->setObjectName("MnuReFresh");
    // "Data" stays hidden; Ctrl+C exports.

    auto* bar = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label1, TxtSearch, lbl1, txtdate, lbl2, txtdate1})
        bar->addWidget(w);
    bar->setStretchFactor(TxtSearch, 1);
    bar->addStretch(1);
    for (QPushButton* b : {CmdPreview, CmdPrint, CmdClose})
        bar->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(Menu);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    InstallKeys();
    // Ctrl+C runs the export through Run.
    InstallCopyKey(this, [this] { Run([this] { mnucopy_Click(); }); });
    // The filter lets Enter in the list move focus instead of reaching the grid.
    ListView1->installEventFilter(this);
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void SourceStatementWindow::LoadWindow()
{
    SetColumns(SourceStatementColumns());
}

void SourceStatementWindow::TxtSearch_Change()
{
    // Every text change queries the names beginning with the text and shows the list, so each
    // keystroke runs one query.
    LstText->SetNames(AccountNamesBeginning(session_.MainConnection(), TxtSearch->text()));
    LstText->ShowLookupList(TxtSearch->text());
}

void SourceStatementWindow::TxtSearch_GotFocus()
{
    // On focus the list is filled for the current text and then hidden, so the names are ready
    // without the list showing.
    Run([this] { TxtSearch_Change(); });
    LstText->hide();
}

void SourceStatementWindow::TxtSearch_LostFocus()
{
    // Leaving the box looks up the code of its exact text, so a typed name never picked still sets
    // lblaccode.
    Run([this] {
        const int code =
            GetCodeByName(session_.MainConnection(), "Acc", "Accode", TxtSearch->text());
        lblaccode->setText(CodeText(code, 3));
    });
    LstText->hide();
}

void SourceStatementWindow::TxtSearch_Enter()
{
    // Enter takes the list's selection; with none, Preview and Print are disabled and lblaccode
    // keeps its old text.
    const QString name = LstText->GetListText();
    if (name.isEmpty()) {
        CmdPreview->setEnabled(false);
        CmdPrint->setEnabled(false);
        return;
    }
    TxtSearch->setText(name);
    LstText->hide();
    const QSqlDatabase db = session_.MainConnection();
    const int code = GetCodeByName(db, "Acc", "Accode", name);
    lblaccode->setText(CodeText(code, 3));
    // Unlike the reference window, the date span is limited to the current fiscal year.
    ShowDateSpan(AccountDates(db, code, session_.CurrentFyear));
    // Only Preview is enabled again; Print keeps its state.
    CmdPreview->setEnabled(true);
}

int SourceStatementWindow::AccountCode() const
{
    return lblaccode->text().toInt();
}

void SourceStatementWindow::CmdPreview_Click()
{
    const int code = AccountCode();
    const StatementDates dates = PickedDates();
    // Both the account code and the dates are always checked before building.
    if (Refused(CheckStatementInput(code, dates)))
        return;
    ShowReport([&](Report& report, const ReportProgress& progress) {
        BuildSourceStatement(session_.MainConnection(),
                             {session_.CurrentFyear, code, dates, session_.CurrentFyearFrom},
                             report, progress);
    });
}

ReportPreviewWindow* SourceStatementWindow::CmdPrint_Click()
{
    ReportLayout layout = SSTReport1Layout();
    const Report& shown = Shown();
    // The printed rows come from the shown report with their dates replaced, and the recipe takes
    // the shown debit and credit totals.
    const ReplacedCellTexts rows = PrintedDates(shown.RowsOrNone(), 1);
    ReportPreviewWindow* preview = PrintRows(
        rows, layout,
        SourceStatementPrintRecipe(session_.OfficeName, session_.OfficeAddress, TxtSearch->text(),
                                   PickedDates(), shown.TotalDr, shown.TotalCr));
    // After printing, the frame caption's progress is ended with the fixed caption, the same
    // ending set in the constructor.
    CaptionProgress(frame_ ? frame_->HostWidget() : nullptr, CaptionProgress::Ending::FixedCaption)
        .End();
    return preview;
}

ExportTable SourceStatementWindow::Exported()
{
    return StatementExport(Shown(), ", ");
}

void SourceStatementWindow::mnucopy_Click()
{
    ExportReport();
}

void SourceStatementWindow::Closing()
{
    ApplyOpenerOnClose(session_, frame_, OpenerRule::EnableOnClose);
}

bool SourceStatementWindow::eventFilter(QObject* watched, QEvent* event)
{
    // EnterPress gives a direction only for an Enter; in the list it moves focus forward or back
    // and is consumed, while everything else goes on to the base filter.
    if (const std::optional<bool> forward = EnterPress(event); forward && watched == ListView1) {
        EnterAsTab::FocusNextField(ListView1, *forward);
        return true;
    }
    return ReportWindow::eventFilter(watched, event);
}
