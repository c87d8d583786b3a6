// Every server module the program's packages serve, found through the
// program's own tables (no list of modules here), as two users meet it:
// - a user holding no right is refused every read (but of a module every
//   signed-in user reads, which holds no employee's rows and says why) and
//   every apply, before anything of it is written;
// - a user holding every right but restricted to one employee reads no row
//   that names another employee (nothing at all when he asks for one), is
//   refused an apply that names one, and an apply of a module whose rows
//   stand for many employees writes nothing of another's.
// A module that declares nothing fails here until it declares what it
// guards (DataSnap.Access.h).

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <set>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include "App.AutoCreateView.h"
#include "App.EmployeeViews.h"
#include "App.ServerGrants.h"
#include "App.ServerGuards.h"
#include "App.ServerWork.h"
#include "App.SignIn.h"
#include "App.Users.h"
#include "DB.FieldDefs.h"
#include "DB.Firebird.h"
#include "DB.ServerUsers.h"
#include "DB.TestDatabase.h"
#include "DataSnap.Access.h"
#include "DataSnap.AccessRight.h"
#include "DP.Catalog.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Connections.h"
#include "DataSnap.Module.h"
#include "DataSnap.ProcessorRights.h"
#include "DataSnap.ResStr.h"
#include "Integrity.Resource.h"
#include "Package.h"
#include "Payroll.Company.Account.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.ResStr.HR.h"
#include "Payroll.ResStr.Menu.h"
#include "Payroll.Schema.h"
#include "Payroll.Seed.h"
#include "SQL.Clauses.h"
#include "Text.Golden.h"

namespace {

const QString kMine = QStringLiteral("MINE01");
const QString kOther = QStringLiteral("OTHER1");

// The modules whose apply still reaches other employees' rows for a
// restricted user: each to be dropped here once its module is mended.
const QStringList kReachesOthers {};

// The modules whose inserted row is a new employee: a restricted user adds
// none, in the same words whatever the code.
const QStringList kAddEmployees { QStringLiteral("HR.Employee.DSM"), QStringLiteral("HR.Employee.CheckField.DSM") };

struct TServedModule {
    QString Key;
    QString Package;
};

// The modules the program's server packages serve: every client package the
// program's tables name is loaded, so that each names the server package of
// its modules, and each server package is asked for all it serves.
const std::vector<TServedModule>& ServedModules()
{
    static const std::vector<TServedModule> modules = [] {
        std::set<QString> clients, servers;
        for (const QString& key : TPackageNames::Names(PackageKind::ClientModule))
            if (const TPackageAddOnPtr addOn = TPackageNames::Find(PackageKind::ClientModule, key))
                clients.insert(addOn->Package().FileName());
        for (const QString& file : clients)
            TPackage(file).Load();
        for (const QString& key : TDSPModuleFactory::Keys())
            servers.insert(TDSPModuleFactory::PackageFileOf(key));
        std::vector<TServedModule> out;
        for (const QString& file : servers)
            for (const QString& key : TDSPModuleFactory::PackageKeys(file))
                out.push_back({ key, file });
        std::sort(out.begin(), out.end(), [](const TServedModule& a, const TServedModule& b) { return a.Key < b.Key; });
        return out;
    }();
    return modules;
}

TDSPModulePtr ModuleOf(const TServedModule& m)
{
    TDSPModulePtr module;
    if (auto fn = TPackage(m.Package).Export<TNewDSPModuleExport>("New"))
        fn(m.Key, module);
    return module;
}

QString RightNames(const QStringList& rights)
{
    QStringList names;
    for (const QString& r : rights)
        names << TAccessRightItem_Repository::Instance().NameOf(r);
    return names.join(QStringLiteral(" or "));
}

// A row of a table named by its columns; every other column the table
// requires gets a plain value of its type (a key from the table's series).
void AccessRow(const IDBConnectionPtr& db, const QString& table, const std::map<QString, TVariant>& given)
{
    auto insert = std::make_shared<TSQLInsertClause>(table);
    for (const TFieldDef& d : db->GetFieldDefs(table)) {
        TVariant value;
        bool found = false;
        for (const auto& [name, v] : given)
            if (name.compare(d.Name, Qt::CaseInsensitive) == 0) {
                value = v;
                found = true;
            }
        if (!found && QStringList({ "AutoKey", "DocKey", "TransKey", "TransNo" }).contains(d.Name, Qt::CaseInsensitive)) {
            value = TVariant(db->NextValue(table));
            found = true;
        }
        if (!found && !d.Required)
            continue;
        if (!found)
            switch (d.DataType) {
            case TFieldType::String:
            case TFieldType::FixedChar: value = TVariant(QStringLiteral("X")); break;
            case TFieldType::Date:
            case TFieldType::DateTime: value = TVariant(TDateTime::EncodeDate(2024, 3, 1)); break;
            default: value = TVariant(0); break;
            }
        insert->AddValue(d.Name, SQLParam(value));
    }
    db->Execute(insert);
}

// The company both users work on: the two employees on one contribution
// set, each with a fixed and a pending allowance, a loan, a January run,
// opening balances, leave applied and entitled, attendance of every kind,
// and a row of each in every other table of an employee's rows.
// What the screens' requests name for a year of 2024 (its January, the
// year, the allowances), for a test of its own company too.
TDBParams DataTierAccess_Request()
{
    TDBParams p;
    p.Set(QStringLiteral("PayYear"), TVariant(2024))
        .Set(QStringLiteral("PayMonth"), TVariant(1))
        .Set(QStringLiteral("Year"), TVariant(2024))
        .Set(QStringLiteral("EntitleYear"), TVariant(2024))
        .Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(2024, 1, 1)))
        .Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(2024, 12, 31)))
        .Set(QStringLiteral("PIType"), TVariant(QStringLiteral("AL")));
    return p;
}

