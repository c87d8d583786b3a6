// Test plug-in: the data items of the master tables that the server modules
// read, served by their names until the payroll data-item package serves
// them; the tests register these names for this plug-in.

#include "DataAccess.Catalog.h"
#include "DataAccess.Items.h"

namespace {

class TStandInTable : public TInterfacedObject, public virtual IDataItemFactory {
public:
    TStandInTable(QString table, QString detail = QString(), QString detailTable = QString())
        : FTable(std::move(table))
        , FDetail(std::move(detail))
        , FDetailTable(std::move(detailTable))
    {
    }
    IDataItemPtr New() override
    {
        auto t = std::make_shared<TDataTable>(QString(), FTable);
        if (!FDetail.isEmpty())
            t->Add(std::make_shared<TDataTable>(FDetail, FDetailTable, QStringLiteral("Code"), QStringLiteral("Code"), TFieldType::String));
        return t;
    }

private:
    QString FTable, FDetail, FDetailTable;
};

const std::vector<QString> kStandInNames { "Payroll.Allowance.DI", "Payroll.Frequency.DI", "Payroll.Claim.DI", "Payroll.PaymentMethod.DI",
    "Payroll.Contribution.DI", "Payroll.Overtime.DI", "Payroll.Commission.DI" };

const TRegistrationUnit kStandInUnit(
    [] {
        TDataItemFactoryCatalog::Register(kStandInNames,
            { std::make_shared<TStandInTable>("PR_AL"), std::make_shared<TStandInTable>("PR_FR", "FrequencyDetail", "PR_FR_DTL"),
                std::make_shared<TStandInTable>("PR_CL"), std::make_shared<TStandInTable>("PR_PM"), std::make_shared<TStandInTable>("PR_CONTRIB"),
                std::make_shared<TStandInTable>("PR_OT"), std::make_shared<TStandInTable>("PR_CO") });
    },
    [] { TDataItemFactoryCatalog::UnRegister(kStandInNames); });

} // namespace
