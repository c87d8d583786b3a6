#include "Payroll.OPF.h"

IBOPFPtr TOPF_PayrollMaster::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker)
{
    auto pf = std::make_shared<TCustom_BOPF_DSC>(cls, broker, BOKey(), DSCKey());
    for (const auto& [dataSet, bo] : NestedDetails())
        pf->RegisterDetail(dataSet, bo);
    return pf;
}
