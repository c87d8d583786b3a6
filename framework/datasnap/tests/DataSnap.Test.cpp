#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "DB.TestDatabase.h"
#include "DataSnap.Captions.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Module.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.RuleFactory.h"
#include "DataSnap.StdRules.h"

namespace {

const QString kRight = QStringLiteral("{4C45A1CC-98FE-4A2B-92AA-AE03EE182ED9}");

const char* kDocument = "<TableIntegrity datatype=\"D_CODE\">\r\n"
                        "  <Reference table=\"ITEM_USE\" field=\"PICode\" ismaster=\"false\"/>\r\n"
                        "  <Reference table=\"CODE_T\" field=\"Code\" ismaster=\"true\"/>\r\n"
                        "</TableIntegrity>\r\n";

// A code table with a detail, as the master data keep them: a key from a
// series, a row version, a 0/1 flag and a set of option bits.
class TTestModule : public TDSPModule {
public:
    std::function<void(IDSPRules&)> Extra;
    TDSPAccess Access() const override { return TDSPAccess::ReadByEveryUser("a code table", { kRight }).NoEmployeeRows("codes"); }
    QString GetDataAccessName() const override { return QStringLiteral("Test.Code.DI"); }
    IDataItemPtr NewDataItem() override
    {
        auto t = std::make_shared<TDataTable>("", "CODE_T");
        t->Add(std::make_shared<TDataTable>("Detail", "CODE_DTL", "Code", "Code", TFieldType::String));
        return t;
    }
    void DoCreateServices(IDSPRules& rules) override
    {
        rules.Add(std::make_shared<TDSPRule_DSPKeyField_Master>("AutoKey"));
        rules.Add(std::make_shared<TDSPRule_RequiredStringField_QC100619>("", "CODE_T"));
        rules.Add(std::make_shared<TDSPRule_AutoInc>("", "CODE_T", "AutoKey"));
        rules.Add(std::make_shared<TDSPRule_SmallIntToBool>("", "IsActive"));
        rules.Add(std::make_shared<TDSPRule_IntegerOptions>("", "Attr", "EPF", 1));
        rules.Add(std::make_shared<TDSPRule_IntegerOptions>("", "Attr", "PCB", 4));
        rules.Add(std::make_shared<TDSPRule_RowVersion>("", "AutoKey", "CODE_T"));
        rules.Add(std::make_shared<TDSPRule_CascadeUpdateIntegrity>("", TIntegrityDocument::Parse("D_CODE", kDocument)));
        rules.Add(std::make_shared<TDSPRule_DSPKeyField>("Detail", "AutoKey"));
        rules.Add(std::make_shared<TDSPRule_AutoInc>("Detail", "CODE_DTL", "AutoKey"));
        if (Extra)
            Extra(rules);
    }
};

class DataSnapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        C = Db.Connection;
        C->ExecuteDDL({ "CREATE TABLE CODE_T (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20) NOT NULL, Description VARCHAR(160), "
                        "IsActive SMALLINT, Attr INTEGER, RowVer INTEGER)",
            "CREATE UNIQUE INDEX CODE_T_IDX ON CODE_T (Code)",
            "CREATE TABLE CODE_DTL (AutoKey BIGINT NOT NULL PRIMARY KEY, Code VARCHAR(20) NOT NULL, Seq INTEGER)",
            "CREATE TABLE ITEM_USE (AutoKey BIGINT NOT NULL PRIMARY KEY, PICode VARCHAR(20))", "CREATE SEQUENCE CODE_T", "CREATE SEQUENCE CODE_DTL" });
        C->Execute("INSERT INTO CODE_T VALUES (1, 'A1', 'First', 1, 5, 3)");
        C->Execute("INSERT INTO CODE_T VALUES (2, 'B1', 'Second', 0, 0, 1)");
        C->Execute("INSERT INTO CODE_DTL VALUES (1, 'A1', 1)");
        C->Execute("INSERT INTO ITEM_USE VALUES (1, 'A1')");
        C->Execute("INSERT INTO ITEM_USE VALUES (2, 'B1x')");
        // The next key a series gives after a restart with 10 is 11.
        C->Execute("ALTER SEQUENCE CODE_T RESTART WITH 10");
        C->Execute("ALTER SEQUENCE CODE_DTL RESTART WITH 10");
        Broker = TDataSnapBroker::New(C, std::make_shared<TDataSnapSession>("ADMIN", QHash<QString, int> { { kRight, 255 } }));
    }
    // A delta over the fields the module serves.
    TDSPDeltaPtr NewDelta()
    {
        TFieldDefs defs;
        for (const auto& f : Module.GetRecords(*Broker)->FieldDefs())
            if (f.DataType != TFieldType::DataSet)
                defs.push_back(f);
        return TDSPDelta::New("", defs);
    }
    void ReadRow(TDSPDelta& d, int64_t key)
    {
        auto r = C->Open("SELECT AutoKey, Code, Description, IsActive, Attr, RowVer FROM CODE_T WHERE AutoKey = ?", { TVariant(key) });
        d.SetOldValue("AutoKey", r->Field(0)->AsVariant());
        d.SetOldValue("Code", r->Field(1)->AsVariant());
        d.SetOldValue("Description", r->Field(2)->AsVariant());
        d.SetOldValue("IsActive", TVariant(r->Field(3)->AsInteger() != 0));
        d.SetOldValue("Attr", r->Field(4)->AsVariant());
        d.SetOldValue("RowVer", r->Field(5)->AsVariant());
    }
    QString Rows(const QString& sql)
    {
        QStringList out;
        for (auto r = C->Open(sql); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    TTestDatabase Db;
    IDBConnectionPtr C;
    IDataSnapBrokerPtr Broker;
    TTestModule Module;
};

TEST_F(DataSnapTest, ReadShowsFlagsAndOptionsWithNestedDetails)
{
    auto ds = Module.GetRecords(*Broker);
    ASSERT_EQ(ds->RecordCount(), 2);
    EXPECT_EQ(ds->FieldByName("IsActive")->DataType(), TFieldType::Boolean);
    ASSERT_TRUE(ds->Locate("Code", { TVariant("A1") }));
    EXPECT_TRUE(ds->FieldByName("IsActive")->AsBoolean());
    EXPECT_TRUE(ds->FieldByName("EPF")->AsBoolean());
    EXPECT_TRUE(ds->FieldByName("PCB")->AsBoolean());
    EXPECT_EQ(ds->Detail("Detail")->RecordCount(), 1);
    ASSERT_TRUE(ds->Locate("Code", { TVariant("B1") }));
    EXPECT_FALSE(ds->FieldByName("EPF")->AsBoolean());
    EXPECT_EQ(ds->Detail("Detail")->RecordCount(), 0);
}

TEST_F(DataSnapTest, InsertTakesItsKeyFromTheSeriesAndStoresFlagsAsNumbers)
{
    auto d = NewDelta();
    d->Append(TUpdateKind::Insert);
    d->SetNewValue("AutoKey", TVariant(int64_t(-7))); // a provisional key
    d->SetNewValue("Code", TVariant("C1"));
    d->SetNewValue("IsActive", TVariant(true));
    d->SetNewValue("PCB", TVariant(true));
    auto detail = d->AddDetail("Detail", { { "AutoKey", TFieldType::BigInt }, { "Code", TFieldType::String, 20 }, { "Seq", TFieldType::Integer } });
    detail->Append(TUpdateKind::Insert);
    detail->SetNewValue("AutoKey", TVariant(int64_t(0)));
    detail->SetNewValue("Seq", TVariant(1));
    Module.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Rows("SELECT AutoKey, Code, IsActive, Attr, RowVer FROM CODE_T WHERE Code = 'C1'"), "11,C1,1,4,1");
    EXPECT_EQ(Rows("SELECT Code, Seq FROM CODE_DTL WHERE Code = 'C1'"), "C1,1");
    d->SetRow(0);
    EXPECT_EQ(d->NewValue("AutoKey").AsInt64(), 11); // goes back to the client
}

