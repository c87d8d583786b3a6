// The pay runs of 2018 on an employee of the scenario's own, read back
// through the 2016 pay sheet: the employment-insurance contribution of its
// first year (its age limits, and a month paid in several runs), the worked
// example and a regression of the monthly tax deduction, and the employee's
// EIS borne by the employer. The suites run in the order of this file.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase.Figures.h"

namespace {

TTestCompany& kCompany2018 [[maybe_unused]] = AddTestCompany();

const char* const kLayout2018 = "Payroll.PaySheet.2016.OPF";

// The runs of a month of 2018 the EIS scenarios combine, each of the
// scenario's employee alone with cut-off day 31.
enum class TRun2018 {
    January,  // the month-end run of January
    February, // the month-end run of February
    Half,     // the first period of "HALF": days 1 to 15, half the month's contributions
    AdHoc,    // an ad hoc run to the 20th calculating EIS and paid leave only
    AdHocLate // the same from the 16th
};

struct TStep2018 {
    TRun2018 Run;
    std::vector<const char*> Expected;
};

// A case of the EIS tables: the employee's date of birth when the case sets
// one, and the runs in turn with the figures of each sheet.
struct TEISCase {
    const char* Name;
    TCaseDay DOB;
    std::vector<TStep2018> Steps;
};

class TRuns2018 : public TTestCase_PaySheetFigures {
protected:
    // Wages and the paid leave of 2018-01-20 of the scenario's own, paid by
    // the frequency "HALF" the company keeps.
    void Pay(const char* wages, const char* paidLeave)
    {
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetWages(Dec(wages));
            e.SetFrequency(QStringLiteral("HALF"));
        });
        AddPendingRows("PaidLeave", Day(2018, 1, 1), Day(2018, 1, 31), FCode, { { Day(2018, 1, 20), paidLeave } });
    }

    int64_t Run(TRun2018 run)
    {
        const auto adHoc = [this](int dayFrom) {
            return ProcessPayrollPeriod(2018, 1, Day(2018, 1, dayFrom), Day(2018, 1, 20), Day(2018, 1, 20), 31, { FCode }, [](IBO_PayrollProcessor& r) {
                r.SetFreqCalcEIS(true);
                r.SetFreqCalcPaidLeave(true);
            });
        };
        switch (run) {
        case TRun2018::January:
        case TRun2018::February: {
            const int m = run == TRun2018::January ? 1 : 2;
            return ProcessMonthEndPeriod(2018, m, Day(2018, m, 1), LastDay(2018, m), LastDay(2018, m), 31, { FCode });
        }
        case TRun2018::Half:
            return ProcessFrequencyPeriod(2018, 1, Day(2018, 1, 1), Day(2018, 1, 15), Day(2018, 1, 15), 31, QStringLiteral("HALF"), 1, Cur("50"), { FCode });
        case TRun2018::AdHoc:
            return adHoc(1);
        case TRun2018::AdHocLate:
            return adHoc(16);
        }
        return 0;
    }

    // The case's date of birth, then each run in turn, its sheet compared
    // on the figures after it.
    void RunAll(const TPaySheetFigures& figures, const TEISCase& c)
    {
        if (c.DOB.Year)
            ChangeEmployee(FCode, [&](IBO_HR_EMP& e) { e.SetDOB(Day(c.DOB)); });
        int i = 0;
        for (const TStep2018& step : c.Steps) {
            ++i;
            ASSERT_TRUE(FiguresAre(kLayout2018, Run(step.Run), figures, step.Expected)) << "run " << i;
        }
    }
};

// The employee's and the employer's EIS of wages of 2,500.00 and 1,000.00 of
// paid leave (6.90 on the month's 3,500.00): each later run of the month
// takes what is due on the month so far less what its earlier sheets hold.
class TTestCase_EIS_2018 : public TRuns2018 {
public:
    using TRuns2018::Run;
    void Run(const TEISCase& row) { Check(row); }

protected:
    void SetUp() override
    {
        TRuns2018::SetUp();
        Pay("2500", "1000");
    }
    void Check(const TEISCase& c) { RunAll({ PaySheetFigure::EIS_Employee, PaySheetFigure::EIS_Employer }, c); }
};

