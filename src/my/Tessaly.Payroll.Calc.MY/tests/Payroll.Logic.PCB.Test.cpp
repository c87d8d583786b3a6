// The PCB visitors of the statute years on typed-in payrolls: what the
// computerised visitors hand their calculator and how they turn its
// worksheet into the run's items (through a stand-in calculator that
// records the call), the non-resident and schedule visitors with the real
// calculators of the year plug-ins, the allowance lists, the 2008 visitors,
// the factories' choice of visitor, the year compositions, and the PCB of two
// runs of a month through every calculator chain.

#include <gtest/gtest.h>

#include <typeindex>

#include "Payroll.Calc.MY.PCB.h"
#include "Payroll.Core.MY.h"
#include "Payroll.Logic.Calculators.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.Processor.Factory.MY.h"
#include "Payroll.MY2008.h"
#include "Payroll.MY2009.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

using namespace PayrollLogic;

// Contribution bits of an item (ContribAttr).
constexpr int EPF = 1, SOCSO = 2, PCB = 4, PA = 64, EIS = 128;
constexpr int Normal = EPF | SOCSO | PCB | EIS;

IMY_PayrollItemAttributesPtr AttributesOf(const IPayrollItemPtr& item)
{
    return IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
}

template <class T>
std::shared_ptr<T> Add(const IPayrollItemsPtr& items, Currency value, int bits)
{
    auto item = std::make_shared<T>(value);
    if (item->GetAttributes())
        AttributesOf(item)->SetContribAttr(bits);
    items->Add(item);
    return item;
}

template <class T>
std::shared_ptr<T> Add(const IPayrollPtr& payroll, Currency value, int bits)
{
    return Add<T>(payroll->GetPayrollItems(), value, bits);
}

std::shared_ptr<TPI_Allowance> AddAllowance(const IPayrollItemsPtr& items, Currency value, int bits, const char* taxCode)
{
    auto allowance = Add<TPI_Allowance>(items, value, bits);
    allowance->SetTaxCode(QString::fromLatin1(taxCode));
    return allowance;
}

std::shared_ptr<TPI_Tax_Deduction> AddRelief(const IPayrollPtr& payroll, const char* code, Currency value)
{
    auto relief = Add<TPI_Tax_Deduction>(payroll, value, 0);
    relief->SetCode(QString::fromLatin1(code));
    return relief;
}

// A resident employee of category 1 on the computerised method, 11 % EPF,
// with master wages for EPF, SOCSO, EIS and normal PCB.
IMY_PayrollAttributePtr NewEmployee(Currency masterWages)
{
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetDOB(TDateTime::Parse(QStringLiteral("1980-05-15")));
    attribute->SetDefaultEmployeeEPFRate(QStringLiteral("A"));
    attribute->SetDefaultEmployerEPFRate(QStringLiteral("A"));
    attribute->SetEmployeeEPFRate(TValuePercent::New(11_cur));
    attribute->SetSTD2009(std_Computerized);
    attribute->SetTaxResident(true);
    attribute->SetMaritalStatus(QStringLiteral("S"));
    attribute->SetTaxCategory(QStringLiteral("C1"));
    attribute->GetWages()->SetValue(masterWages);
    AttributesOf(attribute->GetWages())->SetContribAttr(Normal);
    return attribute;
}

IMY_PayrollFrequencyItemPtr NewRun(int year, int month, bool monthEnd, Currency utd)
{
    const auto run = TMY_PayrollFrequencyItem::New();
    run->SetPayrollYear(year);
    run->SetPayrollMonth(month);
    run->SetIsMonthEnd(monthEnd);
    run->GetUTDContrib()->SetValue(utd);
    run->SetEPFOption(1);
    run->SetCalcDateFrom(TDateTime::EncodeDate(year, month, monthEnd ? 16 : 1));
    run->SetCalcDateTo(monthEnd ? TDateTime::EndOfMonth(year, month) : TDateTime::EncodeDate(year, month, 15));
    return run;
}

IMY_Payroll_2009Ptr NewPayroll(int year, const IMY_PayrollAttributePtr& attribute, const IMY_PayrollFrequencyItemPtr& run)
{
    return IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(year, attribute, run));
}

IMY_PayrollAttributePtr AttributeOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
}

IMY_PayrollInfoPtr InfoOf(const IPayrollPtr& payroll)
{
    return IntfCast<IMY_PayrollInfo>(payroll->GetPayrollInfo());
}

template <class T>
void SetToDate(const std::shared_ptr<T>& item, Currency value)
{
    item->GetToDateContrib()->SetValue(value);
}

// ---- The computerised computation, with a calculator that records its call ----

struct TCalculatorCall {
    int Calls = 0;
    int Year = 0;
    int Month = 0;
    QString MaritalStatus;
    TMYTaxCategory Category = 0;
    bool Disabled = false, SpouseDisabled = false;
    Currency Children, AccRemuneration, AccEPF, Remuneration, EPF;
    ITaxItemsPtr Benefits;
    Currency AddRemuneration, AddEPF;
    ITaxItemsPtr AccAllowances, Allowances, AddAllowances, AccDeductions, Deductions;
    Currency AccZakat, AccSTD, Zakat, Levy, Reserved;
};

TCalculatorCall LastCall;
IXMLStdTypePtr NextSheet;

class TRecordingCalculator : public TInterfacedObject, public virtual ISTDComputerisedCalculator {
public:
    IXMLStdTypePtr Calculate(int month, const QString& maritalStatus, TMYTaxCategory taxCategory, bool disabled, bool spouseDisabled,
        Currency children, Currency accRemuneration, Currency accEPF, Currency remuneration, Currency epf, const ITaxItemsPtr& taxBenefits,
        Currency addRemuneration, Currency addEPF, const ITaxItemsPtr& accAllowances, const ITaxItemsPtr& allowances,
        const ITaxItemsPtr& addAllowances, const ITaxItemsPtr& accDeductions, const ITaxItemsPtr& deductions, Currency accZakat,
        Currency accSTD, Currency zakat, Currency levy, Currency reserved) override
    {
        const int year = LastCall.Year;
        LastCall = { LastCall.Calls + 1, year, month, maritalStatus, taxCategory, disabled, spouseDisabled, children, accRemuneration, accEPF,
            remuneration, epf, taxBenefits, addRemuneration, addEPF, accAllowances, allowances, addAllowances, accDeductions, deductions,
            accZakat, accSTD, zakat, levy, reserved };
        return NextSheet;
    }
};

ISTDComputerisedCalculatorPtr NewRecordingCalculator(int year)
{
    LastCall.Year = year;
    return std::make_shared<TRecordingCalculator>();
}

// The rule shapes of the three generations, on the recording calculator.
const TPCBComputerisedRule Rule2009 { &NewRecordingCalculator, "LEVY", true, false };
const TPCBComputerisedRule Rule2013 { &NewRecordingCalculator, nullptr, false, true };
const TPCBComputerisedRule Rule2020 { &NewRecordingCalculator, "DEPARTURE.LEVY", true, true };

struct TSheet {
    Currency Net, NormalNet {}, Additional {}, Adjustment {}, Exempt {}, Zakat {};
};

IXMLStdTypePtr NewSheet(const TSheet& s)
{
    const IXMLStdTypePtr sheet = Newstd();
    sheet->Set_Stdnet(s.Net);
    sheet->Set_Stdnormalnet(s.NormalNet);
    sheet->Set_Stdadditional(s.Additional);
    sheet->Set_Stdadjustment(s.Adjustment);
    sheet->Set_Taxexemptedallowance(s.Exempt);
    sheet->Set_Zakat(s.Zakat);
    return sheet;
}

void Reset(const TSheet& sheet)
{
    LastCall = TCalculatorCall();
    NextSheet = NewSheet(sheet);
}

std::map<QString, Currency> Contents(const ITaxItemsPtr& list)
{
    std::map<QString, Currency> contents;
    for (int i = 0; list && i < list->Count(); ++i)
        contents[list->GetItems(i)->GetID()] = list->GetItems(i)->GetValue();
    return contents;
}

using TContents = std::map<QString, Currency>;

