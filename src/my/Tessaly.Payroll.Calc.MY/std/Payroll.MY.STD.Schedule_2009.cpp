/*
 * Fills a resident's monthly worksheet by either of two methods that run in the same order: check
 * the month, derive reliefs and capped EPF in TermsOf, fill a TSheet, adjust the total through
 * TSTDSteps and pass the sheet to Write. One method looks the normal deduction up in a PCB
 * calculator, the other takes a twelfth of the tax on a projected year. For additional
 * remuneration both tax the whole year and subtract the normal deductions and the earlier zakat.
 * The object holds just the year and its parameters, so calls do not affect each other.
 */
#include "Payroll.MY.STD.Schedule_2009.h"

#include <algorithm>

#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.MY.STD.Steps.h"
#include "Payroll.Calc.MY.Tax.h"

namespace {

// The terms both methods share.
struct TTerms {
    int n;                  // months after this one
    bool spouseDisabled;    // the flag that counts
    Currency S, D, C;       // spouse, individual and child relief
    Currency K1c;           // this month's EPF within the monthly cap
    Currency Kc;            // the earlier months' EPF within their caps
};

// Everything the worksheet shows, in the order the methods write it.
struct TSheet {
    int year, month;
    QString maritalStatus;
    TMYTaxCategory category;
    bool disabled, spouseDisabled;
    Currency children;
    Currency Y, K, Y1, K1;
    // When false, Write leaves both elements unset instead of writing 0.
    bool hasYt1; // only the schedule method writes "Yt1" and "Kt1"
    Currency Yt1, Kt1, Yt, Kt;
    int n;
    Currency D, S, C;
    Currency P, M, R, B;
    Currency Z, X, zakat, levy;
    Currency normal, normalNet, normalYear;
    Currency taxP, taxM, taxR, taxB, taxYear;
    Currency additional, adjustment, net;
};

IXMLStdTypePtr Write(const TSheet& s)
{
    const IXMLStdTypePtr ws = Newstd();
    ws->Set_Stdyear(s.year);
    ws->Set_Stdmonth(s.month);
    ws->Set_Resident(true);
    ws->Set_Maritalstatus(s.maritalStatus);
    ws->Set_Spouseworking(s.category == 3);
    ws->Set_Disabled(s.disabled);
    ws->Set_Spousedisabled(s.spouseDisabled);
    ws->Set_Children(s.children);
    ws->Set_Y(s.Y);
    ws->Set_K(s.K);
    ws->Set_Y1(s.Y1);
    ws->Set_K1(s.K1);
    // Y2, K2N, LP, LP1 and the exempt allowance have no counterpart in these two methods and are
    // written as 0.
    ws->Set_Y2(Currency());
    ws->Set_K2N(Currency());
    if (s.hasYt1) {
        ws->Set_Yt1(s.Yt1);
        ws->Set_Kt1(s.Kt1);
    }
    ws->Set_Yt(s.Yt);
    ws->Set_Kt(s.Kt);
    ws->Set_N(Currency::FromUnits(s.n));
    ws->Set_D(s.D);
    ws->Set_S(s.S);
    ws->Set_C(s.C);
    ws->Set_LP(Currency());
    ws->Set_LP1(Currency());
    ws->Set_P(s.P);
    ws->Set_M(s.M);
    ws->Set_R(s.R);
    ws->Set_B(s.B);
    ws->Set_Z(s.Z);
    ws->Set_X(s.X);
    ws->Set_Zakat(s.zakat);
    ws->Set_Levy(s.levy);
    ws->Set_Stdnormal(s.normal);
    ws->Set_Stdnormalnet(s.normalNet);
    ws->Set_Stdnormalyear(s.normalYear);
    ws->Set_Taxexemptedallowance(Currency());
    ws->Set_TaxP(s.taxP);
    ws->Set_TaxM(s.taxM);
    ws->Set_TaxR(s.taxR);
    ws->Set_TaxB(s.taxB);
    ws->Set_Taxyear(s.taxYear);
    ws->Set_Stdadditional(s.additional);
    ws->Set_Stdadjustment(s.adjustment);
    ws->Set_Stdnet(s.net);
    return ws;
}

// disabledRelief: the employee's disability is relieved (the formula method
// only) when disabled.
TTerms TermsOf(const IPayroll_MY_TaxParams& params, int month, const QString& maritalStatus, TMYTaxCategory category,
    bool disabledRelief, bool disabled, bool spouseDisabled, Currency children, Currency K, Currency K1)
{
    TTerms t;
    // 11 in January and 0 in December, so n + 1 counts this month and those still to come.
    t.n = 12 - month;
    t.spouseDisabled = TSTDScheduleCalculator_2009::SpouseDisabledApplies(maritalStatus, category, spouseDisabled);
    t.S = params.GetSpouseRelief(category != 2) + params.GetDisabledSpouseRelief(t.spouseDisabled);
    t.D = params.GetIndividualRelief() + (disabledRelief ? params.GetDisabledRelief(disabled) : Currency());
    t.C = (params.GetChildRelief() * children).ToCurrency();
    const Currency monthlyCap = params.GetEPFReliefMonthly();
    t.K1c = std::min(K1, monthlyCap);
    // The cap applies to the sum, not to each month: in April, with a monthly cap of 500, up to
    // 1,500 counts however the three months shared it. In January the limit is 0.
    t.Kc = std::min(K, monthlyCap * (month - 1));
    return t;
}

// Has to run before TermsOf: a month outside the range would make n or the count of earlier months
// negative.
void CheckMonth(int month)
{
    TESSALY_ASSERT(month >= 1 && month <= 12, "Pay month outside 1..12");
}

} // namespace

