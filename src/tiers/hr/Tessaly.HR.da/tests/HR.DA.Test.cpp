// The HR data items as the server modules reach them.

#include <gtest/gtest.h>

#include "HR.DA.Reg.h"

namespace {

TEST(HRDataItemTest, ThePackageLoadsAndOffersItsCreator)
{
    TPackage package("Tessaly.HR.da.bpl");
    ASSERT_TRUE(package.IsPresent());
    EXPECT_NE(package.GetProcAddress("New"), nullptr);
    EXPECT_EQ(HRDataItemNames().size(), 14u);
}

} // namespace
