// The payroll master data through the three tiers, as the program reaches
// them by key: bindings, client modules and server modules, each loaded from
// its package on first use, over a company made like the program makes one.

#include <gtest/gtest.h>

#include "DataAccess.Catalog.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Seed.h"

namespace {

// The master data items the stand-in package serves (see the plug-in).
const TRegistrationUnit kStandInNamesUnit(
    [] {
        TDataAccessFactory::Register({ "Payroll.Allowance.DI", "Payroll.Frequency.DI", "Payroll.Claim.DI", "Payroll.PaymentMethod.DI", "Payroll.Contribution.DI",
                                         "Payroll.Overtime.DI", "Payroll.Commission.DI" },
            QStringLiteral("Tessaly.Test.PayrollMasterDA.bpl"));
    },
    [] {});

class PayrollDataTierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
    }
    IBOPFPtr OpenBinding(const QString& key, const TDBParams& params = TDBParams(), TPersistenceClass cls = TPersistenceClass::Multi,
        IDataSnapBrokerPtr broker = nullptr)
    {
        auto pf = TDataSnapOPFFactory::New(cls, broker ? broker : Broker, key);
        if (!pf)
            throw EUserError("no binding " + key);
        pf->Open(params);
        return pf;
    }
    QString Rows(const QString& sql)
    {
        QStringList out;
        for (auto r = Db->Open(sql); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};

// An allowance code made, renamed and refused through its binding: the key
// from the table's series, the row version on each write, the flags and
// contribution bits as Booleans, the references kept in step.
TEST_F(PayrollDataTierTest, AllowanceCodeThroughItsBinding)
{
    auto pf = OpenBinding("Payroll.Allowance.OPF");
    auto rows = pf->Records();
    EXPECT_EQ(rows->FieldByName("IsActive")->DataType(), TFieldType::Boolean);
    EXPECT_EQ(rows->FieldByName("IsDefault")->DataType(), TFieldType::Boolean);
    EXPECT_EQ(rows->FieldMetadata("Rate"), "RateDisplayFormat");
    ASSERT_TRUE(rows->Locate("Code", { TVariant("----") }));
    EXPECT_TRUE(rows->FieldByName("IsDefault")->AsBoolean());
    EXPECT_TRUE(rows->FieldByName("EIS")->AsBoolean()); // seeded with every base
    EXPECT_FALSE(rows->FieldByName("OT")->AsBoolean());

    rows->Append();
    rows->SetValue("AutoKey", int64_t(0));
    rows->SetValue("Code", "A1");
    rows->SetValue("Description", "Travel");
    rows->SetValue("IsActive", true);
    rows->SetValue("EPF", true);
    rows->SetValue("PCB", true);
    rows->Post();
    pf->Save();
    const int64_t key = rows->FieldByName("AutoKey")->AsInt64();
    EXPECT_EQ(QString::number(key), Rows("SELECT GEN_ID(PR_AL, 0) FROM RDB$DATABASE")); // the series' last value
    EXPECT_EQ(Rows(QStringLiteral("SELECT AutoKey, Code, IsActive, IsDefault, ContribAttr, Rate, RowVer FROM PR_AL WHERE Code = 'A1'")),
        QStringLiteral("%1,A1,1,,5,0,1").arg(key));
    EXPECT_EQ(rows->FieldByName("RowVer")->AsInteger(), 1);

    // References of A1; PT_TRANS rows are the posted items of every type.
    Db->Execute("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode) VALUES (1, 'E1', 'A1')");
    Db->Execute("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code) "
                "VALUES (1, '2024-03-01', '2024-03-01', '2024-03-01', 0, 'E1', '----', '----', '----', 'A1')");

    rows->Edit();
    rows->SetValue("Code", "A2");
    rows->SetValue("PCB", false);
    rows->Post();
    pf->Save();
    EXPECT_EQ(Rows("SELECT Code, ContribAttr, RowVer FROM PR_AL WHERE AutoKey = " + QString::number(key)), "A2,1,2");
    EXPECT_EQ(Rows("SELECT PICode FROM HR_EMP_AL"), "A2");
    EXPECT_EQ(Rows("SELECT Code FROM PT_AL"), "A2");

    // A description-only change writes the row and no reference.
    Db->Execute("UPDATE HR_EMP_AL SET PICode = 'A1'"); // a stale reference the rename would rewrite
    rows->SetValue("Description", "Travel claim");
    pf->Save();
    EXPECT_EQ(Rows("SELECT Description, RowVer FROM PR_AL WHERE AutoKey = " + QString::number(key)), "Travel claim,3");
    EXPECT_EQ(Rows("SELECT PICode FROM HR_EMP_AL"), "A1");

    // A code still used cannot go; the refusal leaves everything in place.
    Db->Execute("UPDATE HR_EMP_AL SET PICode = 'A2'");
    const QString before = Rows("SELECT AutoKey, Code, Description, ContribAttr, RowVer FROM PR_AL ORDER BY AutoKey");
    rows->Delete();
    try {
        pf->Save();
        FAIL() << "a used code was deleted";
    } catch (const EUserError& e) {
        EXPECT_TRUE(e.Message().contains("HR_EMP_AL")) << e.Message().toStdString();
    }
    EXPECT_EQ(Rows("SELECT AutoKey, Code, Description, ContribAttr, RowVer FROM PR_AL ORDER BY AutoKey"), before);
    EXPECT_TRUE(pf->Client()->HasChanges());
}

// Without the right to maintain allowances nothing is written; reading is
// not a write and stays open.
TEST_F(PayrollDataTierTest, AllowanceWritesNeedTheRight)
{
    const QString right = QString::fromUtf16(ar_Maintain_Allowance);
    auto clerk = TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> { { right, 240 } }));
    auto pf = OpenBinding("Payroll.Allowance.OPF", {}, TPersistenceClass::Multi, clerk);
    ASSERT_TRUE(pf->Records()->Locate("Code", { TVariant("----") }));
    pf->Records()->SetValue("Description", "Changed");
    try {
        pf->Save();
        FAIL() << "written without the right";
    } catch (const EUserError& e) {
        EXPECT_TRUE(e.Message().contains(right)) << e.Message().toStdString();
    }
    EXPECT_EQ(Rows("SELECT Description FROM PR_AL WHERE Code = '----'"), "Default Allowance");
}

