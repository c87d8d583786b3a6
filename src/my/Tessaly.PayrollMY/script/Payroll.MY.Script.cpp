/*
 * Turns stored payroll scripts into figures and does the arithmetic that needs no script. A
 * scripted hook opens a TScriptHookRun on a connection, hands over its inputs, sets the answer
 * variable to 0, runs, and only then reads that variable back. The broker overloads find the
 * connection and delegate, so a change to a hook belongs in its connection form. Overtime and
 * leave rates keep eight decimals and reach whole sen only in the GetAmount that multiplies them.
 * No state is kept here between calls.
 */
#include "Payroll.MY.Script.h"

#include "DataSnap.Connections.h"
#include "DataSnap.Session.h"
#include "Script.Hook.h"

namespace {

// A script's answer as an exact decimal of 18 digits with 8 decimals, cut
// (not rounded) at the eighth decimal.
TBcd Rate(const TScriptValue& v)
{
    // Both steps must cut: if AsBcd rounded up at the eighth decimal, the truncation after it
    // could not undo that. An answer of 9.615384615 becomes 9.61538461, not 9.61538462.
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(v.AsBcd(8, TRoundingMode::TowardZero));
}

// The connection of the data tier's broker, which the connection forms run on.
IDBConnectionPtr ScriptBrokerConnection(const IDataSnapBrokerPtr& broker)
{
    // The pointer is tested first, so a null broker fails the assertion without being
    // dereferenced.
    TESSALY_ASSERT(broker && TDataSnapConnections::Of(*broker), "Payroll.MY.Script: the broker has no database connection");
    return TDataSnapConnections::Of(*broker);
}

// Rounding to two decimals as the exact-decimal value object does it.
Currency ToSen(const TBcd& v)
{
    // 10.125 becomes 10.13 and -10.125 becomes -10.13.
    return v.ToExact().ToCurrency(2, TRoundingMode::HalfAwayFromZero);
}

} // namespace

// ---- Overtime ----

TBcd TMY_Payroll_CalcOvertime::GetPayRateByScript(const IDBConnectionPtr& broker, const QString& scriptGUID,
    const QString& unitType, Currency otAmount, const IDSPtr& otContribDS, Currency workingDayPerMonth,
    Currency workingHourPerDay, int payYear, int payMonth, int daysBetweenStartAndEndDate)
{
    TScriptHookRun run(broker, scriptGUID);
    run.Dataset("OTContribDS", otContribDS);
    run.Variable("PayYear", payYear);
    run.Variable("PayMonth", payMonth);
    run.Variable("DaysBetweenStartAndEndDate", daysBetweenStartAndEndDate);
    run.Variable("WorkingDayPerMonth", workingDayPerMonth);
    run.Variable("WorkingHourPerDay", workingHourPerDay);
    run.Variable("UnitType", unitType);
    run.Variable("OTAmount", otAmount);
    // Set before the run so that a script which never assigns it yields a rate of 0.
    run.Variable("PayRate", 0);
    run.Run();
    return Rate(run.Result("PayRate"));
}

TBcd TMY_Payroll_CalcOvertime::GetPayRateByScript(const IDataSnapBrokerPtr& broker, const QString& scriptGUID,
    const QString& unitType, Currency otAmount, const IDSPtr& otContribDS, Currency workingDayPerMonth,
    Currency workingHourPerDay, int payYear, int payMonth, int daysBetweenStartAndEndDate)
{
    // Several neighbouring parameters share a type, so the compiler would not notice year and
    // month, or days and hours, being swapped here.
    return GetPayRateByScript(ScriptBrokerConnection(broker), scriptGUID, unitType, otAmount, otContribDS, workingDayPerMonth,
        workingHourPerDay, payYear, payMonth, daysBetweenStartAndEndDate);
}

TBcd TMY_Payroll_CalcOvertime::GetPayRateByDefault(Currency otAmount, const QString& unitType,
    Currency workingDayPerMonth, Currency workingHourPerDay)
{
    // The quotient is cut once, after the last division: 2000 a month over 26 days and 8 hours is
    // 9.615384615..., returned as 9.61538461.
    Exact rate;
    if (unitType == u"H")
        rate = otAmount / workingDayPerMonth / Exact(workingHourPerDay);
    else if (unitType == u"D")
        rate = otAmount / workingDayPerMonth;
    else
        return TBcd::FromExact(Exact(), 8);
    return TProcessor_Bcd_RoundTruncate(18, 8).Process(TBcd::FromExact(rate, 8, TRoundingMode::TowardZero));
}

Currency TMY_Payroll_CalcOvertime::GetAmount(const TBcd& workUnit, const TBcd& rate, const TBcd& payRate)
{
    // Only the finished product is rounded. 2.5 units x 1.5 x 9.61538461 is 36.0576922875, paid as
    // 36.06; rounding the pay rate to 9.62 first would give 36.08.
    return ToSen(workUnit * rate * payRate);
}

// ---- Leave ----

TBcd TMY_Payroll_CalcLeave::GetRate(const IDBConnectionPtr& broker, const QString& scriptGUID, TDateTime transDate,
    int payYear, int payMonth, int daysBetweenStartAndEndDate, Currency workingDayPerMonth, Currency defaultWages,
    Currency wages, const IDSPtr& allowanceDS)
{
    TScriptHookRun run(broker, scriptGUID);
    run.Dataset("AllowanceDS", allowanceDS);
    run.Variable("TransDate", transDate);
    run.Variable("PayYear", payYear);
    run.Variable("PayMonth", payMonth);
    run.Variable("DaysBetweenStartAndEndDate", daysBetweenStartAndEndDate);
    run.Variable("WorkingDayPerMonth", workingDayPerMonth);
    run.Variable("DefaultWages", defaultWages);
    run.Variable("Wages", wages);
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

Currency TMY_Payroll_CalcLeave::GetAmount(const TBcd& leaveDays, const TBcd& rate)
{
    // Three days at 76.92307692 come to 230.76923076, paid as 230.77; a rate already rounded to
    // 76.92 would give 230.76.
    return ToSen(leaveDays * rate);
}

// ---- Net pay and bonus wages ----

Currency TMY_Payroll_CalcNetPay::GetAmount(const IDBConnectionPtr& broker, const QString& scriptGUID, Currency amount)
{
    TScriptHookRun run(broker, scriptGUID);
    run.Variable("Value", amount);
    run.Variable("Amount", 0);
    run.Run();
    // Scale / 100 raw units make one sen, so 10.05 leaves no remainder and passes, while 10.055
    // leaves one and throws. A negative answer is held to the same test, its remainder being
    // negative rather than zero.
    const Currency paid = run.Result("Amount").AsCurrency();
    // A net pay is paid in whole sen; an answer finer than that would be
    // refused only when the run writes it, without naming the script.
    if (paid.Raw() % (Currency::Scale / 100) != 0)
        throw EUserError(QStringLiteral("%1: the net pay %2 has more than two decimals; a net-pay script answers whole sen")
                               .arg(run.Source().Name, paid.ToString()));
    return paid;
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
    TScriptHookRun run(broker, scriptGUID);
    run.Variable("aDefaultWages", defaultWages);
    run.Variable("aDefaultAllowance", defaultAllowance);
    run.Dataset("aRemunerationDS", remunerationDS);
    run.Variable("aWages", 0);
    run.Run();
    // Unlike the net pay, this answer is not checked for whole sen. A script that leaves it alone
    // yields 0, not the default wages.
    return run.Result("aWages").AsCurrency();
}
