/*
 * Turns one pay month's figures into a completed tax deduction worksheet. Calculate packs its
 * arguments into an input record, STDComputerisedCalculate works through the steps while filling a
 * sheet, and the sheet's Write copies the results to the XML object. The order of steps matters
 * because a single EPF cap calculator is drawn down as it goes: earlier months, this month, then
 * additional remuneration. Reliefs are processed after their control items are added, and the
 * additional tax comes last because it is measured against the normal deduction for the year.
 */
#include "Payroll.MY.STD.Computerised.Steps.h"

#include <algorithm>

#include "Payroll.MY.STD.Steps.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Calc.MY.Tax.CSuite.h"
#include "Payroll.Calc.MY.Tax.h"
#include "Payroll.Calc.MY.Tax.IRDA.h"
#include "Payroll.Calc.MY.Tax.REP.h"

namespace {

// The worksheet's two elements of a relief code.
struct TReliefElements {
    int Code;
    // Pointers to setters let Write address the elements by relief code in a loop instead of
    // naming each one.
    void (IXMLStdType::*SetAcc)(const Currency&);
    void (IXMLStdType::*SetMonth)(const Currency&);
};

// Builds the code and both setter names from one number: 1000 gives Set_AccTD1000 and Set_TD1000,
// so a code the worksheet type lacks fails to compile.
#define TESSALY_RELIEF(code) { code, &IXMLStdType::Set_AccTD##code, &IXMLStdType::Set_TD##code }
// A code added to a version's list needs an entry here too, or Write raises an assertion.
const TReliefElements ReliefElements[] = {
    TESSALY_RELIEF(1000), TESSALY_RELIEF(1001), TESSALY_RELIEF(1002), TESSALY_RELIEF(1003), TESSALY_RELIEF(1500),
    TESSALY_RELIEF(2000), TESSALY_RELIEF(2001), TESSALY_RELIEF(2500), TESSALY_RELIEF(3000), TESSALY_RELIEF(3001),
    TESSALY_RELIEF(3002), TESSALY_RELIEF(3003), TESSALY_RELIEF(3500), TESSALY_RELIEF(4000), TESSALY_RELIEF(4500),
    TESSALY_RELIEF(5000), TESSALY_RELIEF(5500), TESSALY_RELIEF(6000), TESSALY_RELIEF(6001), TESSALY_RELIEF(6002),
    TESSALY_RELIEF(6300), TESSALY_RELIEF(6500), TESSALY_RELIEF(7000), TESSALY_RELIEF(7500), TESSALY_RELIEF(8000),
    TESSALY_RELIEF(8500), TESSALY_RELIEF(9000), TESSALY_RELIEF(9500), TESSALY_RELIEF(9600), TESSALY_RELIEF(9700),
};
#undef TESSALY_RELIEF

const TReliefElements& ReliefElementsOf(int code)
{
    for (const TReliefElements& r : ReliefElements)
        if (r.Code == code)
            return r;
    // No return follows, so this call must not come back.
    RaiseAssertion(QStringLiteral("The worksheet has no element of relief code %1").arg(code), __FILE__, __LINE__);
}

// The relief code of an ID "TD.<four digits>" (in any case), or 0.
int ReliefCodeOf(const QString& id)
{
    // Seven characters are the three of the prefix plus four digits. Control items such as
    // "TDP.TaxCategory" and benefits such as "TB.5500" fail here and give 0.
    if (id.size() != 7 || id[0].toUpper() != u'T' || id[1].toUpper() != u'D' || id[2] != u'.')
        return 0;
    int code = 0;
    for (int i = 3; i < 7; ++i) {
        // Compares with the plain digits, so other Unicode digits are rejected.
        if (id[i] < u'0' || id[i] > u'9')
            return 0;
        // For "TD.6300" the code grows 6, 63, 630, 6300.
        code = code * 10 + (id[i].unicode() - u'0');
    }
    return code;
}

// The amounts of a list for the given relief codes, in their order: one
// pass over the list rather than a search per code.
std::vector<Currency> ReliefAmounts(const ITaxItemsPtr& items, std::span<const int> codes)
{
    // One slot per requested code, starting at zero, so a code without items still yields an
    // amount and the result lines up with codes by index.
    std::vector<Currency> amounts(codes.size());
    const int count = items ? items->Count() : 0;
    for (int i = 0; i < count; ++i) {
        const ITaxItemPtr item = items->GetItems(i);
        const int code = ReliefCodeOf(item->GetID());
        // Items of the same code add up: TD.2500 with 100 and again with 50 gives 150. Code 0
        // marks a foreign ID and skips the search.
        for (size_t c = 0; code != 0 && c < codes.size(); ++c)
            if (codes[c] == code)
                amounts[c] += item->GetValue();
    }
    return amounts;
}

const QString TaxCategoryID = QStringLiteral("TDP.TaxCategory");
// Carries what is left of the EPF cap to the relief processor.
const QString YearMaxEPFID = QStringLiteral("TDP.YearMaxEPF");
const QString YearMax1000ID = QStringLiteral("TDP.YearMax1000");
const QString YearMax1001ID = QStringLiteral("TDP.YearMax1001");
const QString YearMax1002ID = QStringLiteral("TDP.YearMax1002");
const QString ParentsMedicalID = QStringLiteral("TD.1000");
const QString FatherID = QStringLiteral("TD.1001");
const QString MotherID = QStringLiteral("TD.1002");
const QString LifeInsuranceID = QStringLiteral("TD.6000");
const QString RetiredCivilServantID = QStringLiteral("TD.6001");
// A tax benefit and not a relief: Write uses it to separate accommodation from the other benefits.
const QString AccommodationID = QStringLiteral("TB.5500");

// A missing list counts as zero, so callers need no null test of their own.
Currency ValueOf(const ITaxItemsPtr& items, const QString& id)
{
    return items ? items->GetValueOf(id) : Currency();
}

Currency TotalOf(const ITaxItemsPtr& items)
{
    return items ? items->TotalValue() : Currency();
}

// Returns a new list, so control items added later do not land in the caller's list.
ITaxItemsPtr Merged(std::initializer_list<ITaxItemsPtr> lists)
{
    const ITaxItemsPtr result = TTaxItems::New();
    result->Add(std::vector<ITaxItemsPtr>(lists));
    return result;
}

// Any scheme other than Resident counts as flat; a new enumerator would too, and would also need
// its own case in TSTDAnnualTax::Compute.
bool IsFlat(TSTDTaxScheme scheme)
{
    return scheme != TSTDTaxScheme::Resident;
}

} // namespace

