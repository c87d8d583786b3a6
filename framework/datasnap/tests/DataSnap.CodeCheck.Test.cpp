// Code checks on a module over an item table whose Code must name a row of
// a code table, a list check beside it, and the lookups they make.

#include <gtest/gtest.h>

#include "DB.TestDatabase.h"
#include "DataSnap.CodeCheck.h"
#include "DataSnap.Module.h"
#include "DataSnap.StdRules.h"

namespace {

class TCheckTable final : public TDSPRule_CheckAnalysisCode_DS {
public:
    TCheckTable(const QString& id, const QString& field)
        : TDSPRule(id)
        , TDSPRule_CheckAnalysisCode_DS(id, field)
    {
    }
    int Lookups = 0;

protected:
    QString GetSourceTable() const override { return QStringLiteral("KIND_T"); }
    bool ContainsAnalysisCode(const IDBConnectionPtr& broker, const QString& code) override
    {
        if (!GetItems().contains(code))
            ++Lookups;
        return TDSPRule_CheckAnalysisCode_DS::ContainsAnalysisCode(broker, code);
    }
};

class TCheckList final : public TDSPRule_CheckAnalysisCode {
public:
    TCheckList(const QString& id, const QString& field)
        : TDSPRule(id)
        , TDSPRule_CheckAnalysisCode(id, field)
    {
    }

protected:
    void CreateItems(QSet<QString>& items) override { items << QStringLiteral("X.1") << QStringLiteral("X.2"); }
    bool AllowEmptyString() const override { return true; }
};

class TCheckedModule final : public TDSPModule {
public:
    std::shared_ptr<TCheckTable> Kind = std::make_shared<TCheckTable>(QString(), QStringLiteral("Kind"));
    QString GetDataAccessName() const override { return QStringLiteral("Test.Item.DI"); }
    IDataItemPtr NewDataItem() override { return std::make_shared<TDataTable>("", "ITEM_T"); }
    void DoCreateServices(IDSPRules& rules) override
    {
        rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>("AutoKey"));
        rules.Add(Kind);
        rules.Add(std::make_shared<TCheckList>(QString(), QStringLiteral("Tag")));
    }
};

class CodeCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL({ "CREATE TABLE KIND_T (Code VARCHAR(20) NOT NULL)",
            "CREATE TABLE ITEM_T (AutoKey BIGINT NOT NULL PRIMARY KEY, Kind VARCHAR(20), Tag VARCHAR(20))" });
        C->Execute("INSERT INTO KIND_T VALUES ('K1')");
        C->Execute("INSERT INTO KIND_T VALUES ('K2')");
        C->Execute("INSERT INTO ITEM_T VALUES (1, 'GONE', NULL)");
        Broker = TDataSnapBroker::New(C, std::make_shared<TDataSnapSession>("ADMIN", QHash<QString, int> {}));
    }
    TDSPDeltaPtr Delta()
    {
        TFieldDefs defs = C->GetFieldDefs("ITEM_T");
        return TDSPDelta::New("", defs);
    }
    void Insert(int64_t key, const TVariant& kind, const TVariant& tag)
    {
        auto d = Delta();
        d->Append(TUpdateKind::Insert);
        d->SetNewValue("AutoKey", TVariant(key));
        d->SetNewValue("Kind", kind);
        d->SetNewValue("Tag", tag);
        Module.ApplyUpdates(*Broker, *d);
    }
    TTestDatabase Db;
    IDBConnectionPtr C;
    IDataSnapBrokerPtr Broker;
    TCheckedModule Module;
};

TEST_F(CodeCheckTest, RefusesCodesThatAreNotValidAndLooksEachUpOnce)
{
    const struct {
        const char* name;
        TVariant kind, tag;
        bool accepted;
    } cases[] = {
        { "both valid", TVariant("K1"), TVariant("X.1"), true },
        { "the same again", TVariant("K1"), TVariant("X.2"), true },
        { "case differs", TVariant("k2"), TVariant("X.1"), false },
        { "no such row", TVariant("K9"), TVariant("X.1"), false },
        { "empty table code", TVariant(""), TVariant("X.1"), false },
        { "null table code", TVariant(), TVariant("X.1"), false },
        { "empty list code allowed", TVariant("K2"), TVariant(""), true },
        { "not in the list", TVariant("K2"), TVariant("X.3"), false },
        { "quote in the code", TVariant("K1' OR '1'='1"), TVariant("X.1"), false },
    };
    int64_t key = 10;
    for (const auto& c : cases) {
        if (c.accepted)
            EXPECT_NO_THROW(Insert(++key, c.kind, c.tag)) << c.name;
        else
            EXPECT_THROW(Insert(++key, c.kind, c.tag), EUserError) << c.name;
    }
    // K1 once, k2, K9, the quoted text, K2 once: each valid code is kept.
    EXPECT_EQ(Module.Kind->Lookups, 5);
    EXPECT_EQ(C->Open("SELECT COUNT(*) FROM ITEM_T")->Field(0)->AsInteger(), 4);
    try {
        Insert(99, TVariant("K9"), TVariant());
        FAIL();
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Kind: \"K9\" is not a valid code"));
    }
}

// An update is checked only when it changes the code: a row whose code has
// gone since stays editable in its other fields.
TEST_F(CodeCheckTest, UpdatesAreCheckedOnlyWhenTheCodeChanges)
{
    auto d = Delta();
    d->Append(TUpdateKind::Update);
    d->SetOldValue("AutoKey", TVariant(int64_t(1)));
    d->SetOldValue("Kind", TVariant("GONE"));
    d->SetOldValue("Tag", TVariant());
    d->SetNewValue("Tag", TVariant("X.2"));
    EXPECT_NO_THROW(Module.ApplyUpdates(*Broker, *d));

    auto e = Delta();
    e->Append(TUpdateKind::Update);
    e->SetOldValue("AutoKey", TVariant(int64_t(1)));
    e->SetOldValue("Kind", TVariant("GONE"));
    e->SetNewValue("Kind", TVariant("ALSO.GONE"));
    EXPECT_THROW(Module.ApplyUpdates(*Broker, *e), EUserError);
    EXPECT_EQ(C->Open("SELECT Kind || '/' || Tag FROM ITEM_T")->Field(0)->AsString(), QStringLiteral("GONE/X.2"));
}

} // namespace