// An employee of June 2024 with everything the computation reads: master
// wages 5,000.00 (EPF, PCB), a fixed allowance of normal PCB (tax code
// "TA.1500", 300.00) and one of additional PCB ("TA.2000", 200.00); the
// year to date, the month's earlier run and this run's reliefs, levies,
// zakat, bonus and additional EPF.
IMY_Payroll_2009Ptr NewFullPayroll(bool monthEnd)
{
    const IMY_PayrollAttributePtr attribute = NewEmployee(5000_cur);
    AttributesOf(attribute->GetWages())->SetContribAttr(EPF | PCB);
    attribute->SetMaritalStatus(QStringLiteral("M"));
    attribute->SetTaxCategory(QStringLiteral("C2.KA3"));
    attribute->SetDisabled(true);
    attribute->SetSpouseDisabled(true);
    AddAllowance(attribute->GetFixedAllowance(), 300_cur, PCB, "TA.1500");
    AddAllowance(attribute->GetFixedAllowance(), 200_cur, PA, "TA.2000");
    const IMY_Payroll_2009Ptr p = NewPayroll(2024, attribute, NewRun(2024, 6, monthEnd, 50_cur));
    p->GetYTD_Remuneration_Normal()->SetValue(20000_cur);
    p->GetYTD_Remuneration_Additional()->SetValue(5000_cur);
    p->GetYTD_Tax_Exempted()->SetValue(1000_cur);
    p->GetYTD_EPF_Normal()->SetValue(2200_cur);
    p->GetYTD_EPF_Additional()->SetValue(550_cur);
    p->GetYTD_Zakat()->SetValue(100_cur);
    p->GetYTD_Tax_Deduction_Levy()->Add(QStringLiteral("LEVY"), 40_cur);
    p->GetYTD_PCB_Normal()->SetValue(800_cur);
    p->GetYTD_PCB_Additional()->SetValue(300_cur);
    p->GetYTD_Tax_Deduction()->Add(QStringLiteral("TD.1000"), 500_cur);
    p->GetYTD_Allowance_TaxCode()->Add(QStringLiteral("TA.1500"), 1500_cur);
    p->GetCurrentMonth_Prev_Tax_Deduction()->Add(QStringLiteral("TD.2000"), 100_cur);
    p->GetCurrentMonth_Prev_Tax_Deduction_Levy()->Add(QStringLiteral("LEVY"), 30_cur);
    p->GetToDate_RE_Additional_PCB()->SetValue(1000_cur);
    p->GetToDate_RE_Normal_PCB()->SetValue(2500_cur);
    p->GetToDate_RE_Normal_EPF()->SetValue(2000_cur);
    SetToDate(p->GetEPF_Employee_Additional(), 110_cur);
    SetToDate(p->GetZakat(), 20_cur);
    AddRelief(p, "TD.2000", 50_cur);
    AddRelief(p, "zakat", 10_cur);
    AddRelief(p, "Levy", 15_cur);
    AddRelief(p, "departure.levy", 25_cur);
    AddRelief(p, "TD.3000", 60_cur);
    Add<TPI_Wages>(p, 2600_cur, EPF | PCB);
    Add<TPI_Bonus>(p, 2000_cur, EPF | PA);
    p->GetEPF_Employee_Additional()->SetValue(220_cur);
    p->GetZakat()->SetValue(35_cur);
    return p;
}

struct TArgumentCase {
    std::string Name;
    const TPCBComputerisedRule* Rule;
    Currency AccZakat, Levy;
    TContents Deductions;
};

