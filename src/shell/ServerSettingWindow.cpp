// The server-setting window.
#include "shell/ServerSettingWindow.h"

#include "widgets/ShowInputCheck.h"
#include "widgets/WaitCursor.h"

#include "app/AdministratorPassword.h"
#include "app/LocalFiles.h"
#include "app/Login.h"
#include "app/ServerSetting.h"
#include "core/Prompt.h"
#include "db/DbError.h"
#include "db/Session.h"
#include "shell/AdministratorPasswordDialog.h"
#include "shell/AppWindows.h"
#include "shell/ConnectionPasswordDialog.h"
#include "shell/MainFrame.h"
#include "shell/MainPanel.h"
#include "text/Scramble.h"
#include "text/TextScript.h"
#include "widgets/EnterAsTab.h"
#include "widgets/QuoteKeyMapping.h"
#include "widgets/SelectOnFocus.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>

namespace {
// The buddy lets the label's mnemonic move focus to its box. Captions written in the legacy script
// get that font at size 11.
QLabel* Caption(const QString& text, QWidget* buddy, bool legacy = false)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    if (legacy)
        label->setFont(FontFor(TextScript::Legacy, 11));
    return label;
}

// Server settings are kept scrambled: they take only characters the scrambling can undo.
void AcceptScramblable(QLineEdit* box)
{
    // The validator must match the whole text, so any run of these characters is accepted,
    // including an empty one. A keystroke outside the set is refused before it reaches the box.
    box->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QString::fromUtf8("[\\x{20}-\\x{7E}\\x{A0}-\\x{FF}"
                                             "\u20AC\u201A\u0192\u201E\u2026\u2020\u2021\u02C6"
                                             "\u2030\u0160\u2039\u0152\u017D\u2018\u2019\u201C"
                                             "\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A"
                                             "\u0153\u017E\u0178]*")),
        box));
}
} // namespace

