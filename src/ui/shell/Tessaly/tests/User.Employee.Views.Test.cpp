// Users restricted to some employees, over a seeded company and the real
// packages: two clerks with different restrictions and an administrator who
// may see everybody. Each sees exactly his employees in the employee
// records, the employee lookups, the pay-item lists and two reports; a run he
// starts pays exactly his employees and refuses anybody else; lifting a
// restriction shows everybody again at the next sign-in. Every reading path
// of the screens that show employees' rows (lookups, browse lists, a grid's
// employee columns, pay sheets, loans, leave, attendance, the dashboards,
// the employee screen's name check, the cloud screen's claims and
// attendance) and every data processor show each user his employees only.

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>

#include "App.UserEmployeeRestriction.h"
#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "BO.Question.h"
#include "Cloud.Pending.Claim.Preview.fm.h"
#include "Cloud.Page.h"
#include "Cloud.PendingClaim.fm.h"
#include "Cloud.TimeAttendance.fm.h"
#include "DataSnap.Connections.h"
#include "DP.Catalog.h"
#include "Errors.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Client.h"
#include "DataSnap.OPF.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Host.Names.h"
#include "Leave.Dashboard.DB.h"
#include "Leave.Years.h"
#include "Lookup.TableField.h"
#include "Lookup.Testing.h"
#include "Offscreen.Kit.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Dashboard.DB.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.Setup.h"
#include "Report.Access.h"
#include "Report.Window.h"
#include "SQL.Clauses.h"
#include "SQL.Intf.h"
#include "TA.Cloud.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

TDateTime ViewsDay(int month, int day)
{
    return TDateTime::EncodeDate(2024, month, std::min(day, QDate(2024, month, 1).daysInMonth()));
}

// A user and what he may see: every employee of his, and the active ones a
// run of all employees pays.
struct TViewsUser {
    const char* Code;
    QString Employees;
    QString Active;
};
const TViewsUser kKLClerk { "KLCLERK", "E001 E002 E005", "E001 E002" };
const TViewsUser kPGClerk { "PGCLERK", "E003 E004", "E003 E004" };
const TViewsUser kAdmin { "ADMIN", "E001 E002 E003 E004 E005", "E001 E002 E003 E004" };

