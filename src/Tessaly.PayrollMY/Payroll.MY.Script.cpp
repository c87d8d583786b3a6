/*
 * Runs the payroll and attendance hooks whose formulas are scripts stored in the database. Each
 * hook builds a TScriptRun, which reads the script by GUID and takes a compiled engine from the
 * thread's cache, then hands in named datasets and variables, runs, and reads a result variable or
 * returns a dataset it was given. The names passed as literals are the contract with the stored
 * scripts, so renaming one here breaks them. Overloads taking a data-tier broker only unwrap its
 * connection and forward. Money results leave as Currency, rates as decimals cut at eight places.
 */
#include "Payroll.MY.Script.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <list>

#include "DataSnap.Session.h"
#include "Script.DBDataset.h"
#include "Script.Provider.h"
#include "Script.Scripter.h"

namespace {

// Engines kept per thread, keyed by the script's name and text: a pay run
// calls a hook once per employee with the same script, which is compiled on
// the first call only. A changed text is a new entry; the least recently
// used entries make room.
struct TCachedEngine {
    QString Name;
    QString Text;
    std::unique_ptr<TScripter> Engine;
};

// The limit is per thread, not for the process: four threads running hooks may hold up to 64
// engines between them.
constexpr size_t kCachedEngines = 16;

struct TEngineCache {
    std::list<TCachedEngine> Engines; // most recently used first
    // Kept apart from the live engines' own counts, so that the total does not fall when an entry
    // is dropped.
    int Compiles = 0;                 // of engines already dropped
};

// Each thread has its own list and engines, so no lock is needed; the price is that a script used
// on three threads is compiled on each of them.
thread_local TEngineCache tCache;

// One run of a hook's script: the script read from the database, an engine
// for it with no inputs yet. The inputs (and with them the datasets the hook
// handed in) are let go when the run ends.
class TScriptRun {
public:
    TScriptRun(const IDBConnectionPtr& broker, const QString& guid, const TScriptLimits& limits = TScriptLimits())
    {
        TESSALY_ASSERT(broker != nullptr, "a script hook needs a database connection");
        // The script is asked for on each run, before the cache is searched, so a changed text
        // takes effect at the next run instead of being hidden by a kept engine.
        FSource = TScriptProvider::Get(*broker, guid);
        auto& engines = tCache.Engines;
        auto it = std::find_if(engines.begin(), engines.end(),
            [&](const TCachedEngine& e) { return e.Name == FSource.Name && e.Text == FSource.Text; });
        if (it == engines.end()) {
            TCachedEngine e{FSource.Name, FSource.Text, std::make_unique<TScripter>()};
            // The engine gets its script while still held by the local entry; if this raises, the
            // cache stays as it was.
            e.Engine->SetScript(FSource.Text, FSource.Name);
            engines.push_front(std::move(e));
            while (engines.size() > kCachedEngines) {
                // The count of the entry about to go is saved first, since it is lost with the
                // engine. The new entry is at the front and the dropping is done at the back, so
                // the engine about to be used is never the one removed.
                tCache.Compiles += engines.back().Engine->CompileCount();
                engines.pop_back();
            }
        } else if (it != engines.begin()) {
            // Moves the list node itself to the front; the engine is neither copied nor rebuilt,
            // so its compiled script survives.
            engines.splice(engines.begin(), engines, it);
        }
        // Both a hit and a miss leave the wanted entry at the front. The pointer is borrowed: the
        // cache owns the engine, and the entry has to stay in the list for as long as this run
        // lives.
        FEngine = engines.front().Engine.get();
        FEngine->ClearInputs();
        // Set on every run, because a kept engine still has the limits of its previous run;
        // without this a tight attendance budget could carry over to a hook that asked for the
        // general one.
        FEngine->SetLimits(limits);
    }
    // Also runs when Run raises, so a failed script does not keep the caller's datasets attached
    // to a cached engine. Results have to be read before this point, as the hooks do in their
    // return statements.
    ~TScriptRun()
    {
        if (FEngine)
            FEngine->ClearInputs();
    }
    // A copy would share the engine, and the first of the two to end would clear the inputs of the
    // other.
    TScriptRun(const TScriptRun&) = delete;
    TScriptRun& operator=(const TScriptRun&) = delete;

    TScripter& Engine() { return *FEngine; }
    const TScriptSource& Source() const { return FSource; }

