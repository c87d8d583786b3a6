// The EPF Borang A data form over a month of 10,000 members, offscreen: the
// form given the processor's datasets, painted and scrolled to its end,
// beside a plain Qt table of the texts its grid shows painted the same way
// (goal: at most twice; it replaced the read of the processor's "Main" into
// an in-memory dataset, a few milliseconds that no one sees beside Qt's own
// painting of a 1280x800 window, which is still printed without a goal, as
// is the plain table against that read); "Save To File"'s document built
// from the grid sorted and filtered, at 10,000 and 20,000 members (goal:
// linear, about twice); the write form's run of the agency's writer with the
// file saved, beside the writer alone on the same document (goal: at most
// 1.5 times); the zakat data form of as many rows painted and scrolled,
// measured the same way as the first.
//
// Tessaly.Payroll.GUI.Gov.MY.Forms.Bench [members] (TESSALY_BENCH_ROUNDS)

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include "Bench.Measure.h"
#include "Contrib.Forms.Bench.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "DP.Base.h"
#include "EPF.BorangA.Forms.h"
#include "EPFA.KWSP.h"
#include "Grid.Model.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Zakat.Schedule.Forms.h"

namespace {
// The datasets "EPF.BorangA.DP" publishes, made in memory.
class TContribBenchProcessor final : public TInterfacedObject, public virtual IDataProcessor {
public:
    // Builds every dataset up front, so the cost of making the rows stays outside the timings.
    // SetValue addresses a field by its position in the order of the AddField calls, so a field
    // inserted into or moved within one of the lists below shifts the columns the later values
    // land in.
    explicit TContribBenchProcessor(int members)
    {
        const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
        main->AddField(NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 20));
        for (const char* f : { "EmployeeEPF", "EmployerEPF", "NormalEPF", "AdditionalEPF" })
            main->AddField(NewFieldDef(QLatin1String(f), TFieldType::Decimal, 18, 4));
        const IMemDataSetPtr employees = TMemDataSet::New(QStringLiteral("Employee"));
        // Only positions 0, 3, 4 and 8 (Code, Name, NewIC, EPFNo) are filled below; the other
        // fields exist but get no value.
        for (const char* f : { "Code", "Nationality", "MaritalStatus", "Name", "NewIC", "OldIC", "Initial", "Passport", "EPFNo", "Bank", "BankAccNo" })
            employees->AddField(NewFieldDef(QLatin1String(f), TFieldType::String, 60));
        for (int i = 0; i < members; ++i) {
            const QString code = QStringLiteral("E%1").arg(i, 6, 10, QChar(u'0'));
            // Wages run from 1500 to 10499 and are the same on every run: member 1 gets 1537,
            // member 243 gets 10491, and member 244 wraps round to 1528. As 37 and 9000 share no
            // factor, a wage first repeats after 9000 members, which gives the sort many distinct
            // keys.
            const Currency wages = Currency::FromUnits(1500 + (i * 37) % 9000);
            main->Append();
            main->SetValue(0, code);
            // The shares are plain percentages of the wage: member 1 with 1537 has 169.07 for the
            // employee (11%) and 199.81 for the employer (13%).
            main->SetValue(1, (wages * 11 / 100).ToCurrency());
            main->SetValue(2, (wages * 13 / 100).ToCurrency());
            main->SetValue(3, wages);
            main->SetValue(4, Currency());
            main->Post();
            employees->Append();
            employees->SetValue(0, code);
            employees->SetValue(3, QStringLiteral("Member %1").arg(i));
            // The seven fixed digits and the padded index make twelve in all: member 42 gets
            // 850101100042. From member 100000 on, the number would be a digit longer.
            employees->SetValue(4, QStringLiteral("8501011%1").arg(i, 5, 10, QChar(u'0')));
            employees->SetValue(8, QString::number(17000000 + i));
            employees->Post();
        }
        // The loop ends on the last appended row, so Main is put back on its first before it
        // becomes the master of the link.
        main->First();
        // Employee becomes the detail of Main, Main's Employee matched with Code. Both loops write
        // the same code once for each member, so a row of Main has exactly one employee.
        LinkDetail(employees, TDataSourceFactory::New(main), QStringLiteral("Employee"), QStringLiteral("Code"));
        FItems.Add(QStringLiteral("Main"), main);
        FItems.Add(QStringLiteral("Employee"), employees);
        const IMemDataSetPtr parameter = TMemDataSet::New(QStringLiteral("Parameter"));
        parameter->AddField(NewFieldDef(QStringLiteral("Year"), TFieldType::Integer));
        parameter->AddField(NewFieldDef(QStringLiteral("Month"), TFieldType::Integer));
        parameter->AddField(NewFieldDef(QStringLiteral("PaymentMethod"), TFieldType::String, 1));
        parameter->AddField(NewFieldDef(QStringLiteral("Ref"), TFieldType::String, 20));
        // Parameter and Profile hold a single row each. Ref here, and the officer and phone fields
        // of Profile, are left without a value.
        parameter->Append();
        parameter->SetValue(0, 2024);
        parameter->SetValue(1, 3);
        parameter->SetValue(2, QStringLiteral("C"));
        parameter->Post();
        FItems.Add(QStringLiteral("Parameter"), parameter);
        const IMemDataSetPtr profile = TMemDataSet::New(QStringLiteral("Profile"));
        for (const char* f : { "Attention", "CompanyName", "EPF_EmployerNo", "Officer_Name", "Officer_IC", "Officer_JobTitle", "Officer_Phone", "Phone1" })
            profile->AddField(NewFieldDef(QLatin1String(f), TFieldType::String, 60));
        profile->Append();
        profile->SetValue(1, QStringLiteral("Syarikat Maju Jaya Sdn Bhd"));
        profile->SetValue(2, QStringLiteral("012345678"));
        profile->Post();
        FItems.Add(QStringLiteral("Profile"), profile);
    }
    TDataProcessorParams& GetParams() override { return FParams; }
    TDataItems& GetDataItems() override { return FItems; }
    // Nothing to run: the constructor has already filled the datasets.
    void Execute(const IDataProcessorBrokerPtr&) override {}
    QString GetTitle() override { return QStringLiteral("EPF Borang A"); }
    int GetGroupLevel() override { return 0; }
    void AddProperty(const IInterfacePtr&) override {}

private:
    TDataProcessorParams FParams;
    // The datasets are handed out by reference, not made anew for each caller, so every form and
    // every read given this processor shares them and their cursors.
    TDataItems FItems;
};

