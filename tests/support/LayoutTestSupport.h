// Shared by the layout tests: the fixture font, so placement does not depend on the machine.
#pragma once

#include "layout/LayoutItem.h"
#include "support/TestPaths.h"

#include <QFontDatabase>
#include <QString>

#include <gtest/gtest.h>

inline QString FixtureFontFamily()
{
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(FixturesFolder() + "/DejaVuSans.ttf");
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    return family;
}

inline LayoutItem WithFixtureFont(LayoutItem item)
{
    item.Font.Family = FixtureFontFamily();
    return item;
}
