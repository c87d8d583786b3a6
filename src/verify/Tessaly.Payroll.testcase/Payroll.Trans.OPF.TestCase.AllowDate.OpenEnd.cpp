// An acceptable-date range with a start and no end has no upper limit: a
// month-end run of the month it starts in is accepted.

#include "Payroll.BO.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.TestCase.h"

namespace {

TTestCompany& kOpenEndCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P31 : public TTestCase_PaySheet {
protected:
    void TearDown() override
    {
        TTestCase_PaySheet::TearDown();
        // The ranges are the company's: only the throwaway company's go.
        TTestCompany::RequireThrowaway(GetDb());
        auto ranges = NewMultiBinding("System.AllowDate.OPF");
        RowsOf(ranges->Load())->DeleteAll();
        ranges->Save();
    }
};

TEST_F(TTestCase_PaySheet_P31, Test_BU_01162)
{
    auto ranges = NewMultiBinding("System.AllowDate.OPF");
    IntfCast<IBO_System_AllowDate>(ranges->Append())->SetDateFrom(TDateTime::EncodeDate(2011, 1, 1));
    ranges->Save();
    EXPECT_NO_THROW(ProcessMonthEnd(TDateTime::EncodeDate(2011, 1, 31), { FCode }));
    // The range is open, not unbounded everywhere: before its start the run
    // is refused.
    EXPECT_TRUE(Raises<Exception>([&] { ProcessMonthEnd(TDateTime::EncodeDate(2010, 12, 31), { FCode }); }));
}

} // namespace
