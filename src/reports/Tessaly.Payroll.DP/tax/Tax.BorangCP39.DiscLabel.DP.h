#pragma once
// The label of the tax-deduction schedule's disc: the three texts the write
// dialog fills, handed to the label's template as "Parameter".

#include "DP.Base.h"

class TDP_Tax_BorangCP39_DiscLabel : public TDBDataProcessor {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
