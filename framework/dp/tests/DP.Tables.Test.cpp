// Table processors, in-memory links and nested runs inside a caller's run.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DB.MemDataSet.Copy.h"
#include "DP.Base.h"
#include "DP.Test.WorkTables.h"

namespace {

class TDP_Branches : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_BRANCH"); }
};

// Employees as the listings choose them: the "Employee" list's key table, or
// every employee when the list is empty and "AllEmployee" is on.
class TDP_Employees : public TDBDataProcessor {
protected:
    void CreateParams(TDataProcessorParams& params) override
    {
        TDBDataProcessor::CreateParams(params);
        params.Add(QStringLiteral("Employee"), TValueList::New());
        params.Add(QStringLiteral("AllEmployee"), TValueBoolean::New(true));
    }
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override
    {
        TDBDataProcessor::Process(broker, connection);
        const QStringList codes = GetParams().AsCodes(QStringLiteral("Employee"));
        const QString keys = codes.isEmpty() ? QString() : NewKeyTable(connection, QStringLiteral("HR_EMP"), codes);
        GetDataItems().Add(QStringLiteral("Main"), TTableToMemDS::New(connection, QStringLiteral("HR_EMP"), keys));
    }
};


} // namespace

class Tables : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL(QStringList { "CREATE TABLE HR_BRANCH (Code VARCHAR(20) NOT NULL PRIMARY KEY, Description VARCHAR(100), Seq INTEGER)",
            "CREATE TABLE HR_EMP (Code VARCHAR(20) NOT NULL PRIMARY KEY, Branch VARCHAR(20))" });
        for (const auto& [code, desc, seq] : std::vector<std::tuple<QString, QString, int>> { { "PG", "Penang", 1 }, { "KL", "Kuala Lumpur", 3 }, { "JB", "Johor", 2 } })
            C->Execute("INSERT INTO HR_BRANCH VALUES (?, ?, ?)", { code, desc, seq });
        for (const auto& [code, branch] : std::vector<std::pair<QString, QString>> { { "E1", "KL" }, { "E2", "PG" }, { "E3", "KL" } })
            C->Execute("INSERT INTO HR_EMP VALUES (?, ?)", { code, branch });
        TWorkTables::Keep(C, DPTestWorkTables());
    }
    QStringList Codes(const IMemDataSetPtr& ds, const QString& field = QStringLiteral("Code"))
    {
        QStringList r;
        for (ds->First(); !ds->Eof(); ds->Next())
            r << ds->FieldByName(field)->AsString();
        return r;
    }
    TTestDatabase Db;
    IDBConnectionPtr C;
};

// A table processor lists the rows by key, or the rows of the chosen codes,
// sorted by known fields only.
TEST_F(Tables, TableProcessorSelectsAndSorts)
{
    struct TCase {
        QStringList codes;
        QString sortBy;
        QStringList expected;
    };
    for (const auto& c : std::vector<TCase> {
             { {}, "", { "JB", "KL", "PG" } },
             { { "PG", "KL", "XX" }, "", { "KL", "PG" } },
             { {}, "Seq", { "PG", "JB", "KL" } },
             { {}, " description ; Code", { "JB", "KL", "PG" } },
         }) {
        const auto dp = TDataProcessor::Create<TDP_Branches>();
        const auto list = TValueList::New();
        for (const auto& code : c.codes)
            list->Add(TValueString::New(code));
        dp->GetParams().Set("Code", list);
        dp->GetParams().Set("SortBy", TValueString::New(c.sortBy));
        dp->Execute(TDataProcessorBroker::New(C));
        EXPECT_EQ(Codes(dp->GetDataItems().Get("Main")), c.expected) << c.sortBy.toStdString();
    }
    const auto dp = TDataProcessor::Create<TDP_Branches>();
    for (const char* bad : { "Name", "Seq; DROP TABLE HR_EMP", "Seq DESC" }) {
        dp->GetParams().Set("SortBy", TValueString::New(bad));
        EXPECT_THROW(dp->Execute(TDataProcessorBroker::New(C)), EDataProcessorError) << bad;
    }
}