TEST_F(DataSnapTest, UpdateBumpsTheVersionAndRefusesAStaleRead)
{
    auto first = NewDelta(), second = NewDelta();
    for (auto& d : { first, second }) {
        d->Append(TUpdateKind::Update);
        ReadRow(*d, 1);
    }
    first->SetNewValue("EPF", TVariant(false));
    Module.ApplyUpdates(*Broker, *first);
    EXPECT_EQ(Rows("SELECT Attr, RowVer FROM CODE_T WHERE AutoKey = 1"), "4,4");

    // The second client read version 3: its change would overwrite the first.
    second->SetNewValue("Description", TVariant("Mine"));
    try {
        Module.ApplyUpdates(*Broker, *second);
        FAIL() << "a stale version was written";
    } catch (const EUserError& e) {
        EXPECT_TRUE(e.Message().contains("CODE_T A1")) << e.Message().toStdString();
    }
    EXPECT_EQ(Rows("SELECT Description, Attr, RowVer FROM CODE_T WHERE AutoKey = 1"), "First,4,4");
}

// An update or delete is judged by the row the company holds: a change that
// leaves out or misstates what the row held gets no further than one that
// says it as read. Each case is one delta against row A1 (version 3) and its
// detail; the rows stay as they were after every refusal.
TEST_F(DataSnapTest, AChangeIsJudgedByTheStoredRowNotByWhatTheClientSaysOfIt)
{
    const QString before = Rows("SELECT AutoKey, Code, Description, Attr, RowVer FROM CODE_T ORDER BY AutoKey") + u'|'
        + Rows("SELECT AutoKey, Code, Seq FROM CODE_DTL ORDER BY AutoKey");
    C->Execute("INSERT INTO CODE_DTL VALUES (2, 'B1', 1)");
    const QString stored = Rows("SELECT AutoKey, Code, Seq FROM CODE_DTL ORDER BY AutoKey");
    const struct {
        const char* Checks;
        std::function<void(TDSPDelta&)> Say;
        const char* Refusal; // a part of its words
    } cases[] = {
        { "no key: no row to change", [](TDSPDelta& d) { d.SetOldValue("AutoKey", TVariant()); }, "names no row" },
        { "no version: not the row read", [](TDSPDelta& d) { d.SetOldValue("RowVer", TVariant()); }, "CODE_T A1 was changed" },
        { "a version never stored", [](TDSPDelta& d) { d.SetOldValue("RowVer", TVariant(9)); }, "CODE_T A1 was changed" },
        { "a key no row holds", [](TDSPDelta& d) { d.SetOldValue("AutoKey", TVariant(int64_t(77))); }, "was changed or deleted" },
        { "a detail row of another master under it",
            [](TDSPDelta& d) {
                auto detail = d.AddDetail("Detail", { { "AutoKey", TFieldType::BigInt }, { "Code", TFieldType::String, 20 }, { "Seq", TFieldType::Integer } });
                detail->Append(TUpdateKind::Delete);
                detail->SetOldValue("AutoKey", TVariant(int64_t(2)));
                detail->SetOldValue("Code", TVariant("A1")); // B1's row, said to be A1's
            },
            "was changed or deleted" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Checks);
        auto d = NewDelta();
        d->Append(TUpdateKind::Update);
        ReadRow(*d, 1);
        d->SetNewValue("Description", TVariant("Mine"));
        c.Say(*d);
        try {
            Module.ApplyUpdates(*Broker, *d);
            ADD_FAILURE() << "applied";
        } catch (const EUserError& e) {
            EXPECT_TRUE(e.Message().contains(QLatin1String(c.Refusal))) << e.Message().toStdString();
        }
        EXPECT_EQ(Rows("SELECT AutoKey, Code, Description, Attr, RowVer FROM CODE_T ORDER BY AutoKey") + u'|' + Rows("SELECT AutoKey, Code, Seq FROM CODE_DTL ORDER BY AutoKey"),
            before.section(u'|', 0, 0) + u'|' + stored);
    }
    // A change that leaves the code out is still the stored row's: the
    // rename check and the reference cascade judge "A1".
    TFieldDefs without;
    const TDSPDeltaPtr served = NewDelta();
    for (const TFieldDef& f : served->FieldDefs())
        if (f.Name != QLatin1String("Code"))
            without.push_back(f);
    auto d = TDSPDelta::New("", without);
    d->Append(TUpdateKind::Update);
    for (const char* f : { "AutoKey", "Description", "IsActive", "Attr", "RowVer" }) {
        auto r = C->Open(QStringLiteral("SELECT %1 FROM CODE_T WHERE AutoKey = 1").arg(QLatin1String(f)));
        d->SetOldValue(QLatin1String(f), QLatin1String(f) == QLatin1String("IsActive") ? TVariant(r->Field(0)->AsInteger() != 0) : r->Field(0)->AsVariant());
    }
    d->SetNewValue("Description", TVariant("Kept"));
    Module.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Rows("SELECT Code, Description, RowVer FROM CODE_T WHERE AutoKey = 1"), "A1,Kept,4");
}

// A module that only checks what it is sent runs its rules on the stored
// row as a save would, refuses as a save would, and keeps nothing.
TEST_F(DataSnapTest, ACheckRefusesAsASaveWouldAndKeepsNothing)
{
    struct TCheck : TTestModule {
        bool ChecksOnly() const override { return true; }
    } check;
    auto change = NewDelta();
    change->Append(TUpdateKind::Update);
    ReadRow(*change, 1);
    change->SetNewValue("Description", TVariant("Checked"));
    check.ApplyUpdates(*Broker, *change);
    EXPECT_EQ(Rows("SELECT Description, RowVer FROM CODE_T WHERE AutoKey = 1"), "First,3");
    auto stale = NewDelta();
    stale->Append(TUpdateKind::Update);
    ReadRow(*stale, 1);
    stale->SetOldValue("RowVer", TVariant(2));
    stale->SetNewValue("Description", TVariant("Checked"));
    EXPECT_THROW(check.ApplyUpdates(*Broker, *stale), EUserError);
}

// A change whose shape no rule can read (a field a rule needs missing, a
// kind of row past its rows) is refused in plain words, nothing written.
TEST_F(DataSnapTest, AMalformedChangeIsRefusedInPlainWords)
{
    TTestModule needy;
    needy.Extra = [](IDSPRules& rules) {
        class TNeedsNote : public TDSPRule_Write {
        public:
            TNeedsNote() : TDSPRule(QString()), TDSPRule_Write(QString()) {}
            void DoBeforeUpdate(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&) override { (void)delta.NewValue("Note"); }
        };
        rules.Add(std::make_shared<TNeedsNote>());
    };
    auto d = NewDelta();
    d->Append(TUpdateKind::Update);
    ReadRow(*d, 1);
    d->SetNewValue("Description", TVariant("Mine"));
    try {
        needy.ApplyUpdates(*Broker, *d);
        FAIL() << "applied";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), FormatResString(rc_ChangesNotOfTheModule, { QStringLiteral("Test.Code.DI") }));
    }
    EXPECT_EQ(Rows("SELECT Description, RowVer FROM CODE_T WHERE AutoKey = 1"), "First,3");
}

