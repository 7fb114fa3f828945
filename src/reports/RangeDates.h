// The dates of lines read in bulk, each text kept once (a year has a few hundred): the lines
// share their date's text, and sort by its place among the dates rather than by comparing texts.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <vector>

class RangeDates {
public:
    // The date's number; lines come mostly in runs of one date, so the last is tried first.
    int Id(QByteArrayView bytes);
    const QString& Text(int id) const { return texts_[size_t(id)]; }

    // Each date's place in the order in which the engines sort texts (by their bytes).
    std::vector<int> Ranks() const;

private:
    QHash<QByteArray, int> ids_;
    std::vector<QByteArray> bytes_;
    std::vector<QString> texts_;
    int last_ = 0;
};
