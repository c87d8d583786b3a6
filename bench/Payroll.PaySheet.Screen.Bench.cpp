// "Open.All.Details" on the 2024 pay sheets of a sample of employees of a
// finished March 2024 month-end run of many employees (10,000 by default):
// each sheet opened through its year's package, its twenty pages docked and
// the first one painted, beside reading the same rows (the sheet's whole
// tree of datasets, which the pages show) into in-memory datasets and showing
// them plainly: one Qt table per dataset of the tree on a tab of its own,
// filled with the rows' texts, the first painted at the same size. Rounds
// turn the sides. Printed: the median and spread of the screen's time over
// the plain showing's (goal at most 2; it replaced the read alone, a few
// milliseconds that no clerk tells from the screen's, as the goal's
// reference), the ratio to the read alone (no goal), and the time of one
// sheet with the parts spent opening and closing it.
//
// Tessaly.Payroll.PaySheet.Screen.Bench [employees] (TESSALY_BENCH_ROUNDS, default 5)

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <algorithm>
#include <cstdio>
#include <map>

#include "App.Session.h"
#include "App.SignIn.h"
#include "Bench.PayRun.h"
#include "Bench.Result.h"
#include "DB.MemDataSet.h"
#include "DataAccess.Catalog.h"
#include "DataAccess.Items.h"
#include "DataSnap.Session.h"
#include "Dialog.Service.h"
#include "Offscreen.Kit.h"
#include "PaySheet.MVP.AddOn.h"
#include "Payroll.Seed.h"

namespace {

constexpr int kScreenSample = 20;

QString ScreenBenchCode(int i)
{
    return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
}

double ScreenSeconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

// Each sheet opened, every page docked and the page shown painted; opened
// adds up the part spent opening the sheet alone, closed its close with the
// pages' deletion.
double OpenAllDetails(int64_t run, const QStringList& sample, double& opened, double& closed)
{
    QElapsedTimer t;
    t.start();
    for (const QString& code : sample) {
        QElapsedTimer o;
        o.start();
        const IMVPPresenterPtr sheet = TPaySheetFactory::New(2024, run, code);
        opened += ScreenSeconds(o);
        sheet->FindCommand(QStringLiteral("Open.All.Details"))->Execute();
        QWidget* host = sheet->GetView()->GetWidget();
        host->resize(1280, 800);
        if (auto* pages = host->findChild<QTabWidget*>(QStringLiteral("PaySheetPages")); pages && pages->currentWidget())
            (void)pages->currentWidget()->grab();
        QElapsedTimer c;
        c.start();
        sheet->Close();
        delete host;
        closed += ScreenSeconds(c);
    }
    return ScreenSeconds(t);
}

// The sheet's whole tree, as the server module reads it.
double ReadSheets(const IDBConnectionPtr& db, int64_t run, const QStringList& sample, int64_t& rows)
{
    QElapsedTimer t;
    t.start();
    for (const QString& code : sample) {
        const auto item = IntfCast<IDataItem_DataSet>(TDataAccessFactory::NewDataItem(QStringLiteral("Payroll.PaySheet.2016.DI")));
        rows += TDataAccess::Fill(db, item, TDBParams().Set(QStringLiteral("PRKey"), run).Set(QStringLiteral("Code"), code))->RecordCount();
    }
    return ScreenSeconds(t);
}

// Every dataset of a sheet's tree by its name, the details of all its
// master's rows together.
void PlainTables(const IMemDataSetPtr& ds, const QString& name, std::map<QString, QList<QStringList>>& tables)
{
    QList<QStringList>& rows = tables[name];
    std::vector<QString> details;
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Field(i)->DataType() == TFieldType::DataSet)
            details.push_back(ds->Field(i)->FieldName());
    for (ds->First(); !ds->Eof(); ds->Next()) {
        QStringList texts;
        for (int i = 0; i < ds->FieldCount(); ++i)
            if (ds->Field(i)->DataType() != TFieldType::DataSet)
                texts << ds->Field(i)->AsString();
        rows << texts;
        for (const QString& d : details)
            if (const IMemDataSetPtr detail = ds->Detail(d))
                PlainTables(detail, d, tables);
    }
}

