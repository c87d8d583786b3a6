// The master and payroll rows as the cloud receives them, over a company
// database: employees, managers, the leave setup, the row-version exchange
// with its resync and its retry, pay sheets and EA forms.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "Cloud.StandIn.h"
#include "DB.RowLock.h"
#include "DB.TestDatabase.h"
#include "Payroll.Cloud.Master.h"
#include "Payroll.Cloud.Packet.h"
#include "Payroll.Cloud.PaySheet.h"
#include "Payroll.Tax.BorangEA.h"
#include "Payroll.Seed.h"

namespace {

using TJ = nlohmann::ordered_json;

// The ordered JSON type keeps members in the order of the text, which the tests of first, last and
// trailing members rely on. Text that is not valid JSON throws here and so fails the calling test.
TJ Parsed(const QByteArray& text) { return TJ::parse(text.toStdString()); }

class CloudRowsTest : public ::testing::Test {
protected:
    void SetUp() override { Seed.Db->Execute(QStringLiteral("UPDATE SY_PROFILE SET CompanyID = 42, APIVer = 1")); }

    // The seed inserts the employee with its defaults, then the UPDATE overwrites the columns the
    // tests care about. A null email is written as NULL, while an empty but non-null one stays
    // text. The name becomes "Name " plus the code, which the duplicate address test expects in
    // its message. The AutoKey returned is what the providers take as a key.
    int64_t Employee(const char* code, const QString& email = QString(), const char* branch = "----", const char* department = "----", int rowVer = 0)
    {
        TPayrollSeed::TEmployee e;
        e.Code = QString::fromLatin1(code);
        Seed.Employee(e);
        Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Email = ?, Branch = ?, Department = ?, RowVer = ?, Name = ? WHERE Code = ?"),
            { email.isNull() ? TVariant() : TVariant(email), QString::fromLatin1(branch), QString::fromLatin1(department), rowVer,
                QStringLiteral("Name ") + QString::fromLatin1(code), e.Code });
        return Seed.Count(QStringLiteral("SELECT AutoKey FROM HR_EMP WHERE Code = ?"), { e.Code });
    }
    TCloudAddress At() const
    {
        TCloudSettings s;
        s.Address = StandIn.Address();
        TCloudAddress a;
        a.Url = s.BaseAddress(1);
        a.TimeoutMs = 1000;
        return a;
    }

    TPayrollSeed Seed;
    TCloudStandIn StandIn;
};

TEST_F(CloudRowsTest, TheEmployeesFirstAddressGoesAsEmail)
{
    // The first usable address wins, and none at all gives JSON null instead of an empty text. A
    // part made only of blanks or a no-break space is skipped. A no-break space inside an address
    // is dropped, but an ordinary space there stays. Control characters at the ends go and the
    // letter case is kept. The last literal is split after \x01 because a hex escape would
    // otherwise take the A of ANN as one more digit.
    const struct {
        QString Email;
        TJ Expected;
    } cases[] = {
        { QStringLiteral("  ann@acme.test , bob@acme.test"), "ann@acme.test" },
        { QStringLiteral(" , ,\t, "), nullptr },
        { QString(), nullptr },
        { QStringLiteral(",\u00A0, ann\u00A0x@acme.test"), "annx@acme.test" },
        { QStringLiteral("ann smith@acme.test"), "ann smith@acme.test" },
        { QStringLiteral("\x01" "ANN@acme.test\n"), "ANN@acme.test" },
    };
    std::vector<int64_t> keys;
    int n = 0;
    // The codes count from E1 in table order, so the case at index i is found again as E followed
    // by i + 1.
    for (const auto& c : cases)
        keys.push_back(Employee(QStringLiteral("E%1").arg(++n).toLatin1().constData(), c.Email));
    const auto rows = TJSONProvider_Employee(keys, false).Get(Seed.Db);
    ASSERT_EQ(rows.size(), std::size(cases));
    // The rows come in the database's order, which a server need not keep.
    std::map<std::string, TJ> byCode;
    for (const auto& row : rows) {
        const TJ parsed = Parsed(row);
        byCode[parsed["code"].get<std::string>()] = parsed;
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const std::string code = "E" + std::to_string(i + 1);
        // Reading a missing code through the map's operator[] would create a null value whose
        // email is null as well, and the cases that expect null would then pass without any row.
        // This assertion rules that out first.
        ASSERT_TRUE(byCode.count(code));
        EXPECT_EQ(byCode[code]["email"], cases[i].Expected);
    }
    // An empty key list means no employee, not every employee.
    EXPECT_TRUE(TJSONProvider_Employee({}, true).Get(Seed.Db).empty());
}