class DataTierAccess : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed;
        Seed->Contribution(QStringLiteral("PLAIN"), 0);
        Seed->StatutoryAllowanceTypes();
        Seed->Allowance(QStringLiteral("TRAVEL"), 1, 1 | 2 | 4);
        Seed->Frequency(QStringLiteral("MONTHLY"), { {} });
        const IDBConnectionPtr& db = Seed->Db;
        for (const QString& code : { kMine, kOther }) {
            TPayrollSeed::TEmployee e;
            e.Code = code;
            Seed->Employee(e);
            Seed->FixedAllowance(code, QStringLiteral("TRAVEL"), Currency::FromUnits(100), 1);
            Seed->Loan(code, Currency::FromUnits(5000), { { TDateTime::EncodeDate(2024, 4, 30), Currency::FromUnits(500) } });
            Seed->AttendanceSummary(code, TDateTime::EncodeDate(2024, 3, 4), 1);
            AccessRow(db, QStringLiteral("TA_CALENDAR"), { { "Employee", code }, { "CalDate", TDateTime::EncodeDate(2024, 3, 4) } });
            AccessRow(db, QStringLiteral("TA_LOCATION"), { { "Employee", code }, { "CalDate", TDateTime::EncodeDate(2024, 3, 4) } });
            // A row in each other table of an employee's rows, so that every
            // module over it has the other employee's row to withhold.
            for (const char* table : { "HR_EMP_CHILD", "HR_EMP_CL", "HR_EMP_DE", "HR_EMP_HISTORY", "HR_EMP_MGR", "HR_EMP_TB" })
                AccessRow(db, QString::fromLatin1(table), { { "Code", code }, { "PICode", QStringLiteral("TRAVEL") }, { "PostDate", TDateTime::EncodeDate(2024, 3, 1) } });
            AccessRow(db, QStringLiteral("LV_ENTITLE_CALC"), { { "Employee", code }, { "EntitleYear", 2024 } });
            AccessRow(db, QStringLiteral("TA_TRANS"), { { "Employee", code }, { "TransDate", TDateTime::EncodeDate(2024, 3, 4) } });
            AccessRow(db, QStringLiteral("PT_EA"), { { "Employee", code }, { "EAYear", 2024 } });
            AccessRow(db, QStringLiteral("PT_EC"), { { "Employee", code }, { "ECYear", 2024 } });
            AccessRow(db, QStringLiteral("TA_LOG_PAIR"), { { "Employee", code }, { "TransDate", TDateTime::EncodeDate(2024, 3, 4) } });
            AccessRow(db, QStringLiteral("LV_APP"), { { "Code", code }, { "LeaveType", QStringLiteral("AL") }, { "LeaveDate", TDateTime::EncodeDate(2024, 3, 5) },
                                                          { "PostDate", TDateTime::EncodeDate(2024, 3, 5) }, { "LeaveDay", TVariant(1) } });
            AccessRow(db, QStringLiteral("LV_ENTITLE"), { { "Code", code }, { "LeaveType", QStringLiteral("AL") }, { "EntitleYear", 2024 }, { "Days", TVariant(16) } });
            AccessRow(db, QStringLiteral("PT_TRANS_OB"), { { "Employee", code }, { "PayYear", 2024 }, { "PIType", QStringLiteral("WA") }, { "Amount", TVariant(100) } });
            // A pending item of every kind, one of an open month and one of
            // the closed January.
            for (const char* table : { "PT_AD", "PT_BO", "PT_CL", "PT_CO", "PT_CP", "PT_TP", "PT_DE", "PT_DT", "PT_LO", "PT_OT", "PT_PL", "PT_TB", "PT_TD", "PT_UL",
                     "PT_WA" })
                for (const TDateTime day : { TDateTime::EncodeDate(2024, 3, 5), TDateTime::EncodeDate(2024, 1, 20) })
                    AccessRow(db, QString::fromLatin1(table), { { "Employee", code }, { "PostDate", day }, { "TransDate", day }, { "EntryDate", day },
                                                                  { "Project", QStringLiteral("----") }, { "Job", QStringLiteral("----") },
                                                                  { "Task", QStringLiteral("----") }, { "PayYear", 2024 }, { "Amount", TVariant(10) } });
        }
        // Every column a record keeps from some readers holds a value, so
        // that a report reading one it does not declare shows the loss.
        for (const QString& code : { kMine, kOther }) {
            QStringList sets;
            TDBParams values;
            for (const TFieldDef& d : db->GetFieldDefs(QStringLiteral("HR_EMP")))
                if ((TPayrollSchema::EmployeeIdentity() + TPayrollSchema::EmployeeBank()).contains(d.Name, Qt::CaseInsensitive)) {
                    sets << d.Name + QStringLiteral(" = ?");
                    values.Add(TVariant((d.Name.left(2).toUpper() + code.right(1) + QStringLiteral("0042")).left(d.Size)));
                }
            values.Add(TVariant(code));
            db->Execute(QStringLiteral("UPDATE HR_EMP SET %1 WHERE Code = ?").arg(sets.join(QStringLiteral(", "))), values);
        }
        for (const QString& column : TPayrollSchema::ProfileSecrets())
            db->Execute(QStringLiteral("UPDATE SY_PROFILE SET %1 = ?").arg(column), { TVariant(QStringLiteral("sealed ") + column) });
        TDirectRun january;
        january.Month = 1;
        Run = DirectRunPay(db, january);
        // A run of March not yet made: what a client misstating a row's run names.
        Open = db->NextValue(QStringLiteral("PT_PROCESS"));
        AccessRow(db, QStringLiteral("PT_PROCESS"), { { "PRKey", TVariant(Open) }, { "PayYear", 2024 }, { "PayMonth", 3 },
                                                        { "DateFrom", TDateTime::EncodeDate(2024, 3, 1) }, { "DateTo", TDateTime::EncodeDate(2024, 3, 31) },
                                                        { "ProcDate", TDateTime::EncodeDate(2024, 3, 31) }, { "IsMonthEnd", 0 } });
        for (const QString& code : { kMine, kOther }) {
            AccessRow(db, QStringLiteral("PT_INFO_CHILD"), { { "Employee", code }, { "PRKey", TVariant(Run) } });
            Seed->PendingAllowance(code, QStringLiteral("TRAVEL"), Currency::FromUnits(50), TDateTime::EncodeDate(2024, 3, 5), 1);
            // Left in a month its run has closed.
            Seed->PendingAllowance(code, QStringLiteral("TRAVEL"), Currency::FromUnits(70), TDateTime::EncodeDate(2024, 1, 20), 1);
        }
        db->ExecuteDDL(QStringLiteral("CREATE VIEW V_ACCESS_MINE AS SELECT * FROM HR_EMP WHERE Code = '%1'").arg(kMine));
    }
    static void TearDownTestSuite()
    {
        delete Seed;
        Seed = nullptr;
    }

    static IDataSnapBrokerPtr Admin() { return TDataSnapBroker::New(Seed->Db, std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true)); }
    static IDataSnapBrokerPtr Nobody() { return TDataSnapBroker::New(Seed->Db, std::make_shared<TDataSnapSession>(QStringLiteral("NOBODY"), QHash<QString, int>())); }
    // Every right, and only the first employee.
    static IDataSnapBrokerPtr Restricted()
    {
        auto session = std::make_shared<TDataSnapSession>(QStringLiteral("CLERK"), QHash<QString, int>(), true);
        TSQLRelationMap views;
        views.Add(QStringLiteral("HR_EMP"), QStringLiteral("V_ACCESS_MINE"));
        session->SetViews(views);
        return TDataSnapBroker::New(Seed->Db, session);
    }

    // What the screens' requests name, so that the modules that read by
    // them read rows: the January run, its year and month, the year.
    static TDBParams Request(const QString& employeeParam = QString(), const QString& employee = QString())
    {
        TDBParams p = DataTierAccess_Request();
        p.Set(QStringLiteral("PRKey"), TVariant(Run));
        if (!employeeParam.isEmpty())
            p.Set(employeeParam, TVariant(employee));
        return p;
    }

    // The rows a read gives, or none when the read fails for another reason
    // than a right (a module that reads only with parameters of its own).
    static IMemDataSetPtr ReadOrNothing(const TServedModule& m, const IDataSnapBrokerPtr& broker, const TDBParams& params)
    {
        try {
            return ModuleOf(m)->GetRecords(*broker, params);
        } catch (const EAccessDenied&) {
            throw;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    // Whether any value of the rows, of any nested dataset too, is the code.
    static bool Holds(IMemDataSet& rows, const QString& code)
    {
        for (rows.First(); !rows.Eof(); rows.Next())
            for (int i = 0; i < rows.FieldCount(); ++i) {
                const TFieldDef& def = rows.FieldDefs()[size_t(i)];
                if (def.DataType == TFieldType::DataSet) {
                    if (const IMemDataSetPtr detail = rows.Detail(def.Name); detail && Holds(*detail, code))
                        return true;
                } else if ((def.DataType == TFieldType::String || def.DataType == TFieldType::FixedChar)
                    && rows.Field(i)->AsString().trimmed() == code)
                    return true;
            }
        return false;
    }

    // Every row of every table that holds an employee's code, of the
    // employee's, as text: what an apply must leave of another's.
    static QString RowsOf(const QString& employee)
    {
        QStringList out;
        for (const TIntegrityReference& ref : TIntegrityResource::Document(QStringLiteral("D_HR_EMPLOYEE")).References) {
            if (Seed->Db->GetFieldDefs(ref.Table).empty())
                continue;
            for (IDSPtr rows = Seed->Db->Open(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(ref.Table, ref.Field), { TVariant(employee) }); !rows->Eof();
                 rows->Next()) {
                QStringList values;
                for (int i = 0; i < rows->FieldCount(); ++i)
                    values << rows->Field(i)->AsString();
                out << ref.Table + u':' + values.join(u'|');
            }
        }
        out.sort();
        return out.join(u'\n');
    }

    static TPayrollSeed* Seed;
    static int64_t Run, Open;
};

TPayrollSeed* DataTierAccess::Seed = nullptr;

int64_t DataTierAccess::Run = 0;
int64_t DataTierAccess::Open = 0;

// Every module the program's tables name is served by its package; every
// module served declares rights of the rights tree for reading and writing,
// and where its rows are an employee's or why they are none's, and the data
// item it reads is one a data-item package serves.
TEST_F(DataTierAccess, EveryServedModuleDeclaresWhatItGuards)
{
    const auto& modules = ServedModules();
    ASSERT_GT(modules.size(), 100u);
    for (const QString& key : TDSPModuleFactory::Keys())
        EXPECT_TRUE(std::any_of(modules.begin(), modules.end(), [&](const TServedModule& m) { return m.Key.compare(key, Qt::CaseInsensitive) == 0; }))
            << key.toStdString() << " is named by the program's tables but served by no package";
    const TAccessRightItem_Repository& items = TAccessRightItem_Repository::Instance();
    for (const TServedModule& m : modules) {
        SCOPED_TRACE(m.Key.toStdString());
        const TDSPModulePtr module = ModuleOf(m);
        ASSERT_TRUE(module);
        const TDSPAccess access = module->Access();
        EXPECT_TRUE(access.IsDeclared()) << "declares no right to read and to write, or not whose rows it holds";
        for (const QString& right : access.ReadRights() + access.WriteRights())
            EXPECT_TRUE(items.Find(right)) << right.toStdString() << " is no item of the rights tree";
        EXPECT_FALSE(access.EveryUserReads() && access.HoldsEmployeeRows());
        if (const QString item = module->GetDataAccessName(); !item.isEmpty()) {
            EXPECT_TRUE(module->NewDataItem()) << "reads " << item.toStdString() << ", which no data-item package serves";
        }
    }
}

// A user without rights reads nothing but what every signed-in user reads,
// and writes nothing: the refusal comes before the apply's transaction.
TEST_F(DataTierAccess, AUserWithoutRightsIsRefusedEveryReadAndEveryWrite)
{
    const IDataSnapBrokerPtr nobody = Nobody(), admin = Admin();
    for (const TServedModule& m : ServedModules()) {
        SCOPED_TRACE(m.Key.toStdString());
        const TDSPAccess access = ModuleOf(m)->Access();
        if (access.EveryUserReads())
            EXPECT_NO_THROW(ReadOrNothing(m, nobody, Request()));
        else
            EXPECT_THROW(ModuleOf(m)->GetRecords(*nobody, Request()), EAccessDenied);
        if (!access.IsDeclared())
            continue;
        const IMemDataSetPtr before = ReadOrNothing(m, admin, Request());
        auto delta = TDSPDelta::New(QString(), { { QStringLiteral("Code"), TFieldType::String, 20 } });
        delta->Append(TUpdateKind::Insert);
        delta->SetNewValue(QStringLiteral("Code"), TVariant(QStringLiteral("ZZ")));
        try {
            ModuleOf(m)->ApplyUpdates(*nobody, *delta);
            ADD_FAILURE() << "applied for a user without rights";
        } catch (const EAccessDenied& e) {
            EXPECT_EQ(e.Message().toStdString(),
                FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(access.WriteRights().front()) }).toStdString());
        } catch (const EUserError& e) {
            ADD_FAILURE() << "refused otherwise than for the right: " << e.Message().toStdString();
        }
        const IMemDataSetPtr after = ReadOrNothing(m, admin, Request());
        EXPECT_EQ(after ? after->RecordCount() : -1, before ? before->RecordCount() : -1);
    }
}

