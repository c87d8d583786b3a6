// The package's database suites, in the order the runner shows them, each
// with its check routines in the order of publication. The abstract bases
// (the cut-off-day and upper-age families) are not suites. The child-relief
// calculator of the year runs beside them, outside that order (a table of
// worked examples registers after every other suite).

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include "Payroll.TestCase.Order.h"
#include "Payroll.Trans.TestCase.h"

namespace {

struct TSuite2013 {
    const char* Name;
    QStringList Routines;
};

const QStringList kCutOffRoutines2013 = { "Test_Final", "Test_AdHoc_Final", "Test_Freq_Freq_Final", "Test_AdHoc_Freq_Freq_Final",
    "Test_Freq_AdHoc_Freq_Final", "Test_Freq_Freq_AdHoc_Final" };
const QStringList kAgeRoutines2013 = { "Test_Final", "Test_Freq_Final", "Test_AdHoc_Final" };

const TSuite2013 kDatabaseSuites2013[] = {
    { "TTestCase_MTD_2013", { "TestCase_Computerized_Example1" } },
    { "TTestCase_PaySheet_P54", { "Test_FixedPayrollItem_DateFromTo_Case1" } },
    { "TTestCase_PaySheet_P55", { "Test_Bug_2321_Age55", "Test_Bug_2321_Age60" } },
    { "TTestCase_PaySheet_P56", { "Test_TaxCode_Empty", "Test_TC_1000", "Test_TC_1500", "Test_TC_2000", "Test_TC_2500", "Test_TC_3000", "Test_TC_3500" } },
    { "TTestCase_PaySheet_P57", { "Test_Bug_2316_AdHoc_Final", "Test_Bug_2316_Final" } },
    { "TTestCase_PaySheet_P58", { "Test_Bug_2332" } },
    { "TTestCase_PaySheet_P59", { "Test_AdHoc_PCB_Additional_Zakat_Case1", "Test_AdHoc_PCB_Additional_Zakat_Case2" } },
    { "TTestCase_PaySheet_P60",
        { "Test_AdvanceDeduct_Case1", "Test_AdvanceDeduct_Case2", "Test_AdvanceDeduct_Case3", "Test_AdvanceDeduct_Case4", "Test_AdvanceDeduct_Case5",
            "Test_AdvanceDeduct_Case6", "Test_AdvanceDeduct_Case7", "Test_AdvanceDeduct_Case8", "Test_AdvanceDeduct_Case9", "Test_AdvanceDeduct_Case10",
            "Test_AdvanceDeduct_Case11", "Test_AdvanceDeduct_Case12" } },
    { "TTestCase_PaySheet_P61", { "Test_AdvanceDeduct" } },
    { "TTestCase_PaySheet_P62",
        { "Test_Remuneration_EPF_LessThan5000_Age55", "Test_Remuneration_EPF_LessThan5000_Age60", "Test_Remuneration_EPF_LessThan5000_Age75",
            "Test_Remuneration_EPF_Equals5000_Age55", "Test_Remuneration_EPF_Equals5000_Age60", "Test_Remuneration_EPF_Equals5000_Age75",
            "Test_Remuneration_EPF_GreaterThan5000_Age55", "Test_Remuneration_EPF_GreaterThan5000_Age60",
            "Test_Remuneration_EPF_GreaterThan5000_Age75" } },
    { "TTestCase_PaySheet_P63", { "Test_Bug_2481" } },
    { "TTestCase_PaySheet_P64", { "Test_Bug_2486" } },
    { "TTestCase_CutOffDay_1", kCutOffRoutines2013 },
    { "TTestCase_CutOffDay_2", kCutOffRoutines2013 },
    { "TTestCase_PaySheet_P66", { "Test_PCB_Additional_Null" } },
    { "TTestCase_Employee_Age75", kAgeRoutines2013 },
    { "TTestCase_Employee_Age76", kAgeRoutines2013 },
    { "TTestCase_Employee_Age80", kAgeRoutines2013 },
    { "TTestCase_Pending_UL", { "Test_Bug_2644" } },
    { "TTestCase_PaySheet_UL", { "Test_Bug_2644" } },
    { "TTestCase_PaySheet_P67", { "Test_Feature_2669" } },
};

// Suites written but left out of the build until they pass, by name; the
// order keeps their place.
const char* const kNotYetWritten2013[] = { "" };

// The calculator suite of the year, and the package's check of its order.
const char* const kSuitesApart2013[] = {
    "TTestCase_TaxDeductChild_Calculator_2013",
    "TTestCase_PackageOrder_2013",
};

[[maybe_unused]] const bool kWallTime2013 = ReportWallTime("Tessaly.Payroll.MY2013.testcase");

class TTestCase_PackageOrder_2013 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2013, TheDatabaseSuitesRunInTheirOrder)
{
    QStringList order;
    for (const TSuite2013& s : kDatabaseSuites2013)
        order << QString::fromLatin1(s.Name);
    ASSERT_EQ(QSet<QString>(order.begin(), order.end()).size(), 21);

    const TRegisteredSuites found = RegisteredSuites(order, SuiteNames(kSuitesApart2013));
    EXPECT_EQ(found.Twice, QStringList()) << "suites registered twice";
    EXPECT_EQ(found.Ordered, WrittenSuites(order, SuiteNames(kNotYetWritten2013)));
    EXPECT_EQ(found.Stray, QStringList()) << "suites in neither the order nor the list apart";
    for (const TSuite2013& s : kDatabaseSuites2013)
        if (found.Routines.contains(QString::fromLatin1(s.Name))) {
            EXPECT_EQ(found.Routines.value(QString::fromLatin1(s.Name)), s.Routines) << s.Name;
        }
}

} // namespace
