// The calculator chains and the contribution rules of every statute year on
// typed-in payrolls, through the real statute-year plug-ins (the tables, the
// statutory rates and the payroll objects come from them): two runs of one
// month, the switch months of each rule, the age rules, the EPF variants,
// zakat, compensation and the automatic tax deductions.
//
// The PCB step of the chains is a recording stand-in: it notes what the
// chain handed to the PCB visitor factory and what the payroll held when the
// PCB visitor ran.

#include <gtest/gtest.h>

#include "Payroll.Core.MY.h"
#include "Payroll.Logic.Calculators.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Tax.Params.h"
#include "Payroll.Processor.Factory.MY.h"
#include "Payroll.MY2009.h"
#include "Payroll.MY.Processor.AddOn.h"

namespace {

// Contribution bits of an item (ContribAttr).
constexpr int EPF = 1, SOCSO = 2, PCB = 4, PA = 64, EIS = 128;
constexpr int Normal = EPF | SOCSO | PCB | EIS;

IMY_PayrollItemAttributesPtr AttributesOf(const IPayrollItemPtr& item)
{
    return IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
}

template <class T>
std::shared_ptr<T> Add(const IPayrollPtr& payroll, Currency value, int bits)
{
    auto item = std::make_shared<T>(value);
    if (item->GetAttributes())
        AttributesOf(item)->SetContribAttr(bits);
    payroll->GetPayrollItems()->Add(item);
    return item;
}

// The employee master as a run loads it.
struct TEmployee {
    const char* DOB = "1980-05-15";
    int SOCSOCategory = 1;
    int EISType = 1;
    int EISCategory = 0;
    const char* EmployeeRate = "A";
    const char* EmployerRate = "A";
    bool Pension = false;
    Currency MasterWages = 3000_cur;
};

IMY_PayrollAttributePtr NewAttribute(const TEmployee& e)
{
    const auto attribute = TMY_PayrollAttribute::New();
    attribute->SetDOB(TDateTime::Parse(QString::fromLatin1(e.DOB)));
    attribute->SetSOCSOCategory(e.SOCSOCategory);
    attribute->SetEISType(e.EISType);
    attribute->SetEISCategory(e.EISCategory);
    attribute->SetDefaultEmployeeEPFRate(QString::fromLatin1(e.EmployeeRate));
    attribute->SetDefaultEmployerEPFRate(QString::fromLatin1(e.EmployerRate));
    attribute->SetPensionPublicSector(e.Pension);
    attribute->SetSTD2009(std_Computerized);
    attribute->SetTaxResident(true);
    attribute->GetWages()->SetValue(e.MasterWages);
    AttributesOf(attribute->GetWages())->SetContribAttr(Normal);
    return attribute;
}

// A run of a month: the month-end run pays the month's remainder (UTD 100 %),
// an earlier run half (50 %).
IMY_PayrollFrequencyItemPtr NewRun(int year, int month, bool monthEnd, int epfOption = 1)
{
    const auto run = TMY_PayrollFrequencyItem::New();
    run->SetPayrollYear(year);
    run->SetPayrollMonth(month);
    run->SetIsMonthEnd(monthEnd);
    run->GetUTDContrib()->SetValue(monthEnd ? 100_cur : 50_cur);
    run->SetEPFOption(epfOption);
    run->SetCalcDateFrom(TDateTime::EncodeDate(year, month, monthEnd ? 16 : 1));
    run->SetCalcDateTo(monthEnd ? TDateTime::EndOfMonth(year, month) : TDateTime::EncodeDate(year, month, 15));
    return run;
}

IMY_PayrollPtr NewPayroll(int year, const TEmployee& employee, const IMY_PayrollFrequencyItemPtr& run)
{
    return TMY_Payroll_Factory::New(year, NewAttribute(employee), run);
}

// ---- The recording PCB step ----

struct TPCBRecord {
    int Calls = 0;
    TSTD2009 Method = std_None;
    bool Resident = false, IsMonthEnd = false, CalcEPF = false;
    Currency EPFSeen, SOCSOSeen, EISSeen, ZakatSeen;
};

class TRecordingPCB : public TInterfacedObject, public virtual IVisitor_Payroll {
public:
    explicit TRecordingPCB(std::shared_ptr<TPCBRecord> record)
        : FRecord(std::move(record))
    {
    }
    void VisitPayroll(const IPayrollPtr& payroll) override
    {
        const IMY_PayrollPtr my = IntfCast<IMY_Payroll>(payroll);
        FRecord->EPFSeen = my->GetEPF_Employee()->GetValue();
        FRecord->SOCSOSeen = my->GetSOCSO_Employee()->GetValue();
        FRecord->EISSeen = my->GetEIS_Employee()->GetValue();
        if (auto my2009 = Supports<IMY_Payroll_2009>(payroll))
            FRecord->ZakatSeen = my2009->GetZakat()->GetValue();
    }

private:
    std::shared_ptr<TPCBRecord> FRecord;
};

TPCBVisitorFactory Recording(const std::shared_ptr<TPCBRecord>& record)
{
    return [record](TSTD2009 method, bool resident, bool isMonthEnd, bool calcEPF) -> IVisitor_PayrollPtr {
        ++record->Calls;
        record->Method = method;
        record->Resident = resident;
        record->IsMonthEnd = isMonthEnd;
        record->CalcEPF = calcEPF;
        return std::make_shared<TRecordingPCB>(record);
    };
}

using TNewChain = IVisitor_PayrollPtr (*)(TPCBVisitorFactory);
template <class T>
IVisitor_PayrollPtr Chain(TPCBVisitorFactory pcb)
{
    return std::make_shared<T>(std::move(pcb));
}

// Runs the chain over a payroll; answers what its PCB step saw.
TPCBRecord RunChain(TNewChain newChain, const IPayrollPtr& payroll)
{
    const auto record = std::make_shared<TPCBRecord>();
    payroll->Accept(newChain(Recording(record)));
    return *record;
}

// The figures of a run.
struct TFigures {
    Currency EE, EENormal, EEAdditional, ER, SE, SR, IE, IR;
};

TFigures FiguresOf(const IMY_PayrollPtr& p)
{
    Currency additional;
    if (auto p2009 = Supports<IMY_Payroll_2009>(p))
        additional = p2009->GetEPF_Employee_Additional()->GetValue();
    else
        additional = IntfCast<IMY_Payroll_2008>(p)->GetEPF_Employee_Bonus()->GetValue();
    return { p->GetEPF_Employee()->GetValue(), p->GetEPF_Employee_Normal()->GetValue(), additional, p->GetEPF_Employer()->GetValue(),
        p->GetSOCSO_Employee()->GetValue(), p->GetSOCSO_Employer()->GetValue(), p->GetEIS_Employee()->GetValue(),
        p->GetEIS_Employer()->GetValue() };
}

void ExpectFigures(const TFigures& expected, const TFigures& actual)
{
    EXPECT_EQ(actual.EE, expected.EE) << "employee EPF";
    EXPECT_EQ(actual.EENormal, expected.EENormal) << "employee EPF, normal";
    EXPECT_EQ(actual.EEAdditional, expected.EEAdditional) << "employee EPF, additional (2008: bonus)";
    EXPECT_EQ(actual.ER, expected.ER) << "employer EPF";
    EXPECT_EQ(actual.SE, expected.SE) << "employee SOCSO";
    EXPECT_EQ(actual.SR, expected.SR) << "employer SOCSO";
    EXPECT_EQ(actual.IE, expected.IE) << "employee EIS";
    EXPECT_EQ(actual.IR, expected.IR) << "employer EIS";
}

// What the loaders give the month's later run: the earlier run's bases, its
// contributions and its items.
void CarryToDate(const IMY_PayrollPtr& from, const IMY_PayrollPtr& to)
{
    const auto carry = [](const auto& earlier, const auto& later) { later->GetToDateContrib()->SetValue(earlier->GetValue()); };
    to->GetToDate_RE_Normal_EPF()->SetValue(from->GetRE_Normal_EPF());
    to->GetToDate_RE_Wages_SOCSO()->SetValue(from->GetRE_Wages_SOCSO());
    to->GetToDate_RE_EIS()->SetValue(from->GetRE_EIS());
    carry(from->GetEPF_Employee(), to->GetEPF_Employee());
    carry(from->GetEPF_Employee_Normal(), to->GetEPF_Employee_Normal());
    carry(from->GetEPF_Employer(), to->GetEPF_Employer());
    carry(from->GetSOCSO_Employee(), to->GetSOCSO_Employee());
    carry(from->GetSOCSO_Employer(), to->GetSOCSO_Employer());
    carry(from->GetEIS_Employee(), to->GetEIS_Employee());
    carry(from->GetEIS_Employer(), to->GetEIS_Employer());
    if (auto f = Supports<IMY_Payroll_2009>(from)) {
        const auto t = IntfCast<IMY_Payroll_2009>(to);
        t->GetToDate_RE_Additional_EPF()->SetValue(f->GetRE_Additional_EPF());
        carry(f->GetEPF_Employee_Additional(), t->GetEPF_Employee_Additional());
        for (int i = 0; i < f->GetPayrollItems()->Count(); ++i)
            t->GetToDate_Remuneration()->Add(f->GetPayrollItems()->GetItem(i));
    } else {
        const auto f2008 = IntfCast<IMY_Payroll_2008>(from);
        const auto t2008 = IntfCast<IMY_Payroll_2008>(to);
        t2008->GetToDate_RE_Bonus_EPF()->SetValue(f2008->GetRE_Bonus_EPF());
        t2008->GetToDate_RE_Director_EPF()->SetValue(f2008->GetRE_Director_EPF());
        carry(f2008->GetEPF_Employee_Bonus(), t2008->GetEPF_Employee_Bonus());
        carry(f2008->GetEPF_Employee_Director(), t2008->GetEPF_Employee_Director());
    }
}

// ---- Two runs of a month through each chain member ----
//
// Run 1, mid-month (50 %): wages 1,510.00 in two items (1,500.00 and an
// allowance of 10.00) for EPF, SOCSO, EIS and PCB; a zakat deduction of 50.00
// and a "ZAKAT" relief of 30.00. Run 2, month-end: wages 1,510.00 and a bonus
// of 1,010.00 for EPF and additional PCB. Statutory rates ("A"), an employee of
// 44, master wages 3,000.00.
//
// Run 1: EPF on 1,510.00 (band 1,520.00): 168.00, employer 12 % 183.00 or,
// from 2012, 13 % 198.00 (the master wages are at most 5,000.00); SOCSO of
// band 1,500.01-1,600.00: 7.75 and 27.15; EIS 3.10; zakat 80.00.
// Run 2 with balancing: the month's EPF on 4,030.00 (band 4,040.00) 445.00
// less 168.00 = 277.00; normal on 3,020.00 333.00 - 168.00 = 165.00; the
// bonus the marginal rest 112.00 (2008: the bonus on its own, 1,020.00 gives
// 113.00, so the parts exceed the total); employer 485.00 - 183.00 = 302.00
// or 13 % (the month's wages without the bonus are 3,020.00) 526.00 - 198.00
// = 328.00. SOCSO on 3,020.00: above the 2006 ceiling 14.75 - 7.75 = 7.00 and
// 51.65 - 27.15 = 24.50; from June 2016 band 3,000.01-3,100.00 gives 15.25 -
// 7.75 = 7.50 and 53.35 - 27.15 = 26.20; EIS 6.10 - 3.10 = 3.00.
// Run 2 without balancing: each run on its own wages; the 2009 parts are
// marginal (normal 168.00 of 1,510.00, the bonus the rest of 278.00 on
// 2,520.00: 110.00), from 2012 each part is its own table value (113.00) and
// the total their sum (281.00).
struct TMonthCase {
    std::string Name;
    TNewChain NewChain;
    int Year, Month;
    int EPFOption;
    TFigures Run1;
    Currency Zakat1; // 0 where the chain has no zakat step
    TFigures Run2;
    bool AutoSOCSO, AutoEIS; // the statute year has the automatic SOCSO / EIS relief
};

void PrintTo(const TMonthCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TChain_TwoRunsOfAMonth : public ::testing::TestWithParam<TMonthCase> {};

TEST_P(TChain_TwoRunsOfAMonth, Contributions)
{
    const TMonthCase& c = GetParam();
    TEmployee employee;
    employee.DOB = c.Year >= 2018 ? "1980-05-15" : "1970-05-15";

    const IMY_PayrollPtr run1 = NewPayroll(c.Year, employee, NewRun(c.Year, c.Month, false, c.EPFOption));
    Add<TPI_Wages>(run1, 1500_cur, Normal);
    Add<TPI_Allowance>(run1, 10_cur, Normal);
    Add<TPI_Deduction>(run1, 50_cur, 0)->SetDeductionType(dt_Zakat);
    Add<TPI_Tax_Deduction>(run1, 30_cur, 0)->SetCode(QStringLiteral("ZAKAT"));
    const TPCBRecord pcb1 = RunChain(c.NewChain, run1);
    {
        SCOPED_TRACE("run 1");
        ExpectFigures(c.Run1, FiguresOf(run1));
        if (auto my = Supports<IMY_Payroll_2009>(run1)) {
            EXPECT_EQ(my->GetZakat()->GetValue(), c.Zakat1);
        }
        EXPECT_EQ(pcb1.Calls, 1);
        EXPECT_EQ(pcb1.Method, std_Computerized);
        EXPECT_TRUE(pcb1.Resident);
        EXPECT_FALSE(pcb1.IsMonthEnd);
        EXPECT_TRUE(pcb1.CalcEPF);
        // The PCB step comes last: it sees every contribution and the zakat.
        EXPECT_EQ(pcb1.EPFSeen, c.Run1.EE);
        EXPECT_EQ(pcb1.SOCSOSeen, c.Run1.SE);
        EXPECT_EQ(pcb1.EISSeen, c.Run1.IE);
        EXPECT_EQ(pcb1.ZakatSeen, c.Zakat1);
    }
    // The pay run gives the automatic reliefs after the chain's contributions.
    IPayrollItemPtr socsoRelief1, eisRelief1;
    if (c.AutoSOCSO) {
        IntfCast<IMY_PayrollAttribute>(run1->GetPayrollAttr())->SetCalcAutoTaxDeductionSOCSO(true);
        socsoRelief1 = TVisitor_MY_Payroll_TaxDeduction_SOCSO_2016::AddItem(run1);
        ASSERT_TRUE(socsoRelief1);
        EXPECT_EQ(socsoRelief1->GetValue(), c.Run1.SE);
    }
    if (c.AutoEIS) {
        IntfCast<IMY_PayrollAttribute>(run1->GetPayrollAttr())->SetCalcAutoTaxDeductionEIS(true);
        eisRelief1 = TVisitor_MY_Payroll_TaxDeduction_EIS_2022::AddItem(run1);
        ASSERT_TRUE(eisRelief1);
        EXPECT_EQ(eisRelief1->GetValue(), c.Run1.IE);
    }

    const IMY_PayrollPtr run2 = NewPayroll(c.Year, employee, NewRun(c.Year, c.Month, true, c.EPFOption));
    Add<TPI_Wages>(run2, 1510_cur, Normal);
    Add<TPI_Bonus>(run2, 1010_cur, EPF | PA);
    CarryToDate(run1, run2);
    if (auto my = Supports<IMY_Payroll_2009>(run2)) {
        if (socsoRelief1)
            my->GetCurrentMonth_Prev_Auto_TaxDeduction()->Add(c_AutoTaxDeductionCode, socsoRelief1->GetValue(), 1);
        if (eisRelief1)
            my->GetCurrentMonth_Prev_Auto_TaxDeduction()->Add(c_AutoTaxDeductionCode, eisRelief1->GetValue(), 2);
    }
    const TPCBRecord pcb2 = RunChain(c.NewChain, run2);
    SCOPED_TRACE("run 2");
    ExpectFigures(c.Run2, FiguresOf(run2));
    if (auto my = Supports<IMY_Payroll_2009>(run2)) {
        EXPECT_EQ(my->GetZakat()->GetValue(), 0_cur);
    }
    EXPECT_EQ(pcb2.Calls, 1);
    EXPECT_TRUE(pcb2.IsMonthEnd);
    EXPECT_EQ(pcb2.EPFSeen, c.Run2.EE);
    if (c.AutoSOCSO) {
        IntfCast<IMY_PayrollAttribute>(run2->GetPayrollAttr())->SetCalcAutoTaxDeductionSOCSO(true);
        EXPECT_EQ(TVisitor_MY_Payroll_TaxDeduction_SOCSO_2016::AddItem(run2)->GetValue(), c.Run2.SE);
    }
    if (c.AutoEIS) {
        IntfCast<IMY_PayrollAttribute>(run2->GetPayrollAttr())->SetCalcAutoTaxDeductionEIS(true);
        EXPECT_EQ(TVisitor_MY_Payroll_TaxDeduction_EIS_2022::AddItem(run2)->GetValue(), c.Run2.IE);
    }
}

// Run 1 is the same for both EPF options.
const TFigures Run1_2008 { 168_cur, 168_cur, 0_cur, 183_cur, 7.75_cur, 27.15_cur, 0_cur, 0_cur };
const TFigures Run1_2012 { 168_cur, 168_cur, 0_cur, 198_cur, 7.75_cur, 27.15_cur, 0_cur, 0_cur };
const TFigures Run1_2018 { 168_cur, 168_cur, 0_cur, 198_cur, 7.75_cur, 27.15_cur, 3.10_cur, 3.10_cur };
const TFigures Run2_2008 { 277_cur, 165_cur, 113_cur, 302_cur, 7_cur, 24.50_cur, 0_cur, 0_cur };
const TFigures Run2_2009 { 277_cur, 165_cur, 112_cur, 302_cur, 7_cur, 24.50_cur, 0_cur, 0_cur };
const TFigures Run2_2012 { 277_cur, 165_cur, 112_cur, 328_cur, 7_cur, 24.50_cur, 0_cur, 0_cur };
const TFigures Run2_2018 { 277_cur, 165_cur, 112_cur, 328_cur, 7.50_cur, 26.20_cur, 3_cur, 3_cur };

INSTANTIATE_TEST_SUITE_P(Members, TChain_TwoRunsOfAMonth,
    ::testing::Values(
        TMonthCase { "Calculators_2008", Chain<TVisitor_MY_Payroll_Calculators_2008>, 2008, 6, 1, Run1_2008, 0_cur, Run2_2008, false, false },
        TMonthCase { "Calculators_2009", Chain<TVisitor_MY_Payroll_Calculators_2009>, 2009, 6, 1, Run1_2008, 80_cur, Run2_2009, false, false },
        TMonthCase { "Calculators_2010", Chain<TVisitor_MY_Payroll_Calculators_2010>, 2011, 6, 1, Run1_2008, 80_cur, Run2_2009, false, false },
        TMonthCase { "Calculators_2012", Chain<TVisitor_MY_Payroll_Calculators_2012>, 2012, 6, 1, Run1_2012, 80_cur, Run2_2012, false, false },
        TMonthCase { "Calculators_2013", Chain<TVisitor_MY_Payroll_Calculators_2013>, 2015, 6, 1, Run1_2012, 80_cur, Run2_2012, false, false },
        TMonthCase { "Calculators_2018", Chain<TVisitor_MY_Payroll_Calculators_2018>, 2018, 6, 1, Run1_2018, 80_cur, Run2_2018, true, false },
        TMonthCase { "Calculators_2019", Chain<TVisitor_MY_Payroll_Calculators_2019>, 2019, 6, 1, Run1_2018, 80_cur, Run2_2018, true, false },
        TMonthCase { "Calculators_2020", Chain<TVisitor_MY_Payroll_Calculators_2020>, 2022, 10, 1, Run1_2018, 80_cur, Run2_2018, true, true },
        TMonthCase { "Calculators_2023", Chain<TVisitor_MY_Payroll_Calculators_2023>, 2024, 6, 1, Run1_2018, 80_cur, Run2_2018, true, true },
        // Without balancing.
        TMonthCase { "Calculators_2008_WithoutBalancing", Chain<TVisitor_MY_Payroll_Calculators_2008>, 2008, 6, 2, Run1_2008, 0_cur,
            { 278_cur, 168_cur, 113_cur, 303_cur, 7_cur, 24.50_cur, 0_cur, 0_cur }, false, false },
        TMonthCase { "Calculators_2009_WithoutBalancing", Chain<TVisitor_MY_Payroll_Calculators_2009>, 2009, 6, 2, Run1_2008, 80_cur,
            { 278_cur, 168_cur, 110_cur, 303_cur, 7_cur, 24.50_cur, 0_cur, 0_cur }, false, false },
        TMonthCase { "Calculators_2012_WithoutBalancing", Chain<TVisitor_MY_Payroll_Calculators_2012>, 2012, 6, 2, Run1_2012, 80_cur,
            { 281_cur, 168_cur, 113_cur, 328_cur, 7_cur, 24.50_cur, 0_cur, 0_cur }, false, false },
        TMonthCase { "Calculators_2023_WithoutBalancing", Chain<TVisitor_MY_Payroll_Calculators_2023>, 2024, 6, 2, Run1_2018, 80_cur,
            { 281_cur, 168_cur, 113_cur, 328_cur, 7.50_cur, 26.20_cur, 3_cur, 3_cur }, true, true }),
    [](const ::testing::TestParamInfo<TMonthCase>& info) { return info.param.Name; });

// ---- One month-end run at the switch months of each rule ----
//
// Wages 3,000.00 (EPF, SOCSO, EIS, PCB) unless a case says otherwise: EPF
// 11 % 330.00, 13 % 390.00, 12 % 360.00, halved 165.00 / 180.00 / 195.00, 4 %
// 120.00; SOCSO 14.75 and 51.65 (category 2: 0 and 36.90); EIS 5.90.
struct TSwitchCase {
    std::string Name;
    TNewChain NewChain;
    int Year, Month;
    TEmployee Employee;
    Currency Wages;
    TFigures Expected; // the normal and additional parts are not compared
    int SOCSOCategory = 1, EISCategory = 0, EISType = 1; // after the rules
    Currency Bonus = 0_cur;
    bool MonthEnd = true;
};

void PrintTo(const TSwitchCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TChain_SwitchMonths : public ::testing::TestWithParam<TSwitchCase> {};

TEST_P(TChain_SwitchMonths, Contributions)
{
    const TSwitchCase& c = GetParam();
    const IMY_PayrollPtr payroll = NewPayroll(c.Year, c.Employee, NewRun(c.Year, c.Month, c.MonthEnd));
    Add<TPI_Wages>(payroll, c.Wages, Normal);
    if (!c.Bonus.IsZero())
        Add<TPI_Bonus>(payroll, c.Bonus, EPF | PA);
    RunChain(c.NewChain, payroll);
    TFigures expected = c.Expected;
    const TFigures actual = FiguresOf(payroll);
    expected.EENormal = actual.EENormal;
    expected.EEAdditional = actual.EEAdditional;
    ExpectFigures(expected, actual);
    const IMY_PayrollAttributePtr attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    EXPECT_EQ(attribute->GetSOCSOCategory(), c.SOCSOCategory);
    EXPECT_EQ(attribute->GetEISCategory(), c.EISCategory);
    EXPECT_EQ(attribute->GetEISType(), c.EISType);
}

TEmployee Born(const char* dob)
{
    TEmployee e;
    e.DOB = dob;
    return e;
}

TFigures Figures(Currency ee, Currency er, Currency se, Currency sr, Currency eis = 0_cur)
{
    return { ee, 0_cur, 0_cur, er, se, sr, eis, eis };
}

const TEmployee Adult = Born("1980-05-15");

TEmployee WithMasterWages(Currency wages)
{
    TEmployee e = Adult;
    e.MasterWages = wages;
    return e;
}

TEmployee WithEmployerRate(const char* rate)
{
    TEmployee e = Adult;
    e.EmployerRate = rate;
    return e;
}

TEmployee WithEISCategory(const char* dob, int category)
{
    TEmployee e = Born(dob);
    e.EISCategory = category;
    return e;
}

TEmployee PublicSectorPension()
{
    TEmployee e = Born("1950-01-01");
    e.Pension = true;
    return e;
}

using C2008 = TVisitor_MY_Payroll_Calculators_2008;
using C2009 = TVisitor_MY_Payroll_Calculators_2009;
using C2012 = TVisitor_MY_Payroll_Calculators_2012;
using C2013 = TVisitor_MY_Payroll_Calculators_2013;
using C2018 = TVisitor_MY_Payroll_Calculators_2018;
using C2019 = TVisitor_MY_Payroll_Calculators_2019;
using C2020 = TVisitor_MY_Payroll_Calculators_2020;
using C2023 = TVisitor_MY_Payroll_Calculators_2023;

INSTANTIATE_TEST_SUITE_P(Rules, TChain_SwitchMonths,
    ::testing::Values(
        // The statutory employee rate: 8 % from March 2016, 7 % April to
        // December 2020, 9 % in 2021 and January to June 2022.
        TSwitchCase { "EPFRate_201602", Chain<C2013>, 2016, 2, Adult, 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur) },
        TSwitchCase { "EPFRate_201603", Chain<C2013>, 2016, 3, Adult, 3000_cur, Figures(240_cur, 390_cur, 14.75_cur, 51.65_cur) },
        TSwitchCase { "EPFRate_202003", Chain<C2020>, 2020, 3, Adult, 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        TSwitchCase { "EPFRate_202004", Chain<C2020>, 2020, 4, Adult, 3000_cur, Figures(210_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        TSwitchCase { "EPFRate_202012", Chain<C2020>, 2020, 12, Adult, 3000_cur, Figures(210_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        TSwitchCase { "EPFRate_202101", Chain<C2020>, 2021, 1, Adult, 3000_cur, Figures(270_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        TSwitchCase { "EPFRate_202206", Chain<C2020>, 2022, 6, Adult, 3000_cur, Figures(270_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        TSwitchCase { "EPFRate_202207", Chain<C2020>, 2022, 7, Adult, 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        // The SOCSO tables from June 2016 and September 2022, the EIS table
        // from September 2022, at 4,500.00 (EPF 8 % 360.00 or 11 % 495.00,
        // employer 13 % 585.00).
        TSwitchCase { "SOCSO_201605", Chain<C2013>, 2016, 5, Adult, 4500_cur, Figures(360_cur, 585_cur, 14.75_cur, 51.65_cur) },
        TSwitchCase { "SOCSO_201606", Chain<C2013>, 2016, 6, Adult, 4500_cur, Figures(360_cur, 585_cur, 19.75_cur, 69.05_cur) },
        TSwitchCase { "SOCSO_EIS_202208", Chain<C2020>, 2022, 8, Adult, 4500_cur, Figures(495_cur, 585_cur, 19.75_cur, 69.05_cur, 7.90_cur) },
        TSwitchCase { "SOCSO_EIS_202209", Chain<C2020>, 2022, 9, Adult, 4500_cur, Figures(495_cur, 585_cur, 22.25_cur, 77.85_cur, 8.90_cur) },
        // The 13 % employer rate while the month's wages without bonuses
        // are at most 5,000.00 (5,000.01 is banded to 5,100.00).
        TSwitchCase { "Employer13_Wages5000", Chain<C2023>, 2024, 6, Adult, 5000_cur, Figures(550_cur, 650_cur, 24.75_cur, 86.65_cur, 9.90_cur) },
        TSwitchCase { "Employer12_Wages5000_01", Chain<C2023>, 2024, 6, Adult, 5000.01_cur, Figures(561_cur, 612_cur, 24.75_cur, 86.65_cur, 9.90_cur) },
        TSwitchCase { "Employer12_OwnRate", Chain<C2023>, 2024, 6, WithEmployerRate("12%"), 5000_cur, Figures(550_cur, 600_cur, 24.75_cur, 86.65_cur, 9.90_cur) },
        TSwitchCase { "Employer13_BonusLeftOut", Chain<C2023>, 2024, 6, Adult, 4000_cur, Figures(660_cur, 780_cur, 19.75_cur, 69.15_cur, 7.90_cur), 1, 0, 1,
            2000_cur },
        // A run before the month end judges the month by the master wages
        // while its own wages are at most 5,000.00.
        TSwitchCase { "Employer12_MidMonthMasterAbove5000", Chain<C2023>, 2024, 6, WithMasterWages(6000_cur), 3000_cur,
            Figures(330_cur, 360_cur, 14.75_cur, 51.65_cur, 5.90_cur), 1, 0, 1, 0_cur, false },
        TSwitchCase { "Employer13_MidMonthMasterAtMost5000", Chain<C2023>, 2024, 6, WithMasterWages(5000_cur), 3000_cur,
            Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur), 1, 0, 1, 0_cur, false },
        TSwitchCase { "Employer12_MidMonthRunAbove5000", Chain<C2023>, 2024, 6, Adult, 5500_cur,
            Figures(605_cur, 660_cur, 24.75_cur, 86.65_cur, 9.90_cur), 1, 0, 1, 0_cur, false },
        // Age rules, from the pay month after the birthday month: 2009 to
        // 2012 halve EPF and move SOCSO to category 2 at 55; 2013 to 2018
        // at 60 (and EPF 0 at 75); from 2019 EPF 0 % / 4 % at 60; EIS stops
        // at 60 (category 4) from 2018 and before 18 (category 5).
        TSwitchCase { "Age55_200906", Chain<C2009>, 2009, 6, Born("1954-06-10"), 3000_cur, Figures(330_cur, 360_cur, 14.75_cur, 51.65_cur) },
        TSwitchCase { "Age55_200907", Chain<C2009>, 2009, 7, Born("1954-06-10"), 3000_cur, Figures(165_cur, 180_cur, 0_cur, 36.90_cur), 2 },
        TSwitchCase { "Age55_201203", Chain<C2012>, 2012, 3, Born("1957-03-01"), 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur) },
        TSwitchCase { "Age55_201204", Chain<C2012>, 2012, 4, Born("1957-03-01"), 3000_cur, Figures(165_cur, 195_cur, 0_cur, 36.90_cur), 2 },
        TSwitchCase { "Age60_201403", Chain<C2013>, 2014, 3, Born("1954-03-20"), 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur) },
        TSwitchCase { "Age60_201404", Chain<C2013>, 2014, 4, Born("1954-03-20"), 3000_cur, Figures(165_cur, 195_cur, 0_cur, 36.90_cur), 2 },
        TSwitchCase { "Age75_201403", Chain<C2013>, 2014, 3, Born("1939-03-20"), 3000_cur, Figures(165_cur, 195_cur, 0_cur, 36.90_cur), 2 },
        TSwitchCase { "Age75_201404", Chain<C2013>, 2014, 4, Born("1939-03-20"), 3000_cur, Figures(0_cur, 0_cur, 0_cur, 36.90_cur), 2 },
        TSwitchCase { "Age60_201803", Chain<C2018>, 2018, 3, Born("1958-03-05"), 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        TSwitchCase { "Age60_201804", Chain<C2018>, 2018, 4, Born("1958-03-05"), 3000_cur, Figures(165_cur, 195_cur, 0_cur, 36.90_cur), 2, 4, 0 },
        TSwitchCase { "Age60_201903", Chain<C2019>, 2019, 3, Born("1959-03-05"), 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        TSwitchCase { "Age60_201904", Chain<C2019>, 2019, 4, Born("1959-03-05"), 3000_cur, Figures(0_cur, 120_cur, 0_cur, 36.90_cur), 2, 4, 0 },
        TSwitchCase { "Age75_201903", Chain<C2019>, 2019, 3, Born("1944-03-05"), 3000_cur, Figures(0_cur, 120_cur, 0_cur, 36.90_cur), 2, 4, 0 },
        TSwitchCase { "Age75_201904", Chain<C2019>, 2019, 4, Born("1944-03-05"), 3000_cur, Figures(0_cur, 0_cur, 0_cur, 36.90_cur), 2, 4, 0 },
        TSwitchCase { "Age60_202403", Chain<C2023>, 2024, 3, Born("1964-03-31"), 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        TSwitchCase { "Age60_202404", Chain<C2023>, 2024, 4, Born("1964-03-31"), 3000_cur, Figures(0_cur, 120_cur, 0_cur, 36.90_cur), 2, 4, 0 },
        TSwitchCase { "EISAge18_202404", Chain<C2023>, 2024, 4, Born("2006-05-20"), 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur), 1, 5, 0 },
        TSwitchCase { "EISAge18_202405", Chain<C2023>, 2024, 5, Born("2006-05-20"), 3000_cur, Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur) },
        // An exemption category of the master stops EIS; without a date of
        // birth no EIS rule runs and the employee still contributes.
        TSwitchCase { "EISForeignWorker", Chain<C2023>, 2024, 6, WithEISCategory("1980-05-15", 1), 3000_cur,
            Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur), 1, 1, 0 },
        TSwitchCase { "EISNoDateOfBirth", Chain<C2023>, 2024, 6, WithEISCategory("", 1), 3000_cur,
            Figures(330_cur, 390_cur, 14.75_cur, 51.65_cur, 5.90_cur), 1, 1, 1 },
        TSwitchCase { "NoEISBefore2018", Chain<C2013>, 2017, 6, Adult, 3000_cur, Figures(240_cur, 390_cur, 14.75_cur, 51.65_cur) },
        TSwitchCase { "NoAgeRuleIn2008", Chain<C2008>, 2008, 6, Born("1940-01-01"), 3000_cur, Figures(330_cur, 360_cur, 14.75_cur, 51.65_cur) },
        // The statutory rates of a public-sector pensionable employee (0 %
        // and 17.5 % of the wages as they stand: 526.75) without the 13 % or
        // the EPF age rules; SOCSO and EIS keep their age rules.
        TSwitchCase { "PublicSectorPension", Chain<C2023>, 2024, 6, PublicSectorPension(), 3010_cur, Figures(0_cur, 526.75_cur, 0_cur, 38.10_cur), 2, 4,
            0 }),
    [](const ::testing::TestParamInfo<TSwitchCase>& info) { return info.param.Name; });

// ---- EPF variants ----

// A month-end payroll of a pay year with the employee's rates already decided.
IMY_Payroll_2009Ptr NewRatedPayroll(int year, const IValuePtr& employeeRate, const IValuePtr& employerRate, bool monthEnd = true)
{
    const auto attribute = NewAttribute(Adult);
    attribute->SetEmployeeEPFRate(employeeRate);
    attribute->SetEmployerEPFRate(employerRate);
    return IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(year, attribute, NewRun(year, 6, monthEnd)));
}

template <class T>
std::shared_ptr<T> AddRemuneration(const IPayrollPtr& payroll, Currency value, int payYear, bool arrear, int64_t transKey)
{
    auto item = Add<T>(payroll, value, EPF | PA);
    item->SetPayYear(payYear);
    item->SetArrear(arrear);
    item->SetTransKey(transKey);
    return item;
}

// Wages 3,000.00, a bonus of the pay year of 1,000.00, an arrear bonus of
// 2,000.00 (key 77) and an arrear director's fee of 500.00 (key 78) of the
// year before, at 11 %. Up to 2015 each arrear gets an EPF item of its own:
// with balancing the marginal part on the running sum (normal 330.00 on
// 3,000.00, additional 440.00 - 330.00 = 110.00, bonus 660.00 - 440.00 =
// 220.00, director 715.00 - 660.00 = 55.00) and the total on 6,500.00; from
// 2016 the arrears are the year's own additional remuneration.
struct TArrearCase {
    std::string Name;
    int Year;
    IVisitor_PayrollPtr (*NewVisitor)();
    Currency Total, Normal, Additional;
    std::vector<std::pair<Currency, int64_t>> Bonus, Director;
};

void PrintTo(const TArrearCase& c, std::ostream* os)
{
    *os << c.Name;
}

template <class T>
IVisitor_PayrollPtr Visitor()
{
    return std::make_shared<T>();
}

class TEPF_Arrears : public ::testing::TestWithParam<TArrearCase> {};

TEST_P(TEPF_Arrears, EmployeeParts)
{
    const TArrearCase& c = GetParam();
    const IMY_Payroll_2009Ptr payroll = NewRatedPayroll(c.Year, TValuePercent::New(11_cur), TValuePercent::New(12_cur));
    Add<TPI_Wages>(payroll, 3000_cur, EPF | PCB);
    AddRemuneration<TPI_Bonus>(payroll, 1000_cur, c.Year, false, 76);
    AddRemuneration<TPI_Bonus>(payroll, 2000_cur, c.Year - 1, true, 77);
    AddRemuneration<TPI_Director>(payroll, 500_cur, c.Year - 1, true, 78);
    // A second visit replaces the arrear items of the first.
    payroll->Accept(c.NewVisitor());
    payroll->Accept(c.NewVisitor());
    EXPECT_EQ(payroll->GetEPF_Employee()->GetValue(), c.Total);
    EXPECT_EQ(payroll->GetEPF_Employee_Normal()->GetValue(), c.Normal);
    EXPECT_EQ(payroll->GetEPF_Employee_Additional()->GetValue(), c.Additional);
    const auto check = [](const IPayrollItemsPtr& list, const std::vector<std::pair<Currency, int64_t>>& expected) {
        ASSERT_EQ(list->Count(), int(expected.size()));
        for (int i = 0; i < list->Count(); ++i) {
            EXPECT_EQ(list->GetItem(i)->GetValue(), expected[size_t(i)].first);
            EXPECT_EQ(IntfCast<IPI_RefKey_Provider>(list->GetItem(i))->GetRefKey(), expected[size_t(i)].second);
        }
    };
    check(payroll->GetEPF_Employee_Bonus(), c.Bonus);
    check(payroll->GetEPF_Employee_Director(), c.Director);
}

INSTANTIATE_TEST_SUITE_P(Years, TEPF_Arrears,
    ::testing::Values(
        TArrearCase { "Balancing_2015", 2015, Visitor<TVisitor_MY_Payroll_EmployeeEPF_2012>, 715_cur, 330_cur, 110_cur, { { 220_cur, 77 } },
            { { 55_cur, 78 } } },
        // Without balancing the 2009 parts stay marginal and the total is
        // the run's table value; from 2012 each part is its own table value
        // and the total leaves the arrears out.
        TArrearCase { "WithoutBalancing2009_2011", 2011, Visitor<TVisitor_MY_Payroll_EmployeeEPF_2009_Without_Balancing>, 715_cur, 330_cur,
            110_cur, { { 220_cur, 77 } }, { { 55_cur, 78 } } },
        TArrearCase { "WithoutBalancing2012_2015", 2015, Visitor<TVisitor_MY_Payroll_EmployeeEPF_2012_Without_Balancing>, 440_cur, 330_cur,
            110_cur, { { 220_cur, 77 } }, { { 55_cur, 78 } } },
        TArrearCase { "Balancing_2016", 2016, Visitor<TVisitor_MY_Payroll_EmployeeEPF_2012>, 715_cur, 330_cur, 385_cur, {}, {} },
        TArrearCase { "WithoutBalancing_2016", 2016, Visitor<TVisitor_MY_Payroll_EmployeeEPF_2012_Without_Balancing>, 715_cur, 330_cur,
            385_cur, {}, {} }),
    [](const ::testing::TestParamInfo<TArrearCase>& info) { return info.param.Name; });

// A fixed monthly amount of 200.00 is spread by the runs' percentage: 100.00
// in a first run at 50 %, the remaining 100.00 at the month end; without EPF
// remuneration in the month nothing; without balancing the whole amount each
// run.
TEST(TEPF_FixedAmount, SpreadOverTheMonth)
{
    const auto fixed = [] { return TValueCurrency::New(200_cur); };
    const IMY_Payroll_2009Ptr run1 = NewRatedPayroll(2024, fixed(), fixed(), false);
    Add<TPI_Wages>(run1, 1000_cur, Normal);
    PayrollLogic::AcceptAll(run1, { Visitor<TVisitor_MY_Payroll_EmployeeEPF_2012>(), Visitor<TVisitor_MY_Payroll_EmployerEPF_2012>() });
    EXPECT_EQ(run1->GetEPF_Employee()->GetValue(), 100_cur);
    EXPECT_EQ(run1->GetEPF_Employee_Normal()->GetValue(), 100_cur);
    EXPECT_EQ(run1->GetEPF_Employer()->GetValue(), 100_cur);

    const IMY_Payroll_2009Ptr run2 = NewRatedPayroll(2024, fixed(), fixed());
    Add<TPI_Wages>(run2, 1000_cur, Normal);
    CarryToDate(run1, run2);
    PayrollLogic::AcceptAll(run2, { Visitor<TVisitor_MY_Payroll_EmployeeEPF_2012>(), Visitor<TVisitor_MY_Payroll_EmployerEPF_2012>() });
    EXPECT_EQ(run2->GetEPF_Employee()->GetValue(), 100_cur);
    EXPECT_EQ(run2->GetEPF_Employer()->GetValue(), 100_cur);

    const IMY_Payroll_2009Ptr none = NewRatedPayroll(2024, fixed(), fixed());
    Add<TPI_Wages>(none, 1000_cur, SOCSO);
    PayrollLogic::AcceptAll(none, { Visitor<TVisitor_MY_Payroll_EmployeeEPF_2012>(), Visitor<TVisitor_MY_Payroll_EmployerEPF_2012>() });
    EXPECT_EQ(none->GetEPF_Employee()->GetValue(), 0_cur);
    EXPECT_EQ(none->GetEPF_Employer()->GetValue(), 0_cur);

    const IMY_Payroll_2009Ptr each = NewRatedPayroll(2024, fixed(), fixed(), false);
    Add<TPI_Wages>(each, 1000_cur, Normal);
    PayrollLogic::AcceptAll(each,
        { Visitor<TVisitor_MY_Payroll_EmployeeEPF_2012_Without_Balancing>(), Visitor<TVisitor_MY_Payroll_EmployerEPF_2012_Without_Balancing>() });
    EXPECT_EQ(each->GetEPF_Employee()->GetValue(), 200_cur);
    EXPECT_EQ(each->GetEPF_Employer()->GetValue(), 200_cur);
}

// A later run that lowers the month's remuneration (unpaid leave) gives back
// part of what the earlier run contributed: 3,000.00 then -500.00 leaves the
// month at 2,500.00: 275.00 - 330.00 and 13 % 325.00 - 390.00.
TEST(TEPF_Balancing, NegativeCorrection)
{
    const IMY_PayrollPtr run1 = NewPayroll(2024, Adult, NewRun(2024, 6, false));
    Add<TPI_Wages>(run1, 3000_cur, Normal);
    RunChain(Chain<C2023>, run1);
    ASSERT_EQ(run1->GetEPF_Employee()->GetValue(), 330_cur);
    ASSERT_EQ(run1->GetEPF_Employer()->GetValue(), 390_cur);
    const IMY_PayrollPtr run2 = NewPayroll(2024, Adult, NewRun(2024, 6, true));
    Add<TPI_UnpaidLeave>(run2, 500_cur, Normal);
    CarryToDate(run1, run2);
    RunChain(Chain<C2023>, run2);
    EXPECT_EQ(run2->GetEPF_Employee()->GetValue(), -55_cur);
    EXPECT_EQ(run2->GetEPF_Employee_Normal()->GetValue(), -55_cur);
    EXPECT_EQ(run2->GetEPF_Employer()->GetValue(), -65_cur);
}

TEST(TEPF_Option, OnlyOneAndTwo)
{
    for (int option : { 0, 3 }) {
        const IMY_PayrollPtr payroll = NewPayroll(2024, Adult, NewRun(2024, 6, true, option));
        for (const IVisitor_PayrollPtr& visitor : { Visitor<TVisitor_MY_Payroll_EPF_2008>(), Visitor<TVisitor_MY_Payroll_EPF_2009>(),
                 Visitor<TVisitor_MY_Payroll_EPF_2012>(), Visitor<TVisitor_MY_Payroll_EPF_2019>() }) {
            try {
                payroll->Accept(visitor);
                ADD_FAILURE() << "option " << option << " accepted";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("EPF option (%1) not supported").arg(option));
            }
        }
    }
}

// ---- Zakat ----

TEST(TZakat_2009, ReliefsAndDeductions)
{
    const struct {
        const char* name;
        Currency deduction;
        TDeductionType type;
        Currency relief;
        const char* code;
        Currency zakat;
    } cases[] = {
        { "deduction and relief", 100_cur, dt_Zakat, 30_cur, "ZAKAT", 130_cur },
        { "neither", 0_cur, dt_Zakat, 0_cur, "ZAKAT", 0_cur },
        { "relief code in any case", 0_cur, dt_Zakat, 30_cur, "Zakat", 30_cur },
        { "other deduction and relief", 100_cur, dt_General, 30_cur, "TD.1000", 0_cur },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(NewPayroll(2024, Adult, NewRun(2024, 6, true)));
        if (!c.deduction.IsZero())
            Add<TPI_Deduction>(payroll, c.deduction, 0)->SetDeductionType(c.type);
        if (!c.relief.IsZero())
            Add<TPI_Tax_Deduction>(payroll, c.relief, 0)->SetCode(QString::fromLatin1(c.code));
        payroll->Accept(Visitor<TVisitor_MY_Payroll_Zakat_2009>());
        EXPECT_EQ(payroll->GetZakat()->GetValue(), c.zakat);
    }
}

// ---- Compensation for loss of employment ----
//
// 10,000.00 exempt per completed year of service; joined 15 March 2010, the
// run calculates to 30 June 2024: 14 years, 140,000.00.
struct TCompensationCase {
    std::string Name;
    const char* Join;
    const char* Resign;
    Currency YTDExempted;
    Currency ThisRun;
    int ThisRunBits;
    Currency EarlierRuns; // compensation of the month's earlier runs
    Currency EarlierExempt, EarlierTaxable;
    Currency Exempt, Taxable; // this run's share
};

void PrintTo(const TCompensationCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TCompensation : public ::testing::TestWithParam<TCompensationCase> {};

TEST_P(TCompensation, Split)
{
    const TCompensationCase& c = GetParam();
    TEmployee employee = Adult;
    const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(NewPayroll(2024, employee, NewRun(2024, 6, true)));
    const IMY_PayrollAttributePtr attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    attribute->SetJoinDate(TDateTime::Parse(QString::fromLatin1(c.Join)));
    attribute->SetResignDate(TDateTime::Parse(QString::fromLatin1(c.Resign)));
    payroll->GetYTD_Tax_Exempted_Compensation()->SetValue(c.YTDExempted);
    Add<TPI_Compensation>(payroll, c.ThisRun, c.ThisRunBits);
    if (!c.EarlierRuns.IsZero()) {
        const auto earlier = std::make_shared<TPI_Compensation>(c.EarlierRuns);
        AttributesOf(earlier)->SetContribAttr(PA);
        payroll->GetToDate_Remuneration()->Add(earlier);
    }
    payroll->GetTax_Exempted_Compensation()->GetToDateContrib()->SetValue(c.EarlierExempt);
    payroll->GetToDate_Taxable_Compensation()->SetValue(c.EarlierTaxable);
    payroll->GetTax_Exempted_Compensation()->SetValue(1_cur); // what an unchanged item keeps
    payroll->GetTaxable_Compensation()->SetValue(1_cur);
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_Compensation>(10000_cur));
    EXPECT_EQ(payroll->GetTax_Exempted_Compensation()->GetValue(), c.Exempt);
    EXPECT_EQ(payroll->GetTaxable_Compensation()->GetValue(), c.Taxable);
}

INSTANTIATE_TEST_SUITE_P(ExemptionPerYearOfService, TCompensation,
    ::testing::Values(
        TCompensationCase { "AboveTheLimit", "2010-03-15", "", 0_cur, 200000_cur, PA, 0_cur, 0_cur, 0_cur, 140000_cur, 60000_cur },
        TCompensationCase { "WithinTheLimit", "2010-03-15", "", 0_cur, 100000_cur, PA, 0_cur, 0_cur, 0_cur, 100000_cur, 0_cur },
        // Service counts to the resign date: 9 completed years.
        TCompensationCase { "ServiceToTheResignDate", "2010-03-15", "2020-03-14", 0_cur, 100000_cur, PA, 0_cur, 0_cur, 0_cur, 90000_cur,
            10000_cur },
        TCompensationCase { "NoJoinDate", "", "", 0_cur, 200000_cur, PA, 0_cur, 0_cur, 0_cur, 1_cur, 1_cur },
        TCompensationCase { "NotInTheAdditionalBase", "2010-03-15", "", 0_cur, 200000_cur, EPF, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur },
        // A second run of the month carries only what the first did not.
        TCompensationCase { "SecondRunOfTheMonth", "2010-03-15", "", 0_cur, 50000_cur, PA, 200000_cur, 140000_cur, 60000_cur, 0_cur,
            50000_cur },
        TCompensationCase { "SecondRunWithinTheLimit", "2010-03-15", "", 0_cur, 50000_cur, PA, 30000_cur, 30000_cur, 0_cur, 50000_cur, 0_cur },
        // The year already exempted more than the limit: nothing more is
        // exempt, the whole payment is taxable (the limit never turns
        // negative).
        TCompensationCase { "YearAlreadyAboveTheLimit", "2010-03-15", "", 150000_cur, 80000_cur, PA, 0_cur, 0_cur, 0_cur, 0_cur, 80000_cur },
        TCompensationCase { "YearAboveTheLimitSecondRun", "2010-03-15", "", 150000_cur, 20000_cur, PA, 30000_cur, 0_cur, 30000_cur, 0_cur,
            20000_cur }),
    [](const ::testing::TestParamInfo<TCompensationCase>& info) { return info.param.Name; });

// ---- Automatic tax deductions ----

struct TReliefRun {
    Currency SOCSO, SOCSOToDate, EIS, EISToDate;
    Currency SOCSODeducted, EISDeducted; // by the month's earlier runs
};

std::vector<IPayrollItemPtr> Reliefs(const TReliefRun& r, bool socso, bool eis)
{
    const IMY_Payroll_2009Ptr payroll = IntfCast<IMY_Payroll_2009>(NewPayroll(2024, Adult, NewRun(2024, 6, true)));
    const IMY_PayrollAttributePtr attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    attribute->SetCalcAutoTaxDeductionSOCSO(socso);
    attribute->SetCalcAutoTaxDeductionEIS(eis);
    payroll->GetSOCSO_Employee()->SetValue(r.SOCSO);
    payroll->GetSOCSO_Employee()->GetToDateContrib()->SetValue(r.SOCSOToDate);
    payroll->GetEIS_Employee()->SetValue(r.EIS);
    payroll->GetEIS_Employee()->GetToDateContrib()->SetValue(r.EISToDate);
    payroll->GetCurrentMonth_Prev_Auto_TaxDeduction()->Add(c_AutoTaxDeductionCode, r.SOCSODeducted, 1);
    payroll->GetCurrentMonth_Prev_Auto_TaxDeduction()->Add(c_AutoTaxDeductionCode, r.EISDeducted, 2);
    payroll->Accept(Visitor<TVisitor_MY_Payroll_TaxDeduction_SOCSO_2016>());
    payroll->Accept(Visitor<TVisitor_MY_Payroll_TaxDeduction_EIS_2022>());
    std::vector<IPayrollItemPtr> items;
    for (int i = 0; i < payroll->GetPayrollItems()->Count(); ++i) {
        items.push_back(payroll->GetPayrollItems()->GetItem(i));
        EXPECT_TRUE(Supports<IPI_Tax_Deduction>(items.back()));
        EXPECT_EQ(IntfCast<IPICode>(items.back())->GetCode(), QStringLiteral("TD.8000"));
    }
    return items;
}

TEST(TAutoTaxDeduction, OneRelief)
{
    const auto items = Reliefs({ 19.75_cur, 0_cur, 0_cur, 0_cur, 0_cur, 0_cur }, true, false);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetValue(), 19.75_cur);
    // A relief only enters the tax computation: it is not pay.
    EXPECT_FALSE(items[0]->IncludeInPay());
}

TEST(TAutoTaxDeduction, SecondRunOfTheMonth)
{
    // Nothing new this run, 19.75 earlier and 19.75 already deducted: an
    // item of 0.00 all the same.
    const auto items = Reliefs({ 0_cur, 19.75_cur, 0_cur, 0_cur, 19.75_cur, 0_cur }, true, false);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetValue(), 0_cur);
    // A run whose contribution fell gives a negative relief.
    const auto lower = Reliefs({ -2_cur, 19.75_cur, 0_cur, 0_cur, 19.75_cur, 0_cur }, true, false);
    ASSERT_EQ(lower.size(), 1u);
    EXPECT_EQ(lower[0]->GetValue(), -2_cur);
}

TEST(TAutoTaxDeduction, EachContributionAgainstItsOwnEarlierRelief)
{
    const auto items = Reliefs({ 9.75_cur, 10_cur, 3.95_cur, 3.95_cur, 10_cur, 3.95_cur }, true, true);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->GetValue(), 9.75_cur);
    EXPECT_EQ(items[1]->GetValue(), 3.95_cur);
}

TEST(TAutoTaxDeduction, SwitchedOff)
{
    EXPECT_TRUE(Reliefs({ 19.75_cur, 0_cur, 7.90_cur, 0_cur, 0_cur, 0_cur }, false, false).empty());
}

// ---- The chain itself ----

TEST(TChain, AFailingPCBStepKeepsTheEarlierSteps)
{
    const IMY_PayrollPtr payroll = NewPayroll(2024, Adult, NewRun(2024, 6, true));
    Add<TPI_Wages>(payroll, 3000_cur, Normal);
    const TPCBVisitorFactory refusing = [](TSTD2009 method, bool, bool, bool) -> IVisitor_PayrollPtr {
        throw Exception(QStringLiteral("STD method (%1) is not supported").arg(int(method)));
    };
    EXPECT_THROW(payroll->Accept(std::make_shared<C2023>(refusing)), Exception);
    EXPECT_EQ(payroll->GetEPF_Employee()->GetValue(), 330_cur);
    EXPECT_EQ(payroll->GetSOCSO_Employee()->GetValue(), 14.75_cur);
    EXPECT_EQ(payroll->GetEIS_Employee()->GetValue(), 5.90_cur);
}

TEST(TChain, NeedsItsPCBVisitorFactory)
{
    EXPECT_THROW(std::make_shared<C2023>(TPCBVisitorFactory()), EAssertionFailed);
}

TEST(TChain, NonResidentAndMethodReachThePCBStep)
{
    const IMY_PayrollPtr payroll = NewPayroll(2024, Adult, NewRun(2024, 6, false));
    const IMY_PayrollAttributePtr attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    attribute->SetTaxResident(false);
    attribute->SetSTD2009(std_KnowledgeWorker_IRDA);
    // A payroll without items still passes every step.
    const TPCBRecord record = RunChain(Chain<C2023>, payroll);
    EXPECT_EQ(record.Calls, 1);
    EXPECT_EQ(record.Method, std_KnowledgeWorker_IRDA);
    EXPECT_FALSE(record.Resident);
    EXPECT_FALSE(record.IsMonthEnd);
    EXPECT_EQ(payroll->GetEPF_Employee()->GetValue(), 0_cur);
}

// ---- The statute-year compositions ----

QString PluginOf(const IInterfacePtr& product)
{
    auto controlled = Supports<IPackageControlled>(product);
    if (!controlled || !controlled->GetPackageController())
        return QString();
    return controlled->GetPackageController()->PackageFileName();
}

// Each year plug-in's chain computes the year's contributions and ends with
// the year's own PCB visitor (NewPayrollCalculator_PCB): the same PCB as the
// year's single steps in the chain's order give.
TEST(TStatuteYearChains, EveryPlugInComposesItsChain)
{
    for (int year = 2008; year <= TPayrollProcessorFactory::LastYear; ++year) {
        SCOPED_TRACE(year);
        const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(year);
        const auto newPayroll = [&] {
            const IMY_PayrollPtr payroll = factory->NewPayroll(NewAttribute(Adult), NewRun(year, 6, true));
            Add<TPI_Wages>(payroll, 3000_cur, Normal);
            Add<TPI_Bonus>(payroll, 9000_cur, EPF | PA | PCB);
            return payroll;
        };
        const IMY_PayrollPtr payroll = newPayroll();
        const IVisitor_PayrollPtr chain = factory->NewPayrollCalculators();
        EXPECT_EQ(PluginOf(chain), QStringLiteral("Tessaly.Payroll.Processor.MY%1.so").arg(year));
        payroll->Accept(chain);
        // The statutory employee rate of June: 8 % in 2016 and 2017, 7 % in
        // 2020, 9 % in 2021 and 2022; the employer's 13 % from 2012.
        const Currency employee = year == 2016 || year == 2017 ? 240_cur : year == 2020 ? 210_cur : year == 2021 || year == 2022 ? 270_cur : 330_cur;
        EXPECT_EQ(payroll->GetEPF_Employee_Normal()->GetValue(), employee);
        EXPECT_EQ(payroll->GetSOCSO_Employee()->GetValue(), 14.75_cur);
        EXPECT_EQ(payroll->GetEIS_Employee()->GetValue(), year < 2018 ? 0_cur : 5.90_cur);

        const IMY_PayrollPtr single = newPayroll();
        single->Accept(factory->NewPayrollContributionRules());
        single->Accept(factory->NewPayrollCalculator_EPF());
        single->Accept(factory->NewPayrollCalculator_SOCSO());
        if (year >= 2018)
            single->Accept(factory->NewPayrollCalculator_EIS());
        if (year >= 2009)
            single->Accept(factory->NewPayrollCalculator_Zakat());
        const IVisitor_PayrollPtr pcb = factory->NewPayrollCalculator_PCB(std_Computerized, true, true, true);
        EXPECT_EQ(PluginOf(pcb), QStringLiteral("Tessaly.Payroll.Processor.MY%1.so").arg(year));
        single->Accept(pcb);
        EXPECT_EQ(payroll->GetPCB_Normal()->GetValue(), single->GetPCB_Normal()->GetValue());
        if (auto my = Supports<IMY_Payroll_2009>(payroll)) {
            // The bonus is taxed as additional remuneration of the month.
            ASSERT_TRUE(my->GetSTDInfo());
            EXPECT_EQ(my->GetSTDInfo()->Get_Yt(), 9000_cur);
            EXPECT_GT(my->GetPCB_Additional()->GetValue(), 0_cur);
            EXPECT_EQ(my->GetPCB_Additional()->GetValue(), IntfCast<IMY_Payroll_2009>(single)->GetPCB_Additional()->GetValue());
        }
    }
}

// The contribution rules of the plug-ins at an employee's 60th birthday:
// 2018 still halves the statutory EPF rates, 2019 sets 0 % and 4 %.
TEST(TStatuteYearChains, ContributionRulesOfTheYear)
{
    const struct {
        int year;
        const char* dob;
        Currency employee, employer;
    } cases[] = { { 2018, "1958-03-05", 5.50_cur, 6.50_cur }, { 2019, "1959-03-05", 0_cur, 4_cur }, { 2012, "1957-03-01", 5.50_cur, 6.50_cur } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const IPayrollProcessorFactory_MYPtr factory = NewPayrollProcessorFactory_MY(c.year);
        const IMY_PayrollPtr payroll = factory->NewPayroll(NewAttribute(Born(c.dob)), NewRun(c.year, 4, true));
        Add<TPI_Wages>(payroll, 3000_cur, Normal);
        payroll->Accept(factory->NewPayrollContributionRules());
        const IMY_PayrollAttributePtr attribute = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
        EXPECT_EQ(IntfCast<IValuePercent>(attribute->GetEmployeeEPFRate())->GetValue(), c.employee);
        EXPECT_EQ(IntfCast<IValuePercent>(attribute->GetEmployerEPFRate())->GetValue(), c.employer);
        // The year's single steps compute on the rules' rates.
        payroll->Accept(factory->NewPayrollCalculator_EPF());
        payroll->Accept(factory->NewPayrollCalculator_SOCSO());
        EXPECT_EQ(payroll->GetEPF_Employee()->GetValue(), (3000_cur * c.employee / 100).ToCurrency(0, TRoundingMode::Ceiling));
        EXPECT_EQ(payroll->GetSOCSO_Employer()->GetValue(), 36.90_cur);
    }
}

} // namespace
