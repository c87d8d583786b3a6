// The statute-year loader's walk over a family of stand-in year plug-ins
// ("Tessaly.Payroll.TestYear<year>"). The folder holds plug-ins for 2008, 2015
// and 2024, one for 2010 without the entry "New", and one for 2012 that is
// present but fails to load. (A folder without any year plug-in is tried by a
// test program of its own: modules once loaded stay loaded for the whole
// process.)

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "Package.h"
#include "Payroll.Processor.AddOn.h"
#include "yearplugins/YearPlugin.Intf.h"

namespace {

const TStatuteYearPlugins TestYears(QStringLiteral("Tessaly.Payroll.TestYear%d.bpl"), 2008, 2024);

class YearLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { TPackage::SetPluginDirectory(QStringLiteral(TESSALY_TEST_YEAR_PLUGIN_DIR)); }
};

TEST_F(YearLoaderTest, WalksDownToTheNearestPresentYear)
{
    const struct {
        int asked, served;
    } cases[] = {
        { 2007, 2008 }, // before the first statute year: the first year's rules
        { 1999, 2008 },
        { 2008, 2008 },
        { 2009, 2008 },
        { 2015, 2015 },
        { 2016, 2015 }, // 2016 is absent
        { 2023, 2015 },
        { 2024, 2024 },
        { 2030, 2024 }, // after the newest plug-in
        // Any year ends the walk at once: it starts at the family's last year.
        { 2147483647, 2024 },
    };
    // Twice: the second time a year whose walk ended at once takes its kept
    // entry, and still answers as the walk does.
    for (int pass = 1; pass <= 2; ++pass)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.asked << ", pass " << pass);
            auto factory = Supports<ITestYearFactory>(TestYears.New(c.asked));
            ASSERT_TRUE(factory);
            EXPECT_EQ(factory->PluginYear(), c.served);
            // The plug-in receives the year asked for, not its own.
            EXPECT_EQ(factory->RequestedYear(), c.asked);
        }
    EXPECT_EQ(TPackage::LoadCount(TestYears.PackageName(2024)), 1);
}

TEST_F(YearLoaderTest, TheFamilysFirstYearBoundsTheWalk)
{
    // From 2015 on, the plug-ins below are not the family's: years before
    // 2015 take the 2015 rules, and the broken 2012 plug-in is never tried.
    const TStatuteYearPlugins from2015(TestYears.PackagePattern(), 2015, 2024);
    for (int year : { 2014, 2012, 2008 }) {
        SCOPED_TRACE(year);
        auto factory = Supports<ITestYearFactory>(from2015.New(year));
        ASSERT_TRUE(factory);
        EXPECT_EQ(factory->PluginYear(), 2015);
        EXPECT_EQ(factory->RequestedYear(), year);
    }
    // A family whose plug-ins are all absent answers nothing.
    const TStatuteYearPlugins other(QStringLiteral("Tessaly.Payroll.OtherYear%d.bpl"), 2008, 2024);
    EXPECT_EQ(other.New(2024), nullptr);
}

TEST_F(YearLoaderTest, FactoryKeepsItsPluginLoaded)
{
    auto factory = Supports<IPackageControlled>(TestYears.New(2016));
    ASSERT_TRUE(factory);
    ASSERT_TRUE(factory->GetPackageController());
    EXPECT_EQ(factory->GetPackageController()->PackageFileName(), QStringLiteral("Tessaly.Payroll.TestYear2015.so"));
}

TEST_F(YearLoaderTest, LoadedYearNeedsNoLookIntoTheFolder)
{
    ASSERT_TRUE(TestYears.New(2015));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    TPackage::SetPluginDirectory(elsewhere.path());
    auto factory = Supports<ITestYearFactory>(TestYears.New(2016));
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->PluginYear(), 2015);
    EXPECT_EQ(TPackage::LoadCount(TestYears.PackageName(2015)), 1);
}

TEST_F(YearLoaderTest, PluginWithoutEntryAnswersNothing)
{
    // 2011 is absent, the 2010 plug-in loads but has no "New".
    EXPECT_EQ(TestYears.New(2011), nullptr);
    EXPECT_EQ(TestYears.New(2010), nullptr);
    EXPECT_TRUE(TPackage(TestYears.PackageName(2010)).IsLoaded());
}

TEST_F(YearLoaderTest, PresentPluginThatFailsToLoadIsAnError)
{
    // 2013 and 2014 are absent; the 2012 plug-in is there but broken. Its
    // error surfaces instead of the 2010 rules quietly taking its place.
    for (int year : { 2012, 2013, 2014 }) {
        SCOPED_TRACE(year);
        try {
            TestYears.New(year);
            FAIL() << "no error";
        } catch (const EPackageError& e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("Tessaly.Payroll.TestYear2012"))) << e.what();
        }
    }
}

TEST(YearLoader, PackageNames)
{
    EXPECT_EQ(TestYears.PackageName(2024), QStringLiteral("Tessaly.Payroll.TestYear2024.bpl"));
    EXPECT_EQ(TestYears.PackageName(2008), QStringLiteral("Tessaly.Payroll.TestYear2008.bpl"));
    EXPECT_EQ(TestYears.FirstYear(), 2008);
}

} // namespace
