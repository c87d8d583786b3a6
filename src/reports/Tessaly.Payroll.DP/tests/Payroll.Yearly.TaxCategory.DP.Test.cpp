// The yearly tax category over pay data written by real pay runs: the
// latest month with a category, or every month; the month-end run's
// category over a later run of the month; the window of twelve months.

#include <gtest/gtest.h>

#include "DB.TempTable.h"
#include "DB.TestDatabase.h"
#include "DP.Base.h"
#include "DP.Catalog.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"

namespace {

struct TTaxRun {
    int Year;
    int Month;
    QStringList Employees;
    bool MonthEnd = true;
    int DayFrom = 1;
    int DayTo = 31;
};

// Runs the pay month through the year's processor under the given key.
void RunTaxPay(const IDBConnectionPtr& db, const TTaxRun& r, int64_t key)
{
    TDirectRun run;
    run.Year = r.Year;
    run.Month = r.Month;
    run.DayFrom = r.DayFrom;
    run.DayTo = std::min(r.DayTo, QDate(r.Year, r.Month, 1).daysInMonth());
    run.MonthEnd = r.MonthEnd;
    run.Employees = r.Employees;
    run.PRKey = key;
    DirectRunPay(db, run);
}

} // namespace

class YearlyTaxCategory : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Seed = new TPayrollSeed();
        TPayrollSeed& s = *Seed;
        for (const char* code : { "A", "B", "C" }) {
            TPayrollSeed::TEmployee e;
            e.Code = QString::fromLatin1(code);
            e.TaxCategory = QStringLiteral("C1");
            s.Employee(e);
        }
        const auto category = [&](const QString& employee, const QString& c) {
            s.Db->Execute("UPDATE HR_EMP SET TaxCategory = ? WHERE Code = ?", { c, employee });
        };
        const auto run = [&](const TTaxRun& r, int64_t key = 0) {
            key = key ? key : s.Db->NextValue("PT_PROCESS");
            RunTaxPay(s.Db, r, key);
            return key;
        };
        // C: March and April 2022 only.
        run({ 2022, 3, { "C" } });
        run({ 2022, 4, { "C" } });
        // A: March 2023 as C1, June 2023 as C3.
        run({ 2023, 3, { "A" } });
        category("A", "C3");
        AJune = run({ 2023, 6, { "A" } });
        // B, July: two runs that are not month ends; the later one (C2.KA1) counts.
        category("B", "C2");
        run({ 2023, 7, { "B" }, false, 1, 15 });
        category("B", "C2.KA1");
        run({ 2023, 7, { "B" }, false, 16, 31 });
        // B, August: a run that is no month end (C3.KA2), then the month
        // end (C2). (A run after the month end is refused: the month is
        // closed.)
        category("B", "C3.KA2");
        run({ 2023, 8, { "B" }, false, 1, 15 });
        category("B", "C2");
        BAugust = run({ 2023, 8, { "B" } });
    }
    static void TearDownTestSuite() { delete Seed; }

    // A caller's run, as the yearly returns run the processor: inside it,
    // whose statements read its table until the caller's run ends.
    struct TCaller : TDBDataProcessor {
        IDataProcessorPtr Info;
        std::function<void(const IDBConnectionPtr&, const QString&)> Read;
        void Process(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::Process(b, c);
            Info->Execute(b);
            Read(c, TempTableParam(c, Info->GetParams().AsString("T_Info")));
        }
    };

    // The rows of T_Info as "Employee PayMonth TaxCategory", ordered; read,
    // when given, reads the table too.
    static QStringList Rows(int year, int month, bool allMonths, IDataProcessorPtr* keep = nullptr,
        const std::function<void(const IDBConnectionPtr&, const QString&)>& read = {})
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New("Payroll.Yearly.TaxCategory.DP");
        if (!dp)
            throw EDataProcessorError("Payroll.Yearly.TaxCategory.DP is not served");
        dp->GetParams().Set("Year", TValueInteger::New(year));
        if (month)
            dp->GetParams().Set("Month", TValueInteger::New(month));
        dp->GetParams().Set("AllMonths", TValueBoolean::New(allMonths));
        QStringList rows;
        const auto caller = TDataProcessor::Create<TCaller>();
        caller->Info = dp;
        caller->Read = [&](const IDBConnectionPtr& c, const QString& table) {
            for (auto ds = c->Open(QStringLiteral("SELECT Employee, PayMonth, TaxCategory FROM %1 ORDER BY Employee, PayMonth").arg(table)); !ds->Eof();
                 ds->Next())
                rows << QStringLiteral("%1 %2 %3").arg(ds->Field(0)->AsString()).arg(ds->Field(1)->AsInteger()).arg(ds->Field(2)->AsString());
            if (read)
                read(c, table);
        };
        caller->Execute(TDataProcessorBroker::New(Seed->Db));
        if (keep)
            *keep = dp;
        return rows;
    }

    static TPayrollSeed* Seed;
    static int64_t AJune, BAugust;
};
TPayrollSeed* YearlyTaxCategory::Seed = nullptr;
int64_t YearlyTaxCategory::AJune = 0;
int64_t YearlyTaxCategory::BAugust = 0;

