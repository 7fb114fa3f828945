// The voucher checking window.
#include "vouchers/windows/SerialGapCheckWindow.h"

#include "db/Session.h"
#include "layout/Twips.h"
#include "vouchers/SerialGapCheck.h"
#include "widgets/ExcelPasteExport.h"
#include "widgets/FormControls.h"
#include "widgets/WaitCursor.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace {
constexpr int kColumnTwips[] = {600, 3000, 1800};
} // namespace

SerialGapCheckWindow::SerialGapCheckWindow(Session& session, WindowHost* frame)
    : WorkingWindow(session, frame)
{
    setObjectName("VoucherChecked");
    setWindowTitle("Voucher Checking");

    Option1 = new QRadioButton("Journal - A", this);
    Option1->setObjectName("Option1");
    Option1->setChecked(true);
    Option2 = new QRadioButton("Journal - B", this);
    Option2->setObjectName("Option2");
    CmdShow = NamedButton(this, "Check", "CmdShow");
    CmdShowAll = NamedButton(this, "Show All", "CmdShowAll");
    CmdExport = NamedButton(this, "Export", "CmdExport");
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setMinimumSize(TwipsToPixels(5800), TwipsToPixels(4800));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Option1, 0, 0);
    grid->addWidget(Option2, 0, 1);
    grid->addWidget(CmdShow, 0, 2);
    grid->addWidget(CmdShowAll, 0, 3);
    grid->addWidget(CmdExport, 0, 4);
    grid->addWidget(ListView1, 1, 0, 1, 5);

    InstallKeys();
    connect(CmdShow, &QPushButton::clicked, this, &SerialGapCheckWindow::CmdShow_Click);
    connect(CmdShowAll, &QPushButton::clicked, this, &SerialGapCheckWindow::CmdShowAll_Click);
    connect(CmdExport, &QPushButton::clicked, this, &SerialGapCheckWindow::CmdExport_Click);
}

void SerialGapCheckWindow::LoadWindow()
{
    MakeColumn();
}

QChar SerialGapCheckWindow::ClassLetter() const
{
    return Option1->isChecked() ? QChar('A') : QChar('B');
}

void SerialGapCheckWindow::MakeColumn()
{
    ListView1->clear();
    ListView1->setColumnCount(static_cast<int>(kSerialCheckCaptions.size()));
    ListView1->setHeaderLabels(kSerialCheckCaptions);
    for (int c = 0; c < ListView1->columnCount(); ++c)
        ListView1->setColumnWidth(c, TwipsToPixels(kColumnTwips[c]));
}

void SerialGapCheckWindow::AddLines(const QList<QStringList>& lines)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(lines.size());
    for (const QStringList& line : lines)
        items << new QTreeWidgetItem(line);
    ListView1->addTopLevelItems(items);
}

void SerialGapCheckWindow::CmdShow_Click()
{
    Run([this] {
        WaitCursor wait;
        MakeColumn();
        const QChar letter = ClassLetter();
        const std::vector<qint64> values =
            ClassSerialValues(session_.MainConnection(), SerialScopeOf(session_), letter);
        AddLines(SerialCheckLines(FindSerialHoles(values), letter));
    });
}

void SerialGapCheckWindow::CmdShowAll_Click()
{
    Run([this] {
        WaitCursor wait;
        MakeColumn();
        AddLines(
            SerialListLines(session_.MainConnection(), SerialScopeOf(session_), ClassLetter()));
    });
}

void SerialGapCheckWindow::CmdExport_Click()
{
    Run([this] { ExcelPasteExport(kSerialCheckCaptions, ListRows(*ListView1)); });
}
