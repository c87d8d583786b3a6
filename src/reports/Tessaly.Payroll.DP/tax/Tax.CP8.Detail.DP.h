#pragma once
// One month of the yearly tax-deduction statement broken down by employee
// ("Main": B1, B2, B3, B5 per employee with an HR_EMP record) and by item
// type ("Detail": each type's part of each column, ordered by a sequence
// number and the type; zakat as "ZA" under B5). Receipts belong to the
// month and are not broken down.

#include "DP.Base.h"

class TDP_Tax_CP8_Detail : public TDBDataProcessor {
public:
    // The year's deductions by employee, their records whole.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    QString T_Emp;
    QString T_Trans;
};
