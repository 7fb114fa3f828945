// The program's message boxes behind the prompt service.
#include "widgets/MessageBoxPrompt.h"

#include "core/Prompt.h"
#include "text/LegacyText.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon BoxIcon(PromptIcon icon)
{
    // PromptIcon::None and any value not listed fall through to NoIcon.
    switch (icon) {
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Warning:
        return QMessageBox::Warning;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

class MessageBoxPrompt : public PromptHandler {
public:
    void Message(const QString& text, PromptIcon icon, const QString& title) override
    {
        // Modal: exec blocks until the box closes, and its parent is whichever window is active,
        // if any.
        QMessageBox box(BoxIcon(icon), title, MessageBoxText(text), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }
    bool YesNo(const QString& text, bool defaultYes, PromptIcon icon, const QString& title) override
    {
        QMessageBox box(BoxIcon(icon), title, MessageBoxText(text),
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        // The default button is the one that Enter presses.
        box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
        // Any answer but Yes, closing the box included, counts as No.
        return box.exec() == QMessageBox::Yes;
    }
};

} // namespace

QString MessageBoxText(const QString& message)
{
    // A message without a start marker comes back unchanged, even if it holds an end marker.
    if (!message.contains(QChar(kLegacyInMessageStart)))
        return message;
    // Rich text: every piece escaped, the legacy pieces in the legacy font.
    QString html = QStringLiteral("<p>");
    bool legacy = false;
    QString piece;
    // Escapes the gathered piece, turns its newlines into <br>, wraps it in a span of the legacy
    // font when it is legacy, then empties it.
    const auto flush = [&] {
        const QString escaped = piece.toHtmlEscaped().replace('\n', QStringLiteral("<br>"));
        html += legacy ? QStringLiteral("<span style=\"font-family:'%1'\">%2</span>")
                             .arg(LegacyFontName, escaped)
                       : escaped;
        piece.clear();
    };
    for (const QChar c : message) {
        // The markers themselves never reach the output: a start marker switches to the legacy
        // font, and an end marker switches back. Plain text, a start marker, a name, an end marker
        // and more plain text give a plain run, a span and another plain run.
        if (c == QChar(kLegacyInMessageStart) || c == QChar(kLegacyInMessageEnd)) {
            flush();
            legacy = c == QChar(kLegacyInMessageStart);
        } else {
            piece += c;
        }
    }
    // Writes what follows the last marker; after a start marker with no end, the rest stays in the
    // legacy font.
    flush();
    return html + QStringLiteral("</p>");
}

void UseMessageBoxPrompts()
{
    // The static lives until the program exits, so the pointer given to the prompt service stays
    // valid; repeated calls reuse the same object.
    static MessageBoxPrompt boxes;
    SetDefaultPromptHandler(&boxes);
}
