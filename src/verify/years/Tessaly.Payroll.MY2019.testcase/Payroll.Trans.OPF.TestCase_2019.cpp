// The pay runs of 2019 on employees of the scenario's own, read back through
// the pay sheets of the 2016 and 2019 layouts: the worked example and
// regressions of the monthly tax deduction, SOCSO and EIS borne by the
// employer with the month-end sheet changed by hand, a commission added to
// a run that takes no PCB, compensation for loss of employment by years of
// service, and a saved sheet recalculated. The suites run in the order of
// this file, the table of compensation cases after the others.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase.Figures.h"

namespace {

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2019 Tests", 2019);

TTestCompany& kCompany2019 [[maybe_unused]] = AddTestCompany();

// The monthly-tax-deduction scenarios read their sheets through the 2016
// layout, the others through the 2019 layout.
const char* const kLayout2016 = "Payroll.PaySheet.2016.OPF";
const char* const kLayout2019 = "Payroll.PaySheet.2019.OPF";

const TPaySheetFigures kPCB2019 { PaySheetFigure::PCB, PaySheetFigure::PCB_Additional, PaySheetFigure::TotalPCB };

class TTestCase_MTD_2019 : public TTestCase_PaySheetFigures {
protected:
    int64_t January() { return ProcessMonthEndPeriod(2019, 1, Day(2019, 1, 1), Day(2019, 1, 31), Day(2019, 1, 31), 31, { FCode }); }
};

TEST_F(TTestCase_MTD_2019, Test_Computerized_Example1)
{
    RunComputerizedExample({ 2019, kLayout2016, { Day(2008, 1, 1), Day(2010, 2, 2), Day(2012, 3, 3) }, Day(2019, 4, 30), Day(2019, 4, 1),
        Day(2019, 4, 30),
        { { Day(2019, 3, 31), "100", "TD.8500" }, { Day(2019, 3, 31), "200", "TD.1000" }, { Day(2019, 4, 30), "100", "TD.8500" },
            { Day(2019, 4, 30), "200", "TD.1000" } },
        Day(2019, 1, 1), Day(2019, 4, 30),
        { { "130.00", "0.00", "130.00" }, { "130.00", "0.00", "130.00" }, { "127.60", "0.00", "127.60" }, { "124.97", "939.03", "1064.00" } } });
}

// Wages and a bonus of 4,379.25 each that bear neither EPF nor SOCSO: the
// wages taxed as normal remuneration, the bonus as additional.
TEST_F(TTestCase_MTD_2019, Test_Bug_4606_Case2)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetMaritalStatus(QStringLiteral("M")); });
    const TDateTime from = Day(2019, 1, 1), to = Day(2019, 1, 31);
    using C = IBO_PayrollItem_Contrib_MY;
    AddPendingRows("Wages", from, to, FCode, { { to, "4379.25" } }, Switches({ { &C::SetEPF, false }, { &C::SetSOCSO, false }, { &C::SetPCB, true } }));
    AddPendingRows("Bonus", from, to, FCode, { { to, "4379.25" } }, Switches({ { &C::SetEPF, false }, { &C::SetSOCSO, false }, { &C::SetPA, true } }));
    EXPECT_TRUE(FiguresAre(kLayout2016, January(), kPCB2019, { "80.36", "350.34", "430.70" }));
}

// A working spouse brings no spouse relief, disabled or not.
TEST_F(TTestCase_MTD_2019, Test_Bug_5116)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetSpouseWorking(true);
        e.SetSpouseDisabled(true);
    });
    AddPendingRows("Wages", Day(2019, 1, 1), Day(2019, 1, 31), FCode, { { Day(2019, 1, 31), "5000" } });
    EXPECT_TRUE(FiguresAre(kLayout2016, January(), kPCB2019, { "130.00", "0.00", "130.00" }));
}

// The employee's SOCSO and EIS both borne by the employer (wages 5,000.00
// and allowances of 50.00 and 200.00): the borne allowance follows the
// employee's shares as the month-end sheet holds them when it is saved, the
// PCB the sheet's remuneration.
class TTestCase_Feature_5066 : public TTestCase_PaySheetFigures {
protected:
    void SetUp() override
    {
        TTestCase_PaySheetFigures::SetUp();
        ActivateAllowance("SOCSO");
        ActivateAllowance("EIS");
        const QString contribution = TUniqueID_Provider::New(20);
        {
            auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
            auto c = IntfCast<IBO_PR_Contribution>(binding->Append());
            c->SetCode(contribution);
            c->SetDescription(contribution);
            c->SetEmployeeSOCSOBorneByEmployer(true);
            c->SetEmployeeEISBorneByEmployer(true);
            binding->Save();
        }
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetWages(Dec("5000"));
            e.SetContrib(contribution);
        });
        AddPendingRows("Allowance", NoDay(), NoDay(), FCode, { { Day(2019, 1, 10), "50" }, { Day(2019, 1, 10), "200" } });
    }
    // The month-end run of January, its sheet changed and saved (unless
    // aChange is empty), then read again.
    void Check(const std::function<void(const TFigureSheet&)>& change, const char* borne, const char* totalPCB)
    {
        const int64_t key = ProcessMonthEndPeriod(2019, 1, Day(2019, 1, 1), Day(2019, 1, 31), Day(2019, 1, 31), 31, { FCode });
        if (change) {
            const TFigureSheet s = FigureSheet(kLayout2019, key, FCode);
            s.Open.Edit();
            change(s);
            s.Open.Binding->Save();
        }
        EXPECT_TRUE(FiguresAre(kLayout2019, key, { PaySheetFigure::BorneAllowance, PaySheetFigure::TotalPCB }, { borne, totalPCB }));
    }
};

