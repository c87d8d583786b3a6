// The import kinds the program registers for pending pay items and leave
// applications, each with its mapper.

#include <gtest/gtest.h>

#include "Payroll.DataImport.h"

// The kinds each registry serves, in registration order: the CSV registry
// the four pending kinds files come in and leave applications, the JSON
// registry every pending kind.
TEST(ImportMappers, TheRegistriesHoldTheirKindsInOrder)
{
    EXPECT_EQ(TCSV_To_BOPFCatalog::Names(),
        (QStringList { "pending.wages", "pending.allowance", "pending.overtime", "pending.deduction", "leave.application" }));
    EXPECT_EQ(TJSON_To_BOPFCatalog::Names(),
        (QStringList { "pending.wages", "pending.allowance", "pending.overtime", "pending.commission", "pending.claim", "pending.directorfee",
            "pending.bonus", "pending.paidleave", "pending.compensation", "pending.advancepaid", "pending.loan", "pending.deduction", "pending.cp38",
            "pending.unpaidleave", "leave.application" }));
    EXPECT_FALSE(TCSV_To_BOPFCatalog::Contains(QStringLiteral("pending.commission")));
    EXPECT_TRUE(TJSON_To_BOPFCatalog::Contains(QStringLiteral("pending.commission")));
}

namespace {

class ImportMapperParams : public IBOBinding {
public:
    TDBParams& Params() override { return FParams; }
    IBOPtr Load() override { return nullptr; }
    IBOPtr Append() override { return nullptr; }
    void Save() override {}
    void Delete() override {}
    IBOPFPtr Persistence() const override { return nullptr; }
    TDBParams FParams;
};

} // namespace

// Every mapper opens its binding on no records: both dates at the largest
// date-time.
TEST(ImportMappers, EveryMapperSetsBothDatesToTheLargestDateTime)
{
    const TDateTime largest = TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    const auto check = [&](auto& mapper, const QString& name) {
        ImportMapperParams binding;
        mapper.SetupParams(binding);
        EXPECT_EQ(binding.FParams.Find(QStringLiteral("DateFrom"))->AsDateTime(), largest) << name.toStdString();
        EXPECT_EQ(binding.FParams.Find(QStringLiteral("DateTo"))->AsDateTime(), largest) << name.toStdString();
        EXPECT_FALSE(mapper.GetPersistenceName().isEmpty());
    };
    for (const QString& name : TCSV_To_BOPFCatalog::Names())
        check(*TCSV_To_BOPFCatalog::New(name, nullptr, QString(), u',', u'"'), name);
    for (const QString& name : TJSON_To_BOPFCatalog::Names())
        check(*TJSON_To_BOPFCatalog::New(name, nullptr, QStringLiteral("[]")), name);
    EXPECT_EQ(TJSON_To_BOPFCatalog::New(QStringLiteral("pending.directorfee"), nullptr, QStringLiteral("[]"))->GetPersistenceName(),
        QStringLiteral("Payroll.Trans.Director.Pending.OPF"));
}
