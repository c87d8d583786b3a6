#pragma once
// The employees a pay run may still take, one service per kind of run: the
// active employees employed in the period (of the frequency, for a
// frequency run) that no run of the kind holds yet (a month-end run: the
// month's month-end runs; the others: the run being added to, none for a
// new run, key 0), and those of them who resigned between a date and the
// day before the period. Each reads the payroll tier's list
// "Payroll.Processor.Employee.OPF"; a service says only which runs hold
// the employees and which employees are its candidates.

#include "DB.Intf.h"
#include "DataSnap.Session.h"
#include "Intf.h"

class IPayrollProcessor_Employee : public virtual IInterface {
public:
    static constexpr const char* IID = "{12BCEF32-63F0-420D-A95E-1BB7600A8589}";
    // Code, Name, Branch, HRGroup, Department, Category, Project, Job,
    // Task; PaymentMethod, BankAccNo and the method's PayType and
    // PaymentMethodName.
    virtual IDSPtr GetDS() = 0;
    // The same columns and ResignDate.
    virtual IDSPtr GetResignedEmployeeDS(TDateTime resignDate) = 0;
};
using IPayrollProcessor_EmployeePtr = std::shared_ptr<IPayrollProcessor_Employee>;

class TPayrollProcessor_Employee : public TInterfacedObject, public virtual IPayrollProcessor_Employee {
public:
    IDSPtr GetDS() override;
    IDSPtr GetResignedEmployeeDS(TDateTime resignDate) override;

protected:
    TPayrollProcessor_Employee(IDataSnapBrokerPtr broker, TDateTime dateFrom, TDateTime dateTo);
    // The list's parameters naming the runs that already hold the employee
    // ("PRKey", else "PayYear" and "PayMonth" of the month-end runs).
    virtual void HeldBy(TDBParams& params) const = 0;
    // More conditions on the candidates ("Frequency").
    virtual void CandidateFilter(TDBParams&) const {}

    IDataSnapBrokerPtr FBroker;
    TDateTime FDateFrom, FDateTo;
};

class TPayrollProcessor_Employee_MonthEnd final : public TPayrollProcessor_Employee {
public:
    static IPayrollProcessor_EmployeePtr New(const IDataSnapBrokerPtr& broker, int payYear, int payMonth, TDateTime dateFrom, TDateTime dateTo);
    TPayrollProcessor_Employee_MonthEnd(IDataSnapBrokerPtr broker, int payYear, int payMonth, TDateTime dateFrom, TDateTime dateTo);

protected:
    void HeldBy(TDBParams& params) const override;

private:
    int FPayYear, FPayMonth;
};

class TPayrollProcessor_Employee_AdHoc final : public TPayrollProcessor_Employee {
public:
    static IPayrollProcessor_EmployeePtr New(const IDataSnapBrokerPtr& broker, int64_t prKey, TDateTime dateFrom, TDateTime dateTo);
    TPayrollProcessor_Employee_AdHoc(IDataSnapBrokerPtr broker, int64_t prKey, TDateTime dateFrom, TDateTime dateTo);

protected:
    void HeldBy(TDBParams& params) const override;

private:
    int64_t FPRKey;
};

class TPayrollProcessor_Employee_Freq final : public TPayrollProcessor_Employee {
public:
    static IPayrollProcessor_EmployeePtr New(
        const IDataSnapBrokerPtr& broker, const QString& frequency, int64_t prKey, TDateTime dateFrom, TDateTime dateTo);
    TPayrollProcessor_Employee_Freq(IDataSnapBrokerPtr broker, QString frequency, int64_t prKey, TDateTime dateFrom, TDateTime dateTo);

protected:
    void HeldBy(TDBParams& params) const override;
    void CandidateFilter(TDBParams& params) const override;

private:
    QString FFrequency;
    int64_t FPRKey;
};