// AskPassword defaults to the connection-password dialog; StartPassword checks it for emptiness
// before calling it. WA_DeleteOnClose deletes the window once it closes. The hint flags give a
// title bar without the system close button, so leaving goes through Cancel.
ServerSettingWindow::ServerSettingWindow(Session& session, MainFrame* frame)
    : AskPassword(AskConnectionPassword), session_(session), frame_(frame)
{
    setObjectName("ServerSetting");
    setWindowTitle("Connect to SQL Server");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);

    TxtNameNep = new QPlainTextEdit;
    TxtNameNep->setObjectName("TxtNameNep");
    TxtNameNep->setFont(FontFor(TextScript::Legacy, 12));
    TxtNameNep->setFixedHeight(50);
    TxtNameNep->setTabChangesFocus(true);
    // A QPlainTextEdit has no length limit, so the name is cut here. Pasting 130 characters keeps
    // the first 120 and leaves the cursor at the end. The second textChanged that setPlainText
    // causes finds 120 characters and stops.
    connect(TxtNameNep, &QPlainTextEdit::textChanged, this, [this] {
        if (TxtNameNep->toPlainText().size() > 120) {
            TxtNameNep->setPlainText(TxtNameNep->toPlainText().left(120));
            TxtNameNep->moveCursor(QTextCursor::End);
        }
    });
    const auto box = [](const char* name, int max, bool legacy = false) {
        auto* e = new QLineEdit;
        e->setObjectName(name);
        if (max > 0)
            e->setMaxLength(max);
        if (legacy)
            e->setFont(FontFor(TextScript::Legacy, 12));
        return e;
    };
    TxtAddressNep = box("TxtAddressNep", 80, true);
    txtPhone = box("txtPhone", 48);
    TxtRegNo = box("TxtRegNo", 20);
    TxtPan = box("TxtPan", 20);
    TxtComList = new QComboBox;
    TxtComList->setObjectName("TxtComList");
    // The event filter refills the profile list each time the list gains focus.
    TxtComList->installEventFilter(this);
    TxtServer = new QComboBox;
    TxtServer->setObjectName("TxtServer");
    TxtServer->setEditable(true);
    TxtServer->addItem(".");
    TxtLogin = box("TxtLogin", 100);
    TxtPassword = box("TxtPassword", 100);
    TxtPassword->setEchoMode(QLineEdit::Password);
    TxtDatabase = box("TxtDatabase", 50);
    CboWithoutKeyStore = NewWithoutKeyStoreBox();
    LblPasswordPlace = new QLabel;
    LblPasswordPlace->setObjectName("LblPasswordPlace");
    LblPasswordPlace->setWordWrap(true);
    Check1 = new QCheckBox("Set as Default");
    Check1->setObjectName("Check1");
    Check1->setChecked(true);
    Check1->setEnabled(false);
    // The hidden code box carries the profile id that BoxesToProfile reads and that saving and Add
    // New write back.
    txtcompcode = box("txtcompcode", 4);
    txtcompcode->setVisible(false);
    txtcompcode->setEnabled(false);
    Image2 = new QLabel;
    Image2->setObjectName("Image2");
    Image2->setFixedSize(160, 120);
    Image2->setScaledContents(true);
    Image2->setFrameShape(QFrame::Box);
    // Image2's filter handles a double click, which picks a logo file, and a right-button release,
    // which pops up LogoMenu.
    Image2->installEventFilter(this);
    LogoMenu = new QMenu("Data", this);
    LogoMenu->addAction("Get Logo")->setObjectName("GetLogo"); // choosing is by double click
    QAction* unload = LogoMenu->addAction("Unload Logo");
    unload->setObjectName("UnloadLogo");
    connect(unload, &QAction::triggered, this, [this] { SetLogo({}); });

    CmdTest = new QPushButton("Test Connection");
    CmdTest->setObjectName("CmdTest");
    cmdcancel = new QPushButton("Cancel");
    cmdcancel->setObjectName("cmdcancel");
    CmdAdd = new QPushButton("Add New");
    CmdAdd->setObjectName("CmdAdd");
    cmdok = new QPushButton("Save");
    cmdok->setObjectName("cmdok");
    // Save stays disabled until ApplyStage(Stage::Tested) runs after a successful test.
    cmdok->setEnabled(false);
    LblStage = new QLabel;
    LblStage->setObjectName("LblStage");
    LblStage->setWordWrap(true);
    // Only the login, password and server text are scrambled when stored, so only they are limited
    // to that character set.
    for (QLineEdit* e : {TxtLogin, TxtPassword})
        AcceptScramblable(e);
    AcceptScramblable(TxtServer->lineEdit());

    auto* office = new QGroupBox("Office Details:");
    auto* og = new QGridLayout(office);
    og->addWidget(TxtComList, 0, 0, 1, 2);
    og->addWidget(Caption("sfof{nosf] gfd", TxtNameNep, true), 1, 0);
    og->addWidget(TxtNameNep, 1, 1);
    og->addWidget(Caption("sfof{nosf] &&]ufgf", TxtAddressNep, true), 2, 0);
    og->addWidget(TxtAddressNep, 2, 1);
    og->addWidget(Caption(";Dks{ g+=", txtPhone, true), 3, 0);
    og->addWidget(txtPhone, 3, 1);
    og->addWidget(Caption("btf{ g+=", TxtRegNo, true), 4, 0);
    og->addWidget(TxtRegNo, 4, 1);
    og->addWidget(Caption(":yfoL n]vf g+=", TxtPan, true), 5, 0);
    og->addWidget(TxtPan, 5, 1);
    auto* server = new QGroupBox("Server Setting");
    auto* sg = new QGridLayout(server);
    sg->addWidget(Caption("Server Name", TxtServer), 0, 0);
    sg->addWidget(TxtServer, 0, 1);
    sg->addWidget(Caption("User Name", TxtLogin), 1, 0);
    sg->addWidget(TxtLogin, 1, 1);
    sg->addWidget(Caption("Password", TxtPassword), 2, 0);
    sg->addWidget(TxtPassword, 2, 1);
    sg->addWidget(Caption("Without a key store", CboWithoutKeyStore), 3, 0);
    sg->addWidget(CboWithoutKeyStore, 3, 1);
    sg->addWidget(Caption("Database Name", TxtDatabase), 4, 0);
    sg->addWidget(TxtDatabase, 4, 1);
    sg->addWidget(Check1, 5, 1);
    sg->addWidget(new QLabel("\".\" keeps the books on this computer; a host name is a "
                             "PostgreSQL server."),
                  6, 0, 1, 2);
    auto* logo = new QGroupBox("Office logo");
    auto* lg = new QGridLayout(logo);
    lg->addWidget(Image2, 0, 0);
    auto* grid = new QGridLayout(this);
    grid->addWidget(office, 0, 0, 1, 2);
    grid->addWidget(server, 1, 0);
    grid->addWidget(logo, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {CmdTest, cmdok, CmdAdd, cmdcancel})
        buttons->addWidget(b);
    grid->addWidget(LblPasswordPlace, 2, 0, 1, 2);
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->addWidget(LblStage, 4, 0, 1, 2);

    for (QWidget* w : {static_cast<QWidget*>(TxtAddressNep), static_cast<QWidget*>(txtPhone),
                       static_cast<QWidget*>(TxtRegNo), static_cast<QWidget*>(TxtPan),
                       static_cast<QWidget*>(TxtLogin), static_cast<QWidget*>(TxtPassword)}) {
        SelectOnFocus::Install(w);
        QuoteKeyMapping::Install(w);
    }
    SelectOnFocus::Install(TxtNameNep);
    QuoteKeyMapping::Install(TxtNameNep);
    EnterAsTab::Install(this);

    connect(CmdTest, &QPushButton::clicked, this, &ServerSettingWindow::TestConnectionClicked);
    connect(cmdok, &QPushButton::clicked, this, &ServerSettingWindow::SaveClicked);
    connect(CmdAdd, &QPushButton::clicked, this, &ServerSettingWindow::AddNewClicked);
    connect(cmdcancel, &QPushButton::clicked, this, &ServerSettingWindow::CancelClicked);
    // The profile id is the last three characters of the item. For example, an item ending in
    // "012" loads profile 12, and non-digits give 0.
    connect(TxtComList, &QComboBox::activated, this, [this](int index) {
        const QString item = TxtComList->itemText(index);
        LoadData(item.right(3).toInt());
    });
}

