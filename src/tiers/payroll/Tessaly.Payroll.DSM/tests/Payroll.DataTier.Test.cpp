// The payroll master data through the three tiers, as the program reaches
// them by key: bindings, client modules and server modules, each loaded from
// its package on first use, over a company made like the program makes one.

#include <gtest/gtest.h>

#include "DataAccess.Catalog.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Module.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.OPF.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Seed.h"

namespace {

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
    // Seeded as the schema's default row: every base but the additional
    // PCB and the overtime base.
    EXPECT_TRUE(rows->FieldByName("EIS")->AsBoolean());
    EXPECT_FALSE(rows->FieldByName("OT")->AsBoolean());
    EXPECT_FALSE(rows->FieldByName("PA")->AsBoolean());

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

    // References of A1: E1's fixed allowance, a pending item, and processed
    // items of two runs, where a deduction of the same code is another item.
    // E2 and run 902 hold no A1 and keep their row versions.
    for (const char* code : { "E1", "E2" }) {
        TPayrollSeed::TEmployee e;
        e.Code = QString::fromLatin1(code);
        Seed.Employee(e);
    }
    Db->Execute("UPDATE HR_EMP SET RowVer = 5");
    Db->Execute("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode) VALUES (1, 'E1', 'A1')");
    Db->Execute("INSERT INTO PT_AL (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code) "
                "VALUES (1, '2024-03-01', '2024-03-01', '2024-03-01', 0, 'E1', '----', '----', '----', 'A1')");
    for (int run : { 901, 902 })
        Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, Frequency, RowVer) VALUES (%1, '2024-03-31', 3, 2024, '----', 7)").arg(run));
    Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                "VALUES (1, 901, 1, 'AL', 'A1', 'E1', '----', '----', '----', 100)");
    Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                "VALUES (2, 902, 2, 'DE', 'A1', 'E2', '----', '----', '----', 40)");
    const QString versions = "SELECT Code, RowVer FROM HR_EMP ORDER BY Code";
    const QString runVersions = "SELECT PRKey, RowVer FROM PT_PROCESS ORDER BY PRKey";

    rows->Edit();
    rows->SetValue("Code", "A2");
    rows->SetValue("PCB", false);
    rows->Post();
    pf->Save();
    EXPECT_EQ(Rows("SELECT Code, ContribAttr, RowVer FROM PR_AL WHERE AutoKey = " + QString::number(key)), "A2,1,2");
    EXPECT_EQ(Rows("SELECT PICode FROM HR_EMP_AL"), "A2");
    EXPECT_EQ(Rows("SELECT Code FROM PT_AL"), "A2");
    EXPECT_EQ(Rows("SELECT AutoKey, PIType, PICode FROM PT_TRANS ORDER BY AutoKey"), "1,AL,A2;2,DE,A1");
    EXPECT_EQ(Rows(versions), "E1,6;E2,5");
    EXPECT_EQ(Rows(runVersions), "901,8;902,7");

    // A description-only change writes the row and no reference, and sends
    // no employee or run anywhere again.
    Db->Execute("UPDATE HR_EMP_AL SET PICode = 'A1'"); // a stale reference the rename would rewrite
    Db->Execute("UPDATE PT_TRANS SET PICode = 'A1' WHERE AutoKey = 1");
    rows->SetValue("Description", "Travel claim");
    pf->Save();
    EXPECT_EQ(Rows("SELECT Description, RowVer FROM PR_AL WHERE AutoKey = " + QString::number(key)), "Travel claim,3");
    EXPECT_EQ(Rows("SELECT PICode FROM HR_EMP_AL"), "A1");
    EXPECT_EQ(Rows("SELECT AutoKey, PIType, PICode FROM PT_TRANS ORDER BY AutoKey"), "1,AL,A1;2,DE,A1");
    EXPECT_EQ(Rows(versions), "E1,6;E2,5");
    EXPECT_EQ(Rows(runVersions), "901,8;902,7");
    Db->Execute("UPDATE PT_TRANS SET PICode = 'A2' WHERE AutoKey = 1");

    // A code still used cannot go; the refusal leaves everything in place.
    Db->Execute("UPDATE HR_EMP_AL SET PICode = 'A2'");
    const QString before = Rows("SELECT AutoKey, Code, Description, ContribAttr, RowVer FROM PR_AL ORDER BY AutoKey");
    rows->Delete();
    try {
        pf->Save();
        FAIL() << "a used code was deleted";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message().toStdString(), "Allowance A2 is used by 1 fixed allowance of an employee and cannot be deleted");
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
        EXPECT_EQ(e.Message(), FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(right) }));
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
// is held, and in the processed items of its own type, and nowhere else.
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
    Db->Execute("INSERT INTO PR_CL (AutoKey, Code, RowVer) VALUES (100, 'K1', 1)");
    Db->Execute("INSERT INTO PR_DE (AutoKey, Code, RowVer) VALUES (100, 'K1', 1)");
    Db->Execute("INSERT INTO HR_WA (AutoKey, Code, RowVer) VALUES (100, 'W1', 1)");
    // Processed items: each code followed only within its own type.
    const std::pair<const char*, const char*> posted[] = { { "OT", "OT1" }, { "CO", "OT1" }, { "CO", "C1" }, { "CL", "K1" }, { "DE", "K1" }, { "WA", "W1" } };
    int postedKey = 0;
    for (const auto& [type, code] : posted) {
        ++postedKey;
        Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                                   "VALUES (%1, 1, %1, '%2', '%3', 'E1', '----', '----', '----', 1)")
                        .arg(postedKey)
                        .arg(QString::fromLatin1(type), QString::fromLatin1(code)));
    }
    const char* processed = "SELECT PIType, PICode FROM PT_TRANS ORDER BY AutoKey";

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
        { "Payroll.Commission.OPF", "C2", "C2", processed, "OT,OT9;CO,OT1;CO,C2;CL,K1;DE,K1;WA,W1" },
        { "Payroll.Claim.OPF", "K1", "K2", processed, "OT,OT9;CO,OT1;CO,C2;CL,K2;DE,K1;WA,W1" },
        { "Payroll.Deduction.OPF", "K1", "K3", processed, "OT,OT9;CO,OT1;CO,C2;CL,K2;DE,K3;WA,W1" },
        { "Payroll.Wages.OPF", "W1", "W2", processed, "OT,OT9;CO,OT1;CO,C2;CL,K2;DE,K3;WA,W2" },
    };
    for (const auto& c : cases) {
        auto pf = OpenBinding(QString::fromLatin1(c.Binding));
        ASSERT_TRUE(pf->Records()->Locate("Code", { TVariant(QString::fromLatin1(c.From)) })) << c.From;
        pf->Records()->SetValue("Code", QString::fromLatin1(c.To));
        pf->Save();
        EXPECT_EQ(Rows(QString::fromLatin1(c.Check)), QString::fromLatin1(c.Expected)) << c.Binding << " " << c.From;
    }
}

