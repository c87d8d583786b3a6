#pragma once
// The database objects the program makes beyond its schema's tables and
// views (a served company's restricting triggers, an upgrade's guard
// procedure), known in one place: each maker registers, for a company, the
// objects it makes there with the statement that makes each, as it runs
// it. An open and a restore judge a trigger or procedure of one of those
// names by what it is, never by its name: kept when the catalogue holds
// exactly what that statement makes (its text as the engine keeps it; a
// trigger's table, events, position and being active) and the company is
// to keep it now; removed without a word when it is what the maker makes
// or made before but the company is not to keep it (an earlier build's
// text, or one made only while its maker runs), for its maker to make
// again; anything else of the name is foreign, removed and named.
//
// A maker that changes the statement it makes lists the statements it made
// before (Earlier).

#include <QtCore/QStringList>
#include <functional>
#include <vector>

#include "DB.Connection.h"

struct TDBOwnObject {
    QString Kind; // "trigger", "procedure", "view"
    QString Name;
    QString Table; // a trigger's
    // The statement the maker runs ("CREATE TRIGGER ... AS\n..."), and
    // those it ran before.
    QString Statement;
    QStringList Earlier;
    // Whether the company is to keep it now.
    bool Kept = true;
};

// What the catalogue holds of a trigger or a procedure.
struct TDBStoredObject {
    QString Table;
    int Type = 0;
    int Position = 0;
    bool Active = true;
    QString Source;
    bool operator==(const TDBStoredObject&) const = default;
};

class TDBOwnObjects {
public:
    using TMaker = std::function<std::vector<TDBOwnObject>(const IDBConnectionPtr& connection)>;
    // Registered again under its name, a maker is replaced.
    static void Register(const QString& maker, TMaker objects);
    // Every maker's objects for the company.
    static std::vector<TDBOwnObject> Of(const IDBConnectionPtr& connection);

    enum class TVerdict {
        None,    // no object of the program's of that kind and name
        Kept,    // what the program makes, kept
        Retired, // what the program makes or made, not kept: removed quietly
        Foreign, // of the program's name, not of its making: removed, named
    };
    static TVerdict Judge(const IDBConnectionPtr& connection, const std::vector<TDBOwnObject>& own, const QString& kind, const QString& name);

    // What the statement makes, as the catalogue would hold it.
    static TDBStoredObject Made(const QString& kind, const QString& statement);
    // What the catalogue holds; nothing of an object it lacks.
    static TDBStoredObject Stored(const IDBConnectionPtr& connection, const QString& kind, const QString& name);
};
