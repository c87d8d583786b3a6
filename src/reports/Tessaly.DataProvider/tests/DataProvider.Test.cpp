// What the program hands the consumers of company data, over a seeded
// company: the contacts, and the JSON data providers (the cloud's leave
// from a stand-in).

#include <gtest/gtest.h>

#include "App.Contacts.h"
#include "App.UserEmployeeRestriction.h"
#include "Payroll.Contacts.h"
#include "Payroll.ResStr.Common.h"
#include "Payroll.Seed.h"
#include "SQL.Clauses.h"

namespace {

// Reads the dataset to its end, so a contact gives its rows only once. A row looks like
// "E001|+60123456789", and an employee without a number leaves nothing after the bar.
QStringList ContactRows(const TAppContact& contact)
{
    QStringList rows;
    for (; !contact.Data->Eof(); contact.Data->Next())
        rows << contact.Data->FieldByName("Code")->AsString() + u'|' + contact.Data->FieldByName("Mobile")->AsString();
    return rows;
}

} // namespace

// One source, the employees with their numbers (none for one without),
// cut to the employees a restricted user may see.
TEST(PayrollContacts, AreTheEmployeesTheUserMaySee)
{
    TPayrollSeed seed;
    const auto admin = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "ADMIN"));
    {
        // The company has no employees yet: the source must still be there, with its columns in
        // the order they were selected and a dataset already at its end. The block drops this
        // result before rows are added.
        const auto sources = TPayrollContacts(admin).GetData();
        ASSERT_EQ(sources.size(), 1u);
        EXPECT_EQ(sources[0].ID, QStringLiteral("Employee"));
        EXPECT_EQ(sources[0].Caption, LoadResString(rc_Employee));
        EXPECT_EQ(sources[0].Data->FieldNames(),
            (QStringList { "CODE", "NAME", "MOBILE", "BRANCH", "DEPARTMENT", "HRGROUP", "CATEGORY", "PROJECT", "JOB", "TASK" }));
        EXPECT_TRUE(sources[0].Data->Eof());
    }
    for (const char* code : { "E001", "E002", "E003" })
        seed.Employee({ .Code = QString::fromLatin1(code) });
    seed.Db->Execute("UPDATE HR_EMP SET Mobile = '+60123456789' WHERE Code = 'E001'");
    EXPECT_EQ(ContactRows(TPayrollContacts(admin).GetData()[0]), (QStringList { "E001|+60123456789", "E002|", "E003|" }));

    seed.Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name) VALUES (?, 'CLERK', 'CLERK')", { seed.Db->NextValue("SY_USER") });
    TUserEmployeeRestriction::Set(seed.Db, QStringLiteral("CLERK"), std::make_shared<TSQLEqualsPredicate>("Code", TValueString::New("E002")));
    const auto clerk = TDataSnapBroker::New(seed.Db, TDataSnapSession::Open(seed.Db, "CLERK"));
    // TPayrollContacts adds no condition of its own, so the cut to E002 can only come from the
    // connection that the clerk's broker gives.
    EXPECT_EQ(ContactRows(TPayrollContacts(clerk).GetData()[0]), (QStringList { "E002|" }));
}

// ---------------------------------------------------------------------------
// The JSON data providers.

#include <QtCore/QCoreApplication>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include "App.Clock.h"
#include "App.Dataprovider.h"
#include "App.ResStr.h"
#include "Cloud.StandIn.h"
#include "Payroll.AccessRight.h"
#include "Payroll.MY.DirectRun.h"
#include "Text.Golden.h"