// The frequency binding found by its key in lower case: its periods travel
// as the nested dataset "FrequencyDetail"; a renamed frequency leaves no
// reference to the old code, and a deleted one takes its periods along.
TEST_F(PayrollDataTierTest, FrequencyWithItsPeriods)
{
    auto pf = OpenBinding("payroll.frequency.opf");
    EXPECT_EQ(pf->BOKey(), "Payroll.Frequency.BO");
    // What the packages hand out keeps them loaded while it lives.
    EXPECT_TRUE(Supports<IPackageControlled>(pf)->GetPackageController());
    EXPECT_TRUE(Supports<IPackageControlled>(pf->Client())->GetPackageController());
    ASSERT_EQ(pf->Details().size(), 1u);
    EXPECT_EQ(pf->DetailBOKey("FrequencyDetail"), "Payroll.Frequency.Detail.BO");
    EXPECT_EQ(pf->Client()->DataSetNames(), QStringList({ "Main", "FrequencyDetail" }));
    auto rows = pf->Records();
    ASSERT_TRUE(rows->Locate("Code", { TVariant("----") }));
    auto periods = pf->Client()->GetDataSet("FrequencyDetail");
    ASSERT_EQ(periods->RecordCount(), 1);
    EXPECT_TRUE(periods->FieldByName("CalcPCB")->AsBoolean());

    rows->Append();
    rows->SetValue("AutoKey", int64_t(0));
    rows->SetValue("Code", "M");
    rows->SetValue("IsActive", true);
    for (int seq : { 1, 2 }) {
        auto p = pf->Client()->GetDataSet("FrequencyDetail");
        p->Append();
        p->SetValue("AutoKey", int64_t(0));
        p->SetValue("Seq", seq);
        p->SetValue("DayFrom", seq == 1 ? 1 : 16);
        p->SetValue("DayTo", seq == 1 ? 15 : 99);
        p->SetValue("CalcEPF", seq == 2);
    }
    rows->Post();
    pf->Save();
    EXPECT_EQ(Rows("SELECT Code, Seq, DayFrom, DayTo, CalcEPF, RowVer FROM PR_FR_DTL WHERE Code = 'M' ORDER BY Seq"), "M,1,1,15,0,1;M,2,16,99,1,1");

    TPayrollSeed::TEmployee e;
    e.Code = "E1";
    Seed.Employee(e);
    Db->Execute("UPDATE HR_EMP SET Frequency = 'M'");
    Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, Frequency) VALUES (900, '2024-03-31', 3, 2024, 'M')");
    rows->SetValue("Code", "MTH");
    pf->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_FR_DTL WHERE Code = 'M'"), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_FR_DTL WHERE Code = 'MTH'"), "2");
    EXPECT_EQ(Rows("SELECT Frequency FROM PT_PROCESS WHERE PRKey = 900"), "MTH");
    EXPECT_EQ(Rows("SELECT Frequency FROM HR_EMP"), "MTH");

    // Still used by the employee: the frequency stays, periods and all.
    rows->Delete();
    EXPECT_THROW(pf->Save(), EUserError);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_FR_DTL WHERE Code = 'MTH'"), "2");
    pf->Client()->CancelUpdates();
    ASSERT_TRUE(rows->Locate("Code", { TVariant("MTH") }));
    Db->Execute("UPDATE HR_EMP SET Frequency = '----'");

    Db->Execute("DELETE FROM PT_PROCESS WHERE PRKey = 900");
    rows->Delete();
    pf->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_FR WHERE Code = 'MTH'"), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_FR_DTL WHERE Code = 'MTH'"), "0");
}

