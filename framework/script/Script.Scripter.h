#pragma once
// The script engine: runs the Pascal scripts that payroll offices keep in the
// company database (net-pay rounding, overtime pay rates, leave amounts and
// entitlements, attendance rules ...).
//
// Use:
//   TScripter s;
//   s.SetScript(text, name);                 // once per script
//   for each employee:
//       s.SetVariable("Value", net);         // inputs, in the hook's order
//       s.SetDataset("AllowanceDS", ds);
//       s.Run();                             // or Execute() and ErrorText()
//       s.Variable("Amount").AsCurrency();   // outputs
//
// A script is compiled once and run many times: it is compiled again only
// when its text, its units or the names of its inputs change. Every run starts
// from fresh globals and from the values last given with SetVariable (the
// outputs of one run never leak into the next).
//
// Sandbox: a script reaches nothing but the variables and datasets its host
// hands it and the built-in routines of the language (arithmetic, text, dates);
// there is no file, process, network or database access. Every run has a step
// limit (statements and loop turns, and the characters and items that
// built-ins, conversions and comparisons read or write), a call-depth limit,
// a memory budget for the texts, arrays, sets and dataset rows it makes, and
// stops before the stack of the thread it runs on runs out; so a script that
// loops forever or grows without end stops with an error (naming its line and
// column) instead of hanging a pay run.
//
// The language is the part of Pascal the company scripts are written in:
// the statements (if, case, for, while, repeat, Exit, Break, Continue),
// routines with var, const and out parameters, units, static and dynamic
// arrays, TStringList, sets of ordinals and case over whole numbers,
// Booleans, characters and texts. The rest (try, with, records, classes,
// goto, shl and shr, ...: UnsupportedWords of the compiler) is refused when
// the script is compiled, naming the word, so no script stops half-way
// through a run on something it could never do.

#include <QtCore/QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Script.Dataset.h"
#include "Script.Error.h"
#include "Script.Value.h"

namespace ScriptEngine {
struct TProgramData;
}

// One input name a host declares to a script.
struct TScriptHostName {
    QString Name;
    bool IsDataset = false;
};

// A compiled script (with its units), ready to run any number of times.
// Immutable; may be shared.
class TScriptProgram {
public:
    // Raises EScriptError for a script that does not compile. units maps the
    // names a script may list in its uses clause (other than the standard
    // DB, DateUtils, Math, Classes, StrUtils and SysUtils) to their texts; names are
    // matched without regard to case.
    static std::shared_ptr<const TScriptProgram> Compile(const QString& text, const QString& name,
        const std::vector<TScriptHostName>& host, const std::map<QString, QString>& units);
    ~TScriptProgram();

    const ScriptEngine::TProgramData& Data() const { return *FData; }

private:
    explicit TScriptProgram(std::unique_ptr<ScriptEngine::TProgramData> data);
    std::unique_ptr<ScriptEngine::TProgramData> FData;
};

struct TScriptLimits {
    int64_t Steps = 10'000'000; // statements and loop turns of one run, and 1 per 4 characters or items worked on
    int CallDepth = 200;        // nested routine calls
    int64_t Memory = 64 << 20;  // bytes of texts, arrays, sets and dataset rows a run may create
};

class TScripter {
public:
    TScripter();
    ~TScripter();
    TScripter(const TScripter&) = delete;
    TScripter& operator=(const TScripter&) = delete;

    void SetScript(const QString& text, const QString& name = QString());
    const QString& Script() const { return FText; }
    const QString& Name() const { return FName; }
    // A unit that the script (or another unit) may name in its uses clause.
    void AddUnit(const QString& name, const QString& text);

    void SetLimits(const TScriptLimits& limits) { FLimits = limits; }
    const TScriptLimits& Limits() const { return FLimits; }
    // Where Now and Date read the time (the system clock unless set).
    void SetClock(std::function<TDateTime()> clock) { FClock = std::move(clock); }

    // Inputs, kept in the order first registered; registering a name again
    // replaces its value and keeps its place. Names are matched without regard
    // to case.
    void SetVariable(const QString& name, const TScriptValue& value);
    void SetDataset(const QString& name, const IScriptDatasetPtr& dataset);
    void ClearInputs();

    // Compiles when needed and runs the script. False when it does not compile
    // or fails; ErrorText and LastError then tell why.
    bool Execute();
    // As Execute, raising EScriptError on failure.
    void Run();
    QString ErrorText() const;
    const EScriptError* LastError() const { return FError.get(); }

    // A variable's value after the last run (before any run: the value set).
    // Raises EKeyNotFound for a name never registered.
    TScriptValue Variable(const QString& name) const;
    // How many times the script has been compiled (parse once, run many).
    int CompileCount() const { return FCompileCount; }

private:
    struct TInput {
        QString Name;
        bool IsDataset = false;
        TScriptValue Value;
    };
    int InputIndex(const QString& name) const;
    void EnsureCompiled();

    QString FText;
    QString FName;
    std::map<QString, QString> FUnits;
    TScriptLimits FLimits;
    std::function<TDateTime()> FClock;
    std::vector<TInput> FInputs;
    std::vector<TScriptValue> FOutputs;
    bool FHasRun = false;
    std::shared_ptr<const TScriptProgram> FProgram;
    std::vector<TScriptHostName> FProgramHost;
    int FCompileCount = 0;
    std::unique_ptr<EScriptError> FError;
};