namespace {

// The path of the golden files comes from the build, as a macro.
const QString kProviderGolden = QStringLiteral(TESSALY_DATA_PROVIDER_GOLDEN);

// A company with two employees and one added branch, read on a fixed day. GoogleTest makes a new
// fixture for each test, so changes to the seeded rows do not carry over to the next.
class DataProviders : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* code : { "E001", "E002" })
            Seed.Employee({ .Code = QString::fromLatin1(code) });
        Seed.Db->Execute("UPDATE HR_EMP SET Mobile = '+60123456789', Name = 'Aminah' WHERE Code = 'E001'");
        // Only E001 gets a fixed allowance. Later tests use that to tell the employees apart:
        // after a run he has one allowance row and E002 has none.
        Seed.FixedAllowance(QStringLiteral("E001"), QStringLiteral("----"), 150_cur, 1 | 2 | 4 | 128);
        // A flag holding 2 is no "true".
        Seed.Db->Execute("INSERT INTO HR_BRANCH (AutoKey, Code, Description, IsDefault, IsActive) VALUES (?, 'KL', 'Kuala Lumpur', 0, 2)",
            { Seed.Db->NextValue("HR_BRANCH") });
        Admin = TDataSnapBroker::New(Seed.Db, TDataSnapSession::Open(Seed.Db, "ADMIN"));
    }
    // Asks through the factory, as a consumer would, with the administrator's broker when none is
    // given. QJsonObject does not keep the members' order, so tests that care about the exact text
    // call the factory directly.
    QJsonObject Json(const QString& name, const std::vector<TDataProviderParam>& params = {}, IDataSnapBrokerPtr broker = nullptr)
    {
        return QJsonDocument::fromJson(TDataProviderFactory::Get(name, broker ? broker : Admin, params).toUtf8()).object();
    }
    // A user with only the rights given and no restriction on employees. Each call inserts CLERK
    // again, so a test should call it once. The rights are stored before the session is opened.
    IDataSnapBrokerPtr Clerk(const QStringList& rights)
    {
        Seed.Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name) VALUES (?, 'CLERK', 'CLERK')", { Seed.Db->NextValue("SY_USER") });
        for (const QString& r : rights)
            Seed.Db->Execute("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, 'CLERK', 'AC', ?, 255)",
                { Seed.Db->NextValue("SY_USER_RIGHT"), r });
        return TDataSnapBroker::New(Seed.Db, TDataSnapSession::Open(Seed.Db, "CLERK"));
    }

    // Declared before the seed, so the clock is already fixed when the seed is constructed and is
    // released after it is destroyed.
    TAppClockOverride Clock { TDateTime::EncodeDate(2024, 4, 20) };
    TPayrollSeed Seed;
    IDataSnapBrokerPtr Admin;
};

} // namespace

TEST_F(DataProviders, TheProgramRegistersEighteenProvidersInOrder)
{
    EXPECT_EQ(TDataProviderFactory::Names(),
        (QStringList { "employee", "branch", "department", "hrgroup", "category", "project", "job", "task", "wages", "allowance", "overtime",
            "commission", "claim", "deduction", "paysheet", "leavetype", "leavegroup", "leave" }));
    const auto paysheet = TDataProviderFactory::New(QStringLiteral("paysheet"));
    // The defaults come from the fixture's clock, 20 April 2024: its month for pay sheets, and for
    // leave the whole calendar year around it.
    EXPECT_EQ(paysheet->FindParam(QStringLiteral("Year"))->Value.AsInteger(), 2024);
    EXPECT_EQ(paysheet->FindParam(QStringLiteral("Month"))->Value.AsInteger(), 4);
    const auto leave = TDataProviderFactory::New(QStringLiteral("leave"));
    EXPECT_EQ(leave->FindParam(QStringLiteral("DateFrom"))->Value.AsDateTime(), TDateTime::EncodeDate(2024, 1, 1));
    EXPECT_EQ(leave->FindParam(QStringLiteral("DateTo"))->Value.AsDateTime(), TDateTime::EncodeDate(2024, 12, 31));
}

// The providers that read no run, each text as it goes out.
TEST_F(DataProviders, TheCodeTablesAndEmployeesGiveTheirGoldenText)
{
    QString text;
    // One line per provider, in the order of registration, so the golden text depends on that
    // order too. The two skipped here have tests of their own.
    for (const QString& name : TDataProviderFactory::Names())
        if (name != u"paysheet" && name != u"leave")
            text += name + QStringLiteral(": ") + TDataProviderFactory::Get(name, Admin) + u'\n';
    EXPECT_TRUE(TextMatchesGolden(kProviderGolden, QStringLiteral("providers.json.txt"), text));
    const QJsonObject branches = Json(QStringLiteral("branch"));
    // KL was seeded with IsActive 2, and a flag is true only for 1, so it must arrive as a real
    // false and not as a number.
    for (const QJsonValue& b : branches.value("branches").toArray())
        if (b.toObject().value("code").toString() == u"KL") {
            EXPECT_EQ(b.toObject().value("isactive"), QJsonValue(false));
        }
}

