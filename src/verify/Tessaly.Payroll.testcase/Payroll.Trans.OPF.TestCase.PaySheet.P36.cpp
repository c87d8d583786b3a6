// The month-end wages of an employee who joins or resigns within the month
// are the monthly wages by calendar days, both ends counted, to the sen.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kP36Company [[maybe_unused]] = AddTestCompany();

struct TProrationCase {
    const char* Name;
    int JoinDay; // 0: joined before the month
    int ResignDay;
    const char* Wages;
};

class TTestCase_PaySheet_P36 : public TSheetScenario<TTestCase_PaySheet> {
protected:
    void Run(const TProrationCase& c)
    {
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetWages(Dec("2200"));
            if (c.JoinDay)
                e.SetJoinDate(Day(2011, 11, c.JoinDay));
            e.SetResignDate(Day(2011, 11, c.ResignDay));
        });
        const int64_t key = ProcessMonthEnd(Day(2011, 11, 30), { FCode });
        const TOpenSheet s = OpenSheet("Payroll.PaySheet.2009.OPF", key, FCode);
        EXPECT_PRED_FORMAT2(AmountNear, Cur(c.Wages), s.Sheet->GetWages());
    }
};

const TProrationCase kProrationCases[] = {
    { "Test_Bug_1929_Case1", 0, 21, "1540.00" }, // 2200 x 21 / 30
    { "Test_Bug_1929_Case2", 9, 21, "953.33" },  // 2200 x 13 / 30 = 953.333...
};

const bool kPaySheetP36Registered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P36>("TTestCase_PaySheet_P36", kProrationCases);

} // namespace
