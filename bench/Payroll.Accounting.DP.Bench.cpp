// The journal of a pay month beside one hand-written grouped select of the
// same sums, on an embedded company of seeded employees with some twenty
// pay items each, paid by one month-end run of March 2024.
//
// Per round, alternately and in swapped order: the run posted as the
// screen posts it ("Payroll.Accounting.MY.DP" made by key and run for the
// run, read whole up to 10,000 employees, else its employees first, then
// by batches of 10,000; each pay process turned into journal entries
// grouped by department, merged by code, with the employer's accruals),
// beside one grouped select of the run's posted amounts per employee, type
// and code copied into a memory dataset.
// Printed: the median and spread of the ratio, both medians and the
// share of the documents in the journal's time; then the peak resident
// memory of one more journal (Bench.Memory.h), each size after the first
// against the first's.
//
// Then the documents alone, built from the posting input of the same run
// and from the same input twice over (twice the employees), each size in
// each of three templates: building must stay linear.
//
// Tessaly.Payroll.Accounting.DP.Bench [employees ...] (default 10000;
// TESSALY_BENCH_ROUNDS rounds, default 5).

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "Bench.Measure.h"
#include "Bench.Memory.h"
#include "DP.Catalog.h"
#include "Payroll.Accounting.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.MY.HRDF.h"
#include "Payroll.Posting.Batches.h"
#include "Payroll.Seed.h"

using namespace Accounting;

namespace {

// Employees in ten departments with four fixed allowances and two fixed
// deductions each, paid by one month-end run of March; answers its key.
int64_t SeedAccountingBenchCompany(TPayrollSeed& s, int employees)
{
    for (const char* code : { "MEAL", "TRAVEL", "PHONE", "SHIFT" })
        s.Allowance(QLatin1String(code), 1, 1 | 16);
    {
        const IDBTransactionPtr tx = s.Db->StartTransaction();
        for (int d = 0; d < 10; ++d)
            s.Db->Execute(QStringLiteral("INSERT INTO HR_DEPARTMENT (AutoKey, Code, Description, IsDefault, IsActive, RowVer) VALUES (?, ?, ?, 0, 1, 0)"),
                { s.Db->NextValue(QStringLiteral("HR_DEPARTMENT")), QStringLiteral("D%1").arg(d), QStringLiteral("Department %1").arg(d) });
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
            s.Employee(e);
            s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(100), 1 | 16);
            s.FixedAllowance(e.Code, QStringLiteral("TRAVEL"), Currency::FromUnits(150), 1 | 16);
            s.FixedAllowance(e.Code, QStringLiteral("PHONE"), Currency::FromUnits(50), 1);
            s.FixedAllowance(e.Code, QStringLiteral("SHIFT"), Currency::FromUnits(80), 1 | 16);
            s.FixedDeduction(e.Code, QStringLiteral("----"), Currency::FromUnits(20), 0);
        }
        s.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Nationality = 'MY', Department = 'D' || MOD(AutoKey, 10)"));
        tx->Commit();
    }
    TDirectRun run;
    run.Year = 2024;
    run.Month = 3;
    return DirectRunPay(s.Db, run);
}

TTemplate AccountingBenchTemplate(const QString& docType, const QString& groupBy, const QString& merge)
{
    TTemplate t;
    t.AddMap(QStringLiteral("Map1"),
        { { "WA", "5000" }, { "AL", "5100" }, { "AL.MEAL", "5110" }, { "DE", "5200" }, { "EE", "2100" }, { "SE", "2200" }, { "IE", "2300" },
            { "PE", "2400" }, { "ER", "6100" }, { "SR", "6200" }, { "IR", "6300" }, { "HR", "6400" }, { "HA", "2500" }, { "PM", "1000" } });
    t.AddTasks({ { QStringLiteral("TemplateTask1"), QStringLiteral("Map1"), docType, groupBy, merge, QString(), true, false } });
    return t;
}

size_t AccountingBenchLines(const std::vector<TDocPtr>& docs)
{
    size_t n = 0;
    for (const auto& d : docs)
        n += size_t(d->GetDetailCount());
    return n;
}

// The journal: the posting input of the run, then its documents.
struct TAccountingJournalTimes {
    double Total = 0, Documents = 0;
    size_t Lines = 0;
};
TAccountingJournalTimes RunAccountingJournal(const IDBConnectionPtr& db, int64_t prKey, const TTemplate& tpl)
{
    QElapsedTimer t;
    t.start();
    const auto newProcessor = [] { return TDataProcessorFactoryCatalog::New(QStringLiteral("Payroll.Accounting.MY.DP")); };
    const IDataProcessorBrokerPtr broker = TDataProcessorBroker::New(db);
    const TPostingRun run = PostingRunOf(newProcessor, broker, prKey);
    TAccountingJournalTimes r;
    TEmployeePayroll_To_Docs docs(QStringLiteral("MY"), run.Head.ProcDate, tpl, QByteArray());
    ForEachPostingBatch(newProcessor, broker, run, [&](const TPayrollProcess& batch) {
        QElapsedTimer d;
        d.start();
        docs.Add(batch.EmployeePayrolls);
        r.Documents += BenchSeconds(d);
    });
    QElapsedTimer d;
    d.start();
    docs.Finish();
    r.Lines = AccountingBenchLines(docs.GetDocs());
    r.Documents += BenchSeconds(d);
    r.Total = BenchSeconds(t);
    return r;
}

