#pragma once
// The request of a pay run: what the user chose (frequency and period, pay
// month, employees, header texts, flags) and the run's key. Each statute year
// derives its run processor and implements Execute.

#include "Payroll.Intf.h"

class TPayrollProcessor : public TInterfacedObjectEx, public virtual IPayrollProcessor {
public:
    explicit TPayrollProcessor(IPayrollFrequencyPtr frequency);

    void Accept(const IInterfacePtr& visitor) override;

    bool GetAppendPendingTrans() const override { return FAppendPendingTrans; }
    // A copy of the codes; the request keeps its own.
    QStringList GetEmployees() const override { return FEmployees; }
    bool GetAutoCalc() const override { return FAutoCalc; }
    bool GetCalcAutoTrans_If_HasPending() const override { return FCalcAutoTrans_If_HasPending; }
    IPayrollFrequencyPtr GetFrequency() const override { return FFrequency; }
    int GetFrequencySeq() const override { return FFrequencySeq; }
    int GetPayrollMonth() const override { return FPayrollMonth; }
    int GetPayrollYear() const override { return FPayrollYear; }
    QString GetDescription1() const override { return FDescription1; }
    QString GetDescription2() const override { return FDescription2; }
    int64_t GetPRKey() const override { return FPRKey; }
    QString GetRef2() const override { return FRef2; }
    QString GetRef1() const override { return FRef1; }
    bool HasEmployees() const override { return !FEmployees.isEmpty(); }
    // The run of a bare request: the abstract-operation error.
    void Execute() override;
    void SetAppendPendingTrans(bool value) override { FAppendPendingTrans = value; }
    void SetAutoCalc(bool value) override { FAutoCalc = value; }
    void SetCalcAutoTrans_If_HasPending(bool value) override { FCalcAutoTrans_If_HasPending = value; }
    void SetFrequencySeq(int value) override { FFrequencySeq = value; }
    void SetPayrollMonth(int value) override { FPayrollMonth = value; }
    void SetPayrollYear(int value) override { FPayrollYear = value; }
    void SetDescription1(const QString& value) override { FDescription1 = value; }
    void SetDescription2(const QString& value) override { FDescription2 = value; }
    // Keeps a copy: later changes of the caller's list do not reach the request.
    void SetEmployees(const QStringList& value) override;
    void SetPRKey(int64_t value) override { FPRKey = value; }
    void SetRef2(const QString& value) override { FRef2 = value; }
    void SetRef1(const QString& value) override { FRef1 = value; }

private:
    bool FAppendPendingTrans = false;
    QStringList FEmployees;
    int FPayrollMonth = 0;
    int FPayrollYear = 0;
    bool FAutoCalc = false;
    bool FCalcAutoTrans_If_HasPending = false;
    IPayrollFrequencyPtr FFrequency;
    int FFrequencySeq = 0;
    QString FRef1;
    QString FRef2;
    QString FDescription1;
    QString FDescription2;
    int64_t FPRKey = 0;
};
