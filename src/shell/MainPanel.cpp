// The main panel: menus, option buttons, hot keys and the panel load.
#include "shell/MainPanel.h"

#include "app/PanelLoad.h"
#include "backup/windows/BackupWindows.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "layout/Twips.h"
#include "shell/ConnectionPasswordDialog.h"
#include "shell/MainFrame.h"
#include "text/TextScript.h"
#include "widgets/Commands.h"
#include "widgets/MainMenuLock.h"
#include "widgets/ReportMenuHide.h"

#include <QAction>
#include <QCursor>
#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
// Commands that live in the panel itself rather than in a window library.
const QString kExitOpen = "ExitFromOpen";
// These four ids are handled by Run itself, and UpdateMenus always enables them whatever
// HasCommand says.
const QString kExitWindows = "ExitFromWindows";
const QString kRefresh = "Refresh";
const QString kAbout = "About";

// kButtonColour is the background of each option button; kSelectedColour marks the one
// HighlightButton picks.
const QColor kButtonColour = QColor(79, 119, 185);    // 12154703
const QColor kSelectedColour = QColor(177, 197, 205); // 13485489
} // namespace

// A left-aligned option button of the panel. Its signals leave what a click, Enter or hover means
// to MainPanel.
OptionButton::OptionButton(const QString& name, const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setMinimumHeight(34);
    setStyleSheet("text-align: left; padding-left: 8px;");
}

// The normal double-click handling runs first; Activated then lets the panel run the button's
// command or pop up its menu.
void OptionButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    QPushButton::mouseDoubleClickEvent(e);
    emit Activated();
}

// Released carries the global release point; the panel takes its y to place the button's pop-up
// menu.
void OptionButton::mouseReleaseEvent(QMouseEvent* e)
{
    QPushButton::mouseReleaseEvent(e);
    emit Released(e->globalPosition().toPoint());
}

// Return and Enter only emit Activated and never reach the base handler.
void OptionButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit Activated();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// Hovering and keyboard focus both emit Highlighted, so the mouse and the keyboard move the same
// highlight.
void OptionButton::enterEvent(QEnterEvent* e)
{
    QPushButton::enterEvent(e);
    emit Highlighted();
}

void OptionButton::focusInEvent(QFocusEvent* e)
{
    QPushButton::focusInEvent(e);
    emit Highlighted();
}

MainPanel::MainPanel(MainFrame& frame) : frame_(frame), session_(frame.session())
{
    setObjectName("Ac");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(40, 70, 110));
    setPalette(p);
    // 4200 twips wide; the frame places the banner at 4400 twips, just to the right of it.
    setFixedWidth(TwipsToPixels(4200));

    lblweek = new QLabel(this);
    lblweek->setObjectName("lblweek");
    lblweek->setFont(FontFor(TextScript::Legacy, 14));
    lblweek->setStyleSheet("color: #ffff80;");
    lblbranch = new QLabel(kBranchDesignCaption, this);
    lblbranch->setObjectName("lblbranch");
    lblbranch->setFont(FontFor(TextScript::Legacy, 12));
    lblbranch->setStyleSheet("color: #ffffff;");

    // BuildButtons puts lblweek and lblbranch into its layout, so both labels must exist before it
    // runs.
    BuildMenus();
    BuildButtons();
    BuildHotKeys();

    // dayOfWeek counts Monday as 1 through Sunday as 7, so % 7 + 1 moves Sunday to 1: Sunday gives
    // 7 % 7 + 1 = 1, and Saturday gives 6 % 7 + 1 = 7. The timer starts only in LoadPanel.
    connect(&timer_, &QTimer::timeout, this,
            [this] { lblweek->setText(GetWeek(QDate::currentDate().dayOfWeek() % 7 + 1)); });
    connect(&MainMenuLock::Instance(), &MainMenuLock::MainMenuEnabledChanged, this,
            &MainPanel::SetMainMenuEnabled);
    connect(&ReportMenuHide::Instance(), &ReportMenuHide::SetMainMenuVisible, this,
            &MainPanel::SetMainMenuVisible);
    // The panel comes to the top only when the user activates it, never over a window that
    // opened while it loaded.
    connect(frame_.MdiArea(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        // Activations of other windows, and the null sent when no window is active, are ignored.
        if (!w || w->widget() != this)
            return;
        w->raise();
        ShowStatus();
    });
}