void PrintTo(const TArgumentCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TComputerisedPCB_Arguments : public ::testing::TestWithParam<TArgumentCase> {};

// What a run that is not the month-end run hands the calculator. The
// month's reliefs are the earlier runs' and this run's tax deductions
// without zakat and levies (codes compared ignoring case); which levy counts
// is the rule's.
TEST_P(TComputerisedPCB_Arguments, NormalForm)
{
    const TArgumentCase& c = GetParam();
    Reset({ 1_cur });
    const IMY_Payroll_2009Ptr p = NewFullPayroll(false);
    ComputerisedPCB(p, true, false, *c.Rule);
    const TCalculatorCall& call = LastCall;
    ASSERT_EQ(call.Calls, 1);
    EXPECT_EQ(call.Year, 2024);
    EXPECT_EQ(call.Month, 6);
    EXPECT_EQ(call.MaritalStatus, QStringLiteral("M"));
    EXPECT_EQ(call.Category, 2);
    EXPECT_TRUE(call.Disabled);
    EXPECT_TRUE(call.SpouseDisabled);
    EXPECT_EQ(call.Children, 3_cur);
    EXPECT_EQ(call.AccRemuneration, 24000_cur); // 20,000 + 5,000 - 1,000 exempt
    EXPECT_EQ(call.AccEPF, 2750_cur);
    // The estimate: master wages and the fixed allowance of normal PCB; the
    // EPF at 11 % on the master wages.
    EXPECT_EQ(call.Remuneration, 5300_cur);
    EXPECT_EQ(call.EPF, 550_cur);
    EXPECT_EQ(Contents(call.Benefits), TContents {});
    EXPECT_EQ(call.AddRemuneration, 3000_cur); // 1,000 earlier + the bonus
    EXPECT_EQ(call.AddEPF, 330_cur);
    EXPECT_EQ(call.AccAllowances, p->GetYTD_Allowance_TaxCode()); // the list itself
    EXPECT_EQ(Contents(call.Allowances), (TContents { { "TA.1500", 300_cur } }));
    EXPECT_EQ(Contents(call.AddAllowances), (TContents { { "TA.2000", 200_cur } }));
    EXPECT_EQ(Contents(call.AccDeductions), (TContents { { "TD.1000", 500_cur } }));
    EXPECT_NE(call.AccDeductions, p->GetYTD_Tax_Deduction()); // a copy
    EXPECT_EQ(Contents(call.Deductions), c.Deductions);
    EXPECT_EQ(call.AccZakat, c.AccZakat);
    EXPECT_EQ(call.AccSTD, 1100_cur);
    EXPECT_EQ(call.Zakat, 55_cur);
    EXPECT_EQ(call.Levy, c.Levy);
    EXPECT_EQ(call.Reserved, 0_cur);
    // The worksheet is the payroll's, with the tax category.
    EXPECT_EQ(p->GetSTDInfo(), NextSheet);
    EXPECT_EQ(NextSheet->Get_Taxcategory(), QStringLiteral("C2.KA3"));
}

INSTANTIATE_TEST_SUITE_P(Rules, TComputerisedPCB_Arguments,
    ::testing::Values(
        // The earlier levy (40.00) with the earlier zakat; the month's levy
        // is this run's "LEVY" (15.00) and the earlier runs' (30.00).
        TArgumentCase { "Rule2009", &Rule2009, 140_cur, 45_cur,
            { { "TD.2000", 150_cur }, { "TD.3000", 60_cur }, { "departure.levy", 25_cur } } },
        // No levy anywhere; a departure levy is still a relief then.
        TArgumentCase { "Rule2013", &Rule2013, 100_cur, 0_cur, { { "TD.2000", 150_cur }, { "TD.3000", 60_cur }, { "departure.levy", 25_cur } } },
        // The departure levy (25.00) and the earlier runs' levy.
        TArgumentCase { "Rule2020", &Rule2020, 140_cur, 55_cur, { { "TD.2000", 150_cur }, { "TD.3000", 60_cur } } }),
    [](const ::testing::TestParamInfo<TArgumentCase>& info) { return info.param.Name; });

// The month-end run prices the month's actual normal remuneration (earlier
// runs 2,500.00, this run's wages 2,600.00, allowance 75.00 and benefit
// 80.00; EPF base 2,000.00 + 2,600.00)
// and passes the month's benefits in kind of normal PCB, the earlier runs'
// first; the month's tax-coded allowances are the run's.
TEST(TComputerisedPCB, MonthEndArguments)
{
    Reset({ 1_cur });
    const IMY_Payroll_2009Ptr p = NewFullPayroll(true);
    Add<TPI_Tax_Benefit>(p->GetToDate_Remuneration(), 120_cur, PCB)->SetCode(QStringLiteral("TB.1000"));
    Add<TPI_Tax_Benefit>(p->GetToDate_Remuneration(), 999_cur, 0)->SetCode(QStringLiteral("TB.2000")); // not of normal PCB
    Add<TPI_Tax_Benefit>(p, 80_cur, PCB)->SetCode(QStringLiteral("TB.1000"));
    AddAllowance(p->GetPayrollItems(), 75_cur, PCB, "TA.1500");
    p->GetCurrentMonth_Prev_Allowance_TaxCode_Normal()->Add(QStringLiteral("TA.1500"), 60_cur);
    ComputerisedPCB(p, true, true, Rule2020);
    EXPECT_EQ(LastCall.Remuneration, 5255_cur);
    EXPECT_EQ(LastCall.EPF, 506_cur); // 11 % of 4,600.00
    EXPECT_EQ(Contents(LastCall.Benefits), (TContents { { "TB.1000", 200_cur } }));
    EXPECT_EQ(Contents(LastCall.Allowances), (TContents { { "TA.1500", 135_cur } }));
    EXPECT_EQ(Contents(LastCall.AddAllowances), TContents {});
    // Always stored: the month's actual figures.
    EXPECT_EQ(InfoOf(p)->GetRE_Normal_PCB(), 5255_cur);
    EXPECT_EQ(InfoOf(p)->GetRE_Normal_EPF(), 4600_cur);
}

// Without the compute-EPF flag the EPF is the month's normal EPF: this run's
// and the earlier runs'.
TEST(TComputerisedPCB, EPFOfTheRun)
{
    Reset({ 1_cur });
    const IMY_Payroll_2009Ptr p = NewFullPayroll(false);
    p->GetEPF_Employee_Normal()->SetValue(300_cur);
    SetToDate(p->GetEPF_Employee_Normal(), 250_cur);
    ComputerisedPCB(p, false, false, Rule2020);
    EXPECT_EQ(LastCall.EPF, 550_cur);
}

// The first visit of a run that is not the month-end run fixes the month's
// estimate on the payroll information; a later visit takes it even when the
// master data changed. Stored figures are taken as they stand when either is
// not 0.
TEST(TComputerisedPCB, EstimateStoredOnce)
{
    Reset({ 1_cur });
    const IMY_Payroll_2009Ptr p = NewFullPayroll(false);
    ComputerisedPCB(p, true, false, Rule2020);
    EXPECT_EQ(InfoOf(p)->GetRE_Normal_PCB(), 5300_cur);
    EXPECT_EQ(InfoOf(p)->GetRE_Normal_EPF(), 5000_cur);
    AttributeOf(p)->GetWages()->SetValue(9000_cur);
    ComputerisedPCB(p, true, false, Rule2020);
    EXPECT_EQ(LastCall.Calls, 2);
    EXPECT_EQ(LastCall.Remuneration, 5300_cur);
    EXPECT_EQ(LastCall.EPF, 550_cur);

    InfoOf(p)->SetRE_Normal_PCB(4000_cur);
    InfoOf(p)->SetRE_Normal_EPF(0_cur);
    ComputerisedPCB(p, true, false, Rule2020);
    EXPECT_EQ(LastCall.Remuneration, 4000_cur);
    EXPECT_EQ(LastCall.EPF, 0_cur);
    EXPECT_EQ(InfoOf(p)->GetRE_Normal_EPF(), 0_cur);
}

// How the worksheet becomes the run's items.
struct TItemsCase {
    std::string Name;
    const TPCBComputerisedRule* Rule;
    bool MonthEnd;
    Currency UTD;
    TSheet Sheet;
    Currency ToDateNormal, ToDateAdditional, ToDateExempt;
    Currency Normal, Additional, Exempt;
};

void PrintTo(const TItemsCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TComputerisedPCB_Items : public ::testing::TestWithParam<TItemsCase> {};

TEST_P(TComputerisedPCB_Items, FromTheWorksheet)
{
    const TItemsCase& c = GetParam();
    Reset(c.Sheet);
    const IMY_Payroll_2009Ptr p = NewPayroll(2024, NewEmployee(3000_cur), NewRun(2024, 6, c.MonthEnd, c.UTD));
    SetToDate(p->GetPCB_Normal(), c.ToDateNormal);
    SetToDate(p->GetPCB_Additional(), c.ToDateAdditional);
    SetToDate(p->GetTax_Exempted_Allowance(), c.ToDateExempt);
    p->GetPCB_Normal()->SetValue(999_cur); // what an earlier visit left
    p->GetPCB_Additional()->SetValue(999_cur);
    ComputerisedPCB(p, true, c.MonthEnd, *c.Rule);
    EXPECT_EQ(p->GetPCB_Normal()->GetValue(), c.Normal);
    EXPECT_EQ(p->GetPCB_Additional()->GetValue(), c.Additional);
    EXPECT_EQ(p->GetTax_Exempted_Allowance()->GetValue(), c.Exempt);
}

INSTANTIATE_TEST_SUITE_P(Runs, TComputerisedPCB_Items,
    ::testing::Values(
        // A run of half the month takes half the month's net PCB; the next
        // run of the month at 100 % takes what is left, never more.
        TItemsCase { "HalfOfTheMonth", &Rule2020, false, 50_cur, { 300_cur, 300_cur, 0_cur, 0_cur, 600_cur }, 0_cur, 0_cur, 0_cur, 150_cur, 0_cur,
            300_cur },
        TItemsCase { "RestOfTheMonth", &Rule2020, false, 100_cur, { 300_cur, 300_cur, 0_cur, 0_cur, 600_cur }, 150_cur, 0_cur, 300_cur, 150_cur,
            0_cur, 300_cur },
        TItemsCase { "HalfCappedByTheEarlierRuns", &Rule2020, false, 50_cur, { 200_cur, 200_cur, 0_cur, 0_cur, 0_cur }, 150_cur, 0_cur, 0_cur,
            50_cur, 0_cur, 0_cur },
        // The earlier runs took more than the month's net PCB: the run gives
        // the excess back (not floored).
        TItemsCase { "EarlierRunsTookMore", &Rule2020, false, 100_cur, { 300_cur, 300_cur, 0_cur, 0_cur, 600_cur }, 350_cur, 0_cur, 700_cur,
            -50_cur, 0_cur, -100_cur },
        // A share above 100 % is limited to the month's net PCB first.
        TItemsCase { "ShareAbove100", &Rule2020, false, 150_cur, { 300_cur, 300_cur, 0_cur, 0_cur, 600_cur }, 0_cur, 0_cur, 0_cur, 300_cur, 0_cur,
            600_cur },
        TItemsCase { "AdditionalLessEarlierRuns", &Rule2020, false, 50_cur, { 380_cur, 300_cur, 80_cur }, 0_cur, 30_cur, 0_cur, 150_cur, 50_cur,
            0_cur },
        TItemsCase { "NetZero", &Rule2020, false, 50_cur, { 0_cur, 300_cur, 80_cur, 0_cur, 600_cur }, 100_cur, 30_cur, 0_cur, 0_cur, 0_cur,
            300_cur },
        TItemsCase { "NetNegative", &Rule2020, false, 50_cur, { -5_cur, 300_cur, 80_cur, 0_cur, 600_cur }, 100_cur, 30_cur, 0_cur, 0_cur, 0_cur,
            300_cur },
        // A run without a share of the month sets the month's zakat against
        // its additional PCB (from 2013); not before, nor with nothing to set
        // it against.
        TItemsCase { "ZakatAgainstAdditional", &Rule2020, false, 0_cur, { 80_cur, 0_cur, 80_cur, 0_cur, 0_cur, 50_cur }, 0_cur, 0_cur, 0_cur, 0_cur,
            30_cur, 0_cur },
        TItemsCase { "ZakatAboveAdditional", &Rule2013, false, 0_cur, { 80_cur, 0_cur, 30_cur, 0_cur, 0_cur, 50_cur }, 0_cur, 0_cur, 0_cur, 0_cur,
            -20_cur, 0_cur },
        TItemsCase { "ZakatRuleNotIn2009", &Rule2009, false, 0_cur, { 80_cur, 0_cur, 80_cur, 0_cur, 0_cur, 50_cur }, 0_cur, 0_cur, 0_cur, 0_cur,
            80_cur, 0_cur },
        TItemsCase { "ZakatNoAdditional", &Rule2020, false, 0_cur, { 80_cur, 80_cur, 0_cur, 0_cur, 0_cur, 50_cur }, 0_cur, 0_cur, 0_cur, 0_cur,
            0_cur, 0_cur },
        TItemsCase { "ZakatOnlyWithoutShare", &Rule2020, false, 50_cur, { 80_cur, 0_cur, 80_cur, 0_cur, 0_cur, 50_cur }, 0_cur, 0_cur, 0_cur,
            0_cur, 80_cur, 0_cur },
        // The month-end run settles the month: the month's amounts less the
        // earlier runs', the adjustment with the normal PCB, or with the
        // additional PCB when the normal is 0.
        TItemsCase { "MonthEnd", &Rule2020, true, 100_cur, { 600.03_cur, 500_cur, 100_cur, 0.03_cur, 600_cur }, 200_cur, 0_cur, 250_cur,
            300.03_cur, 100_cur, 350_cur },
        TItemsCase { "MonthEndAdjustmentToAdditional", &Rule2020, true, 100_cur, { 300.02_cur, 200_cur, 100_cur, 0.02_cur }, 200_cur, 0_cur, 0_cur,
            0_cur, 100.02_cur, 0_cur },
        // A month without PCB gives back what the earlier runs took.
        TItemsCase { "MonthEndNetZero", &Rule2020, true, 100_cur, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur }, 120_cur, 30_cur, 0_cur, -120_cur, -30_cur,
            0_cur },
        TItemsCase { "MonthEndNetNegative", &Rule2020, true, 100_cur, { -5_cur, 0_cur, 0_cur, 0_cur, 600_cur }, 120_cur, 30_cur, 100_cur, 0_cur,
            0_cur, 500_cur },
        TItemsCase { "MonthEndNoZakatRule", &Rule2020, true, 0_cur, { 80_cur, 0_cur, 80_cur, 0_cur, 0_cur, 50_cur }, 0_cur, 0_cur, 0_cur, 0_cur,
            80_cur, 0_cur }),
    [](const ::testing::TestParamInfo<TItemsCase>& info) { return info.param.Name; });

// The compensation of the run is split by the pay year's exemption before
// the additional remuneration is read: 20,000.00 per completed year of
// service in 2021, 10,000.00 in 2022 (joined 2019: 2 years).
TEST(TComputerisedPCB, CompensationOfThePayYear)
{
    const struct {
        int year;
        Currency exempt, additional;
    } cases[] = { { 2021, 30000_cur, 0_cur }, { 2022, 20000_cur, 10000_cur }, { 2016, 20000_cur, 10000_cur } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        Reset({ 1_cur });
        const IMY_PayrollAttributePtr attribute = NewEmployee(3000_cur);
        attribute->SetJoinDate(TDateTime::EncodeDate(c.year - 2, 1, 1));
        const IMY_Payroll_2009Ptr p = NewPayroll(c.year, attribute, NewRun(c.year, 6, true, 100_cur));
        Add<TPI_Compensation>(p, 30000_cur, PA);
        ComputerisedPCB(p, true, true, Rule2020);
        EXPECT_EQ(p->GetTax_Exempted_Compensation()->GetValue(), c.exempt);
        EXPECT_EQ(LastCall.AddRemuneration, c.additional);
    }
}

// ---- The allowance lists ----

struct TAllowanceCase {
    std::string Name;
    bool MonthEnd;
    bool EveryAllowanceNormal; // process attribute bit 0
    TContents Normal, Additional;
};

void PrintTo(const TAllowanceCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TCollectAllowanceTaxCodes : public ::testing::TestWithParam<TAllowanceCase> {};

// Fixed allowances: "TA.1" 100.00 of normal PCB, "TA.2" 200.00 of additional
// PCB, "TA.1" 50.00 of both, 70.00 of normal PCB without a tax code, "TA.3"
// 30.00 of neither. This run pays "TA.1" 40.00 (normal) and "TA.2" 5.00
// (additional); the month's earlier runs had "TA.1" 10.00 and "TA.2" 20.00.
// The lists already hold "TA.9" 1.00, which stays.
TEST_P(TCollectAllowanceTaxCodes, Lists)
{
    const TAllowanceCase& c = GetParam();
    const IMY_PayrollAttributePtr attribute = NewEmployee(3000_cur);
    const IPayrollItemsPtr fixed = attribute->GetFixedAllowance();
    AddAllowance(fixed, 100_cur, PCB, "TA.1");
    AddAllowance(fixed, 200_cur, PA, "TA.2");
    AddAllowance(fixed, 50_cur, PCB | PA, "TA.1");
    AddAllowance(fixed, 70_cur, PCB, "");
    AddAllowance(fixed, 30_cur, EPF, "TA.3");
    const auto run = NewRun(2024, 6, c.MonthEnd, 50_cur);
    run->SetAttr(c.EveryAllowanceNormal ? 1 | 4 : 4);
    const IMY_Payroll_2009Ptr p = NewPayroll(2024, attribute, run);
    AddAllowance(p->GetPayrollItems(), 40_cur, PCB, "TA.1");
    AddAllowance(p->GetPayrollItems(), 5_cur, PA, "TA.2");
    p->GetCurrentMonth_Prev_Allowance_TaxCode_Normal()->Add(QStringLiteral("TA.1"), 10_cur);
    p->GetCurrentMonth_Prev_Allowance_TaxCode_Additional()->Add(QStringLiteral("TA.2"), 20_cur);
    const ITaxItemsPtr normal = TTaxItems::New();
    const ITaxItemsPtr additional = TTaxItems::New();
    normal->Add(QStringLiteral("TA.9"), 1_cur);
    additional->Add(QStringLiteral("TA.9"), 1_cur);
    TVisitor_MY_Payroll_PCB_2009::CollectAllowanceTaxCodes(p, normal, additional);
    EXPECT_EQ(Contents(normal), c.Normal);
    EXPECT_EQ(Contents(additional), c.Additional);
}

INSTANTIATE_TEST_SUITE_P(Runs, TCollectAllowanceTaxCodes,
    ::testing::Values(
        // The fixed allowances stand for the month's; the run's own are not read.
        TAllowanceCase { "MidMonth", false, false, { { "TA.9", 1_cur }, { "TA.1", 150_cur } },
            { { "TA.9", 1_cur }, { "TA.2", 200_cur }, { "TA.1", 50_cur } } },
        TAllowanceCase { "MidMonthEveryAllowanceNormal", false, true, { { "TA.9", 1_cur }, { "TA.1", 150_cur }, { "TA.2", 200_cur }, { "TA.3", 30_cur } },
            { { "TA.9", 1_cur } } },
        TAllowanceCase { "MonthEnd", true, false, { { "TA.9", 1_cur }, { "TA.1", 50_cur } }, { { "TA.9", 1_cur }, { "TA.2", 25_cur } } },
        TAllowanceCase { "MonthEndEveryAllowanceNormal", true, true, { { "TA.9", 1_cur }, { "TA.1", 50_cur }, { "TA.2", 25_cur } },
            { { "TA.9", 1_cur } } }),
    [](const ::testing::TestParamInfo<TAllowanceCase>& info) { return info.param.Name; });

// ---- Non-residents, with the real calculators ----
//
// The year's non-resident rate on the month's remuneration: 30 % in 2024,
// 26 % in 2012.

// A run of half the month: the estimate from the master wages (3,000.00:
// 900.00) and its share; the bonus of the run at the full rate. The payroll
// information is not touched.
TEST(TNonResidentPCB, HalfOfTheMonth)
{
    const IMY_PayrollAttributePtr attribute = NewEmployee(3000_cur);
    attribute->SetTaxResident(false);
    const IMY_Payroll_2009Ptr p = NewPayroll(2024, attribute, NewRun(2024, 6, false, 50_cur));
    Add<TPI_Wages>(p, 1500_cur, Normal);
    Add<TPI_Bonus>(p, 1010_cur, EPF | PA);
    p->Accept(std::make_shared<TVisitor_MY_Payroll_PCB_Non_Resident_2013>(true));
    const IXMLStdTypePtr sheet = p->GetSTDInfo();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->Get_Y1(), 3000_cur);
    EXPECT_EQ(sheet->Get_Yt(), 1010_cur);
    EXPECT_EQ(p->GetPCB_Normal()->GetValue(), 450_cur);
    EXPECT_EQ(p->GetPCB_Additional()->GetValue(), 303_cur);
    EXPECT_EQ(InfoOf(p)->GetRE_Normal_PCB(), 0_cur);
    EXPECT_EQ(InfoOf(p)->GetRE_Normal_EPF(), 0_cur);
}

struct TNonResidentCase {
    std::string Name;
    bool MonthEnd;
    Currency UTD;
    Currency Wages, ToDateWages;  // the month's normal remuneration of this run and the earlier runs
    Currency ToDateNormal;        // PCB the earlier runs took
    Currency Normal;
};

void PrintTo(const TNonResidentCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TNonResidentPCB_Runs : public ::testing::TestWithParam<TNonResidentCase> {};

TEST_P(TNonResidentPCB_Runs, Normal)
{
    const TNonResidentCase& c = GetParam();
    const IMY_PayrollAttributePtr attribute = NewEmployee(3000_cur);
    attribute->SetTaxResident(false);
    const IMY_Payroll_2009Ptr p = NewPayroll(2024, attribute, NewRun(2024, 6, c.MonthEnd, c.UTD));
    Add<TPI_Wages>(p, c.Wages, Normal);
    p->GetToDate_RE_Normal_PCB()->SetValue(c.ToDateWages);
    SetToDate(p->GetPCB_Normal(), c.ToDateNormal);
    p->Accept(TPayroll_PCB_Visitor_Factory_2023::New(std_None, false, c.MonthEnd, true));
    EXPECT_EQ(p->GetPCB_Normal()->GetValue(), c.Normal);
}

INSTANTIATE_TEST_SUITE_P(Runs, TNonResidentPCB_Runs,
    ::testing::Values(
        // The share is capped by what the earlier runs left (900.00 - 500.00)
        // but not limited to the month first.
        TNonResidentCase { "SecondRunAt100", false, 100_cur, 1500_cur, 0_cur, 500_cur, 400_cur },
        TNonResidentCase { "ShareAbove100", false, 150_cur, 1500_cur, 0_cur, 0_cur, 900_cur },
        // The earlier runs took more than the month's 900.00.
        TNonResidentCase { "EarlierRunsTookMore", false, 100_cur, 1500_cur, 0_cur, 1000_cur, -100_cur },
        // The month-end run: the month's actual remuneration (1,500.00 +
        // 1,000.00: 750.00) less the earlier runs'.
        TNonResidentCase { "MonthEnd", true, 100_cur, 1500_cur, 1000_cur, 450_cur, 300_cur },
        TNonResidentCase { "MonthEndBelowEarlierRuns", true, 100_cur, 0_cur, 1000_cur, 450_cur, -150_cur },
        // No remuneration in the month: the earlier runs' PCB is given back.
        TNonResidentCase { "MonthEndNothingDue", true, 100_cur, 0_cur, 0_cur, 200_cur, -200_cur }),
    [](const ::testing::TestParamInfo<TNonResidentCase>& info) { return info.param.Name; });

// Up to 2012 the month's levy ("LEVY" deductions of the run and the earlier
// runs' levy) is set off against the normal PCB; from 2013 it is not passed.
TEST(TNonResidentPCB, Levy)
{
    const struct {
        int year;
        Currency levy, normal;
    } cases[] = { { 2012, 70_cur, 710_cur }, { 2013, 0_cur, 780_cur } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const IMY_PayrollAttributePtr attribute = NewEmployee(3000_cur);
        attribute->SetTaxResident(false);
        const IMY_Payroll_2009Ptr p = NewPayroll(c.year, attribute, NewRun(c.year, 6, true, 100_cur));
        Add<TPI_Wages>(p, 3000_cur, Normal);
        AddRelief(p, "Levy", 50_cur);
        p->GetCurrentMonth_Prev_Tax_Deduction_Levy()->Add(QStringLiteral("LEVY"), 20_cur);
        p->Accept(NewPayrollProcessorFactory_MY(c.year)->NewPayrollCalculator_PCB(std_Computerized, false, true, true));
        EXPECT_EQ(p->GetSTDInfo()->Get_Levy(), c.levy);
        EXPECT_EQ(p->GetPCB_Normal()->GetValue(), c.normal);
    }
}

// The month end charges the month's net rounded to the sen and up to five
// sen as a whole, though the rate leaves a fraction of a sen that the item
// cuts. At 30 % (2024): 4,760.259 is charged 4,760.30 (not 4,760.25 and 0.04
// of rounding) and 1,515.153 is charged 1,515.15 (not 1,515.15 less 0.003
// cut to 1,515.14); the same for additional remuneration alone. At 28 %
// (2017), when both parts leave a fraction: 21,636.4176 + 0.024 is charged
// 21,636.44 and the additional 175,088.2084 takes the sen the cuts dropped,
// 175,088.21, so the month is charged its net of 196,724.65 (cut, the parts
// would make 196,724.64); the same after earlier runs of the month took a
// part of each.
TEST(TNonResidentPCB, MonthEndRoundsTheMonthAsAWhole)
{
    const struct {
        int year;
        Currency wages, bonus, earlierNormal, earlierAdditional, normal, additional;
    } cases[] = {
        { 2024, 15867.53_cur, 0_cur, 0_cur, 0_cur, 4760.30_cur, 0_cur },
        { 2024, 5050.51_cur, 0_cur, 0_cur, 0_cur, 1515.15_cur, 0_cur },
        { 2024, 0_cur, 15867.53_cur, 0_cur, 0_cur, 0_cur, 4760.30_cur },
        { 2021, 15867.53_cur, 0_cur, 0_cur, 0_cur, 4760.30_cur, 0_cur },
        { 2021, 5050.51_cur, 0_cur, 0_cur, 0_cur, 1515.15_cur, 0_cur },
        { 2017, 77272.92_cur, 625315.03_cur, 0_cur, 0_cur, 21636.44_cur, 175088.21_cur },
        { 2017, 77272.92_cur, 625315.03_cur, 10000_cur, 100000_cur, 11636.44_cur, 75088.21_cur },
        // 1,000.01 and 2,000.02 at 28 %: 280.0028 + 0.0416 and 560.0056
        // (840.0084, charged 840.05).
        { 2017, 1000.01_cur, 2000.02_cur, 0_cur, 0_cur, 280.04_cur, 560.01_cur },
        // Whole sen on both sides: nothing to carry.
        { 2017, 1000_cur, 2000_cur, 0_cur, 0_cur, 280_cur, 560_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + " " + c.wages.ToString().toStdString() + " " + c.bonus.ToString().toStdString() + " "
            + c.earlierNormal.ToString().toStdString());
        const IMY_PayrollAttributePtr attribute = NewEmployee(c.wages);
        attribute->SetTaxResident(false);
        const IMY_Payroll_2009Ptr p = NewPayroll(c.year, attribute, NewRun(c.year, 6, true, 100_cur));
        Add<TPI_Wages>(p, c.wages, Normal);
        Add<TPI_Bonus>(p, c.bonus, PA);
        SetToDate(p->GetPCB_Normal(), c.earlierNormal);
        SetToDate(p->GetPCB_Additional(), c.earlierAdditional);
        p->Accept(NewPayrollProcessorFactory_MY(c.year)->NewPayrollCalculator_PCB(std_Computerized, false, true, true));
        EXPECT_EQ(p->GetPCB_Normal()->GetValue(), c.normal);
        EXPECT_EQ(p->GetPCB_Additional()->GetValue(), c.additional);
        ASSERT_TRUE(p->GetSTDInfo());
        EXPECT_EQ(c.earlierNormal + c.earlierAdditional + p->GetPCB_Normal()->GetValue() + p->GetPCB_Additional()->GetValue(),
            p->GetSTDInfo()->Get_Stdnet());
    }
}

// Only the allowances of normal remuneration reach the calculator: an
// allowance of additional PCB gets no exemption (its amount stays in the
// additional remuneration).
TEST(TNonResidentPCB, AdditionalAllowancesNotPassed)
{
    const IMY_PayrollAttributePtr attribute = NewEmployee(3000_cur);
    attribute->SetTaxResident(false);
    const IMY_Payroll_2009Ptr p = NewPayroll(2024, attribute, NewRun(2024, 6, true, 100_cur));
    AddAllowance(p->GetPayrollItems(), 300_cur, PA, "TA.1500");
    AddAllowance(p->GetPayrollItems(), 100_cur, PCB, "TA.1500");
    p->Accept(std::make_shared<TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd_2013>(true));
    const IXMLStdTypePtr sheet = p->GetSTDInfo();
    EXPECT_EQ(sheet->Get_Yt(), 300_cur);
    EXPECT_EQ(sheet->Get_Y1(), 0_cur);
    EXPECT_EQ(sheet->Get_Taxexemptedallowanceadditional(), 0_cur);
    EXPECT_EQ(p->GetPCB_Additional()->GetValue(), 90_cur);
    EXPECT_EQ(p->GetTax_Exempted_Allowance()->GetValue(), 100_cur);
}

// ---- The schedule and formula methods, with the real calculator ----

// Both hand the schedule calculator the month's figures (the worksheet
// shows them): the earlier months' normal and additional remuneration and
// EPF apart, the estimate of the master data (not stored), the earlier
// zakat with the earlier levy, the month's zakat and levy. The formula
// method shows the earlier remuneration in one; the schedule method shows
// the EPF within the relief's caps (1,666.67 by May, 333.33 a month).
TEST(TSchedulePCB, Arguments)
{
    for (const bool tableFormula : { true, false }) {
        SCOPED_TRACE(tableFormula);
        const IMY_PayrollAttributePtr attribute = NewEmployee(6000_cur);
        attribute->SetSTD2009(tableFormula ? std_TableFormula : std_Formula);
        const IMY_Payroll_2009Ptr p = NewPayroll(2024, attribute, NewRun(2024, 6, false, 50_cur));
        p->GetYTD_Remuneration_Normal()->SetValue(30000_cur);
        p->GetYTD_EPF_Normal()->SetValue(1500_cur);
        p->GetYTD_Remuneration_Additional()->SetValue(4000_cur);
        p->GetYTD_EPF_Additional()->SetValue(440_cur);
        p->GetYTD_Zakat()->SetValue(100_cur);
        p->GetYTD_Tax_Deduction_Levy()->Add(QStringLiteral("LEVY"), 40_cur);
        p->GetYTD_PCB_Normal()->SetValue(500_cur);
        p->GetYTD_PCB_Additional()->SetValue(200_cur);
        Add<TPI_Bonus>(p, 2000_cur, EPF | PA);
        p->GetEPF_Employee_Additional()->SetValue(220_cur);
        p->GetZakat()->SetValue(30_cur);
        AddRelief(p, "LEVY", 15_cur);
        p->Accept(TPayroll_PCB_Visitor_Factory_2023::New(attribute->GetSTD2009(), true, false, true));
        const IXMLStdTypePtr sheet = p->GetSTDInfo();
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->Get_Y1(), 6000_cur);
        EXPECT_EQ(sheet->Get_Yt(), 2000_cur);
        if (tableFormula) {
            EXPECT_EQ(sheet->Get_Y(), 30000_cur);
            EXPECT_EQ(sheet->Get_K(), 1500_cur);
            EXPECT_EQ(sheet->Get_K1(), 333.3333_cur);
            EXPECT_EQ(sheet->Get_Yt1(), 4000_cur);
        } else {
            EXPECT_EQ(sheet->Get_Y(), 34000_cur);
            EXPECT_EQ(sheet->Get_K(), 1940_cur);
            EXPECT_EQ(sheet->Get_K1(), 660_cur);
            EXPECT_EQ(sheet->Get_Kt(), 220_cur);
        }
        EXPECT_EQ(sheet->Get_Z(), 140_cur);
        EXPECT_EQ(sheet->Get_X(), 700_cur);
        EXPECT_EQ(sheet->Get_Zakat(), 30_cur);
        EXPECT_EQ(sheet->Get_Levy(), 15_cur);
        EXPECT_EQ(sheet->Get_Taxcategory(), QStringLiteral("C1"));
        EXPECT_EQ(InfoOf(p)->GetRE_Normal_PCB(), 0_cur);
        // The share of the month's net PCB on normal remuneration.
        EXPECT_GT(sheet->Get_Stdnormalnet(), 0_cur);
        ASSERT_GT(sheet->Get_Stdnet(), 0_cur);
        EXPECT_EQ(p->GetPCB_Normal()->GetValue(), TPayrollItem::TruncValue(ApplyPercent(50_cur, sheet->Get_Stdnormalnet())));
    }
}

// A run that is not the month-end run takes its share without a cap: after
// earlier runs that took more, its normal PCB is negative. The tax-exempt
// allowance is none of the schedule visitors' business.
TEST(TSchedulePCB, ShareNotCapped)
{
    const IMY_PayrollAttributePtr attribute = NewEmployee(6000_cur);
    attribute->SetSTD2009(std_TableFormula);
    const IMY_Payroll_2009Ptr p = NewPayroll(2024, attribute, NewRun(2024, 6, false, 50_cur));
    SetToDate(p->GetPCB_Normal(), 5000_cur);
    p->GetTax_Exempted_Allowance()->SetValue(123_cur);
    p->Accept(std::make_shared<TVisitor_MY_Payroll_PCB_STD_Table_Formula>(true));
    // The item keeps whole sen, cut towards zero.
    const Currency share = ApplyPercent(50_cur, p->GetSTDInfo()->Get_Stdnormalnet());
    EXPECT_EQ(p->GetPCB_Normal()->GetValue(), TPayrollItem::TruncValue(share - 5000_cur));
    EXPECT_LT(p->GetPCB_Normal()->GetValue(), 0_cur);
    EXPECT_EQ(p->GetTax_Exempted_Allowance()->GetValue(), 123_cur);
}

// The month-end run prices the month's actual normal remuneration and
// settles the month; nothing due gives back what the earlier runs took.
TEST(TSchedulePCB, MonthEnd)
{
    for (const bool tableFormula : { true, false }) {
        SCOPED_TRACE(tableFormula);
        const IMY_PayrollAttributePtr attribute = NewEmployee(6000_cur);
        const IMY_Payroll_2009Ptr p = NewPayroll(2024, attribute, NewRun(2024, 6, true, 100_cur));
        Add<TPI_Wages>(p, 4000_cur, Normal);
        p->GetToDate_RE_Normal_PCB()->SetValue(4000_cur);
        p->GetToDate_RE_Normal_EPF()->SetValue(4000_cur);
        SetToDate(p->GetPCB_Normal(), 100_cur);
        p->Accept(tableFormula ? IVisitor_PayrollPtr(std::make_shared<TVisitor_MY_Payroll_PCB_STD_Table_Formula_MonthEnd>(true))
                               : IVisitor_PayrollPtr(std::make_shared<TVisitor_MY_Payroll_PCB_STD_Formula_MonthEnd>(true)));
        const IXMLStdTypePtr sheet = p->GetSTDInfo();
        EXPECT_EQ(sheet->Get_Y1(), 8000_cur);
        EXPECT_EQ(sheet->Get_K1(), tableFormula ? 333.3333_cur : 880_cur);
        ASSERT_GT(sheet->Get_Stdnet(), 0_cur);
        const Currency normal = sheet->Get_Stdnormalnet() - 100_cur;
        EXPECT_EQ(p->GetPCB_Normal()->GetValue(), normal.IsZero() ? 0_cur : normal + sheet->Get_Stdadjustment());
        EXPECT_EQ(InfoOf(p)->GetRE_Normal_PCB(), 0_cur);

        const IMY_Payroll_2009Ptr nothing = NewPayroll(2024, attribute, NewRun(2024, 6, true, 100_cur));
        SetToDate(nothing->GetPCB_Normal(), 100_cur);
        nothing->Accept(std::make_shared<TVisitor_MY_Payroll_PCB_STD_Formula_MonthEnd>(true));
        EXPECT_EQ(nothing->GetSTDInfo()->Get_Stdnet(), 0_cur);
        EXPECT_EQ(nothing->GetPCB_Normal()->GetValue(), -100_cur);
    }
}

// ---- The 2008 visitors ----

IMY_PayrollPtr NewPayroll2008(bool monthEnd, Currency utd, const IValuePtr& rate, const char* category)
{
    const IMY_PayrollAttributePtr attribute = NewEmployee(0_cur);
    attribute->SetEmployeeEPFRate(rate);
    attribute->SetTaxCategory(QString::fromLatin1(category));
    return TMY_Payroll_Factory::New(2008, attribute, NewRun(2008, 6, monthEnd, utd));
}

// The EPF relief against the schedule: a fixed amount as it stands (55.00:
// 3,145.00 gives 51.00), at most the schedule's 500.00 (600.00: 2,700.00
// gives 26.00); the 2008 visitors work out the EPF whatever the flag.
TEST(TSchedulePCB_2008, FixedEPFAmount)
{
    const struct {
        Currency rate, pcb;
    } cases[] = { { 55_cur, 51_cur }, { 600_cur, 26_cur } };
    for (const auto& c : cases) {
        const IMY_PayrollPtr p = NewPayroll2008(true, 100_cur, TValueCurrency::New(c.rate), "C1");
        Add<TPI_Allowance>(p, 3200_cur, PCB);
        p->Accept(TPayroll_PCB_Visitor_Factory_2008::New(true, false));
        EXPECT_EQ(p->GetPCB_Normal()->GetValue(), c.pcb) << c.rate.ToString().toStdString();
    }
}

// The month's PCB of category 2 with 2 children on 4,000.00 less the
// schedule's EPF relief. After 10.00 more than that taken earlier in the
// month the month-end run gives 10.00 back; a run of half the month after
// 5.00 more than its half taken, 5.00.
TEST(TSchedulePCB_2008, EarlierRunsTookMore)
{
    const IPCBCalculatorPtr schedule = TPCBCalculatorFactory::New(2008, 6);
    const Currency month = schedule->ValueOf(2, 2_cur, 4000_cur - std::min(schedule->MaxEPF(), 440_cur));
    ASSERT_GT(month, 0_cur);

    const IMY_PayrollPtr monthEnd = NewPayroll2008(true, 100_cur, TValuePercent::New(11_cur), "C2.KA2");
    Add<TPI_Wages>(monthEnd, 4000_cur, Normal);
    monthEnd->GetPCB_Normal()->GetToDateContrib()->SetValue(month + 10_cur);
    monthEnd->Accept(std::make_shared<TVisitor_MY_Payroll_PCB_ScheduleTable_MonthEnd>(true));
    EXPECT_EQ(monthEnd->GetPCB_Normal()->GetValue(), -10_cur);

    const IMY_PayrollPtr half = NewPayroll2008(false, 50_cur, TValuePercent::New(11_cur), "C2.KA2");
    AttributeOf(half)->GetWages()->SetValue(4000_cur);
    const Currency share = ApplyPercent(50_cur, month);
    half->GetPCB_Normal()->GetToDateContrib()->SetValue(share + 5_cur);
    half->Accept(std::make_shared<TVisitor_MY_Payroll_PCB_ScheduleTable>(true));
    EXPECT_EQ(half->GetPCB_Normal()->GetValue(), TPayrollItem::TruncValue(share - (share + 5_cur)));
}

template <class T>
std::shared_ptr<T> AddPayment(const IPayrollPtr& payroll, Currency value, int bits, int64_t key, Currency wages, const char* category)
{
    auto payment = Add<T>(payroll, value, bits);
    payment->SetTransKey(key);
    payment->SetWages(wages);
    payment->SetEE_EPFRate(TValuePercent::New(11_cur));
    payment->SetTaxCategory(QString::fromLatin1(category));
    return payment;
}

Currency PCBOf(const IPayrollPtr& payroll, const TIntfId& kind, int64_t key)
{
    const IPayrollItemsPtr items = payroll->GetPayrollItems()->Find(kind);
    for (int i = 0; i < items->Count(); ++i)
        if (IntfCast<IPI_RefKey_Provider>(items->GetItem(i))->GetRefKey() == key)
            return items->GetItem(i)->GetValue();
    ADD_FAILURE() << "no PCB item of key " << key;
    return Currency();
}

// One PCB item per bonus and per director's fee, by the bonus formula of
// the run's month on what the payment carries (its wages, EPF rate and tax
// category, not the employee's); a payment outside normal PCB gets an item
// of 0. A second visit updates the items.
TEST(TVisitor_MY_Payroll_PCB_Bonus_Director_2008, OneItemPerPayment)
{
    const IMY_PayrollPtr p = NewPayroll2008(true, 100_cur, TValuePercent::New(11_cur), "C3.KA4");
    const auto bonus = AddPayment<TPI_Bonus>(p, 9000_cur, EPF | PCB, 11, 4000_cur, "C1");
    AddPayment<TPI_Bonus>(p, 5000_cur, EPF, 12, 4000_cur, "C1");
    AddPayment<TPI_Director>(p, 20000_cur, PCB, 21, 6000_cur, "C2.KA2");
    const IVisitor_PayrollPtr visitor = NewPayrollProcessorFactory_MY(2008)->NewPayrollCalculator_PCB_Bonus_Director();
    p->Accept(visitor);
    const Currency bonusPCB = TPCBCalculator::Get_Bonus_Director_PCB(2008, 6, 4000_cur, 440_cur, 9000_cur, 990_cur, QStringLiteral("C1"));
    const Currency directorPCB = TPCBCalculator::Get_Bonus_Director_PCB(2008, 6, 6000_cur, 660_cur, 20000_cur, 0_cur, QStringLiteral("C2.KA2"));
    ASSERT_GT(bonusPCB, 0_cur);
    ASSERT_GT(directorPCB, 0_cur);
    EXPECT_EQ(PCBOf(p, TIntfId::Of<IPI_PCB_Bonus>(), 11), bonusPCB);
    EXPECT_EQ(PCBOf(p, TIntfId::Of<IPI_PCB_Bonus>(), 12), 0_cur);
    EXPECT_EQ(PCBOf(p, TIntfId::Of<IPI_PCB_Director>(), 21), directorPCB);
    const IMY_Payroll_2008Ptr p2008 = IntfCast<IMY_Payroll_2008>(p);
    EXPECT_EQ(p2008->GetPCB_Bonus_Value(), -bonusPCB);
    EXPECT_EQ(p2008->GetPCB_Director_Value(), -directorPCB);

    bonus->SetValue(3000_cur);
    p->Accept(visitor);
    EXPECT_EQ(p->GetPayrollItems()->Find<IPI_PCB_Bonus>()->Count(), 2);
    EXPECT_EQ(p->GetPayrollItems()->Find<IPI_PCB_Director>()->Count(), 1);
    EXPECT_EQ(PCBOf(p, TIntfId::Of<IPI_PCB_Bonus>(), 11),
        TPCBCalculator::Get_Bonus_Director_PCB(2008, 6, 4000_cur, 440_cur, 3000_cur, 330_cur, QStringLiteral("C1")));
}

// Two payments without a key yet (typed in) each get a PCB item of their own.
TEST(TVisitor_MY_Payroll_PCB_Bonus_Director_2008, PaymentsOfOneKey)
{
    const IMY_PayrollPtr p = NewPayroll2008(true, 100_cur, TValuePercent::New(11_cur), "C1");
    AddPayment<TPI_Bonus>(p, 9000_cur, EPF | PCB, 0, 4000_cur, "C1");
    AddPayment<TPI_Bonus>(p, 3000_cur, EPF | PCB, 0, 4000_cur, "C1");
    p->Accept(NewPayrollProcessorFactory_MY(2008)->NewPayrollCalculator_PCB_Bonus_Director());
    const Currency first = TPCBCalculator::Get_Bonus_Director_PCB(2008, 6, 4000_cur, 440_cur, 9000_cur, 990_cur, QStringLiteral("C1"));
    const Currency second = TPCBCalculator::Get_Bonus_Director_PCB(2008, 6, 4000_cur, 440_cur, 3000_cur, 330_cur, QStringLiteral("C1"));
    ASSERT_NE(first, second);
    EXPECT_EQ(p->GetPayrollItems()->Find<IPI_PCB_Bonus>()->Count(), 2);
    EXPECT_EQ(IntfCast<IMY_Payroll_2008>(p)->GetPCB_Bonus_Value(), -(first + second));
}

// ---- The factories' choice ----

using TNewVisitor = IVisitor_PayrollPtr (*)(TSTD2009, bool, bool, bool);

struct TChoiceCase {
    std::string Name;
    TNewVisitor Factory;
    std::vector<std::pair<TSTD2009, std::type_index>> Residents; // normal form
    std::vector<std::pair<TSTD2009, std::type_index>> MonthEnd;
    std::type_index NonResident, NonResidentMonthEnd;
    std::vector<TSTD2009> Refused;
};

void PrintTo(const TChoiceCase& c, std::ostream* os)
{
    *os << c.Name;
}

template <class T>
std::type_index Of()
{
    return std::type_index(typeid(T));
}

std::type_index ClassOf(const IVisitor_PayrollPtr& visitor)
{
    return std::type_index(typeid(*visitor));
}

class TPCBVisitorFactories : public ::testing::TestWithParam<TChoiceCase> {};

TEST_P(TPCBVisitorFactories, Choice)
{
    const TChoiceCase& c = GetParam();
    for (const bool calcEPF : { true, false }) {
        for (const auto& [method, expected] : c.Residents) {
            const IVisitor_PayrollPtr visitor = c.Factory(method, true, false, calcEPF);
            EXPECT_EQ(ClassOf(visitor), expected) << method;
            EXPECT_EQ(std::dynamic_pointer_cast<TVisitor_MY_Payroll_PCB>(visitor)->GetCalcEPF(), calcEPF);
        }
    }
    for (const auto& [method, expected] : c.MonthEnd)
        EXPECT_EQ(ClassOf(c.Factory(method, true, true, true)), expected) << method;
    // A non-resident is never refused, whatever the method.
    for (int method = 0; method <= 7; ++method) {
        EXPECT_EQ(ClassOf(c.Factory(TSTD2009(method), false, false, true)), c.NonResident) << method;
        EXPECT_EQ(ClassOf(c.Factory(TSTD2009(method), false, true, true)), c.NonResidentMonthEnd) << method;
    }
    for (TSTD2009 method : c.Refused) {
        for (const bool monthEnd : { false, true }) {
            try {
                c.Factory(method, true, monthEnd, true);
                ADD_FAILURE() << "method " << method << " served";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("STD method (%1) is not supported").arg(int(method)));
            }
        }
    }
}

