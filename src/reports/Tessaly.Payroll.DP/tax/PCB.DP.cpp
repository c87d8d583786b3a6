/*
 * Lays out the PCB table as a grid, with a row per wage band and a column per category and number
 * of children. The year picks the band generator, the year and month pick the calculator, and the
 * enumerator joins the two into items. The columns are built first, in an order on which the
 * positions used when filling them depend. The tax format is stored in the parameters before they
 * are published.
 */
#include "PCB.DP.h"

#include "DB.FieldDefs.h"
#include "Payroll.Calc.MY.PCB.DataGenerator.h"
#include "Payroll.Calc.MY.PCB.Iterator.h"
#include "Payroll.Calc.MY.PCB.h"

void TDP_PCB::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("CustomRemuneration"), TValueBoolean::New(false));
    params.Add(QStringLiteral("RemunerationFrom"), TValueInteger::New(0));
    params.Add(QStringLiteral("RemunerationTo"), TValueInteger::New(0));
    params.Add(QStringLiteral("ChildBase"), TValueInteger::New(0));
    // Set by the run, for the print: the tax columns' format of the year.
    params.Add(QStringLiteral("TaxPattern"), TValueString::New(QString()));
}

void TDP_PCB::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->AddField(NewFieldDef(QStringLiteral("StartWith"), TFieldType::Integer));
    main->AddField(NewFieldDef(QStringLiteral("EndWith"), TFieldType::Integer));
    main->AddField(NewFieldDef(QStringLiteral("C1B"), TFieldType::Decimal, 0, 2));
    // Without children the column has the plain category name; otherwise "A" and the number
    // follow, so "C2K" with 3 children becomes "C2KA3".
    for (const char* category : { "C2K", "C3K" })
        for (int children = 0; children <= TEnumerator_PCB::MaxChildren; ++children)
            main->AddField(NewFieldDef(children == 0 ? QLatin1String(category) : QStringLiteral("%1A%2").arg(QLatin1String(category)).arg(children),
                TFieldType::Decimal, 0, 2));

    const TDataProcessorParams& p = GetParams();
    const int year = p.AsInteger(QStringLiteral("Year"));
    const auto generators = TPCBDataGeneratorFactory::New(year);
    // A custom range uses the two remuneration bounds and ignores ChildBase; the standard bands do
    // the reverse.
    const auto bands = p.AsBoolean(QStringLiteral("CustomRemuneration"))
        ? generators->NewCustom(p.AsInteger(QStringLiteral("RemunerationFrom")), p.AsInteger(QStringLiteral("RemunerationTo")))
        : generators->New(p.AsInteger(QStringLiteral("ChildBase")));
    const auto rows = TEnumerator_PCB::Enumerable(TPCBCalculatorFactory::New(year, p.AsInteger(QStringLiteral("Month"))), bands);
    // Category 2 starts after the three fixed columns and takes MaxChildren + 1 places, as no
    // children is a case too. With 20 children at most, category 3 starts at 24, and "C3KA2" is
    // column 26.
    constexpr int kCategory2 = 3, kCategory3 = 3 + TEnumerator_PCB::MaxChildren + 1;
    for (const IPCBItemPtr& item : Iterate(rows)) {
        main->Append();
        main->SetValue(0, item->GetStartWidth());
        main->SetValue(1, item->GetEndWidth());
        main->SetValue(2, item->GetC1B());
        const IValueListPtr c2 = item->GetC2(), c3 = item->GetC3();
        for (int i = 0; i <= TEnumerator_PCB::MaxChildren; ++i) {
            // An item may hold fewer values than there are columns; the remaining ones are not
            // set.
            if (i < c2->Count())
                main->SetValue(kCategory2 + i, c2->Get(i)->AsVariant());
            if (i < c3->Count())
                main->SetValue(kCategory3 + i, c3->Get(i)->AsVariant());
        }
        main->Post();
    }
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
    // Has to come before PublishParams, so that the published parameters carry the pattern of this
    // year.
    GetParams().Set(QStringLiteral("TaxPattern"), TValueString::New(PCBScheduleTaxPattern(year)));
    PublishParams();
}
