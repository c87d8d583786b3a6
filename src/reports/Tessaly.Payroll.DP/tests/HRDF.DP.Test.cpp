// The HRDF levy report over two pay runs of May 2024 written by hand, whose
// levy (1%) the levy processor computes when the report starts (none is
// registered: the plain one, as in any program that loads the package):
//   Zed (citizen, project P1)   run 1: WA 1000, AL 200 (HRDF bit), OT 50
//                               (no bit); run 2: WA 1000 -> levy 12 + 10
//   Amy (not a citizen, P1)     run 2: WA 2000 -> levy 0
//   Cat (citizen, P2)           run 2: WA 3000, DE -100 -> levy 29
// Zed and Amy are in department D1, Cat in D2.

#include <gtest/gtest.h>

#include <thread>

#include "DP.Catalog.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Seed.h"

namespace {

TPayrollSeed* HRDFSeed = nullptr;
int64_t HRDFRun1 = 0, HRDFRun2 = 0;

void HRDFRow(int64_t run, const char* type, const char* employee, const char* project, int amount, int contribAttr)
{
    static int64_t next = 7000000;
    HRDFSeed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                          "VALUES (?, ?, ?, ?, ?, ?, '----', '----', ?, ?)",
        { HRDFSeed->Db->NextValue("PT_TRANS"), run, ++next, QString::fromLatin1(type), QString::fromLatin1(employee), QString::fromLatin1(project),
            Currency::FromUnits(amount), contribAttr });
}

void MarkMayPending()
{
    if (HRDFSeed->Count("SELECT COUNT(*) FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 5") == 0)
        HRDFSeed->Db->Execute("INSERT INTO PT_HRDF (AutoKey, PayMonth, PayYear, Rate, Status) VALUES (?, 5, 2024, 1, 1)",
            { HRDFSeed->Db->NextValue("PT_HRDF") });
    else
        HRDFSeed->Db->Execute("UPDATE PT_HRDF SET Status = 1 WHERE PayYear = 2024 AND PayMonth = 5");
}

int64_t MayStatus() { return HRDFSeed->Count("SELECT Status FROM PT_HRDF WHERE PayYear = 2024 AND PayMonth = 5"); }

int64_t MayLevyRows()
{
    return HRDFSeed->Count("SELECT COUNT(*) FROM PT_TRANS A JOIN PT_PROCESS B ON A.PRKey = B.PRKey "
                           "WHERE A.PIType = 'HR' AND B.PayYear = 2024 AND B.PayMonth = 5");
}

struct THRDFRequest {
    int Month = 5;
    QString GroupBy {};
    QString SortBy {};
    bool IncludeZero = false;
    QStringList Project {};
    QStringList Department {};
};

IDataProcessorPtr NewHRDFReport(const THRDFRequest& r)
{
    const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("Payroll.HRDF.DP");
    if (!dp)
        throw EDataProcessorError("Payroll.HRDF.DP is not served");
    const auto list = [](const QStringList& codes) {
        const IValueListPtr l = TValueList::New();
        for (const auto& c : codes)
            l->Add(TValueString::New(c));
        return l;
    };
    dp->GetParams().Set("Year", TValueInteger::New(2024));
    dp->GetParams().Set("Month", TValueInteger::New(r.Month));
    dp->GetParams().Set("GroupBy", TValueString::New(r.GroupBy));
    dp->GetParams().Set("SortBy", TValueString::New(r.SortBy));
    dp->GetParams().Set("IncludeZeroHRDF", TValueBoolean::New(r.IncludeZero));
    dp->GetParams().Set("Project", list(r.Project));
    dp->GetParams().Set("Department", list(r.Department));
    return dp;
}

IDataProcessorPtr HRDFReport(const THRDFRequest& r)
{
    const IDataProcessorPtr dp = NewHRDFReport(r);
    dp->Execute(TDataProcessorBroker::New(HRDFSeed->Db));
    return dp;
}

QString HRDFRows(const IMemDataSetPtr& ds, const QStringList& fields)
{
    QStringList rows;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList row;
        for (const QString& f : fields) {
            const IDSFieldPtr field = ds->FieldByName(f);
            row << (field->IsNull() ? QStringLiteral("null") : field->Def().DataType == TFieldType::Decimal ? field->AsCurrency().ToString(2) : field->AsString());
        }
        rows << row.join(u' ');
    }
    ds->First();
    return rows.join(QStringLiteral(" | "));
}

} // namespace