// The same rows read, and shown as plainly as Qt shows texts: a tab per
// dataset, a table of texts on each, the first painted at the sheet's size.
double ReadAndShowPlainly(const IDBConnectionPtr& db, int64_t run, const QStringList& sample)
{
    QElapsedTimer t;
    t.start();
    for (const QString& code : sample) {
        const auto item = IntfCast<IDataItem_DataSet>(TDataAccessFactory::NewDataItem(QStringLiteral("Payroll.PaySheet.2016.DI")));
        const IMemDataSetPtr sheet = TDataAccess::Fill(db, item, TDBParams().Set(QStringLiteral("PRKey"), run).Set(QStringLiteral("Code"), code));
        std::map<QString, QList<QStringList>> tables;
        PlainTables(sheet, QStringLiteral("Sheet"), tables);
        QTabWidget pages;
        for (const auto& [name, rows] : tables) {
            auto* table = new QTableWidget(int(rows.size()), rows.isEmpty() ? 0 : int(rows.front().size()));
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c)
                    table->setItem(r, c, new QTableWidgetItem(rows[r][c]));
            pages.addTab(table, name);
        }
        pages.resize(1280, 800);
        if (pages.currentWidget())
            (void)pages.currentWidget()->grab();
    }
    return ScreenSeconds(t);
}

} // namespace

int main(int argc, char** argv)
{
    const int employees = argc > 1 ? std::max(kScreenSample, std::atoi(argv[1])) : 10000;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("TESSALY_BENCH_ROUNDS") : 5);
    qunsetenv("TESSALY_TEST_SERVER"); // an embedded company
    TOffscreenKit::App();
    TDataAccessFactory::Register({ QStringLiteral("Payroll.PaySheet.2016.DI") }, QStringLiteral("Tessaly.Payroll.da.bpl"));

    TPayrollSeed seed(QStringLiteral("paysheet-screen.fdb"));
    QElapsedTimer seeded;
    seeded.start();
    {
        const IDBTransactionPtr tx = seed.Db->StartTransaction();
        for (int i = 0; i < employees; ++i) {
            TPayrollSeed::TEmployee e;
            e.Code = ScreenBenchCode(i);
            e.Wages = Currency::FromUnits(1800 + (i * 37) % 9000);
            seed.Employee(e);
        }
        tx->Commit();
    }
    const int64_t run = BenchRunMonth(seed.Db, 2024, 3);
    std::printf("seeded and ran %d employees in %.1f s\n", employees, ScreenSeconds(seeded));
    std::fflush(stdout);

    TAppSignIn::CreateAdministrator(seed.Db, QStringLiteral("ADMIN"), QStringLiteral("Administrator"), QStringLiteral("rahsia-123"));
    const auto session = TAppSignIn::SignIn(seed.Db, QStringLiteral("ADMIN"), QStringLiteral("rahsia-123"));
    TAppSession::SetCurrent(session);
    TAppSession::SetBroker(TDataSnapBroker::New(seed.Db, session));
    TDialogsOverride quiet(std::make_shared<TScriptedDialogs>());

    QStringList sample;
    for (int i = 0; i < kScreenSample; ++i)
        sample << ScreenBenchCode(int(int64_t(i) * employees / kScreenSample));
    int64_t rows = 0;
    double opened = 0, closed = 0;
    OpenAllDetails(run, sample, opened, closed); // warm: the packages and pages loaded once
    ReadSheets(seed.Db, run, sample, rows);
    ReadAndShowPlainly(seed.Db, run, sample);
    std::vector<double> ratios, overRead, sheets;
    for (int r = 0; r < rounds; ++r) {
        double screen = 0, read = 0, plain = 0;
        opened = 0;
        closed = 0;
        for (int side = 0; side < 3; ++side)
            switch ((side + r) % 3) {
            case 0:
                screen = OpenAllDetails(run, sample, opened, closed);
                break;
            case 1:
                read = ReadSheets(seed.Db, run, sample, rows);
                break;
            default:
                plain = ReadAndShowPlainly(seed.Db, run, sample);
            }
        ratios.push_back(screen / plain);
        overRead.push_back(screen / read);
        sheets.push_back(screen / kScreenSample);
        std::printf("  round %d: Open.All.Details %.1f ms (the sheet opened %.1f ms of it, closed %.1f ms), rows read %.1f ms, read and shown plainly %.1f ms a sheet\n",
            r + 1, screen * 1000 / kScreenSample, opened * 1000 / kScreenSample, closed * 1000 / kScreenSample, read * 1000 / kScreenSample, plain * 1000 / kScreenSample);
        std::fflush(stdout);
    }
    std::sort(sheets.begin(), sheets.end());
    std::printf("run of %d employees: %.1f ms a sheet with its 20 pages (median)\n", employees, sheets[sheets.size() / 2] * 1000);
    BenchResult("Open.All.Details of a 2024 pay sheet, against its rows read and shown in plain Qt tables", employees, ratios, 2);
    BenchResult("Open.All.Details of a 2024 pay sheet, against reading its rows", employees, overRead, 0);
    TAppSession::SetBroker(nullptr);
    TAppSession::SetCurrent(nullptr);
    return 0;
}
