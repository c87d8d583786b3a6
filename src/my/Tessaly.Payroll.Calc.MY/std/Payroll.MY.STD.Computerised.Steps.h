#pragma once
// The monthly tax deduction by the computerised method and its flat-rate
// variants (knowledge workers, returning experts, C-suite): the steps that
// every rule version takes, each written once, and the policies in which the
// versions differ. A rule version is one record of policies
// (TSTDComputerisedVersion); a calculator is a version priced by the income
// tax of its method (TSTDTaxScheme).
//
// The computation of a month, in the order the steps run:
//  1. the month (1..12) and, where the version refuses them, conflicting
//     life-insurance claims;
//  2. the exempt part of the allowances, by cumulative differences;
//  3. the personal reliefs;
//  4. the relief lists of the earlier months (Acc) and of the whole year
//     (All), each with the tax category as a control item;
//  5. the EPF within the yearly cap (and life insurance, where it shares it);
//  6. the reliefs the year's processor allows, with the parent-relief choice;
//  7. the chargeable income P, its annual tax and the normal deduction;
//  8. the deduction on additional remuneration;
//  9. the set-off of zakat (and levy), the minimum and the rounding to 5 sen;
// 10. the worksheet, in the version's element order.
//
// Amounts are Currency; each formula is evaluated exactly and stored once.
// The quotient of the normal deduction is cut to the sen only by
// TruncExtended; the EPF estimates and the tax of the year are cut to the sen.

#include <span>

#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.Intf.MY.TaxItems.h"
#include "Payroll.MY.STD.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Tax.Params.h"

// ---- Policies: what sets the rule versions apart ----

// The income tax that prices the chargeable income: the resident scale of
// the pay month, or a scheme's flat rate (no band base M).
enum class TSTDTaxScheme { Resident, KnowledgeWorker_IRDA, ReturnExpertProgram, CSuite };

// Life insurance ("TD.6000"): a relief of the relief processor, or a claim
// that shares the yearly EPF cap and enters K and K1 with the EPF (up to the
// 2017 rules).
enum class TSTDLifeInsurance { Relief, SharesEPFCap };

// Life insurance of a retired civil servant ("TD.6001"): not checked, or
// refused together with ordinary life insurance or with any EPF (2019 to
// 2022 rules).
enum class TSTDRetiredCivilServant { NotChecked, Exclusive };

// The parents' reliefs: allowed as claimed, or only the larger of the
// medical care of parents ("TD.1000") and the father and mother reliefs
// ("TD.1001" + "TD.1002"); on equal amounts the medical care stays.
enum class TSTDParentRelief { AsClaimed, LargerSide };

// What the month's normal deduction sets off: zakat alone, or zakat and the
// departure levy.
enum class TSTDSetOff { Zakat, ZakatAndLevy };

// The EPF on additional remuneration (Kt): taken from the yearly cap only
// when the additional remuneration is taxed; or always, with what the cap
// then leaves handed to the relief processor as "TDP.YearMaxEPF" (the
// voluntary EPF relief of 2023 on).
enum class TSTDAdditionalEPF { WhenTaxed, Always };

// The reliefs of the additional computation: the whole-year list processed
// once more, or those of the normal computation.
enum class TSTDAdditionalReliefs { ProcessedAgain, AsNormal };

// Flat-rate schemes, month without additional remuneration: "tax.B" is
// written as 0, or not written at all.
enum class TSTDFlatTaxB { Zero, Unwritten };

// Flat-rate schemes, month with additional remuneration: what "tax.R" holds
// when the second calculation leaves it (an income below the first band):
// 0, or the rate of the normal computation.
enum class TSTDFlatTaxR { Zero, NormalRate };