// ---- Exempt allowances ----

TSTDExemptAllowances TSTDExemptAllowances::Of(ITaxItemsProcessor& processor, const ITaxItemsPtr& accAllowances,
    const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances)
{
    // The processor caps each code over the whole year: the difference of the
    // cumulative totals credits the month with what the earlier months left.
    TSTDExemptAllowances r;
    // Suppose one code is capped at 6000, with 5000 in earlier months, 800 this month and 700
    // additional. Earlier is 5000, Normal is 5800 - 5000 = 800, and Additional is 6000 - 800 -
    // 5000 = 200.
    r.Earlier = TotalOf(processor.Process(Merged({ accAllowances })));
    const ITaxItemsPtr year = Merged({ accAllowances, allowances });
    r.Normal = processor.Process(year)->TotalValue() - r.Earlier;
    // Joined only after Normal is known, so normal allowances use up the cap before additional
    // ones.
    year->Add(std::vector<ITaxItemsPtr> { addAllowances });
    r.Additional = processor.Process(year)->TotalValue() - r.Normal - r.Earlier;
    return r;
}

// ---- Personal reliefs ----

TSTDPersonalReliefs TSTDPersonalReliefs::Of(const IPayroll_MY_TaxParams& params, TMYTaxCategory taxCategory, bool disabled, bool spouseDisabled)
{
    TSTDPersonalReliefs r;
    // The spouse's disability counts only in category 2. The narrowed flag is used for the relief
    // below and for the worksheet, so the two agree.
    r.SpouseDisabled = taxCategory == 2 && spouseDisabled;
    r.D = params.GetIndividualRelief();
    r.S = params.GetSpouseRelief(taxCategory != 2);
    r.Du = params.GetDisabledRelief(disabled);
    r.Su = params.GetDisabledSpouseRelief(r.SpouseDisabled);
    return r;
}

// ---- Relief lists ----

