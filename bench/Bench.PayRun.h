#pragma once
// The benchmarks' pay run: the whole of a month of the company's monthly
// frequency, as the month's one month-end run, straight through the year's
// processor (no server module in between).

#include <QtCore/QDate>

#include "DB.TempTable.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"

// Runs the month and answers the run's key.
inline int64_t BenchRunMonth(const IDBConnectionPtr& db, int year, int month)
{
    const int last = QDate(year, month, 1).daysInMonth();
    const auto item = TMY_PayrollFrequencyItem::New();
    item->SetSeq(1);
    item->SetPayrollYear(year);
    item->SetPayrollMonth(month);
    item->SetCutOffDay(31);
    item->SetDayFrom(1);
    item->SetDayTo(last);
    item->SetIsMonthEnd(true);
    item->GetUTDContrib()->SetValue(Currency::FromUnits(100));
    item->SetEPFOption(1);
    item->SetCalcDateFrom(TDateTime::EncodeDate(year, month, 1));
    item->SetCalcDateTo(TDateTime::EncodeDate(year, month, last));
    item->SetProcessDate(TDateTime::EncodeDate(year, month, last));
    const IPayrollFrequencyPtr frequency = TPayrollFrequency::New(QStringLiteral("MONTHLY"));
    frequency->Add(item);
    TTempTable temp;
    const int64_t key = db->NextValue(QStringLiteral("PT_PROCESS"));
    const IPayrollProcessorPtr p = NewPayrollProcessorFactory_MY(year)->New(frequency, TDBBroker::New(db), temp);
    p->SetFrequencySeq(1);
    p->SetPayrollYear(year);
    p->SetPayrollMonth(month);
    p->SetPRKey(key);
    p->SetDescription1(QDate(year, month, 1).toString(QStringLiteral("MMMM")));
    p->Execute();
    return key;
}