// Every allowance line deleted: the borne allowance and the PCB of the
// wages of 3,000.00 that remain.
TEST_F(TTestCase_Feature_5066, Test_Bug_5134)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetWages(Dec("3000")); });
    Check(
        [](const TFigureSheet& s) {
            const IBOPtr lines = s.Open.Detail("D_Allowance");
            for (int i = 0; i < 2; ++i) {
                RowsOf(lines)->First();
                RowsOf(lines)->Delete();
            }
        },
        "20.65", "0.00");
}

TEST_F(TTestCase_Feature_5066, Test_Case1) { Check({}, "27.65", "125.55"); }

// More allowance on the sheet raises the PCB, not the borne allowance.
TEST_F(TTestCase_Feature_5066, Test_Case2)
{
    Check(
        [](const TFigureSheet& s) {
            const IBOPtr lines = s.Open.Detail("D_Allowance");
            RowsOf(lines)->Append();
            IntfCast<IBO_Allowance>(lines)->SetAmount(Cur("100"));
            RowsOf(lines)->Post();
        },
        "27.65", "133.55");
}

TEST_F(TTestCase_Feature_5066, Test_Case3)
{
    Check([](const TFigureSheet& s) { s.Sheet->SetAllowance(Cur("1000")); }, "27.65", "212.20");
}

// Shares typed by hand are what the employer bears.
TEST_F(TTestCase_Feature_5066, Test_Case4)
{
    Check(
        [](const TFigureSheet& s) {
            s.Sheet->SetSOCSO_Employee(Cur("10"));
            s.Sheet->SetEIS_Employee(Cur("5"));
        },
        "15.00", "124.55");
}

// A commission added by hand to the sheet of a frequency run that takes no
// contributions and no PCB leaves the sheet without PCB when it is saved.
class TTestCase_Bug_5170 : public TTestCase_PaySheetFigures {};

TEST_F(TTestCase_Bug_5170, Test_Case1)
{
    const QString frequency = TUniqueID_Provider::New(20);
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Frequency.OPF"));
        auto f = IntfCast<IBO_PR_Frequency>(binding->Append());
        f->SetCode(frequency);
        f->SetDescription(frequency);
        const IBOPtr rows = f->Find(QStringLiteral("FrequencyDetail"));
        RowsOf(rows)->Append();
        auto period = IntfCast<IBO_PR_Frequency_Detail>(rows);
        period->SetSeq(1);
        period->SetDayFrom(1);
        period->SetDayTo(10);
        period->SetUTDContrib(Cur("30"));
        period->SetCalcEPF(false);
        period->SetCalcSOCSO(false);
        period->SetCalcPCB(false);
        period->SetCalcEIS(false);
        RowsOf(rows)->Post();
        binding->Save();
    }
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("5000"));
        e.SetFrequency(frequency);
    });
    const int64_t key = ProcessFrequencyPeriod(2019, 1, Day(2019, 1, 1), Day(2019, 1, 10), Day(2019, 1, 10), 31, frequency, 1, Cur("30"), { FCode },
        [](IBO_PayrollProcessor& r) {
            r.SetFreqCalcEPF(false);
            r.SetFreqCalcSOCSO(false);
            r.SetFreqCalcPCB(false);
            r.SetFreqCalcEIS(false);
        });
    {
        const TFigureSheet s = FigureSheet(kLayout2019, key, FCode);
        s.Open.Edit();
        const IBOPtr lines = s.Open.Detail("D_Commission");
        RowsOf(lines)->Append();
        IntfCast<IBO_Commission>(lines)->SetAmount(Cur("3000"));
        RowsOf(lines)->Post();
        s.Open.Binding->Save();
    }
    EXPECT_TRUE(FiguresAre(kLayout2019, key, { PaySheetFigure::TotalPCB }, { "0.00" }));
}

