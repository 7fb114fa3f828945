// The reference account statement window.
#include "reports/windows/ReferenceStatementWindow.h"

#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "layout/CommonRows.h"
#include "layout/ReportTexts.h"
#include "reports/StatementLayouts.h"
#include "reports/windows/StatementWindows.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/SelectOnFocus.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

// The base Show button is named "CmdPreview" with caption "&Show", so CmdPreview below is that
// base button.
ReferenceStatementWindow::ReferenceStatementWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {.ShowName = "CmdPreview", .ShowCaption = "&Show"})
{
    setObjectName("RStatement");
    setWindowTitle("Reference Account Statement");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    Option1 = new QRadioButton("Summary", this);
    Option1->setObjectName("Option1");
    // Summary starts checked, and the name box and its list start disabled to match Option1_Click.
    Option1->setChecked(true);
    Option2 = new QRadioButton("Details", this);
    Option2->setObjectName("Option2");
    Label1 = NamedLabel(this, "Account Name", "Label1");
    TxtSearch = NamedBox(this, "TxtSearch");
    TxtSearch->setFont(legacy);
    TxtSearch->setEnabled(false);
    LstText = new PopupLookupList(TxtSearch);
    LstText->setObjectName("LstText");
    LstText->setEnabled(false);
    // Hidden; holds the picked account's code as text, and its starting "0" makes AccountCode
    // return 0.
    lblaccode = NamedLabel(this, "0", "lblaccode");
    lblaccode->hide();
    TxtWithAccount = new QComboBox(this);
    TxtWithAccount->setObjectName("TxtWithAccount");
    TxtWithAccount->setFont(legacy);
    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    txtdate1 = new DateBox(this);
    txtdate1->setObjectName("txtdate1");
    CmdPreview = ShowButton();
    CmdPrint = PrintButton();
    ExportButton()->hide();
    CmdClose = NamedButton(this, "&Close", "CmdClose");
    ListView1 = Grid();

    Menu = new QMenuBar(this);
    MnuReFresh = Menu->addMenu("Refresh");
    MnuReFresh->setObjectName("MnuReFresh");

    auto* bar = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             Option1, Option2, Label1, TxtSearch, NamedLabel(this, "With Account"), TxtWithAccount,
             NamedLabel(this, "From"), txtdate, NamedLabel(this, "To"), txtdate1})
        bar->addWidget(w);
    bar->setStretchFactor(TxtSearch, 1);
    for (QPushButton* b : {CmdPreview, CmdPrint, CmdClose})
        bar->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(Menu);
    outer->addLayout(bar);
    outer->addWidget(ListView1, 1);

    // Only Escape: Enter moves on in the date boxes alone.
    InstallKeys(EnterAsTab::EscapeKey);
    // Enter is left to the name box so the two-Enter picker in eventFilter receives it.
    EnterAsTab::KeepEnter(TxtSearch);
    InstallCopyKey(this, [this] { Run([this] { mnucopy_Click(); }); });
    TxtSearch->installEventFilter(this);
    ListView1->installEventFilter(this);
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(TxtSearch, &QLineEdit::textChanged, this, [this] { TxtSearch_Change(); });
    for (DateBox* box : {txtdate, txtdate1})
        connect(box, &QLineEdit::editingFinished, this, [box] { NormalizeDateBox(*box); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

void ReferenceStatementWindow::LoadWindow()
{
    Run([this] {
        SetColumns(ReferenceLoadColumns());
        TxtWithAccount->clear();
        // The first item stands for all funds with code 0; every fund follows with its code as
        // item data, which CmdPreview_Click reads through currentData().
        TxtWithAccount->addItem(kAllFundsText, 0);
        for (const AccountChoice& fund : LoadKosh(session_.MainConnection()))
            TxtWithAccount->addItem(fund.Name, fund.Code);
        TxtWithAccount->setCurrentIndex(0);
    });
}

ReferenceMode ReferenceStatementWindow::Mode() const
{
    // Details only when Option2 is checked; any other state counts as Summary.
    return Option2->isChecked() ? ReferenceMode::Details : ReferenceMode::Summary;
}

void ReferenceStatementWindow::Option1_Click()
{
    TxtSearch->setEnabled(false);
    LstText->setEnabled(false);
}

void ReferenceStatementWindow::Option2_Click()
{
    TxtSearch->setEnabled(true);
    LstText->setEnabled(true);
}

void ReferenceStatementWindow::TxtSearch_Change()
{
    // Any text change resets the count, so the next Enter fills the list afresh.
    enterCount_ = 0;
}

void ReferenceStatementWindow::TxtSearch_GotFocus()
{
    enterCount_ = 0;
    // On focus the count resets and the list is shown with an empty filter.
    LstText->ShowLookupList(QString());
}

void ReferenceStatementWindow::TxtSearch_LostFocus()
{
    Run([this] {
        // The code looked up for the box's exact text overwrites lblaccode, so leaving the box
        // always refreshes the code, even for a typed name never picked.
        const int code =
            GetCodeByName(session_.MainConnection(), "Acc", "Accode", TxtSearch->text());
        lblaccode->setText(CodeText(code, 3));
    });
    // The list hides whatever the lookup gave.
    LstText->hide();
}

void ReferenceStatementWindow::TxtSearch_KeyDown(int key)
{
    // Any non-Enter key sets the count to 1 and moves the list selection, so the next Enter takes
    // the selected name.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) {
        enterCount_ = 1;
        LstText->MoveListSelection(key);
        return;
    }
    // First Enter: the count becomes 1 before the empty check, so with an empty box the next Enter
    // still goes on to take the list's selection.
    if (enterCount_ == 0) {
        enterCount_ = 1;
        const QString text = TxtSearch->text();
        if (text.isEmpty())
            return;
        LstText->SetNames(ReferenceAccountNames(session_.MainConnection(), text));
        LstText->ShowLookupList(text);
        return;
    }
    // Second Enter: the count returns to 0, so a third Enter fills the list again.
    enterCount_ = 0;
    const QString name = LstText->GetListText();
    // With no selection the pick is cleared and Preview and Print are disabled; lblaccode keeps
    // its old text.
    if (name.isEmpty()) {
        chosenCode_ = 0;
        CmdPreview->setEnabled(false);
        CmdPrint->setEnabled(false);
        return;
    }
    TxtSearch->setText(name);
    LstText->hide();
    const QSqlDatabase db = session_.MainConnection();
    chosenCode_ = GetCodeByName(db, "Acc", "Accode", name);
    // The dates are taken over every year (nullopt); when the account has no span the date boxes
    // keep their values.
    if (const std::optional<AccountDateSpan> span = AccountDates(db, chosenCode_, std::nullopt)) {
        txtdate->SetDate(span->First);
        txtdate1->SetDate(span->Last);
    }
    // Only Preview is enabled again here; Print keeps its state.
    CmdPreview->setEnabled(true);
    lblaccode->setText(CodeText(chosenCode_, 3));
    // Moving focus on makes TxtSearch lose focus, so TxtSearch_LostFocus looks up lblaccode again
    // from the same name.
    EnterAsTab::FocusNextField(TxtSearch);
}

int ReferenceStatementWindow::AccountCode() const
{
    // An empty or non-numeric label gives 0.
    return lblaccode->text().toInt();
}

StatementDates ReferenceStatementWindow::Dates() const
{
    return {txtdate->Date(), txtdate1->Date()};
}

void ReferenceStatementWindow::CmdPreview_Click()
{
    const ReferenceMode mode = Mode();
    const StatementDates dates = Dates();
    const int code = AccountCode();
    // Only Details checks the account and dates; Summary builds with whatever code and dates
    // stand.
    if (mode == ReferenceMode::Details && Refused(CheckStatementInput(code, dates)))
        return;
    // The last field is the fund code from the chosen item's data, 0 for all funds.
    const ReferenceStatementRequest request{mode, code, dates,
                                            TxtWithAccount->currentData().toInt()};
    ShowReport([&](Report& report, const ReportProgress& progress) {
        BuildReferenceStatement(session_.MainConnection(), request, report, progress);
    });
}

ReportPreviewWindow* ReferenceStatementWindow::CmdPrint_Click()
{
    ReportLayout layout = RSTReportLayout();
    // The date column prints with "/".
    const ReplacedCellTexts rows = PrintedDates(Shown().RowsOrNone(), 1, 1);
    // The print's titles come from the mode, the name box text, the dates and the office details.
    return PrintRows(rows, layout,
                     ReferencePrintRecipe(Mode(), TxtSearch->text(), Dates(), session_.OfficeName,
                                          session_.OfficeAddress));
}

ExportTable ReferenceStatementWindow::Exported()
{
    // The export joins with ", ".
    return StatementExport(Shown(), ", ");
}

void ReferenceStatementWindow::mnucopy_Click()
{
    ExportReport();
}

void ReferenceStatementWindow::Closing()
{
    // Closing applies the EnableOnClose rule to the window's opener.
    ApplyOpenerOnClose(session_, frame_, OpenerRule::EnableOnClose);
}

bool ReferenceStatementWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TxtSearch) {
        switch (event->type()) {
        case QEvent::FocusIn:
            TxtSearch_GotFocus();
            break;
        case QEvent::FocusOut:
            TxtSearch_LostFocus();
            break;
        case QEvent::MouseButtonPress:
            // A click into the box resets the count, like a text change.
            enterCount_ = 0;
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The handler runs before the return below decides whether the key also reaches the
            // box.
            Run([&] { TxtSearch_KeyDown(key); });
            // Enter is the picker's; Up and Down move the list; the other keys type.
            return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
                   key == Qt::Key_Down;
        }
        default:
            break;
        }
    }
    // Enter in the list is consumed here and moves focus back; other keys go to the base filter.
    if (watched == ListView1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the list goes back to the field before it; nothing opens.
            EnterAsTab::FocusNextField(ListView1, false);
            return true;
        }
    }
    return ReportWindow::eventFilter(watched, event);
}
