// What the statement windows share on the screen.
#include "reports/windows/StatementWindows.h"

#include "core/NumberedError.h"
#include "db/Session.h"
#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

namespace {

// Sees the keys of the whole program and takes Ctrl+C in one window.
class CopyKey : public QObject {
public:
    CopyKey(QWidget* window, std::function<void()> action)
        : QObject(window), window_(window), action_(std::move(action))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* control = qobject_cast<QWidget*>(watched);
        if (key->key() != Qt::Key_C || key->modifiers() != Qt::ControlModifier || !control ||
            control != QApplication::focusWidget() ||
            (control != window_ && !window_->isAncestorOf(control)))
            return false;
        if (event->type() == QEvent::ShortcutOverride)
            event->accept(); // comes back as the key press
        else
            action_();
        return true;
    }

private:
    QWidget* window_;
    std::function<void()> action_;
};

void SetOpenerEnabled(WindowHost* frame, const QString& opener, bool enabled)
{
    if (!frame || opener.isEmpty())
        return;
    if (QWidget* window = frame->FindChildWindow(opener))
        window->setEnabled(enabled);
}

} // namespace

void ApplyOpenerOnLoad(const Session& session, WindowHost* frame, OpenerRule rule)
{
    SetOpenerEnabled(frame, OpenerToDisable(rule, session.StatementCaller), false);
}

void ApplyOpenerOnClose(Session& session, WindowHost* frame, OpenerRule rule)
{
    SetOpenerEnabled(frame, OpenerToEnable(rule, session.StatementCaller), true);
    if (ClearsCallerOnClose(rule))
        session.StatementCaller.clear();
}

void ShowErrorAs(const std::exception& error, PromptIcon icon, bool descriptionFirst)
{
    const auto* numbered = dynamic_cast<const NumberedError*>(&error);
    if (!numbered) {
        ShowMessage(QString::fromUtf8(error.what()), icon);
        return;
    }
    ShowMessage(descriptionFirst ? numbered->Description() + ": " + numbered->Number()
                                 : numbered->Text(),
                icon);
}

void InstallCopyKey(QWidget* window, std::function<void()> action)
{
    new CopyKey(window, std::move(action));
}

std::optional<bool> EnterPress(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return std::nullopt;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return std::nullopt;
    return !(key->modifiers() & Qt::ShiftModifier);
}

void StatementPicker::BuildPicker(QWidget* window, const StatementPickerTexts& texts)
{
    Label1 = NamedLabel(window, texts.Name, "Label1");
    TxtSearch = NamedBox(window, "TxtSearch");
    TxtSearch->setFont(FontFor(TextScript::Legacy, 12));
    if (texts.QuoteKeys)
        QuoteKeyMapping::Install(TxtSearch);
    LstText = new PopupLookupList(TxtSearch);
    LstText->setObjectName("LstText");
    lblaccode = NamedLabel(window, texts.Code, "lblaccode");
    lblaccode->hide();
    lbl1 = NamedLabel(window, texts.From, "lbl1");
    txtdate = new DateBox(window);
    txtdate->setObjectName("txtdate");
    lbl2 = NamedLabel(window, texts.To, "lbl2");
    txtdate1 = new DateBox(window);
    txtdate1->setObjectName("txtdate1");
}

QGridLayout* StatementPicker::PickerGrid() const
{
    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(TxtSearch, 0, 1, 1, 3);
    grid->addWidget(lbl1, 1, 0);
    grid->addWidget(txtdate, 1, 1);
    grid->addWidget(lbl2, 1, 2);
    grid->addWidget(txtdate1, 1, 3);
    return grid;
}

void StatementPicker::ShowChoices(const std::vector<AccountChoice>& choices)
{
    QStringList names;
    for (const AccountChoice& c : choices)
        names << c.Name;
    LstText->SetNames(names);
    LstText->ShowLookupList(TxtSearch->text());
}

int StatementPicker::ChosenRow(size_t count) const
{
    const int row = LstText->GetListText().isEmpty() ? -1 : LstText->currentRow();
    return row >= 0 && row < int(count) ? row : -1;
}

std::optional<AccountChoice> StatementPicker::TakeChoice(const std::vector<AccountChoice>& choices)
{
    const int row = ChosenRow(choices.size());
    if (row < 0)
        return std::nullopt;
    const AccountChoice chosen = choices[size_t(row)];
    TxtSearch->setText(chosen.Name);
    LstText->hide();
    return chosen;
}

void StatementPicker::ConnectPicker(QObject* window, std::function<void()> changed,
                                    std::function<void(QLineEdit&)> dateLeft)
{
    TxtSearch->installEventFilter(window);
    QObject::connect(TxtSearch, &QLineEdit::textChanged, window, std::move(changed));
    for (DateBox* box : {txtdate, txtdate1})
        QObject::connect(box, &QLineEdit::editingFinished, window,
                         [box, dateLeft] { dateLeft(*box); });
}

bool StatementPicker::PickerEvent(QObject* watched, QEvent* event, const PickerSteps& steps)
{
    if (watched != TxtSearch)
        return false;
    if (event->type() == QEvent::FocusIn)
        steps.GotFocus();
    else if (event->type() == QEvent::FocusOut)
        steps.LostFocus();
    const std::optional<bool> forward = EnterPress(event);
    if (!forward)
        return false;
    steps.Enter();
    EnterAsTab::FocusNextField(TxtSearch, *forward);
    return true;
}

StatementDates StatementPicker::PickedDates() const
{
    return {txtdate->Date(), txtdate1->Date()};
}

void StatementPicker::ShowDateSpan(const std::optional<AccountDateSpan>& span)
{
    if (!span)
        return;
    txtdate->SetDate(span->First);
    txtdate1->SetDate(span->Last);
}

void StatementDataMenu::BuildDataMenu(QWidget* window)
{
    MnuData = new QMenu("Data", window);
    MnuData->setObjectName("MnuData");
    MnuVno = MnuData->addAction("Load Voucher");
    MnuVno->setObjectName("MnuVno");
    MnuData->addSeparator();
    mnucopy = MnuData->addAction("Export to Ms Excel");
    mnucopy->setObjectName("mnucopy");
}

QHBoxLayout* StatementTopRow(QLayout* picker, std::initializer_list<QPushButton*> buttons)
{
    auto* right = new QHBoxLayout;
    right->addStretch(1);
    for (QPushButton* b : buttons)
        right->addWidget(b);
    auto* top = new QHBoxLayout;
    top->addLayout(picker);
    top->addLayout(right, 1);
    return top;
}
