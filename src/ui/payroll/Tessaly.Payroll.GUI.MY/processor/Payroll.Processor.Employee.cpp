/*
 * Reads the employees that can be offered for a pay run, with one class per kind of run. The base
 * class builds the parameters and runs the same list query for all of them, while the derived
 * classes add their own parameters through HeldBy and CandidateFilter. Callers get an instance
 * from a static New and then ask for GetDS or GetResignedEmployeeDS; each call queries again, as
 * no rows are kept.
 */
#include "Payroll.Processor.Employee.h"

#include "Payroll.List.h"

TPayrollProcessor_Employee::TPayrollProcessor_Employee(IDataSnapBrokerPtr broker, TDateTime dateFrom, TDateTime dateTo)
    : FBroker(std::move(broker))
    , FDateFrom(dateFrom)
    , FDateTo(dateTo)
{
}

IDSPtr TPayrollProcessor_Employee::GetDS()
{
    TDBParams params;
    params.Set(QStringLiteral("DateFrom"), TVariant(FDateFrom));
    params.Set(QStringLiteral("DateTo"), TVariant(FDateTo));
    // Both hooks are virtual and run at query time, not in the constructor, so the derived class's
    // fields are already set when they are read.
    CandidateFilter(params);
    HeldBy(params);
    const IMemDataSetPtr rows = TPayrollList::Read(FBroker, QStringLiteral("Payroll.Processor.Employee.OPF"), params);
    // Puts the cursor on the first row, so the caller can read from the start.
    rows->First();
    return rows;
}

IDSPtr TPayrollProcessor_Employee::GetResignedEmployeeDS(TDateTime resignDate)
{
    TDBParams params;
    params.Set(QStringLiteral("DateFrom"), TVariant(FDateFrom));
    params.Set(QStringLiteral("DateTo"), TVariant(FDateTo));
    params.Set(QStringLiteral("ResignFrom"), TVariant(resignDate));
    // CandidateFilter is not called here, so a frequency does not narrow this query; ResignFrom is
    // set instead.
    HeldBy(params);
    const IMemDataSetPtr rows = TPayrollList::Read(FBroker, QStringLiteral("Payroll.Processor.Employee.OPF"), params);
    rows->First();
    return rows;
}

// --- Month end ------------------------------------------------------------------------

IPayrollProcessor_EmployeePtr TPayrollProcessor_Employee_MonthEnd::New(
    const IDataSnapBrokerPtr& broker, int payYear, int payMonth, TDateTime dateFrom, TDateTime dateTo)
{
    return std::make_shared<TPayrollProcessor_Employee_MonthEnd>(broker, payYear, payMonth, dateFrom, dateTo);
}

TPayrollProcessor_Employee_MonthEnd::TPayrollProcessor_Employee_MonthEnd(
    IDataSnapBrokerPtr broker, int payYear, int payMonth, TDateTime dateFrom, TDateTime dateTo)
    : TPayrollProcessor_Employee(std::move(broker), dateFrom, dateTo)
    , FPayYear(payYear)
    , FPayMonth(payMonth)
{
}

// A month-end run is identified by its year and month, where the other two kinds pass a key.
void TPayrollProcessor_Employee_MonthEnd::HeldBy(TDBParams& params) const
{
    params.Set(QStringLiteral("PayYear"), TVariant(FPayYear));
    params.Set(QStringLiteral("PayMonth"), TVariant(FPayMonth));
}

// --- Ad hoc ------------------------------------------------------------------------------

IPayrollProcessor_EmployeePtr TPayrollProcessor_Employee_AdHoc::New(const IDataSnapBrokerPtr& broker, int64_t prKey, TDateTime dateFrom, TDateTime dateTo)
{
    return std::make_shared<TPayrollProcessor_Employee_AdHoc>(broker, prKey, dateFrom, dateTo);
}

TPayrollProcessor_Employee_AdHoc::TPayrollProcessor_Employee_AdHoc(IDataSnapBrokerPtr broker, int64_t prKey, TDateTime dateFrom, TDateTime dateTo)
    : TPayrollProcessor_Employee(std::move(broker), dateFrom, dateTo)
    , FPRKey(prKey)
{
}

void TPayrollProcessor_Employee_AdHoc::HeldBy(TDBParams& params) const { params.Set(QStringLiteral("PRKey"), TVariant(FPRKey)); }

// --- Frequency -------------------------------------------------------------------------------

IPayrollProcessor_EmployeePtr TPayrollProcessor_Employee_Freq::New(
    const IDataSnapBrokerPtr& broker, const QString& frequency, int64_t prKey, TDateTime dateFrom, TDateTime dateTo)
{
    // The broker and frequency are copied into the new object, so it does not depend on the
    // caller's variables afterwards.
    return std::make_shared<TPayrollProcessor_Employee_Freq>(broker, frequency, prKey, dateFrom, dateTo);
}

TPayrollProcessor_Employee_Freq::TPayrollProcessor_Employee_Freq(
    IDataSnapBrokerPtr broker, QString frequency, int64_t prKey, TDateTime dateFrom, TDateTime dateTo)
    : TPayrollProcessor_Employee(std::move(broker), dateFrom, dateTo)
    , FFrequency(std::move(frequency))
    , FPRKey(prKey)
{
}

// Applies to both queries, as the base class calls it from each.
void TPayrollProcessor_Employee_Freq::HeldBy(TDBParams& params) const { params.Set(QStringLiteral("PRKey"), TVariant(FPRKey)); }

// Applies to GetDS alone. The parameter name must differ from those set by the base class and
// HeldBy, since all of them share one parameter set.
void TPayrollProcessor_Employee_Freq::CandidateFilter(TDBParams& params) const { params.Set(QStringLiteral("Frequency"), TVariant(FFrequency)); }
