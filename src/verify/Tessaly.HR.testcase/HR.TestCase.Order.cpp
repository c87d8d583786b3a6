// The package's suites, in the order the runner shows them: the database
// suites of the HR records first, then the age and service suites.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace {

const char* const kHRSuites[] = {
    "TTestCase_OPF_HR_Branch",
    "TTestCase_OPF_HR_Department",
    "TTestCase_OPF_HR_Group",
    "TTestCase_OPF_HR_Category",
    "TTestCase_OPF_HR_Project",
    "TTestCase_OPF_HR_Job",
    "TTestCase_OPF_HR_Task",
    "TTestCase_OPF_HR_Race",
    "TTestCase_OPF_HR_Employee",
    "TTestCase_OPF_HR_History_Type",
    "TTestCase_OPF_HR_Loan_L01",
    "TTestCase_OPF_HR_Loan_L02",
    "TTestCase_OPF_HR_Employee_Code",
    "TTestCase_Age",
    "TTestCase_ServiceYear",
};

TEST(HRTestCasePackage, TheSuitesRunInTheirOrder)
{
    QStringList expected;
    for (const char* name : kHRSuites)
        expected << QString::fromLatin1(name);
    QStringList registered;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const QString name = QString::fromLatin1(unit.GetTestSuite(i)->name());
        if (name != QLatin1String("HRTestCasePackage"))
            registered << name;
    }
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(std::size(kHRSuites), 15u);
}

} // namespace
