// An ad hoc bonus run of a month before the application's working date: a
// run of December 2010 is accepted while the working date is in January
// 2011.

#include "Bcd.h"
#include "HR.BO.Employee.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.TestCase.h"

namespace {

TTestCompany& kAdHocBonusCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_BU_01150 : public TTestCase_PaySheet {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet::SetUp();
        FDate = TTestCompany::Current().Session()->WorkingDate();
        TTestCompany::Current().Session()->SetWorkingDate(TDateTime::EncodeDate(2011, 1, 15));
    }
    void TearDown() override
    {
        TTestCase_PaySheet::TearDown();
        TTestCompany::Current().Session()->SetWorkingDate(FDate);
    }
    TDateTime FDate;
};

TEST_F(TTestCase_BU_01150, Test_Bonus)
{
    auto binding = NewBinding("HR.Employee.OPF");
    IntfCast<IBO_HR_EMP>(OpenByCode(binding, FCode))->SetWages(TBcd::Parse(u"3000"));
    binding->Save();
    const TDateTime day = TDateTime::EncodeDate(2010, 12, 15);
    const int64_t key = ProcessPayroll(day, day, { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(0_cur);
        r.SetFreqCalcBonus(true);
        r.SetAppendPendingTrans(true);
    });
    // The run is December's, not the working date's month.
    const auto run = GetDb()->Open(QStringLiteral("SELECT PayYear, PayMonth FROM PT_PROCESS WHERE PRKey = ?"), { TVariant(key) });
    ASSERT_FALSE(run->Eof());
    EXPECT_EQ(run->Field(0)->AsVariant().AsInteger(), 2010);
    EXPECT_EQ(run->Field(1)->AsVariant().AsInteger(), 12);
}

} // namespace
