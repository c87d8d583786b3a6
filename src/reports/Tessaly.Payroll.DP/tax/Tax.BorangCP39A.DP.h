#pragma once
// The arrears companion of the monthly tax-deduction schedule: per employee
// the PCB deducted in one pay year and month on bonuses and director's fees
// that belong to an earlier year ("PayYear"), in the shape of the monthly
// schedule ("CP38Contribution" always 0). From 2016 such arrears are no
// longer reported apart, and "Main" stays empty.

#include "DP.Base.h"

class TDP_Tax_BorangCP39A : public TDBDataProcessor {
public:
    // The month's tax deducted, the employees' records whole.
    TDBReach Reach() const override;
    QString GetTitle() override;

protected:
    void CreateParams(TDataProcessorParams& params) override;
    void DefineTables(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;
    void Process(const IDataProcessorBrokerPtr& broker, const IDBConnectionPtr& connection) override;

    virtual void Pump_T_PCB(const IDBConnectionPtr& connection) = 0;
    // The arrears PCB rows of one entry kind, one row each.
    void Pump_T_PCB_From(const IDBConnectionPtr& connection, const QString& piType, const QString& entryTable);

    QString T_Employee;
    QString T_Emp;
    QString T_PCB;
    IDataSourcePtr FDataSource_Employee;
};

class TDP_Tax_BorangCP39A_2008 : public TDP_Tax_BorangCP39A {
protected:
    void Pump_T_PCB(const IDBConnectionPtr& connection) override;
};

class TDP_Tax_BorangCP39A_2016 : public TDP_Tax_BorangCP39A {
protected:
    void Pump_T_PCB(const IDBConnectionPtr&) override {}
};
