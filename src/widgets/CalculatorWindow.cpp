// The expression calculator.
#include "widgets/CalculatorWindow.h"

#include "text/TextMatch.h"
#include "widgets/ExpressionParser.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kTwipsPerPixel = 15;
}

CalculatorWindow::CalculatorWindow(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint)
{
    setObjectName("ExpCalc");
    setAttribute(Qt::WA_DeleteOnClose);
    // Fixed size from FrameGeometry, 200 x 85 pixels; the frameless window has no border to resize
    // by.
    setFixedSize(FrameGeometry().size());

    Label1 = new QLabel(tr("E-Calculator"), this);
    Label1->setObjectName("Label1");
    Label1->setAutoFillBackground(true);
    wclose = new QToolButton(this);
    wclose->setObjectName("wclose");
    wclose->setToolTip(tr("Close"));
    wclose->setAutoRaise(true);
    wclose->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    connect(wclose, &QToolButton::clicked, this, &QWidget::close);
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName("Text1");
    Text1->setFrameShape(QFrame::NoFrame);
    // The filter sees the paper's keys before the paper does, so Enter and Escape never insert a
    // line break or reach the box.
    Text1->installEventFilter(this);

    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(2, 0, 0, 0);
    strip->addWidget(Label1, 1);
    strip->addWidget(wclose);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addLayout(strip);
    box->addWidget(Text1, 1);
    // Focusing the calculator puts the caret on the paper.
    setFocusProxy(Text1);
}

QString CalculatorWindow::GetCurrLine(const QString& textBeforeCaret)
{
    // Each lastIndexOf gives -1 when that separator is absent, so with none of them mid(0) takes
    // the whole text; for "1+2, 3*4" the comma at 3 wins and " 3*4" trims to "3*4".
    const qsizetype cut =
        std::max({textBeforeCaret.lastIndexOf('\n'), textBeforeCaret.lastIndexOf('\r'),
                  textBeforeCaret.lastIndexOf(',')});
    QString item = textBeforeCaret.mid(cut + 1).trimmed();
    // One quote is removed from each end, then blanks are trimmed again, so `" 5 "` gives 5.
    if (item.startsWith('"'))
        item.remove(0, 1);
    if (item.endsWith('"'))
        item.chop(1);
    return item.trimmed();
}

QRect CalculatorWindow::FrameGeometry()
{
    // 3000 / 15 = 200 pixels wide, 1275 / 15 = 85 high, and 6000 / 15 = 400 pixels down.
    return QRect(0, 6000 / kTwipsPerPixel, 3000 / kTwipsPerPixel, 1275 / kTwipsPerPixel);
}

void CalculatorWindow::PlaceInFrame()
{
    move(FrameGeometry().topLeft());
}

void CalculatorWindow::StartWith(const QString& number)
{
    // With the caret at the end, the next Enter evaluates this line.
    Text1->setPlainText("= " + number);
    Text1->moveCursor(QTextCursor::End);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter both evaluate; returning true consumes the key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Enter();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Escape();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CalculatorWindow::keyPressEvent(QKeyEvent* event)
{
    // Escape reaches here when the focus is off the paper, for example on the close button.
    if (event->key() == Qt::Key_Escape) {
        Escape();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CalculatorWindow::Enter()
{
    QTextCursor caret = Text1->textCursor();
    // Only the text left of the caret counts, so Enter in mid-line evaluates that part and writes
    // the result at the caret.
    const QString before = Text1->toPlainText().left(caret.position());
    const QString expression = GetCurrLine(before);
    // An empty item beeps and inserts nothing, not even a line break.
    if (expression.isEmpty()) {
        QApplication::beep();
        return;
    }
    // Compared in upper case, so "cls" and "Cls" also clear; lastResult_ is kept.
    if (AsciiUpper(expression) == "CLS") {
        Text1->clear();
        return;
    }
    if (const auto value = EvaluateExpression(expression)) {
        lastResult_ = FormatCalcResult(*value);
        caret.insertText("\nResult: " + lastResult_);
    } else if (!expression.startsWith("Error:")) {
        caret.insertText("\n" + kErrorLine);
    }
    // Written in every evaluated case because the filter swallowed the key.
    caret.insertText("\n"); // the Enter itself
    Text1->setTextCursor(caret);
}

void CalculatorWindow::Escape()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Before any result this puts an empty text on the clipboard; close() also deletes the window
    // through WA_DeleteOnClose.
    clipboard->setText(lastResult_);
    close();
}