TSTDScheduleCalculator_2009::TSTDScheduleCalculator_2009(int stdYear, IPayroll_MY_TaxParamsPtr taxParams)
    : FStdYear(stdYear)
    , FTaxParam(std::move(taxParams))
{
    TESSALY_ASSERT(FTaxParam, "Schedule calculator without tax parameters");
}

bool TSTDScheduleCalculator_2009::SpouseDisabledApplies(const QString& maritalStatus, TMYTaxCategory taxCategory, bool spouseDisabled)
{
    return taxCategory != 1 && maritalStatus.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0 && spouseDisabled;
}

IXMLStdTypePtr TSTDScheduleCalculator_2009::CalcTableFormula(int month, const QString& maritalStatus, TMYTaxCategory taxCategory,
    bool disabled, bool spouseDisabled, Currency children, Currency Y, Currency K, Currency Y1, Currency K1, Currency Yt1, Currency Kt1,
    Currency Yt, Currency Kt, Currency Z, Currency X, Currency zakat, Currency levy)
{
    CheckMonth(month);
    // The schedule method relieves no disability of the employee.
    const TTerms t = TermsOf(*FTaxParam, month, maritalStatus, taxCategory, false, disabled, spouseDisabled, children, K, K1);

    // Value-initialised, so the additional amount and the yearly tax terms stay 0 when the month
    // has no additional remuneration.
    TSheet s {};
    s.year = FStdYear;
    s.month = month;
    s.maritalStatus = maritalStatus;
    s.category = taxCategory;
    s.disabled = disabled;
    s.spouseDisabled = t.spouseDisabled;
    s.children = children;
    s.Y = Y;
    s.K = t.Kc;
    s.Y1 = Y1;
    s.K1 = t.K1c;
    s.hasYt1 = true;
    s.Yt1 = Yt1;
    s.Yt = Yt;
    s.n = t.n;
    s.D = t.D;
    s.S = t.S;
    s.C = t.C;
    s.Z = Z;
    s.X = X;
    s.zakat = zakat;
    s.levy = levy;

    // The schedule knows whole children only; the additional computation
    // relieves the fraction too.
    const Currency wholeChildren = Currency::FromUnits(children.Raw() / Currency::Scale);
    s.normal = TPCBCalculatorFactory::New(FStdYear, month)->ValueOf(taxCategory, wholeChildren, Y1 - t.K1c);
    // Not floored here, unlike in CalcFormula: zakat and levy beyond the normal deduction lessen
    // the additional one.
    s.normalNet = s.normal - (zakat + levy);
    // Uses the deduction before zakat and levy, assumed equal in each month left. In May it is X
    // plus 8 times the normal deduction.
    s.normalYear = X + s.normal * (t.n + 1);

    if (Yt > Currency()) {
        // The EPF relief of the additional remuneration fits within what the
        // year's cap leaves after the normal remuneration's.
        const Currency yearMax = FTaxParam->GetEPFReliefYearly();
        Currency E = t.Kc + t.K1c * (t.n + 1);
        // The earlier additional EPF takes its room first and this month's gets the rest. With a
        // yearly cap of 6,000 and E at 5,500, a Kt1 of 300 is relieved in full and a Kt of 400 is
        // cut to 200.
        s.Kt1 = E + Kt1 > yearMax ? yearMax - E : Kt1;
        E += s.Kt1;
        s.Kt = E + Kt > yearMax ? yearMax - E : Kt;
        // The year's chargeable income: this month's normal pay projected to December, the earlier
        // months, and both additional amounts, each less its relieved EPF, then less the reliefs.
        s.taxP = (Y1 - t.K1c) * (t.n + 1) + (Y - t.Kc) + (Yt1 - s.Kt1) + (Yt - s.Kt) - (t.C + t.D + t.S);
        s.taxYear = TruncCurrency(TMY_TaxCalculator_Factory::New(FStdYear, month)->ValueOf(taxCategory, s.taxM, s.taxP, s.taxR, s.taxB));
        // What the year's tax exceeds the normal deductions and the earlier zakat by falls wholly
        // on this month.
        s.additional = s.taxYear - (s.normalYear + Z);
        // Negative results end here as well, provided the minimum is not itself below them.
        if (s.additional < FTaxParam->GetMinimumNetSTD())
            s.additional = Currency();
    }

    const Currency total = s.normalNet + s.additional;
    s.adjustment = TSTDSteps::Adjustment(total, total < FTaxParam->GetMinimumNetSTD());
    s.net = total + s.adjustment;
    return Write(s);
}