TSTDReliefLists::TSTDReliefLists(const ITaxItemsPtr& accDeductions, const ITaxItemsPtr& deductions, TMYTaxCategory taxCategory)
    : FAcc(Merged({ accDeductions }))
{
    // The category travels as an amount under a control ID. It must go in before FAll is merged
    // from FAcc, or the whole-year list would lack it.
    FAcc->Add(TaxCategoryID, Currency::FromUnits(taxCategory));
    FAll = Merged({ FAcc, deductions });
}

void TSTDReliefLists::AddControl(const QString& id, Currency amount)
{
    // Both lists need the same control: Write subtracts one from the other to get the month's
    // part, which would be distorted if they were capped differently.
    FAcc->Add(id, amount);
    FAll->Add(id, amount);
}

void TSTDReliefLists::Process(ITaxItemsProcessor& processor)
{
    // The processed list replaces the raw one, so a second call works on the first call's output
    // plus any controls added since.
    FAcc = processor.Process(FAcc);
    FAll = processor.Process(FAll);
}

void TSTDReliefLists::ChooseParentRelief(ITaxItemsProcessor& processor)
{
    // Reads processed amounts, so Process must have run first. With medical 5000 and father and
    // mother 1500 each, 3000 is not more than 5000 and both parent codes are closed. A tie also
    // keeps the medical side.
    const Currency medical = FAll->GetValueOf(ParentsMedicalID);
    const Currency parents = FAll->GetValueOf(FatherID) + FAll->GetValueOf(MotherID);
    // With nothing claimed no controls are added and the second pass is saved.
    if (medical.IsZero() && FAll->GetValueOf(FatherID).IsZero() && FAll->GetValueOf(MotherID).IsZero())
        return;
    // A control item of 0 is the yearly cap of its code for the processor.
    if (parents > medical) {
        AddControl(YearMax1000ID, Currency());
    } else {
        AddControl(YearMax1001ID, Currency());
        AddControl(YearMax1002ID, Currency());
    }
    // The new caps take effect only through another pass.
    Process(processor);
}

// ---- EPF ----

Currency STDRemainingMonthsEPF(Currency K1, const IYearMaxEPFDeductionCalculator& cap, int n)
{
    // December has no months left, and the test also prevents a division by zero. Otherwise, with
    // K1 500 and a balance of 2500 over 10 months, the share of 250 wins; with a balance of 8000
    // the share is 800 and 500 stands. Only the balance is read, so the estimate uses up none of
    // the cap.
    if (n <= 0)
        return Currency();
    // The share is kept to four decimals before the smaller is cut to the sen.
    return TMY_STDCalculator::TruncCurrency(std::min(K1, (cap.GetBalance() / int64_t(n)).ToCurrency()));
}

// ---- Annual tax ----

void TSTDAnnualTax::Compute(TSTDTaxScheme scheme, int year, int month, TMYTaxCategory taxCategory, Currency income)
{
    switch (scheme) {
    case TSTDTaxScheme::Resident:
        Tax = TMY_TaxCalculator_Factory::New(year, month)->ValueOf(taxCategory, M, income, R, B);
        // Returns rather than breaks, to keep the band base that the last line clears for the flat
        // schemes.
        return;
    case TSTDTaxScheme::KnowledgeWorker_IRDA:
        // R may hold a rate set by the caller beforehand; see the FlatTaxR policy in
        // STDComputerisedCalculate.
        Tax = TMY_TaxCalculator_IRDA_Factory::New(year)->ValueOf(taxCategory, R, income, B);
        break;
    case TSTDTaxScheme::ReturnExpertProgram:
        Tax = TMY_TaxCalculator_REP_Factory::New(year)->ValueOf(taxCategory, R, income, B);
        break;
    case TSTDTaxScheme::CSuite:
        Tax = TMY_TaxCalculator_CSuite_Factory::New(year)->ValueOf(taxCategory, R, income, B);
        break;
    }
    M = Currency(); // the flat rates have no band base
}

// ---- Life insurance of retired civil servants ----

void STDCheckRetiredCivilServantLifeInsurance(const TSTDComputerisedInput& in)
{
    // Earlier months count together with this one, so a claim made in January still conflicts with
    // life insurance or EPF that first appears in June.
    if ((ValueOf(in.AccDeductions, RetiredCivilServantID) + ValueOf(in.Deductions, RetiredCivilServantID)).IsZero())
        return;
    if (!(ValueOf(in.AccDeductions, LifeInsuranceID) + ValueOf(in.Deductions, LifeInsuranceID)).IsZero())
        RaiseResString(rc_YouCannotClaimBothReliefLifeInsuranceAndRetiredCivilServantLifeInsurance);
    // EPF on additional remuneration is enough to trigger the conflict.
    if (!(in.AccEPF + in.EPF + in.AddEPF).IsZero())
        RaiseResString(rc_YouCannotClaimBothReliefRetiredCivilServantLifeInsuranceAndEPF);
}

