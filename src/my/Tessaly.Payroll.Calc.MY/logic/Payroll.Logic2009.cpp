/*
 * Works out the EPF, SOCSO, zakat, compensation and PCB figures of a run on the 2009 payroll and
 * turns them into pay-run rows. The loaders at the end come first: they put the earlier months'
 * and the month's earlier runs' figures on the payroll, where each step subtracts them from the
 * month's result. Visitors write their results into the payroll's own items, and later visitors
 * read them there. So the contribution rules must precede EPF and SOCSO, and EPF and zakat must
 * precede PCB. The sub-processors accept the visitors of their step and then append insert
 * statements built from the filled items.
 */
#include "Payroll.Logic2009.h"

#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.Common.h"
#include "Payroll.Core.MY.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.STD.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.ResStr.PayRun.h"
#include "Period.h"
#include "Payroll.MY2009.h"
#include "Payroll.MY.Trans.h"

using namespace PayrollLogic;

namespace {

// An item holds this run's value and, beside it, what the month's earlier runs booked. Setting the
// run's value leaves the to-date value alone, so value plus to-date is the month's figure once the
// run is computed.
Currency ToDateValueOf(const std::shared_ptr<IPI_ToDateContrib>& item)
{
    return item->GetToDateContrib()->GetValue();
}

// The run's same-year additional EPF remuneration, and its arrears.
Currency SameYearAdditionalEPF(const IMY_Payroll_2009Ptr& payroll, int payYear)
{
    return SumSignValue(TEnumerable_HasContrib_SameYear_EPF_Additional::New(payroll->GetPayrollItems(), payYear, true));
}

// These are handed out as items and not as a sum, because each arrear gets an EPF item of its own,
// tied to its payment by key.
IPayrollItemEnumerablePtr ArrearsOf(const IMY_Payroll_2009Ptr& payroll, int payYear)
{
    return TEnumerable_HasContrib_SameYear_EPF_Additional::New(payroll->GetPayrollItems(), payYear, false);
}

// AddEPFArrear appends, so both lists must be emptied before a visit computes them. Otherwise a
// second visit of the same payroll would book each arrear's EPF twice.
void ClearEPFArrears(const IMY_Payroll_2009Ptr& payroll)
{
    payroll->GetEPF_Employee_Bonus()->Clear();
    payroll->GetEPF_Employee_Director()->Clear();
}

} // namespace

namespace PayrollLogic {

// The comparison is exact and case-sensitive: any other text, a lower-case "a" or an empty setting
// included, counts as the employee's own rate.
bool IsAutomaticRate(const QString& setting)
{
    return setting == QLatin1StringView("A");
}

// Subtracts birth and pay month as year * 100 + month. Born March 1954 and paid in April 2009
// gives 200904 - 195403 = 5501, paid in March 2009 gives 5500. A test for more than 5500 therefore
// starts in the month after the 55th birthday's month, whatever the day. The last two digits are
// not a count of months: born December 1953 and paid in January 2009 gives 5589. Without a date of
// birth there is no count, and the callers then apply no age rule.
std::optional<int> AgeCount(const IPayrollPtr& payroll)
{
    const TDateTime dob = AttributeOf(payroll)->GetDOB();
    if (dob.IsNull())
        return std::nullopt;
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const QDate birth = dob.ToDate();
    return (frequency->GetPayrollYear() * 100 + frequency->GetPayrollMonth()) - (birth.year() * 100 + birth.month());
}

// Books the EPF of one arrear on the list of its kind, with the key of the payment it belongs to;
// the "EB" and "ED" rows are later keyed by it. An arrear that is neither a bonus nor a director's
// fee stops on the assertion. The caller must have cleared the lists.
void AddEPFArrear(const IMY_Payroll_2009Ptr& payroll, const IPayrollItemPtr& arrear, Currency epf)
{
    const bool bonus = Supports<IPI_Bonus>(arrear) != nullptr;
    TESSALY_ASSERT(bonus || Supports<IPI_Director>(arrear), "An EPF arrear is neither a bonus nor a director's fee");
    const int64_t key = IntfCast<IPI_Remuneration_Info>(arrear)->GetTransKey();
    if (bonus) {
        auto item = std::make_shared<TPI_EPF_Bonus>(epf);
        item->SetRefKey(key);
        payroll->GetEPF_Employee_Bonus()->Add(item);
    } else {
        auto item = std::make_shared<TPI_EPF_Director>(epf);
        item->SetRefKey(key);
        payroll->GetEPF_Employee_Director()->Add(item);
    }
}

// Balances over the month: the contribution on the earlier runs' and this run's remuneration
// together, less what the earlier runs booked. If the month so far calls for 330.00 and earlier
// runs took 110.00, this run books 220.00. The result can be negative when the earlier runs took
// more. The total comes from a calculator of its own, and the parts from a second one that carries
// a running sum. A rate that is neither a percentage nor a fixed amount leaves the EPF values as
// they were.
void EmployeeEPFWithBalancing(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const int year = frequency->GetPayrollYear();
    const IValuePtr rate = AttributeOf(payroll)->GetEmployeeEPFRate();
    ClearEPFArrears(my);
    if (auto percent = Supports<IValuePercent>(rate)) {
        const Currency total = TEPFCalculatorFactory::New(year, percent->GetValue())
                                   ->ValueOf(my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF());
        my->GetEPF_Employee()->SetValue(total - ToDateValueOf(my->GetEPF_Employee()));
        // The parts share one running sum, so they add up to the contribution
        // on the whole whatever bands the parts fall into.
        const IEPFCalculator_BalancePtr balance = TEPFCalculatorFactory::NewBalance(year, percent->GetValue());
        // The order of the calls on the balance matters: normal, then additional, then the arrears
        // one by one. What a call returns depends on the sum the earlier calls left, so another
        // order would move contribution from one part to another.
        const Currency normal = balance->ValueOf(my->GetToDate_RE_Normal_EPF()->GetValue() + my->GetRE_Normal_EPF());
        my->GetEPF_Employee_Normal()->SetValue(normal - ToDateValueOf(my->GetEPF_Employee_Normal()));
        const Currency additional = balance->ValueOf(my->GetToDate_RE_Additional_EPF()->GetValue() + SameYearAdditionalEPF(my, year));
        my->GetEPF_Employee_Additional()->SetValue(additional - ToDateValueOf(my->GetEPF_Employee_Additional()));
        // An arrear belongs to this run alone, so nothing of earlier runs is taken off its
        // contribution.
        for (const IPayrollItemPtr& arrear : Iterate(ArrearsOf(my, year)))
            AddEPFArrear(my, arrear, balance->ValueOf(arrear->GetValue()));
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        const Currency amount = fixed->GetValue();
        Currency q;
        // A month without positive EPF remuneration so far contributes nothing, even with a fixed
        // amount: q keeps its initial zero.
        if ((my->GetToDate_RE_EPF()->GetValue() + my->GetRE_EPF()).Sign() > 0) {
            q = ApplyPercent(frequency->GetUTDContrib()->GetValue(), amount);
            const Currency contributed = ToDateValueOf(my->GetEPF_Employee_Normal()) + ToDateValueOf(my->GetEPF_Employee_Additional());
            // Keeps the month within the fixed amount. With 300.00 fixed, a share of 50 percent
            // and 200.00 already contributed, 200.00 + 150.00 passes 300.00, so the run takes the
            // remaining 100.00. If the earlier runs took 320.00, the run gives 20.00 back.
            if (contributed + q > amount)
                q = amount - contributed;
        }
        my->GetEPF_Employee_Normal()->SetValue(q);
        my->GetEPF_Employee()->SetValue(q);
    }
}

} // namespace PayrollLogic

// ---- Employee EPF ----

void TVisitor_MY_Payroll_EmployeeEPF_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    EmployeeEPFWithBalancing(payroll);
}