// A renamed code is renamed wherever its table's integrity document says it
// is held, and nowhere else.
TEST_F(PayrollDataTierTest, RenamedCodesFollowTheirReferences)
{
    Db->Execute("INSERT INTO PR_OT (AutoKey, Code, RowVer) VALUES (100, 'OT1', 1)");
    Db->Execute("INSERT INTO PR_CO (AutoKey, Code, RowVer) VALUES (100, 'C1', 1)");
    Db->Execute("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, OT1, OT2, OT3) VALUES (1, 'R1', 1, 1, 'OT1', '----', 'OT1')");
    Db->Execute("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, OT1, OT2, OT3) VALUES (2, 'R1', 2, 1, '----', 'OT1', NULL)");
    Db->Execute("INSERT INTO PT_OT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code) "
                "VALUES (1, '2024-03-01', '2024-03-01', '2024-03-01', 'E1', '----', '----', '----', 'OT1')");
    Db->Execute("INSERT INTO PT_CO (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code) "
                "VALUES (1, '2024-03-01', '2024-03-01', '2024-03-01', 0, 'E1', '----', '----', '----', 'C1')");
    // A commission code is held nowhere but in its items: a PT_OT row of the
    // same text is another code and stays.
    Db->Execute("UPDATE PT_OT SET Description = 'C1'");

    struct TCase {
        const char* Binding;
        const char* From;
        const char* To;
        const char* Check;
        const char* Expected;
    } const cases[] = {
        { "Payroll.Overtime.OPF", "OT1", "OT9", "SELECT OT1, OT2, OT3 FROM TA_OT_DTL ORDER BY AutoKey", "OT9,----,OT9;----,OT9," },
        { "Payroll.Overtime.OPF", "OT9", "OT9", "SELECT Code FROM PT_OT", "OT9" },
        { "Payroll.Commission.OPF", "C1", "C2", "SELECT Code FROM PT_CO", "C2" },
        { "Payroll.Commission.OPF", "C2", "C2", "SELECT Code, Description FROM PT_OT", "OT9,C1" },
    };
    for (const auto& c : cases) {
        auto pf = OpenBinding(QString::fromLatin1(c.Binding));
        ASSERT_TRUE(pf->Records()->Locate("Code", { TVariant(QString::fromLatin1(c.From)) })) << c.From;
        pf->Records()->SetValue("Code", QString::fromLatin1(c.To));
        pf->Save();
        EXPECT_EQ(Rows(QString::fromLatin1(c.Check)), QString::fromLatin1(c.Expected)) << c.Binding << " " << c.From;
    }
}

// Single and default opens, and the display formats of amounts.
TEST_F(PayrollDataTierTest, SingleAndDefaultOpens)
{
    auto def = OpenBinding("Payroll.PaymentMethod.OPF", {}, TPersistenceClass::Default);
    ASSERT_FALSE(def->Records()->Eof());
    EXPECT_EQ(def->Records()->FieldByName("Code")->AsString(), "----");
    EXPECT_EQ(def->Records()->FieldMetadata("BankCharge"), "PayrollValueDisplayFormat");
    auto claim = OpenBinding("Payroll.Claim.OPF", {}, TPersistenceClass::Single);
    EXPECT_EQ(claim->Records()->RecordCount(), 1);
    EXPECT_EQ(claim->Records()->FieldMetadata("YearlyLimit"), "PayrollValueDisplayFormat");
    EXPECT_EQ(claim->Records()->FieldMetadata("MonthlyLimit"), "PayrollValueDisplayFormat");
    EXPECT_EQ(TDataSnapOPFFactory::New(TPersistenceClass::Single, Broker, "Payroll.NoSuch.OPF"), nullptr);
}

