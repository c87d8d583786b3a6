/*
 * Holds a pay-run request to the employees in the session's employee view. Named employees are
 * checked against the view, and an empty list is filled from it.
 */
#include "Payroll.PayRun.UserEmployees.h"

#include <QtCore/QSet>

#include "DataSnap.Delta.h"
#include "Payroll.ResStr.PayRun.h"

void TDSPRule_PayrollProcessor_UserEmployees::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options)
{
    TDSPRule_Write::DoBeforeInsert(broker, delta, applied, options);
    const TDataSnapSession* session = delta.Session();
    const QString view = session ? session->EmployeeView() : QString();
    if (view.isEmpty())
        return;
    TPayRunRequest& r = Request();
    QStringList named;
    for (const QString& code : r.Employees)
        if (!code.trimmed().isEmpty())
            named << code.trimmed();
    // Blank entries do not count as names, so a list of empty lines is treated as naming nobody.
    if (!named.isEmpty()) {
        QSet<QString> mine;
        for (const IDSPtr ds = broker->Open(QStringLiteral("SELECT Code FROM %1").arg(CheckSQLIdentifier(view))); !ds->Eof(); ds->Next())
            mine.insert(ds->Field(0)->AsString().trimmed());
        // The set was read without the IsActive test, so an inactive employee of the view passes
        // when named.
        for (const QString& code : named)
            if (!mine.contains(code))
                RaiseResString(rc_PayRunEmployeeNotYours, { code });
        // The request keeps its list as sent, blanks included.
        return;
    }
    QStringList active;
    for (const IDSPtr ds = broker->Open(QStringLiteral("SELECT Code FROM %1 WHERE IsActive = 1 ORDER BY Code").arg(CheckSQLIdentifier(view))); !ds->Eof();
         ds->Next())
        active << ds->Field(0)->AsString().trimmed();
    if (active.isEmpty())
        RaiseResString(rc_PayRunNoEmployeeOfYours, {});
    r.Employees = active;
}