// Restricted to one employee, a user holding every right reads no row that
// names the other, with or without asking for him, and writes nothing of
// his: an apply naming him is refused before it writes, one over the rows
// of many leaves his as they were.
TEST_F(DataTierAccess, ARestrictedUserReadsAndWritesNothingOfAnotherEmployee)
{
    const IDataSnapBrokerPtr restricted = Restricted(), admin = Admin();
    const QString others = RowsOf(kOther);
    // Every table of an employee's rows holds one of the other's, so a
    // module over any of them has a row to withhold.
    for (const TIntegrityReference& ref : TIntegrityResource::Document(QStringLiteral("D_HR_EMPLOYEE")).References)
        EXPECT_TRUE(others.startsWith(ref.Table + u':') || others.contains(u'\n' + ref.Table + u':')) << ref.Table.toStdString() << " holds no row of the other employee";
    QStringList seen;
    for (const TServedModule& m : ServedModules()) {
        SCOPED_TRACE(m.Key.toStdString());
        const TDSPAccess access = ModuleOf(m)->Access();
        if (!access.IsDeclared())
            continue;
        // As a screen asks, and asking for the other employee by name.
        TDBParams asking = Request(QStringLiteral("Code"), kOther);
        asking.Set(QStringLiteral("Employee"), TVariant(kOther));
        for (const TDBParams& request : { Request(), asking }) {
            if (const IMemDataSetPtr all = ReadOrNothing(m, admin, request); all && Holds(*all, kOther) && !seen.contains(m.Key))
                seen << m.Key;
            if (const IMemDataSetPtr rows = ReadOrNothing(m, restricted, request)) {
                EXPECT_FALSE(Holds(*rows, kOther)) << "read a row of another employee";
            }
        }
        // Asked for the other employee by the parameter that names him, the
        // read gives nothing, as though the company had nobody of his code.
        if (!access.EmployeeParam().isEmpty())
            if (const IMemDataSetPtr rows = ReadOrNothing(m, restricted, Request(access.EmployeeParam(), kOther))) {
                EXPECT_EQ(rows->RecordCount(), 0) << "read the other employee's rows on asking";
            }
        for (const TDSPAccess::TEmployeeField& e : access.EmployeeFields()) {
            ASSERT_TRUE(e.DataSet.isEmpty()) << "a detail's employee is his master row's";
            if (const IMemDataSetPtr rows = ReadOrNothing(m, admin, Request()); rows && rows->FieldCount() > 0) {
                EXPECT_TRUE(rows->FindField(e.Field)) << "its rows have no field " << e.Field.toStdString();
            }
            // A new row of his, and for a module of employees' own records
            // a change of his: the new one is no employee of the user's to add.
            const bool addsEmployee = kAddEmployees.contains(m.Key, Qt::CaseInsensitive);
            for (const TUpdateKind kind : { TUpdateKind::Insert, TUpdateKind::Update }) {
                if (kind == TUpdateKind::Update && !addsEmployee)
                    continue;
                auto delta = TDSPDelta::New(QString(), { { e.Field, TFieldType::String, 20 } });
                delta->Append(kind);
                if (kind == TUpdateKind::Update)
                    delta->SetOldValue(e.Field, TVariant(kOther));
                delta->SetNewValue(e.Field, TVariant(kOther));
                const IDBTransactionPtr held = Seed->Db->StartTransaction();
                try {
                    ModuleOf(m)->ApplyUpdates(*restricted, *delta);
                    ADD_FAILURE() << "applied a row of another employee";
                } catch (const EUserError& error) {
                    // An update naming no row by its key is no change of any.
                    if (kind == TUpdateKind::Update && error.Message().startsWith(QStringLiteral("A change of ")))
                        continue;
                    EXPECT_EQ(error.Message().toStdString(),
                        (kind == TUpdateKind::Insert && addsEmployee ? LoadResString(rc_RestrictedUserAddsNoEmployee)
                                                                     : FormatResString(rc_EmployeeOutsideRestriction, { kOther }))
                            .toStdString());
                }
            }
        }
        if (access.HowRulesKeepEmployees().isEmpty())
            continue;
        // Each of the module's rows removed as the restricted user, inside a
        // transaction that goes back whatever the apply did.
        const IMemDataSetPtr rows = ReadOrNothing(m, admin, Request());
        if (!rows)
            continue;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            auto delta = TDSPDelta::New(QString(), rows->FieldDefs());
            delta->Append(TUpdateKind::Delete);
            for (const TFieldDef& f : rows->FieldDefs())
                if (f.DataType != TFieldType::DataSet)
                    delta->SetOldValue(f.Name, rows->FieldByName(f.Name)->AsVariant());
            const IDBTransactionPtr held = Seed->Db->StartTransaction();
            try {
                ModuleOf(m)->ApplyUpdates(*restricted, *delta);
            } catch (const std::exception&) {
            }
            if (!kReachesOthers.contains(m.Key, Qt::CaseInsensitive)) {
                EXPECT_EQ(RowsOf(kOther).toStdString(), others.toStdString()) << "wrote another employee's rows";
            }
        }
    }
    // The company gives the checks above rows of the other employee to
    // withhold in the modules of every area.
    EXPECT_GE(seen.size(), 20) << seen.join(u' ').toStdString();
}

// How a change sent back says what the row held: as it was read, with the
// field left out, or with another value than the row holds.
enum class TSaying { AsRead, LeftOut, Misstated };

const char* SayingName(TSaying s)
{
    switch (s) {
    case TSaying::AsRead: return "as read";
    case TSaying::LeftOut: return "left out";
    case TSaying::Misstated: return "misstated";
    }
    return "";
}

// The fields of a row that place it in a pay month, and what a client that
// misstates them says instead: a day and a month of March and its run, which
// is still open.
std::vector<std::pair<QString, TVariant>> MonthFields(int64_t open)
{
    return { { QStringLiteral("PostDate"), TVariant(TDateTime::EncodeDate(2024, 3, 6)) },
        { QStringLiteral("TransDate"), TVariant(TDateTime::EncodeDate(2024, 3, 6)) }, { QStringLiteral("PayMonth"), TVariant(3) },
        { QStringLiteral("PRKey"), TVariant(open) } };
}

// The change a client sends of the current row of rows (as a screen read it):
// an update of the row's amount or description, or its delete. The fields
// said otherwise are the employee's (field) or the month's (month).
TDSPDeltaPtr ChangeOf(IMemDataSet& rows, TUpdateKind kind, const QString& field, bool month, TSaying saying, const std::vector<TDSPProperty>& handed, int64_t run,
    int64_t open)
{
    const auto months = MonthFields(open);
    const auto said = [&](const QString& name) {
        if (!month)
            return name.compare(field, Qt::CaseInsensitive) == 0;
        return std::any_of(months.begin(), months.end(), [&](const auto& f) { return f.first.compare(name, Qt::CaseInsensitive) == 0; });
    };
    TFieldDefs defs;
    for (const TFieldDef& f : rows.FieldDefs())
        if (f.DataType != TFieldType::DataSet && !(saying == TSaying::LeftOut && said(f.Name)))
            defs.push_back(f);
    auto delta = TDSPDelta::New(QString(), defs);
    delta->Append(kind);
    for (const TFieldDef& f : defs) {
        TVariant value = rows.FieldByName(f.Name)->AsVariant();
        if (saying == TSaying::Misstated && said(f.Name)) {
            if (!month)
                value = TVariant(kMine);
            else
                for (const auto& [name, other] : months)
                    if (name.compare(f.Name, Qt::CaseInsensitive) == 0)
                        value = other;
        }
        delta->SetOldValue(f.Name, value);
    }
    if (kind == TUpdateKind::Update) {
        if (const IDSFieldPtr amount = rows.FindField(QStringLiteral("Amount")); amount && delta->HasField(QStringLiteral("Amount")) && !amount->IsNull())
            delta->SetNewValue(QStringLiteral("Amount"), TVariant(amount->AsVariant().AsCurrency() + Currency::FromUnits(1)));
        else if (delta->HasField(QStringLiteral("Description")))
            delta->SetNewValue(QStringLiteral("Description"), TVariant(QStringLiteral("Changed")));
        else if (delta->HasField(QStringLiteral("Name")))
            delta->SetNewValue(QStringLiteral("Name"), TVariant(QStringLiteral("Changed")));
    }
    for (const TDSPProperty& p : handed)
        if (p.InDelta)
            delta->OptionalParams().Set(p.Name, p.Value);
    // The run a processed item's screen works in, as the screens send it.
    delta->OptionalParams().Set(QStringLiteral("PRKey"), TVariant(saying == TSaying::Misstated && month ? open : run));
    return delta;
}

