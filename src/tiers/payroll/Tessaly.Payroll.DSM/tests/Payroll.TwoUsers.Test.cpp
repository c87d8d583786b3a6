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

#include "App.DataImport.h"
#include "BO.Binding.h"
#include "DB.ResStr.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.Client.h"
#include "DataSnap.OPF.h"
#include "DataSnap.ResStr.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.Cloud.Claim.h"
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

// The refusal of a save over E001's pay sheet of the March month-end run
// that another user saved first: the sheet named, never its table.
QString SheetOfE001Changed()
{
    return FormatResString(rc_PaySheetChangedByAnotherUser, { QStringLiteral("E001"), QStringLiteral("Month end (03/2024)") });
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
    const QString refusal = c.Refusal == u"changed" ? FormatResString(rc_RowChangedByAnotherUser, { QStringLiteral("allowance item TRAVEL of E001, dated 05/03/2024,") })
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
            EXPECT_EQ(outcome.Refusal, LoadResString(rc_PayRunDeletedByAnotherUser));
            EXPECT_EQ(Rows("SELECT Amount FROM PT_AL WHERE TransKey = ?", { Items["E001"][0] }), "100");
        } else {
            EXPECT_EQ(outcome.Refusal, QString());
            EXPECT_EQ(Rows("SELECT Amount FROM PT_AL WHERE TransKey = ?", { Items["E001"][0] }), "111");
        }
    }
}

// ---- One employee's pay sheet, two users -----------------------------------------

// A month-end run of March paying everybody; E001's sheet opened by each
// user through a layout's client module. A user's change: the adjustment of
// the main row, the run row's reference, or the wages row's description.
class TwoUsersSheet : public TwoUsers {
public:
    enum TChange { Adjustment, RunRow, WagesRow };

protected:
    void SetUp() override
    {
        TwoUsers::SetUp();
        Run = DirectRunPay(A, MarchRun());
    }
    IDataSnapClientPtr Sheet(const char* key, const IDataSnapBrokerPtr& broker, const char* employee = "E001")
    {
        return Client(QString::fromLatin1(key), TDBParams().Set("PRKey", Run).Set("Code", QString::fromLatin1(employee)).Set("UserName", "ADMIN"), broker);
    }
    static void Change(const IDataSnapClientPtr& c, TChange change, const char* text)
    {
        const auto rows = c->GetDataSet(change == Adjustment ? QStringLiteral("Main") : change == RunRow ? QStringLiteral("D_PT_Info") : QStringLiteral("D_Wages"));
        ASSERT_TRUE(rows && !rows->Eof());
        rows->Edit();
        if (change == Adjustment)
            rows->SetValue("AJ", Currency::Parse(QString::fromLatin1(text)));
        else
            rows->SetValue(change == RunRow ? "Ref1" : "Description", QString::fromLatin1(text));
        rows->Post();
        // As the sheet's object sends it: the run row it was read with, then
        // the version each save hands back.
        const auto info = c->GetDataSet("D_PT_Info");
        for (const auto& [param, field] : { std::pair { "PT_InfoKey", "AutoKey" }, { "PT_InfoRowVer", "RowVer" } })
            if (c->OptionalParam(QLatin1String(param)).IsNull())
                c->SetOptionalParam(QLatin1String(param), info->FieldByName(QLatin1String(field))->AsVariant());
    }
    // What a save of E001's sheet writes.
    QString SheetRows() const
    {
        return Rows("SELECT PIType, PICode, Amount FROM PT_TRANS WHERE PRKey = ? AND Employee = 'E001' ORDER BY PIType, PICode, Amount", { Run }) + "|"
            + Rows("SELECT Ref1 FROM PT_INFO WHERE PRKey = ? AND Employee = 'E001'", { Run }) + "|"
            + Rows("SELECT W.Description, W.Amount FROM PT_WA W JOIN PT_TRANS T ON T.TransKey = W.TransKey AND T.PIType = 'WA' WHERE T.PRKey = ? AND T.Employee = 'E001'",
                { Run });
    }
    int64_t Version() const { return Count("SELECT COALESCE(RowVer, 0) FROM PT_INFO WHERE PRKey = ? AND Employee = 'E001'", { Run }); }

