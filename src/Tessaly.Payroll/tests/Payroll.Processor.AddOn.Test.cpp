// The statute-year loader's walk over stand-in year plug-ins. The folder holds
// plug-ins for 2008, 2015 and 2024, one for 2010 without the entry "New", and
// one for 2012 that is present but fails to load. (A folder without any year
// plug-in is tried by a test program of its own: modules once loaded stay
// loaded for the whole process.)

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "Package.h"
#include "Payroll.Processor.AddOn.h"
#include "yearplugins/YearPlugin.Intf.h"

namespace {

class YearLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { TPackage::SetPluginDirectory(QStringLiteral(TESSALY_TEST_YEAR_PLUGIN_DIR)); }
};

TEST_F(YearLoaderTest, WalksDownToTheNearestPresentYear)
{
    const struct {
        int asked, served;
    } cases[] = {
        { 2007, 2008 }, // before the first statute year: the 2008 rules
        { 1999, 2008 },
        { 2008, 2008 },
        { 2009, 2008 },
        { 2015, 2015 },
        { 2016, 2015 }, // 2016 is absent
        { 2023, 2015 },
        { 2024, 2024 },
        { 2030, 2024 }, // after the newest plug-in
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        auto factory = Supports<ITestYearFactory>(TPayrollProcessorFactory::New(c.asked));
        ASSERT_TRUE(factory);
        EXPECT_EQ(factory->PluginYear(), c.served);
        // The plug-in receives the year asked for, not its own.
        EXPECT_EQ(factory->RequestedYear(), c.asked);
    }
    EXPECT_EQ(TPackage::LoadCount(TPayrollProcessorFactory::PackageName(2024)), 1);
}

TEST_F(YearLoaderTest, FactoryKeepsItsPluginLoaded)
{
    auto factory = Supports<IPackageControlled>(TPayrollProcessorFactory::New(2016));
    ASSERT_TRUE(factory);
    ASSERT_TRUE(factory->GetPackageController());
    EXPECT_EQ(factory->GetPackageController()->PackageFileName(), QStringLiteral("Tessaly.Payroll.Processor.MY2015.so"));
}

TEST_F(YearLoaderTest, LoadedYearNeedsNoLookIntoTheFolder)
{
    ASSERT_TRUE(TPayrollProcessorFactory::New(2015));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    TPackage::SetPluginDirectory(elsewhere.path());
    auto factory = Supports<ITestYearFactory>(TPayrollProcessorFactory::New(2016));
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->PluginYear(), 2015);
    EXPECT_EQ(TPackage::LoadCount(TPayrollProcessorFactory::PackageName(2015)), 1);
}

TEST_F(YearLoaderTest, PluginWithoutEntryAnswersNothing)
{
    // 2011 is absent, the 2010 plug-in loads but has no "New".
    EXPECT_EQ(TPayrollProcessorFactory::New(2011), nullptr);
    EXPECT_EQ(TPayrollProcessorFactory::New(2010), nullptr);
    EXPECT_TRUE(TPackage(TPayrollProcessorFactory::PackageName(2010)).IsLoaded());
}

TEST_F(YearLoaderTest, PresentPluginThatFailsToLoadIsAnError)
{
    // 2013 and 2014 are absent; the 2012 plug-in is there but broken. Its
    // error surfaces instead of the 2010 rules quietly taking its place.
    for (int year : { 2012, 2013, 2014 }) {
        SCOPED_TRACE(year);
        try {
            TPayrollProcessorFactory::New(year);
            FAIL() << "no error";
        } catch (const EPackageError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Tessaly.Payroll.Processor.MY2012"))) << e.what();
        }
    }
}

TEST(YearLoader, PackageNames)
{
    EXPECT_EQ(TPayrollProcessorFactory::PackageName(2024), QStringLiteral("Tessaly.Payroll.Processor.MY2024.bpl"));
    EXPECT_EQ(TPayrollProcessorFactory::PackageName(2008), QStringLiteral("Tessaly.Payroll.Processor.MY2008.bpl"));
}

} // namespace