using TableFormula = TVisitor_MY_Payroll_PCB_STD_Table_Formula;
using Formula = TVisitor_MY_Payroll_PCB_STD_Formula;
using TableFormulaME = TVisitor_MY_Payroll_PCB_STD_Table_Formula_MonthEnd;
using FormulaME = TVisitor_MY_Payroll_PCB_STD_Formula_MonthEnd;

INSTANTIATE_TEST_SUITE_P(Years, TPCBVisitorFactories,
    ::testing::Values(
        TChoiceCase { "Factory2009", &TPayroll_PCB_Visitor_Factory_2009::New,
            { { std_TableFormula, Of<TableFormula>() }, { std_Formula, Of<Formula>() }, { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized>() } },
            { { std_TableFormula, Of<TableFormulaME>() }, { std_Formula, Of<FormulaME>() },
                { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_MonthEnd>() } },
            Of<TVisitor_MY_Payroll_PCB_Non_Resident>(), Of<TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd>(),
            { std_None, std_ReturnExpertProgram, std_KnowledgeWorker_IRDA, std_CSuite, TSTD2009(7) } },
        TChoiceCase { "Factory2010", &TPayroll_PCB_Visitor_Factory_2010::New,
            { { std_TableFormula, Of<TableFormula>() }, { std_Formula, Of<Formula>() },
                { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_2010>() } },
            { { std_TableFormula, Of<TableFormulaME>() }, { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2010>() } },
            Of<TVisitor_MY_Payroll_PCB_Non_Resident>(), Of<TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd>(),
            { std_None, std_ReturnExpertProgram, std_KnowledgeWorker_IRDA, std_CSuite } },
        TChoiceCase { "Factory2012", &TPayroll_PCB_Visitor_Factory_2012::New,
            { { std_Formula, Of<Formula>() }, { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_2012>() },
                { std_ReturnExpertProgram, Of<TVisitor_MY_Payroll_PCB_ReturnExpertProgram_2012>() },
                { std_KnowledgeWorker_IRDA, Of<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_2012>() } },
            { { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2012>() },
                { std_ReturnExpertProgram, Of<TVisitor_MY_Payroll_PCB_ReturnExpertProgram_MonthEnd_2012>() },
                { std_KnowledgeWorker_IRDA, Of<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2012>() } },
            Of<TVisitor_MY_Payroll_PCB_Non_Resident>(), Of<TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd>(), { std_None, std_CSuite } },
        TChoiceCase { "Factory2013", &TPayroll_PCB_Visitor_Factory_2013::New,
            { { std_TableFormula, Of<TableFormula>() }, { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_2013>() },
                { std_ReturnExpertProgram, Of<TVisitor_MY_Payroll_PCB_ReturnExpertProgram_2013>() },
                { std_KnowledgeWorker_IRDA, Of<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_2013>() } },
            { { std_Formula, Of<FormulaME>() }, { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2013>() },
                { std_ReturnExpertProgram, Of<TVisitor_MY_Payroll_PCB_ReturnExpertProgram_MonthEnd_2013>() },
                { std_KnowledgeWorker_IRDA, Of<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2013>() } },
            Of<TVisitor_MY_Payroll_PCB_Non_Resident_2013>(), Of<TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd_2013>(), { std_None, std_CSuite } },
        TChoiceCase { "Factory2020", &TPayroll_PCB_Visitor_Factory_2020::New,
            { { std_Formula, Of<Formula>() }, { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_2020>() },
                { std_ReturnExpertProgram, Of<TVisitor_MY_Payroll_PCB_ReturnExpertProgram_2020>() },
                { std_KnowledgeWorker_IRDA, Of<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_2020>() } },
            { { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_MonthEnd_2020>() },
                { std_ReturnExpertProgram, Of<TVisitor_MY_Payroll_PCB_ReturnExpertProgram_MonthEnd_2020>() },
                { std_KnowledgeWorker_IRDA, Of<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2020>() } },
            Of<TVisitor_MY_Payroll_PCB_Non_Resident_2013>(), Of<TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd_2013>(),
            { std_None, std_CSuite, TSTD2009(7) } },
        TChoiceCase { "Factory2023", &TPayroll_PCB_Visitor_Factory_2023::New,
            { { std_TableFormula, Of<TableFormula>() }, { std_Computerized, Of<TVisitor_MY_Payroll_PCB_Computerized_2020>() },
                { std_CSuite, Of<TVisitor_MY_Payroll_PCB_CSuite_2023>() } },
            { { std_Formula, Of<FormulaME>() }, { std_KnowledgeWorker_IRDA, Of<TVisitor_MY_Payroll_PCB_KnowledgeWorker_IRDA_MonthEnd_2020>() },
                { std_CSuite, Of<TVisitor_MY_Payroll_PCB_CSuite_MonthEnd_2023>() } },
            Of<TVisitor_MY_Payroll_PCB_Non_Resident_2013>(), Of<TVisitor_MY_Payroll_PCB_Non_Resident_MonthEnd_2013>(), { std_None, TSTD2009(7) } }),
    [](const ::testing::TestParamInfo<TChoiceCase>& info) { return info.param.Name; });

