// The dialog that asks for the built-in Administrator's first password.
#include "shell/AdministratorPasswordDialog.h"

#include "core/Prompt.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

std::optional<QString> AskNewAdministratorPassword()
{
    // The line edits belong to the dialog through its layout and live until the function returns,
    // so the password can still be read after exec ends.
    QDialog dialog;
    dialog.setObjectName("AdministratorPassword");
    dialog.setWindowTitle(kProgramTitle);
    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel("Choose the password of the built-in user \"Administrator\"."));
    auto* first = new QLineEdit;
    auto* second = new QLineEdit;
    first->setEchoMode(QLineEdit::Password);
    second->setEchoMode(QLineEdit::Password);
    form->addRow("Password:", first);
    form->addRow("Type it again:", second);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // accepted is not wired to accept, so the dialog stays open on an empty or mismatched
    // password. An empty first box is reported first. A filled first box with an empty second box
    // fails as a mismatch.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (first->text().isEmpty()) {
            ShowMessage("Enter the password.");
            first->setFocus();
        } else if (first->text() != second->text()) {
            ShowMessage("The two passwords differ. Type the same password twice.");
            // Only the retyped box is cleared. The first box keeps its text.
            second->clear();
            second->setFocus();
        } else {
            dialog.accept();
        }
    });
    // Cancel, Escape and closing the window all give a result other than Accepted, and so nothing.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return first->text();
}
