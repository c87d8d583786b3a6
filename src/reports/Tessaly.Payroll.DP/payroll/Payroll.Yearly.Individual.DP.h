#pragma once
// The yearly individual listing: per employee, the twelve monthly amounts
// of every pay item he received in the twelve months ending with
// "Year"/"Month", under his master record with the tax category of that
// time; or, with "MergeReport", the same figures of all selected employees
// together under one empty row.
//
// It reads no pay items itself: the all-pay-item-types listing
// ("Payroll.Yearly.All.PITypes.DP") gets every parameter of this one and
// chooses the employees; the yearly tax category gives each his category.
// Both stay alive with this processor, whose details are their datasets.
// "Sign" follows "Detail" by its type: "Deduction" where the payroll keeps
// the type's amounts negative (deductions, the employer's shares).
//
// For a print by batches: "MasterOnly" (passed down with the rest) makes
// "Main" with "Header" and "Month" only, the inner listing stopping once it
// has chosen its employees; the "Employee" list keeps both runs to those
// employees.

#include "DP.Base.h"

class TDP_PayrollYearly_Individual : public TDBDataProcessor {
public:
    // Its year's pay by type and the tax category, as the processors it
    // runs read them, and the runs' summaries.
    TDBReach Reach() const override;
    // "Apr-2023 till Mar-2024": the captions of the first and last month.
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DoExecute(const IDataProcessorBrokerPtr& broker) override;
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    IDataSourcePtr FDataSource_Detail;
    IDataSourcePtr FDataSource_SubDetail;
    IDataProcessorPtr FDP;
    IDataProcessorPtr FDP_TaxCategory;
};
