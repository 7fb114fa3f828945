// The pieces printed forms share: captions in a size and weight of the Nepali display font,
// rules, column headings framed by rules, and signatures over dotted lines or under rules.
#pragma once

#include "layout/LayoutItem.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// The dotted line a signature is written on.
inline const QString kSignatureDots = QStringLiteral("===========================");

LayoutItem FormLabel(const QString& name, const QString& text, int left, int top, int width,
                     int height, LayoutAlign align = LayoutAlign::Left, double points = 9.75,
                     bool bold = false);

// A horizontal rule.
LayoutItem FormRule(const QString& name, int left, int top, int width);

// The column headings of a form between rules "Line1" (at top) and "Line2" (at top + height):
// "Heading1", "Heading2", ... centred between neighbouring borders, and an upright rule
// "HeadRule1", "HeadRule2", ... at every border.
void AddColumnHeadings(std::vector<LayoutItem>& items, std::span<const int> borders,
                       const QStringList& headings, int top, int height);

// Signature n: its caption "Sign<n>" and the dotted line "Dots<n>" to the right of it.
void AddSignature(std::vector<LayoutItem>& items, int n, const QString& caption, int left, int top,
                  int captionWidth, int dotsWidth = 3200);

// Signatures spread evenly across the page, the first at the left and the last at the right:
// the rule "SignRule<n>" at top and under it the centred caption "Sign<n>", each width wide.
void AddRuledSignatures(std::vector<LayoutItem>& items, const QStringList& captions, int top,
                        int pageWidth, int width);
