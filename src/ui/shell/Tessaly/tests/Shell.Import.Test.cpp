#include <gtest/gtest.h>

#include "App.Contacts.h"
#include "App.UserEmployeeRestriction.h"
#include "Payroll.Contacts.h"
#include "Payroll.DataImport.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Seed.h"
#include "SQL.Clauses.h"

// The kinds each registry serves, in registration order: the CSV registry
// the four pending kinds files come in and leave applications, the JSON
// registry every pending kind.
TEST(ShellImport, TheRegistriesHoldTheirKindsInOrder)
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

class ShellImportParams : public IBOBinding {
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
TEST(ShellImport, EveryMapperSetsBothDatesToTheLargestDateTime)
{
    const TDateTime largest = TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
    const auto check = [&](auto& mapper, const QString& name) {
        ShellImportParams binding;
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

namespace {

QStringList ShellContactRows(const TAppContact& contact)
{
    QStringList rows;
    for (; !contact.Data->Eof(); contact.Data->Next())
        rows << contact.Data->FieldByName("Code")->AsString() + u'|' + contact.Data->FieldByName("Mobile")->AsString();
    return rows;
}

} // namespace

// One source, the employees with their numbers (none for one without),
// cut to the employees a restricted user may see.
TEST(ShellImport, ContactsAreTheEmployeesTheUserMaySee)
{
    TPayrollSeed seed;
    const auto admin = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    {
        const auto sources = TPayrollContacts(admin).GetData();
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(sources[0].ID, QStringLiteral("Employee"));
        EXPECT_EQ(sources[0].Caption, LoadResString(rc_Employee));
        EXPECT_EQ(sources[0].Data->FieldNames(),
            (QStringList { "CODE", "NAME", "MOBILE", "BRANCH", "DEPARTMENT", "HRGROUP", "CATEGORY", "PROJECT", "JOB", "TASK" }));
        EXPECT_TRUE(sources[0].Data->Eof());
    }
    for (const char* code : { "E001", "E002", "E003" })
        seed.Employee({ .Code = QString::fromLatin1(code) });
    seed.Db->Execute("UPDATE HR_EMP SET Mobile = '+60123456789' WHERE Code = 'E001'");
    EXPECT_EQ(ShellContactRows(TPayrollContacts(admin).GetData()[0]), (QStringList { "E001|+60123456789", "E002|", "E003|" }));

    seed.Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name) VALUES (?, 'CLERK', 'CLERK')", { seed.Db->NextValue("SY_USER") });
    TUserEmployeeRestriction::Set(seed.Db, QStringLiteral("CLERK"), std::make_shared<TSQLEqualsPredicate>("Code", TValueString::New("E002")));
    const auto clerk = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "CLERK"));
    EXPECT_EQ(ShellContactRows(TPayrollContacts(clerk).GetData()[0]), (QStringList { "E002|" }));
}
