// The pay runs of 2020 on one employee of the scenario's own, read back
// through the 2019 pay sheet: the worked example of the computerised monthly
// tax deduction, a bonus taxed in an ad hoc run and given back at the month
// end, the EPF rate lowered from April, compensation for loss of employment
// without exemption, a pending tax benefit beside the employee's fixed one
// and an award taxed as additional remuneration. The suites run in the order
// of this file.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.OPF.TestCase.Figures.h"

namespace {

TESSALY_VERIFICATION_PACKAGE("Tessaly - Payroll 2020 Tests", 2020);

TTestCompany& kCompany2020 [[maybe_unused]] = AddTestCompany();

const char* const kLayout2020 = "Payroll.PaySheet.2019.OPF";

const TPaySheetFigures kPCB2020 { PaySheetFigure::PCB, PaySheetFigure::PCB_Additional, PaySheetFigure::TotalPCB };
const TPaySheetFigure kEPFEmployee2020 { "EPF_Employee", [](IBO_PS_2009Base& s) { return s.GetEPF_Employee(); } };
const TPaySheetFigure kTaxBenefit2020 { "Tax_Benefit", [](IBO_PS_2009Base& s) { return s.GetTax_Benefit(); } };

// The scenarios of 2020 on the employee of the base's set-up.
class TScenario2020 : public TTestCase_PaySheetFigures {
protected:
    int64_t MonthEnd2020(int month)
    {
        const TDateTime last = LastDay(2020, month);
        return ProcessMonthEndPeriod(2020, month, Day(2020, month, 1), last, last, 31, { FCode });
    }
    // An ad hoc run of the first ten days of January.
    int64_t AdHoc2020(const TAdjustRequest& adjust)
    {
        return ProcessPayrollPeriod(2020, 1, Day(2020, 1, 1), Day(2020, 1, 10), Day(2020, 1, 10), 31, { FCode }, adjust);
    }
};

class TTestCase_MTD_2020 : public TScenario2020 {};

// Claims of 600.00 in March (lifestyle and the employee's own medical care)
// take that month's PCB from 130.00 to 125.20; the April bonus is taxed as
// additional remuneration.
TEST_F(TTestCase_MTD_2020, Test_Computerized_Example1)
{
    RunComputerizedExample({ 2020, kLayout2020, { Day(2003, 1, 1), Day(2006, 2, 2), Day(2009, 3, 3) }, Day(2020, 4, 30), Day(2020, 4, 1),
        Day(2020, 4, 30),
        { { Day(2020, 3, 31), "100", "TD.8500" }, { Day(2020, 3, 31), "500", "TD.2500" }, { Day(2020, 4, 30), "200", "TD.8500" },
            { Day(2020, 4, 30), "500", "TD.2500" } },
        Day(2020, 3, 1), Day(2020, 4, 30),
        { { "130.00", "0.00", "130.00" }, { "130.00", "0.00", "130.00" }, { "125.20", "0.00", "125.20" }, { "118.98", "897.07", "1016.05" } } });
}

// A bonus taxed in an ad hoc run, then an unpaid leave that lowers the
// month's pay: the month end gives back what the ad hoc run deducted too
// much, as a negative additional PCB.
class TTestCase_Bug_5377 : public TScenario2020 {};

TEST_F(TTestCase_Bug_5377, Test_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("3800"));
    });
    AddPendingRows("Bonus", Day(2020, 1, 1), Day(2020, 1, 31), FCode, { { Day(2020, 1, 10), "3400" } });
    AddPendingRows("UnpaidLeave", Day(2020, 1, 1), Day(2020, 1, 31), FCode, { { Day(2020, 1, 31), "1607.69" } });
    const int64_t adHoc = AdHoc2020([](IBO_PayrollProcessor& r) {
        r.SetFreqCalcBonus(true);
        r.SetFreqCalcPCB(true);
    });
    ASSERT_TRUE(FiguresAre(kLayout2020, adHoc, kPCB2020, { "0.00", "552.08", "552.08" }));
    ASSERT_TRUE(FiguresAre(kLayout2020, MonthEnd2020(1), kPCB2020, { "0.00", "-552.08", "-552.08" }));
}

// The employee's EPF falls from 11 % to 7 % from the April pay month on.
class TTestCase_EPF_2020 : public TScenario2020 {};

