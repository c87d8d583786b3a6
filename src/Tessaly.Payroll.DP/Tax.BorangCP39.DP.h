#pragma once
// The monthly tax-deduction schedule: per employee the PCB and the CP38
// deducted in the pay runs of one pay year and month ("Main", positive),
// with the employees' records, their nationality and the request.
//
// Up to 2008 the PCB of bonuses and director's fees is its own item type and
// counts only when its entry is not an arrear of another year (those go on
// the arrears schedule); from 2009 the PCB of normal and additional
// remuneration counts.

#include "DP.Base.h"

class TDP_Tax_BorangCP39 : public TDBDataProcessor {
public:
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The PCB rows ("C1") of the month into T_PCB.
    virtual void Pump_T_PCB_Col_C1(const IDBConnectionPtr& connection) = 0;
    // The CP38 rows ("C2"), one per PT_TRANS row.
    void Pump_T_PCB_Col_C2(const IDBConnectionPtr& connection);
    // PCB rows of item types, summed per employee.
    void Pump_PCB_Of(const IDBConnectionPtr& connection, const QStringList& piTypes);
    // PCB rows of one entry kind (bonus, director's fee) whose entry is of
    // the pay year or no arrear.
    void Pump_PCB_From(const IDBConnectionPtr& connection, const QString& piType, const QString& entryTable);
    TDBParams YearMonth() const;

    QString T_Employee;
    QString T_Emp;
    QString T_PCB;
    IDataSourcePtr FDataSource_Employee;
};

class TDP_Tax_BorangCP39_2008 : public TDP_Tax_BorangCP39 {
protected:
    void Pump_T_PCB_Col_C1(const IDBConnectionPtr& connection) override;
};

class TDP_Tax_BorangCP39_2009 : public TDP_Tax_BorangCP39 {
protected:
    void Pump_T_PCB_Col_C1(const IDBConnectionPtr& connection) override;
};
