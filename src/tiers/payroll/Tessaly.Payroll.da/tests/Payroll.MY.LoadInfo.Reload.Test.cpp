// One employee of a finished run loaded again by name through the payroll
// data-item package, as the program registers it: a mid-month run of March
// 2024 and the month-end run after it, on a seeded company.

#include <gtest/gtest.h>

#include "DB.MemDataSet.h"
#include "DataAccess.Catalog.h"
#include "Host.Names.h"
#include "DB.TempTable.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Frequency.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.MY.Attribute.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.MY.DirectRun.h"
#include "Payroll.Seed.h"
#include "Payroll.Trans.DA.PaySheet.h"

namespace {


int64_t ReloadRun(const IDBConnectionPtr& db, int dayFrom, int dayTo, bool monthEnd)
{
    TDirectRun run;
    run.DayFrom = dayFrom;
    run.DayTo = dayTo;
    run.MonthEnd = monthEnd;
    return DirectRunPay(db, run);
}

Currency ToDateOf(const IPayrollItemPtr& item)
{
    return IntfCast<IPI_ToDateContrib>(item)->GetToDateContrib()->GetValue();
}

class ReloadOfOneEmployee : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        S = new TPayrollSeed();
        S->StatutoryAllowanceTypes();
        TPayrollSeed::TEmployee e1;
        e1.Code = QStringLiteral("E001");
        S->Employee(e1);
        S->FixedAllowance(e1.Code, QStringLiteral("MEAL"), Currency::FromUnits(200), 1 | 2 | 4 | 8 | 16 | 128);
        S->FixedDeduction(e1.Code, QStringLiteral("CLUB"), Currency::FromUnits(15), 0);
        TPayrollSeed::TEmployee e2;
        e2.Code = QStringLiteral("E002");
        e2.MaritalStatus = QStringLiteral("M");
        e2.TaxCategory = QStringLiteral("C2.KA2");
        S->Employee(e2);
        First = ReloadRun(S->Db, 1, 15, false);
        MonthEnd = ReloadRun(S->Db, 16, 31, true);
    }
    static void TearDownTestSuite()
    {
        delete S;
        S = nullptr;
    }

    static IMY_PayrollPtr Reload(int64_t run, const QString& employee)
    {
        const IMY_PayrollPtr payroll = NewPayrollProcessorFactory_MY(2024)->NewPayroll(nullptr, TMY_PayrollFrequencyItem::New());
        payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo>(TDBBroker::New(S->Db), run, employee));
        return payroll;
    }
    static Currency Stored(int64_t run, const char* employee, const char* type)
    {
        return S->Value(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) FROM PT_TRANS WHERE PRKey = ? AND Employee = ? AND PIType = ?"),
                    { run, QString::fromLatin1(employee), QString::fromLatin1(type) })
            .AsCurrency();
    }

    static TPayrollSeed* S;
    static inline int64_t First = 0, MonthEnd = 0;
};
TPayrollSeed* ReloadOfOneEmployee::S = nullptr;

// The month-end run's header, the master row and fixed items, the run's
// snapshot and, as to-date figures, what the mid-month run paid him.
TEST_F(ReloadOfOneEmployee, MonthEndRunTakesTheEarlierRunAsToDate)
{
    const IMY_PayrollPtr payroll = Reload(MonthEnd, QStringLiteral("E001"));
    const auto item = IntfCast<IMY_PayrollFrequencyItem>(payroll->GetFrequency());
    EXPECT_EQ(item->GetPayrollYear(), 2024);
    EXPECT_EQ(item->GetPayrollMonth(), 3);
    EXPECT_TRUE(item->GetIsMonthEnd());
    EXPECT_EQ(item->GetCalcDateFrom(), TDateTime::EncodeDate(2024, 3, 16));

    const auto a = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    EXPECT_EQ(a->GetEmployee(), "E001");
    EXPECT_EQ(a->GetTaxCategory(), "C1");
    ASSERT_EQ(a->GetFixedAllowance()->Count(), 1);
    EXPECT_EQ(IntfCast<IPayrollItem>(a->GetFixedAllowance()->Get(0))->GetValue(), Currency::FromUnits(200));
    ASSERT_EQ(a->GetFixedDeduction()->Count(), 1);
    EXPECT_EQ(IntfCast<IPayrollItem>(a->GetFixedDeduction()->Get(0))->GetValue(), Currency::FromUnits(15));

    const auto p = IntfCast<IMY_Payroll_2009>(payroll);
    ASSERT_NE(Stored(First, "E001", "EE"), Currency());
    EXPECT_EQ(ToDateOf(p->GetEPF_Employee()), Stored(First, "E001", "EE") * -1);
    EXPECT_EQ(ToDateOf(p->GetSOCSO_Employee()), Stored(First, "E001", "SE") * -1);
    EXPECT_EQ(ToDateOf(a->GetWages()), Stored(First, "E001", "WA"));
}

// The month's first run has nothing to date; an employee of no run keeps
// the master row and no to-date figures.
TEST_F(ReloadOfOneEmployee, FirstRunHasNothingToDate)
{
    const auto p = IntfCast<IMY_Payroll_2009>(Reload(First, QStringLiteral("E001")));
    EXPECT_EQ(ToDateOf(p->GetEPF_Employee()), Currency());
    EXPECT_EQ(IntfCast<IMY_PayrollFrequencyItem>(p->GetFrequency())->GetCalcDateTo(), TDateTime::EncodeDate(2024, 3, 15));
}

// The children a run stored for one employee, read through the pay sheet's
// dataset of them, become his qualifying children.
TEST_F(ReloadOfOneEmployee, StoredChildrenOfOneEmployeeQualify)
{
    const int64_t stored = S->Count(QStringLiteral("SELECT COUNT(*) FROM PT_INFO_CHILD WHERE PRKey = ? AND Employee = 'E002'"), { MonthEnd });
    ASSERT_GT(stored, 0);
    const auto children = TDataAccess::Fill(S->Db, std::make_shared<TDI_PaySheet_PT_Info_Child>(), TDBParams().Set("PRKey", MonthEnd).Set("Code", "E002"));
    const IMY_PayrollPtr payroll = Reload(MonthEnd, QStringLiteral("E002"));
    const auto a = IntfCast<IMY_PayrollAttribute>(payroll->GetPayrollAttr());
    a->SetQualifyChildren({});
    payroll->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_PT_Info_Child>(children));
    EXPECT_EQ(int64_t(a->GetQualifyChildren().size()), stored);
    EXPECT_EQ(a->GetEmployee(), "E002");
}

// The package serves every name the program names for it, each a query.
TEST(PaySheetNames, ThePackageServesWhatTheProgramNames)
{
    for (const QString& name : PayrollPaySheetDataItemNames())
        EXPECT_TRUE(Supports<IDataQuery>(TDataAccessFactory::NewDataItem(name))) << name.toStdString();
    EXPECT_FALSE(TDataAccessFactory::NewDataItem(QStringLiteral("Payroll.LoadInfo.Nothing")));
}

} // namespace
