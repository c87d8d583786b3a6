// The pay-sheet screens by year over the stand-in packages of 2008, 2013
// and 2024: the walk down to a present year, bounded by the newest statute
// year; the opening documents' walk from 2009; no package at all told to
// the user, naming the year.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>

#include "Dialog.Service.h"
#include "Offscreen.Kit.h"
#include "Package.h"
#include "PaySheet.MVP.AddOn.h"
#include "PaySheet.MVP.h"

namespace {

QString PaySheetText(const IMVPPresenterPtr& presenter)
{
    return presenter ? presenter->GetView()->GetWidget()->findChild<QLabel*>(QStringLiteral("lbPaySheetYear"))->text() : QString();
}

struct TYearCase {
    int PayYear;
    int PackageYear;
};

TEST(PaySheetScreens, APayYearTakesItsPackageOrTheNearestEarlierOne)
{
    TOffscreenKit::App();
    for (const TYearCase c : { TYearCase { 2007, 2008 }, TYearCase { 2008, 2008 }, TYearCase { 2012, 2008 }, TYearCase { 2013, 2013 },
             TYearCase { 2016, 2013 }, TYearCase { 2024, 2024 }, TYearCase { 2026, 2024 } })
        EXPECT_EQ(TPaySheetFactory::PackageYear(c.PayYear), c.PackageYear) << c.PayYear;
    const IMVPPresenterPtr sheet = TPaySheetFactory::New(2026, 77, QStringLiteral("E001"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(PaySheetText(sheet), "Pay sheet E001 of the 2024 screens");
    EXPECT_EQ(sheet->GetView()->GetWidget()->windowTitle(), "E001");
    const auto model = IntfCast<IPaySheetModel>(sheet->GetModel());
    EXPECT_EQ(model->GetPayrollKey(), 77);
    EXPECT_EQ(model->GetCode(), "E001");
}

TEST(PaySheetScreens, OpeningBalancesWalkFrom2009)
{
    TOffscreenKit::App();
    // 2005 and 2009 to 2012 find no package from 2009 down.
    auto dialogs = std::make_shared<TScriptedDialogs>();
    TDialogsOverride scope(dialogs);
    EXPECT_FALSE(TPayrollTrans_Opening_Factory::New(2005, QStringLiteral("E001")));
    EXPECT_EQ(dialogs->Texts(), QStringList({ "No pay-sheet screen is installed for the pay year 2005." }));
    EXPECT_EQ(PaySheetText(TPayrollTrans_Opening_Factory::New(2031, QStringLiteral("E001"))), "Opening E001 of 2031 by the 2024 screens");
    EXPECT_EQ(PaySheetText(TPayrollTrans_Opening_Factory::New(2015, QStringLiteral("E002"))), "Opening E002 of 2015 by the 2013 screens");
}

TEST(PaySheetScreens, NoPackageAtAllIsToldNamingTheYear)
{
    TOffscreenKit::App();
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
