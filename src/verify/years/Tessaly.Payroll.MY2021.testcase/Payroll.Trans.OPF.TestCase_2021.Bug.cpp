// Regressions of the 2021 monthly tax deduction, each on the scenario's own
// employee: the rounding of a non-resident's flat deduction, and a low-paid
// employee outside EPF whose additional remuneration (a meal allowance
// counted as additional and a bonus paid in an ad hoc run) stays below the
// tax threshold in every run.

#include "Payroll.Trans.OPF.TestCase_2021.h"

namespace {

TTestCompany& kBug2021Company [[maybe_unused]] = AddTestCompany();

// 30 % of the month's wages, to the sen and then up to five sen:
// 4,760.259 is charged 4,760.30 and 1,515.153 is charged 1,515.15.
class TTestCase_Bug_5552 : public TTestCase_PaySheet_2021 {
protected:
    void Check(const char* wages, const char* pcb)
    {
        ChangeEmployee(FCode, [wages](IBO_HR_EMP& e) {
            e.SetTaxResident(false);
            e.SetWages(Dec(wages));
        });
        CheckResult(MonthEnd2021(2021, 1, { FCode }), FCode, pcb, "0.00", pcb);
    }
};

TEST_F(TTestCase_Bug_5552, Test_Case1)
{
    Check("15867.53", "4760.30");
}

TEST_F(TTestCase_Bug_5552, Test_Case2)
{
    Check("5050.51", "1515.15");
}

class TTestCase_Bug_5557 : public TTestCase_PaySheet_2021 {};

TEST_F(TTestCase_Bug_5557, Test_Case1)
{
    ChangeContribution2021(FContribution, [](IBO_PR_Contribution& c) {
        c.SetEE_EPFRate(QStringLiteral("0"));
        c.SetER_EPFRate(QStringLiteral("0"));
    });
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("2183.60"));
        e.SetSOCSOType(0);
        e.SetEISType(0);
        e.SetEISCategory(1);
    });
    // Bindings on the last day there is: they hold no row of before.
    const TDateTime never = Day(9999, 12, 31);
    AddPending2021("Wages", never, never, FCode,
        { Plain(Day(2021, 1, 31), "2183.60"), Plain(Day(2021, 2, 28), "2183.60"), Plain(Day(2021, 3, 31), "2445.00") });
    const auto meal = [](TDateTime postDate, const char* amount) {
        return TPending2021 { postDate, Cur(amount), [](const IBOPtr& row) {
                                 IntfCast<IBO_Allowance>(row)->SetTaxCode(QStringLiteral("TA.2500"));
                                 IntfCast<IBO_Allowance>(row)->SetPA(true);
                             } };
    };
    AddPending2021("Allowance", never, never, FCode,
        { meal(Day(2021, 1, 31), "960.00"), meal(Day(2021, 2, 28), "1200.00"), meal(Day(2021, 3, 31), "1040.00") });
    AddPending2021("Bonus", never, never, FCode, { Plain(Day(2021, 2, 10), "9389.48") });

    const auto bonusRun = [this] {
        return ProcessPayrollPeriod(2021, 2, Day(2021, 2, 1), Day(2021, 2, 15), Day(2021, 2, 15), 31, { FCode }, [](IBO_PayrollProcessor& p) {
            p.SetFreqUTDContrib(Currency());
            p.SetFreqCalcPCB(true);
            p.SetFreqCalcBonus(true);
        });
    };
    const struct {
        const char* Run;
        std::function<int64_t()> Process;
    } runs[] = {
        { "month end 2021-1", [this] { return MonthEnd2021(2021, 1, { FCode }); } },
        { "ad hoc 2021-2", bonusRun },
        { "month end 2021-2", [this] { return MonthEnd2021(2021, 2, { FCode }); } },
        { "month end 2021-3", [this] { return MonthEnd2021(2021, 3, { FCode }); } },
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.Run);
        ASSERT_NO_FATAL_FAILURE(CheckResult(r.Process(), FCode, "0.00", "0.00", "0.00"));
    }
}

} // namespace
