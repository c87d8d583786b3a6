// "HR.Bank.DP" as the HR package serves it: Code, Alias and Name of every
// bank of the payroll engine's bank list, obsolete ones included.

#include "DP.Base.h"
#include "DP.Catalog.h"
#include "Payroll.Bank.h"

namespace {
// Copies the engine's bank catalogue into an in-memory "Main" of three text columns and adds it to
// the data items. The constant below registers the class under its key, so it can be made by name.
class TDP_BankStandIn : public TDBDataProcessor {
protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override
    {
        TDBDataProcessor::Process(broker, connection);
        const IMemDataSetPtr main = TMemDataSet::New(QStringLiteral("Main"));
        for (const char* f : { "Code", "Alias", "Name" }) {
            TFieldDef d;
            d.Name = QString::fromLatin1(f);
            d.DataType = TFieldType::String;
            d.Size = 160;
            main->AddField(d);
        }
        // The values are set by position, so 0, 1 and 2 must keep the order in which the loop
        // above added the fields.
        TBankCatalog::ForEach(
            [&](const QString& code, const QString& alias, const QString& name) {
                main->Append();
                main->SetValue(0, code);
                main->SetValue(1, alias);
                main->SetValue(2, name);
                main->Post();
            },
            true);
        // Appending leaves the cursor at the last bank; readers start from the first.
        main->First();
        GetDataItems().Add(QStringLiteral("Main"), main);
    }
};

// The two functions must name the same key, or the entry would outlast its withdrawal.
const TRegistrationUnit kBankStandIn([] { TDataProcessorCatalog::Register({ "HR.Bank.DP" }, { &NewDataProcessorOf<TDP_BankStandIn> }); },
    [] { TDataProcessorCatalog::UnRegister({ "HR.Bank.DP" }); });
} // namespace
