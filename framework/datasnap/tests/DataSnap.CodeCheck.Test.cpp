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
    TCheckTable(const QString& id, const QString& field, QString table = QStringLiteral("KIND_T"))
        : TDSPRule(id)
        , TDSPRule_CheckAnalysisCode_DS(id, field)
        , FTable(std::move(table))
    {
    }
    int Lookups = 0;

protected:
    QString GetSourceTable() const override { return FTable; }
    bool ContainsAnalysisCode(const IDBConnectionPtr& broker, const QString& code) override
    {
        if (!GetItems().contains(code))
            ++Lookups;
        return TDSPRule_CheckAnalysisCode_DS::ContainsAnalysisCode(broker, code);
    }

private:
    QString FTable;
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
    TDSPAccess Access() const override { return TDSPAccess::ReadByEveryUser("a test module", { QStringLiteral("{TEST}") }).NoEmployeeRows("a test's rows"); }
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
        Broker = TDataSnapBroker::New(C, std::make_shared<TDataSnapSession>("ADMIN", QHash<QString, int> {}, true));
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

// A rule ahead of the checks that writes a code of the kind table in the
// save itself, after the batch looked the row's codes up.
class TWriteKindAhead final : public TDSPRule_Write {
public:
    TWriteKindAhead()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&) override
    {
        if (delta.Value("Kind").AsString() == QStringLiteral("NEW"))
            broker->Execute("INSERT INTO KIND_T VALUES ('NEW')");
    }
};

// Two table checks and a list check on the row, and one on its lines, their
// table codes looked up together.
class TBatchedModule final : public TDSPModule {
public:
    TDSPAccess Access() const override { return TDSPAccess::ReadByEveryUser("a test module", { QStringLiteral("{TEST}") }).NoEmployeeRows("a test's rows"); }
    std::shared_ptr<TCheckTable> Kind = std::make_shared<TCheckTable>(QString(), QStringLiteral("Kind"));
    std::shared_ptr<TCheckTable> Tag = std::make_shared<TCheckTable>(QString(), QStringLiteral("Tag"), QStringLiteral("TAG_T"));
    std::shared_ptr<TCheckTable> LineKind = std::make_shared<TCheckTable>(QStringLiteral("Line"), QStringLiteral("Kind"));
    std::shared_ptr<TDSPRule_CheckAnalysisCode_Batch> Batch = std::make_shared<TDSPRule_CheckAnalysisCode_Batch>(QString());
    QString GetDataAccessName() const override { return QStringLiteral("Test.Item.DI"); }
    IDataItemPtr NewDataItem() override
    {
        auto item = std::make_shared<TDataTable>("", "ITEM_T");
        item->Add(std::make_shared<TDataTable>("Line", "LINE_T", "Item", "AutoKey", TFieldType::BigInt));
        return item;
    }
    void DoCreateServices(IDSPRules& rules) override
    {
        rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>("AutoKey"));
        rules.Add(Batch);
        rules.Add(std::make_shared<TWriteKindAhead>());
        rules.Add(Kind);
        rules.Add(Tag);
        rules.Add(std::make_shared<TCheckList>(QString(), QStringLiteral("Tag")));
        rules.Add(std::make_shared<TDSPRule_DSPKeyField>("Line", "AutoKey"));
        rules.Add(LineKind);
        Batch->Gather(rules);
    }
};

