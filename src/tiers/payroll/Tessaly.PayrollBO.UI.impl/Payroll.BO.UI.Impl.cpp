/*
 * Puts a question to the user when a frequency period or contribution setting gets a value that is
 * allowed but unusual. Each CreateRules takes over the plain object's rules and then ties one more
 * rule to a field. When that field changes, the rule lets the inherited change run first, then
 * tests the value and asks. A refusal is written back through SetFieldValue, with a value that
 * passes the rule's own test unasked.
 */
#include "Payroll.BO.UI.Impl.h"

#include "App.Clock.h"
#include "BO.Question.h"
#include "Format.h"
#include "Payroll.Intf.MY.EPF.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.TypedRate.h"

namespace {

// The number of a rate text; 0 when it is none.
Currency UIRateNumber(QStringView text)
{
    Currency value;
    return TryReadTypedRate(text.trimmed(), value, true) ? value : Currency();
}

} // namespace

// --- Frequency periods ----------------------------------------------------------------

void TBO_PR_Frequency_Detail_UI_Rule_UTDContrib::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (value.IsNull() || value.AsCurrency() != Currency::FromUnits(100))
        return;
    // 50 differs from 100, so if this write runs the rule again it returns at the test above.
    if (!TQuestions::Confirm(TQuestionKind::Confirmation, LoadResString(rc_YouAreNotEncourageToEnter100PercentForUTDContrib)))
        bo.SetFieldValue(field, TVariant(Currency::FromUnits(50)));
}

void TBO_PR_Frequency_Detail_UI::CreateRules(IRules& rules)
{
    TBO_PR_Frequency_Detail::CreateRules(rules);
    rules.Add(QStringLiteral("UTDContrib"), std::make_shared<TBO_PR_Frequency_Detail_UI_Rule_UTDContrib>());
}

// --- Contribution settings --------------------------------------------------------------

bool TBO_PR_Contribution_UI_Rule_EPFRate::BelowStatutory(const QString& entered, const QString& statutory)
{
    const QString law = statutory.trimmed();
    const QString typed = entered.trimmed();
    Currency lawRate, typedRate;
    // The statutory text decides how both are read. Against "11%", an entered "9%" gives 11 > 9
    // and is below, while "12.5%" is not.
    if (law.endsWith(u'%')) {
        lawRate = UIRateNumber(QStringView(law).chopped(1));
        typedRate = typed.endsWith(u'%') ? UIRateNumber(QStringView(typed).chopped(1)) : Currency();
    } else {
        lawRate = UIRateNumber(law);
        typedRate = UIRateNumber(typed);
    }
    // Strictly greater, so a rate equal to the statutory one asks nothing.
    return lawRate > typedRate;
}

void TBO_PR_Contribution_UI_Rule_EPFRate::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // Null turns into an empty text, so a cleared rate goes on to the comparison instead of
    // leaving like "A".
    const QString entered = value.IsNull() ? QString() : value.AsString().trimmed();
    if (entered == QLatin1String("A"))
        return;
    const TDateTime today = TAppClock::Today();
    const bool pension = bo.GetFieldValue(QStringLiteral("PensionPublicSector")).AsBoolean();
    const TEPFRate rates = NewPayrollProcessorFactory_MY(today.Year())->NewEPFRateProvider()->GetEPFRate(today.Year(), today.Month(), pension);
    const QString statutory = FIsEmployee ? rates.EmployeeRate : rates.EmployerRate;
    if (!BelowStatutory(entered, statutory))
        return;
    const TResStr& text = FIsEmployee ? rc_EmployeeEPFRateBelowStatutoryContributionRate : rc_EmployerEPFRateBelowStatutoryContributionRate;
    if (!TQuestions::Confirm(TQuestionKind::Confirmation, FormatResString(text, { statutory })))
        bo.SetFieldValue(field, TVariant(QStringLiteral("A")));
}

void TBO_PR_Contribution_UI::CreateRules(IRules& rules)
{
    TBO_PR_Contribution::CreateRules(rules);
    rules.Add(QStringLiteral("EE_EPFRate"), std::make_shared<TBO_PR_Contribution_UI_Rule_EPFRate>(true));
    rules.Add(QStringLiteral("ER_EPFRate"), std::make_shared<TBO_PR_Contribution_UI_Rule_EPFRate>(false));
}
