// An employee deleted from a processed payroll may again apply for unpaid
// leave in that month. The month-end run has no employee list, so it takes
// every employee of the company.

#include "HR.BO.Employee.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.OPF.TestCase.LeaveApp.h"

namespace {

// Runs the January 2011 month end over two new employees, takes the first out of the run and then
// applies for leave in that employee's name. The run's members are read from PT_Info before and
// after the removal, so the second employee shows that nobody else was dropped. FEmployee carries
// the first code from the test body to TearDown, which clears that employee's leave applications.
TTestCompany& kDeleteFromRunCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_Payroll_P01 : public TTestCase_Payroll {
protected:
    void TearDown() override
    {
        // Still empty when the test stopped before choosing an employee; there is then nothing to
        // clear.
        if (!FEmployee.isEmpty()) {
            auto apps = TLeaveAppsOf::LeaveApps(FEmployee, 2011);
            RowsOf(apps->Load())->DeleteAll();
            apps->Save();
        }
        TTestCase_Payroll::TearDown();
    }

    // The employees the run counted, by code.
    static QStringList EmployeesOf(int64_t prKey)
    {
        QStringList codes;
        const auto r = GetDb()->Open("SELECT DISTINCT Employee FROM PT_Info WHERE PRKey = ?", { TVariant(prKey) });
        // Trimmed because the callers look for exact codes, which a padded column value would not
        // match.
        for (; !r->Eof(); r->Next())
            codes << r->Field(0)->AsString().trimmed();
        return codes;
    }

    QString FEmployee;
};

TEST_F(TTestCase_Payroll_P01, Test_BU_01243)
{
    QStringList codes;
    {
        auto binding = NewMultiBinding("HR.Employee.OPF");
        for (int i = 0; i < 2; ++i) {
            auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
            employee->SetCode(TUniqueID_Provider::New(30));
            employee->SetName(employee->GetCode());
            employee->SetWages(TBcd(10000));
            codes << employee->GetCode();
        }
        binding->Save();
    }
    // Set before the run, so that TearDown clears the applications even if a later step throws.
    FEmployee = codes.first();
    for (const QString& code : codes)
        AddScenarioEmployee(code);

    const int64_t key = ProcessMonthEnd(TDateTime::EncodeDate(2011, 1, 31), {});
    const QStringList before = EmployeesOf(key);
    EXPECT_TRUE(before.contains(codes[0]) && before.contains(codes[1])) << "an empty list takes every employee";

    auto remove = NewBinding("Payroll.Delete.Single.Employee.OPF");
    remove->Params().Set("PRKey", TVariant(key));
    remove->Params().Set("Employee", TVariant(FEmployee));
    // The two parameters pick the run and the employee, so they must be set before the load.
    remove->Load();
    remove->Delete();
    remove->Save();
    const QStringList after = EmployeesOf(key);
    EXPECT_FALSE(after.contains(FEmployee));
    EXPECT_TRUE(after.contains(codes[1])) << "only the one employee leaves the run";

    const TDateTime day = TDateTime::EncodeDate(2011, 1, 31);
    TLeaveAppsOf::Apply(TLeaveAppsOf::LeaveApps(FEmployee, 2011), day, "UL");
    EXPECT_EQ(TLeaveAppsOf::TypesOn(FEmployee, day), "UL");
}

} // namespace
