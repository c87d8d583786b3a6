// The HR tier packages as the program loads them.

#include "HR.DataTier.Test.h"

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

namespace {

// Loads five HR packages by file name, stopping at the first that is absent, and checks that each
// exports "New" and that fourteen client module names are listed.
TEST(HRDataTierTest, EachTierPackageLoadsAndOffersItsCreator)
{
    for (const char* file : { "Tessaly.HR.DSM.bpl", "Tessaly.HR.DSC.bpl", "Tessaly.HR.OPF.bpl", "Tessaly.HR.da.bpl", "Tessaly.HRBO.impl.bpl" }) {
        TPackage package(QString::fromLatin1(file));
        ASSERT_TRUE(package.IsPresent()) << file;
        EXPECT_NE(package.GetProcAddress("New"), nullptr) << file;
    }
    EXPECT_EQ(HRClientModuleNames().size(), 14u);
}

} // namespace