struct TSTDComputerisedVersion {
    // The relief codes of the "acc.TD." and "TD." elements, in the
    // worksheet's order.
    std::span<const int> ReliefCodes;
    TSTDLifeInsurance LifeInsurance;
    TSTDRetiredCivilServant RetiredCivilServant;
    TSTDParentRelief ParentRelief;
    TSTDSetOff SetOff;
    TSTDAdditionalEPF AdditionalEPF;
    TSTDAdditionalReliefs AdditionalReliefs;
    TSTDFlatTaxB FlatTaxB;
    TSTDFlatTaxR FlatTaxR;
};

// ---- The shared steps ----

// The 23 arguments of ISTDComputerisedCalculator::Calculate. An absent list
// counts as an empty one.
struct TSTDComputerisedInput {
    int Month = 0;
    QString MaritalStatus;
    TMYTaxCategory TaxCategory = 1;
    bool Disabled = false;
    bool SpouseDisabled = false;
    Currency Children;
    Currency AccRemuneration; // Y
    Currency AccEPF;
    Currency Remuneration;
    Currency EPF;
    ITaxItemsPtr TaxBenefits;
    Currency AddRemuneration;
    Currency AddEPF;
    ITaxItemsPtr AccAllowances;
    ITaxItemsPtr Allowances;
    ITaxItemsPtr AddAllowances;
    ITaxItemsPtr AccDeductions;
    ITaxItemsPtr Deductions;
    Currency AccZakat; // Z
    Currency AccSTD;   // X
    Currency Zakat;
    Currency Levy;
};

// The exempt part of this month's allowances: what the yearly exemption of
// each code leaves after the earlier months (Normal), and after those and
// this month's normal allowances (Additional). Any list may be absent and
// then counts as empty; none is changed.
struct TSTDExemptAllowances {
    Currency Earlier; // exempt in the earlier months
    Currency Normal;
    Currency Additional;

    static TSTDExemptAllowances Of(ITaxItemsProcessor& processor, const ITaxItemsPtr& accAllowances, const ITaxItemsPtr& allowances,
        const ITaxItemsPtr& addAllowances);
};

// The personal reliefs: S only in category 2, the disabled-spouse relief
// only in category 2 with a disabled spouse.
struct TSTDPersonalReliefs {
    Currency D, S, Du, Su;
    bool SpouseDisabled = false;

    static TSTDPersonalReliefs Of(const IPayroll_MY_TaxParams& params, TMYTaxCategory taxCategory, bool disabled, bool spouseDisabled);
};

// The relief lists: Acc holds the earlier months' claims, All those and the
// month's; both carry "TDP.TaxCategory" until the processor consumes it.
class TSTDReliefLists {
public:
    TSTDReliefLists(const ITaxItemsPtr& accDeductions, const ITaxItemsPtr& deductions, TMYTaxCategory taxCategory);

    // Adds a control item to both lists.
    void AddControl(const QString& id, Currency amount);
    // Replaces both lists by what the processor allows of them.
    void Process(ITaxItemsProcessor& processor);
    // When the processed whole-year list holds any parents' relief: caps the
    // smaller side (medical care of parents against father and mother) at 0
    // through the processor's control items and processes both lists again.
    void ChooseParentRelief(ITaxItemsProcessor& processor);

    const ITaxItemsPtr& Acc() const { return FAcc; }
    const ITaxItemsPtr& All() const { return FAll; }
    // Reliefs of the earlier months and of this month.
    Currency LP() const { return FAcc->TotalValue(); }
    Currency LP1() const { return FAll->TotalValue() - LP(); }

private:
    ITaxItemsPtr FAcc;
    ITaxItemsPtr FAll;
};

// The EPF the remaining months are assumed to contribute each (K2N, K2A):
// this month's K1, at most an even share of what the cap leaves; 0 in
// December.
Currency STDRemainingMonthsEPF(Currency K1, const IYearMaxEPFDeductionCalculator& cap, int n);

// The annual tax of a chargeable income by a scheme, with the band's base M
// (0 for the flat rates), rate R and amount B. Below the first band the tax
// is 0 and M, R and B keep what they held.
struct TSTDAnnualTax {
    Currency Tax, M, R, B;

