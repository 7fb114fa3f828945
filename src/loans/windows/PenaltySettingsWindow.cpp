// The penalty settings window.
#include "loans/windows/PenaltySettingsWindow.h"

#include "core/Prompt.h"
#include "db/Session.h"
#include "loans/PenaltySettings.h"
#include "text/TextScript.h"
#include "widgets/FigureBoxes.h"
#include "widgets/FormControls.h"
#include "widgets/NumericKeyFilter.h"
#include "widgets/SelectOnFocus.h"
#include "widgets/ShowInputCheck.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The boxes' captions: the first, second and third instalment, the fourth and later.
const QString kBoxCaptions[] = {QStringLiteral("klxnf] ls:tf"), QStringLiteral("bf]>f] ls:tf"),
                                QStringLiteral("t]>f] ls:tf"), QStringLiteral("rf}yf]b]lv dfly")};
} // namespace

PenaltySettingsWindow::PenaltySettingsWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("OtherSetting");
    setWindowTitle("Penalty Setting");
    // The heading and the four captions are shown in the legacy-script font at size 12.
    const QFont legacy = FontFor(TextScript::Legacy, 12);

    Label1 = NamedLabel(this, QStringLiteral("hl/dfgf ljj/)fM"), "Label1");
    Label1->setFont(legacy);
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 4);
    std::array<QLineEdit*, 4> boxes;
    for (int i = 0; i < 4; ++i) {
        QLabel* caption =
            NamedLabel(this, kBoxCaptions[i], QString("Label%1").arg(i + 2).toLatin1());
        caption->setFont(legacy);
        const FigureBox& rate = kPenaltyRateBoxes[size_t(i)];
        boxes[i] = NamedBox(this, rate.Name.toLatin1().constData());
        // Each box shows "0.00" until LoadWindow replaces it with the stored rate.
        boxes[i]->setText("0.00");
        boxes[i]->setAlignment(Qt::AlignRight);
        NumericKeyFilter::Install(boxes[i]);
        SelectOnFocus::Install(boxes[i]);
        // When a box is left holding a typed figure, its text is replaced by LeftPenaltyBox for
        // that box's index. The rate's entry is captured by reference into kPenaltyRateBoxes.
        connect(boxes[i], &QLineEdit::editingFinished, this, [box = boxes[i], i, &rate] {
            if (LeftWithTypedFigure(box, rate))
                box->setText(LeftPenaltyBox(i, box->text()));
        });
        grid->addWidget(caption, 1, i);
        grid->addWidget(boxes[i], 2, i);
    }
    // The fields take the boxes in order, so Boxes() returns them from the first instalment's rate
    // to the fourth-and-later rate.
    TxtP1 = boxes[0];
    TxtP2 = boxes[1];
    TxtP3 = boxes[2];
    TxtP4 = boxes[3];
    CmdSave = NamedButton(this, "&Save", "CmdSave");
    grid->addWidget(CmdSave, 3, 3);

    InstallKeys();
    connect(CmdSave, &QPushButton::clicked, this, &PenaltySettingsWindow::SaveClicked);
}

void PenaltySettingsWindow::LoadWindow()
{
    Run([this] {
        // The stored rates are read in one call and shown box by box in the same order. A failed
        // read is left to Run.
        const std::array<double, 4> rates = StoredPenaltyRates(session_.MainConnection());
        for (int i = 0; i < 4; ++i)
            ShowStoredFigure(Boxes()[i], rates[size_t(i)]);
    });
}

void PenaltySettingsWindow::SaveClicked()
{
    PenaltyBoxTexts texts;
    // All four texts are gathered before any check, so CheckPenaltyBoxes judges them together. A
    // failed check ends the save with nothing written.
    for (int i = 0; i < 4; ++i)
        texts[i] = HeldIn(Boxes()[i]);
    if (ShowFailedCheck(this, CheckPenaltyBoxes(texts)))
        return;
    Run([&] {
        // The whole session is passed, not only its connection. The saved message appears only
        // after SavePenaltySettings has returned.
        SavePenaltySettings(session_, texts);
        ShowMessage(kRecordsSavedMessage, PromptIcon::Information);
    });
}