    void Variable(const char* name, const TScriptValue& value) { FEngine->SetVariable(QString::fromLatin1(name), value); }
    void Dataset(const char* name, const IDSPtr& dataset)
    {
        FEngine->SetDataset(QString::fromLatin1(name), ScriptDatasetOf(dataset));
    }
    // Raises EScriptError with the engine's text when the script fails.
    void Run() { FEngine->Run(); }
    // Reads a variable back by name after Run. The hooks that use it set that variable to 0
    // beforehand, so a script that never assigns it yields 0.
    TScriptValue Result(const char* name) const { return FEngine->Variable(QString::fromLatin1(name)); }

private:
    TScriptSource FSource;
    TScripter* FEngine = nullptr;
};

// An attendance rule works on one employee's day: a few rows in, a few rows
// out, some hundreds of steps. Its budgets (a million steps; 8 MB, some ten
// thousand attendance rows) stop a rule that loops or appends rows without
// end within a fraction of a second, where the engine's general budgets
// would let it run on for a second or more, once for every employee and day
// of the run.
TScriptLimits AttendanceRuleLimits()
{
    TScriptLimits limits;
    limits.Steps = 1'000'000;
    // 8 << 20 is 8 × 1,048,576 = 8,388,608 bytes.
    limits.Memory = 8 << 20;
    return limits;
}

// A script's answer as an exact decimal of 18 digits with 8 decimals, cut
// (not rounded) at the eighth decimal.
TBcd Rate(const TScriptValue& v)
{
    // Both steps cut toward zero, so neither can push the eighth decimal up: 0.666666667 becomes
    // 0.66666666, and -0.666666667 becomes -0.66666666.
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(v.AsBcd(8, TRoundingMode::TowardZero));
}

// The connection of the data tier's broker, which the connection forms run on.
IDBConnectionPtr ScriptBrokerConnection(const IDataSnapBrokerPtr& broker)
{
    // The broker is tested before its connection is asked for, so a null broker is caught by the
    // check and not dereferenced in it.
    TESSALY_ASSERT(broker && broker->GetConnection(), "Payroll.MY.Script: the broker has no database connection");
    return broker->GetConnection();
}

// Rounding to two decimals as the exact-decimal value object does it.
Currency ToSen(const TBcd& v)
{
    // A half goes away from zero on both sides: 10.005 becomes 10.01 and -10.005 becomes -10.01.
    return v.ToExact().ToCurrency(2, TRoundingMode::HalfAwayFromZero);
}

} // namespace

// ---- Overtime ----

TBcd TMY_Payroll_CalcOvertime::GetPayRateByScript(const IDBConnectionPtr& broker, const QString& scriptGUID,
    const QString& unitType, Currency otAmount, const IDSPtr& otContribDS, Currency workingDayPerMonth,
    Currency workingHourPerDay, int payYear, int payMonth, int daysBetweenStartAndEndDate)
{
    TScriptRun run(broker, scriptGUID);
    run.Dataset("OTContribDS", otContribDS);
    run.Variable("PayYear", payYear);
    run.Variable("PayMonth", payMonth);
    run.Variable("DaysBetweenStartAndEndDate", daysBetweenStartAndEndDate);
    run.Variable("WorkingDayPerMonth", workingDayPerMonth);
    run.Variable("WorkingHourPerDay", workingHourPerDay);
    run.Variable("UnitType", unitType);
    run.Variable("OTAmount", otAmount);
    run.Variable("PayRate", 0);
    run.Run();
    return Rate(run.Result("PayRate"));
}

TBcd TMY_Payroll_CalcOvertime::GetPayRateByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
    const QString& unitType, Currency otAmount, const IDSPtr& otContribDS, Currency workingDayPerMonth,
    Currency workingHourPerDay, int payYear, int payMonth, int daysBetweenStartAndEndDate)
{
    return GetPayRateByScript(ScriptBrokerConnection(broker), scriptGUID, unitType, otAmount, otContribDS, workingDayPerMonth,
        workingHourPerDay, payYear, payMonth, daysBetweenStartAndEndDate);
}

// The rate used without a script. "H" divides the monthly amount by days and then hours, "D" by
// days only; the comparison is exact, so any other text, "h" included, gives 0. With 1000 a month,
// 26 days and 8 hours, "H" gives 4.80769230: the next digit is 7, but the quotient is cut, not
// rounded. The days, and for "H" the hours, must not be zero.
TBcd TMY_Payroll_CalcOvertime::GetPayRateByDefault(Currency otAmount, const QString& unitType,
    Currency workingDayPerMonth, Currency workingHourPerDay)
{
    Exact rate;
    if (unitType == u"H")
        rate = otAmount / workingDayPerMonth / Exact(workingHourPerDay);
    else if (unitType == u"D")
        rate = otAmount / workingDayPerMonth;
    else
        return TBcd::FromExact(Exact(), 8);
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(TBcd::FromExact(rate, 8, TRoundingMode::TowardZero));
}

// Only the product is rounded to two decimals: 2.5 units × 1.5 × 4.80769230 = 18.028846125, which
// becomes 18.03. Rounding the pay rate first would give 18.04.
Currency TMY_Payroll_CalcOvertime::GetAmount(const TBcd& workUnit, const TBcd& rate, const TBcd& payRate)
{
    return ToSen(workUnit * rate * payRate);
}