// Looks at this run alone: no to-date figure is added or subtracted. The parts still go through
// one fresh balance in the order normal, additional, arrears. A fixed amount is taken whole,
// without the percentage, the cap or the test for remuneration that balancing has, so two such
// runs in a month deduct it twice.
void TVisitor_MY_Payroll_EmployeeEPF_2009_Without_Balancing::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const int year = FrequencyItemOf(payroll)->GetPayrollYear();
    const IValuePtr rate = AttributeOf(payroll)->GetEmployeeEPFRate();
    ClearEPFArrears(my);
    if (auto percent = Supports<IValuePercent>(rate)) {
        my->GetEPF_Employee()->SetValue(TEPFCalculatorFactory::New(year, percent->GetValue())->ValueOf(my->GetRE_EPF()));
        const IEPFCalculator_BalancePtr balance = TEPFCalculatorFactory::NewBalance(year, percent->GetValue());
        my->GetEPF_Employee_Normal()->SetValue(balance->ValueOf(my->GetRE_Normal_EPF()));
        my->GetEPF_Employee_Additional()->SetValue(balance->ValueOf(SameYearAdditionalEPF(my, year)));
        for (const IPayrollItemPtr& arrear : Iterate(ArrearsOf(my, year)))
            AddEPFArrear(my, arrear, balance->ValueOf(arrear->GetValue()));
    } else if (auto fixed = Supports<IValueCurrency>(rate)) {
        my->GetEPF_Employee_Normal()->SetValue(fixed->GetValue());
        my->GetEPF_Employee()->SetValue(fixed->GetValue());
    }
}

// Option 1 balances over the month, option 2 does not. Any other option raises an error, so a
// wrong setting stops the run and does not fall back to one of the two.
IVisitor_PayrollPtr TVisitor_MY_Payroll_EmployeeEPF_2009_Factory::New(int aEPFOption)
{
    switch (aEPFOption) {
    case 1:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2009>();
    case 2:
        return std::make_shared<TVisitor_MY_Payroll_EmployeeEPF_2009_Without_Balancing>();
    default:
        RaiseEPFOptionNotSupported(aEPFOption);
    }
}

void TVisitor_MY_Payroll_EPF_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    // One option serves both visitors, so the employee's and the employer's EPF of a run are
    // computed on the same basis.
    const int option = FrequencyItemOf(payroll)->GetEPFOption();
    payroll->Accept(TVisitor_MY_Payroll_EmployeeEPF_2009_Factory::New(option));
    payroll->Accept(TVisitor_MY_Payroll_EmployerEPF_Factory::New(option));
}

// ---- Rates and SOCSO ----

void TVisitor_MY_Payroll_EPFRate_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    // Both rates are set afresh before the age rule touches them. Halving changes the rate held by
    // the attribute, so without this a second visit would halve an already halved rate.
    TVisitor_MY_Payroll_EPFRate_2008::SetRates(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const std::optional<int> age = AgeCount(payroll);
    // Without a date of birth, or with a public sector pension, the rates stay as just set.
    if (!age || attribute->GetPensionPublicSector())
        return;
    if (*age > 5500) {
        // Employee and employer are tested separately: a rate is halved only if its own setting is
        // "A". An employee with an own rate of 8 percent keeps it past 55, while the employer's
        // automatic rate is still halved.
        if (IsAutomaticRate(attribute->GetDefaultEmployeeEPFRate()))
            DivideEPFRateByTwo(attribute->GetEmployeeEPFRate());
        if (IsAutomaticRate(attribute->GetDefaultEmployerEPFRate()))
            DivideEPFRateByTwo(attribute->GetEmployerEPFRate());
    }
}

void TVisitor_MY_Payroll_SOCSO_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EmployeeSOCSO>(), std::make_shared<TVisitor_MY_Payroll_EmployerSOCSO>() });
}

// Moves an employee past 55 from category 1 to category 2 on the attribute itself. Other
// categories and employees without a date of birth stay unchanged, and a second visit finds
// category 2 and does nothing.
void TVisitor_MY_Payroll_Employee_Age55_SOCSO_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    const std::optional<int> age = AgeCount(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    if (age && *age > 5500 && attribute->GetSOCSOCategory() == 1)
        attribute->SetSOCSOCategory(2);
}

// Both visitors change the employee's attribute and compute no contribution. They have to be
// accepted before the EPF and SOCSO steps, which would otherwise work with the settings from
// before the age rules.
void TVisitor_MY_Payroll_Contribution_Rules_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    AcceptAll(payroll, { std::make_shared<TVisitor_MY_Payroll_EPFRate_2009>(), std::make_shared<TVisitor_MY_Payroll_Employee_Age55_SOCSO_2009>() });
}

// ---- Zakat and compensation ----

void TVisitor_MY_Payroll_Zakat_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    // The result is this run's zakat only. The earlier runs' part stays in the item's to-date
    // value, and MonthZakat adds the two for the PCB.
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IPayrollItemsPtr items = my->GetPayrollItems();
    // Reliefs are deductions: their signed sum turned positive.
    Currency total = items->SumOf(TEnumerator_SumSignValue_PICode::Enumerable(items, TIntfId::Of<IPI_Tax_Deduction>(), QStringLiteral("ZAKAT")))
        * TPI_Deduction::GetSign();
    // Zakat can also come from items that carry the zakat contribution. Their plain value is
    // added, with no sign turned.
    for (const IPayrollItemPtr& item : Iterate(TEnumerator_HasContrib_Zakat::Enumerable(items)))
        total += item->GetValue();
    my->GetZakat()->SetValue(total);
}

// Splits the month's compensation into an exempt and a taxable part. Suppose 10,000 is exempt per
// year of service: 5 years give 50,000, and with 20,000 exempted in the year so far 30,000 is
// left. A compensation of 45,000 is then 30,000 exempt and 15,000 taxable. If the month's earlier
// runs already exempted 12,000, this run books 18,000.
void TVisitor_MY_Payroll_Compensation::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    // Years of service can't be counted without a join date, so both parts keep the values they
    // had.
    if (attribute->GetJoinDate().IsNull())
        return;
    TServiceYear service(attribute->GetJoinDate(), attribute->GetResignDate());
    // Service is counted up to the end of the run's calculation period, not today's date, so
    // computing an old run again gives the same years.
    service.SetCurrentDate(FrequencyItemOf(payroll)->GetCalcDateTo());
    const int year = FrequencyItemOf(payroll)->GetPayrollYear();
    const auto sameYear = [year](const IPayrollItemsPtr& items) {
        return SumSignValue(TEnumerable_HasContrib_SameYear_PCB_Additional::New(items->Find<IPI_Compensation>(), year, true));
    };
    // The earlier runs' compensation must be counted in, because their exempt and taxable parts
    // are taken off below. This relies on the remuneration loader having restored the pay year of
    // those items, which the same-year filter goes by.
    const Currency compensation = sameYear(my->GetPayrollItems()) + sameYear(my->GetToDate_Remuneration());
    // The year's earlier exemptions can exceed what the service allows. The limit is then 0 and
    // the whole compensation is taxable; a negative limit would make the exempt part negative and
    // tax more than was paid.
    Currency limit = FExemptionPerYearService * service.FYear - my->GetYTD_Tax_Exempted_Compensation()->GetValue();
    if (limit.Sign() < 0)
        limit = Currency();
    const Currency exempt = compensation >= limit ? limit : compensation;
    const Currency taxable = compensation - exempt;
    const IPI_Tax_Exempted_CompensationPtr exemptItem = my->GetTax_Exempted_Compensation();
    // The two parts keep their to-date figures in different places: the exempt one in its own
    // item, the taxable one in a separate value of the payroll. Both are month totals less the
    // earlier runs.
    exemptItem->SetValue(exempt - exemptItem->GetToDateContrib()->GetValue());
    my->GetTaxable_Compensation()->SetValue(taxable - my->GetToDate_Taxable_Compensation()->GetValue());
}