    int64_t Run = 0;
};

struct TSheetCase {
    const char* Layout; // the client module
    int First, Second; // TwoUsersSheet::TChange of each user
};

void PrintTo(const TSheetCase& c, std::ostream* os)
{
    static const char* const names[] = { "adjustment", "run row", "wages row" };
    *os << c.Layout << ", " << names[c.First] << " then " << names[c.Second];
}

class TwoUsersOneSheet : public TwoUsersSheet, public ::testing::WithParamInterface<TSheetCase> {};

// Both users open the sheet, both change it, one saves after the other:
// whichever rows each changed, the first save stands and moves the version
// by one, the second is refused as changed by another user and writes
// nothing, its change kept on screen.
TEST_P(TwoUsersOneSheet, TheSecondSaveIsRefusedWhateverEachChanged)
{
    const TSheetCase& c = GetParam();
    const auto a = Sheet(c.Layout, BrokerA);
    const auto b = Sheet(c.Layout, BrokerB);
    Change(a, TChange(c.First), "12.5");
    Change(b, TChange(c.Second), "99.75");
    const int64_t read = Version();
    a->ApplyUpdates();
    EXPECT_EQ(Version(), read + 1);
    const QString afterFirst = SheetRows();
    const TWriteOutcome second = OtherUserWrites([&] { b->ApplyUpdates(); }).get();
    EXPECT_EQ(second.Refusal, SheetOfE001Changed());
    EXPECT_TRUE(b->HasChanges());
    EXPECT_EQ(SheetRows(), afterFirst);
    EXPECT_EQ(Version(), read + 1);
    // The first user goes on with the version his save handed back.
    Change(a, TChange(c.First), "7.25");
    EXPECT_EQ(OtherUserWrites([&] { a->ApplyUpdates(); }).get().Refusal, QString());
}

INSTANTIATE_TEST_SUITE_P(Layouts, TwoUsersOneSheet,
    ::testing::Values(TSheetCase { "Payroll.PaySheet.2008.DSC", TwoUsersSheet::Adjustment, TwoUsersSheet::WagesRow },
        TSheetCase { "Payroll.PaySheet.2009.DSC", TwoUsersSheet::WagesRow, TwoUsersSheet::RunRow },
        TSheetCase { "Payroll.PaySheet.2012.DSC", TwoUsersSheet::RunRow, TwoUsersSheet::Adjustment },
        TSheetCase { "Payroll.PaySheet.2016.DSC", TwoUsersSheet::WagesRow, TwoUsersSheet::WagesRow },
        TSheetCase { "Payroll.PaySheet.2016.DSC", TwoUsersSheet::Adjustment, TwoUsersSheet::Adjustment }));

// As the pay-sheet screens save: each user's sheet of E001 through the
// binding of the 2022 layout, his adjustment typed into it. The second save
// is refused and writes nothing; the first user saves twice more, each
// save going on from the version his last one left.
TEST_F(TwoUsersSheet, ThroughTheBindingTheSecondSaveIsRefusedAndTheFirstUserGoesOn)
{
    struct TOpened {
        IBOBindingPtr Binding;
        IBOPtr Sheet;
    };
    const auto open = [&](const IDataSnapBrokerPtr& broker) {
        TOpened o;
        o.Binding = TBOBinding::New(TPersistenceClass::Single, broker, QStringLiteral("Payroll.PaySheet.2022.OPF"));
        o.Binding->Params().Set(QStringLiteral("PRKey"), TVariant(Run));
        o.Binding->Params().Set(QStringLiteral("Code"), TVariant(QStringLiteral("E001")));
        o.Sheet = o.Binding->Load();
        return o;
    };
    const auto adjust = [](const TOpened& o, const char* amount) { o.Sheet->SetFieldValue(QStringLiteral("AJ"), TVariant(Currency::Parse(QString::fromLatin1(amount)))); };
    const auto a = open(BrokerA);
    const auto b = open(BrokerB);
    adjust(a, "12.50");
    adjust(b, "99.75");
    EXPECT_EQ(OtherUserWrites([&] { a.Binding->Save(); }).get().Refusal, QString());
    const QString afterFirst = SheetRows();
    EXPECT_EQ(OtherUserWrites([&] { b.Binding->Save(); }).get().Refusal,
        SheetOfE001Changed());
    EXPECT_EQ(SheetRows(), afterFirst);
    for (const char* amount : { "7.25", "8.00" }) {
        adjust(a, amount);
        EXPECT_EQ(OtherUserWrites([&] { a.Binding->Save(); }).get().Refusal, QString()) << amount;
    }
    EXPECT_EQ(Rows("SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND Employee = 'E001' AND PIType = 'AJ'", { Run }), "8");
}