TEST_F(TTestCase_EPF_2020, Test_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetWages(Dec("6000")); });
    for (int m = 1; m <= 12; ++m) {
        const bool lowered = m >= 4;
        const TFigureSheet s = FigureSheet(kLayout2020, MonthEnd2020(m), FCode);
        ASSERT_TRUE(FiguresAre(*s.Sheet, { kEPFEmployee2020 }, { lowered ? "420.00" : "660.00" })) << "2020-" << m;
        const IBOPtr info = s.Open.Detail("D_PT_Info");
        ASSERT_TRUE(info && info->IsFilled()) << "2020-" << m;
        RowsOf(info)->First();
        ASSERT_EQ(IntfCast<IBO_PSD_Info>(info)->GetEE_EPFRate(), QLatin1String(lowered ? "7%" : "11%")) << "2020-" << m;
    }
}

// Compensation paid to an employee of less than a year's service is taxed
// whole.
class TTestCase_Bug_5419 : public TScenario2020 {};

TEST_F(TTestCase_Bug_5419, Test_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetJoinDate(Day(2019, 9, 17));
        e.SetWages(Dec("14500"));
    });
    AddPendingRows("Compensation", NoDay(), NoDay(), FCode, { { Day(2020, 2, 28), "29000" } });
    MonthEnd2020(1);
    ASSERT_TRUE(FiguresAre(kLayout2020, MonthEnd2020(2),
        { PaySheetFigure::TotalPCB, PaySheetFigure::Tax_Exempted_Compensation, PaySheetFigure::Taxable_Compensation },
        { "9008.35", "0.00", "29000.00" }));
}

// A pending tax benefit of a code takes the place of the employee's fixed
// benefit of that code for the month; it is not added to it.
class TTestCase_Bug_5464 : public TScenario2020 {
protected:
    void SetUp() override
    {
        TScenario2020::SetUp();
        ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
            e.SetWages(Dec("5000"));
            const IBOPtr rows = e.Find(QStringLiteral("TaxBenefit"));
            RowsOf(rows)->Append();
            IntfCast<IBO_HR_EMP_TB>(rows)->SetPICode(QStringLiteral("TB.1000"));
            IntfCast<IBO_HR_EMP_TB>(rows)->SetAmount(Cur("800"));
            RowsOf(rows)->Post();
        });
    }
};

TEST_F(TTestCase_Bug_5464, Test_Case1)
{
    ASSERT_TRUE(FiguresAre(kLayout2020, MonthEnd2020(1), { kTaxBenefit2020 }, { "800.00" }));
}

TEST_F(TTestCase_Bug_5464, Test_Case2)
{
    AddPendingRows("TaxBenefit", Day(2020, 1, 1), Day(2020, 1, 31), FCode, { { Day(2020, 1, 10), "700", "TB.1000" } });
    ASSERT_TRUE(FiguresAre(kLayout2020, MonthEnd2020(1), { kTaxBenefit2020 }, { "700.00" }));
}

// An award of 20,000.00 flagged as additional remuneration (its tax code is
// exempt up to a yearly cap) is taxed alike whether an ad hoc run paid it
// earlier in the month or the month end pays it.
class TTestCase_Bug_5434 : public TScenario2020 {
protected:
    void SetUp() override
    {
        TScenario2020::SetUp();
        ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
            e.SetMaritalStatus(QStringLiteral("S"));
            e.SetWages(Dec("4500"));
        });
        AddPendingRows("Allowance", Day(2020, 1, 1), Day(2020, 1, 31), FCode, { { Day(2020, 1, 10), "20000" } }, [](const IBOPtr& row) {
            auto allowance = IntfCast<IBO_Allowance>(row);
            allowance->SetTaxCode(QStringLiteral("TA.7000"));
            allowance->SetPA(true);
        });
    }
};

TEST_F(TTestCase_Bug_5434, Test_Case1)
{
    AdHoc2020([](IBO_PayrollProcessor& r) { r.SetFreqCalcAllowance(true); });
    ASSERT_TRUE(FiguresAre(kLayout2020, MonthEnd2020(1), kPCB2020, { "90.00", "1980.00", "2070.00" }));
}

TEST_F(TTestCase_Bug_5434, Test_Case2)
{
    ASSERT_TRUE(FiguresAre(kLayout2020, MonthEnd2020(1), kPCB2020, { "90.00", "1980.00", "2070.00" }));
}

} // namespace
