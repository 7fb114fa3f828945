// The built-in Administrator's password.
#include "AdministratorPassword.h"

#include "LocalFiles.h"
#include "PasswordHash.h"
#include "Prompt.h"
#include "Session.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

QString AdministratorHash(Session& session, const PasswordQuestion& ask)
{
    QSqlDatabase profile = session.ProfileConnection();
    if (!profile.isOpen())
        profile = OpenProfileFile(session);
    const QString stored = GetInstallSetting(profile, kAdministratorHashSetting);
    if (!stored.isEmpty())
        return stored;
    const std::optional<QString> password = ask ? ask() : std::nullopt;
    if (!password || password->isEmpty())
        return {};
    const QString hash = HashPassword(*password);
    SetInstallSetting(profile, kAdministratorHashSetting, hash);
    return hash;
}

std::optional<QString> AskNewAdministratorPassword()
{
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
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (first->text().isEmpty()) {
            ShowMessage("Enter the password.");
            first->setFocus();
        } else if (first->text() != second->text()) {
            ShowMessage("The two passwords differ. Type the same password twice.");
            second->clear();
            second->setFocus();
        } else {
            dialog.accept();
        }
    });
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return first->text();
}