// 2008 has no methods: the month-end flag alone decides.
TEST(TPCBVisitorFactories, Factory2008)
{
    EXPECT_EQ(ClassOf(TPayroll_PCB_Visitor_Factory_2008::New(false, true)), Of<TVisitor_MY_Payroll_PCB_ScheduleTable>());
    EXPECT_EQ(ClassOf(TPayroll_PCB_Visitor_Factory_2008::New(true, false)), Of<TVisitor_MY_Payroll_PCB_ScheduleTable_MonthEnd>());
}

// Which resident methods each year plug-in refuses; non-residents never,
// and the 2008 plug-in reads no method at all.
TEST(TStatuteYearPCB, MethodsOfEveryPlugIn)
{
    for (int year = 2008; year <= TPayrollProcessorFactory::LastYear; ++year) {
        SCOPED_TRACE(year);
        const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(year);
        for (int method = 0; method <= 6; ++method) {
            const bool served = year == 2008 || (method >= 1 && method <= 3) || (method <= 5 && method >= 1 && year >= 2012) || (method == 6 && year >= 2023);
            bool refused = false;
            try {
                factory->NewPayrollCalculator_PCB(TSTD2009(method), true, false, true);
            } catch (const Exception& e) {
                refused = true;
                EXPECT_EQ(e.Message(), QStringLiteral("STD method (%1) is not supported").arg(method));
            }
            EXPECT_EQ(refused, !served) << method;
            EXPECT_TRUE(factory->NewPayrollCalculator_PCB(TSTD2009(method), false, true, true)) << method;
        }
    }
}

