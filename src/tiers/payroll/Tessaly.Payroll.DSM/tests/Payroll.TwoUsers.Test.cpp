// Two users on one company at once, each on a connection of his own (in this
// process, and through the test server in the program's server run): a pay
// run held after it has loaded what it pays while the other user keys,
// changes or deletes a pending item, renames or deletes an employee; two
// edits of one employee's processed items; a run deleted while an item of it
// is edited. Whichever of the two reaches the employee's row first, the end
// is one of two sound ones: the other write waits and is then refused in the
// system's words, or the run pays what the records hold when it commits.
// After each case every payment line of the run matches an item record and
// an employee, and every item of a closed month is paid.

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "DB.ResStr.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Client.h"
#include "DataSnap.OPF.h"
#include "DataSnap.ResStr.h"
#include "Host.Names.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.PayRun.Hooks.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"
#include "Payroll.Seed.h"

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << s.toStdString();
}

namespace {

// The pay types whose payment lines copy an item record, with its table.
const std::pair<const char*, const char*> kItemTables[] = { { "WA", "PT_WA" }, { "AL", "PT_AL" }, { "OT", "PT_OT" }, { "CL", "PT_CL" },
    { "DT", "PT_DT" }, { "CO", "PT_CO" }, { "BO", "PT_BO" }, { "LO", "PT_LO" }, { "DE", "PT_DE" }, { "AD", "PT_AD" }, { "AA", "PT_AD" },
    { "TP", "PT_TP" }, { "PL", "PT_PL" }, { "UL", "PT_UL" }, { "CP", "PT_CP" }, { "TB", "PT_TB" }, { "TD", "PT_TD" } };

// How long the other user's writes took to be refused, the longest of the
// program: printed at its end.
std::atomic<qint64> gTwoUsersLongestRefusal { 0 };

struct TWriteOutcome {
    QString Refusal; // empty: the write went through
    qint64 Ms = 0;
};

// A write of the other user in a thread of its own, timed; a failure that is
// not the system's own refusal is kept with its kind.
std::future<TWriteOutcome> OtherUserWrites(std::function<void()> write)
{
    return std::async(std::launch::async, [write = std::move(write)] {
        TWriteOutcome out;
        QElapsedTimer t;
        t.start();
        try {
            write();
        } catch (const EUserError& e) {
            out.Refusal = e.Message();
        } catch (const EDBError& e) {
            out.Refusal = e.Message();
        } catch (const std::exception& e) {
            out.Refusal = QStringLiteral("(raw) ") + QString::fromUtf8(e.what());
        }
        out.Ms = t.elapsed();
        if (!out.Refusal.isEmpty())
            gTwoUsersLongestRefusal = std::max<qint64>(gTwoUsersLongestRefusal, out.Ms);
        return out;
    });
}

// The company: employees E001 to E020 on plain contributions, 3,000 a month;
// E001 with a travel allowance of 150.00 keyed in for 5 March of the year;
// frequency MONTHLY. User A runs the pay on his connection, user B works on
// another.
class TwoUsers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Seed.Contribution(QStringLiteral("PLAIN"), 0);
        Seed.StatutoryAllowanceTypes();
        Seed.Allowance(QStringLiteral("TRAVEL"), 1, 1 | 2 | 4);
        Seed.Frequency(QStringLiteral("MONTHLY"), { {} });
        for (int i = 1; i <= 20; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 3, 10, QChar(u'0'));
            Seed.Employee(e);
        }
        A = Seed.Connect();
        B = Seed.Connect();
        BrokerA = TDataSnapBroker::New(A, TDataSnapSession::Open(A, "ADMIN"));
        BrokerB = TDataSnapBroker::New(B, TDataSnapSession::Open(B, "ADMIN"));
    }
    void TearDown() override
    {
        A->Close();
        B->Close();
    }

    TDateTime Day(int month, int day) const { return TDateTime::EncodeDate(Year, month, day); }
    int64_t Travel(Currency amount = Currency::FromUnits(150), int day = 5)
    {
        return Seed.PendingAllowance(QStringLiteral("E001"), QStringLiteral("TRAVEL"), amount, Day(3, day), 1 | 2 | 4);
    }

    TDirectRun MarchRun(bool monthEnd = true, QStringList employees = {}) const
    {
        TDirectRun r;
        r.Year = Year;
        r.Month = 3;
        r.MonthEnd = monthEnd;
        r.DayTo = monthEnd ? 31 : 15;
        r.Employees = std::move(employees);
        r.Description = monthEnd ? QStringLiteral("Month end") : QStringLiteral("Advance");
        return r;
    }

    // User A's run, held after it has loaded what it pays: the other user's
    // write starts then, and the run goes on once that write has had the
    // time to reach the rows the run holds. The run's key, or what it failed
    // with.
    int64_t RunHeldWhile(TDirectRun run, const std::function<void()>& otherUserStarts, QString* failure = nullptr)
    {
        std::mutex m;
        std::condition_variable cv;
        bool held = false, go = false;
        TPayRunHooks::TScoped hook([&](int64_t) {
            std::unique_lock<std::mutex> l(m);
            held = true;
            cv.notify_all();
            cv.wait_for(l, std::chrono::seconds(60), [&] { return go; });
        });
        run.PRKey = A->NextValue(QStringLiteral("PT_PROCESS"));
        QString failed;
        std::thread t([&] {
            try {
                DirectRunPay(A, run);
            } catch (const std::exception& e) {
                failed = QString::fromUtf8(e.what());
            }
            std::lock_guard<std::mutex> l(m);
            held = true;
            cv.notify_all();
        });
        {
            std::unique_lock<std::mutex> l(m);
            cv.wait_for(l, std::chrono::seconds(60), [&] { return held; });
        }
        otherUserStarts();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        {
            std::lock_guard<std::mutex> l(m);
            go = true;
        }
        cv.notify_all();
        t.join();
        if (failure)
            *failure = failed;
        else
            EXPECT_EQ(failed, QString());
        return run.PRKey;
    }

    IDataSnapClientPtr Client(const QString& key, const TDBParams& params, const IDataSnapBrokerPtr& broker)
    {
        auto c = TDataSnapClientFactory::New(key);
        if (!c)
            throw EUserError("no client module " + key);
        c->SetBroker(broker);
        c->Open(params);
        return c;
    }
    // The pending allowances of March as user B's grid shows them.
    IDataSnapClientPtr PendingAllowances(const IDataSnapBrokerPtr& broker)
    {
        TDBParams p;
        p.Set("DateFrom", Day(3, 1));
        p.Set("DateTo", Day(3, 31));
        return Client(QStringLiteral("Payroll.Trans.Allowance.Pending.DSC"), p, broker);
    }
    // The processed allowances of a run.
    IDataSnapClientPtr RunAllowances(int64_t prKey, const IDataSnapBrokerPtr& broker)
    {
        TDBParams p;
        p.Set("PRKey", prKey);
        return Client(QStringLiteral("Payroll.Trans.Allowance.DSC"), p, broker);
    }
    static void SetAmount(const IDataSnapClientPtr& c, int64_t transKey, Currency amount)
    {
        const auto rows = c->GetMainDataSet();
        ASSERT_TRUE(rows->Locate("TransKey", { TVariant(transKey) })) << transKey;
        rows->Edit();
        rows->SetValue("Amount", amount);
        rows->Post();
    }
    static void DeleteRow(const IDataSnapClientPtr& c, int64_t transKey)
    {
        const auto rows = c->GetMainDataSet();
        ASSERT_TRUE(rows->Locate("TransKey", { TVariant(transKey) })) << transKey;
        rows->Delete();
    }
    void NewTravel(const IDataSnapClientPtr& c, const QString& employee, Currency amount, int day)
    {
        const auto rows = c->GetMainDataSet();
        rows->Append();
        rows->SetValue("TransKey", int64_t(0));
        for (const char* f : { "EntryDate", "TransDate", "PostDate" })
            rows->SetValue(f, Day(3, day));
        rows->SetValue("Employee", employee);
        for (const char* f : { "Project", "Job", "Task" })
            rows->SetValue(f, "----");
        rows->SetValue("Code", "TRAVEL");
        rows->SetValue("Description", "Travel");
        rows->SetValue("AllowanceType", 1);
        rows->SetValue("AutoPost", false);
        rows->SetValue("WorkUnit", TBcd(1));
        rows->SetValue("Rate", amount);
        rows->SetValue("Amount", amount);
        rows->SetValue("ContribAttr", 1 | 2 | 4);
        rows->Post();
    }
    // The employee's record through its binding, as the employee screen
    // saves it.
    IBOPFPtr EmployeeRecord(const QString& code, const IDataSnapBrokerPtr& broker)
    {
        auto pf = TDataSnapOPFFactory::New(TPersistenceClass::Single, broker, "HR.Employee.OPF");
        if (!pf)
            throw EUserError("no binding HR.Employee.OPF");
        pf->Open(TDBParams().Set("Code", code));
        return pf;
    }
    // The run's row as the run-deletion screen deletes it.
    void DeleteRun(int64_t prKey, const IDataSnapBrokerPtr& broker)
    {
        TDBParams p;
        p.Set("PRKEY", prKey);
        auto c = Client(QStringLiteral("Payroll.Delete.DSC"), p, broker);
        ASSERT_TRUE(c->GetMainDataSet()->Locate("PRKey", { TVariant(prKey) })) << prKey;
        c->GetMainDataSet()->Delete();
        c->ApplyUpdates();
    }

    QString Rows(const QString& sql, const TDBParams& params = {}) const
    {
        QStringList out;
        for (auto r = Seed.Db->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    int64_t Count(const QString& sql, const TDBParams& params = {}) const { return Seed.Count(sql, params); }
    // What the run paid E001 under the allowance's key.
    QString PaidOf(int64_t prKey, int64_t transKey) const
    {
        return Rows(QStringLiteral("SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND PIType = 'AL' AND TransKey = ?"), { prKey, transKey });
    }

    // Every payment line of the run copies an item record (its amount too)
    // and names an employee; every employee of the run's rows is one; every
    // item dated within a month-end run that holds its employee is paid.
    void ExpectSound(int64_t prKey) const
    {
        SCOPED_TRACE(QStringLiteral("run %1").arg(prKey).toStdString());
        for (const auto& [type, table] : kItemTables)
            EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS T WHERE T.PRKey = ? AND T.PIType = ? AND NOT EXISTS ("
                                           "SELECT 1 FROM %1 I WHERE I.TransKey = T.TransKey AND ABS(I.Amount) = ABS(T.Amount))")
                                .arg(QLatin1String(table)),
                          { prKey, QString::fromLatin1(type) }),
                0)
                << type << " lines without their item";
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_TRANS T WHERE T.PRKey = ? AND NOT EXISTS (SELECT 1 FROM HR_EMP E WHERE E.Code = T.Employee)", { prKey }), 0)
            << "lines of no employee";
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_INFO T WHERE T.PRKey = ? AND NOT EXISTS (SELECT 1 FROM HR_EMP E WHERE E.Code = T.Employee)", { prKey }), 0)
            << "run information of no employee";
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_AL A JOIN PT_PROCESS P ON A.PostDate BETWEEN P.DateFrom AND P.DateTo AND P.IsMonthEnd = 1 "
                        "JOIN PT_INFO I ON I.PRKey = P.PRKey AND I.Employee = A.Employee "
                        "WHERE NOT EXISTS (SELECT 1 FROM PT_TRANS T WHERE T.TransKey = A.TransKey AND T.PIType = 'AL')"),
            0)
            << "items of a closed month left unpaid";
    }

    int Year = 2024;
    TPayrollSeed Seed;
    IDBConnectionPtr A, B;
    IDataSnapBrokerPtr BrokerA, BrokerB;
};

