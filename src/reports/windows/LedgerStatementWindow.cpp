// The multi-account statement window.
#include "reports/windows/LedgerStatementWindow.h"

#include "db/OfficeSchema.h"
#include "db/Session.h"
#include "reports/StatementLayouts.h"
#include "text/TextScript.h"
#include "widgets/CaptionProgress.h"
#include "widgets/DateBox.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FormControls.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/ReportPreviewWindow.h"
#include "widgets/WindowHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Each list entry carries its account code under this role and its name under the next one, beside
// its display text; SelectedAccounts reads both back, so every item put into either list must have
// them set.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

// Makes a list owned by the window, with the given object name and the 12-point legacy-script font
// that the group box and search box also use.
QListWidget* NamedList(QWidget* owner, const char* name)
{
    auto* list = new QListWidget(owner);
    list->setObjectName(name);
    list->setFont(FontFor(TextScript::Legacy, 12));
    return list;
}

} // namespace

// Requests that touch the database go through Run: the group choice, the search, Preview and
// Export. Moving entries between the lists and Close do not.
LedgerStatementWindow::LedgerStatementWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("GStatement");
    setWindowTitle("Statement");
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    TxtGroup = new QComboBox(this);
    TxtGroup->setObjectName("TxtGroup");
    TxtGroup->setFont(legacy);
    TxtSearch = NamedBox(this, "TxtSearch");
    TxtSearch->setFont(legacy);
    LimitSearchBox(TxtSearch, ColumnWidth("Acc", "Name"));
    LstText = NamedList(this, "LstText");
    LstSend = NamedList(this, "LstSend");
    CmdSend = NamedButton(this, ">", "CmdSend");
    CmdSendAll = NamedButton(this, ">>", "CmdSendAll");
    CmdBack = NamedButton(this, "<", "CmdBack");
    CmdBackAll = NamedButton(this, "<<", "CmdBackAll");
    ChRemarks = NamedTick(this, "With Remarks", "ChRemarks");
    Check1 = NamedTick(this, "Selected Period Only", "Check1");
    txtdate = new DateBox(this);
    txtdate->setObjectName("txtdate");
    txtdate1 = new DateBox(this);
    txtdate1->setObjectName("txtdate1");
    CmdPreview = NamedButton(this, "Preview", "CmdPreview");
    CmdExport = NamedButton(this, "Send to Excel", "CmdExport");
    CmdClose = NamedButton(this, "Close", "CmdClose");
    QLabel* instruction = NamedLabel(
        this,
        "Select Account group and select source account(s). Send them into next list for report "
        "generation. Enter starting and ending date then Click 'Preview' button.",
        "Label6");
    instruction->setWordWrap(true);

    auto* lists = new QGridLayout;
    lists->addWidget(NamedLabel(this, "A/C Group"), 0, 0);
    lists->addWidget(TxtGroup, 0, 1);
    lists->addWidget(NamedLabel(this, "Search:"), 1, 0);
    lists->addWidget(TxtSearch, 1, 1);
    lists->addWidget(NamedLabel(this, "Source Accounts"), 2, 0, 1, 2);
    lists->addWidget(LstText, 3, 0, 1, 2);
    auto* moves = new QVBoxLayout;
    moves->addStretch(1);
    for (QPushButton* b : {CmdSend, CmdSendAll, CmdBack, CmdBackAll})
        moves->addWidget(b);
    moves->addStretch(1);
    lists->addLayout(moves, 3, 2);
    lists->addWidget(NamedLabel(this, "Selected A/C Name"), 2, 3);
    lists->addWidget(LstSend, 3, 3);
    auto* dates = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{ChRemarks, Check1, NamedLabel(this, "Starting Date"),
                                         txtdate, NamedLabel(this, "Ending Date"), txtdate1})
        dates->addWidget(w);
    dates->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(instruction, 1);
    for (QPushButton* b : {CmdPreview, CmdExport, CmdClose})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(lists, 1);
    outer->addLayout(dates);
    outer->addLayout(buttons);

    InstallKeys();
    // The filter on both lists gives the keyboard the same moves as the buttons: Space in the
    // source list sends, and Delete in the selected list removes (see eventFilter).
    for (QListWidget* list : {LstText, LstSend})
        list->installEventFilter(this);
    connect(TxtGroup, &QComboBox::activated, this, [this] { Run([this] { TxtGroup_Click(); }); });
    connect(TxtSearch, &QLineEdit::textChanged, this,
            [this] { Run([this] { TxtSearch_Change(); }); });
    connect(CmdSend, &QPushButton::clicked, this, [this] { CmdSend_Click(); });
    connect(CmdSendAll, &QPushButton::clicked, this, [this] { CmdSendAll_Click(); });
    connect(CmdBack, &QPushButton::clicked, this, [this] { CmdBack_Click(); });
    connect(CmdBackAll, &QPushButton::clicked, this, [this] { CmdBackAll_Click(); });
    // A click only enables the move button. Nothing here disables it again, so CmdSend_Click and
    // CmdBack_Click check for a selected current item themselves.
    connect(LstText, &QListWidget::itemClicked, this,
            [this] { CmdSend->setEnabled(LstText->currentRow() >= 0); });
    connect(LstSend, &QListWidget::itemClicked, this,
            [this] { CmdBack->setEnabled(LstSend->currentRow() >= 0); });
    connect(LstText, &QListWidget::itemDoubleClicked, this, [this] { CmdSend_Click(); });
    connect(LstSend, &QListWidget::itemDoubleClicked, this, [this] { CmdBack_Click(); });
    // Each box is captured by value, so each lambda checks the box that emitted the signal.
    for (DateBox* box : {txtdate, txtdate1})
        connect(box, &QLineEdit::editingFinished, this, [box] { CheckDateBox(*box); });
    connect(CmdPreview, &QPushButton::clicked, this,
            [this] { Run([this] { CmdPreview_Click(); }); });
    connect(CmdExport, &QPushButton::clicked, this, [this] { Run([this] { CmdExport_Click(); }); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CloseWindow(); });
}