// ---- Two runs of a month through every calculator chain ----
//
// Master wages 8,000.00 and a fixed allowance of 500.00 (both for EPF,
// SOCSO, EIS and normal PCB). Run 1, half the month (50 %): wages 4,000.00
// and the allowance's 250.00; its PCB works on the estimate of 8,500.00.
// Run 2, month-end: the same again and a bonus of 3,000.00 (EPF, additional
// PCB); the month's actual normal remuneration is 8,500.00.
//
// A non-resident pays the year's rate on the month: 27 % in 2009, 26 % in
// 2010 to 2014, 25 % in 2015, 28 % in 2016 to 2019, 30 % from 2020 (8,500.00
// at 30 %: 2,550.00, half of it 1,275.00 in each run; the bonus 900.00).

struct TPCBMonthCase {
    std::string Name;
    int Year, Month;
    bool Resident;
    TSTD2009 Method;
    Currency Normal1, Normal2, Additional2;
};

void PrintTo(const TPCBMonthCase& c, std::ostream* os)
{
    *os << c.Name;
}

// What the loaders give the month-end run of the month's first run.
void CarryPCBToDate(const IMY_Payroll_2009Ptr& from, const IMY_Payroll_2009Ptr& to)
{
    const auto carry = [](const auto& earlier, const auto& later) { later->GetToDateContrib()->SetValue(earlier->GetValue()); };
    to->GetToDate_RE_Normal_EPF()->SetValue(from->GetRE_Normal_EPF());
    to->GetToDate_RE_Normal_PCB()->SetValue(from->GetRE_Normal_PCB());
    to->GetToDate_RE_Additional_EPF()->SetValue(from->GetRE_Additional_EPF());
    to->GetToDate_RE_Additional_PCB()->SetValue(from->GetRE_Additional_PCB());
    to->GetToDate_RE_Wages_SOCSO()->SetValue(from->GetRE_Wages_SOCSO());
    to->GetToDate_RE_EIS()->SetValue(from->GetRE_EIS());
    carry(from->GetEPF_Employee(), to->GetEPF_Employee());
    carry(from->GetEPF_Employee_Normal(), to->GetEPF_Employee_Normal());
    carry(from->GetEPF_Employee_Additional(), to->GetEPF_Employee_Additional());
    carry(from->GetEPF_Employer(), to->GetEPF_Employer());
    carry(from->GetSOCSO_Employee(), to->GetSOCSO_Employee());
    carry(from->GetSOCSO_Employer(), to->GetSOCSO_Employer());
    carry(from->GetEIS_Employee(), to->GetEIS_Employee());
    carry(from->GetEIS_Employer(), to->GetEIS_Employer());
    carry(from->GetPCB_Normal(), to->GetPCB_Normal());
    carry(from->GetPCB_Additional(), to->GetPCB_Additional());
    carry(from->GetTax_Exempted_Allowance(), to->GetTax_Exempted_Allowance());
    for (int i = 0; i < from->GetPayrollItems()->Count(); ++i)
        to->GetToDate_Remuneration()->Add(from->GetPayrollItems()->GetItem(i));
}

