// The employee list of the HR screens opened offscreen on a company of
// 10,000 employees with two children each, through the built package (its
// 88 columns, of which the list reads the fields it always needs and those
// of the columns shown; the age, service-year and tax-category values read
// for every row, the code columns' descriptions through the program's
// lookups), beside reading the same HR_EMP rows, every field, into an
// in-memory dataset, in one process, round by round after one not counted
// (it loads the packages). Timed: the list's first paint, and the
// scroll to its last row. Counted: the statements one load asks of the
// database, which must not grow with the rows (each computed column and
// each lookup reads its values once a load). Printed: each round, the medians and the ratio of
// the first paint to the read (the goal is 2 at most).
//
// Tessaly.HR.Employee.Browse.Bench [employees] [rounds]

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>
#include <algorithm>
#include <cstdio>

#include "App.Clock.h"
#include "App.Session.h"
#include "Bench.Measure.h"
#include "DB.MemDataSet.h"
#include "DataSnap.Session.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "HR.Setup.h"
#include "Host.Names.h"
#include "Offscreen.Kit.h"
#include "Report.FormSet.Screens.h"
#include "TaxForm.Bench.Seed.h"
#include "Bench.Result.h"

namespace {

void SeedEmployeeBrowseBench(TPayrollSeed& seed, int employees)
{
    const IDBTransactionPtr tx = seed.Db->StartTransaction();
    for (int i = 0; i < employees; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = TaxFormBenchCode(i);
        e.MaritalStatus = QStringLiteral("M");
        e.TaxCategory = i % 3 == 0 ? QStringLiteral("C2") : QString();
        e.DOB = TDateTime::EncodeDate(1970 + i % 30, 1 + i % 12, 1 + i % 28);
        e.JoinDate = TDateTime::EncodeDate(2000 + i % 24, 1 + i % 12, 1 + i % 28);
        seed.Employee(e);
    }
    seed.Db->Execute(QStringLiteral("UPDATE HR_EMP SET Name = 'Employee ' || Code, TaxCategory = NULLIF(TaxCategory, '')"));
    const IDBStatementPtr child = seed.Db->Prepare(
        QStringLiteral("INSERT INTO HR_EMP_CHILD (AutoKey, Code, Name, DOB, Rate, TaxCode) VALUES (?, ?, ?, ?, 1, 'TC.1000')"));
    const int64_t first = seed.Db->Reserve(QStringLiteral("HR_EMP_CHILD"), employees * 2);
    for (int i = 0; i < employees; ++i)
        for (int c = 0; c < 2; ++c)
            child->Execute({ TVariant(first + i * 2 + c), TVariant(TaxFormBenchCode(i)), TVariant(QStringLiteral("Child %1").arg(c)),
                TVariant(TDateTime::EncodeDate(2012 + c, 3, 1)) });
    tx->Commit();
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? std::max(1, atoi(argv[1])) : 10000;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    TOffscreenKit::App();
    TAppClockOverride today(TDateTime::EncodeDate(2024, 3, 15));
    TPayrollSeed seed(QStringLiteral("hr-employee-browse.fdb"));
    SeedEmployeeBrowseBench(seed, employees);

    const auto counting = std::make_shared<TTaxFormBenchCountingConnection>(seed.Db);
    const auto session = std::make_shared<TDataSnapSession>(QStringLiteral("ADMIN"), QHash<QString, int>(), true);
    const IDataSnapBrokerPtr broker = TDataSnapBroker::New(counting, session);
    TAppSession::SetCurrent(session);
    TAppSession::SetBroker(broker);

    std::vector<double> read, painted, scrolled;
    int64_t statementsPerLoad = -1;
    int rowsShown = 0;
    // Round 0 is not counted: the first list of the process also loads the
    // screens' packages and the grid's fonts, three times a warm paint at
    // 2,000 employees, which no later opening pays.
    for (int round = 0; round <= rounds; ++round) {
        QElapsedTimer t;
        t.start();
        {
            const IMemDataSetPtr rows = TMemDataSet::New(QStringLiteral("HR_EMP"));
            rows->CopyFrom(*seed.Db->Open(QStringLiteral("SELECT * FROM HR_EMP")));
            rows->Sort(QStringLiteral("Code"));
        }
        const double readTime = BenchSeconds(t);

        TClassicFormSet set(TSetup_HR::NewEmployee(), broker);
        set.resize(TOffscreenKit::CaptureSize);
        const int64_t before = counting->Statements;
        t.restart();
        set.OpenBrowse();
        const QImage first = TOffscreenKit::Capture(&set);
        const double paintTime = BenchSeconds(t);
        const int64_t statements = counting->Statements - before;
        if (TOffscreenKit::IsBlank(first)) {
            std::fprintf(stderr, "the list drew nothing\n");
            return 1;
        }
        if (statementsPerLoad >= 0 && statements != statementsPerLoad) {
            std::fprintf(stderr, "a load asked %lld statements, the one before %lld\n", (long long)statements, (long long)statementsPerLoad);
            return 1;
        }
        statementsPerLoad = statements;
        rowsShown = set.BrowseGrid()->Model()->RowCount();

        t.restart();
        set.BrowseGrid()->Table()->scrollToBottom();
        set.BrowseGrid()->SetCurrentRow(rowsShown - 1);
        set.BrowseGrid()->Table()->viewport()->repaint();
        QApplication::processEvents();
        const double scrollTime = BenchSeconds(t);
        std::printf("%s %d: read %.3f s, first paint %.3f s, scroll to the last row %.3f s, %lld statements\n", round == 0 ? "warm-up" : "round", round,
            readTime, paintTime, scrollTime, (long long)statements);
        if (round == 0)
            continue;
        read.push_back(readTime);
        painted.push_back(paintTime);
        scrolled.push_back(scrollTime);
    }
    TAppSession::SetBroker(nullptr);
    TAppSession::SetCurrent(nullptr);
    const double r = BenchMedian(read), p = BenchMedian(painted), s = BenchMedian(scrolled);
    std::printf("%d employees (%d rows shown), medians: read %.3f s, first paint %.3f s, scroll %.3f s; ratio first paint / read %.2f (goal 2); "
                "%lld statements a load, whatever the rows\n",
        employees, rowsShown, r, p, s, BenchMedian(BenchRatios(painted, read)), (long long)statementsPerLoad);
    BenchResult("HR employee list first paint, against reading its rows", employees, BenchRatios(painted, read), 2);
    if (rowsShown != employees) {
        std::fprintf(stderr, "the list shows %d of %d employees\n", rowsShown, employees);
        return 1;
    }
    return 0;
}
