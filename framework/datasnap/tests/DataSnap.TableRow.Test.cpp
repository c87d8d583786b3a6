// Statements built from a delta row, and a module over a query that writes
// its rows into the table it names.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DataSnap.Module.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.StdRules.h"
#include "DataSnap.TableRow.h"
#include "SQL.Clauses.h"

namespace {

class TableRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL({ "CREATE TABLE ROW_T (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20), Note VARCHAR(40), Qty INTEGER)",
            "CREATE VIEW ROW_V AS SELECT AutoKey, Code, Note, Qty FROM ROW_T" });
        C->Execute("INSERT INTO ROW_T VALUES (1, 'A', 'first', 1)");
        C->Execute("INSERT INTO ROW_T VALUES (2, 'B', 'second', 2)");
    }
    QString Rows()
    {
        QStringList out;
        for (auto r = C->Open(QStringLiteral("SELECT AutoKey, Code, Note, Qty FROM ROW_T ORDER BY AutoKey")); !r->Eof(); r->Next())
            out << QStringLiteral("%1,%2,%3,%4").arg(r->Field(0)->AsString(), r->Field(1)->AsString(), r->Field(2)->AsString(), r->Field(3)->AsString());
        return out.join(u';');
    }
    TFieldDefs Defs() const
    {
        return { { "AutoKey", TFieldType::BigInt }, { "Code", TFieldType::String, 20 }, { "Note", TFieldType::String, 40 }, { "Qty", TFieldType::Integer } };
    }
    TTestDatabase Db;
    IDBConnectionPtr C;
};

// A column from the row is taken only when the write gives it a value (an
// insert: assigned; an update: changed); given columns always; the keys and
// further conditions find the rows.
TEST_F(TableRowTest, ColumnsFromTheRowOnlyWhereTheWriteGivesThem)
{
    TDSPDelta insert("", Defs());
    insert.Append(TUpdateKind::Insert);
    insert.SetNewValue("Code", TVariant(QStringLiteral("C")));
    TTableRow row("ROW_T");
    row.AddValue("AutoKey", TVariant(int64_t(3))).AddField(insert, "Code").AddField(insert, "Note").AddField(insert, "Code", "Note");
    C->Execute(TTableRow2Clause_Insert::Execute(row));
    EXPECT_EQ(Rows(), "1,A,first,1;2,B,second,2;3,C,C,");

    TDSPDelta update("", Defs());
    update.Append(TUpdateKind::Update);
    for (const auto& [f, v] : { std::pair { "AutoKey", TVariant(int64_t(1)) }, { "Code", TVariant("A") }, { "Note", TVariant("first") } })
        update.SetOldValue(f, v);
    update.SetNewValue("Code", TVariant("A")); // assigned the same: not a change
    EXPECT_FALSE(TTableRow2Clause_Update::Execute(TTableRow("ROW_T").AddField(update, "Code").AddKey("AutoKey", TVariant(int64_t(1)))));
    update.SetNewValue("Note", TVariant("changed"));
    C->Execute(TTableRow2Clause_Update::Execute(
        TTableRow("ROW_T").AddField(update, "Code").AddField(update, "Note").AddValue("Qty", TVariant(9)).AddCondition(
            std::make_shared<TSQLNotEqualsPredicate>("AutoKey", SQLParam(TVariant(int64_t(1)))))));
    EXPECT_EQ(Rows(), "1,A,first,1;2,B,changed,9;3,C,changed,9");

    C->Execute(TTableRow2Clause_Delete::Execute(TTableRow("ROW_T").AddKey("Note", TVariant("changed")).AddKey("Qty", TVariant(9))));
    EXPECT_EQ(Rows(), "1,A,first,1");
    // A statement without a key would reach every row.
    EXPECT_ANY_THROW(TTableRow2Clause_Delete::Execute(TTableRow("ROW_T")));
}

// A module reading a view writes its rows into the table it names; a
// module that names none keeps its rows nowhere a change could be judged
// by, and refuses the change in words rather than take it as saved.
class TViewModule : public TDSPModule {
public:
    TDSPAccess Access() const override { return TDSPAccess::ReadByEveryUser("a test module", { QStringLiteral("{TEST}") }).NoEmployeeRows("a test's rows"); }
    explicit TViewModule(QString table) : FTable(std::move(table)) {}
    QString GetDataAccessName() const override { return QStringLiteral("Test.View.DI"); }
    IDataItemPtr NewDataItem() override
    {
        auto s = std::make_shared<TSQLSelectClause>();
        s->AddField("AutoKey").AddField("Code").AddField("Note").AddField("Qty").AddFrom(std::make_shared<TSQLTableClause>("ROW_V"));
        return std::make_shared<TDataQuery>(QString(), s);
    }
    QString GetUpdateTableName() const override { return FTable; }
    void DoCreateServices(IDSPRules& rules) override { rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>("AutoKey")); }

private:
    QString FTable;
};

TEST_F(TableRowTest, ModuleOverAQueryWritesItsUpdateTable)
{
    const auto broker = TDataSnapBroker::New(C, std::make_shared<TDataSnapSession>("ADMIN", QHash<QString, int> {}, true));
    const auto change = [](TDSPDelta& delta) {
        delta.Append(TUpdateKind::Update);
        delta.SetOldValue("AutoKey", TVariant(int64_t(2)));
        delta.SetOldValue("Note", TVariant("second"));
        delta.SetNewValue("Note", TVariant("via view"));
    };
    {
        TViewModule nowhere { QString() };
        TDSPDelta delta("", Defs());
        change(delta);
        try {
            nowhere.ApplyUpdates(*broker, delta);
            ADD_FAILURE() << "a change of rows kept nowhere was taken as saved";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_ChangeOfRowsNotKept, { QStringLiteral("Test.View.DI"), QStringLiteral("Test.View.DI") }));
        }
        EXPECT_EQ(Rows(), "1,A,first,1;2,B,second,2");
        // A row that only carries changes of others is no change of its own.
        TDSPDelta carrier("", Defs());
        carrier.Append(TUpdateKind::Update);
        carrier.SetOldValue("AutoKey", TVariant(int64_t(2)));
        EXPECT_NO_THROW(nowhere.ApplyUpdates(*broker, carrier));
    }
    TViewModule into { QStringLiteral("ROW_T") };
    TDSPDelta delta("", Defs());
    change(delta);
    into.ApplyUpdates(*broker, delta);
    EXPECT_EQ(Rows(), "1,A,first,1;2,B,via view,2");
}

} // namespace