// The datasets "Payroll.Zakat.DP" publishes, made in memory.
class TZakatBenchProcessor final : public TInterfacedObject, public virtual IDataProcessor {
public:
    // Publishes only Main and Employee, with no Parameter or Profile. The fields of Main are again
    // set by position: 0 Employee, 1 LastPaid, 2 Amount, 3 ZakatType.
    explicit TZakatBenchProcessor(int rows)
    {
        const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
        main->AddField(NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 20));
        for (const char* f : { "LastPaid", "Amount" })
            main->AddField(NewFieldDef(QLatin1String(f), TFieldType::Decimal, 18, 4));
        main->AddField(NewFieldDef(QStringLiteral("ZakatType"), TFieldType::Integer));
        const IMemDataSetPtr employees = TMemDataSet::New(QStringLiteral("Employee"));
        for (const char* f : { "Code", "Name", "NewIC" })
            employees->AddField(NewFieldDef(QLatin1String(f), TFieldType::String, 60));
        for (int i = 0; i < rows; ++i) {
            const QString code = QStringLiteral("E%1").arg(i, 6, 10, QChar(u'0'));
            main->Append();
            main->SetValue(0, code);
            // LastPaid cycles through 20 to 99 and Amount through 25 to 114, with different
            // periods, so the pairs vary: row 85 has 25 and 110. ZakatType alternates between 1
            // and 2.
            main->SetValue(1, Currency::FromUnits(20 + i % 80));
            main->SetValue(2, Currency::FromUnits(25 + i % 90));
            main->SetValue(3, 1 + i % 2);
            main->Post();
            employees->Append();
            employees->SetValue(0, code);
            employees->SetValue(1, QStringLiteral("Payer %1").arg(i));
            employees->Post();
        }
        main->First();
        LinkDetail(employees, TDataSourceFactory::New(main), QStringLiteral("Employee"), QStringLiteral("Code"));
        FItems.Add(QStringLiteral("Main"), main);
        FItems.Add(QStringLiteral("Employee"), employees);
    }
    TDataProcessorParams& GetParams() override { return FParams; }
    TDataItems& GetDataItems() override { return FItems; }
    void Execute(const IDataProcessorBrokerPtr&) override {}
    QString GetTitle() override { return QStringLiteral("Zakat"); }
    int GetGroupLevel() override { return 0; }
    void AddProperty(const IInterfacePtr&) override {}

