#pragma once
// Each employee's PCB tax category over the twelve pay months ending with
// "Year"/"Month", written into a temporary table whose name the processor
// gives back in "T_Info" (columns PRKey, PayMonth = year * 100 + month,
// Employee, TaxCategory; indexed by PRKey and Employee). Other processors
// run it by key and join that table; it publishes no dataset of its own.
// "T_Emp", when set, names a temporary table of this connection whose Code
// lists the employees to write (a batch of a printed report); empty: all.
//
// Which run's category belongs to a month (the month-end run's, else the
// latest run's) is TTaxCategoryDB's decision; this processor only chooses
// the months: the latest month with a category per employee, or with
// "AllMonths" every month that has one (then the database makes the choice
// and writes the rows, TTaxCategoryDB::InsertAllMonths).

#include "DP.Base.h"

class TDP_PayrollYearly_TaxCategory : public TDBDataProcessor {
public:
    // The categories the runs' summaries recorded.
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Pump_T_Info(const IDBConnectionPtr& connection);

private:
    QString T_Info;
};