IMY_PayrollAttributePtr NewMonthEmployee(const TPCBMonthCase& c)
{
    const IMY_PayrollAttributePtr attribute = NewEmployee(8000_cur);
    attribute->SetTaxResident(c.Resident);
    attribute->SetSTD2009(c.Method);
    Add<TPI_Allowance>(attribute->GetFixedAllowance(), 500_cur, Normal);
    return attribute;
}

class TChain_PCB_TwoRunsOfAMonth : public ::testing::TestWithParam<TPCBMonthCase> {};

TEST_P(TChain_PCB_TwoRunsOfAMonth, PCB)
{
    const TPCBMonthCase& c = GetParam();
    const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(c.Year);
    const IMY_Payroll_2009Ptr run1 = IntfCast<IMY_Payroll_2009>(factory->NewPayroll(NewMonthEmployee(c), NewRun(c.Year, c.Month, false, 50_cur)));
    Add<TPI_Wages>(run1, 4000_cur, Normal);
    Add<TPI_Allowance>(run1, 250_cur, Normal);
    run1->Accept(factory->NewPayrollCalculators());
    const IXMLStdTypePtr sheet1 = run1->GetSTDInfo();
    ASSERT_TRUE(sheet1);
    EXPECT_EQ(sheet1->Get_Y1(), 8500_cur);
    EXPECT_EQ(run1->GetPCB_Normal()->GetValue(), c.Normal1);
    EXPECT_EQ(run1->GetPCB_Additional()->GetValue(), 0_cur);
    if (c.Resident && c.Method >= std_Computerized) {
        // Estimated once, for the month (the schedule methods store nothing).
        EXPECT_EQ(InfoOf(run1)->GetRE_Normal_PCB(), 8500_cur);
        EXPECT_EQ(InfoOf(run1)->GetRE_Normal_EPF(), 8500_cur);
    }

    const IMY_Payroll_2009Ptr run2 = IntfCast<IMY_Payroll_2009>(factory->NewPayroll(NewMonthEmployee(c), NewRun(c.Year, c.Month, true, 100_cur)));
    Add<TPI_Wages>(run2, 4000_cur, Normal);
    Add<TPI_Allowance>(run2, 250_cur, Normal);
    Add<TPI_Bonus>(run2, 3000_cur, EPF | PA);
    CarryPCBToDate(run1, run2);
    run2->Accept(factory->NewPayrollCalculators());
    const IXMLStdTypePtr sheet2 = run2->GetSTDInfo();
    EXPECT_EQ(sheet2->Get_Y1(), 8500_cur);
    EXPECT_EQ(sheet2->Get_Yt(), 3000_cur);
    EXPECT_EQ(run2->GetPCB_Normal()->GetValue(), c.Normal2);
    EXPECT_EQ(run2->GetPCB_Additional()->GetValue(), c.Additional2);
    // The month's PCB is the month-end worksheet's net.
    EXPECT_EQ(run1->GetPCB_Normal()->GetValue() + run2->GetPCB_Normal()->GetValue() + run2->GetPCB_Additional()->GetValue(), sheet2->Get_Stdnet());
}