// A detail follows its master by field lists; where the master's row has no
// detail rows, the detail is empty and its fields read as 0 or empty text.
TEST_F(Tables, DetailFollowsItsMaster)
{
    const auto branches = TTableToMemDS::New(C, "HR_BRANCH");
    const auto employees = TTableToMemDS::New(C, "HR_EMP");
    C->Execute("INSERT INTO HR_BRANCH VALUES ('EMPTY', 'No one', 9)");
    const auto withEmpty = TTableToMemDS::New(C, "HR_BRANCH");
    LinkDetail(employees, TDataSourceFactory::New(withEmpty), "Code", "Branch;Code");
    QStringList seen;
    for (withEmpty->First(); !withEmpty->Eof(); withEmpty->Next())
        seen << withEmpty->FieldByName("Code")->AsString() + ":" + Codes(employees).join(',');
    EXPECT_EQ(seen, (QStringList { "EMPTY:", "JB:", "KL:E1,E3", "PG:E2" }));

    withEmpty->First(); // EMPTY
    EXPECT_TRUE(employees->IsEmpty());
    EXPECT_EQ(employees->FieldByName("Branch")->AsString(), "");
    EXPECT_EQ(employees->RecordCount(), 0);

    // A master past its end shows no detail; unlinking shows every row.
    withEmpty->SetRecNo(withEmpty->RecordCount());
    EXPECT_TRUE(employees->IsEmpty());
    employees->SetMasterLink(nullptr, QString(), QString());
    EXPECT_EQ(employees->RecordCount(), 3);

    EXPECT_THROW(LinkDetail(employees, TDataSourceFactory::New(branches), "Code", "Nothing"), EDBError);
    EXPECT_THROW(LinkDetail(employees, TDataSourceFactory::New(branches), "Code;Seq", "Branch"), EDBError);
}

// A processor run inside another's run shares its snapshot and connection:
// the caller reads the nested table after the nested run.
TEST_F(Tables, NestedRunInsideTheCallersSnapshot)
{
    struct TInner : TDBDataProcessor {
        QString Table;
        void DefineTables(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::DefineTables(b, c);
            Table = TempTable().Take(c, kDPTestCodes);
        }
        void Process(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::Process(b, c);
            auto insert = std::make_shared<TSQLInsertClause>(Table);
            auto s = TSQLSelectClause::New();
            s->AddField("Code").AddFrom(std::make_shared<TSQLTableClause>("HR_EMP"));
            insert->SetSelect(s);
            c->Execute(insert);
        }
    };
    struct TOuter : TDBDataProcessor {
        std::shared_ptr<TInner> Inner;
        int Count = -1;
        void BeforeProcess(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::BeforeProcess(b, c);
            Inner = TDataProcessor::Create<TInner>();
            Inner->Execute(b);
            EXPECT_TRUE(c->InTransaction());
        }
        void Process(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::Process(b, c);
            Count = c->Open(QStringLiteral("SELECT COUNT(*) FROM %1").arg(TempTableParam(c, Inner->Table)))->Field(0)->AsInteger();
        }
    };
    const auto outer = TDataProcessor::Create<TOuter>();
    outer->Execute(TDataProcessorBroker::New(C));
    EXPECT_EQ(outer->Count, 3);
}