class UserEmployeeViews : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        TOffscreenKit::App();
        Seed = std::make_unique<TPayrollSeed>();
        TPayrollSeed& s = *Seed;
        s.Contribution(QStringLiteral("PLAIN"), 0);
        s.StatutoryAllowanceTypes();
        s.Frequency(QStringLiteral("MONTHLY"), { {} });
        s.Allowance(QStringLiteral("MEAL"), 1, 0);
        for (const char* code : { "KL", "PG" })
            s.Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)",
                { s.Db->NextValue("HR_BRANCH"), code, code });
        for (const char* code : { "E001", "E002", "E003", "E004", "E005" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            e.Active = e.Code != "E005";
            s.Employee(e);
            s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(200), 1 | 2 | 4 | 128);
            s.PendingAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(50), ViewsDay(2, 10), 0);
        }
        s.Db->Execute("UPDATE HR_EMP SET Branch = CASE WHEN Code IN ('E003', 'E004') THEN 'PG' ELSE 'KL' END");
        // Everybody holds every right: only the restriction tells them apart.
        size_t count = 0;
        const TPayrollAccessRightDef* rights = PayrollAccessRightDefs(count);
        for (const char* user : { kKLClerk.Code, kPGClerk.Code, kAdmin.Code, "TEMP" }) {
            s.Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name) VALUES (?, ?, ?)", { s.Db->NextValue("SY_USER"), user, user });
            for (size_t i = 0; i < count; ++i)
                s.Db->Execute("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, ?, 'AC', ?, 255)",
                    { s.Db->NextValue("SY_USER_RIGHT"), user, QString::fromUtf16(rights[i].ID) });
        }
        TUserEmployeeRestriction::Set(s.Db, QLatin1String(kKLClerk.Code), std::make_shared<TSQLEqualsPredicate>("Branch", TValueString::New("KL")));
        TUserEmployeeRestriction::Set(s.Db, QLatin1String(kPGClerk.Code),
            std::make_shared<TSQLINPredicate>(QStringLiteral("Code"), QStringList { "E003", "E004" }));
    }
    static void TearDownTestSuite() { Seed.reset(); }

    // A user signed in on a connection of his own, as on his own computer.
    static IDataSnapBrokerPtr SignIn(const QString& user)
    {
        const IDBConnectionPtr c = Seed->Connect();
        return TDataSnapBroker::New(c, TDataSnapSession::Open(c, user));
    }
    static QString Sorted(QStringList codes)
    {
        codes.removeDuplicates();
        codes.sort();
        return codes.join(u' ');
    }
    static QString Column(const IMemDataSetPtr& rows, const QString& field)
    {
        QStringList codes;
        for (rows->First(); !rows->Eof(); rows->Next())
            codes << rows->FieldByName(field)->AsString().trimmed();
        return Sorted(codes);
    }
    static QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList codes;
        for (auto r = Seed->Db->Open(sql, params); !r->Eof(); r->Next())
            codes << r->Field(0)->AsString().trimmed();
        return Sorted(codes);
    }

    // What the user sees of employees: the employee records, two employee
    // lookups, the pending allowances, the pending listing and the employee
    // master listing.
    struct TSeen {
        QString Records, Lookup, ActiveLookup, Pending, Listing, MasterListing;
    };
    static TSeen Seen(const IDataSnapBrokerPtr& broker)
    {
        TSeen seen;
        const IBOPFPtr records = TDataSnapOPFFactory::New(TPersistenceClass::Multi, broker, "HR.Employee.OPF");
        records->Open();
        seen.Records = Column(records->Records(), "Code");
        seen.Lookup = Sorted(LookupKeysOf(TLookupFactory::NewLP("Employee.LP"), broker));
        seen.ActiveLookup = Sorted(LookupKeysOf(TLookupFactory::NewLP("Employee.Active.LP"), broker));
        const IBOPFPtr pending = TDataSnapOPFFactory::New(TPersistenceClass::Multi, broker, "Payroll.Trans.Allowance.Pending.OPF");
        pending->Open(TDBParams().Set("DateFrom", ViewsDay(1, 1)).Set("DateTo", ViewsDay(12, 31)));
        seen.Pending = Column(pending->Records(), "Employee");
        const IDataProcessorPtr listing = TDataProcessorFactoryCatalog::New("PendingPayrollListing.DP");
        listing->Execute(DataProcessorBrokerOf(*broker));
        seen.Listing = Column(listing->GetDataItems().Get("Main"), "Employee");
        const IDataProcessorPtr master = TDataProcessorFactoryCatalog::New("HR.Employee.DP");
        master->Execute(DataProcessorBrokerOf(*broker));
        seen.MasterListing = Column(master->GetDataItems().Get("Main"), "Code");
        return seen;
    }
    static void ExpectSees(const IDataSnapBrokerPtr& broker, const QString& employees, const QString& active, const char* who)
    {
        const TSeen seen = Seen(broker);
        EXPECT_EQ(seen.Records, employees) << who;
        EXPECT_EQ(seen.Lookup, employees) << who;
        EXPECT_EQ(seen.ActiveLookup, active) << who;
        EXPECT_EQ(seen.Pending, employees) << who;
        EXPECT_EQ(seen.Listing, employees) << who;
        EXPECT_EQ(seen.MasterListing, employees) << who;
    }

    // A run request of the month end as the pay-run screen saves it; its
    // run's key.
    static int64_t Run(const IDataSnapBrokerPtr& broker, int month, const QStringList& employees = {})
    {
        auto b = TBOBinding::New(TPersistenceClass::Multi, broker, QStringLiteral("Payroll.Processor.OPF"));
        auto r = IntfCast<IBO_PayrollProcessor>(b->Append());
        r->SetPayrollYear(2024);
        r->SetPayrollMonth(month);
        r->SetFreqCode(QStringLiteral("MONTHLY"));
        r->SetFreqSeq(1);
        r->SetFreqCalcDateFrom(ViewsDay(month, 1));
        r->SetFreqCalcDateTo(ViewsDay(month, 31));
        r->SetFreqProcessDate(ViewsDay(month, 31));
        r->SetFreqDayFrom(1);
        r->SetFreqDayTo(QDate(2024, month, 1).daysInMonth());
        r->SetFreqIsMonthEnd(true);
        r->SetEmployeeList(employees);
        r->SetDescription1(QStringLiteral("Month %1").arg(month));
        b->Save();
        return r->GetPRKey();
    }
    static QString Refusal(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const EUserError& e) {
            return e.Message();
        }
        return QStringLiteral("(accepted)");
    }
    static QString Paid(int64_t run) { return Rows("SELECT Employee FROM PT_INFO WHERE PRKey = ?", { run }); }

    static inline std::unique_ptr<TPayrollSeed> Seed;
};

TEST_F(UserEmployeeViews, EachUserSeesExactlyHisEmployees)
{
    for (const TViewsUser& u : { kKLClerk, kPGClerk, kAdmin }) {
        const IDataSnapBrokerPtr broker = SignIn(QLatin1String(u.Code));
        EXPECT_EQ(broker->GetSession()->IsRestricted(), u.Code != kAdmin.Code) << u.Code;
        ExpectSees(broker, u.Employees, u.Active, u.Code);
    }
    // One employee of another clerk's, asked for by his code, is not there.
    const IDataSnapBrokerPtr kl = SignIn(QLatin1String(kKLClerk.Code));
    const IBOPFPtr other = TDataSnapOPFFactory::New(TPersistenceClass::Single, kl, "HR.Employee.OPF");
    other->Open(TDBParams().Set("Code", "E003"));
    EXPECT_EQ(other->Records()->RecordCount(), 0);
    other->Open(TDBParams().Set("Code", "E002"));
    EXPECT_EQ(other->Records()->RecordCount(), 1);
    // A report asked for employees of his and another's keeps his; one asked
    // for another's only is refused naming them.
    const auto listing = [&](const QStringList& codes) {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("PendingPayrollListing.DP");
        const auto list = TValueList::New();
        for (const QString& c : codes)
            list->Add(TValueString::New(c));
        dp->GetParams().Set("Employee", list);
        dp->Execute(DataProcessorBrokerOf(*kl));
        return Column(dp->GetDataItems().Get("Main"), "Employee");
    };
    EXPECT_EQ(listing({ "E002", "E003" }), "E002");
    EXPECT_TRUE(Refusal([&] { listing({ "E003" }); }).contains("E003"));
}

