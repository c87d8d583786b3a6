// The statute-year loader when no year plug-in is present. A program of its
// own, so that no year plug-in has been loaded before.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "Package.h"
#include "Payroll.Processor.AddOn.h"

namespace {

const TStatuteYearPlugins TestYears(QStringLiteral("Tessaly.Payroll.TestYear%d.bpl"), 2008, 2024);

TEST(YearLoader, NoPluginPresentAnswersNothing)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    TPackage::SetPluginDirectory(empty.path());
    for (int year : { 2007, 2008, 2016, 2030 }) {
        SCOPED_TRACE(year);
        EXPECT_EQ(TestYears.New(year), nullptr);
    }
    EXPECT_TRUE(TPackage::LoadedPackages().isEmpty());
}

} // namespace
