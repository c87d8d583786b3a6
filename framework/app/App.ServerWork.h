#pragma once
// The program's work on a company as units, each with who may use it and
// what it reaches of the company's database (DB.Reach.h): the one account
// from which a served company's grants, the columns it withholds and the
// registry rows its guard lets each user write are made
// (App.ServerGrants.h), so that the database lets each user do what the
// program lets him and nothing more.
//
// The units come from sources registered by name:
// - "server modules": every module the program's packages serve, its reads
//   and its applies as it declares them (TDSPModule::Reach: its datasets'
//   tables, its rules' own reach, the datasets and columns it keeps to some);
// - "data processors": every processor the program's packages serve, with
//   the right that guards its key (TDataProcessorRights) and its reach;
// - those of the program's own parts that are neither (the sign-in, the
//   session, the working date), each registered where that part is.
// A unit is used by a signed-in user who holds one right of each of its
// lists (none: every signed-in user), holds none of its denial, and, for a
// unit that runs over the whole company, may work with every employee.

#include <QtCore/QStringList>
#include <functional>
#include <map>
#include <vector>

#include "DB.Intf.h"
#include "DB.Reach.h"

struct TAppWorkUnit {
    QString Name;
    std::vector<QStringList> Needs; // one right of each list (ids)
    QString Unless;                 // a denial that bars it
    bool EveryEmployee = false;     // only for a user who may work with every employee
    TDBReach Reach;
    // Of the columns it reaches, those of each table it keeps to its own
    // users (upper case): columns other users are kept from.
    std::map<QString, QStringList> Keeps;
};

class TAppServerWork {
public:
    using TSource = std::function<std::vector<TAppWorkUnit>(const IDBConnectionPtr&)>;
    // Registered again under its name, a source is replaced.
    static void RegisterSource(const QString& name, TSource source);
    static void UnRegisterSource(const QString& name);
    // Every source's units for the company, in the order of the sources'
    // names.
    static std::vector<TAppWorkUnit> Units(const IDBConnectionPtr& connection);
    // The columns of each table some unit keeps to holders of some rights
    // (a module's FieldsOnlyFor), and those registered with no module
    // (RegisterWithheld); upper case.
    static std::map<QString, QStringList> Withheld(const std::vector<TAppWorkUnit>& units);
    static void RegisterWithheld(const QString& table, const QStringList& columns);
    // The columns of the table kept only from a user whose units read it
    // for what links its rows alone (TDBReach::ReadsKeys); upper case.
    static std::map<QString, QStringList> KeyedWithheld();
    static void RegisterKeyedWithheld(const QString& table, const QStringList& columns);
    // The column a lock of the table's rows updates to itself (its key by
    // default, DB.RowLock.h).
    static void RegisterLockColumn(const QString& table, const QString& column);
    static QString LockColumn(const QString& table);
    // The units of every module of the server packages the program's
    // tables name, and of every data processor they serve.
    static std::vector<TAppWorkUnit> ModuleUnits(const IDBConnectionPtr& connection);
    static std::vector<TAppWorkUnit> ProcessorUnits();
};
