// Working windows disable six items of the main menu while they are open; the main panel
// listens here. The lock counts its holders: the items come back only when the last working
// window that holds them closes.
#pragma once

#include <QObject>

class MainMenuLock : public QObject {
    Q_OBJECT
public:
    static MainMenuLock& Instance();

    // Taken by a working window when it loads, given back when it closes.
    void Hold();
    void Release();
    int Holders() const { return holders_; }

signals:
    void MainMenuEnabledChanged(bool enabled);

private:
    MainMenuLock() = default;
    int holders_ = 0;
};

// Holds the main menu's lock from Hold() until Release() or the guard's end; holding or
// releasing twice counts once.
class MainMenuGuard {
public:
    MainMenuGuard() = default;
    ~MainMenuGuard() { Release(); }
    MainMenuGuard(const MainMenuGuard&) = delete;
    MainMenuGuard& operator=(const MainMenuGuard&) = delete;

    void Hold();
    void Release();
    bool Holding() const { return holding_; }

private:
    bool holding_ = false;
};

// Shows the six items as enabled or not, whatever the holders (the panel's own start-up and
// tests use it); working windows hold a MainMenuGuard instead.
void SetMainMenuEnabled(bool enabled);
