// The program's message boxes behind the prompt service.
#include "widgets/MessageBoxPrompt.h"

#include "core/Prompt.h"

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
    return QMessageBox::NoIcon;
}

class MessageBoxPrompt : public PromptHandler {
public:
    void Message(const QString& text, PromptIcon icon, const QString& title) override
    {
        QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    }
    bool YesNo(const QString& text, bool defaultYes, PromptIcon icon, const QString& title) override
    {
        QMessageBox box(BoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
};

} // namespace

void UseMessageBoxPrompts()
{
    static MessageBoxPrompt boxes;
    SetDefaultPromptHandler(&boxes);
}
