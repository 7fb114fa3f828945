// A voucher window's search frame.
#include "vouchers/windows/VoucherSearchFrame.h"

#include "text/TextScript.h"
#include "widgets/EnterAsTab.h"
#include "widgets/FormControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

VoucherSearchFrame MakeVoucherSearchFrame(QWidget* window, const char* objectName, int searchLength,
                                          bool listsVouchers)
{
    // One 12-point legacy font serves the search box and the value list.
    const QFont legacy = FontFor(TextScript::Legacy, 12);
    VoucherSearchFrame f;
    f.Frame = new QGroupBox(window);
    f.Frame->setObjectName(objectName);
    f.Option = new QComboBox(f.Frame);
    f.Option->setObjectName("TxtOption");
    f.Search = NamedBox(f.Frame, "TxtSearch", searchLength);
    f.Search->setFont(legacy);
    // The search box keeps Enter, so Enter does not move on as Tab.
    EnterAsTab::KeepEnter(f.Search);
    f.Values = NamedValueList(f.Frame, "LstText", legacy);
    f.Result = NamedLabel(f.Frame, "Search...", "lblResult");
    f.Result->setWordWrap(true);
    // Without listsVouchers, Found stays null. A stretch then takes its place in the column, which
    // holds the controls at the top.
    if (listsVouchers) {
        f.Found = new QListWidget(f.Frame);
        f.Found->setObjectName("TxtSvNo");
    }
    f.Ok = NamedButton(f.Frame, "OK", "CmdOK");
    auto* column = new QVBoxLayout(f.Frame);
    column->addWidget(NamedLabel(f.Frame, "Search In"));
    column->addWidget(f.Option);
    column->addWidget(NamedLabel(f.Frame, "Search Text"));
    column->addWidget(f.Search);
    column->addWidget(f.Values);
    column->addWidget(NamedLabel(f.Frame, "Results:"));
    column->addWidget(f.Result);
    if (listsVouchers) {
        column->addWidget(NamedLabel(f.Frame, "Vch No"));
        column->addWidget(f.Found, 1);
    }
    column->addWidget(f.Ok);
    if (!listsVouchers)
        column->addStretch();
    // The frame is built hidden, and the window decides when to show it.
    f.Frame->hide();
    return f;
}

void ListFoundVouchers(QListWidget* list, QLabel* result, const std::vector<FoundVoucher>& found)
{
    // Items are added without clearing the list. Each keeps its voucher number under Qt::UserRole,
    // so its text can be anything.
    for (const FoundVoucher& v : found) {
        auto* item = new QListWidgetItem(v.Text, list);
        item->setData(Qt::UserRole, v.VoucherNo);
    }
    // The result line counts only this call's vouchers, not the items already in the list.
    result->setText(SearchResultLine(int(found.size())));
}

std::optional<int> FoundVoucherNo(const QListWidgetItem* item)
{
    // A null item or one with empty text gives none. Any other item gives its UserRole data as an
    // int.
    if (!item || item->text().isEmpty())
        return std::nullopt;
    return item->data(Qt::UserRole).toInt();
}
