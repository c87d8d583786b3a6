/*
 * Keeps a script text, its units and its named inputs, compiles them when a run needs it, and runs
 * the program on a copy of the inputs. The setters record state or drop the program; Run does the
 * work through EnsureCompiled and leaves results for Variable and ErrorText. Inputs, the compiled
 * program's host names and the outputs share one order, so an index from InputIndex fits the
 * outputs too.
 */
#include "Script.Internal.h"

TScriptProgram::TScriptProgram(std::unique_ptr<ScriptEngine::TProgramData> data)
    : FData(std::move(data))
{
}

// Defined here because unique_ptr needs the complete TProgramData to delete it, and the header
// only declares that type.
TScriptProgram::~TScriptProgram() = default;

std::shared_ptr<const TScriptProgram> TScriptProgram::Compile(const QString& text, const QString& name,
    const std::vector<TScriptHostName>& host, const std::map<QString, QString>& units)
{
    return std::shared_ptr<const TScriptProgram>(
        new TScriptProgram(ScriptEngine::CompileProgram(text, name, host, units)));
}

TScripter::TScripter()
    : FClock([] { return TDateTime::FromDateTime(QDateTime::currentDateTime()); })
{
}

TScripter::~TScripter() = default;

void TScripter::SetScript(const QString& text, const QString& name)
{
    if (text == FText && name == FName)
        return;
    FText = text;
    FName = name;
    FProgram.reset();
}

void TScripter::AddUnit(const QString& name, const QString& text)
{
    // The map's keys are case-sensitive, so an entry spelt otherwise must go first: adding "Rates"
    // after "RATES" leaves one unit.
    for (auto it = FUnits.begin(); it != FUnits.end(); ++it)
        if (it->first.compare(name, Qt::CaseInsensitive) == 0) {
            FUnits.erase(it);
            break;
        }
    FUnits[name] = text;
    FProgram.reset();
}

int TScripter::InputIndex(const QString& name) const
{
    for (size_t i = 0; i < FInputs.size(); ++i)
        if (FInputs[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

void TScripter::SetVariable(const QString& name, const TScriptValue& value)
{
    const int i = InputIndex(name);
    if (i >= 0) {
        FInputs[size_t(i)].IsDataset = false;
        FInputs[size_t(i)].Value = value;
    } else {
        FInputs.push_back(TInput{name, false, value});
    }
}

void TScripter::SetDataset(const QString& name, const IScriptDatasetPtr& dataset)
{
    const int i = InputIndex(name);
    if (i >= 0) {
        FInputs[size_t(i)].IsDataset = true;
        FInputs[size_t(i)].Value = TScriptValue(dataset);
    } else {
        FInputs.push_back(TInput{name, true, TScriptValue(dataset)});
    }
}

void TScripter::ClearInputs()
{
    FInputs.clear();
    FOutputs.clear();
    FHasRun = false;
}

void TScripter::EnsureCompiled()
{
    // The order counts too, since RunProgram gets the values by position, without names.
    bool same = FProgram != nullptr && FProgramHost.size() == FInputs.size();
    for (size_t i = 0; same && i < FInputs.size(); ++i)
        same = FProgramHost[i].IsDataset == FInputs[i].IsDataset
            && FProgramHost[i].Name.compare(FInputs[i].Name, Qt::CaseInsensitive) == 0;
    if (same)
        return;
    std::vector<TScriptHostName> host;
    host.reserve(FInputs.size());
    for (const TInput& in : FInputs)
        host.push_back(TScriptHostName{in.Name, in.IsDataset});
    // Dropped before compiling, so a compile that raises leaves no program and the next run tries
    // again; the count includes such failed attempts.
    FProgram.reset();
    ++FCompileCount;
    FProgram = TScriptProgram::Compile(FText, FName, host, FUnits);
    FProgramHost = std::move(host);
}

void TScripter::Run()
{
    FError.reset();
    try {
        EnsureCompiled();
        FOutputs.clear();
        FOutputs.reserve(FInputs.size());
        for (const TInput& in : FInputs)
            FOutputs.push_back(in.Value);
        // Set before the engine starts, so after a run that raises, Variable reads FOutputs rather
        // than the inputs.
        FHasRun = true;
        ScriptEngine::RunProgram(FProgram->Data(), FOutputs, FLimits, FClock);
    } catch (const EScriptError& e) {
        FError = std::make_unique<EScriptError>(e);
        throw;
    }
}

bool TScripter::Execute()
{
    try {
        Run();
        return true;
    } catch (const EScriptError&) {
        return false;
    }
}

QString TScripter::ErrorText() const
{
    return FError ? FError->Message() : QString();
}

TScriptValue TScripter::Variable(const QString& name) const
{
    const int i = InputIndex(name);
    if (i < 0)
        throw EKeyNotFound(name);
    // An input first registered after the last run has no output yet: with two outputs, index 2
    // falls through to the value set.
    if (FHasRun && size_t(i) < FOutputs.size())
        return FOutputs[size_t(i)];
    return FInputs[size_t(i)].Value;
}