// The half-month sheet's EIS typed to nothing: the month-end sheet makes up
// the whole month, and a wages line changed on it afterwards recalculates
// its EIS when it is saved (3,510.00 for the month: 7.10).
TEST_F(TTestCase_EIS_2018, Test_Bug_4526)
{
    const int64_t half = Run(TRun2018::Half);
    {
        const TFigureSheet s = FigureSheet(kLayout2018, half, FCode);
        s.Open.Edit();
        s.Sheet->SetEIS_Employee(Currency());
        s.Sheet->SetEIS_Employer(Currency());
        s.Open.Binding->Save();
    }
    const int64_t monthEnd = Run(TRun2018::January);
    {
        const TFigureSheet s = FigureSheet(kLayout2018, monthEnd, FCode);
        s.Open.Edit();
        const IBOPtr wages = s.Open.Detail("D_Wages");
        RowsOf(wages)->First();
        ASSERT_FALSE(RowsOf(wages)->Eof()) << "the month-end sheet has no wages line";
        RowsOf(wages)->Edit();
        IntfCast<IBO_Wages>(wages)->SetAmount(Cur("1260"));
        RowsOf(wages)->Post();
        s.Open.Binding->Save();
    }
    EXPECT_TRUE(FiguresAre(kLayout2018, monthEnd, { PaySheetFigure::EIS_Employee, PaySheetFigure::EIS_Employer }, { "7.10", "7.10" }));
}

// The runs of the month, and the ages: born on the day, January pays the
// wages and the paid leave (6.90 when he contributes), February the wages
// alone (4.90).
const TEISCase kEISCases2018[] = {
    // An ad hoc run without wages takes EIS on the paid leave alone.
    { "Test_AdHoc_Final", {}, { { TRun2018::AdHoc, { "1.90", "1.90" } } } },
    // Eighteen in the month: contributes from that month on.
    { "Test_Age_18", { 2000, 2, 10 }, { { TRun2018::January, { "0.00", "0.00" } }, { TRun2018::February, { "4.90", "4.90" } } } },
    // Sixty in the month: still contributes in it, not afterwards.
    { "Test_Age_60", { 1958, 1, 10 }, { { TRun2018::January, { "6.90", "6.90" } }, { TRun2018::February, { "0.00", "0.00" } } } },
    { "Test_Age_GreaterThan_60", { 1957, 1, 10 }, { { TRun2018::January, { "0.00", "0.00" } }, { TRun2018::February, { "0.00", "0.00" } } } },
    { "Test_Age_LessThan_18", { 2001, 2, 10 }, { { TRun2018::January, { "0.00", "0.00" } }, { TRun2018::February, { "0.00", "0.00" } } } },
    { "Test_Final", {}, { { TRun2018::January, { "6.90", "6.90" } } } },
    { "Test_Freq_AdHoc_Final", {},
        { { TRun2018::Half, { "2.50", "2.50" } }, { TRun2018::AdHocLate, { "2.00", "2.00" } }, { TRun2018::January, { "2.40", "2.40" } } } },
    { "Test_Freq_Final", {}, { { TRun2018::Half, { "2.50", "2.50" } }, { TRun2018::January, { "4.40", "4.40" } } } },
};

const bool kEISCases2018Registered [[maybe_unused]] = RegisterCases<TTestCase_EIS_2018>("TTestCase_EIS_2018", kEISCases2018);

class TTestCase_MTD_2018 : public TTestCase_PaySheetFigures {};

