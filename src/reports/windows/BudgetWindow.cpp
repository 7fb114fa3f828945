// The budget sheet window.
#include "reports/windows/BudgetWindow.h"

#include "db/Session.h"
#include "layout/ReportTexts.h"
#include "layout/Twips.h"
#include "money/TypedFigure.h"
#include "reports/windows/BudgetGrid.h"
#include "reports/windows/ExportMenu.h"
#include "widgets/CalculatorWindow.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/ReportModel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The point size passed to the base window and used for the side label, the side list and the
// empty-sheet note.
constexpr double kPoints = 9.75;
// The editor overlaps the cell's border by 30 twips on every side.
constexpr int kEditorOverlap = 2;
// The empty sheet's note: below its blank lines, in from the sides, room around its text.
constexpr int kNoteTop = 900;
constexpr int kNoteSide = 1400;
constexpr int kNoteMargin = 8;

} // namespace

BudgetWindow::BudgetWindow(Session& session, WindowHost* frame)
    : ReportWindow(session, frame, {}, kPoints), sheet_(std::make_shared<BudgetSheet>())
{
    setObjectName("Budget");
    setWindowTitle("Budget Sheet Entry");
    SetBudgetBackground(this);
    QFont side = FontFor(TextScript::Legacy, kPoints);
    side.setBold(true);

    TxtType = new QComboBox(this);
    TxtType->setObjectName("TxtType");
    TxtType->setFont(side);
    TxtType->addItems(BudgetSideTexts());
    TxtSort = new QComboBox(this);
    TxtSort->setObjectName("TxtSort");
    TxtSort->addItems({kAccodeOrderText, kSortNoOrderText});
    CmdShow = ShowButton();
    CmdUpdate = NamedButton(this, "&Save", "CmdUpdate");
    PrintButton()->hide();
    ExportButton()->hide();
    LblTotal = NamedLabel(this, "Total:", "LblTotal");
    TxtTotal = NamedBox(this, "TxtTotal");
    TxtTotal->setReadOnly(true);
    TxtTotal->setAlignment(Qt::AlignRight);
    MSFlexGrid1 = Grid();
    MSFlexGrid1->setObjectName("MSFlexGrid1");
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);

    // The editor is a child of the grid's viewport. The visualRect it is later placed by is in the
    // same viewport coordinates, so it lands over the cell.
    txtNumber = NamedBox(MSFlexGrid1->viewport(), "txtNumber");
    // The figure kind is read from editing_ at each check, so the cap follows whichever column is
    // open. Text past GroupedChars(12) is refused rather than cut.
    CapFigureBox(
        txtNumber, GroupedChars(12), [this] { return BudgetCellFigure(editing_.column()).What; },
        PastTheCap::Refused);
    txtNumber->setAlignment(Qt::AlignRight);
    txtNumber->setFont(FontFor(TextScript::Latin, 9));
    txtNumber->setStyleSheet("background-color: rgb(192, 192, 255)");
    txtNumber->hide();
    // Over the grid's empty lines, in the ordinary font (the grid's own is the legacy one).
    LblEmpty = NamedLabel(MSFlexGrid1->viewport(), "", "LblEmpty");
    LblEmpty->setFont(FontFor(TextScript::Latin, kPoints));
    LblEmpty->setWordWrap(true);
    LblEmpty->setAutoFillBackground(true); // no grid line through the text
    LblEmpty->setMargin(kNoteMargin);
    LblEmpty->setAlignment(Qt::AlignCenter);
    LblEmpty->hide();
    // This layout keeps the note inset from both sides and below the grid's top by twips converted
    // to pixels. The stretch under it holds the note at the top instead of centring it vertically.
    auto* empty = new QVBoxLayout(MSFlexGrid1->viewport());
    empty->setContentsMargins(TwipsToPixels(kNoteSide), TwipsToPixels(kNoteTop),
                              TwipsToPixels(kNoteSide), 0);
    empty->addWidget(LblEmpty);
    empty->addStretch(1);

    // Both callbacks go through sheet_ at call time, so they act on whichever sheet ShowSheet last
    // installed, not the one present here.
    Model()->SetRowMarker(kBudgetCodeColumn, kRowMarker);
    Model()->SetCellEditing(
        {.Editable = [this](int row, int column) { return sheet_->IsEditable(row, column); },
         .Commit = [this](int row, int column,
                          const QString& text) { sheet_->Commit(row, column, text); }});

    const ExportMenu menu = AddExportMenu(this);
    MnuExport = menu.Export;

    QLabel* sideLabel = NamedLabel(this, "ah]^ zLif{s");
    sideLabel->setFont(side);
    auto* bar = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{sideLabel, TxtType, NamedLabel(this, "Sort by"), TxtSort})
        bar->addWidget(w);
    bar->addStretch(1);
    bar->addWidget(CmdShow);
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(LblTotal);
    foot->addWidget(TxtTotal);
    foot->addWidget(CmdUpdate);
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu.Bar);
    outer->addLayout(bar);
    outer->addWidget(MSFlexGrid1, 1);
    outer->addLayout(foot);

    // Key presses on the grid and the editor are routed through eventFilter to GridKey and
    // EditorKey. Focus loss on the editor is watched there too.
    MSFlexGrid1->installEventFilter(this);
    txtNumber->installEventFilter(this);
    connect(CmdUpdate, &QPushButton::clicked, this, [this] { CmdUpdate_Click(); });
    connect(MnuExport, &QAction::triggered, this, [this] { MnuExport_Click(); });
    // A double click opens the editor the way F2 does, with the cell's text selected. It also sets
    // editFlag_, which makes Left move the text cursor instead of leaving the cell.
    connect(MSFlexGrid1, &QTableView::doubleClicked, this,
            [this] { Run([this] { OpenEditor(32, true); }); });
    connect(MSFlexGrid1, &QTableView::customContextMenuRequested, this,
            [this, data = menu.Data](const QPoint& at) {
                const QModelIndex index = MSFlexGrid1->indexAt(at);
                // The data menu pops up only over a valid row that is not a blank line.
                const ReportRowKind kind = sheet_->Kind(index.row());
                if (index.isValid() && kind != ReportRowKind::Blank)
                    data->popup(MSFlexGrid1->viewport()->mapToGlobal(at));
            });
}

