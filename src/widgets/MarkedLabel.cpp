// The two parts of a marked label.
#include "widgets/MarkedLabel.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
TextScript Other(TextScript script)
{
    // Legacy maps to Latin, and any other script maps to Legacy.
    return script == TextScript::Legacy ? TextScript::Latin : TextScript::Legacy;
}
} // namespace

MarkedLabel::MarkedLabel(QWidget* owner, const char* name, const QString& mark,
                         TextScript markScript, TextScript plainScript, double legacyPoints)
    : QWidget(owner), Mark(new QLabel(this)), Rest(new QLabel(this)), mark_(mark),
      markScript_(markScript), plainScript_(plainScript), legacyPoints_(legacyPoints)
{
    setObjectName(name);
    // The children's names come from the widget's name: "Total" gives "TotalMark" and "TotalRest".
    Mark->setObjectName(QString(name) + "Mark");
    Mark->setFont(FontOf(markScript));
    // Stays hidden until a text that begins with the mark is set.
    Mark->hide();
    Rest->setObjectName(QString(name) + "Rest");
    Rest->setFont(FontOf(plainScript));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(Mark);
    // A stretch of 1 gives Rest the spare width, so the mark keeps its natural size at the left.
    row->addWidget(Rest, 1);
}

void MarkedLabel::setText(const QString& text)
{
    // An empty mark never matches. With the mark "A/C: " and the text "A/C: X", Mark shows "A/C: "
    // and Rest shows "X" in the script other than markScript.
    const bool marked = !mark_.isEmpty() && text.startsWith(mark_);
    Mark->setText(marked ? mark_ : QString());
    Mark->setVisible(marked);
    Rest->setText(marked ? text.mid(mark_.size()) : text);
    Rest->setFont(FontOf(marked ? Other(markScript_) : plainScript_));
}

QString MarkedLabel::text() const
{
    // An unmarked text leaves Mark empty, so the text comes back as it was set in both cases.
    return Mark->text() + Rest->text();
}

QFont MarkedLabel::FontOf(TextScript script) const
{
    // Only Legacy parts pass legacyPoints; every other script passes 0.
    return FontFor(script, script == TextScript::Legacy ? legacyPoints_ : 0);
}
