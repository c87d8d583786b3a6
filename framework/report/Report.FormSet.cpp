/*
 * Turns form set setups into running objects, either a finished print processor or a persistence
 * binding. Both Execute overloads end in the one that takes a processor, and the binding methods
 * all go through FormSetBinding, differing in record class and details. The setups are only read,
 * so each call builds its binding afresh.
 */
#include "Report.FormSet.h"

#include "DataSnap.OPF.h"
#include "Report.Service.h"

namespace {

// The persistence of a setup's client module and business objects ("Main"
// the master, the others its nested details).
IBOBindingPtr FormSetBinding(TPersistenceClass cls, const IDataSnapBrokerPtr& broker, const QString& clientModule, const QString& mainBO,
    const std::vector<std::pair<QString, QString>>& dataSets)
{
    std::vector<std::pair<QString, QString>> details;
    // Main is left out in any letter case because its business object already goes in as mainBO:
    // {Main, A}, {Lines, B} leaves only {Lines, B}.
    for (const auto& d : dataSets)
        if (d.first.compare(QLatin1String("Main"), Qt::CaseInsensitive) != 0)
            details.push_back(d);
    return std::make_shared<TBOBinding>(TKeyedDataSnapOPF::Make(cls, broker, mainBO, clientModule, details));
}

} // namespace

IDataProcessorPtr TPrintWithParams::Execute(const IDataProcessorBrokerPtr& broker, const TAccessRight& access) const
{
    return Execute(TReportService::NewDataProcessor(DataProcessorID, access), broker);
}

IDataProcessorPtr TPrintWithParams::Execute(const IDataProcessorPtr& dp, const IDataProcessorBrokerPtr& broker) const
{
    // With null Params the processor runs on the values it already has; names it doesn't declare
    // are ignored.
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
    // Exact, case-sensitive match; the first of duplicate names wins.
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

IBOBindingPtr TFormSetDocumentSetup::NewBinding(const IDataSnapBrokerPtr& broker) const
{
    // The master is taken by position, not by name, so Main must stay first.
    return FormSetBinding(TPersistenceClass::Single, broker, ClientModule, DataSets.empty() ? QString() : DataSets.front().second, DataSets);
}

IBOBindingPtr TGridFormSetSetup::NewBinding(const IDataSnapBrokerPtr& broker) const
{
    return FormSetBinding(TPersistenceClass::Multi, broker, ClientModule, BusinessObject, {});
}

IBOBindingPtr TClassicFormSetSetup::NewEntryBinding(const IDataSnapBrokerPtr& broker) const
{
    return FormSetBinding(TPersistenceClass::Single, broker, ClientModule, DataSets.empty() ? QString() : DataSets.front().second, DataSets);
}
