/*
 * Works out a non-resident's deduction for one month in a single pass and puts it on a new
 * worksheet. Exempt allowances come off the normal and the additional remuneration separately,
 * each remainder is charged at the flat rate, and the two results are added and adjusted to the
 * net. The derived class supplies the month check and the levy rule; the tax parameters supply the
 * rate and the minimum.
 */
#include "Payroll.MY.STD.NonResident.h"

#include <algorithm>

#include "Payroll.MY.STD.Computerised.Steps.h"
#include "Payroll.MY.STD.Steps.h"
#include "Payroll.MY.STD.XML.h"

TSTDCalculator_NonResident::TSTDCalculator_NonResident(int year, IPayroll_MY_TaxParamsPtr taxParams,
    ITaxItemsProcessorPtr allowanceProcessor)
    : FTaxParams(std::move(taxParams))
    , FYear(year)
    , FAllowanceProcessor(std::move(allowanceProcessor))
{
    TESSALY_ASSERT(FTaxParams && FAllowanceProcessor, "Non-resident calculator without its year's rules");
}

void TSTDCalculator_NonResident::Calculate(int month, const ITaxItemsPtr& accAllowances, Currency remuneration,
    Currency addRemuneration, Currency levy, const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances,
    IXMLStdTypePtr& worksheet)
{
    CheckMonth(month);
    const TSTDNonResidentRules& rules = Rules();
    const Currency zero;
    const Currency minimum = FTaxParams->GetMinimumSTD();

    const TSTDExemptAllowances exempt = TSTDExemptAllowances::Of(*FAllowanceProcessor, accAllowances, allowances, addAllowances);
    const Currency Y1 = remuneration - exempt.Normal;
    const Currency Yt = addRemuneration - exempt.Additional;

    // The rate on each part, to four decimals; nothing on a part below 0.
    const Currency rate = FTaxParams->GetNonResidentRate();
    // Kept apart from the normal deduction, because the drop test below and the worksheet both
    // need the amount before the minimum is applied.
    const Currency raw = std::max(zero, (rate * Y1).ToCurrency());
    // An amount equal to the minimum is kept.
    const Currency normal = raw >= minimum ? raw : zero;
    const Currency monthLevy = rules.LevySetOff ? levy : zero;
    // Not floored at 0: a levy above the normal deduction goes on to lessen the additional part. A
    // normal 20, a levy of 50 and an additional 100 total 70.
    const Currency normalNet = normal - monthLevy;
    // The additional part has no minimum of its own.
    const Currency additional = std::max(zero, (rate * Yt).ToCurrency());

    const Currency total = normalNet + additional;
    // The total is dropped when both parts are under the minimum. With a minimum of 10, a raw 8
    // and an additional 9 give a net of 0, while a raw 8 and an additional 12 give 12.
    const Currency adjustment = TSTDSteps::Adjustment(total, raw < minimum && additional < minimum);

    const IXMLStdTypePtr ws = Newstd();
    ws->Set_Stdyear(FYear);
    ws->Set_Stdmonth(month);
    ws->Set_Resident(false);
    ws->Set_Maritalstatus(QStringLiteral("S"));
    ws->Set_Spouseworking(false);
    ws->Set_Disabled(false);
    ws->Set_Spousedisabled(false);
    ws->Set_Children(zero);
    ws->Set_Y(zero);
    ws->Set_K(zero);
    ws->Set_Y1(Y1);
    ws->Set_K1(zero);
    ws->Set_Y2(zero);
    ws->Set_K2N(zero);
    ws->Set_K2A(zero);
    ws->Set_Yt(Yt);
    ws->Set_Kt(zero);
    ws->Set_N(zero);
    ws->Set_D(zero);
    ws->Set_S(zero);
    ws->Set_C(zero);
    ws->Set_LP(zero);
    ws->Set_LP1(zero);
    ws->Set_P(zero);
    ws->Set_M(zero);
    // The rate is a fraction, as it multiplies the remuneration without a division by 100.
    ws->Set_R(rate);
    ws->Set_B(zero);
    ws->Set_Z(zero);
    ws->Set_X(zero);
    ws->Set_Zakat(zero);
    ws->Set_Levy(monthLevy);
    ws->Set_Stdnormalraw(raw);
    ws->Set_Stdnormal(normal);
    ws->Set_Stdnormalnet(normalNet);
    ws->Set_Stdnormalyear(zero);
    ws->Set_Taxexemptedallowance(exempt.Normal + exempt.Additional);
    ws->Set_Taxexemptedallowancenormal(exempt.Normal);
    ws->Set_Taxexemptedallowanceadditional(exempt.Additional);
    ws->Set_TaxP(zero);
    ws->Set_TaxM(zero);
    ws->Set_TaxR(zero);
    ws->Set_TaxB(zero);
    // A non-resident has no tax of the year by the scale: the element holds
    // 0 like the other scale terms.
    ws->Set_Taxyear(zero);
    ws->Set_Stdadditional(additional);
    ws->Set_Stdadjustment(adjustment);
    ws->Set_Stdnet(total + adjustment);
    // Assigned last, so an exception on the way leaves the caller's pointer as it was.
    worksheet = ws;
}
