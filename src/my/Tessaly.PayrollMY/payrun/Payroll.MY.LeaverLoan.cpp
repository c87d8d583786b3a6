/*
 * Sums debits less credits for each resigned employee in one grouped query over active loans, then
 * keeps the chosen ones who still owe. The broker overload only supplies the connection.
 */
#include "Payroll.MY.LeaverLoan.h"

#include <QtCore/QSet>

#include "DB.Connection.h"
#include "DataSnap.Connections.h"

std::vector<TLeaverLoan> LeaversWithLoanBalance(const IDBConnectionPtr& connection, const QStringList& employees, TDateTime from, TDateTime to)
{
    std::vector<TLeaverLoan> out;
    if (!connection || employees.isEmpty())
        return out;
    // The choice is applied in memory, so the SQL and its two parameters stay the same for any
    // number of employees.
    const QSet<QString> chosen(employees.begin(), employees.end());
    const IDSPtr rows = connection->Open(QStringLiteral("SELECT E.Code, SUM(B.DR - B.CR) FROM HR_EMP E INNER JOIN HR_LO A ON A.Code = E.Code "
                                                       "INNER JOIN HR_LO_TRANS B ON B.ParentKey = A.AutoKey WHERE A.IsActive = 1 "
                                                       "AND E.ResignDate BETWEEN ? AND ? GROUP BY E.Code ORDER BY E.Code"),
        { TVariant(from.DateOnly()), TVariant(to.DateOnly()) });
    for (; !rows->Eof(); rows->Next()) {
        const Currency balance = rows->Field(1)->IsNull() ? Currency() : rows->Field(1)->AsCurrency();
        // Loans of one employee are netted: 500 owed on one and 200 overpaid on another give 300.
        // A total of zero or less is left out.
        if (balance > Currency() && chosen.contains(rows->Field(0)->AsString()))
            out.push_back({ rows->Field(0)->AsString(), balance });
    }
    return out;
}

std::vector<TLeaverLoan> LeaversWithLoanBalance(const IDataSnapBroker& broker, const QStringList& employees, TDateTime from, TDateTime to)
{
    return LeaversWithLoanBalance(DataSnapReadConnection(broker), employees, from, to);
}
