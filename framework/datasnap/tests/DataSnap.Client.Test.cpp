#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DataSnap.Client.h"
#include "DataSnap.FieldRules.h"
#include "DataSnap.OPF.h"
#include "DataSnap.StdRules.h"

namespace {

// A master with a nested detail, as a frequency and its periods: keys from
// series, row versions, a flag, an hours column and a position.
class TClientTestServer : public TDSPModule {
public:
    TDSPAccess Access() const override { return TDSPAccess::ReadByEveryUser("a test module", { QStringLiteral("{TEST}") }).NoEmployeeRows("a test's rows"); }
    std::function<void(IDSPRules&)> Extra;
    QString GetDataAccessName() const override { return QStringLiteral("Test.Client.DI"); }
    IDataItemPtr NewDataItem() override
    {
        auto t = std::make_shared<TDataTable>("", "CL_MAIN");
        t->Add(std::make_shared<TDataTable>("Periods", "CL_DTL", "Code", "Code", TFieldType::String));
        return t;
    }
    void DoCreateServices(IDSPRules& rules) override
    {
        rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>("AutoKey"));
        rules.Add(std::make_shared<TDSPRule_AutoInc>("", "CL_MAIN", "AutoKey"));
        rules.Add(std::make_shared<TDSPRule_SmallIntToBool>("", "IsActive"));
        rules.Add(std::make_shared<TDSPRule_BcdAsTime>("", "Hours"));
        rules.Add(std::make_shared<TDSPRule_GeoCoordinate>("", "GeoLat", "GeoLong"));
        rules.Add(std::make_shared<TDSPRule_UpdateStatus>());
        rules.Add(std::make_shared<TDSPRule_MakeDirty>());
        rules.Add(std::make_shared<TDSPRule_DataFormat_Read>("", "CL_MAIN"));
        rules.Add(std::make_shared<TDSPRule_RowVersion>("", "AutoKey", "CL_MAIN"));
        rules.Add(std::make_shared<TDSPRule_CascadeDelete>("", "Code", "CL_DTL"));
        rules.Add(std::make_shared<TDSPRule_DSPKeyField>("Periods", "AutoKey"));
        rules.Add(std::make_shared<TDSPRule_AutoInc>("Periods", "CL_DTL", "AutoKey"));
        rules.Add(std::make_shared<TDSPRule_RowVersion>("Periods", "AutoKey", "CL_DTL"));
        if (Extra)
            Extra(rules);
    }
};

class TClientTestModule : public TDataSnapClient {
public:
    using TDataSnapClient::TDataSnapClient;
    std::shared_ptr<TClientTestServer> Server = std::make_shared<TClientTestServer>();
    TNestedDataSetPtr FDetail;

protected:
    QString DefaultServiceName() const override { return QStringLiteral("Test.Client.DSM"); }
    TDSPModulePtr NewServerModule() const override { return Server; }
    void DoCreateDataSets() override { FDetail = AddDataSet("Periods"); }
    void SetDataSetProperties(const QString&, const IMemDataSetPtr& dataSet) override
    {
        TMetadataToField::Makeup(dataSet, "Rate", "RateDisplayFormat");
    }
};

class DataSnapClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL({ "CREATE TABLE CL_MAIN (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20) NOT NULL, IsActive SMALLINT, "
                        "Hours DECIMAL(18,8), Amount DECIMAL(18,2), GeoLat DECIMAL(10,6), GeoLong DECIMAL(10,6), RowVer INTEGER)",
            "CREATE UNIQUE INDEX CL_MAIN_IDX ON CL_MAIN (Code)",
            "CREATE TABLE CL_DTL (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20) NOT NULL, Seq INTEGER, Rate DECIMAL(18,8), RowVer INTEGER)",
            "CREATE SEQUENCE CL_MAIN", "CREATE SEQUENCE CL_DTL" });
        C->Execute("INSERT INTO CL_MAIN VALUES (1, 'M', 1, 1.5, 10.25, 3.139003, 101.686855, 1)");
        C->Execute("INSERT INTO CL_MAIN VALUES (2, 'W', 0, NULL, NULL, NULL, NULL, 1)");
        C->Execute("INSERT INTO CL_DTL VALUES (1, 'M', 1, 0.5, 1)");
        C->Execute("INSERT INTO CL_DTL VALUES (2, 'W', 1, 0.25, 1)");
        C->Execute("ALTER SEQUENCE CL_MAIN RESTART WITH 10");
        C->Execute("ALTER SEQUENCE CL_DTL RESTART WITH 20");
        Client = std::make_shared<TClientTestModule>("Test.Client.DSC");
        Client->SetBroker(TDataSnapBroker::New(C, std::make_shared<TDataSnapSession>("ADMIN", QHash<QString, int>(), true)));
    }
    std::string Rows(const QString& sql)
    {
        QStringList out;
        for (auto r = C->Open(sql); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString();
            out << row.join(u',');
        }
        return out.join(u';').toStdString();
    }
    IMemDataSetPtr Main() { return Client->GetMainDataSet(); }
    TTestDatabase Db;
    IDBConnectionPtr C;
    std::shared_ptr<TClientTestModule> Client;
};

TEST_F(DataSnapClientTest, OpensTheMainDatasetWithItsBoundDetailAndFieldMetadata)
{
    Client->Open();
    EXPECT_EQ(Client->DataSetNames(), QStringList({ "Main", "Periods" }));
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("M") }));
    EXPECT_TRUE(Main()->FieldByName("IsActive")->AsBoolean());
    EXPECT_EQ(Main()->FieldByName("Hours")->AsBcd(), TBcd::Parse(u"1.5"));
    EXPECT_EQ(Main()->FieldByName("HoursAsTime")->AsVariant().AsDateTime(), TDateTime::FromMs(90 * 60000));
    EXPECT_EQ(Main()->FieldByName("GeoCoordinate")->AsString(), "3.139003, 101.686855");
    EXPECT_EQ(Main()->FieldByName("UpdateStatus")->AsInteger(), 0);
    EXPECT_FALSE(Main()->FieldByName("Dirty")->AsBoolean());
    EXPECT_EQ(Main()->FieldMetadata("Amount"), "PayrollValueDisplayFormat"); // from the table's columns
    EXPECT_EQ(Main()->FieldMetadata("HoursAsTime"), "");                     // shown as a time, not a number
    // The nested dataset follows the main dataset's row and shows its fields
    // as the module made them up.
    auto periods = Client->GetDataSet("periods");
    ASSERT_EQ(periods->RecordCount(), 1);
    EXPECT_EQ(periods->FieldByName("Rate")->AsString(), "0.5");
    EXPECT_EQ(periods->FieldMetadata("Rate"), "RateDisplayFormat");
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("W") }));
    EXPECT_EQ(Client->GetDataSet("Periods")->FieldByName("Rate")->AsString(), "0.25");
    EXPECT_FALSE(Client->HasChanges());
}

