// The rules of a run's information on modules composed as the pay sheets and
// the item modules compose them: a child's name and the children he counts
// for, the children written row by row, the employee's run row with the
// server's row version, the run header's version, an overtime row's day
// type and claims deleted by marking.

#include <gtest/gtest.h>

#include "DataSnap.Client.h"
#include "DataSnap.StdRules.h"
#include "Payroll.DSPRule.RunInfo.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Seed.h"

namespace {

// A module over one table with the rules given.
class TRunInfoModule : public TDSPModule {
public:
    TDSPAccess Access() const override { return TDSPAccess::Rights({ QStringLiteral("{TEST-MODULE}") }, { QStringLiteral("{TEST-MODULE}") }).NoEmployeeRows("a test's rows"); }
    TRunInfoModule(QString table, std::function<void(IDSPRules&)> rules)
        : FTable(std::move(table))
        , FRules(std::move(rules))
    {
    }
    QString GetDataAccessName() const override { return FTable; }
    IDataItemPtr NewDataItem() override { return std::make_shared<TDataTable>(QString(), FTable); }
    void DoCreateServices(IDSPRules& rules) override { FRules(rules); }

private:
    QString FTable;
    std::function<void(IDSPRules&)> FRules;
};

class TRunInfoClient : public TDataSnapClient {
public:
    explicit TRunInfoClient(TDSPModulePtr module)
        : FModule(std::move(module))
    {
    }

protected:
    QString DefaultServiceName() const override { return QStringLiteral("RunInfo"); }
    TDSPModulePtr NewServerModule() const override { return FModule; }

private:
    TDSPModulePtr FModule;
};

class RunInfoRules : public ::testing::Test {
protected:
    void SetUp() override { Broker = TDataSnapBroker::New(Seed.Db, TDataSnapSession::Open(Seed.Db, "ADMIN")); }
    std::shared_ptr<TRunInfoClient> Open(const QString& table, const std::function<void(IDSPRules&)>& rules, const TDBParams& params = {})
    {
        auto c = std::make_shared<TRunInfoClient>(std::make_shared<TRunInfoModule>(table, rules));
        c->SetBroker(Broker);
        c->Open(params);
        return c;
    }
    QString Rows(const QString& sql)
    {
        QStringList out;
        for (auto r = Seed.Db->Open(sql); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    static bool Locate(const IMemDataSetPtr& rows, const char* field, const TVariant& value)
    {
        return rows->Locate(QLatin1String(field), { value });
    }
    TPayrollSeed Seed;
    IDataSnapBrokerPtr Broker;
};

// The children of a run: each child's name (or "<<No name>>" when his
// reference is gone) and what he counts for in the pay year's child relief
// by category and rate; the children written back row by row, the computed
// fields never written.
TEST_F(RunInfoRules, ChildrenOfARun)
{
    Seed.Db->Execute("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name) VALUES (31, 'E001', 'Aisyah')");
    const char* child = "INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate, RowVer) VALUES (?, 7, 1, 'E001', ?, ?, ?, 1)";
    Seed.Db->Execute(QLatin1String(child), { 1, 31, QStringLiteral("TC.2000"), Currency::FromUnits(1) });
    Seed.Db->Execute(QLatin1String(child), { 2, 99, QStringLiteral("TC.2000"), Currency::Parse(u"0.5") });
    Seed.Db->Execute(QLatin1String(child), { 3, 31, QStringLiteral("TC.1000"), Currency::FromUnits(1) });
    TDBParams year;
    year.Set(QStringLiteral("PayYear"), TVariant(2024));
    const auto rules = [](IDSPRules& r) {
        r.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
        r.Add(std::make_shared<TDSPRule_PT_Info_Child_Write>(QString()));
        r.Add(TDSPRule_ChildName::New(QString()));
        r.Add(TDSPRule_NumOfChildren::New(QString()));
    };
    const auto c = Open(QStringLiteral("PT_INFO_CHILD"), rules, year);
    const auto rows = c->GetMainDataSet();
    const std::tuple<int, const char*, const char*> expected[] = { { 1, "Aisyah", "4" }, { 2, "<<No name>>", "2" }, { 3, "Aisyah", "1" } };
    for (const auto& [key, name, count] : expected) {
        ASSERT_TRUE(Locate(rows, "AutoKey", TVariant(int64_t(key))));
        EXPECT_EQ(rows->FieldByName("Name")->AsString(), QLatin1String(name)) << key;
        EXPECT_EQ(rows->FieldByName("NumOfChildren")->AsCurrency(), Currency::Parse(QString::fromLatin1(count))) << key;
    }

    ASSERT_TRUE(Locate(rows, "AutoKey", TVariant(int64_t(2))));
    rows->Edit();
    rows->SetValue("Rate", TVariant(Currency::FromUnits(1)));
    rows->SetValue("Name", TVariant(QStringLiteral("typed")));
    rows->Post();
    ASSERT_TRUE(Locate(rows, "AutoKey", TVariant(int64_t(3))));
    rows->Delete();
    rows->Append();
    for (const auto& [field, value] : { std::pair { "AutoKey", TVariant(int64_t(4)) }, std::pair { "PRKey", TVariant(int64_t(7)) },
             std::pair { "AutoPost", TVariant(0) }, std::pair { "Employee", TVariant(QStringLiteral("E001")) },
             std::pair { "RefKey", TVariant(int64_t(31)) }, std::pair { "TaxCode", TVariant(QStringLiteral("TC.1500")) },
             std::pair { "Rate", TVariant(Currency::FromUnits(1)) }, std::pair { "RowVer", TVariant(1) } })
        rows->SetValue(QLatin1String(field), value);
    rows->Post();
    c->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT AutoKey, AutoPost, RefKey, TaxCode, Rate, RowVer FROM PT_INFO_CHILD ORDER BY AutoKey"),
        "1,1,31,TC.2000,1,1;2,1,99,TC.2000,1,1;4,0,31,TC.1500,1,1");
}

// A sheet opened by its run and employee alone, without a pay year: the
// children count under the year of the run.
TEST_F(RunInfoRules, ChildrenCountUnderTheYearOfTheRun)
{
    Seed.Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, Description1, RowVer) VALUES (7, '2024-03-31', 3, 2024, 'March', 1)");
    Seed.Db->Execute("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name) VALUES (31, 'E001', 'Aisyah')");
    const char* child = "INSERT INTO PT_INFO_CHILD (AutoKey, PRKey, AutoPost, Employee, RefKey, TaxCode, Rate, RowVer) VALUES (?, 7, 1, 'E001', 31, ?, ?, 1)";
    Seed.Db->Execute(QLatin1String(child), { 1, QStringLiteral("TC.2000"), Currency::FromUnits(1) });
    Seed.Db->Execute(QLatin1String(child), { 2, QStringLiteral("TC.1000"), Currency::Parse(u"0.5") });
    TDBParams run;
    run.Set(QStringLiteral("PRKey"), TVariant(int64_t(7)));
    const auto c = Open(QStringLiteral("PT_INFO_CHILD"), [](IDSPRules& r) { r.Add(TDSPRule_NumOfChildren::New(QString())); }, run);
    const auto rows = c->GetMainDataSet();
    for (const auto& [key, count] : { std::pair { 1, "4" }, std::pair { 2, "0.5" } }) {
        ASSERT_TRUE(Locate(rows, "AutoKey", TVariant(int64_t(key))));
        EXPECT_EQ(rows->FieldByName("NumOfChildren")->AsCurrency(), Currency::Parse(QString::fromLatin1(count))) << key;
    }
}

// The employee's run row takes the sheet's changes, a null type as null, and
// counts its own version, whatever version the client sends; the run header
// of a sheet only counts a version more.
TEST_F(RunInfoRules, RunRowAndHeaderVersions)
{
    Seed.Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, Description1, RowVer) VALUES (7, '2024-03-31', 3, 2024, 'March', 4)");
    Seed.Db->Execute("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, Ref1, STD2009, PayType, RowVer) VALUES (1, 7, 'E001', '----', 'A', 3, 1, 5)");
    const auto info = Open(QStringLiteral("PT_INFO"), [](IDSPRules& r) {
        r.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
        r.Add(std::make_shared<TDSPRule_PT_Info_Update>(QString()));
    });
    auto rows = info->GetMainDataSet();
    rows->Edit();
    rows->SetValue("Ref1", TVariant(QStringLiteral("B")));
    rows->SetValue("STD2009", TVariant());
    rows->SetValue("RowVer", TVariant(99));
    rows->Post();
    info->ApplyUpdates();
    EXPECT_EQ(Rows("SELECT Ref1, STD2009, PayType, PaymentMethod, RowVer FROM PT_INFO"), "B,,1,----,6");