TEST_F(DataProviders, AMonthWithoutRunsHasEmptyArraysAndARunHasItsPaySheets)
{
    // Compared as text, which also fixes the members' order and the compact form. No run has been
    // made for May.
    EXPECT_EQ(TDataProviderFactory::Get(QStringLiteral("paysheet"), Admin, { { "Year", 2024 }, { "Month", 5 } }),
        QStringLiteral(R"({"year":2024,"month":5,"processes":[],"paysheets":[]})"));
    // A run for March while the clock says April, so the parameters passed must win over the
    // defaults.
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    const int64_t key = DirectRunPay(Seed.Db, run);
    const QJsonObject o = Json(QStringLiteral("paysheet"), { { "Year", 2024 }, { "Month", 3 } });
    ASSERT_EQ(o.value("processes").toArray().size(), 1);
    const QJsonObject process = o.value("processes").toArray()[0].toObject();
    EXPECT_EQ(process.value("prkey").toInteger(), key);
    // The flag has to be a Boolean rather than 0 or 1, and the run's contribution bits must not go
    // out.
    EXPECT_TRUE(process.value("ismonthend").isBool());
    EXPECT_FALSE(process.contains("contribattr"));
    const QJsonArray sheets = o.value("paysheets").toArray();
    // One run times two employees.
    ASSERT_EQ(sheets.size(), 2);
    for (const QJsonValue& v : sheets) {
        const QJsonObject s = v.toObject();
        const QString employee = s.value("employee").toString();
        // The expected figure is read straight from the run's NP transaction. Net pay is not
        // negated, so the sheet's total has to equal the stored amount, sign included.
        const Currency netPay = Seed.Value("SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = 'NP'", { key, employee }).AsCurrency();
        // Going through a variant and its text lets the amount be a JSON number or a string, and
        // compares it as Currency rather than as floating point.
        EXPECT_EQ(Currency::Parse(s.value("netpay").toVariant().toString()), netPay) << employee.toStdString();
        EXPECT_EQ(s.value("d_wages").toArray().size(), 1) << employee.toStdString();
        EXPECT_EQ(s.value("d_allowance").toArray().size(), employee == u"E001" ? 1 : 0);
        EXPECT_TRUE(s.value("d_advancepaid").toArray().isEmpty());
        const QJsonObject wage = s.value("d_wages").toArray()[0].toObject();
        // The run and the employee stand on the sheet itself, so its detail rows leave them out,
        // while the contribution bits are spread into Booleans such as "epf".
        EXPECT_FALSE(wage.contains("prkey"));
        EXPECT_FALSE(wage.contains("employee"));
        EXPECT_TRUE(wage.value("epf").isBool());
    }
}

TEST_F(DataProviders, LeaveListsTheLocalApplicationsAndFlagsACloudThatCannotBeReached)
{
    // The leave day, 2 April, falls inside the period asked for below, so exactly one application
    // is expected.
    Seed.Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, Description, LeaveType, LeaveDay, TimeInMinute) "
                     "VALUES (?, 'E001', ?, ?, 'Annual Leave', 'AL', 1, 480)",
        { Seed.Db->NextValue("LV_APP"), TDateTime::EncodeDate(2024, 4, 2), TDateTime::EncodeDate(2024, 4, 1) });
    const std::vector<TDataProviderParam> april { { "DateFrom", TDateTime::EncodeDate(2024, 4, 1) }, { "DateTo", TDateTime::EncodeDate(2024, 4, 30) } };
    QJsonObject o = Json(QStringLiteral("leave"), april);
    EXPECT_EQ(o.value("datefrom").toString(), QStringLiteral("2024-04-01"));
    EXPECT_EQ(o.value("dateto").toString(), QStringLiteral("2024-04-30"));
    ASSERT_EQ(o.value("leaveapps").toArray().size(), 1);
    EXPECT_EQ(o.value("leaveapps").toArray()[0].toObject().value("status").toInt(), 4);
    // Without a failure the member is absent altogether, not present and empty.
    EXPECT_FALSE(o.contains("clouderror"));
    // A registered company whose service cannot be reached: the local rows
    // still come, the failure is said.
    Seed.Db->Execute("UPDATE SY_PROFILE SET CompanyID = 7, APIVer = 1");
    // A loopback address where no service is expected to listen, so the download fails without
    // leaving the machine. The variable belongs to the whole process and is cleared after the
    // call, or later tests would inherit it.
    qputenv("TESSALY_CLOUD_SERVICE", "http://127.0.0.1:9/api");
    o = Json(QStringLiteral("leave"), april);
    qunsetenv("TESSALY_CLOUD_SERVICE");
    EXPECT_EQ(o.value("leaveapps").toArray().size(), 1);
    EXPECT_FALSE(o.value("clouderror").toString().isEmpty());
}

