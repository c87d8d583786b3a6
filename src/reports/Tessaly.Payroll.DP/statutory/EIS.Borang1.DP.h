#pragma once
// EIS Borang 1: a form printed without data of its own; its template prints
// from what every run publishes ("Profile").

#include "DP.Base.h"

class TDP_EIS_Borang1 : public TDBDataProcessor {
protected:
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
