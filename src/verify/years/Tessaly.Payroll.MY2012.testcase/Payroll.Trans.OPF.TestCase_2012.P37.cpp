// The employer EPF rate of the contribution setting applied to January 2012
// wages just below, at and above 5,000.00: a rate set by hand is applied as
// it stands, the automatic rate ("A") is 13 % up to 5,000.00 of wages and
// 12 % above, and the sheet shows the rate applied, never "A".

#include "Payroll.Trans.OPF.TestCase_2012.h"

namespace {

TTestCompany& kP37Company [[maybe_unused]] = AddTestCompany();

struct TP37Case {
    const char* Name;
    const char* Wages;
    const char* RateSet;
    const char* EmployerEPF;
    const char* RateShown;
};

const TP37Case kP37Cases[] = {
    { "Test_Remuneration_EPF_LessThan5000_ER_EPFRate_10Percent", "4999.99", "10%", "500.00", "10%" },
    { "Test_Remuneration_EPF_LessThan5000_ER_EPFRate_12Percent", "4999.99", "12%", "600.00", "12%" },
    { "Test_Remuneration_EPF_LessThan5000_ER_EPFRate_13Percent", "4999.99", "13%", "650.00", "13%" },
    { "Test_Remuneration_EPF_LessThan5000_ER_EPFRate_14Percent", "4999.99", "14%", "700.00", "14%" },
    { "Test_Remuneration_EPF_LessThan5000_ER_EPFRate_20Percent", "4999.99", "20%", "1000.00", "20%" },
    { "Test_Remuneration_EPF_LessThan5000_ER_EPFRate_Auto", "4999.99", "A", "650.00", "13%" },
    { "Test_Remuneration_EPF_Equals5000_ER_EPFRate_10Percent", "5000.00", "10%", "500.00", "10%" },
    { "Test_Remuneration_EPF_Equals5000_ER_EPFRate_12Percent", "5000.00", "12%", "600.00", "12%" },
    { "Test_Remuneration_EPF_Equals5000_ER_EPFRate_13Percent", "5000.00", "13%", "650.00", "13%" },
    { "Test_Remuneration_EPF_Equals5000_ER_EPFRate_14Percent", "5000.00", "14%", "700.00", "14%" },
    { "Test_Remuneration_EPF_Equals5000_ER_EPFRate_20Percent", "5000.00", "20%", "1000.00", "20%" },
    { "Test_Remuneration_EPF_Equals5000_ER_EPFRate_Auto", "5000.00", "A", "650.00", "13%" },
    { "Test_Remuneration_EPF_GreaterThan5000_ER_EPFRate_10Percent", "9999.99", "10%", "1000.00", "10%" },
    { "Test_Remuneration_EPF_GreaterThan5000_ER_EPFRate_12Percent", "9999.99", "12%", "1200.00", "12%" },
    { "Test_Remuneration_EPF_GreaterThan5000_ER_EPFRate_13Percent", "9999.99", "13%", "1300.00", "13%" },
    { "Test_Remuneration_EPF_GreaterThan5000_ER_EPFRate_14Percent", "9999.99", "14%", "1400.00", "14%" },
    { "Test_Remuneration_EPF_GreaterThan5000_ER_EPFRate_20Percent", "9999.99", "20%", "2000.00", "20%" },
    { "Test_Remuneration_EPF_GreaterThan5000_ER_EPFRate_Auto", "9999.99", "A", "1200.00", "12%" },
};

class TTestCase_PaySheet_P37 : public TTestCase_PaySheet_2012 {
public:
    void Run(const TP37Case& row);
};

// The wages and rate of the row go into the employee and its setting, then
// the month-end run of January 2012 is compared.
void TTestCase_PaySheet_P37::Run(const TP37Case& row)
{
    QString contribution;
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec(row.Wages));
        contribution = e.GetContrib();
    });
    ChangeContribution2012(contribution, [&](IBO_PR_Contribution& c) { c.SetER_EPFRate(QString::fromLatin1(row.RateSet)); });
    const TOpenSheet s = Sheet2012(ProcessMonthEnd(Jan2012(31), { FCode }));
    EXPECT_TRUE(EmployerEPFIs(s, Cur(row.EmployerEPF), row.RateShown));
}

const bool kP37CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P37>("TTestCase_PaySheet_P37", kP37Cases);

} // namespace