// The clerks' runs of March and April, and the administrator's of May: each
// pays the active employees he may see, the processed pay items of a run
// show each user his own, and an employee outside a clerk's view (or no
// employee at all) is refused before anything is written.
TEST_F(UserEmployeeViews, ARunPaysExactlyTheEmployeesOfItsUser)
{
    const IDataSnapBrokerPtr kl = SignIn(QLatin1String(kKLClerk.Code));
    const IDataSnapBrokerPtr pg = SignIn(QLatin1String(kPGClerk.Code));
    const IDataSnapBrokerPtr admin = SignIn(QLatin1String(kAdmin.Code));

    const QString runs = Rows("SELECT PRKey FROM PT_PROCESS");
    for (const auto& [broker, employees] : std::vector<std::pair<IDataSnapBrokerPtr, QStringList>> {
             { kl, { "E001", "E003" } }, { pg, { "E002" } }, { pg, { "NOSUCH" } } }) {
        const QString refusal = Refusal([&] { Run(broker, 3, employees); });
        EXPECT_TRUE(refusal.contains(QStringLiteral("[%1] is not one of the employees you may pay").arg(employees.last()))) << refusal.toStdString();
    }
    EXPECT_EQ(Rows("SELECT PRKey FROM PT_PROCESS"), runs);

    const int64_t march = Run(kl, 3);
    EXPECT_EQ(Paid(march), kKLClerk.Active);
    const int64_t april = Run(pg, 4, { "E004" });
    EXPECT_EQ(Paid(april), "E004");
    EXPECT_EQ(Paid(Run(pg, 4, { "E003" })), "E003"); // another run of April
    const int64_t may = Run(admin, 5);
    EXPECT_EQ(Paid(may), kAdmin.Active);

    // The fixed allowances the administrator's run paid, as each user lists them.
    for (const auto& [broker, employees] : std::vector<std::pair<IDataSnapBrokerPtr, QString>> {
             { kl, "E001 E002" }, { pg, kPGClerk.Active }, { admin, kAdmin.Active } }) {
        const IBOPFPtr paid = TDataSnapOPFFactory::New(TPersistenceClass::Multi, broker, "Payroll.Trans.Allowance.OPF");
        paid->Open(TDBParams().Set("PRKey", may));
        EXPECT_EQ(Column(paid->Records(), "Employee"), employees) << broker->GetSession()->User().toStdString();
    }
}

// A clerk restricted to the inactive employee alone has nobody to pay; once
// his restriction is lifted he sees everybody at his next sign-in.
TEST_F(UserEmployeeViews, ClearingARestrictionShowsEveryEmployeeAgain)
{
    TUserEmployeeRestriction::Set(Seed->Db, "temp", std::make_shared<TSQLEqualsPredicate>("Code", TValueString::New("E005")));
    {
        const IDataSnapBrokerPtr temp = SignIn("TEMP");
        ExpectSees(temp, "E005", "", "TEMP");
        EXPECT_TRUE(Refusal([&] { Run(temp, 6); }).contains("None of the employees you may pay is active"));
        TDataSnapConnections::Of(*temp)->Close();
    }
    TUserEmployeeRestriction::Clear(Seed->Db, "temp");
    EXPECT_EQ(Rows("SELECT ViewName FROM SY_VIEW WHERE Code = 'TEMP'"), "");
    const IDataSnapBrokerPtr temp = SignIn("TEMP");
    EXPECT_FALSE(temp->GetSession()->IsRestricted());
    ExpectSees(temp, kAdmin.Employees, kAdmin.Active, "TEMP");
}

// The payslips of the administrator's run, batch-exported by a clerk: the
// export reads on a connection of its own, and still through his view, so
// the folder holds his employees' files only.
TEST_F(UserEmployeeViews, ABatchExportWritesTheFilesOfTheUsersEmployeesOnly)
{
    const int64_t run = Run(SignIn(QLatin1String(kAdmin.Code)), 8);
    ASSERT_EQ(Paid(run), kAdmin.Active);
    const IDataSnapBrokerPtr kl = SignIn(QLatin1String(kKLClerk.Code));
    auto opening = TCatalog_Values::New();
    opening->Add(QStringLiteral("PRKey"), TValueInt64::New(run));
    TReportWindow window(TSetup_Payroll::NewReport_Payroll_PaySlip(), opening);
    window.Run(DataProcessorBrokerOf(*kl), TAccessRight(kl->GetSession()));
    QTemporaryDir folder;
    const TReportBatchResult result = window.BatchExport(folder.path());
    ASSERT_TRUE(result.Ok()) << result.Error.toStdString();
    QStringList owners;
    for (const QString& file : QDir(folder.path()).entryList(QDir::Files))
        owners << file.section(u' ', 0, 0);
    EXPECT_EQ(Sorted(owners), kKLClerk.Active);
}

