// The criteria pieces of a report window.
#include "widgets/ReportPicker.h"

#include "text/TextScript.h"
#include "widgets/DateBox.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FormControls.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Calls the step only when it holds a target, so any member of ReportPickerSteps left empty is
// skipped rather than throwing std::bad_function_call.
void Do(const std::function<void()>& step)
{
    if (step)
        step();
}

// The name box's focus and Enter, handed to the window's steps.
class NameBoxEvents : public QObject {
public:
    // The filter is a child of the box, so it is deleted with it, and it keeps its own moved copy
    // of the steps, so they live as long as the box.
    NameBoxEvents(QLineEdit* box, ReportPickerSteps steps)
        : QObject(box), box_(box), steps_(std::move(steps))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        // Focus changes run the window's steps but still fall through to return false, so the box
        // gets its own focus events as well.
        if (event->type() == QEvent::FocusIn)
            Do(steps_.GotFocus);
        else if (event->type() == QEvent::FocusOut)
            Do(steps_.LostFocus);
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Only Return and keypad Enter get here: the window's Enter step runs first, then the
        // focus moves forward, or back when Shift is held, and returning true keeps the key from
        // the box itself.
        Do(steps_.Enter);
        EnterAsTab::FocusNextField(box_, !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }

private:
    QLineEdit* box_;
    ReportPickerSteps steps_;
};

} // namespace

void ReportPicker::BuildPicker(QWidget* window, ReportPickerSteps steps,
                               const ReportPickerTexts& texts)
{
    Label1 = NamedLabel(window, texts.Name, "Label1");
    TxtSearch = NamedBox(window, "TxtSearch");
    TxtSearch->setFont(FontFor(TextScript::Legacy, 12));
    if (texts.QuoteKeys)
        QuoteKeyMapping::Install(TxtSearch);
    // The look-up list is built on the name box; ShowChoices fills it and ChosenRow reads its
    // highlighted row.
    LstText = new PopupLookupList(TxtSearch);
    LstText->setObjectName("LstText");
    lblaccode = NamedLabel(window, texts.Code, "lblaccode");
    // The code label starts hidden, and PickerGrid does not place it.
    lblaccode->hide();
    lbl1 = NamedLabel(window, texts.From, "lbl1");
    txtdate = new DateBox(window);
    txtdate->setObjectName("txtdate");
    lbl2 = NamedLabel(window, texts.To, "lbl2");
    txtdate1 = new DateBox(window);
    txtdate1->setObjectName("txtdate1");

    // Connected only when set, since an empty std::function connected here would throw each time
    // the text changes.
    if (steps.Changed)
        QObject::connect(TxtSearch, &QLineEdit::textChanged, window, steps.Changed);
    if (steps.DateLeft)
        for (DateBox* box : {txtdate, txtdate1})
            QObject::connect(box, &QLineEdit::editingFinished, window,
                             [box, left = steps.DateLeft] { left(*box); });
    // Must come last: steps is moved into the filter here, so nothing may read it after this line.
    new NameBoxEvents(TxtSearch, std::move(steps));
}

QGridLayout* ReportPicker::PickerGrid() const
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

void ReportPicker::ShowChoices(const std::vector<AccountChoice>& choices)
{
    QStringList names;
    for (const AccountChoice& c : choices)
        names << c.Name;
    LstText->SetNames(names);
    LstText->ShowLookupList(TxtSearch->text());
}

int ReportPicker::ChosenRow(size_t count) const
{
    // Example with count 3: an empty list text gives -1, a current row of 1 gives 1, and a current
    // row of 3 gives -1 because it lies past the choices.
    const int row = LstText->GetListText().isEmpty() ? -1 : LstText->currentRow();
    return row >= 0 && row < int(count) ? row : -1;
}

std::optional<AccountChoice> ReportPicker::TakeChoice(const std::vector<AccountChoice>& choices)
{
    const int row = ChosenRow(choices.size());
    if (row < 0)
        return std::nullopt;
    // Copied before setText, because setText raises textChanged and so the Changed step, which
    // could change the vector the caller passed.
    const AccountChoice chosen = choices[size_t(row)];
    TxtSearch->setText(chosen.Name);
    LstText->hide();
    return chosen;
}

StatementDates ReportPicker::PickedDates() const
{
    return {txtdate->Date(), txtdate1->Date()};
}

void ReportPicker::ShowDateSpan(const std::optional<AccountDateSpan>& span)
{
    if (!span)
        return;
    txtdate->SetDate(span->First);
    txtdate1->SetDate(span->Last);
}

QHBoxLayout* ReportTopRow(QLayout* criteria, std::initializer_list<QPushButton*> buttons)
{
    auto* right = new QHBoxLayout;
    right->addStretch(1);
    for (QPushButton* b : buttons)
        right->addWidget(b);
    auto* top = new QHBoxLayout;
    top->addLayout(criteria);
    top->addLayout(right, 1);
    return top;
}
