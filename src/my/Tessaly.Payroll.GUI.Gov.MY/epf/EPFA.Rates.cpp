/*
 * Finds one percentage for a month, starting from the year's default and replacing it when the
 * payroll tables hold exactly one distinct rate. The overload that takes a broker obtains a read
 * connection and passes it to the other, which does the work. The chosen rate stays text until the
 * end, where its percent sign is removed and the rest is parsed.
 */
#include "EPFA.Rates.h"

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Errors.h"
#include "Payroll.Intf.MY.EPF.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.TypedRate.h"
#include "SQL.Clauses.h"

namespace EPFA {
Currency MonthEPFRate(const IDBConnectionPtr& connection, int year, int month, bool employer)
{
    const TEPFRate defaults = NewPayrollProcessorFactory_MY(year)->NewEPFRateProvider()->GetEPFRate(year, month, false);
    QString rate = employer ? defaults.EmployerRate : defaults.EmployeeRate;
    // The last character is cut off unconditionally further down, so the default must end in a
    // percent sign.
    TESSALY_ASSERT(rate.endsWith(u'%'), "EPFA.Rates.cpp: the year's default EPF rate is not a percentage");
    if (connection) {
        // A statement of the builder, so that a user restricted to some
        // employees reads their rates only.
        const auto select = TSQLSelectClause::New();
        // Without DISTINCT, two employees on the same rate would return two rows and look like two
        // different rates.
        select->SetDistinct(true);
        select->AddField(employer ? QStringLiteral("B.ER_EPFRate") : QStringLiteral("B.EE_EPFRate"));
        select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
            std::make_shared<TSQLTableClause>(QStringLiteral("PT_INFO B")),
            std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey"))));
        const auto where = std::make_shared<TSQLAndBooleanExpr>();
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear"), TValueInteger::New(year)));
        where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayMonth"), TValueInteger::New(month)));
        select->SetWhere(where);
        const IDSPtr rows = connection->Open(select);
        QStringList found;
        // Two rows are enough to show that the rates differ, so reading stops there.
        for (; !rows->Eof() && found.size() < 2; rows->Next())
            found << rows->Field(0)->AsString().trimmed();
        // Rows 11% and 9% leave the default in place, as do no rows or a single value without a
        // percent sign.
        if (found.size() == 1 && found.first().endsWith(u'%'))
            rate = found.first();
    }
    Currency value;
    if (!TryReadTypedRate(QStringView(rate).chopped(1), value))
        throw EConvertError(QStringLiteral("%1 is not an EPF rate").arg(rate));
    return value;
}

Currency MonthEPFRate(const IDataSnapBrokerPtr& broker, int year, int month, bool employer)
{
    // A null broker becomes a null connection, which skips the query.
    return MonthEPFRate(broker ? DataSnapReadConnection(*broker) : nullptr, year, month, employer);
}
} // namespace EPFA
