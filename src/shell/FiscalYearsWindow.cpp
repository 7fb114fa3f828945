// The fiscal-year window.
#include "shell/FiscalYearsWindow.h"

#include "app/FiscalYears.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "db/RecordHelpers.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/SqlName.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "text/TextScript.h"
#include "widgets/ColumnScripts.h"
#include "widgets/DateBox.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FormControls.h"
#include "widgets/SelectOnFocus.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>

namespace {
// This is the divider between the two parts of a year's name in the input mask.
const QChar kDiv(0x00F7);

// The number is padded to at least three digits: 7 gives "007", 42 gives "042", and 1234 stays
// "1234".
QString Code(int sn)
{
    return QString("%1").arg(sn, 3, 10, QChar('0'));
}

QLabel* Legacy(const QString& text)
{
    auto* l = new QLabel(text);
    l->setFont(FontFor(TextScript::Legacy, 12));
    return l;
}
} // namespace

FiscalYearsWindow::FiscalYearsWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    SetFixedWindow(this, "FYear", "Fiscal Year Setting");

    CmdCurrent = new QPushButton;
    CmdCurrent->setObjectName("CmdCurrent");
    CmdCurrent->setFont(FontFor(TextScript::Legacy, 14));
    CmdCurrent->setMinimumHeight(40);
    // With NoFocus, Enter-as-Tab never stops on the banner button.
    CmdCurrent->setFocusPolicy(Qt::NoFocus);
    ListView1 = new QTreeWidget;
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(2);
    ListView1->setHeaderLabels({"SN", "fyear"});
    ListView1->setColumnWidth(0, 40);
    ListView1->setColumnWidth(1, 93);
    ListView1->setFont(FontFor(TextScript::Legacy, 12));
    ListView1->header()->setFont(FontFor(TextScript::Latin));
    // The header and the number column use Latin script. The rest of the list keeps the legacy
    // font.
    SetColumnScript(ListView1, 0, TextScript::Latin); // the year's number
    TxtFyear = new QLineEdit;
    TxtFyear->setObjectName("TxtFyear");
    // The mask needs four digits, the divider, then two digits. "=" is shown in unfilled places,
    // and displayText keeps those blanks, so a partly typed year fails its check.
    TxtFyear->setInputMask(QString("0000") + kDiv + "00;=");
    TxtFyear->setFont(FontFor(TextScript::Legacy)); // as the date boxes: "÷" drawn as a slash
    TxtFrom = new DateBox;
    TxtFrom->setObjectName("TxtFrom");
    TxtTo = new DateBox;
    TxtTo->setObjectName("TxtTo");
    ChCurrent = new QCheckBox("Current Fiscal Year");
    ChCurrent->setObjectName("ChCurrent");
    CmdEdit = new QPushButton("&Edit");
    CmdEdit->setObjectName("CmdEdit");
    CmdAdd = new QPushButton("&Add");
    CmdAdd->setObjectName("CmdAdd");
    CmdDelete = new QPushButton("&Delete");
    CmdDelete->setObjectName("CmdDelete");
    CmdSave = new QPushButton("&Save");
    CmdSave->setObjectName("CmdSave");
    lblCode = new QLabel;
    lblCode->setObjectName("lblCode");
    // The hidden label holds the Sn of the chosen or newly added year. Update and Delete read it
    // back with toInt.
    lblCode->setVisible(false);
    // No row is chosen at start, so only Add is usable.
    for (QPushButton* b : {CmdEdit, CmdDelete, CmdSave})
        b->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(CmdCurrent, 0, 0, 1, 3);
    grid->addWidget(ListView1, 1, 0, 5, 1);
    grid->addWidget(Legacy("cf=a="), 1, 1);
    grid->addWidget(TxtFyear, 1, 2);
    grid->addWidget(Legacy("ldlt b]lv"), 2, 1);
    grid->addWidget(TxtFrom, 2, 2);
    grid->addWidget(Legacy("ldlt ;Dd"), 3, 1);
    grid->addWidget(TxtTo, 3, 2);
    grid->addWidget(ChCurrent, 4, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdAdd, CmdEdit, CmdDelete, CmdSave})
        buttons->addWidget(b);
    grid->addLayout(buttons, 6, 0, 1, 3);
    grid->addWidget(lblCode, 7, 0);

    for (QWidget* w : {static_cast<QWidget*>(TxtFyear), static_cast<QWidget*>(TxtFrom),
                       static_cast<QWidget*>(TxtTo)})
        SelectOnFocus::Install(w);
    InstallKeys(EnterAsTab::EnterKey);
    // The window starts in browse mode: the boxes are disabled and the list is usable.
    SetBoxesEnabled(false);

    connect(ListView1, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ChooseRow(item); });
    connect(TxtFyear, &QLineEdit::editingFinished, this, &FiscalYearsWindow::FyearLeft);
    connect(TxtFrom, &QLineEdit::editingFinished, this, [this] {
        // A focused box that is disabled on Save or Cancel loses focus and emits editingFinished.
        // The isEnabled test keeps the date check from running then.
        if (TxtFrom->isEnabled())
            CheckStoredDateBox(*TxtFrom, "first day of the year");
    });
    connect(TxtTo, &QLineEdit::editingFinished, this, [this] {
        if (TxtTo->isEnabled())
            CheckStoredDateBox(*TxtTo, "last day of the year");
    });
    connect(CmdAdd, &QPushButton::clicked, this, &FiscalYearsWindow::AddClicked);
    connect(CmdEdit, &QPushButton::clicked, this, &FiscalYearsWindow::EditClicked);
    connect(CmdSave, &QPushButton::clicked, this, &FiscalYearsWindow::SaveClicked);
    connect(CmdDelete, &QPushButton::clicked, this, &FiscalYearsWindow::DeleteClicked);
}

