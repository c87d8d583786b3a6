/*
 * Prices each child for tax relief as a multiple scaled by the child's rate, using one table of
 * codes, multiples and age conditions per rule. A calculator turns its table into one
 * sub-calculator per code on first use, then finds the one matching a child's tax code and asks it
 * for a value. Filtering and totalling both go through that lookup, so a child left out of the
 * filtered list adds nothing to the total. The providers separately pair the same six codes with
 * descriptions, so codes must stay in step between tables and providers.
 */
#include "Payroll.Calc.MY.TaxDeductChild.Rules.h"

#include "Payroll.ResStr.PayRun.h"

namespace {

using A = TChildAgeCondition;

// Month and day play no part: a child born in December 2000 counts as 18 for the whole of pay year
// 2018. The result is negative when the birth year lies after the pay year.
int AgeIn(int payYear, TDateTime dob)
{
    return payYear - dob.Year();
}

} // namespace

TTaxDeductChild_Sub_Calculator::TTaxDeductChild_Sub_Calculator(int payYear, int multiple, TChildAgeCondition condition)
    : FPayYear(payYear)
    , FMultiple(multiple)
    , FCondition(condition)
{
}

Currency TTaxDeductChild_Sub_Calculator::ValueOf(const IChildPtr& child)
{
    // A child born after the pay year is worth nothing, whatever its category.
    if (AgeIn(FPayYear, child->GetDOB()) < 0)
        return Currency();
    return DoValueOf(child);
}

Currency TTaxDeductChild_Sub_Calculator::DoValueOf(const IChildPtr& child) const
{
    const TDateTime dob = child->GetDOB();
    bool holds = false;
    switch (FCondition) {
    case A::Always:
        holds = true;
        break;
    case A::NoDateOrUnder18:
        // The empty date needs its own test, because its year of 1899 gives an age far above 18
        // and IsUnder18 alone would refuse the child.
        holds = dob == TDateTime() || IsUnder18(dob);
        break;
    case A::NotUnder18:
        holds = !IsUnder18(dob);
        break;
    case A::Over18:
        // A child of exactly 18 fails here and also fails IsUnder18; with birth year 2000 this
        // first holds in pay year 2019.
        holds = IsOver18(dob);
        break;
    }
    // A rate of 0.5 under a multiple of 6 gives 3.
    return holds ? child->GetRate() * FMultiple : Currency();
}

bool TTaxDeductChild_Sub_Calculator::IsUnder18(TDateTime dob) const
{
    return AgeIn(FPayYear, dob) < 18;
}

bool TTaxDeductChild_Sub_Calculator::IsOver18(TDateTime dob) const
{
    return AgeIn(FPayYear, dob) > 18;
}

ITaxDeductChild_Sub_CalculatorPtr TTaxDeductChild_Calculator::CalculatorOf(const IChildPtr& child)
{
    // Filled here and not in the constructor, since the virtual Categories() cannot reach the
    // derived table while the base is being constructed.
    if (FCalculators.empty())
        for (const TCategory& c : Categories())
            FCalculators.emplace_back(QString::fromLatin1(c.Code), std::make_shared<TTaxDeductChild_Sub_Calculator>(FPayYear, c.Multiple, c.Condition));
    const QString code = child->GetTaxCode();
    for (const auto& [key, calculator] : FCalculators)
        if (key == code)
            return calculator;
    // An unknown code is not an error; both callers test for null and pass over the child.
    return nullptr;
}

TChildArray TTaxDeductChild_Calculator::GetQualifyChildren(const TChildArray& children)
{
    TChildArray result;
    for (const IChildPtr& child : children) {
        const auto calculator = CalculatorOf(child);
        // A zero rate excludes a child just as a failed age condition does.
        if (calculator && !calculator->ValueOf(child).IsZero())
            result.push_back(child);
    }
    return result;
}

// Returns a sum of weighted multiples, not a head count: under the 2016 table, a TC.1000 child
// aged 10 at rate 1 and a TC.3500 child aged 20 at rate 0.5 give 1 + 3.5 = 4.5.
Currency TTaxDeductChild_Calculator::GetNumberOfChildren(const TChildArray& children)
{
    Currency total;
    for (const IChildPtr& child : children)
        if (const auto calculator = CalculatorOf(child))
            total += calculator->ValueOf(child);
    return total;
}

const std::vector<TTaxDeductChild_Calculator::TCategory>& TTaxDeductChild_Calculator_2004::Categories() const
{
    static const std::vector<TCategory> categories {
        { "TC.1000", 1, A::NoDateOrUnder18 },
        { "TC.1500", 1, A::NotUnder18 },
        { "TC.2000", 4, A::Over18 },
        { "TC.2500", 1, A::Over18 },
        { "TC.3000", 5, A::Always },
        { "TC.3500", 5, A::NotUnder18 },
    };
    return categories;
}

