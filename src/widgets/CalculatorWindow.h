// The expression calculator: a small paper on which the user types arithmetic line by line;
// Enter writes the result under the line, "cls" clears the paper, Escape copies the last
// result to the clipboard and closes. A plain widget that the frame places (PlaceInFrame).
#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QToolButton;

// "ExpCalc": its object name and registry key.
class CalculatorWindow : public QWidget {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget* parent = nullptr);

    // The expression for Enter: the text after the last line break or comma before the caret,
    // without surrounding blanks and double quotes.
    static QString GetCurrLine(const QString& textBeforeCaret);

    // Size 3000 x 1275 twips at the left edge, 6000 twips from the top of the frame's client
    // area (15 twips to a pixel).
    static QRect FrameGeometry();
    void PlaceInFrame();

    // The budget windows open the calculator with a cell's number typed: "= " and the number,
    // the caret at the end.
    void StartWith(const QString& number);

    // The last result as text (empty before the first).
    QString LastResult() const { return lastResult_; }
    QPlainTextEdit* Paper() const { return Text1; }

    static inline const QString kErrorLine = "Error: <Syntax Error or type mismatch>";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Handles Enter at the caret; the key never reaches the box itself.
    void Enter();
    // Copies the last result to the clipboard and closes.
    void Escape();

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QToolButton* wclose = nullptr;
    QString lastResult_;
};