// What an apply did: refused (its words), or written.
struct TApplied {
    bool Refused = false;
    QString Words;
};

// A change judged by what the client says of the row gets through where the
// same change said as read does not. Of every module whose rows are an
// employee's, each row of the other employee and each of a closed month is
// sent as an update and as a delete: as read, with the employee (or the
// month) left out, and misstated. The restricted user is refused each one
// and the rows stay as they were; a user holding every right is refused
// each that is refused him as read. Each apply runs in a transaction that
// goes back afterwards.
TEST_F(DataTierAccess, AChangeIsJudgedByTheStoredRowWhateverTheClientSaysOfIt)
{
    const IDataSnapBrokerPtr restricted = Restricted(), admin = Admin();
    QStringList judged;
    for (const TServedModule& m : ServedModules()) {
        SCOPED_TRACE(m.Key.toStdString());
        const TDSPAccess access = ModuleOf(m)->Access();
        const QString field = access.EmployeeFieldOf(QString());
        if (!access.IsDeclared() || field.isEmpty())
            continue;
        std::vector<TDSPProperty> handed;
        IMemDataSetPtr rows;
        try {
            rows = ModuleOf(m)->GetRecords(*admin, Request(), &handed);
        } catch (const std::exception&) {
            continue;
        }
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const IDSFieldPtr employee = rows->FindField(field);
            if (!employee || employee->AsString().trimmed().isEmpty())
                continue;
            const bool others = employee->AsString().trimmed() == kOther;
            const IDSFieldPtr post = rows->FindField(QStringLiteral("PostDate"));
            const bool closed = (post && !post->IsNull() && post->AsVariant().AsDateTime().Month() == 1 && post->AsVariant().AsDateTime().Year() == 2024)
                || (rows->FindField(QStringLiteral("PRKey")) && rows->FieldByName(QStringLiteral("PRKey"))->AsVariant().AsInt64() == Run);
            if (!others && !closed)
                continue;
            if (!judged.contains(m.Key))
                judged << m.Key;
            const QString before = RowsOf(employee->AsString().trimmed());
            for (const TUpdateKind kind : { TUpdateKind::Update, TUpdateKind::Delete }) {
                const auto apply = [&](const IDataSnapBrokerPtr& broker, bool month, TSaying saying) {
                    TApplied applied;
                    const IDBTransactionPtr held = Seed->Db->StartTransaction();
                    try {
                        ModuleOf(m)->ApplyUpdates(*broker, *ChangeOf(*rows, kind, field, month, saying, handed, Run, Open));
                    } catch (const EUserError& e) {
                        applied.Refused = true;
                        applied.Words = e.Message();
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << "failed otherwise than in words: " << e.what();
                        applied.Refused = true;
                    }
                    if (applied.Refused) {
                        EXPECT_EQ(RowsOf(employee->AsString().trimmed()).toStdString(), before.toStdString()) << "a refused apply wrote";
                    }
                    return applied;
                };
                const char* what = kind == TUpdateKind::Update ? "update" : "delete";
                for (const TSaying saying : { TSaying::AsRead, TSaying::LeftOut, TSaying::Misstated }) {
                    if (others) {
                        const TApplied a = apply(restricted, false, saying);
                        EXPECT_TRUE(a.Refused) << "a restricted user's " << what << " of another's row with his code " << SayingName(saying) << " went through";
                        if (a.Refused) {
                            EXPECT_FALSE(a.Words.contains(QStringLiteral("_M_"))) << a.Words.toStdString();
                        }
                    }
                }
                if (closed && apply(admin, true, TSaying::AsRead).Refused) {
                    for (const TSaying saying : { TSaying::LeftOut, TSaying::Misstated })
                        EXPECT_TRUE(apply(admin, true, saying).Refused)
                            << "a " << what << " of a row of a closed month refused as read went through with its month " << SayingName(saying);
                    // Nor is it moved out of its month by the change itself.
                    // Whatever the change says its month was.
                    if (kind == TUpdateKind::Update && rows->FindField(QStringLiteral("PostDate")))
                        for (const TSaying saying : { TSaying::AsRead, TSaying::LeftOut, TSaying::Misstated }) {
                            const IDBTransactionPtr held = Seed->Db->StartTransaction();
                            const TDSPDeltaPtr moved = ChangeOf(*rows, kind, field, true, saying, handed, Run, Open);
                            // Left out, the month comes as a new value alone.
                            if (!moved->HasField(QStringLiteral("PostDate")))
                                for (const TFieldDef& def : rows->FieldDefs())
                                    if (def.Name.compare(QStringLiteral("PostDate"), Qt::CaseInsensitive) == 0)
                                        moved->AddField(def);
                            moved->SetNewValue(QStringLiteral("PostDate"), TVariant(TDateTime::EncodeDate(2024, 3, 6)));
                            EXPECT_THROW(ModuleOf(m)->ApplyUpdates(*admin, *moved), EUserError) << "moved out of its closed month, its month " << SayingName(saying);
                        }
                }
            }
        }
    }
    std::cout << "judged: " << judged.join(u' ').toStdString() << '\n';
    EXPECT_GE(judged.size(), 30) << judged.join(u' ').toStdString();
}

// Two users on one row: both read it, both change it, both save. The
// second save is refused in words and nothing of the first is lost, in
// every module whose rows a user may edit (an edit refused for its own
// reasons, a closed month, a read-only list, proves nothing here). Each
// pair of saves runs in a transaction that goes back afterwards.
TEST_F(DataTierAccess, TheSecondOfTwoSavesOfOneRowIsRefusedAndTheFirstKept)
{
    const IDataSnapBrokerPtr admin = Admin();
    QStringList edited;
    for (const TServedModule& m : ServedModules()) {
        SCOPED_TRACE(m.Key.toStdString());
        if (!ModuleOf(m)->Access().IsDeclared())
            continue;
        std::vector<TDSPProperty> handed;
        IMemDataSetPtr first, second;
        try {
            first = ModuleOf(m)->GetRecords(*admin, Request(), &handed);
            second = ModuleOf(m)->GetRecords(*admin, Request());
        } catch (const std::exception&) {
            continue;
        }
        if (first->RecordCount() == 0)
            continue;
        // The same row in both reads (a read without an order may give its
        // rows in another).
        first->First();
        const auto same = [&] {
            for (const TFieldDef& f : first->FieldDefs())
                if (f.DataType != TFieldType::DataSet && !(second->FieldByName(f.Name)->AsVariant() == first->FieldByName(f.Name)->AsVariant()))
                    return false;
            return true;
        };
        for (second->First(); !second->Eof() && !same(); second->Next())
            ;
        ASSERT_FALSE(second->Eof());
        const auto change = [&](IMemDataSet& rows) { return ChangeOf(rows, TUpdateKind::Update, QString(), false, TSaying::AsRead, handed, Run, Open); };
        const auto applied = [&](const TDSPDeltaPtr& d) {
            try {
                ModuleOf(m)->ApplyUpdates(*admin, *d);
                return QString();
            } catch (const EUserError& e) {
                return e.Message();
            }
        };
        const TDSPDeltaPtr mine = change(*first);
        bool changes = false;
        mine->EachRow([&] {
            for (const TFieldDef& f : mine->FieldDefs())
                changes = changes || mine->IsChanged(f.Name);
        });
        if (!changes)
            continue;
        const IDBTransactionPtr held = Seed->Db->StartTransaction();
        if (!applied(mine).isEmpty())
            continue;
        const QString afterFirst = RowsOf(kMine) + u'#' + RowsOf(kOther);
        const QString refusal = applied(change(*second));
        EXPECT_FALSE(refusal.isEmpty()) << "the second save of a row read before the first was taken";
        EXPECT_FALSE(refusal.contains(QStringLiteral("_M_"))) << refusal.toStdString();
        EXPECT_EQ((RowsOf(kMine) + u'#' + RowsOf(kOther)).toStdString(), afterFirst.toStdString()) << "the first save lost";
        edited << m.Key;
    }
    std::cout << "edited twice: " << edited.join(u' ').toStdString() << '\n';
    EXPECT_GE(edited.size(), 20) << edited.join(u' ').toStdString();
}

// The nested datasets under the current row that hold rows, each as the path
// of names from the row (a pay sheet's lines lie in groups).
void DetailPaths(IMemDataSet& rows, const QStringList& path, std::vector<QStringList>& out)
{
    for (const TFieldDef& f : rows.FieldDefs()) {
        if (f.DataType != TFieldType::DataSet)
            continue;
        const IMemDataSetPtr detail = rows.Detail(f.Name);
        if (!detail || detail->RecordCount() == 0)
            continue;
        out.push_back(path + QStringList { f.Name });
        detail->First();
        DetailPaths(*detail, path + QStringList { f.Name }, out);
    }
}

