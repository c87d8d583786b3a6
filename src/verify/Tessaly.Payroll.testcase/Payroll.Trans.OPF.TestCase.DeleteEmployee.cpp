// An employee whose only pending unpaid leave was removed can be deleted:
// the removed row leaves nothing behind (its mirrored leave application is
// marked deleted) that would hold the employee's record.

#include "HR.BO.Employee.Intf.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.TestCase.h"

namespace {

TTestCompany& kDeleteEmployeeCompany [[maybe_unused]] = AddTestCompany();

class TTestCase_Bug_5480 : public TTestCase_PaySheet {
protected:
    // The pending unpaid leave of every date; only the employee's rows are
    // ever touched.
    static IBOBindingPtr PendingUnpaidLeave()
    {
        auto binding = NewMultiBinding("Payroll.Trans.UnpaidLeave.Pending.OPF");
        binding->Params().Set("DateFrom", TVariant(TDateTime::EncodeDate(1900, 1, 1)));
        binding->Params().Set("DateTo", TVariant(TDateTime::EncodeDate(2100, 1, 1)));
        return binding;
    }
    static int RowsOfEmployee(const IBOPtr& bo, const QString& employee)
    {
        int n = 0;
        const auto rows = RowsOf(bo);
        for (rows->First(); !rows->Eof(); rows->Next())
            n += bo->GetFieldValue("Employee").AsString().trimmed() == employee;
        return n;
    }
};

TEST_F(TTestCase_Bug_5480, Test_Case1)
{
    const QString code = TUniqueID_Provider::New(30);
    {
        auto binding = NewBinding("HR.Employee.OPF");
        IntfCast<IBO_HR_EMP>(binding->Append())->SetCode(code);
        binding->Save();
    }
    AddScenarioEmployee(code);
    {
        auto binding = PendingUnpaidLeave();
        auto row = IntfCast<IBO_PayrollItem>(binding->Append());
        row->SetPostDate(TDateTime::EncodeDate(2021, 1, 10));
        row->SetEmployee(code);
        binding->Save();
    }
    {
        auto binding = PendingUnpaidLeave();
        const IBOPtr bo = binding->Load();
        ASSERT_EQ(RowsOfEmployee(bo, code), 1);
        // Every row of the employee goes, no other employee's.
        const auto rows = RowsOf(bo);
        rows->First();
        while (!rows->Eof())
            if (bo->GetFieldValue("Employee").AsString().trimmed() == code)
                rows->Delete();
            else
                rows->Next();
        binding->Save();
        EXPECT_EQ(RowsOfEmployee(PendingUnpaidLeave()->Load(), code), 0);
    }

    auto employees = NewBinding("HR.Employee.OPF");
    OpenByCode(employees, code);
    employees->Delete();
    employees->Save();
    EXPECT_TRUE(Raises<Exception>([&] { OpenByCode(NewBinding("HR.Employee.OPF"), code); }));
}

} // namespace