// Pay and its details go only when the company publishes them; the family
// always does.
TEST_F(CloudRowsTest, SensitiveDataGoesOnlyWhenAllowed)
{
    const int64_t key = Employee("E1", QStringLiteral("e1@acme.test"));
    Employee("E2");
    // Both employees get one row in each table, so a count of one further down also proves that
    // E2's row did not end up with E1.
    for (const char* table : { "HR_EMP_AL", "HR_EMP_DE", "HR_EMP_CL" })
        for (const char* code : { "E1", "E2" })
            Seed.Db->Execute(QStringLiteral("INSERT INTO %1 (AutoKey, Code, PICode, RowVer) VALUES (?, ?, 'X1', 0)").arg(QLatin1String(table)),
                { Seed.Db->NextValue(QStringLiteral("HR_EMP")), QString::fromLatin1(code) });
    Seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, RowVer) VALUES (?, 'E1', 'Kid', 0)"), { Seed.Db->NextValue(QStringLiteral("HR_EMP")) });

    const TJ hidden = Parsed(TJSONProvider_Employee({ key }, false).Get(Seed.Db).at(0));
    EXPECT_EQ(hidden["code"], "E1");
    // Hidden pay is still sent as a member, with the text "0", and the hidden lists stay as empty
    // arrays, so the shape of the row is the same either way.
    EXPECT_EQ(hidden["wages"], "0");
    EXPECT_EQ(hidden["allowance"], TJ::array());
    EXPECT_EQ(hidden["deduction"], TJ::array());
    EXPECT_EQ(hidden["child"].size(), 1u);
    EXPECT_EQ(hidden["child"][0]["name"], "Kid");
    // Claims are not held back by the switch: the row from HR_EMP_CL goes even while allowance and
    // deduction are empty.
    EXPECT_EQ(hidden["claim"].size(), 1u);
    EXPECT_EQ(hidden["allowsensitivedata"], false);
    EXPECT_EQ(hidden["autokey"], key);

    const TJ shown = Parsed(TJSONProvider_Employee({ key }, true).Get(Seed.Db).at(0));
    // Nothing in this test sets the wages; 3000 comes with the seeded employee, so a change of the
    // seed's default shows up here.
    EXPECT_EQ(shown["wages"], "3000");
    EXPECT_EQ(shown["allowance"].size(), 1u);
    EXPECT_EQ(shown["deduction"].size(), 1u);
    EXPECT_EQ(shown["allowsensitivedata"], true);
    // Member order: the row's columns, then the arrays and the switch.
    const auto last = std::prev(shown.end(), 5);
    // The allowance must stand fifth from the end, with four members behind it. Adding a member
    // after it moves the position and fails this check.
    EXPECT_EQ(last.key(), "allowance");
}