// ---- PCB ----

namespace {

IMY_PayrollInfoPtr PayrollInfoOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollInfo>(payroll->GetPayrollInfo());
}

// The run's share of a monthly amount: its up-to-date contribution percentage.
Currency ShareOf(const IPayrollPtr& payroll, Currency amount)
{
    return ApplyPercent(FrequencyItemOf(payroll)->GetUTDContrib()->GetValue(), amount);
}

// The month's actual normal remuneration for PCB and for EPF: the earlier
// runs' and this run's.
Currency MonthNormalPCB(const IMY_Payroll_2009Ptr& my)
{
    return my->GetToDate_RE_Normal_PCB()->GetValue() + my->GetRE_Normal_PCB();
}

Currency MonthNormalEPF(const IMY_Payroll_2009Ptr& my)
{
    return my->GetToDate_RE_Normal_EPF()->GetValue() + my->GetRE_Normal_EPF();
}

// The EPF the PCB formula deducts: worked out on the EPF base at the
// employee's rate, or what the month's runs contributed on normal
// remuneration.
Currency EPFOfMonth(const IMY_Payroll_2009Ptr& my, bool calcEPF, Currency epfBase)
{
    // Working the EPF out needs just the base and the rate. The other way reads the EPF items, so
    // the EPF step must have visited the payroll before.
    if (calcEPF)
        return TMY_Payroll::CalcEPFValue(FrequencyItemOf(my)->GetPayrollYear(), AttributeOf(my)->GetEmployeeEPFRate(), epfBase,
            TValuePercent::New(100_cur));
    return my->GetEPF_Employee_Normal()->GetValue() + ToDateValueOf(my->GetEPF_Employee_Normal());
}

// The month's additional remuneration for PCB without the exempt part of a
// compensation, and the EPF on it.
Currency MonthAdditionalPCB(const IMY_Payroll_2009Ptr& my)
{
    return my->GetToDate_RE_Additional_PCB()->GetValue() + my->GetRE_Additional_PCB() - my->GetTotal_Tax_Exempted_Compensation();
}

Currency MonthAdditionalEPF(const IMY_Payroll_2009Ptr& my)
{
    return my->GetEPF_Employee_Additional()->GetValue() + ToDateValueOf(my->GetEPF_Employee_Additional());
}

Currency MonthZakat(const IMY_Payroll_2009Ptr& my)
{
    return my->GetZakat()->GetValue() + ToDateValueOf(my->GetZakat());
}

// The earlier months' zakat, with their levy or without.
Currency EarlierZakat(const IMY_Payroll_2009Ptr& my, bool withLevy)
{
    // The loaders keep the earlier months' levy in a list apart from the zakat, so a rule can
    // count it in or leave it out here.
    return my->GetYTD_Zakat()->GetValue() + (withLevy ? my->GetYTD_Tax_Deduction_Levy()->TotalValue() : Currency());
}

Currency EarlierPCB(const IMY_Payroll_2009Ptr& my)
{
    return my->GetYTD_PCB_Normal()->GetValue() + my->GetYTD_PCB_Additional()->GetValue();
}

// The month's levy: this run's tax deductions of the code (deductions are
// signed negative; the sign turns them back) and the earlier runs' levy.
Currency MonthLevy(const IMY_Payroll_2009Ptr& my, const QString& code)
{
    const IPayrollItemsPtr items = my->GetPayrollItems();
    return items->SumOf(TEnumerator_SumSignValue_PICode::Enumerable(items, TIntfId::Of<IPI_Tax_Deduction>(), code)) * TPI_Tax_Deduction::GetSign()
        + my->GetCurrentMonth_Prev_Tax_Deduction_Levy()->TotalValue();
}

// The worksheet kept on the payroll, with the employee's tax category and
// child counts.
void KeepSTDInfo(const IMY_Payroll_2009Ptr& my, const IXMLStdTypePtr& info)
{
    const IMY_PayrollAttributePtr attribute = AttributeOf(my);
    info->Set_Taxcategory(attribute->GetTaxCategory());
    TVisitor_MY_Payroll_PCB::SetSTDInfo_TaxChild(info, attribute->GetQualifyChildren());
    my->SetSTDInfo(info);
}

// Clears the run's own values and leaves the to-date ones. A run whose net PCB is not positive
// writes nothing afterwards, and would otherwise keep the result of an earlier visit.
void ResetPCB(const IMY_Payroll_2009Ptr& my)
{
    my->GetPCB_Normal()->SetValue(Currency());
    my->GetPCB_Additional()->SetValue(Currency());
}

// The month-end settlement of the PCB items: the month's net PCB less what
// the earlier runs took, the month-end adjustment with the normal PCB unless
// that is 0; a month without PCB gives back what the earlier runs took; a
// negative net PCB leaves both items at 0. The adjustment rounds the month's
// amounts as the worksheet holds them (a non-resident's to the fraction of a
// sen), so it is added before the item cuts its value to the sen: once cut,
// 4,760.259 + 0.041 would be charged 4,760.29 instead of 4,760.30. The cuts
// still drop the fractions of both parts, which together make up a whole sen
// when they are not both 0; the additional PCB takes the rest of the month's
// net, so the month is charged its rounded net (21,636.4416 is charged
// 21,636.44 and 175,088.2084 is charged 175,088.21, 196,724.65 in all).
void SettleMonthPCB(const IMY_Payroll_2009Ptr& my, const IXMLStdTypePtr& info)
{
    const IPI_PCB_NormalPtr normal = my->GetPCB_Normal();
    const IPI_PCB_AdditionalPtr additional = my->GetPCB_Additional();
    const int net = info->Get_Stdnet().Sign();
    if (net > 0) {
        // Suppose the net is 500.00, of which 300.00 is normal, and the earlier runs took 100.00
        // normal and 50.00 additional. Then monthDue is 350.00 and normalDue 200.00; without an
        // adjustment the normal item gets 200.00 and the additional one the remaining 150.00.
        const Currency monthDue = info->Get_Stdnet() - ToDateValueOf(normal) - ToDateValueOf(additional);
        const Currency normalDue = info->Get_Stdnormalnet() - ToDateValueOf(normal);
        normal->SetValue(normalDue);
        // The item is set once without the adjustment just to see whether anything is left after
        // its cut to the sen: 0.004 becomes 0 and gets no adjustment. The second call starts again
        // from the uncut normalDue.
        if (!normal->GetValue().IsZero())
            normal->SetValue(normalDue + info->Get_Stdadjustment());
        additional->SetValue(monthDue - normal->GetValue());
    } else if (net == 0) {
        // Net PCB of exactly 0: if the earlier runs took 80.00 normal and 20.00 additional, this
        // run books -80.00 and -20.00, and the month ends at 0.
        normal->SetValue(-ToDateValueOf(normal));
        additional->SetValue(-ToDateValueOf(additional));
    }
}

// A run without a share of the month (percentage 0) that pays additional
// PCB: the month's zakat is set against it and the normal PCB is left to
// the month's other runs.
void ZakatAgainstAdditional(const IMY_Payroll_2009Ptr& my, const IXMLStdTypePtr& info)
{
    const IPI_PCB_AdditionalPtr additional = my->GetPCB_Additional();
    // All three conditions must hold. With percentage 0, zakat of 120.00 and additional PCB of
    // 500.00, the run books 380.00 additional and no normal PCB.
    if (FrequencyItemOf(my)->GetUTDContrib()->GetValue().IsZero() && info->Get_Zakat().Sign() > 0 && additional->GetValue().Sign() > 0) {
        my->GetPCB_Normal()->SetValue(Currency());
        additional->SetValue(additional->GetValue() - info->Get_Zakat());
    }
}

