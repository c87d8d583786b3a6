// The HR business-object package as the program reaches it.

#include <gtest/gtest.h>

#include "BO.Catalog.h"
#include "Host.Names.h"

namespace {

TEST(HRBORegTest, ThePackageLoadsAndOffersItsCreator)
{
    TPackage package("Tessaly.HRBO.impl.bpl");
    ASSERT_TRUE(package.IsPresent());
    EXPECT_NE(package.Export<TNewBOExport>("New"), nullptr);
    EXPECT_EQ(HRBONames().size(), 20u);
}

} // namespace