    const auto header = Open(QStringLiteral("PT_PROCESS"), [](IDSPRules& r) {
        r.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("PRKey")));
        r.Add(std::make_shared<TDSPRule_PT_Process_Write>(QString()));
    });
    for (const char* text : { "changed", "again" }) {
        // Each edit of the header as it stands (the rule writes none of it).
        header->Refresh();
        rows = header->GetMainDataSet();
        rows->Edit();
        rows->SetValue("Description1", TVariant(QLatin1String(text)));
        rows->Post();
        header->ApplyUpdates();
    }
    EXPECT_EQ(Rows("SELECT Description1, RowVer FROM PT_PROCESS"), "March,6");
}

// The run row is written only over the version the client read: a second
// client that read it before the first saved is refused and writes nothing.
TEST_F(RunInfoRules, RunRowSavedOnAStaleReadingIsRefused)
{
    Seed.Db->Execute("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, Ref1, PayType, RowVer) VALUES (1, 7, 'E001', '----', 'A', 1, 5)");
    Seed.Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, DateFrom, DateTo, CutOffDay, IsMonthEnd, Frequency, Description1, RowVer) "
                     "VALUES (7, '2024-03-31', 2024, 3, '2024-03-01', '2024-03-31', 31, 1, '----', 'March 2024', 1)");
    const auto rules = [](IDSPRules& r) {
        r.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("AutoKey")));
        r.Add(std::make_shared<TDSPRule_PT_Info_Update>(QString()));
    };
    const auto first = Open(QStringLiteral("PT_INFO"), rules);
    const auto second = Open(QStringLiteral("PT_INFO"), rules);
    for (const auto& [client, text] : { std::pair { first, "first" }, { second, "second" } }) {
        auto rows = client->GetMainDataSet();
        rows->Edit();
        rows->SetValue("Ref1", TVariant(QString::fromLatin1(text)));
        rows->Post();
    }
    first->ApplyUpdates();
    QString refusal;
    try {
        second->ApplyUpdates();
    } catch (const EUserError& e) {
        refusal = e.Message();
    }
    // The pay sheet named, never its table.
    EXPECT_EQ(refusal, FormatResString(rc_PaySheetChangedByAnotherUser, { QStringLiteral("E001"), QStringLiteral("March 2024 (03/2024)") }));
    EXPECT_EQ(Rows("SELECT Ref1, RowVer FROM PT_INFO"), "first,6");
}

