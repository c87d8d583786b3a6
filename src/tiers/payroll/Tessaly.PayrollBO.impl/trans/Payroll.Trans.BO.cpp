/*
 * Gives the pay-run request and the related documents their starting values, their reactions to
 * changed fields and their refusals, and turns lists of codes and claims into blob values. Each
 * CreateRules fills the rule set it is handed: a rule added without a field name serves the whole
 * record, and one added under a field name answers changes of that field. The rules reach the
 * document only through the IBO passed to them, and call their base class before doing their own
 * work.
 */
#include "Payroll.Trans.BO.Fields.h"

#include "BO.Question.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.PayRun.Switches.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"

// Codes are joined as they stand, with no escaping, so a code must not itself contain CR LF or it
// would be read back as two. The codes A and B become the four bytes A, CR, LF, B.
QByteArray TBO_PayRunDocument::ListBytes(const QStringList& codes)
{
    return codes.join(QStringLiteral("\r\n")).toUtf8();
}

QStringList TBO_PayRunDocument::ListOf(const QByteArray& bytes)
{
    // Splitting an empty string would yield one empty entry, so an empty blob is answered first. A
    // list holding just one empty code is therefore read back as no codes.
    if (bytes.isEmpty())
        return {};
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
}

QStringList TBO_PayRunDocument::GetList(const QString& field) const
{
    return ListOf(GetFieldValue(field).AsBytes());
}

void TBO_PayRunDocument::SetList(const QString& field, const QStringList& codes)
{
    SetFieldValue(field, TVariant(ListBytes(codes)));
}

void TBO_PayRunDocument::SetClaims(const QString& field, const TClaimArray& claims)
{
    SetFieldValue(field, TVariant(TClaim2JSON::Execute(claims)));
}

void TBO_PayrollProcessor_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("FreqSeq"), TVariant(0));
    bo.SetFieldValue(QStringLiteral("FreqUTDContrib"), TVariant(Currency::FromUnits(100)));
    bo.SetFieldValue(QStringLiteral("FreqIsMonthEnd"), TVariant(true));
    // The switches' starting values come from the PayRunSwitches table, so an entry added there is
    // set here without another line.
    for (const TPayRunSwitch& s : PayRunSwitches)
        bo.SetFieldValue(QLatin1String(s.Field), TVariant(s.Default));
    bo.SetFieldValue(QStringLiteral("AutoCalc"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("CutOffDay"), TVariant(31));
    bo.SetFieldValue(QStringLiteral("CalcAuto_IfHasPending"), TVariant(false));
    bo.SetFieldValue(QStringLiteral("AppendPendingTrans"), TVariant(false));
    bo.SetFieldValue(QStringLiteral("Attr"), TVariant(0));
}

void TBO_PayrollProcessor_Rule_FreqCalcEPF::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The null test comes first so that a cleared switch counts as off: true gives 1, false and
    // null give 0.
    bo.SetFieldValue(QStringLiteral("FreqEPFOption"), TVariant(!value.IsNull() && value.AsBoolean() ? 1 : 0));
}

void TBO_PayrollProcessor_Rule_PayrollYear::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A cleared year counts as 0, which is not after LastYear, so it brings no message.
    const int year = value.IsNull() ? 0 : value.AsInteger();
    // The message only informs, as the value has already been through the base rule. If LastYear
    // were 2025, choosing 2025 would stay silent, and 2026 would be reported provided IsPayYear
    // accepts it.
    if (year > TPayrollProcessorFactory::LastYear && TPayrollProcessorFactory::IsPayYear(year))
        TQuestions::Inform(FormatResString(rc_PayYearOnNewestRules, { year, TPayrollProcessorFactory::LastYear }));
}

void TBO_Process_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("PRKey"), TVariant(int64_t(0)));
}

namespace {
// EA and EC records start alike except for the name of their year field, which the caller passes
// in.
void NewYearRecord(IBO& bo, const QString& yearField)
{
    bo.SetFieldValue(QStringLiteral("TransKey"), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("Employee"), TVariant(QStringLiteral("-")));
    bo.SetFieldValue(yearField, TVariant(0));
}
} // namespace

void TBO_EA_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    NewYearRecord(bo, QStringLiteral("EAYear"));
}

void TBO_EC_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    NewYearRecord(bo, QStringLiteral("ECYear"));
}

void TBO_Info_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
}

void TBO_Payroll_Trans_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    for (const char* key : { "AutoKey", "PRKey", "TransKey" })
        bo.SetFieldValue(QLatin1String(key), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("Amount"), TVariant(Currency()));
}

void TBO_Tax_Receipt_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // Raising is what refuses the new record: the exception leaves DoNewBO before it can return
    // normally.
    RaiseResString(rc_InsertIsNotAllowed);
}

void TBO_Tax_Receipt_Rule::DoBeforeDelete(IBO& bo)
{
    TRule_BO::DoBeforeDelete(bo);
    RaiseResString(rc_DeleteIsNotAllowed);
}

// ---- The documents' rules: each its own, never the base class's ----

void TBO_PayrollProcessor::CreateRules(IRules& rules)
{
    rules.Add(std::make_shared<TBO_PayrollProcessor_Rule>());
    rules.Add(QStringLiteral("FreqCalcEPF"), std::make_shared<TBO_PayrollProcessor_Rule_FreqCalcEPF>());
    rules.Add(QStringLiteral("PayrollYear"), std::make_shared<TBO_PayrollProcessor_Rule_PayrollYear>());
}

void TBO_Process::CreateRules(IRules& rules)
{
    rules.Add(std::make_shared<TBO_Process_Rule>());
}

void TBO_EA::CreateRules(IRules& rules)
{
    rules.Add(std::make_shared<TBO_EA_Rule>());
}

void TBO_EC::CreateRules(IRules& rules)
{
    rules.Add(std::make_shared<TBO_EC_Rule>());
}

void TBO_Info::CreateRules(IRules& rules)
{
    rules.Add(std::make_shared<TBO_Info_Rule>());
}

void TBO_Payroll_Trans::CreateRules(IRules& rules)
{
    rules.Add(std::make_shared<TBO_Payroll_Trans_Rule>());
}

void TBO_Tax_Receipt::CreateRules(IRules& rules)
{
    rules.Add(std::make_shared<TBO_Tax_Receipt_Rule>());
    rules.Add(std::make_shared<TBO_Rule_UpdateStatus>());
}

// These overrides are empty on purpose: without them the inherited CreateRules would run and could
// add rules.
void TBO_OpeningPayrollTrans::CreateRules(IRules&) {}
void TBO_PT_HRDF::CreateRules(IRules&) {}
void TBO_Delete_Payroll::CreateRules(IRules&) {}
void TBO_Delete_Single_Employee::CreateRules(IRules&) {}
void TBO_Reset_Single_Employee::CreateRules(IRules&) {}