// A run's tax-exempt allowance: its share of the month's, capped; the
// month-end run settles the month.
void SetTaxExemptAllowance(const IMY_Payroll_2009Ptr& my, const IXMLStdTypePtr& info, bool isMonthEnd)
{
    // The month-end run takes the month's allowance less what the earlier runs booked, so it also
    // evens out their rounding and can be negative. The other runs take a share, for which
    // CalcValue gets the month's figure, the share and the to-date value.
    const IPI_Tax_Exempted_AllowancePtr item = my->GetTax_Exempted_Allowance();
    const Currency month = info->Get_Taxexemptedallowance();
    if (isMonthEnd)
        item->SetValue(month - ToDateValueOf(item));
    else
        item->SetValue(TVisitor_MY_Payroll_PCB::CalcValue(month, ShareOf(my, month), ToDateValueOf(item)));
}

// The benefits in kind of a list that enter the normal PCB base, by code.
void AddBenefits(const ITaxItemsPtr& list, const IPayrollItemsPtr& items)
{
    // An item without a code can't be entered and is the interface-cast error. The list is added
    // to, so the earlier runs' and this run's benefits can go into the same one.
    for (const IPayrollItemPtr& item : Iterate(TEnumerator_HasContrib_PCB_Normal::Enumerable(items->Find<IPI_Tax_Benefit>())))
        list->Add(IntfCast<IPICode>(item)->GetCode(), item->GetValue());
}

void AddTaxCodes(const ITaxItemsPtr& list, const IEnumerablePtr<IPI_AllowancePtr>& allowances)
{
    for (const IPI_AllowancePtr& allowance : Iterate(allowances))
        list->Add(allowance->GetTaxCode(), allowance->GetValue());
}

} // namespace

namespace PayrollLogic {

void RaiseSTDMethodNotSupported(TSTD2009 method)
{
    RaiseResString(rc_STDMethodIsNotSupported, { int(method) });
}

// Returns nullptr for a method that is neither of the two schedule methods. That is no error here:
// the year's factory then tries the methods of its own and raises if none fits.
IVisitor_PayrollPtr NewScheduleVisitor(TSTD2009 method, bool isMonthEnd, bool calcEPF)
{
    switch (method) {
    case std_TableFormula:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_STD_Table_Formula, TVisitor_MY_Payroll_PCB_STD_Table_Formula_MonthEnd>(isMonthEnd, calcEPF);
    case std_Formula:
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_STD_Formula, TVisitor_MY_Payroll_PCB_STD_Formula_MonthEnd>(isMonthEnd, calcEPF);
    default:
        return nullptr;
    }
}

void SplitCompensation(const IPayrollPtr& payroll)
{
    // The exemption per year of service belongs to the tax parameters of the pay year, so it is
    // looked up by the run's year and handed to the visitor.
    const int year = FrequencyItemOf(payroll)->GetPayrollYear();
    const Currency exemption = NewPayrollProcessorFactory_MY(year)->NewTaxParams()->GetCompensationExemption();
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_Compensation>(exemption));
}

// Chooses the month's base (actual at month end, estimated before it), gathers reliefs,
// allowances, levy and the earlier figures, and has the rule's calculator make the month's
// worksheet. The run's items are then the worksheet's amounts less what earlier runs took. The
// rule carries what differs between the users of this method: the calculator, the levy code and
// the treatment of earlier levy and zakat.
void ComputerisedPCB(const IPayrollPtr& payroll, bool calcEPF, bool isMonthEnd, const TPCBComputerisedRule& rule)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollInfoPtr info = PayrollInfoOf(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    const int year = frequency->GetPayrollYear();

    Currency pcbBase, epfBase;
    // The month-end run ignores any estimate kept on the payroll info and goes by the remuneration
    // actually paid in the month.
    if (isMonthEnd) {
        pcbBase = MonthNormalPCB(my);
        epfBase = MonthNormalEPF(my);
    } else if (info->GetRE_Normal_PCB().IsZero() && info->GetRE_Normal_EPF().IsZero()) {
        // The first visit fixes the estimate for every later visit of the
        // payroll.
        TVisitor_MY_Payroll_PCB::GetEstimatedValue(attribute, pcbBase, epfBase);
        // Later visits read these two figures back, so a change to wages or fixed items in between
        // does not move the base. Two zeros count as no estimate yet, and it is then worked out
        // again.
        info->SetRE_Normal_EPF(epfBase);
        info->SetRE_Normal_PCB(pcbBase);
    } else {
        pcbBase = info->GetRE_Normal_PCB();
        epfBase = info->GetRE_Normal_EPF();
    }
    const Currency epf = EPFOfMonth(my, calcEPF, epfBase);
    if (isMonthEnd) {
        // Overwrites what the info held, so that after the month-end run it shows the actual bases
        // the PCB was computed on.
        info->SetRE_Normal_EPF(epfBase);
        info->SetRE_Normal_PCB(pcbBase);
    }
    // Must come before the worksheet is calculated: MonthAdditionalPCB takes off the exempt part
    // of the compensation, which this call sets.
    SplitCompensation(payroll);

    const ITaxItemsPtr benefits = TTaxItems::New();
    // At month end the benefits of the whole month are listed, the earlier runs' first. For other
    // runs the list stays empty.
    if (isMonthEnd) {
        AddBenefits(benefits, my->GetToDate_Remuneration());
        AddBenefits(benefits, my->GetPayrollItems());
    }
    const ITaxItemsPtr earlierReliefs = TTaxItems::New();
    // Two relief lists are kept apart: one for the earlier months of the year, and one for this
    // month, which joins the earlier runs' deductions with this run's.
    earlierReliefs->Add({ my->GetYTD_Tax_Deduction() });
    const ITaxItemsPtr reliefs = TTaxItems::New();
    reliefs->Add({ my->GetCurrentMonth_Prev_Tax_Deduction() });
    const QString levyCode = rule.LevyCode ? QString::fromLatin1(rule.LevyCode) : QString();
    const IPayrollItemsPtr deductions = my->GetPayrollItems()->Find<IPI_Tax_Deduction>();
    for (int i = 0; i < deductions->Count(); ++i) {
        const IPayrollItemPtr item = deductions->GetItem(i);
        const QString code = IntfCast<IPICode>(item)->GetCode();
        // Zakat and levies reach the calculator apart, never as reliefs.
        if (code.compare(QLatin1StringView("ZAKAT"), Qt::CaseInsensitive) == 0 || code.compare(QLatin1StringView("LEVY"), Qt::CaseInsensitive) == 0
            || (!levyCode.isEmpty() && code.compare(levyCode, Qt::CaseInsensitive) == 0))
            continue;
        // The plain value is used, not the signed one: a relief enters the list as a positive
        // amount although it is a deduction of the pay.
        reliefs->Add(code, item->GetValue());
    }
    const ITaxItemsPtr normalAllowances = TTaxItems::New();
    const ITaxItemsPtr additionalAllowances = TTaxItems::New();
    TVisitor_MY_Payroll_PCB_2009::CollectAllowanceTaxCodes(payroll, normalAllowances, additionalAllowances);
    // A rule without a levy code passes a levy of 0.
    const Currency levy = levyCode.isEmpty() ? Currency() : MonthLevy(my, levyCode);

    const QString category = attribute->GetTaxCategory();
    // The earlier remuneration goes in without its exempt part, as this month's additional
    // remuneration does. The year's exempted figure covers allowances and compensation alike,
    // since the loader adds both to it. The additional EPF is read from the EPF item whatever
    // calcEPF says, so the EPF step must have run.
    const IXMLStdTypePtr sheet = rule.NewCalculator(year)->Calculate(frequency->GetPayrollMonth(), attribute->GetMaritalStatus(),
        TMYTaxCategory(TPCBCategory::TaxCategoryOf(category)), attribute->GetDisabled(), attribute->GetSpouseDisabled(),
        TPCBCategory::ChildrenOf(category),
        my->GetYTD_Remuneration_Normal()->GetValue() + my->GetYTD_Remuneration_Additional()->GetValue() - my->GetYTD_Tax_Exempted()->GetValue(),
        my->GetYTD_EPF_Normal()->GetValue() + my->GetYTD_EPF_Additional()->GetValue(), pcbBase, epf, benefits, MonthAdditionalPCB(my),
        MonthAdditionalEPF(my), my->GetYTD_Allowance_TaxCode(), normalAllowances, additionalAllowances, earlierReliefs, reliefs,
        EarlierZakat(my, rule.EarlierLevy), EarlierPCB(my), MonthZakat(my), levy, Currency());
    KeepSTDInfo(my, sheet);

    ResetPCB(my);
    if (isMonthEnd) {
        SettleMonthPCB(my, sheet);
    } else if (sheet->Get_Stdnet().Sign() > 0) {
        const Currency net = sheet->Get_Stdnormalnet();
        // The run's share of the month's deduction, to the nearest sen: the
        // month end takes the rest.
        const Currency share = Exact(ShareOf(my, net)).Round(2, TRoundingMode::HalfAwayFromZero).ToCurrency();
        // Rounding can lift the share above the net itself: a net of 100.0050 at 100 percent
        // rounds to 100.01. The smaller of the two is passed on, so the run does not take more
        // than the month's net.
        my->GetPCB_Normal()->SetValue(TVisitor_MY_Payroll_PCB::CalcValue(net, std::min(share, net), ToDateValueOf(my->GetPCB_Normal())));
        // Additional PCB is not spread by the percentage. A run takes all that is due so far:
        // 800.00 for the month less 300.00 from earlier runs books 500.00.
        my->GetPCB_Additional()->SetValue(sheet->Get_Stdadditional() - ToDateValueOf(my->GetPCB_Additional()));
        if (rule.ZakatAgainstAdditional)
            ZakatAgainstAdditional(my, sheet);
    }
    // Done whatever the net PCB is, since an allowance can be exempt in a month that has no PCB to
    // pay.
    SetTaxExemptAllowance(my, sheet, isMonthEnd);
}