// The group box is left with no current entry, so the source list stays empty until a group is
// picked. The dates start at the bounds of the current fiscal year.
void LedgerStatementWindow::LoadWindow()
{
    Run([this] {
        TxtGroup->clear();
        TxtGroup->addItems(LoadGroups(session_.MainConnection()));
        TxtGroup->setCurrentIndex(-1);
        txtdate->SetDate(session_.CurrentFyearFrom);
        txtdate1->SetDate(session_.CurrentFyearTo);
    });
}

// Only the source list is rebuilt. Entries already sent from other groups or searches stay in the
// selected list, so one statement can span several groups.
void LedgerStatementWindow::LoadAccounts(const QString& text)
{
    LstText->clear();
    for (const AccountChoice& account :
         ::LoadAccounts(session_.MainConnection(), TxtGroup->currentText(), text)) {
        auto* item = new QListWidgetItem(AccountListText(account), LstText);
        item->setData(kCodeRole, account.Code);
        item->setData(kNameRole, account.Name);
    }
}

// With no group chosen, which is the state after LoadWindow, nothing loads. Choosing one loads it
// with a null search text.
void LedgerStatementWindow::TxtGroup_Click()
{
    if (!TxtGroup->currentText().isEmpty())
        LoadAccounts(QString());
}

// Every edit reloads the list. A refused text leaves the list as it was and keeps the focus in the
// box, so the user can correct it. The group is not checked here, so the current group text goes
// in as it stands, even when empty.
void LedgerStatementWindow::TxtSearch_Change()
{
    if (!IsSafeName(TxtSearch->text())) {
        ShowMessage(kUnsafeSearchMessage, PromptIcon::Information);
        TxtSearch->setFocus();
        return;
    }
    LoadAccounts(TxtSearch->text());
}

// Duplicates are judged by exact display text. An out-of-range row gives a null item and is
// ignored. The clone takes the code and name roles along. Example: pressing ">>" twice adds each
// source entry only once.
void LedgerStatementWindow::Send(int sourceRow)
{
    const QListWidgetItem* item = LstText->item(sourceRow);
    if (!item || !LstSend->findItems(item->text(), Qt::MatchExactly).isEmpty())
        return;
    LstSend->addItem(item->clone());
}

// A current row without a selection does not count, so after the selection is cleared, ">" does
// nothing.
void LedgerStatementWindow::CmdSend_Click()
{
    if (LstText->currentItem() && LstText->currentItem()->isSelected())
        Send(LstText->currentRow());
}

// Only the rows the source list now shows are sent, meaning the current group and search, in their
// order.
void LedgerStatementWindow::CmdSendAll_Click()
{
    for (int row = 0; row < LstText->count(); ++row)
        Send(row);
}

