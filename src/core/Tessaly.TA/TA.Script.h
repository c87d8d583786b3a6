#pragma once
// The script hooks of time attendance: the overtime codes and the leave rules
// a company keeps as scripts of its own. Each hook reads the script stored
// under the GUID the overtime rule or work session names, hands it its
// datasets and variables in a fixed order (the contract with the users'
// scripts and the shipped templates), runs it through TScriptHookRun
// (Script.Hook.h) and returns the output dataset as the script left it.
//
// Failures: no script under the GUID raises EScriptNotFound; a script that
// does not compile or fails while running raises EScriptError with the
// engine's text (script name, line, column, reason), unchanged.
//
// An attendance rule works on one employee's day, so its runs have budgets of
// their own: a million steps and 8 MB of texts, arrays and rows.
//
// Each hook has two forms: over a connection, and over the data tier's broker,
// which runs the connection form on the broker's connection. A broker without
// a connection is an assertion failure.

#include <QtCore/QDateTime>

#include <utility>
#include <vector>

#include "DB.MemDataSet.h"
#include "Script.Provider.h"
#include "Script.Value.h"

class IDataSnapBroker;
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

// What the attendance hooks record of the script that produced a result: a
// compact JSON object with "name" (the script's name), "timestamp" (ISO 8601
// with milliseconds and the offset from UTC) and "script" (the script's text,
// UTF-8 in Base64).
QString TA_ScriptJSON(const QString& name, const QString& script, const QDateTime& timestamp);

// A script held for the many runs one pass makes of it (the clock-log
// processor runs a session's leave rule once for every employee-day): read
// once, and the part of its record that does not change built once.
class TTAScript {
public:
    explicit TTAScript(TScriptSource source);
    // The script stored under the GUID; raises EScriptNotFound.
    static TTAScript Read(const IDBConnectionPtr& connection, const QString& guid);
    const TScriptSource& Source() const { return FSource; }
    // TA_ScriptJSON of the script at the time given.
    QString JSON(const QDateTime& timestamp) const;

private:
    TScriptSource FSource;
    QString FHead; // the record up to its timestamp
};

class TTA_GetOTCode {
public:
    // Splits a day's overtime into coded pieces with an overtime rule's
    // script: the datasets "OTDS" (the rule's detail row, otRulesDS),
    // "OTTransDS" (the day's overtime records, otDS) and "TransDS" (the
    // output, otProcessedDS), and no variables. Returns otProcessedDS as the
    // script filled it; json receives the record of the script.
    static IMemDataSetPtr GetOTCodeByScript(const IDBConnectionPtr& broker, const QString& scriptGUID,
        const IMemDataSetPtr& otRulesDS, const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS,
        QString& json);
    // The same for a rule that reads its settings from variables (the
    // shipped tier and clock-time templates: "AllowAdHoc", "MaxOT",
    // "OTStart1" ...): the caller's variables, in its order, before the
    // datasets.
    static IMemDataSetPtr GetOTCodeByScript(const IDBConnectionPtr& broker, const QString& scriptGUID,
        const std::vector<std::pair<QString, TScriptValue>>& variables, const IMemDataSetPtr& otRulesDS,
        const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json);
    static IMemDataSetPtr GetOTCodeByScript(const TTAScript& script, const std::vector<std::pair<QString, TScriptValue>>& variables,
        const IMemDataSetPtr& otRulesDS, const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json);
    static IMemDataSetPtr GetOTCodeByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
        const IMemDataSetPtr& otRulesDS, const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS,
        QString& json);
    static IMemDataSetPtr GetOTCodeByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
        const std::vector<std::pair<QString, TScriptValue>>& variables, const IMemDataSetPtr& otRulesDS,
        const IMemDataSetPtr& otDS, const IMemDataSetPtr& otProcessedDS, QString& json);
    static QString GetJSON(const QString& name, const QString& script);
};

class TTA_LeaveRule {
public:
    // Applies a work session's leave rule to one employee's day: the datasets
    // "LeaveDS" (the day's late-in, early-out, absence, leave and time-off
    // rows, which the script may change), "OTDS" (overtime output) and
    // "TransDS" (flexi-hours output), then the variables "aTotalLateIn",
    // "aTotalEarlyOut", "aClockStatus", "aLocationStatus", "aWorkStart",
    // "aWorkEnd" and "aWorkDuration". Returns leaveDS as the script left it;
    // json receives the record of the script.
    static IMemDataSetPtr Process(const IDBConnectionPtr& broker, const QString& scriptGUID,
        const IMemDataSetPtr& leaveDS, const IMemDataSetPtr& transDS, const IMemDataSetPtr& otDS, int totalLateIn,
        int totalEarlyOut, int clockStatus, int locationStatus, TDateTime workStart, TDateTime workEnd,
        int workDuration, QString& json);
    static IMemDataSetPtr Process(const TTAScript& script, const IMemDataSetPtr& leaveDS, const IMemDataSetPtr& transDS,
        const IMemDataSetPtr& otDS, int totalLateIn, int totalEarlyOut, int clockStatus, int locationStatus, TDateTime workStart,
        TDateTime workEnd, int workDuration, QString& json);
    static IMemDataSetPtr Process(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
        const IMemDataSetPtr& leaveDS, const IMemDataSetPtr& transDS, const IMemDataSetPtr& otDS, int totalLateIn,
        int totalEarlyOut, int clockStatus, int locationStatus, TDateTime workStart, TDateTime workEnd,
        int workDuration, QString& json);
    static QString GetJSON(const QString& name, const QString& script);
};