// Resets the side and order choices and shows an empty sheet; nothing is read until Show.
void BudgetWindow::LoadWindow()
{
    Run([this] {
        TxtType->setCurrentIndex(0);
        TxtSort->setCurrentText(kAccodeOrderText);
        ShowSheet(std::make_shared<BudgetSheet>());
    });
}

void BudgetWindow::ShowSheet(std::shared_ptr<BudgetSheet> sheet)
{
    // The open editor is closed without a commit, so a half-typed figure is dropped before the
    // sheet it belonged to is replaced.
    CloseEditor();
    LblEmpty->hide();
    sheet_ = std::move(sheet);
    ShowBuilt({.Columns = BudgetSheet::Columns(), .Rows = sheet_});
    ShowGrandTotal();
}

void BudgetWindow::ShowGrandTotal()
{
    TxtTotal->setText(AmountText(sheet_->GrandTotal()));
}

void BudgetWindow::CmdShow_Click()
{
    Run([this] {
        const BudgetSide side = BudgetSideOf(TxtType->currentText());
        const BudgetOrder order = BudgetOrderOf(TxtSort->currentText());
        // An empty sheet for the chosen side is shown first, so the grid and total are cleared
        // while the accounts are read under the progress display.
        ShowSheet(std::make_shared<BudgetSheet>(side));
        std::vector<BudgetAccount> accounts;
        RunWithProgress([&](const ReportProgress&) {
            accounts = ReadBudgetAccounts(session_.MainConnection(), side, order,
                                          BudgetGrouping::SubLedger);
        });
        ShowSheet(std::make_shared<BudgetSheet>(side, accounts));
        // The note is set and shown only when no account was read. Otherwise its text is cleared
        // and it is hidden, so a later non-empty Show removes an earlier note.
        LblEmpty->setText(accounts.empty() ? EmptyBudgetNote(side) : QString());
        LblEmpty->setVisible(accounts.empty());
    });
}