// What the screens read of employees on a user's behalf: the leave
// navigator's employees, the Open Leave page's days and years, and the names
// the cloud's pending-claim preview shows. A clerk finds only his employees
// (E001 and E002 are KL's, E003 and E004 PG's; E005 is inactive).
TEST_F(UserEmployeeViews, TheScreensReadOnlyTheUsersEmployees)
{
    const struct {
        const char* Employee;
        int Year;
        const char* Days;
    } applied[] = { { "E001", 2024, "1.5" }, { "E002", 2024, "2" }, { "E003", 2024, "3" }, { "E004", 2023, "1" } };
    for (const auto& a : applied)
        Seed->Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, RowVer) VALUES (?, ?, ?, ?, 'AL', ?, 0)",
            { Seed->Db->NextValue("LV_APP"), a.Employee, TDateTime::EncodeDate(a.Year, 5, 2), TDateTime::EncodeDate(a.Year, 5, 1),
                TBcd::Parse(QString::fromLatin1(a.Days)) });
    // Worked by hand from the rows above: the 2024 days and the other
    // years each user may see.
    const struct {
        TViewsUser User;
        const char* Days2024;
        QList<int> OtherYears;
    } expected[] = { { kKLClerk, "3.5", {} }, { kPGClerk, "3", { 2023 } }, { kAdmin, "6.5", { 2023 } } };
    for (const auto& e : expected) {
        const IDataSnapBrokerPtr broker = SignIn(QLatin1String(e.User.Code));
        QStringList navigator;
        for (IDSPtr rows = DataSnapReadConnection(*broker)->Open(LeaveNavigatorSelect(2024)); !rows->Eof(); rows->Next())
            navigator << rows->FieldByName("Code")->AsString().trimmed();
        EXPECT_EQ(Sorted(navigator), e.User.Active) << e.User.Code;
        EXPECT_EQ(LeaveDaysOfYear(*broker, 2024).ToString(true), QLatin1String(e.Days2024)) << e.User.Code;
        EXPECT_EQ(LeaveOtherYears(*broker, 2024), e.OtherYears) << e.User.Code;

        // A claim of every employee: only his show their names.
        TClaimTrans claims;
        for (const char* code : { "E001", "E002", "E003", "E004", "E005" }) {
            TClaimTran c;
            c.AutoKey = claims.size() + 1;
            c.Employee = QLatin1String(code);
            c.PostDate = ViewsDay(3, 1);
            claims.push_back(c);
        }
        TfmCloudPendingClaimPreview preview(nullptr, broker);
        preview.Load(claims);
        QStringList named;
        for (int row = 0; row < preview.Model()->RowCount(); ++row)
            if (!preview.Model()->Value(row, QStringLiteral("Name")).AsString().isEmpty())
                named << preview.Model()->Value(row, QStringLiteral("Employee")).AsString();
        EXPECT_EQ(Sorted(named), e.User.Employees) << e.User.Code;
    }
    Seed->Db->Execute("DELETE FROM LV_APP WHERE Code IN ('E001', 'E002', 'E003', 'E004')");
}

// ---- Every reading path of the screens that show employees' rows ----------

// The suite's company with a row of every kind for each employee: the
// administrator's month end of October (paying the active four), an annual
// leave on 7 October and twelve days of entitlement, an attendance summary
// and clock pair of that day, a loan, a medical claim the run paid each of
// the four; everybody a traveller.
class UserEmployeePaths : public UserEmployeeViews {
public:
    using UserEmployeeViews::Column;
    using UserEmployeeViews::Sorted;

    static void SetUpTestSuite()
    {
        UserEmployeeViews::SetUpTestSuite();
        TPayrollSeed& s = *Seed;
        s.Db->Execute("UPDATE HR_EMP SET IsTraveller = 1");
        for (const char* e : { "E001", "E002", "E003", "E004", "E005" }) {
            const QString code = QString::fromLatin1(e);
            s.Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute) VALUES (?, ?, ?, ?, 'AL', 1, 0)",
                { s.Db->NextValue("LV_APP"), code, ViewsDay(10, 7), ViewsDay(10, 7) });
            s.Db->Execute("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (?, 2024, ?, 'AL', 0, 12, 1)",
                { s.Db->NextValue("LV_ENTITLE"), code });
            s.AttendanceSummary(code, ViewsDay(10, 7), 1);
            s.Db->Execute("INSERT INTO TA_LOG_PAIR (AutoKey, CalKey, TransDate, Employee) VALUES (?, 0, ?, ?)",
                { s.Db->NextValue("TA_LOG_PAIR"), ViewsDay(10, 7), code });
            s.Loan(code, Currency::FromUnits(1000), {});
        }
        October = Run(SignIn(QLatin1String(kAdmin.Code)), 10);
        s.Db->Execute("UPDATE HR_EMP SET Project = 'PX'");
        for (const QString& e : kAdmin.Active.split(u' '))
            s.Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, ContribAttr) "
                          "VALUES (?, ?, ?, 'CL', 'MED', ?, '----', '----', '----', 80, 0)",
                { s.Db->NextValue("PT_TRANS"), October, s.Db->NextValue("PT_TRANS"), e });
    }

    // The claims page of the user's cloud screen, given a medical claim of
    // November from each employee; what seen finds on it.
    static QString OnCloudClaims(const IDataSnapBrokerPtr& broker, const std::function<QStringList(TfmCloudPendingClaim&)>& seen)
    {
        TfmCloudPendingClaim page(nullptr, broker);
        TClaimTrans claims;
        for (const char* code : { "E001", "E002", "E003", "E004", "E005" }) {
            TClaimTran c;
            c.AutoKey = int64_t(claims.size() + 1);
            c.Employee = QLatin1String(code);
            c.PICode = QStringLiteral("MED");
            c.PostDate = ViewsDay(11, 5);
            c.Amount = Currency::FromUnits(30);
            claims.push_back(c);
        }
        page.Filter()->DateBox()->setChecked(false);
        page.Load(claims);
        return Sorted(seen(page));
    }
    // The employees of the claims page's summaries that show something.
    static QString OnCloudSummaries(const IDataSnapBrokerPtr& broker, bool (*shows)(const TEmpClaim&))
    {
        return OnCloudClaims(broker, [&](TfmCloudPendingClaim& page) {
            QStringList employees;
            for (const auto& summary : page.Summaries())
                if (shows(summary->EmpClaim()))
                    employees << summary->EmpClaim().Employee;
            return employees;
        });
    }

    // The Log tab of the user's cloud attendance page over the stored pairs
    // of 7 October and, when synchronised, a pair of 5 November from each
    // employee the last synchronisation brought: the employees it lists, or
    // those of them it names.
    static QString OnAttendanceLog(const IDataSnapBrokerPtr& broker, bool synchronised, bool named)
    {
        TfmTimeAttendance page(nullptr, broker);
        TTALog_Processor processor(nullptr, ViewsDay(11, 1), false);
        processor.CreateResultDatasets();
        TTimeAttendanceReview::TDataSets sets = processor.GetDatasets();
        sets[4] = TMemDataSet::New(QStringLiteral("Log"));
        for (const char* code : { "E001", "E002", "E003", "E004", "E005" }) {
            if (!synchronised)
                break;
            sets[0]->Append();
            sets[0]->SetValue(QStringLiteral("Employee"), QString::fromLatin1(code));
            sets[0]->SetValue(QStringLiteral("TransDate"), ViewsDay(11, 5));
            sets[0]->SetValue(QStringLiteral("CalKey"), int64_t(0));
            sets[0]->SetValue(QStringLiteral("Status"), 1);
            sets[0]->Post();
        }
        page.Load(sets, { ViewsDay(11, 1), ViewsDay(11, 5) });
        page.Filter()->DateBox()->setChecked(false);
        page.btnApplyClick();
        QStringList listed;
        const auto* rows = page.LogMaster()->Model();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (!named || !rows->Value(row, QStringLiteral("Name")).AsString().isEmpty())
                listed << rows->Value(row, QStringLiteral("Employee")).AsString();
        listed.removeDuplicates();
        return Sorted(listed);
    }

    // The employees a binding's records name in the field.
    static QString Listed(const IDataSnapBrokerPtr& broker, const char* binding, const TDBParams& params, const char* field)
    {
        const IBOPFPtr pf = TDataSnapOPFFactory::New(TPersistenceClass::Multi, broker, QLatin1String(binding));
        pf->Open(params);
        return Column(pf->Records(), QLatin1String(field));
    }

    static inline int64_t October = 0;
};