// The same course as the computerised method with less to gather: no EPF, reliefs, benefits in
// kind or zakat enter the calculation. The estimate is made anew on each visit that is not the
// month end, and is not kept on the payroll info.
void NonResidentPCB(const IPayrollPtr& payroll, bool isMonthEnd, const TPCBNonResidentRule& rule)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);

    Currency pcbBase;
    if (isMonthEnd) {
        pcbBase = MonthNormalPCB(my);
    } else {
        Currency epfBase;
        // The estimate yields both bases; the EPF one is dropped, as this calculation deducts no
        // EPF.
        TVisitor_MY_Payroll_PCB::GetEstimatedValue(attribute, pcbBase, epfBase);
    }
    SplitCompensation(payroll);
    const ITaxItemsPtr normalAllowances = TTaxItems::New();
    const ITaxItemsPtr additionalAllowances = TTaxItems::New();
    TVisitor_MY_Payroll_PCB_2009::CollectAllowanceTaxCodes(payroll, normalAllowances, additionalAllowances);
    const Currency levy = rule.Levy ? MonthLevy(my, QStringLiteral("LEVY")) : Currency();
    // Filled by the calculator through its last argument.
    IXMLStdTypePtr sheet;
    TMY_STDCalculator_Factory::NewNonResident(frequency->GetPayrollYear())
        ->Calculate(frequency->GetPayrollMonth(), my->GetYTD_Allowance_TaxCode(), pcbBase, MonthAdditionalPCB(my), levy, normalAllowances, nullptr, sheet);
    KeepSTDInfo(my, sheet);

    ResetPCB(my);
    if (isMonthEnd) {
        SettleMonthPCB(my, sheet);
    } else if (sheet->Get_Stdnet().Sign() > 0) {
        const Currency net = sheet->Get_Stdnormalnet();
        // The share goes to CalcValue as it is, without the rounding to the sen that the
        // computerised method does first.
        my->GetPCB_Normal()->SetValue(TVisitor_MY_Payroll_PCB::CalcValue(net, ShareOf(my, net), ToDateValueOf(my->GetPCB_Normal())));
        my->GetPCB_Additional()->SetValue(sheet->Get_Stdadditional() - ToDateValueOf(my->GetPCB_Additional()));
        if (rule.ZakatAgainstAdditional)
            ZakatAgainstAdditional(my, sheet);
    }
    SetTaxExemptAllowance(my, sheet, isMonthEnd);
}

} // namespace PayrollLogic

// Adds to the two lists without clearing them, so the caller passes new ones. At month end the
// allowances are the earlier runs' and this run's, matching the actual base. Before it they are
// the fixed allowances, matching the estimated base.
void TVisitor_MY_Payroll_PCB_2009::CollectAllowanceTaxCodes(const IPayrollPtr& payroll, const ITaxItemsPtr& normal, const ITaxItemsPtr& additional)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(payroll);
    // With this attribute set, all the allowances gathered go into the normal list and the
    // additional list gets nothing. The earlier runs' two lists are merged in the same way, so
    // that one month is not treated in two ways.
    const bool everyAllowanceNormal = TProcessAttribute(frequency->GetAttr()).FBug5434;
    IPayrollItemsPtr source;
    if (frequency->GetIsMonthEnd()) {
        source = my->GetPayrollItems();
        if (everyAllowanceNormal) {
            normal->Add({ my->GetCurrentMonth_Prev_Allowance_TaxCode_Normal(), my->GetCurrentMonth_Prev_Allowance_TaxCode_Additional() });
        } else {
            normal->Add({ my->GetCurrentMonth_Prev_Allowance_TaxCode_Normal() });
            additional->Add({ my->GetCurrentMonth_Prev_Allowance_TaxCode_Additional() });
        }
    } else {
        // The fixed allowances stand for the month's.
        source = AttributeOf(payroll)->GetFixedAllowance();
    }
    if (everyAllowanceNormal) {
        AddTaxCodes(normal, TEnumerator_Allowance_TaxCode_Bug5434::Enumerable(source));
    } else {
        AddTaxCodes(normal, TEnumerator_Allowance_TaxCode_Normal::Enumerable(source));
        AddTaxCodes(additional, TEnumerator_Allowance_TaxCode_Additional::Enumerable(source));
    }
}

// ---- The schedule and formula methods ----

namespace {

// The schedule calculator of the pay year on the month's figures.
IXMLStdTypePtr ScheduleSTDInfo(const IMY_Payroll_2009Ptr& my, Currency pcb, Currency epf, bool tableFormula)
{
    const IMY_PayrollAttributePtr attribute = AttributeOf(my);
    const IMY_PayrollFrequencyItemPtr frequency = FrequencyItemOf(my);
    const ISTDScheduleCalculatorPtr calculator = TMY_STDCalculator_Factory::NewSchedule(frequency->GetPayrollYear());
    const QString category = attribute->GetTaxCategory();
    // Both calculations take the same arguments, so a member pointer picks one and the long
    // argument list is written once. Unlike the computerised method, the earlier normal and
    // additional figures go in separately, and the earlier zakat includes the levy.
    const auto calculate = tableFormula ? &ISTDScheduleCalculator::CalcTableFormula : &ISTDScheduleCalculator::CalcFormula;
    return ((*calculator).*calculate)(frequency->GetPayrollMonth(), attribute->GetMaritalStatus(), TMYTaxCategory(TPCBCategory::TaxCategoryOf(category)),
        attribute->GetDisabled(), attribute->GetSpouseDisabled(), TPCBCategory::ChildrenOf(category), my->GetYTD_Remuneration_Normal()->GetValue(),
        my->GetYTD_EPF_Normal()->GetValue(), pcb, epf, my->GetYTD_Remuneration_Additional()->GetValue(), my->GetYTD_EPF_Additional()->GetValue(),
        MonthAdditionalPCB(my), MonthAdditionalEPF(my), EarlierZakat(my, true), EarlierPCB(my), MonthZakat(my),
        MonthLevy(my, QStringLiteral("LEVY")));
}

} // namespace