IXMLStdTypePtr TSTDScheduleCalculator_2009::CalcFormula(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled,
    bool spouseDisabled, Currency children, Currency Y, Currency K, Currency Y1, Currency K1, Currency Yt1, Currency Kt1, Currency Yt,
    Currency Kt, Currency Z, Currency X, Currency zakat, Currency levy)
{
    CheckMonth(month);
    const TTerms t = TermsOf(*FTaxParam, month, maritalStatus, taxCategory, true, disabled, spouseDisabled, children, K, K1);

    TSheet s {};
    s.year = FStdYear;
    s.month = month;
    s.maritalStatus = maritalStatus;
    s.category = taxCategory;
    s.disabled = disabled;
    s.spouseDisabled = t.spouseDisabled;
    s.children = children;
    // This method's worksheet has no Yt1 and Kt1, so the earlier additional amounts are shown
    // within Y and K; the computations below still use the parameters as passed.
    s.Y = Y + Yt1;
    s.K = K + Kt1;
    s.Y1 = Y1;
    // Shown as passed, while the computations use the capped K1c.
    s.K1 = K1;
    s.hasYt1 = false;
    s.Yt = Yt;
    s.Kt = Kt;
    s.n = t.n;
    s.D = t.D;
    s.S = t.S;
    s.C = t.C;
    s.Z = Z;
    s.X = X;
    s.zakat = zakat;
    s.levy = levy;

    // The earlier months' EPF enters the normal computation uncapped.
    s.P = (Y1 - t.K1c) * (t.n + 1) + (Y - K) - (t.C + t.D + t.S);
    // Also fills M, R and B for the worksheet; they stay 0 when the income is below the first
    // band.
    const Currency tax = TMY_TaxCalculator_Factory::New(FStdYear, month)->ValueOf(taxCategory, s.M, s.P, s.R, s.B);
    // The twelfth is money, held at four decimals, before it is cut to the
    // sen; a rebate above the tax gives no deduction, never a negative one.
    s.normal = std::max(Currency(), TruncCurrency((tax / 12).ToCurrency()));
    s.normalNet = std::max(Currency(), s.normal - (zakat + levy));
    s.normalYear = X + s.normal * (t.n + 1);

    // Without additional remuneration the sheet repeats P here, and the other yearly tax terms
    // remain 0.
    s.taxP = s.P;
    if (Yt > Currency()) {
        // This month's additional EPF is relieved whole or not at all. With a yearly cap of 6,000
        // and K1c at 400, 1,200 remains: a Kt of 1,000 counts in full, a Kt of 1,300 counts as 0.
        const Currency Ktc = FTaxParam->GetEPFReliefYearly() - t.K1c * 12 - Kt <= Currency() ? Currency() : Kt;
        s.taxP = (Y1 - t.K1c) * (t.n + 1) + (Y - t.Kc) + (Yt1 - Kt1) + (Yt - Ktc) - (t.C + t.D + t.S);
        s.taxYear = TruncCurrency(TMY_TaxCalculator_Factory::New(FStdYear, month)->ValueOf(taxCategory, s.taxM, s.taxP, s.taxR, s.taxB));
        // The minimum is tested on the total alone in this method, not on this part first.
        s.additional = s.taxYear - (s.normalYear + Z);
    }

    const Currency total = s.normalNet + s.additional;
    s.adjustment = TSTDSteps::Adjustment(total, total < FTaxParam->GetMinimumNetSTD());
    s.net = total + s.adjustment;
    return Write(s);
}
