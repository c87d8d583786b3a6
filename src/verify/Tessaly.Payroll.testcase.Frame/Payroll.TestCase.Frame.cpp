/*
 * Checks before the first test that the plug-in of each year a package names is present, and gives
 * the suites an exact money comparison and a shared table of cut-off days.
 */
#include "Payroll.TestCase.Frame.h"

#include "Exact.h"
#include "Package.h"
#include "Payroll.MY.Processor.AddOn.h"

const char* const VerificationTolerance = "0.00000011920928955";

TVerificationPackage::TVerificationPackage(const char* description, std::initializer_list<int> years)
    : FDescription(description)
    , FYears(years)
{
}

void TVerificationPackage::SetUp()
{
    // ASSERT_TRUE leaves SetUp at the first plug-in that is absent, so later years are not looked
    // at in that run.
    for (int year : FYears) {
        const QString name = TPayrollProcessorFactory::PackageName(year);
        ASSERT_TRUE(TPackage(name).IsPresent())
            << FDescription << ": the statute-year plug-in " << name.toStdString() << " is not in " << TPackage::PluginDirectory().toStdString();
    }
}

::testing::AssertionResult AmountNear(const char* expectedText, const char* actualText, Currency expected, Currency actual)
{
    static const Exact tolerance = Exact::Parse(QString::fromLatin1(VerificationTolerance));
    // A difference equal to the tolerance still passes, in either direction.
    if ((Exact(actual) - Exact(expected)).Abs() <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actualText << " is " << actual << ", not within " << VerificationTolerance << " of "
                                         << expectedText << " (" << expected << ")";
}

const std::vector<TCutOffDay>& CutOffDays()
{
    // Built on the first call and kept until the program ends: RegisterCases holds references to
    // the rows, not copies.
    static const std::vector<TCutOffDay> days = [] {
        std::vector<TCutOffDay> rows;
        for (int day = 1; day <= 31; ++day)
            rows.push_back({ "Test_CutOffDay_" + std::to_string(day), day });
        return rows;
    }();
    return days;
}
