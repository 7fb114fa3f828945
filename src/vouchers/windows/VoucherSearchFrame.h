// A voucher window's search frame: the field to search in ("TxtOption"), the text typed
// ("TxtSearch") over its list of values ("LstText"), the result line ("lblResult"), the vouchers
// found ("TxtSvNo") where the window lists them in the frame, and "OK" ("CmdOK"). The frame is
// built hidden; each window fills the fields and searches in its own way.
#pragma once

#include "vouchers/VoucherSearch.h"

#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QWidget;

struct VoucherSearchFrame {
    QGroupBox* Frame = nullptr;
    QComboBox* Option = nullptr;
    QLineEdit* Search = nullptr;
    QListWidget* Values = nullptr;
    QLabel* Result = nullptr;
    QListWidget* Found = nullptr; // null where the window shows the vouchers found in its picker
    QPushButton* Ok = nullptr;
};

// The frame of that object name in the window, its search text at most searchLength
// characters; listsVouchers adds the list of the vouchers found ("Vch No").
VoucherSearchFrame MakeVoucherSearchFrame(QWidget* window, const char* objectName, int searchLength,
                                          bool listsVouchers);

// The vouchers found, added below those of earlier searches, each keeping its number; the result
// line counts those of this search.
void ListFoundVouchers(QListWidget* list, QLabel* result, const std::vector<FoundVoucher>& found);
// The number of the found voucher chosen; none for no entry or an empty one.
std::optional<int> FoundVoucherNo(const QListWidgetItem* item);