// Two clients save the same record at the same moment: the second waits for
// the first's transaction, then is refused naming the record; the first
// client's change stays.
TEST_F(DataSnapTest, TwoSavesAtTheSameMomentOneWinsTheOtherIsRefused)
{
    std::mutex m;
    std::condition_variable cv;
    bool updated = false, go = false;
    struct THold : TDSPRule_Write {
        std::function<void()> Fn;
        THold() : TDSPRule(QString()), TDSPRule_Write(QString()) {}
        void DoAfterUpdate(const IDBConnectionPtr&, TDSPDelta&, int&) override { Fn(); }
    };
    auto hold = std::make_shared<THold>();
    hold->Fn = [&] {
        std::unique_lock<std::mutex> l(m);
        updated = true;
        cv.notify_all();
        cv.wait_for(l, std::chrono::seconds(30), [&] { return go; });
    };
    Module.Extra = [&](IDSPRules& r) { r.Add(hold); };
    auto first = NewDelta(), second = NewDelta();
    for (auto& d : { first, second }) {
        d->Append(TUpdateKind::Update);
        ReadRow(*d, 1);
    }
    first->SetNewValue("Description", TVariant("First"));
    second->SetNewValue("Description", TVariant("Second"));

    std::thread a([&] { Module.ApplyUpdates(*Broker, *first); });
    {
        std::unique_lock<std::mutex> l(m);
        ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(30), [&] { return updated; }));
    }
    TTestModule other;
    auto otherBroker = TDataSnapBroker::New(TFBDatabase::Open(Db.Params()), std::make_shared<TDataSnapSession>("ADMIN", QHash<QString, int> { { kRight, 255 } }));
    QString refusal;
    std::thread b([&] {
        try {
            other.ApplyUpdates(*otherBroker, *second);
        } catch (const Exception& e) {
            refusal = e.Message();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // b is waiting for a's row
    {
        std::lock_guard<std::mutex> l(m);
        go = true;
    }
    cv.notify_all();
    a.join();
    b.join();
    EXPECT_TRUE(refusal.contains("CODE_T A1")) << refusal.toStdString();
    EXPECT_EQ(Rows("SELECT Description, RowVer FROM CODE_T WHERE AutoKey = 1"), "First,4");
}

// A rule naming the record's row to lock makes a second save of it wait for
// the first before any of its rules runs: its checks read what the first
// committed (here a detail row the first added), and it is refused as a
// stale read, not with the database's conflict. A save of another record
// goes on meanwhile.
TEST_F(DataSnapTest, ASaveWaitsAtTheRowsItLocksBeforeAnyOfItsRules)
{
    std::mutex m;
    std::condition_variable cv;
    bool held = false, go = false;
    struct THold : TDSPRule_Write {
        std::function<void(const IDBConnectionPtr&)> Fn;
        THold() : TDSPRule(QString()), TDSPRule_Write(QString()) {}
        void DoAfterUpdate(const IDBConnectionPtr& c, TDSPDelta&, int&) override { Fn(c); }
    };
    // What the first rule of an apply finds of the record's details.
    struct TSeen : TDSPRule_Write {
        int Details = -1;
        TSeen() : TDSPRule(QString()), TDSPRule_Write(QString()) {}
        void OnUpdateData(const IDBConnectionPtr& c, TDSPDelta& d) override
        {
            Details = c->Open("SELECT COUNT(*) FROM CODE_DTL WHERE Code = ?", { d.OldValue("Code") })->Field(0)->AsInteger();
        }
    };
    const auto lock = [](IDSPRules& r) { r.Add(std::make_shared<TDSPRule_LockRows>(QString(), "Code", "CODE_T", "Code")); };
    auto hold = std::make_shared<THold>();
    hold->Fn = [&](const IDBConnectionPtr& c) {
        c->Execute("INSERT INTO CODE_DTL VALUES (5, 'A1', 2)");
        std::unique_lock<std::mutex> l(m);
        held = true;
        cv.notify_all();
        cv.wait_for(l, std::chrono::seconds(30), [&] { return go; });
    };
    Module.Extra = [&](IDSPRules& r) {
        lock(r);
        r.Add(hold);
    };
    auto seen = std::make_shared<TSeen>(), seenOther = std::make_shared<TSeen>();
    TTestModule second, other;
    second.Extra = [&](IDSPRules& r) {
        r.Add(seen);
        lock(r);
    };
    other.Extra = [&](IDSPRules& r) {
        r.Add(seenOther);
        lock(r);
    };
    const auto edit = [&](int64_t key, const char* text) {
        auto d = NewDelta();
        d->Append(TUpdateKind::Update);
        ReadRow(*d, key);
        d->SetNewValue("Description", TVariant(text));
        return d;
    };
    auto first = edit(1, "First"), again = edit(1, "Again"), b1 = edit(2, "Other");
    const auto broker = [&] { return TDataSnapBroker::New(TFBDatabase::Open(Db.Params()), std::make_shared<TDataSnapSession>("ADMIN", QHash<QString, int> { { kRight, 255 } })); };
    const auto secondBroker = broker(), otherBroker = broker();

    std::thread a([&] { Module.ApplyUpdates(*Broker, *first); });
    {
        std::unique_lock<std::mutex> l(m);
        ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(30), [&] { return held; }));
    }
    QString refusal;
    std::thread b([&] {
        try {
            second.ApplyUpdates(*secondBroker, *again);
        } catch (const Exception& e) {
            refusal = e.Message();
        }
    });
    other.ApplyUpdates(*otherBroker, *b1);
    EXPECT_EQ(seenOther->Details, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(seen->Details, -1) << "a rule of the second save ran before the first ended";
    {
        std::lock_guard<std::mutex> l(m);
        go = true;
    }
    cv.notify_all();
    a.join();
    b.join();
    EXPECT_EQ(seen->Details, 2);
    EXPECT_EQ(refusal, FormatResString(rc_RowChangedByAnotherUser, { "CODE_T A1" }));
    EXPECT_EQ(Rows("SELECT Description, RowVer FROM CODE_T ORDER BY AutoKey"), "First,4;Other,2");
}

TEST_F(DataSnapTest, RenamingACodeRewritesItsReferencesAndDeletingAUsedOneIsRefused)
{
    auto d = NewDelta();
    d->Append(TUpdateKind::Update);
    ReadRow(*d, 1);
    d->SetNewValue("Code", TVariant("A2"));
    Module.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Rows("SELECT PICode FROM ITEM_USE ORDER BY AutoKey"), "A2;B1x");

    auto del = NewDelta();
    del->Append(TUpdateKind::Delete);
    ReadRow(*del, 1);
    EXPECT_THROW(Module.ApplyUpdates(*Broker, *del), EUserError);
    auto unused = NewDelta();
    unused->Append(TUpdateKind::Delete);
    ReadRow(*unused, 2);
    Module.ApplyUpdates(*Broker, *unused);
    EXPECT_EQ(Rows("SELECT Code FROM CODE_T ORDER BY AutoKey"), "A2");
}