// Every layout's module asks the right to open a payroll: a user without
// it reads no sheet, and a sheet read by another is not saved by him.
TEST_F(TwoUsersSheet, EveryLayoutAsksTheRightToOpenAPayroll)
{
    const auto nobody = TDataSnapBroker::New(B, std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int>()));
    const QString denied = FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(QString::fromUtf16(ar_Open_Payroll)) });
    for (const char* layout : { "Payroll.PaySheet.2008.DSC", "Payroll.PaySheet.2009.DSC", "Payroll.PaySheet.2012.DSC", "Payroll.PaySheet.2016.DSC" }) {
        SCOPED_TRACE(layout);
        EXPECT_EQ(OtherUserWrites([&] { Sheet(layout, nobody); }).get().Refusal, denied);
        const QString before = SheetRows();
        const auto sheet = Sheet(layout, BrokerA);
        Change(sheet, Adjustment, "555.55");
        sheet->SetBroker(nobody);
        EXPECT_EQ(OtherUserWrites([&] { sheet->ApplyUpdates(); }).get().Refusal, denied);
        EXPECT_EQ(SheetRows(), before);
    }
}

// ---- Two imports at once ---------------------------------------------------------

// A pending-allowance import of a file's rows, as the import screens make
// them; each row's binding is asked for once per row, where the test holds
// the first import between its rows.
class TTwoUsersImport final : public TCSV_To_BOPF {
public:
    TTwoUsersImport(IDataSnapBrokerPtr broker, const QStringList& employees, std::function<void()> betweenRows = nullptr,
        const QString& date = QStringLiteral("2024-03-12"))
        : TCSV_To_BOPF(std::move(broker), Text(employees, date), u',', u'"')
        , FBetweenRows(std::move(betweenRows))
    {
    }
    QString GetPersistenceName() const override
    {
        if (FBetweenRows && FAsked++ == 1)
            FBetweenRows();
        return QStringLiteral("Payroll.Trans.Allowance.Pending.OPF");
    }
    void SetupParams(IBOBinding& binding) override
    {
        const TDateTime last = TDateTime::EncodeDateTime(9999, 12, 31, 23, 59, 59, 999);
        binding.Params().Set(QStringLiteral("DateFrom"), TVariant(last));
        binding.Params().Set(QStringLiteral("DateTo"), TVariant(last));
    }

private:
    static QString Text(const QStringList& employees, const QString& date)
    {
        QString text = QStringLiteral("Employee,Code,Description,EntryDate,TransDate,PostDate,Project,Job,Task,AllowanceType,AutoPost,WorkUnit,Rate,Amount\n");
        for (const QString& e : employees)
            text += QStringLiteral("%1,TRAVEL,Travel,%2,%2,%2,----,----,----,1,0,1,33.33,33.33\n").arg(e, date);
        return text;
    }
    std::function<void()> FBetweenRows;
    mutable int FAsked = 0;
};

