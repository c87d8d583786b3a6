// Pay runs through the data tiers as a screen reaches them: a run request
// saved through its binding ("Payroll.Processor.OPF"), run headers, whole
// runs and single employees removed, an employee of a month-end run computed
// again, and the zero pending rows a run may append first. Each over a seeded
// company, in-process and through the test server.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "BO.Binding.h"
#include "BO.Catalog.h"
#include "BO.Question.h"
#include "DataSnap.AccessRight.h"
#include "DataSnap.Catalog.h"
#include "DataSnap.ResStr.h"
#include "DataSnap.StdRules.h"
#include "DB.TempTable.h"
#include "Host.Names.h"
#include "Payroll.AccessRight.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Delete.DSM.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Loader.SQL.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.Pending.Generator.h"
#include "Payroll.Processor.DSM.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.WorkTables.h"

namespace {

TDateTime Day(int month, int day)
{
    return TDateTime::EncodeDate(2024, month, std::min(day, QDate(2024, month, 1).daysInMonth()));
}

// A request of the pay-run screen: March 2024, the month end unless asked.
struct TPayRunAsk {
    QStringList Employees;
    bool MonthEnd = true;
    int DayTo = 31;
    int64_t PRKey = 0; // 0: none carried
    QString Frequency = QStringLiteral("MONTHLY");
    int Year = 2024;
    bool YearGiven = true;
    bool AppendPending = false;
    QStringList Allowances;
    QString Description = QStringLiteral("March");
    // Any further setting of the request, made last.
    std::function<void(IBO_PayrollProcessor&)> Adjust;
};

// A company with what a run reads: employees E001 to E003 on plain
// contributions, E001 with a fixed meal allowance; frequency MONTHLY.
struct TPayRunCompany {
    TPayRunCompany()
    {
        Db = Seed.Db;
        Broker = TDataSnapBroker::New(Db, TDataSnapSession::Open(Db, "ADMIN"));
        Seed.Contribution(QStringLiteral("PLAIN"), 0);
        Seed.StatutoryAllowanceTypes();
        Seed.Frequency(QStringLiteral("MONTHLY"), { {} });
        for (const char* code : { "E001", "E002", "E003" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            Seed.Employee(e);
        }
        Seed.FixedAllowance(QStringLiteral("E001"), QStringLiteral("MEAL"), Currency::FromUnits(200), 1 | 2 | 4 | 128);
    }

    IBOBindingPtr Binding(const QString& key, IDataSnapBrokerPtr broker = nullptr)
    {
        auto b = TBOBinding::New(TPersistenceClass::Multi, broker ? broker : Broker, key);
        if (!b)
            throw EUserError("no binding " + key);
        return b;
    }

    // The request filled as the screen fills it; saved, its run key.
    int64_t Request(const TPayRunAsk& a, IDataSnapBrokerPtr broker = nullptr)
    {
        auto b = Binding(QStringLiteral("Payroll.Processor.OPF"), broker);
        auto r = IntfCast<IBO_PayrollProcessor>(b->Append());
        if (a.YearGiven)
            r->SetPayrollYear(a.Year);
        r->SetPayrollMonth(3);
        r->SetFreqCode(a.Frequency);
        r->SetFreqSeq(1);
        r->SetFreqCalcDateFrom(Day(3, 1));
        r->SetFreqCalcDateTo(Day(3, a.DayTo));
        r->SetFreqProcessDate(Day(3, a.DayTo));
        r->SetFreqDayFrom(1);
        r->SetFreqDayTo(a.DayTo);
        r->SetFreqIsMonthEnd(a.MonthEnd);
        if (!a.MonthEnd)
            r->SetFreqUTDContrib(Currency::FromUnits(50));
        r->SetEmployeeList(a.Employees);
        r->SetDescription1(a.Description);
        r->SetAppendPendingTrans(a.AppendPending);
        if (!a.Allowances.isEmpty())
            r->SetFreqAllowanceList(a.Allowances);
        if (a.PRKey)
            r->SetPRKey(a.PRKey);
        if (a.Adjust)
            a.Adjust(*r);
        b->Save();
        return r->GetPRKey();
    }

    QString Rows(const QString& sql, const TDBParams& params = {})
    {
        QStringList out;
        for (auto r = Db->Open(sql, params); !r->Eof(); r->Next()) {
            QStringList row;
            for (int i = 0; i < r->FieldCount(); ++i)
                row << r->Field(i)->AsString().trimmed();
            out << row.join(u',');
        }
        return out.join(u';');
    }
    // Every row a run writes, without the keys that differ between two
    // companies.
    QString RunRows(int64_t prKey)
    {
        return Rows(QStringLiteral("SELECT Employee, PIType, PICode, Amount, ContribAttr FROM PT_TRANS WHERE PRKey = ? "
                                   "ORDER BY Employee, PIType, PICode, Amount"),
                   { prKey })
            + u'|'
            + Rows(QStringLiteral("SELECT Employee, PaymentMethod, TaxCategory FROM PT_INFO WHERE PRKey = ? ORDER BY Employee"), { prKey });
    }
    // What a removal must leave alone when it is refused.
    QString Everything()
    {
        QStringList parts;
        for (const char* sql : { "SELECT PRKey, RowVer FROM PT_PROCESS ORDER BY PRKey", "SELECT AutoKey, PRKey, TransKey, Amount FROM PT_TRANS ORDER BY AutoKey",
                 "SELECT AutoKey, PRKey, Employee FROM PT_INFO ORDER BY AutoKey", "SELECT TransKey, AutoPost FROM PT_WA ORDER BY TransKey",
                 "SELECT TransKey, AutoPost, Amount FROM PT_AL ORDER BY TransKey", "SELECT TransKey, Amount FROM PT_LO ORDER BY TransKey",
                 "SELECT AutoKey, IsPaid FROM HR_LO_SCHEDULE ORDER BY AutoKey", "SELECT AutoKey, TransType, DR, CR FROM HR_LO_TRANS ORDER BY AutoKey" })
            parts << Rows(QLatin1String(sql));
        return parts.join(u'\n');
    }
    // Deletes the rows the parameters select through a removal binding.
    void Remove(const QString& binding, const TDBParams& params)
    {
        auto b = Binding(binding);
        b->Params() = params;
        b->Load();
        b->Delete();
        b->Save();
    }

    TPayrollSeed Seed;
    IDBConnectionPtr Db;
    IDataSnapBrokerPtr Broker;
};

class PayRunTier : public ::testing::Test, public TPayRunCompany {};

template <class F>
QString RefusalOf(F step)
{
    try {
        step();
    } catch (const EUserError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

// The run the processor of the pay year writes when given the request's
// settings directly, on another company seeded alike.
QString DirectRun(const TPayRunAsk& a, const std::function<QString(int64_t)>& rows, const IDBConnectionPtr& db)
{
    TDirectRun run;
    run.Frequency = a.Frequency;
    run.DayTo = a.DayTo;
    run.MonthEnd = a.MonthEnd;
    run.Employees = a.Employees;
    run.Description = a.Description;
    return rows(DirectRunPay(db, run));
}

// A request without a run key gets the next key of the series and writes the
// rows the pay year's processor writes for the same settings; one that
// carries the key of a run of its month runs into that run and returns the
// same key; the header keeps its dates and descriptions and counts one more
// version.
TEST_F(PayRunTier, RequestWritesTheRunOfTheProcessorAndReturnsItsKey)
{
    Db->ExecuteDDL(QStringLiteral("SET GENERATOR PT_PROCESS TO 41"));
    TPayRunAsk ask;
    ask.Employees = QStringList { "E001", "E002" };
    const int64_t key = Request(ask);
    EXPECT_EQ(key, 42);
    const QString written = RunRows(42);
    EXPECT_TRUE(written.contains(QStringLiteral("E001,AL,MEAL,200"))) << written.toStdString();

    TPayRunCompany other;
    EXPECT_EQ(written, DirectRun(ask, [&](int64_t k) { return other.RunRows(k); }, other.Db));

    const QString header = "SELECT PayYear, PayMonth, IsMonthEnd, DateFrom, DateTo, Description1, RowVer FROM PT_PROCESS";
    const QString before = Rows(header);
    TPayRunAsk into = ask;
    into.Employees = QStringList { "E003" };
    into.PRKey = 42;
    into.Description = QStringLiteral("another description");
    EXPECT_EQ(Request(into), 42);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_PROCESS"), "1");
    EXPECT_EQ(Rows("SELECT Employee FROM PT_INFO WHERE PRKey = 42 ORDER BY Employee"), "E001;E002;E003");
    EXPECT_EQ(Rows(header), before.chopped(1) + QString::number(before.right(1).toInt() + 1));
}

// A run inside the apply's transaction takes the company's work tables and
// makes no table of its own (the engine numbers every table made, even
// one dropped again): a run of a list of employees and one of every
// employee alike leave the tables as they stood, the run's own emptied.
TEST_F(PayRunTier, ARequestMakesNoTableAndLeavesItsWorkTablesEmpty)
{
    const QString nextTable = QStringLiteral("SELECT RDB$RELATION_ID FROM RDB$DATABASE");
    const QString tables = QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 ORDER BY 1");
    const QString numbered = Rows(nextTable), before = Rows(tables);
    TPayRunAsk list;
    list.Employees = QStringList { "E002" };
    list.MonthEnd = false;
    list.DayTo = 15;
    Request(list);
    TPayRunAsk all;
    all.Description = QStringLiteral("March's end");
    Request(all);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_PROCESS"), "2");
    EXPECT_EQ(Rows(nextTable), numbered) << "a run made a table";
    EXPECT_EQ(Rows(tables), before);
    for (const QString& table : PayrollWorkTables().Names())
        EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ") + table), "0") << table.toStdString();
}

// A refused request writes nothing: no header, no row, no key taken from the
// request; the client keeps the request for the user to correct.
TEST_F(PayRunTier, RefusedRequestsWriteNothing)
{
    struct TCase {
        const char* Name;
        std::function<void(TPayRunAsk&)> Change;
        QString Message;
    };
    const std::vector<TCase> cases {
        { "year 1999", [](TPayRunAsk& a) { a.Year = 1999; }, "Year 1999 payroll is not supported" },
        { "no year", [](TPayRunAsk& a) { a.YearGiven = false; }, "Year 0 payroll is not supported" },
        // A mistyped year (20244) would have the plug-in walk start far beyond
        // every year; it is refused naming the newest rules.
        { "a year far beyond the rules", [](TPayRunAsk& a) { a.Year = 20244; },
            FormatResString(rc_PayYearBeyondRules, { 20244, TPayrollProcessorFactory::LastYear, TPayrollProcessorFactory::YearsAhead }) },
        { "the first year too far", [](TPayRunAsk& a) { a.Year = TPayrollProcessorFactory::LastYear + TPayrollProcessorFactory::YearsAhead + 1; },
            FormatResString(rc_PayYearBeyondRules, { TPayrollProcessorFactory::LastYear + TPayrollProcessorFactory::YearsAhead + 1,
                                                       TPayrollProcessorFactory::LastYear, TPayrollProcessorFactory::YearsAhead }) },
        { "unknown frequency", [](TPayRunAsk& a) { a.Frequency = QStringLiteral("WEEKLY"); },
            "Pay frequency [WEEKLY] not found, the payroll is not processed" },
        { "unknown employee", [](TPayRunAsk& a) { a.Employees << QStringLiteral("E999"); },
            "Employee [E999] not found, the payroll is not processed" },
        { "run that is not there", [](TPayRunAsk& a) { a.PRKey = 77; }, "Payroll [77] of Mar 2024 not found, the payroll is not processed" },
    };
    const QString before = Everything();
    for (const TCase& c : cases) {
        TPayRunAsk ask;
        ask.Employees = QStringList { "E001" };
        c.Change(ask);
        EXPECT_EQ(RefusalOf([&] { Request(ask); }), c.Message) << c.Name;
        EXPECT_EQ(Everything(), before) << c.Name;
    }

    // A run of year 2000 passes the year check: it is refused only for want
    // of a statute year that serves it, never computed with another year's
    // rules.
    TPayRunAsk y2000;
    y2000.Year = 2000;
    y2000.Employees = QStringList { "E001" };
    const QString refusal = RefusalOf([&] { Request(y2000); });
    EXPECT_FALSE(refusal.contains(QStringLiteral("Year 2000 payroll is not supported"))) << refusal.toStdString();
}

// Starting a run needs the right to process payroll, checked on the server
// for whoever sends the request.
TEST_F(PayRunTier, RequestNeedsTheRightToProcessPayroll)
{
    const QString right = QString::fromUtf16(ar_New_Payroll);
    const auto clerk = [&](const QHash<QString, int>& rights) { return TDataSnapBroker::New(Db, std::make_shared<TDataSnapSession>("CLERK", rights)); };
    TPayRunAsk ask;
    ask.Employees = QStringList { "E001" };
    EXPECT_EQ(RefusalOf([&] { Request(ask, clerk({ { QString::fromUtf16(ar_Open_Payroll), 1 } })); }), FormatResString(rc_AccessDenied, { TAccessRightItem_Repository::Instance().NameOf(right) }));
    // The right by its caption, never by its GUID.
    EXPECT_FALSE(TAccessRightItem_Repository::Instance().CaptionOf(right).contains(u'{'));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_PROCESS"), "0");
    EXPECT_GT(Request(ask, clerk({ { right, 1 } })), 0);
}

// The list fields of the request, as the trigger reads them back.
TEST(PayRunRequestList, LinesOfABlob)
{
    const std::pair<QByteArray, QStringList> cases[] = {
        { QByteArray(), {} },
        { "A01", { "A01" } },
        { "A01\r\n\r\nA03", { "A01", "", "A03" } },
        { "A01\r\nA02\r\n", { "A01", "A02" } },
        { "A01\nA02", { "A01", "A02" } },
        { "\xEF\xBB\xBF" "A01\r\nA02", { "A01", "A02" } },
        { QString::fromUtf16(u"\u83DC\u5355\r\nB").toUtf8(), { QString::fromUtf16(u"\u83DC\u5355"), "B" } },
    };
    for (const auto& [bytes, codes] : cases)
        EXPECT_EQ(PayRunRequestList(bytes), codes) << bytes.toStdString();
}

// The request object: its defaults, the EPF option following its switch,
// and lists written as the UTF-8 codes joined by CR LF.
TEST_F(PayRunTier, RequestObjectDefaultsAndLists)
{
    auto b = Binding(QStringLiteral("Payroll.Processor.OPF"));
    auto r = IntfCast<IBO_PayrollProcessor>(b->Append());
    EXPECT_EQ(r->GetFreqEPFOption(), 1);
    EXPECT_TRUE(r->GetFreqIsMonthEnd());
    EXPECT_TRUE(r->GetAutoCalc());
    EXPECT_EQ(r->GetCutOffDay(), 31);
    EXPECT_EQ(r->GetFreqUTDContrib(), Currency::FromUnits(100));
    EXPECT_FALSE(r->GetFreqCalcOTAmount());
    EXPECT_FALSE(r->GetFreqCalcPaidLeaveAmount());
    EXPECT_FALSE(r->GetFreqCalcUnpaidLeaveAmount());
    EXPECT_TRUE(r->GetFreqCalcUnpaidLeave());
    EXPECT_FALSE(r->GetAppendPendingTrans());
    EXPECT_TRUE(r->GetFieldValue("PayrollYear").IsNull());
    EXPECT_TRUE(r->GetFieldValue("PRKey").IsNull());
    r->SetFreqCalcEPF(false);
    EXPECT_EQ(r->GetFreqEPFOption(), 0);
    r->SetFreqCalcEPF(true);
    EXPECT_EQ(r->GetFreqEPFOption(), 1);
    r->SetFreqEPFOption(2);
    EXPECT_EQ(r->GetFreqEPFOption(), 2);

    const QString chinese = QString::fromUtf16(u"\u83DC");
    r->SetEmployeeList({ "A01", "", chinese });
    EXPECT_EQ(r->GetFieldValue("EmployeeList").AsBytes(), QByteArray("A01\r\n\r\n") + chinese.toUtf8());
    EXPECT_EQ(r->GetEmployeeList(), QStringList({ "A01", "", chinese }));
    r->SetEmployeeList({ "A01" });
    EXPECT_EQ(r->GetFieldValue("EmployeeList").AsBytes(), QByteArray("A01"));
    r->SetEmployeeList({});
    EXPECT_TRUE(r->GetEmployeeList().isEmpty());

    // A pay year after the newest rules: the user is told, once, whose
    // rules compute it; a year the build has rules for, or one refused
    // later anyway, tells nothing.
    auto told = std::make_shared<TScriptedQuestions>();
    TQuestionsOverride scripted(told);
    const int newest = TPayrollProcessorFactory::LastYear;
    for (const int year : { newest, newest + 2, newest + TPayrollProcessorFactory::YearsAhead + 1, 1999 })
        r->SetPayrollYear(year);
    EXPECT_EQ(told->Texts(), QStringList { FormatResString(rc_PayYearOnNewestRules, { newest + 2, newest }) });
}

// Two users request the month end of one month for the same employees at
// once. The second waits for the first to commit, then meets its run and is
// refused by the run's checks: one run, every employee paid once.
TEST_F(PayRunTier, TwoRequestsOfOneMonthWriteOneRun)
{
    NewPayrollProcessorFactory_MY(2024);
    TPayroll_Loader_SQL_FactoryCatalog::Get(QStringLiteral("Payroll.Loader.SQL.MY.Employee"));
    Binding(QStringLiteral("Payroll.Processor.OPF"))->Append(); // loads the packages before the race
    const IDBConnectionPtr a = Seed.Connect(), b = Seed.Connect();
    const IDataSnapBrokerPtr brokers[] = { TDataSnapBroker::New(a, TDataSnapSession::Open(a, "ADMIN")),
        TDataSnapBroker::New(b, TDataSnapSession::Open(b, "ADMIN")) };
    std::atomic<int> ready { 0 };
    QString errors[2];
    auto run = [&](int i) {
        TPayRunAsk ask;
        ask.Employees = QStringList { "E001", "E002", "E003" };
        ++ready;
        while (ready < 2)
            std::this_thread::yield();
        errors[i] = RefusalOf([&] { Request(ask, brokers[i]); });
    };
    std::thread ta(run, 0), tb(run, 1);
    ta.join();
    tb.join();
    a->Close();
    b->Close();
    EXPECT_NE(errors[0].isEmpty(), errors[1].isEmpty()) << errors[0].toStdString() << " / " << errors[1].toStdString();
    const QString refusal = errors[0].isEmpty() ? errors[1] : errors[0];
    EXPECT_TRUE(refusal.contains(QStringLiteral("(Mar 2024) already closed"))) << refusal.toStdString();
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_PROCESS"), "1");
    EXPECT_EQ(Rows("SELECT Employee, COUNT(*) FROM PT_TRANS WHERE PIType = 'WA' GROUP BY Employee ORDER BY Employee"), "E001,1;E002,1;E003,1");
}

// A month end of many employees that fails on one of them late in the run
// (his net-pay script no longer runs): the request is refused naming him,
// and nothing of the run is written, not the rows of the employees paid
// before him either.
TEST_F(PayRunTier, ARunFailingAtOneEmployeeLateInTheRunWritesNothing)
{
    constexpr int kEmployees = 600;
    QStringList employees;
    {
        const auto tx = Db->StartTransaction();
        for (int i = 0; i < kEmployees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("M%1").arg(i, 4, 10, QLatin1Char('0'));
            Seed.Employee(e);
            employees << e.Code;
        }
        tx->Commit();
    }
    Seed.PaymentMethod(QStringLiteral("BROKEN"), Seed.Script(QStringLiteral("Broken"), QStringLiteral("begin Amount := ; end."), "PR_ROUNDING"));
    Db->Execute("UPDATE HR_EMP SET PaymentMethod = 'BROKEN' WHERE Code = 'M0500'");
    const QString before = Everything();
    TPayRunAsk ask;
    ask.Employees = employees;
    const QString refusal = RefusalOf([&] { Request(ask); });
    EXPECT_TRUE(refusal.contains(QLatin1String("M0500"))) << refusal.toStdString();
    EXPECT_EQ(Everything(), before);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_PROCESS"), "0");
}

// The zero pending rows through the pending items' own bindings, as their
// packages serve them: one row per employee for wages, one per employee and
// code for allowances, each in its kind's entry table, dated the post date,
// complete enough for the bindings' rules to accept.
TEST_F(PayRunTier, PendingGeneratorWritesThroughTheBindings)
{
    for (const char* code : { "A1", "A2", "A3" })
        Seed.Allowance(QLatin1String(code), 1, 1 | 2 | 4 | 128);
    TPendingTransGenerator()
        .SetWage(true)
        .SetAllowance(true)
        .SetAllowanceList({ "A1", "A2", "A3" })
        .SetEmployees({ "E001", "E002" })
        .SetPostDate(Day(3, 31))
        .Execute(Broker);
    // Wages take the company's default wages code; every row the default
    // project, job and task.
    EXPECT_EQ(Rows("SELECT Employee, Code, Amount, PostDate, AutoPost FROM PT_WA ORDER BY Employee"), "E001,----,0,2024-03-31,0;E002,----,0,2024-03-31,0");
    EXPECT_EQ(Rows("SELECT DISTINCT Project, Job, Task FROM PT_AL"), "----,----,----");
    EXPECT_EQ(Rows("SELECT Employee, Code, Amount, PostDate, AutoPost FROM PT_AL ORDER BY Employee, Code"),
        "E001,A1,0,2024-03-31,0;E001,A2,0,2024-03-31,0;E001,A3,0,2024-03-31,0;"
        "E002,A1,0,2024-03-31,0;E002,A2,0,2024-03-31,0;E002,A3,0,2024-03-31,0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_OT"), "0");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_DE"), "0");
}

// Paid and unpaid leave rows pass their bindings' rules too: each names the
// first leave type of its kind in the employee's leave group (the company's
// default group: AL, and UL) and one day, the unpaid one mirrored as a leave
// application like a row a user enters.
TEST_F(PayRunTier, PendingGeneratorWritesLeaveRowsThroughTheBindings)
{
    TPendingTransGenerator().SetPaidLeave(true).SetUnpaidLeave(true).SetEmployees({ "E001", "E002" }).SetPostDate(Day(3, 31)).Execute(Broker);
    EXPECT_EQ(Rows("SELECT Employee, Code, LeaveDay, Amount, PostDate FROM PT_PL ORDER BY Employee"), "E001,AL,1,0,2024-03-31;E002,AL,1,0,2024-03-31");
    EXPECT_EQ(Rows("SELECT Employee, Code, LeaveDay, Amount, PostDate FROM PT_UL ORDER BY Employee"), "E001,UL,1,0,2024-03-31;E002,UL,1,0,2024-03-31");
    EXPECT_EQ(Rows("SELECT A.Code, A.LeaveType FROM PT_UL U JOIN LV_APP A ON A.DocKey = U.LeaveDocKey ORDER BY A.Code"), "E001,UL;E002,UL");
}

// A run asked to append pending rows writes them for its employees and the
// kinds it computes, inside its own transaction: a refused run, before or
// after the rows are appended, leaves none.
TEST_F(PayRunTier, RunAppendsPendingRowsInItsTransaction)
{
    for (const char* code : { "A1", "A2", "A3" })
        Seed.Allowance(QLatin1String(code), 1, 1 | 2 | 4 | 128);
    const auto appending = [](QStringList employees) {
        TPayRunAsk a;
        a.Employees = std::move(employees);
        a.AppendPending = true;
        a.Adjust = [](IBO_PayrollProcessor& r) {
            r.SetFreqCalcWages(false);
            r.SetFreqCalcOT(false);
            r.SetFreqCalcCommission(false);
            r.SetFreqCalcDirector(false);
            r.SetFreqCalcBonus(false);
            r.SetFreqCalcPaidLeave(false);
            r.SetFreqCalcCompensation(false);
            r.SetFreqCalcLoan(false);
            r.SetFreqCalcTaxCP38(false);
            r.SetFreqCalcUnpaidLeave(false);
            r.SetFreqCalcDeduction(false);
            r.SetFreqCalcAllowance(true);
            r.SetFreqAllowanceList({ "A1", "A2", "A3" });
        };
        return a;
    };
    const QString pending = "SELECT Employee, Code, Amount, PostDate FROM PT_AL WHERE AutoPost = 0 ORDER BY Employee, Code";

    // E003's month is closed first: a run that includes E003 is refused by
    // the run's own checks after it appended its rows.
    TPayRunAsk closing;
    closing.Employees = QStringList { "E003" };
    Request(closing);
    const struct {
        const char* Name;
        QStringList Employees;
        const char* Refusal;
    } refused[] = {
        { "unknown employee", { "E001", "NOPE" }, "NOPE" },
        { "employee already closed", { "E001", "E003" }, "already closed" },
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Name);
        const QString before = Everything();
        const QString message = RefusalOf([&] { Request(appending(c.Employees)); });
        EXPECT_TRUE(message.contains(QLatin1String(c.Refusal))) << message.toStdString();
        EXPECT_EQ(Rows(pending), "");
        EXPECT_EQ(Everything(), before);
    }

    const int64_t key = Request(appending({ "E001", "E002" }));
    EXPECT_EQ(Rows(pending),
        "E001,A1,0,2024-03-31;E001,A2,0,2024-03-31;E001,A3,0,2024-03-31;"
        "E002,A1,0,2024-03-31;E002,A2,0,2024-03-31;E002,A3,0,2024-03-31");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM PT_WA WHERE AutoPost = 0"), "0");
    EXPECT_EQ(Rows("SELECT Employee FROM PT_INFO WHERE PRKey = ? ORDER BY Employee", { key }), "E001;E002");
}

// A processed item edited in its kind's grid, on a run of a year whose grids
// are open: the run's posting follows the row, and the employee's sheet is
// computed again when the amount, the contribution switches or the employee
// changed; a change of the description alone computes nobody. A row deleted
// takes its posting with it.
TEST_F(PayRunTier, ProcessedItemsEditedInTheirGridReachTheRun)
{
    TPayrollSeed::TEmployee e;
    e.Code = QStringLiteral("E004");
    e.JoinDate = TDateTime::EncodeDate(2000, 1, 3);
    Seed.Employee(e);
    Seed.FixedAllowance(QStringLiteral("E004"), QStringLiteral("MEAL"), Currency::FromUnits(200), 1 | 2 | 4 | 128);
    TPayRunAsk ask;
    ask.Year = 2008;
    ask.Employees = QStringList { "E004" };
    ask.Adjust = [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcDateFrom(TDateTime::EncodeDate(2008, 3, 1));
        r.SetFreqCalcDateTo(TDateTime::EncodeDate(2008, 3, 31));
        r.SetFreqProcessDate(TDateTime::EncodeDate(2008, 3, 31));
    };
    const int64_t run = Request(ask);
    const QString posting = "SELECT Amount, ContribAttr FROM PT_TRANS WHERE PRKey = ? AND PIType = 'AL'";
    const QString gross = "SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND PIType = 'GP'";
    ASSERT_EQ(Rows(posting, { run }), "200,135");
    ASSERT_EQ(Rows(gross, { run }), "3200");

    auto grid = TDataSnapClientFactory::New(QStringLiteral("Payroll.Trans.Allowance.DSC"));
    ASSERT_TRUE(grid);
    grid->SetBroker(Broker);
    TDBParams params;
    params.Set("PRKey", run);
    // A net pay nobody computed shows whether the edit computed the sheet.
    const QString net = "SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND PIType = 'NP'";
    const struct {
        const char* Name;
        std::function<void(IMemDataSet&)> Edit;
        const char *Posting, *Gross;
        bool Computed;
    } edits[] = {
        { "description", [](IMemDataSet& r) { r.SetValue("Description", "Meal, March"); }, "200,135", "3200", false },
        { "amount", [](IMemDataSet& r) { r.SetValue("Amount", 500_cur); }, "500,135", "3500", true },
        { "EPF off", [](IMemDataSet& r) { r.SetValue("EPF", false); }, "500,134", "3500", true },
    };
    for (const auto& c : edits) {
        SCOPED_TRACE(c.Name);
        Db->Execute("UPDATE PT_TRANS SET Amount = 1 WHERE PRKey = ? AND PIType = 'NP'", { run });
        grid->Open(params);
        ASSERT_EQ(grid->GetMainDataSet()->RecordCount(), 1);
        grid->GetMainDataSet()->Edit();
        c.Edit(*grid->GetMainDataSet());
        grid->GetMainDataSet()->Post();
        grid->ApplyUpdates();
        EXPECT_EQ(Rows(posting, { run }), c.Posting);
        EXPECT_EQ(Rows(gross, { run }), c.Gross);
        EXPECT_EQ(Rows(net, { run }) != "1", c.Computed);
    }
    grid->Open(params);
    grid->GetMainDataSet()->Delete();
    grid->ApplyUpdates();
    EXPECT_EQ(Rows(posting, { run }), "");
    EXPECT_EQ(Rows(gross, { run }), "3000");
}

} // namespace
