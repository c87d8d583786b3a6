/*
 * Runs a script on an engine borrowed from a thread-local list, so no lock is needed. The
 * TScriptHookRun constructor finds the engine or makes one, puts it in front, clears its inputs
 * and sets the limits; Variable and Dataset then fill it, Run executes it and Result reads from
 * it. The destructor clears the inputs again, as the engine stays in the list after the run.
 */
#include "Script.Hook.h"

#include <algorithm>
#include <list>

#include "Script.DBDataset.h"

namespace {

struct TCachedHookEngine {
    QString Name;
    QString Text;
    std::unique_ptr<TScripter> Engine;
};

constexpr size_t kCachedHookEngines = 16;

struct THookEngineCache {
    std::list<TCachedHookEngine> Engines; // most recently used first
    int Compiles = 0;                     // of engines already dropped
};

thread_local THookEngineCache tHookEngines;

} // namespace

namespace {

TScriptSource HookSource(const IDBConnectionPtr& connection, const QString& guid)
{
    TESSALY_ASSERT(connection != nullptr, "a script hook needs a database connection");
    return TScriptProvider::Get(*connection, guid);
}

} // namespace

TScriptHookRun::TScriptHookRun(const IDBConnectionPtr& connection, const QString& guid, const TScriptLimits& limits)
    : TScriptHookRun(HookSource(connection, guid), limits)
{
}

TScriptHookRun::TScriptHookRun(const TScriptSource& source, const TScriptLimits& limits)
    : FSource(source)
{
    auto& engines = tHookEngines.Engines;
    auto it = std::find_if(engines.begin(), engines.end(),
        [&](const TCachedHookEngine& e) { return e.Name == FSource.Name && e.Text == FSource.Text; });
    if (it == engines.end()) {
        TCachedHookEngine e{FSource.Name, FSource.Text, std::make_unique<TScripter>()};
        // The script is set before the entry joins the list, so a SetScript that throws leaves no
        // half-made entry behind.
        e.Engine->SetScript(FSource.Text, FSource.Name);
        engines.push_front(std::move(e));
        while (engines.size() > kCachedHookEngines) {
            // A dropped engine's compiles are added to the total first, or CompileCount would fall
            // when a 17th script pushes out the last entry.
            tHookEngines.Compiles += engines.back().Engine->CompileCount();
            engines.pop_back();
        }
    } else if (it != engines.begin()) {
        engines.splice(engines.begin(), engines, it);
    }
    FEngine = engines.front().Engine.get();
    FEngine->ClearInputs();
    FEngine->SetLimits(limits);
}

TScriptHookRun::~TScriptHookRun()
{
    if (FEngine)
        FEngine->ClearInputs();
}

void TScriptHookRun::Variable(const char* name, const TScriptValue& value)
{
    FEngine->SetVariable(QString::fromLatin1(name), value);
}

void TScriptHookRun::Dataset(const char* name, const IDSPtr& dataset)
{
    FEngine->SetDataset(QString::fromLatin1(name), ScriptDatasetOf(dataset));
}

void TScriptHookRun::Run()
{
    FEngine->Run();
}

TScriptValue TScriptHookRun::Result(const char* name) const
{
    return FEngine->Variable(QString::fromLatin1(name));
}

int TScriptHookCache::CompileCount()
{
    int n = tHookEngines.Compiles;
    for (const auto& e : tHookEngines.Engines)
        n += e.Engine->CompileCount();
    return n;
}

void TScriptHookCache::Clear()
{
    // CompileCount already includes the old total, hence an assignment and not an addition, and it
    // has to run while the engines still exist.
    tHookEngines.Compiles = CompileCount();
    tHookEngines.Engines.clear();
}
