// The Malaysian statute years as the loader finds them: the family's names;
// without any statute-year plug-in the Malaysian payroll refuses every pay
// year instead of computing with nothing; a plug-in whose factory is not a
// Malaysian one is an interface-cast error. (A program of its own: modules
// once loaded stay loaded for the whole process.)

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "Package.h"
#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.MY.STD.h"
#include "Payroll.Calc.MY.Tax.h"

namespace {

TEST(StatuteYears, TheMalaysianFamily)
{
    EXPECT_EQ(TPayrollProcessorFactory::PackageName(2024), QStringLiteral("Tessaly.Payroll.Processor.MY2024.bpl"));
    EXPECT_EQ(TPayrollProcessorFactory::PackageName(2008), QStringLiteral("Tessaly.Payroll.Processor.MY2008.bpl"));
    EXPECT_EQ(TPayrollProcessorFactory::Plugins().FirstYear(), 2008);
}

TEST(StatuteYears, NoPluginIsAClearRefusal)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    TPackage::SetPluginDirectory(empty.path());

    const struct {
        int year;
        std::function<void()> call;
    } cases[] = {
        { 2010, [] { TEPFCalculatorFactory::New(2010, 11_cur); } },
        { 2005, [] { TMY_Payroll_Factory::New(2005, nullptr, nullptr); } },
        { 2024, [] { TMY_TaxCalculator_Factory::New(2024, 6); } },
        { 2030, [] { TMY_STDCalculator_Factory::NewComputerised(2030); } },
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.year << " answered without a plug-in";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Year %1 payroll is not supported").arg(c.year));
        }
    }
}

TEST(StatuteYears, FactoryWithoutTheMalaysianInterface)
{
    TPackage::SetPluginDirectory(QStringLiteral(TESSALY_FOREIGN_YEAR_PLUGIN_DIR));
    EXPECT_THROW(NewPayrollProcessorFactory_MY(2008), EIntfCastError);
}

} // namespace
