/*
 * Recomputes one employee's payroll for a run and, where that run does not close the month, for
 * the month-end run as well. Execute drives both passes through Recalculate, which lets a posting
 * visitor go through a new payroll object and then runs the statements it gathered. MonthEndRun
 * supplies the second key with one query on PT_PROCESS and PT_INFO.
 */
#include "Payroll.MY.Recalculate.h"

#include "DB.Connection.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.Frequency.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Factory.h"
#include "SQL.Clauses.h"
#include "Values.h"

TMY_Payroll_Recalculate_Single_Emp::TMY_Payroll_Recalculate_Single_Emp(IDBBrokerPtr aBroker, int aYear, int64_t aPRKey, QString aEmployee)
    : FBroker(std::move(aBroker))
    , FEmployee(std::move(aEmployee))
    , FPRKey(aPRKey)
    , FYear(aYear)
{
}

bool TMY_Payroll_Recalculate_Single_Emp::Recalculate(int64_t aPRKey) const
{
    const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(FYear, nullptr, nullptr);
    const IVisitor_PayrollPtr posting = NewPayrollProcessorFactory_MY(FYear)->NewPayroll_Recalculate(FBroker, FEmployee, aPRKey);
    // The visit has to come first: the posting is asked for its statements only after it has been
    // through the payroll.
    payroll->Accept(posting);
    FBroker->Execute(IntfCast<IPayroll_Posting>(posting)->GetSQLs());
    return payroll->GetFrequency()->GetIsMonthEnd();
}

int64_t TMY_Payroll_Recalculate_Single_Emp::MonthEndRun() const
{
    // Year and month are folded into one number so that a single equality compares both: 2024 and
    // month 3 give 202403 on either side.
    auto period = TSQLSelectClause::New();
    period->AddField(QStringLiteral("PayYear * 100 + PayMonth")).AddFrom(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS")));
    period->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("PRKey"), TValueInt64::New(FPRKey)));
    auto s = TSQLSelectClause::New();
    s->AddField(QStringLiteral("A.PRKey")).AddField(QStringLiteral("A.IsMonthEnd"));
    s->AddFrom(std::make_shared<TSQLInnerJoinClause>(std::make_shared<TSQLTableClause>(QStringLiteral("PT_PROCESS A")),
        std::make_shared<TSQLTableClause>(QStringLiteral("PT_INFO B")),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PRKey"), QStringLiteral("B.PRKey"))));
    s->SetWhere(std::make_shared<TSQLAndBooleanExpr>(std::initializer_list<ISQLClausePtr> {
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.PayYear * 100 + A.PayMonth"), period),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("A.IsMonthEnd"), TValueInteger::New(1)),
        std::make_shared<TSQLEqualsPredicate>(QStringLiteral("B.Employee"), TValueString::New(FEmployee)) }));
    // If several month-end runs qualify, the one with the lowest PRKey is taken.
    s->AddOrderBy(QStringLiteral("A.PRKey"));
    const IDSPtr ds = FBroker->Open(s);
    return ds->Eof() ? 0 : ds->FieldByName(QStringLiteral("PRKey"))->AsInt64();
}

void TMY_Payroll_Recalculate_Single_Emp::Execute()
{
    const IDBTransactionPtr transaction = FBroker->GetConnection()->StartTransaction();
    // A zero key from MonthEndRun reads as false, so the second pass is skipped.
    if (!Recalculate(FPRKey))
        if (const int64_t monthEnd = MonthEndRun())
            Recalculate(monthEnd);
    transaction->Commit();
}
