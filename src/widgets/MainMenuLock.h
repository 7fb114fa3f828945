// Working windows disable six items of the main menu while they are open (and enable them
// again when they close); the main panel listens here.
#pragma once

#include <QObject>

class MainMenuLock : public QObject {
    Q_OBJECT
public:
    static MainMenuLock& Instance();

signals:
    void MainMenuEnabledChanged(bool enabled);

private:
    MainMenuLock() = default;
    friend void SetMainMenuEnabled(bool enabled);
};

// False when a working window loads, true when it closes.
void SetMainMenuEnabled(bool enabled);