// The current row's values as an update that changes nothing, or a delete.
void SendRowAs(TDSPDelta& delta, TUpdateKind kind, IMemDataSet& rows)
{
    delta.Append(kind);
    for (const TFieldDef& f : delta.FieldDefs())
        delta.SetOldValue(f.Name, rows.FieldByName(f.Name)->AsVariant());
}

TFieldDefs RowFields(const IMemDataSet& rows)
{
    TFieldDefs defs;
    for (const TFieldDef& f : rows.FieldDefs())
        if (f.DataType != TFieldType::DataSet)
            defs.push_back(f);
    return defs;
}

// A detail row goes with its master row: sent under a row of the user's own
// employee, another employee's detail row (his allowance, a line of his pay
// sheet) is refused, to the restricted user and to one who may see both
// alike, and nothing of the other's changes.
TEST_F(DataTierAccess, ADetailRowOfAnotherEmployeeUnderOnesOwnIsRefused)
{
    const IDataSnapBrokerPtr restricted = Restricted(), admin = Admin();
    QStringList tried;
    for (const TServedModule& m : ServedModules()) {
        SCOPED_TRACE(m.Key.toStdString());
        const TDSPAccess access = ModuleOf(m)->Access();
        const QString field = access.EmployeeFieldOf(QString());
        if (!access.IsDeclared() || field.isEmpty())
            continue;
        // Each employee's rows, asked for by his code.
        const auto rowsOf = [&](const QString& code) -> IMemDataSetPtr {
            TDBParams request = Request(QStringLiteral("Employee"), code);
            request.Set(QStringLiteral("Code"), TVariant(code));
            const IMemDataSetPtr rows = ReadOrNothing(m, admin, request);
            if (!rows)
                return nullptr;
            for (rows->First(); !rows->Eof(); rows->Next())
                if (const IDSFieldPtr f = rows->FindField(field); f && f->AsString().trimmed() == code)
                    return rows;
            return nullptr;
        };
        const IMemDataSetPtr mine = rowsOf(kMine), other = rowsOf(kOther);
        if (!mine || !other)
            continue;
        std::vector<QStringList> paths;
        DetailPaths(*other, {}, paths);
        for (const QStringList& path : paths) {
            // The path down mine, group rows and all, to the detail of that name.
            std::vector<IMemDataSetPtr> down { mine };
            IMemDataSetPtr theirs = other;
            bool found = true;
            for (const QString& name : path) {
                const IMemDataSetPtr next = down.back()->Detail(name);
                theirs = theirs->Detail(name);
                if (!next || (name != path.last() && next->RecordCount() == 0)) {
                    found = false;
                    break;
                }
                next->First();
                theirs->First();
                down.push_back(next);
            }
            if (!found)
                continue;
            // A stored row of the leaf's (a group, a figure worked out on
            // the read, is none) is refused; nothing of the other's changes
            // either way.
            bool stored = false;
            const TDSPModulePtr module = ModuleOf(m);
            const IDSPRulesPtr rules = module->Rules();
            for (int i = 0; i < rules->Count(); ++i)
                stored = stored || (rules->Get(i)->Serves(path.last()) && !rules->Get(i)->StoredTable().isEmpty());
            if (stored)
                tried << m.Key + u'/' + path.join(u'/');
            for (const IDataSnapBrokerPtr& broker : { restricted, admin }) {
                auto delta = TDSPDelta::New(QString(), RowFields(*mine));
                SendRowAs(*delta, TUpdateKind::Update, *mine);
                TDSPDelta* at = delta.get();
                for (int i = 0; i < path.size(); ++i) {
                    const bool leaf = i == path.size() - 1;
                    const TDSPDeltaPtr detail = at->AddDetail(path[i], RowFields(leaf ? *theirs : *down[size_t(i) + 1]));
                    SendRowAs(*detail, leaf ? TUpdateKind::Delete : TUpdateKind::Update, leaf ? *theirs : *down[size_t(i) + 1]);
                    at = detail.get();
                }
                delta->OptionalParams().Set(QStringLiteral("PRKey"), TVariant(Run));
                const QString before = RowsOf(kOther);
                const IDBTransactionPtr held = Seed->Db->StartTransaction();
                try {
                    ModuleOf(m)->ApplyUpdates(*broker, *delta);
                    if (stored)
                        ADD_FAILURE() << "deleted " << path.join(u'/').toStdString() << " of another employee under one's own" << (broker == admin ? " (seeing both)" : "");
                } catch (const EUserError&) {
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "failed otherwise than in words: " << e.what();
                }
                EXPECT_EQ(RowsOf(kOther).toStdString(), before.toStdString()) << path.join(u'/').toStdString();
            }
        }
    }
    std::cout << "tried: " << tried.join(u' ').toStdString() << '\n';
    EXPECT_GE(tried.size(), 3) << tried.join(u' ').toStdString();
}

// Every dataset a served module may change (update or delete) keeps its
// rows in a table of the company, found by key fields that are columns of
// it: the apply reads the stored row of each change by them, or the
// dataset's own rule does (a row standing for several stored rows). A
// dataset that names neither would have every change refused.
TEST_F(DataTierAccess, EveryDatasetAModuleChangesNamesItsStoredTableAndKey)
{
    int changed = 0, byRules = 0;
    for (const TServedModule& m : ServedModules()) {
        for (const TDSPModule::TStoredRows& s : ModuleOf(m)->StoredRows(Seed->Db)) {
            SCOPED_TRACE((m.Key + u'/' + s.DataSet).toStdString());
            ++changed;
            byRules += s.ByRules ? 1 : 0;
            EXPECT_FALSE(s.Table.isEmpty()) << "its changes name no table of the company";
            EXPECT_FALSE(s.Keys.isEmpty()) << s.Table.toStdString() << ": no key finds its stored row";
            QStringList columns;
            for (const TFieldDef& d : Seed->Db->GetFieldDefs(s.Table))
                columns << d.Name;
            for (const QString& k : s.Keys)
                EXPECT_TRUE(columns.contains(k, Qt::CaseInsensitive)) << k.toStdString() << " is no column of " << s.Table.toStdString();
        }
    }
    EXPECT_GE(changed, 150);
    EXPECT_GE(byRules, 8);
}

// What every module guards and where its changes are judged, as they
// stand, against the file kept beside the tests: a guard or a stored table
// that changes is reviewed as a diff (TESSALY_WRITE_GOLDEN=1 writes it).
TEST_F(DataTierAccess, TheDeclarationsAsTheyStand)
{
    QString text;
    for (const TServedModule& m : ServedModules()) {
        const TDSPModulePtr module = ModuleOf(m);
        const TDSPAccess a = module->Access();
        QString employees;
        for (const auto& e : a.EmployeeFields())
            employees += QStringLiteral("rows by %1; ").arg(e.Field);
        if (!a.EmployeeParam().isEmpty())
            employees += QStringLiteral("the request's %1; ").arg(a.EmployeeParam());
        if (!a.HowRulesKeepEmployees().isEmpty())
            employees += a.HowRulesKeepEmployees();
        if (!a.WhyNoEmployeeRows().isEmpty())
            employees += QStringLiteral("none: ") + a.WhyNoEmployeeRows();
        const QString read = a.EveryUserReads() ? QStringLiteral("every user (%1)").arg(a.WhyEveryUserReads()) : RightNames(a.ReadRights());
        QStringList stored;
        for (const TDSPModule::TStoredRows& s : module->StoredRows(Seed->Db))
            stored << QStringLiteral("%1 in %2 by %3%4")
                          .arg(s.DataSet.isEmpty() ? QStringLiteral("main") : s.DataSet, s.Table, s.Keys.join(u','),
                              s.ByRules ? QStringLiteral(" (its rule judges)") : QString());
        text += QStringLiteral("%1 | %2 | %3 | %4 | %5\n")
                    .arg(m.Key.toUpper(), read, RightNames(a.WriteRights()), employees,
                        module->ChecksOnly() ? QStringLiteral("checks only") : stored.isEmpty() ? QStringLiteral("updates and deletes nothing") : stored.join(QStringLiteral("; ")));
    }
    EXPECT_TRUE(TextMatchesGolden(QStringLiteral(TESSALY_DATA_TIER_GOLDEN), QStringLiteral("declarations.txt"), text));
}


namespace {

// The tables a data item and its nested ones read whole, by the dataset
// each is read in.
void DeclaredWholeTables(const IDataItemPtr& item, const QString& dataSet, std::vector<std::pair<QString, QString>>& tables)
{
    if (!item)
        return;
    if (const auto t = std::dynamic_pointer_cast<IDataTable>(item))
        tables.emplace_back(dataSet, t->GetTableName().toUpper());
    for (int i = 0; i < item->Count(); ++i)
        DeclaredWholeTables(item->GetItem(i), item->GetItem(i)->GetName(), tables);
}

} // namespace