// ---- Leave ----

TBcd TMY_Payroll_CalcLeave::GetRate(const IDBConnectionPtr& broker, const QString& scriptGUID, TDateTime transDate,
    int payYear, int payMonth, int daysBetweenStartAndEndDate, Currency workingDayPerMonth, Currency defaultWages,
    Currency wages, const IDSPtr& allowanceDS)
{
    TScriptRun run(broker, scriptGUID);
    run.Dataset("AllowanceDS", allowanceDS);
    run.Variable("TransDate", transDate);
    run.Variable("PayYear", payYear);
    run.Variable("PayMonth", payMonth);
    run.Variable("DaysBetweenStartAndEndDate", daysBetweenStartAndEndDate);
    run.Variable("WorkingDayPerMonth", workingDayPerMonth);
    run.Variable("DefaultWages", defaultWages);
    run.Variable("Wages", wages);
    // The script's answer comes back in "Amount", which here is a rate for GetAmount to multiply
    // by the days, not the final sum.
    run.Variable("Amount", 0);
    run.Run();
    return Rate(run.Result("Amount"));
}

TBcd TMY_Payroll_CalcLeave::GetRate(const IDataSnapBrokerPtr& broker, const QString& scriptGUID, TDateTime transDate,
    int payYear, int payMonth, int daysBetweenStartAndEndDate, Currency workingDayPerMonth, Currency defaultWages,
    Currency wages, const IDSPtr& allowanceDS)
{
    return GetRate(ScriptBrokerConnection(broker), scriptGUID, transDate, payYear, payMonth, daysBetweenStartAndEndDate,
        workingDayPerMonth, defaultWages, wages, allowanceDS);
}

// Rounding here makes up for the cut in the rate: 1.5 days × 33.33333333 = 49.999999995, which
// becomes 50.00.
Currency TMY_Payroll_CalcLeave::GetAmount(const TBcd& leaveDays, const TBcd& rate)
{
    return ToSen(leaveDays * rate);
}

// ---- Net pay and bonus wages ----

Currency TMY_Payroll_CalcNetPay::GetAmount(const IDBConnectionPtr& broker, const QString& scriptGUID, Currency amount)
{
    TScriptRun run(broker, scriptGUID);
    run.Variable("Value", amount);
    // The input goes in as "Value" and the answer is read from "Amount"; a script that leaves
    // "Amount" alone therefore gives 0, not the unchanged input.
    run.Variable("Amount", 0);
    run.Run();
    return run.Result("Amount").AsCurrency();
}

Currency TMY_Payroll_CalcNetPay::GetAmount(const IDataSnapBrokerPtr& broker, const QString& scriptGUID, Currency amount)
{
    return GetAmount(ScriptBrokerConnection(broker), scriptGUID, amount);
}

Currency TMY_Payroll_BonusWages::GetWagesByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
    Currency defaultWages, Currency defaultAllowance, const IDSPtr& remunerationDS)
{
    return GetWagesByScript(ScriptBrokerConnection(broker), scriptGUID, defaultWages, defaultAllowance, remunerationDS);
}

Currency TMY_Payroll_BonusWages::GetWagesByScript(const IDBConnectionPtr& broker, const QString& scriptGUID,
    Currency defaultWages, Currency defaultAllowance, const IDSPtr& remunerationDS)
{
    TScriptRun run(broker, scriptGUID);
    run.Variable("aDefaultWages", defaultWages);
    run.Variable("aDefaultAllowance", defaultAllowance);
    run.Dataset("aRemunerationDS", remunerationDS);
    run.Variable("aWages", 0);
    run.Run();
    // Converted by AsCurrency directly, without the eight-decimal cut the overtime and leave rates
    // get.
    return run.Result("aWages").AsCurrency();
}

// ---- Time attendance ----

QString TA_ScriptJSON(const QString& name, const QString& script, const QDateTime& timestamp)
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), name);
    // Converting the time to its own UTC offset leaves the instant unchanged but makes the ISO
    // text carry that offset, such as "+08:00"; a plain local time would be written without one.
    o.insert(QStringLiteral("timestamp"),
        timestamp.toOffsetFromUtc(timestamp.offsetFromUtc()).toString(Qt::ISODateWithMs));
    // The text is encoded as UTF-8 and then Base64, so "abc" is stored as "YWJj". Base64 is pure
    // ASCII, which is why reading it as Latin-1 loses nothing.
    o.insert(QStringLiteral("script"), QString::fromLatin1(script.toUtf8().toBase64()));
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

QString TTA_GetOTCode::GetJSON(const QString& name, const QString& script)
{
    // Stamped with the moment of the call, so the same script gives a different JSON text each
    // time.
    return TA_ScriptJSON(name, script, QDateTime::currentDateTime());
}