    void Compute(TSTDTaxScheme scheme, int year, int month, TMYTaxCategory taxCategory, Currency income);
};

// Refuses life insurance of a retired civil servant claimed with ordinary
// life insurance, or with any EPF (the two messages of the message table).
void STDCheckRetiredCivilServantLifeInsurance(const TSTDComputerisedInput& in);

// Everything the worksheet shows.
struct TSTDComputerisedSheet {
    int Year = 0;
    int Month = 0;
    QString MaritalStatus;
    TMYTaxCategory TaxCategory = 1;
    bool Disabled = false;
    bool SpouseDisabled = false;
    Currency Children;
    Currency Y, K, AccK;
    // The processed relief lists ("acc.TD." from Acc, "TD." from All less Acc).
    ITaxItemsPtr AccReliefs;
    ITaxItemsPtr AllReliefs;
    // Life insurance within the EPF cap: "acc.TD.6000" and "TD.6000" are
    // these admitted amounts instead of the lists'.
    bool LifeInsuranceInCap = false;
    Currency AccLifeInsurance, LifeInsurance;
    Currency Y1, K1, EPF;
    ITaxItemsPtr TaxBenefits;
    Currency Y2, K2N, K2A, Yt, Kt;
    int n = 0;
    Currency D, S, Du, Su, C, LP, LP1, P, M, R, B;
    Currency Z, X, Zakat, Levy;
    Currency NormalRaw, Normal, NormalNet, NormalYear;
    Currency ExemptNormal, ExemptAdditional;
    Currency TaxP, TaxM, TaxR, TaxB;
    bool WriteTaxB = true;
    Currency TaxYear;
    Currency Additional, Adjustment, Net;

    // A new worksheet with the elements in the order of the computerised
    // method, the relief elements of the given codes in their order.
    IXMLStdTypePtr Write(std::span<const int> reliefCodes) const;
};

// The whole computation of one month by a version and a scheme. name: the
// calculator's class, named when the month is outside 1..12.
IXMLStdTypePtr STDComputerisedCalculate(const char* name, const TSTDComputerisedVersion& version, TSTDTaxScheme scheme, int year,
    const IPayroll_MY_TaxParams& params, ITaxItemsProcessor& allowanceProcessor, const TTaxItemsProcessorFactory& deductionFactory,
    const TSTDComputerisedInput& in);

// The base of the calculators of the computerised family: the four
// collaborators of its year, its version and its scheme. It keeps nothing
// between calls.
class TSTDComputerisedCalculator : public TMY_STDCalculator, public virtual ISTDComputerisedCalculator {
public:
    TSTDComputerisedCalculator(const char* name, const TSTDComputerisedVersion& version, TSTDTaxScheme scheme, int year,
        IPayroll_MY_TaxParamsPtr taxParams, ITaxItemsProcessorPtr allowanceProcessor, TTaxItemsProcessorFactory deductionFactory);

    IXMLStdTypePtr Calculate(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled, bool spouseDisabled,
        Currency children, Currency accRemuneration, Currency accEPF, Currency remuneration, Currency epf,
        const ITaxItemsPtr& taxBenefits, Currency addRemuneration, Currency addEPF, const ITaxItemsPtr& accAllowances,
        const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances, const ITaxItemsPtr& accDeductions,
        const ITaxItemsPtr& deductions, Currency accZakat, Currency accSTD, Currency zakat, Currency levy, Currency reserved) override;

    const char* Name() const { return FName; }
    const TSTDComputerisedVersion& Version() const { return FVersion; }
    TSTDTaxScheme Scheme() const { return FScheme; }
    int GetYear() const { return FYear; }

private:
    const char* FName;
    const TSTDComputerisedVersion& FVersion;
    TSTDTaxScheme FScheme;
    int FYear;
    IPayroll_MY_TaxParamsPtr FTaxParams;
    ITaxItemsProcessorPtr FAllowanceProcessor;
    TTaxItemsProcessorFactory FDeductionFactory;
};
