// The faces that printed pages are drawn and measured in. A page must look, and fit, the same on
// every machine, so its texts never go through the system's font matching, which resolves a
// family by what happens to be installed: legacy texts print in the bundled legacy font, every
// other text in DejaVu Sans, which the program's setup installs by name; neither takes a glyph
// from another font (a character a face lacks shows as that face's own empty box), and neither
// is hinted as the machine's font settings ask.
#pragma once

#include <QFont>
#include <QString>

// The face of every printed text that is not legacy (the forms' "Arial" and "Arial Narrow").
inline const QString PrintLatinFace = QStringLiteral("DejaVu Sans");

// The face that prints a layout family: the bundled legacy family for the legacy font (by its
// own name or the bundled one), PrintLatinFace for any other family. Loads the bundled fonts
// on first use.
QString PrintFaceOf(const QString& family);

// A font of that face that takes no glyph from another font and measures its texts at the
// face's own widths, unhinted; size and style are the caller's.
QFont PrintFont(const QString& family);
