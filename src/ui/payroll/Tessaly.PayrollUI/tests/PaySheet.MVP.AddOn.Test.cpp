// The pay-sheet screens by year over a folder holding only the packages of
// 2008, 2013 and 2024: the walk down to a present year, bounded by the
// newest statute year; the opening documents' walk from 2009; no package at
// all told to the user, naming the year.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>

#include "Dialog.Service.h"
#include "Errors.h"
#include "Offscreen.Kit.h"
#include "Package.h"
#include "PaySheet.MVP.AddOn.h"
#include "PaySheet.MVP.h"

namespace {

// A plug-in folder beside the build's (so the packages find the libraries
// they link) with the packages of three years only; made before any of them
// is loaded, for the whole program.
void UseThreeYearPackages()
{
    static const std::unique_ptr<QTemporaryDir> walk = [] {
        const QDir plugins(TPackage::PluginDirectory());
        auto dir = std::make_unique<QTemporaryDir>(plugins.absoluteFilePath(QStringLiteral("../paysheet-walk-XXXXXX")));
        for (const int year : { 2008, 2013, 2024 }) {
            const QString name = QStringLiteral("Tessaly.Payroll.GUI.MY%1.so").arg(year);
            QFile::copy(plugins.absoluteFilePath(name), QDir(dir->path()).absoluteFilePath(name));
        }
        return dir;
    }();
    TPackage::SetPluginDirectory(walk->path());
}

struct TYearCase {
    int PayYear;
    int PackageYear;
};

TEST(PaySheetScreens, APayYearTakesItsPackageOrTheNearestEarlierOne)
{
    TOffscreenKit::App();
    UseThreeYearPackages();
    for (const TYearCase c : { TYearCase { 2007, 2008 }, TYearCase { 2008, 2008 }, TYearCase { 2012, 2008 }, TYearCase { 2013, 2013 },
             TYearCase { 2016, 2013 }, TYearCase { 2024, 2024 }, TYearCase { 2026, 2024 } })
        EXPECT_EQ(TPaySheetFactory::PackageYear(c.PayYear), c.PackageYear) << c.PayYear;
    // The package found answers the pay sheet; without a company open its
    // screen is refused, not half made.
    EXPECT_THROW(TPaySheetFactory::New(2026, 77, QStringLiteral("E001")), EUserError);
}

TEST(PaySheetScreens, OpeningBalancesWalkFrom2009)
{
    TOffscreenKit::App();
    UseThreeYearPackages();
    // 2005 and 2009 to 2012 find no package from 2009 down.
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scope(dialogs);
    EXPECT_FALSE(TPayrollTrans_Opening_Factory::New(2005, QStringLiteral("E001")));
    EXPECT_EQ(dialogs->Texts(), QStringList({ "No pay-sheet screen is installed for the pay year 2005." }));
    EXPECT_EQ(TPaySheetFactory::PackageYear(2031, TPayrollTrans_Opening_Factory::FirstYear), 2024);
    EXPECT_EQ(TPaySheetFactory::PackageYear(2015, TPayrollTrans_Opening_Factory::FirstYear), 2013);
    // The package found answers the document; without a company open it is
    // refused, not half made.
    EXPECT_THROW(TPayrollTrans_Opening_Factory::New(2015, QStringLiteral("E002")), EUserError);
}

TEST(PaySheetScreens, NoPackageAtAllIsToldNamingTheYear)
{
    TOffscreenKit::App();
    UseThreeYearPackages();
    const QString before = TPackage::PluginDirectory();
    QTemporaryDir empty;
    TPackage::SetPluginDirectory(empty.path());
    auto dialogs = std::make_shared<TScriptedDialogs>();
    {
        TDialogsOverride scope(dialogs);
        // 2010 to 2012: no package was loaded for them, and none is present.
        EXPECT_EQ(TPaySheetFactory::PackageYear(2012, 2009), 0);
        EXPECT_FALSE(TPayrollTrans_Opening_Factory::New(2012, QStringLiteral("E001")));
    }
    TPackage::SetPluginDirectory(before);
    EXPECT_EQ(dialogs->Texts(), QStringList({ "No pay-sheet screen is installed for the pay year 2012." }));
}

} // namespace