INSTANTIATE_TEST_SUITE_P(Members, TChain_PCB_TwoRunsOfAMonth,
    ::testing::Values(
        TPCBMonthCase { "NonResident_2009", 2009, 6, false, std_None, 1147.50_cur, 1147.50_cur, 810_cur },
        TPCBMonthCase { "NonResident_2011", 2011, 6, false, std_Computerized, 1105_cur, 1105_cur, 780_cur },
        TPCBMonthCase { "NonResident_2012", 2012, 6, false, std_CSuite, 1105_cur, 1105_cur, 780_cur },
        TPCBMonthCase { "NonResident_2015", 2015, 6, false, std_Computerized, 1062.50_cur, 1062.50_cur, 750_cur },
        TPCBMonthCase { "NonResident_2018", 2018, 6, false, std_Computerized, 1190_cur, 1190_cur, 840_cur },
        TPCBMonthCase { "NonResident_2019", 2019, 6, false, std_Computerized, 1190_cur, 1190_cur, 840_cur },
        TPCBMonthCase { "NonResident_2022", 2022, 10, false, std_Computerized, 1275_cur, 1275_cur, 900_cur },
        TPCBMonthCase { "NonResident_2024", 2024, 6, false, std_CSuite, 1275_cur, 1275_cur, 900_cur },
        // Residents: the computerised method of each chain member, and the
        // 2023 scale of nine bands from June 2023. The first run's half of
        // the month is rounded to the nearest sen (half a sen up).
        TPCBMonthCase { "Computerised_2009", 2009, 6, true, std_Computerized, 198.93_cur, 198.92_cur, 360.05_cur },
        TPCBMonthCase { "Computerised_2011", 2011, 6, true, std_Computerized, 190.36_cur, 190.36_cur, 360.03_cur },
        TPCBMonthCase { "Computerised_2012", 2012, 6, true, std_Computerized, 190.36_cur, 190.36_cur, 360.03_cur },
        TPCBMonthCase { "Computerised_2016", 2016, 6, true, std_Computerized, 141_cur, 141_cur, 276_cur },
        TPCBMonthCase { "Computerised_2018", 2018, 6, true, std_Computerized, 97.14_cur, 97.17_cur, 240.04_cur },
        TPCBMonthCase { "Computerised_2019", 2019, 6, true, std_Computerized, 108.57_cur, 108.61_cur, 240.02_cur },
        TPCBMonthCase { "Computerised_2022", 2022, 10, true, std_Computerized, 0_cur, 0_cur, 0_cur },
        TPCBMonthCase { "Computerised_202305", 2023, 5, true, std_Computerized, 153.13_cur, 153.12_cur, 390_cur },
        TPCBMonthCase { "Computerised_202306", 2023, 6, true, std_Computerized, 92.14_cur, 92.17_cur, 180.04_cur },
        TPCBMonthCase { "Computerised_2024", 2024, 6, true, std_Computerized, 92.14_cur, 92.17_cur, 180.04_cur },
        TPCBMonthCase { "ReturnExpert_2024", 2024, 6, true, std_ReturnExpertProgram, 498.21_cur, 498.23_cur, 450.06_cur },
        TPCBMonthCase { "KnowledgeWorker_2013", 2013, 6, true, std_KnowledgeWorker_IRDA, 476.79_cur, 476.80_cur, 450.01_cur },
        TPCBMonthCase { "CSuite_2024", 2024, 6, true, std_CSuite, 498.21_cur, 498.23_cur, 450.06_cur },
        TPCBMonthCase { "Schedule_2024", 2024, 6, true, std_TableFormula, 304.90_cur, 304.90_cur, 0_cur },
        TPCBMonthCase { "Formula_2010", 2010, 6, true, std_Formula, 123.54_cur, 123.57_cur, 1595.44_cur }),
    [](const ::testing::TestParamInfo<TPCBMonthCase>& info) { return info.param.Name; });

} // namespace
