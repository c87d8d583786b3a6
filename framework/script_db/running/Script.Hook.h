#pragma once
// One run of a script hook: the script a setup record names by GUID (read
// through TScriptProvider), an engine for it with no inputs yet, the hook's
// variables and datasets handed in in the hook's order, the run, the results
// read back. The payroll and attendance hooks are written over it.
//
// A pay run calls a hook once per employee with the same script, so engines
// are kept per thread, keyed by the script's name and text: a script is
// compiled on its first call only, a changed text is a new entry, and the
// least recently used entries make room. Every run starts from fresh inputs
// and runs under the limits it is given.

#include "DB.Connection.h"
#include "Script.Provider.h"
#include "Script.Scripter.h"

class TScriptHookRun {
public:
    // Raises EScriptNotFound when no script is stored under guid. A null
    // connection is an assertion failure.
    TScriptHookRun(const IDBConnectionPtr& connection, const QString& guid, const TScriptLimits& limits = TScriptLimits());
    // A script already read (a caller running one script many times reads it once).
    explicit TScriptHookRun(const TScriptSource& source, const TScriptLimits& limits = TScriptLimits());
    // The inputs (and with them the datasets the hook handed in) are let go.
    ~TScriptHookRun();
    TScriptHookRun(const TScriptHookRun&) = delete;
    TScriptHookRun& operator=(const TScriptHookRun&) = delete;

    TScripter& Engine() { return *FEngine; }
    const TScriptSource& Source() const { return FSource; }

    void Variable(const char* name, const TScriptValue& value);
    // A dataset as the script sees it: an in-memory dataset live, any other
    // as a copy (ScriptDatasetOf).
    void Dataset(const char* name, const IDSPtr& dataset);
    // Raises EScriptError with the engine's text when the script fails.
    void Run();
    TScriptValue Result(const char* name) const;

private:
    TScriptSource FSource;
    TScripter* FEngine = nullptr;
};

// The engines the hooks keep for the calling thread.
class TScriptHookCache {
public:
    // Scripts compiled by the hooks on this thread so far.
    static int CompileCount();
    // Forgets the compiled scripts of this thread.
    static void Clear();
};