bool ServerSettingWindow::InMenuMode() const
{
    return session_.ServerSettingFromMenu;
}

// Returns true only when a connection was opened outside menu mode and the login was shown. A
// false return leaves the window up with the boxes showing what is known. In menu mode,
// connections are reopened but the result is still false, because no login follows. Any exception
// is shown and also gives false.
bool ServerSettingWindow::LoadWindow()
{
    try {
        const QSqlDatabase profiles = OpenProfileFile(session_);
        std::optional<Profile> active = ActiveProfile(profiles);
        // With no active profile, the boxes offer the local "." server with an empty login and
        // password.
        if (!active) {
            TxtServer->setEditText(".");
            TxtLogin->clear();
            TxtPassword->clear();
            return false;
        }
        if (!active->PasswordProblem.isEmpty()) {
            // Never connect without the password, nor quietly with another one.
            ShowProfile(*active);
            ShowMessage(active->PasswordProblem, PromptIcon::Warning);
            TxtPassword->setFocus();
            return false;
        }
        if (AsksForPassword(*active)) {
            const std::optional<QString> typed = StartPassword(*active);
            if (!typed) {
                ShowProfile(*active);
                ShowPasswordPlace(*active, PlaceDescription(PasswordPlace::AskAtStart) +
                                               " Enter it, then press \"Test Connection\" "
                                               "and \"Save\".");
                TxtPassword->setFocus();
                return false;
            }
            active->Password = *typed;
        }
        ApplyProfile(session_, *active);
        ShowProfile(*active);
        session_.OpenConnections();
        // The built-in user check may ask for a new administrator password. If it fails, the login
        // is not shown.
        if (!EnsureBuiltInUser(session_.MainConnection(), [this] {
                return AdministratorHash(session_, AskNewAdministratorPassword);
            }))
            return false;
        if (InMenuMode())
            return false;
        ShowLogin(session_);
        return true;
    } catch (const std::exception& e) {
        ShowError(e); // the window stays so that the settings can be corrected
        return false;
    }
}

std::optional<QString> ServerSettingWindow::StartPassword(const Profile& p)
{
    // From the menu, a profile with the same server, login and database as the open session reuses
    // the session's password instead of asking again.
    if (InMenuMode() && p.Server == session_.SqlServer && p.Login == session_.SqlLogin &&
        p.Database == session_.SqlDatabase)
        return session_.SqlPassword;
    if (!AskPassword)
        return std::nullopt;
    return AskPassword(PasswordQuestionText(p.Server, p.Database, p.Login));
}

void ServerSettingWindow::LoadData(int cid)
{
    // An unknown id blanks the office details and logo and sets the code to 1.
    const std::optional<Profile> p = LoadProfile(session_.ProfileConnection(), cid);
    if (!p) {
        txtcompcode->setText("1");
        for (QLineEdit* e : {TxtAddressNep, txtPhone, TxtPan})
            e->clear();
        TxtNameNep->clear();
        SetLogo({});
        LblPasswordPlace->clear();
        return;
    }
    ShowProfile(*p);
    if (!p->PasswordProblem.isEmpty())
        ShowMessage(p->PasswordProblem, PromptIcon::Warning);
}

