#pragma once
// The month's deductions of one deduction type per employee ("Main":
// Employee, Name, Amount positive), with every employee's record and the
// request. The study-loan repayments (type 4) here; the pilgrims' fund
// savings (type 3) are the same list of another type.

#include "DP.Base.h"

class TDP_PTPTN : public TDBDataProcessor {
public:
    // The month's deductions of the kind, the employees' records whole.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // The deduction type listed (PT_DE.DeductionType).
    virtual int DeductionType() const { return 4; }

    QString T_Emp;
};
