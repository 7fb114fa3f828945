// The valuation method window.
#include "inventory/windows/ValuationSettingWindow.h"

#include "db/Session.h"
#include "inventory/ValuationSetting.h"
#include "inventory/windows/StockReportsWindow.h"
#include "widgets/WindowHost.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ValuationSettingWindow::ValuationSettingWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("ValuationSetting");
    setWindowTitle("Valuation Method");

    Label1 = new QLabel("Stock Valuation Method");
    Label1->setObjectName("Label1");
    // The captions come from kValuationCaptions, the same captions that LoadWindow looks up and
    // SaveClicked saves.
    TxtMethod = new QComboBox; // a drop-down list: no typing
    TxtMethod->setObjectName("TxtMethod");
    TxtMethod->addItems(kValuationCaptions);
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    CmdSave = new QPushButton("Save Setting");
    CmdSave->setObjectName("CmdSave");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(TxtMethod);
    layout->addWidget(line);
    layout->addWidget(CmdSave);

    InstallKeys();
    connect(CmdSave, &QPushButton::clicked, this, &ValuationSettingWindow::SaveClicked);
}

void ValuationSettingWindow::LoadWindow()
{
    // A loaded caption that is not in the list makes findText return -1, which leaves the box with
    // no choice shown.
    Run([this] {
        TxtMethod->setCurrentIndex(TxtMethod->findText(
            LoadValuationCaption(session_.MainConnection(), session_.ValuationMethod)));
    });
}

void ValuationSettingWindow::SaveClicked()
{
    const QString caption = TxtMethod->currentText();
    // Refused shows the check's objection and stops the save.
    if (Refused(CheckValuationSave(caption)))
        return;
    // The window stays open until the user closes it; the status bar says the save is done.
    const bool saved = Run([&] { SaveValuationMethod(session_, caption); });
    // A failed save, or a window with no host, ends here without a status message.
    if (!saved || !frame_)
        return;
    frame_->ShowStatusMessage("Stock valuation method saved: " + caption + ".");
    // An open stock reports window is told of the change, so that it empties a stock position
    // valued by the old method.
    if (auto* reports = qobject_cast<StockReportsWindow*>(frame_->FindChildWindow("StockReports")))
        reports->ValuationChanged();
}
