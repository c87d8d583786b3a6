/*
 * The parts of the master client modules that go beyond naming a server. The frequency module
 * declares a second dataset and binds it to a field of its main one; the code tables let the base
 * class set up a dataset and then attach a display-format type to their rate or money fields. No
 * state is shared between the modules.
 */
#include "Payroll.DSC.h"

void TDSC_Frequency::DoCreateDataSets()
{
    TDataSnapClient::DoCreateDataSets();
    // The handle is kept because SetupNestedDataSet needs it later; the dataset has to be declared
    // before it can be bound.
    FDetail = AddDataSet(QStringLiteral("FrequencyDetail"));
}

// The frequency's periods travel as the main dataset's field of the same
// name, which the frequency server module always delivers.
void TDSC_Frequency::SetupNestedDataSet()
{
    FDetail->SetDataSetField(GetMainDataSet(), QStringLiteral("FrequencyDetail"));
}

void TDSC_Allowance::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    // The dataset name is not tested, so the format goes to whichever dataset is passed in. That
    // suits a module that declares no dataset beyond those of the base class; one with details
    // would have to choose by name, as the pay-sheet modules do.
    TMetadataToField::Makeup(dataSet, QStringLiteral("Rate"), kMetadataRate);
}

void TDSC_Deduction::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    TMetadataToField::Makeup(dataSet, QStringLiteral("Rate"), kMetadataRate);
}

void TDSC_Overtime::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    TMetadataToField::Makeup(dataSet, QStringLiteral("Rate"), kMetadataRate);
}

void TDSC_PaymentMethod::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    TMetadataToField::Makeup(dataSet, QStringLiteral("BankCharge"), kMetadataPayrollValue);
}

void TDSC_Claim::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    TMetadataToField::Makeup(dataSet, QStringLiteral("YearlyLimit"), kMetadataPayrollValue);
    TMetadataToField::Makeup(dataSet, QStringLiteral("MonthlyLimit"), kMetadataPayrollValue);
}

void TDSC_Commission::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    TMetadataToField::Makeup(dataSet, QStringLiteral("Rate"), kMetadataRate);
}
