// The HR code tables through their business objects, bindings, client and
// server modules, and the read-only modules over an employee's fixed items.

#include "DataSnap.Module.h"
#include "HR.DataTier.Test.h"

#include <functional>

#include "BO.Catalog.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.Catalog.h"
#include "HR.BO.Default.h"
#include "HR.BO.Intf.h"
#include "Host.Names.h"
#include "Leave.BO.h"
#include "Payroll.AccessRight.h"

namespace {

struct TCodeTableCase {
    const char* Binding;
    const char* Table;
    std::function<bool(const IBOPtr&)> Typed;
};

template <class I>
bool CodeTableIs(const IBOPtr& bo)
{
    return Supports<I>(bo) != nullptr;
}

const TCodeTableCase kCodeTables[] = {
    { "HR.Branch.OPF", "HR_BRANCH", &CodeTableIs<IBO_HR_Branch> },
    { "HR.Department.OPF", "HR_DEPARTMENT", &CodeTableIs<IBO_HR_Department> },
    { "HR.Group.OPF", "HR_GROUP", &CodeTableIs<IBO_HR_Group> },
    { "HR.Category.OPF", "HR_CATEGORY", &CodeTableIs<IBO_HR_Category> },
    { "HR.Project.OPF", "HR_PROJECT", &CodeTableIs<IBO_HR_Project> },
    { "HR.Job.OPF", "HR_JOB", &CodeTableIs<IBO_HR_Job> },
    { "HR.Task.OPF", "HR_TASK", &CodeTableIs<IBO_HR_Task> },
    { "HR.Race.OPF", "HR_RACE", &CodeTableIs<IBO_HR_Race> },
    { "HR.History.Type.OPF", "HR_HISTORY_TYPE", &CodeTableIs<IBO_HR_History_Type> },
};

// A new row of each table takes its defaults, is saved with a key from the
// table's series and its flags as small integers, and reads back alone by
// its code.
TEST_F(HRTierTest, EveryCodeTableSavesAndReadsBackByCode)
{
    for (const auto& c : kCodeTables) {
        SCOPED_TRACE(c.Binding);
        const QString table = QString::fromLatin1(c.Table);
        auto binding = Binding(c.Binding);
        auto bo = binding->Append();
        ASSERT_TRUE(c.Typed(bo));
        EXPECT_EQ(bo->GetFieldValue("AutoKey").AsInt64(), 0);
        EXPECT_TRUE(bo->GetFieldValue("IsActive").AsBoolean());
        EXPECT_FALSE(bo->GetFieldValue("IsDefault").AsBoolean());
        EXPECT_EQ(bo->GetFieldValue("Code").AsString(), QString());
        EXPECT_EQ(bo->GetFieldValue("Description").AsString(), QString());
        bo->SetFieldValue("Code", TVariant(QStringLiteral("T.01")));
        bo->SetFieldValue("Description", TVariant(QStringLiteral("Test 01")));
        binding->Save();

        const int64_t key = bo->GetFieldValue("AutoKey").AsInt64();
        EXPECT_GT(key, 0);
        EXPECT_EQ(QString::number(key), Rows(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(table)));
        EXPECT_EQ(Rows(QStringLiteral("SELECT Description, IsActive, IsDefault, RowVer FROM %1 WHERE Code = 'T.01'").arg(table)), "Test 01,1,0,1");

        auto single = Binding(c.Binding, TPersistenceClass::Single);
        single->Params().Set("Code", TVariant(QStringLiteral("T.01")));
        auto read = single->Load();
        ASSERT_TRUE(c.Typed(read));
        EXPECT_EQ(IntfCast<IDataStoreController>(read)->RecordCount(), 1);
        EXPECT_EQ(read->GetFieldValue("AutoKey").AsInt64(), key);
        EXPECT_EQ(read->GetFieldValue("Description").AsString(), "Test 01");
        // Without a code the binding reads the whole table.
        EXPECT_EQ(IntfCast<IDataStoreController>(Binding(c.Binding)->Load())->RecordCount(), 2);
    }
    EXPECT_EQ(Rows("SELECT Radius FROM HR_BRANCH WHERE Code = 'T.01'"), "60");
    auto branch = IntfCast<IBO_HR_Branch>(Binding("HR.Branch.OPF")->Append());
    EXPECT_EQ(branch->GetRadius(), 60);
    EXPECT_TRUE(branch->GetIsActive());
}

// The default code of each table is that of its row marked default, read in
// the session of the record asking; marking another row moves the default.
TEST_F(HRTierTest, NewRecordsTakeEachTablesDefaultCode)
{
    auto anyRecord = Binding("HR.Race.OPF")->Load();
    const std::pair<const char*, QString (*)(const IBOPtr&)> defaults[] = {
        { "HR_BRANCH", &TBO_HR_Default::NewBranch },
        { "HR_DEPARTMENT", &TBO_HR_Default::NewDepartment },
        { "HR_GROUP", &TBO_HR_Default::NewHRGroup },
        { "HR_CATEGORY", &TBO_HR_Default::NewCategory },
        { "HR_PROJECT", &TBO_HR_Default::NewProject },
        { "HR_JOB", &TBO_HR_Default::NewJob },
        { "HR_TASK", &TBO_HR_Default::NewTask },
        { "HR_RACE", &TBO_HR_Default::NewRace },
        { "HR_HISTORY_TYPE", &TBO_HR_Default::NewHistoryType },
    };
    for (const auto& [table, fn] : defaults)
        EXPECT_EQ(fn(anyRecord), "----") << table;

    auto binding = Binding("HR.Department.OPF");
    auto dept = IntfCast<IBO_HR_Department>(binding->Append());
    dept->SetCode("HQ");
    dept->SetIsDefault(true);
    binding->Save();
    EXPECT_EQ(TBO_HR_Default::NewDepartment(anyRecord), "HQ");
    EXPECT_EQ(Rows("SELECT Code FROM HR_DEPARTMENT WHERE IsDefault = 1"), "HQ");

    Db->Execute("UPDATE HR_TASK SET IsDefault = 0");
    EXPECT_EQ(TBO_HR_Default::NewTask(anyRecord), QString());
    // A record made without a session has no table to ask.
    EXPECT_EQ(TBO_HR_Default::NewBranch(TBOFactory::New("HR.Race.BO", TDataStore::New(TMemDataSet::New("Main")))), QString());
    EXPECT_EQ(TBO_HR_Default::NewBranch(nullptr), QString());
}

// A new employee's holiday calendar and leave group are those marked
// default: "----" on a new company, whose default leave type is "AL".
TEST_F(HRTierTest, NewRecordsTakeTheDefaultCalendarAndLeaveGroup)
{
    auto anyRecord = Binding("HR.Race.OPF")->Load();
    EXPECT_EQ(TBO_Leave_Default::NewCalendar(anyRecord), "----");
    EXPECT_EQ(TBO_Leave_Default::NewGroup(anyRecord), "----");
    EXPECT_EQ(TBO_Leave_Default::NewType(anyRecord), "AL");

    auto calendars = TDataSnapOPFFactory::New(TPersistenceClass::Multi, Broker, "LV.Calendar.OPF");
    calendars->Open();
    auto rows = calendars->Records();
    rows->Append();
    rows->SetValue("AutoKey", TVariant(int64_t(0)));
    rows->SetValue("Code", TVariant(QStringLiteral("SEL")));
    rows->SetValue("IsDefault", TVariant(true));
    rows->SetValue("IsActive", TVariant(true));
    rows->Post();
    calendars->Save();
    EXPECT_EQ(TBO_Leave_Default::NewCalendar(anyRecord), "SEL");
    EXPECT_EQ(Rows("SELECT Code FROM LV_CALENDAR WHERE IsDefault = 1"), "SEL");
    EXPECT_EQ(TBO_Leave_Default::NewGroup(nullptr), QString());
}

// A new employee through the business object takes every default code as
// it stands when he is begun: the defaults are kept between employees only
// while their tables stand still, so a default marked through a binding,
// one written by a statement and one undone with its transaction are each
// what the next employee takes, and his saved row carries them.
TEST_F(HRTierTest, EachNewEmployeeTakesTheDefaultsAsTheyStandThen)
{
    const auto saveEmployee = [&](const QString& name) {
        auto binding = Binding("HR.Employee.OPF", TPersistenceClass::Single);
        binding->Params().Set("Code", TVariant(QString()));
        auto bo = binding->Append();
        bo->SetFieldValue("Name", TVariant(name));
        bo->SetFieldValue("JoinDate", TVariant(TDateTime::EncodeDate(2023, 1, 3)));
        for (int a = 1; a <= 2; ++a) {
            auto line = bo->Find("Allowance");
            auto rows = IntfCast<IDataStoreController>(line);
            rows->Append();
            line->SetFieldValue("Rate", TVariant(TBcd::Parse(QString::number(100 * a))));
            rows->Post();
        }
        binding->Save();
        return bo->GetFieldValue("Code").AsString();
    };
    const auto defaults = [&](const QString& code) {
        return Rows("SELECT Name, Branch, Department, HRGroup, Category, Project, Job, Task, Race, Calendar, LeaveGroup, WagesType, Frequency, "
                    "PaymentMethod, Contrib, WorkOT FROM HR_EMP WHERE Code = ?",
            { code });
    };
    const QString first = saveEmployee("First");
    EXPECT_EQ(defaults(first), "First,----,----,----,----,----,----,----,----,----,----,----,----,----,----,----");

    auto branches = Binding("HR.Branch.OPF");
    auto branch = IntfCast<IBO_HR_Branch>(branches->Append());
    branch->SetCode("HQ");
    branch->SetIsDefault(true);
    branches->Save();
    Db->Execute("UPDATE HR_RACE SET IsDefault = 0");
    Db->Execute("INSERT INTO HR_RACE (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, 'C', 'Chinese', 1, 1, 0)", { Db->NextValue("HR_RACE") });
    const QString second = saveEmployee("Second");
    EXPECT_EQ(defaults(second), "Second,HQ,----,----,----,----,----,----,C,----,----,----,----,----,----,----");

    auto tx = Db->StartTransaction();
    Db->Execute("UPDATE HR_BRANCH SET IsDefault = CASE Code WHEN '----' THEN 1 ELSE 0 END");
    EXPECT_EQ(TBO_HR_Default::NewBranch(Binding("HR.Race.OPF")->Load()), "----");
    tx->Rollback();
    const QString third = saveEmployee("Third");
    EXPECT_EQ(defaults(third), "Third,HQ,----,----,----,----,----,----,C,----,----,----,----,----,----,----");

    // The allowance lines took the allowance table's default with what its
    // master record said when each line was begun.
    const QString master = Rows("SELECT Description FROM PR_AL WHERE Code = '----'");
    Db->Execute("UPDATE PR_AL SET Description = 'Changed' WHERE Code = '----'");
    const QString fourth = saveEmployee("Fourth");
    EXPECT_EQ(Rows("SELECT Code, PICode, Description, Rate FROM HR_EMP_AL ORDER BY Code, Rate"),
        QStringLiteral("%1,----,%5,100;%1,----,%5,200;%2,----,%5,100;%2,----,%5,200;%3,----,%5,100;%3,----,%5,200;%4,----,Changed,100;%4,----,Changed,200")
            .arg(first, second, third, fourth, master));
}

// A new employee shows the number his set would give him and the overtime
// rule marked default, as they stand when he is begun: a number taken by a
// save, a set moved on by a statement and another default rule are each what
// the next one shows.
TEST_F(HRTierTest, ANewEmployeeShowsTheNumberAndOvertimeRuleAsTheyStandThen)
{
    const auto begin = [&] {
        auto binding = Binding("HR.Employee.OPF", TPersistenceClass::Single);
        binding->Params().Set("Code", TVariant(QString()));
        auto bo = binding->Append();
        return std::make_pair(binding, bo);
    };
    const auto shown = [](const IBOPtr& bo) { return bo->GetFieldValue("Code").AsString() + "," + bo->GetFieldValue("WorkOT").AsString(); };
    auto [first, bo1] = begin();
    EXPECT_EQ(shown(bo1), "00001,----");
    EXPECT_EQ(shown(begin().second), "00001,----");
    bo1->SetFieldValue("Name", TVariant("First"));
    bo1->SetFieldValue("JoinDate", TVariant(TDateTime::EncodeDate(2023, 1, 3)));
    first->Save();
    EXPECT_EQ(Rows("SELECT Code FROM HR_EMP WHERE Name = 'First'"), "00001");
    EXPECT_EQ(shown(begin().second), "00002,----");

    Db->Execute("UPDATE SY_DOCNO_DTL SET NextNumber = 7");
    Db->Execute("UPDATE TA_OT SET IsDefault = 0");
    Db->Execute("INSERT INTO TA_OT (AutoKey, Code, IsDefault, IsActive, RowVer) VALUES (?, 'OT.B', 1, 1, 1)", { Db->NextValue("TA_OT") });
    EXPECT_EQ(shown(begin().second), "00007,OT.B");
}

// A renamed code is followed into every table that stores it, in the same
// save; a description change touches no other table.
TEST_F(HRTierTest, ARenamedCodeIsFollowedIntoItsReferences)
{
    Employee("E1");
    Db->Execute("INSERT INTO HR_EMP_MGR (AutoKey, Code, Branch, Department) VALUES (1, 'E1', '----', '----')");
    Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount) "
                "VALUES (1, 901, 1, 'AL', 'A1', 'E1', '----', '----', '----', 100)");
    auto single = Binding("HR.Department.OPF", TPersistenceClass::Single);
    single->Params().Set("Code", TVariant(QStringLiteral("----")));
    auto dept = IntfCast<IBO_HR_Department>(single->Load());
    dept->SetCode("ADMIN");
    single->Save();
    EXPECT_EQ(Rows("SELECT Department FROM HR_EMP WHERE Code = 'E1'"), "ADMIN");
    EXPECT_EQ(Rows("SELECT Branch, Department FROM HR_EMP_MGR"), "----,ADMIN");

    auto project = Binding("HR.Project.OPF", TPersistenceClass::Single);
    project->Params().Set("Code", TVariant(QStringLiteral("----")));
    IntfCast<IBO_HR_Project>(project->Load())->SetCode("P1");
    project->Save();
    EXPECT_EQ(Rows("SELECT Project FROM HR_EMP WHERE Code = 'E1'"), "P1");
    EXPECT_EQ(Rows("SELECT Project, Job FROM PT_TRANS"), "P1,----");
}