QString ClosedMonth(const TResStr& message)
{
    return FormatResString(message, { QStringLiteral("E001"), QStringLiteral("Mar"), 2024 });
}

// ---- A pending item while a run pays ---------------------------------------

struct TPendingCase {
    const char* Name;
    enum { Edit, Delete, Insert } Write;
    bool MonthEnd;
    // The refusal ("" accepted); "changed" is the refusal of a row another
    // user changed, naming the travel allowance.
    QString Refusal;
    const char* Paid; // what the run paid under the travel allowance
    const char* Items; // the March allowances afterwards: amount, paid
};

void PrintTo(const TPendingCase& c, std::ostream* os)
{
    *os << c.Name;
}

class TwoUsersPending : public TwoUsers, public ::testing::WithParamInterface<TPendingCase> {};

// User B opened the pending allowances before the run started and saves his
// change while it runs: the month-end run closes E001's month, so the change
// waits for the run and is refused with the month-closed message; after an
// advance run the item is paid and no longer pending, so a change of it is
// refused as changed by another user, and a new item within the run's dates
// stays pending for the month end. The run pays what the records held.
TEST_P(TwoUsersPending, ChangedWhileARunPaysIt)
{
    const TPendingCase& c = GetParam();
    const int64_t travel = Travel();
    const auto grid = PendingAllowances(BrokerB);
    std::future<TWriteOutcome> write;
    const int64_t run = RunHeldWhile(MarchRun(c.MonthEnd, c.MonthEnd ? QStringList() : QStringList { "E001", "E002" }), [&] {
        switch (c.Write) {
        case TPendingCase::Edit: SetAmount(grid, travel, 999.99_cur); break;
        case TPendingCase::Delete: DeleteRow(grid, travel); break;
        case TPendingCase::Insert: NewTravel(grid, QStringLiteral("E001"), Currency::FromUnits(75), 10); break;
        }
        write = OtherUserWrites([&] { grid->ApplyUpdates(); });
    });
    const TWriteOutcome outcome = write.get();
    const QString refusal = c.Refusal == u"changed" ? FormatResString(rc_RecordChangedByAnotherUser, { QStringLiteral("PT_AL"), QString::number(travel) })
                                                    : c.Refusal;
    EXPECT_EQ(outcome.Refusal, refusal);
    EXPECT_LT(outcome.Ms, 30000);
    EXPECT_EQ(PaidOf(run, travel), QString::fromLatin1(c.Paid));
    EXPECT_EQ(Rows("SELECT A.Amount, (SELECT COUNT(*) FROM PT_TRANS T WHERE T.TransKey = A.TransKey AND T.PIType = 'AL') FROM PT_AL A "
                   "ORDER BY A.TransKey"),
        QString::fromLatin1(c.Items));
    ExpectSound(run);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoUsersPending,
    ::testing::Values(TPendingCase { "edit during the month end", TPendingCase::Edit, true, ClosedMonth(rc_EmployeePayrollClosed_EditIsNotAllowed), "150",
                          "150,1" },
        TPendingCase { "delete during the month end", TPendingCase::Delete, true, ClosedMonth(rc_EmployeePayrollClosed_DeleteIsNotAllowed), "150",
            "150,1" },
        TPendingCase { "insert during the month end", TPendingCase::Insert, true, ClosedMonth(rc_EmployeePayrollClosed_InsertIsNotAllowed), "150",
            "150,1" },
        TPendingCase { "edit during an advance run", TPendingCase::Edit, false, QStringLiteral("changed"), "150", "150,1" },
        TPendingCase { "delete during an advance run", TPendingCase::Delete, false, QStringLiteral("changed"), "150", "150,1" },
        TPendingCase { "insert during an advance run", TPendingCase::Insert, false, QString(), "150", "150,1;75,0" }));