class HRDFReportDP : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        HRDFSeed = new TPayrollSeed();
        for (const auto& [code, name, department, nation] : { std::tuple { "Z", "Zed", "D1", "MY" }, std::tuple { "A", "Amy", "D1", "ID" },
                 std::tuple { "C", "Cat", "D2", "MY" } }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            HRDFSeed->Employee(e);
            HRDFSeed->Db->Execute("UPDATE HR_EMP SET Name = ?, Department = ?, Nationality = ? WHERE Code = ?",
                { QString::fromLatin1(name), QString::fromLatin1(department), QString::fromLatin1(nation), e.Code });
        }
        HRDFRun1 = 6000001;
        HRDFRun2 = 6000002;
        for (const int64_t run : { HRDFRun1, HRDFRun2 })
            HRDFSeed->Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, IsMonthEnd) VALUES (?, '2024-05-31', 2024, 5, 1)", { run });
        HRDFRow(HRDFRun1, "NP", "Z", "P1", 1250, 0);
        HRDFRow(HRDFRun1, "WA", "Z", "P1", 1000, 16);
        HRDFRow(HRDFRun1, "AL", "Z", "P1", 200, 16);
        HRDFRow(HRDFRun1, "OT", "Z", "P1", 50, 1);
        HRDFRow(HRDFRun2, "NP", "Z", "P1", 1000, 0);
        HRDFRow(HRDFRun2, "WA", "Z", "P1", 1000, 16);
        HRDFRow(HRDFRun2, "NP", "A", "P1", 2000, 0);
        HRDFRow(HRDFRun2, "WA", "A", "P1", 2000, 16);
        HRDFRow(HRDFRun2, "NP", "C", "P2", 2900, 0);
        HRDFRow(HRDFRun2, "WA", "C", "P2", 3000, 16);
        HRDFRow(HRDFRun2, "DE", "C", "P2", -100, 16);
        MarkMayPending();
    }
    static void TearDownTestSuite()
    {
        delete HRDFSeed;
        HRDFSeed = nullptr;
    }
};

// Without groups: one row of the month's totals (a levy-free row dropped
// with its base), its breakdown, which keeps every row with the HRDF bit,
// and the month's record; the pending month is computed on the way.
TEST_F(HRDFReportDP, NoGroupsGiveTheMonthsTotals)
{
    MarkMayPending();
    const IDataProcessorPtr dp = HRDFReport({});
    EXPECT_EQ(MayStatus(), 0);
    TDataItems& items = dp->GetDataItems();
    EXPECT_EQ(HRDFRows(items.Get("Main"), { "Employee", "Name", "Department", "Project", "Remuneration", "HRDF" }), "null null null null 5100.00 51.00");
    EXPECT_EQ(HRDFRows(items.Get("Detail"), { "Employee", "Wages", "Allowance", "Overtime", "Deduction", "Total" }), "null 7000.00 200.00 0.00 -100.00 7100.00");
    EXPECT_EQ(HRDFRows(items.Get("HRDF"), { "Rate", "Status" }), "1.00 0");
    EXPECT_EQ(HRDFRows(items.Get("Parameter"), { "SysGroupBy" }), "");
    EXPECT_EQ(items.Names(),
        (QStringList { "Main", "Detail", "Employee", "Branch", "Department", "HRGroup", "Category", "Project", "Job", "Task", "HRDF", "Parameter", "Profile" }));

    // A month without levy rows: one row of nulls and no record.
    const IDataProcessorPtr june = HRDFReport({ 6 });
    EXPECT_EQ(HRDFRows(june->GetDataItems().Get("Main"), { "Employee", "Remuneration", "HRDF" }), "null null null");
    EXPECT_TRUE(june->GetDataItems().Get("HRDF")->IsEmpty());
}

