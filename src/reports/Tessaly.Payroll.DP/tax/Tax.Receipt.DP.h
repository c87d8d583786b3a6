#pragma once
// Prints the tax-receipt document: a copy of the rows its grid holds when
// printing starts ("Main") and the document's year ("Parameter"). The grid's
// dataset comes in the parameter "MainDataItem"; anything else there is
// refused with a message naming it.

#include "DP.Base.h"

class TDP_Tax_Receipt : public TDBDataProcessor {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