// Single, wages 5,500.00, a monthly director fee of 3,418.00 that bears PCB
// and a motorcar benefit of 541.67: all normal remuneration.
TEST_F(TTestCase_MTD_2018, Test_Bug_4606_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("5500"));
    });
    const TDateTime from = Day(2018, 1, 1), to = Day(2018, 12, 31);
    AddPendingRows("Director", from, to, FCode, { { Day(2018, 1, 31), "3418" }, { Day(2018, 2, 28), "3418" }, { Day(2018, 3, 31), "3418" } },
        Switches({ { &IBO_PayrollItem_Contrib_MY::SetPCB, true } }));
    AddPendingRows("TaxBenefit", from, to, FCode,
        { { Day(2018, 1, 31), "541.67", "TB.1000" }, { Day(2018, 2, 28), "541.67", "TB.1000" }, { Day(2018, 3, 31), "541.67", "TB.1000" } });
    int64_t march = 0;
    for (int m = 1; m <= 3; ++m)
        march = ProcessMonthEndPeriod(2018, m, Day(2018, m, 1), LastDay(2018, m), LastDay(2018, m), 31, { FCode });
    EXPECT_TRUE(FiguresAre(kLayout2018, march, { PaySheetFigure::PCB, PaySheetFigure::PCB_Additional, PaySheetFigure::TotalPCB },
        { "882.35", "0.00", "882.35" }));
}

TEST_F(TTestCase_MTD_2018, Test_Computerized_Example1)
{
    RunComputerizedExample({ 2018, kLayout2018, { Day(2008, 1, 1), Day(2010, 2, 2), Day(2012, 3, 3) }, Day(2018, 4, 30), Day(2018, 4, 1),
        Day(2018, 4, 30),
        { { Day(2018, 3, 31), "100", "TD.8500" }, { Day(2018, 3, 31), "200", "TD.1000" }, { Day(2018, 4, 30), "100", "TD.8500" },
            { Day(2018, 4, 30), "200", "TD.1000" } },
        Day(2018, 1, 1), Day(2018, 4, 30),
        { { "116.70", "0.00", "116.70" }, { "116.70", "0.00", "116.70" }, { "114.30", "0.00", "114.30" }, { "111.62", "819.08", "930.70" } } });
}

// The employee's EIS borne by the employer (wages 3,000.00 and 500.00 of
// paid leave): the run still takes his share on the remuneration without the
// borne allowance and adds an allowance of the same amount, in every run of
// the month, the runs adding up as without bearing.
class TTestCase_Feature_4534 : public TRuns2018 {
public:
    using TRuns2018::Run;
    void Run(const TEISCase& row) { Check(row); }

protected:
    void SetUp() override
    {
        TRuns2018::SetUp();
        ActivateAllowance("EIS");
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        IntfCast<IBO_PR_Contribution>(OpenByCode(binding, FContribution))->SetEmployeeEISBorneByEmployer(true);
        binding->Save();
        Pay("3000", "500");
    }
    void Check(const TEISCase& c) { RunAll({ PaySheetFigure::BorneAllowance, PaySheetFigure::EIS_Employee, PaySheetFigure::EIS_Employer }, c); }
};

const TEISCase kBorneCases2018[] = {
    { "Test_AdHoc_Final", {}, { { TRun2018::AdHoc, { "0.90", "0.90", "0.90" } }, { TRun2018::January, { "6.00", "6.00", "6.00" } } } },
    { "Test_Final", {}, { { TRun2018::January, { "6.90", "6.90", "6.90" } } } },
    // The ad hoc run covers the half month again and takes only what is still due.
    { "Test_Freq_AdHoc_Final", {},
        { { TRun2018::Half, { "2.90", "2.90", "2.90" } }, { TRun2018::AdHoc, { "1.00", "1.00", "1.00" } },
            { TRun2018::January, { "3.00", "3.00", "3.00" } } } },
    { "Test_Freq_Final", {}, { { TRun2018::Half, { "2.90", "2.90", "2.90" } }, { TRun2018::January, { "4.00", "4.00", "4.00" } } } },
};

const bool kBorneCases2018Registered [[maybe_unused]] = RegisterCases<TTestCase_Feature_4534>("TTestCase_Feature_4534", kBorneCases2018);

} // namespace
