// A leave group line's policy, carry-forward and amount scripts keep to the
// line they were generated for: a line given a generated script that
// another line (of the same group, or stored) already names gets a copy of
// its own; hand-written scripts are shared as they are. Then the same for
// an overtime row's rule.

#include <gtest/gtest.h>

#include "BO.Catalog.h"
#include "DIY.Scripts.h"
#include "Leave.Script.CalcBF.h"
#include "Payroll.Seed.h"

namespace {

TFieldDef ScriptLineField(const char* name, TFieldType type, int size = 0)
{
    TFieldDef d;
    d.Name = QString::fromLatin1(name);
    d.DataType = type;
    d.Size = size;
    return d;
}

class LineScriptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Company = std::make_unique<TPayrollSeed>();
        Admin = TDataSnapBroker::New(Company->Db, TDataSnapSession::Open(Company->Db, QStringLiteral("ADMIN")));
        Generated = TLeaveCalcBFScript::GetScript(std::make_shared<TScriptParams_CalcBF>());
    }
    static void TearDownTestSuite()
    {
        Admin.reset();
        Company.reset();
    }
    // The lines of a group (or an overtime code's rows) as the server hands
    // them out, on the company's session.
    static IBOPtr Lines(const char* boKey, std::initializer_list<const char*> scriptFields)
    {
        auto rows = TMemDataSet::New(QStringLiteral("Main"));
        rows->AddField(ScriptLineField("AutoKey", TFieldType::BigInt));
        rows->AddField(ScriptLineField("Code", TFieldType::String, 20));
        for (const char* f : { "LeaveType", "Session" })
            rows->AddField(ScriptLineField(f, TFieldType::String, 20));
        rows->AddField(ScriptLineField("DayType", TFieldType::Integer));
        rows->AddField(ScriptLineField("OTPeriod", TFieldType::Integer));
        rows->AddField(ScriptLineField("MinOT", TFieldType::Integer));
        for (const char* f : { "OT1", "OT2", "OT3" })
            rows->AddField(ScriptLineField(f, TFieldType::String, 20));
        for (const char* f : scriptFields)
            rows->AddField(ScriptLineField(f, TFieldType::FixedChar, 38));
        auto store = TDataStore::New(rows);
        store->SetBroker(Admin);
        return TBOFactory::New(QString::fromLatin1(boKey), store);
    }
    static void AddLine(const IBOPtr& lines, const QString& field, const QString& guid)
    {
        auto cursor = Supports<IDataStoreController>(lines);
        cursor->Append();
        lines->SetFieldValue(field, TVariant(guid));
        cursor->Post();
    }
    static QString Field(const IBOPtr& bo, const QString& field) { return bo->GetFieldValue(field).AsString().trimmed(); }
    static QString Text(const QString& guid)
    {
        return QString::fromUtf8(Company->Value(QStringLiteral("SELECT Data FROM SY_DIY WHERE GUID = ?"), { guid }).AsBytes());
    }
    static QString KindOf(const QString& guid)
    {
        return Company->Value(QStringLiteral("SELECT ObjectID FROM SY_DIY_OBJECT WHERE GUID = ?"), { guid }).AsString();
    }
    static inline std::unique_ptr<TPayrollSeed> Company;
    static inline IDataSnapBrokerPtr Admin;
    static inline QString Generated;
};

TEST_F(LineScriptTest, AGeneratedScriptNamedTwiceIsCopied)
{
    const struct {
        const char* Field;
        const char* Kind;
    } fields[] = { { "CalcBF", "LV_CALC_BF" }, { "CalcAmount", "LV_CALC_AMOUNT" }, { "GetEntitlePolicy", "LV_ENTITLE_POLICY" } };
    for (const auto& f : fields) {
        const QString field = QString::fromLatin1(f.Field);
        const QString kind = QString::fromLatin1(f.Kind);
        const QString generated = TDIYScripts::Create(Admin, kind, QStringLiteral("Generated for line 1"), Generated);
        const QString own = TDIYScripts::Create(Admin, kind, QStringLiteral("Written by hand"), QStringLiteral("begin end."));
        const auto lines = Lines("LV.LeaveGroup.Detail.BO", { "GetEntitlePolicy", "CalcEntitle", "CalcAmount", "CalcBF" });

        AddLine(lines, field, generated); // the line it was generated for keeps it
        EXPECT_EQ(Field(lines, field), generated) << f.Field;
        AddLine(lines, field, generated); // a second line gets a copy
        const QString copy = Field(lines, field);
        EXPECT_NE(copy, generated) << f.Field;
        EXPECT_EQ(Text(copy), Generated) << f.Field;
        EXPECT_EQ(KindOf(copy), kind) << f.Field;
        EXPECT_EQ(Company->Value(QStringLiteral("SELECT Description FROM SY_DIY WHERE GUID = ?"), { copy }).AsString(), "Generated for line 1");

        AddLine(lines, field, own); // a script written by hand is shared
        AddLine(lines, field, own);
        EXPECT_EQ(Field(lines, field), own) << f.Field;
    }
    // The entitlement processor is shared: no copy however many lines name it.
    const QString processor = TDIYScripts::Create(Admin, QStringLiteral("LV_ENTITLE_PROCESSOR"), QStringLiteral("Processor"), Generated);
    const auto lines = Lines("LV.LeaveGroup.Detail.BO", { "GetEntitlePolicy", "CalcEntitle", "CalcAmount", "CalcBF" });
    AddLine(lines, QStringLiteral("CalcEntitle"), processor);
    AddLine(lines, QStringLiteral("CalcEntitle"), processor);
    EXPECT_EQ(Field(lines, QStringLiteral("CalcEntitle")), processor);
}

// A script a stored line of another group names is copied too, as is an
// overtime rule another stored row names; the stored row itself keeps it.
TEST_F(LineScriptTest, AGeneratedScriptAStoredRowNamesIsCopied)
{
    const QString bf = TDIYScripts::Create(Admin, QStringLiteral("LV_CALC_BF"), QStringLiteral("BF"), Generated);
    Company->Db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, CalcBF) VALUES (901, 'OTHER', 'AL', ?)"), { bf });
    const auto lines = Lines("LV.LeaveGroup.Detail.BO", { "GetEntitlePolicy", "CalcEntitle", "CalcAmount", "CalcBF" });
    AddLine(lines, QStringLiteral("CalcBF"), bf);
    EXPECT_NE(Field(lines, QStringLiteral("CalcBF")), bf);

    const QString rule = TDIYScripts::Create(Admin, QStringLiteral("TA_OT_RULE"), QStringLiteral("Tier"), Generated);
    Company->Db->Execute(QStringLiteral("INSERT INTO TA_OT_DTL (AutoKey, Code, DayType, OTPeriod, OTRule) VALUES (902, 'OT', 3, 1, ?)"), { rule });
    const auto rows = Lines("TA.WorkOT.Detail.BO", { "OTRule" });
    auto cursor = Supports<IDataStoreController>(rows);
    cursor->Append();
    rows->SetFieldValue(QStringLiteral("AutoKey"), TVariant(int64_t(902))); // the stored row itself
    rows->SetFieldValue(QStringLiteral("OTRule"), TVariant(rule));
    cursor->Post();
    EXPECT_EQ(Field(rows, QStringLiteral("OTRule")), rule);
    AddLine(rows, QStringLiteral("OTRule"), rule);
    const QString copy = Field(rows, QStringLiteral("OTRule"));
    EXPECT_NE(copy, rule);
    EXPECT_EQ(KindOf(copy), "TA_OT_RULE");
}

} // namespace
