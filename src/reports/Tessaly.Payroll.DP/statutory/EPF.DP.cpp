/*
 * Tabulates the EPF contributions of a year by wage band. Process takes the year's factory, hands
 * it the first rate of each list and the automatic employer rate switch, and copies the items it
 * yields into "Main".
 */
#include "EPF.DP.h"

#include "DB.FieldDefs.h"
#include "Payroll.Calc.MY.EPF.DataGenerator.h"
#include "Payroll.Calc.MY.EPF.h"
#include "Payroll.MY.Factory.h"

void TDP_EPF::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("Code"), TValueList::New());
    params.Add(QStringLiteral("EmployeeRate"), TValueList::New());
    params.Add(QStringLiteral("EmployerRate"), TValueList::New());
    params.Add(QStringLiteral("EmployerRateAuto"), TValueBoolean::New(false));
    params.Add(QStringLiteral("Year"), TValueInteger::New(0));
}

void TDP_EPF::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    for (const char* f : { "StartWith", "EndWith", "EmployerEPF", "EmployeeEPF" })
        main->AddField(NewFieldDef(QLatin1String(f), TFieldType::Decimal, 0, 4));

    const int year = GetParams().AsInteger(QStringLiteral("Year"));
    const auto factory = NewPayrollProcessorFactory_MY(year);
    // The schedule form puts one rate into each list; an empty list is a
    // rate of nothing, as the year's table takes it.
    const auto firstOf = [&](const char* name) -> IValuePtr {
        // A parameter that is not a list gives a null pointer from the cast and ends the same way
        // as an empty list: the factory receives a null rate.
        const auto list = std::dynamic_pointer_cast<IValueList>(GetParams().Get(QLatin1String(name)));
        return list && list->Count() > 0 ? list->Get(0) : IValuePtr();
    };
    // The employee's rate is passed before the employer's, both being plain IValuePtr, so the
    // compiler would not notice if they were swapped.
    const auto rows = factory->NewEPFEnumerable(TEPFCalculatorFactory::New(year, Currency()), std::make_shared<TDataGenerator_EPF>(),
        firstOf("EmployeeRate"), firstOf("EmployerRate"), GetParams().AsBoolean(QStringLiteral("EmployerRateAuto")));
    for (const IEPFItemPtr& item : Iterate(rows)) {
        main->Append();
        main->SetValue(0, item->GetLower());
        main->SetValue(1, item->GetUpper());
        // Here the employer's share comes first, in the order of the fields added above and
        // opposite to that of the rates.
        main->SetValue(2, item->GetEmployerEPF());
        main->SetValue(3, item->GetEmployeeEPF());
        main->Post();
    }
    main->First();
    GetDataItems().Add(QStringLiteral("Main"), main);
}
