/*
 * Gathers what the program's work reaches in a company's database into units, from sources held in
 * one process-wide set of declarations under a mutex. Three sources register themselves as this
 * code is loaded, but they do their work only when Units calls them with a connection. Withheld
 * then joins the columns those units keep to their own users with the columns registered by table.
 * Lock columns and keyed withheld columns stand apart from the units and are simply looked up.
 */
#include "App.ServerWork.h"

#include <mutex>

#include "DP.Catalog.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Module.h"
#include "DataSnap.ProcessorRights.h"

namespace {

// One mutex covers all four maps. It is not recursive, so a function that holds it must not call
// another that takes it. Tables are keyed in upper case by the functions that register them, and
// lookups rely on that.
struct TServerWorkDeclarations {
    std::mutex Lock;
    std::map<QString, TAppServerWork::TSource> Sources;
    std::map<QString, QStringList> Withheld; // table -> columns
    std::map<QString, QStringList> KeyedWithheld; // table -> columns
    std::map<QString, QString> LockColumns;  // table -> column
};

TServerWorkDeclarations& ServerWorkDeclarations()
{
    // Made on first use, so a registration that runs while statics are still being initialised
    // finds it ready, whatever the order.
    static TServerWorkDeclarations d;
    return d;
}

// Adds names as a sorted set without regard to case: PAY merged with pay and Bank gives BANK, PAY.
// Only the incoming names are raised to upper case, so the list merged into must hold upper-case
// names already.
void ServerWorkMerge(QStringList& into, const QStringList& names)
{
    for (const QString& n : names)
        if (!into.contains(n.toUpper()))
            into << n.toUpper();
    into.sort();
}

} // namespace

void TAppServerWork::RegisterSource(const QString& name, TSource source)
{
    std::lock_guard lock(ServerWorkDeclarations().Lock);
    ServerWorkDeclarations().Sources[name] = std::move(source);
}

void TAppServerWork::UnRegisterSource(const QString& name)
{
    std::lock_guard lock(ServerWorkDeclarations().Lock);
    ServerWorkDeclarations().Sources.erase(name);
}

std::vector<TAppWorkUnit> TAppServerWork::Units(const IDBConnectionPtr& connection)
{
    // The sources are copied under the lock and called after it is released, since a source may
    // itself call a function here that takes the lock, which would deadlock.
    std::vector<TSource> sources;
    {
        std::lock_guard lock(ServerWorkDeclarations().Lock);
        for (const auto& [name, source] : ServerWorkDeclarations().Sources)
            sources.push_back(source);
    }
    std::vector<TAppWorkUnit> units;
    for (const TSource& source : sources)
        for (TAppWorkUnit& u : source(connection))
            units.push_back(std::move(u));
    return units;
}

std::map<QString, QStringList> TAppServerWork::Withheld(const std::vector<TAppWorkUnit>& units)
{
    std::map<QString, QStringList> withheld;
    {
        std::lock_guard lock(ServerWorkDeclarations().Lock);
        // A copy, so that what the given units keep is added to this answer and does not build up
        // in the registered declarations.
        withheld = ServerWorkDeclarations().Withheld;
    }
    for (const TAppWorkUnit& u : units)
        for (const auto& [table, columns] : u.Keeps)
            ServerWorkMerge(withheld[table.toUpper()], columns);
    return withheld;
}

void TAppServerWork::RegisterWithheld(const QString& table, const QStringList& columns)
{
    std::lock_guard lock(ServerWorkDeclarations().Lock);
    // Repeated registrations for a table add up, whereas a second lock column replaces the first.
    ServerWorkMerge(ServerWorkDeclarations().Withheld[table.toUpper()], columns);
}

std::map<QString, QStringList> TAppServerWork::KeyedWithheld()
{
    std::lock_guard lock(ServerWorkDeclarations().Lock);
    return ServerWorkDeclarations().KeyedWithheld;
}

void TAppServerWork::RegisterKeyedWithheld(const QString& table, const QStringList& columns)
{
    std::lock_guard lock(ServerWorkDeclarations().Lock);
    ServerWorkMerge(ServerWorkDeclarations().KeyedWithheld[table.toUpper()], columns);
}

void TAppServerWork::RegisterLockColumn(const QString& table, const QString& column)
{
    std::lock_guard lock(ServerWorkDeclarations().Lock);
    // Only the table is raised to upper case; the column is answered as it was registered.
    ServerWorkDeclarations().LockColumns[table.toUpper()] = column;
}

QString TAppServerWork::LockColumn(const QString& table)
{
    std::lock_guard lock(ServerWorkDeclarations().Lock);
    const auto& columns = ServerWorkDeclarations().LockColumns;
    const auto found = columns.find(table.toUpper());
    // An empty string means that no column was registered for the table.
    return found == columns.end() ? QString() : found->second;
}