// The same posted amounts by hand: one grouped select.
int DirectAccountingSums(const IDBConnectionPtr& db, int64_t prKey)
{
    const IMemDataSetPtr sums = TMemDataSet::New(QStringLiteral("Sums"));
    sums->CopyFrom(*db->Open(QStringLiteral("SELECT A.Employee, A.PIType, A.PICode, SUM(A.Amount) AS Amount FROM PT_TRANS A "
                                            "JOIN HR_EMP B ON A.Employee = B.Code WHERE A.PRKey = ? AND A.PIType IN ('WA', 'AL', 'OT', 'CO', "
                                            "'CL', 'PL', 'DT', 'BO', 'AA', 'CP', 'LO', 'DE', 'TP', 'UL', 'AD', 'AJ', 'EE', 'SE', 'PC', 'PA', "
                                            "'PB', 'PD', 'IE', 'ER', 'SR', 'IR', 'HR') GROUP BY A.Employee, A.PIType, A.PICode"),
        { prKey }));
    return sums->RecordCount();
}

// One size: the journal beside the grouped select, the journal's peak,
// then the documents alone.
void MeasureAccounting(TPayrollSeed& seed, int employees, int rounds, int64_t prKey, TBenchPeakGoal& peak)
{
    THRDFProcessorFactory::New()->ProcessAll(seed.Db);
    const int64_t items = seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ?"), { prKey });
    std::printf("  %.1f PT_TRANS rows per employee\n", double(items) / employees);
    std::fflush(stdout);

    const TTemplate journal = AccountingBenchTemplate(QStringLiteral("JE"), QStringLiteral("Department"), QStringLiteral("PICode"));
    std::vector<double> docShares;
    size_t lines = 0;
    int sums = 0;
    const TBenchRounds measured = BenchInterleaved(
        rounds,
        [&] {
            const TAccountingJournalTimes j = RunAccountingJournal(seed.Db, prKey, journal);
            lines = j.Lines;
            docShares.push_back(j.Documents / j.Total);
        },
        [&] { sums = DirectAccountingSums(seed.Db, prKey); });
    BenchPrintRounds(QStringLiteral("Payroll.Accounting.MY.DP journal, %1 employees, %2 journal lines (%3 grouped sums)").arg(employees).arg(lines).arg(sums),
        measured, "journal", QStringLiteral("; documents %1 % of the journal").arg(BenchMedian(docShares) * 100, 0, 'f', 0));
    BenchResult("Payroll.Accounting.MY.DP journal, against a grouped select", employees, measured.Ratios, 2);
    peak.Add(employees, BenchPeakOf([&] { RunAccountingJournal(seed.Db, prKey, journal); }));

    // The documents alone, from the run's input and from twice the input.
    TPayrollProcessPtr input;
    {
        const IDataProcessorPtr dp = TDataProcessorFactoryCatalog::New(QStringLiteral("Payroll.Accounting.MY.DP"));
        dp->Execute(TDataProcessorBroker::New(seed.Db));
        const auto e = IntfCast<IEnumerable_PayrollProcess>(dp)->GetGenericEnumerator();
        while (e->MoveNext())
            input = e->GetCurrent();
    }
    std::vector<TEmployeePayroll> single = input->EmployeePayrolls, twice = input->EmployeePayrolls;
    for (TEmployeePayroll e : input->EmployeePayrolls) {
        e.Employee += QStringLiteral("B");
        twice.push_back(std::move(e));
    }
    struct TShape {
        const char* Name;
        TTemplate Template;
    };
    const TShape shapes[] = {
        { "JE per employee, no merge", AccountingBenchTemplate(QStringLiteral("JE"), QString(), QString()) },
        { "JE per department, no merge", AccountingBenchTemplate(QStringLiteral("JE"), QStringLiteral("Department"), QString()) },
        { "PV per department, merged by code", AccountingBenchTemplate(QStringLiteral("PV"), QStringLiteral("Department"), QStringLiteral("PICode")) },
    };
    for (const auto& shape : shapes) {
        std::vector<double> one, two;
        for (int r = 0; r < rounds; ++r)
            for (int side = 0; side < 2; ++side) {
                const bool doubled = (side == 0) == (r % 2 == 0);
                QElapsedTimer t;
                t.start();
                TEmployeePayroll_To_Docs docs(QStringLiteral("MY"), input->ProcDate, doubled ? twice : single, shape.Template, QByteArray());
                docs.Process();
                (doubled ? two : one).push_back(BenchSeconds(t));
            }
        std::printf("  documents, %s: %d employees %.3f s, %d employees %.3f s (medians), ratio %.2f\n", shape.Name, int(single.size()),
            BenchMedian(one), int(twice.size()), BenchMedian(two), BenchMedian(two) / BenchMedian(one));
        BenchResult(std::string("accounting documents, ") + shape.Name + ", twice the employees against once", employees, BenchRatios(two, one), 0);
    }
}

} // namespace

int main(int argc, char** argv)
{
    TBenchPeakGoal peak("Payroll.Accounting.MY.DP journal, peak resident memory");
    return BenchRun<TPayrollSeed>(
        argc, argv, [](TPayrollSeed& seed, int employees) { return SeedAccountingBenchCompany(seed, employees); },
        [&peak](TPayrollSeed& seed, int employees, int rounds, int64_t prKey) { MeasureAccounting(seed, employees, rounds, prKey, peak); });
}