// A refusal of the tables' integrity is said in the clerk's words: the
// kind of the code and what uses it, counted; the column to fill.
TEST_F(HRTierTest, IntegrityRefusalsNameTheKindAndWhatUsesIt)
{
    for (const char* code : { "E1", "E2", "E3", "E4", "E5" })
        Employee(QString::fromLatin1(code));
    auto branch = Binding("HR.Branch.OPF");
    auto kl = branch->Append();
    kl->SetFieldValue("Code", TVariant(QStringLiteral("KL")));
    kl->SetFieldValue("Description", TVariant(QStringLiteral("Kuala Lumpur")));
    branch->Save();
    Db->Execute("UPDATE HR_EMP SET Branch = 'KL' WHERE Code <> 'E5'");
    Db->Execute("UPDATE HR_EMP SET Race = 'C' WHERE Code = 'E5'");
    auto race = Binding("HR.Race.OPF");
    auto chinese = race->Append();
    chinese->SetFieldValue("Code", TVariant(QStringLiteral("C")));
    chinese->SetFieldValue("Description", TVariant(QStringLiteral("Chinese")));
    race->Save();

    const struct {
        const char* Checks;
        const char* Binding;
        const char* Code;
        const char* Refusal;
    } deletes[] = {
        { "four employees of the branch", "HR.Branch.OPF", "KL", "Branch KL is used by 4 employees and cannot be deleted" },
        { "one employee of the race", "HR.Race.OPF", "C", "Race C is used by 1 employee and cannot be deleted" },
    };
    for (const auto& d : deletes) {
        SCOPED_TRACE(d.Checks);
        auto single = Binding(d.Binding, TPersistenceClass::Single);
        single->Params().Set("Code", TVariant(QString::fromLatin1(d.Code)));
        single->Load();
        single->Delete();
        try {
            single->Save();
            ADD_FAILURE() << "deleted";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message().toStdString(), d.Refusal);
        }
    }
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_BRANCH WHERE Code = 'KL'"), "1");

    auto department = Binding("HR.Department.OPF");
    department->Append()->SetFieldValue("Description", TVariant(QStringLiteral("Accounts")));
    try {
        department->Save();
        ADD_FAILURE() << "saved";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message().toStdString(), "Please enter a code");
    }
}

