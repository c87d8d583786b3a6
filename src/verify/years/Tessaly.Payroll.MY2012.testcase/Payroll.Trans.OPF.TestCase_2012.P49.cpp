// The employee's job goes onto the pay sheet and is the default job of a new
// row of the sheet.

#include "HR.BO.Intf.h"
#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kP49Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P49 : public TTestCase_PaySheet2012Steps {
protected:
    // The job of the fixed code; one a run before made is used again, as the
    // company keeps one job per code.
    static QString TestingJob()
    {
        const QString code = QStringLiteral("Testing Job (A)");
        auto binding = NewBinding(QStringLiteral("HR.Job.OPF"));
        binding->Params().Set(QStringLiteral("Code"), TVariant(code));
        if (binding->Load()->IsFilled())
            return code;
        auto job = IntfCast<IBO_HR_Job>(binding->Append());
        job->SetCode(code);
        const QString stored = job->GetCode();
        binding->Save();
        return stored;
    }
};

TEST_F(TTestCase_PaySheet_P49, Test_Bug_2066)
{
    const QString job = TestingJob();
    ChangeOwnEmployee([&](IBO_HR_EMP& e) { e.SetJob(job); });
    const TOpenSheet s = Sheet2012(MonthEnd2012(4));
    ASSERT_EQ(job, s.Sheet->GetFieldValue(QStringLiteral("Job")).AsString());
    const IBOPtr rows = s.Detail("D_Allowance");
    RowsOf(rows)->Append();
    ASSERT_EQ(job, IntfCast<IBO_PayrollItem>(rows)->GetJob());
}

} // namespace