// A column a module keeps to some rights is one its dataset's table has: a
// column no company holds guards nothing.
TEST_F(DataTierAccess, EveryColumnAModuleKeepsToSomeRightsIsOneItsTableHas)
{
    int kept = 0;
    for (const TServedModule& m : ServedModules()) {
        const TDSPModulePtr module = ModuleOf(m);
        ASSERT_TRUE(module) << m.Key.toStdString();
        std::vector<std::pair<QString, QString>> tables;
        DeclaredWholeTables(module->NewDataItem(), QString(), tables);
        for (const auto& [dataSet, field] : module->Access().KeptFields()) {
            SCOPED_TRACE((m.Key + u'/' + dataSet + u'.' + field).toStdString());
            ++kept;
            const auto table = std::find_if(tables.begin(), tables.end(), [&](const auto& t) { return t.first.compare(dataSet, Qt::CaseInsensitive) == 0; });
            ASSERT_NE(table, tables.end()) << "no table of the company holds the dataset";
            // The profile's mail server parts and notice are fields its rules
            // make of its columns: ProfileModuleTest.ItsSecretsGoOnlyToTheProfileKeeper.
            if (table->second == u"SY_PROFILE")
                continue;
            QStringList columns;
            for (const TFieldDef& d : Seed->Db->GetFieldDefs(table->second))
                columns << d.Name;
            EXPECT_TRUE(columns.contains(field, Qt::CaseInsensitive)) << field.toStdString() << " is no column of " << table->second.toStdString();
        }
    }
    EXPECT_GE(kept, 10);
}

// A module whose rows are an employee's writes a table the schema marks as
// one of employees' rows, which a restricted user of a served company
// reaches through his views only and the database holds to his employees.
TEST(DataTierDeclaredWork, AModuleOfEmployeesRowsWritesATableOfEmployeesRows)
{
    const TAutoCreateViewPtr maker = TAutoCreateViewFactory::New();
    ASSERT_TRUE(maker);
    QStringList listed { QStringLiteral("HR_EMP") };
    for (const TEmployeeRowsTable& t : maker->EmployeeTables())
        listed << t.Table.toUpper();
    for (const TServedModule& m : ServedModules()) {
        const TDSPModulePtr module = ModuleOf(m);
        if (module->Access().EmployeeFieldOf(QString()).isEmpty())
            continue;
        const QString written = !module->GetUpdateTableName().isEmpty() ? module->GetUpdateTableName().toUpper()
            : std::dynamic_pointer_cast<IDataTable>(module->NewDataItem())
            ? std::dynamic_pointer_cast<IDataTable>(module->NewDataItem())->GetTableName().toUpper()
            : QString();
        if (!written.isEmpty()) {
            EXPECT_TRUE(listed.contains(written)) << m.Key.toStdString() << " writes " << written.toStdString();
        }
    }
}


// On a server that keeps the company's users, each user's own connection is
// held by the database to the tables of his rights' groups: a user holding
// one right, whichever, reads every module that right opens over his own
// connection, and the database refuses none of it.
TEST(DataTierServedRights, EveryRightReadsWhatItOpensWithoutARefusalOfTheDatabase)
{
    ASSERT_FALSE(TTestServer::Name().isEmpty()) << "server users: the .Server run";
    const QString conf = qEnvironmentVariable("TESSALY_FBSERVER_CONF");
    ASSERT_FALSE(conf.isEmpty()) << "the test server takes in a company's lines (scripts/fbserver.sh)";
    TPayrollSeed seed(QStringLiteral("served.fdb"));
    seed.Contribution(QStringLiteral("PLAIN"), 0);
    for (const QString& code : { kMine, kOther }) {
        TPayrollSeed::TEmployee e;
        e.Code = code;
        seed.Employee(e);
    }
    // Its lines go in while nobody has it open.
    seed.Db->Close();
    seed.Db.reset();
    const QString bossPassword = QStringLiteral("the boss's own");
    const TServerCompany made = MakeServerCompany(seed.DatabaseName(), qEnvironmentVariable("TESSALY_DB_ADMIN_USER"),
        qEnvironmentVariable("TESSALY_DB_ADMIN_PASSWORD"), QStringLiteral("Boss"), bossPassword);
    const QString lines = TTestServer::AddConf(TFBServerUsers::Alias(made.Path), made.ConfLines.toUtf8());
    const std::shared_ptr<void> removeLines(nullptr, [&](void*) { QFile::remove(lines); });
    const auto connect = [&](const QString& code, const QString& password) {
        TDBConnectionParams p = TTestServer::Throwaway(seed.DatabaseName());
        p.UserName = TFBServerUsers::UserName(code);
        p.Password = password;
        p.Role = TFBServerUsers::AdminRole();
        return TFBDatabase::Open(p);
    };
    const IDBConnectionPtr boss = connect(QStringLiteral("Boss"), bossPassword);
    TAppSignIn::SignInOnServer(boss);

    // The grants follow the right's group: one user per group holds them,
    // and each right's session reads over his connection.
    std::map<QString, QString> userOfGroup;
    std::vector<const TAccessRightItem*> rights;
    for (const TAccessRightItem& item : TAccessRightItem_Repository::Instance().Items())
        if (!item.Denial && item.Rights != 0 && item.ID != TAppUsers::MaintainRight())
            rights.push_back(&item);
    {
        auto tx = boss->StartTransaction();
        for (const TAccessRightItem* item : rights) {
            auto [found, made] = userOfGroup.emplace(item->Group, QStringLiteral("G%1").arg(userOfGroup.size() + 1));
            if (made) {
                TFBServerUsers::Create(boss, found->second, QStringLiteral("group's own"), false);
                boss->Execute("INSERT INTO SY_USER (AutoKey, Code, Name, IsActive) VALUES (?, ?, ?, 1)",
                    { TVariant(boss->NextValue("SY_USER")), TVariant(found->second), TVariant(item->Group) });
            }
            boss->Execute("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, ?, 'AC', ?, ?)",
                { TVariant(boss->NextValue("SY_USER_RIGHT")), TVariant(found->second), TVariant(item->ID), TVariant(item->Rights) });
        }
        TDataSnapSession::MarkUsersChanged(boss);
        tx->Commit();
    }
    std::map<QString, IDBConnectionPtr> connections;
    for (const auto& [group, user] : userOfGroup)
        connections[group] = connect(user, QStringLiteral("group's own"));

    constexpr int64_t kNoPermission = 335544352;
    QStringList refused, differ;
    int reads = 0;
    // What the administrator reads of each module, every employee his.
    const IDataSnapBrokerPtr bossBroker = TDataSnapBroker::New(boss, TDataSnapSession::Open(boss, QStringLiteral("Boss")));
    std::map<QString, int> bossRows;
    const auto bossRead = [&](const TServedModule& m) {
        if (const auto found = bossRows.find(m.Key); found != bossRows.end())
            return found->second;
        int rows = -1;
        try {
            rows = ModuleOf(m)->GetRecords(*bossBroker, DataTierAccess_Request())->RecordCount();
        } catch (const std::exception&) {
        }
        return bossRows[m.Key] = rows;
    };
    for (const auto& [group, user] : userOfGroup) {
        // His own session, as his sign-in opens it: his views with it.
        const IDataSnapBrokerPtr broker = TDataSnapBroker::New(connections.at(group), TDataSnapSession::Open(connections.at(group), user));
        for (const TAccessRightItem* item : rights) {
            if (item->Group != group)
                continue;
            for (const TServedModule& m : ServedModules()) {
                const TDSPAccess access = ModuleOf(m)->Access();
                if (!access.ReadRights().contains(item->ID, Qt::CaseInsensitive) && !access.EveryUserReads())
                    continue;
                ++reads;
                try {
                    const int rows = ModuleOf(m)->GetRecords(*broker, DataTierAccess_Request())->RecordCount();
                    if (const int his = bossRead(m); his >= 0 && rows != his)
                        differ << QStringLiteral("%1 - %2: %3, %4 rows, the administrator's %5").arg(item->Group, item->Caption, m.Key).arg(rows).arg(his);
                } catch (const EDBError& e) {
                    if (std::find(e.ErrorCodes().begin(), e.ErrorCodes().end(), kNoPermission) == e.ErrorCodes().end())
                        continue;
                    refused << QStringLiteral("%1 - %2: %3, %4").arg(item->Group, item->Caption, m.Key, e.EngineText().simplified());
                } catch (const std::exception&) {
                }
            }
        }
    }
    EXPECT_GT(reads, 100);
    EXPECT_TRUE(refused.isEmpty()) << refused.size() << " reads refused:\n" << refused.join(u'\n').toStdString();
    // Nobody is restricted here: each reads the rows the administrator does.
    EXPECT_TRUE(differ.isEmpty()) << differ.size() << " reads differ:\n" << differ.join(u'\n').toStdString();
    // A leave clerk reads the employees' names, never their pay, identity
    // numbers or bank accounts, whatever his own connection asks.
    const IDBConnectionPtr& leave = connections.at(LoadResString(rc_Leave));
    const QString view = TDataSnapSession::Open(leave, userOfGroup.at(LoadResString(rc_Leave)))->EmployeeView();
    ASSERT_FALSE(view.isEmpty());
    EXPECT_EQ(leave->Open(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Name IS NOT NULL").arg(view))->Field(0)->AsInteger(), 2);
    EXPECT_EQ(leave->Open(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Wages IS NOT NULL OR NewIC IS NOT NULL OR BankAccNo IS NOT NULL").arg(view))
                  ->Field(0)->AsInteger(), 0);
    EXPECT_THROW(leave->Open(QStringLiteral("SELECT Wages FROM HR_EMP"))->Eof(), EDBError);
    // A payroll clerk reads every employee's pay, the record itself: his
    // work keeps none of its columns from him.
    const auto payroll = TDataSnapSession::Open(connections.at(LoadResString(rc_Payroll)), userOfGroup.at(LoadResString(rc_Payroll)));
    EXPECT_FALSE(payroll->IsRestricted());
    EXPECT_TRUE(payroll->EmployeeView().isEmpty());
    EXPECT_EQ(connections.at(LoadResString(rc_Payroll))->Open(QStringLiteral("SELECT COUNT(*) FROM HR_EMP WHERE Wages > 0"))->Field(0)->AsInteger(), 2);
    for (auto& [group, c] : connections)
        c->Close();
}

} // namespace

namespace {

// What the engine counted of each table of the company that the
// connection touched since it opened: rows read, made, changed, removed.
struct TReachCounts {
    int64_t Read = 0, Made = 0, Changed = 0, Removed = 0;
};

std::map<QString, TReachCounts> ReachCounts(const IDBConnectionPtr& c)
{
    std::map<QString, TReachCounts> counts;
    for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(T.MON$TABLE_NAME), R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS, R.MON$RECORD_INSERTS, "
                                            "R.MON$RECORD_UPDATES, R.MON$RECORD_DELETES FROM MON$TABLE_STATS T "
                                            "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$RECORD_STAT_ID "
                                            "JOIN MON$ATTACHMENTS A ON A.MON$STAT_ID = T.MON$STAT_ID "
                                            "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION AND T.MON$STAT_GROUP = 1"));
         !ds->Eof(); ds->Next()) {
        const QString table = ds->Field(0)->AsString();
        if (table.startsWith(QLatin1String("RDB$")) || table.startsWith(QLatin1String("MON$")) || table.startsWith(QLatin1String("SEC$")))
            continue;
        counts[table] = { ds->Field(1)->AsInt64(), ds->Field(2)->AsInt64(), ds->Field(3)->AsInt64(), ds->Field(4)->AsInt64() };
    }
    return counts;
}

