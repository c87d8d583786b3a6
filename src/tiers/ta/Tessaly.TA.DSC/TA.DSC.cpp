/*
 * Passes a read's properties on as dataset parameters and adds the overtime module's detail
 * dataset, after the base class's work.
 */
#include "TA.DSC.h"

void TDSC_TA_EmployeeDates::SetDataSetProperties(const QString& dataSetName, const IMemDataSetPtr& dataSet)
{
    TDataSnapClient::SetDataSetProperties(dataSetName, dataSet);
    for (const auto& p : Properties())
        dataSet->Params().Set(p.Name, p.Value);
}

void TDSC_WorkOT::DoCreateDataSets()
{
    TDataSnapClient::DoCreateDataSets();
    AddDataSet(QStringLiteral("WorkOTDetail"));
}
