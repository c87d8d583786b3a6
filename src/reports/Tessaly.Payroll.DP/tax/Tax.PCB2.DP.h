#pragma once
// The yearly statement of tax deductions given to each employee: per month
// of one pay year the PCB and the CP38 deducted, each with the month's
// remittance receipt (number and date), the year's totals ("Main", one row
// per employee with a PCB or CP38 row), and the PCB deducted this year on
// bonuses and director's fees of earlier years ("Arrears").
//
// An employee whose only rows of the year are arrears has no "Main" row, so
// his arrears are not shown: the statement lists employees by their
// deductions of the year.

#include "DP.Base.h"

class TDP_Tax_PCB2 : public TDBDataProcessor {
public:
    // The year's tax deducted and its receipts, the employees' records
    // whole.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    virtual void Pump_T_Trans_Col_C1(const IDBConnectionPtr& connection) = 0;
    void Pump_T_Trans_Col_C2(const IDBConnectionPtr& connection);
    virtual void Pump_T_Arrear(const IDBConnectionPtr&) {}
    void Pump_T_Arrear_From(const IDBConnectionPtr& connection, const QString& piType, const QString& entryTable);
    // PCB rows of item types per employee and month.
    void Pump_PCB_Of(const IDBConnectionPtr& connection, const QStringList& piTypes);
    // PCB rows of an entry kind whose entry is of the year or no arrear.
    void Pump_PCB_From(const IDBConnectionPtr& connection, const QString& piType, const QString& entryTable);

    std::vector<std::pair<QString, QString>> FKeyTables; // list name, key table
    QString T_Emp;
    QString T_Trans;
    QString T_Arrear;
};

class TDP_Tax_PCB2_2008 : public TDP_Tax_PCB2 {
protected:
    void Pump_T_Trans_Col_C1(const IDBConnectionPtr& connection) override;
    void Pump_T_Arrear(const IDBConnectionPtr& connection) override;
};

class TDP_Tax_PCB2_Common_2009 : public TDP_Tax_PCB2 {
protected:
    void Pump_T_Trans_Col_C1(const IDBConnectionPtr& connection) override;
};

class TDP_Tax_PCB2_2009 : public TDP_Tax_PCB2_Common_2009 {
protected:
    void Pump_T_Arrear(const IDBConnectionPtr& connection) override;
};

class TDP_Tax_PCB2_2016 : public TDP_Tax_PCB2_Common_2009 {
};
