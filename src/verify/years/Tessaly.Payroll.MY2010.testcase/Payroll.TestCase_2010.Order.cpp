// The package's database suites, in the order the runner shows them: the
// monthly tax deduction, the four pay sheets of January to March (the
// exempt allowance once for a resident and once for a non-resident), then
// SOCSO and EPF by age. The calculator suites of the year run beside them,
// outside that order.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

// Every database suite of the package's order, one a line.
const char* const kDatabaseSuites2010[] = {
    "TTestCase_STD_2010",
    "TTestCase_PaySheet_P23",
    "TTestCase_PaySheet_P24",
    "TTestCase_PaySheet_P25",
    "TTestCase_PaySheet_P28_Resident",
    "TTestCase_PaySheet_P28_Non_Resident",
    "TTestCase_PaySheet_P29",
    "TTestCase_PaySheet_P35",
};

// Suites of the order that are not built yet; each leaves this list when it
// lands.
const char* const kNotYetWritten2010[] = {
    nullptr,
};

// The calculator suites of the year, and the package's check of its order.
const char* const kSuitesApart2010[] = {
    "TTaxItems_Deduction_2010_TestCase",
    "TTest_PCBCalculator_2010",
    "TTestCase_PackageOrder_2010",
};

[[maybe_unused]] const bool kWallTime2010 = ReportWallTime("Tessaly.Payroll.MY2010.testcase");

class TTestCase_PackageOrder_2010 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2010, TheDatabaseSuitesRunInTheirOrder)
{
    const QStringList apart = SuiteNames(kSuitesApart2010), order = SuiteNames(kDatabaseSuites2010);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 8);

    const TRegisteredSuites found = RegisteredSuites(order, apart);
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2010)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
}

// The routines of each suite, in their order: the worked examples of the
// monthly tax deduction, the resident and non-resident runs of the same
// allowance, and the age groups and cases of SOCSO and EPF.
TEST_F(TTestCase_PackageOrder_2010, EachSuiteHoldsItsRoutinesInOrder)
{
    QStringList under55, turns55, over55;
    for (int i = 1; i <= 5; ++i) {
        under55 << QStringLiteral("Test_Age_LessThan55_EPFRate_Case%1").arg(i);
        turns55 << QStringLiteral("Test_Age_55_EPFRate_Case%1").arg(i);
        over55 << QStringLiteral("Test_Age_GreaterThan55_EPFRate_Case%1").arg(i);
    }
    const std::pair<const char*, QStringList> suites[] = {
        { "TTestCase_STD_2010",
            { "Test_Case_Computerized_Example1", "Test_Case_Computerized_Question1", "Test_Case_Computerized_Question2",
                "Test_Case_Computerized_Question3", "Test_Case_Computerized_Question4", "Test_Case_Computerized_Question5",
                "Test_Case_Computerized_Question6", "Test_Case_Computerized_Question7" } },
        { "TTestCase_PaySheet_P23", { "Test_BU_00814" } },
        { "TTestCase_PaySheet_P24", { "Test_BU_00820" } },
        { "TTestCase_PaySheet_P25", { "Test_BU_00837" } },
        { "TTestCase_PaySheet_P28_Resident", { "Test_BU_01078" } },
        { "TTestCase_PaySheet_P28_Non_Resident", { "Test_BU_01078" } },
        { "TTestCase_PaySheet_P29",
            { "Test_Age_LessThan55_SocsoType_0", "Test_Age_LessThan55_SocsoType_1", "Test_Age_LessThan55_SocsoType_2",
                "Test_Age_55_SocsoType_0", "Test_Age_55_SocsoType_1", "Test_Age_55_SocsoType_2", "Test_Age_GreaterThan55_SocsoType_0",
                "Test_Age_GreaterThan55_SocsoType_1", "Test_Age_GreaterThan55_SocsoType_2" } },
        { "TTestCase_PaySheet_P35", under55 + turns55 + over55 },
    };
    const QStringList missing = SuiteNames(kNotYetWritten2010);
    const TRegisteredSuites found = RegisteredSuites(SuiteNames(kDatabaseSuites2010), QStringList());
    for (const auto& [suite, routines] : suites) {
        const QString name = QString::fromLatin1(suite);
        if (!missing.contains(name)) {
            EXPECT_EQ(found.Routines.value(name), routines) << suite;
        }
    }
}

} // namespace
