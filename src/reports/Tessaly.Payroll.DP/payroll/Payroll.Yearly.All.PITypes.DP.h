#pragma once
// Every pay-item type over the twelve pay months ending with "Year"/"Month"
// (every run of a month, whatever its frequency): "Main" one row per type
// (and per group of the fields named in "GroupBy"), with each month's
// amount (m1 the earliest .. m12) and work units (m1w .. m12w); "Detail"
// the same per item code. Every selected employee with a transaction in the
// window has a row for each of the thirty types, months without items 0.
// Amounts are summed as stored: the report tells earnings from deductions
// by PIGroup. The yearly individual listing runs it and reads the employee
// table it names in "T_Emp". With "MasterOnly" it fills T_Emp and publishes
// only "Header" and "Month": the listing's employees without their sums.

#include <QtCore/QDate>

#include "Payroll.GroupBy.h"
#include "Payroll.Selection.DP.h"

class TDP_Payroll_Yearly_All_PITypes : public TDP_PayrollSelection {
public:
    TDBReach Reach() const override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DoExecute(const IDataProcessorBrokerPtr& broker) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void BeforeProcess(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

private:
    // "Header" (the months' captions) and "Month" (their periods).
    void PublishCaptions();
    void Pump_T_Process(const IDBConnectionPtr& connection);
    void Pump_T_Emp(const IDBConnectionPtr& connection);
    void Pump_T_PIType(const IDBConnectionPtr& connection, const QString& piType, const QString& description, int piGroup, int piSeq);
    void Pump_T_PICode(const IDBConnectionPtr& connection, const QString& piType, const QString& codeTable);
    void Pump_T_PICode_From_TaxItems(const IDBConnectionPtr& connection, const QString& piType, bool benefits);
    // "Main": every group of the chosen fields with every type, summed here
    // from one read of the window's lines and one of each entry table's
    // work units (fewEmployees: "Employee" lists them), in the order the
    // engine's GROUP BY would give.
    IMemDataSetPtr MainRows(const IDBConnectionPtr& connection, bool fewEmployees) const;
    // The fields of "Main" as the grouped select gave them.
    TFieldDefs MainFields(const IDBConnectionPtr& connection) const;
    // The select list of the nine group fields, or typed nulls for those
    // not chosen, and the group-by list of the chosen.
    QString GroupFields(const IDBConnectionPtr& connection) const;
    QString GroupColumns() const;
    // The item lists' restriction of PT_TRANS rows aliased a.
    QString ItemFilters(const QString& a) const;
    int Period(int index) const { return FMonths[size_t(index)].year() * 100 + FMonths[size_t(index)].month(); }

    QString T_Process, T_PIType, T_PICode;
    std::vector<QDate> FMonths;
    TGroupBy FGroupBy;
};
