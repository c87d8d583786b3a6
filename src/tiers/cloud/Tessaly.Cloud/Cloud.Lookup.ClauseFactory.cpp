/*
 * Builds the SQL of a leave type pick list together with its bound values, and runs it for all
 * rows or just the first code. Open and FirstCode both go through New, and the broker versions
 * first fetch a read connection. Code must stay the first column of either statement, because
 * FirstCode reads field 0.
 */
#include "Cloud.Lookup.ClauseFactory.h"

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "ResourceString.h"

TClauseFactory_ActionCode::TClauseFactory_ActionCode(TParamValue leaveType, TParamValue employee, TParamValue transDate)
    : FLeaveType(std::move(leaveType))
    , FEmployee(std::move(employee))
    , FTransDate(std::move(transDate))
{
}

TClauseFactory_ActionCode::TStatement TClauseFactory_ActionCode::New() const
{
    // An unset function is tested first, since calling an empty std::function throws.
    const QString action = FLeaveType ? FLeaveType().AsString() : QString();
    const bool paid = action == FindResString("rc_Action_LV");
    const bool unpaid = action == FindResString("rc_Action_UL");
    if (!paid && !unpaid)
        return { QStringLiteral("SELECT Code FROM LV_TYPE WHERE AutoKey IS NULL"), {} };
    const QString employee = FEmployee ? FEmployee().AsString() : QString();
    // Without a date, the month and year are 0 and the cut-off is null. For 10 February 2024 they
    // are 2, 2024 and 29 February 2024.
    const TDateTime day = FTransDate ? FTransDate().AsDateTime().DateOnly() : TDateTime();
    const int month = day.IsNull() ? 0 : day.Month();
    const int year = day.IsNull() ? 0 : day.Year();
    const TDateTime last = day.IsNull() ? TDateTime() : TDateTime::EndOfMonth(year, month).DateOnly();
    // The month number is ours, never typed: it goes into the text.
    const QString taken = QStringLiteral("SUM(CASE WHEN E.LeaveDate <= ? THEN E.LeaveDay END)");
    // With month 3, 2 days brought forward, 10 entitled and 1 taken, MonthBalance is 12/12*3-1 = 2
    // and YearBalance is 12-1 = 11. %1 stands here three times, and each copy brings its own
    // question mark.
    QString sql = QStringLiteral("SELECT C.Code, C.Description, C.IsDefault, D.BFDays, D.Days, %1 AS Taken, "
                                 "(D.BFDays+D.Days)/12*%2-%1 AS MonthBalance, (D.BFDays+D.Days)-%1 AS YearBalance "
                                 "FROM HR_EMP A LEFT OUTER JOIN LV_GROUP_DTL B ON A.LeaveGroup = B.Code "
                                 "LEFT OUTER JOIN LV_TYPE C ON B.LeaveType = C.Code "
                                 "LEFT OUTER JOIN LV_ENTITLE D ON D.Code = ? AND D.EntitleYear = ? AND C.Code = D.LeaveType "
                                 "LEFT OUTER JOIN LV_APP E ON E.Code = ? AND C.Code = E.LeaveType "
                                 "WHERE A.Code = ? AND C.IsUnpaid = ? AND C.IsActive = 1%3 "
                                 "GROUP BY C.Code, C.Description, C.IsDefault, D.BFDays, D.Days")
                      .arg(taken)
                      .arg(month)
                      .arg(paid ? QStringLiteral(" AND C.IsEntitle = 1") : QString());
    // Values bind by position: three cut-off dates for the sums, employee and year for LV_ENTITLE,
    // employee for LV_APP, then employee and unpaid flag for the WHERE. Moving a part of the
    // statement means moving its value here too.
    return { sql,
        { TVariant(last), TVariant(last), TVariant(last), TVariant(employee), TVariant(year), TVariant(employee), TVariant(employee),
            TVariant(unpaid ? 1 : 0) } };
}

IDSPtr TClauseFactory_ActionCode::Open(const IDBConnectionPtr& connection) const
{
    const TStatement s = New();
    return connection->Open(s.Sql, s.Params);
}

QString TClauseFactory_ActionCode::FirstCode(const IDBConnectionPtr& connection) const
{
    const IDSPtr rows = Open(connection);
    rows->First();
    return rows->Eof() ? QString() : rows->Field(0)->AsString();
}

IDSPtr TClauseFactory_ActionCode::Open(const IDataSnapBroker& broker) const
{
    return Open(DataSnapReadConnection(broker));
}

QString TClauseFactory_ActionCode::FirstCode(const IDataSnapBroker& broker) const
{
    return FirstCode(DataSnapReadConnection(broker));
}