void ServerSettingWindow::ShowProfile(const Profile& p)
{
    txtcompcode->setText(QString::number(p.CID));
    TxtNameNep->setPlainText(p.Name);
    TxtAddressNep->setText(p.Address);
    txtPhone->setText(p.PhoneNo);
    TxtPan->setText(p.Pan);
    TxtRegNo->setText(p.RegNo);
    // The office name, address and phone also go into the session, where the banner's LoadBanner
    // reads them.
    session_.OfficeName = p.Name;
    session_.OfficeAddress = p.Address;
    session_.OfficePhone = p.PhoneNo;
    TxtServer->setEditText(p.Server);
    TxtDatabase->setText(p.Database);
    TxtLogin->setText(p.Login);
    TxtPassword->setText(p.Password);
    ShowWithoutKeyStoreChoice(CboWithoutKeyStore,
                              p.Place == PasswordPlace::ProfileFile && !p.Password.isEmpty());
    SetLogo(p.Logo);
    ShowPasswordPlace(p, p.PasswordProblem);
}

void ServerSettingWindow::ShowPasswordPlace(const Profile& p, const QString& notice)
{
    // The order matters: an explicit notice wins. Then comes the key-store description. Then an
    // ask-at-start place, or a password present elsewhere, gets the description plus the key-store
    // hint. Otherwise the label is emptied.
    if (!notice.isEmpty())
        LblPasswordPlace->setText(notice);
    else if (p.Place == PasswordPlace::KeyStore)
        LblPasswordPlace->setText(PlaceDescription(p.Place));
    else if (p.Place == PasswordPlace::AskAtStart || !p.Password.isEmpty())
        LblPasswordPlace->setText(PlaceDescription(p.Place) +
                                  " Once a key store answers, Save keeps the password there.");
    else
        LblPasswordPlace->clear();
    if (isVisible())
        adjustSize(); // the window grows with the text, or shrinks when it goes
}

Profile ServerSettingWindow::BoxesToProfile() const
{
    Profile p;
    // An empty hidden code box converts to 0. The logo comes from logo_, not from the picture on
    // screen.
    p.CID = txtcompcode->text().toInt();
    p.Name = TxtNameNep->toPlainText();
    p.Address = TxtAddressNep->text();
    p.PhoneNo = txtPhone->text();
    p.Pan = TxtPan->text();
    p.RegNo = TxtRegNo->text();
    p.Server = TxtServer->currentText();
    p.Login = TxtLogin->text();
    p.Password = TxtPassword->text();
    p.Database = TxtDatabase->text();
    p.Logo = logo_;
    p.WithoutKeyStore = WithoutKeyStoreChoice(CboWithoutKeyStore);
    return p;
}

void ServerSettingWindow::TestConnectionClicked()
{
    const Profile p = BoxesToProfile();
    // A failed input check or a failed test leaves the stage, and so Save, unchanged.
    if (ShowFailedCheck(this, CheckTestInput(p)))
        return;
    if (!Trap([&] {
            WaitCursor wait;
            TestConnection(session_, p);
        }))
        return;
    // The database box shows the name the session holds after the test.
    TxtDatabase->setText(session_.SqlDatabase);
    ShowMessage("Test Connection Succeeded.");
    ApplyStage(Stage::Tested);
}

void ServerSettingWindow::ApplyStage(Stage stage)
{
    stage_ = stage;
    // ConnectionTested is true in every stage but Entering. Save is enabled only in Tested, so a
    // Refused or Saved window needs a new test before saving again. The Cancel button reads
    // "Close" only after a save.
    ConnectionTested = stage != Stage::Entering;
    cmdcancel->setText(stage == Stage::Saved ? "Close" : "Cancel");
    cmdok->setText("Save");
    cmdok->setEnabled(stage == Stage::Tested);
    switch (stage) {
    case Stage::Entering:
    case Stage::Tested:
        LblStage->clear();
        break;
    case Stage::Refused:
        LblStage->setText(kSaveRefusedHint);
        break;
    case Stage::Saved:
        LblStage->setText(kSavedNotice);
        break;
    }
    if (isVisible())
        adjustSize(); // the window grows with the text, or shrinks when it goes
}

