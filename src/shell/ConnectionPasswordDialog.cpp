// The small dialogs of server passwords.
#include "shell/ConnectionPasswordDialog.h"

#include "core/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

std::optional<QString> AskConnectionPassword(const QString& question)
{
    // Nothing is checked here. An empty password comes back as an empty string, which differs from
    // the nothing returned on cancel.
    QDialog dialog;
    dialog.setObjectName("ConnectionPassword");
    dialog.setWindowTitle(kProgramTitle);
    auto* form = new QFormLayout(&dialog);
    auto* text = new QLabel(question);
    // Word wrap keeps a long question from widening the dialog.
    text->setWordWrap(true);
    form->addRow(text);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    form->addRow("Password:", password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return password->text();
}

QComboBox* NewWithoutKeyStoreBox()
{
    // Each item carries its PasswordPlace as an int. The first item added becomes the current one,
    // so "Ask for the password at each start" is the default. The box has no parent, so the caller
    // must place it in a layout.
    auto* box = new QComboBox;
    box->setObjectName("CboWithoutKeyStore");
    box->addItem("Ask for the password at each start", int(PasswordPlace::AskAtStart));
    box->addItem("Keep it in a file only you can read", int(PasswordPlace::ProfileFile));
    return box;
}

PasswordPlace WithoutKeyStoreChoice(const QComboBox* box)
{
    // The choice is read back from the current item's data, not from its text or position.
    return PasswordPlace(box->currentData().toInt());
}

void ShowWithoutKeyStoreChoice(QComboBox* box, bool keptInFile)
{
    const PasswordPlace choice =
        keptInFile ? PasswordPlace::ProfileFile : PasswordPlace::AskAtStart;
    // The item is found by its data. If the value were missing, findData would give -1 and the box
    // would show no choice, but both values are added by NewWithoutKeyStoreBox.
    box->setCurrentIndex(box->findData(int(choice)));
}
