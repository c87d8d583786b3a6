#pragma once
// Parameter marks of a statement text: "?" takes the next positional value,
// ":Name" a named value. Marks inside quoted texts, quoted identifiers and
// comments are text.

#include <QtCore/QString>
#include <vector>

#include "DB.Intf.h"

struct TSQLParamMarks {
    // The text with every mark written as "?".
    QString Text;
    // For each mark in order: the positional index (Name empty) or the name.
    struct Mark {
        int Index = -1;
        QString Name;
    };
    std::vector<Mark> Marks;
    int PositionalCount = 0;

    static TSQLParamMarks Parse(const QString& sql);
    // The values of the marks in order; a missing value or a positional count
    // that differs from the marks raises EDBError.
    std::vector<const TVariant*> Resolve(const TDBParams& params) const;
};