// More keys than one statement's list takes, asked in an order of their
// own: each employee comes once, with his own children only, wherever the
// blocks cut.
TEST_F(CloudRowsTest, EveryBlockOfKeysBringsItsEmployeesWithTheirOwnChildren)
{
    // Two full blocks and one key over, so the run covers a cut between full blocks as well as a
    // last block holding a single key.
    const int employees = int(CloudRows::KeyBlock) * 2 + 1;
    const auto codeOf = [](int i) { return QStringLiteral("E%1").arg(i, 4, 10, QLatin1Char('0')); };
    std::vector<int64_t> keys;
    for (int i = 0; i < employees; ++i) {
        keys.push_back(Employee(codeOf(i).toLatin1().constData()));
        // Employees get 0, 1 or 2 children in turn, so neighbours never have the same number.
        // E0004 gets one, "Child 0 of E0004", and E0005 gets two. The owner's code in the name
        // shows up a child given to someone else.
        for (int c = 0; c < i % 3; ++c)
            Seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, RowVer) VALUES (?, ?, ?, 0)"),
                { Seed.Db->NextValue(QStringLiteral("HR_EMP")), codeOf(i), QStringLiteral("Child %1 of %2").arg(c).arg(codeOf(i)) });
    }
    // Odd positions first, then the even ones backwards.
    std::vector<int64_t> asked;
    for (int i = 1; i < employees; i += 2)
        asked.push_back(keys[size_t(i)]);
    // The start value is the highest even index. With 7 employees the order asked is 1, 3, 5, 6,
    // 4, 2, 0, so neither the keys nor the codes rise steadily across a block.
    for (int i = (employees - 1) / 2 * 2; i >= 0; i -= 2)
        asked.push_back(keys[size_t(i)]);
    const auto rows = TJSONProvider_Employee(asked, true).Get(Seed.Db);
    ASSERT_EQ(rows.size(), size_t(employees));
    std::map<int64_t, TJ> byKey;
    for (const auto& row : rows) {
        const TJ parsed = Parsed(row);
        // emplace reports false when the key is already there, which catches an employee sent by
        // two blocks. Together with the size check above, every key asked for must have come
        // exactly once.
        EXPECT_TRUE(byKey.emplace(parsed["autokey"].get<int64_t>(), parsed).second) << parsed["code"];
    }
    for (int i = 0; i < employees; ++i) {
        SCOPED_TRACE(i);
        const TJ& e = byKey[keys[size_t(i)]];
        EXPECT_EQ(e["code"], codeOf(i).toStdString());
        std::vector<std::string> children;
        for (const auto& c : e["child"])
            children.push_back(c["name"].get<std::string>());
        // The order of children within an employee is not part of the check. The expected list is
        // built in sorted order already.
        std::sort(children.begin(), children.end());
        std::vector<std::string> expected;
        for (int c = 0; c < i % 3; ++c)
            expected.push_back(QStringLiteral("Child %1 of %2").arg(c).arg(codeOf(i)).toStdString());
        EXPECT_EQ(children, expected);
    }
}

TEST_F(CloudRowsTest, TwoEmployeesMayNotShareAnAddress)
{
    Employee("E1", QStringLiteral(" , Ann@Acme.test, x@acme.test"));
    Employee("E2", QStringLiteral("y@acme.test, x@acme.test"));
    TRule_Employee::Execute(Seed.Db);
    Employee("E3", QStringLiteral("  ann@acme.TEST "));
    try {
        TRule_Employee::Execute(Seed.Db);
        ADD_FAILURE() << "no refusal";
    } catch (const EUserError& e) {
        // The message names the employees by name, E3 before E1, and gives the address trimmed and
        // in lower case.
        EXPECT_EQ(e.Message(), QStringLiteral("Employees (Name E3 and Name E1) cannot have the same email (ann@acme.test)."));
    }
}

// An employee belongs to a manager when one of the manager's pairs matches his branch and
// department, where an empty or NULL half matches anything. A1 (KL, IT) therefore falls to both
// managers, A2 (PG, IT) to M2 alone and A3 (JB, HR) to nobody. M1 and M2 also match their own
// pairs but are not listed under themselves.
TEST_F(CloudRowsTest, ManagersApproveTheEmployeesOfTheirPairs)
{
    Employee("M1", {}, "KL", "HR");
    Employee("M2", {}, "PG", "IT");
    Employee("A1", {}, "KL", "IT");
    Employee("A2", {}, "PG", "IT");
    Employee("A3", {}, "JB", "HR");
    Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET IsManager = 1 WHERE Code IN ('M1', 'M2')"));
    // M1: the whole of KL; M2: IT anywhere, and nothing else.
    Seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_MGR (AutoKey, Code, Branch, Department, RowVer) VALUES (1, 'M1', 'KL', '', 0)"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_MGR (AutoKey, Code, Branch, Department, RowVer) VALUES (2, 'M2', NULL, 'IT', 0)"));
    // This pair overlaps the one before it: A2 matches both, yet must appear only once under M2.
    Seed.Db->Execute(QStringLiteral("INSERT INTO HR_EMP_MGR (AutoKey, Code, Branch, Department, RowVer) VALUES (3, 'M2', 'PG', 'IT', 0)"));
    QStringList pairs;
    const auto texts = TJSONProvider_Manager::Get(Seed.Db);
    for (const auto& t : texts)
        pairs << QString::fromUtf8(t);
    pairs.sort();
    EXPECT_EQ(pairs, (QStringList { R"({"manager":"M1","employee":"A1"})", R"({"manager":"M2","employee":"A1"})",
                          R"({"manager":"M2","employee":"A2"})" }));

    // A manager without pairs approves everyone else.
    Seed.Db->Execute(QStringLiteral("DELETE FROM HR_EMP_MGR"));
    // Two managers times the four other employees gives 8. Here the managers approve each other
    // too, but still not themselves.
    EXPECT_EQ(TJSONProvider_Manager::Get(Seed.Db).size(), 8u);
    TCloud_Manager(At(), 42, TJSONProvider_Manager::Get(Seed.Db)).Sync();
    EXPECT_EQ(StandIn.Packets(42, QStringLiteral("managers")).size(), 8u);
    // An empty list is still sent, as a request with an empty array.
    TCloud_Manager(At(), 42, {}).Sync();
    EXPECT_EQ(StandIn.Requests().back().Body, "{\"managers\":[]}");
}

