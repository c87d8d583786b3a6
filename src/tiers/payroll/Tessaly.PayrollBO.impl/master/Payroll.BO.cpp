/*
 * Gives payroll master records their starting values, checks and field reactions. Each business
 * object's CreateRules first adds the base class's rules and then its own: record rules fill new
 * records or check them before posting, and field rules validate, react to or display one field.
 * Pay-item codes with statutory switches share one helper, which sets the switches by item kind
 * before the code's own defaults. Claims and payment methods use the code rule alone. Refusals are
 * raised as errors from within the rule, so a rule's later steps do not run after one.
 */
#include "Payroll.BO.h"

#include <QtCore/QTimeZone>

#include "App.Clock.h"
#include "Payroll.BO.Rules.h"
#include "Payroll.Common.h"
#include "Payroll.Contrib.MY.h"
#include "Payroll.TypedRate.h"
#include "Payroll.MY.Common.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.ResStr.Trans.h"

// The last day of a period given as 99 stands for the last day of the month,
// whatever its length.
constexpr int kFrequencyMonthEndDay = 99;

// The key starts at zero here, while the period rows below take a fresh key from TAutoKey as they
// are created.
void TBO_PR_Frequency_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("IsDefault"), TVariant(false));
}

// Checks the day ranges of all periods together when the frequency is posted, not while they are
// typed. The first bad row stops the post, and its Seq goes into the message so the user can find
// it.
void TBO_PR_Frequency_Rule::DoBeforePost(IBO& bo)
{
    TRule_BO::DoBeforePost(bo);
    const auto periods = bo.Find(QStringLiteral("FrequencyDetail"));
    const auto rows = Supports<IDataStoreController>(periods);
    // Without row navigation on the detail there is nothing to walk, and the post goes on
    // unchecked.
    if (!rows)
        return;
    // rows and periods are two interfaces of the same detail: rows moves the cursor and periods
    // reads the row it stands on. The walk therefore moves the detail's current row.
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int seq = periods->GetFieldValue(QStringLiteral("Seq")).AsInteger();
        const int from = periods->GetFieldValue(QStringLiteral("DayFrom")).AsInteger();
        const int to = periods->GetFieldValue(QStringLiteral("DayTo")).AsInteger();
        if (from < 1 || from > 31)
            RaiseResString(rc_Seq_DayFromMustBeBetween1And31, { seq });
        // The month-end mark is allowed for the last day only. A period from 16 to 99 passes, one
        // from 16 to 32 is refused, and a DayFrom of 99 already failed the test above.
        if ((to < 1 || to > 31) && to != kFrequencyMonthEndDay)
            RaiseResString(rc_Seq_DayToMustBeBetween1And31, { seq });
    }
}

// A new period starts on day 1 with all seven calculations switched on. DayTo gets no default
// here, and the check before posting accepts only 1 to 31 or 99 for it.
void TBO_PR_Frequency_Detail_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(TAutoKey::New()));
    bo.SetFieldValue(QStringLiteral("DayFrom"), TVariant(1));
    for (const char* flag : { "CalcEPF", "CalcSOCSO", "CalcPCB", "CalcEIS", "CalcAllowance", "CalcDeduction", "CalcTaxBenefit" })
        bo.SetFieldValue(QString::fromLatin1(flag), TVariant(true));
    bo.SetFieldValue(QStringLiteral("UTDContrib"), TVariant(Currency::FromUnits(50)));
}

// The figure is a percentage, and exactly 100 is still accepted. The test runs on the change,
// after the base rule has handled it, so the refusal comes as an exception out of the assignment.
void TBO_PR_Frequency_Detail_Rule_UTDContrib::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (value.AsCurrency() > Currency::FromUnits(100))
        RaiseResString(rc_YouAreNotAllowToEnterMoreThan100PercentForUTDContrib);
}

// --- Company profile ---------------------------------------------------------

void TBO_PR_Profile_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("MultiApproval"), TVariant(false));
    bo.SetFieldValue(QStringLiteral("EmailNotif_Ombrel"), TVariant(true));
}

// Derives TimeZoneBias from the chosen zone, so the two fields agree at the moment of the choice.
// An unknown name throws before the bias is written.
void TBO_PR_Profile_Rule_TimeZone::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const QString name = value.AsString();
    const QTimeZone zone(name.toUtf8());
    if (!zone.isValid())
        throw EUserError(QStringLiteral("Unknown time zone \"%1\"").arg(name));
    // The offset in force now: a zone keeping summer time gives its summer
    // offset in summer.
    const QDateTime now = TAppClock::Now().ToDateTime().toUTC();
    // Qt gives the offset in seconds east of UTC and the field takes minutes: for
    // Asia/Kuala_Lumpur 28800 becomes 480. Zones west of UTC give a negative number.
    bo.SetFieldValue(QStringLiteral("TimeZoneBias"), TVariant(zone.offsetFromUtc(now) / 60));
}

