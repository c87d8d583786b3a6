/*
 * Reads what payroll paid one employee for one claim code and returns it as a list of year, month
 * and amount. The requested periods become columns of a single grouped statement, and the one row
 * it gives is turned back into entries by the same index, so building and reading must walk the
 * periods in the same order.
 */
#include "Claim.Chart.Data.h"

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Errors.h"
#include "SQL.Clauses.h"
#include "Values.h"

TLoader_ChartData::TLoader_ChartData(const IDataSnapBroker& broker)
    : FConn(DataSnapReadConnection(broker))
{
}

std::vector<TChartData> TLoader_ChartData::Execute(const QString& employee, const QString& code, const std::vector<int>& periods) const
{
    TESSALY_ASSERT(!periods.empty(), "The claim chart asks for at least one period");
    auto select = TSQLSelectClause::New();
    select->AddField(QStringLiteral("B.Employee"));
    select->AddField(QStringLiteral("B.PICode"));
    // With 202402 at index 1, column m1 sums the amounts of pay year 2024, month 2, and adds 0 for
    // the other rows.
    for (size_t i = 0; i < periods.size(); ++i)
        select->AddField(QStringLiteral("SUM(CASE A.PayYear * 100 + A.PayMonth WHEN %1 THEN B.Amount ELSE 0 END)").arg(periods[i]),
            QStringLiteral("m%1").arg(i));
    select->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_TRANS B")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), TSQLOperand(QStringLiteral("B.PRKey")))));
    // The range runs from the first period to the last, which is why they must ascend; rows of a
    // period left out between them are read but add 0 to each column.
    auto where = std::make_shared<TSQLAndBooleanExpr>();
    where->Add(std::make_shared<TSQLGreaterThanOrEqualsPredicate>(QStringLiteral("A.PayYear * 100 + A.PayMonth"), TValueInteger::New(periods.front())));
    where->Add(std::make_shared<TSQLLessThanOrEqualsPredicate>(QStringLiteral("A.PayYear * 100 + A.PayMonth"), TValueInteger::New(periods.back())));
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PIType"), TValueString::New(QStringLiteral("CL"))));
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), TValueString::New(employee)));
    where->Add(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.PICode"), TValueString::New(code)));
    select->SetWhere(where);
    select->AddGroupBy(QStringLiteral("B.Employee"));
    select->AddGroupBy(QStringLiteral("B.PICode"));
    const IDSPtr ds = FConn->Open(select);
    std::vector<TChartData> out;
    for (size_t i = 0; i < periods.size(); ++i) {
        Currency amount;
        // A grouped statement gives no row when nothing was paid, and each period then gets a zero
        // amount.
        if (!ds->Eof()) {
            const IDSFieldPtr f = ds->FieldByName(QStringLiteral("m%1").arg(i));
            amount = f->IsNull() ? Currency() : f->AsCurrency();
        }
        out.push_back(TChartData::Create(periods[i] / 100, periods[i] % 100, amount));
    }
    return out;
}
