#include "Payroll.Finalize.h"

#include "DataSnap.Connections.h"
#include "DB.RowLock.h"
#include "DataSnap.Access.h"
#include "DataSnap.FieldRules.h"
#include "Errors.h"
#include "Payroll.AccessRight.h"
#include "Payroll.ClosedMonth.h"
#include "Payroll.DSPRule.Locks.h"
#include "Payroll.ResStr.PayRun.h"
#include "Payroll.ResStr.Trans.h"

namespace {

// What the company holds decides: the user's rights and employees as they
// stand now, the run's row as stored.
void FinalizeJudge(const IDataSnapBroker& broker, const QStringList& employees)
{
    const TDataSnapSessionPtr session = broker.GetSession();
    if (session)
        session->Refresh(TDataSnapConnections::Of(broker));
    // A pay sheet is written with the right to open payroll; so is its mark.
    const QString right = QString::fromUtf16(ar_Open_Payroll);
    TDSPAccess::Rights({ right }, { right })
        .EmployeesByRules(QStringLiteral("the employees named are checked against his view below"))
        .CheckWrite(QStringLiteral("Payroll.Finalize"), session);
    if (const std::optional<QSet<QString>> within = DataSnapEmployeesOf(broker))
        for (const QString& e : employees)
            if (!within->contains(e.trimmed()))
                RaiseResString(rc_FinalizeOutsideRestriction);
}

void FinalizeJudgeRun(const IDBConnectionPtr& connection, int64_t prKey)
{
    TDateTime from, to;
    if (!TPayrollClosedMonth::RunDates(connection, prKey, from, to))
        TPayrollLocks::RefuseRunGone(prKey);
    if (!TDSPRule_AllowDate_Write::Accepts(connection, from) || !TDSPRule_AllowDate_Write::Accepts(connection, to))
        RaiseResString(rc_PayrollTransactionDateNotAcceptable_EditIsNotAllowed);
}

} // namespace

void TPayrollFinalize::Execute(const IDataSnapBroker& broker, int64_t prKey, const QStringList& employees, bool value)
{
    if (employees.isEmpty())
        return;
    FinalizeJudge(broker, employees);
    const IDBConnectionPtr connection = DataSnapWriteConnection(broker);
    const IDBTransactionPtr tx = connection->StartTransaction();
    // The pay month before the employees, as a pay run and a pay sheet's
    // save take them.
    if (const int64_t month = TDSPRule_LockPayMonth::MonthRowOf(connection, prKey))
        TDBRowLock::Take(connection, QStringLiteral("PT_HRDF"), QStringLiteral("AutoKey"), { TVariant(month) });
    std::vector<TVariant> keys;
    for (const QString& e : employees)
        keys.emplace_back(e);
    TDBRowLock::Take(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"), keys);
    FinalizeJudgeRun(connection, prKey);
    // The row's version moves on, so a pay sheet read before is refused when
    // it is saved instead of being written over a finalized one.
    const QString sql = value
        ? QStringLiteral("UPDATE PT_INFO SET StateSet = BIN_OR(COALESCE(StateSet, 0), ?), RowVer = COALESCE(RowVer, 0) + 1 WHERE PRKey = ? AND Employee = ?")
        : QStringLiteral("UPDATE PT_INFO SET StateSet = BIN_AND(COALESCE(StateSet, 0), BIN_NOT(?)), RowVer = COALESCE(RowVer, 0) + 1 WHERE PRKey = ? AND Employee = ?");
    for (const QString& e : employees)
        if (connection->Execute(sql, { TVariant(FinalizedBit), TVariant(prKey), TVariant(e) }) == 0)
            RaiseResString(rc_FinalizeEmployeeNotInRun, { e.trimmed() });
    tx->Commit();
}
