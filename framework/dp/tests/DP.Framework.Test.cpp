// The contract of the data processors: parameters, the run's steps, the
// package-local catalog, nested processors by key and the published data
// items, on a throwaway database.

#include <gtest/gtest.h>

#include "DB.Firebird.h"
#include "DB.TestDatabase.h"
#include "DP.Base.h"
#include "DP.Catalog.h"
#include "DP.Test.WorkTables.h"

namespace {

// Records the steps in the order they ran and what each saw.
class TDP_Steps : public TDBDataProcessor {
public:
    QStringList Steps;
    std::function<void(const IDBConnectionPtr&)> OnBeforeProcess;
    std::function<void(TDP_Steps&, const IDBConnectionPtr&)> OnProcess;
    QString Table;

protected:
    void CreateParams(TDataProcessorParams& params) override
    {
        TDBDataProcessor::CreateParams(params);
        Steps << "CreateParams";
        params.Add("Year", TValueInteger::New(0)).Add("Employee", TValueList::New()).Add("T_Out", TValueString::New());
    }
    void DefineTables(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
    {
        TDBDataProcessor::DefineTables(b, c);
        Steps << "DefineTables";
        Table = TempTable().Take(c, kDPTestCodes);
        GetParams().Set("T_Out", TValueString::New(Table));
    }
    void WriteSteps(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
    {
        TDBDataProcessor::WriteSteps(b, c);
        Steps << QStringLiteral("WriteSteps in transaction %1").arg(c->InTransaction());
    }
    void BeforeProcess(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
    {
        TDBDataProcessor::BeforeProcess(b, c);
        Steps << QStringLiteral("BeforeProcess in transaction %1").arg(c->InTransaction());
        if (OnBeforeProcess)
            OnBeforeProcess(c);
    }
    void Process(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
    {
        TDBDataProcessor::Process(b, c);
        Steps << "Process";
        if (OnProcess)
            OnProcess(*this, c);
        PublishParams();
    }
};

class TDP_Other : public TDBDataProcessor {};

const std::vector<QString> kTestKeys { "Test.Steps.DP", "Test.Other.DP", "Test.Again.DP" };

// The catalog of this program stands for a package's own.
struct TCatalogScope {
    TCatalogScope() { TDataProcessorCatalog::Register(kTestKeys, { &NewDataProcessorOf<TDP_Steps>, &NewDataProcessorOf<TDP_Other>, &NewDataProcessorOf<TDP_Steps> }); }
    ~TCatalogScope() { TDataProcessorCatalog::UnRegister(kTestKeys); }
};


int64_t CountOf(const IDBConnectionPtr& c, const QString& sql) { return c->Open(sql)->Field(0)->AsInt64(); }

} // namespace

class DataProcessor : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL(QStringList { "CREATE TABLE HR_EMP (Code VARCHAR(20) NOT NULL PRIMARY KEY, Name VARCHAR(100), Branch VARCHAR(20))",
            "CREATE TABLE HR_BRANCH (Code VARCHAR(20) NOT NULL PRIMARY KEY, Description VARCHAR(100))",
            "CREATE TABLE PT_PROCESS (PRKey BIGINT NOT NULL PRIMARY KEY, PayYear INTEGER, PayMonth INTEGER)",
            "CREATE TABLE SY_PROFILE (AutoKey BIGINT NOT NULL PRIMARY KEY, CompanyName VARCHAR(160), BRN VARCHAR(30), TAX_EmployerNo VARCHAR(20), "
            "GoogleMapsAPIKey VARCHAR(160), SMTP_URI VARCHAR(400), URL_Quarvel VARCHAR(200))" });
        for (const auto& [code, name, branch] : std::vector<std::tuple<QString, QString, QString>> {
                 { "E001", "Aminah", "KL" }, { "E002", "陈美玲", "PG" }, { "E003", "சுப்பிரமணியம்", "KL" }, { "E004", "Ravi", "" } })
            C->Execute("INSERT INTO HR_EMP VALUES (?, ?, ?)", { code, name, branch });
        C->Execute("INSERT INTO SY_PROFILE VALUES (1, 'Syarikat Maju', '123-A', 'E 1234', 'sealed-key', 'smtp://u:sealed@host', 'https://x/?key=1')");
        TWorkTables::Keep(C, DPTestWorkTables());
        Broker = TDataProcessorBroker::New(C);
    }

    TTestDatabase Db;
    IDBConnectionPtr C;
    IDataProcessorBrokerPtr Broker;
};

// Names compare without regard to case, values are replaced by the caller's
// own objects, and a misspelt or repeated name is refused rather than lost.
TEST(DataProcessorParams, DeclareReplaceAndRead)
{
    TDataProcessorParams p;
    p.Add("Year", TValueInteger::New(2023)).Add("AllMonths", TValueBoolean::New(false)).Add("Employee", TValueList::New()).Add("T_Emp", TValueString::New());
    EXPECT_THROW(p.Add("year", TValueInteger::New(1)), EDuplicateKey);
    EXPECT_THROW(p.Set("Yaer", TValueInteger::New(1)), EDataProcessorError);
    EXPECT_THROW(p.Get("Month"), EDataProcessorError);
    EXPECT_EQ(p.Find("Month"), nullptr);

    const auto mine = TValueInteger::New(2024);
    p.Set("YEAR", mine);
    mine->SetValue(2025); // the processor reads the caller's object
    EXPECT_EQ(p.AsInteger("Year"), 2025);

    const auto list = TValueList::New();
    for (const char* c : { " E001", "E002", "", "E001", "E003 " })
        std::dynamic_pointer_cast<TValueList>(list)->AddString(c);
    p.Set("Employee", list);
    EXPECT_EQ(p.AsCodes("Employee"), (QStringList { "E001", "E002", "E003" }));
    p.Set("Employee", TValueString::New("E009"));
    EXPECT_EQ(p.AsCodes("Employee"), QStringList { "E009" });
    p.Set("Employee", TValueString::New(""));
    EXPECT_TRUE(p.AsCodes("Employee").isEmpty());

    QStringList order;
    struct TNames : IVisitor_DataProcessorParams {
        QStringList* Out;
        void VisitParam(const QString& n, const IValuePtr&) override { *Out << n; }
    } names;
    names.Out = &order;
    p.Accept(names);
    EXPECT_EQ(order, (QStringList { "Year", "AllMonths", "Employee", "T_Emp" }));
}

// Keys are exact, with case; a key maps to one class, a class may serve
// several keys and each request makes a new object; unregistered keys and
// keys removed answer nothing.
TEST(DataProcessorCatalog, ExactKeysDuplicatesAndRemoval)
{
    {
        TCatalogScope scope;
        EXPECT_EQ(TDataProcessorCatalog::Count(), 3);
        const auto a = TDataProcessorCatalog::New("Test.Steps.DP");
        const auto b = TDataProcessorCatalog::New("Test.Again.DP");
        ASSERT_TRUE(a && b);
        EXPECT_NE(a, b);
        EXPECT_TRUE(std::dynamic_pointer_cast<TDP_Steps>(a) && std::dynamic_pointer_cast<TDP_Steps>(b));
        // The parameters exist as soon as the object does.
        EXPECT_EQ(std::dynamic_pointer_cast<TDP_Steps>(a)->Steps, QStringList { "CreateParams" });
        EXPECT_TRUE(a->GetParams().Contains("Year"));
        for (const char* k : { "test.steps.dp", "TEST.STEPS.DP", "Test.Steps.DP ", "Test.Steps", "" })
            EXPECT_EQ(TDataProcessorCatalog::New(k), nullptr) << k;

        // A duplicate stops the call there: the pairs before it stay.
        EXPECT_THROW(TDataProcessorCatalog::Register({ "Test.New1.DP", "Test.Other.DP", "Test.New2.DP" },
                         { &NewDataProcessorOf<TDP_Other>, &NewDataProcessorOf<TDP_Other>, &NewDataProcessorOf<TDP_Other> }),
            EDuplicateKey);
        EXPECT_TRUE(TDataProcessorCatalog::Contains("Test.New1.DP"));
        EXPECT_FALSE(TDataProcessorCatalog::Contains("Test.New2.DP"));
        TDataProcessorCatalog::UnRegister({ "Test.New1.DP", "Test.Never.DP" });

        TDataProcessorCatalog::UnRegister({ "Test.Other.DP" });
        EXPECT_EQ(TDataProcessorCatalog::New("Test.Other.DP"), nullptr);
        EXPECT_TRUE(TDataProcessorCatalog::New("Test.Steps.DP"));
    }
    EXPECT_EQ(TDataProcessorCatalog::Count(), 0);
}

// The steps run in their order; the reads happen inside one snapshot that
// begins after the tables are defined and the writes are done.
TEST_F(DataProcessor, StepsRunInOrderInsideOneSnapshot)
{
    const auto dp = TDataProcessor::Create<TDP_Steps>();
    const IDBConnectionPtr other = TFBDatabase::Open(Db.Params());
    dp->OnBeforeProcess = [&](const IDBConnectionPtr&) {
        // Another user commits a new employee between two statements of the run.
        other->Execute("INSERT INTO HR_EMP VALUES ('E099', 'Late', 'KL')");
    };
    int64_t seen = -1;
    dp->OnProcess = [&](TDP_Steps&, const IDBConnectionPtr& c) { seen = CountOf(c, "SELECT COUNT(*) FROM HR_EMP"); };
    dp->Execute(Broker);
    EXPECT_EQ(dp->Steps, (QStringList { "CreateParams", "DefineTables", "WriteSteps in transaction 0", "BeforeProcess in transaction 1", "Process" }));
    EXPECT_EQ(seen, 4) << "the run saw a row committed after its snapshot began";
    EXPECT_FALSE(C->InTransaction());
    EXPECT_EQ(CountOf(C, "SELECT COUNT(*) FROM HR_EMP"), 5);
    // The output parameter names the table the run took.
    EXPECT_EQ(dp->GetParams().AsString("T_Out"), dp->Table);
}

// A run publishes its parameters as one row, and every run the company
// profile without the columns that hold secrets.
TEST_F(DataProcessor, ParameterAndProfileItems)
{
    const auto dp = TDataProcessor::Create<TDP_Steps>();
    dp->GetParams().Set("Year", TValueInteger::New(2024));
    const auto codes = TValueList::New();
    codes->Add(TValueString::New("E001"));
    codes->Add(TValueString::New("E002"));
    dp->GetParams().Set("Employee", codes);
    dp->Execute(Broker);

    const auto params = dp->GetDataItems().Get("Parameter");
    ASSERT_EQ(params->RecordCount(), 1);
    EXPECT_EQ(params->FieldByName("Year")->AsInteger(), 2024);
    EXPECT_EQ(params->FieldByName("Employee")->AsString(), "E001,E002");

    const auto profile = dp->GetDataItems().Get("Profile");
    ASSERT_EQ(profile->RecordCount(), 1);
    EXPECT_EQ(profile->FieldByName("CompanyName")->AsString(), "Syarikat Maju");
    EXPECT_EQ(profile->FieldByName("TAX_EmployerNo")->AsString(), "E 1234");
    for (const char* secret : { "GoogleMapsAPIKey", "SMTP_URI", "URL_Quarvel", "AutoKey" })
        EXPECT_EQ(profile->FindField(secret), nullptr) << secret;
}

// A run's work tables go back, emptied, as the run ends: the next run of
// the connection takes the same table, empty, and a table is its run's only
// while the run holds it.
TEST_F(DataProcessor, WorkTablesGoBackAsTheRunEnds)
{
    const auto dp = TDataProcessor::Create<TDP_Steps>();
    int64_t during = -1;
    dp->OnProcess = [&](TDP_Steps& self, const IDBConnectionPtr& c) {
        EXPECT_EQ(CountOf(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(self.Table)), 0);
        c->Execute(QStringLiteral("INSERT INTO %1 VALUES ('E001')").arg(self.Table));
        during = CountOf(c, QStringLiteral("SELECT COUNT(*) FROM %1").arg(self.Table));
    };
    dp->Execute(Broker);
    const QString table = dp->GetParams().AsString("T_Out");
    EXPECT_EQ(table, kDPTestCodes.Table(1));
    EXPECT_EQ(during, 1);
    EXPECT_FALSE(TTempTable::IsIssued(C, table));
    EXPECT_EQ(CountOf(C, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0);
    dp->Execute(Broker);
    EXPECT_EQ(dp->GetParams().AsString("T_Out"), table);
    EXPECT_EQ(CountOf(C, QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0);
}

// A table name handed in as a parameter is taken only when a run of this
// process holds that work table on this connection: a nested processor may
// read its caller's employee table, nobody can make it read HR_EMP, a work
// table nobody holds or SQL of his own.
TEST_F(DataProcessor, TableParametersOnlyFromTheRegistry)
{
    struct TProbe : TDBDataProcessor {
        QString Check(const IDBConnectionPtr& c, const QString& n) const { return TempTableParam(c, n); }
    };
    TTempTable held;
    const QString issued = held.Take(C, kDPTestCodes);
    const auto probe = TDataProcessor::Create<TProbe>();
    EXPECT_EQ(probe->Check(C, issued), issued);
    EXPECT_EQ(probe->Check(C, issued.toLower()), issued.toLower());
    EXPECT_EQ(probe->Check(C, ""), "");

    const IDBConnectionPtr other = TFBDatabase::Open(Db.Params());
    for (const auto& [name, connection] : std::vector<std::pair<QString, IDBConnectionPtr>> {
             { "HR_EMP", C }, { issued + "; DELETE FROM HR_EMP", C }, { kDPTestCodes.Table(2), C }, { issued, other } }) {
        try {
            probe->Check(connection, name);
            ADD_FAILURE() << "accepted " << name.toStdString();
        } catch (const EDataProcessorError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Table %1 is not a work table of a run on this connection").arg(name.trimmed()));
        }
    }
}

// A nested processor by a key nobody serves is a clear error, not a null.
TEST_F(DataProcessor, MissingNestedProcessorIsNamed)
{
    try {
        TDBDataProcessor::NewDataProcessor("Payroll.Nothing.DP");
        FAIL();
    } catch (const EDataProcessorError& e) {
        EXPECT_STREQ(e.what(), "Data processor Payroll.Nothing.DP is not registered");
    }
}

// Key tables hold the list's codes once each, typed like the source's key;
// the filter joins them to a select.
TEST_F(DataProcessor, KeyTablesFilterSelects)
{
    struct TKeys : TDBDataProcessor {
        using TDBDataProcessor::NewKeyTable;
    };
    const auto dp = TDataProcessor::Create<TKeys>();
    const QString keys = dp->NewKeyTable(C, "HR_EMP", QStringList { "E003", "E001", "E003", " ", "E404" });
    EXPECT_EQ(CountOf(C, QStringLiteral("SELECT COUNT(*) FROM %1").arg(keys)), 3);

    const auto select = TSQLSelectClause::New();
    select->AddField("A.Code").AddFrom(std::make_shared<TSQLTableClause>("HR_EMP A"));
    select->AddOrderBy("A.Code");
    select->Accept(TVisitor_SQLClause_Filter::New(keys + " K", "A.Code", "Code"));
    QStringList codes;
    for (auto ds = C->Open(select); !ds->Eof(); ds->Next())
        codes << ds->Field(0)->AsString();
    EXPECT_EQ(codes, (QStringList { "E001", "E003" }));

    C->Execute("INSERT INTO PT_PROCESS VALUES (7, 2024, 3)");
    const QString runs = dp->NewKeyTable(C, "PT_PROCESS", QStringList { "7", "8" });
    EXPECT_EQ(C->GetFieldDefs(runs).at(0).Name, "PRKEY");
    EXPECT_EQ(C->GetFieldDefs(runs).at(0).DataType, TFieldType::BigInt);
    EXPECT_THROW(dp->NewKeyTable(C, "PT_PROCESS", QStringList { "7 OR 1=1" }), EDataProcessorError);
    EXPECT_THROW(TVisitor_SQLClause_Filter(keys, "A.Code", "Code"), ESQLError);
}

// A work table's text columns are UTF8: Chinese and Tamil names come back as
// they went in.
TEST_F(DataProcessor, WorkTableTextKeepsEveryScript)
{
    TTempTable t;
    const QString table = t.Take(C, kDPTestNames);
    C->Execute(QStringLiteral("INSERT INTO %1 SELECT Name FROM HR_EMP").arg(table));
    QStringList names;
    for (auto ds = C->Open(QStringLiteral("SELECT Name FROM %1 ORDER BY Name").arg(table)); !ds->Eof(); ds->Next())
        names << ds->Field(0)->AsString();
    EXPECT_TRUE(names.contains("陈美玲"));
    EXPECT_TRUE(names.contains("சுப்பிரமணியம்"));
    t.ReleaseAll();
}

// The builder's aggregates, HAVING with a bound value, the searched CASE and
// WITH run as the database reads them.
TEST_F(DataProcessor, BuilderAdditionsRunOnTheDatabase)
{
    const auto grouped = TSQLSelectClause::New();
    grouped->AddField("Branch").AddField(std::make_shared<TSQLField_Aggregate_Count>("Code", true), "N");
    grouped->AddField(std::make_shared<TSQLField_Aggregate_Min>("Code"), "FirstCode");
    grouped->AddField(std::make_shared<TSQLSimpleCaseClause>(std::make_shared<TSQLEqualsPredicate>("Branch", TValueString::New("KL")), "'HQ'", "'Outstation'"), "Kind");
    grouped->AddFrom(std::make_shared<TSQLTableClause>("HR_EMP"));
    grouped->AddGroupBy("Branch");
    grouped->SetHaving(std::make_shared<TSQLGreaterThanOrEqualsPredicate>(std::make_shared<TSQLField_Aggregate_Count>("*"), TValueInteger::New(2)));
    const auto outer = TSQLSelectClause::New();
    outer->AddField("G.Branch").AddField("G.N").AddField("G.FirstCode").AddField("G.Kind").AddFrom(std::make_shared<TSQLTableClause>("GROUPS G"));
    TSQLWithClause with(outer);
    with.Add("GROUPS", grouped);
    const auto ds = C->Open(std::make_shared<TSQLWithClause>(with));
    ASSERT_FALSE(ds->Eof());
    EXPECT_EQ(ds->Field(0)->AsString(), "KL");
    EXPECT_EQ(ds->Field(1)->AsInteger(), 2);
    EXPECT_EQ(ds->Field(2)->AsString(), "E001");
    EXPECT_EQ(ds->Field(3)->AsString().trimmed(), "HQ");
    ds->Next();
    EXPECT_TRUE(ds->Eof());
}
