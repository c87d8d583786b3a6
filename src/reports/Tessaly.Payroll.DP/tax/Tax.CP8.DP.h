#pragma once
// The yearly statement of the employer's tax deductions, month by month
// ("Main": Mth 1..12): B1 the remuneration that counts for PCB or the EA
// form, B2 that which counts for PCB, B3 the PCB deducted, B4 and B6 the
// amount and number of the month's PCB receipt, B5 the zakat deducted. A
// month with two PCB receipts has two rows, each with the month's sums.
// Sums keep the sign PT_TRANS stores them with.

#include "DP.Base.h"

class TDP_Tax_CP8 : public TDBDataProcessor {
public:
    // The year's deductions and the tax receipts.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    QString T_Month;
    QString T_Trans;
};
