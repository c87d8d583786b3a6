// The HR bindings as the package registers them: one for every key the
// program's tables name for it.

#include <gtest/gtest.h>

#include "DataSnap.Catalog.h"
#include "Host.Names.h"

namespace {

// This program carries the package's registration unit and catalog.
TEST(HROPFRegTest, ThePackageServesEveryBindingTheProgramNames)
{
    ASSERT_EQ(HRBindingNames().size(), 11u);
    for (const QString& key : HRBindingNames())
        EXPECT_TRUE(TDataSnapOPFCatalog::Contains(key)) << key.toStdString();
    EXPECT_FALSE(TDataSnapOPFCatalog::Contains(QStringLiteral("HR.Employee.DSC")));
}

} // namespace
