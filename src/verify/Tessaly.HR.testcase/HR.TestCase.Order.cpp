// The package's suites, in the order the runner shows them: the database
// suites of the employees and loans, the age and service suites, then the
// table of the code tables, one row for each table's suite.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace {

const char* const kHRSuites[] = {
    "TTestCase_OPF_HR_Employee",
    "TTestCase_OPF_HR_Loan_L01",
    "TTestCase_OPF_HR_Loan_L02",
    "TTestCase_OPF_HR_Employee_Code",
    "TTestCase_Age",
    "TTestCase_ServiceYear",
    "TTestCase_OPF_HR_CodeTable",
};

// The rows of the code tables' suite: the system's suite of each table.
const char* const kHRCodeTableSuites[] = {
    "TTestCase_OPF_HR_Branch",
    "TTestCase_OPF_HR_Department",
    "TTestCase_OPF_HR_Group",
    "TTestCase_OPF_HR_Category",
    "TTestCase_OPF_HR_Project",
    "TTestCase_OPF_HR_Job",
    "TTestCase_OPF_HR_Task",
    "TTestCase_OPF_HR_Race",
    "TTestCase_OPF_HR_History_Type",
};

TEST(HRTestCasePackage, TheSuitesRunInTheirOrder)
{
    QStringList expected;
    for (const char* name : kHRSuites)
        expected << QString::fromLatin1(name);
    QStringList codeTables;
    for (const char* name : kHRCodeTableSuites)
        codeTables << QStringLiteral("Test_Save/") + QString::fromLatin1(name);
    QStringList registered, codeTableRows;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        const QString name = QString::fromLatin1(suite.name());
        if (name == QLatin1String("HRTestCasePackage"))
            continue;
        registered << name;
        if (name == QLatin1String("TTestCase_OPF_HR_CodeTable"))
            for (int t = 0; t < suite.total_test_count(); ++t)
                codeTableRows << QString::fromLatin1(suite.GetTestInfo(t)->name());
    }
    EXPECT_EQ(registered, expected);
    EXPECT_EQ(codeTableRows, codeTables);
    EXPECT_EQ(std::size(kHRSuites) + std::size(kHRCodeTableSuites), 16u);
}

} // namespace
