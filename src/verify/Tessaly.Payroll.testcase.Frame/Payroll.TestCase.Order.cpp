/*
 * Sorts the suites GoogleTest has registered against a package's order, and reduces that order to
 * the suites already written.
 */
#include "Payroll.TestCase.Order.h"

#include <gtest/gtest.h>

TRegisteredSuites RegisteredSuites(const QStringList& order, const QStringList& apart)
{
    TRegisteredSuites found;
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        // Only the part after the last slash counts: "A/TTest_X" and "B/TTest_X" are both
        // "TTest_X".
        const QString name = QString::fromLatin1(suite.name()).section(u'/', -1);
        if (order.contains(name)) {
            if (found.Ordered.contains(name))
                found.Twice << name;
            found.Ordered << name;
            // A suite met twice adds its routines to the same list, after those of the first.
            QStringList& routines = found.Routines[name];
            for (int t = 0; t < suite.total_test_count(); ++t)
                routines << QString::fromLatin1(suite.GetTestInfo(t)->name());
        } else if (!apart.contains(name)) {
            found.Stray << name;
        }
    }
    return found;
}

QStringList WrittenSuites(const QStringList& order, const QStringList& notYetWritten)
{
    // EXPECT_TRUE does not stop the walk, so one call reports every unknown name.
    for (const QString& name : notYetWritten)
        EXPECT_TRUE(order.contains(name)) << name.toStdString() << " is not a suite of the order";
    QStringList written;
    for (const QString& name : order)
        if (!notYetWritten.contains(name))
            written << name;
    return written;
}