struct TReadPath {
    const char* Name;
    QString (*Seen)(const IDataSnapBrokerPtr& broker);
    bool ActiveOnly; // the path shows active employees only (those the October run paid)
};

void PrintTo(const TReadPath& p, std::ostream* os)
{
    *os << p.Name;
}

class UserEmployeeReadPaths : public UserEmployeePaths, public ::testing::WithParamInterface<TReadPath> {};

// Each user sees exactly his employees of those the path shows.
TEST_P(UserEmployeeReadPaths, EachUserSeesHisEmployeesOnly)
{
    const TReadPath& p = GetParam();
    for (const TViewsUser& u : { kKLClerk, kPGClerk, kAdmin }) {
        QStringList expected = (p.ActiveOnly ? u.Active : u.Employees).split(u' ', Qt::SkipEmptyParts);
        EXPECT_EQ(p.Seen(SignIn(QLatin1String(u.Code))), expected.join(u' ')) << u.Code;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, UserEmployeeReadPaths,
    ::testing::Values(
        TReadPath { "the employee lookup", [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Sorted(LookupKeysOf(TLookupFactory::NewLP("Employee.LP"), b)); }, false },
        TReadPath { "the active employee lookup",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Sorted(LookupKeysOf(TLookupFactory::NewLP("Employee.Active.LP"), b)); }, true },
        TReadPath { "the traveller lookup",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Sorted(LookupKeysOf(TLookupFactory::NewLP("Employee.Traveller.LP"), b)); }, true },
        TReadPath { "the employee browse list", [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Listed(b, "HR.Employee.OPF", {}, "Code"); }, false },
        TReadPath { "the pending allowances",
            [](const IDataSnapBrokerPtr& b) {
                return UserEmployeePaths::Listed(b, "Payroll.Trans.Allowance.Pending.OPF", TDBParams().Set("DateFrom", ViewsDay(1, 1)).Set("DateTo", ViewsDay(12, 31)), "Employee");
            },
            false },
        TReadPath { "the run's processed allowances",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Listed(b, "Payroll.Trans.Allowance.OPF", TDBParams().Set("PRKey", UserEmployeePaths::October), "Employee"); }, true },
        TReadPath { "the pay screen's employees of the run",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Listed(b, "Payroll.Process.Employee.OPF", TDBParams().Set("PRKey", UserEmployeePaths::October), "Code"); },
            true },
        TReadPath { "the opening balances' employees",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Listed(b, "Payroll.Trans.Opening.Employee.OPF", TDBParams().Set("PayYear", 2024), "Code"); }, false },
        TReadPath { "the run's employees", [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Listed(b, "Payroll.Info.OPF", TDBParams().Set("PRKey", UserEmployeePaths::October), "Employee"); },
            true },
        // A sheet is served for any code asked; what it holds is his.
        TReadPath { "the pay sheets' lines and net pay",
            [](const IDataSnapBrokerPtr& b) {
                QStringList shown;
                for (const char* e : { "E001", "E002", "E003", "E004", "E005" }) {
                    const auto sheet = TDataSnapClientFactory::New(QStringLiteral("Payroll.PaySheet.2016.DSC"));
                    sheet->SetBroker(b);
                    sheet->Open(TDBParams().Set("PRKey", UserEmployeePaths::October).Set("Code", QString::fromLatin1(e)));
                    const auto main = sheet->GetMainDataSet();
                    const bool paid = !main->Eof() && !main->FieldByName(QStringLiteral("NP"))->IsNull()
                        && main->FieldByName(QStringLiteral("NP"))->AsCurrency() != Currency();
                    if (paid || sheet->GetDataSet(QStringLiteral("D_Wages"))->RecordCount() > 0)
                        shown << QString::fromLatin1(e);
                }
                return UserEmployeePaths::Sorted(shown);
            },
            true },
        TReadPath { "the loans", [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Listed(b, "HR.Loan.OPF", {}, "Code"); }, false },
        TReadPath { "the leave applications",
            [](const IDataSnapBrokerPtr& b) {
                return UserEmployeePaths::Listed(b, "LV.LeaveApp.Batch.OPF", TDBParams().Set("DateFrom", ViewsDay(10, 1)).Set("DateTo", ViewsDay(10, 31)), "Code");
            },
            false },
        TReadPath { "the leave entitlements", [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Listed(b, "LV.Entitle.OPF", TDBParams().Set("Year", 2024), "Code"); },
            true },
        TReadPath { "the attendance summaries", [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Listed(b, "TA.WorkSummary.OPF", {}, "Employee"); }, false },
        TReadPath { "the clock pairs", [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::Listed(b, "TA.WorkTrans.OPF", {}, "Employee"); }, false },
        TReadPath { "the employee name column of a grid",
            [](const IDataSnapBrokerPtr& b) {
                auto rows = TMemDataSet::New(QStringLiteral("Lines"));
                rows->AddField({ QStringLiteral("Employee"), TFieldType::String, 10 });
                for (const char* e : { "E001", "E002", "E003", "E004", "E005" }) {
                    rows->Append();
                    rows->SetValue(QStringLiteral("Employee"), TVariant(QString::fromLatin1(e)));
                    rows->Post();
                }
                TDataSetGridModel model(rows);
                model.SetColumns(TDataSetGridModel::ColumnsOf(*rows));
                TGridView view;
                view.SetModel(&model);
                std::make_shared<TCreateColumns_TableField>(QStringLiteral("HR_EMP"), QStringLiteral("Employee"), QStringLiteral("Code"), QStringList(), b)
                    ->New(QStringLiteral("Employee"))
                    ->Apply(view);
                QStringList named;
                for (int r = 0; r < model.RowCount(); ++r)
                    if (!model.DisplayText(r, model.ColumnOf(QStringLiteral("Employee.Name"))).isEmpty())
                        named << model.DisplayText(r, model.ColumnOf(QStringLiteral("Employee")));
                return UserEmployeePaths::Sorted(named);
            },
            false },
        // The employee screen asks before a new employee takes the name of
        // another (each seeded employee is named by his code).
        TReadPath { "the names the employee screen knows",
            [](const IDataSnapBrokerPtr& b) {
                const IBOPFPtr plain = TDataSnapOPFFactory::New(TPersistenceClass::Multi, b, QStringLiteral("HR.Employee.OPF"));
                const auto binding = std::make_shared<TBOBinding>(
                    TKeyedDataSnapOPF::Make(TPersistenceClass::Multi, b, QStringLiteral("HR.Employee.UI.BO"), plain->DSCKey(), plain->Details()));
                binding->Load();
                const IBOPtr employee = binding->Append();
                const auto questions = std::make_shared<TScriptedQuestions>();
                TQuestionsOverride scope(questions);
                QStringList known;
                for (const char* e : { "E001", "E002", "E003", "E004", "E005" }) {
                    const size_t asked = questions->Asked().size();
                    try {
                        employee->SetFieldValue(QStringLiteral("Name"), TVariant(QString::fromLatin1(e)));
                    } catch (const EAbort&) {
                    }
                    if (questions->Asked().size() > asked)
                        known << QString::fromLatin1(e);
                }
                return UserEmployeePaths::Sorted(known);
            },
            false },
        // A pending item takes its employee's project, job and task (each
        // employee's project is PX) as the employee is typed in.
        TReadPath { "the project a pending item takes from its employee",
            [](const IDataSnapBrokerPtr& b) {
                const IBOBindingPtr items = TBOBinding::New(TPersistenceClass::Multi, b, QStringLiteral("Payroll.Trans.Allowance.Pending.OPF"));
                items->Params().Set(QStringLiteral("DateFrom"), TVariant(ViewsDay(12, 1))).Set(QStringLiteral("DateTo"), TVariant(ViewsDay(12, 31)));
                items->Load();
                QStringList known;
                for (const char* e : { "E001", "E002", "E003", "E004", "E005" }) {
                    const IBOPtr row = items->Append();
                    row->SetFieldValue(QStringLiteral("Employee"), TVariant(QString::fromLatin1(e)));
                    if (row->GetFieldValue(QStringLiteral("Project")).AsString().trimmed() == QLatin1String("PX"))
                        known << QString::fromLatin1(e);
                }
                return UserEmployeePaths::Sorted(known);
            },
            false },
        // The leave types of an employee's leave group, asked by his code.
        TReadPath { "the leave types of an employee's group",
            [](const IDataSnapBrokerPtr& b) {
                QStringList known;
                for (const char* e : { "E001", "E002", "E003", "E004", "E005" }) {
                    const ILookupPropPtr types = TLookupFactory::NewLP(QStringLiteral("Employee.LeaveType.LP"));
                    types->Params() = { TVariant(QString::fromLatin1(e)) };
                    if (!LookupKeysOf(types, b).isEmpty())
                        known << QString::fromLatin1(e);
                }
                return UserEmployeePaths::Sorted(known);
            },
            false },
        TReadPath { "the payroll dashboard's wages by employee",
            [](const IDataSnapBrokerPtr& b) {
                const auto mtd = TDashboardDataProvider_PR(DataSnapReadConnection(*b)).GetMTD(TPRFigure::Wage, ViewsDay(10, 31));
                return UserEmployeePaths::Column(mtd->DataSet, QStringLiteral("Employee"));
            },
            true },
        TReadPath { "the leave dashboard's applications",
            [](const IDataSnapBrokerPtr& b) {
                // Held here: a range over a member of the returned data would
                // outlive the data.
                const auto data = TDashboardDataProvider_LV(DataSnapReadConnection(*b)).GetData(ViewsDay(10, 31));
                QStringList codes;
                for (const TLeaveDashboardApp& a : data->LeaveApps)
                    codes << a.Employee.trimmed();
                return UserEmployeePaths::Sorted(codes);
            },
            false },
        TReadPath { "the cloud claims' employee names",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::OnCloudSummaries(b, [](const TEmpClaim& e) { return !e.Name.isEmpty(); }); },
            false },
        TReadPath { "the cloud claims' amounts paid by October's run",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::OnCloudSummaries(b, [](const TEmpClaim& e) { return e.GetAmounts(10) != Currency(); }); },
            true },
        // The chart of a month row: what payroll paid of the claim in the
        // twelve months up to it.
        TReadPath { "the cloud claims' chart of paid claims",
            [](const IDataSnapBrokerPtr& b) {
                return UserEmployeePaths::OnCloudClaims(b, [](TfmCloudPendingClaim& page) {
                    QStringList charted;
                    TGridView* master = page.Master();
                    for (int row = 0; row < master->Model()->rowCount(); ++row) {
                        master->SetCurrentRow(row);
                        for (const TChartData& month : page.GetChartData(CloudClaim::Approved))
                            if (month.FAmount != Currency())
                                charted << master->Model()->Value(row, QStringLiteral("Employee")).AsString();
                    }
                    return charted;
                });
            },
            true },
        TReadPath { "the cloud attendance's stored clock pairs",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::OnAttendanceLog(b, false, false); }, false },
        // The synchronisation brings every employee's pairs; the page
        // names and lists only his.
        TReadPath { "the cloud attendance's synchronised pairs",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::OnAttendanceLog(b, true, false); }, false },
        TReadPath { "the cloud attendance's employee names",
            [](const IDataSnapBrokerPtr& b) { return UserEmployeePaths::OnAttendanceLog(b, true, true); }, false }));

