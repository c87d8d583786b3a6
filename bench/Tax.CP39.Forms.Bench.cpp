// The CP39 data form over a month of 10,000 employees, offscreen: the form
// given the processor's datasets, painted and scrolled to its end, beside a
// plain Qt table of the texts its grid shows painted the same way (goal: at
// most twice; it replaced reading the processor's "Main" into an in-memory
// dataset, which is still printed without a goal, as is the plain table
// against that read); and the authority's write form saving the file of the
// document the form builds, beside the authority's writer alone on the same
// document (goal: at most 1.5 times).
//
// Tessaly.Tax.CP39.Forms.Bench [employees] (TESSALY_BENCH_ROUNDS)

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableView>

#include "Bench.Measure.h"
#include "Contrib.Forms.Bench.h"
#include "DB.FieldDefs.h"
#include "DB.MemDataSet.h"
#include "DP.Base.h"
#include "Grid.View.h"
#include "Offscreen.Kit.h"
#include "Tax.CP39.Forms.h"

namespace {
// The datasets "Tax.BorangCP39.2009.DP" publishes, made in memory.
class TCP39BenchProcessor final : public TInterfacedObject, public virtual IDataProcessor {
public:
    // Everything is filled here, before any timing starts, and every round then reads these same
    // datasets. Values are set by field position, so the order of the AddField calls fixes the
    // indexes used below; a field inserted in the middle shifts every later SetValue.
    explicit TCP39BenchProcessor(int employees)
    {
        const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
        main->AddField(NewFieldDef(QStringLiteral("Employee"), TFieldType::String, 20));
        for (const char* f : { "PCBContribution", "CP38Contribution" })
            main->AddField(NewFieldDef(QLatin1String(f), TFieldType::Decimal, 18, 4));
        const IMemDataSetPtr people = TMemDataSet::New(QStringLiteral("Employee"));
        // Positions run from 0 for Code to 9 for BankAccNo. The loop leaves OldIC, Passport, Bank
        // and BankAccNo (2, 4, 8, 9) unset.
        for (const char* f : { "Code", "Name", "OldIC", "NewIC", "Passport", "TaxNo", "Nationality", "MaritalStatus", "Bank", "BankAccNo" })
            people->AddField(NewFieldDef(QLatin1String(f), TFieldType::String, 60));
        for (int i = 0; i < employees; ++i) {
            // Zero-padded to six digits, so 42 gives E000042. The same code goes into both
            // datasets, which is what the link below matches on.
            const QString code = QStringLiteral("E%1").arg(i, 6, 10, QChar(u'0'));
            main->Append();
            main->SetValue(0, code);
            // Amounts stay between 40 and 939 and vary from row to row: employee 25 gets 40 + 925
            // % 900 = 65.
            main->SetValue(1, Currency::FromUnits(40 + (i * 37) % 900));
            // Every 25th employee, starting with the first, has a CP38 amount, so 10000 employees
            // give 400 such rows; the rest hold zero.
            main->SetValue(2, i % 25 == 0 ? Currency::FromUnits(150) : Currency());
            main->Post();
            people->Append();
            people->SetValue(0, code);
            people->SetValue(1, QStringLiteral("Employee %1").arg(i));
            // Twelve digits as long as the index has at most five: 42 becomes 850101100042.
            people->SetValue(3, QStringLiteral("8501011%1").arg(i, 5, 10, QChar(u'0')));
            people->SetValue(5, QStringLiteral("SG %1").arg(2000000000LL + i));
            people->SetValue(6, QStringLiteral("MY"));
            people->SetValue(7, QStringLiteral("S"));
            people->Post();
        }
        // Appending left the cursor on the last employee; it goes back to the start before the
        // link is made.
        main->First();
        // The third argument names the field of Main, the fourth the matching field of the
        // employee dataset.
        LinkDetail(people, TDataSourceFactory::New(main), QStringLiteral("Employee"), QStringLiteral("Code"));
        FItems.Add(QStringLiteral("Main"), main);
        FItems.Add(QStringLiteral("Employee"), people);
        const IMemDataSetPtr parameter = TMemDataSet::New(QStringLiteral("Parameter"));
        parameter->AddField(NewFieldDef(QStringLiteral("Year"), TFieldType::Integer));
        parameter->AddField(NewFieldDef(QStringLiteral("Month"), TFieldType::Integer));
        parameter->AddField(NewFieldDef(QStringLiteral("Ref"), TFieldType::String, 20));
        parameter->Append();
        parameter->SetValue(0, 2024);
        parameter->SetValue(1, 3);
        parameter->Post();
        FItems.Add(QStringLiteral("Parameter"), parameter);
        const IMemDataSetPtr profile = TMemDataSet::New(QStringLiteral("Profile"));
        for (const char* f : { "CompanyName", "Tax_EmployerNo", "Email", "Phone1", "Attention" })
            profile->AddField(NewFieldDef(QLatin1String(f), TFieldType::String, 60));
        profile->Append();
        profile->SetValue(0, QStringLiteral("Syarikat Maju Jaya Sdn Bhd"));
        profile->SetValue(1, QStringLiteral("E 9123456708"));
        profile->Post();
        FItems.Add(QStringLiteral("Profile"), profile);
    }
    TDataProcessorParams& GetParams() override { return FParams; }
    TDataItems& GetDataItems() override { return FItems; }
    // Does nothing because the constructor has already filled the datasets; running it neither
    // needs a broker nor changes what the form reads.
    void Execute(const IDataProcessorBrokerPtr&) override {}
    QString GetTitle() override { return QStringLiteral("Income Tax CP 39"); }
    int GetGroupLevel() override { return 0; }
    void AddProperty(const IInterfacePtr&) override {}

private:
    TDataProcessorParams FParams;
    TDataItems FItems;
};
} // namespace