// The common course of the two schedule methods for a run before the month end; the derived class
// supplies the worksheet through CalculateSTDInfo. The base is the estimate from the attribute,
// worked out on each visit.
void TVisitor_MY_Payroll_PCB_STD::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    Currency pcbBase, epfBase;
    GetEstimatedValue(AttributeOf(payroll), pcbBase, epfBase);
    const Currency epf = EPFOfMonth(my, FCalcEPF, epfBase);
    SplitCompensation(payroll);
    const IXMLStdTypePtr sheet = CalculateSTDInfo(my, pcbBase, epf);
    ResetPCB(my);
    if (sheet->Get_Stdnet().Sign() > 0) {
        // The share is not capped: a run after runs that took more than the
        // month's net PCB gives the excess back.
        my->GetPCB_Normal()->SetValue(ShareOf(my, sheet->Get_Stdnormalnet()) - ToDateValueOf(my->GetPCB_Normal()));
        my->GetPCB_Additional()->SetValue(sheet->Get_Stdadditional() - ToDateValueOf(my->GetPCB_Additional()));
    }
    KeepSTDInfo(my, sheet);
}

IXMLStdTypePtr TVisitor_MY_Payroll_PCB_STD_Table_Formula::CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf)
{
    return ScheduleSTDInfo(payroll, pcb, epf, true);
}

IXMLStdTypePtr TVisitor_MY_Payroll_PCB_STD_Formula::CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf)
{
    return ScheduleSTDInfo(payroll, pcb, epf, false);
}

// The month-end counterpart works on the actual remuneration of the month and leaves the split
// into normal and additional PCB, refunds included, to SettleMonthPCB.
void TVisitor_MY_Payroll_PCB_STD_MonthEnd::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const Currency pcbBase = MonthNormalPCB(my);
    const Currency epf = EPFOfMonth(my, FCalcEPF, MonthNormalEPF(my));
    SplitCompensation(payroll);
    ResetPCB(my);
    const IXMLStdTypePtr sheet = CalculateSTDInfo(my, pcbBase, epf);
    SettleMonthPCB(my, sheet);
    KeepSTDInfo(my, sheet);
}

IXMLStdTypePtr TVisitor_MY_Payroll_PCB_STD_Table_Formula_MonthEnd::CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf)
{
    return ScheduleSTDInfo(payroll, pcb, epf, true);
}

IXMLStdTypePtr TVisitor_MY_Payroll_PCB_STD_Formula_MonthEnd::CalculateSTDInfo(const IMY_Payroll_2009Ptr& payroll, Currency pcb, Currency epf)
{
    return ScheduleSTDInfo(payroll, pcb, epf, false);
}

// ---- The computerised method and non-residents of 2009 ----

const TPCBComputerisedRule PayrollLogic::Computerised2009 { &TMY_STDCalculator_Factory::NewComputerised, "LEVY", true, false };
const TPCBNonResidentRule PayrollLogic::NonResident2009 { true, false };

// Residence is decided first, so the method setting of a non-resident has no effect. For a
// resident the schedule methods are tried, then the computerised one; a method that fits none
// raises an error.
IVisitor_PayrollPtr TPayroll_PCB_Visitor_Factory_2009::New(TSTD2009 aSTD2009, bool aResident, bool aIsMonthEnd, bool aCalcEPF)
{
    if (!aResident)
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_Non_Resident, TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd>(aIsMonthEnd, aCalcEPF);
    if (IVisitor_PayrollPtr schedule = NewScheduleVisitor(aSTD2009, aIsMonthEnd, aCalcEPF))
        return schedule;
    if (aSTD2009 == std_Computerized)
        return NewPCBVisitor<TVisitor_MY_Payroll_PCB_Computerized, TVisitor_MY_Payroll_PCB_Computerized_MonthEnd>(aIsMonthEnd, aCalcEPF);
    RaiseSTDMethodNotSupported(aSTD2009);
}

// ---- Pay-run rows ----

void PayrollLogic::AppendPCBPostings(int64_t prKey, const IPayrollPtr& payroll, const ISQLClausesPtr& pa,
    const ISQLClausesPtr& tx, const ISQLClausesPtr& xc, const ISQLClausesPtr& rc)
{
    // The amounts come from the payroll's items, so the PCB visitors must have been accepted
    // before. The type codes are those LoadInfo_ToDateContrib_2009 recognises, so a code changed
    // here must be changed there too.
    pa->Add(TPayroll_Postings_2009::GetInsertSQL(QStringLiteral("PA"), prKey, payroll));
    tx->Add(TPayroll_Postings_2009::GetInsertSQL(QStringLiteral("TX"), prKey, payroll));
    xc->Add(TPayroll_Postings_2009::GetInsertSQL(QStringLiteral("XC"), prKey, payroll));
    rc->Add(TPayroll_Postings_2009::GetInsertSQL(QStringLiteral("RC"), prKey, payroll));
}

TPayroll_Sub_Processor_EPF_2009::TPayroll_Sub_Processor_EPF_2009(int64_t aPRKey, ISQLClausesPtr aEPF_SQLs,
    ISQLClausesPtr aEW_SQLs, ISQLClausesPtr aEA_SQLs, ISQLClausesPtr aEB_SQLs, ISQLClausesPtr aED_SQLs)
    : FPRKey(aPRKey)
    , FEPF_SQLs(std::move(aEPF_SQLs))
    , FEW_SQLs(std::move(aEW_SQLs))
    , FEA_SQLs(std::move(aEA_SQLs))
    , FEB_SQLs(std::move(aEB_SQLs))
    , FED_SQLs(std::move(aED_SQLs))
{
}

IVisitor_PayrollPtr TPayroll_Sub_Processor_EPF_2009::NewEPFVisitor() const
{
    return std::make_shared<TVisitor_MY_Payroll_EPF_2009>();
}

void TPayroll_Sub_Processor_EPF_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    // The visitor has to run before any row is appended, because the rows are built from the items
    // it fills.
    payroll->Accept(NewEPFVisitor());
    AppendEPFRows(payroll, FEPF_SQLs);
    FEW_SQLs->Add(TPayroll_Postings_2009::GetInsertSQL(QStringLiteral("EW"), FPRKey, payroll));
    FEA_SQLs->Add(TPayroll_Postings_2009::GetInsertSQL(QStringLiteral("EA"), FPRKey, payroll));
    // The lists for arrears are optional: with a null list the arrears are still computed on the
    // payroll, but no rows are written for them.
    if (FEB_SQLs)
        AppendRefKeyRows(FPRKey, payroll, IntfCast<IMY_Payroll_2009>(payroll)->GetEPF_Employee_Bonus(), "EB", FEB_SQLs);
    if (FED_SQLs)
        AppendRefKeyRows(FPRKey, payroll, IntfCast<IMY_Payroll_2009>(payroll)->GetEPF_Employee_Director(), "ED", FED_SQLs);
}

TPayroll_Sub_Processor_Zakat::TPayroll_Sub_Processor_Zakat(int64_t aPRKey, ISQLClausesPtr aZakat_SQLs)
    : FPRKey(aPRKey)
    , FZakat_SQLs(std::move(aZakat_SQLs))
{
}

// Computes the zakat and posts it. PCB reads the same item, so this sub-processor must be accepted
// before the PCB one.
void TPayroll_Sub_Processor_Zakat::VisitPayroll(const IPayrollPtr& payroll)
{
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_Zakat_2009>());
    FZakat_SQLs->Add(TPayroll_Postings_2009::GetInsertSQL(QStringLiteral("ZA"), FPRKey, payroll));
}