// What the connection touched between two counts, as privileges.
std::map<QString, QString> ReachTouched(const std::map<QString, TReachCounts>& before, const std::map<QString, TReachCounts>& after)
{
    std::map<QString, QString> touched;
    for (const auto& [table, now] : after) {
        const auto was = before.find(table);
        const TReachCounts old = was == before.end() ? TReachCounts() : was->second;
        QString p;
        if (now.Read > old.Read)
            p += u'S';
        if (now.Made > old.Made)
            p += u'I';
        if (now.Changed > old.Changed)
            p += u'U';
        if (now.Removed > old.Removed)
            p += u'D';
        if (!p.isEmpty())
            touched[table] = p;
    }
    return touched;
}

// The reach as the tables it reaches: a schema view stands for the tables
// it reads; holding a table's rows is changing them.
std::map<QString, QString> ReachTables(const IDBConnectionPtr& c, const TDBReach& reach)
{
    std::map<QString, QString> tables;
    const auto add = [&](const QString& table, const QString& privileges) {
        QString& p = tables[table.toUpper()];
        for (QChar x : privileges) {
            if (x == u'L')
                x = u'U';
            if (!p.contains(x))
                p += x;
        }
    };
    for (const auto& [table, t] : reach.Tables()) {
        const QString privileges = t.Privileges + (t.Updates.isEmpty() ? QString() : QStringLiteral("U"));
        add(table, privileges);
        for (IDSPtr ds = c->Open(QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$VIEW_RELATIONS WHERE RDB$VIEW_NAME = ?"), { TVariant(table) }); !ds->Eof();
             ds->Next())
            add(ds->Field(0)->AsString(), privileges);
    }
    return tables;
}

// What the touched tables take beyond the reach, one line a table.
QStringList ReachBeyond(const QString& unit, const std::map<QString, QString>& touched, const std::map<QString, QString>& reached)
{
    QStringList beyond;
    for (const auto& [table, p] : touched) {
        const auto found = reached.find(table);
        QString more;
        for (const QChar x : p)
            if (found == reached.end() || !found->second.contains(x))
                more += x;
        // The runs' work tables are every user's.
        if (!more.isEmpty() && !table.startsWith(QLatin1String("T_")))
            beyond << QStringLiteral("%1: %2 %3").arg(unit, table, more);
    }
    return beyond;
}

// What every signed-in user's program reaches whatever he does (the
// sign-in, his session, the registry rows of his own).
TDBReach ReachOfEveryUser(const IDBConnectionPtr& c)
{
    TDBReach everyone;
    for (const TAppWorkUnit& u : TAppServerWork::Units(c))
        if (u.Needs.empty() && u.Unless.isEmpty() && !u.Name.startsWith(QLatin1String("the work of")))
            everyone.Add(u.Reach);
    return everyone;
}

} // namespace

// Each server module reaches only what it declares: its datasets' tables
// and what its rules say they read and write. Every module's records are
// read, and the first row of each is sent back changed and removed (and,
// where its module takes new rows, again as a new row), by a user holding
// every right, each apply in a transaction that goes back; the database's
// own count of what each touched is held to the module's reach, which a
// served company grants its readers and writers.
TEST_F(DataTierAccess, EachModuleReachesOnlyWhatItDeclares)
{
    const IDataSnapBrokerPtr admin = Admin();
    const TDBReach everyone = ReachOfEveryUser(Seed->Db);
    QStringList beyond;
    int reached = 0;
    for (const TServedModule& m : ServedModules()) {
        const TDSPModulePtr module = ModuleOf(m);
        if (!module->Access().IsDeclared())
            continue;
        TDBReach readers = everyone, writers = everyone;
        for (const TDSPModule::TReachPart& part : module->Reach(Seed->Db))
            (part.Writers ? writers : readers).Add(part.Reach);
        writers.Add(readers);
        // A code's removal counts its uses in every table that holds it,
        // through the program's procedure where the user's grants do not
        // reach them.
        for (const TAppServerGuards::TCodeHolders& h : TAppServerGuards::CodeHolders())
            if (writers.Has(h.Master, u'D'))
                for (const auto& [table, column] : h.Holders)
                    writers.Reads({ table });
        std::vector<TDSPProperty> handed;
        IMemDataSetPtr rows;
        const auto before = ReachCounts(Seed->Db);
        try {
            rows = ModuleOf(m)->GetRecords(*admin, Request(), &handed);
        } catch (const std::exception&) {
        }
        beyond << ReachBeyond(m.Key + QStringLiteral(" reads"), ReachTouched(before, ReachCounts(Seed->Db)), ReachTables(Seed->Db, readers));
        ++reached;
        if (!rows || rows->RecordCount() == 0 || module->ChecksOnly())
            continue;
        rows->First();
        for (const TUpdateKind kind : { TUpdateKind::Update, TUpdateKind::Delete, TUpdateKind::Insert }) {
            const auto was = ReachCounts(Seed->Db);
            {
                const IDBTransactionPtr held = Seed->Db->StartTransaction();
                try {
                    TDSPDeltaPtr change = ChangeOf(*rows, kind == TUpdateKind::Insert ? TUpdateKind::Update : kind, QString(), false, TSaying::AsRead, handed, Run, Open);
                    if (kind == TUpdateKind::Insert) {
                        // The row again as a new one: its values, its key
                        // left to the module's series.
                        TFieldDefs defs;
                        for (const TFieldDef& f : rows->FieldDefs())
                            if (f.DataType != TFieldType::DataSet)
                                defs.push_back(f);
                        change = TDSPDelta::New(QString(), defs);
                        change->Append(TUpdateKind::Insert);
                        for (const TFieldDef& f : defs)
                            if (!QStringList({ "AutoKey", "TransKey", "DocKey", "TransNo", "PRKey" }).contains(f.Name, Qt::CaseInsensitive))
                                change->SetNewValue(f.Name, rows->FieldByName(f.Name)->AsVariant());
                        for (const TDSPProperty& p : handed)
                            if (p.InDelta)
                                change->OptionalParams().Set(p.Name, p.Value);
                        change->OptionalParams().Set(QStringLiteral("PRKey"), TVariant(Run));
                    }
                    ModuleOf(m)->ApplyUpdates(*admin, *change);
                } catch (const std::exception&) {
                }
            }
            beyond << ReachBeyond(m.Key + QStringLiteral(" applies"), ReachTouched(was, ReachCounts(Seed->Db)), ReachTables(Seed->Db, writers));
        }
    }
    EXPECT_GT(reached, 100);
    EXPECT_TRUE(beyond.isEmpty()) << beyond.size() << " tables a module touched beyond its reach:\n" << beyond.join(u'\n').toStdString();
}