// ---- Worksheet ----

IXMLStdTypePtr TSTDComputerisedSheet::Write(std::span<const int> reliefCodes) const
{
    const IXMLStdTypePtr ws = Newstd();
    ws->Set_Stdyear(Year);
    ws->Set_Stdmonth(Month);
    ws->Set_Resident(true);
    ws->Set_Maritalstatus(MaritalStatus);
    ws->Set_Spouseworking(TaxCategory == 3);
    ws->Set_Disabled(Disabled);
    ws->Set_Spousedisabled(SpouseDisabled);
    ws->Set_Children(Children);
    ws->Set_Y(Y);
    ws->Set_K(K);
    ws->Set_AccK(AccK);

    // "TD." shows this month's part: the whole year's amount less the
    // earlier months' just written.
    std::vector<Currency> acc = ReliefAmounts(AccReliefs, reliefCodes);
    // Holds the whole year at first; the loop below turns it into the month's part, for example
    // 3000 less 2500 earlier gives 500.
    std::vector<Currency> month = ReliefAmounts(AllReliefs, reliefCodes);
    for (size_t i = 0; i < reliefCodes.size(); ++i) {
        // Under a shared cap the amounts granted by the cap calculator are shown, already split
        // into earlier months and this month, so nothing is subtracted.
        if (LifeInsuranceInCap && reliefCodes[i] == 6000) {
            acc[i] = AccLifeInsurance;
            month[i] = LifeInsurance;
        } else {
            month[i] -= acc[i];
        }
    }
    std::vector<const TReliefElements*> elements;
    elements.reserve(reliefCodes.size());
    for (size_t i = 0; i < reliefCodes.size(); ++i) {
        // Resolved once and kept in the order of reliefCodes, so the same index serves the month's
        // elements further down.
        elements.push_back(&ReliefElementsOf(reliefCodes[i]));
        (ws.get()->*elements[i]->SetAcc)(acc[i]);
    }

    ws->Set_Y1(Y1);
    ws->Set_K1(K1);
    ws->Set_EPF(EPF);
    const Currency vola = ValueOf(TaxBenefits, AccommodationID);
    // Benefits of 500 that include 300 of accommodation give 300 for VOLA and 200 for BIK. With Y1
    // at 4500, RIM is then 4000.
    const Currency bik = TotalOf(TaxBenefits) - vola;
    ws->Set_VOLA(vola);
    ws->Set_BIK(bik);
    ws->Set_RIM(Y1 - bik - vola);
    ws->Set_Y2(Y2);
    ws->Set_K2N(K2N);
    ws->Set_K2A(K2A);
    ws->Set_Yt(Yt);
    ws->Set_Kt(Kt);

    for (size_t i = 0; i < reliefCodes.size(); ++i)
        (ws.get()->*elements[i]->SetMonth)(month[i]);

    ws->Set_N(Currency::FromUnits(n));
    ws->Set_D(D);
    ws->Set_S(S);
    ws->Set_Du(Du);
    ws->Set_Su(Su);
    ws->Set_C(C);
    ws->Set_LP(LP);
    ws->Set_LP1(LP1);
    ws->Set_P(P);
    ws->Set_M(M);
    ws->Set_R(R);
    ws->Set_B(B);
    ws->Set_Z(Z);
    ws->Set_X(X);
    ws->Set_Zakat(Zakat);
    ws->Set_Levy(Levy);
    ws->Set_Stdnormalraw(NormalRaw);
    ws->Set_Stdnormal(Normal);
    ws->Set_Stdnormalnet(NormalNet);
    ws->Set_Stdnormalyear(NormalYear);
    ws->Set_Taxexemptedallowance(ExemptNormal + ExemptAdditional);
    ws->Set_Taxexemptedallowancenormal(ExemptNormal);
    ws->Set_Taxexemptedallowanceadditional(ExemptAdditional);
    ws->Set_TaxP(TaxP);
    ws->Set_TaxM(TaxM);
    ws->Set_TaxR(TaxR);
    // Skipping the setter leaves the element unset, which is not the same as writing 0.
    if (WriteTaxB)
        ws->Set_TaxB(TaxB);
    ws->Set_Taxyear(TaxYear);
    ws->Set_Stdadditional(Additional);
    ws->Set_Stdadjustment(Adjustment);
    ws->Set_Stdnet(Net);
    return ws;
}

