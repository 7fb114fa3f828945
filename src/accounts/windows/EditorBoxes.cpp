// The boxes of the accounts editor's frames.
#include "accounts/windows/EditorBoxes.h"

#include "accounts/ChartInputChecks.h"
#include "core/Prompt.h"
#include "money/TypedFigure.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/PopupLookupList.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QEvent>
#include <QLineEdit>

#include <memory>

namespace {

// Runs an action when its box gets the focus; the box owns it.
class FocusInAction : public QObject {
public:
    FocusInAction(QWidget* box, std::function<void()> action)
        : QObject(box), action_(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

QLineEdit* EditorBox(QWidget* owner, const char* name, int maxLength)
{
    QLineEdit* box = NamedBox(owner, name, maxLength);
    SelectOnFocus::Install(box);
    return box;
}

QLineEdit* EditorNumberBox(QWidget* owner, const FigureBox& figure)
{
    QLineEdit* box = EditorBox(owner, figure.Name.toLatin1().constData());
    // The keys of a figure pass: its check refuses in words what is no figure or a fraction.
    NumericKeyFilter::Install(box);
    QObject::connect(box, &QLineEdit::editingFinished, box, [box, figure] {
        if (LeftWithTypedFigure(box, figure))
            box->setText(EditorFigureText(*EditorFigure(box->text(), figure), figure));
    });
    // Installed last, so the zero is gone before the text is selected.
    OnFocusIn(box, [box] {
        if (box->text() == "0" || box->text() == "0.00")
            box->clear();
    });
    return box;
}

PopupLookupList* EditorLookup(QLineEdit* box, const char* name, const QStringList& items)
{
    auto* list = new PopupLookupList(box);
    list->setObjectName(name);
    if (!items.isEmpty())
        list->SetNames(items);
    return list;
}

PopupLookupList* TypeLookup(QLineEdit* box, const char* name)
{
    PopupLookupList* list = EditorLookup(box, name, {"PL", "BS"});
    ShowListOnFocus(box, list);
    QObject::connect(box, &QLineEdit::editingFinished, list, [list] {
        if (!list->Box()->text().trimmed().isEmpty())
            list->LeaveNamed(kAccountTypeName);
    });
    return list;
}

InputCheck TakeTypeNamed(PopupLookupList* list)
{
    list->TakeOnLeave();
    if (list->Box()->text().trimmed().isEmpty())
        return InputCheck::Pass();
    return list->CheckNamed(kAccountTypeName);
}

QString ZeroPadded(int code, int width)
{
    return QString("%1").arg(code, width, 10, QChar('0'));
}

void OnFocusIn(QWidget* box, std::function<void()> action)
{
    box->installEventFilter(new FocusInAction(box, std::move(action)));
}

void ShowListOnFocus(QLineEdit* box, PopupLookupList* list)
{
    OnFocusIn(box, [box, list] { list->ShowLookupList(box->text()); });
}

void RefuseQuotes(QLineEdit* box)
{
    // Taking the letter off changes the text again: that change is not tested.
    auto testing = std::make_shared<bool>(false);
    QObject::connect(box, &QLineEdit::textChanged, box, [box, testing] {
        if (*testing || box->text().trimmed().isEmpty() || IsSafeName(box->text()))
            return;
        *testing = true;
        ShowMessage("Do not use the symbol ' or \".", PromptIcon::Critical);
        box->setText(box->text().chopped(1));
        box->end(false);
        *testing = false;
    });
}