// Edits, an insert with a detail and a delete go as one delta; the keys and
// row versions the server gave come back, so the next edit is accepted.
TEST_F(DataSnapClientTest, ChangesGoBackAsOneDeltaAndKeysAndVersionsComeBack)
{
    Client->Open();
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("M") }));
    Main()->Edit();
    Main()->SetValue("Hours", TBcd::Parse(u"26.25"));
    Main()->SetValue("HoursAsTime", TDateTime::FromMs(60000)); // computed on read, never written
    Main()->SetValue("GeoCoordinate", " -6.5 , 106.75 ");
    Main()->Post();
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("W") }));
    Main()->Delete();
    Main()->Append();
    Main()->SetValue("AutoKey", int64_t(-1)); // provisional
    Main()->SetValue("Code", "W");            // the code the delete frees
    Main()->SetValue("IsActive", true);
    auto periods = Client->GetDataSet("Periods");
    periods->Append();
    periods->SetValue("AutoKey", int64_t(0));
    periods->SetValue("Seq", 1);
    periods->SetValue("Rate", TBcd::Parse(u"0.75"));
    Main()->Post();
    Client->ApplyUpdates();

    EXPECT_EQ(Rows("SELECT AutoKey, Code, IsActive, Hours, GeoLat, GeoLong, RowVer FROM CL_MAIN ORDER BY AutoKey"),
        "1,M,1,26.25,-6.5,106.75,2;11,W,1,,,,1");
    EXPECT_EQ(Rows("SELECT AutoKey, Code, Seq, Rate FROM CL_DTL ORDER BY AutoKey"), "1,M,1,0.5;21,W,1,0.75");
    EXPECT_FALSE(Client->HasChanges());
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("W") }));
    EXPECT_EQ(Main()->FieldByName("AutoKey")->AsInt64(), 11); // a restart with 10 gives 11 next
    EXPECT_EQ(Client->GetDataSet("Periods")->FieldByName("AutoKey")->AsInt64(), 21);

    // Second round on what came back: the versions match, nothing is refused.
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("M") }));
    Main()->SetValue("IsActive", false);
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("W") }));
    Client->GetDataSet("Periods")->SetValue("Seq", 2);
    Client->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT Code, IsActive, RowVer FROM CL_MAIN ORDER BY AutoKey"), "M,0,3;W,1,2");
    EXPECT_EQ(Rows("SELECT Seq, RowVer FROM CL_DTL WHERE AutoKey = 21"), "2,2");
}

// The fields an update of the main dataset carries as changed, of those it
// names.
class TChangedFieldsRule : public TDSPRule_Write {
public:
    TChangedFieldsRule(QStringList* changed, QStringList fields)
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
        , FChanged(changed)
        , FFields(std::move(fields))
    {
    }
    void DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&) override
    {
        for (const QString& f : FFields)
            if (delta.IsChanged(f))
                *FChanged << f;
    }

private:
    QStringList* FChanged;
    QStringList FFields;
};

// A field given again the value it held goes back unchanged, one given
// another value (another text, a null, a value for a null) goes back changed.
TEST_F(DataSnapClientTest, OnlyTheFieldsGivenAnotherValueGoBackChanged)
{
    QStringList changed;
    Client->Server->Extra = [&](IDSPRules& rules) {
        rules.Add(std::make_shared<TChangedFieldsRule>(&changed, QStringList { "Code", "Amount", "GeoLat", "IsActive" }));
    };
    Client->Open();
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("M") }));
    Main()->Edit();
    Main()->SetValue("Code", "M");
    Main()->SetValue("Amount", TBcd::Parse(u"10.250"));
    Main()->SetValue("IsActive", true);
    Main()->SetValue("GeoLat", TVariant());
    Main()->Post();
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("W") }));
    Main()->Edit();
    Main()->SetValue("Code", "W2");
    Main()->SetValue("Amount", TBcd::Parse(u"3"));
    Main()->Post();
    Client->ApplyUpdates();
    EXPECT_EQ(changed, QStringList({ "GeoLat", "Code", "Amount" }));
    EXPECT_EQ(Rows("SELECT Code, Amount, GeoLat FROM CL_MAIN ORDER BY AutoKey"), "M,10.25,;W2,3,");
}

// A refusal leaves the database as it was and the client's changes in place
// to be corrected; cancelling them shows the rows as read.
TEST_F(DataSnapClientTest, ARefusedApplyKeepsTheChangesAndTheDatabase)
{
    Client->Server->Extra = [](IDSPRules& r) { r.Add(std::make_shared<TDSPRule_ReadOnlyField>("", "Code")); };
    Client->Open();
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("W") }));
    Main()->SetValue("IsActive", true);
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("M") }));
    Main()->SetValue("Code", "MTH");
    const std::string before = Rows("SELECT * FROM CL_MAIN ORDER BY AutoKey");
    try {
        Client->ApplyUpdates();
        FAIL() << "a read-only field was changed";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "Code is read-only");
    }
    EXPECT_EQ(Rows("SELECT * FROM CL_MAIN ORDER BY AutoKey"), before);
    EXPECT_TRUE(Client->HasChanges());
    Client->CancelUpdates();
    EXPECT_FALSE(Client->HasChanges());
    EXPECT_TRUE(Main()->Locate("Code", { TVariant("M") }));
}

