// The statutory EPF rates by age on wages of 5,000.00, and their change when
// the pay sheet's allowance is raised to 1,000.00 and put back to nothing.

#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

TTestCompany& kP44Company [[maybe_unused]] = AddTestCompany();

// The EPF of a sheet: the two amounts and the two rates.
struct TEPF44 {
    const char* Employee;
    const char* Employer;
    const char* EmployeeRate;
    const char* EmployerRate;
};

// A case: the date of birth, the sheet's EPF as run and with the allowance
// raised.
struct TP44Case {
    const char* Name;
    TCaseDay DOB;
    TEPF44 Run, Raised;
};

class TTestCase_PaySheet_P44 : public TTestCase_PaySheet2012Steps {
public:
    void Run(const TP44Case& row) { AgeScenario(row); }

protected:
    void SetUp() override
    {
        TTestCase_PaySheet2012Steps::SetUp();
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(binding->Append());
        FContrib = TUniqueID_Provider::New(20);
        contribution->SetCode(FContrib);
        contribution->SetDescription(FContrib);
        contribution->SetBO_PA(true);
        binding->Save();
        auto employee = NewBinding(QStringLiteral("HR.Employee.OPF"));
        OpenByCode(employee, FCode)->SetValues(QStringLiteral("Contrib"), TValueString::New(FContrib));
        employee->Save();
    }
    void TearDown() override
    {
        TTestCase_PaySheet2012Steps::TearDown();
        DeleteByCode("HR.Employee.OPF", FCode);
        DeleteByCode("Payroll.Contribution.OPF", FContrib);
    }

    void SetDOB_EPFRate(TDateTime dob, const QString& employeeRate, const QString& employerRate)
    {
        ChangeOwnEmployee([&](IBO_HR_EMP& e) {
            e.SetDOB(dob);
            e.SetWages(TBcd(5000));
        });
        ChangeContribution(FContrib, [&](IBO_PR_Contribution& c) {
            c.SetEE_EPFRate(employeeRate);
            c.SetER_EPFRate(employerRate);
        });
    }

    ::testing::AssertionResult CheckResult(int64_t prKey, const TEPF44& e) const
    {
        const TOpenSheet s = Sheet2012(prKey);
        return Compare(s, e);
    }
    static ::testing::AssertionResult Compare(const TOpenSheet& s, const TEPF44& e)
    {
        const IBO_PSD_InfoPtr info = InfoOf(s);
        const std::pair<Currency, Currency> amounts[] = { { Cur(e.Employee), s.Sheet->GetEPF_Employee() },
            { Cur(e.Employer), s.Sheet->GetEPF_Employer() } };
        for (const auto& [expected, actual] : amounts)
            if (!AmountNear("expected", "EPF", expected, actual))
                return AmountNear("expected", "EPF", expected, actual);
        if (info->GetEE_EPFRate() != QLatin1String(e.EmployeeRate) || info->GetER_EPFRate() != QLatin1String(e.EmployerRate))
            return ::testing::AssertionFailure() << "rates " << info->GetEE_EPFRate().toStdString() << " and "
                                                 << info->GetER_EPFRate().toStdString() << ", expected " << e.EmployeeRate << " and "
                                                 << e.EmployerRate;
        return ::testing::AssertionSuccess();
    }

    // A month-end run of January 2012 at the age of the date of birth, then
    // the allowance raised to 1,000.00 and saved, then put back and saved.
    void AgeScenario(const TP44Case& c)
    {
        const TEPF44 &run = c.Run, &raised = c.Raised;
        SetDOB_EPFRate(Day(c.DOB), QStringLiteral("A"), QStringLiteral("A"));
        const int64_t key = MonthEnd2012(1);
        ASSERT_TRUE(CheckResult(key, run));
        const TOpenSheet s = Sheet2012(key);
        s.Sheet->SetAllowance(Cur("1000"));
        s.Binding->Save();
        ASSERT_TRUE(CheckResult(key, raised)) << "allowance 1,000.00";
        s.Sheet->SetAllowance(Currency());
        s.Binding->Save();
        ASSERT_TRUE(CheckResult(key, run)) << "allowance back to nothing";
    }

    QString FContrib;
};

const TP44Case kP44Cases[] = {
    // 5,000.00 is still the lower band of the employer (13 %).
    { "Test_Age_LessThan55_EPFRate", { 1982, 3, 10 }, { "550", "650", "11%", "13%" }, { "660", "720", "11%", "12%" } },
    // Turned 55 in December 2011: January already pays the rates of 55.
    { "Test_Age_55_EPFRate", { 1956, 12, 12 }, { "275", "325", "5.5%", "6.5%" }, { "330", "360", "5.5%", "6%" } },
    { "Test_Age_GreaterThan55_EPFRate", { 1955, 12, 12 }, { "275", "325", "5.5%", "6.5%" }, { "330", "360", "5.5%", "6%" } },
};

const bool kP44CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P44>("TTestCase_PaySheet_P44", kP44Cases);

} // namespace