// The company's connection under a user's broker, keeping every statement
// that reaches it as its text: what a read of his went through.
class TViewsSpyConnection : public TInterfacedObject, public virtual IDBConnection {
public:
    explicit TViewsSpyConnection(IDBConnectionPtr connection) : FConnection(std::move(connection)) {}

    int64_t NextValue(const QString& series) override { return FConnection->NextValue(series); }
    int64_t Reserve(const QString& series, int count) override { return FConnection->Reserve(series, count); }
    QString DatabaseName() const override { return FConnection->DatabaseName(); }
    bool Connected() const override { return FConnection->Connected(); }
    void Close() override { FConnection->Close(); }
    IDBTransactionPtr StartTransaction() override { return FConnection->StartTransaction(); }
    IDBTransactionPtr StartSnapshot() override { return FConnection->StartSnapshot(); }
    IDBTransactionPtr StartNoWait() override { return FConnection->StartNoWait(); }
    bool InTransaction() const override { return FConnection->InTransaction(); }
    IDBStatementPtr Prepare(const QString& sql) override { return FConnection->Prepare(Seen(sql)); }
    int64_t Execute(const QString& sql, const TDBParams& params) override { return FConnection->Execute(Seen(sql), params); }
    int64_t Execute(const ISQLClausePtr& clause, const TDBParams& params) override { return FConnection->Execute(Seen(clause), params); }
    IDSPtr Open(const QString& sql, const TDBParams& params) override { return FConnection->Open(Seen(sql), params); }
    IDSPtr Open(const ISQLClausePtr& clause, const TDBParams& params) override { return FConnection->Open(Seen(clause), params); }
    void ExecuteDDL(const QString& sql) override { FConnection->ExecuteDDL(sql); }
    void ExecuteDDL(const QStringList& statements) override { FConnection->ExecuteDDL(statements); }
    TFieldDefs GetFieldDefs(const QString& table) override { return FConnection->GetFieldDefs(table); }
    std::optional<uint64_t> ChangeCount(const QString& table) override { return FConnection->ChangeCount(table); }
    void ExecuteAll(const ISQLClausesPtr& list) override { FConnection->ExecuteAll(list); }