// Two files of the same employees in opposite orders, imported at once:
// each takes its employees in code order before its first row, so the
// second waits for the first and then goes through; neither waits out the
// lock timeout.
TEST_F(TwoUsers, TwoImportsOfTheSameEmployeesInOtherOrdersBothGoThrough)
{
    std::promise<void> secondStarted;
    std::shared_future<void> started = secondStarted.get_future().share();
    std::future<TWriteOutcome> second;
    TTwoUsersImport first(BrokerA, { "E001", "E002" }, [&] {
        second = OtherUserWrites([&] {
            TTwoUsersImport file(BrokerB, { "E002", "E001" });
            const auto tx = B->StartTransaction();
            secondStarted.set_value();
            ImportInEmployeeOrder(B, { &file });
            tx->Commit();
        });
        started.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    });
    const TWriteOutcome one = OtherUserWrites([&] {
        const auto tx = A->StartTransaction();
        ImportInEmployeeOrder(A, { &first });
        tx->Commit();
    }).get();
    EXPECT_EQ(one.Refusal, QString());
    ASSERT_TRUE(second.valid());
    const TWriteOutcome two = second.get();
    EXPECT_EQ(two.Refusal, QString());
    EXPECT_LT(one.Ms, 30000);
    EXPECT_LT(two.Ms, 30000);
    EXPECT_EQ(Rows("SELECT Employee, COUNT(*) FROM PT_AL WHERE Amount = 33.33 GROUP BY Employee ORDER BY Employee"), "E001,2;E002,2");
}

// ---- A user restricted to some employees ------------------------------------------

// User B may work with every employee but E004 (his view of HR_EMP; the
// server hands him none of E004's rows whatever table they are in, so a
// write below that changes a row of E004 is made as a client that read it
// otherwise would send it: read for B unrestricted, sent for him restricted). Besides the month end of March 2024 of
// the sheets, a month end of March 2008 pays E003 and E004 an allowance of
// 100.00 each: a run whose one-type grids take edits. Each write is made
// for E004 and then for E003, the amount or text 777.77 marking it.
class TwoUsersRestricted : public TwoUsersSheet {
public:
    void SetUp() override
    {
        TwoUsersSheet::SetUp();
        A->ExecuteDDL("CREATE VIEW V_TWO_USERS_B AS SELECT * FROM HR_EMP WHERE Code <> 'E004'");
        auto session = std::make_shared<TDataSnapSession>("CLERK", QHash<QString, int>(), true);
        TSQLRelationMap views;
        views.Add("HR_EMP", "V_TWO_USERS_B");
        session->SetViews(views);
        Restricted = TDataSnapBroker::New(B, session);

        for (const char* e : { "E003", "E004" })
            Items2008[QString::fromLatin1(e)]
                = Seed.PendingAllowance(QString::fromLatin1(e), QStringLiteral("TRAVEL"), Currency::FromUnits(100), TDateTime::EncodeDate(2008, 3, 5), 1 | 2 | 4);
        TDirectRun r;
        r.Year = 2008;
        r.Month = 3;
        r.MonthEnd = true;
        r.DayTo = 31;
        r.Employees = { "E003", "E004" };
        r.Description = QStringLiteral("Month end 2008");
        Run2008 = DirectRunPay(A, r);
        TravelOfE001 = Travel();
        // An annual leave of E003 and one of E004 on 15 April.
        for (const char* e : { "E003", "E004" })
            Seed.Db->Execute("INSERT INTO LV_APP (DocKey, Code, LeaveDate, PostDate, LeaveType, LeaveDay, TimeInMinute, Description) "
                             "VALUES (?, ?, '2024-04-15', '2024-04-15', 'AL', 1, 0, ?)",
                { Seed.Db->NextValue("LV_APP"), QString::fromLatin1(e), QStringLiteral("Leave %1").arg(QLatin1String(e)) });
        // E004's claim 31 of the cloud, posted earlier and not yet paid.
        Seed.Db->Execute("INSERT INTO PT_CL (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Code, Amount, Cloud_AutoKey) "
                         "VALUES (?, '2024-04-05', '2024-04-05', '2024-04-05', 'E004', '----', '----', '----', '----', 5, 31)",
            { Seed.Db->NextValue("PT_CL") });
    }

