#pragma once
// What a unit of the program's work (a server module's reads or its applies,
// a data processor, a run) touches in a company's database: each table or
// schema view with the privileges its statements use
//
//   S  reads its rows (an update or a delete that finds its rows reads too)
//   I  makes rows
//   U  changes rows
//   D  removes rows
//   L  holds rows while it writes others: an update of the table's lock
//      column that changes nothing,
//
// the columns it changes where it changes no others, of the columns a table
// withholds from some readers (an employee's wages, identity numbers, bank
// account; the profile's secrets) those it reads and writes, and of a table
// whose rows every user shares by name (the registry) the names of the rows
// it writes: names, or prefixes ending in '*'; "<user>" stands for the
// writer's own name. A unit may read a table for what links its rows alone
// (its keys, the run a row was posted in): of a table that withholds
// columns only from such readers (the pay lines' amounts) it reads none.
//
// A served company grants each user the reaches of the units his rights let
// him use and nothing more (App.ServerGrants.h); a test holds each unit's
// statements to its reach, as the database counts what they touched.

#include <QtCore/QStringList>
#include <map>

class TDBReach {
public:
    struct TTable {
        QString Privileges; // of "SIUDL", each once, in that order
        QStringList Updates; // columns changed alone (upper case)
        QStringList Columns; // withheld columns reached (upper case)
        QStringList Rows; // names of the rows written, as given
        bool KeysOnly = false; // read for what links its rows alone
        bool operator==(const TTable&) const = default;
    };

    TDBReach() = default;

    TDBReach& Reads(const QStringList& tables);
    // Reads the tables for what links their rows alone, where nothing else
    // the unit does reads them whole.
    TDBReach& ReadsKeys(const QStringList& tables);
    // Reads, makes, changes and removes rows.
    TDBReach& Keeps(const QStringList& tables);
    // Reads and removes rows.
    TDBReach& Removes(const QStringList& tables);
    // Reads, and holds rows by their lock column.
    TDBReach& Holds(const QStringList& tables);
    // The privileges given (of "SIUDL") on each table.
    TDBReach& Writes(const QStringList& tables, const QString& privileges);
    // Reads the table and changes these columns of its rows alone.
    TDBReach& Updates(const QString& table, const QStringList& columns);
    // Reads (and, where it writes the table, writes) these of the table's
    // withheld columns.
    TDBReach& Columns(const QString& table, const QStringList& columns);
    // Reads the table and makes, changes and removes the rows of these
    // names only.
    TDBReach& Rows(const QString& table, const QStringList& names);
    TDBReach& Add(const TDBReach& other);

    bool IsEmpty() const { return FTables.empty(); }
    // By table, upper case.
    const std::map<QString, TTable>& Tables() const { return FTables; }
    const TTable* Find(const QString& table) const;
    // Whether the privilege is reached on the table ('U' of a column alone
    // counts for that column only).
    bool Has(const QString& table, QChar privilege) const;
    // One line a table: "HR_EMP SL [Wages]".
    QStringList Text() const;
    bool operator==(const TDBReach&) const = default;

private:
    TTable& At(const QString& table);
    std::map<QString, TTable> FTables;
};
