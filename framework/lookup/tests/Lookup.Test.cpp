// Lookup properties over a throwaway database (rows by bound parameters, the
// default row, script lists), the new-entry action's right, and the host
// side of the catalog over a lookup package loaded by name.

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtWidgets/QComboBox>

#include "DataSnap.Connections.h"
#include "DB.TestDatabase.h"
#include "Lookup.Catalog.h"
#include "Lookup.DocNo.h"
#include "Lookup.Edit.h"
#include "Lookup.Form.h"
#include "Lookup.Script.h"
#include "Offscreen.Kit.h"
#include "SQL.Clauses.h"
#include "Values.h"

namespace {

// The items of a pay year and kind, both given by the screen.
class TLP_Test_YearItem : public TLookupProp_SQL {
public:
    QString DefaultField() const override { return QStringLiteral("IsDefault"); }
    ISQLSelectClausePtr NewSQLClause() override
    {
        auto s = TSQLSelectClause::New();
        s->AddField(QStringLiteral("Code")).AddField(QStringLiteral("Description")).AddField(QStringLiteral("IsDefault"));
        s->AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("LK_ITEM")));
        auto where = std::make_shared<TSQLAndBooleanExpr>();
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PayYear"), TValueInteger::New(Param(0).AsInteger())));
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Kind"), TValueString::New(Param(1).AsString())));
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("IsActive"), TValueInteger::New(1)));
        s->SetWhere(where);
        s->AddOrderBy(QStringLiteral("Code"));
        return s;
    }
};

// A table lookup as the screens declare one: the flags its rows hold.
class TLP_Test_Flagged final : public TLookupProp_Table {
public:
    explicit TLP_Test_Flagged(TLookupFlags flags)
        : FFlags(std::move(flags))
    {
    }
    QString DefaultField() const override { return QStringLiteral("IsDefault"); }
    TLookupTableRows TableRows() const override
    {
        return { QStringLiteral("LK_ITEM"), { QStringLiteral("Code"), QStringLiteral("IsDefault") }, FFlags, { QStringLiteral("Code DESC") } };
    }

private:
    TLookupFlags FFlags;
};

class TLP_Test_Script : public TLP_SY_Script {
public:
    explicit TLP_Test_Script(QString kind, bool handWrittenOnly = false)
        : FKind(std::move(kind))
        , FHandWrittenOnly(handWrittenOnly)
    {
    }
    QString ScriptType() const override { return FKind; }

protected:
    bool IsOffered(const QString& script) const override { return !FHandWrittenOnly || !script.contains(QLatin1String("GENERATED")); }

private:
    QString FKind;
    bool FHandWrittenOnly;
};

QStringList LookupKeys(ILookupProp& prop, const IMemDataSetPtr& rows)
{
    QStringList keys;
    for (rows->First(); !rows->Eof(); rows->Next())
        keys.append(rows->FieldByName(prop.KeyField())->AsString().trimmed());
    return keys;
}

class LookupDBTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Db = std::make_unique<TTestDatabase>();
        auto& c = *Db->Connection;
        c.ExecuteDDL(QStringLiteral("CREATE TABLE LK_ITEM (Code VARCHAR(10), Description VARCHAR(40), PayYear INTEGER, Kind VARCHAR(20), "
                                    "IsActive SMALLINT, IsDefault SMALLINT)"));
        const std::vector<std::tuple<const char*, int, const char*, int, int>> items {
            { "A", 2023, "TB", 1, 0 }, { "B", 2023, "TB", 1, 1 }, { "C", 2024, "TB", 1, 0 }, { "D", 2024, "TB", 0, 1 },
            { "E", 2024, "TD", 1, 0 }, { "F", 2024, "TB", 1, 0 },
        };
        for (const auto& [code, year, kind, active, isDefault] : items)
            c.Execute(QStringLiteral("INSERT INTO LK_ITEM VALUES (?, ?, ?, ?, ?, ?)"),
                { code, QStringLiteral("Item %1").arg(QLatin1String(code)), year, kind, active, isDefault });

        c.ExecuteDDL(QStringLiteral("CREATE TABLE SY_DIY (GUID CHAR(38), Description VARCHAR(200), Data BLOB SUB_TYPE 0)"));
        c.ExecuteDDL(QStringLiteral("CREATE TABLE SY_DIY_OBJECT (ObjectID VARCHAR(100), SubType BIGINT, GUID CHAR(38))"));
        const std::vector<std::tuple<const char*, const char*, const char*, TVariant>> scripts {
            { "{00000000-0000-0000-0000-000000000001}", "Hand written", "K1", TVariant() },
            { "{00000000-0000-0000-0000-000000000002}", "Generated", "K1", TVariant() },
            { "{00000000-0000-0000-0000-000000000003}", "Linked", "K1", TVariant(int64_t(1)) },
            { "{00000000-0000-0000-0000-000000000004}", "Other kind", "K2", TVariant() },
        };
        for (const auto& [guid, description, kind, subType] : scripts) {
            const QByteArray text = QByteArray("begin end. ") + (QByteArray(description) == "Generated" ? "GENERATED" : "");
            c.Execute(QStringLiteral("INSERT INTO SY_DIY VALUES (?, ?, ?)"), { guid, description, text });
            c.Execute(QStringLiteral("INSERT INTO SY_DIY_OBJECT VALUES (?, ?, ?)"), { kind, subType, guid });
        }
    }
    static void TearDownTestSuite() { Db.reset(); }

    static IDataSnapBrokerPtr Broker()
    {
        return TDataSnapBroker::New(Db->Connection, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int> {}));
    }
    static inline std::unique_ptr<TTestDatabase> Db;
};

// One lookup object whose parameters change between reads, as a screen
// changes the pay year: each read lists that year's and kind's active rows.
// A kind made to look like SQL is a bound value and matches nothing.
TEST_F(LookupDBTest, RowsFollowTheLiveParameters)
{
    const struct {
        int Year;
        const char* Kind;
        QStringList Keys;
        const char* Default;
    } cases[] = {
        { 2023, "TB", { "A", "B" }, "B" },
        { 2024, "TB", { "C", "F" }, "" }, // the default D is inactive
        { 2024, "TD", { "E" }, "" },
        { 2025, "TB", {}, "" },
        { 2024, "TB' OR '1'='1", {}, "" },
    };
    TLP_Test_YearItem prop;
    for (const auto& c : cases) {
        prop.Params() = { c.Year, c.Kind };
        const auto rows = prop.Rows(Broker());
        EXPECT_EQ(LookupKeys(prop, rows), c.Keys) << c.Year << " " << c.Kind;
        EXPECT_EQ(TLookupProp::DefaultKey(prop, rows), QString::fromLatin1(c.Default)) << c.Year << " " << c.Kind;
    }
}

// A declared table lookup lists the rows holding every flag, in its order,
// each flag's value bound; no flag lists every row.
TEST_F(LookupDBTest, ATableLookupListsTheRowsHoldingItsFlags)
{
    TLP_Test_Flagged active({ { QStringLiteral("IsActive"), 1 }, { QStringLiteral("PayYear"), 2024 } });
    EXPECT_EQ(LookupKeys(active, active.Rows(Broker())), (QStringList { "F", "E", "C" }));
    const TSQLStatement statement = RenderSQL(active.NewSQLClause());
    EXPECT_FALSE(statement.Text.contains(QStringLiteral("2024"))) << statement.Text.toStdString();
    EXPECT_EQ(statement.Params.size(), 2u);
    EXPECT_EQ(active.ReadTables(), QStringList { "LK_ITEM" });
    TLP_Test_Flagged all({});
    EXPECT_EQ(LookupKeys(all, all.Rows(Broker())).size(), 6);
}

// The items lookup, counting its reads.
class TLP_Test_CountedItem final : public TLP_Test_YearItem {
public:
    IMemDataSetPtr Rows(const IDataSnapBrokerPtr& broker) override
    {
        ++Reads;
        return TLP_Test_YearItem::Rows(broker);
    }
    int Reads = 0;
};