TPayroll_Sub_Processor_PCB_2009::TPayroll_Sub_Processor_PCB_2009(IDSFactoryPtr aDSFactory, int64_t aPRKey,
    ISQLClausesPtr aPCB_Normal_SQLs, ISQLClausesPtr aPCB_Additional_SQLs, ISQLClausesPtr aPCB_Bonus_SQLs,
    ISQLClausesPtr aPCB_Director_SQLs, ISQLClausesPtr aTax_Exempted_SQLs, ISQLClausesPtr aTax_Exempted_Compensation_SQLs,
    ISQLClausesPtr aTaxable_Compensation_SQLs, bool aIsMonthEnd, TPCBPastYearVisitorFactory aPastYear)
    : FDSFactory(std::move(aDSFactory))
    , FIsMonthEnd(aIsMonthEnd)
    , FPCB_Additional_SQLs(std::move(aPCB_Additional_SQLs))
    , FPCB_Bonus_SQLs(std::move(aPCB_Bonus_SQLs))
    , FPCB_Director_SQLs(std::move(aPCB_Director_SQLs))
    , FPCB_Normal_SQLs(std::move(aPCB_Normal_SQLs))
    , FPRKey(aPRKey)
    , FTaxable_Compensation_SQLs(std::move(aTaxable_Compensation_SQLs))
    , FTax_Exempted_Compensation_SQLs(std::move(aTax_Exempted_Compensation_SQLs))
    , FTax_Exempted_SQLs(std::move(aTax_Exempted_SQLs))
    , FPastYear(std::move(aPastYear))
{
    // VisitPayroll calls the factory for each payroll without a test, so a missing one is caught
    // here, when the run is set up.
    TESSALY_ASSERT(FPastYear, "The past-year PCB visitor factory is nil");
}

IVisitor_PayrollPtr TPayroll_Sub_Processor_PCB_2009::NewPCBVisitor(TSTD2009 aSTD2009, bool aResident) const
{
    // The last argument makes the visitor work the EPF on normal remuneration out from its base,
    // instead of taking what the EPF step booked.
    return TPayroll_PCB_Visitor_Factory_2009::New(aSTD2009, aResident, FIsMonthEnd, true);
}

void TPayroll_Sub_Processor_PCB_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr my = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    payroll->Accept(NewPCBVisitor(attribute->GetSTD2009(), attribute->GetTaxResident()));
    // The past-year visitor gets the data source factory and runs before the rows, so the "PB" and
    // "PD" lists are read once both visitors are done.
    payroll->Accept(FPastYear(FDSFactory));
    AppendPCBRow(payroll, my->GetPCB_Normal()->GetValue(), FPCB_Normal_SQLs);
    AppendPCBPostings(FPRKey, payroll, FPCB_Additional_SQLs, FTax_Exempted_SQLs, FTax_Exempted_Compensation_SQLs,
        FTaxable_Compensation_SQLs);
    AppendRefKeyRows(FPRKey, payroll, my->GetPCB_Bonus(), "PB", FPCB_Bonus_SQLs);
    AppendRefKeyRows(FPRKey, payroll, my->GetPCB_Director(), "PD", FPCB_Director_SQLs);
}

// ---- Year-to-date and to-date figures ----

namespace {
Currency AmountOf(const IDS& row, const char* field = "Amount")
{
    return row.FieldByName(QString::fromLatin1(field))->AsCurrency();
}
QString TextOf(const IDS& row, const char* field)
{
    return row.FieldByName(QString::fromLatin1(field))->AsString();
}
// These two codes mark a levy. The match is exact, so other codes, and the same ones in lower
// case, count as ordinary reliefs.
bool IsLevy(const QString& code)
{
    return code == u"LEVY" || code == u"DEPARTURE.LEVY";
}
// The first item of a list whose code equals code.
IPayrollItemPtr FirstOfCode(const IPayrollItemsPtr& items, const QString& code)
{
    // Items without a code are passed over. If two items share a code, the first one gets the
    // whole to-date amount of that code; if none has it, the result is nullptr.
    for (int i = 0; i < items->Count(); ++i)
        if (const auto c = Supports<IPICode>(items->GetItem(i)); c && c->GetCode() == code)
            return items->GetItem(i);
    return nullptr;
}
// A null item is skipped, so a row whose allowance or deduction is no longer among the employee's
// fixed items is dropped without an error.
void AddToDate(const IPayrollItemPtr& item, Currency amount)
{
    if (item) {
        const IValueCurrencyPtr toDate = IntfCast<IPI_ToDateContrib>(item)->GetToDateContrib();
        toDate->SetValue(toDate->GetValue() + amount);
    }
}
void AddTo(const IValueCurrencyPtr& value, Currency amount)
{
    value->SetValue(value->GetValue() + amount);
}
} // namespace

// Routes one amount to the year-to-date figure of its type; the type is matched without regard to
// case, and an unknown type is ignored. Contributions and deductions must arrive positive, so
// callers with signed rows turn the sign first. Amounts are added, so several sources can feed the
// same figure.
void TVisitor_MY_Payroll_LoadInfo_YTD::AddYTD(const IMY_Payroll_2009Ptr& p, const QString& aPIType, Currency aAmount, const QString& aCode)
{
    const QString type = aPIType.toUpper();
    if (type == u"AL")
        p->GetYTD_Allowance_TaxCode()->Add(aCode, aAmount);
    else if (type == u"WP")
        AddTo(p->GetYTD_Remuneration_Normal(), aAmount);
    else if (type == u"AP")
        AddTo(p->GetYTD_Remuneration_Additional(), aAmount);
    else if (type == u"EW")
        AddTo(p->GetYTD_EPF_Normal(), aAmount);
    else if (type == u"EA")
        AddTo(p->GetYTD_EPF_Additional(), aAmount);
    else if (type == u"PC")
        AddTo(p->GetYTD_PCB_Normal(), aAmount);
    else if (type == u"PA")
        AddTo(p->GetYTD_PCB_Additional(), aAmount);
    else if (type == u"ZA")
        AddTo(p->GetYTD_Zakat(), aAmount);
    else if (type == u"TX")
        AddTo(p->GetYTD_Tax_Exempted(), aAmount);
    else if (type == u"TD")
        (IsLevy(aCode) ? p->GetYTD_Tax_Deduction_Levy() : p->GetYTD_Tax_Deduction())->Add(aCode, aAmount);
    else if (type == u"XC") {
        // Exempt compensation counts twice on purpose: in the total that is taken off the earlier
        // remuneration, and by itself for the limit left in the compensation split.
        AddTo(p->GetYTD_Tax_Exempted(), aAmount);
        AddTo(p->GetYTD_Tax_Exempted_Compensation(), aAmount);
    }
}

void TVisitor_MY_Payroll_LoadInfo_YTD_Remuneration::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(payroll);
    // Each column is passed on under the type code of its figure. The sign turns columns held as
    // negative amounts: -550.00 in YTD_EPF_Normal is added as 550.00, while remuneration is added
    // as it stands.
    static const struct {
        const char *column, *type;
        int sign;
    } columns[] = { { "YTD_Remun_Normal", "WP", 1 }, { "YTD_Remun_Additional", "AP", 1 }, { "YTD_EPF_Normal", "EW", -1 },
        { "YTD_EPF_Additional", "EA", -1 }, { "YTD_PCB_Normal", "PC", -1 }, { "YTD_PCB_Additional", "PA", -1 },
        { "YTD_Zakat", "ZA", -1 }, { "YTD_Tax_Exempted_Allowance", "TX", -1 }, { "YTD_Tax_Exempted_Compensation", "XC", -1 } };
    ForEachRow(payroll, [&](const IDS& row) {
        for (const auto& c : columns)
            AddYTD(p, QString::fromLatin1(c.type), AmountOf(row, c.column) * c.sign, QString());
    });
}

