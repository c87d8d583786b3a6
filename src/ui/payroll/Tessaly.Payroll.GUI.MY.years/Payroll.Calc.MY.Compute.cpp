/*
 * Turns the typed figures and a year's description into one in-memory payroll, has that year's
 * calculators work through it, and reads the shown figures back. Build goes in a fixed order: the
 * employee's attributes first, then the run, which reads the residency from them, then the payroll
 * made from both, and last the year-to-date figures and the month's items. Compute calls Build and
 * lets the calculators visit the result, and Of is meant for the payroll that Compute returns. The
 * year's switches decide which flags, levy entries and items are put in.
 */
#include "Payroll.Calc.MY.Compute.h"

#include "Errors.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Intf.MY.Contrib.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.PCBCategory.h"
#include "Payroll.MY.Tax.Items.h"

namespace {

// Looks the code up without adding it to the map; a missing code gives default amounts, so a row
// the user left out still goes in as zero.
TPayrollCalculatorAmounts CalcAmountsOf(const std::map<QString, TPayrollCalculatorAmounts>& amounts, const QString& code)
{
    const auto it = amounts.find(code);
    return it == amounts.end() ? TPayrollCalculatorAmounts() : it->second;
}

QString CalcRateText(Currency rate) { return rate.ToString() + u'%'; }

// The contribution flags of a current-month item; normal and additional PCB
// together would count the amount twice.
void CalcSetItemAttributes(const IPayrollItemPtr& item, const TPayrollCalculatorYear& year, bool epf, bool eis, bool socso, bool pcbNormal,
    bool pcbAdditional)
{
    TESSALY_ASSERT(!(pcbNormal && pcbAdditional), "Payroll.Calc.MY.Compute: an item counts for normal or additional PCB, not both");
    const auto attributes = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
    attributes->SetContribToEPF(epf);
    // The flag is set just for years that have EIS (2018 onwards in the year table); before that
    // the argument is ignored and the item keeps its own setting.
    if (year.EIS)
        attributes->SetContribToEIS(eis);
    attributes->SetContribToSOCSO(socso);
    attributes->SetContribToPCB_Normal(pcbNormal);
    attributes->SetContribToPCB_Additional(pcbAdditional);
}

// Hands the new item back under its concrete type, so the caller can still set its code, pay year
// or flags once it is in the payroll.
template <class T>
std::shared_ptr<T> CalcAdd(const IMY_Payroll_2009Ptr& payroll, Currency value)
{
    auto item = std::make_shared<T>(value);
    payroll->GetPayrollItems()->Add(item);
    return item;
}

void CalcAddCoded(const IMY_Payroll_2009Ptr& payroll, Currency value, const QString& code)
{
    CalcAdd<TPI_Tax_Deduction>(payroll, value)->SetCode(code);
}

// Any value but Levy gives the departure code, None included, so callers must rule out None first,
// as both places in Build do.
QString CalcLevyCode(TPayrollCalculatorLevy levy)
{
    return levy == TPayrollCalculatorLevy::Levy ? QStringLiteral("LEVY") : QStringLiteral("DEPARTURE.LEVY");
}

} // namespace

// Reads plain values and computes nothing, so the payroll must already have been through Compute.
// PCB is one shown figure: 120.00 normal and 30.00 additional give 150.00, while the two EPF parts
// stay separate.
TPayrollCalculatorResult TPayrollCalculatorResult::Of(const IMY_Payroll_2009Ptr& payroll)
{
    TPayrollCalculatorResult r;
    r.EmployeeEPF = payroll->GetEPF_Employee()->GetValue();
    r.EmployerEPF = payroll->GetEPF_Employer()->GetValue();
    r.EmployeeEIS = payroll->GetEIS_Employee()->GetValue();
    r.EmployerEIS = payroll->GetEIS_Employer()->GetValue();
    r.EmployeeSOCSO = payroll->GetSOCSO_Employee()->GetValue();
    r.EmployerSOCSO = payroll->GetSOCSO_Employer()->GetValue();
    r.PCB = payroll->GetPCB_Normal()->GetValue() + payroll->GetPCB_Additional()->GetValue();
    r.NetPay = payroll->GetNetPay();
    r.EPF_Normal = payroll->GetEPF_Employee_Normal()->GetValue();
    r.EPF_Additional = payroll->GetEPF_Employee_Additional()->GetValue();
    return r;
}

