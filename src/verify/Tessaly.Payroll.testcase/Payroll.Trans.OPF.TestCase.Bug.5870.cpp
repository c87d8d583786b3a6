// A pending overtime entered in minutes: its work units follow from the
// minutes as soon as they are typed, a day of eight hours with a day-unit
// code and an hour once the code is one of hours (the minutes typed stay),
// to eight decimals.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kBug5870Company [[maybe_unused]] = AddTestCompany();

struct TMinutesCase {
    const char* Name;
    const char* Minutes;
    const char* WithDayCode;
    const char* WithHourCode;
};

class TTestCase_Bug_5870 : public TSheetScenario<TTestCase_OPF> {
protected:
    // Nothing is saved but the employee and the code; the row is not.
    void Run(const TMinutesCase& c)
    {
        const QString employee = TUniqueID_Provider::New(20);
        {
            auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
            auto e = IntfCast<IBO_HR_EMP>(binding->Append());
            e->SetCode(employee);
            e->SetName(employee);
            e->SetWages(Dec("2000"));
            binding->Save();
        }
        const QString daily = NewOvertimeCode(QStringLiteral("D"), "1.5");
        const QString code = NewOvertimeCode(QStringLiteral("H"), "1.5");
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.Overtime.Pending.OPF"));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(Day(1, 1, 1)));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(Day(9999, 12, 31)));
        auto row = IntfCast<IBO_Overtime>(binding->Append());
        row->SetEmployee(employee);
        row->SetPayrollCode(daily);
        row->SetTimeInMinute(Dec(c.Minutes));
        EXPECT_EQ(Text(row->GetWorkUnit()), QString::fromLatin1(c.WithDayCode));
        row->SetPayrollCode(code);
        EXPECT_EQ(Text(row->GetWorkUnit()), QString::fromLatin1(c.WithHourCode));
    }
};

const TMinutesCase kMinutesCases[] = {
    { "Test_Case1", "480", "1", "8" },
    { "Test_Case2", "342.39988999", "0.7133331", "5.70666483" }, // / 480 and / 60, to eight decimals
};

const bool kBug5870Registered [[maybe_unused]] = RegisterCases<TTestCase_Bug_5870>("TTestCase_Bug_5870", kMinutesCases);

} // namespace