int main(int argc, char** argv)
{
    // Text that is not a number reads as 0 and is raised to 1, as is a negative count, so there is
    // at least one employee.
    const int employees = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int rounds = BenchRounds();
    // Qt needs its application object before the first widget is constructed.
    TOffscreenKit::App();
    const auto dp = std::make_shared<TCP39BenchProcessor>(employees);

    const TBenchRounds shown = BenchInterleaved(
        rounds,
        [&] {
            // A new form each round, so its construction and destruction are part of the measured
            // time.
            TDF_Tax_BorangCP39 form;
            form.Visit_DataProcessor(dp);
            ContribBenchPaint(form);
        },
        [&] {
            const IMemDataSetPtr copy = TMemDataSet::New(QStringLiteral("Main"));
            const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
            // Both sides share this Main, so it is rewound to start each copy from the same place,
            // wherever the form left the cursor.
            main->First();
            copy->CopyFrom(*main);
        });
    // Taking the middle element as the median and the ends as the spread relies on Ratios being in
    // ascending order. An even number of rounds gives the upper of the two middle values.
    std::printf("CP39 data form of %d employees painted and scrolled: ratio median %.2f (%.2f .. %.2f) to the read of \"Main\"; %.3f s against %.3f s (no goal)\n",
        employees, shown.Ratios[shown.Ratios.size() / 2], shown.Ratios.front(), shown.Ratios.back(), BenchMedian(shown.Processor),
        BenchMedian(shown.Direct));
    BenchResult("CP39 data form painted, against reading Main", employees, shown.Ratios, 0);
    ContribBenchFloor<TDF_Tax_BorangCP39>("CP39 data form", employees, rounds, dp, [&] {
        const IMemDataSetPtr copy = TMemDataSet::New(QStringLiteral("Main"));
        const IMemDataSetPtr main = dp->GetDataItems().Get(QStringLiteral("Main"));
        main->First();
        copy->CopyFrom(*main);
    });

    // This form only builds the document, once and outside the rounds, so the conversion is not
    // timed and both sides write the same document.
    TDF_Tax_BorangCP39 form;
    form.Visit_DataProcessor(dp);
    CP39::TCP39 doc;
    form.DP_To_CP39(doc);
    // Declared before the write form, so it is destroyed after it; the folder and the files saved
    // in it are then removed.
    QTemporaryDir folder;
    TWF_Tax_BorangCP39 wf;
    wf.Visit(doc);
    wf.Dir()->setText(folder.path());
    const CP39::TExport_CP39Class writer = CP39::TExport_CP39Catalog::Get(QStringLiteral("TAX_0_TAX_0"));
    // Both sides make a fresh writer and execute it on the same document, so the ratio shows what
    // RunWriter adds. The direct side discards its result.
    const TBenchRounds written = BenchInterleaved(
        rounds, [&] { wf.RunWriter([&] { return writer(doc)->Execute(); }); }, [&] { (void)writer(doc)->Execute(); });
    std::printf("CP39 write form's save of %d employees: ratio median %.2f (%.2f .. %.2f) to the writer alone; %.3f s against %.3f s (goal 1.5)\n",
        int(doc.DetailCount()), written.Ratios[written.Ratios.size() / 2], written.Ratios.front(), written.Ratios.back(),
        BenchMedian(written.Processor), BenchMedian(written.Direct));
    // The size reported is the number of details in the document, which is what the writer
    // handles, not the employee count asked for.
    BenchResult("CP39 write form's save, against the writer alone", doc.DetailCount(), written.Ratios, 1.5);
    return 0;
}