// An overtime row's day type is the employee's calendar day on its post
// date, 0 without one; the sheet's recalculation flags read false.
TEST_F(RunInfoRules, DayTypeAndDirtyFlags)
{
    Seed.Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, Employee, CalDate, DayType) VALUES (1, 'E001', '2024-03-05', 2)");
    Seed.Db->Execute("INSERT INTO TA_CALENDAR (AutoKey, Employee, CalDate, DayType) VALUES (2, 'E002', '2024-03-06', 1)");
    const char* ot = "INSERT INTO PT_OT (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code) "
                     "VALUES (?, ?, ?, ?, ?, '----', '----', '----', 'OT1')";
    const std::tuple<int, const char*, const char*, int> cases[] = {
        { 1, "E001", "2024-03-05", 2 }, { 2, "E001", "2024-03-06", 0 }, { 3, "E002", "2024-03-06", 1 }, { 4, "E003", "2024-03-05", 0 } };
    for (const auto& [key, employee, date, type] : cases) {
        const TDateTime d = TDateTime::FromDate(QDate::fromString(QLatin1String(date), Qt::ISODate));
        Seed.Db->Execute(QLatin1String(ot), { key, d, d, d, QString::fromLatin1(employee) });
    }
    const auto c = Open(QStringLiteral("PT_OT"), [](IDSPRules& r) {
        r.Add(TDSPRule_DayType::New(QString(), false));
        r.Add(TDSPRule_PaySheet_MakeDirty::New(QString()));
    });
    const auto rows = c->GetMainDataSet();
    for (const auto& [key, employee, date, type] : cases) {
        ASSERT_TRUE(Locate(rows, "TransKey", TVariant(int64_t(key))));
        EXPECT_EQ(rows->FieldByName("DayType")->AsInteger(), type) << key;
        EXPECT_FALSE(rows->FieldByName("Dirty")->AsBoolean());
        EXPECT_FALSE(rows->FieldByName("TaxDirty")->AsBoolean());
    }
}

// A deleted claim stays, marked in its codes, with no cloud key and version
// -1; an edited claim loses its cloud key.
TEST_F(RunInfoRules, ClaimsDeletedByMarking)
{
    const char* claim = "INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Amount, "
                        "Cloud_AutoKey, RowVer) VALUES (?, '2024-03-01', '2024-03-01', '2024-03-01', 'E001', 'P1', 'J1', 'T1', 'MED', 50, ?, 1)";
    Seed.Db->Execute(QLatin1String(claim), { 1, 501 });
    Seed.Db->Execute(QLatin1String(claim), { 2, 502 });
    const auto c = Open(QStringLiteral("PT_CL"), [](IDSPRules& r) {
        r.Add(std::make_shared<TDSPRule_DSPKeyField_Master>(QStringLiteral("TransKey")));
        r.Add(std::make_shared<TDSPRule_Claim_RowVersion>(QString()));
    });
    const auto rows = c->GetMainDataSet();
    ASSERT_TRUE(Locate(rows, "TransKey", TVariant(int64_t(1))));
    rows->Delete();
    ASSERT_TRUE(Locate(rows, "TransKey", TVariant(int64_t(2))));
    rows->Edit();
    rows->SetValue("Amount", TVariant(Currency::FromUnits(60)));
    rows->Post();
    c->ApplyUpdates();
    const QString mark = QString(QChar(0x5220));
    EXPECT_EQ(Rows("SELECT TransKey, Employee, Project, Job, Task, Code, Amount, Cloud_AutoKey, RowVer FROM PT_CL ORDER BY TransKey"),
        QStringLiteral("1,%1,%1,%1,%1,%1,50,,-1;2,E001,P1,J1,T1,MED,60,,1").arg(mark));
}

} // namespace
