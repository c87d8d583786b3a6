// "Open Payroll" over fifteen years of runs (2010 to 2024, four runs a
// month, 720 in all) and the opening balances of many employees (10,000 by
// default) in 2010: the browser made through its package, shown at 1280x800
// and painted, beside the two plain reads of what it shows (the working
// month's runs, and each year's runs and opening employees counted). Rounds
// alternate the sides. Printed: the browser's time (the goal is at most
// 0.5 s) and its ratio to the reads.
//
// Tessaly.Payroll.Open.Screen.Bench [employees] (TESSALY_BENCH_ROUNDS, default 5)

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QWidget>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "Bench.Measure.h"
#include "Bench.Result.h"
#include "Bench.Screen.h"
#include "Form.Factory.h"
#include "Offscreen.Kit.h"
#include "Payroll.Seed.h"

namespace {

double OpenBenchSeconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

void OpenBenchSeed(const IDBConnectionPtr& db, int employees)
{
    const auto tx = db->StartTransaction();
    const auto run = db->Prepare(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, Description1, ProcDate, PayYear, PayMonth, DateFrom, DateTo, CutOffDay, "
                                                "IsMonthEnd, Frequency, RowVer) VALUES (?, ?, ?, ?, ?, ?, ?, 31, ?, 'MONTHLY', 1)"));
    int64_t key = 0;
    for (int year = 2010; year < 2010 + 15; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int n = 0; n < 4; ++n) {
                const TDateTime from = TDateTime::EncodeDate(year, month, 1 + n * 7);
                const TDateTime to = n == 3 ? TDateTime::EncodeDate(year, month, from.ToDate().daysInMonth()) : from.AddDays(6);
                run->Execute({ TVariant(++key), TVariant(QStringLiteral("Run %1 of %2/%3").arg(n + 1).arg(month).arg(year)), TVariant(to),
                    TVariant(year), TVariant(month), TVariant(from), TVariant(to), TVariant(n == 3) });
            }
    const auto opening = db->Prepare(QStringLiteral("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, 2010, ?, ?, NULL, 10)"));
    int64_t row = 0;
    for (int e = 0; e < employees; ++e)
        for (const char* type : { "WA", "EE", "PC" })
            opening->Execute({ TVariant(++row), TVariant(QStringLiteral("E%1").arg(e, 5, 10, QLatin1Char('0'))), TVariant(QLatin1String(type)) });
    tx->Commit();
}

// The browser made, filled, shown and painted; tiles gets the number of
// tiles it shows.
double OpenBrowser(int* tiles = nullptr)
{
    QElapsedTimer t;
    t.start();
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Payroll.Open.Form"), nullptr));
    if (!form)
        throw EUserError(QStringLiteral("Payroll.Open.Form is not in this build"));
    form->resize(1280, 800);
    form->show();
    (void)form->grab();
    const double seconds = OpenBenchSeconds(t);
    if (tiles)
        for (const QListWidget* list : form->findChildren<QListWidget*>())
            *tiles += list->count();
    return seconds;
}

// What the browser shows, read plainly.
double ReadPlainly(const IDBConnectionPtr& db, int64_t& rows)
{
    QElapsedTimer t;
    t.start();
    for (const IDSPtr ds = db->Open(QStringLiteral("SELECT PRKey, Description1, PayYear, PayMonth, ProcDate, DateFrom, DateTo, Frequency, IsMonthEnd "
                                                   "FROM PT_PROCESS WHERE PayYear = 2024 AND PayMonth = 3 ORDER BY PRKey"));
         !ds->Eof(); ds->Next())
        ++rows;
    for (const char* sql : { "SELECT PayYear, COUNT(*) FROM PT_PROCESS GROUP BY PayYear", "SELECT PayYear, COUNT(DISTINCT Employee) FROM PT_TRANS_OB GROUP BY PayYear" })
        for (const IDSPtr ds = db->Open(QLatin1String(sql)); !ds->Eof(); ds->Next())
            ++rows;
    return OpenBenchSeconds(t);
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = BenchRounds(5);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company
    TOffscreenKit::App();

    TPayrollSeed seed(QStringLiteral("open-screen.fdb"));
    QElapsedTimer seeded;
    seeded.start();
    OpenBenchSeed(seed.Db, employees);
    std::printf("seeded 720 runs and the opening balances of %d employees in %.1f s\n", employees, OpenBenchSeconds(seeded));
    std::fflush(stdout);

    const TBenchScreenSession signedIn(seed.Db, TDateTime::EncodeDate(2024, 3, 15));

    int64_t rows = 0;
    int tiles = 0;
    OpenBrowser(&tiles); // warm: the package loaded once
    // The working month's four runs and a tile a year.
    std::printf("the browser shows %d tiles\n", tiles);
    ReadPlainly(seed.Db, rows);
    std::vector<double> ratios, browser;
    for (int r = 0; r < rounds; ++r) {
        double screen = 0, read = 0;
        for (int side = 0; side < 2; ++side)
            if ((side == 0) == (r % 2 == 0))
                screen = OpenBrowser();
            else
                read = ReadPlainly(seed.Db, rows);
        ratios.push_back(screen / read);
        browser.push_back(screen);
        std::printf("  round %d: browser %.1f ms, the plain reads %.1f ms\n", r + 1, screen * 1000, read * 1000);
        std::fflush(stdout);
    }
    BenchResult("Open Payroll over 15 years of runs, painted", employees, browser, 0.5, "s");
    BenchResult("Open Payroll over 15 years of runs, against reading what it shows", employees, ratios, 0);
    return 0;
}