// The code a delete looks for in the tables that hold it, and the one a
// rename rewrites there, is the stored row's, whatever the change says the
// row's code was or whether it says it at all: A1 is held by ITEM_USE, B1
// by nothing.
TEST_F(DataSnapTest, TheCodeADeleteOrRenameCascadesIsTheStoredRows)
{
    const auto change = [&](TUpdateKind kind, const char* saidCode, const char* newCode) {
        TFieldDefs fields;
        const TDSPDeltaPtr served = NewDelta();
        for (const TFieldDef& f : served->FieldDefs())
            if (saidCode || f.Name != QLatin1String("Code"))
                fields.push_back(f);
        auto d = TDSPDelta::New("", fields);
        d->Append(kind);
        auto r = C->Open("SELECT AutoKey, Description, IsActive, Attr, RowVer FROM CODE_T WHERE AutoKey = 1");
        d->SetOldValue("AutoKey", r->Field(0)->AsVariant());
        d->SetOldValue("Description", r->Field(1)->AsVariant());
        d->SetOldValue("IsActive", TVariant(r->Field(2)->AsInteger() != 0));
        d->SetOldValue("Attr", r->Field(3)->AsVariant());
        d->SetOldValue("RowVer", r->Field(4)->AsVariant());
        r->Close();
        if (saidCode)
            d->SetOldValue("Code", TVariant(QString::fromLatin1(saidCode)));
        if (newCode)
            d->SetNewValue("Code", TVariant(QString::fromLatin1(newCode)));
        try {
            Module.ApplyUpdates(*Broker, *d);
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QStringLiteral("applied");
    };
    const QString held = TRefusalCaptions::InUse("CODE_T", "A1", "ITEM_USE", 1);
    EXPECT_EQ(change(TUpdateKind::Delete, "B1", nullptr), held) << "the code misstated";
    EXPECT_EQ(change(TUpdateKind::Delete, nullptr, nullptr), held) << "the code left out";
    EXPECT_EQ(Rows("SELECT Code FROM CODE_T ORDER BY AutoKey"), "A1;B1");
    EXPECT_EQ(change(TUpdateKind::Update, "B1", "A9"), "applied") << "a rename whose old code is misstated";
    EXPECT_EQ(Rows("SELECT Code FROM CODE_T ORDER BY AutoKey") + u'|' + Rows("SELECT PICode FROM ITEM_USE ORDER BY AutoKey"), "A9;B1|A9;B1x");
}

// A user whose grants reach the code table but not a table that holds its
// codes (a served company's clerk): his delete and his rename are refused
// in words, not with the database's, and nothing changes.
TEST_F(DataSnapTest, ADeleteOrRenameReachingATableTheUsersGrantsDoNotIsRefusedInWords)
{
    C->ExecuteDDL({ "GRANT SELECT, UPDATE, DELETE ON CODE_T TO USER CLERK", "GRANT SELECT ON CODE_DTL TO USER CLERK" });
    TDBConnectionParams p = Db.Params();
    p.UserName = QStringLiteral("CLERK");
    const IDBConnectionPtr clerk = TFBDatabase::Open(p);
    const auto clerkBroker = TDataSnapBroker::New(clerk, std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int> { { kRight, 255 } }));
    const QString said = FormatResString(rc_CodeUseNotReached, { "CODE_T", "B1", "ITEM_USE" });
    const auto refusal = [&](const std::function<void(TDSPDelta&)>& shape) {
        auto d = NewDelta();
        shape(*d);
        try {
            Module.ApplyUpdates(*clerkBroker, *d);
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(refusal([&](TDSPDelta& d) {
        d.Append(TUpdateKind::Delete);
        ReadRow(d, 2);
    }),
        said) << "a delete";
    EXPECT_EQ(refusal([&](TDSPDelta& d) {
        d.Append(TUpdateKind::Update);
        ReadRow(d, 2);
        d.SetNewValue("Code", TVariant("B2"));
    }),
        said) << "a rename";
    clerk->Close();
    EXPECT_EQ(Rows("SELECT Code FROM CODE_T ORDER BY AutoKey"), "A1;B1");
}

TEST_F(DataSnapTest, ARefusalAnywhereLeavesTheDatabaseUnchanged)
{
    struct TRefuseAt : TDSPRule_Write {
        TRefuseAt() : TDSPRule(QString()), TDSPRule_Write(QString()) {}
        void DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& d, bool&, int&) override
        {
            if (d.NewValue("Code").AsString() == "X500")
                throw EUserError("refused");
        }
    };
    Module.Extra = [](IDSPRules& r) { r.Add(std::make_shared<TRefuseAt>()); };
    auto d = NewDelta();
    for (int i = 0; i < 1000; ++i) {
        d->Append(TUpdateKind::Insert);
        d->SetNewValue("Code", TVariant(QStringLiteral("X%1").arg(i)));
    }
    d->Append(TUpdateKind::Update);
    ReadRow(*d, 1);
    d->SetNewValue("Code", TVariant("A9"));
    const QString before = Rows("SELECT AutoKey, Code, Description, IsActive, Attr, RowVer FROM CODE_T ORDER BY AutoKey");
    EXPECT_THROW(Module.ApplyUpdates(*Broker, *d), EUserError);
    EXPECT_EQ(Rows("SELECT AutoKey, Code, Description, IsActive, Attr, RowVer FROM CODE_T ORDER BY AutoKey"), before);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM ITEM_USE WHERE PICode = 'A1'"), "1");
}

// Work after the commit sees the apply's rows committed, runs once per
// apply, and never when the apply was a savepoint of the caller's
// transaction (whose commit is still to come) or was refused.
TEST_F(DataSnapTest, AfterCommitOnlyWhenTheApplyCommittedOnItsOwn)
{
    struct TAfterCommit : TDSPRule_Write {
        TAfterCommit() : TDSPRule(QString()), TDSPRule_Write(QString()) {}
        void DoAfterCommit(const IDBConnectionPtr& c, TDSPDelta&) override
        {
            // The apply's rows are committed by then.
            Seen << c->Open("SELECT COUNT(*) FROM CODE_T")->Field(0)->AsString();
        }
        QStringList Seen;
    };
    auto rule = std::make_shared<TAfterCommit>();
    Module.Extra = [rule](IDSPRules& r) { r.Add(rule); };
    const auto insert = [&](const char* code) {
        auto d = NewDelta();
        d->Append(TUpdateKind::Insert);
        d->SetNewValue("Code", TVariant(QLatin1String(code)));
        return d;
    };
    Module.ApplyUpdates(*Broker, *insert("N1"));
    EXPECT_EQ(rule->Seen, QStringList({ "3" }));
    {
        const auto outer = C->StartTransaction();
        Module.ApplyUpdates(*Broker, *insert("N2"));
        outer->Rollback();
    }
    EXPECT_THROW(Module.ApplyUpdates(*Broker, *insert("N1")), std::exception);
    EXPECT_EQ(rule->Seen, QStringList({ "3" }));
    EXPECT_EQ(Rows("SELECT Code FROM CODE_T ORDER BY Code"), "A1;B1;N1");
}

TEST_F(DataSnapTest, RefusalsOfTheStandardRules)
{
    struct TCase {
        const char* Name;
        std::function<void(TDSPDelta&)> Fill;
    };
    const TCase cases[] = {
        { "blank required code", [](TDSPDelta& d) { d.Append(TUpdateKind::Insert); d.SetNewValue("Code", TVariant("  ")); } },
        { "disabled deletes", [this](TDSPDelta& d) { d.Append(TUpdateKind::Delete); ReadRow(d, 2); } },
    };
    Module.Extra = [](IDSPRules& r) { r.Add(std::make_shared<TDSPRule_DisableDeletes>()); };
    for (const auto& c : cases) {
        auto d = NewDelta();
        c.Fill(*d);
        EXPECT_THROW(Module.ApplyUpdates(*Broker, *d), EUserError) << c.Name;
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM CODE_T"), "2");
}

// Rights come from the user's own rows and from the groups the user is in;
// without the right nothing is written.
TEST_F(DataSnapTest, WritesNeedTheRightOfTheUserOrOfAGroup)
{
    C->ExecuteDDL({ "CREATE TABLE SY_USER (AutoKey BIGINT NOT NULL, Code VARCHAR(20) NOT NULL)",
        "CREATE TABLE SY_USERGROUP (AutoKey BIGINT NOT NULL, Code VARCHAR(20) NOT NULL, UserGroup VARCHAR(20) NOT NULL)",
        "CREATE TABLE SY_USER_RIGHT (AutoKey BIGINT NOT NULL, Code VARCHAR(20), ClassType VARCHAR(2) NOT NULL, ObjectID VARCHAR(40) NOT NULL, Options INTEGER)",
        "CREATE TABLE SY_GROUP_RIGHT (AutoKey BIGINT NOT NULL, Code VARCHAR(20), ClassType VARCHAR(2) NOT NULL, ObjectID VARCHAR(40) NOT NULL, Options INTEGER)" });
    // A company without users opens for anybody with every right.
    EXPECT_TRUE(TDataSnapSession::Open(C, "anybody")->HasRight(kRight));

    C->Execute("INSERT INTO SY_USER VALUES (1, 'CLERK')");
    C->Execute("INSERT INTO SY_USER VALUES (2, 'HEAD')");
    C->Execute("INSERT INTO SY_USERGROUP VALUES (1, 'HEAD', 'PAYROLL')");
    C->Execute("INSERT INTO SY_USER_RIGHT VALUES (1, 'CLERK', 'AC', ?, 240)", { TVariant(kRight) }); // every action but the basic one
    C->Execute("INSERT INTO SY_USER_RIGHT VALUES (2, 'HEAD', 'XX', ?, 255)", { TVariant(kRight) });  // another class of right
    C->Execute("INSERT INTO SY_GROUP_RIGHT VALUES (1, 'PAYROLL', 'AC', ?, 1)", { TVariant(kRight.toLower()) });
    EXPECT_THROW(TDataSnapSession::Open(C, "nobody"), EUserError);

    auto insert = [&](const QString& user, const QString& code) {
        auto d = NewDelta();
        d->Append(TUpdateKind::Insert);
        d->SetNewValue("Code", TVariant(code));
        Module.ApplyUpdates(*TDataSnapBroker::New(C, TDataSnapSession::Open(C, user)), *d);
    };
    try {
        insert("clerk", "C1");
        FAIL() << "written without the right";
    } catch (const EUserError& e) {
        EXPECT_TRUE(e.Message().contains(kRight));
    }
    insert("head", "C2");
    EXPECT_EQ(Rows("SELECT Code FROM CODE_T WHERE Code LIKE 'C%'"), "C2");
}

// A user restricted to part of the rows reads the module's tables through the
// views his SY_VIEW rows name, master and details alike, read when his
// session opens, and so does every statement text his read connection runs;
// another user reads the tables; writes go to the tables.
TEST_F(DataSnapTest, ARestrictedUserReadsThroughTheViewsOfHisSession)
{
    C->ExecuteDDL({ "CREATE TABLE SY_USER (AutoKey BIGINT NOT NULL, Code VARCHAR(20) NOT NULL)",
        "CREATE TABLE SY_USERGROUP (AutoKey BIGINT NOT NULL, Code VARCHAR(20) NOT NULL, UserGroup VARCHAR(20) NOT NULL)",
        "CREATE TABLE SY_USER_RIGHT (AutoKey BIGINT NOT NULL, Code VARCHAR(20), ClassType VARCHAR(2) NOT NULL, ObjectID VARCHAR(40) NOT NULL, Options INTEGER)",
        "CREATE TABLE SY_GROUP_RIGHT (AutoKey BIGINT NOT NULL, Code VARCHAR(20), ClassType VARCHAR(2) NOT NULL, ObjectID VARCHAR(40) NOT NULL, Options INTEGER)",
        "CREATE TABLE SY_VIEW (AutoKey BIGINT NOT NULL, Code VARCHAR(20), FilterKey BIGINT, ViewName VARCHAR(31), ObjectID VARCHAR(31))",
        "CREATE VIEW V_00000000000000A1 AS SELECT * FROM CODE_T WHERE Code = 'A1'",
        "CREATE VIEW V_0000000000000D01 AS SELECT * FROM CODE_DTL WHERE Seq = 2" });
    C->Execute("INSERT INTO CODE_DTL VALUES (2, 'A1', 2)");
    for (const char* user : { "CLERK", "HEAD" }) {
        C->Execute("INSERT INTO SY_USER VALUES (?, ?)", { TVariant(C->NextValue("CODE_T")), TVariant(user) });
        C->Execute("INSERT INTO SY_USER_RIGHT VALUES (?, ?, 'AC', ?, 255)", { TVariant(C->NextValue("CODE_T")), TVariant(user), TVariant(kRight) });
    }
    C->Execute("INSERT INTO SY_VIEW VALUES (1, 'CLERK', 0, 'V_00000000000000A1', 'code_t')");
    C->Execute("INSERT INTO SY_VIEW VALUES (2, 'CLERK', 0, 'V_0000000000000D01', 'CODE_DTL')");
    // Another kind of view bookkeeping is not the user's restriction.
    C->Execute("INSERT INTO SY_VIEW VALUES (3, 'HEAD', 7, 'V_00000000000000A1', 'CODE_T')");

    const auto clerk = TDataSnapSession::Open(C, "clerk");
    EXPECT_EQ(clerk->Views().Tables(), (QStringList { "CODE_DTL", "CODE_T" }));
    EXPECT_FALSE(clerk->IsRestricted()); // no view of HR_EMP: every employee
    const auto head = TDataSnapSession::Open(C, "head");
    EXPECT_TRUE(head->Views().IsEmpty());

    const auto codes = [&](const TDataSnapSessionPtr& session) {
        QStringList out;
        const IMemDataSetPtr ds = Module.GetRecords(*TDataSnapBroker::New(C, session));
        for (ds->First(); !ds->Eof(); ds->Next())
            out << QStringLiteral("%1:%2").arg(ds->FieldByName("Code")->AsString()).arg(ds->Detail("Detail")->RecordCount());
        out.sort(); // the module reads its table in the database's order
        return out.join(u' ');
    };
    EXPECT_EQ(codes(clerk), "A1:1");
    EXPECT_EQ(codes(head), "A1:2 B1:0");

    const IDataSnapBrokerPtr broker = TDataSnapBroker::New(C, clerk);
    EXPECT_EQ(DataSnapReadConnection(*TDataSnapBroker::New(C, head)), C);
    const IDBConnectionPtr read = DataSnapReadConnection(*broker);
    EXPECT_EQ(read->Open("SELECT COUNT(*) FROM CODE_T")->Field(0)->AsInteger(), 1);
    EXPECT_EQ(read->Prepare("SELECT COUNT(*) FROM CODE_DTL D WHERE D.Code = ?")->Open({ TVariant(QStringLiteral("A1")) })->Field(0)->AsInteger(), 1);
    EXPECT_EQ(DataSnapUpkeepConnection(read), C);
    EXPECT_EQ(DataSnapUpkeepConnection(C), C);
    auto insert = std::make_shared<TSQLInsertClause>("CODE_T");
    insert->AddValue("AutoKey", TValueInt64::New(3)).AddValue("Code", TValueString::New("C1"));
    read->Execute(insert);
    EXPECT_EQ(Rows("SELECT Code FROM CODE_T ORDER BY Code"), "A1;B1;C1");

    // A change of his rows takes effect when he signs in again.
    C->Execute("DELETE FROM SY_VIEW WHERE Code = 'CLERK'");
    EXPECT_EQ(codes(clerk), "A1:1");
    EXPECT_EQ(codes(TDataSnapSession::Open(C, "clerk")), "A1:2 B1:0 C1:0");
}

// A dataset item that hands a parameter back with its rows (an index of its
// columns) and a read rule that passes it on to the client.
class TDI_Handing : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& ds) override { ds->AddField({ "Code", TFieldType::String, 20 }); }
    void DefineData(const IDBConnectionPtr&, const IMemDataSetPtr& ds) override
    {
        ds->Params().Set("Index", QStringLiteral("0=%1").arg(ds->Params().Find("Year")->AsInteger()));
        ds->Append();
        ds->SetValue("Code", QStringLiteral("A1"));
        ds->Post();
    }
};

