// One employee of a finished run loaded again, on a seeded company run
// through the year plug-ins, the loader package and the payroll data-item
// package: February's month-end run, then March's mid-month run (1st to 15th)
// and month-end run (16th to 31st). E001 has fixed wages and a fixed
// allowance; E002, whose March wages are a keyed-in WA row, asks for
// both automatic reliefs (SOCSO and EIS).

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DB.TempTable.h"
#include "Payroll.Core.MY.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Logic.Reload.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.Seed.h"

namespace {

constexpr int RecalcBases = 1 | 2 | 4 | 8 | 16 | 128;

struct TRecalcRun {
    int Month;
    int DayFrom;
    int DayTo;
    bool MonthEnd;
};

// Runs one run of the year; its key.
int64_t RecalcRunPay(const IDBConnectionPtr& db, int year, const TRecalcRun& r)
{
    const auto item = TMY_PayrollFrequencyItem::New();
    item->SetSeq(1);
    item->SetPayrollYear(year);
    item->SetPayrollMonth(r.Month);
    item->SetCutOffDay(31);
    item->SetDayFrom(r.DayFrom);
    item->SetDayTo(r.DayTo);
    item->SetIsMonthEnd(r.MonthEnd);
    item->GetUTDContrib()->SetValue(Currency::FromUnits(r.MonthEnd ? 100 : 50));
    item->SetEPFOption(1);
    const int last = std::min(r.DayTo, QDate(year, r.Month, 1).daysInMonth());
    item->SetCalcDateFrom(TDateTime::EncodeDate(year, r.Month, r.DayFrom));
    item->SetCalcDateTo(TDateTime::EncodeDate(year, r.Month, last));
    item->SetProcessDate(TDateTime::EncodeDate(year, r.Month, last));
    const IPayrollFrequencyPtr frequency = TPayrollFrequency::New(QStringLiteral("MONTHLY"));
    frequency->Add(item);
    const int64_t key = db->NextValue(QStringLiteral("PT_PROCESS"));
    TTempTable temp;
    const IPayrollProcessorPtr p = NewPayrollProcessorFactory_MY(year)->New(frequency, TDBBroker::New(db), temp);
    p->SetFrequencySeq(1);
    p->SetPayrollYear(year);
    p->SetPayrollMonth(r.Month);
    p->SetPRKey(key);
    p->SetDescription1(QStringLiteral("Run"));
    p->Execute();
    return key;
}

// A company of the year whose E002 is paid aWages in March by a keyed-in WA
// row, with its three runs done.
struct TRecalcCompany {
    TPayrollSeed S;
    int Year;
    int64_t February = 0, Mid = 0, MonthEnd = 0;
    int64_t WagesRow = 0;