std::vector<TAppWorkUnit> TAppServerWork::ModuleUnits(const IDBConnectionPtr& connection)
{
    std::vector<TAppWorkUnit> units;
    for (const TDSPModuleFactory::TServed& served : TDSPModuleFactory::EveryServed()) {
        const TDSPModulePtr module = TDSPModuleFactory::New(served);
        if (!module)
            continue;
        const TDSPAccess access = module->Access();
        // A module that declares nothing is served to nobody.
        if (!access.IsDeclared())
            continue;
        for (TDSPModule::TReachPart& part : module->Reach(connection)) {
            TAppWorkUnit u;
            u.Name = served.Key + (part.Writers ? QStringLiteral(" applies") : QStringLiteral(" reads"));
            // A reading part open to every user gets no list here, and a unit without lists is for
            // every signed-in user.
            if (part.Writers)
                u.Needs.push_back(access.WriteRights());
            else if (!access.EveryUserReads())
                u.Needs.push_back(access.ReadRights());
            if (!part.AlsoAny.isEmpty()) {
                // A second list narrows the unit: with lists {A, B} and {C}, a user needs C and
                // either A or B.
                u.Needs.push_back(part.AlsoAny);
                u.Name += QStringLiteral(" (kept)");
            }
            u.Reach = std::move(part.Reach);
            u.Keeps = std::move(part.Keeps);
            units.push_back(std::move(u));
        }
    }
    return units;
}

std::vector<TAppWorkUnit> TAppServerWork::ProcessorUnits()
{
    std::vector<TAppWorkUnit> units;
    std::vector<QString> keys = TPackageNames::Names(PackageKind::DataProcessor);
    // Sorted so that the units come in the same order however the catalogue lists its keys.
    std::sort(keys.begin(), keys.end());
    for (const QString& key : keys) {
        // One that runs only inside another reaches what its caller does
        // (the caller's reach holds it); one nothing guards never runs.
        const QString right = TDataProcessorRights::RightOf(key);
        if (right.isEmpty() || TDataProcessorRights::IsNested(key))
            continue;
        const IDataProcessorPtr processor = TDataProcessorFactoryCatalog::New(key);
        if (!processor)
            continue;
        TDBReach reach = processor->Reach();
        if (reach.IsEmpty())
            continue;
        // The values follow the order of TAppWorkUnit's fields, so a field added in its middle
        // must be added here too. No denial is set, nor a demand for every employee.
        units.push_back({ key, { { right } }, QString(), false, std::move(reach), {} });
        for (IDataProcessor::TReachFor& part : processor->ReachFor())
            units.push_back({ key + QStringLiteral(" (kept)"), { { right }, part.AnyOf }, QString(), false, std::move(part.Reach), {} });
    }
    return units;
}

namespace {

// The initialiser runs for its effect, once, as statics are set up; the value itself carries
// nothing.
const bool kServerWorkSources = [] {
    TAppServerWork::RegisterSource(QStringLiteral("server modules"), [](const IDBConnectionPtr& c) { return TAppServerWork::ModuleUnits(c); });
    TAppServerWork::RegisterSource(QStringLiteral("data processors"), [](const IDBConnectionPtr&) { return TAppServerWork::ProcessorUnits(); });
    // Every signed-in user's program: his sign-in and his session (the
    // users, their groups and rights, his views), the company's options and
    // profile every screen heads with, the registry, and of it the rows of
    // his own (his working date, the folder the files he saves go to).
    TAppServerWork::RegisterSource(QStringLiteral("the sign-in and the session"), [](const IDBConnectionPtr&) {
        // Needs stays empty on purpose: a right listed here would take these tables out of this
        // unit for users who lack it.
        TAppWorkUnit u;
        u.Name = QStringLiteral("the sign-in and the session");
        u.Reach.Reads({ QStringLiteral("SY_USER"), QStringLiteral("SY_USER_RIGHT"), QStringLiteral("SY_GROUP_RIGHT"), QStringLiteral("SY_USERGROUP"),
                     QStringLiteral("SY_GROUP"), QStringLiteral("SY_VIEW"), QStringLiteral("SY_OPTION"), QStringLiteral("SY_OPTION_DTL"), QStringLiteral("SY_PROFILE"),
                     QStringLiteral("V_SY_PROFILE"), QStringLiteral("SY_REGISTRY") })
            .Rows(QStringLiteral("SY_REGISTRY"), { QStringLiteral("WorkingDate/<user>"), QStringLiteral("default.directory") });
        return std::vector<TAppWorkUnit> { u };
    });
    return true;
}();

} // namespace