    // Every table the writes below reach, as counts and sums: a refused
    // write leaves it as it was.
    QString Written() const
    {
        return Rows("SELECT COUNT(*), SUM(Amount) FROM PT_AL") + "|" + Rows("SELECT COUNT(*), SUM(Amount) FROM PT_TRANS") + "|"
            + Rows("SELECT COUNT(*), SUM(Amount) FROM PT_TRANS_OB") + "|" + Rows("SELECT COUNT(*), SUM(Amount) FROM PT_CL") + "|"
            + Rows("SELECT COUNT(*) FROM PT_UL") + "|" + Rows("SELECT COUNT(*), LIST(Code || ' ' || Description) FROM LV_APP") + "|"
            + Rows("SELECT COUNT(*), SUM(DR) FROM HR_LO_TRANS") + "|" + Rows("SELECT COUNT(*) FROM PT_EA") + "|" + Rows("SELECT COUNT(*) FROM PT_EC") + "|"
            + Rows("SELECT SUM(COALESCE(RowVer, 0)), LIST(Ref1) FROM PT_INFO");
    }

    // The writes, each for the employee given, through the modules the
    // screens, the imports and the cloud postings use.
    static void PendingKeyed(TwoUsersRestricted& f, const QString& e)
    {
        const auto grid = f.PendingAllowances(f.Restricted);
        f.NewTravel(grid, e, 777.77_cur, 10);
        grid->GetMainDataSet()->Edit();
        for (const char* date : { "EntryDate", "TransDate", "PostDate" })
            grid->GetMainDataSet()->SetValue(date, TDateTime::EncodeDate(2024, 4, 10));
        grid->GetMainDataSet()->Post();
        grid->ApplyUpdates();
    }
    // E001's travel allowance of March, paid by the month end: moving it is
    // refused for E004 before the month is looked at.
    static void PendingMovedToHim(TwoUsersRestricted& f, const QString& e)
    {
        const auto grid = f.PendingAllowances(f.Restricted);
        ASSERT_TRUE(grid->GetMainDataSet()->Locate("TransKey", { TVariant(f.TravelOfE001) }));
        grid->GetMainDataSet()->Edit();
        grid->GetMainDataSet()->SetValue("Employee", e);
        grid->GetMainDataSet()->SetValue("Amount", 777.77_cur);
        grid->GetMainDataSet()->Post();
        grid->ApplyUpdates();
    }
    static void PaySheet(TwoUsersRestricted& f, const QString& e)
    {
        const auto sheet = f.Sheet("Payroll.PaySheet.2016.DSC", f.BrokerB, e.toLatin1().constData());
        Change(sheet, Adjustment, "777.77");
        sheet->SetBroker(f.Restricted);
        sheet->ApplyUpdates();
    }
    static void ProcessedItem(TwoUsersRestricted& f, const QString& e)
    {
        const auto grid = f.RunAllowances(f.Run2008, f.BrokerB);
        SetAmount(grid, f.Items2008[e], 777.77_cur);
        grid->SetBroker(f.Restricted);
        grid->ApplyUpdates();
    }
    static void RunRow(TwoUsersRestricted& f, const QString& e)
    {
        const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Single, f.BrokerB, QStringLiteral("Payroll.Info.OPF"));
        b->Params().Set(QStringLiteral("PRKey"), TVariant(f.Run));
        b->Params().Set(QStringLiteral("Employee"), TVariant(e));
        b->Load()->SetFieldValue(QStringLiteral("Ref1"), TVariant(QStringLiteral("R777")));
        b->Persistence()->Client()->SetBroker(f.Restricted);
        b->Save();
    }
    static void PaymentLine(TwoUsersRestricted& f, const QString& e)
    {
        const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Multi, f.Restricted, QStringLiteral("Payroll.Trans.OPF"));
        b->Load();
        const IBOPtr line = b->Append();
        line->SetFieldValue(QStringLiteral("PRKey"), TVariant(f.Run));
        line->SetFieldValue(QStringLiteral("PIType"), TVariant(QStringLiteral("AJ")));
        line->SetFieldValue(QStringLiteral("Employee"), TVariant(e));
        for (const char* field : { "PICode", "Project", "Job", "Task" })
            line->SetFieldValue(QLatin1String(field), TVariant(QStringLiteral("----")));
        line->SetFieldValue(QStringLiteral("Amount"), TVariant(777.77_cur));
        b->Save();
    }
    static void OpeningBalances(TwoUsersRestricted& f, const QString& e)
    {
        const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Single, f.BrokerB, QStringLiteral("Payroll.Trans.Opening.OPF"));
        b->Params().Set(QStringLiteral("PayYear"), TVariant(2025));
        b->Params().Set(QStringLiteral("Employee"), TVariant(e));
        b->Load()->SetFieldValue(QStringLiteral("PC"), TVariant(777.77_cur));
        b->Persistence()->Client()->SetBroker(f.Restricted);
        b->Save();
    }
    // A new form of the year: the row the screen appends names no employee
    // yet, the one the parameters name is his.
    static void YearForm(TwoUsersRestricted& f, const QString& e, const char* opf, const char* yearParam, const char* field)
    {
        const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Single, f.Restricted, QLatin1String(opf));
        b->Params().Set(QLatin1String(yearParam), TVariant(2008));
        b->Params().Set(QStringLiteral("Employee"), TVariant(e));
        b->Load();
        b->Append()->SetValues(QLatin1String(field), TValueCurrency::New(777.77_cur));
        b->Save();
    }
    static void EAForm(TwoUsersRestricted& f, const QString& e) { YearForm(f, e, "Payroll.EA.OPF", "EAYear", "B_1"); }
    static void ECForm(TwoUsersRestricted& f, const QString& e) { YearForm(f, e, "Payroll.EC.OPF", "ECYear", "B_1_a"); }
    static void Loan(TwoUsersRestricted& f, const QString& e)
    {
        const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Multi, f.Restricted, QStringLiteral("HR.Loan.OPF"));
        const IBOPtr loan = b->Append();
        loan->SetFieldValue(QStringLiteral("Code"), TVariant(e));
        const IBOPtr ledger = loan->Find(QStringLiteral("Transaction"));
        IntfCast<IDataStoreController>(ledger)->Append();
        ledger->SetFieldValue(QStringLiteral("TransDate"), TVariant(TDateTime::EncodeDate(2024, 4, 1)));
        ledger->SetFieldValue(QStringLiteral("TransType"), TVariant(QStringLiteral("LA")));
        ledger->SetFieldValue(QStringLiteral("DR"), TVariant(777.77_cur));
        b->Save();
    }
    // Unpaid leave of April, which the leave module posts as a pending
    // unpaid-leave item.
    static void UnpaidLeave(TwoUsersRestricted& f, const QString& e)
    {
        const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Multi, f.Restricted, QStringLiteral("LV.LeaveApp.Batch.OPF"));
        b->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(2024, 4, 1)));
        b->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(2024, 4, 30)));
        b->Load();
        const IBOPtr app = b->Append();
        app->SetFieldValue(QStringLiteral("Code"), TVariant(e));
        app->SetFieldValue(QStringLiteral("LeaveDate"), TVariant(TDateTime::EncodeDate(2024, 4, 10)));
        app->SetFieldValue(QStringLiteral("PostDate"), TVariant(TDateTime::EncodeDate(2024, 4, 10)));
        app->SetFieldValue(QStringLiteral("LeaveType"), TVariant(QStringLiteral("UL")));
        app->SetFieldValue(QStringLiteral("Description"), TVariant(QStringLiteral("R777")));
        b->Save();
    }
    // His annual leave of 15 April given to E002, by a client that read it
    // (the batch list reads through the views: B's shows him none of E004's).
    static void LeaveMovedFromHim(TwoUsersRestricted& f, const QString& e)
    {
        const IBOBindingPtr b = TBOBinding::New(TPersistenceClass::Multi, f.BrokerB, QStringLiteral("LV.LeaveApp.Batch.OPF"));
        b->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(2024, 4, 15)));
        b->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(2024, 4, 15)));
        const IBOPtr app = b->Load();
        const auto rows = IntfCast<IDataStoreController>(app);
        for (rows->First(); !rows->Eof() && app->GetFieldValue(QStringLiteral("Code")).AsString().trimmed() != e; rows->Next()) {
        }
        ASSERT_FALSE(rows->Eof()) << e.toStdString();
        rows->Edit();
        app->SetFieldValue(QStringLiteral("Code"), TVariant(QStringLiteral("E002")));
        b->Persistence()->Client()->SetBroker(f.Restricted);
        b->Save();
    }
    static void Import(TwoUsersRestricted& f, const QString& e)
    {
        TTwoUsersImport file(f.Restricted, { e }, nullptr, QStringLiteral("2024-04-12"));
        const auto tx = f.B->StartTransaction();
        ImportInEmployeeOrder(f.B, { &file });
        tx->Commit();
    }
    // Claim 31 of the cloud's self-service, approved again, posted by the
    // pay-run screen: its earlier posting, unpaid, would be replaced. A
    // refused claim is kept in the claim's Error.
    static void CloudClaim(TwoUsersRestricted& f, const QString& e)
    {
        TClaimTrans claims(1);
        claims[0].AutoKey = 31;
        claims[0].Employee = e;
        claims[0].PostDate = TDateTime::EncodeDate(2024, 4, 6);
        claims[0].Amount = 777.77_cur;
        TCloud_ClaimTran_Post_From_Array post(TCloudAddress(), 42);
        post.SetBroker(f.Restricted);
        post.Sync(f.B, claims);
        if (!claims[0].Error.isEmpty())
            throw EUserError(claims[0].Error);
    }

    // Claim 31 as the cloud gives it now, moved to E003: its earlier
    // posting, unpaid, is the employee's given.
    static void CloudClaimMovedFromHim(TwoUsersRestricted& f, const QString& e)
    {
        f.Seed.Db->Execute("UPDATE PT_CL SET Employee = ? WHERE Cloud_AutoKey = 31", { e });
        CloudClaim(f, QStringLiteral("E003"));
    }

    IDataSnapBrokerPtr Restricted;
    std::map<QString, int64_t> Items2008;
    int64_t Run2008 = 0;
    int64_t TravelOfE001 = 0;
};