// ---- The computation ----

IXMLStdTypePtr STDComputerisedCalculate(const char* name, const TSTDComputerisedVersion& version, TSTDTaxScheme scheme, int year,
    const IPayroll_MY_TaxParams& params, ITaxItemsProcessor& allowanceProcessor, const TTaxItemsProcessorFactory& deductionFactory,
    const TSTDComputerisedInput& in)
{
    // Keeps n between 0 and 11, so the division by n + 1 below cannot be by zero.
    if (in.Month < 1 || in.Month > 12)
        RaiseAssertion(QStringLiteral("%1: pay month %2 outside 1..12").arg(QString::fromLatin1(name)).arg(in.Month), __FILE__, __LINE__);
    if (version.RetiredCivilServant == TSTDRetiredCivilServant::Exclusive)
        STDCheckRetiredCivilServantLifeInsurance(in);

    // Serves as working store as well as result: later steps read back what earlier ones put here.
    TSTDComputerisedSheet s;
    s.Year = year;
    s.Month = in.Month;
    s.MaritalStatus = in.MaritalStatus;
    s.TaxCategory = in.TaxCategory;
    s.Disabled = in.Disabled;
    s.Children = in.Children;
    s.TaxBenefits = in.TaxBenefits;
    // Months still to come after this one: 9 in March, 0 in December.
    s.n = 12 - in.Month;
    s.Z = in.AccZakat;
    s.X = in.AccSTD;
    s.Zakat = in.Zakat;
    s.Levy = in.Levy;
    const int n = s.n;
    const Currency minimum = params.GetMinimumSTD();

    const TSTDExemptAllowances exempt = TSTDExemptAllowances::Of(allowanceProcessor, in.AccAllowances, in.Allowances, in.AddAllowances);
    s.ExemptNormal = exempt.Normal;
    s.ExemptAdditional = exempt.Additional;
    s.Y = in.AccRemuneration;
    s.Y1 = in.Remuneration - exempt.Normal;
    s.Y2 = s.Y1; // each remaining month is estimated at this month's normal remuneration
    // Becomes 0 when the additional allowances are wholly exempt, which leads to the branch
    // without an additional computation.
    s.Yt = in.AddRemuneration - exempt.Additional;

    const TSTDPersonalReliefs personal = TSTDPersonalReliefs::Of(params, in.TaxCategory, in.Disabled, in.SpouseDisabled);
    s.D = personal.D;
    s.S = personal.S;
    s.Du = personal.Du;
    s.Su = personal.Su;
    s.SpouseDisabled = personal.SpouseDisabled;

    TSTDReliefLists reliefs(in.AccDeductions, in.Deductions, in.TaxCategory);

    // EPF (and, where it shares the cap, life insurance) within the yearly
    // cap: the earlier months first, then this month's.
    TYearMaxEPFDeductionCalculator cap(params.GetEPFReliefYearly());
    const bool lifeInsuranceInCap = version.LifeInsurance == TSTDLifeInsurance::SharesEPFCap;
    s.LifeInsuranceInCap = lifeInsuranceInCap;
    // Each ValueOf draws on the same cap. With a cap of 4000 and 3600 from earlier months, an EPF
    // of 500 this month is allowed only 400.
    s.AccK = cap.ValueOf(in.AccEPF);
    if (lifeInsuranceInCap)
        s.AccLifeInsurance = cap.ValueOf(ValueOf(in.AccDeductions, LifeInsuranceID));
    // Read between the earlier months' draws and this month's; any later and K would also take in
    // this month's EPF.
    s.K = cap.GetEPF();
    s.EPF = cap.ValueOf(in.EPF);
    if (lifeInsuranceInCap)
        s.LifeInsurance = cap.ValueOf(ValueOf(in.Deductions, LifeInsuranceID));
    // Where life insurance is a relief of its own, its part here stays 0 and it is counted through
    // the relief lists.
    s.K1 = s.EPF + s.LifeInsurance;
    // Taken before additional EPF touches the cap. With K1 300, a balance of 1000 and 5 months
    // left, K2N is 200; if additional EPF then takes 400, K2A falls to 600 / 5 = 120.
    s.K2N = STDRemainingMonthsEPF(s.K1, cap, n);
    // Kept apart from the sheet, which receives them only when additional remuneration is taxed.
    Currency Kt, K2A;
    if (version.AdditionalEPF == TSTDAdditionalEPF::Always) {
        Kt = cap.ValueOf(in.AddEPF);
        K2A = STDRemainingMonthsEPF(s.K1, cap, n);
        // Must precede Process, which is where the relief processor sees the remaining balance. It
        // is the balance after all EPF draws.
        reliefs.AddControl(YearMaxEPFID, cap.GetBalance());
    }

    const ITaxItemsProcessorPtr deductionProcessor = deductionFactory(year, in.Month);
    TESSALY_ASSERT(deductionProcessor, "No relief processor for the pay month");
    reliefs.Process(*deductionProcessor);
    if (version.ParentRelief == TSTDParentRelief::LargerSide)
        reliefs.ChooseParentRelief(*deductionProcessor);
    // Fetched after any parent choice, because processing replaces the lists.
    s.AccReliefs = reliefs.Acc();
    s.AllReliefs = reliefs.All();
    s.LP = reliefs.LP();
    s.LP1 = reliefs.LP1();

    s.C = (params.GetChildRelief() * in.Children).ToCurrency();
    // Leaves out LP and LP1, since the additional computation may use a different total for the
    // list reliefs.
    const Currency personalReliefs = s.D + s.S + s.Du + s.Su + s.C;
    // March example: (10000 - 1000) + (5000 - 500) + (5000 - 300) * 9 = 55800, less reliefs of
    // 20000, gives 35800. Reliefs above income give 0, not a negative income.
    s.P = std::max(Currency(), (s.Y - s.K) + (s.Y1 - s.K1) + (s.Y2 - s.K2N) * n - (personalReliefs + s.LP + s.LP1));

    TSTDAnnualTax normal;
    normal.Compute(scheme, year, in.Month, in.TaxCategory, s.P);
    s.M = normal.M;
    s.R = normal.R;
    s.B = normal.B;

    // Spreads the tax still due over this month and the remaining ones. Tax 3000 less zakat 100
    // and earlier deductions 500, over 10 months, gives 240.
    s.NormalRaw = TMY_STDCalculator::TruncExtended((normal.Tax - (s.Z + s.X)) / int64_t(n + 1));
    // An amount equal to the minimum is kept; anything below becomes 0.
    s.Normal = s.NormalRaw >= minimum ? s.NormalRaw : Currency();
    // Only this month's zakat and levy are set off here; earlier zakat has already reduced
    // NormalRaw through Z.
    s.NormalNet = s.Normal - (version.SetOff == TSTDSetOff::ZakatAndLevy ? in.Zakat + in.Levy : in.Zakat);
    // Uses the amount after the minimum test: 500 + 240 * 10 = 2900 in the example above.
    s.NormalYear = s.X + s.Normal * (n + 1);

    if (s.Yt > Currency()) {
        // Under the Always policy the cap was drawn before the reliefs, and drawing again here
        // would count the additional EPF twice.
        if (version.AdditionalEPF == TSTDAdditionalEPF::WhenTaxed) {
            Kt = cap.ValueOf(in.AddEPF);
            K2A = STDRemainingMonthsEPF(s.K1, cap, n);
        }
        s.Kt = Kt;
        s.K2A = K2A;
        const Currency yearReliefs = version.AdditionalReliefs == TSTDAdditionalReliefs::ProcessedAgain
            ? deductionProcessor->Process(reliefs.All())->TotalValue()
            : s.LP + s.LP1;
        // Follows P, with K2A in place of K2N and the additional remuneration less its own EPF
        // added once, not per month.
        s.TaxP = (s.Y - s.K) + (s.Y1 - s.K1) + (s.Y2 - s.K2A) * n + (s.Yt - s.Kt) - (personalReliefs + yearReliefs);
        TSTDAnnualTax additional;
        // R has to be set before Compute, because it is handed to the flat calculator. The
        // resident calculation is left out of this.
        if (IsFlat(scheme) && version.FlatTaxR == TSTDFlatTaxR::NormalRate)
            additional.R = s.R;
        additional.Compute(scheme, year, in.Month, in.TaxCategory, s.TaxP);
        s.TaxM = additional.M;
        s.TaxR = additional.R;
        s.TaxB = additional.B;
        s.TaxYear = TMY_STDCalculator::TruncCurrency(additional.Tax);
        // With a year's tax of 3600, the normal 2900 and earlier zakat 100 leave 600 for the
        // additional remuneration to bear in this month.
        s.Additional = s.TaxYear - (s.NormalYear + s.Z);
        if (s.Additional < minimum)
            s.Additional = Currency();
    } else {
        // No additional remuneration (or all of it exempt): its EPF shows as
        // 0 and the additional computation repeats the normal one.
        s.TaxP = s.P;
        s.TaxM = s.M;
        s.TaxR = s.R;
        s.TaxB = s.B;
        // The flat schemes do not repeat the normal B: it is shown as 0 or left out, depending on
        // the version.
        if (IsFlat(scheme)) {
            s.TaxB = Currency();
            s.WriteTaxB = version.FlatTaxB == TSTDFlatTaxB::Zero;
        }
        // When the normal deduction fell below the minimum, the year's tax is shown as 0 too.
        s.TaxYear = s.Normal.IsZero() ? Currency() : normal.Tax;
    }

    const Currency total = s.NormalNet + s.Additional;
    // The flag is true only if both parts fall below the minimum; one part that reaches it is
    // enough to make it false.
    s.Adjustment = TSTDSteps::Adjustment(total, s.NormalRaw < minimum && s.Additional < minimum);
    s.Net = total + s.Adjustment;
    return s.Write(version.ReliefCodes);
}

