#include "Payroll.MY.STD.Computerised_2009_2013.h"

#include <algorithm>

#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.MY.STD.EPFRelief.h"
#include "Payroll.MY.STD.Computerised.Steps.h"
#include "Payroll.MY.STD.Steps.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.Calc.MY.Tax.h"
#include "Payroll.Calc.MY.Tax.IRDA.h"
#include "Payroll.Calc.MY.Tax.REP.h"

namespace {

using TRules = TSTDComputerisedRules_2009_2013;

Currency ValueOf(const ITaxItemsPtr& items, const QString& code)
{
    return items ? items->GetValueOf(code) : Currency();
}

Currency TotalOf(const ITaxItemsPtr& items)
{
    return items ? items->TotalValue() : Currency();
}

const QString LifeInsurance = QStringLiteral("TD.6000");
const QString DeferredAnnuity = QStringLiteral("TD.6300");
const QString TaxCategoryControl = QStringLiteral("TDP.TaxCategory");
const QString LivingAccommodation = QStringLiteral("TB.5500");

// The relief lines of the worksheet from 2010 on: per code the element of
// the earlier months and the element of this month.
using TSetter = void (IXMLStdType::*)(const Currency&);
struct TReliefLine {
    const char* Code;
    TSetter Earlier;
    TSetter Month;
};
const TReliefLine ReliefLines[] = {
    { "TD.1000", &IXMLStdType::Set_AccTD1000, &IXMLStdType::Set_TD1000 },
    { "TD.1500", &IXMLStdType::Set_AccTD1500, &IXMLStdType::Set_TD1500 },
    { "TD.2000", &IXMLStdType::Set_AccTD2000, &IXMLStdType::Set_TD2000 },
    { "TD.2500", &IXMLStdType::Set_AccTD2500, &IXMLStdType::Set_TD2500 },
    { "TD.3000", &IXMLStdType::Set_AccTD3000, &IXMLStdType::Set_TD3000 },
    { "TD.3500", &IXMLStdType::Set_AccTD3500, &IXMLStdType::Set_TD3500 },
    { "TD.4000", &IXMLStdType::Set_AccTD4000, &IXMLStdType::Set_TD4000 },
    { "TD.4500", &IXMLStdType::Set_AccTD4500, &IXMLStdType::Set_TD4500 },
    { "TD.5000", &IXMLStdType::Set_AccTD5000, &IXMLStdType::Set_TD5000 },
    { "TD.5500", &IXMLStdType::Set_AccTD5500, &IXMLStdType::Set_TD5500 },
    { "TD.6000", &IXMLStdType::Set_AccTD6000, &IXMLStdType::Set_TD6000 },
    { "TD.6300", &IXMLStdType::Set_AccTD6300, &IXMLStdType::Set_TD6300 },
    { "TD.6500", &IXMLStdType::Set_AccTD6500, &IXMLStdType::Set_TD6500 },
    { "TD.7000", &IXMLStdType::Set_AccTD7000, &IXMLStdType::Set_TD7000 },
    { "TD.7500", &IXMLStdType::Set_AccTD7500, &IXMLStdType::Set_TD7500 },
};

// A year's tax on an income by a scale, with the terms of its band: M is
// the resident scale's only; a flat scale has none. Terms of an income
// outside every band stay 0.
struct TTax {
    Currency Tax, M, R, B;
};

TTax TaxOf(TRules::TScale scale, int year, int month, TMYTaxCategory category, Currency income)
{
    TTax t;
    switch (scale) {
    case TRules::TScale::Resident:
        t.Tax = TMY_TaxCalculator_Factory::New(year, month)->ValueOf(category, t.M, income, t.R, t.B);
        break;
    case TRules::TScale::KnowledgeWorker:
        t.Tax = TMY_TaxCalculator_IRDA_Factory::New(year)->ValueOf(category, t.R, income, t.B);
        break;
    case TRules::TScale::ReturnExpert:
        t.Tax = TMY_TaxCalculator_REP_Factory::New(year)->ValueOf(category, t.R, income, t.B);
        break;
    }
    return t;
}

} // namespace

