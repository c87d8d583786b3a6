/*
 * Shows coded employee information on the pay sheet as words and keeps the child rows for tax
 * relief consistent. Display rules replace only the text shown, while change rules write a second
 * field: the payment method sets PayType, RefKey sets Name, and tax code with rate set
 * NumOfChildren. Child rows flagged AutoPost refuse deletion, and refuse edits of the fields that
 * carry the check. Names and payment methods are looked up through the row's broker, the child
 * count through the calculator of the payroll's year.
 */
#include "Payroll.Trans.BO.PS.Info.h"

#include "BO.Binding.h"
#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Errors.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"
#include "Payroll.MY.Common.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Trans.BO.PS.RuleSets.h"
#include "Payroll.Trans.BO.PS.h"

void TBO_PSD_Info::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(QStringLiteral("EISType"), std::make_shared<TBO_PSD_Info_Rule_EISType>());
    rules.Add(QStringLiteral("SOCSOType"), std::make_shared<TBO_PSD_Info_Rule_SOCSOType>());
    rules.Add(QStringLiteral("EISCategory"), std::make_shared<TBO_PSD_Info_Rule_EISCategory>());
    rules.Add(QStringLiteral("PaymentMethod"), std::make_shared<TBO_PSD_Info_Rule_PaymentMethod>());
}

void TBO_PSD_Info_Rule_EISType::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    // Only 1 shows as yes; 0, 2 or another number shows as no.
    text = LoadResString(bo.GetFieldValue(field).AsInteger() == 1 ? rc_EISType_Yes : rc_EISType_No);
}

void TBO_PSD_Info_Rule_SOCSOType::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    const TVariant value = bo.GetFieldValue(field);
    // Null keeps the base rule's text, so a type not recorded stays distinct from a recorded 0,
    // which shows as none.
    if (value.IsNull())
        return;
    switch (value.AsInteger()) {
    case 1:
        text = LoadResString(rc_SOCSOType_First);
        break;
    case 2:
        text = LoadResString(rc_SOCSOType_Second);
        break;
    case 0:
        text = LoadResString(rc_SOCSOType_None);
        break;
    // A number outside 0 to 2, say 3, also keeps the base text and raises no error.
    default:
        break;
    }
}

void TBO_PSD_Info_Rule_EISCategory::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    text = TEISCategories::Instance().GetDescription(bo.GetFieldValue(field).AsInteger());
}

void TBO_PSD_Info_Rule_PaymentMethod::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const auto binding = TBOBinding::New(TPersistenceClass::Single, BrokerOf(bo), QStringLiteral("Payroll.PaymentMethod.OPF"));
    // A missing registration is a fault of the program's setup and stops the change, while an
    // unknown code further down is let pass.
    if (!binding)
        throw Exception(QStringLiteral("Payroll.PaymentMethod.OPF is not registered"));
    binding->Params().Set(QStringLiteral("Code"), TVariant(value.AsString()));
    const auto method = Supports<IBO_PR_PaymentMethod>(binding->Load());
    // A code no record has leaves the pay type as it was.
    if (!method || !method->IsFilled())
        return;
    bo.SetFieldValue(QStringLiteral("PayType"), TVariant(int(method->GetPayType())));
}

// ---- Child rows ------------------------------------------------------------------

void TBO_PSD_Child::CreateRules(IRules& rules) { InstallRuleSet<TRule_PSD_Child>(rules); }

void TBO_PSD_PT_Info_Child_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    // The flag starts as false so that the AutoPost check lets the default values and later entry
    // through.
    bo.SetFieldValue(QStringLiteral("AutoPost"), TVariant(false));
    bo.SetFieldValue(QStringLiteral("RefKey"), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("TaxCode"), TVariant(QStringLiteral("TC.1000")));
    bo.SetFieldValue(QStringLiteral("Rate"), TVariant(Currency::FromUnits(1)));
}

void TBO_PSD_PT_Info_Child_Rule::DoBeforeDelete(IBO& bo)
{
    TRule_BO::DoBeforeDelete(bo);
    if (bo.GetFieldValue(QStringLiteral("AutoPost")).AsBoolean())
        throw EUserError(LoadResString(rc_RecordPostedFromPayrollProcess_DeleteIsNotAllowed));
}

// Tests the row's flag and not the incoming value, so the rule works on whichever field it hangs.
// Code that posts a row has to fill the guarded fields first and set AutoPost last.
void TBO_PSD_PT_Info_Child_Rule_Check_AutoPost::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    if (bo.GetFieldValue(QStringLiteral("AutoPost")).AsBoolean())
        throw EUserError(LoadResString(rc_RecordPostedFromPayrollProcess_EditIsNotAllowed));
}

void TBO_PSD_PT_Info_Child_Rule_RefKey::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // The fallback is set before the lookup, so with no broker or no matching child the name of
    // the former key is still replaced.
    QString name = LoadResString(rc_NoName);
    if (const auto broker = BrokerOf(bo)) {
        const IDSPtr rows
            = DataSnapReadConnection(*broker)->Open(QStringLiteral("SELECT Name FROM HR_EMP_CHILD WHERE AutoKey = ?"), TDBParams { TVariant(value.AsInt64()) });
        if (!rows->Eof())
            name = rows->Field(0)->AsString();
    }
    bo.SetFieldValue(QStringLiteral("Name"), TVariant(name));
}

// Reads tax code and rate from the row and ignores the value passed in, so the same rule can hang
// on either field.
void TBO_PSD_PT_Info_Child_Rule_Calculate_NumOfChildren::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A row whose main object is not a pay sheet has no payroll year to calculate with and keeps
    // its count.
    const auto sheet = Supports<IBO_PS>(bo.Find(QStringLiteral("Main")));
    if (!sheet)
        return;
    // The payroll's year, not today's date, picks the factory and is also passed to the
    // calculator, so an old sheet keeps the counting of its own year.
    const int year = sheet->GetPayroll()->GetFrequency()->GetPayrollYear();
    const auto calculator = NewPayrollProcessorFactory_MY(year)->NewTaxDeductChild_Calculator(year);
    // The calculator takes an array, so this row goes in as its only child; the empty date and the
    // 0 are fixed arguments, which leaves tax code, rate and year to decide the count.
    const TChildArray child { TChild::New(
        TDateTime(), bo.GetFieldValue(QStringLiteral("TaxCode")).AsString(), bo.GetFieldValue(QStringLiteral("Rate")).AsCurrency(), 0) };
    bo.SetFieldValue(QStringLiteral("NumOfChildren"), TVariant(calculator->GetNumberOfChildren(child)));
}
