/*
 * Holds the settings of the daily-rate script as name=value text and turns them into Pascal
 * source. The constructor's text goes through TScriptParamList, which supplies defaults, and the
 * typed getters and setters convert on each call, so text is the one stored form. GetScript writes
 * that text as the leading comment, builds a sum of pay terms over a divisor, and has
 * LeaveScript::Stamp close the script. Since the comment carries the settings,
 * LeaveScript::ParamsText can recover them for a new parameter object.
 */
#include "Leave.Script.CalcAmount.h"

#include <QtCore/QStringList>

#include "Leave.Script.h"

namespace {

// These names are both the lookup keys and the text written into the stamped comment. After a
// rename, the old name in an existing script's comment would be dropped as unknown and the default
// used.
const QString kDefaultWages = QStringLiteral("DefaultWages");
const QString kDefaultAllowance = QStringLiteral("DefaultAllowance");
const QString kWages = QStringLiteral("Wages");
const QString kAllowance = QStringLiteral("Allowance");
const QString kWorkingDaysOption = QStringLiteral("WorkingDaysOption");
const QString kCustomWorkingDays = QStringLiteral("CustomWorkingDays");

} // namespace

struct TScriptParams_CalcAmount::TData {
    TScriptParamList List;
};

// The order of the defaults is the order of the lines in GetText, so moving an entry changes the
// comment and the stamp of the next script generated.
TScriptParams_CalcAmount::TScriptParams_CalcAmount(const QString& aParams)
    : FData(new TData{TScriptParamList({{kDefaultWages, QStringLiteral("False")},
                                           {kDefaultAllowance, QStringLiteral("False")}, {kWages, QStringLiteral("False")},
                                           {kAllowance, QStringLiteral("False")}, {kWorkingDaysOption, QStringLiteral("0")},
                                           {kCustomWorkingDays, QStringLiteral("0")}},
          aParams)})
{
}

// Defined here, where TData is complete, because unique_ptr must see the whole type to delete it.
TScriptParams_CalcAmount::~TScriptParams_CalcAmount() = default;

int32_t TScriptParams_CalcAmount::GetCustomWorkingDays() const
{
    bool ok = false;
    const int v = FData->List.Value(kCustomWorkingDays).trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool TScriptParams_CalcAmount::GetDefaultWages() const
{
    return LeaveScript::ReadBool(FData->List.Value(kDefaultWages));
}

bool TScriptParams_CalcAmount::GetDefaultAllowance() const
{
    return LeaveScript::ReadBool(FData->List.Value(kDefaultAllowance));
}

QString TScriptParams_CalcAmount::GetText() const
{
    return FData->List.Text();
}

bool TScriptParams_CalcAmount::GetWages() const
{
    return LeaveScript::ReadBool(FData->List.Value(kWages));
}

bool TScriptParams_CalcAmount::GetAllowance() const
{
    return LeaveScript::ReadBool(FData->List.Value(kAllowance));
}

// Text that is no number from 0 to 255 reads as 0. Without the range test "300" would parse and
// then wrap to 44 in the uint8_t.
uint8_t TScriptParams_CalcAmount::GetWorkingDaysOption() const
{
    bool ok = false;
    const uint v = FData->List.Value(kWorkingDaysOption).trimmed().toUInt(&ok);
    return ok && v <= 255 ? uint8_t(v) : 0;
}

void TScriptParams_CalcAmount::SetCustomWorkingDays(int32_t value)
{
    FData->List.SetValue(kCustomWorkingDays, QString::number(value));
}

void TScriptParams_CalcAmount::SetDefaultWages(bool value)
{
    FData->List.SetValue(kDefaultWages, LeaveScript::BoolText(value));
}

void TScriptParams_CalcAmount::SetDefaultAllowance(bool value)
{
    FData->List.SetValue(kDefaultAllowance, LeaveScript::BoolText(value));
}

void TScriptParams_CalcAmount::SetWages(bool value)
{
    FData->List.SetValue(kWages, LeaveScript::BoolText(value));
}

void TScriptParams_CalcAmount::SetAllowance(bool value)
{
    FData->List.SetValue(kAllowance, LeaveScript::BoolText(value));
}

void TScriptParams_CalcAmount::SetWorkingDaysOption(uint8_t value)
{
    FData->List.SetValue(kWorkingDaysOption, QString::number(value));
}

QString TLeaveCalcAmountScript::GetScript(const IScriptParams_CalcAmountPtr& params)
{
    const bool anyAllowance = params->GetDefaultAllowance() || params->GetAllowance();
    QStringList l;
    l << QStringLiteral("(*") << params->GetText() << QStringLiteral("*)") << QString()
      << QStringLiteral("uses DB, DateUtils;");
    // One procedure yields both totals in a single pass over AllowanceDS, so it is emitted when
    // either allowance setting is on. The field positions are looked up once, before the loop.
    if (anyAllowance) {
        l << QString() << QStringLiteral("procedure GetAllowance(out aDefaultAllowance, aAllowance: currency);")
          << QStringLiteral("var iAmount, iDefault: integer;") << QStringLiteral("begin")
          << QStringLiteral("  iAmount := AllowanceDS.FindField('Amount').Index;")
          << QStringLiteral("  iDefault := AllowanceDS.FindField('IsDefault').Index;")
          << QStringLiteral("  aDefaultAllowance := 0;") << QStringLiteral("  aAllowance := 0;")
          << QStringLiteral("  AllowanceDS.First;") << QStringLiteral("  while not AllowanceDS.Eof do begin")
          << QStringLiteral("    if AllowanceDS.Fields[iDefault].AsBoolean then")
          << QStringLiteral("      aDefaultAllowance := aDefaultAllowance + AllowanceDS.Fields[iAmount].AsCurrency")
          << QStringLiteral("    else")
          << QStringLiteral("      aAllowance := aAllowance + AllowanceDS.Fields[iAmount].AsCurrency;")
          << QStringLiteral("    AllowanceDS.Next;") << QStringLiteral("  end;") << QStringLiteral("end;");
    }
    l << QString();
    if (anyAllowance)
        l << QStringLiteral("var v_DefaultAllowance, v_Allowance: currency;");
    l << QStringLiteral("begin");
    if (anyAllowance)
        l << QStringLiteral("  GetAllowance(v_DefaultAllowance, v_Allowance);");

    // The terms join in this fixed order: DefaultWages and Allowance on, with option 2 and 26
    // custom days, give "Amount := (DefaultWages + v_Allowance) / 26;".
    QStringList terms;
    if (params->GetDefaultWages())
        terms << QStringLiteral("DefaultWages");
    if (params->GetDefaultAllowance())
        terms << QStringLiteral("v_DefaultAllowance");
    if (params->GetWages())
        terms << QStringLiteral("Wages");
    if (params->GetAllowance())
        terms << QStringLiteral("v_Allowance");
    QString divisor;
    switch (params->GetWorkingDaysOption()) {
    case 0: divisor = QStringLiteral("DaysBetweenStartAndEndDate"); break;
    case 1: divisor = QStringLiteral("DaysInAMonth(PayYear, PayMonth)"); break;
    case 2: divisor = QString::number(params->GetCustomWorkingDays()); break;
    default: break;
    }
    // No earlier line may contain "end.", since TScriptMD5Checker ends the hashed body at the
    // first one after the opening "(*".
    l << QStringLiteral("  Amount := (%1) / %2;").arg(terms.join(QLatin1String(" + ")), divisor)
      << QStringLiteral("end.") << QString();
    return LeaveScript::Stamp(l);
}