struct TRestrictedWrite {
    const char* Name;
    void (*Write)(TwoUsersRestricted& f, const QString& employee);
    // What the write for E003 left, marked 777.77; null where that write is
    // not made (the claim's posting reports to the cloud service).
    const char* Wrote;
};

void PrintTo(const TRestrictedWrite& w, std::ostream* os)
{
    *os << w.Name;
}

class TwoUsersRestrictedWrites : public TwoUsersRestricted, public ::testing::WithParamInterface<TRestrictedWrite> {};

// Refused for E004 by the server in the system's words, naming him, and
// nothing of it written; the same write for E003 goes through.
TEST_P(TwoUsersRestrictedWrites, AnEmployeeOutsideHisRestrictionIsRefusedAndNothingWritten)
{
    const TRestrictedWrite& w = GetParam();
    const QString before = Written();
    EXPECT_EQ(OtherUserWrites([&] { w.Write(*this, QStringLiteral("E004")); }).get().Refusal,
        FormatResString(rc_EmployeeOutsideRestriction, { QStringLiteral("E004") }));
    EXPECT_EQ(Written(), before);
    if (!w.Wrote)
        return;
    EXPECT_EQ(OtherUserWrites([&] { w.Write(*this, QStringLiteral("E003")); }).get().Refusal, QString());
    EXPECT_EQ(Rows(QString::fromLatin1(w.Wrote), { Run, Run2008 }), "E003");
}

