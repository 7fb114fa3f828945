// The stored list of mapped account codes.
#include "accounts/BillMapIn.h"

#include <QRegularExpression>
#include <QStringList>

std::optional<std::vector<int>> ParseMapIn(const QString& mapIn)
{
    // Only numbers of one to nine digits, commas and spaces pass, so each number fits an int. An
    // empty text fails.
    static const QRegularExpression list(R"(^\s*\d{1,9}\s*(,\s*\d{1,9}\s*)*$)");
    if (!list.match(mapIn).hasMatch())
        return std::nullopt;
    std::vector<int> codes;
    for (const QString& part : mapIn.split(',')) {
        const int code = part.trimmed().toInt();
        // Zeros are dropped, so "0" gives {} and "0,12" gives {12}.
        if (code != 0)
            codes.push_back(code);
    }
    return codes;
}

QString MapInText(const std::vector<int>& codes)
{
    QStringList texts;
    for (int code : codes)
        texts << QString::number(code);
    // An empty list is stored as "0", which ParseMapIn reads back as empty.
    return texts.isEmpty() ? QStringLiteral("0") : texts.join(',');
}
