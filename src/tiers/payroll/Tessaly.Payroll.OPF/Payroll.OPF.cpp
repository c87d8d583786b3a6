#include "Payroll.OPF.h"

IBOPFPtr TOPF_PayrollMaster::New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker)
{
    return TKeyedDataSnapOPF::Make(cls, broker, BOKey(), DSCKey(), NestedDetails());
}
