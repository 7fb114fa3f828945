// Boxes that take a typed figure.
#include "widgets/FigureBoxes.h"

#include "core/Prompt.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

namespace {

// A QLineEdit's own limit, which cuts every text set or pasted past it: the cap is kept here
// instead, on what the user adds.
constexpr int kLineEditMost = 32767;
constexpr char kCapProperty[] = "cappedChars";

// The cap of one box, on the events by which the user adds to its text.
class CharacterCap : public QObject {
public:
    CharacterCap(QLineEdit* box, int mostChars, std::function<QString()> what, PastTheCap typing)
        : QObject(box), box_(box), most_(mostChars), what_(std::move(what)), typing_(typing)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (box_->isReadOnly())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            return KeyPressed(static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonRelease:
            return MiddleClicked(static_cast<QMouseEvent*>(event));
        case QEvent::Drop:
            return Dropped(static_cast<QDropEvent*>(event));
        case QEvent::ContextMenu:
            ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            return false;
        }
    }

private:
    // The box's text with `added` in place of its selection, or at the cursor.
    QString With(const QString& added) const
    {
        QString text = box_->text();
        if (box_->hasSelectedText())
            return text.replace(box_->selectionStart(), box_->selectedText().size(), added);
        return text.insert(box_->cursorPosition(), added);
    }

    // An addition may not make the text longer than the cap, nor longer still when the program
    // showed a longer text.
    bool TooLong(const QString& after) const
    {
        return after.size() > most_ && after.size() > box_->text().size();
    }

    void Refuse(const QString& after) const
    {
        ShowMessage(TooLongMessage(what_(), after, most_));
        box_->setFocus();
    }

    // A key that types its text into the box, as QLineEdit tells one from a shortcut.
    static bool Types(const QKeyEvent* key)
    {
        const QString text = key->text();
        const Qt::KeyboardModifiers control{Qt::ControlModifier};
        return !text.isEmpty() && text.front().category() != QChar::Other_Control &&
               key->modifiers() != control && key->modifiers() != (control | Qt::ShiftModifier);
    }

    bool KeyPressed(const QKeyEvent* key) const
    {
        if (key->matches(QKeySequence::Paste)) {
            const QString after = With(QGuiApplication::clipboard()->text());
            if (!TooLong(after))
                return false;
            Refuse(after);
            return true;
        }
        if (!Types(key))
            return false;
        const QString after = With(key->text());
        if (!TooLong(after))
            return false;
        if (typing_ == PastTheCap::Refused)
            Refuse(after);
        return true;
    }

    // X11's middle click pastes the selection at the point clicked, which the press made the
    // cursor's, after dropping the box's selection.
    bool MiddleClicked(const QMouseEvent* click) const
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (click->button() != Qt::MiddleButton || !clipboard->supportsSelection())
            return false;
        QString after = box_->text();
        after.insert(box_->cursorPosition(), clipboard->text(QClipboard::Selection));
        if (!TooLong(after))
            return false;
        Refuse(after);
        return true;
    }

    // A drop inserts at the point dropped, the text dragged within the box only moving.
    bool Dropped(QDropEvent* drop)
    {
        const QString added = drop->mimeData()->text();
        if (added.isEmpty() || (drop->source() == box_ && drop->dropAction() == Qt::MoveAction))
            return false;
        QString after = box_->text();
        after.insert(box_->cursorPositionAt(drop->position().toPoint()), added);
        if (!TooLong(after))
            return false;
        drop->ignore();
        QDragLeaveEvent leave; // the box drops its drop cursor
        QCoreApplication::sendEvent(box_, &leave);
        // Told once the drag has ended: a message inside it would hold the dragging program.
        QTimer::singleShot(0, this, [this, after] { Refuse(after); });
        return true;
    }

    // The box's own menu, its Paste refused as Ctrl+V is.
    void ShowContextMenu(const QPoint& at)
    {
        QMenu* menu = box_->createStandardContextMenu();
        const QString paste = QLineEdit::tr("&Paste");
        for (QAction* action : menu->actions())
            if (action->text().startsWith(paste)) {
                disconnect(action, &QAction::triggered, box_, nullptr);
                connect(action, &QAction::triggered, this, [this] {
                    const QString after = With(QGuiApplication::clipboard()->text());
                    if (TooLong(after))
                        Refuse(after);
                    else
                        box_->paste();
                });
            }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    QLineEdit* box_;
    int most_;
    std::function<QString()> what_;
    PastTheCap typing_;
};

const char* const kDiscards = "discardsTyping";

// The box is left for a button that discards what it holds or for its window's frame (a click on
// the title bar, its close box among them), or it cannot be typed in any more. An editable list
// that holds the box keeps the focus while its box is typed in: that is no frame.
bool LeftUntyped(const QLineEdit* box)
{
    const QWidget* next = QApplication::focusWidget();
    const bool frame = next && (next->isWindow() || qobject_cast<const QMdiSubWindow*>(next)) &&
                       next->isAncestorOf(box);
    return !box->isVisible() || !box->isEnabled() || box->isReadOnly() ||
           (next && next != box && (next->property(kDiscards).toBool() || frame));
}

