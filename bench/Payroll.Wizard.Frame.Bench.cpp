// The month-end wizard over a company of many employees (10,000 by
// default): the wizard made through its package, shown at 1280x800 and
// painted with its employee frame filled, and "Select all" unticked and
// ticked again over every row, repainted; beside reading the employees the
// frame lists plainly. Rounds alternate the sides. Printed: the seconds of
// the opening and of the select-all (goal for each: at most 0.5 s) and the
// opening's ratio to the read.
//
// Tessaly.Payroll.Wizard.Frame.Bench [employees] (TESSALY_BENCH_ROUNDS, default 5)

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QCheckBox>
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

double FrameBenchSeconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

std::unique_ptr<QWidget> OpenWizard(double& seconds)
{
    QElapsedTimer t;
    t.start();
    std::unique_ptr<QWidget> form(TFormFactoryCatalog::New(QStringLiteral("Form.Payroll.Processor.MonthEnd"), nullptr));
    if (!form)
        throw EUserError(QStringLiteral("Form.Payroll.Processor.MonthEnd is not in this build"));
    form->resize(1280, 800);
    form->show();
    (void)form->grab();
    seconds = FrameBenchSeconds(t);
    return form;
}

double SelectAll(QWidget& wizard)
{
    auto* all = wizard.findChild<QCheckBox*>(QStringLiteral("cbSelectAll"));
    if (!all)
        throw EUserError(QStringLiteral("the wizard has no \"Select all\""));
    QElapsedTimer t;
    t.start();
    all->setChecked(false);
    all->setChecked(true);
    (void)wizard.grab();
    return FrameBenchSeconds(t);
}

double ReadEmployees(const IDBConnectionPtr& db, int64_t& rows)
{
    QElapsedTimer t;
    t.start();
    for (const IDSPtr ds = db->Open(QStringLiteral("SELECT Code, Name, Branch, Department, HRGroup, Category, Project, Job, Task FROM HR_EMP "
                                                   "WHERE IsActive = 1 ORDER BY Code"));
         !ds->Eof(); ds->Next())
        ++rows;
    return FrameBenchSeconds(t);
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = BenchRounds(5);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company
    TOffscreenKit::App();

    TPayrollSeed seed(QStringLiteral("wizard-frame.fdb"));
    QElapsedTimer seeded;
    seeded.start();
    {
        const auto tx = seed.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = QStringLiteral("W%1").arg(i, 5, 10, QLatin1Char('0'));
            seed.Employee(e);
        }
        tx->Commit();
    }
    seed.Frequency(QStringLiteral("MONTHLY"), { {} });
    std::printf("seeded %d employees in %.1f s\n", employees, FrameBenchSeconds(seeded));
    std::fflush(stdout);

    const TBenchScreenSession signedIn(seed.Db, TDateTime::EncodeDate(2024, 3, 15));

    int64_t rows = 0;
    double warm = 0;
    OpenWizard(warm); // the package loaded once
    std::vector<double> opened, ratios, ticked;
    for (int r = 0; r < rounds; ++r) {
        double open = 0, read = 0, tick = 0;
        for (int side = 0; side < 2; ++side)
            if ((side == 0) == (r % 2 == 0)) {
                auto wizard = OpenWizard(open);
                tick = SelectAll(*wizard);
            } else {
                read = ReadEmployees(seed.Db, rows);
            }
        opened.push_back(open);
        ticked.push_back(tick);
        ratios.push_back(open / read);
        std::printf("  round %d: wizard opened and painted %.1f ms, select all %.1f ms, the plain read %.1f ms\n", r + 1, open * 1000, tick * 1000,
            read * 1000);
        std::fflush(stdout);
    }
    BenchResult("Month-end wizard with its employee frame, painted", employees, opened, 0.5, "s");
    BenchResult("Month-end wizard's \"Select all\" over every employee, repainted", employees, ticked, 0.5, "s");
    BenchResult("Month-end wizard opened, against reading its employees", employees, ratios, 0);
    return 0;
}
