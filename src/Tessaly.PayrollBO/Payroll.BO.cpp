/*
 * Gives new pay frequencies and their periods their starting values and checks what the user
 * enters. CreateRules of each business object first takes the inherited rules and then adds its
 * own: rules added without a field name serve the whole object, those added with one serve that
 * field. Day ranges are checked when the frequency is posted, the up-to-date contribution
 * percentage as soon as it changes. The remaining objects add nothing to the inherited rules.
 */
#include "Payroll.BO.h"

#include "Payroll.ResStr.h"

// The last day of a period given as 99 stands for the last day of the month,
// whatever its length.
constexpr int kFrequencyMonthEndDay = 99;

void TBO_PR_Frequency_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    // Zero is only a placeholder here, unlike the periods below, which take a fresh key from
    // TAutoKey at once.
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("IsDefault"), TVariant(false));
}

// Checks the periods together when their frequency is posted, so a period may hold an invalid day
// until then. The first bad day found raises an error that names the period by its Seq.
void TBO_PR_Frequency_Rule::DoBeforePost(IBO& bo)
{
    TRule_BO::DoBeforePost(bo);
    const auto periods = bo.Find(QStringLiteral("FrequencyDetail"));
    const auto rows = Supports<IDataStoreController>(periods);
    // Without a detail that can be walked there are no periods to check, and the post goes on.
    if (!rows)
        return;
    // This moves the cursor of the detail itself, which stands past the last period once all have
    // passed.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int seq = periods->GetFieldValue(QStringLiteral("Seq")).AsInteger();
        const int from = periods->GetFieldValue(QStringLiteral("DayFrom")).AsInteger();
        const int to = periods->GetFieldValue(QStringLiteral("DayTo")).AsInteger();
        if (from < 1 || from > 31)
            RaiseResString(rc_Seq_DayFromMustBeBetween1And31, { seq });
        // The month-end value is allowed for the last day only. A period from 16 to 99 passes, one
        // to 32 is refused, and so is one that starts at 99.
        if ((to < 1 || to > 31) && to != kFrequencyMonthEndDay)
            RaiseResString(rc_Seq_DayToMustBeBetween1And31, { seq });
    }
}

void TBO_PR_Frequency_Detail_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    bo.SetFieldValue(QStringLiteral("DayFrom"), TVariant(1));
    for (const char* flag : { "CalcEPF", "CalcSOCSO", "CalcPCB", "CalcEIS", "CalcAllowance", "CalcDeduction", "CalcTaxBenefit" })
        bo.SetFieldValue(QString::fromLatin1(flag), TVariant(true));
    bo.SetFieldValue(QStringLiteral("UTDContrib"), TVariant(Currency::FromUnits(50)));
}

// The inherited change runs first and the limit is tested on the value handed in. Exactly 100 is
// accepted; 100.01 raises the error.
void TBO_PR_Frequency_Detail_Rule_UTDContrib::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (value.AsCurrency() > Currency::FromUnits(100))
        RaiseResString(rc_YouAreNotAllowToEnterMoreThan100PercentForUTDContrib);
}

void TBO_PR_Profile::CreateRules(IRules& rules) { TBO_System_Profile::CreateRules(rules); }

void TBO_PR_Frequency::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_PR_Frequency_Rule>());
    // Links the frequency's Code to the Code of its periods; the detail object adds the link from
    // its own side through "Main".
    rules.Add(QStringLiteral("Code"), std::make_shared<TValue_LinkField_Rule>(QStringLiteral("FrequencyDetail"), QStringLiteral("Code")));
}

void TBO_PR_Frequency_Detail::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_PR_Frequency_Detail_Rule>());
    rules.Add(std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QStringLiteral("Code"), QStringLiteral("Code")));
    rules.Add(QStringLiteral("UTDContrib"), std::make_shared<TBO_PR_Frequency_Detail_Rule_UTDContrib>());
}

// The codes, contribution settings, payment methods and the profile keep
// their field access here; their own rules come with their screens' rules.
void TBO_PR_Contribution::CreateRules(IRules& rules) { TBO::CreateRules(rules); }

void TBO_PR_PaymentMethod::CreateRules(IRules& rules) { TBO::CreateRules(rules); }

void TBO_PR_Wages::CreateRules(IRules& rules) { TBO::CreateRules(rules); }

void TBO_PR_Overtime::CreateRules(IRules& rules) { TBO::CreateRules(rules); }

void TBO_PR_Allowance::CreateRules(IRules& rules) { TBO::CreateRules(rules); }

void TBO_PR_Deduction::CreateRules(IRules& rules) { TBO::CreateRules(rules); }

void TBO_PR_Commission::CreateRules(IRules& rules) { TBO::CreateRules(rules); }

void TBO_PR_Claim::CreateRules(IRules& rules) { TBO::CreateRules(rules); }