void BudgetWindow::CmdUpdate_Click()
{
    Run([this] {
        // The editor is closed, not committed, so text still in it is not saved.
        CloseEditor();
        {
            // The wait cursor lives only in this block, so it is gone before the message box
            // appears.
            WaitCursor wait;
            SaveBudgetSheet(session_.MainConnection(), *sheet_);
        }
        ShowMessage(kBudgetSavedMessage, PromptIcon::Information);
    });
}

ExportTable BudgetWindow::Exported()
{
    return sheet_->Exported(session_.OfficeName);
}

void BudgetWindow::MnuExport_Click()
{
    Run([this] { ExportReport(); });
}

bool BudgetWindow::IsEditing() const
{
    return editing_.isValid();
}

// Returns without opening when there is no current cell or the model refuses editing it. F2 and a
// double click pass 32; a typed key passes its own code.
void BudgetWindow::OpenEditor(int keyCode, bool byDoubleClick)
{
    const QModelIndex index = MSFlexGrid1->currentIndex();
    if (!index.isValid() || !Model()->IsEditable(index.row(), index.column()))
        return;
    editFlag_ = byDoubleClick;
    editing_ = index;
    txtNumber->setGeometry(MSFlexGrid1->visualRect(index).adjusted(-kEditorOverlap, -kEditorOverlap,
                                                                   kEditorOverlap, kEditorOverlap));
    // Opened on the cell, the editor shows its figure as the line keeps it, and leaves it so
    // while it is not typed over; a key that opens it starts a figure of its own.
    if (keyCode <= 32)
        ShowStoredFigure(txtNumber, sheet_->CellFigure(index.row(), index.column()));
    else
        txtNumber->setText(MayStandInFigure(QChar(keyCode)) ? QString(QChar(keyCode)) : QString());
    // The cell's figure is taken whole, as the voucher windows' boxes take theirs: typing
    // replaces it rather than adding to it.
    if (keyCode <= 32)
        txtNumber->selectAll();
    else
        txtNumber->end(false);
    txtNumber->show();
    txtNumber->setFocus();
}

// A closed editor counts as committed: true.
bool BudgetWindow::CommitEditor()
{
    if (!editing_.isValid())
        return true;
    const QModelIndex index = editing_;
    const QString text = txtNumber->text();
    // StoredFigureIn has a value only while the stored figure shown on opening is still untouched.
    // In that case nothing is written back.
    const bool unchanged = StoredFigureIn(txtNumber).has_value();
    // Closed before the figure is checked, so a refused text is discarded along with the editor
    // and the cell keeps its old figure.
    CloseEditor();
    if (unchanged)
        return true; // the line keeps its figure as it is
    if (const InputCheck figure = CheckFigure(text, BudgetCellFigure(index.column()));
        !figure.Passed()) {
        // A refusal also clears editFlag_ and returns false, so callers do not move the current
        // cell.
        editFlag_ = false;
        ShowMessage(figure.Message);
        return false;
    }
    // Writing through the model hands the text to the sheet's Commit. The grand total is then
    // reread from the sheet.
    Model()->setData(index, text);
    ShowGrandTotal();
    return true;
}

void BudgetWindow::CloseEditor()
{
    if (!editing_.isValid())
        return;
    // editing_ is cleared before the editor is hidden, so the FocusOut that hiding may raise finds
    // no edit open. Focus returns to the grid only if the editor held it.
    editing_ = QPersistentModelIndex();
    if (txtNumber->hasFocus())
        MSFlexGrid1->setFocus();
    txtNumber->hide();
}

