#pragma once
// The persistence bindings of the leave records: per key, the business
// object, the client module and the nested details.

#include "DataSnap.OPF.h"

// A binding of one leave entity: its business-object key, client-module key
// and nested details (dataset name, business-object key), in order.
class TOPF_Leave : public TDataSnapOPF {
public:
    TOPF_Leave(QString boKey, QString dscKey, std::vector<std::pair<QString, QString>> details = {})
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