// The processors a user may run by key (those only run inside another are
// their caller's), each made anew.
std::vector<QString> GuardedProcessorKeys()
{
    std::vector<QString> keys;
    for (const QString& key : TPackageNames::Names(PackageKind::DataProcessor))
        if (!TDataProcessorRights::IsNested(key) && !TDataProcessorRights::RightOf(key).isEmpty())
            keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The processor of the key as a report of the January run asks it: its
// run, its year and month, the year's dates; a processor that prints a
// screen's rows is handed both employees as a grid would hold them.
IDataProcessorPtr JanuaryProcessor(const QString& key, int64_t run)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
    if (!dp)
        return nullptr;
    TDataProcessorParams& params = dp->GetParams();
    for (int i = 0; i < params.Count(); ++i) {
        const QString name = params.Name(i);
        if (name.compare(QStringLiteral("PRKey"), Qt::CaseInsensitive) == 0)
            params.Set(name, TValueInt64::New(run));
        else if (name.endsWith(QStringLiteral("Year"), Qt::CaseInsensitive))
            params.Set(name, TValueInteger::New(2024));
        else if (name.endsWith(QStringLiteral("Month"), Qt::CaseInsensitive))
            params.Set(name, TValueInteger::New(1));
        else if (name.compare(QStringLiteral("DateFrom"), Qt::CaseInsensitive) == 0)
            params.Set(name, TValueDate::New(TDateTime::EncodeDate(2024, 1, 1)));
        else if (name.compare(QStringLiteral("DateTo"), Qt::CaseInsensitive) == 0)
            params.Set(name, TValueDate::New(TDateTime::EncodeDate(2024, 12, 31)));
        else if (name.compare(QStringLiteral("MainDataItem"), Qt::CaseInsensitive) == 0) {
            const IMemDataSetPtr grid = TMemDataSet::New(QStringLiteral("Grid"));
            for (const char* field : { "Employee", "Code", "Name", "Project", "Job", "Task" })
                grid->AddField(NewFieldDef(QLatin1String(field), TFieldType::String, 30));
            for (const QString& code : { kMine, kOther }) {
                grid->Append();
                for (const char* field : { "Employee", "Code", "Name" })
                    grid->SetValue(QLatin1String(field), TVariant(code));
                for (const char* field : { "Project", "Job", "Task" })
                    grid->SetValue(QLatin1String(field), TVariant(QStringLiteral("----")));
                grid->Post();
            }
            grid->Params().Set(QStringLiteral("Year"), TVariant(2024));
            params.Set(name, TValueDataSet::New(grid));
        }
    }
    return dp;
}

// Runs the processor as the session's user would, on his connection, with
// his rights but those named kept from him; what it refused is no matter
// here.
void RunAs(const IDataProcessorPtr& dp, const IDataSnapBrokerPtr& broker, const QStringList& without = {})
{
    try {
        const TDataSnapSessionPtr session = broker->GetSession();
        dp->Execute(TDataProcessorBroker::New(DataSnapReportConnection(*broker), session->EmployeeView(), [session, without](const QString& right) {
            return !without.contains(right, Qt::CaseInsensitive) && TAccessRight(session).HasRight(right);
        }));
    } catch (const std::exception&) {
    }
}

// What the processor declares it reaches for a user who holds every right.
TDBReach ReachOfEveryPart(const IDataProcessor& dp)
{
    TDBReach reach = dp.Reach();
    for (const IDataProcessor::TReachFor& part : dp.ReachFor())
        reach.Add(part.Reach);
    return reach;
}

// Each data processor reaches only what it declares (IDataProcessor::Reach,
// those it runs inside it included): every processor of the program's is
// run by key for the January run, its year and month, by a user holding
// every right, and the database's count of what it touched is held to it;
// one that reaches more for the holders of other rights too
// (IDataProcessor::ReachFor) is run again without those, and held to the
// rest.
TEST_F(DataTierAccess, EachDataProcessorReachesOnlyWhatItDeclares)
{
    const IDataSnapBrokerPtr admin = Admin();
    const TDBReach everyone = ReachOfEveryUser(Seed->Db);
    QStringList beyond;
    int ran = 0, parted = 0;
    for (const QString& key : GuardedProcessorKeys()) {
        const IDataProcessorPtr dp = JanuaryProcessor(key, Run);
        if (!dp)
            continue;
        TDBReach reach = everyone;
        reach.Add(ReachOfEveryPart(*dp));
        auto before = ReachCounts(Seed->Db);
        RunAs(dp, admin);
        ++ran;
        beyond << ReachBeyond(key, ReachTouched(before, ReachCounts(Seed->Db)), ReachTables(Seed->Db, reach));
        QStringList partsRights;
        for (const IDataProcessor::TReachFor& part : dp->ReachFor())
            partsRights << part.AnyOf;
        if (partsRights.isEmpty())
            continue;
        ++parted;
        TDBReach without = everyone;
        without.Add(dp->Reach());
        before = ReachCounts(Seed->Db);
        RunAs(JanuaryProcessor(key, Run), admin, partsRights);
        beyond << ReachBeyond(key + QStringLiteral(" without ") + partsRights.join(u','), ReachTouched(before, ReachCounts(Seed->Db)),
            ReachTables(Seed->Db, without));
    }
    EXPECT_GT(ran, 100);
    EXPECT_GT(parted, 0);
    EXPECT_TRUE(beyond.isEmpty()) << beyond.size() << " tables a processor touched beyond its reach:\n" << beyond.join(u'\n').toStdString();
}

namespace {

// Every row of a published dataset as text, its details' rows under it,
// whatever master row it follows.
void PublishedText(IMemDataSet& rows, QStringList& out)
{
    rows.SetMasterLink(nullptr, QString(), QString());
    rows.ClearFilter();
    QStringList names;
    for (const TFieldDef& d : rows.FieldDefs())
        names << d.Name;
    out << names.join(u'|');
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QStringList values;
        for (int i = 0; i < rows.FieldCount(); ++i) {
            const TFieldDef& def = rows.FieldDefs()[size_t(i)];
            if (def.DataType == TFieldType::DataSet) {
                if (const IMemDataSetPtr detail = rows.Detail(def.Name))
                    PublishedText(*detail, out);
            } else {
                values << rows.Field(i)->AsString();
            }
        }
        out << values.join(u'|');
    }
}

// What the processor read, as text: its items but the parameters it was
// asked with (a user whose view of the record keeps columns from him has
// his employees named in them).
std::map<QString, QStringList> Published(const IDataProcessorPtr& dp)
{
    std::map<QString, QStringList> items;
    for (const QString& name : dp->GetDataItems().Names())
        if (name.compare(QStringLiteral("Parameter"), Qt::CaseInsensitive) != 0)
            PublishedText(*dp->GetDataItems().Find(name), items[name]);
    return items;
}

} // namespace

// A processor that reads a column its reach does not name reads it empty on
// a served company, for a user holding only its right: a payslip without the
// wages. Each processor is run plainly and again through views of the
// tables that keep columns from some readers, every such column its reach
// (and every user's) does not name read empty, and publishes the same.
TEST_F(DataTierAccess, EachDataProcessorPublishesTheSameThroughViewsOfWhatItReaches)
{
    const IDataSnapBrokerPtr admin = Admin();
    const TDBReach everyone = ReachOfEveryUser(Seed->Db);
    const std::map<QString, QStringList> withheld = TAppServerWork::Withheld(TAppServerWork::Units(Seed->Db));
    ASSERT_TRUE(withheld.count(QStringLiteral("HR_EMP")));
    QStringList differ;
    int masked = 0;
    for (const QString& key : GuardedProcessorKeys()) {
        const IDataProcessorPtr plain = JanuaryProcessor(key, Run);
        if (!plain)
            continue;
        TDBReach reach = everyone;
        reach.Add(ReachOfEveryPart(*plain));
        TSQLRelationMap views;
        {
            const IDBTransactionPtr tx = Seed->Db->StartTransaction();
            for (const auto& [table, columns] : withheld) {
                const TDBReach::TTable* reached = reach.Find(table);
                if (!reached)
                    continue;
                QStringList kept;
                for (const QString& column : columns)
                    if (!reached->Columns.contains(column, Qt::CaseInsensitive))
                        kept << column;
                if (!kept.isEmpty())
                    views.Add(table, TEmployeeViews::Make(Seed->Db, table, kept, QStringLiteral("ADMIN")));
            }
            tx->Commit();
        }
        if (views.IsEmpty())
            continue;
        ++masked;
        auto session = std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true);
        session->SetViews(views, true);
        const IDataProcessorPtr through = JanuaryProcessor(key, Run);
        RunAs(plain, admin);
        RunAs(through, TDataSnapBroker::New(Seed->Db, session));
        const auto was = Published(plain), now = Published(through);
        for (const auto& [name, rows] : was) {
            const auto found = now.find(name);
            if (found == now.end())
                differ << QStringLiteral("%1: %2 not published").arg(key, name);
            else if (found->second != rows)
                differ << QStringLiteral("%1: %2 differs:\n  %3\n  %4").arg(key, name, rows.join(QStringLiteral("\n  ")), found->second.join(QStringLiteral("\n  ")));
        }
    }
    EXPECT_GT(masked, 50);
    EXPECT_TRUE(differ.isEmpty()) << differ.size() << " items differ through the views:\n" << differ.join(u'\n').toStdString();
}
