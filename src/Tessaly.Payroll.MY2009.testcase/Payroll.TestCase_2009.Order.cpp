// The package's database suites, in the order the runner shows them: the
// monthly tax deduction, the four advance-pay families, then the three pay
// sheets. The calculator suites of the year run beside them, outside that
// order (the tables of worked examples register after every other suite).

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.Trans.TestCase.h"

namespace {

// Every database suite of the package's order, one a line.
const char* const kDatabaseSuites[] = {
    "TTestCase_STD_2009",
    "TTestCase_Pending_Advance_Pay01",
    "TTestCase_Pending_Advance_Pay02",
    "TTestCase_Pending_Advance_Pay03",
    "TTestCase_Pending_Advance_Pay04",
    "TTestCase_PaySheet_P20",
    "TTestCase_PaySheet_P21",
    "TTestCase_PaySheet_P22",
};

// The calculator suites of the year, and the package's check of its order.
const char* const kSuitesApart[] = {
    "TTest_PCBCalculator_2009",
    "TTest_STDComputerised_2009",
    "TTestCase_MY_Payroll_2009",
    "TTest_STDSchedule_2009",
    "TTest_STDCalculator_NonResident_2009",
    "TTaxItems_Allowance_2009_TestCase",
    "TTaxItems_Deduction_2009_TestCase",
    "TTestCase_MY_Payroll_Logic_2009",
    "TTest_TIterator_HasContrib_SameYear_PCB_Additional",
    "TTestCase_PackageOrder_2009",
};

template <size_t N>
QStringList Names(const char* const (&names)[N])
{
    QStringList out;
    for (const char* name : names)
        out << QString::fromLatin1(name);
    return out;
}

[[maybe_unused]] const bool kWallTime = ReportWallTime("Tessaly.Payroll.MY2009.testcase");

class TTestCase_PackageOrder_2009 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2009, TheDatabaseSuitesRunInTheirOrder)
{
    const QStringList order = Names(kDatabaseSuites), apart = Names(kSuitesApart);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 8);

    QStringList registered, ordered, stray;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        // A table of worked examples is registered under its instantiation.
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

} // namespace
