/*
 * Copies the dataset handed over as a parameter into "Main" and sets the document's year beside it
 * in a one-row "Parameter"; it runs no query of its own.
 */
#include "Tax.Receipt.DP.h"

#include "DB.FieldDefs.h"

void TDP_Tax_Receipt::CreateParams(TDataProcessorParams& params)
{
    TDBDataProcessor::CreateParams(params);
    params.Add(QStringLiteral("MainDataItem"), TValueDataSet::New());
}

void TDP_Tax_Receipt::Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection)
{
    TDBDataProcessor::Process(broker, connection);
    // A value of another kind gives a null held, and a holder may itself be empty; both end in the
    // same error before anything is published.
    const auto held = Supports<IValueDataSet>(GetParams().Get(QStringLiteral("MainDataItem")));
    const IMemDataSetPtr document = held ? held->GetDataSet() : nullptr;
    if (!document)
        throw EDataProcessorError(QStringLiteral("MainDataItem holds no dataset of the tax-receipt document"));

    // A copy: moving or editing the grid afterwards leaves the print alone.
    document->First();
    const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
    main->CopyFrom(*document);
    main->First();

    const IMemDataSetPtr parameter = TMemDataSet::New(QStringLiteral("Parameter"));
    parameter->AddField(NewFieldDef(QStringLiteral("Year"), TFieldType::Integer));
    parameter->Append();
    // A document without a year still gets its one row, with Year left unset.
    if (const TVariant* year = document->Params().Find(QStringLiteral("Year")))
        parameter->SetValue(0, *year);
    parameter->Post();
    parameter->First();

    GetDataItems().Add(QStringLiteral("Main"), main);
    GetDataItems().Add(QStringLiteral("Parameter"), parameter);
}
