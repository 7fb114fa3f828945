// An optional text box left blank shows "===", the mark for "no value" (text/EmptyFieldMark.h):
// the box is set to it when it loses the focus.
#pragma once

#include "text/EmptyFieldMark.h"

#include <QObject>

class QLineEdit;

class EmptyFieldMarker : public QObject {
    Q_OBJECT
public:
    // Installs the mark on an optional box (owned by it).
    static void Install(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
