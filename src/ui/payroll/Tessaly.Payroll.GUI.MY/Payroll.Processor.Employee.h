#pragma once
// The employees a pay run may still take, one service per kind of run: the
// active employees employed in the period (of the frequency, for a
// frequency run) that no run of the kind holds yet (a month-end run: the
// month's month-end runs; the others: the run being added to, none for a
// new run, key 0), and those of them who resigned between a date and the
// day before the period. Every value is bound.

#include "DB.Intf.h"
#include "Intf.h"

class IPayrollProcessor_Employee : public virtual IInterface {
public:
    static constexpr const char* IID = "{12BCEF32-63F0-420D-A95E-1BB7600A8589}";
    // Code, Name, Branch, HRGroup, Department, Category, Project, Job, Task.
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
    TPayrollProcessor_Employee(IDBConnectionPtr connection, TDateTime dateFrom, TDateTime dateTo);
    // The condition on the runs that already hold the employee (B the run,
    // C its employee row), with its values.
    virtual QString HeldBy(TDBParams& params) const = 0;
    // More conditions on the candidates (A the employee).
    virtual QString CandidateFilter(TDBParams&) const { return QString(); }

    IDBConnectionPtr FConnection;
    TDateTime FDateFrom, FDateTo;
};

class TPayrollProcessor_Employee_MonthEnd final : public TPayrollProcessor_Employee {
public:
    static IPayrollProcessor_EmployeePtr New(const IDBConnectionPtr& connection, int payYear, int payMonth, TDateTime dateFrom, TDateTime dateTo);
    TPayrollProcessor_Employee_MonthEnd(IDBConnectionPtr connection, int payYear, int payMonth, TDateTime dateFrom, TDateTime dateTo);

protected:
    QString HeldBy(TDBParams& params) const override;

private:
    int FPayYear, FPayMonth;
};

class TPayrollProcessor_Employee_AdHoc final : public TPayrollProcessor_Employee {
public:
    static IPayrollProcessor_EmployeePtr New(const IDBConnectionPtr& connection, int64_t prKey, TDateTime dateFrom, TDateTime dateTo);
    TPayrollProcessor_Employee_AdHoc(IDBConnectionPtr connection, int64_t prKey, TDateTime dateFrom, TDateTime dateTo);

protected:
    QString HeldBy(TDBParams& params) const override;

private:
    int64_t FPRKey;
};

class TPayrollProcessor_Employee_Freq final : public TPayrollProcessor_Employee {
public:
    static IPayrollProcessor_EmployeePtr New(
        const IDBConnectionPtr& connection, const QString& frequency, int64_t prKey, TDateTime dateFrom, TDateTime dateTo);
    TPayrollProcessor_Employee_Freq(IDBConnectionPtr connection, QString frequency, int64_t prKey, TDateTime dateFrom, TDateTime dateTo);

protected:
    QString HeldBy(TDBParams& params) const override;
    QString CandidateFilter(TDBParams& params) const override;

private:
    QString FFrequency;
    int64_t FPRKey;
};