// takeItem hands the removed item to the caller, so it is deleted here. Without the delete it
// would never be freed.
void LedgerStatementWindow::CmdBack_Click()
{
    if (LstSend->currentItem() && LstSend->currentItem()->isSelected())
        delete LstSend->takeItem(LstSend->currentRow());
}

void LedgerStatementWindow::CmdBackAll_Click()
{
    LstSend->clear();
}

// The result follows the selected list's order, which is also the order of the codes in the
// request.
std::vector<AccountChoice> LedgerStatementWindow::SelectedAccounts() const
{
    std::vector<AccountChoice> accounts;
    for (int row = 0; row < LstSend->count(); ++row) {
        const QListWidgetItem* item = LstSend->item(row);
        accounts.push_back({item->data(kNameRole).toString(), item->data(kCodeRole).toInt()});
    }
    return accounts;
}

// The dates are checked first, and the empty selection only when they pass, so one refusal at a
// time is reported. Example: bad dates with an empty list report only the dates.
std::optional<LedgerStatementRequest> LedgerStatementWindow::Request()
{
    const StatementDates dates{txtdate->Date(), txtdate1->Date()};
    InputCheck check = CheckStatementDates(dates, "txtdate", "txtdate1");
    if (check.Passed() && LstSend->count() == 0)
        check = InputCheck::Fail(kSelectAccountFromList, "LstText");
    if (Refused(check))
        return std::nullopt;
    LedgerStatementRequest request{.Codes = {},
                                   .Dates = dates,
                                   .WithRemarks = ChRemarks->isChecked(),
                                   .SelectedPeriodOnly = Check1->isChecked()};
    for (const AccountChoice& account : SelectedAccounts())
        request.Codes.push_back(account.Code);
    return request;
}

// The wait cursor and the caption progress last only while the statement is built. Without a frame
// the progress has no host widget.
LedgerStatement LedgerStatementWindow::Build(const LedgerStatementRequest& request,
                                             LedgerStatementForm form)
{
    WaitCursor wait;
    CaptionProgress progress(frame_ ? frame_->HostWidget() : nullptr);
    return BuildLedgerStatement(session_.MainConnection(), session_.CurrentFyear, request, form,
                                progress.Reporter());
}

// Field f of kLedgerStatementFields is bound to the layout label "Text" followed by f+1, so field
// 0 goes to "Text1". The layout is a fresh copy on each preview. Its captions come from the
// statement, the office name, the selected accounts and the dates.
ReportPreviewWindow* LedgerStatementWindow::CmdPreview_Click()
{
    const std::optional<LedgerStatementRequest> request = Request();
    if (!request)
        return nullptr;
    const LedgerStatement statement = Build(*request, LedgerStatementForm::Preview);
    ReportLayout layout = GLedgerLayout();
    for (int f = 0; f < kLedgerStatementFields.size(); ++f)
        layout.BindField(QString("Text%1").arg(f + 1), kLedgerStatementFields[f]);
    for (const auto& [label, caption] : LedgerStatementLabels(
             statement, session_.OfficeName, AccountLine(SelectedAccounts()), request->Dates))
        layout.SetCaption(label, caption);
    return ReportPreviewWindow::Show(layout, LedgerStatementRecords(statement), session_,
                                     frame_ ? frame_->HostWidget() : nullptr);
}

// Export applies the same checks as Preview, but builds the statement in its Export form.
std::optional<ExportTable> LedgerStatementWindow::Exported()
{
    const std::optional<LedgerStatementRequest> request = Request();
    if (!request)
        return std::nullopt;
    const LedgerStatement statement = Build(*request, LedgerStatementForm::Export);
    return LedgerStatementExport(session_.OfficeName, statement);
}

// When the request is refused, nothing is handed to the spreadsheet.
void LedgerStatementWindow::CmdExport_Click()
{
    if (const std::optional<ExportTable> table = Exported())
        ExcelPasteExport(*table, this);
}

// Both handled keys return true, so the list does not also act on them. Every other event goes on
// to the base filter.
bool LedgerStatementWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == LstText && key == Qt::Key_Space) {
            CmdSend_Click();
            return true;
        }
        if (watched == LstSend && key == Qt::Key_Delete) {
            CmdBack_Click();
            return true;
        }
    }
    return WorkingWindow::eventFilter(watched, event);
}
