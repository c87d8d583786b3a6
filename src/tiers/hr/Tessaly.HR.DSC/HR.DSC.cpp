#include "HR.DSC.h"

namespace {
// The option that holds the display format of an amount of money.
const QString kHRMetadataPayrollValue = QStringLiteral("PayrollValueDisplayFormat");
} // namespace

void TDSC_Loan::DoCreateDataSets()
{
    TDataSnapClient::DoCreateDataSets();
    FTransaction = AddDataSet(QStringLiteral("Transaction"));
    FSchedule = AddDataSet(QStringLiteral("Schedule"));
}

void TDSC_Loan::SetupNestedDataSet()
{
    FTransaction->SetDataSetField(GetMainDataSet(), QStringLiteral("Transaction"));
    FSchedule->SetDataSetField(GetMainDataSet(), QStringLiteral("Schedule"));
}

void TDSC_Loan::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    QStringList money;
    if (dataSetName.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0)
        money = { QStringLiteral("UTDBalance") };
    else if (dataSetName.compare(QLatin1String("Transaction"), Qt::CaseInsensitive) == 0)
        money = { QStringLiteral("DR"), QStringLiteral("CR"), QStringLiteral("Balance") };
    else if (dataSetName.compare(QLatin1String("Schedule"), Qt::CaseInsensitive) == 0)
        money = { QStringLiteral("Amount") };
    for (const auto& field : money)
        TMetadataToField::Makeup(dataSet, field, kHRMetadataPayrollValue);
}
