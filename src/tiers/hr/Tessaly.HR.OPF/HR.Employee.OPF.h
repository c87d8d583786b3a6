#pragma once
// The binding of the employee record ("HR.Employee.OPF"): the business
// object "HR.Employee.BO" over the client module "HR.Employee.DSC", with the
// business objects of its seven details. Opened with "Code" it finds one
// employee. Until a package makes "HR.Employee.BO" (and its details' keys)
// the records come as the framework's plain business objects.

#include "DataSnap.OPF.h"

class TOPF_HR_Employee : public TDataSnapOPF {
public:
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override;

    // The nested details: dataset name and business-object key, in order.
    static const std::vector<std::pair<QString, QString>>& NestedDetails();
};