TEST_F(YearlyTaxCategory, MonthsOfTheWindow)
{
    struct TCase {
        int year, month;
        bool all;
        QStringList rows;
    };
    const TCase cases[] = {
        // The latest month with a category: June for A; August's month end for B; C had no run in 2023.
        { 2023, 0, false, { "A 202306 C3", "B 202308 C2" } },
        // Every month: two runs of July that are no month ends give the later one's.
        { 2023, 0, true, { "A 202303 C1", "A 202306 C3", "B 202307 C2.KA1", "B 202308 C2" } },
        // "Month" 3 of 2023: April 2022 to March 2023.
        { 2023, 3, true, { "A 202303 C1", "C 202204 C1" } },
        { 2022, 0, true, { "C 202203 C1", "C 202204 C1" } },
        { 2022, 0, false, { "C 202204 C1" } },
        { 2021, 0, true, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rows(c.year, c.month, c.all), c.rows) << c.year << "/" << c.month << (c.all ? " all" : "");
}

// The table keeps the key of the run chosen; the processor publishes no
// dataset of its own, and its table goes back empty as the caller's run
// ends.
TEST_F(YearlyTaxCategory, TableOfTheChosenRuns)
{
    IDataProcessorPtr dp;
    std::map<QString, int64_t> keys;
    EXPECT_EQ(Rows(2023, 0, false, &dp,
                  [&](const IDBConnectionPtr& c, const QString& table) {
                      for (auto ds = c->Open(QStringLiteral("SELECT Employee, PRKey FROM %1").arg(table)); !ds->Eof(); ds->Next())
                          keys[ds->Field(0)->AsString()] = ds->Field(1)->AsInt64();
                  })
                  .size(),
        2);
    const QString table = dp->GetParams().AsString("T_Info");
    EXPECT_EQ(keys["A"], AJune);
    EXPECT_EQ(keys["B"], BAugust);
    // Text columns are as long as PT_INFO's.
    const auto sizeOf = [](const QString& t, const QString& column) {
        for (const auto& d : Seed->Db->GetFieldDefs(t))
            if (d.Name == column)
                return d.Size;
        return -1;
    };
    EXPECT_EQ(sizeOf(table, "EMPLOYEE"), sizeOf("PT_INFO", "EMPLOYEE"));
    EXPECT_EQ(sizeOf(table, "TAXCATEGORY"), sizeOf("PT_INFO", "TAXCATEGORY"));
    EXPECT_FALSE(dp->GetDataItems().Contains("Main"));
    EXPECT_EQ(dp->GetDataItems().Names(), QStringList { "Profile" });
    EXPECT_FALSE(TTempTable::IsIssued(Seed->Db, table));
    EXPECT_EQ(Seed->Db->Open(QStringLiteral("SELECT COUNT(*) FROM ") + table)->Field(0)->AsInteger(), 0);

    const IDataProcessorPtr bad = TDataProcessorFactoryCatalog::New("Payroll.Yearly.TaxCategory.DP");
    bad->GetParams().Set("Year", TValueInteger::New(2023));
    bad->GetParams().Set("Month", TValueInteger::New(13));
    EXPECT_THROW(bad->Execute(TDataProcessorBroker::New(Seed->Db)), EDataProcessorError);
}

// As the yearly returns use it: run by key inside another processor's run on
// the same connection, its table joined by that processor's statements.
TEST_F(YearlyTaxCategory, NestedInACallersRun)
{
    struct TCaller : TDBDataProcessor {
        IDataProcessorPtr Info;
        QStringList Seen;
        void BeforeProcess(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::BeforeProcess(b, c);
            Info = NewDataProcessor("Payroll.Yearly.TaxCategory.DP");
            Info->GetParams().Set("Year", TValueInteger::New(2023));
            Info->Execute(b);
        }
        void Process(const IDataProcessorBrokerPtr& b, const IDBConnectionPtr& c) override
        {
            TDBDataProcessor::Process(b, c);
            const auto select = TSQLSelectClause::New();
            select->AddField("E.Code").AddField("I.TaxCategory");
            select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>("HR_EMP E"),
                std::make_shared<TSQLTableClause>("%s I", QStringList { TempTableParam(c, Info->GetParams().AsString("T_Info")) }),
                std::make_shared<TSQLEqualsPredicate>("I.Employee", "E.Code")));
            select->AddOrderBy("E.Code");
            for (auto ds = c->Open(select); !ds->Eof(); ds->Next())
                Seen << ds->Field(0)->AsString() + ds->Field(1)->AsString();
        }
    };
    const auto caller = TDataProcessor::Create<TCaller>();
    caller->Execute(TDataProcessorBroker::New(Seed->Db));
    EXPECT_EQ(caller->Seen, (QStringList { "AC3", "BC2" }));
}
