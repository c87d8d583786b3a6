/*
 * Runs attendance scripts over the caller's datasets and produces a JSON record of the script that
 * ran. For both overtime and leave rules, the broker forms find the connection, the connection
 * forms read the script by its GUID, and the form taking a TTAScript does the run. That form
 * builds a run with the attendance budgets, registers datasets and variables, executes, and only
 * then fills json. Results come back through the dataset pointers the caller passed in, so no
 * dataset is created here.
 */
#include "TA.Script.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Script.Hook.h"

namespace {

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
    // 8 << 20 is 8 * 1,048,576 = 8,388,608.
    limits.Memory = 8 << 20;
    return limits;
}

// The connection of the data tier's broker, which the connection forms run on.
IDBConnectionPtr AttendanceScriptConnection(const IDataSnapBrokerPtr& broker)
{
    // The null test comes first, so a null broker fails the assertion before it is dereferenced.
    TESSALY_ASSERT(broker && TDataSnapConnections::Of(*broker), "TA.Script: the broker has no database connection");
    return TDataSnapConnections::Of(*broker);
}

} // namespace

// The body reads FSource because the parameter has already been moved from.
TTAScript::TTAScript(TScriptSource source)
    : FSource(std::move(source))
{
    // The compact object's keys come in order (name, script, timestamp):
    // the record is this head, then the timestamp's text.
    QJsonObject o;
    o.insert(QStringLiteral("name"), FSource.Name);
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing; encoding as UTF-8 first
    // keeps characters outside Latin-1.
    o.insert(QStringLiteral("script"), QString::fromLatin1(FSource.Text.toUtf8().toBase64()));
    FHead = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    // Drops the closing brace so that JSON() can append the last key. Name "A" with text "x"
    // leaves {"name":"A","script":"eA==" and JSON() adds the comma, the timestamp and the brace.
    FHead.chop(1);
}

TTAScript TTAScript::Read(const IDBConnectionPtr& connection, const QString& guid)
{
    TESSALY_ASSERT(connection != nullptr, "TA.Script: a script is read through a database connection");
    return TTAScript(TScriptProvider::Get(*connection, guid));
}

// Converting to a fixed offset makes Qt write that offset into the text, such as +02:00; a local
// time would be written without one. The instant stays the same.
QString TTAScript::JSON(const QDateTime& timestamp) const
{
    // An ISO 8601 text has nothing JSON escapes.
    return FHead + QStringLiteral(",\"timestamp\":\"") + timestamp.toOffsetFromUtc(timestamp.offsetFromUtc()).toString(Qt::ISODateWithMs)
        + QStringLiteral("\"}");
}

QString TA_ScriptJSON(const QString& name, const QString& script, const QDateTime& timestamp)
{
    // The record is built from the name and text alone, so the first field of the source can stay
    // empty.
    return TTAScript({ QString(), name, script }).JSON(timestamp);
}

QString TTA_GetOTCode::GetJSON(const QString& name, const QString& script)
{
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
    // Reads the script again on each call; a caller with many runs can hold one TTAScript and use
    // the form below.
    return GetOTCodeByScript(TTAScript::Read(broker, scriptGUID), variables, otRulesDS, otDS, otProcessedDS, json);
}

IMemDataSetPtr TTA_GetOTCode::GetOTCodeByScript(const TTAScript& script, const std::vector<std::pair<QString, TScriptValue>>& variables,
    const IMemDataSetPtr& otRulesDS, const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json)
{
    // Each call has a run object of its own, built from the held script, so one TTAScript can
    // serve many calls.
    TScriptHookRun run(script.Source(), AttendanceRuleLimits());
    for (const auto& [name, value] : variables)
        run.Engine().SetVariable(name, value);
    // The script's names differ from the parameters': otRulesDS becomes "OTDS", while otDS becomes
    // "OTTransDS".
    run.Dataset("OTDS", otRulesDS);
    run.Dataset("OTTransDS", otDS);
    run.Dataset("TransDS", otProcessedDS);
    run.Run();
    // Reached only when Run() returns; if it raises, json keeps what the caller had in it.
    json = script.JSON(QDateTime::currentDateTime());
    return otProcessedDS;
}

IMemDataSetPtr TTA_GetOTCode::GetOTCodeByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
    const IMemDataSetPtr& otRulesDS, const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json)
{
    return GetOTCodeByScript(AttendanceScriptConnection(broker), scriptGUID, {}, otRulesDS, otDS, otProcessedDS, json);
}

IMemDataSetPtr TTA_GetOTCode::GetOTCodeByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
    const std::vector<std::pair<QString, TScriptValue>>& variables, const IMemDataSetPtr& otRulesDS,
    const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json)
{
    return GetOTCodeByScript(AttendanceScriptConnection(broker), scriptGUID, variables, otRulesDS, otDS, otProcessedDS, json);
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
    return Process(TTAScript::Read(broker, scriptGUID), leaveDS, transDS, otDS, totalLateIn, totalEarlyOut, clockStatus, locationStatus,
        workStart, workEnd, workDuration, json);
}

// Here otDS is registered as "OTDS", unlike in the overtime hook. The three datasets share one
// type, as do the integer arguments, so a swapped pair still compiles.
IMemDataSetPtr TTA_LeaveRule::Process(const TTAScript& script, const IMemDataSetPtr& leaveDS, const IMemDataSetPtr& transDS,
    const IMemDataSetPtr& otDS, int totalLateIn, int totalEarlyOut, int clockStatus, int locationStatus, TDateTime workStart,
    TDateTime workEnd, int workDuration, QString& json)
{
    TScriptHookRun run(script.Source(), AttendanceRuleLimits());
    run.Dataset("LeaveDS", leaveDS);
    run.Dataset("OTDS", otDS);
    run.Dataset("TransDS", transDS);
    // Variables follow the datasets here, the reverse of the overtime hook's order.
    run.Variable("aTotalLateIn", totalLateIn);
    run.Variable("aTotalEarlyOut", totalEarlyOut);
    run.Variable("aClockStatus", clockStatus);
    run.Variable("aLocationStatus", locationStatus);
    run.Variable("aWorkStart", workStart);
    run.Variable("aWorkEnd", workEnd);
    run.Variable("aWorkDuration", workDuration);
    run.Run();
    json = script.JSON(QDateTime::currentDateTime());
    // Only leaveDS is returned; the caller reaches otDS and transDS through the pointers it
    // passed.
    return leaveDS;
}

IMemDataSetPtr TTA_LeaveRule::Process(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
    const IMemDataSetPtr& leaveDS, const IMemDataSetPtr& transDS, const IMemDataSetPtr& otDS, int totalLateIn,
    int totalEarlyOut, int clockStatus, int locationStatus, TDateTime workStart, TDateTime workEnd, int workDuration,
    QString& json)
{
    return Process(AttendanceScriptConnection(broker), scriptGUID, leaveDS, transDS, otDS, totalLateIn, totalEarlyOut, clockStatus,
        locationStatus, workStart, workEnd, workDuration, json);
}
