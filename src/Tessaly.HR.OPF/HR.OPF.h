#pragma once
// The persistence bindings of the HR code tables and loans: per key, the
// business object, the client module and the nested details.

#include "DataSnap.OPF.h"

// A binding of one HR entity: its business-object key, client-module key and
// nested details (dataset name, business-object key), in order.
class TOPF_HR : public TDataSnapOPF {
public:
    TOPF_HR(QString boKey, QString dscKey, std::vector<std::pair<QString, QString>> details = {})
        : FBOKey(std::move(boKey))
        , FDSCKey(std::move(dscKey))
        , FDetails(std::move(details))
    {
    }
    IBOPFPtr New(TPersistenceClass cls, const IDataSnapBrokerPtr& broker) override;

private:
    QString FBOKey, FDSCKey;
    std::vector<std::pair<QString, QString>> FDetails;
};
