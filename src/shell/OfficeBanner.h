// The office banner at the top left of the frame: office name, address, telephone, the
// fiscal year with the database, and the logged-in user. It takes no input.
#pragma once

#include <QWidget>

class QLabel;

struct Session;

class OfficeBanner : public QWidget {
    Q_OBJECT
public:
    explicit OfficeBanner(Session& session, QWidget* parent = nullptr);

    // Fills the labels from the session (also run when the server setting closes).
    void LoadBanner();

    QLabel* LblOffice1;
    QLabel* LblOffice2;
    QLabel* LBLAddress;
    QLabel* LblPhone;
    QLabel* LblFyear;
    QLabel* LblFyear1;
    QLabel* LblUser;
    QLabel* LblUser1;

private:
    Session& session_;
};
