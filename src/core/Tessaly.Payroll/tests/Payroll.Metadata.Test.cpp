#include <gtest/gtest.h>

#include "Options.h"
#include "Payroll.Metadata.h"

namespace {

// What a field made with the metadata would be told, as one line.
QString MetadataText(const IMetadataPtr& m)
{
    if (const auto s = Supports<TMetadata_String>(m))
        return QStringLiteral("string %1").arg(s->GetSize());
    if (const auto c = Supports<TMetadata_Currency>(m))
        return QStringLiteral("currency %1").arg(c->GetDecimals());
    if (const auto p = Supports<TMetadata_Percent>(m))
        return QStringLiteral("percent %1").arg(p->GetDecimals());
    if (const auto n = Supports<TUIMetadata_Numeric>(m))
        return QStringLiteral("number %1 | %2").arg(n->GetDisplayFormat(), n->GetEditFormat());
    if (const auto d = Supports<TUIMetadata_Date>(m))
        return QStringLiteral("date %1").arg(d->GetFormat());
    if (const auto t = Supports<TUIMetadata_Time>(m))
        return QStringLiteral("time %1").arg(t->GetFormat());
    return QStringLiteral("?");
}

// Fresh options for a test, the process's own put back afterwards.
class TOptionsScope {
public:
    TOptionsScope() : FSaved(TAppOptions::Current()), FOptions(TAppOptions::New()) { TAppOptions::SetCurrent(FOptions); }
    ~TOptionsScope() { TAppOptions::SetCurrent(FSaved); }
    TAppOptions& operator*() const { return *FOptions; }

private:
    IAppOptionsPtr FSaved;
    std::shared_ptr<TAppOptions> FOptions;
};

struct TPayrollMetadataCase {
    QUuid TypeId;
    const char* Made; // with the shipped options
};

template <class I>
TPayrollMetadataCase MetadataCase(const char* made)
{
    return { MetadataTypeId<I>(), made };
}

// In registration order.
const std::vector<TPayrollMetadataCase>& PayrollMetadataCases()
{
    static const std::vector<TPayrollMetadataCase> cases {
        MetadataCase<IMetadata_PayrollValue>("currency 2"),
        MetadataCase<IMetadata_EmployeeCode>("string 20"),
        MetadataCase<IMetadata_MaritalStatus>("string 1"),
        MetadataCase<IMetadata_PayrollType>("string 2"),
        MetadataCase<IMetadata_PayrollCode>("string 10"),
        MetadataCase<IMetadata_Description>("string 160"),
        MetadataCase<IMetadata_Project>("string 10"),
        MetadataCase<IMetadata_UnitType>("string 10"),
        MetadataCase<IMetadata_UOM>("string 10"),
        MetadataCase<IMetadata_Ref>("string 20"),
        MetadataCase<IUIMetadataType_PayrollValue>("number ,0.00;-,0.00;- | 0.00"),
        MetadataCase<IUIMetadataType_CalendarDay>("date ddd MMM dd, yyyy"),
        MetadataCase<IUIMetadataType_LeaveDay>("number 0.00 | 0.00"),
        MetadataCase<IUIMetadataType_Rate>("number ,0.00;-,0.00;- | 0.00"),
        MetadataCase<IUIMetadataType_WorkUnitAsTime>("time hh:mm"),
        MetadataCase<IUIMetadataTYpe_LeaveDayAsTime>("time hh:mm"),
        MetadataCase<IUIMetadataType_WorkUnit>("number ,0.00;-,0.00;- | 0.00"),
    };
    return cases;
}

std::vector<QUuid> PayrollTypeIds()
{
    std::vector<QUuid> ids;
    for (const auto& c : PayrollMetadataCases())
        ids.push_back(c.TypeId);
    return ids;
}

// Loading the library registers every type in its order; each id makes the
// metadata of its kind and size (a description of 160 characters, a pay-item
// type of 2), a new object every time.
TEST(PayrollMetadata, EveryTypeIdMakesItsMetadata)
{
    TOptionsScope options;
    auto& factory = TMetadataTypeFactory::Instance();
    EXPECT_EQ(factory.TypeIds(), PayrollTypeIds());
    for (const auto& c : PayrollMetadataCases()) {
        SCOPED_TRACE(c.TypeId.toString().toStdString());
        const IMetadataPtr made = factory.CreateMetadata(c.TypeId);
        EXPECT_EQ(MetadataText(made), QString::fromUtf8(c.Made));
        EXPECT_NE(factory.CreateMetadata(c.TypeId), made);
    }
}

// A field keeps the formats it was made with; a field made after the company
// changes an option shows the new ones, and only that option's fields do.
TEST(PayrollMetadata, ScreenFormatsAreReadWhenAFieldIsMade)
{
    TOptionsScope options;
    auto& factory = TMetadataTypeFactory::Instance();
    const QUuid rate = MetadataTypeId<IUIMetadataType_Rate>();
    const IMetadataPtr before = factory.CreateMetadata(rate);

    (*options).SetDisplayFormat(QStringLiteral("RateDisplayFormat"), QStringLiteral(",0.0000;-,0.0000;-"));
    EXPECT_EQ(MetadataText(factory.CreateMetadata(rate)), QStringLiteral("number ,0.0000;-,0.0000;- | 0.0000"));
    EXPECT_EQ(MetadataText(before), QStringLiteral("number ,0.00;-,0.00;- | 0.00"));
    EXPECT_EQ(MetadataText(factory.CreateMetadata(MetadataTypeId<IUIMetadataType_WorkUnit>())), QStringLiteral("number ,0.00;-,0.00;- | 0.00"));

    (*options).SetDisplayFormat(QStringLiteral("PayrollValueDisplayFormat"), QStringLiteral(",0.00;(,0.00)"));
    EXPECT_EQ(MetadataText(factory.CreateMetadata(MetadataTypeId<IUIMetadataType_PayrollValue>())), QStringLiteral("number ,0.00;(,0.00) | 0.00"));
}

// Unloading takes away exactly the library's types, whatever another package
// registered meanwhile; loading again brings back the same ids, and a second
// registration while loaded is refused without a change.
TEST(PayrollMetadata, UnregisteringAndRegisteringLeaveTheFactoryAsItWas)
{
    auto& factory = TMetadataTypeFactory::Instance();
    const std::vector<QUuid> loaded = factory.TypeIds();
    ASSERT_EQ(loaded, PayrollTypeIds());

    EXPECT_THROW(RegisterPayrollMetadataTypes(), EDuplicateKey);
    EXPECT_EQ(factory.TypeIds(), loaded);

    const QUuid other = QUuid::fromString(QLatin1String("{6A1F0A34-5D0B-4E0E-9B8C-0D7F4B7E2C11}"));
    factory.Register(other, MetadataTypeClassOf<TMetadataType_Description>());
    UnRegisterPayrollMetadataTypes();
    EXPECT_EQ(factory.TypeIds(), std::vector<QUuid> { other });
    EXPECT_THROW(factory.CreateMetadata(MetadataTypeId<IMetadata_Description>()), EKeyNotFound);

    RegisterPayrollMetadataTypes();
    factory.UnRegister(other);
    EXPECT_EQ(factory.TypeIds(), loaded);
}

} // namespace