const std::vector<TTaxDeductChild_Calculator::TCategory>& TTaxDeductChild_Calculator_2009::Categories() const
{
    // From this table on, the TC.3500 multiple equals those of TC.3000 and TC.2000 together, here
    // 5 + 4 = 9.
    static const std::vector<TCategory> categories {
        { "TC.1000", 1, A::NoDateOrUnder18 },
        { "TC.1500", 1, A::NotUnder18 },
        { "TC.2000", 4, A::Over18 },
        { "TC.2500", 4, A::Over18 },
        { "TC.3000", 5, A::Always },
        { "TC.3500", 9, A::NotUnder18 },
    };
    return categories;
}

const std::vector<TTaxDeductChild_Calculator::TCategory>& TTaxDeductChild_Calculator_2013::Categories() const
{
    static const std::vector<TCategory> categories {
        { "TC.1000", 1, A::NoDateOrUnder18 },
        { "TC.1500", 1, A::NotUnder18 },
        { "TC.2000", 6, A::Over18 },
        { "TC.2500", 6, A::Over18 },
        { "TC.3000", 5, A::Always },
        { "TC.3500", 11, A::NotUnder18 },
    };
    return categories;
}

const std::vector<TTaxDeductChild_Calculator::TCategory>& TTaxDeductChild_Calculator_2015::Categories() const
{
    static const std::vector<TCategory> categories {
        { "TC.1000", 1, A::NoDateOrUnder18 },
        { "TC.1500", 1, A::NotUnder18 },
        { "TC.2000", 6, A::Over18 },
        { "TC.2500", 6, A::Over18 },
        { "TC.3000", 6, A::Always },
        { "TC.3500", 12, A::NotUnder18 },
    };
    return categories;
}

const std::vector<TTaxDeductChild_Calculator::TCategory>& TTaxDeductChild_Calculator_2016::Categories() const
{
    // TC.2000 and TC.2500 now accept a child of exactly 18, whom the earlier tables value at 0
    // under these codes.
    static const std::vector<TCategory> categories {
        { "TC.1000", 1, A::NoDateOrUnder18 },
        { "TC.1500", 1, A::NotUnder18 },
        { "TC.2000", 4, A::NotUnder18 },
        { "TC.2500", 4, A::NotUnder18 },
        { "TC.3000", 3, A::Always },
        { "TC.3500", 7, A::NotUnder18 },
    };
    return categories;
}

// The descriptions are loaded when asked for, so that they follow the
// language of the messages.
void TTaxDeductChild_Provider_2004::ForEach(const std::function<void(const TTaxDeductChild&)>& callback)
{
    const TTaxDeductChild categories[] = {
        { QStringLiteral("TC.1000"), LoadResString(rc_ChildUnderAgeOfEighteen) },
        { QStringLiteral("TC.1500"), LoadResString(rc_ChildAgeOfEighteenAndAbove_FullTimeInstruction) },
        { QStringLiteral("TC.2000"), LoadResString(rc_ChildOverAgeOfEighteen_FullTimeDiplomaLevelOnwardsInMalaysia) },
        { QStringLiteral("TC.2500"), LoadResString(rc_ChildOverAgeOfEighteen_FullTimeDegreeLevelOnwardsOutsideMalaysia) },
        { QStringLiteral("TC.3000"), LoadResString(rc_DisabledChild) },
        { QStringLiteral("TC.3500"), LoadResString(rc_DisabledChildAndHigherEducation) },
    };
    // Calling an empty std::function would throw. The entries live only for this call, so a
    // callback that keeps one must copy it.
    if (callback)
        for (const TTaxDeductChild& c : categories)
            callback(c);
}

void TTaxDeductChild_Provider_2016::ForEach(const std::function<void(const TTaxDeductChild&)>& callback)
{
    const TTaxDeductChild categories[] = {
        { QStringLiteral("TC.1000"), LoadResString(rc_ChildUnderAgeOfEighteen) },
        { QStringLiteral("TC.1500"), LoadResString(rc_ChildAgeOfEighteenAndAbove_FullTimeInstruction) },
        { QStringLiteral("TC.2000"), LoadResString(rc_ChildAgeOfEighteenAndAbove_FullTimeDiplomaLevelOnwardsInMalaysia) },
        { QStringLiteral("TC.2500"), LoadResString(rc_ChildAgeOfEighteenAndAbove_FullTimeDegreeLevelOnwardsOutsideMalaysia) },
        { QStringLiteral("TC.3000"), LoadResString(rc_DisabledChild) },
        { QStringLiteral("TC.3500"), LoadResString(rc_DisabledChildAndHigherEducation) },
    };
    if (callback)
        for (const TTaxDeductChild& c : categories)
            callback(c);
}