    TRecalcCompany(int year, Currency marchWages)
        : Year(year)
    {
        S.StatutoryAllowanceTypes();
        S.Contribution(QStringLiteral("AUTO"), 2 | 16);
        TPayrollSeed::TEmployee e1;
        e1.Code = QStringLiteral("E001");
        S.Employee(e1);
        S.FixedAllowance(e1.Code, QStringLiteral("MEAL"), Currency::FromUnits(200), RecalcBases);
        TPayrollSeed::TEmployee e2;
        e2.Code = QStringLiteral("E002");
        e2.Wages = Currency::FromUnits(5200);
        e2.Contrib = QStringLiteral("AUTO");
        e2.MaritalStatus = QStringLiteral("M");
        e2.TaxCategory = QStringLiteral("C2.KA2");
        S.Employee(e2);
        February = RecalcRunPay(S.Db, year, { 2, 1, 31, true });
        const TDateTime posted = TDateTime::EncodeDate(year, 3, 10);
        WagesRow = S.Db->NextValue(QStringLiteral("PT_WA"));
        S.Db->Execute(QStringLiteral("INSERT INTO PT_WA (TransKey, EntryDate, TransDate, PostDate, AutoPost, Employee, Project, Job, Task, Code, "
                                     "Description, WorkUnit, Rate, Amount, ContribAttr) VALUES (?, ?, ?, ?, 0, 'E002', '----', '----', '----', "
                                     "'----', 'Wages', 1, ?, ?, ?)"),
            { WagesRow, posted, posted, posted, marchWages, marchWages, RecalcBases });
        Mid = RecalcRunPay(S.Db, year, { 3, 1, 15, false });
        MonthEnd = RecalcRunPay(S.Db, year, { 3, 16, 31, true });
    }

};

// One employee loaded again from the month-end run by the single-employee
// loaders gives, through the year's chain, the figures the run stored; the
// rates come from the contribution set for the month, the year's earlier
// months and the month's earlier run are loaded, the run's own reliefs are
// not read back as pay items.
TEST(ReloadOfOneEmployee, GivesTheFiguresTheRunHad)
{
    TRecalcCompany c(2024, Currency::FromUnits(5200));
    const IDBBrokerPtr broker = TDBBroker::New(c.S.Db);
    const auto stored = [&](const char* employee, const char* type) {
        return c.S.Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ?"),
                    { c.MonthEnd, QString::fromLatin1(employee), QString::fromLatin1(type) })
            .AsCurrency();
    };
    for (const char* e : { "E001", "E002" }) {
        SCOPED_TRACE(e);
        const IMY_PayrollPtr payroll = TMY_Payroll_Factory::New(2024, nullptr, nullptr);
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_2012>(broker, QString::fromLatin1(e), c.MonthEnd));
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadItem_2016>(broker, QString::fromLatin1(e), c.MonthEnd));
        const auto p = IntfCast<IMY_Payroll_2009>(payroll);
        const auto a = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
        const auto rate = Supports<IValuePercent>(a->GetEmployeeEPFRate());
        ASSERT_TRUE(rate);
        EXPECT_EQ(rate->GetValue(), Currency::FromUnits(11));
        const Currency februaryEPF = c.S.Value(QStringLiteral("SELECT Amount FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = 'EW'"),
                                                  { c.February, QString::fromLatin1(e) })
                                         .AsCurrency();
        ASSERT_FALSE(februaryEPF.IsZero());
        EXPECT_EQ(p->GetYTD_EPF_Normal()->GetValue(), -februaryEPF);
        EXPECT_EQ(p->GetEPF_Employee()->GetToDateContrib()->GetValue(),
            -c.S.Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = 'EE'"),
                  { c.Mid, QString::fromLatin1(e) })
                 .AsCurrency());
        int reliefs = 0;
        for (int i = 0; i < payroll->GetPayrollItems()->Count(); ++i)
            reliefs += Supports<IPI_Tax_Deduction>(payroll->GetPayrollItems()->GetItem(i)) ? 1 : 0;
        EXPECT_EQ(reliefs, 0);

        payroll->Accept(NewPayrollProcessorFactory_MY(2024)->NewPayrollCalculators());
        EXPECT_EQ(stored(e, "EE"), -p->GetEPF_Employee()->GetValue());
        EXPECT_EQ(stored(e, "ER"), -p->GetEPF_Employer()->GetValue());
        EXPECT_EQ(stored(e, "SE"), -p->GetSOCSO_Employee()->GetValue());
        EXPECT_EQ(stored(e, "SR"), -p->GetSOCSO_Employer()->GetValue());
        EXPECT_EQ(stored(e, "IE"), -p->GetEIS_Employee()->GetValue());
        EXPECT_EQ(stored(e, "IR"), -p->GetEIS_Employer()->GetValue());
        EXPECT_EQ(stored(e, "GP"), payroll->GetGrossPay());
        if (QLatin1String(e) == u"E001") // E002's PCB takes his reliefs, which the chain does not add
            EXPECT_EQ(stored(e, "PC"), -p->GetPCB_Normal()->GetValue());
    }
}

} // namespace