TEST_F(CloudRowsTest, TheLeaveSetup)
{
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP (AutoKey, Code, RowVer) VALUES (901, 'G1', 4)"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP (AutoKey, Code, RowVer) VALUES (902, 'G2', NULL)"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (901, 'G1', 'AL', 0)"));
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (902, 'G1', 'MC', 0)"));
    // No group has the code GX, so this detail must neither create a group nor be added to another
    // one.
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_GROUP_DTL (AutoKey, Code, LeaveType, RowVer) VALUES (903, 'GX', 'MC', 0)"));
    const auto groups = TJSONProvider_LeaveGroup::Get(Seed.Db, true);
    // Compared with the table's own count, so the check holds whatever groups the database already
    // contains besides these two.
    EXPECT_EQ(groups.size(), size_t(Seed.Count(QStringLiteral("SELECT COUNT(*) FROM LV_GROUP"))));
    std::map<std::string, TJ> byCode;
    for (const auto& g : groups)
        byCode[Parsed(g)["code"].get<std::string>()] = Parsed(g);
    // With true passed, each version comes out one higher: 4 gives 5, and NULL counts as 0 and
    // gives 1.
    EXPECT_EQ(byCode["G1"]["rowver"], 5);
    EXPECT_EQ(byCode["G2"]["rowver"], 1);
    EXPECT_EQ(byCode["G1"]["leavegroupdetail"].size(), 2u);
    EXPECT_EQ(byCode["G2"]["leavegroupdetail"], TJ::array());

    // The TransNo does not fit in 32 bits, so a narrower key anywhere between the database and the
    // text would show here.
    Seed.Db->Execute(QStringLiteral("INSERT INTO LV_ENTITLE (TransNo, EntitleYear, Code, LeaveType, BFDays, Days, RowVer) VALUES (5000000000, 2024, 'E1', 'AL', 1.5, 14, 2)"));
    // Compared as raw text, which fixes member order and spacing too. The day counts go as text,
    // "1.5" and "14", while the version goes as a number and is not raised.
    EXPECT_EQ(TJSONProvider_LeaveEntitle({ 5000000000LL }).Get(Seed.Db).at(0),
        R"({"transno":5000000000,"entitleyear":2024,"employee":"E1","leavetype":"AL","bfdays":"1.5","days":"14","rowver":2})");
    EXPECT_TRUE(TJSONProvider_LeaveEntitle({}).Get(Seed.Db).empty());
}

