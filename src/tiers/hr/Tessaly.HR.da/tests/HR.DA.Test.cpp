// The HR data items as the server modules reach them.

#include <gtest/gtest.h>

#include "HR.DA.Reg.h"

namespace {

// Through the plug-in's export, as the server modules ask: every name of the
// names file makes an item of its own.
TEST(HRDataItemTest, ThePackageMakesAnItemOfEachNameItServes)
{
    TPackage package("Tessaly.HR.da.bpl");
    ASSERT_TRUE(package.IsPresent());
    const auto create = package.Export<TNewDataItemExport>("New");
    ASSERT_NE(create, nullptr);
    ASSERT_FALSE(HRDataItemNames().empty());
    for (const QString& name : HRDataItemNames()) {
        IDataItemPtr item;
        create(name, item);
        EXPECT_NE(item, nullptr) << name.toStdString();
    }
    IDataItemPtr none;
    create(QStringLiteral("HR.NoSuchTable.DI"), none);
    EXPECT_EQ(none, nullptr);
}

} // namespace
