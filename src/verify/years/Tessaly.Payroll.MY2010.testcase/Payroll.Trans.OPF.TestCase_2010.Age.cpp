// SOCSO of 2010 and EPF of 2011 as the employee turns 55: the twelve month
// ends of the year on wages of 5,000.00 for an employee under 55 all year,
// one who turns 55 on 8 September and one who is 55 from January. The
// statutory side changes from the month after the birthday's month; a
// fixed amount or an explicit percentage does not change at all.

#include "Payroll.Trans.OPF.TestCase_2009.h"

namespace {

TTestCompany& kAge2010Company [[maybe_unused]] = AddTestCompany();

enum class TAgeGroup { LessThan55, Turns55, GreaterThan55 };

// The employee and employer amounts of a month, as text.
struct TShares {
    const char* Employee;
    const char* Employer;
};

// The two amounts of January to September and of October to December.
struct TYearShares {
    TShares UntilSeptember, FromOctober;
};

// A case of a table: its name, the age group and the setting it runs with
// (the SOCSO type, or the number of the EPF rate case).
struct TAgeCase {
    const char* Name;
    TAgeGroup Group;
    int Setting;
};

class TAgeScenario_2010 : public TTestCase_PaySheet_2009 {
protected:
    // The date of birth of the group for a pay year: under 55 all year, 55
    // on 8 September, 55 or older from January.
    static TDateTime BirthOf(TAgeGroup group, int payYear)
    {
        switch (group) {
        case TAgeGroup::LessThan55:
            return Day(1982, 3, 10);
        case TAgeGroup::Turns55:
            return Day(payYear - 55, 9, 8);
        case TAgeGroup::GreaterThan55:
            break;
        }
        return Day(payYear - 56, 9, 8);
    }

    // The twelve month ends of the year, each compared with the employee
    // and employer amounts the getters read.
    void RunYear(int year, const TYearShares& expected, Currency (*employee)(IBO_PS&), Currency (*employer)(IBO_PS&))
    {
        for (int m = 1; m <= 12; ++m) {
            const TShares& e = m <= 9 ? expected.UntilSeptember : expected.FromOctober;
            const TOpenSheet s = OpenSheet("Payroll.PaySheet.2009.OPF", ProcessMonthEnd(LastDay(year, m), { FCode }), FCode);
            ASSERT_PRED_FORMAT2(AmountNear, Cur(e.Employee), employee(*s.Sheet)) << year << "-" << m << ", employee";
            ASSERT_PRED_FORMAT2(AmountNear, Cur(e.Employer), employer(*s.Sheet)) << year << "-" << m << ", employer";
        }
    }
};

// SOCSO of 2010 by the employee's SOCSO type: 0 pays nothing, 2 only the
// employer's share, 1 both shares until 55 and the employer's alone after.
class TTestCase_PaySheet_P29 : public TAgeScenario_2010 {
public:
    void Run(const TAgeCase& row) { Run(row.Group, row.Setting); }

protected:
    void SetDOB_SocsoType(TDateTime dob, int socsoType)
    {
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetDOB(dob);
            e.SetSOCSOType(socsoType);
            e.SetWages(Dec("5000"));
        });
    }
    void Run(TAgeGroup group, int socsoType)
    {
        static const TShares none { "0", "0" }, both { "14.75", "51.65" }, employerOnly { "0", "36.90" };
        // By age group, then by SOCSO type 0, 1, 2.
        static const TYearShares year[3][3] = {
            { { none, none }, { both, both }, { employerOnly, employerOnly } },
            { { none, none }, { both, employerOnly }, { employerOnly, employerOnly } },
            { { none, none }, { employerOnly, employerOnly }, { employerOnly, employerOnly } },
        };
        SetDOB_SocsoType(BirthOf(group, 2010), socsoType);
        RunYear(2010, year[int(group)][socsoType], [](IBO_PS& s) { return s.GetSOCSO_Employee(); }, [](IBO_PS& s) { return s.GetSOCSO_Employer(); });
    }
};

const TAgeCase kP29Cases[] = {
    { "Test_Age_LessThan55_SocsoType_0", TAgeGroup::LessThan55, 0 },
    { "Test_Age_LessThan55_SocsoType_1", TAgeGroup::LessThan55, 1 },
    { "Test_Age_LessThan55_SocsoType_2", TAgeGroup::LessThan55, 2 },
    { "Test_Age_55_SocsoType_0", TAgeGroup::Turns55, 0 },
    { "Test_Age_55_SocsoType_1", TAgeGroup::Turns55, 1 },
    { "Test_Age_55_SocsoType_2", TAgeGroup::Turns55, 2 },
    { "Test_Age_GreaterThan55_SocsoType_0", TAgeGroup::GreaterThan55, 0 },
    { "Test_Age_GreaterThan55_SocsoType_1", TAgeGroup::GreaterThan55, 1 },
    { "Test_Age_GreaterThan55_SocsoType_2", TAgeGroup::GreaterThan55, 2 },
};