void TBO_PR_Profile::CreateRules(IRules& rules)
{
    TBO_System_Profile::CreateRules(rules);
    rules.Add(std::make_shared<TBO_PR_Profile_Rule>());
    rules.Add(QStringLiteral("TimeZone"), std::make_shared<TBO_PR_Profile_Rule_TimeZone>());
}

// --- Pay frequencies -----------------------------------------------------------

void TBO_PR_Frequency::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_PR_Frequency_Rule>());
    // The link is declared from both sides: here the frequency's Code names the detail's Code, and
    // the detail's own rules name Main and its Code. Renaming the field means changing both.
    rules.Add(QStringLiteral("Code"), std::make_shared<TValue_LinkField_Rule>(QStringLiteral("FrequencyDetail"), QStringLiteral("Code")));
}

void TBO_PR_Frequency_Detail::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_PR_Frequency_Detail_Rule>());
    rules.Add(std::make_shared<TBO_LinkField_Rule>(QStringLiteral("Main"), QStringLiteral("Code"), QStringLiteral("Code")));
    rules.Add(QStringLiteral("UTDContrib"), std::make_shared<TBO_PR_Frequency_Detail_Rule_UTDContrib>());
}

// --- Contribution settings ------------------------------------------------------

namespace {
// The four groups of a contribution setting and the item kind whose new
// items' switches each starts with.
constexpr std::pair<const char*, TPayItemKind> kContributionGroups[] = {
    { "BO_", TPayItemKind::Bonus },
    { "DT_", TPayItemKind::Director },
    { "PL_", TPayItemKind::PaidLeave },
    { "UL_", TPayItemKind::UnpaidLeave },
};
} // namespace

void TBO_PR_Contribution_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(0)));
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("IsDefault"), TVariant(false));
    // Four groups of eight switches are filled, each group from the default mask of its own item
    // kind. The prefix keeps them apart, as in "BO_EPF" and "UL_EPF".
    for (const auto& [prefix, kind] : kContributionGroups)
        SetContribSwitches(bo, PayItemDefaultContrib(kind), QLatin1String(prefix));
    // "A" is the one non-numeric text the EPF rate rule accepts, so a new setting starts with
    // valid rates for both employee and employer.
    bo.SetFieldValue(QStringLiteral("EE_EPFRate"), TVariant(QStringLiteral("A")));
    bo.SetFieldValue(QStringLiteral("ER_EPFRate"), TVariant(QStringLiteral("A")));
    bo.SetFieldValue(QStringLiteral("STD2009"), TVariant(3)); // computerised
    bo.SetFieldValue(QStringLiteral("WorkingDayPerMonth"), TVariant(Currency::FromUnits(26)));
    bo.SetFieldValue(QStringLiteral("WorkingHourPerDay"), TVariant(Currency::FromUnits(8)));
    bo.SetFieldValue(QStringLiteral("WagesAsOTContrib"), TVariant(true));
    for (const char* attr : { "PensionPublicSector", "CalcAutoTaxDeductionSOCSO", "EmployeeSOCSOBorneByEmployer", "EmployeeEISBorneByEmployer", "CalcAutoTaxDeductionEIS" })
        bo.SetFieldValue(QString::fromLatin1(attr), TVariant(false));
}

// This method and DoChange below split one refusal between them: FAfterChange decides which of the
// two raises, and the other lets the value through. Changing the test in one without the other
// would leave a field open or refuse it at the wrong stage.
void TBO_PR_Contribution_Rule_DisableEdit::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    if (!FAfterChange)
        RaiseResString(rc_YouAreNotAllowedToChange, { FName });
}

void TBO_PR_Contribution_Rule_DisableEdit::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    if (FAfterChange)
        RaiseResString(rc_YouAreNotAllowedToChange, { FName });
}

// Accepts the exact text "A", or a number with or without a percent sign. For "11%" the sign is
// cut off and "11" is read with the last argument false; a plain "11" is read with it true. The
// number itself is dropped, since only its readability matters here. A lower-case "a" is not the
// special text and goes to the number reader.
bool TBO_PR_Contribution_Rule_EPFRate::IsValidRate(const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    if (text == QLatin1String("A"))
        return true;
    const bool percent = text.endsWith(u'%');
    const QStringView number = percent ? QStringView(text).chopped(1) : QStringView(text);
    Currency rate;
    return TryReadTypedRate(number, rate, !percent);
}