// The groups chosen, with the details that follow each row (NULL matching
// NULL in the groups not chosen), the zero-levy switch and the lists.
TEST_F(HRDFReportDP, GroupsAndLists)
{
    const QStringList mainFields { "Employee", "Name", "Department", "Project", "Remuneration", "HRDF" };
    struct TCase {
        THRDFRequest Request;
        const char* SysGroupBy;
        const char* Main;
        const char* FirstDetail; // Wages, Total of the first row's details
    };
    const TCase cases[] = {
        { { 5, "Employee", "Name" }, "Employee;Name", "C Cat null null 2900.00 29.00 | Z Zed null null 2200.00 22.00", "3000.00 2900.00" },
        { { 5, "Employee", "Name", true }, "Employee;Name", "A Amy null null 2000.00 0.00 | C Cat null null 2900.00 29.00 | Z Zed null null 2200.00 22.00",
            "2000.00 2000.00" },
        { { 5, "Department", "Department" }, "Department", "null null D1 null 2200.00 22.00 | null null D2 null 2900.00 29.00", "4000.00 4200.00" },
        { { 5, "Project;Employee", "Project;Employee", false, { "P2" } }, "Project;Employee;Name", "C Cat null P2 2900.00 29.00", "3000.00 2900.00" },
        { { 5, "Employee", "Name", false, {}, { "D1" } }, "Employee;Name", "Z Zed null null 2200.00 22.00", "2000.00 2200.00" },
    };
    for (const auto& c : cases) {
        const IDataProcessorPtr dp = HRDFReport(c.Request);
        TDataItems& items = dp->GetDataItems();
        const IMemDataSetPtr main = items.Get("Main");
        const std::string label = c.Request.GroupBy.toStdString();
        EXPECT_EQ(HRDFRows(main, mainFields), QString::fromLatin1(c.Main)) << label;
        EXPECT_EQ(HRDFRows(items.Get("Detail"), { "Wages", "Total" }), QString::fromLatin1(c.FirstDetail)) << label;
        EXPECT_EQ(HRDFRows(items.Get("Parameter"), { "SysGroupBy" }), QString::fromLatin1(c.SysGroupBy)) << label;
        EXPECT_EQ(dp->GetGroupLevel(), c.Request.GroupBy.split(';').size()) << label;
    }
}

// Two users print May at once, each on a connection of his own, with the
// levy pending: it is computed once, no run and employee has two levy
// rows, and both reports show it.
TEST_F(HRDFReportDP, TwoReportsAtOnceComputeTheLevyOnce)
{
    HRDFReport({});
    const int64_t pairs = MayLevyRows();
    ASSERT_EQ(pairs, 4);
    MarkMayPending();
    const int64_t before = HRDFSeed->Db->NextValue("PT_TRANS_HR");
    const IDBConnectionPtr users[] = { HRDFSeed->Connect(), HRDFSeed->Connect() };
    const IDataProcessorPtr reports[] = { NewHRDFReport({}), NewHRDFReport({}) };
    std::string failures[2];
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&, i] {
            try {
                reports[i]->Execute(TDataProcessorBroker::New(users[i]));
            } catch (const Exception& e) {
                failures[i] = e.Message().toStdString();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures[0], "");
    EXPECT_EQ(failures[1], "");
    EXPECT_EQ(MayStatus(), 0);
    EXPECT_EQ(MayLevyRows(), pairs);
    EXPECT_EQ(HRDFSeed->Count("SELECT COUNT(*) FROM (SELECT PRKey, Employee FROM PT_TRANS WHERE PIType = 'HR' GROUP BY PRKey, Employee HAVING COUNT(*) > 1)"), 0);
    // One computation took one block of keys.
    EXPECT_EQ(HRDFSeed->Db->NextValue("PT_TRANS_HR") - before - 1, pairs);
    for (const auto& r : reports)
        EXPECT_EQ(HRDFRows(r->GetDataItems().Get("Main"), { "HRDF" }), "51.00");
}

// A levy that fails half-way leaves the month marked and the report
// unprinted; the next report computes it.
TEST_F(HRDFReportDP, ALevyFailingHalfWayLeavesTheMonthMarked)
{
    MarkMayPending();
    // The next levy key is already taken (by a row of another month): the
    // month's insert fails after its old rows were deleted inside its
    // transaction.
    const int64_t other = 6000009;
    HRDFSeed->Db->Execute("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayYear, PayMonth, IsMonthEnd) VALUES (?, '2024-04-30', 2024, 4, 1)", { other });
    const int64_t taken = HRDFSeed->Db->NextValue("PT_TRANS_HR") + 1;
    HRDFSeed->Db->Execute("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                          "VALUES (?, ?, ?, 'HR', 'Z', '----', '----', '----', 1, 0)",
        { HRDFSeed->Db->NextValue("PT_TRANS"), other, taken });
    const int64_t levies = MayLevyRows();
    const IDataProcessorPtr failed = NewHRDFReport({});
    EXPECT_THROW(failed->Execute(TDataProcessorBroker::New(HRDFSeed->Db)), EDBError);
    EXPECT_FALSE(failed->GetDataItems().Contains("Main"));
    EXPECT_EQ(MayStatus(), 1);
    EXPECT_EQ(MayLevyRows(), levies);

    HRDFSeed->Db->Execute("DELETE FROM PT_TRANS WHERE PRKey = ?", { other });
    HRDFSeed->Db->Execute("DELETE FROM PT_PROCESS WHERE PRKey = ?", { other });
    EXPECT_EQ(HRDFRows(HRDFReport({})->GetDataItems().Get("Main"), { "HRDF" }), "51.00");
    EXPECT_EQ(MayStatus(), 0);
}