TEST(DataSnapFieldRules, HoursAndTimesConvertExactly)
{
    struct TCase {
        const char* Hours;
        int64_t Ms;
    } const cases[] = {
        { "1.50000000", 5400000 }, { "0.25000000", 900000 }, { "26.00000000", 93600000 }, { "0.00000000", 0 },
        { "0.33333333", 1200000 }, // a third of an hour reads as 20 minutes
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TDSPRule_BcdAsTime::HoursToTime(TBcd::Parse(QString::fromLatin1(c.Hours))).Ms(), c.Ms) << c.Hours;
        if (QByteArray(c.Hours) != "0.33333333") {
            EXPECT_EQ(TDSPRule_BcdAsTime::TimeToHours(TDateTime::FromMs(c.Ms), 8).ToString(), c.Hours) << c.Hours;
        }
    }
    // 20 minutes written back is the nearest eighth decimal.
    EXPECT_EQ(TDSPRule_BcdAsTime::TimeToHours(TDateTime::FromMs(1200000), 8).ToString(), "0.33333333");
    EXPECT_EQ(TDSPRule_BcdAsTime::TimeToHours(TDateTime::FromMs(2400000), 8).ToString(), "0.66666667");
}

TEST(DataSnapFieldRules, CoordinatesAreParsedWithinTheirRanges)
{
    struct TCase {
        const char* Text;
        bool Valid;
    } const cases[] = {
        { "3.139003,101.686855", true }, { "3.10705, 101.467809", true }, { " -90 , 180 ", true }, { "90.000001,0", false }, { "0,-180.5", false },
        { "3.1;101.6", false }, { "3.1,101.6,7", false }, { "north,east", false }, { "1e2,3", false },
    };
    for (const auto& c : cases) {
        TBcd lat, lng;
        EXPECT_EQ(TDSPRule_GeoCoordinate::Parse(QString::fromLatin1(c.Text), lat, lng), c.Valid) << c.Text;
    }
    EXPECT_EQ(TDSPRule_GeoCoordinate::Format(TVariant(TBcd::Parse(u"3.500000")), TVariant()), "");
    // As the columns give them back: six decimals, the trailing zeros cut.
    EXPECT_EQ(TDSPRule_GeoCoordinate::Format(TVariant(TBcd::Parse(u"3.107050")), TVariant(TBcd::Parse(u"101.467809"))), "3.10705, 101.467809");
    EXPECT_EQ(TDSPRule_GeoCoordinate::Format(TVariant(TBcd::Parse(u"0.000000")), TVariant(TBcd::Parse(u"-0.500000"))), "0, -0.5");
}

TEST_F(DataSnapClientTest, AnInvalidCoordinateIsRefused)
{
    Client->Open();
    ASSERT_TRUE(Main()->Locate("Code", { TVariant("M") }));
    Main()->SetValue("GeoCoordinate", "north,east");
    EXPECT_THROW(Client->ApplyUpdates(), EUserError);
    Main()->SetValue("GeoCoordinate", "");
    Client->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT GeoLat, GeoLong FROM CL_MAIN WHERE AutoKey = 1"), ",");
}