void TBO_PR_Contribution_Rule_EPFRate::DoValidate(IBO& bo, const QString& field, TVariant& value)
{
    TRule_Value::DoValidate(bo, field, value);
    // Null is treated as empty text, so a cleared field gets the message about a blank rate and
    // not the one about an invalid rate. FEmployee picks the wording for the side concerned.
    const QString text = value.IsNull() ? QString() : value.AsString();
    if (text.trimmed().isEmpty())
        RaiseResString(FEmployee ? rc_EmployeeEPFRateCannotLeaveBlank : rc_EmployerEPFRateCannotLeaveBlank);
    if (!IsValidRate(text))
        RaiseResString(FEmployee ? rc_EmployeeEPFRateIsInvalid : rc_EmployerEPFRateIsInvalid, { text });
}

void TBO_PR_Contribution::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_PR_Contribution_Rule>());
    for (const auto& group : kContributionGroups) {
        const QString prefix = QLatin1String(group.first);
        // The director's-fee lock refuses after the value was taken; the
        // framework puts the previous value back either way.
        const QString bits = prefix + QStringLiteral("Contrib");
        // The flag is true for "DT_" alone, so that group refuses in DoChange and the other three
        // in DoValidate.
        rules.Add(bits, std::make_shared<TBO_PR_Contribution_Rule_DisableEdit>(bits, prefix == QLatin1String("DT_")));
        // The two rules must be added as a pair, each naming the other's field within the same
        // prefix. With one missing, ticking that side would leave both switches on.
        rules.Add(prefix + QStringLiteral("PCB"), std::make_shared<TBO_Rule_PC_PA>(prefix + QStringLiteral("PA")));
        rules.Add(prefix + QStringLiteral("PA"), std::make_shared<TBO_Rule_PC_PA>(prefix + QStringLiteral("PCB")));
    }
    rules.Add(QStringLiteral("EE_EPFRate"), std::make_shared<TBO_PR_Contribution_Rule_EPFRate>(true));
    rules.Add(QStringLiteral("ER_EPFRate"), std::make_shared<TBO_PR_Contribution_Rule_EPFRate>(false));
    rules.Add(QStringLiteral("Attr"), std::make_shared<TBO_PR_Contribution_Rule_DisableEdit>(QStringLiteral("Attr"), false));
}

// --- Pay-item codes and payment methods -------------------------------------------

void TBO_PR_Contrib_MY_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    SetContribSwitches(bo, PayItemDefaultContrib(FKind));
}

void TBO_PR_Code_Rule::DoNewBO(IBO& bo)
{
    TRule_BO::DoNewBO(bo);
    bo.SetFieldValue(QStringLiteral("AutoKey"), TVariant(FProvisionalKey ? TAutoKey::New() : int64_t(0)));
    bo.SetFieldValue(QStringLiteral("IsActive"), TVariant(true));
    bo.SetFieldValue(QStringLiteral("IsDefault"), TVariant(false));
    // Applied last and in list order, so a code's own default wins over the common values above
    // when it names the same field.
    for (const auto& [field, value] : FDefaults)
        bo.SetFieldValue(field, value);
}

// Only the two refund types touch the switches. Choosing one overwrites all eight, leaving PCB and
// EA on; going back to another type leaves them that way, as the kind's defaults are set only on a
// new record.
void TBO_PR_Allowance_Rule_AllowanceType::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    const int type = value.AsInteger();
    if (type != at_SOCSO && type != at_EIS)
        return;
    // Paid back to the employee as a refund of a statutory contribution:
    // taxable and reported, counted for nothing else.
    SetContribSwitches(bo, cb_PCB_Normal | cb_EA);
}

void TBO_PR_Rule_AssignCode::DoChange(IBO& bo, const QString& field, const TVariant& value)
{
    TRule_Value::DoChange(bo, field, value);
    // A code that is already there stays, whether it was typed or filled in by an earlier choice.
    // On a blank code, choosing dt_Zakat gives "ZAKAT"; a type missing from the list leaves it
    // blank.
    if (!bo.GetFieldValue(QStringLiteral("Code")).AsString().isEmpty())
        return;
    const int type = value.AsInteger();
    for (const auto& [t, code] : FCodes)
        if (t == type)
            bo.SetFieldValue(QStringLiteral("Code"), TVariant(code));
}

// A null limit means no limit and is shown in words. A limit of zero is a real value and keeps the
// text of the base rule.
void TBO_PR_Claim_Rule_Limit::DoGetDisplayText(IBO& bo, const QString& field, QString& text)
{
    TRule_Value::DoGetDisplayText(bo, field, text);
    if (bo.IsNull(field))
        text = LoadResString(rc_UnlimitedAmount);
}