// The applications waiting in the cloud service, given to a clerk
// restricted to E002: his employee's only; the administrator, every one.
TEST_F(DataProviders, LeaveGivesARestrictedUserTheCloudsApplicationsOfHisEmployeesOnly)
{
    TCloudStandIn standIn;
    // The company number 7 must agree with the CompanyID written to the profile below and with the
    // one the applications are put under.
    standIn.AddCompany(1, 7, "{}");
    for (const auto& [key, employee] : { std::pair { 61, "E001" }, { 62, "E002" } })
        standIn.Put(TCloudStandIn::TKind::LeaveApp, 7,
            QStringLiteral(R"({"autokey":%1,"employee":"%2","leavedate":"2024-04-09T00:00:00.000Z","postdate":"2024-04-09T00:00:00.000Z",)"
                           R"("description":"Leave of %2","leavetype":"AL","leaveday":"1","leavefrom":null,"leaveto":null,"sign":null,)"
                           R"("source_dockey":null,"status":0,"attachments":null})")
                .arg(key)
                .arg(QLatin1String(employee))
                .toUtf8());
    Seed.Db->Execute("UPDATE SY_PROFILE SET CompanyID = 7, APIVer = 1");
    Seed.Db->Execute("INSERT INTO SY_USER (AutoKey, Code, Name) VALUES (?, 'CLERK', 'CLERK')", { Seed.Db->NextValue("SY_USER") });
    // The clerk holds the leave right, so he is not refused outright and only the restriction to
    // E002 decides what he gets.
    Seed.Db->Execute("INSERT INTO SY_USER_RIGHT (AutoKey, Code, ClassType, ObjectID, Options) VALUES (?, 'CLERK', 'AC', ?, 255)",
        { Seed.Db->NextValue("SY_USER_RIGHT"), QString::fromUtf16(ar_Leave_Application) });
    TUserEmployeeRestriction::Set(Seed.Db, QStringLiteral("CLERK"), std::make_shared<TSQLEqualsPredicate>("Code", TValueString::New("E002")));
    const auto clerk = TDataSnapBroker::New(Seed.Db, TDataSnapSession::Open(Seed.Db, "CLERK"));
    const std::vector<TDataProviderParam> april { { "DateFrom", TDateTime::EncodeDate(2024, 4, 1) }, { "DateTo", TDateTime::EncodeDate(2024, 4, 30) } };
    qputenv("TESSALY_CLOUD_SERVICE", standIn.Address().toUtf8());
    // Appends any cloud error to the descriptions, so a failed download shows up in the comparison
    // with its reason instead of looking like a short list.
    const auto given = [&](const IDataSnapBrokerPtr& broker) {
        const QJsonObject o = Json(QStringLiteral("leave"), april, broker);
        QStringList apps;
        for (const QJsonValue& a : o.value("leaveapps").toArray())
            apps << a.toObject().value("description").toString();
        return apps.join(u',') + o.value("clouderror").toString();
    };
    const QString admin = given(Admin), restricted = given(clerk);
    qunsetenv("TESSALY_CLOUD_SERVICE");
    EXPECT_EQ(admin.toStdString(), "Leave of E001,Leave of E002");
    EXPECT_EQ(restricted.toStdString(), "Leave of E002");
}

TEST_F(DataProviders, ProvidersOfPersonalDataNeedTheirRights)
{
    // The clerk may maintain employees but lacks the rights to wages, pay sheets and leave, which
    // the rest of the test tries in turn.
    const auto clerk = Clerk({ QString::fromUtf16(ar_Maintain_Employee) });
    // Without "Show Employee Wages" no wages go out.
    const QJsonArray employees = Json(QStringLiteral("employee"), {}, clerk).value("employees").toArray();
    ASSERT_EQ(employees.size(), 2);
    // Nor his fixed allowances, deductions or history: they are pay's.
    const QJsonArray all = Json(QStringLiteral("employee")).value("employees").toArray();
    ASSERT_EQ(all.size(), 2);
    // The two answers are compared by position, which relies on both listing the employees in the
    // same order.
    for (qsizetype i = 0; i < employees.size(); ++i) {
        // The wages member must be gone entirely. For the three details below it is enough that
        // there are no rows, since a missing member would also read as an empty array.
        EXPECT_FALSE(employees[i].toObject().contains("wages"));
        EXPECT_TRUE(all[i].toObject().contains("wages"));
        for (const char* detail : { "allowance", "deduction", "history" })
            EXPECT_TRUE(employees[i].toObject().value(QLatin1String(detail)).toArray().isEmpty()) << detail;
        // Children are not pay, so the clerk sees the same as the administrator.
        EXPECT_EQ(employees[i].toObject().value("child"), all[i].toObject().value("child"));
    }
    EXPECT_EQ(all[0].toObject().value("allowance").toArray().size(), 1) << "E001's fixed allowance, for the wages' holder";
    for (const char* name : { "paysheet", "leave" }) {
        try {
            TDataProviderFactory::Get(QString::fromLatin1(name), clerk);
            // Reached only when no exception came; without it a provider that let the clerk in
            // would pass unnoticed.
            ADD_FAILURE() << name;
        } catch (const EUserError& e) {
            // The message has to name the provider refused, so a user error raised for another
            // reason does not count.
            EXPECT_EQ(e.Message(), FormatResString(rc_DataProviderNoRight, { name }));
        }
    }
}

// The cloud's HTTP client runs its requests in event loops, which need the
// application object.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The application object lives until main returns, so it outlasts the tests; their result
    // becomes the exit code.
    return RUN_ALL_TESTS();
}