void BudgetWindow::MoveCurrent(int rows, int columns)
{
    const QModelIndex current = MSFlexGrid1->currentIndex();
    if (!current.isValid())
        return;
    // Both moves are clamped to the sheet. At row 0, a move of -1 stays on row 0, and a move right
    // never passes kBudgetAmountColumn.
    const int row = std::clamp(current.row() + rows, 0, Model()->rowCount() - 1);
    const int column = std::clamp(current.column() + columns, 0, kBudgetAmountColumn);
    MSFlexGrid1->setCurrentIndex(Model()->index(row, column));
}

bool BudgetWindow::EditorKey(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves down one row only when the commit is accepted; a refused figure leaves the
        // current cell where it is.
        if (CommitEditor())
            MoveCurrent(1, 0);
        return true;
    case Qt::Key_Escape:
        editFlag_ = false;
        CloseEditor();
        return true;
    case Qt::Key_Space:
        // A figure as the cell would take it; any other text as far as it begins with a number.
        ShowCalculator()->StartWith(GeneralNumber(NumberIn(txtNumber->text(), kBudgetAmountCell)
                                                      .value_or(LeadingNumber(txtNumber->text()))));
        return true;
    case Qt::Key_Left:
        // After a double click, Left goes to the line edit to move the cursor. Otherwise it
        // commits and steps one column left.
        if (editFlag_)
            return false;
        if (CommitEditor())
            MoveCurrent(0, -1);
        return true;
    case Qt::Key_Right:
        // Right always leaves the editor, even after a double click, because it clears editFlag_
        // before committing.
        editFlag_ = false;
        if (CommitEditor())
            MoveCurrent(0, 1);
        return true;
    case Qt::Key_Up:
    // Up and Down commit and close the editor but leave the current cell unchanged.
    case Qt::Key_Down:
        editFlag_ = false;
        CommitEditor();
        return true;
    default:
        break;
    }
    const QString typed = key->text();
    // Backspace, control characters and Ctrl combinations go on to the line edit. Any other
    // character is passed to FigureKeyDropped, which decides whether it is swallowed.
    if (typed.isEmpty() || key->key() == Qt::Key_Backspace || typed[0].unicode() < 32 ||
        (key->modifiers() & Qt::ControlModifier))
        return false;
    return FigureKeyDropped(typed[0]);
}

bool BudgetWindow::GridKey(QKeyEvent* key)
{
    // Enter on the grid moves one row down without opening an editor.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        editFlag_ = false;
        return MoveDownOnEnter(MSFlexGrid1, key);
    }
    if (key->key() == Qt::Key_F2) {
        OpenEditor(32);
        return true;
    }
    const QString typed = key->text();
    // Escape, Tab, Ctrl combinations and keys without text keep their grid behaviour. Any other
    // character opens the editor starting with that character.
    if (typed.isEmpty() || key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab ||
        (key->modifiers() & Qt::ControlModifier))
        return false;
    OpenEditor(typed[0].unicode());
    return true;
}

bool BudgetWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtNumber) {
        if (event->type() == QEvent::KeyPress) {
            // handled starts false, so if the key handler does not finish inside Run, the key goes
            // on to the widget.
            bool handled = false;
            Run([&] { handled = EditorKey(static_cast<QKeyEvent*>(event)); });
            return handled;
        }
        // Leaving the editor otherwise drops what was typed.
        if (event->type() == QEvent::FocusOut && editing_.isValid()) {
            editing_ = QPersistentModelIndex();
            txtNumber->hide();
        }
    } else if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress) {
        bool handled = false;
        Run([&] { handled = GridKey(static_cast<QKeyEvent*>(event)); });
        return handled;
    }
    return ReportWindow::eventFilter(watched, event);
}
