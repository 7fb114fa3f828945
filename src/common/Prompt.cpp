// The one way the program shows message boxes and asks yes/no questions.
#include "Prompt.h"

#include "DbError.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::None:
        break;
    }
    // PromptIcon::None, and any value not listed, gives a box with no icon.
    return QMessageBox::NoIcon;
}

class MessageBoxPrompt : public PromptHandler {
public:
    void Message(const QString& text, PromptIcon icon, const QString& title) override
    {
        // Parenting the box to the active window keeps it over that window, and exec() blocks
        // until the box is closed.
        QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
    bool YesNo(const QString& text, bool defaultYes, PromptIcon icon, const QString& title) override
    {
        QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        // The default button sets the answer that Enter gives.
        box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
        // A box closed any way other than Yes counts as No.
        return box.exec() == QMessageBox::Yes;
    }
};

PromptHandler*& Current()
{
    // This pointer is not owned, and its function-local static is set to null before any use.
    static PromptHandler* handler = nullptr;
    return handler;
}

PromptHandler& Handler()
{
    static MessageBoxPrompt boxes;
    // Whenever no handler is set, real message boxes are used.
    return Current() ? *Current() : boxes;
}

} // namespace

void SetPromptHandler(PromptHandler* handler)
{
    Current() = handler;
}

void ShowMessage(const QString& text, PromptIcon icon, const QString& title)
{
    Handler().Message(text, icon, title);
}

bool AskYesNo(const QString& text, bool defaultYes, PromptIcon icon, const QString& title)
{
    return Handler().YesNo(text, defaultYes, icon, title);
}

void ShowError(const DbError& error)
{
    ShowMessage(error.Text(), PromptIcon::Critical);
}

void ShowError(const std::exception& error)
{
    // A DbError goes to its own overload so that it shows its number and description; any other
    // exception shows what() decoded as UTF-8.
    if (const auto* db = dynamic_cast<const DbError*>(&error)) {
        ShowError(*db);
        return;
    }
    ShowMessage(QString::fromUtf8(error.what()), PromptIcon::Critical);
}