// ---- The calculator ----

TSTDComputerisedCalculator::TSTDComputerisedCalculator(const char* name, const TSTDComputerisedVersion& version, TSTDTaxScheme scheme,
    int year, IPayroll_MY_TaxParamsPtr taxParams, ITaxItemsProcessorPtr allowanceProcessor, TTaxItemsProcessorFactory deductionFactory)
    : FName(name)
    , FVersion(version)
    , FScheme(scheme)
    , FYear(year)
    , FTaxParams(std::move(taxParams))
    , FAllowanceProcessor(std::move(allowanceProcessor))
    , FDeductionFactory(std::move(deductionFactory))
{
    // Tests the members, since the parameters have been moved from by now. Calculate dereferences
    // them without further checks.
    TESSALY_ASSERT(FTaxParams && FAllowanceProcessor && FDeductionFactory, "Monthly tax deduction calculator without its year's collaborators");
}

// Only maps arguments to named fields; range and conflict checks happen in
// STDComputerisedCalculate. Many neighbouring parameters share the type Currency, so a swapped
// pair compiles unnoticed: keep the order in step with the callers.
IXMLStdTypePtr TSTDComputerisedCalculator::Calculate(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled,
    bool spouseDisabled, Currency children, Currency accRemuneration, Currency accEPF, Currency remuneration, Currency epf,
    const ITaxItemsPtr& taxBenefits, Currency addRemuneration, Currency addEPF, const ITaxItemsPtr& accAllowances,
    const ITaxItemsPtr& allowances, const ITaxItemsPtr& addAllowances, const ITaxItemsPtr& accDeductions, const ITaxItemsPtr& deductions,
    Currency accZakat, Currency accSTD, Currency zakat, Currency levy, Currency /*reserved: no version of this family reads it*/)
{
    TSTDComputerisedInput in;
    in.Month = month;
    in.MaritalStatus = maritalStatus;
    in.TaxCategory = taxCategory;
    in.Disabled = disabled;
    in.SpouseDisabled = spouseDisabled;
    in.Children = children;
    in.AccRemuneration = accRemuneration;
    in.AccEPF = accEPF;
    in.Remuneration = remuneration;
    in.EPF = epf;
    in.TaxBenefits = taxBenefits;
    in.AddRemuneration = addRemuneration;
    in.AddEPF = addEPF;
    in.AccAllowances = accAllowances;
    in.Allowances = allowances;
    in.AddAllowances = addAllowances;
    in.AccDeductions = accDeductions;
    in.Deductions = deductions;
    in.AccZakat = accZakat;
    in.AccSTD = accSTD;
    in.Zakat = zakat;
    in.Levy = levy;
    return STDComputerisedCalculate(FName, FVersion, FScheme, FYear, *FTaxParams, *FAllowanceProcessor, FDeductionFactory, in);
}
