/*
 * Finds the employees a pay run can still take by building one SQL query over HR_EMP and opening
 * it on the connection. The base class writes the shared parts, the employment dates and the NOT
 * EXISTS test against existing runs, while HeldBy of each subclass says which runs count as
 * already holding an employee. These hooks return SQL text and also add their values to the same
 * parameter set, so they have to run before the query is opened.
 */
#include "Payroll.Processor.Employee.h"

namespace {
// The columns are qualified with A, so a query using them has to give HR_EMP that alias.
const QString kCandidateColumns = QStringLiteral("A.Code, A.Name, A.Branch, A.HRGroup, A.Department, A.Category, A.Project, A.Job, A.Task");
}

TPayrollProcessor_Employee::TPayrollProcessor_Employee(IDBConnectionPtr connection, TDateTime dateFrom, TDateTime dateTo)
    : FConnection(std::move(connection))
    , FDateFrom(dateFrom)
    , FDateTo(dateTo)
{
}

IDSPtr TPayrollProcessor_Employee::GetDS()
{
    TDBParams params;
    params.Set(QStringLiteral("DateFrom"), TVariant(FDateFrom));
    params.Set(QStringLiteral("DateTo"), TVariant(FDateTo));
    // An employee qualifies when the employment overlaps the period, a missing date counting as
    // open-ended. For 1 to 31 March, joining on 15 March or resigning on 1 March still qualifies;
    // joining on 1 April or resigning on 28 February does not.
    QString sql = QStringLiteral("SELECT ") + kCandidateColumns
        + QStringLiteral(" FROM HR_EMP A WHERE (A.JoinDate IS NULL OR A.JoinDate <= :DateFrom OR A.JoinDate BETWEEN :DateFrom AND :DateTo)"
                         " AND (A.ResignDate IS NULL OR A.ResignDate >= :DateFrom OR A.ResignDate BETWEEN :DateFrom AND :DateTo) AND A.IsActive = 1");
    if (const QString more = CandidateFilter(params); !more.isEmpty())
        sql += QStringLiteral(" AND ") + more;
    // Leaves out those who already have a PT_INFO row in a run that HeldBy matches.
    sql += QStringLiteral(" AND NOT EXISTS (SELECT B.PRKey FROM PT_PROCESS B INNER JOIN PT_INFO C ON B.PRKey = C.PRKey WHERE ") + HeldBy(params)
        + QStringLiteral(" AND C.Employee = A.Code) ORDER BY A.Code");
    return FConnection->Open(sql, params);
}

IDSPtr TPayrollProcessor_Employee::GetResignedEmployeeDS(TDateTime resignDate)
{
    TDBParams params;
    params.Set(QStringLiteral("ResignFrom"), TVariant(resignDate));
    // The range ends the day before the period, so it does not overlap the resignations GetDS
    // accepts: a period from 1 March 2024 gives 29 February 2024. A resignDate later than that
    // makes an empty range and no rows.
    params.Set(QStringLiteral("DayBefore"), TVariant(TDateTime::FromDays(FDateFrom.Days() - 1)));
    const QString sql = QStringLiteral("SELECT ") + kCandidateColumns
        + QStringLiteral(", A.ResignDate FROM HR_EMP A WHERE A.IsActive = 1 AND A.ResignDate BETWEEN :ResignFrom AND :DayBefore"
                         " AND NOT EXISTS (SELECT B.PRKey FROM PT_PROCESS B INNER JOIN PT_INFO C ON B.PRKey = C.PRKey WHERE ")
        + HeldBy(params) + QStringLiteral(" AND C.Employee = A.Code) ORDER BY A.Code");
    return FConnection->Open(sql, params);
}

// --- Month end ------------------------------------------------------------------------

IPayrollProcessor_EmployeePtr TPayrollProcessor_Employee_MonthEnd::New(
    const IDBConnectionPtr& connection, int payYear, int payMonth, TDateTime dateFrom, TDateTime dateTo)
{
    return std::make_shared<TPayrollProcessor_Employee_MonthEnd>(connection, payYear, payMonth, dateFrom, dateTo);
}

TPayrollProcessor_Employee_MonthEnd::TPayrollProcessor_Employee_MonthEnd(
    IDBConnectionPtr connection, int payYear, int payMonth, TDateTime dateFrom, TDateTime dateTo)
    : TPayrollProcessor_Employee(std::move(connection), dateFrom, dateTo)
    , FPayYear(payYear)
    , FPayMonth(payMonth)
{
}

// Matches by year and month instead of by run key, so an employee in any month-end run of that
// month is not offered for another one.
QString TPayrollProcessor_Employee_MonthEnd::HeldBy(TDBParams& params) const
{
    params.Set(QStringLiteral("PayYear"), TVariant(FPayYear));
    params.Set(QStringLiteral("PayMonth"), TVariant(FPayMonth));
    return QStringLiteral("B.PayYear = :PayYear AND B.PayMonth = :PayMonth AND B.IsMonthEnd = 1");
}

// --- Ad hoc ------------------------------------------------------------------------------

IPayrollProcessor_EmployeePtr TPayrollProcessor_Employee_AdHoc::New(const IDBConnectionPtr& connection, int64_t prKey, TDateTime dateFrom, TDateTime dateTo)
{
    return std::make_shared<TPayrollProcessor_Employee_AdHoc>(connection, prKey, dateFrom, dateTo);
}

TPayrollProcessor_Employee_AdHoc::TPayrollProcessor_Employee_AdHoc(IDBConnectionPtr connection, int64_t prKey, TDateTime dateFrom, TDateTime dateTo)
    : TPayrollProcessor_Employee(std::move(connection), dateFrom, dateTo)
    , FPRKey(prKey)
{
}

// Only the run itself counts: an employee held by another run of the same period is still offered.
QString TPayrollProcessor_Employee_AdHoc::HeldBy(TDBParams& params) const
{
    params.Set(QStringLiteral("PRKey"), TVariant(FPRKey));
    return QStringLiteral("B.PRKey = :PRKey");
}

// --- Frequency -------------------------------------------------------------------------------

IPayrollProcessor_EmployeePtr TPayrollProcessor_Employee_Freq::New(
    const IDBConnectionPtr& connection, const QString& frequency, int64_t prKey, TDateTime dateFrom, TDateTime dateTo)
{
    return std::make_shared<TPayrollProcessor_Employee_Freq>(connection, frequency, prKey, dateFrom, dateTo);
}

TPayrollProcessor_Employee_Freq::TPayrollProcessor_Employee_Freq(
    IDBConnectionPtr connection, QString frequency, int64_t prKey, TDateTime dateFrom, TDateTime dateTo)
    : TPayrollProcessor_Employee(std::move(connection), dateFrom, dateTo)
    , FFrequency(std::move(frequency))
    , FPRKey(prKey)
{
}

QString TPayrollProcessor_Employee_Freq::HeldBy(TDBParams& params) const
{
    params.Set(QStringLiteral("PRKey"), TVariant(FPRKey));
    return QStringLiteral("B.PRKey = :PRKey");
}

// GetDS joins this to its own conditions with AND, so the text carries no leading AND. The value
// is bound here, along with the text that names it.
QString TPayrollProcessor_Employee_Freq::CandidateFilter(TDBParams& params) const
{
    params.Set(QStringLiteral("Frequency"), TVariant(FFrequency));
    return QStringLiteral("A.Frequency = :Frequency");
}