class TRule_HandIndex : public TDSPRule_Read {
public:
    TRule_HandIndex() : TDSPRule(QString()), TDSPRule_Read(QString()) {}
    void OnGetDataSetProperties(const IMemDataSetPtr& ds, const TDBParams&, std::vector<TDSPProperty>& properties) override
    {
        const TVariant* index = ds->Params().Find("Index");
        properties.push_back({ "Index", index ? *index : TVariant() });
    }
};

class THandingModule : public TDSPModule {
public:
    TDSPAccess Access() const override { return TDSPAccess::Rights({ kRight }, { kRight }).NoEmployeeRows("a test's rows"); }
    QString GetDataAccessName() const override { return QStringLiteral("Test.Handing.DI"); }
    IDataItemPtr NewDataItem() override { return std::make_shared<TDI_Handing>(); }
    void DoCreateServices(IDSPRules& rules) override { rules.Add(std::make_shared<TRule_HandIndex>()); }
};

TEST_F(DataSnapTest, ParametersADatasetItemHandsBackReachTheReadRules)
{
    THandingModule m;
    std::vector<TDSPProperty> properties;
    const IMemDataSetPtr ds = m.GetRecords(*Broker, TDBParams().Set("Year", 2024), &properties);
    EXPECT_EQ(ds->RecordCount(), 1);
    EXPECT_EQ(ds->Params().Find("Year")->AsInteger(), 2024);
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(properties[0].Value.AsString(), QStringLiteral("0=2024"));
}

