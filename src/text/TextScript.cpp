// Fonts by script.
#include "text/TextScript.h"

#include "text/LegacyText.h"

#include <QGuiApplication>

QFont FontFor(TextScript script, double points)
{
    // Family and size are set even where they are the program's own, so that a Latin text
    // inside a legacy-font control does not take that control's font.
    const QFont ordinary = QGuiApplication::font();
    QFont font;
    font.setFamily(script == TextScript::Legacy ? LegacyFontName : ordinary.family());
    if (points > 0)
        font.setPointSizeF(points);
    else if (ordinary.pointSizeF() > 0)
        font.setPointSizeF(ordinary.pointSizeF());
    return font;
}

QString PrintFamilyFor(TextScript script)
{
    return script == TextScript::Legacy ? LegacyFontName : QStringLiteral("Arial");
}

TextScript ScriptOfFamily(const QString& family)
{
    return family.compare(LegacyFontName, Qt::CaseInsensitive) == 0 ? TextScript::Legacy
                                                                    : TextScript::Latin;
}