// The checks of the allowance and claim codes refuse a save whole, with a
// message that names the code; the rows that pass are written.
TEST_F(PayrollDataTierTest, AllowanceTaxCodeAndClaimLimitChecks)
{
    struct TCase {
        const char* Binding;
        const char* Code;
        std::vector<std::pair<const char*, TVariant>> Values;
        const char* Refusal; // empty: accepted
    };
    const TCase cases[] = {
        { "Payroll.Allowance.OPF", "T1", { { "TaxCode", TVariant("TA.1000") }, { "EA", TVariant(true) } }, "Allowance (T1) must contribute to PCB as tax code is selected" },
        { "Payroll.Allowance.OPF", "T2", { { "TaxCode", TVariant("TA.1000") }, { "PA", TVariant(true) } }, "Allowance (T2) must contribute to EA as tax code is selected" },
        { "Payroll.Allowance.OPF", "T3", { { "TaxCode", TVariant("TB.1000") }, { "PCB", TVariant(true) }, { "EA", TVariant(true) } },
            "TaxCode: \"TB.1000\" is not a valid code" },
        { "Payroll.Allowance.OPF", "T4", { { "TaxCode", TVariant("TA.1000") }, { "PA", TVariant(true) }, { "EA", TVariant(true) } }, "" },
        { "Payroll.Allowance.OPF", "T5", { { "EA", TVariant(false) } }, "" }, // no tax code, no demands
        { "Payroll.Claim.OPF", "K1", { { "YearlyLimit", TVariant(Currency::FromUnits(99)) }, { "MonthlyLimit", TVariant(Currency::FromUnits(100)) } },
            "Claim (K1) yearly limit must be greater than or equal to monthly limit" },
        { "Payroll.Claim.OPF", "K2", { { "YearlyLimit", TVariant(Currency::FromUnits(100)) }, { "MonthlyLimit", TVariant(Currency::FromUnits(100)) } }, "" },
        { "Payroll.Claim.OPF", "K3", { { "MonthlyLimit", TVariant(Currency::FromUnits(100)) } }, "" }, // no yearly limit
    };
    for (const auto& c : cases) {
        const QString code = QString::fromLatin1(c.Code);
        auto pf = OpenBinding(QString::fromLatin1(c.Binding));
        auto rows = pf->Records();
        rows->Append();
        rows->SetValue("AutoKey", int64_t(0));
        rows->SetValue("Code", code);
        rows->SetValue("IsActive", true);
        for (const auto& [field, value] : c.Values)
            rows->SetValue(QString::fromLatin1(field), value);
        rows->Post();
        const QString table = QString::fromLatin1(c.Binding).contains("Claim") ? "PR_CL" : "PR_AL";
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Code = '%2'").arg(table, code);
        if (QString::fromLatin1(c.Refusal).isEmpty()) {
            EXPECT_NO_THROW(pf->Save()) << c.Code;
            EXPECT_EQ(Rows(count), "1") << c.Code;
            continue;
        }
        try {
            pf->Save();
            ADD_FAILURE() << c.Code << " was accepted";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Refusal)) << c.Code;
        }
        EXPECT_EQ(Rows(count), "0") << c.Code;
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
    // The master items are named for the payroll data-item package by the
    // server package.
    for (const char* item : { "Payroll.Allowance.DI", "Payroll.Frequency.DI", "Payroll.Wages.DI", "Payroll.Type.MY.DI" })
        EXPECT_EQ(TPackageNames::Find(PackageKind::DataItem, item)->Package().FileName(), "Tessaly.Payroll.da.bpl") << item;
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
    // Nothing to write to: refused in words, never taken as saved.
    try {
        module->ApplyUpdates(*Broker, *delta);
        ADD_FAILURE() << "a change of the fixed list was taken";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), LoadResString(rc_InsertIsNotAllowed));
    }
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
        EXPECT_TRUE(e.Message().startsWith("The allowance ---- was changed or deleted by another user")) << e.Message().toStdString();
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