const bool kP29CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P29>("TTestCase_PaySheet_P29", kP29Cases);

// EPF of 2011 by the contribution setting's rate texts: "A" is the
// statutory rate, halved from the month after the 55th birthday's month; a
// fixed amount ("400", "500") and a percentage ("11%", "12%") stay as they
// are.
class TTestCase_PaySheet_P35 : public TAgeScenario_2010 {
public:
    void Run(const TAgeCase& row) { Run(row.Group, row.Setting); }

protected:
    struct TRateCase {
        const char* EmployeeRate;
        const char* EmployerRate;
        TShares Under55, Over55;
    };
    // Case1 to Case5, in their order.
    static constexpr TRateCase kRateCases[] = {
        { "A", "A", { "550", "600" }, { "275", "300" } },
        { "A", "500", { "550", "500" }, { "275", "500" } },
        { "400", "A", { "400", "600" }, { "400", "300" } },
        { "400", "500", { "400", "500" }, { "400", "500" } },
        { "11%", "12%", { "550", "600" }, { "550", "600" } },
    };

    void SetDOB_EPFRate(TDateTime dob, const char* employeeRate, const char* employerRate)
    {
        QString contribution;
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetDOB(dob);
            e.SetWages(Dec("5000"));
            contribution = e.GetContrib();
        });
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto setting = IntfCast<IBO_PR_Contribution>(OpenByCode(binding, contribution));
        setting->SetEE_EPFRate(QString::fromLatin1(employeeRate));
        setting->SetER_EPFRate(QString::fromLatin1(employerRate));
        binding->Save();
    }
    void Run(TAgeGroup group, int caseNo)
    {
        const TRateCase& c = kRateCases[caseNo - 1];
        const TShares& before = group == TAgeGroup::GreaterThan55 ? c.Over55 : c.Under55;
        const TShares& after = group == TAgeGroup::LessThan55 ? c.Under55 : c.Over55;
        SetDOB_EPFRate(BirthOf(group, 2011), c.EmployeeRate, c.EmployerRate);
        RunYear(2011, { before, after }, [](IBO_PS& s) { return s.GetEPF_Employee(); }, [](IBO_PS& s) { return s.GetEPF_Employer(); });
    }
};

const TAgeCase kP35Cases[] = {
    { "Test_Age_LessThan55_EPFRate_Case1", TAgeGroup::LessThan55, 1 },
    { "Test_Age_LessThan55_EPFRate_Case2", TAgeGroup::LessThan55, 2 },
    { "Test_Age_LessThan55_EPFRate_Case3", TAgeGroup::LessThan55, 3 },
    { "Test_Age_LessThan55_EPFRate_Case4", TAgeGroup::LessThan55, 4 },
    { "Test_Age_LessThan55_EPFRate_Case5", TAgeGroup::LessThan55, 5 },
    { "Test_Age_55_EPFRate_Case1", TAgeGroup::Turns55, 1 },
    { "Test_Age_55_EPFRate_Case2", TAgeGroup::Turns55, 2 },
    { "Test_Age_55_EPFRate_Case3", TAgeGroup::Turns55, 3 },
    { "Test_Age_55_EPFRate_Case4", TAgeGroup::Turns55, 4 },
    { "Test_Age_55_EPFRate_Case5", TAgeGroup::Turns55, 5 },
    { "Test_Age_GreaterThan55_EPFRate_Case1", TAgeGroup::GreaterThan55, 1 },
    { "Test_Age_GreaterThan55_EPFRate_Case2", TAgeGroup::GreaterThan55, 2 },
    { "Test_Age_GreaterThan55_EPFRate_Case3", TAgeGroup::GreaterThan55, 3 },
    { "Test_Age_GreaterThan55_EPFRate_Case4", TAgeGroup::GreaterThan55, 4 },
    { "Test_Age_GreaterThan55_EPFRate_Case5", TAgeGroup::GreaterThan55, 5 },
};

const bool kP35CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P35>("TTestCase_PaySheet_P35", kP35Cases);

} // namespace