TSTDComputerised_2009_2013::TSTDComputerised_2009_2013(int year, IPayroll_MY_TaxParamsPtr taxParams,
    ITaxItemsProcessorPtr allowanceProcessor, TTaxItemsProcessorFactory deductionFactory)
    : FYear(year)
    , FTaxParams(std::move(taxParams))
    , FAllowanceProcessor(std::move(allowanceProcessor))
    , FDeductionFactory(std::move(deductionFactory))
{
    TESSALY_ASSERT(FTaxParams && FAllowanceProcessor && FDeductionFactory, "Computerised calculator without its year's rules");
}

IXMLStdTypePtr TSTDComputerised_2009_2013::Calculate(const TSTDComputerisedRules_2009_2013& rules, int month, const QString& maritalStatus,
    TMYTaxCategory taxCategory, bool disabled, bool spouseDisabled, Currency children, Currency accRemuneration, Currency accEPF,
    Currency remuneration, Currency epf, const ITaxItemsPtr& taxBenefits, Currency addRemuneration, Currency addEPF,
    const ITaxItemsPtr& accAllowances, const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances,
    const ITaxItemsPtr& accDeductions, const ITaxItemsPtr& deductions, Currency accZakat, Currency accSTD, Currency zakat,
    Currency levy) const
{
    const IPayroll_MY_TaxParams& params = *FTaxParams;
    const Currency minimum = params.GetMinimumSTD();
    const Currency zero;

    // Remuneration less what is exempt of its allowances.
    const TSTDExemptAllowances exempt = TSTDExemptAllowances::Of(*FAllowanceProcessor, accAllowances, allowances, addAllowances);
    const Currency Y = accRemuneration;
    const Currency Y1 = remuneration - exempt.Normal;
    const Currency Y2 = Y1;
    const Currency Yt = addRemuneration - exempt.Additional;
    const int n = 12 - month;

    // Personal reliefs: the spouse's only in category 2 (spouse without income).
    const bool spouseDisabledCounts = taxCategory == 2 && spouseDisabled;
    const Currency S = params.GetSpouseRelief(taxCategory != 2);
    const Currency Su = params.GetDisabledSpouseRelief(spouseDisabledCounts);
    const Currency D = params.GetIndividualRelief();
    const Currency Du = params.GetDisabledRelief(disabled);
    const Exact QC = params.GetChildRelief() * children;
    const Exact personal = Exact(D + S + Du + Su) + QC;

    // The relief claims of the earlier months and of the year so far, each
    // telling the relief processor the tax category.
    ITaxItemsPtr earlierReliefs = TTaxItems::New();
    earlierReliefs->Add({ accDeductions });
    earlierReliefs->Add(TaxCategoryControl, Currency::FromUnits(taxCategory));
    ITaxItemsPtr yearReliefs = TTaxItems::New();
    yearReliefs->Add({ earlierReliefs, deductions });
    const ITaxItemsProcessorPtr reliefProcessor = FDeductionFactory(FYear, month);

    // EPF and life insurance share one yearly cap, the earlier months first.
    TYearMaxEPFDeductionCalculator pool(params.GetEPFReliefYearly());
    const Currency accK = pool.ValueOf(accEPF);
    const Currency accLifeInsurance = pool.ValueOf(ValueOf(accDeductions, LifeInsurance));
    Currency earlierAnnuityExcess;
    if (rules.DeferredAnnuityInPool) {
        earlierAnnuityExcess
            = ValueOf(accDeductions, DeferredAnnuity) - reliefProcessor->Process(accDeductions)->GetValueOf(DeferredAnnuity);
        pool.ValueOf(earlierAnnuityExcess);
    }
    const Currency K = pool.GetEPF();
    // (The 2009 rule admits the life insurance before the EPF; as that year
    // counts and shows only their sum, the order makes no difference.)
    const Currency monthEPF = pool.ValueOf(epf);
    const Currency monthLifeInsurance = pool.ValueOf(ValueOf(deductions, LifeInsurance));
    Currency K1 = monthEPF + monthLifeInsurance;
    if (rules.DeferredAnnuityInPool) {
        const Currency yearAnnuityExcess
            = yearReliefs->GetValueOf(DeferredAnnuity) - reliefProcessor->Process(yearReliefs)->GetValueOf(DeferredAnnuity);
        K1 += pool.ValueOf(yearAnnuityExcess - earlierAnnuityExcess);
    }
    const Currency K2N = TSTDEPFRelief::ForEachMonthLeft(pool, n, K1);

    // The reliefs the processor allows, earlier and this month. The lists
    // keep only the allowed amounts from here on; allowing them again changes
    // nothing.
    earlierReliefs = reliefProcessor->Process(earlierReliefs);
    const Currency LP = earlierReliefs->TotalValue();
    yearReliefs = reliefProcessor->Process(yearReliefs);
    const Currency LP1 = yearReliefs->TotalValue() - LP;

    // The normal deduction: the year's tax on the normal remuneration, less
    // what zakat and earlier deductions paid, spread over the rest of the year.
    const Currency P = std::max(zero, ((Y - K) + (Y1 - K1) + (Y2 - K2N) * n - (personal + LP + LP1)).ToCurrency());
    const TTax normalTax = TaxOf(rules.Scale, FYear, month, taxCategory, P);
    const Currency Z = accZakat;
    const Currency X = accSTD;
    const Currency raw = TMY_STDCalculator::TruncExtended(Exact(normalTax.Tax - (Z + X)) / (n + 1));
    const Currency normal = raw >= minimum ? raw : zero;
    const Currency normalNet = normal - (rules.LevySetOff ? zakat + levy : zakat);
    const Currency normalYear = X + normal * (n + 1);

    // The additional deduction: the year's tax with the additional
    // remuneration less the normal deductions of the year and the zakat.
    Currency Kt, K2A, taxP = P, taxYear, additional;
    TTax yearTax = normalTax;
    const bool hasAdditional = Yt > zero;
    if (hasAdditional) {
        Kt = pool.ValueOf(addEPF);
        K2A = TSTDEPFRelief::ForEachMonthLeft(pool, n, K1);
        // The reliefs of the whole year so far, as allowed.
        const Currency LPall = LP + LP1;
        taxP = ((Y - K) + (Y1 - K1) + (Y2 - K2A) * n + (Yt - Kt) - (personal + LPall)).ToCurrency();
        yearTax = TaxOf(rules.Scale, FYear, month, taxCategory, taxP);
        taxYear = TMY_STDCalculator::TruncCurrency(yearTax.Tax);
        additional = taxYear - (normalYear + Z);
        if (rules.AdditionalMinimum && additional < minimum)
            additional = zero;
    } else {
        taxYear = normal.IsZero() ? zero : normalTax.Tax;
    }

    const Currency total = normalNet + additional;
    const Currency adjustment = TSTDSteps::Adjustment(total, raw < minimum && additional < minimum);

    // The worksheet, element by element in the order of first writes.
    const bool reliefLines = rules.Sheet != TRules::TSheet::Plain;
    const bool full = rules.Sheet == TRules::TSheet::Full;
    const bool flat = rules.Scale != TRules::TScale::Resident;
    const IXMLStdTypePtr ws = Newstd();
    ws->Set_Stdyear(FYear);
    ws->Set_Stdmonth(month);
    ws->Set_Resident(true);
    ws->Set_Maritalstatus(maritalStatus);
    ws->Set_Spouseworking(taxCategory == 3);
    ws->Set_Disabled(disabled);
    ws->Set_Spousedisabled(spouseDisabledCounts);
    ws->Set_Children(children);
    ws->Set_Y(Y);
    ws->Set_K(K);
    Currency earlierLine[std::size(ReliefLines)];
    if (reliefLines) {
        ws->Set_AccK(accK);
        for (size_t i = 0; i < std::size(ReliefLines); ++i) {
            const QString code = QString::fromLatin1(ReliefLines[i].Code);
            // Life insurance shows what the EPF relief's cap admitted of it.
            earlierLine[i] = code == LifeInsurance ? accLifeInsurance : earlierReliefs->GetValueOf(code);
            (ws.get()->*ReliefLines[i].Earlier)(earlierLine[i]);
        }
    }
    ws->Set_Y1(Y1);
    ws->Set_K1(K1);
    if (reliefLines) {
        const Currency vola = ValueOf(taxBenefits, LivingAccommodation);
        const Currency bik = TotalOf(taxBenefits) - vola;
        ws->Set_EPF(monthEPF);
        ws->Set_VOLA(vola);
        ws->Set_BIK(bik);
        ws->Set_RIM(Y1 - bik - vola);
    }
    ws->Set_Y2(Y2);
    ws->Set_K2N(K2N);
    ws->Set_K2A(K2A);
    ws->Set_Yt(Yt);
    // Before 2012 the worksheet shows the EPF on the additional remuneration
    // as given; the computation admits it within the cap all the same.
    ws->Set_Kt(full ? Kt : addEPF);
    if (reliefLines)
        for (size_t i = 0; i < std::size(ReliefLines); ++i) {
            const QString code = QString::fromLatin1(ReliefLines[i].Code);
            const Currency year = code == LifeInsurance ? accLifeInsurance + monthLifeInsurance : yearReliefs->GetValueOf(code);
            (ws.get()->*ReliefLines[i].Month)(year - earlierLine[i]);
        }
    ws->Set_N(Currency::FromUnits(n));
    if (full) {
        ws->Set_D(D);
        ws->Set_S(S);
        ws->Set_Du(Du);
        ws->Set_Su(Su);
    } else {
        ws->Set_D(D + Du);
        ws->Set_S(S + Su);
    }
    ws->Set_C(QC.ToCurrency());
    ws->Set_LP(LP);
    ws->Set_LP1(LP1);
    ws->Set_P(P);
    ws->Set_M(normalTax.M);
    ws->Set_R(normalTax.R);
    ws->Set_B(normalTax.B);
    ws->Set_Z(Z);
    ws->Set_X(X);
    ws->Set_Zakat(zakat);
    ws->Set_Levy(levy);
    ws->Set_Stdnormalraw(raw);
    ws->Set_Stdnormal(normal);
    ws->Set_Stdnormalnet(normalNet);
    ws->Set_Stdnormalyear(normalYear);
    ws->Set_Taxexemptedallowance(exempt.Normal + exempt.Additional);
    ws->Set_Taxexemptedallowancenormal(exempt.Normal);
    ws->Set_Taxexemptedallowanceadditional(exempt.Additional);
    ws->Set_TaxP(taxP);
    ws->Set_TaxM(yearTax.M);
    ws->Set_TaxR(yearTax.R);
    // The flat-rate versions write no rebate of the year without additional
    // remuneration.
    if (hasAdditional || !flat)
        ws->Set_TaxB(yearTax.B);
    ws->Set_Taxyear(taxYear);
    ws->Set_Stdadditional(additional);
    ws->Set_Stdadjustment(adjustment);
    ws->Set_Stdnet(total + adjustment);
    return ws;
}