// A dataset item that fills a master with a nested detail, and a read rule
// that retypes a field and fills it itself.
class TDI_Tree : public TDataItem_DataSet {
public:
    void DefineFieldDefs(const IDBConnectionPtr&, const IMemDataSetPtr& ds) override
    {
        ds->AddFields({ { "Code", TFieldType::String, 20 }, { "Hours", TFieldType::Integer }, { "Rate", TFieldType::Decimal, 0, 18, 4 } });
        ds->AddDetail("Lines")->AddFields({ { "Seq", TFieldType::Integer }, { "Text", TFieldType::String, 20 } });
    }
    void DefineData(const IDBConnectionPtr&, const IMemDataSetPtr& ds) override
    {
        const struct {
            const char* Code;
            int Hours;
            const char* Rate;
            std::vector<const char*> Lines;
        } rows[] = { { "A1", 2, "1.5", { "x", "y" } }, { "B1", 0, "0", {} }, { "C1", 7, "2.25", { "z" } } };
        for (const auto& r : rows) {
            ds->Append();
            ds->SetValue("Code", QString::fromLatin1(r.Code));
            ds->SetValue("Hours", r.Hours);
            ds->SetValue("Rate", TBcd::Parse(QString::fromLatin1(r.Rate)));
            int seq = 0;
            for (const char* text : r.Lines) {
                const IMemDataSetPtr lines = ds->Detail("Lines");
                lines->Append();
                lines->SetValue("Seq", ++seq);
                lines->SetValue("Text", QString::fromLatin1(text));
                lines->Post();
            }
            ds->Post();
        }
    }
};

class TRule_HoursAsText : public TDSPRule_Read {
public:
    TRule_HoursAsText() : TDSPRule(QString()), TDSPRule_Read(QString()) {}
    void OnCreateFields(const TFieldDefs&, TFieldDefs& fields) override
    {
        for (TFieldDef& f : fields)
            if (f.Name == QLatin1String("Hours"))
                f = { "Hours", TFieldType::String, 10 };
    }
    void OnRead(const IDS& source, IMemDataSet& dest) override { dest.SetValue("Hours", source.FieldByName("Hours")->AsString() + u'h'); }
};

class TTreeModule : public TDSPModule {
public:
    TDSPAccess Access() const override { return TDSPAccess::Rights({ kRight }, { kRight }).NoEmployeeRows("a test's rows"); }
    QString GetDataAccessName() const override { return QStringLiteral("Test.Tree.DI"); }
    IDataItemPtr NewDataItem() override { return std::make_shared<TDI_Tree>(); }
    void DoCreateServices(IDSPRules& rules) override { rules.Add(std::make_shared<TRule_HoursAsText>()); }
};

// Every row of a filled dataset and of its nested details reaches the client
// with its values, a retyped field as its rule filled it.
TEST_F(DataSnapTest, AFilledTreeIsReadRowByRowThroughTheReadRules)
{
    TTreeModule m;
    const IMemDataSetPtr ds = m.GetRecords(*Broker, TDBParams());
    QStringList rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList lines;
        const IMemDataSetPtr detail = ds->Detail("Lines");
        for (detail->First(); !detail->Eof(); detail->Next())
            lines << detail->FieldByName("Seq")->AsString() + u':' + detail->FieldByName("Text")->AsString();
        rows << QStringLiteral("%1 %2 %3 [%4]")
                    .arg(ds->FieldByName("Code")->AsString(), ds->FieldByName("Hours")->AsString(), ds->FieldByName("Rate")->AsBcd().ToString(true),
                        lines.join(u' '));
    }
    EXPECT_EQ(rows, QStringList({ "A1 2h 1.5 [1:x 2:y]", "B1 0h 0 []", "C1 7h 2.25 [1:z]" }));
    EXPECT_EQ(ds->FieldByName("Hours")->DataType(), TFieldType::String);
}

// Read rules that lay a dataset's fields out otherwise than its item: the
// master's rate dropped, the lines' fields in reverse order behind a note
// the rule fills, the text's name in capitals. Each value still lands in the
// field of its name.
class TRule_NoRate : public TDSPRule_Read {
public:
    TRule_NoRate() : TDSPRule(QString()), TDSPRule_Read(QString()) {}
    void OnCreateFields(const TFieldDefs&, TFieldDefs& fields) override
    {
        std::erase_if(fields, [](const TFieldDef& f) { return f.Name == QLatin1String("Rate"); });
    }
};

class TRule_LinesLaidOut : public TDSPRule_Read {
public:
    TRule_LinesLaidOut() : TDSPRule(QStringLiteral("Lines")), TDSPRule_Read(QStringLiteral("Lines")) {}
    void OnCreateFields(const TFieldDefs&, TFieldDefs& fields) override
    {
        std::reverse(fields.begin(), fields.end());
        for (TFieldDef& f : fields)
            if (f.Name == QLatin1String("Text"))
                f.Name = QStringLiteral("TEXT");
        fields.insert(fields.begin(), TFieldDef { "Note", TFieldType::String, 20 });
    }
    void OnRead(const IDS& source, IMemDataSet& dest) override { dest.SetValue("Note", QStringLiteral("n") + source.FieldByName("Seq")->AsString()); }
};

class TLaidOutModule : public TTreeModule {
public:
    void DoCreateServices(IDSPRules& rules) override
    {
        rules.Add(std::make_shared<TRule_NoRate>());
        rules.Add(std::make_shared<TRule_LinesLaidOut>());
    }
};

TEST_F(DataSnapTest, ReadRulesThatLayTheFieldsOutOtherwiseKeepEachValueInItsField)
{
    TLaidOutModule m;
    const IMemDataSetPtr ds = m.GetRecords(*Broker, TDBParams());
    EXPECT_EQ(ds->FieldNames(), QStringList({ "Code", "Hours", "Lines" }));
    EXPECT_EQ(ds->Detail("Lines")->FieldNames(), QStringList({ "Note", "TEXT", "Seq" }));
    QStringList rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList lines;
        const IMemDataSetPtr detail = ds->Detail("Lines");
        for (detail->First(); !detail->Eof(); detail->Next())
            lines << QStringLiteral("%1/%2/%3").arg(detail->Field(0)->AsString(), detail->Field(1)->AsString(), detail->Field(2)->AsString());
        rows << QStringLiteral("%1 %2 [%3]").arg(ds->Field(0)->AsString(), ds->Field(1)->AsString(), lines.join(u' '));
    }
    EXPECT_EQ(rows, QStringList({ "A1 2 [n1/x/1 n2/y/2]", "B1 0 []", "C1 7 [n1/z/1]" }));
}