// The maintenance rights of the HR group guard the code tables, projects
// included.
TEST_F(HRTierTest, CodeTablesNeedTheirMaintenanceRight)
{
    Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name) VALUES (1, 'ADMIN', 'Administrator')");
    Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name) VALUES (2, 'CLERK', 'Clerk')");
    auto clerk = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "CLERK"));
    for (const auto& [key, table, right] : std::vector<std::tuple<const char*, const char*, const char16_t*>> {
             { "HR.Branch.OPF", "HR_BRANCH", ar_Maintain_Branch }, { "HR.Project.OPF", "HR_PROJECT", ar_Maintain_Project } }) {
        SCOPED_TRACE(key);
        auto binding = Binding(key, TPersistenceClass::Multi, clerk);
        binding->Append()->SetFieldValue("Code", TVariant(QStringLiteral("B1")));
        try {
            binding->Save();
            FAIL() << "saved without the right";
        } catch (const EUserError& e) {
            EXPECT_EQ(e.Message(), FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(QString::fromUtf16(right)) }));
        }
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Code = 'B1'").arg(QLatin1String(table))), "0");
    }

    Db->Execute("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (1, 'CLERK', 'AC', ?, 255)",
        { TVariant(QString::fromUtf16(ar_Maintain_Branch)) });
    auto allowed = Binding("HR.Branch.OPF", TPersistenceClass::Multi, TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "CLERK")));
    allowed->Append()->SetFieldValue("Code", TVariant(QStringLiteral("B1")));
    allowed->Save();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM HR_BRANCH WHERE Code = 'B1'"), "1");
}

