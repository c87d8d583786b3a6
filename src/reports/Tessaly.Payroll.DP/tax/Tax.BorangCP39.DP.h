#pragma once
// The monthly tax-deduction schedule: per employee the PCB and the CP38
// deducted in the pay runs of one pay year and month ("Main", positive),
// with the employees' records, their nationality and the request.
//
// Up to 2008 the PCB of bonuses and director's fees is its own item type and
// counts only when its entry is not an arrear of another year (those go on
// the arrears schedule); from 2009 the PCB of normal and additional
// remuneration counts.
//
// The month's rows of every kind are summed by one grouped select over
// their union, by employee; the records published (those of the "Employee"
// list) give the names, and a row of nobody's record is left out. No table
// is filled on the way, so the schedule costs little more than that select
// and the read of the records.

#include "DP.Base.h"

class TDP_Tax_BorangCP39 : public TDBDataProcessor {
public:
    // The month's tax deducted, the employees' records whole.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    // A select of deduction rows (Employee, Col, Amount as stored) and its
    // bound values.
    struct TRows {
        QString SQL;
        TDBParams Params;
    };

    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    // The PCB rows ("C1") of the month.
    virtual void Pump_T_PCB_Col_C1(std::vector<TRows>& rows) = 0;
    // The CP38 rows ("C2").
    void Pump_T_PCB_Col_C2(std::vector<TRows>& rows);
    // PCB rows of item types.
    TRows PCBOf(const QStringList& piTypes);
    // PCB rows of one entry kind (bonus, director's fee) whose entry is of
    // the pay year or no arrear.
    TRows PCBFrom(const QString& piType, const QString& entryTable);

    QString T_Employee;
    IDataSourcePtr FDataSource_Employee;
};

class TDP_Tax_BorangCP39_2008 : public TDP_Tax_BorangCP39 {
protected:
    void Pump_T_PCB_Col_C1(std::vector<TRows>& rows) override;
};

class TDP_Tax_BorangCP39_2009 : public TDP_Tax_BorangCP39 {
protected:
    void Pump_T_PCB_Col_C1(std::vector<TRows>& rows) override;
};
