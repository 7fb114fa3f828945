// An optional text field left blank holds "===", the mark for "no value": the box is set to
// it when it loses the focus, and rows are saved with it.
#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

inline const QString EmptyFieldMark = QStringLiteral("===");

// The text to save for an optional field: EmptyFieldMark when the text is blank.
QString FieldTextOrMark(const QString& text);
// True when an optional field's text holds a value (is not EmptyFieldMark).
bool HasFieldValue(const QString& text);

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