// A levy processor the program registers is the one the report runs; once
// it is gone the plain one computes the month.
TEST_F(HRDFReportDP, ARegisteredLevyProcessorRunsInsteadOfThePlainOne)
{
    static int calls = 0;
    class TIdleHRDFProcessor : public THRDFProcessor {
    public:
        void ProcessAll(const IDBConnectionPtr&) override { ++calls; }
        void ProcessMonth(const IDBConnectionPtr&, int, int) override { ++calls; }
    };
    MarkMayPending();
    THRDFProcessorFactory::Register<TIdleHRDFProcessor>();
    HRDFReport({});
    THRDFProcessorFactory::UnRegister();
    EXPECT_GT(calls, 0);
    EXPECT_EQ(MayStatus(), 1);

    EXPECT_EQ(HRDFRows(HRDFReport({})->GetDataItems().Get("Main"), { "HRDF" }), "51.00");
    EXPECT_EQ(MayStatus(), 0);
}

// May pending after an earlier computation, whose levy rows the wages of
// Cat's run have since outgrown (WA 3,000 -> 3,500), and left pending (a
// processor that computes nothing stands in for a user who may not write
// the month's levy): the report reads the month's levy as its computation
// would write it now, Cat's 1 % of 3,400 = 34.00 and not the stored 29.00,
// and writes none of it; May stays pending.
TEST_F(HRDFReportDP, APendingMonthReadsItsLevyAsItsComputationWouldWriteIt)
{
    class TIdleHRDFProcessor : public THRDFProcessor {
    public:
        void ProcessAll(const IDBConnectionPtr&) override {}
        void ProcessMonth(const IDBConnectionPtr&, int, int) override {}
    };
    const THRDFRequest byEmployee { 5, "Employee", "Employee", true };
    const QStringList fields { "Employee", "Remuneration", "HRDF" };
    HRDFReport({});
    ASSERT_EQ(MayStatus(), 0);
    const QString levies = "SELECT Employee, SUM(Amount) FROM PT_TRANS WHERE PIType = 'HR' GROUP BY Employee ORDER BY Employee";
    const auto stored = [&] {
        QStringList rows;
        for (const IDSPtr ds = HRDFSeed->Db->Open(levies); !ds->Eof(); ds->Next())
            rows << ds->Field(0)->AsString().trimmed() + u' ' + ds->Field(1)->AsCurrency().ToString(2);
        return rows.join(QStringLiteral(" | "));
    };
    ASSERT_EQ(stored(), "A 0.00 | C 29.00 | Z 22.00");

    HRDFSeed->Db->Execute("UPDATE PT_TRANS SET Amount = 3500 WHERE PRKey = ? AND Employee = 'C' AND PIType = 'WA'", { HRDFRun2 });
    MarkMayPending();
    const int64_t lines = HRDFSeed->Count("SELECT COUNT(*) FROM PT_TRANS");
    THRDFProcessorFactory::Register<TIdleHRDFProcessor>();
    QString pending;
    try {
        pending = HRDFRows(HRDFReport(byEmployee)->GetDataItems().Get("Main"), fields);
    } catch (...) {
        THRDFProcessorFactory::UnRegister();
        throw;
    }
    THRDFProcessorFactory::UnRegister();
    EXPECT_EQ(pending, "A 2000.00 0.00 | C 3400.00 34.00 | Z 2200.00 22.00");
    EXPECT_EQ(MayStatus(), 1);
    EXPECT_EQ(stored(), "A 0.00 | C 29.00 | Z 22.00");
    EXPECT_EQ(HRDFSeed->Count("SELECT COUNT(*) FROM PT_TRANS"), lines);

    // The plain processor then writes what was read.
    EXPECT_EQ(HRDFRows(HRDFReport(byEmployee)->GetDataItems().Get("Main"), fields), pending);
    EXPECT_EQ(MayStatus(), 0);
    EXPECT_EQ(stored(), "A 0.00 | C 34.00 | Z 22.00");
    HRDFSeed->Db->Execute("UPDATE PT_TRANS SET Amount = 3000 WHERE PRKey = ? AND Employee = 'C' AND PIType = 'WA'", { HRDFRun2 });
    MarkMayPending();
    HRDFReport({});
}