// A resync sends every version one higher; the service then holds each row
// once, at the version sent.
TEST_F(CloudRowsTest, AResyncSendsEveryVersionOneHigher)
{
    const int64_t a = Employee("E1", {}, "----", "----", 3), b = Employee("E2", {}, "----", "----", 7), c = Employee("E3", {}, "----", "----", 0);
    // Employee() takes the version as an int and cannot store NULL, so the third row gets it
    // afterwards.
    Seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET RowVer = NULL WHERE Code = 'E3'"));
    EXPECT_EQ(TCloudRowVerExchange::Sync(TCloudRowVerTable::Employee, Seed.Db, At(), 42, {}), 3);
    TCloudRowVerExchange::TOptions resync;
    resync.Resync = true;
    EXPECT_EQ(TCloudRowVerExchange::Sync(TCloudRowVerTable::Employee, Seed.Db, At(), 42, resync), 3);
    // Each run makes two requests, first packetmeta and then packets. The first run took indexes 0
    // and 1, so index 2 is the list of versions sent by the resync.
    const TJ sent = Parsed(StandIn.Requests()[2].Body)["packetmeta"];
    std::map<int64_t, int> versions;
    for (const auto& r : sent)
        versions[r["autokey"].get<int64_t>()] = r["rowver"].get<int>();
    EXPECT_EQ(versions, (std::map<int64_t, int> { { a, 4 }, { b, 8 }, { c, 1 } }));
    const auto rows = StandIn.Rows(42, QStringLiteral("employees"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.at(QString::number(b)).RowVer, 8);
    // Nothing changed since: nothing is asked for, and an empty packet goes.
    EXPECT_EQ(TCloudRowVerExchange::Sync(TCloudRowVerTable::Employee, Seed.Db, At(), 42, {}), 0);
    EXPECT_EQ(StandIn.Requests().back().Body, "{\"employees\":[]}");
}

// A connection lost in the middle of any request of the exchange stops it
// naming the step, with no version raised; the next run completes and the
// service holds each row once.
TEST_F(CloudRowsTest, ARetryAfterADroppedConnectionSendsEachRowOnce)
{
    for (int i = 1; i <= 5; ++i)
        Employee(QStringLiteral("E%1").arg(i).toLatin1().constData(), {}, "----", "----", i);
    // All versions joined in AutoKey order, "1,2,3,4,5", so one comparison later shows whether any
    // of them moved.
    const QString before = Seed.Value(QStringLiteral("SELECT LIST(RowVer, ',') FROM (SELECT RowVer FROM HR_EMP ORDER BY AutoKey)")).AsString();
    TCloudRowVerExchange::TOptions resync;
    resync.Resync = true;
    // n is the request that gets cut: 1 is the packetmeta call and 2 the packets call.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        TCloudStandIn standIn;
        TCloudSettings s;
        s.Address = standIn.Address();
        TCloudAddress at { s.BaseAddress(1), 1000, {} };
        standIn.DropRequest(n);
        try {
            TCloudRowVerExchange::Sync(TCloudRowVerTable::Employee, Seed.Db, at, 42, resync);
            ADD_FAILURE() << "went through";
        } catch (const ECloudError& e) {
            EXPECT_TRUE(e.Message().contains(n == 1 ? QStringLiteral("POST employees/packetmeta:") : QStringLiteral("POST employees/packets:")))
                << e.Message().toStdString();
        }
        // The resync had asked for raised versions, but the failed exchange must leave the stored
        // ones as they were.
        EXPECT_EQ(Seed.Value(QStringLiteral("SELECT LIST(RowVer, ',') FROM (SELECT RowVer FROM HR_EMP ORDER BY AutoKey)")).AsString(), before);
        // The retry runs without resync and still sends all five rows, because the service holds
        // none of them yet.
        EXPECT_EQ(TCloudRowVerExchange::Sync(TCloudRowVerTable::Employee, Seed.Db, at, 42, {}), 5);
        EXPECT_EQ(standIn.Rows(42, QStringLiteral("employees")).size(), 5u);
        EXPECT_EQ(TCloudRowVerExchange::Sync(TCloudRowVerTable::Employee, Seed.Db, at, 42, {}), 0);
    }
}