IMY_Payroll_2009Ptr TPayrollCalculatorRun::Build(const TPayrollCalculatorYear& year, const TPayrollCalculatorInput& in)
{
    const int y = year.Year;
    const QString gender = in.Male ? QStringLiteral("M") : QStringLiteral("F");

    // The hypothetical employee.
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetGender(gender);
    attribute->SetTaxResident(in.TaxResident);
    attribute->SetDisabled(in.Disabled);
    attribute->SetSpouseDisabled(in.SpouseDisabled);
    attribute->SetMaritalStatus(in.MaritalStatus);
    attribute->SetDefaultEmployeeEPFRate(CalcRateText(in.EmployeeEPFRate));
    attribute->SetDefaultEmployerEPFRate(CalcRateText(in.EmployerEPFRate));
    attribute->SetTaxCategory(TPCBCategory::GetTaxCategory(gender, in.MaritalStatus, in.Children, in.SpouseWorking));
    attribute->SetChildren(in.Children);
    // The qualifying children are generated from the count set on the line before, so that count
    // has to be in place first.
    attribute->SetQualifyChildren(TChildGenerator::Execute(attribute->GetChildren()));
    attribute->SetSOCSOCategory(in.SOCSOCategory);
    // The number is cast straight to the enum, so the enum's values must agree with the method
    // numbers listed in the year table.
    attribute->SetSTD2009(static_cast<TSTD2009>(in.Method));
    if (year.EIS)
        attribute->SetEISType(in.EISType);

    // One run of the month; a non-resident's run computes no EPF and no SOCSO.
    const auto run = TMY_PayrollFrequencyItem::New();
    run->GetUTDContrib()->SetValue(Currency::FromUnits(100));
    run->SetPayrollMonth(in.Month);
    run->SetPayrollYear(y);
    run->SetCalcEPF(attribute->GetTaxResident());
    // With month-to-date balancing whatever the residency: the chain knows
    // no option 0, and a run without EPF never reads it.
    run->SetEPFOption(1);
    run->SetCalcSOCSO(attribute->GetTaxResident());
    // A month's figures are a month-end run's in every year: a run not at
    // month end leaves its PCB to the month-end run after it.
    run->SetIsMonthEnd(true);

    // The same interface is asked for in every year, so the payroll of each later year must
    // support the 2009 one too.
    const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(y, attribute, run));

    // The year so far. Benefits in kind of earlier months count as normal
    // remuneration: they have no figure of their own.
    Currency ytdNormal = in.YTD_RE_Normal;
    // With 30,000 of normal remuneration so far and 2,000 of earlier motorcar benefit, 32,000 is
    // set as the normal figure.
    if (year.Benefits)
        for (const TPayrollCalculatorBenefit& b : TPayrollCalculatorYear::BenefitRows())
            ytdNormal = ytdNormal + CalcAmountsOf(in.Benefits, b.Code).YTD;
    payroll->GetYTD_Remuneration_Normal()->SetValue(ytdNormal);
    payroll->GetYTD_Remuneration_Additional()->SetValue(in.YTD_RE_Additional);
    payroll->GetYTD_EPF_Normal()->SetValue(in.YTD_EPF_Normal);
    payroll->GetYTD_EPF_Additional()->SetValue(in.YTD_EPF_Additional);
    payroll->GetYTD_PCB_Normal()->SetValue(in.YTD_PCB_Normal);
    payroll->GetYTD_PCB_Additional()->SetValue(in.YTD_PCB_Additional);
    payroll->GetYTD_Zakat()->SetValue(in.Zakat.YTD);
    // The levy's year-to-date amount goes to the levy list in both levy periods, but to the
    // general deductions below only up to 2012. From 2013 to 2019 it goes to neither.
    if (year.Levy != TPayrollCalculatorLevy::None)
        payroll->GetYTD_Tax_Deduction_Levy()->Add(CalcLevyCode(year.Levy), in.Levy.YTD);
    const ITaxItemsPtr ytdDeductions = payroll->GetYTD_Tax_Deduction();
    // Zakat is given twice, as the figure of its own set above and as a coded deduction.
    ytdDeductions->Add(QStringLiteral("ZAKAT"), in.Zakat.YTD);
    if (year.Levy == TPayrollCalculatorLevy::Levy)
        ytdDeductions->Add(QStringLiteral("LEVY"), in.Levy.YTD);
    // One list serves the year-to-date deductions here and the month's items below, so both carry
    // the same codes in the same order.
    const QStringList codes = year.ComputeCodes();
    for (const QString& code : codes)
        ytdDeductions->Add(code, CalcAmountsOf(in.Reliefs, code).YTD);

    // The month's items, one a row whether its amount is zero or not.
    if (year.Toggles) {
        // The PCB tick of a row goes to the normal flag for wages and normal deductions, and to
        // the additional flag for the bonus and additional deductions. No row can therefore set
        // both and trip the assertion.
        const auto& t1 = in.RE_NormalToggles;
        CalcSetItemAttributes(CalcAdd<TPI_Wages>(payroll, in.RE_Normal), year, t1.EPF, t1.EIS, t1.SOCSO, t1.PCB, false);
        const auto bonus = CalcAdd<TPI_Bonus>(payroll, in.RE_Additional);
        bonus->SetPayYear(y);
        const auto& t2 = in.RE_AdditionalToggles;
        CalcSetItemAttributes(bonus, year, t2.EPF, t2.EIS, t2.SOCSO, false, t2.PCB);
        const auto& t3 = in.DE_NormalToggles;
        CalcSetItemAttributes(CalcAdd<TPI_Deduction>(payroll, in.DE_Normal), year, t3.EPF, t3.EIS, t3.SOCSO, t3.PCB, false);
        const auto& t4 = in.DE_AdditionalToggles;
        CalcSetItemAttributes(CalcAdd<TPI_Deduction>(payroll, in.DE_Additional), year, t4.EPF, t4.EIS, t4.SOCSO, false, t4.PCB);
    } else {
        // The deductions are netted into the remuneration, whose flags are fixed.
        CalcSetItemAttributes(CalcAdd<TPI_Wages>(payroll, in.RE_Normal - in.DE_Normal), year, true, false, true, true, false);
        const auto bonus = CalcAdd<TPI_Bonus>(payroll, in.RE_Additional - in.DE_Additional);
        bonus->SetPayYear(y);
        CalcSetItemAttributes(bonus, year, true, false, true, false, true);
    }
    CalcAddCoded(payroll, in.Zakat.Month, QStringLiteral("ZAKAT"));
    if (year.Levy != TPayrollCalculatorLevy::None)
        CalcAddCoded(payroll, in.Levy.Month, CalcLevyCode(year.Levy));
    for (const QString& code : codes)
        CalcAddCoded(payroll, CalcAmountsOf(in.Reliefs, code).Month, code);
    if (year.Benefits)
        for (const TPayrollCalculatorBenefit& b : TPayrollCalculatorYear::BenefitRows()) {
            // Just the normal PCB flag is set on a benefit; its other contribution flags stay as
            // the item was created.
            const auto benefit = CalcAdd<TPI_Tax_Benefit>(payroll, CalcAmountsOf(in.Benefits, b.Code).Month);
            benefit->SetCode(b.Code);
            IntfCast<IMY_PayrollItemAttributes>(benefit->GetAttributes())->SetContribToPCB_Normal(true);
        }
    return payroll;
}

IMY_Payroll_2009Ptr TPayrollCalculatorRun::Compute(const TPayrollCalculatorYear& year, const TPayrollCalculatorInput& input)
{
    const IMY_Payroll_2009Ptr payroll = Build(year, input);
    // The calculators write their results into this same payroll, which is then returned for Of to
    // read.
    payroll->Accept(TMY_Payroll_Calculators_Factory::New(year.Year));
    return payroll;
}
