#include "Payroll.Finalize.h"

#include "DB.RowLock.h"
#include "Errors.h"

void TPayrollFinalize::Execute(const IDBConnectionPtr& connection, int64_t prKey, const QStringList& employees, bool value)
{
    if (employees.isEmpty())
        return;
    const IDBTransactionPtr tx = connection->StartTransaction();
    std::vector<TVariant> keys;
    for (const QString& e : employees)
        keys.emplace_back(e);
    TDBRowLock::Take(connection, QStringLiteral("HR_EMP"), QStringLiteral("Code"), keys);
    // The row's version moves on, so a pay sheet read before is refused when
    // it is saved instead of being written over a finalized one.
    const QString sql = value
        ? QStringLiteral("UPDATE PT_INFO SET StateSet = BIN_OR(COALESCE(StateSet, 0), ?), RowVer = COALESCE(RowVer, 0) + 1 WHERE PRKey = ? AND Employee = ?")
        : QStringLiteral("UPDATE PT_INFO SET StateSet = BIN_AND(COALESCE(StateSet, 0), BIN_NOT(?)), RowVer = COALESCE(RowVer, 0) + 1 WHERE PRKey = ? AND Employee = ?");
    for (const QString& e : employees)
        if (connection->Execute(sql, { TVariant(FinalizedBit), TVariant(prKey), TVariant(e) }) == 0)
            throw EUserError(QStringLiteral("Employee %1 is not in payroll %2; no employee was finalized").arg(e).arg(prKey));
    tx->Commit();
}

void TPayrollFinalize::Execute(const IDataSnapBroker& broker, int64_t prKey, const QStringList& employees, bool value)
{
    Execute(broker.GetConnection(), prKey, employees, value);
}