TEST(IntegrityDocument, RefusesDocumentsWithoutOneMaster)
{
    EXPECT_EQ(TIntegrityDocument::Parse("D_CODE", kDocument).Master().Table, QStringLiteral("CODE_T"));
    EXPECT_THROW(TIntegrityDocument::Parse("D_OTHER", kDocument), EUserError);
    EXPECT_THROW(TIntegrityDocument::Parse("D_X", "<TableIntegrity datatype=\"D_X\"><Reference table=\"A\" field=\"B\" ismaster=\"false\"/></TableIntegrity>"),
        EUserError);
    EXPECT_THROW(TIntegrityDocument::Parse("D_X", "<TableIntegrity datatype=\"D_X\"><Reference table=\"A;DROP\" field=\"B\" ismaster=\"true\"/></TableIntegrity>"),
        Exception);
}

} // namespace

namespace {

// Refuses every delete, as a package that owns a table using the codes
// would plug its check into a module it does not own.
class TRefuseUsedDelete : public TDSPRule_Write {
public:
    TRefuseUsedDelete()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeDelete(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override
    {
        throw EUserError("used by " + delta.OldValue("Code").AsString());
    }
};

class TRefuseUsedDeleteFactory : public TInterfacedObject, public virtual IDSPRulesFactory {
public:
    QStringList Asked;
    void New(const QString& moduleKey, const TDSPAddRule& add) override
    {
        Asked << moduleKey;
        add(std::make_shared<TRefuseUsedDelete>(), -1);
    }
};

} // namespace

// A factory registered under a module's key adds its rules to every module
// made for that key (the key's case aside), after the module's own, and to
// no other; once unregistered it adds nothing to the modules made later.
TEST_F(DataSnapTest, RulesPluggedUnderTheModuleKeyJoinItsOwn)
{
    auto factory = std::make_shared<TRefuseUsedDeleteFactory>();
    TDSPRuleFactory::Register("Test.Code.DSM", factory);
    struct TUnregister {
        IDSPRulesFactoryPtr F;
        ~TUnregister() { TDSPRuleFactory::UnRegister(F); }
    } unregister { factory };

    const auto deleteB1 = [&](TTestModule& module) {
        TFieldDefs defs;
        for (const auto& f : module.GetRecords(*Broker)->FieldDefs())
            if (f.DataType != TFieldType::DataSet)
                defs.push_back(f);
        auto d = TDSPDelta::New("", defs);
        d->Append(TUpdateKind::Delete);
        ReadRow(*d, 2);
        module.ApplyUpdates(*Broker, *d);
    };

    TTestModule other;
    other.SetModuleKey("Test.Other.DSM");
    EXPECT_EQ(other.Rules()->Count(), Module.Rules()->Count());

    TTestModule plugged;
    plugged.SetModuleKey("TEST.CODE.dsm");
    ASSERT_EQ(plugged.Rules()->Count(), Module.Rules()->Count() + 1);
    EXPECT_NE(dynamic_cast<TRefuseUsedDelete*>(plugged.Rules()->Get(plugged.Rules()->Count() - 1).get()), nullptr);
    EXPECT_EQ(factory->Asked, QStringList { "TEST.CODE.dsm" });
    try {
        deleteB1(plugged);
        FAIL() << "the plugged rule did not run";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), "used by B1");
    }
    EXPECT_EQ(Rows("SELECT Code FROM CODE_T ORDER BY AutoKey"), "A1;B1");

    TDSPRuleFactory::UnRegister(factory);
    TTestModule later;
    later.SetModuleKey("Test.Code.DSM");
    EXPECT_EQ(later.Rules()->Count(), Module.Rules()->Count());
    deleteB1(later);
    EXPECT_EQ(Rows("SELECT Code FROM CODE_T ORDER BY AutoKey"), "A1");
}

// Server-module keys compare without regard to case: a unit naming a key
// another unit registered in other letters leaves it alone.
TEST(DataSnapCatalogTest, ASharedServerModuleKeyIsMatchedWithoutRegardToCase)
{
    TDSPModuleFactory::Register({ "TEST.SHARED.DSM" }, QStringLiteral("Tessaly.Test.First.bpl"));
    {
        TSharedNamesUnit<TDSPModuleFactory> unit([] { return std::vector<QString> { "Test.Shared.DSM", "Test.Own.DSM" }; },
            QStringLiteral("Tessaly.Test.Second.bpl"));
        EXPECT_TRUE(TDSPModuleFactory::IsRegistered("test.own.dsm"));
    }
    EXPECT_FALSE(TDSPModuleFactory::IsRegistered("Test.Own.DSM"));
    EXPECT_TRUE(TDSPModuleFactory::IsRegistered("Test.Shared.DSM"));
    TDSPModuleFactory::UnRegister({ "TEST.SHARED.DSM" });
}

namespace {

// Sets the row's description to what a case says, the row written by no one.
class TSetDescription : public TDSPRule_Write {
public:
    TVariant Value;
    TSetDescription()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool& applied, int& options) override
    {
        delta.SetNewValue("Description", Value);
        options |= kDSPPropagateChanges;
        applied = true;
    }
};

} // namespace

// A value a rule sets in a row goes back to the client where the client
// would read it otherwise than it sent it (another text, a null for a value,
// a value it never sent), and only there.
TEST_F(DataSnapTest, ARuleSetValueGoesBackOnlyWhereTheClientWouldReadItOtherwise)
{
    const TDateTime noon = TDateTime::EncodeDateTime(2025, 3, 4, 12, 0, 0, 0);
    struct TCase {
        const char* Name;
        TVariant Sent, Set;
        bool Returned;
    };
    const TCase cases[] = {
        { "same text", TVariant("Desk"), TVariant("Desk"), false },
        { "other text", TVariant("Desk"), TVariant("desk"), true },
        { "same time", TVariant(noon), TVariant(noon), false },
        { "a minute later", TVariant(noon), TVariant(TDateTime::FromMs(noon.Ms() + 60000)), true },
        { "same number, wider kind", TVariant(5), TVariant(int64_t(5)), false },
        { "flag as a number", TVariant(true), TVariant(1), true },
        { "same decimal, other scale", TVariant(TBcd::Parse(u"1.5")), TVariant(TBcd::Parse(u"1.50")), false },
        { "other decimal", TVariant(TBcd::Parse(u"1.5")), TVariant(TBcd::Parse(u"1.05")), true },
        { "cleared", TVariant("Desk"), TVariant(), true },
        { "never sent", TVariant(), TVariant("Desk"), true },
    };
    const auto rule = std::make_shared<TSetDescription>();
    Module.Extra = [rule](IDSPRules& r) { r.Add(rule); };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        rule->Value = c.Set;
        auto d = NewDelta();
        d->Append(TUpdateKind::Insert);
        d->SetNewValue("AutoKey", TVariant(int64_t(0)));
        d->SetNewValue("Code", TVariant("R1"));
        if (!c.Sent.IsNull())
            d->SetNewValue("Description", c.Sent);
        Module.ApplyUpdates(*Broker, *d);
        d->SetRow(0);
        const auto& back = d->Returned();
        const auto it = std::find_if(back.begin(), back.end(), [](const auto& f) { return f.first.compare("Description", Qt::CaseInsensitive) == 0; });
        EXPECT_EQ(it != back.end(), c.Returned);
        if (it != back.end()) {
            EXPECT_EQ(it->second, c.Set);
        }
    }
}

