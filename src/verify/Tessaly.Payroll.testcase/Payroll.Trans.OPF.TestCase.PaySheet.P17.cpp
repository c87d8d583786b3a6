// The pay rate and amount of a day overtime on the month-end pay sheet: the
// standard rate is the monthly wages over 26 working days, kept to eight
// decimals; a pay-rate script of the overtime code replaces it. The amount
// is pay rate x code rate x work units, to the nearest sen.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"
#include "Script.Fixture.h"

namespace {

TTestCompany& kP17Company [[maybe_unused]] = AddTestCompany();

struct TP17Case {
    const char* Name;
    const char* UnitType; // "" leaves it unset
    const char* Rate;
    const char* Script;   // a shared script fixture; nullptr: the standard rate
    const char* Wages;
    const char* WorkUnit;
    const char* Total;
    const char* PayRate;
};

class TTestCase_PaySheet_P17 : public TSheetScenario<TTestCase_Payroll> {
protected:
    void Run(const TP17Case& c)
    {
        const QString script = c.Script ? NewScript(ReadScriptFixture(QString::fromLatin1(c.Script))) : QString();
        const QString code = NewOvertimeCode(QString::fromLatin1(c.UnitType), c.Rate, script);
        // An employee of no contribution setting: the run's own working days.
        const QString employee = NewEmployee([&](IBO_HR_EMP& e) { e.SetWages(Dec(c.Wages)); });
        const TDateTime day = Day(2008, 11, 30);
        AddPending("Overtime", day, day, day, employee, [&](const IBOPtr& row) {
            IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(code);
            IntfCast<IBO_Overtime>(row)->SetWorkUnit(Dec(c.WorkUnit));
        });
        const int64_t key = ProcessMonthEnd(day, { employee });

        const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, employee);
        EXPECT_PRED_FORMAT2(AmountNear, Cur(c.Total), s.Sheet->GetOvertime());
        ASSERT_EQ(s.RowCount("D_Overtime"), 1);
        auto row = IntfCast<IBO_Overtime>(s.Detail("D_Overtime"));
        EXPECT_EQ(Text(row->GetWorkUnit()), QString::fromLatin1(c.WorkUnit));
        EXPECT_EQ(Text(row->GetRate()), QString::fromLatin1(c.Rate));
        EXPECT_EQ(Text(row->GetPayRate()), QString::fromLatin1(c.PayRate));
        EXPECT_PRED_FORMAT2(AmountNear, Cur(c.Total), row->GetAmount());
    }
};

const TP17Case kP17Cases[] = {
    // 3692.15 / 26 = 142.00576923; x 3 x 3 = 1278.0519...
    { "Test_BU_00464_Case1", "D", "3", nullptr, "3692.15", "3", "1278.05", "142.00576923" },
    // 4502.89 / 26 + 1.2345678 = 174.42264472; x 1.5 x 2 = 523.2679...
    { "Test_BU_00464_Case2", "", "1.5", "verbatim/PayRate.ByWorkingDaysPlusFraction.pas", "4502.89", "2", "523.27", "174.42264472" },
};

const bool kPaySheetP17Registered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P17>("TTestCase_PaySheet_P17", kP17Cases);

} // namespace
