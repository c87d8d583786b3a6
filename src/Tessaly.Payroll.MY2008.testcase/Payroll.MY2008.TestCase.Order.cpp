// The package's pay-sheet suites, in the order the runner shows them. The
// calculator suites without a database run as well, apart from that order;
// so do the checks of the package's own comparison run and this order.

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

#include "Payroll.Trans.TestCase.h"

namespace {

// Every pay-sheet suite of the package, one a line.
const char* const kPaySheet2008Suites[] = {
    "TTestCase_PaySheet_2008",
    "TTestCase_PaySheet_P01_2008",
    "TTestCase_PaySheet_P02_2008",
    "TTestCase_PaySheet_P03_2008",
    "TTestCase_PaySheet_P05_2008",
    "TTestCase_PaySheet_P06_2008",
    "TTestCase_PaySheet_P07_2008",
    "TTestCase_PaySheet_P08_2008",
    "TTestCase_PaySheet_P09_2008",
    "TTestCase_PaySheet_P10_2008",
    "TTestCase_PaySheet_P11_2008",
    "TTestCase_PaySheet_P12_2008",
    "TTestCase_PaySheet_P13_2008",
    "TTestCase_PaySheet_P14_2008",
    "TTestCase_PaySheet_P16_2008",
    "TTestCase_Round_NetPay_2008",
    "TTestCase_Process_Advance_01_2008",
    "TTestCase_Process_Pending_Override_02_2008",
};

// Suites of the order that this program does not hold yet, one a line; a
// suite that lands takes its line out.
const std::vector<const char*> kNotYetWritten = {};

// The calculator suites, without a database (a table of worked examples by
// the name after its instantiation's).
const char* const kCalculatorSuites[] = {
    "TTestCaseSocsoCalculator_NoCategory",
    "TTest_PCBCategory",
    "TTest_PCBCalculator",
    "TTest_BonusPCBCalculator",
    "TTest_TIterator_HasContrib_PCB_Normal",
    "TTest_TIterator_AllowanceCode",
    "TTest_TIterator_DeductionCode",
    "TTest_TIterator_SumSignValue_Allowance",
    "TTest_TIterator_SumSignValue_Deduction",
    "TTest_TIterator_SumSignValue_GUID",
    "TTest_EPFCalculator",
    "TTestCase_EPFCalculator_Balance",
    "TSoscoCalculatorParent",
    "TTest_TIterator_HasContrib_EPF_Normal",
    "TTest_TIterator_HasContrib_EPF_Bonus",
    "TTest_TIterator_HasContrib_EPF_Director",
    "TTest_TIterator_HasContribSOCSO",
    "TTest_CalcMonthlySalary",
    "TTest_MY_EPF",
    "TTest_MY_EPF_GetContribEPFAmount",
    "TTest_MY_SOCSO",
    "TTest_MY_PCB",
};

// The package's checks of its own frame.
const char* const kFrameSuites2008[] = {
    "TTestCase_PaySheet_CompareRun",
    "TTestCase_PackageOrder_2008",
};

QStringList Names2008(const std::vector<const char*>& names)
{
    QStringList out;
    for (const char* name : names)
        out << QString::fromLatin1(name);
    return out;
}

template <size_t N>
QStringList Names2008(const char* const (&names)[N])
{
    return Names2008(std::vector<const char*>(std::begin(names), std::end(names)));
}

[[maybe_unused]] const bool kWallTime2008 = ReportWallTime("Tessaly.Payroll.MY2008.testcase");

class TTestCase_PackageOrder_2008 : public ::testing::Test {};

TEST_F(TTestCase_PackageOrder_2008, TheSuitesRunInTheirOrder)
{
    const QStringList all = Names2008(kPaySheet2008Suites), missing = Names2008(kNotYetWritten);
    const QStringList calculators = Names2008(kCalculatorSuites), frame = Names2008(kFrameSuites2008);
    ASSERT_EQ(all.size(), 18);
    ASSERT_EQ(QSet<QString>(all.begin(), all.end()).size(), 18);
    QStringList order;
    for (const QString& name : all)
        if (!missing.contains(name))
            order << name;
    for (const QString& name : missing)
        EXPECT_TRUE(all.contains(name)) << name.toStdString() << " is not a suite of the order";

    QStringList ordered, stray;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const QString name = QString::fromLatin1(unit.GetTestSuite(i)->name()).section(u'/', -1);
        if (all.contains(name)) {
            EXPECT_FALSE(ordered.contains(name)) << name.toStdString() << " is registered twice";
            EXPECT_FALSE(missing.contains(name)) << name.toStdString() << " is written: take it out of kNotYetWritten";
            ordered << name;
        } else if (!calculators.contains(name) && !frame.contains(name)) {
            stray << name;
        }
    }
    EXPECT_EQ(ordered.join(u' ').toStdString(), order.join(u' ').toStdString());
    EXPECT_EQ(stray, QStringList()) << "suites in neither the order nor the lists apart";
}

} // namespace
