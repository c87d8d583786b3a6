#include <gtest/gtest.h>

#include <algorithm>

#include "Payroll.Metadata.h"
#include "Payroll.MY.Metadata.h"

namespace {

// Loading the library registers the EPF rate's type after the country-neutral
// types of the payroll library it stands on; its id makes a percent of two
// decimals, a new object every time.
TEST(PayrollMYMetadata, TheEPFRateTypeIsRegisteredWithTheLibrary)
{
    auto& factory = TMetadataTypeFactory::Instance();
    const QUuid epfRate = MetadataTypeId<IMetadata_EPFRate>();
    const std::vector<QUuid> ids = factory.TypeIds();
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.back(), epfRate);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), MetadataTypeId<IMetadata_PayrollValue>()), 1);

    const IMetadataPtr made = factory.CreateMetadata(epfRate);
    const auto percent = Supports<TMetadata_Percent>(made);
    ASSERT_TRUE(percent);
    EXPECT_EQ(percent->GetDecimals(), 2);
    EXPECT_NE(factory.CreateMetadata(epfRate), made);
}

} // namespace
