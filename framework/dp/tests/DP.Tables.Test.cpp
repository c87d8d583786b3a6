// Table processors, in-memory links and nested runs inside a caller's run.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DP.Base.h"

namespace {

class TDP_Branches : public TDP_Table {
public:
    QString GetTableName() const override { return QStringLiteral("HR_BRANCH"); }
};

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

} // namespace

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
            const auto def = TempTable().NewClause();
            def->AddString("Code", ColumnSize(c, "HR_EMP", "Code"));
            Table = TempTable().Add(c, def);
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