namespace {
// The rules every code with statutory switches shares, then the member's
// defaults (which run after the shared ones and so override their switches).
void AddContribMYRules(IRules& rules, TPayItemKind kind, std::vector<std::pair<QString, TVariant>> defaults)
{
    // Must come before the code rule at the end, which may override a switch. That last rule is
    // given true, so these codes start with a fresh key instead of zero.
    rules.Add(std::make_shared<TBO_PR_Contrib_MY_Rule>(kind));
    rules.Add(QStringLiteral("ContribAttr"), std::make_shared<TBO_Rule_DisableEdit_ContribAttr>());
    rules.Add(QStringLiteral("PCB"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PA")));
    rules.Add(QStringLiteral("PA"), std::make_shared<TBO_Rule_PC_PA>(QStringLiteral("PCB")));
    rules.Add(std::make_shared<TBO_PR_Code_Rule>(std::move(defaults), true));
}

TVariant ZeroRate() { return TVariant(TBcd()); }
} // namespace

void TBO_PR_Wages::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    AddContribMYRules(rules, TPayItemKind::Wages, {});
}

void TBO_PR_Allowance::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    // The general type is neither of the refund types and has no entry in the code list below, so
    // setting it as the default keeps the allowance switches and leaves Code blank.
    AddContribMYRules(rules, TPayItemKind::Allowance, { { QStringLiteral("AllowanceType"), TVariant(int(at_General)) }, { QStringLiteral("Rate"), ZeroRate() } });
    rules.Add(QStringLiteral("AllowanceType"), std::make_shared<TBO_PR_Allowance_Rule_AllowanceType>());
    rules.Add(QStringLiteral("AllowanceType"),
        std::make_shared<TBO_PR_Rule_AssignCode>(std::vector<std::pair<int, QString>> { { at_SOCSO, QStringLiteral("SOCSO") }, { at_EIS, QStringLiteral("EIS") } }));
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
    rules.Add(QStringLiteral("TaxCode"), std::make_shared<TBO_Allowance_Rule_TaxCode>());
}

void TBO_PR_Deduction::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    // The default has to be the general type for the deduction switches to last: the type rule
    // below turns them all off for any other.
    AddContribMYRules(rules, TPayItemKind::Deduction,
        { { QStringLiteral("DeductionType"), TVariant(int(dt_General)) }, { QStringLiteral("DeductionAttr"), TVariant(int(da_None)) },
            { QStringLiteral("Rate"), ZeroRate() } });
    rules.Add(QStringLiteral("DeductionType"), std::make_shared<TBO_Deduction_Rule_DeductionType>());
    rules.Add(QStringLiteral("DeductionType"),
        std::make_shared<TBO_PR_Rule_AssignCode>(std::vector<std::pair<int, QString>> {
            { dt_Zakat, QStringLiteral("ZAKAT") }, { dt_TabungHaji, QStringLiteral("TH") }, { dt_PTPTN, QStringLiteral("PTPTN") } }));
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
}

void TBO_PR_Overtime::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    AddContribMYRules(rules, TPayItemKind::Overtime, { { QStringLiteral("Rate"), ZeroRate() }, { QStringLiteral("UnitType"), TVariant(QStringLiteral("H")) } });
    rules.Add(QStringLiteral("PayRate"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("PR_OT_PAYRATE")));
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
}

void TBO_PR_Commission::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    AddContribMYRules(rules, TPayItemKind::Commission, { { QStringLiteral("Rate"), ZeroRate() } });
    rules.Add(QStringLiteral("Rate"), std::make_shared<TBO_Rule_Rate>(QStringLiteral("Rate")));
}

void TBO_PR_Claim::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    // Claims have no statutory switches, so they skip the shared helper and take just the common
    // values, with a key of zero.
    rules.Add(std::make_shared<TBO_PR_Code_Rule>(std::vector<std::pair<QString, TVariant>> {}, false));
    rules.Add(QStringLiteral("YearlyLimit"), std::make_shared<TBO_PR_Claim_Rule_Limit>());
    rules.Add(QStringLiteral("MonthlyLimit"), std::make_shared<TBO_PR_Claim_Rule_Limit>());
}

void TBO_PR_PaymentMethod::CreateRules(IRules& rules)
{
    TBO::CreateRules(rules);
    rules.Add(std::make_shared<TBO_PR_Code_Rule>(
        std::vector<std::pair<QString, TVariant>> { { QStringLiteral("PayType"), TVariant(int(pt_Cash)) }, { QStringLiteral("BankCharge"), TVariant(Currency()) } },
        false));
    rules.Add(QStringLiteral("Bank"), std::make_shared<TBO_Rule_Bank>());
    rules.Add(QStringLiteral("NetPay"), std::make_shared<TRuleValue_ScriptName>(QStringLiteral("PR_ROUNDING")));
}