    QStringList Statements;

private:
    const QString& Seen(const QString& sql)
    {
        Statements << sql;
        return sql;
    }
    const ISQLClausePtr& Seen(const ISQLClausePtr& clause)
    {
        Statements << RenderSQL(clause).Text;
        return clause;
    }
    IDBConnectionPtr FConnection;
};

// Every server module the client modules of employees' records reach
// (payroll, HR, leave, attendance), opened by key as the clerk of KL:
// without parameters, for the October run, or for its year, month and
// days, whichever it takes. No statement any read sent reads a table of
// employees' rows but through his views, and no cell of what it answers
// holds the code or the name of the other clerk's employees (each is named
// by his code).
TEST_F(UserEmployeePaths, EveryServerModuleReadsThroughHisViewsOnly)
{
    std::vector<QString> keys;
    for (const auto* list : { &PayrollMasterClientModuleNames(), &PayrollTransClientModuleNames(), &HRClientModuleNames(), &LeaveClientModuleNames(),
             &TAClientModuleNames() })
        keys.insert(keys.end(), list->begin(), list->end());
    const IDBConnectionPtr db = Seed->Connect();
    const auto spy = std::make_shared<TViewsSpyConnection>(db);
    const TDataSnapSessionPtr kl = TDataSnapSession::Open(db, QLatin1String(kKLClerk.Code));
    const IDataSnapBrokerPtr broker = TDataSnapBroker::New(spy, kl);
    const QStringList others = kPGClerk.Employees.split(u' ');
    const std::vector<TDBParams> requests { TDBParams(), TDBParams().Set("PRKey", October),
        TDBParams()
            .Set("PRKey", October)
            .Set("PayYear", 2024)
            .Set("Year", 2024)
            .Set("PayMonth", 10)
            .Set("Month", 10)
            .Set("DateFrom", ViewsDay(1, 1))
            .Set("DateTo", ViewsDay(12, 31)) };
    int read = 0, cells = 0;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const IDataSnapClientPtr client = TDataSnapClientFactory::New(key);
        ASSERT_TRUE(client);
        client->SetBroker(broker);
        bool opened = false;
        for (const TDBParams& request : requests) {
            spy->Statements.clear();
            try {
                client->Open(request);
                opened = true;
            } catch (const std::exception&) {
            }
            for (const QString& statement : spy->Statements)
                EXPECT_EQ(SQLTextWithRelations(statement, kl->Views()).toStdString(), statement.toStdString()) << "read as it stands";
            if (opened)
                break;
        }
        if (!opened)
            continue; // a module that asks for more than these
        ++read;
        const std::function<void(const IMemDataSetPtr&, const QString&)> scan = [&](const IMemDataSetPtr& rows, const QString& name) {
            if (!rows)
                return;
            for (rows->First(); !rows->Eof(); rows->Next())
                for (int i = 0; i < rows->FieldCount(); ++i) {
                    if (rows->Field(i)->DataType() != TFieldType::String)
                        continue;
                    ++cells;
                    EXPECT_FALSE(others.contains(rows->Field(i)->AsString().trimmed()))
                        << name.toStdString() << "." << rows->Field(i)->Def().Name.toStdString() << ": " << rows->Field(i)->AsString().toStdString();
                }
        };
        scan(client->GetMainDataSet(), QStringLiteral("Main"));
        const IMemDataSetPtr main = client->GetMainDataSet();
        for (const QString& detail : client->DataSetNames())
            if (detail != QLatin1String("Main") && main)
                for (main->First(); !main->Eof(); main->Next())
                    scan(client->GetDataSet(detail), detail);
    }
    EXPECT_GT(read, 80); // of 106
    EXPECT_GT(cells, 800);
}

