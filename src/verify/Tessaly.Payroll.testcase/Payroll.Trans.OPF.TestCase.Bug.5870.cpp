// A pending overtime entered in minutes: its work units follow from the
// minutes as soon as they are typed, a day of eight hours without an item
// code and an hour with an hour-unit code, to eight decimals.

#include "Payroll.Trans.OPF.TestCase.Sheets.h"

namespace {

TTestCompany& kBug5870Company [[maybe_unused]] = AddTestCompany();

struct TMinutesCase {
    const char* Name;
    const char* Minutes;
    const char* WithoutCode;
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
        const QString code = NewOvertimeCode(QStringLiteral("H"), "1.5");
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.Overtime.Pending.OPF"));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(Day(1, 1, 1)));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(Day(9999, 12, 31)));
        auto row = IntfCast<IBO_Overtime>(binding->Append());
        row->SetEmployee(employee);
        row->SetTimeInMinute(Dec(c.Minutes));
        EXPECT_EQ(Text(row->GetWorkUnit()), QString::fromLatin1(c.WithoutCode));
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