// Each action keeps its id in data() and is stored in actions_ under "menu > caption" with &&
// unescaped, for example "Info Setting > Branch & Counter". Shortcuts act across the whole frame
// window.
QAction* MainPanel::AddCommand(QMenu* menu, const QString& caption, const QString& id,
                               const QKeySequence& key)
{
    QAction* action = menu->addAction(caption);
    action->setData(id);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    const QString path = menu->objectName() + " > " + QString(caption).replace("&&", "&");
    actions_.insert(path, action);
    connect(action, &QAction::triggered, this, [this, id, action] {
        // In a read-only session, actions listed in quietWhileReadOnly_ stay enabled but do
        // nothing when triggered, and no message is shown.
        if (!(session_.IsReadOnly && quietWhileReadOnly_.contains(action)))
            Run(id);
    });
    return action;
}

void MainPanel::BuildMenus()
{
    QMenuBar* bar = frame_.menuBar();
    // Top menus go into the frame's menu bar and are found in menus_ by their caption as given.
    const auto top = [&](const QString& name) {
        QMenu* m = bar->addMenu(name);
        m->setObjectName(name);
        menus_.insert(name, m);
        return m;
    };
    // Submenus are named by their caption with && unescaped. The option buttons rely on these
    // names: "Info Setting" and "Voucher Entry" are looked up in menus_.
    const auto sub = [&](QMenu* parent, const QString& caption) {
        QMenu* m = parent->addMenu(caption);
        const QString name = QString(caption).replace("&&", "&");
        m->setObjectName(name);
        menus_.insert(name, m);
        return m;
    };

    QMenu* open = top("Open");
    AddCommand(open, "Server Setting", Command::ServerSetting);
    // lockable_ actions are switched off by UpdateMenus while the main menu is locked.
    lockable_ << AddCommand(open, "Financial Year Setting", Command::FinancialYear);
    AddCommand(open, "Ledger/Accounts", Command::LedgerAccounts);
    QMenu* info = sub(open, "Info Setting");
    AddCommand(info, "Secondary Server Setting", Command::SecondaryServer);
    AddCommand(info, "General Settings", Command::GeneralSettings);
    AddCommand(info, "Branch && Counter", Command::BranchCounter);
    AddCommand(info, "Stock Valuation Method", Command::ValuationMethod);
    AddCommand(info, "Penalty Settings", Command::PenaltySettings);
    AddCommand(open, "Apply Branch", Command::ApplyBranch);
    AddCommand(open, "Vendor Listing", Command::VendorListing);
    open->addSeparator();
    AddCommand(open, "Exit Windows ?", kExitOpen);

    QMenu* insert = top("Insert");
    AddCommand(insert, "Opening Balance", Command::OpeningBalance);

    QMenu* tools = top("Tools");
    AddCommand(tools, "Voucher Balance Checking", Command::VoucherBalanceCheck);
    AddCommand(tools, "Voucher No Checking", Command::VoucherNoCheck);
    AddCommand(tools, "Account Configuration Repair", Command::AccountRepair);
    QMenu* users = sub(tools, "User && Authority");
    // The submenu's own action is listed so that the whole submenu, not only its items, is
    // disabled for users who are not super users.
    superOnly_ << users->menuAction();
    superOnly_ << AddCommand(users, "User && Password", Command::UsersPasswords);
    superOnly_ << AddCommand(users, "Change Password", Command::ChangePassword);
    AddCommand(tools, "Merge Transaction", Command::MergeTransaction);
    AddCommand(tools, "Options", Command::Options);
    AddCommand(tools, "Search Records", Command::SearchRecords);
    AddCommand(tools, "Create Backup", Command::CreateBackup);

    QMenu* windows = top("Windows");
    lockable_ << AddCommand(windows, "Ledgers/Accounts", Command::LedgerAccounts,
                            QKeySequence("Ctrl+L"));
    QMenu* voucher = sub(windows, "Voucher Entry");
    lockable_ << voucher->menuAction();
    lockable_ << AddCommand(voucher, "Journal Voucher", Command::JournalVoucher,
                            QKeySequence("Ctrl+G"));
    lockable_ << AddCommand(voucher, "Purchase Order", Command::PurchaseOrder);
    lockable_ << AddCommand(voucher, "Inventory Voucher", Command::InventoryVoucher,
                            QKeySequence("Ctrl+I"));
    QMenu* loan = sub(voucher, "Loan Account");
    lockable_ << loan->menuAction();
    lockable_ << AddCommand(loan, "Loan Issue", Command::LoanIssue);
    lockable_ << AddCommand(loan, "Loan Receipt", Command::LoanReceipt);
    lockable_ << AddCommand(voucher, "Budget Entry", Command::BudgetEntry);
    lockable_ << AddCommand(voucher, "Change Text in Voucher", Command::VoucherText);
    lockable_ << AddCommand(voucher, "Cheque Print", Command::ChequePrint);
    lockable_ << AddCommand(windows, "Opening Balance", Command::OpeningBalance,
                            QKeySequence("Ctrl+O"));
    QMenu* reports = sub(windows, "Reports");
    lockable_ << reports->menuAction();
    lockable_ << AddCommand(reports, "Final Reports", Command::FinalReports);
    lockable_ << AddCommand(reports, "Period Trial Balance", Command::PeriodTrialBalance);
    lockable_ << AddCommand(reports, "Monthly Reports (Store)", Command::MonthlyStore,
                            QKeySequence("Ctrl+W"));
    lockable_ << AddCommand(reports, "Monthly Comparison Reports", Command::MonthlyComparison,
                            QKeySequence("Ctrl+D"));
    lockable_ << AddCommand(reports, "Phatbari Reports", Command::PhatbariReports);
    lockable_ << AddCommand(reports, "Bank Cash Book", Command::BankCashBook);
    lockable_ << AddCommand(windows, "Refresh", kRefresh, QKeySequence(Qt::Key_F5));
    AddCommand(windows, "Exit Windows ?", kExitWindows, QKeySequence("Ctrl+X"));

    QMenu* help = top("Help");
    AddCommand(help, "About us", kAbout, QKeySequence(Qt::Key_F1));

    // Pop-up menus of the option buttons, never in the menu bar.
    QMenu* report = new QMenu("Report", this);
    report->setObjectName("Report");
    menus_.insert("Report", report);
    // These entries are silent while the session is read-only; their copies in the Windows menu
    // are not.
    quietWhileReadOnly_ << AddCommand(report, "Final Reports", Command::FinalReports);
    quietWhileReadOnly_ << AddCommand(report, "Monthly Reports (Store)", Command::MonthlyStore);
    AddCommand(report, "Phatbari Reports", Command::PhatbariReports);
    AddCommand(report, "Stock Out Reports", Command::StockOutReports);

    QMenu* statement = new QMenu("AcStatement", this);
    statement->setObjectName("AcStatement");
    menus_.insert("AcStatement", statement);
    AddCommand(statement, "Account Statements", Command::AccountStatements);
    QMenu* loanReports = sub(statement, "Loan Reports");
    AddCommand(loanReports, "Loan Statement", Command::LoanStatement);
    AddCommand(loanReports, "Ageing Loan Reports", Command::LoanAgeing);
    AddCommand(loanReports, "Name List of Ageing Loan", Command::OverdueLoans);
    AddCommand(loanReports, "Daily Payment Schedule", Command::LoanDues);
    AddCommand(loanReports, "Loan Disbursement && Collection Report",
               Command::LoanDisbursementCollection);
    AddCommand(loanReports, "Loan Investment Ledger", Command::LoanInvestmentLedger);
    AddCommand(loanReports, "Checking Loan Schedule", Command::LoanChecking);
    AddCommand(statement, "Source Account Statement", Command::SourceStatement);
    AddCommand(statement, "Reference Account Reports", Command::ReferenceStatement);
    AddCommand(statement, "Ledger Statement", Command::LedgerStatement);
    quietWhileReadOnly_ << AddCommand(statement, "Monthly Comparison Reports",
                                      Command::MonthlyComparison);
    quietWhileReadOnly_ << AddCommand(statement, "Cash && Bank Balance", Command::CashBankBalance);
    quietWhileReadOnly_ << AddCommand(statement, "Day Books", Command::DayBooks);
    AddCommand(statement, "Stock Reports", Command::StockReports);
}

