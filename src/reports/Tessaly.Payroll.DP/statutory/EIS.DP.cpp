/*
 * Tabulates the EIS contributions of a year and month by walking the wage bands of a generator and
 * writing down what the calculator gives for each. No table of the database is opened for it here.
 */
#include "EIS.DP.h"

#include "DB.FieldDefs.h"
#include "Payroll.Calc.MY.EIS.DataGenerator.h"
#include "Payroll.Calc.MY.EIS.Iterator.h"
#include "Payroll.Calc.MY.EIS.h"

void TDP_EIS::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
    params.Add(QStringLiteral("Standard"), TValueBoolean::New(true));
}

void TDP_EIS::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    for (const char* f : { "StartWith", "EndWith", "EmployeeEIS", "EmployerEIS", "Total" })
        main->AddField(NewFieldDef(QLatin1String(f), TFieldType::Decimal, 0, 2));
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    // Calculator and generator are both made for the same year and month, so that the bands and
    // the amounts belong to the same rule.
    const auto rows = TEnumerator_EIS::Enumerable(TEISCalculatorFactory::New(year, month), TEISDataGeneratorFactory::New(year, month));
    for (const TEIS& item : Iterate(rows)) {
        main->Append();
        // Values go in by position, so this order must match the field names added above.
        main->SetValue(0, item.Lower);
        main->SetValue(1, item.Upper);
        main->SetValue(2, item.EmployeeEIS);
        main->SetValue(3, item.EmployerEIS);
        main->SetValue(4, item.Total);
        main->Post();
    }
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
}