// Every master client key yields a module whose server module is registered,
// and each server module names its data item.
TEST_F(PayrollDataTierTest, EveryMasterKeyReachesItsServerModule)
{
    const std::pair<const char*, const char*> servers[] = {
        { "Payroll.Profile.DSM", "System.Profile.DI" },
        { "Payroll.Frequency.DSM", "Payroll.Frequency.DI" },
        { "Payroll.Contribution.DSM", "Payroll.Contribution.DI" },
        { "Payroll.Wages.DSM", "Payroll.Wages.DI" },
        { "Payroll.Allowance.DSM", "Payroll.Allowance.DI" },
        { "Payroll.Deduction.DSM", "Payroll.Deduction.DI" },
        { "Payroll.Overtime.DSM", "Payroll.Overtime.DI" },
        { "Payroll.PaymentMethod.DSM", "Payroll.PaymentMethod.DI" },
        { "Payroll.Claim.DSM", "Payroll.Claim.DI" },
        { "Payroll.Commission.DSM", "Payroll.Commission.DI" },
        { "Payroll.Type.MY.DSM", "Payroll.Type.MY.DI" },
    };
    ASSERT_EQ(PayrollMasterClientModuleNames().size(), std::size(servers));
    for (size_t i = 0; i < std::size(servers); ++i) {
        const QString key = PayrollMasterClientModuleNames()[i];
        auto client = TDataSnapClientFactory::New(key.toLower());
        ASSERT_TRUE(client) << key.toStdString();
        EXPECT_EQ(client->ServiceName(), QString::fromLatin1(servers[i].first));
        ASSERT_TRUE(TDSPModuleFactory::IsRegistered(client->ServiceName()));
        auto server = TDSPModuleFactory::New(client->ServiceName());
        ASSERT_TRUE(server) << servers[i].first;
        EXPECT_EQ(server->GetDataAccessName(), QString::fromLatin1(servers[i].second));
    }
    // Master items the stand-in does not serve are named for the payroll
    // data-item package by the server package.
    EXPECT_EQ(TPackageNames::Find(PackageKind::DataItem, "Payroll.Wages.DI")->Package().FileName(), "Tessaly.Payroll.da.bpl");
    EXPECT_EQ(TPackageNames::Find(PackageKind::DataItem, "Payroll.Type.MY.DI")->Package().FileName(), "Tessaly.Payroll.da.bpl");
    EXPECT_FALSE(TPackageNames::Find(PackageKind::DataItem, "System.Profile.DI"));
    EXPECT_EQ(TDSPModuleFactory::New("Payroll.PaySheet.2019.DSM"), nullptr);
    EXPECT_EQ(TDataSnapClientFactory::New("Payroll.NoSuch.DSC"), nullptr);
}

TEST_F(PayrollDataTierTest, PayItemTypesWriteNothing)
{
    auto module = TDSPModuleFactory::New("Payroll.Type.MY.DSM");
    auto delta = TDSPDelta::New("", { { "Code", TFieldType::String, 2 } });
    delta->Append(TUpdateKind::Insert);
    delta->SetNewValue("Code", TVariant("ZZ"));
    const QString before = Rows("SELECT COUNT(*) FROM PR_AL");
    module->ApplyUpdates(*Broker, *delta); // nothing to write to, nothing written
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PR_AL"), before);
}

// Two clients change the same allowance from what each read: the first save
// wins, the second is refused naming the record, nothing is overwritten.
TEST_F(PayrollDataTierTest, TwoClientsSavingTheSameCode)
{
    auto second = TDataSnapBroker::New(Seed.Connect(), TDataSnapSession::Open(Db, "ADMIN"));
    auto a = OpenBinding("Payroll.Allowance.OPF");
    auto b = OpenBinding("Payroll.Allowance.OPF", {}, TPersistenceClass::Multi, second);
    for (auto& pf : { a, b })
        ASSERT_TRUE(pf->Records()->Locate("Code", { TVariant("----") }));
    a->Records()->SetValue("Description", "First");
    b->Records()->SetValue("Description", "Second");
    a->Save();
    try {
        b->Save();
        FAIL() << "the second save overwrote the first";
    } catch (const EUserError& e) {
        EXPECT_TRUE(e.Message().contains("PR_AL ----")) << e.Message().toStdString();
    }
    EXPECT_EQ(Rows("SELECT Description, RowVer FROM PR_AL WHERE Code = '----'"), "First,1");
    // Read again, the second client's change goes through.
    b->Open();
    ASSERT_TRUE(b->Records()->Locate("Code", { TVariant("----") }));
    b->Records()->SetValue("Description", "Second");
    b->Save();
    EXPECT_EQ(Rows("SELECT Description, RowVer FROM PR_AL WHERE Code = '----'"), "Second,2");
}

} // namespace
