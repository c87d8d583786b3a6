/*
 * Keeps the two carry-forward settings as name=value text and generates the script that sets
 * Amount from LeaveBalance. The settings go into the leading comment whether or not the cap is on,
 * so a days figure entered earlier survives in the script while the cap is off.
 */
#include "Leave.Script.CalcBF.h"

#include <QtCore/QStringList>

#include "Leave.Script.h"

namespace {

const QString kCFLeaveBalanceMax = QStringLiteral("CFLeaveBalanceMax");
const QString kCustomDays = QStringLiteral("CustomDays");

} // namespace

struct TScriptParams_CalcBF::TData {
    TScriptParamList List;
};

TScriptParams_CalcBF::TScriptParams_CalcBF(const QString& aParams)
    : FData(new TData{TScriptParamList(
          {{kCFLeaveBalanceMax, QStringLiteral("False")}, {kCustomDays, QStringLiteral("0")}}, aParams)})
{
}

TScriptParams_CalcBF::~TScriptParams_CalcBF() = default;

bool TScriptParams_CalcBF::GetCFLeaveBalanceMax() const
{
    return LeaveScript::ReadBool(FData->List.Value(kCFLeaveBalanceMax));
}

// Text that does not parse gives zero, whatever TryParse left in v.
TBcd TScriptParams_CalcBF::GetCustomDays() const
{
    TBcd v;
    return TBcd::TryParse(FData->List.Value(kCustomDays).trimmed(), v) ? v : TBcd();
}

QString TScriptParams_CalcBF::GetText() const
{
    return FData->List.Text();
}

void TScriptParams_CalcBF::SetCFLeaveBalanceMax(bool value)
{
    FData->List.SetValue(kCFLeaveBalanceMax, LeaveScript::BoolText(value));
}

void TScriptParams_CalcBF::SetCustomDays(const TBcd& value)
{
    FData->List.SetValue(kCustomDays, value.ToString(true));
}

QString TLeaveCalcBFScript::GetScript(const IScriptParams_CalcBFPtr& params)
{
    QStringList l;
    l << QStringLiteral("(*") << params->GetText() << QStringLiteral("*)") << QString() << QStringLiteral("begin")
      << QStringLiteral("  Amount := LeaveBalance;");
    // The cap is written as a literal, and one string serves both lines so that the limit tested
    // and the amount given agree: 5 days give "if LeaveBalance > 5 then" and "Amount := 5;".
    if (params->GetCFLeaveBalanceMax()) {
        const QString days = params->GetCustomDays().ToString(true);
        l << QStringLiteral("  if LeaveBalance > %1 then").arg(days) << QStringLiteral("    Amount := %1;").arg(days);
    }
    l << QStringLiteral("end.") << QString();
    return LeaveScript::Stamp(l);
}