void TVisitor_MY_Payroll_LoadInfo_YTD_Tax_Deduction::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(payroll);
    // Deduction rows hold signed amounts. Multiplying by the deduction sign makes them the
    // positive reliefs that AddYTD expects.
    ForEachRow(payroll, [&](const IDS& row) {
        AddYTD(p, QStringLiteral("TD"), AmountOf(row) * TPI_Tax_Deduction::GetSign(), TextOf(row, "PICode"));
    });
}

void TVisitor_MY_Payroll_LoadInfo_YTD_Opening_Balance::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(payroll);
    // Opening balances name their own type and are taken as stored, with no sign turned.
    ForEachRow(payroll, [&](const IDS& row) { AddYTD(p, TextOf(row, "PIType"), AmountOf(row), TextOf(row, "PICode")); });
}

void TVisitor_MY_Payroll_LoadInfo_YTD_Allowance_TaxCode::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(payroll);
    // The code passed on is the tax code, not the item code, so allowances of different items with
    // one tax code go under the same code.
    ForEachRow(payroll, [&](const IDS& row) { AddYTD(p, QStringLiteral("AL"), AmountOf(row), TextOf(row, "TaxCode")); });
}

// Spreads the rows of the month's earlier runs over the to-date figures. Contributions and
// deductions are stored negative and turned: an "EE" row of -110.00 adds 110.00 to the employee's
// EPF to date. Remuneration is added as stored. As the rows add to what is there, the payroll must
// be loaded once; a second visit would count the earlier runs twice.
void TVisitor_MY_Payroll_LoadInfo_ToDateContrib_2009::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(payroll);
    const IMY_PayrollAttributePtr attribute = AttributeOf(payroll);
    ForEachRow(payroll, [&](const IDS& row) {
        const QString type = TextOf(row, "PIType").toUpper();
        const QString code = TextOf(row, "PICode");
        const Currency amount = AmountOf(row);
        const Currency minus = amount * -1;
        if (type == u"EE") AddToDate(p->GetEPF_Employee(), minus);
        else if (type == u"EW") AddToDate(p->GetEPF_Employee_Normal(), minus);
        else if (type == u"EA") AddToDate(p->GetEPF_Employee_Additional(), minus);
        else if (type == u"ER") AddToDate(p->GetEPF_Employer(), minus);
        else if (type == u"SE") AddToDate(p->GetSOCSO_Employee(), minus);
        else if (type == u"SR") AddToDate(p->GetSOCSO_Employer(), minus);
        else if (type == u"PC") AddToDate(p->GetPCB_Normal(), minus);
        else if (type == u"PA") AddToDate(p->GetPCB_Additional(), minus);
        else if (type == u"ZA") AddToDate(p->GetZakat(), minus);
        else if (type == u"TX") AddToDate(p->GetTax_Exempted_Allowance(), minus);
        else if (type == u"WF") AddTo(p->GetToDate_RE_Normal_EPF(), amount);
        else if (type == u"AF") AddTo(p->GetToDate_RE_Additional_EPF(), amount);
        else if (type == u"WS") AddTo(p->GetToDate_RE_Wages_SOCSO(), amount);
        else if (type == u"WP") AddTo(p->GetToDate_RE_Normal_PCB(), amount);
        else if (type == u"AP") AddTo(p->GetToDate_RE_Additional_PCB(), amount);
        else if (type == u"WA") {
            // Earlier wages count only if their code is that of the employee's present wages. Rows
            // under another code are not added to the wages to date.
            if (const auto code_ = Supports<IPICode>(attribute->GetWages()); code_ && code_->GetCode() == code)
                AddToDate(attribute->GetWages(), amount);
        } else if (type == u"AL") AddToDate(FirstOfCode(attribute->GetFixedAllowance(), code), amount);
        else if (type == u"DE") AddToDate(FirstOfCode(attribute->GetFixedDeduction(), code), minus);
        else if (type == u"TB") AddToDate(FirstOfCode(attribute->GetFixedTaxBenefit(), code), amount);
        else if (type == u"TD") {
            // Both levy codes are gathered under the single code "LEVY", in a list of their own.
            // MonthLevy totals that list, and the reliefs stay free of levies.
            if (IsLevy(code))
                p->GetCurrentMonth_Prev_Tax_Deduction_Levy()->Add(QStringLiteral("LEVY"), minus);
            else
                p->GetCurrentMonth_Prev_Tax_Deduction()->Add(code, minus);
        } else if (type == u"IE") AddToDate(p->GetEIS_Employee(), minus);
        else if (type == u"IR") AddToDate(p->GetEIS_Employer(), minus);
        else if (type == u"WI") AddTo(p->GetToDate_RE_EIS(), amount);
        else if (type == u"XC") AddToDate(p->GetTax_Exempted_Compensation(), minus);
        else if (type == u"RC") AddTo(p->GetToDate_Taxable_Compensation(), amount);
    });
}

void TVisitor_MY_Payroll_LoadInfo_ToDate_Allowance_TaxCode::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(payroll);
    ForEachRow(payroll, [&](const IDS& row) {
        // The contribution flags stored with the row decide the list. Normal is tested first, so
        // it wins if both flags are set, and a row with neither is left out.
        const IPayroll_Contrib_MYPtr contrib = TPayroll_Contrib_MY::New(row.FieldByName(QStringLiteral("ContribAttr"))->AsInteger());
        if (contrib->GetPCB_Normal())
            p->GetCurrentMonth_Prev_Allowance_TaxCode_Normal()->Add(TextOf(row, "TaxCode"), AmountOf(row));
        else if (contrib->GetPCB_Additional())
            p->GetCurrentMonth_Prev_Allowance_TaxCode_Additional()->Add(TextOf(row, "TaxCode"), AmountOf(row));
    });
}

// Rebuilds the earlier runs' payroll items, so that the filters used on this run's items work on
// them too. Benefits in kind and compensation are read from this list.
void TVisitor_MY_Payroll_LoadInfo_ToDate_Remuneration::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(payroll);
    ForEachRow(payroll, [&](const IDS& row) {
        TPayrollItemClass itemClass;
        const bool known = TMY_Payroll::GetPayrollItemCatalog()->TryGetValue(TextOf(row, "PIType"), itemClass);
        // An unknown type stops the load: leaving the row out would make the month's remuneration
        // too low without a sign of it.
        TESSALY_ASSERT(known, "Assertion failure");
        const IPayrollItemPtr item = itemClass.Create(Currency());
        // The sign is known once the item exists, so it is created with 0 first. Stored amounts
        // are signed and an item holds the plain value: with a sign of -1, a row of -50.00 becomes
        // a value of 50.00.
        item->SetValue(AmountOf(row) * item->Sign());
        // Contribution flags and pay year are what the filters select by, so they must be restored
        // with the amount.
        if (const auto attributes = Supports<IMY_PayrollItemAttributes>(item->GetAttributes()))
            attributes->SetContribAttr(row.FieldByName(QStringLiteral("ContribAttr"))->AsInteger());
        if (const auto code = Supports<IPICode>(item))
            code->SetCode(TextOf(row, "PICode"));
        if (const auto info = Supports<IPI_Remuneration_Info>(item))
            info->SetPayYear(row.FieldByName(QStringLiteral("PayYear"))->AsInteger());
        p->GetToDate_Remuneration()->Add(item);
    });
}

void TVisitor_MY_Payroll_LoadInfo_ToDate_AutoTrans_TaxDeduction::VisitPayroll(const IPayrollPtr& payroll)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(payroll);
    ForEachRow(payroll, [&](const IDS& row) {
        // Keeps the row's attribute beside the code and the positive amount.
        p->GetCurrentMonth_Prev_Auto_TaxDeduction()->Add(TextOf(row, "PICode"), AmountOf(row) * TPI_Tax_Deduction::GetSign(),
            row.FieldByName(QStringLiteral("Attr"))->AsInteger());
    });
}
