// One element of a layout band: a label, a text box bound to a record-set field, a sum over a
// field, a line, a rectangle or a picture. Positions and sizes are in twips (1440 to the inch)
// from the band's top-left corner.
#pragma once

#include "text/TextScript.h"

#include <QImage>
#include <QString>

enum class LayoutItemKind { Label, Field, Sum, Line, Box, Picture };

enum class LayoutAlign { Left, Centre, Right };

// Printed texts are legacy Nepali texts unless an item says otherwise (PrintFamilyFor).
struct LayoutFont {
    QString Family = PrintFamilyFor(TextScript::Legacy);
    double PointSize = 9.75;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

struct LayoutItem {
    LayoutItemKind Kind = LayoutItemKind::Label;
    QString Name;
    int Left = 0;
    int Top = 0;
    int Width = 0;  // a vertical line has width 0
    int Height = 0; // a horizontal line has height 0
    // Label: its caption; "%p" stands for the page number, "%P" for the page count and "%D"
    // for the printing date in the long date format.
    QString Text;
    // Field and Sum: the record-set field (found without regard to case) and its mask.
    QString DataField;
    QString Format;
    LayoutFont Font;
    LayoutAlign Align = LayoutAlign::Left;
    // The text wraps inside the width and the item (with its band) grows to hold it.
    bool CanGrow = false;
    bool Visible = true;
    // Line and Box: pen width in twips.
    int LineWidth = 15;
    QImage Picture;

    static LayoutItem MakeLabel(const QString& name, const QString& text, int left, int top,
                                int width, int height, LayoutAlign align = LayoutAlign::Left);
    static LayoutItem MakeField(const QString& name, const QString& field, int left, int top,
                                int width, int height, const QString& format = {},
                                LayoutAlign align = LayoutAlign::Left);
    static LayoutItem MakeSum(const QString& name, const QString& field, int left, int top,
                              int width, int height, const QString& format = {},
                              LayoutAlign align = LayoutAlign::Right);
    static LayoutItem MakeLine(const QString& name, int left, int top, int width, int height);
    static LayoutItem MakeBox(const QString& name, int left, int top, int width, int height);
    static LayoutItem MakePicture(const QString& name, int left, int top, int width, int height);
};

// The item with its text in the script's print font (PrintFamilyFor).
LayoutItem InScript(LayoutItem item, TextScript script);
