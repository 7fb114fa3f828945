// A voucher picker's list filled in one step.
#include "widgets/PickerList.h"

#include <QComboBox>
#include <QStringListModel>

void SetPickerList(QComboBox* box, const QStringList& entries)
{
    auto* model = qobject_cast<QStringListModel*>(box->model());
    if (!model) {
        model = new QStringListModel(box);
        box->setModel(model);
    }
    model->setStringList(entries);
    box->setCurrentIndex(-1);
}