// A resync waits for a writer that holds an employee, then raises his
// version over what that writer committed.
TEST_F(CloudRowsTest, AResyncWaitsForAWriterOfTheEmployees)
{
    Employee("E1", {}, "----", "----", 1);
    Employee("E2", {}, "----", "----", 1);
    // The writer needs a connection of its own, since a transaction is not blocked by locks it
    // holds itself.
    const IDBConnectionPtr other = Seed.Connect();
    auto held = other->StartTransaction();
    TDBRowLock::Take(other, QStringLiteral("HR_EMP"), QStringLiteral("Code"), { QStringLiteral("E2") });
    other->Execute(QStringLiteral("UPDATE HR_EMP SET RowVer = 5 WHERE Code = 'E2'"));
    // Written by the worker thread and read by the test while that thread runs, hence atomic.
    std::atomic<bool> finished { false };
    std::thread run([&] {
        // The worker opens its own connection instead of sharing Seed.Db with the test's thread.
        const IDBConnectionPtr own = Seed.Connect();
        TRowVerProvider_Employee().Get(own, true);
        own->Close();
        finished = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    // This must stay an EXPECT. An ASSERT would return from the test with the thread not yet
    // joined, and destroying a joinable std::thread ends the whole program.
    EXPECT_FALSE(finished.load());
    // The commit has to come before the join: the worker is waiting for this lock, so joining
    // first would wait on a thread that cannot go on.
    held->Commit();
    run.join();
    other->Close();
    // 6 is the writer's committed 5 plus one. A resync working from the version it could see
    // before the commit would have left 2. E1, which nobody held, simply goes from 1 to 2.
    EXPECT_EQ(Seed.Value(QStringLiteral("SELECT RowVer FROM HR_EMP WHERE Code = 'E2'")).AsInteger(), 6);
    EXPECT_EQ(Seed.Value(QStringLiteral("SELECT RowVer FROM HR_EMP WHERE Code = 'E1'")).AsInteger(), 2);
}

class CloudPaySheetTest : public CloudRowsTest {
protected:
    // Adds a pay process for June of the given year and returns its PRKey, which the information
    // rows and pay lines below refer to.
    int64_t Process(int year)
    {
        const int64_t pr = Seed.Db->NextValue(QStringLiteral("PT_PROCESS"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, RowVer) VALUES (?, ?, 6, ?, 1)"),
            { pr, TDateTime::EncodeDate(year, 6, 30), year });
        return pr;
    }
    // Links an employee to a process. The provider makes a pay sheet for each such row, so pay
    // lines alone are not enough.
    void Info(int64_t pr, const char* employee)
    {
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_INFO (AutoKey, PRKey, Employee, PaymentMethod, PayType) VALUES (?, ?, ?, '----', 1)"),
            { Seed.Db->NextValue(QStringLiteral("PT_INFO")), pr, QString::fromLatin1(employee) });
    }
    // The same number serves as AutoKey and TransKey, so the returned value can be handed straight
    // to Advance() as the line it belongs to. The amount is parsed from text into Currency and
    // never passes through a floating point number.
    int64_t Trans(int64_t pr, const char* employee, const char* piType, const char* amount, const char* code = "X")
    {
        const int64_t key = Seed.Db->NextValue(QStringLiteral("PT_TRANS"));
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, PICode, Employee, Project, Job, Task, Amount, "
                                        "ContribAttr) VALUES (?, ?, ?, ?, ?, ?, '----', '----', '----', ?, 65535)"),
            { key, pr, key, QString::fromLatin1(piType), QString::fromLatin1(code), QString::fromLatin1(employee), Currency::Parse(QString::fromLatin1(amount)) });
        return key;
    }
    // The detail behind a pay line: transKey must be the key returned by Trans(). The dates are
    // fixed to the end of June 2024, in line with Process(2024).
    void Advance(int64_t transKey, const char* employee, const char* amount)
    {
        const TDateTime d = TDateTime::EncodeDate(2024, 6, 30);
        Seed.Db->Execute(QStringLiteral("INSERT INTO PT_AD (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount) "
                                        "VALUES (?, ?, ?, ?, ?, '----', '----', '----', ?)"),
            { transKey, d, d, d, QString::fromLatin1(employee), Currency::Parse(QString::fromLatin1(amount)) });
    }
};

