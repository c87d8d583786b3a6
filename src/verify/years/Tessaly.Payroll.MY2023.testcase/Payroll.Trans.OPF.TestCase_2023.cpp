// The pay runs of 2023 on one employee of the scenario's own, read back
// through the 2022 pay sheet: EPF without balancing in an ad hoc run,
// compensation for loss of employment after long service, the worked
// example of the computerised monthly tax deduction, and the exemption of
// two allowances of one tax code that a run leaves for the year. The suites
// run in the order of this file.

#include "Payroll.MY.Tax.Exemption.DB.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase.Figures.h"

namespace {

TTestCompany& kCompany2023 [[maybe_unused]] = AddTestCompany();

const char* const kLayout2023 = "Payroll.PaySheet.2022.OPF";

const TPaySheetFigures kEPF2023 { { "EPF_Employee", [](IBO_PS_2009Base& s) { return s.GetEPF_Employee(); } },
    { "EPF_Employee_Normal", [](IBO_PS_2009Base& s) { return s.GetEPF_Employee_Normal(); } },
    { "EPF_Employee_Additional", [](IBO_PS_2009Base& s) { return s.GetEPF_Employee_Additional(); } } };

// The scenarios of 2023 on the employee of the base's set-up.
class TScenario2023 : public TTestCase_PaySheetFigures {
protected:
    int64_t MonthEnd2023(int month)
    {
        const TDateTime last = LastDay(2023, month);
        return ProcessMonthEndPeriod(2023, month, Day(2023, month, 1), last, last, 31, { FCode });
    }
};

// An ad hoc run that computes EPF "Without balancing" looks the wages
// (normal remuneration) and the commission (additional) up in the table
// each on its own, and the employee's EPF is the sum of the two.
class TTestCase_Bug_5800 : public TScenario2023 {};

TEST_F(TTestCase_Bug_5800, Test_Case1)
{
    AddPendingRows("Wages", NoDay(), NoDay(), FCode, { { Day(2023, 1, 10), "3250" } });
    AddPendingRows("Commission", NoDay(), NoDay(), FCode, { { Day(2023, 1, 10), "1977.14" } });
    const int64_t adHoc = ProcessPayrollPeriod(2023, 1, Day(2023, 1, 1), Day(2023, 1, 10), Day(2023, 1, 10), 31, { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcEPF(true);
        r.SetFreqEPFOption(2);
        r.SetFreqCalcWages(true);
        r.SetFreqCalcCommission(true);
    });
    ASSERT_TRUE(FiguresAre(kLayout2023, adHoc, kEPF2023, { "577.00", "359.00", "218.00" }));
}

// Compensation after 26 full years of service lies within the exemption,
// which grows with every full year: no PCB in the ad hoc run that pays it
// nor in the month end after it.
class TTestCase_Bug_5810 : public TScenario2023 {};

TEST_F(TTestCase_Bug_5810, Test_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetJoinDate(Day(1996, 3, 15));
        e.SetWages(Dec("1700"));
    });
    AddPendingRows("Compensation", NoDay(), NoDay(), FCode, { { Day(2023, 1, 10), "32317.60" } });
    const int64_t adHoc = ProcessPayrollPeriod(2023, 1, Day(2023, 1, 10), Day(2023, 1, 10), Day(2023, 1, 10), 31, { FCode },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcCompensation(true); });
    ASSERT_TRUE(FiguresAre(kLayout2023, adHoc, { PaySheetFigure::TotalPCB }, { "0.00" })) << "ad hoc";
    ASSERT_TRUE(FiguresAre(kLayout2023, MonthEnd2023(1), { PaySheetFigure::TotalPCB }, { "0.00" })) << "month end";
}

class TTestCase_MTD_2023 : public TScenario2023 {};

// Claims and the bonus posted on the first day of their month belong to
// that month's run as much as those posted on its last day.
TEST_F(TTestCase_MTD_2023, Test_Computerized_Example1)
{
    RunComputerizedExample({ 2023, kLayout2023, { Day(2006, 1, 1), Day(2007, 1, 1), Day(2008, 1, 1) }, Day(2023, 4, 1), NoDay(), NoDay(),
        { { Day(2023, 3, 1), "100", "TD.8500" }, { Day(2023, 3, 1), "200", "TD.1000" }, { Day(2023, 4, 1), "100", "TD.8500" },
            { Day(2023, 4, 1), "200", "TD.1000" } },
        NoDay(), NoDay(),
        { { "130.00", "0.00", "130.00" }, { "130.00", "0.00", "130.00" }, { "127.60", "0.00", "127.60" }, { "124.97", "892.53", "1017.50" } } });
}

// Two allowances of one exempt code posted on the same day both count
// toward the month's exemption.
class TTestCase_Bug_5973 : public TScenario2023 {};

TEST_F(TTestCase_Bug_5973, Test_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("10000"));
    });
    AddPendingRows("Allowance", Day(2023, 1, 1), Day(2023, 1, 1), FCode, { { Day(2023, 1, 1), "1000" }, { Day(2023, 1, 1), "300" } },
        [](const IBOPtr& row) { IntfCast<IBO_Allowance>(row)->SetTaxCode(QStringLiteral("TA.1500")); });
    MonthEnd2023(1);

    // The scenario's own relation, not the year's first: the company may
    // hold other employees' allowances of 2023.
    const TTaxExemptionRels rels = TTaxExemptionDB::Get(GetDb(), 2023);
    std::vector<TTaxExemptionRel*> own;
    for (const auto& rel : rels)
        if (rel->Employee().trimmed() == FCode)
            own.push_back(rel.get());
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own.front()->Data().Code().trimmed(), QLatin1String("TA.1500"));
    EXPECT_EQ(own.front()->Data().GetItems(1).AllowableN(), Cur("1300"));
}

} // namespace
