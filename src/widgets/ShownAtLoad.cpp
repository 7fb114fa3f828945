// A value of the books held while its box shows the text it was shown with.
#include "widgets/ShownAtLoad.h"

#include <QLineEdit>

namespace {

// The object name by which a box finds its memory (the class has no meta-object of its own, so
// it is not found by its type).
constexpr char kMemoryName[] = "vessajuxShownAtLoad";

// The value and the text shown with it. The user's changes never forget it, so that the text
// coming back brings the value back; another text the program shows in the box (setText, clear)
// does. A change is the user's when QLineEdit tells it as edited: it emits textEdited just before
// the textChanged of the same change, and only for the user's. The text is compared again when
// the value is asked for: a handler of the change may ask before this one has been told.
class LoadedMemory : public QObject {
public:
    explicit LoadedMemory(QLineEdit* box) : QObject(box), box_(box)
    {
        setObjectName(kMemoryName);
        connect(box, &QLineEdit::textEdited, this, [this] { userChange_ = true; });
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!userChange_ && text != text_)
                held_ = false;
            userChange_ = false;
        });
    }

    void Hold(const QVariant& value, const QString& text)
    {
        value_ = value;
        text_ = text;
        held_ = true;
    }

    std::optional<QVariant> Held() const
    {
        return held_ && box_->text() == text_ ? std::optional(value_) : std::nullopt;
    }

private:
    const QLineEdit* box_;
    QVariant value_;
    QString text_;
    bool held_ = false;
    bool userChange_ = false; // textEdited told the change whose textChanged comes next
};

LoadedMemory* MemoryOf(const QLineEdit* box)
{
    return static_cast<LoadedMemory*>(
        box->findChild<QObject*>(kMemoryName, Qt::FindDirectChildrenOnly));
}

// The last text the program showed in a box, told from the user's changes as LoadedMemory does.
constexpr char kProgramTextName[] = "vessajuxProgramText";

class ProgramTextMemory : public QObject {
public:
    explicit ProgramTextMemory(QLineEdit* box) : QObject(box), text_(box->text())
    {
        setObjectName(kProgramTextName);
        connect(box, &QLineEdit::textEdited, this, [this] { userChange_ = true; });
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (!userChange_)
                text_ = text;
            userChange_ = false;
        });
    }

    const QString& Text() const { return text_; }

private:
    QString text_;
    bool userChange_ = false;
};

} // namespace

void TrackProgramText(QLineEdit* box)
{
    if (!box->findChild<QObject*>(kProgramTextName, Qt::FindDirectChildrenOnly))
        new ProgramTextMemory(box);
}

bool ShowsProgramText(const QLineEdit* box)
{
    const auto* memory = static_cast<const ProgramTextMemory*>(
        box->findChild<QObject*>(kProgramTextName, Qt::FindDirectChildrenOnly));
    return memory && box->text() == memory->Text();
}

void ShowLoaded(QLineEdit* box, const QString& text, const QVariant& value)
{
    LoadedMemory* memory = MemoryOf(box);
    if (!memory)
        memory = new LoadedMemory(box);
    box->setText(text);
    // The box's own limit may have cut the text: what it shows is what is held.
    memory->Hold(value, box->text());
}

std::optional<QVariant> LoadedIn(const QLineEdit* box)
{
    const LoadedMemory* memory = MemoryOf(box);
    return memory ? memory->Held() : std::nullopt;
}