// The other order: user B's changes are saved in a transaction that is still
// open when the run starts; the run waits for it and pays what he saved.
TEST_F(TwoUsers, ARunWaitsForAChangeSavedBeforeItAndPaysIt)
{
    const int64_t travel = Travel();
    const auto tx = B->StartTransaction();
    const auto grid = PendingAllowances(BrokerB);
    SetAmount(grid, travel, 999.99_cur);
    NewTravel(grid, QStringLiteral("E001"), Currency::FromUnits(75), 10);
    grid->ApplyUpdates();
    QElapsedTimer t;
    t.start();
    std::future<int64_t> run = std::async(std::launch::async, [&] { return DirectRunPay(A, MarchRun()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tx->Commit();
    const int64_t key = run.get();
    EXPECT_GE(t.elapsed(), 400);
    EXPECT_EQ(Rows("SELECT A.Amount, T.Amount FROM PT_AL A JOIN PT_TRANS T ON T.TransKey = A.TransKey AND T.PIType = 'AL' WHERE T.PRKey = ? "
                   "ORDER BY A.TransKey",
                  { key }),
        "999.99,999.99;75,75");
    ExpectSound(key);
}

// An employee the run does not pay is not held up by it: his new item is
// saved while the run is still held, and stays pending.
TEST_F(TwoUsers, AnotherEmployeesItemDoesNotWaitForTheRun)
{
    Travel();
    const auto grid = PendingAllowances(BrokerB);
    TWriteOutcome outcome;
    bool done = false;
    const int64_t run = RunHeldWhile(MarchRun(false, { "E001", "E002" }), [&] {
        NewTravel(grid, QStringLiteral("E003"), Currency::FromUnits(75), 10);
        std::future<TWriteOutcome> write = OtherUserWrites([&] { grid->ApplyUpdates(); });
        done = write.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
        if (done)
            outcome = write.get();
    });
    ASSERT_TRUE(done) << "the write waited for a run that does not pay him";
    EXPECT_EQ(outcome.Refusal, QString());
    EXPECT_EQ(Rows("SELECT A.Employee, A.Amount FROM PT_AL A WHERE NOT EXISTS (SELECT 1 FROM PT_TRANS T WHERE T.TransKey = A.TransKey AND T.PIType = 'AL')"), "E003,75");
    ExpectSound(run);
}

// ---- An employee while a run pays him ---------------------------------------

// Renamed while the run holds him, E001 waits for it: the rename then takes
// his new payment lines along with everything else that holds his code.
TEST_F(TwoUsers, AnEmployeeRenamedWhileARunPaysHimTakesHisPaymentLinesAlong)
{
    Travel();
    std::future<TWriteOutcome> write;
    const int64_t run = RunHeldWhile(MarchRun(true, { "E001", "E002", "E003" }), [&] {
        write = OtherUserWrites([&] {
            auto pf = EmployeeRecord(QStringLiteral("E001"), BrokerB);
            pf->Records()->SetValue("Code", "E901");
            pf->Save();
        });
    });
    EXPECT_EQ(write.get().Refusal, QString());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'E001'", { run }), 0);
    EXPECT_GT(Count("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ? AND Employee = 'E901'", { run }), 20);
    EXPECT_EQ(Rows("SELECT Employee FROM PT_INFO WHERE PRKey = ? ORDER BY Employee", { run }), "E002;E003;E901");
    ExpectSound(run);
}

// Deleted while the run pays him, E002 waits for it and is then refused:
// the run holds him now.
TEST_F(TwoUsers, AnEmployeeDeletedWhileARunPaysHimIsRefused)
{
    std::future<TWriteOutcome> write;
    const int64_t run = RunHeldWhile(MarchRun(), [&] {
        write = OtherUserWrites([&] {
            auto pf = EmployeeRecord(QStringLiteral("E002"), BrokerB);
            pf->Records()->Delete();
            pf->Save();
        });
    });
    // The first table of the employee's references that holds him names him:
    // his month's EPF, the employee's share and the employer's.
    EXPECT_EQ(write.get().Refusal, "Employee E002 is used by 2 EPF items and cannot be deleted");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM HR_EMP WHERE Code = 'E002'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_INFO WHERE PRKey = ?", { run }), 20);
    ExpectSound(run);
}

// ---- Processed items of a 2008 run ---------------------------------------------

// A 2008 month-end run of E001 and E002, each with two allowances of March
// (100.00 and 200.00, his gross pay of the run): a run whose one-type grids
// take edits.
class TwoUsers2008 : public TwoUsers {
protected:
    void SetUp() override
    {
        Year = 2008;
        TwoUsers::SetUp();
        for (const char* e : { "E001", "E002" })
            for (int amount : { 100, 200 })
                Items[QString::fromLatin1(e)].push_back(
                    Seed.PendingAllowance(QString::fromLatin1(e), QStringLiteral("TRAVEL"), Currency::FromUnits(amount), Day(3, 5), 1 | 2 | 4));
        Run = DirectRunPay(A, MarchRun(true, { "E001", "E002" }));
    }
    QString Gross(const char* employee) const
    {
        return Rows("SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND PIType = 'GP' AND Employee = ?", { Run, QString::fromLatin1(employee) });
    }

    std::map<QString, std::vector<int64_t>> Items;
    int64_t Run = 0;
};

// User A's edit of one of E001's items is saved in a transaction still open
// when user B saves his edit of E001's other item: B's waits, then computes
// E001 from both; an edit of E002's meanwhile does not wait.
TEST_F(TwoUsers2008, TwoEditsOfOneEmployeeComputeHimFromBoth)
{
    ASSERT_EQ(Gross("E001"), "300");
    const auto tx = A->StartTransaction();
    const auto first = RunAllowances(Run, BrokerA);
    SetAmount(first, Items["E001"][0], Currency::FromUnits(111));
    first->ApplyUpdates();

    const auto other = RunAllowances(Run, BrokerB);
    SetAmount(other, Items["E002"][0], Currency::FromUnits(150));
    const TWriteOutcome unrelated = OtherUserWrites([&] { other->ApplyUpdates(); }).get();
    EXPECT_EQ(unrelated.Refusal, QString());
    EXPECT_LT(unrelated.Ms, 5000);

    const auto second = RunAllowances(Run, BrokerB);
    SetAmount(second, Items["E001"][1], Currency::FromUnits(222));
    std::future<TWriteOutcome> write = OtherUserWrites([&] { second->ApplyUpdates(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    tx->Commit();
    const TWriteOutcome outcome = write.get();
    EXPECT_EQ(outcome.Refusal, QString());
    EXPECT_GE(outcome.Ms, 400);
    EXPECT_EQ(Gross("E001"), "333");
    EXPECT_EQ(Gross("E002"), "350");
    ExpectSound(Run);
}

// The run deleted while an item of it is edited, each order: the first one
// goes through, the second waits only for it; an edit after the deletion is
// refused as changed by another user, a deletion after the edit takes the
// edited item back to pending.
TEST_F(TwoUsers2008, ARunDeletedWhileAnItemOfItIsEdited)
{
    for (const bool deletionFirst : { true, false }) {
        SCOPED_TRACE(deletionFirst ? "the deletion first" : "the edit first");
        if (!deletionFirst)
            Run = DirectRunPay(A, MarchRun(true, { "E001", "E002" }));
        const auto edit = RunAllowances(Run, deletionFirst ? BrokerB : BrokerA);
        SetAmount(edit, Items["E001"][0], Currency::FromUnits(111));
        const auto tx = A->StartTransaction();
        std::future<TWriteOutcome> second;
        if (deletionFirst) {
            DeleteRun(Run, BrokerA);
            second = OtherUserWrites([&] { edit->ApplyUpdates(); });
        } else {
            edit->ApplyUpdates();
            second = OtherUserWrites([&] { DeleteRun(Run, BrokerB); });
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        tx->Commit();
        const TWriteOutcome outcome = second.get();
        EXPECT_LT(outcome.Ms, 5000);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_PROCESS WHERE PRKey = ?", { Run }), 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ?", { Run }), 0);
        if (deletionFirst) {
            EXPECT_EQ(outcome.Refusal, FormatResString(rc_RecordChangedByAnotherUser, { QStringLiteral("PT_PROCESS"), QString::number(Run) }));
            EXPECT_EQ(Rows("SELECT Amount FROM PT_AL WHERE TransKey = ?", { Items["E001"][0] }), "100");
        } else {
            EXPECT_EQ(outcome.Refusal, QString());
            EXPECT_EQ(Rows("SELECT Amount FROM PT_AL WHERE TransKey = ?", { Items["E001"][0] }), "111");
        }
    }
}

class TwoUsersEnvironment : public ::testing::Environment {
public:
    void TearDown() override { std::printf("The longest wait before a refusal: %lld ms\n", static_cast<long long>(gTwoUsersLongestRefusal.load())); }
};
const bool kTwoUsersEnvironmentAdded = (::testing::AddGlobalTestEnvironment(new TwoUsersEnvironment), true);

} // namespace
