// The main menus hide while a layout's preview is open: previews report their opening and
// closing here, and the main panel connects SetMainMenuVisible to the signal.
#pragma once

#include <QObject>

class ReportMenuHide : public QObject {
    Q_OBJECT
public:
    static ReportMenuHide& Instance();

    // A preview that hides the menus opened or closed. The menus come back when the last such
    // preview closes.
    void PreviewOpened();
    void PreviewClosed();
    int OpenPreviews() const { return open_; }

signals:
    void SetMainMenuVisible(bool visible);

private:
    ReportMenuHide() = default;
    int open_ = 0;
};