void ServerSettingWindow::SaveClicked()
{
    // Save is disabled at once, and both refusal paths keep it disabled through
    // ApplyStage(Stage::Refused).
    cmdok->setEnabled(false);
    Profile p = BoxesToProfile();
    // Save waits for the next Test Connection after a refusal, which the window says.
    if (ShowFailedCheck(this, CheckSaveInput(p))) {
        ApplyStage(Stage::Refused);
        return;
    }
    QString notice;
    if (!Trap([&] {
            WaitCursor wait;
            notice = SaveProfile(session_, p);
        })) {
        ApplyStage(Stage::Refused);
        return;
    }
    // The hidden code box takes the CID that p holds after the save. Later saves then use that id.
    txtcompcode->setText(QString::number(p.CID));
    ShowPasswordPlace(p, notice);
    if (!notice.isEmpty())
        ShowMessage(notice, PromptIcon::Warning);
    ApplyStage(Stage::Saved);
    cmdcancel->setFocus();
}

void ServerSettingWindow::AddNewClicked()
{
    if (!Trap([&] {
            // If reading the highest id fails, nothing is cleared. The server boxes are kept, and
            // the database box gets the default name for a new profile.
            txtcompcode->setText(QString::number(GetMaxCID(session_.ProfileConnection())));
        }))
        return;
    TxtNameNep->clear();
    for (QLineEdit* e : {TxtAddressNep, TxtPan, txtPhone, TxtRegNo})
        e->clear();
    TxtDatabase->setText(kNewProfileDatabaseName);
    TxtNameNep->setFocus();
}

void ServerSettingWindow::CancelClicked()
{
    // After a save outside menu mode, Cancel closes the window and goes on to the login. From the
    // menu, once a test has passed, the panel is re-enabled first. Every path ends in close(),
    // which runs closeEvent.
    if (ConnectionTested) {
        if (stage_ == Stage::Saved) {
            if (!InMenuMode()) {
                close();
                ShowLogin(session_);
                return;
            }
        }
        if (InMenuMode() && frame_ && frame_->Panel())
            frame_->Panel()->setEnabled(true);
    }
    close();
}

void ServerSettingWindow::closeEvent(QCloseEvent* event)
{
    // In menu mode the session's connections are reopened. A failure is only reported, and the
    // close still goes ahead. The frame and panel are re-enabled and its session texts refreshed.
    // The close is always accepted.
    if (InMenuMode() && frame_) {
        Trap([&] { session_.OpenConnections(); });
        session_.ConfirmExit = false;
        frame_->setEnabled(true);
        if (frame_->Panel())
            frame_->Panel()->setEnabled(true);
        frame_->ShowSessionTexts();
    }
    event->accept();
}

void ServerSettingWindow::SetLogo(const QByteArray& bytes)
{
    // The bytes are kept even if they don't load as a picture. Unload Logo is enabled only when a
    // picture is showing.
    logo_ = bytes;
    QPixmap pixmap;
    if (!bytes.isEmpty())
        pixmap.loadFromData(bytes);
    Image2->setPixmap(pixmap);
    for (QAction* a : LogoMenu->actions())
        if (a->objectName() == "UnloadLogo")
            a->setEnabled(!pixmap.isNull());
}

void ServerSettingWindow::FillProfileList()
{
    // The list is emptied first, so a failed read leaves it empty.
    TxtComList->clear();
    Trap([&] { TxtComList->addItems(ProfileListItems(session_.ProfileConnection())); });
}

bool ServerSettingWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A focus-in is not consumed, so the list box still takes focus normally.
    if (watched == TxtComList && event->type() == QEvent::FocusIn)
        FillProfileList();
    if (watched == Image2 && event->type() == QEvent::MouseButtonDblClick) {
        // A double click is always consumed. A logo is stored only from a file that opens and
        // loads as a picture.
        const QString file = QFileDialog::getOpenFileName(
            this, "Office logo", {},
            "Photo Files (bmp,jpg,jpeg,psd,gif file) (*.bmp *.jpg *.jpeg *.psd *.gif)");
        if (!file.isEmpty()) {
            QFile f(file);
            QPixmap probe;
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray bytes = f.readAll();
                if (probe.loadFromData(bytes))
                    SetLogo(bytes); // a file that is no picture leaves the box as it was
            }
        }
        return true;
    }
    // Only a right-button release opens the logo menu. Other releases pass on to the base filter.
    if (watched == Image2 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        LogoMenu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