TSTDComputerisedCalculator_2009_2013::TSTDComputerisedCalculator_2009_2013(int year, IPayroll_MY_TaxParamsPtr taxParams,
    ITaxItemsProcessorPtr allowanceProcessor, TTaxItemsProcessorFactory deductionFactory)
    : FComputation(year, std::move(taxParams), std::move(allowanceProcessor), std::move(deductionFactory))
{
}

IXMLStdTypePtr TSTDComputerisedCalculator_2009_2013::Calculate(int month, const QString& maritalStatus, TMYTaxCategory taxCategory,
    bool disabled, bool spouseDisabled, Currency children, Currency accRemuneration, Currency accEPF, Currency remuneration,
    Currency epf, const ITaxItemsPtr& taxBenefits, Currency addRemuneration, Currency addEPF, const ITaxItemsPtr& accAllowances,
    const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances, const ITaxItemsPtr& accDeductions,
    const ITaxItemsPtr& deductions, Currency accZakat, Currency accSTD, Currency zakat, Currency levy, Currency /*reserved*/)
{
    CheckMonth(month);
    return FComputation.Calculate(Rules(), month, maritalStatus, taxCategory, disabled, spouseDisabled, children, accRemuneration,
        accEPF, remuneration, epf, taxBenefits, addRemuneration, addEPF, accAllowances, allowances, addAllowances, accDeductions,
        deductions, accZakat, accSTD, zakat, levy);
}