// A branch's location travels as one coordinate text and is kept in its two
// columns; a text that is no coordinate is refused.
TEST_F(HRTierTest, ABranchLocationIsOneCoordinate)
{
    auto binding = Binding("HR.Branch.OPF");
    auto bo = binding->Append();
    bo->SetFieldValue("Code", TVariant(QStringLiteral("KL")));
    bo->SetFieldValue("GeoCoordinate", TVariant(QStringLiteral("3.139003,101.686855")));
    binding->Save();
    EXPECT_EQ(Rows("SELECT GeoLat, GeoLong FROM HR_BRANCH WHERE Code = 'KL'"), "3.139003,101.686855");

    auto single = Binding("HR.Branch.OPF", TPersistenceClass::Single);
    single->Params().Set("Code", TVariant(QStringLiteral("KL")));
    auto read = single->Load();
    EXPECT_EQ(read->GetFieldValue("GeoCoordinate").AsString(), "3.139003, 101.686855");
    read->SetFieldValue("GeoCoordinate", TVariant(QStringLiteral("north of here")));
    EXPECT_THROW(single->Save(), EUserError);
    EXPECT_EQ(Rows("SELECT GeoLat, GeoLong FROM HR_BRANCH WHERE Code = 'KL'"), "3.139003,101.686855");
}