void MainPanel::BuildButtons()
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblweek);
    // hotKey is only the text of the label beside the button. The real keys come from BuildHotKeys
    // and the menu shortcuts.
    const struct {
        const char* name;
        const char* caption;
        const char* hotKey;
        QString command; // run on double click or Enter
        QString popup;   // menu popped up on release (and on Enter when command is empty)
    } defs[] = {
        {"Op10", ">>: Server Setting", "^C", Command::ServerSetting, {}},
        {"op1", ">>: Ledgers/Accounts", "^L", Command::LedgerAccounts, {}},
        {"op5", ">>: Settings", " >>", {}, "Info Setting"},
        {"op2", ">>: Voucher Entry ", " >>", {}, "Voucher Entry"},
        {"op4", ">>: Opening Balance", " ^O", Command::OpeningBalance, {}},
        {"op7", ">>: Statements", " >>", {}, "AcStatement"},
        {"Op11", ">>: Final Reports", " >>", {}, "Report"},
        {"Op3", ">>: Bill Management", " ^B", Command::BillManagement, {}},
    };
    int row = 0;
    auto* grid = new QGridLayout;
    for (const auto& d : defs) {
        auto* button = new OptionButton(d.name, d.caption, this);
        button->HotKeyLabel = new QLabel(d.hotKey, this);
        // The label is named "L" plus the button name from its third character, so "op1" gives
        // "L1" and "Op10" gives "L10".
        button->HotKeyLabel->setObjectName(QString("L") + QString(d.name).mid(2));
        button->HotKeyLabel->setStyleSheet("color: #ffffff;");
        buttons_.insert(d.name, button);
        grid->addWidget(button, row, 0);
        grid->addWidget(button->HotKeyLabel, row, 1);
        ++row;
        const QString command = d.command;
        const QString popup = d.popup;
        // A button with a command runs it. A button without one pops up its menu at the cursor,
        // except the "Info Setting" button, whose menu opens only on mouse release.
        connect(button, &OptionButton::Activated, this, [this, command, popup] {
            if (!command.isEmpty())
                Run(command);
            // "Settings" opens its menu by mouse only.
            else if (popup != "Info Setting")
                menus_.value(popup)->popup(QCursor::pos());
        });
        // Only buttons with a pop-up menu get this. The menu opens 3000 twips right of the panel's
        // left edge, level with the release point.
        if (!popup.isEmpty())
            connect(button, &OptionButton::Released, this, [this, popup](QPoint at) {
                menus_.value(popup)->popup(
                    QPoint(mapToGlobal(QPoint(TwipsToPixels(3000), 0)).x(), at.y()));
            });
        connect(button, &OptionButton::Highlighted, this,
                [this, button] { HighlightButton(button); });
    }
    layout->addLayout(grid);
    layout->addWidget(lblbranch);
    layout->addStretch();
    // "Op3" starts highlighted, and LoadPanel gives it the focus as well.
    HighlightButton(buttons_.value("Op3"));
}