class CodeCheckBatchTest : public CodeCheckTest {
protected:
    void SetUp() override
    {
        CodeCheckTest::SetUp();
        C->ExecuteDDL({ "CREATE TABLE TAG_T (Code VARCHAR(20) NOT NULL)", "CREATE TABLE LINE_T (AutoKey BIGINT NOT NULL PRIMARY KEY, Item BIGINT, Kind VARCHAR(20))" });
        C->Execute("INSERT INTO TAG_T VALUES ('X.1')");
        C->Execute("INSERT INTO TAG_T VALUES ('X.2')");
        C->Execute("INSERT INTO TAG_T VALUES ('X.5')"); // not in the list
    }
    // A row and its lines' kinds; the refusal's message, empty when saved.
    QString Save(int64_t key, const TVariant& kind, const TVariant& tag, const std::vector<TVariant>& lines = {})
    {
        auto d = Delta();
        d->Append(TUpdateKind::Insert);
        d->SetNewValue("AutoKey", TVariant(key));
        d->SetNewValue("Kind", kind);
        d->SetNewValue("Tag", tag);
        if (!lines.empty()) {
            auto l = d->AddDetail("Line", C->GetFieldDefs("LINE_T"));
            for (size_t i = 0; i < lines.size(); ++i) {
                l->Append(TUpdateKind::Insert);
                l->SetNewValue("AutoKey", TVariant(int64_t(key * 10 + int64_t(i))));
                l->SetNewValue("Kind", lines[i]);
            }
        }
        try {
            Batched.ApplyUpdates(*Broker, *d);
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QString();
    }
    int Lookups() const { return Batched.Kind->Lookups + Batched.Tag->Lookups + Batched.LineKind->Lookups; }
    TBatchedModule Batched;
};

// The codes of a row and of its lines are found together: no check looks a
// valid code up by itself, and each refusal is the one the checks give in
// their order, whatever else is wrong in the row.
TEST_F(CodeCheckBatchTest, ARowsCodesAreLookedUpTogetherAndRefusedAsByEachCheck)
{
    const struct {
        const char* name;
        TVariant kind, tag;
        std::vector<TVariant> lines;
        const char* refusal;
        int lookups; // by the checks themselves
    } cases[] = {
        { "all valid", "K1", "X.1", { "K1", "K2" }, "", 0 },
        { "row's first code", "K9", "X.1", { "K1" }, "Kind: \"K9\" is not a valid code", 1 },
        { "row's second code", "K1", "X.9", {}, "Tag: \"X.9\" is not a valid code", 1 },
        { "a line's code", "K1", "X.2", { "K2", "K8" }, "Kind: \"K8\" is not a valid code", 1 },
        { "every code wrong: the first check's", "K7", "X.7", { "K6" }, "Kind: \"K7\" is not a valid code", 1 },
        { "the list check after the table checks", "K2", "X.5", {}, "Tag: \"X.5\" is not a valid code", 0 },
        { "empty table code", "", "X.1", {}, "Kind: \"\" is not a valid code", 0 },
        { "case differs", "k1", "X.1", {}, "Kind: \"k1\" is not a valid code", 1 },
        { "quote in the code", "K1' OR '1'='1", "X.1", {}, "Kind: \"K1' OR '1'='1\" is not a valid code", 1 },
        { "written ahead of the check in the same save", "NEW", "X.1", { "K1" }, "", 1 },
    };
    int64_t key = 10;
    for (const auto& c : cases) {
        Batched.Kind->Lookups = Batched.Tag->Lookups = Batched.LineKind->Lookups = 0;
        // Each case on a module of its own, as a binding opens one per record.
        Batched.Kind->GetItems().clear();
        Batched.Tag->GetItems().clear();
        Batched.LineKind->GetItems().clear();
        EXPECT_EQ(Save(++key, c.kind, c.tag, c.lines), QLatin1String(c.refusal)) << c.name;
        EXPECT_EQ(Lookups(), c.lookups) << c.name;
    }
    EXPECT_EQ(C->Open("SELECT COUNT(*) FROM ITEM_T")->Field(0)->AsInteger(), 3); // the row of GONE, "all valid", NEW
    EXPECT_EQ(C->Open("SELECT COUNT(*) FROM LINE_T")->Field(0)->AsInteger(), 3);
}

// A row whose codes do not change is not looked up, and a delta of many rows
// takes several statements where one would name too many tables.
TEST_F(CodeCheckBatchTest, OnlyNewCodesAreLookedUpAndManyRowsStillSave)
{
    auto d = Delta();
    d->Append(TUpdateKind::Update);
    d->SetOldValue("AutoKey", TVariant(int64_t(1)));
    d->SetOldValue("Kind", TVariant("GONE"));
    d->SetNewValue("Tag", TVariant("X.1"));
    EXPECT_NO_THROW(Batched.ApplyUpdates(*Broker, *d));
    EXPECT_EQ(Lookups(), 0);

    for (int i = 0; i < 150; ++i)
        C->Execute("INSERT INTO KIND_T VALUES (?)", { QStringLiteral("M%1").arg(i) });
    auto many = Delta();
    for (int i = 0; i < 150; ++i) {
        many->Append(TUpdateKind::Insert);
        many->SetNewValue("AutoKey", TVariant(int64_t(100 + i)));
        many->SetNewValue("Kind", TVariant(QStringLiteral("M%1").arg(i)));
        many->SetNewValue("Tag", TVariant("X.1"));
    }
    EXPECT_NO_THROW(Batched.ApplyUpdates(*Broker, *many));
    EXPECT_EQ(Lookups(), 0);
    EXPECT_EQ(C->Open("SELECT COUNT(*) FROM ITEM_T")->Field(0)->AsInteger(), 151);
}

} // namespace
