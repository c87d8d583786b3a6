#pragma once
// The coinage analysis of one pay run: for the employees paid in cash
// through one payment method, how many notes and coins of each
// denomination pay each net pay exactly, so that the company draws the
// right mix of cash from the bank.

#include <vector>

#include "Payroll.RunPayment.DP.h"

// Breaks an amount down into counts of denominations, largest first, each
// taking what it can of what the larger ones left. Exact: the amount is
// rounded half to even to the decimal places and counted in those units,
// never through a floating-point product.
class TCoinageValue {
public:
    // decimalPlaces: 0 to 4.
    explicit TCoinageValue(int decimalPlaces);

    const std::vector<Currency>& ValueScaleList() const { return FValueScaleList; }
    void SetValueScaleList(const std::vector<Currency>& list);
    // Appends a denomination; one that is no whole number of units of the
    // decimal places is refused.
    void AddValueScale(Currency value);
    // The count of each denomination, in their order (this object's list:
    // the next call replaces it). With the smallest unit last, the counts
    // weighted by the denominations give the rounded amount; a negative
    // amount gives counts that are zero or negative.
    const std::vector<int64_t>& CalcValue(Currency amount);
    // 10 to the power n.
    static int64_t GetDecimalPlaces(int n);

private:
    int FDecimalPlaces;
    std::vector<Currency> FValueScaleList;
    std::vector<int64_t> FValueQtyList;
};

// "Payroll.Coinage.DP".
class TDP_Payroll_Coinage : public TDP_PayrollRunPayment {
protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    // "Header": one row of ten texts of 100, C1 ... C10, empty.
    static IMemDataSetPtr CreateColumnDataSet();
};