void FiscalYearsWindow::LoadWindow()
{
    Run([&] {
        // The label starts with the next free Sn from YearSetting.
        lblCode->setText(Code(GetNextId(session_.MainConnection(), "YearSetting", "Sn")));
        FillList();
    });
    // The main panel stays disabled while this window is open. Closing enables it again.
    if (frame_)
        frame_->SetPanelEnabled(false);
}

void FiscalYearsWindow::RefreshCurrent()
{
    // The current year is read again so that the session and the banner agree with the stored
    // rows.
    session_.CurrentFyear = GetCurrentFyear(session_);
    CmdCurrent->setText(QStringLiteral("rfnÚ cfly{s jif{M ") +
                        GetFyearText(session_.MainConnection(), session_.CurrentFyear));
}

void FiscalYearsWindow::FillList()
{
    const std::vector<FiscalYearRow> years = ListFiscalYears(session_.MainConnection());
    // Signals are blocked so clearing and refilling the list do not run ChooseRow. Setting no
    // current item afterwards means the next pick of any row emits currentItemChanged.
    ListView1->blockSignals(true);
    ListView1->clear();
    for (const FiscalYearRow& year : years) {
        auto* item = new QTreeWidgetItem(ListView1, {Code(year.Sn), year.Name});
        // The Sn is kept as a number in UserRole, which ChooseRow reads. The visible text is the
        // padded form.
        item->setData(0, Qt::UserRole, year.Sn);
        if (year.Current) {
            QFont bold = ListView1->font();
            bold.setBold(true);
            item->setFont(0, bold);
            item->setFont(1, bold);
        }
    }
    ListView1->setCurrentItem(nullptr);
    ListView1->blockSignals(false);
    RefreshCurrent();
}

void FiscalYearsWindow::ChooseRow(QTreeWidgetItem* item)
{
    // The item is null when the list is cleared.
    if (!item)
        return;
    lblCode->setText(item->text(0));
    const int sn = item->data(0, Qt::UserRole).toInt();
    // A row without a stored Sn gives 0 and allows only Add.
    if (sn == 0) {
        CmdAdd->setEnabled(true);
        CmdEdit->setEnabled(false);
        CmdDelete->setEnabled(false);
        return;
    }
    // Trap gives false when loading fails, and the buttons are then left as they were. If
    // LoadFiscalYear finds no year, the boxes keep their old values but the buttons are still
    // enabled.
    const bool loaded = Trap([&] {
        if (const auto year = LoadFiscalYear(session_.MainConnection(), sn)) {
            TxtFyear->setText(year->Name);
            TxtFrom->SetDate(year->From);
            TxtTo->SetDate(year->To);
            ChCurrent->setChecked(year->Current);
        }
    });
    if (!loaded)
        return;
    CmdAdd->setEnabled(true);
    CmdEdit->setEnabled(true);
    CmdDelete->setEnabled(true);
}

void FiscalYearsWindow::FyearLeft()
{
    if (!TxtFyear->isEnabled())
        return;
    // A valid name fills both dates from the name alone, overwriting any dates typed before.
    const QString name = TxtFyear->displayText();
    if (IsValidFyearText(name)) {
        TxtFrom->SetDate(FyearFromDate(name));
        TxtTo->SetDate(FyearToDate(name));
        return;
    }
    // Both dates are blanked and focus returns to the year box until a valid name is typed.
    TxtFrom->SetDate(BlankDateMask);
    TxtTo->SetDate(BlankDateMask);
    ShowMessage("Enter Fiscal Year like 2063/64 or 2006/07.");
    TxtFyear->setFocus();
}

void FiscalYearsWindow::SetBoxesEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(TxtFyear), static_cast<QWidget*>(TxtFrom),
                       static_cast<QWidget*>(TxtTo), static_cast<QWidget*>(ChCurrent)})
        w->setEnabled(enabled);
    // The list is disabled while the boxes are editable, so the chosen row cannot change under an
    // edit.
    ListView1->setEnabled(!enabled);
}

