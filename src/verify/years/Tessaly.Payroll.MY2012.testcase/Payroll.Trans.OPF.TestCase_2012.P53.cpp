// The December 2012 pay sheet takes a new commission row while the working
// date already lies in 2013.

#include <optional>

#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kP53Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P53 : public TTestCase_PaySheet2012Steps {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet2012Steps::SetUp();
        FDate.emplace(TTestCompany::Current().Session(), Day(2013, 1, 4));
    }
    // The runs go first, still at the scenario's date; the working date and
    // today come back also after a failure.
    void TearDown() override
    {
        TTestCase_PaySheet2012Steps::TearDown();
        FDate.reset();
    }

    std::optional<TPinnedDate> FDate;
};

TEST_F(TTestCase_PaySheet_P53, Test_Bug_2301)
{
    ASSERT_EQ(Day(2013, 1, 4), TTestCompany::Current().Session()->WorkingDate());
    ChangeOwnEmployee([](IBO_HR_EMP& e) {
        e.SetWages(TBcd(5000));
        e.SetMaritalStatus(QStringLiteral("M"));
    });
    const TOpenSheet s = Sheet2012(MonthEnd2012(12));
    const IBOPtr rows = s.Detail("D_Commission");
    ASSERT_NO_THROW(RowsOf(rows)->Append());
}

} // namespace