IMemDataSetPtr TTA_GetOTCode::GetOTCodeByScript(const IDBConnectionPtr& broker, const QString& scriptGUID,
    const IMemDataSetPtr& otRulesDS, const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json)
{
    return GetOTCodeByScript(broker, scriptGUID, {}, otRulesDS, otDS, otProcessedDS, json);
}

IMemDataSetPtr TTA_GetOTCode::GetOTCodeByScript(const IDBConnectionPtr& broker, const QString& scriptGUID,
    const std::vector<std::pair<QString, TScriptValue>>& variables, const IMemDataSetPtr& otRulesDS,
    const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json)
{
    TScriptRun run(broker, scriptGUID, AttendanceRuleLimits());
    for (const auto& [name, value] : variables)
        run.Engine().SetVariable(name, value);
    // The names the script sees are not those of the parameters: the rules are "OTDS", the
    // overtime rows "OTTransDS" and the processed rows "TransDS". Swapping two of them would still
    // compile.
    run.Dataset("OTDS", otRulesDS);
    run.Dataset("OTTransDS", otDS);
    run.Dataset("TransDS", otProcessedDS);
    run.Run();
    // Reached only when the script succeeded; if Run raises, the caller's json keeps its old
    // value. Name and text come from this run's own source, so they describe exactly what was run.
    json = GetJSON(run.Source().Name, run.Source().Text);
    // The same object the caller passed in, not a new dataset.
    return otProcessedDS;
}

IMemDataSetPtr TTA_GetOTCode::GetOTCodeByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
    const IMemDataSetPtr& otRulesDS, const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json)
{
    return GetOTCodeByScript(ScriptBrokerConnection(broker), scriptGUID, {}, otRulesDS, otDS, otProcessedDS, json);
}

IMemDataSetPtr TTA_GetOTCode::GetOTCodeByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
    const std::vector<std::pair<QString, TScriptValue>>& variables, const IMemDataSetPtr& otRulesDS,
    const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json)
{
    return GetOTCodeByScript(ScriptBrokerConnection(broker), scriptGUID, variables, otRulesDS, otDS, otProcessedDS, json);
}

QString TTA_LeaveRule::GetJSON(const QString& name, const QString& script)
{
    return TA_ScriptJSON(name, script, QDateTime::currentDateTime());
}

IMemDataSetPtr TTA_LeaveRule::Process(const IDBConnectionPtr& broker, const QString& scriptGUID,
    const IMemDataSetPtr& leaveDS, const IMemDataSetPtr& transDS, const IMemDataSetPtr& otDS, int totalLateIn,
    int totalEarlyOut, int clockStatus, int locationStatus, TDateTime workStart, TDateTime workEnd, int workDuration,
    QString& json)
{
    TScriptRun run(broker, scriptGUID, AttendanceRuleLimits());
    run.Dataset("LeaveDS", leaveDS);
    // Here "OTDS" is the otDS argument itself, whereas in the overtime hook that name stands for
    // the rules.
    run.Dataset("OTDS", otDS);
    run.Dataset("TransDS", transDS);
    run.Variable("aTotalLateIn", totalLateIn);
    run.Variable("aTotalEarlyOut", totalEarlyOut);
    run.Variable("aClockStatus", clockStatus);
    run.Variable("aLocationStatus", locationStatus);
    run.Variable("aWorkStart", workStart);
    run.Variable("aWorkEnd", workEnd);
    run.Variable("aWorkDuration", workDuration);
    run.Run();
    json = GetJSON(run.Source().Name, run.Source().Text);
    // Of the three datasets, the leave one is handed back as the result, again the caller's own
    // object.
    return leaveDS;
}

IMemDataSetPtr TTA_LeaveRule::Process(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
    const IMemDataSetPtr& leaveDS, const IMemDataSetPtr& transDS, const IMemDataSetPtr& otDS, int totalLateIn,
    int totalEarlyOut, int clockStatus, int locationStatus, TDateTime workStart, TDateTime workEnd, int workDuration,
    QString& json)
{
    return Process(ScriptBrokerConnection(broker), scriptGUID, leaveDS, transDS, otDS, totalLateIn, totalEarlyOut, clockStatus,
        locationStatus, workStart, workEnd, workDuration, json);
}

// ---- The engines kept ----

int TMY_ScriptHookCache::CompileCount()
{
    int n = tCache.Compiles;
    for (const auto& e : tCache.Engines)
        n += e.Engine->CompileCount();
    return n;
}

void TMY_ScriptHookCache::Clear()
{
    // Assigned, not added, because CompileCount already includes the old value, and taken before
    // the engines go, so the total is the same after clearing. No TScriptRun may be alive on this
    // thread, as its engine would be destroyed under it.
    tCache.Compiles = CompileCount();
    tCache.Engines.clear();
}