// An editor kept open while its table changes (a payment method added on
// another screen) shows the new row when its drop-down opens; it reads
// nothing again while the table stands still. A lookup that cannot tell
// its tables reads them each time.
TEST_F(LookupDBTest, AnOpenEditorReadsItsRowsAgainOnceTheirTableChanged)
{
    TOffscreenKit::App();
    const auto broker = Broker();
    auto prop = std::make_shared<TLP_Test_CountedItem>();
    prop->Params() = { 2023, "TB" };
    EXPECT_EQ(prop->ReadTables(), std::optional<QStringList>(QStringList { "LK_ITEM" }));
    TLookupEdit edit;
    edit.SetLookup(prop, broker, new TLookupForm(nullptr, QStringLiteral("Item"), LookupCodeColumns()));
    ASSERT_TRUE(edit.SetValue(QStringLiteral("A")));
    EXPECT_EQ(edit.Combo()->count(), 2);
    const int reads = prop->Reads;

    edit.Combo()->showPopup();
    edit.Combo()->hidePopup();
    EXPECT_EQ(prop->Reads, reads) << "nothing changed";

    TDataSnapConnections::Of(*broker)->Execute(QStringLiteral("INSERT INTO LK_ITEM VALUES ('G', 'Item G', 2023, 'TB', 1, 0)"));
    edit.Combo()->showPopup();
    edit.Combo()->hidePopup();
    EXPECT_EQ(prop->Reads, reads + 1);
    EXPECT_EQ(edit.Combo()->count(), 3);
    EXPECT_EQ(edit.Value(), "A") << "the value chosen stays";
    TDataSnapConnections::Of(*broker)->Execute(QStringLiteral("DELETE FROM LK_ITEM WHERE Code = 'G'"));

    // A statement of text names no table the builder can read.
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("Code")).AddFrom(std::make_shared<TSQLViewClause>(QStringLiteral("(SELECT Code FROM LK_ITEM) T")));
    EXPECT_EQ(SQLTables(s), std::nullopt);
}

// Scripts of the kind by description, never those filed with a sub-type; a
// kind that offers only what users wrote leaves the generated ones out.
TEST_F(LookupDBTest, ScriptListsOfAKind)
{
    TLP_Test_Script all(QStringLiteral("K1"));
    EXPECT_EQ(LookupKeys(all, all.Rows(Broker())),
        QStringList({ "{00000000-0000-0000-0000-000000000002}", "{00000000-0000-0000-0000-000000000001}" }))
        << "Generated before Hand written";
    TLP_Test_Script handWritten(QStringLiteral("K1"), true);
    const auto rows = handWritten.Rows(Broker());
    EXPECT_EQ(LookupKeys(handWritten, rows), QStringList({ "{00000000-0000-0000-0000-000000000001}" }));
    rows->First();
    EXPECT_EQ(rows->FieldByName(handWritten.ListField())->AsString(), "Hand written");
    TLP_Test_Script none(QStringLiteral("K3"));
    EXPECT_TRUE(none.Rows(Broker())->IsEmpty());
}

// --- New entries ------------------------------------------------------------------

const QString kMaintainRight = QStringLiteral("{827A4FA9-85AF-4B0A-87F2-529D641306C2}");

class LookupNewEntryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FPrevious = TAction_Lookup_NewEntry::SetHandler([this](const QString& command, const QString& setup) {
            FOpened.append(command + u' ' + setup);
            return QStringLiteral(" NEW1 ");
        });
    }
    void TearDown() override { TAction_Lookup_NewEntry::SetHandler(FPrevious); }
    static TDataSnapSessionPtr User(int rights) { return std::make_shared<TDataSnapSession>(QStringLiteral("U"), QHash<QString, int> { { kMaintainRight.toUpper(), rights } }); }
    TLookupNewEntryHandler FPrevious;
    QStringList FOpened;
};

