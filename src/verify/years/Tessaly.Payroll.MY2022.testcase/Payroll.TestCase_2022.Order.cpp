// The package's suites, in the order the runner shows them, each with its
// check routines in the order of publication.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2022 {
    const char* Name;
    QStringList Routines;
};

const TSuite2022 kDatabaseSuites2022[] = {
    { "TTestCase_MTD_2022", { "Test_Computerised_Example1", "Test_Q1", "Test_Q2", "Test_Q3", "Test_Q4", "Test_Q5", "Test_Q6", "Test_Q7" } },
    { "TTestCase_Bug_5593", { "Test_KnowledgeWorker", "Test_ReturnExpertProgram" } },
    { "TTestCase_Bug_5626", { "TestCase1" } },
    { "TTestCase_Bug_5661", { "TestCase1" } },
    { "TTestCase_Bug_5699", { "TestCase1" } },
    { "TTestCase_Bug_5713", { "TestCase1", "TestCase2" } },
};

// Suites written but left out of the build until they pass, by name; the
// order keeps their place.
const char* const kNotYetWritten2022[] = { "" };

const char* const kSuitesApart2022[] = { "TTestCase_PackageOrder_2022" };

[[maybe_unused]] const bool kWallTime2022 = ReportWallTime("Tessaly.Payroll.MY2022.testcase");

class TTestCase_PackageOrder_2022 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2022, TheDatabaseSuitesRunInTheirOrder)
{
    QStringList order;
    for (const TSuite2022& s : kDatabaseSuites2022)
        order << QString::fromLatin1(s.Name);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 6);

    const TRegisteredSuites found = RegisteredSuites(order, SuiteNames(kSuitesApart2022));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2022)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
    for (const TSuite2022& s : kDatabaseSuites2022) {
        if (found.Routines.contains(QString::fromLatin1(s.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(s.Name)), s.Routines) << s.Name;
        }
    }
}

} // namespace
