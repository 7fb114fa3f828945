// The office banner at the top left of the frame.
#include "shell/OfficeBanner.h"

#include "app/FiscalYears.h"
#include "db/Session.h"
#include "text/TextMatch.h"
#include "text/TextScript.h"

#include <QGridLayout>
#include <QLabel>

namespace {
// Plain-text format makes an office name or address holding "&" or markup show exactly as stored.
// The object name lets the label be found by name.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A label with its shadow: the same text in another colour, offset slightly.
QWidget* WithShadow(QLabel* front, QLabel* shadow)
{
    // Both labels share grid cell 0,0. The front label is added after the shadow, so it is drawn
    // above it. The shadow's 2px left and top padding shifts its copy down and right. The box's
    // 2px right and bottom margin leaves room for that shifted text.
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 2, 2);
    shadow->setStyleSheet("color: #404040; padding-left: 2px; padding-top: 2px;");
    front->setStyleSheet("color: #ffffff;");
    grid->addWidget(shadow, 0, 0);
    grid->addWidget(front, 0, 0);
    return box;
}
} // namespace

// The banner is disabled so it takes no input. Its window colour is filled in through the palette
// because autoFillBackground is on.
OfficeBanner::OfficeBanner(Session& session, QWidget* parent) : QWidget(parent), session_(session)
{
    setObjectName("Office");
    setEnabled(false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(58, 95, 140));
    setPalette(p);

    LblOffice1 = MakeLabel(this, "LblOffice1");
    LblOffice2 = MakeLabel(this, "LblOffice2");
    // Both office-name labels use the same bold legacy-script font, so the shadow copy lines up
    // with the front copy.
    QFont legacy = FontFor(TextScript::Legacy, 14.25);
    legacy.setBold(true);
    LblOffice1->setFont(legacy);
    LblOffice2->setFont(legacy);
    LBLAddress = MakeLabel(this, "LBLAddress");
    LBLAddress->setFont(FontFor(TextScript::Legacy, 12));
    LblPhone = MakeLabel(this, "LblPhone");
    LblFyear = MakeLabel(this, "LblFyear");
    LblFyear1 = MakeLabel(this, "LblFyear1");
    LblUser = MakeLabel(this, "LblUser");
    LblUser1 = MakeLabel(this, "LblUser1");
    for (QLabel* l : {LBLAddress, LblPhone})
        l->setStyleSheet("color: #ffffff;");

    // The office name, address and phone each span both columns of rows 0 to 2. Row 3 holds the
    // status caption, and rows 4 and 5 pair a caption with a shadowed value.
    auto* grid = new QGridLayout(this);
    grid->addWidget(WithShadow(LblOffice1, LblOffice2), 0, 0, 1, 2);
    grid->addWidget(LBLAddress, 1, 0, 1, 2);
    grid->addWidget(LblPhone, 2, 0, 1, 2);
    auto* status = MakeLabel(this, "LblStatus", "Login Status:");
    auto* user = MakeLabel(this, "LblUserCaption", "Login User  :");
    auto* year = MakeLabel(this, "LblYearCaption", "Fiscal Year :");
    for (QLabel* l : {status, user, year})
        l->setStyleSheet("color: #ffff80;");
    grid->addWidget(status, 3, 0, 1, 2);
    grid->addWidget(user, 4, 0);
    grid->addWidget(WithShadow(LblUser, LblUser1), 4, 1);
    grid->addWidget(year, 5, 0);
    grid->addWidget(WithShadow(LblFyear, LblFyear1), 5, 1);
}

void OfficeBanner::LoadBanner()
{
    // The current fiscal year is looked up and stored in the session before any label is filled.
    session_.CurrentFyear = GetCurrentFyear(session_);
    // Plain-text labels show "&" as it is.
    LblOffice1->setText(session_.OfficeName);
    LblOffice2->setText(session_.OfficeName);
    LBLAddress->setText(session_.OfficeAddress);
    LblPhone->setText("Tel: " + session_.OfficePhone);
    // The year text's U+00F7 separator becomes "/", and the database name follows in brackets; for
    // example, "12÷13" with database "acc" shows as "12/13 [acc]".
    const QString year = QString(session_.CurrentFyearText).replace(QChar(0x00F7), '/') + " [" +
                         session_.SqlDatabase + "]";
    LblFyear->setText(year);
    LblFyear1->setText(year);
    // The front and shadow labels get the same ASCII upper-cased user name.
    LblUser->setText(AsciiUpper(session_.CurrentUserName));
    LblUser1->setText(AsciiUpper(session_.CurrentUserName));
}