// A processor run inside a run of its own kind, on the same connection,
// takes another table of the kind: each run's rows stay its own, the caller
// reads the nested run's, and both go back emptied as the outer run ends.
TEST_F(Tables, NestedRunsOfOneKindKeepTheirRowsApart)
{
    struct TListing : TDBDataProcessor {
        QString Table;
        QString Code;
        std::shared_ptr<TListing> Nested;
        QStringList Seen, NestedSeen;
        void DefineTables(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::DefineTables(b, c);
            Table = TempTable().Take(c, kDPTestCodes);
        }
        QStringList Rows(const IDBConnectionPtr& c, const QString& table) const
        {
            QStringList rows;
            for (IDSPtr ds = c->Open(QStringLiteral("SELECT Code FROM %1 ORDER BY Code").arg(TempTableParam(c, table))); !ds->Eof(); ds->Next())
                rows << ds->Field(0)->AsString();
            return rows;
        }
        void Process(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::Process(b, c);
            c->Execute(QStringLiteral("INSERT INTO %1 (Code) SELECT Code FROM HR_EMP WHERE Branch = ?").arg(Table), { Code });
            if (Nested) {
                Nested->Execute(b);
                NestedSeen = Rows(c, Nested->Table);
            }
            Seen = Rows(c, Table);
        }
    };
    const auto outer = TDataProcessor::Create<TListing>();
    outer->Code = QStringLiteral("KL");
    outer->Nested = TDataProcessor::Create<TListing>();
    outer->Nested->Code = QStringLiteral("PG");
    outer->Execute(TDataProcessorBroker::New(C));
    EXPECT_NE(outer->Table, outer->Nested->Table);
    EXPECT_EQ(outer->Seen, (QStringList { "E1", "E3" }));
    EXPECT_EQ(outer->Nested->Seen, QStringList { "E2" });
    EXPECT_EQ(outer->NestedSeen, QStringList { "E2" });
    for (const QString& t : { outer->Table, outer->Nested->Table }) {
        EXPECT_FALSE(TTempTable::IsIssued(C, t)) << t.toStdString();
        EXPECT_EQ(C->Open(QStringLiteral("SELECT COUNT(*) FROM ") + t)->Field(0)->AsInteger(), 0) << t.toStdString();
    }
}

// A nested run that makes no table reads in its caller's snapshot: a row
// that another user commits during the caller's run is seen by neither.
TEST_F(Tables, NestedRunWithoutTablesKeepsTheCallersSnapshot)
{
    struct TCounter : TDBDataProcessor {
        int Count = -1;
        void Process(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::Process(b, c);
            Count = c->Open(QStringLiteral("SELECT COUNT(*) FROM HR_EMP"))->Field(0)->AsInteger();
        }
    };
    struct TCaller : TDBDataProcessor {
        IDBConnectionPtr Other;
        std::shared_ptr<TCounter> Inner;
        int Count = -1;
        void BeforeProcess(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::BeforeProcess(b, c);
            c->Open(QStringLiteral("SELECT COUNT(*) FROM HR_EMP"))->Field(0)->AsInteger();
            Other->Execute("INSERT INTO HR_EMP VALUES ('E9', 'KL')");
            Inner = TDataProcessor::Create<TCounter>();
            Inner->Execute(b);
        }
        void Process(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::Process(b, c);
            Count = c->Open(QStringLiteral("SELECT COUNT(*) FROM HR_EMP"))->Field(0)->AsInteger();
        }
    };
    const auto caller = TDataProcessor::Create<TCaller>();
    caller->Other = TFBDatabase::Open(Db.Params());
    caller->Execute(TDataProcessorBroker::New(C));
    EXPECT_EQ(caller->Inner->Count, 3);
    EXPECT_EQ(caller->Count, 3);
}

