#pragma once
// The script hooks of the payroll: the amounts a company keeps as scripts of
// its own (overtime pay rates, the daily rate of leave, net-pay rounding,
// bonus wages). The attendance rules have hooks of their own (TA.Script.h);
// both run through TScriptHookRun (Script.Hook.h).
//
// Each hook reads the script stored under the GUID a setup record names
// (SY_DIY, through TScriptProvider), hands it a fixed set of variables and
// datasets in a fixed order, runs it and reads the result back. The names
// are the contract with the users' scripts and the shipped templates.
//
// Failures:
// - no script under the GUID: EScriptNotFound naming the GUID;
// - a script that does not compile or fails while running: EScriptError,
//   whose message is the engine's text (script name, line, column, reason),
//   raised unchanged; the hook returns nothing;
// - an output the script left as something that is not a number:
//   EConvertError ("Could not convert variant of type (String) into type
//   (Currency)");
// - a net pay finer than a sen: EUserError naming the script and the value.
//
// Datasets: an in-memory dataset (IMemDataSet) is handed to the script live,
// so what the script changes is in it afterwards; a dataset read from the
// database reaches the script as a copy (ScriptDatasetOf).
//
// A script is compiled once per thread and text and run again for each call
// (one call per employee of a pay run); every run starts from fresh globals
// and has the engine's limits.
//
// Each hook has two forms: over a connection, and over the data tier's broker
// (what server rules and client modules hold), which runs the connection form
// on the broker's connection, so the script is read in the broker's
// transaction. A broker without a connection is an assertion failure.

#include "Bcd.h"
#include "Currency.h"
#include "DB.MemDataSet.h"
#include "Script.Value.h"

class IDataSnapBroker;
using IDataSnapBrokerPtr = std::shared_ptr<IDataSnapBroker>;

class TMY_Payroll_CalcOvertime {
public:
    // The pay rate of an overtime code from its pay-rate script. The script
    // sees the dataset "OTContribDS" and the variables "PayYear", "PayMonth",
    // "DaysBetweenStartAndEndDate", "WorkingDayPerMonth", "WorkingHourPerDay",
    // "UnitType", "OTAmount" and "PayRate" (0; its answer), in that order.
    // "PayRate" is cut to 8 decimals (18 digits in all).
    static TBcd GetPayRateByScript(const IDBConnectionPtr& broker, const QString& scriptGUID, const QString& unitType,
        Currency otAmount, const IDSPtr& otContribDS, Currency workingDayPerMonth, Currency workingHourPerDay,
        int payYear, int payMonth, int daysBetweenStartAndEndDate);
    static TBcd GetPayRateByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID, const QString& unitType,
        Currency otAmount, const IDSPtr& otContribDS, Currency workingDayPerMonth, Currency workingHourPerDay,
        int payYear, int payMonth, int daysBetweenStartAndEndDate);

    // The pay rate without a script: unit type "H" (per hour) gives amount /
    // working days / working hours, "D" (per day) amount / working days, any
    // other (compared case included) 0; cut to 8 decimals.
    static TBcd GetPayRateByDefault(Currency otAmount, const QString& unitType, Currency workingDayPerMonth,
        Currency workingHourPerDay);

    // work units x rate x pay rate, rounded to the sen (half away from zero).
    static Currency GetAmount(const TBcd& workUnit, const TBcd& rate, const TBcd& payRate);
};

class TMY_Payroll_CalcLeave {
public:
    // The rate of one day of paid or unpaid leave from the leave group's
    // amount script. The script sees the dataset "AllowanceDS" and the
    // variables "TransDate", "PayYear", "PayMonth",
    // "DaysBetweenStartAndEndDate", "WorkingDayPerMonth", "DefaultWages",
    // "Wages" and "Amount" (0; its answer), in that order. "Amount" is cut
    // to 8 decimals (18 digits in all).
    static TBcd GetRate(const IDBConnectionPtr& broker, const QString& scriptGUID, TDateTime transDate, int payYear,
        int payMonth, int daysBetweenStartAndEndDate, Currency workingDayPerMonth, Currency defaultWages,
        Currency wages, const IDSPtr& allowanceDS);
    static TBcd GetRate(const IDataSnapBrokerPtr& broker, const QString& scriptGUID, TDateTime transDate, int payYear,
        int payMonth, int daysBetweenStartAndEndDate, Currency workingDayPerMonth, Currency defaultWages,
        Currency wages, const IDSPtr& allowanceDS);

    // leave days x rate, rounded to the sen (half away from zero).
    static Currency GetAmount(const TBcd& leaveDays, const TBcd& rate);
};

class TMY_Payroll_CalcNetPay {
public:
    // The net pay to be paid from the payment method's net-pay (rounding)
    // script: it sees "Value" (the net pay before adjustment) and "Amount"
    // (0; its answer). A script that leaves "Amount" alone pays 0.
    static Currency GetAmount(const IDBConnectionPtr& broker, const QString& scriptGUID, Currency amount);
    static Currency GetAmount(const IDataSnapBrokerPtr& broker, const QString& scriptGUID, Currency amount);
};

class TMY_Payroll_BonusWages {
public:
    // The wages a bonus or director's fee is based on, from the employee's
    // bonus-wages script: it sees "aDefaultWages", "aDefaultAllowance", the
    // dataset "aRemunerationDS" and "aWages" (0; its answer), in that order.
    static Currency GetWagesByScript(const IDBConnectionPtr& broker, const QString& scriptGUID, Currency defaultWages,
        Currency defaultAllowance, const IDSPtr& remunerationDS);
    static Currency GetWagesByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID, Currency defaultWages,
        Currency defaultAllowance, const IDSPtr& remunerationDS);
};