// These keys act only while the focus is in the panel or one of its children, unlike the menu
// shortcuts, which act across the frame window.
void MainPanel::BuildHotKeys()
{
    const auto key = [this](const QKeySequence& seq, auto slot) {
        auto* s = new QShortcut(seq, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    key(QKeySequence("Ctrl+C"), [this] { Run(Command::ServerSetting); });
    key(QKeySequence("Ctrl+B"), [this] { Run(Command::BillManagement); });
    // Ctrl+Del only shows a refusal, and only for users who are not super users.
    key(QKeySequence("Ctrl+Del"), [this] {
        if (!session_.IsSuperUser)
            ShowMessage("No Authority to delete records.", PromptIcon::Critical);
    });
    key(QKeySequence(Qt::Key_Menu), [this] { PopupWindowsMenu(QCursor::pos()); });
}

// Every button is restyled on each call: the chosen one gets kSelectedColour and a bold key label,
// the others the plain colour. A null pointer unhighlights them all.
void MainPanel::HighlightButton(OptionButton* button)
{
    for (OptionButton* b : std::as_const(buttons_)) {
        const bool on = b == button;
        b->setStyleSheet(QString("text-align: left; padding-left: 8px; background-color: %1;")
                             .arg((on ? kSelectedColour : kButtonColour).name()));
        QFont f = b->HotKeyLabel->font();
        f.setBold(on);
        b->HotKeyLabel->setFont(f);
    }
}

// The four built-in ids are handled here; every other id goes to RunCommand with the frame.
void MainPanel::Run(const QString& id)
{
    if (id == kExitOpen) {
        ExitQuestion("Are you sure to Exit From Vessa Jux ?");
    } else if (id == kExitWindows) {
        ExitQuestion("Are you sure to Exit Vessa Jux ?");
    } else if (id == kAbout) {
        ShowMessage("Vessa Jux: the books of cooperatives and social organisations in Nepal: "
                    "chart of accounts, vouchers, inventory, budgets, member loans, bills and "
                    "their reports, with Bikram Sambat dates.\n\n"
                    "Database: SQLite (one workstation) or PostgreSQL (shared).\n"
                    "Developed in 2026.");
    } else if (id == kRefresh) {
        // A notice from the refresh is shown as a warning and a DbError through ShowError. Any
        // other exception leaves this method.
        try {
            if (const std::optional<QString> notice = RefreshConnection(session_))
                ShowMessage(*notice, PromptIcon::Warning);
        } catch (const DbError& e) {
            ShowError(e);
        }
    } else {
        RunCommand(id, frame_);
    }
}

void MainPanel::ExitQuestion(const QString& text)
{
    // EndProgram skips the frame's own exit question, so the user is asked only once.
    if (AskYesNo(text, false))
        frame_.EndProgram();
}

// An item is on when it is built in or HasCommand knows its id. A menu lock turns off lockable_
// items, and superOnly_ items need a super user.
void MainPanel::UpdateMenus()
{
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        QAction* a = it.value();
        const QString id = a->data().toString();
        const bool builtIn =
            id == kExitOpen || id == kExitWindows || id == kAbout || id == kRefresh;
        bool on = builtIn || HasCommand(id);
        if (menuLocked_ && lockable_.contains(a))
            on = false;
        if (superOnly_.contains(a) && !session_.IsSuperUser)
            on = false;
        a->setEnabled(on);
    }
    // Submenu actions are not in actions_, so the loop above never reaches them. They take their
    // state from the lock and the super-user rule alone.
    for (QAction* a : lockable_)
        if (a->menu())
            a->setEnabled(!menuLocked_);
    for (QAction* a : superOnly_)
        if (a->menu())
            a->setEnabled(session_.IsSuperUser);
}

void MainPanel::SetMainMenuEnabled(bool enabled)
{
    menuLocked_ = !enabled;
    UpdateMenus();
}

void MainPanel::SetMainMenuVisible(bool visible)
{
    // Only the four working menus are hidden. Help and the two pop-up menus stay as they are.
    for (const char* name : {"Open", "Insert", "Tools", "Windows"})
        menus_.value(name)->menuAction()->setVisible(visible);
}

void MainPanel::PopupWindowsMenu(QPoint globalPosition)
{
    menus_.value("Windows")->popup(globalPosition);
}

// Also resets the frame title. Every '/' in the year text is replaced by U+00F7 before it reaches
// the status bar.
void MainPanel::ShowStatus()
{
    frame_.setWindowTitle("Vessa Jux: Nepali Version");
    frame_.SetStatusTexts(
        QString::fromUtf8("\u20AC ") + session_.OfficeName + ", " + session_.OfficeAddress,
        "cf=j=M " + QString(session_.CurrentFyearText).replace('/', QChar(0x00F7)),
        "ldltM " + session_.WorkingDate);
}

void MainPanel::LoadPanel()
{
    timer_.start(100);
    // Filled at once rather than on the first timer tick.
    lblweek->setText(GetWeek(QDate::currentDate().dayOfWeek() % 7 + 1));
    UpdateMenus();
    buttons_.value("Op3")->setFocus();
    try {
        // A false first part leaves the load pending and opens the fiscal-year window. ResumeLoad
        // finishes the load later, once a current year is set.
        if (!RunPanelLoadFirstPart(session_, RegisteredPanelHooks())) {
            loadPending_ = true;
            ShowStatus();
            Run(Command::FinancialYear);
            return;
        }
        loadPending_ = true;
        ResumeLoad();
    } catch (const std::exception& e) {
        ReportLoadError(e);
    }
}

void MainPanel::ResumeLoad()
{
    // ResumeLoad does nothing unless a load is pending and a current year exists. The flag is
    // cleared before the second part runs, so that part runs at most once per pending load.
    if (!loadPending_ || session_.CurrentFyear == 0)
        return;
    loadPending_ = false;
    try {
        PanelLoadHooks hooks = RegisteredPanelHooks();
        // These three hooks replace whatever the registered set holds for them.
        hooks.Report = [](const QString& m) { ShowMessage(m, PromptIcon::Critical); };
        hooks.AskPassword = AskConnectionPassword;
        hooks.OfferBackup = [this](Session&, const QString& file) {
            OfferDailyBackup(frame_, file);
        };
        // The branch caption changes only when the second part returns one.
        if (const auto branch = RunPanelLoadSecondPart(session_, hooks))
            lblbranch->setText(*branch);
        ShowStatus();
    } catch (const std::exception& e) {
        ReportLoadError(e);
    }
}

// Every load error ends the same way: the message, then the Server Setting window opened with
// ServerSettingFromMenu set.
void MainPanel::ReportLoadError(const std::exception& e)
{
    const auto* db = dynamic_cast<const DbError*>(&e);
    ShowMessage(db ? db->Text() : QString::fromUtf8(e.what()), PromptIcon::Information);
    session_.ServerSettingFromMenu = true;
    RunCommand(Command::ServerSetting, frame_);
}

void MainPanel::mouseReleaseEvent(QMouseEvent* event)
{
    // A right click on the panel pops up the Windows menu at the release point, as a right click
    // on the frame's empty area does.
    if (event->button() == Qt::RightButton) {
        PopupWindowsMenu(event->globalPosition().toPoint());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

MainPanel::~MainPanel()
{
    // On destruction StatementCaller is set to "Ac", the panel's object name.
    session_.StatementCaller = "Ac";
}
