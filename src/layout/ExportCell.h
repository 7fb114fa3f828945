// One cell of an export as a spreadsheet takes it: a number with its format, a text in its
// font, or nothing. The clipboard's HTML and the spreadsheet file are both written from these.
#pragma once

#include "text/TextScript.h"

#include <QString>
#include <QStringView>

#include <cstdint>

enum class ExportCellType : std::uint8_t {
    Empty,  // blank in the report
    Number, // a figure: Value shown through NumberFormat
    Text,   // everything else, kept as text (a code keeps its zeros, a rule is no formula)
};

struct ExportCell {
    ExportCellType Type = ExportCellType::Empty;
    // The cell as the export writes it in the clipboard's text (a number's too).
    QString Text = {};
    double Value = 0;
    // A number's format in the spreadsheet's codes, showing it as the report does: "#,##0.00",
    // "0", "0.000".
    QString NumberFormat = {};
    // The font the cell is drawn in.
    TextScript Script = TextScript::Legacy;

    friend bool operator==(const ExportCell&, const ExportCell&) = default;
};

// A cell read where its table keeps it, without a copy of its text: valid while the table lives
// unchanged. NumberFormat is the table's own text of the format, the same for every cell of it.
struct ExportCellView {
    ExportCellType Type = ExportCellType::Empty;
    QStringView Text = {};
    double Value = 0;
    const QString* NumberFormat = nullptr;
    TextScript Script = TextScript::Legacy;
};
