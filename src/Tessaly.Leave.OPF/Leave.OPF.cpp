/*
 * Makes the persistence object of a leave binding and registers its nested details in order.
 */
#include "Leave.OPF.h"

IBOPFPtr TOPF_Leave::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker)
{
    auto pf = std::make_shared<TCustom_BOPF_DSC>(cls, broker, FBOKey, FDSCKey);
    for (const auto& [dataSet, bo] : FDetails)
        pf->RegisterDetail(dataSet, bo);
    return pf;
}