// In Adding, Add becomes Cancel, Edit is disabled and Save is enabled. In Editing, Edit becomes
// Cancel, Save becomes Update and Add is disabled. In Browse, Save is disabled and Edit keeps its
// earlier state. Delete is disabled in every mode, and only ChooseRow enables it.
void FiscalYearsWindow::ApplyMode(Mode mode)
{
    mode_ = mode;
    const bool browsing = mode == Mode::Browse;
    CmdAdd->setText(mode == Mode::Adding ? "&Cancel" : "&Add");
    CmdEdit->setText(mode == Mode::Editing ? "&Cancel" : "&Edit");
    CmdSave->setText(mode == Mode::Editing ? "&Update" : "&Save");
    CmdSave->setEnabled(!browsing);
    CmdAdd->setEnabled(mode != Mode::Editing);
    CmdDelete->setEnabled(false);
    if (mode == Mode::Adding)
        CmdEdit->setEnabled(false);
    SetBoxesEnabled(!browsing);
}

// In browse mode Add starts adding. Otherwise, where it reads Cancel, it returns to browse. Either
// way the boxes keep their text.
void FiscalYearsWindow::AddClicked()
{
    if (mode_ == Mode::Browse) {
        ApplyMode(Mode::Adding);
        TxtFyear->setFocus();
    } else {
        ApplyMode(Mode::Browse);
    }
}

void FiscalYearsWindow::EditClicked()
{
    if (mode_ == Mode::Browse) {
        ApplyMode(Mode::Editing);
        TxtFyear->setFocus();
    } else {
        ApplyMode(Mode::Browse);
    }
}

// The checks run in order: the name, the first date box, the second date box, then the pair of
// dates. The first failure stops the save with focus on that box.
void FiscalYearsWindow::SaveClicked()
{
    const QString name = TxtFyear->displayText();
    if (Refused(CheckFiscalYearName(name)))
        return;
    if (!CheckDateBox(*TxtFrom)) {
        ShowMessage("Enter starting date.");
        TxtFrom->setFocus();
        return;
    }
    if (!CheckDateBox(*TxtTo)) {
        ShowMessage("Enter valid ending date.");
        TxtTo->setFocus();
        return;
    }
    if (Refused(CheckFiscalYearDates(TxtFrom->Date(), TxtTo->Date())))
        return;
    const FiscalYearInput year{name, TxtFrom->Date(), TxtTo->Date(), ChCurrent->isChecked()};
    Run([&] {
        const bool adding = mode_ == Mode::Adding;
        QString message;
        if (adding) {
            int sn = 0;
            // An empty message means success, and the new Sn is written through the pointer into
            // the hidden label.
            message = AddFiscalYear(session_.MainConnection(), year, &sn);
            if (message.isEmpty())
                lblCode->setText(Code(sn));
        } else {
            // An update uses the Sn of the row chosen before Edit, as the hidden label holds it.
            message = UpdateFiscalYear(session_.MainConnection(), lblCode->text().toInt(), year);
        }
        // On failure the window stays in its mode, so the user can correct the boxes and save
        // again.
        if (!message.isEmpty()) {
            ShowMessage(message, PromptIcon::Critical);
            return;
        }
        ApplyMode(Mode::Browse);
        // FillList leaves no row chosen, so Edit is disabled until a row is picked.
        CmdEdit->setEnabled(false);
        FillList();
    });
}

void FiscalYearsWindow::DeleteClicked()
{
    const int sn = lblCode->text().toInt();
    Run([&] {
        // A year that still has rows in Master is refused before any question is asked.
        if (IsFyearUsed(session_.MainConnection(), "Master", sn)) {
            ShowMessage("Record exists in the selected year.", PromptIcon::Critical);
            return;
        }
        // The default answer is No.
        if (!AskYesNo("Are you sure to delete the record ?", false))
            return;
        DeleteFiscalYear(session_.MainConnection(), sn);
        CmdEdit->setEnabled(false);
        CmdDelete->setEnabled(false);
        FillList();
    });
}

// The window closes only when some year is current. If Run fails, CurrentFyear keeps its earlier
// value and decides the outcome.
bool FiscalYearsWindow::MayClose()
{
    Run([this] { session_.CurrentFyear = GetCurrentFyear(session_); });
    return session_.CurrentFyear != 0;
}

void FiscalYearsWindow::Closing()
{
    // This enables the panel that LoadWindow disabled.
    if (frame_)
        frame_->SetPanelEnabled(true);
    // The main panel's load waits for a current year, and the banner shows it (beside the
    // database) from now on.
    if (auto* frame = dynamic_cast<MainFrame*>(frame_)) {
        if (frame->Panel())
            frame->Panel()->ResumeLoad();
        frame->ShowSessionTexts();
    }
}
