#pragma once
// The monthly tax deduction (PCB) table of a pay month: one row per wage
// band ("Main": "StartWith", "EndWith" in whole ringgit, then "C1B",
// "C2K", "C2KA1" .. "C2KA20", "C3K", "C3KA1" .. "C3KA20": the deduction of
// category 1, and of categories 2 and 3 with 0 to 20 children), over the
// year's standard bands of a page ("ChildBase") or a range of whole ringgit
// chosen by the user ("CustomRemuneration", "RemunerationFrom",
// "RemunerationTo"); and the parameters.

#include "DP.Base.h"

class TDP_PCB : public TDBDataProcessor {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
};
