// An employee whose contribution setting lets the employer bear the
// employee's SOCSO share: the share still shows as the employee's, and the
// same amount comes back to them as the borne allowance. Both follow the
// wages when a processed sheet is edited, and a month end after a
// part-month run carries only what that run left of the month's shares.

#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

TTestCompany& kP16Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P16_2008 : public TSheet2008Steps<TTestCase_PaySheet_2008> {
protected:
    // The company's "SOCSO" allowance switched on, and a new employee of
    // the wages on a new contribution setting whose employer bears the
    // employee's share; the employee is paid by the frequency given.
    QString BorneEmployee(const char* wages, const QString& frequency = QString())
    {
        auto allowances = NewBinding(QStringLiteral("Payroll.Allowance.OPF"));
        IntfCast<IBO_PR_Allowance>(OpenByCode(allowances, QStringLiteral("SOCSO")))->SetIsActive(true);
        allowances->Save();

        auto contributions = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(contributions->Append());
        const QString c = TUniqueID_Provider::New(20);
        contribution->SetCode(c);
        contribution->SetDescription(FCode);
        contribution->SetEmployeeSOCSOBorneByEmployer(true);
        contributions->Save();

        return NewBareEmployee([&](IBO_HR_EMP& e) {
            e.SetName(FCode);
            e.SetContrib(c);
            if (!frequency.isEmpty())
                e.SetFrequency(frequency);
            e.SetWages(Dec(wages));
        });
    }
};

TEST_F(TTestCase_PaySheet_P16_2008, Test_RQ_00183_Case1)
{
    const QString employee = BorneEmployee("30000");
    const int64_t key = ProcessMonthEnd(Day(2008, 1, 31), { employee });
    {
        // Wages far above the top of the table: the top shares.
        const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, employee);
        CheckTotals(s.Sheet, { { "Wages", "30000" }, { "BorneAllowance", "14.75" }, { "SOCSO_Employee", "14.75" }, { "SOCSO_Employer", "51.65" } });
        s.Edit();
        s.Sheet->SetWages(Cur("2200"));
        s.Binding->Save();
    }
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2008.OPF", key, employee);
    CheckTotals(s.Sheet, { { "Wages", "2200" }, { "BorneAllowance", "10.75" }, { "SOCSO_Employee", "10.75" }, { "SOCSO_Employer", "37.65" } });
}

TEST_F(TTestCase_PaySheet_P16_2008, Test_RQ_00183_Case2)
{
    const QString frequency = NewFirstHalfFrequency("10");
    const QString employee = BorneEmployee("25000", frequency);

    // Days 1 to 15 at a tenth of the month's contributions.
    const int64_t half = ProcessFrequency(2008, 1, frequency, 1, { employee });
    CheckTotals(OpenSheet("Payroll.PaySheet.2008.OPF", half, employee).Sheet,
        { { "Wages", "2500" }, { "BorneAllowance", "12.25" }, { "SOCSO_Employee", "12.25" }, { "SOCSO_Employer", "42.85" } });

    // 25,000.00 - 2,500.00; 14.75 - 12.25 and 51.65 - 42.85.
    const int64_t monthEnd = ProcessMonthEnd(Day(2008, 1, 31), { employee });
    CheckTotals(OpenSheet("Payroll.PaySheet.2008.OPF", monthEnd, employee).Sheet,
        { { "Wages", "22500" }, { "BorneAllowance", "2.50" }, { "SOCSO_Employee", "2.50" }, { "SOCSO_Employer", "8.80" } });
}

} // namespace