// A stream copy keeps every kind of value and outlives its source; a second
// cursor reads the rows without moving the dataset's own place.
// A user restricted to some employees (his view of HR_EMP on the broker)
// reports on his own: an empty list is his employees, a list is cut to his,
// "AllEmployee" goes off, and a list of none of his is refused naming them.
// Without a view the lists stand as given.
TEST_F(Tables, ARestrictedUserReportsOnHisEmployeesOnly)
{
    C->ExecuteDDL(QStringList { "CREATE VIEW V_00000000000000E1 AS SELECT * FROM HR_EMP WHERE Branch = 'KL'" });
    struct TCase {
        const char* checks;
        QString view;
        QStringList asked;
        QString listed; // or the refusal's employees
        bool refused = false;
    };
    const TCase cases[] = {
        { "an empty list is his employees", "V_00000000000000E1", {}, "E1,E3" },
        { "a list is cut to his", "V_00000000000000E1", { "E2", "E3" }, "E3" },
        { "a list of none of his is refused", "V_00000000000000E1", { "E2", "XX" }, "E2, XX", true },
        { "no view: every employee", "", {}, "E1,E2,E3" },
        { "no view: the list as given", "", { "E2" }, "E2" },
    };
    for (const auto& c : cases) {
        const auto dp = TDataProcessor::Create<TDP_Employees>();
        const auto list = TValueList::New();
        for (const auto& code : c.asked)
            list->Add(TValueString::New(code));
        dp->GetParams().Set("Employee", list);
        try {
            dp->Execute(TDataProcessorBroker::New(C, c.view));
            EXPECT_FALSE(c.refused) << c.checks;
            EXPECT_EQ(Codes(dp->GetDataItems().Get("Main")).join(u','), c.listed) << c.checks;
            EXPECT_EQ(dp->GetParams().AsBoolean("AllEmployee"), c.view.isEmpty()) << c.checks;
        } catch (const EUserError& e) {
            EXPECT_TRUE(c.refused) << c.checks;
            EXPECT_TRUE(e.Message().contains(c.listed)) << c.checks << ": " << e.Message().toStdString();
        }
    }
    // A processor without an employee list is not one of these.
    C->ExecuteDDL(QStringList { "CREATE VIEW V_00000000000000E0 AS SELECT * FROM HR_EMP WHERE Branch = 'NONE'" });
    const auto branches = TDataProcessor::Create<TDP_Branches>();
    branches->Execute(TDataProcessorBroker::New(C, "V_00000000000000E0"));
    EXPECT_EQ(Codes(branches->GetDataItems().Get("Main")).size(), 3);
    const auto nobody = TDataProcessor::Create<TDP_Employees>();
    EXPECT_THROW(nobody->Execute(TDataProcessorBroker::New(C, "V_00000000000000E0")), EUserError);
}

TEST_F(Tables, StreamCopiesAndSecondCursors)
{
    const IMemDataSetPtr source = TMemDataSet::New("Source");
    const auto field = [&](const char* name, TFieldType type, int size = 0, int precision = 0, int scale = 0) {
        TFieldDef d;
        d.Name = name;
        d.DataType = type;
        d.Size = size;
        d.Precision = precision;
        d.Scale = scale;
        source->AddField(d);
    };
    field("Code", TFieldType::String, 20);
    field("Seq", TFieldType::Integer);
    field("Amount", TFieldType::Decimal, 0, 18, 4);
    field("Rate", TFieldType::Decimal, 0, 18, 8);
    field("Paid", TFieldType::Date);
    const std::vector<std::vector<TVariant>> rows {
        { QStringLiteral("陈美玲"), 1, Currency::Parse(u"1234.5678"), TBcd::Parse(u"0.12345678"), TDateTime::EncodeDate(2024, 2, 29) },
        { QStringLiteral("E2"), TVariant(), Currency::Parse(u"-0.0001"), TVariant(), TVariant() },
    };
    for (const auto& r : rows) {
        source->Append();
        for (size_t i = 0; i < r.size(); ++i)
            source->SetValue(int(i), r[i]);
        source->Post();
    }
    source->SetRecNo(1);
    IMemDataSetPtr copy = TMemDataSetStream::Load(TMemDataSetStream::Save(*source), "Copy");
    EXPECT_EQ(source->RecNo(), 1);
    ASSERT_EQ(copy->RecordCount(), 2);
    for (size_t r = 0; r < rows.size(); ++r) {
        copy->SetRecNo(int(r));
        for (size_t i = 0; i < rows[r].size(); ++i) {
            EXPECT_EQ(copy->Field(int(i))->IsNull(), rows[r][i].IsNull()) << r << "/" << i;
            EXPECT_EQ(copy->Field(int(i))->AsString(), rows[r][i].AsString()) << r << "/" << i;
        }
    }
    EXPECT_THROW(TMemDataSetStream::Load(QByteArray("not a dataset")), EDBError);

    source->First();
    const IDSPtr second = TMemDataSetCursor::New(source);
    QStringList seen;
    for (second->First(); !second->Eof(); second->Next())
        seen << second->FieldByName("Code")->AsString();
    EXPECT_EQ(seen, (QStringList { "陈美玲", "E2" }));
    EXPECT_EQ(source->RecNo(), 0);
    EXPECT_THROW(second->FieldByName("Code")->AsString(), EDBError);
}