// The fixed items of one employee and item code, as the payroll objects
// read them: contribution bits as Booleans, and nothing sent back written.
TEST_F(HRTierTest, AnEmployeesFixedItemsAreReadOnly)
{
    Employee("E1");
    Employee("E2");
    Db->Execute("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode, Rate, ContribAttr) VALUES (1, 'E1', 'A1', 100, 5)");
    Db->Execute("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode, Rate, ContribAttr) VALUES (2, 'E1', 'A2', 200, 0)");
    Db->Execute("INSERT INTO HR_EMP_AL (AutoKey, Code, PICode, Rate, ContribAttr) VALUES (3, 'E2', 'A1', 300, 0)");
    Db->Execute("INSERT INTO HR_EMP_TB (AutoKey, Code, PICode, Amount, ContribAttr) VALUES (1, 'E1', 'T1', 50, 4)");
    auto open = [&](const char* key, const QString& code, const QString& item) {
        auto client = TDataSnapClientFactory::New(QString::fromLatin1(key));
        client->SetBroker(Broker);
        TDBParams params;
        params.Set("Code", TVariant(code));
        params.Set("PICode", TVariant(item));
        client->Open(params);
        return client;
    };
    auto al = open("HR.Employee.AL.DSC", "E1", "A1");
    auto rows = al->GetMainDataSet();
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("AutoKey")->AsInt64(), 1);
    EXPECT_TRUE(rows->FieldByName("EPF")->AsBoolean());
    EXPECT_FALSE(rows->FieldByName("SOCSO")->AsBoolean());
    EXPECT_TRUE(rows->FieldByName("PCB")->AsBoolean());
    rows->Edit();
    rows->SetValue("Description", TVariant(QStringLiteral("changed")));
    rows->Post();
    // Refused in words, not taken as saved while nothing is written.
    try {
        al->ApplyUpdates();
        ADD_FAILURE() << "a change of a read-only list was taken";
    } catch (const EUserError& e) {
        EXPECT_EQ(e.Message(), LoadResString(rc_EditIsNotAllowed));
    }
    EXPECT_EQ(Rows("SELECT COALESCE(Description, '-'), Rate FROM HR_EMP_AL ORDER BY AutoKey"), "-,100;-,200;-,300");

    EXPECT_EQ(open("HR.Employee.DE.DSC", "E1", "A1")->GetMainDataSet()->RecordCount(), 0);
    auto tb = open("HR.Employee.TB.DSC", "E1", "T1")->GetMainDataSet();
    ASSERT_EQ(tb->RecordCount(), 1);
    EXPECT_TRUE(tb->FieldByName("PCB")->AsBoolean());
}

// Every HR client key yields a module whose server module the client
// package names, and each server module names its data item for the HR
// data-item package.
TEST_F(HRTierTest, EveryClientKeyReachesItsServerModuleAndDataItem)
{
    for (const auto& key : HRClientModuleNames()) {
        SCOPED_TRACE(key.toStdString());
        if (key == "HR.Employee.DSC")
            continue; // the employee's tiers are served by their own units
        auto client = TDataSnapClientFactory::New(key.toLower());
        ASSERT_TRUE(client);
        const QString server = key.chopped(4) + ".DSM";
        EXPECT_EQ(client->ServiceName(), server);
        auto module = TDSPModuleFactory::New(server);
        ASSERT_TRUE(module);
        EXPECT_EQ(module->GetDataAccessName(), key.chopped(4) + ".DI");
        EXPECT_EQ(TPackageNames::Find(PackageKind::DataItem, module->GetDataAccessName())->Package().FileName(), "Tessaly.HR.da.bpl");
    }
    EXPECT_TRUE(TDSPModuleFactory::IsRegistered("HR.Employee.CheckField.DSM"));
    EXPECT_EQ(TDSPModuleFactory::New("HR.NoSuch.DSM"), nullptr);
}

} // namespace
