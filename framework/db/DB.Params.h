#pragma once
// Parameter marks of a statement text: "?" takes the next positional value,
// ":Name" a named value. Marks inside quoted texts, quoted identifiers and
// comments are text.
//
// The database describes a mark only by its type, so the column a mark is
// stored in or compared with is read from the text, for the forms this
// program writes: "INSERT INTO T (A, B) VALUES (?, ?)", "UPDATE T SET A = ?",
// and comparisons of a bare column with a bare mark ("T.A = ?", "A <> ?",
// "A BETWEEN ? AND ?", "A IN (?, ?)", "A LIKE ?"). A mark inside an
// expression names no column. Names are as the database keeps them (upper
// case unless quoted).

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
        // The column of the mark: Field empty when the mark is no column;
        // Relation empty when the column is unqualified in a statement of
        // several relations (one of Relations).
        QString Relation;
        QString Field;
    };
    std::vector<Mark> Marks;
    int PositionalCount = 0;
    // The tables and views the statement names, in order, each once.
    QStringList Relations;

    static TSQLParamMarks Parse(const QString& sql);
    // The values of the marks in order; a missing value or a positional count
    // that differs from the marks raises EDBError.
    std::vector<const TVariant*> Resolve(const TDBParams& params) const;
};