// Offered only to a user who holds the maintenance right; anybody else is
// refused and no entry screen opens.
TEST_F(LookupNewEntryTest, OnlyUsersHoldingTheRightMakeNewEntries)
{
    const auto action = TAction_Lookup_NewEntry::New(kMaintainRight, QStringLiteral("NewBranch"));
    const struct {
        TDataSnapSessionPtr Session;
        bool Allowed;
    } cases[] = {
        { nullptr, false },
        { User(0), false },
        { User(2), false }, // another action of the item
        { User(1), true },
        { std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int> {}, true), true },
    };
    for (const auto& c : cases) {
        FOpened.clear();
        EXPECT_EQ(action->IsAvailable(c.Session), c.Allowed);
        if (c.Allowed) {
            EXPECT_EQ(action->Execute(c.Session), "NEW1");
            EXPECT_EQ(FOpened, QStringList({ kMaintainRight + " NewBranch" }));
        } else {
            EXPECT_THROW(action->Execute(c.Session), EUserError);
            EXPECT_TRUE(FOpened.isEmpty());
        }
    }
    // A program without entry screens offers it to nobody.
    TAction_Lookup_NewEntry::SetHandler({});
    EXPECT_FALSE(action->IsAvailable(User(1)));
}

// --- The catalog -----------------------------------------------------------------

const QString kTestLookups = QStringLiteral("Tessaly.Test.Lookups.bpl");

class LookupCatalogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TLookupFactory::Register(kTestLookups, { "Colour.LP", "Colour.LF", "Missing.LP" }); }
    static void TearDownTestSuite() { TLookupFactory::UnRegister({ "Colour.LP", "Colour.LF", "Missing.LP" }); }
};

TEST_F(LookupCatalogTest, PropertiesComeFromTheirPackageAndKeepItLoaded)
{
    const auto prop = TLookupFactory::NewLP(QStringLiteral("Colour.LP"));
    ASSERT_TRUE(prop);
    EXPECT_EQ(LookupKeys(*prop, prop->Rows(nullptr)), QStringList({ "RED", "BLUE" }));
    const auto controlled = Supports<IPackageControlled>(prop);
    ASSERT_TRUE(controlled && controlled->GetPackageController());
    EXPECT_EQ(QFileInfo(controlled->GetPackageController()->PackageFileName()).completeBaseName().toLower(), "tessaly.test.lookups");
}

// Never nothing: a key nobody registered, a key in another case, and a key
// the named package does not serve all raise with the key in the message.
TEST_F(LookupCatalogTest, AKeyNobodyServesRaisesWithItsName)
{
    for (const char* key : { "Nobody.LP", "colour.lp", "Missing.LP", "Colour.LF" }) {
        try {
            TLookupFactory::NewLP(QString::fromLatin1(key));
            ADD_FAILURE() << key;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Lookup property class %1 not found.").arg(QLatin1String(key)));
        }
    }
    EXPECT_THROW(TLookupFactory::Register(kTestLookups, { "Other.LP", "Colour.LP" }), EDuplicateKey);
    EXPECT_TRUE(TLookupFactory::IsRegistered(QStringLiteral("Other.LP")));
    TLookupFactory::UnRegister({ "Other.LP" });
}

} // namespace

namespace {

// A numbering's list shows what each set's format makes of a number, never
// the conversion itself; a format it cannot read shows as it is.
TEST(LookupDocNo, AFormatShowsTheNumbersItMakes)
{
    TOffscreenKit::App();
    TLF_SY_DocNo form(nullptr);
    const IMemDataSetPtr rows = TMemDataSet::New(QStringLiteral("DocNo"));
    rows->AddField({ QStringLiteral("DocKey"), TFieldType::Integer });
    rows->AddField({ QStringLiteral("Description"), TFieldType::String, 40 });
    rows->AddField({ QStringLiteral("Format"), TFieldType::String, 40 });
    for (const auto& [description, format] : { std::pair { "Employee", "%.5d" }, std::pair { "Loan", "LO-%.3d" }, std::pair { "Odd", "%s" } }) {
        rows->Append();
        rows->SetValue(QStringLiteral("Description"), TVariant(QLatin1String(description)));
        rows->SetValue(QStringLiteral("Format"), TVariant(QLatin1String(format)));
        rows->Post();
    }
    TLookupRowsModel& model = *form.Model();
    model.SetRows(rows);
    ASSERT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Numbers Like"));
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r)
        shown << model.data(model.index(r, 1), Qt::DisplayRole).toString();
    EXPECT_EQ(shown, QStringList({ "00001, 00002, ...", "LO-001, LO-002, ...", "%s" }));
}

} // namespace