private:
    TDataProcessorParams FParams;
    TDataItems FItems;
};

// The document of the grid sorted by the employee's share, largest first,
// filtered to the members whose name holds a "1".
double ContribBenchDocument(TDF_EPFBorangA& form, int& details)
{
    // Sorting and filtering come before the timer starts, so the result covers only DP_To_A and
    // the count after it. Both settings stay on the form when this returns, and a caller who wants
    // all the rows must clear the filter.
    form.Model()->SortBy(form.Model()->ColumnOf(QStringLiteral("EmployeeEPF")), Qt::DescendingOrder);
    form.SetFilterText(QStringLiteral("1"));
    QElapsedTimer t;
    t.start();
    // A new document for each call, so the rows of one round never add to those of the next. The
    // caller gets their number through details, for the printed line.
    EPFA::TA a;
    form.DP_To_A(a);
    details = a.DetailCount();
    return BenchSeconds(t);
}
} // namespace

// Runs the measurements one after another on processors built beforehand. The exit code is 0
// whatever the ratios are; a goal that is missed shows only in the printed results.
int main(int argc, char** argv)
{
    // An argument that is not a number reads as 0 and is raised to 1, so the datasets always have
    // at least one row.
    const int members = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = BenchRounds();
    // Qt needs its application object before any widget exists, so this must stay ahead of the
    // first form.
    TOffscreenKit::App();
    const auto dp = std::make_shared<TContribBenchProcessor>(members);

    // The first function's times are kept in Processor, the second's in Direct. The form is made
    // and destroyed inside the timed function, so each round pays for its construction, the
    // loading of the data and the painting, with nothing kept from the round before.
    const TBenchRounds shown = BenchInterleaved(
        rounds,
        [&] {
            TDF_EPFBorangA form;
            form.Visit_DataProcessor(dp);
            ContribBenchPaint(form);
        },
        [&] {
            const IMemDataSetPtr copy = TMemDataSet::New(QStringLiteral("Main"));
            const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
            // The form has used the same Main and may have left its cursor anywhere, so the read
            // rewinds it first.
            main->First();
            copy->CopyFrom(*main);
        });
    // The median and the two ends are taken by position, which relies on Ratios being in ascending
    // order and on at least one round.
    std::printf("data form of %d members painted and scrolled: ratio median %.2f (%.2f .. %.2f) to the read of \"Main\"; %.3f s against %.3f s (no goal)\n",
        members, shown.Ratios[shown.Ratios.size() / 2], shown.Ratios.front(), shown.Ratios.back(), BenchMedian(shown.Processor),
        BenchMedian(shown.Direct));
    BenchResult("EPF Borang A data form painted, against reading Main", members, shown.Ratios, 0);
    ContribBenchFloor<TDF_EPFBorangA>("EPF Borang A data form", members, rounds, dp, [&] {
        const IMemDataSetPtr copy = TMemDataSet::New(QStringLiteral("Main"));
        const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
        main->First();
        copy->CopyFrom(*main);
    });

    std::vector<double> once, twice;
    int details = 0, detailsTwice = 0;
    const auto dp2 = std::make_shared<TContribBenchProcessor>(2 * members);
    // These two forms live through all the rounds and are loaded once, outside the timer. Each
    // keeps its own processor, so the two sizes never share a cursor.
    TDF_EPFBorangA form, form2;
    form.Visit_DataProcessor(dp);
    form2.Visit_DataProcessor(dp2);
    for (int r = 0; r < rounds; ++r) {
        once.push_back(ContribBenchDocument(form, details));
        twice.push_back(ContribBenchDocument(form2, detailsTwice));
    }
    // The ratio printed here divides one median by the other, while the table gets the ratios
    // round by round, so the two can differ: 0.1, 0.2, 0.3 s once and 0.3, 0.2, 0.4 s twice print
    // 0.3 / 0.2 = 1.5, but the rounds give 3, 1 and 1.33, with a median of 1.33.
    std::printf("document of the sorted, filtered grid: %d members %.3f s, %d members %.3f s, ratio %.2f (goal about 2)\n", details,
        BenchMedian(once), detailsTwice, BenchMedian(twice), BenchMedian(twice) / BenchMedian(once));
    // Linear: about 2 for twice the members, no bound of its own.
    BenchResult("Save To File document at twice the members, against once", members, BenchRatios(twice, once), 0);

    EPFA::TA a;
    // Clears the filter left by ContribBenchDocument, so that the document for the writer is built
    // from the unfiltered grid. The sort by the employee's share is not undone.
    form.SetFilterText(QString());
    form.DP_To_A(a);
    // The folder and what was saved in it are removed when main returns, so it is declared before
    // the form that writes there.
    QTemporaryDir folder;
    TWF_EPFBorangA_2007 wf;
    wf.Visit(a);
    wf.Dir()->setText(folder.path());
    // Both sides run the same export on the same document, so the ratio shows what the form adds
    // around it, the saving of the file included. The document is filled once and only read from
    // here on; changing it between rounds would make the two sides unequal.
    const TBenchRounds written = BenchInterleaved(
        rounds, [&] { wf.RunWriter([&] { return EPFA::TExport_KWSP(a).Execute(); }); }, [&] { (void)EPFA::TExport_KWSP(a).Execute(); });
    std::printf("write form's save of %d members: ratio median %.2f (%.2f .. %.2f) to the writer alone; %.3f s against %.3f s (goal 1.5)\n",
        a.DetailCount(), written.Ratios[written.Ratios.size() / 2], written.Ratios.front(), written.Ratios.back(), BenchMedian(written.Processor),
        BenchMedian(written.Direct));
    BenchResult("EPF Borang A write form's save, against the writer alone", a.DetailCount(), written.Ratios, 1.5);

    const auto zakat = std::make_shared<TZakatBenchProcessor>(members);
    // A new form each round over one shared processor, as for Borang A, so making the rows is not
    // timed but loading them into the form is.
    const TBenchRounds zakatShown = BenchInterleaved(
        rounds,
        [&] {
            TDF_Zakat zf;
            zf.Visit_DataProcessor(zakat);
            ContribBenchPaint(zf);
        },
        [&] {
            const IMemDataSetPtr copy = TMemDataSet::New(QStringLiteral("Main"));
            const IMemDataSetPtr main = zakat->GetDataItems().Get(QStringLiteral("Main"));
            main->First();
            copy->CopyFrom(*main);
        });
    std::printf("zakat data form of %d rows painted and scrolled: ratio median %.2f (%.2f .. %.2f) to the read of \"Main\"; %.3f s against %.3f s (goal 2)\n",
        members, zakatShown.Ratios[zakatShown.Ratios.size() / 2], zakatShown.Ratios.front(), zakatShown.Ratios.back(),
        BenchMedian(zakatShown.Processor), BenchMedian(zakatShown.Direct));
    BenchResult("zakat data form painted and scrolled, against reading its rows", members, zakatShown.Ratios, 0);
    // Gets the same read of Main as the comparison above, so both sets of figures rest on one
    // baseline.
    ContribBenchFloor<TDF_Zakat>("zakat data form", members, rounds, zakat, [&] {
        const IMemDataSetPtr copy = TMemDataSet::New(QStringLiteral("Main"));
        const IMemDataSetPtr main = zakat->GetDataItems().Get(QStringLiteral("Main"));
        main->First();
        copy->CopyFrom(*main);
    });
    return 0;
}