INSTANTIATE_TEST_SUITE_P(Writes, TwoUsersRestrictedWrites,
    ::testing::Values(TRestrictedWrite { "a pending allowance keyed for him", &TwoUsersRestricted::PendingKeyed,
                          "SELECT Employee FROM PT_AL WHERE Amount = 777.77 AND ? > 0 AND ? > 0" },
        TRestrictedWrite { "a pending allowance moved to him", &TwoUsersRestricted::PendingMovedToHim, nullptr },
        TRestrictedWrite { "his pay sheet", &TwoUsersRestricted::PaySheet,
            "SELECT Employee FROM PT_TRANS WHERE PRKey = ? AND PIType = 'AJ' AND Amount = 777.77 AND ? > 0" },
        TRestrictedWrite { "his processed allowance", &TwoUsersRestricted::ProcessedItem,
            "SELECT T.Employee FROM PT_TRANS T JOIN PT_AL A ON A.TransKey = T.TransKey WHERE ? > 0 AND T.PRKey = ? AND T.PIType = 'AL' AND T.Amount = 777.77" },
        TRestrictedWrite { "his run row", &TwoUsersRestricted::RunRow, "SELECT Employee FROM PT_INFO WHERE PRKey = ? AND Ref1 = 'R777' AND ? > 0" },
        TRestrictedWrite { "a payment line of his", &TwoUsersRestricted::PaymentLine,
            "SELECT Employee FROM PT_TRANS WHERE PRKey = ? AND PIType = 'AJ' AND Amount = 777.77 AND ? > 0" },
        TRestrictedWrite { "his opening balances", &TwoUsersRestricted::OpeningBalances,
            "SELECT Employee FROM PT_TRANS_OB WHERE Amount = 777.77 AND ? > 0 AND ? > 0" },
        TRestrictedWrite { "his EA form", &TwoUsersRestricted::EAForm, "SELECT Employee FROM PT_EA WHERE ? > 0 AND ? > 0" },
        TRestrictedWrite { "his EC form", &TwoUsersRestricted::ECForm, "SELECT Employee FROM PT_EC WHERE ? > 0 AND ? > 0" },
        TRestrictedWrite { "a loan of his", &TwoUsersRestricted::Loan,
            "SELECT L.Code FROM HR_LO L JOIN HR_LO_TRANS T ON T.ParentKey = L.AutoKey WHERE T.DR = 777.77 AND ? > 0 AND ? > 0" },
        TRestrictedWrite { "his unpaid leave", &TwoUsersRestricted::UnpaidLeave,
            "SELECT A.Code FROM LV_APP A JOIN PT_UL U ON U.LeaveDocKey = A.DocKey WHERE A.Description = 'R777' AND ? > 0 AND ? > 0" },
        TRestrictedWrite { "his leave given to another", &TwoUsersRestricted::LeaveMovedFromHim,
            "SELECT SUBSTRING(Description FROM 7) FROM LV_APP WHERE Code = 'E002' AND ? > 0 AND ? > 0" },
        TRestrictedWrite { "an import naming him", &TwoUsersRestricted::Import,
            "SELECT Employee FROM PT_AL WHERE Amount = 33.33 AND PostDate = '2024-04-12' AND ? > 0 AND ? > 0" },
        TRestrictedWrite { "a cloud claim of his", &TwoUsersRestricted::CloudClaim, nullptr },
        TRestrictedWrite { "a cloud claim moved from him", &TwoUsersRestricted::CloudClaimMovedFromHim, nullptr }));

class TwoUsersEnvironment : public ::testing::Environment {
public:
    void TearDown() override { std::printf("The longest wait before a refusal: %lld ms\n", static_cast<long long>(gTwoUsersLongestRefusal.load())); }
};
const bool kTwoUsersEnvironmentAdded = (::testing::AddGlobalTestEnvironment(new TwoUsersEnvironment), true);

} // namespace
