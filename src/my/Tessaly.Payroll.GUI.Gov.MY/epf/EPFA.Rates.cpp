#include "EPFA.Rates.h"

#include "Errors.h"
#include "Payroll.Intf.MY.EPF.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.TypedRate.h"

namespace EPFA {
Currency MonthEPFRate(const IDBConnectionPtr& connection, int year, int month, bool employer)
{
    const TEPFRate defaults = NewPayrollProcessorFactory_MY(year)->NewEPFRateProvider()->GetEPFRate(year, month, false);
    QString rate = employer ? defaults.EmployerRate : defaults.EmployeeRate;
    TESSALY_ASSERT(rate.endsWith(u'%'), "EPFA.Rates.cpp: the year's default EPF rate is not a percentage");
    if (connection) {
        const QString column = employer ? QStringLiteral("ER_EPFRate") : QStringLiteral("EE_EPFRate");
        const IDSPtr rows = connection->Open(
            QStringLiteral("SELECT DISTINCT B.%1 FROM PT_PROCESS A INNER JOIN PT_INFO B ON A.PRKey = B.PRKey WHERE A.PayYear = ? AND A.PayMonth = ?")
                .arg(column),
            { year, month });
        QStringList found;
        for (; !rows->Eof() && found.size() < 2; rows->Next())
            found << rows->Field(0)->AsString().trimmed();
        if (found.size() == 1 && found.first().endsWith(u'%'))
            rate = found.first();
    }
    Currency value;
    if (!TryReadTypedRate(QStringView(rate).chopped(1), value))
        throw EConvertError(QStringLiteral("%1 is not an EPF rate").arg(rate));
    return value;
}
} // namespace EPFA