// Pay lines are added up by type into one total each, with deductions stored negative and sent
// positive: PC -100 and PD -20 give a pcb of "120", and EE -110.55 gives "110.55". The test never
// calls Employee(), so pay sheets come out without an HR_EMP row for their employees.
TEST_F(CloudPaySheetTest, TotalsAndDetailsOfEachPaySheet)
{
    const int64_t pr = Process(2024);
    Info(pr, "E1");
    Info(pr, "E2");
    Trans(pr, "E1", "PC", "-100");
    Trans(pr, "E1", "PD", "-20");
    Trans(pr, "E1", "GP", "1000");
    Trans(pr, "E1", "EE", "-110.55");
    // The inner Trans() runs first and its key ties the PT_AD row to the line, which gives both
    // the total advancepaid and its one detail.
    Advance(Trans(pr, "E1", "AA", "300"), "E1", "300");
    Trans(pr, "E2", "NP", "2500.5");
    // Pay lines of an employee the process has no information row of give
    // no pay sheet.
    Trans(pr, "E9", "GP", "1");

    const auto texts = TJSONProvider_PaySheet({ pr }).Get(Seed.Db);
    ASSERT_EQ(texts.size(), 2u);
    std::map<std::string, TJ> byEmployee;
    for (const auto& t : texts)
        byEmployee[Parsed(t)["employee"].get<std::string>()] = Parsed(t);
    const TJ& e1 = byEmployee["E1"];
    EXPECT_EQ(e1.begin().key(), "prkey");
    EXPECT_EQ(e1["prkey"], pr);
    EXPECT_EQ(e1["pcb"], "120");
    EXPECT_EQ(e1["grosspay"], "1000");
    EXPECT_EQ(e1["epfemployee"], "110.55");
    EXPECT_EQ(e1["advancepaid"], "300");
    // E1 has no NP line, so his net pay is "0"; it is not worked out from his other lines.
    EXPECT_EQ(e1["netpay"], "0");
    EXPECT_EQ(byEmployee["E2"]["netpay"], "2500.5");
    EXPECT_EQ(e1["d_advancepaid"].size(), 1u);
    EXPECT_EQ(e1["d_advancepaid"][0]["amount"], "300");
    // An array with nothing in it is sent empty, not left out.
    EXPECT_EQ(e1["d_advancededuct"], TJ::array());
    EXPECT_EQ(e1["d_wages"], TJ::array());
    EXPECT_EQ(e1["d_process"].size(), 1u);
    EXPECT_EQ(e1["d_process"][0]["payyear"], 2024);
    EXPECT_EQ(e1["d_info"].size(), 1u);
    EXPECT_EQ(byEmployee["E2"]["d_advancepaid"], TJ::array());
    // Every array, in the order the service reads them.
    QStringList arrays;
    for (auto it = e1.begin(); it != e1.end(); ++it)
        if (it.key().rfind("d_", 0) == 0)
            arrays << QString::fromStdString(it.key());
    // Adding or dropping a detail array changes this count, and the two checks below hold the ends
    // of the order.
    EXPECT_EQ(arrays.size(), 18);
    EXPECT_EQ(arrays.first(), QStringLiteral("d_wages"));
    EXPECT_EQ(arrays.last(), QStringLiteral("d_info"));
    EXPECT_TRUE(TJSONProvider_PaySheet({}).Get(Seed.Db).empty());

    EXPECT_EQ(TCloudRowVerExchange::Sync(TCloudRowVerTable::PaySheet, Seed.Db, At(), 42, {}), 2);
    EXPECT_EQ(StandIn.Rows(42, QStringLiteral("paysheet")).size(), 2u);
}

// A form stays in use until a newer one replaces it, so each year takes the latest form not after
// it: 2015 still takes 2008, and 2018 takes 2016. A year before the first form, such as 1999,
// falls back to the earliest. No database is needed, hence a plain TEST.
TEST(CloudEAForm, TheProcessorOfEachPayYear)
{
    const struct {
        int Year;
        const char* Key;
    } cases[] = { { 2007, "Tax.BorangEA.2005.DP" }, { 1999, "Tax.BorangEA.2005.DP" }, { 2008, "Tax.BorangEA.2008.DP" },
        { 2015, "Tax.BorangEA.2008.DP" }, { 2016, "Tax.BorangEA.2016.DP" }, { 2018, "Tax.BorangEA.2016.DP" }, { 2019, "Tax.BorangEA.2019.DP" },
        { 2020, "Tax.BorangEA.2020.DP" }, { 2021, "Tax.BorangEA.2021.DP" }, { 2022, "Tax.BorangEA.2022.DP" }, { 2023, "Tax.BorangEA.2022.DP" } };
    for (const auto& c : cases)
        EXPECT_STREQ(EAFormYearOf(c.Year).DataProcessor, c.Key) << c.Year;
}

} // namespace

namespace {

// The EA forms of every pay year, newest first, through the real data
// processors of the forms.
TEST_F(CloudPaySheetTest, EAFormsOfEveryPayYearNewestFirst)
{
    Employee("E1");
    // The years are entered out of order, so neither the order of entry nor rising keys would give
    // the expected result. They also reach three different processors: 2005, 2022 and 2021.
    for (const int year : { 2007, 2023, 2021 }) {
        const int64_t pr = Process(year);
        Info(pr, "E1");
        Trans(pr, "E1", "WA", "1000", "WAGES");
    }
    std::vector<std::pair<int, std::string>> got;
    for (const auto& t : TJSONProvider_EAForm::Get(Seed.Db)) {
        const TJ o = Parsed(t);
        got.emplace_back(o["eayear"].get<int>(), o["employee"].get<std::string>());
        // The year must be the last member of the form, after everything the processor supplied.
        EXPECT_EQ(std::prev(o.end()).key(), "eayear");
    }
    // The list is not sorted before comparing, because newest first is part of what is checked.
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>> { { 2023, "E1" }, { 2021, "E1" }, { 2007, "E1" } }));
}

} // namespace
