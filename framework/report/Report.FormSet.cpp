#include "Report.FormSet.h"

#include "Report.Service.h"

IDataProcessorPtr TPrintWithParams::Execute(const IDataProcessorBrokerPtr& broker, const TAccessRight& access) const
{
    const IDataProcessorPtr dp = TReportService::NewDataProcessor(DataProcessorID, access);
    if (Params)
        for (int i = 0; i < dp->GetParams().Count(); ++i) {
            const QString name = dp->GetParams().Name(i);
            if (Params->Contains(name))
                dp->GetParams().Set(name, Params->Get(name));
        }
    dp->Execute(broker);
    return dp;
}

QString TFormSetDocumentSetup::BusinessObjectOf(const QString& dataSet) const
{
    for (const auto& [name, bo] : DataSets)
        if (name == dataSet)
            return bo;
    return QString();
}

QStringList TFormSetDocumentSetup::DataSetNames() const
{
    QStringList names;
    for (const auto& d : DataSets)
        names << d.first;
    return names;
}