// Every data processor of the program, run by key as the clerk of KL for
// the October run, its year 2024 and month 10 where it asks for them: no
// dataset it publishes names an employee of another clerk's.
TEST_F(UserEmployeePaths, EveryDataProcessorPublishesHisEmployeesOnly)
{
    std::vector<QString> keys;
    for (const auto* list : { &PayrollDataProcessorNames(), &HRDataProcessorNames(), &LeaveDataProcessorNames(), &TADataProcessorNames() })
        keys.insert(keys.end(), list->begin(), list->end());
    const IDataSnapBrokerPtr kl = SignIn(QLatin1String(kKLClerk.Code));
    const QStringList his = kKLClerk.Employees.split(u' ');
    int published = 0;
    for (const QString& key : keys) {
        SCOPED_TRACE(key.toStdString());
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(key);
        ASSERT_TRUE(dp);
        TDataProcessorParams& params = dp->GetParams();
        for (int i = 0; i < params.Count(); ++i) {
            const QString name = params.Name(i);
            if (name.compare(QStringLiteral("PRKey"), Qt::CaseInsensitive) == 0)
                params.Set(name, TValueInt64::New(October));
            else if (name.endsWith(QStringLiteral("Year"), Qt::CaseInsensitive))
                params.Set(name, TValueInteger::New(2024));
            else if (name.endsWith(QStringLiteral("Month"), Qt::CaseInsensitive))
                params.Set(name, TValueInteger::New(10));
            else if (name.compare(QStringLiteral("DateFrom"), Qt::CaseInsensitive) == 0)
                params.Set(name, TValueDate::New(ViewsDay(1, 1)));
            else if (name.compare(QStringLiteral("DateTo"), Qt::CaseInsensitive) == 0)
                params.Set(name, TValueDate::New(ViewsDay(12, 31)));
        }
        try {
            dp->Execute(DataProcessorBrokerOf(*kl));
        } catch (const Exception&) {
            continue; // a processor that asks for more than these
        }
        for (const QString& item : dp->GetDataItems().Names()) {
            const IMemDataSetPtr rows = dp->GetDataItems().Get(item);
            for (const char* field : { "Employee", "EmployeeCode" }) {
                if (!rows || !rows->FindField(QLatin1String(field)))
                    continue;
                // The parameters' dataset lists the codes asked, joined.
                for (rows->First(); !rows->Eof(); rows->Next())
                    for (const QString& code : rows->FieldByName(QLatin1String(field))->AsString().split(u',', Qt::SkipEmptyParts)) {
                        ++published;
                        EXPECT_TRUE(his.contains(code.trimmed())) << item.toStdString() << "." << field << ": " << code.toStdString();
                    }
            }
        }
    }
    EXPECT_GT(published, 50);
}

} // namespace