namespace {

// Keeps the description of a code starting with "N" out of the table, from
// that row on: a rule that clears a field's flags clears it for the rest of
// the apply.
class TKeepDescriptionOut : public TDSPRule_Write {
public:
    TKeepDescriptionOut()
        : TDSPRule(QString())
        , TDSPRule_Write(QString())
    {
    }
    void DoBeforeInsert(const IDBConnectionPtr&, TDSPDelta& delta, bool&, int&) override
    {
        if (delta.NewValue("Code").AsString().startsWith(u'N'))
            delta.ClearProviderFlags("description");
    }
};

} // namespace

// The rows of one apply are written field by field as the client gave them,
// whatever mix of shapes they come in: a field left out stays null in the
// table, one given as null is written null, a field that is no column (an
// option bit) goes into its column's number, and a field a rule keeps out
// stays out from that row on.
TEST_F(DataSnapTest, NewRowsOfManyShapesAreWrittenAsGiven)
{
    Module.Extra = [](IDSPRules& r) { r.Add(std::make_shared<TKeepDescriptionOut>()); };
    struct TNew {
        const char* Code;
        bool Described;
        TVariant Description, Active, PCB;
    };
    const TNew rows[] = {
        { "D1", true, TVariant("first"), TVariant(true), TVariant() },
        { "D2", false, TVariant(), TVariant(), TVariant(true) },
        { "D3", true, TVariant("third"), TVariant(true), TVariant() },
        { "D4", true, TVariant(), TVariant(false), TVariant(true) },
        { "D5", true, TVariant("fifth"), TVariant(), TVariant() },
        { "N1", true, TVariant("kept out"), TVariant(true), TVariant() },
        { "D6", true, TVariant("after"), TVariant(true), TVariant() },
    };
    auto d = NewDelta();
    for (const TNew& row : rows) {
        d->Append(TUpdateKind::Insert);
        d->SetNewValue("AutoKey", TVariant(int64_t(0)));
        d->SetNewValue("Code", TVariant(row.Code));
        if (row.Described)
            d->SetNewValue("Description", row.Description);
        if (!row.Active.IsNull())
            d->SetNewValue("IsActive", row.Active);
        if (!row.PCB.IsNull())
            d->SetNewValue("PCB", row.PCB);
    }
    Module.ApplyUpdates(*Broker, *d);
    EXPECT_EQ(Rows("SELECT AutoKey, Code, COALESCE(Description, '<null>'), COALESCE(IsActive, -1), COALESCE(Attr, -1), RowVer FROM CODE_T "
                   "WHERE AutoKey >= 10 ORDER BY AutoKey"),
        "11,D1,first,1,-1,1;12,D2,<null>,-1,4,1;13,D3,third,1,-1,1;14,D4,<null>,0,4,1;15,D5,fifth,-1,-1,1;16,N1,<null>,1,-1,1;"
        "17,D6,<null>,1,-1,1");
}

namespace {

// A delta's value of a field is the new value where the row assigned one (a
// null too), else the old, whatever the case of the name; a field the delta
// lacks is an error, as is a delta without a current row.
TEST(DSPDelta, AValueIsTheNewOneWhereAssignedElseTheOld)
{
    TFieldDef code, qty;
    code.Name = QStringLiteral("Code");
    code.DataType = TFieldType::String;
    qty.Name = QStringLiteral("Qty");
    qty.DataType = TFieldType::Integer;
    auto d = TDSPDelta::New(QString(), { code, qty });
    EXPECT_ANY_THROW(d->Value(QStringLiteral("Code")));
    d->Append(TUpdateKind::Update);
    d->SetOldValue(QStringLiteral("Code"), TVariant(QStringLiteral("A")));
    d->SetOldValue(QStringLiteral("Qty"), TVariant(3));
    EXPECT_EQ(d->Value(QStringLiteral("CODE")).AsString(), "A");
    d->SetNewValue(QStringLiteral("code"), TVariant(QStringLiteral("B")));
    d->SetNewValue(QStringLiteral("Qty"), TVariant());
    EXPECT_EQ(d->Value(QStringLiteral("Code")).AsString(), "B");
    EXPECT_TRUE(d->Value(QStringLiteral("qty")).IsNull());
    d->Append(TUpdateKind::Insert);
    EXPECT_TRUE(d->Value(QStringLiteral("Code")).IsNull());
    EXPECT_ANY_THROW(d->Value(QStringLiteral("Rate")));
}

} // namespace

namespace {

struct TChangedCase {
    const char* checks;
    const char* table;
    std::vector<std::pair<const char*, TVariant>> old; // the row as the user read it
    const char* words;
};
void PrintTo(const TChangedCase& c, std::ostream* os) { *os << c.checks; }
class RefusalChanged : public ::testing::TestWithParam<TChangedCase> {};

// A write over a row another user changed is refused in the words of what
// the clerk works on, never a table's name and a code.
TEST_P(RefusalChanged, NamesTheRowsKindCodeEmployeeAndDate)
{
    TTestDatabase db;
    db.Connection->ExecuteDDL(QStringLiteral("CREATE TABLE HR_EMP (Code VARCHAR(30) NOT NULL PRIMARY KEY, Name VARCHAR(100))"));
    db.Connection->Execute(QStringLiteral("INSERT INTO HR_EMP VALUES ('E00010', 'Aminah binti Ali')"));
    const std::vector<TTableCaption> tables { { "PT_AL", "allowance item", "allowance items" }, { "HR_EMP", "employee", "employees" } };
    TRefusalCaptions::Register(tables, {});
    TFieldDefs defs;
    for (const auto& [field, value] : GetParam().old)
        defs.push_back({ QLatin1String(field), value.GetKind() == TVariant::Kind::DateTime ? TFieldType::Date : TFieldType::String, 100 });
    TDSPDelta delta(QString(), defs);
    delta.Append(TUpdateKind::Update);
    for (const auto& [field, value] : GetParam().old)
        delta.SetOldValue(QLatin1String(field), value);
    EXPECT_EQ(TRefusalCaptions::Changed(db.Connection, QLatin1String(GetParam().table), delta).toStdString(),
        FormatResString(rc_RowChangedByAnotherUser, { QString::fromLatin1(GetParam().words) }).toStdString());
    TRefusalCaptions::Unregister(tables, {});
}

INSTANTIATE_TEST_SUITE_P(DataSnap, RefusalChanged,
    ::testing::Values(TChangedCase { "an employee's item, with his name and its date", "PT_AL",
                          { { "Code", TVariant(QStringLiteral("MEAL")) }, { "Employee", TVariant(QStringLiteral("E00010")) },
                              { "PostDate", TVariant(TDateTime::EncodeDate(2024, 4, 9)) } },
                          "allowance item MEAL of E00010 Aminah binti Ali, dated 09/04/2024," },
        TChangedCase { "a master by its code and name", "HR_EMP", { { "Code", TVariant(QStringLiteral("E00010")) }, { "Name", TVariant(QStringLiteral("Aminah binti Ali")) } },
            "employee E00010 Aminah binti Ali" },
        TChangedCase { "an employee no longer there, and no date", "PT_AL", { { "Code", TVariant(QStringLiteral("MEAL")) }, { "Employee", TVariant(QStringLiteral("E00099")) } },
            "allowance item MEAL of E00099" },
        TChangedCase { "a table without words", "CODE_T", { { "Code", TVariant(QStringLiteral("A1")) } }, "CODE_T A1" }));

} // namespace
