// The package's database suites, in the order the runner shows them: the
// monthly tax deduction, the four pay sheets of January to March (the
// exempt allowance once for a resident and once for a non-resident), then
// SOCSO and EPF by age. The calculator suites of the year run beside them,
// outside that order.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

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

template <size_t N>
QStringList Names2010(const char* const (&names)[N])
{
    QStringList out;
    for (const char* name : names)
        if (name)
            out << QString::fromLatin1(name);
    return out;
}

[[maybe_unused]] const bool kWallTime2010 = ReportWallTime("Tessaly.Payroll.MY2010.testcase");

class TTestCase_PackageOrder_2010 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2010, TheDatabaseSuitesRunInTheirOrder)
{
    const QStringList apart = Names2010(kSuitesApart2010), missing = Names2010(kNotYetWritten2010);
    QStringList order = Names2010(kDatabaseSuites2010);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 8);
    for (const QString& name : missing) {
        EXPECT_TRUE(order.contains(name)) << name.toStdString() << " is not a suite of the order";
        order.removeAll(name);
    }

    QStringList registered, ordered, stray;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        // A table of cases is registered under its instantiation.
        const QString name = QString::fromLatin1(unit.GetTestSuite(i)->name()).section(u'/', -1);
        EXPECT_FALSE(registered.contains(name)) << name.toStdString() << " is registered twice";
        registered << name;
        if (order.contains(name))
            ordered << name;
        else if (!apart.contains(name))
            stray << name;
    }
    EXPECT_EQ(ordered, order);
    EXPECT_EQ(stray, QStringList()) << "suites in neither the order nor the list apart";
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
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (const auto& [suite, routines] : suites) {
        if (Names2010(kNotYetWritten2010).contains(QString::fromLatin1(suite)))
            continue;
        QStringList found;
        for (int i = 0; i < unit.total_test_suite_count(); ++i) {
            const ::testing::TestSuite& s = *unit.GetTestSuite(i);
            if (QLatin1String(s.name()) != QLatin1String(suite))
                continue;
            for (int t = 0; t < s.total_test_count(); ++t)
                found << QString::fromLatin1(s.GetTestInfo(t)->name());
        }
        EXPECT_EQ(found, routines) << suite;
    }
}

} // namespace
