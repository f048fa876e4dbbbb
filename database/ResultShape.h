#pragma once
// Declared column kinds and fixed column names of a result.

#include "Recordset.h"

#include <QHash>
#include <QStringList>

struct ResultShape {
    QStringList columns;                 // when set, the result's columns are renamed to these, in order
    QHash<QString, ColumnKind> kinds;    // by upper-cased column name; overrides what the schema says

    friend bool operator==(const ResultShape& a, const ResultShape& b)
    {
        return a.columns == b.columns && a.kinds == b.kinds;
    }
};
