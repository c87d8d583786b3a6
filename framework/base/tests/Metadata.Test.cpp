#include <gtest/gtest.h>

#include "Metadata.h"

namespace {

class IMetadata_TestCode : public virtual IInterface {
public:
    static constexpr const char* TypeId = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
};

class TMetadataType_TestCode : public TMetadataType {
public:
    IMetadataPtr CreateMetadata() const override { return std::make_shared<TMetadata_String>(12); }
};

class TMetadataType_TestAmount : public TMetadataType {
public:
    IMetadataPtr CreateMetadata() const override { return std::make_shared<TMetadata_Currency>(2); }
};

const QUuid kOtherId = QUuid::fromString(QLatin1String("{11111111-2222-3333-4444-555555555555}"));

// A type id names its class until it is removed; the text of an id is read
// whatever its case, a second class under an id is refused without losing
// the first, and an id nobody registered makes nothing.
TEST(MetadataTypeFactory, RegistersFindsAndRemovesByTypeId)
{
    auto& factory = TMetadataTypeFactory::Instance();
    const std::vector<QUuid> before = factory.TypeIds();
    const QUuid id = MetadataTypeId<IMetadata_TestCode>();
    ASSERT_FALSE(id.isNull());

    factory.Register(id, MetadataTypeClassOf<TMetadataType_TestCode>()).Register(kOtherId, MetadataTypeClassOf<TMetadataType_TestAmount>());
    EXPECT_THROW(factory.Register(QUuid::fromString(QLatin1String("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}")),
                     MetadataTypeClassOf<TMetadataType_TestAmount>()),
        EDuplicateKey);

    const auto code = Supports<TMetadata_String>(factory.CreateMetadata(id));
    ASSERT_TRUE(code);
    EXPECT_EQ(code->GetSize(), 12);
    EXPECT_NE(factory.CreateMetadata(id), factory.CreateMetadata(id)); // a new object each time
    const auto amount = Supports<TMetadata_Currency>(factory.CreateMetadata(kOtherId));
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->GetDecimals(), 2);

    std::vector<QUuid> expected = before;
    expected.push_back(id);
    expected.push_back(kOtherId);
    EXPECT_EQ(factory.TypeIds(), expected);

    factory.UnRegister(id).UnRegister(id).UnRegister(kOtherId);
    EXPECT_EQ(factory.TypeIds(), before);
    EXPECT_FALSE(factory.IsRegistered(id));
    EXPECT_THROW(factory.CreateMetadata(id), EKeyNotFound);
    EXPECT_THROW(factory.Register(QUuid(), MetadataTypeClassOf<TMetadataType_TestCode>()), EAssertionFailed);
}

} // namespace
