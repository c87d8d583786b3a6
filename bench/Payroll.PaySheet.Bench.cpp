// Opening pay sheets in a finished March 2024 run of many employees (10,000
// by default): the pay-sheet data item of the 2009 and of the 2016 layout,
// each beside the plain select of the same employee's PT_TRANS rows of the
// run, which is what the sheet pivots. A sheet is opened whole (the master
// row and every group and detail, as the server module reads it) and as
// its master row alone (the pivot: the pay-year lookup, the run totals and
// the two allowance sums). Rounds alternate the sides, the order swapped
// every round; each side opens the sheets of the same sample of employees
// spread over the run. Printed: per layout the median and spread of the
// master row's time and of the whole sheet's time over the plain select's,
// and the time of one sheet.
//
// Tessaly.Payroll.PaySheet.Bench [employees] (TESSALY_BENCH_ROUNDS, default 5)

#include <QtCore/QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "Bench.PayRun.h"
#include "DB.MemDataSet.h"
#include "DB.TempTable.h"
#include "DataAccess.Catalog.h"
#include "DataAccess.Items.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.Seed.h"
#include "Bench.Result.h"

namespace {

constexpr int SheetSample = 100;

QString SheetBenchCode(int i)
{
    return QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
}

// Employees of varied wages, a third with a fixed allowance (so the
// allowance sums find rows), every other one with both automatic reliefs.
void SheetBenchSeed(TPayrollSeed& s, int employees)
{
    s.StatutoryAllowanceTypes();
    s.Contribution(QStringLiteral("AUTO"), 2 | 16);
    const IDBTransactionPtr tx = s.Db->StartTransaction();
    for (int i = 0; i < employees; ++i) {
        TPayrollSeed::TEmployee e;
        e.Code = SheetBenchCode(i);
        e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
        if (i % 2)
            e.Contrib = QStringLiteral("AUTO");
        s.Employee(e);
        if (i % 3 == 0)
            s.FixedAllowance(e.Code, QStringLiteral("MEAL"), Currency::FromUnits(150), 1 | 2 | 4 | 8 | 16 | 128);
    }
    tx->Commit();
}

double SheetSeconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

TDBParams SheetParams(int64_t run, const QString& employee)
{
    return TDBParams().Set(QStringLiteral("PRKey"), run).Set(QStringLiteral("Code"), employee);
}

// The whole sheet of each sampled employee; the rows counted so nothing is
// left unread.
double OpenSheets(const IDBConnectionPtr& db, const QString& key, int64_t run, const QStringList& sample, int64_t& rows)
{
    QElapsedTimer t;
    t.start();
    for (const auto& e : sample) {
        const auto item = IntfCast<IDataItem_DataSet>(TDataAccessFactory::NewDataItem(key));
        rows += TDataAccess::Fill(db, item, SheetParams(run, e))->RecordCount();
    }
    return SheetSeconds(t);
}

// The master row alone: the root item's own fields and data.
double OpenMasters(const IDBConnectionPtr& db, const QString& key, int64_t run, const QStringList& sample, int64_t& rows)
{
    QElapsedTimer t;
    t.start();
    for (const auto& e : sample) {
        const auto item = IntfCast<IDataItem_DataSet>(TDataAccessFactory::NewDataItem(key));
        const IMemDataSetPtr ds = TMemDataSet::New();
        ds->Params() = SheetParams(run, e);
        item->DefineFieldDefs(db, ds);
        item->DefineData(db, ds);
        rows += ds->RecordCount();
    }
    return SheetSeconds(t);
}

// The employee's PT_TRANS rows of the run, every column read.
double SelectTrans(const IDBConnectionPtr& db, int64_t run, const QStringList& sample, int64_t& rows)
{
    QElapsedTimer t;
    t.start();
    for (const auto& e : sample) {
        const IDSPtr ds = db->Open(QStringLiteral("SELECT * FROM PT_TRANS WHERE PRKey = ? AND Employee = ?"), { TVariant(run), TVariant(e) });
        for (; !ds->Eof(); ds->Next()) {
            for (int f = 0; f < ds->FieldCount(); ++f)
                (void)ds->Field(f)->AsVariant();
            ++rows;
        }
    }
    return SheetSeconds(t);
}

// With TESSALY_BENCH_PROFILE set: the time of each item of one sheet, filled
// by itself, slowest first.
void ProfileSheet(const IDBConnectionPtr& db, const QString& key, int64_t run, const QString& employee)
{
    const IDataItemPtr root = TDataAccessFactory::NewDataItem(key);
    std::vector<std::pair<double, QString>> times;
    const auto time = [&](const IDataItemPtr& item, const QString& name) {
        const auto filled = IntfCast<IDataItem_DataSet>(item);
        const IMemDataSetPtr ds = TMemDataSet::New();
        ds->Params() = SheetParams(run, employee);
        QElapsedTimer t;
        t.start();
        filled->DefineFieldDefs(db, ds);
        filled->DefineData(db, ds);
        times.emplace_back(SheetSeconds(t) * 1000, name);
    };
    time(root, QStringLiteral("(master)"));
    for (int g = 0; g < root->Count(); ++g)
        for (int d = 0; d < root->GetItem(g)->Count(); ++d)
            time(root->GetItem(g)->GetItem(d), root->GetItem(g)->GetItem(d)->GetName());
    std::sort(times.rbegin(), times.rend());
    for (size_t i = 0; i < std::min<size_t>(10, times.size()); ++i)
        std::printf("    %.2f ms  %s\n", times[i].first, times[i].second.toUtf8().constData());
}

struct TSheetSpread {
    std::vector<double> Values;
    void Add(double v) { Values.push_back(v); }
    QString Text()
    {
        std::sort(Values.begin(), Values.end());
        return QStringLiteral("%1 (%2 .. %3)")
            .arg(Values[Values.size() / 2], 0, 'f', 2)
            .arg(Values.front(), 0, 'f', 2)
            .arg(Values.back(), 0, 'f', 2);
    }
    double Median()
    {
        std::sort(Values.begin(), Values.end());
        return Values[Values.size() / 2];
    }
};

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? std::max(SheetSample, std::atoi(argv[1])) : 10000;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 5);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company
    // The pay-sheet trees are served by the data-item package, as the
    // server package names them.
    TDataAccessFactory::Register({ QStringLiteral("Payroll.PaySheet.2009.DI"), QStringLiteral("Payroll.PaySheet.2016.DI") },
        QStringLiteral("Tessaly.Payroll.da.bpl"));

    TPayrollSeed seed(QStringLiteral("paysheet.fdb"));
    QElapsedTimer seeded;
    seeded.start();
    SheetBenchSeed(seed, employees);
    const int64_t run = BenchRunMonth(seed.Db, 2024, 3);
    std::printf("seeded and ran %d employees in %.1f s, %lld PT_TRANS rows\n", employees, SheetSeconds(seeded),
        static_cast<long long>(seed.Count(QStringLiteral("SELECT COUNT(*) FROM PT_TRANS WHERE PRKey = ?"), { TVariant(run) })));
    std::fflush(stdout);

    QStringList sample;
    for (int i = 0; i < SheetSample; ++i)
        sample << SheetBenchCode(int(int64_t(i) * employees / SheetSample));

    for (const char* layout : { "Payroll.PaySheet.2009.DI", "Payroll.PaySheet.2016.DI" }) {
        const QString key = QLatin1String(layout);
        int64_t rows = 0;
        OpenSheets(seed.Db, key, run, sample, rows); // warm
        if (qEnvironmentVariableIsSet("TESSALY_BENCH_PROFILE"))
            ProfileSheet(seed.Db, key, run, sample[SheetSample / 2]);
        SelectTrans(seed.Db, run, sample, rows);
        TSheetSpread whole, master, sheetTimes, selectTimes;
        for (int r = 0; r < rounds; ++r) {
            double sheetTime = 0, masterTime = 0, selectTime = 0;
            for (int side = 0; side < 2; ++side)
                if ((side == 0) == (r % 2 == 0)) {
                    sheetTime = OpenSheets(seed.Db, key, run, sample, rows);
                    masterTime = OpenMasters(seed.Db, key, run, sample, rows);
                } else {
                    selectTime = SelectTrans(seed.Db, run, sample, rows);
                }
            whole.Add(sheetTime / selectTime);
            master.Add(masterTime / selectTime);
            sheetTimes.Add(sheetTime / SheetSample);
            selectTimes.Add(selectTime / SheetSample);
            std::printf("  %s round %d: sheet %.2f ms, master row %.2f ms, plain select %.2f ms a employee\n", layout, r + 1,
                sheetTime * 1000 / SheetSample, masterTime * 1000 / SheetSample, selectTime * 1000 / SheetSample);
            std::fflush(stdout);
        }
        std::printf("%s, run of %d employees: master row / plain select %s, whole sheet / plain select %s; %.2f ms a sheet, %.2f ms a select "
                    "(medians)\n",
            layout, employees, master.Text().toUtf8().constData(), whole.Text().toUtf8().constData(), sheetTimes.Median() * 1000,
            selectTimes.Median() * 1000);
        BenchResult(std::string(layout) + " master row, against the plain select", employees, master.Values, 3);
        BenchResult(std::string(layout) + " whole sheet, against the plain select", employees, whole.Values, 0);
    }
    return 0;
}
