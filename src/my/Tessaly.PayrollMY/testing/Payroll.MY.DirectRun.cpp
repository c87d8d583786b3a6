/*
 * Turns a request into one pay run and reads back what the run stored. DirectRunItem builds the
 * frequency item for both DirectRunPay and DirectRunChain, so a recomputed payroll gets the same
 * dates and options as the run. DirectRunPay has to come first, because the key it returns is what
 * the other two functions find the run by. DirectRunChain needs the same request again, since the
 * pay year in it selects the processor factory.
 */
#include "Payroll.MY.DirectRun.h"

#include <algorithm>

#include <QtCore/QDate>

#include "DB.TempTable.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.Loader.SQL.h"
#include "SQL.Clauses.h"

namespace {

TDateTime DirectRunDay(const TDirectRun& r, int day)
{
    // Only the upper end is limited: day 31 becomes 29 in February 2024 and 30 in April, while a
    // day within the month passes unchanged.
    return TDateTime::EncodeDate(r.Year, r.Month, std::min(day, QDate(r.Year, r.Month, 1).daysInMonth()));
}

} // namespace

IMY_PayrollFrequencyItemPtr DirectRunItem(const TDirectRun& r)
{
    const auto item = TMY_PayrollFrequencyItem::New();
    // Matches the sequence DirectRunPay gives the processor; change the two together.
    item->SetSeq(1);
    item->SetPayrollYear(r.Year);
    item->SetPayrollMonth(r.Month);
    item->SetCutOffDay(31);
    item->SetDayFrom(r.DayFrom);
    // The day number stays as requested and only the dates below are limited: for April, 31 is
    // kept here while the calculation ends on the 30th.
    item->SetDayTo(r.DayTo);
    item->SetIsMonthEnd(r.MonthEnd);
    // An optional holding zero counts as set, so a request can ask for 0 and does not fall back to
    // 100 or 50.
    item->GetUTDContrib()->SetValue(r.UTD ? *r.UTD : Currency::FromUnits(r.MonthEnd ? 100 : 50));
    item->SetEPFOption(1);
    item->SetCalcDateFrom(DirectRunDay(r, r.DayFrom));
    item->SetCalcDateTo(DirectRunDay(r, r.DayTo));
    item->SetProcessDate(DirectRunDay(r, r.DayTo));
    item->SetAllowances(r.Allowances);
    item->SetDeductions(r.Deductions);
    return item;
}

int64_t DirectRunPay(const IDBConnectionPtr& db, TDirectRun r, QStringList* notLoaded)
{
    const IPayrollFrequencyPtr frequency = TPayrollFrequency::New(r.Frequency);
    frequency->Add(DirectRunItem(r));
    // The request was passed by value, so a key drawn here reaches the caller only through the
    // return value.
    if (!r.PRKey)
        r.PRKey = db->NextValue(QStringLiteral("PT_PROCESS"));
    // Declared before the processor, so it is destroyed after the processor pointer is released.
    TTempTable temp;
    const IPayrollProcessorPtr p = NewPayrollProcessorFactory_MY(r.Year)->New(frequency, r.Broker ? r.Broker : TDBBroker::New(db), temp);
    p->SetFrequencySeq(1);
    p->SetPayrollYear(r.Year);
    p->SetPayrollMonth(r.Month);
    p->SetPRKey(r.PRKey);
    p->SetEmployees(r.Employees);
    p->SetDescription1(r.Description);
    p->Execute();
    // Read after Execute, since the list is a result of the run; without a list to fill, the cast
    // is skipped as well.
    if (notLoaded)
        *notLoaded = IntfCast<IMY_PayRun_Report>(p)->GetEmployeesNotLoaded();
    return r.PRKey;
}

QStringList DirectRunLines(const IDBConnectionPtr& db, int64_t prKey)
{
    QStringList rows;
    // Amount closes the sort order so that lines with the same employee, type and code still come
    // out in a repeatable order.
    for (IDSPtr ds = db->Open(QStringLiteral("SELECT Employee, PIType, PICode, Amount FROM PT_TRANS WHERE PRKey = ? ORDER BY Employee, PIType, PICode, Amount"),
             { prKey });
         !ds->Eof(); ds->Next())
        rows << QStringLiteral("%1 %2 %3 %4").arg(ds->Field(0)->AsString(), ds->Field(1)->AsString(), ds->Field(2)->AsString(), ds->Field(3)->AsCurrency().ToString());
    return rows;
}

IMY_PayrollPtr DirectRunChain(const IDBConnectionPtr& db, const TDirectRun& r, int64_t prKey, const QString& employee)
{
    const IDBBrokerPtr broker = TDBBroker::New(db);
    const IMY_PayrollPtr payroll = NewPayrollProcessorFactory_MY(r.Year)->NewPayroll(nullptr, DirectRunItem(r));
    const TLoaderArgs one { TVariant(employee) };
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(
        broker->Open(TPayroll_Loader_SQL_FactoryCatalog::Get(QStringLiteral("Payroll.Loader.SQL.MY.SingleEmp.Employee"))->New(one))));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_FixedAllowance>(broker->Open(
        std::make_shared<TSQLTextClause>(QStringLiteral("SELECT * FROM HR_EMP_AL")))));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Child>(
        broker->Open(TPayroll_Loader_SQL_FactoryCatalog::Get(QStringLiteral("Payroll.Loader.SQL.MY.SingleEmp.Child"))->New(one))));
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadItem>(broker, prKey, employee));
    // The calculators go last because they work on what the visitors before them have loaded.
    payroll->Accept(NewPayrollProcessorFactory_MY(r.Year)->NewPayrollCalculators());
    return payroll;
}