// Dates outside every acceptable range are refused unless the write carries
// the override; with no range every date is acceptable.
TEST_F(DataSnapClientTest, AcceptableTransactionDates)
{
    C->ExecuteDDL(QStringLiteral("CREATE TABLE SY_ALLOWDATE (AutoKey BIGINT NOT NULL, DateFrom DATE, DateTo DATE, Context VARCHAR(40), RowVer INTEGER)"));
    TDSPRule_AllowDate_Write rule;
    TDSPDelta delta("", {});
    const auto day = [](int m, int d) { return TDateTime::EncodeDate(2024, m, d); };
    EXPECT_TRUE(rule.CanAccept(C, delta, day(1, 1)));
    C->Execute("INSERT INTO SY_ALLOWDATE VALUES (1, '2024-03-01', '2024-03-31', '', 1)");
    C->Execute("INSERT INTO SY_ALLOWDATE VALUES (2, '2024-06-01', NULL, '', 1)");
    struct TCase {
        TDateTime Date;
        bool Accepted;
    } const cases[] = {
        { day(2, 29), false }, { day(3, 1), true }, { day(3, 31), true }, { TDateTime::EncodeDateTime(2024, 3, 31, 23, 0, 0), true },
        { day(4, 1), false }, { day(6, 1), true }, { TDateTime::EncodeDate(2030, 1, 1), true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(rule.CanAccept(C, delta, c.Date), c.Accepted) << c.Date.ToString().toStdString();
    // The override counts only for a user who holds its right; a delta
    // nobody answers for (no session) gets no override either.
    delta.OptionalParams().Set("OverrideAllowDate", TVariant(true));
    EXPECT_FALSE(rule.CanAccept(C, delta, day(4, 1)));
    const TDataSnapSession clerk("CLERK", {});
    delta.SetSession(&clerk);
    EXPECT_FALSE(rule.CanAccept(C, delta, day(4, 1)));
    const TDataSnapSession supervisor("SUPER", { { QString::fromUtf16(kAllowDateOverrideRight).toUpper(), kAccessActionBasic } });
    delta.SetSession(&supervisor);
    EXPECT_TRUE(rule.CanAccept(C, delta, day(4, 1)));
    delta.OptionalParams().Set("OverrideAllowDate", TVariant(false));
    EXPECT_FALSE(rule.CanAccept(C, delta, day(4, 1)));

    Client->Server->Extra = [](IDSPRules& r) { r.Add(std::make_shared<TDSPRule_AllowDate_Read>()); };
    Client->Open();
    bool found = false;
    for (const auto& p : Client->Properties())
        if (p.Name == "AllowDate") {
            found = true;
            EXPECT_EQ(p.Value.AsString(), "2024-03-01..2024-03-31\n2024-06-01..");
            EXPECT_FALSE(p.InDelta);
        }
    EXPECT_TRUE(found);
}

} // namespace

namespace {

class TCatalogTestOPF : public TDataSnapOPF {
public:
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override
    {
        auto pf = std::make_shared<TCustom_BOPF_DSC>(cls, broker, "Test.BO", "Test.DSC");
        pf->RegisterDetail("Detail", "Test.Detail.BO");
        return pf;
    }
};

TEST(DataSnapOPFCatalog, KeysMatchWithoutCaseAndGoWithTheirUnregistration)
{
    const std::vector<QString> keys { "Test.First.OPF", "Test.Second.OPF" };
    TDataSnapOPFCatalog::Register(keys, { std::make_shared<TCatalogTestOPF>(), std::make_shared<TCatalogTestOPF>() }, 1);
    auto pf = TDataSnapOPFCatalog::New(TPersistenceClass::Multi, nullptr, "test.first.opf");
    ASSERT_TRUE(pf);
    EXPECT_EQ(pf->DSCKey(), "Test.DSC");
    EXPECT_EQ(pf->DetailBOKey("DETAIL"), "Test.Detail.BO");
    EXPECT_THROW(TDataSnapOPFCatalog::Register({ "TEST.FIRST.OPF" }, { std::make_shared<TCatalogTestOPF>() }, 0), EDuplicateKey);
    EXPECT_THROW(TDataSnapOPFCatalog::Register({ "Test.Third.OPF" }, { std::make_shared<TCatalogTestOPF>() }, 1), Exception);
    EXPECT_FALSE(TDataSnapOPFCatalog::Contains("Test.Third.OPF"));
    TDataSnapOPFCatalog::UnRegister(keys, 1);
    EXPECT_FALSE(TDataSnapOPFCatalog::New(TPersistenceClass::Multi, nullptr, "Test.Second.OPF"));
}

} // namespace