// Compensation for loss of employment, exempt by years of service: employee
// A (joined 2013-06-10, more than five years) and employee B (joined
// 2018-06-10, less than one), married, wages 5,000.00 each. A pending
// compensation is paid by the first run whose dates cover its post date, and
// the month's PCB does not depend on how the runs split it.
enum class TRun5307 { AdHoc, January, February };
struct TStep5307 {
    TRun5307 Run;
    const char* Compensation = nullptr; // not compared when null
    const char* TotalPCB = nullptr;
};
// The runs of employee A or B in turn, and the figures of each.
struct TCompensationCase {
    const char* Name;
    bool EmployeeB;
    std::vector<TStep5307> Steps;
};

class TTestCase_Feature_5307 : public TTestCase_PaySheetFigures {
public:
    void Run(const TCompensationCase& row) { Check(row); }

protected:
    void SetUp() override
    {
        TTestCase_PaySheetFigures::SetUp();
        const auto employee = [this](TDateTime joined) {
            return NewEmployee([&](IBO_HR_EMP& e) {
                e.SetMaritalStatus(QStringLiteral("M"));
                e.SetWages(Dec("5000"));
                e.SetJoinDate(joined);
            });
        };
        FEmployeeA = employee(Day(2013, 6, 10));
        FEmployeeB = employee(Day(2018, 6, 10));
        AddPendingRows("Compensation", NoDay(), NoDay(), FEmployeeA,
            { { Day(2019, 1, 10), "50000" }, { Day(2019, 1, 20), "70000" }, { Day(2019, 2, 10), "30000" } });
        AddPendingRows("Compensation", NoDay(), NoDay(), FEmployeeB,
            { { Day(2019, 1, 10), "2000" }, { Day(2019, 1, 20), "3000" }, { Day(2019, 2, 10), "5000" } });
    }

    void Check(const TCompensationCase& c)
    {
        const QString& employee = c.EmployeeB ? FEmployeeB : FEmployeeA;
        for (const TStep5307& step : c.Steps) {
            int64_t key = 0;
            if (step.Run == TRun5307::AdHoc)
                key = ProcessPayrollPeriod(2019, 1, Day(2019, 1, 1), Day(2019, 1, 10), Day(2019, 1, 10), 31, { employee }, [](IBO_PayrollProcessor& r) {
                    r.SetFreqCalcPCB(true);
                    r.SetFreqCalcCompensation(true);
                });
            else {
                const int m = step.Run == TRun5307::January ? 1 : 2;
                key = ProcessMonthEndPeriod(2019, m, Day(2019, m, 1), LastDay(2019, m), LastDay(2019, m), 31, { employee });
            }
            if (step.Compensation) {
                ASSERT_TRUE(FiguresAre(*FigureSheet(kLayout2019, key, employee).Sheet,
                    { PaySheetFigure::Compensation, PaySheetFigure::TotalPCB }, { step.Compensation, step.TotalPCB }))
                    << "run " << static_cast<int>(step.Run);
            }
        }
    }

    QString FEmployeeA, FEmployeeB;
};

using enum TRun5307;
const TCompensationCase k5307Cases[] = {
    { "Test_AdHoc_Final_Case1", false, { { AdHoc, "50000.00", "0.00" }, { January, "70000.00", "12883.40" } } },
    { "Test_AdHoc_Final_Case2", true, { { AdHoc, "2000.00", "160.04" }, { January, "3000.00", "343.36" } } },
    { "Test_Final_Case1", false, { { January, "120000.00", "12883.40" } } },
    { "Test_Final_Case2", true, { { January, "5000.00", "503.40" } } },
    { "Test_YTD_Case1", false, { { January }, { February, "30000.00", "7303.40" } } },
    { "Test_YTD_Case2", true, { { January }, { February, "5000.00", "683.40" } } },
};

const bool k5307CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_Feature_5307>("TTestCase_Feature_5307", k5307Cases);

// A saved sheet marked changed is recalculated, and a child born later in
// the pay year counts for child relief in the months before its birth too:
// wages 12,600.00, a working spouse, children born 2015-01-01, 2017-02-01
// and 2019-03-01; January processed on 2019-02-28.
class TTestCase_Bug_5357 : public TTestCase_PaySheetFigures {};

TEST_F(TTestCase_Bug_5357, Test_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetWages(Dec("12600"));
        e.SetSpouseWorking(true);
        for (TDateTime dob : { Day(2015, 1, 1), Day(2017, 2, 1), Day(2019, 3, 1) })
            AddChild(e, dob);
    });
    ProcessMonthEndPeriod(2019, 1, Day(2019, 1, 1), Day(2019, 1, 31), Day(2019, 2, 28), 31, { FCode });
    const int64_t february = ProcessMonthEndPeriod(2019, 2, Day(2019, 2, 1), Day(2019, 2, 28), Day(2019, 2, 28), 31, { FCode });
    {
        const TFigureSheet s = FigureSheet(kLayout2019, february, FCode);
        s.Open.Edit();
        s.Sheet->SetDirty(true);
        s.Open.Binding->Save();
    }
    EXPECT_TRUE(FiguresAre(kLayout2019, february, { PaySheetFigure::TotalPCB }, { "1552.35" }));
}

} // namespace