// The object name by which a box finds its stored figure (the class has no meta-object of its
// own, so it is not found by its type).
constexpr char kStoredFigureName[] = "vessajuxStoredFigure";

// The stored figure that a box shows, forgotten when the box's text changes. The text is compared
// again when the figure is asked for: a handler of the change may ask before the box has told
// this one.
class StoredFigure : public QObject {
public:
    explicit StoredFigure(QLineEdit* box) : QObject(box), box_(box)
    {
        setObjectName(kStoredFigureName);
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (text != text_)
                held_ = false;
        });
    }

    // Called once the box shows the figure's text.
    void Hold(double stored, const QString& text)
    {
        stored_ = stored;
        text_ = text;
        held_ = true;
    }

    std::optional<double> Held() const
    {
        return held_ && box_->text() == text_ ? std::optional(stored_) : std::nullopt;
    }

    // The figure while the box shows its text, also again after a change taken back.
    std::optional<double> Shown() const
    {
        return box_->text() == text_ ? std::optional(stored_) : std::nullopt;
    }

private:
    const QLineEdit* box_;
    double stored_ = 0;
    QString text_;
    bool held_ = false;
};

StoredFigure* StoredFigureOf(const QLineEdit* box)
{
    return static_cast<StoredFigure*>(
        box->findChild<QObject*>(kStoredFigureName, Qt::FindDirectChildrenOnly));
}

} // namespace

void ShowStoredFigure(QLineEdit* box, double stored, int leastDecimals)
{
    StoredFigure* memory = StoredFigureOf(box);
    if (!memory)
        memory = new StoredFigure(box);
    const QString text = StoredFigureText(stored, leastDecimals);
    // The box's own limit never cuts a stored figure to its leading digits: the figure boxes
    // cap what is typed themselves.
    if (box->maxLength() < text.size())
        box->setMaxLength(int(text.size()));
    box->setText(text);
    memory->Hold(stored, text);
}

void ShowStoredFigure(QLineEdit* box, Money stored)
{
    ShowStoredFigure(box, stored.ToRupees());
}

std::optional<double> StoredFigureIn(const QLineEdit* box)
{
    const StoredFigure* memory = StoredFigureOf(box);
    return memory ? memory->Held() : std::nullopt;
}

std::optional<double> StoredFigureShown(const QLineEdit* box)
{
    const StoredFigure* memory = StoredFigureOf(box);
    return memory ? memory->Shown() : std::nullopt;
}

HeldFigure HeldIn(const QLineEdit* box)
{
    return {box->text(), StoredFigureIn(box)};
}

bool LeftWithTypedFigure(QLineEdit* box, const FigureBox& figure)
{
    return !StoredFigureIn(box) && !RefuseOnLeaving(box, figure);
}

bool RefuseOnLeaving(QLineEdit* box, const FigureBox& figure)
{
    return RefuseOnLeaving(box, CheckFigure(box->text(), figure));
}

bool RefuseOnLeaving(QLineEdit* box, const InputCheck& check)
{
    if (check.Passed() || StoredFigureIn(box))
        return false;
    // A box left while another's refusal puts the focus back refuses without a word: two boxes
    // that both hold a text they refuse would otherwise take the focus from each other without
    // end.
    static bool refusing = false;
    if (refusing || LeftUntyped(box))
        return true;
    refusing = true;
    ShowMessage(check.Message, check.Icon);
    box->setFocus();
    box->selectAll();
    refusing = false;
    return true;
}

void MarkDiscarding(QAbstractButton* button, bool discards)
{
    button->setProperty(kDiscards, discards);
}

void CapFigureBox(QLineEdit* box, int mostChars, std::function<QString()> what, PastTheCap typing)
{
    box->setMaxLength(kLineEditMost);
    box->setProperty(kCapProperty, mostChars);
    box->installEventFilter(new CharacterCap(box, mostChars, std::move(what), typing));
}

void CapFigureBox(QLineEdit* box, int plainChars, const FigureBox& figure)
{
    const int fraction = TakesWholeNumbers(figure) ? 3 : 0;
    CapFigureBox(
        box, GroupedChars(plainChars) + fraction, [what = figure.What] { return what; },
        PastTheCap::Refused);
}

int GroupedChars(int plainChars)
{
    // One comma before the last three digits, then one before every two.
    return plainChars <= 3 ? plainChars : plainChars + 1 + (plainChars - 4) / 2;
}

int CappedChars(const QLineEdit* box)
{
    const QVariant cap = box->property(kCapProperty);
    return cap.isValid() ? cap.toInt() : box->maxLength();
}
