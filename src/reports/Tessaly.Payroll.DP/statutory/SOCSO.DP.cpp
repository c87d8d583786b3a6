/*
 * Writes the SOCSO table of the requested year and month by walking an enumerator that pairs a
 * calculator with a band generator, one row in memory per item. It works from the two parameters
 * and runs no query of its own.
 */
#include "SOCSO.DP.h"

#include "DB.FieldDefs.h"
#include "Payroll.Calc.MY.SOCSO.DataGenerator.h"
#include "Payroll.Calc.MY.SOCSO.Iterator.h"
#include "Payroll.Calc.MY.SOCSO.h"

void TDP_SOCSO::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
    params.Add(QStringLiteral("Month"), TValueInteger::New(0));
}

void TDP_SOCSO::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    for (const char* f : { "StartWith", "EndWith", "EmployerShare", "EmployeeShare", "Total", "EmployerOnly" })
        main->AddField(NewFieldDef(QLatin1String(f), TFieldType::Decimal, 0, 4));
    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const int month = GetParams().AsInteger(QStringLiteral("Month"));
    // Both factories get the same year and month, so the bands and the amounts belong to the same
    // rule.
    const auto rows = TEnumerator_SOCSO::Enumerable(TSOCSOCalculatorFactory::New(year, month), TSOCSODataGeneratorFactory::New(year, month));
    for (const ISOCSOItemPtr& item : Iterate(rows)) {
        main->Append();
        // The positions follow the order of the names in the AddField loop, from 0 for "StartWith"
        // to 5 for "EmployerOnly"; a change to one needs the same change to the other.
        main->SetValue(0, item->GetLower());
        main->SetValue(1, item->GetUpper());
        main->SetValue(2, item->GetEmployerShare());
        main->SetValue(3, item->GetEmployeeShare());
        main->SetValue(4, item->GetTotal());
        main->SetValue(5, item->GetEmployerOnly());
        main->Post();
    }
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
}
