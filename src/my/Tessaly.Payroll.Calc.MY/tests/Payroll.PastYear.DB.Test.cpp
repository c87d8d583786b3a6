// The deduction on a bonus or director's fee of an earlier pay year: the
// employee's payroll of that year as of its December (its opening balances
// and earlier runs of that year only), priced by that year's plug-in, and the
// visitor of a run that posts one PCB item per arrear keyed by the payment.

#include <gtest/gtest.h>

#include "Payroll.Core.MY.h"
#include "Payroll.DBBroker.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.Payroll.h"
#include "Payroll.Loader.SQL.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.Frequency.h"
#include "Payroll.MY.LoadInfo.h"
#include "Payroll.Seed.h"

namespace {

constexpr int ArrearAttr = 1 | 64; // EPF and the additional tax base

// One employee with opening balances of 2010 and a larger one of 2011 that
// a 2010 computation must not see, and two bonuses of 2010 paid in a run of
// 2011: one in the additional tax base (with its tax and EPF), one not.
struct TPastYearCompany {
    TPayrollSeed s;
    IDSFactoryPtr Factory;

    TPastYearCompany()
    {
        TPayrollSeed::TEmployee e;
        e.Code = QStringLiteral("E001");
        e.JoinDate = TDateTime::EncodeDate(2005, 1, 3);
        e.Wages = Currency::FromUnits(4000);
        s.Employee(e);
        OpeningBalance(2010, "WP", Currency::FromUnits(44000));
        OpeningBalance(2010, "EW", Currency::FromUnits(4840));
        OpeningBalance(2010, "PC", Currency::FromUnits(1350));
        OpeningBalance(2011, "WP", Currency::FromUnits(900000));
        const TDateTime paid = TDateTime::EncodeDate(2011, 5, 31);
        s.Db->Execute(QStringLiteral("INSERT INTO PT_PROCESS (PRKey, ProcDate, PayMonth, PayYear, IsMonthEnd) VALUES (9001, ?, 5, 2011, 0)"), { paid });
        PaidBonus(601, Currency::FromUnits(2000), 1 | 64, Currency::FromUnits(150), Currency::FromUnits(220));
        PaidBonus(602, Currency::FromUnits(777), 1, Currency(), Currency::FromUnits(85));
        Factory = std::make_shared<TDSFactory_DBBroker>(TDBBroker::New(s.Db));
    }
    void PaidBonus(int64_t key, Currency amount, int attr, Currency pcb, Currency epf)
    {
        const TDateTime paid = TDateTime::EncodeDate(2011, 5, 31);
        s.Db->Execute(QStringLiteral("INSERT INTO PT_BO (TransKey, EntryDate, TransDate, PostDate, Employee, Project, Job, Task, Amount, "
                                     "PayYear, Arrear, ContribAttr) VALUES (?, ?, ?, ?, 'E001', '----', '----', '----', ?, 2010, 1, ?)"),
            { key, paid, paid, paid, amount, attr });
        const std::pair<const char*, Currency> rows[] = { { "BO", amount }, { "PB", -pcb }, { "EB", -epf } };
        for (const auto& [type, value] : rows)
            s.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS (AutoKey, PRKey, TransKey, PIType, Employee, Project, Job, Task, Amount, ContribAttr) "
                                         "VALUES (?, 9001, ?, ?, 'E001', '----', '----', '----', ?, ?)"),
                { s.Db->NextValue(QStringLiteral("PT_TRANS")), key, QString::fromLatin1(type), value, attr });
    }
    void OpeningBalance(int year, const char* type, Currency amount)
    {
        s.Db->Execute(QStringLiteral("INSERT INTO PT_TRANS_OB (AutoKey, PayYear, Employee, PIType, PICode, Amount) VALUES (?, ?, ?, ?, ?, ?)"),
            { s.Db->NextValue(QStringLiteral("PT_TRANS_OB")), year, QStringLiteral("E001"), QString::fromLatin1(type), QString(), amount });
    }
};

template <class TItem>
IPayrollItemPtr PastYearArrear(Currency amount, int payYear, int64_t key, bool arrear = true)
{
    auto item = std::make_shared<TItem>(amount);
    IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes())->SetContribAttr(ArrearAttr);
    item->SetPayYear(payYear);
    item->SetArrear(arrear);
    item->SetTransKey(key);
    return item;
}

IMY_PayrollFrequencyItemPtr PastYearRun(int year, int month)
{
    const auto item = TMY_PayrollFrequencyItem::New();
    item->SetPayrollYear(year);
    item->SetPayrollMonth(month);
    item->SetProcessDate(TDateTime::EncodeDate(year, month, 28));
    return item;
}

// The employee's payroll of a year with his master row loaded.
IMY_Payroll_2009Ptr PastYearPayrollOf(const TPastYearCompany& c, const IMY_PayrollFrequencyItemPtr& run)
{
    const IMY_Payroll_2009Ptr p = IntfCast<IMY_Payroll_2009>(TMY_Payroll_Factory::New(run->GetPayrollYear(), nullptr, run));
    p->Accept(std::make_shared<TVisitor_MY_Payroll_LoadInfo_Emp>(c.Factory->NewDS(
        TPayroll_Loader_SQL_FactoryCatalog::Get(QStringLiteral("Payroll.Loader.SQL.MY.SingleEmp.Employee"))->New({ TVariant(QStringLiteral("E001")) }))));
    return p;
}

// The December deduction of 2010 on the bonus, with the 2010 figures typed in.
Currency TypedInDecember2010(const TPastYearCompany& c, Currency bonus)
{
    const IMY_Payroll_2009Ptr p = PastYearPayrollOf(c, PastYearRun(2010, 12));
    p->GetYTD_Remuneration_Normal()->SetValue(Currency::FromUnits(44000));
    p->GetYTD_EPF_Normal()->SetValue(Currency::FromUnits(4840));
    p->GetYTD_PCB_Normal()->SetValue(Currency::FromUnits(1350));
    p->GetYTD_Remuneration_Additional()->SetValue(Currency::FromUnits(2000));
    p->GetYTD_PCB_Additional()->SetValue(Currency::FromUnits(150));
    p->GetYTD_EPF_Additional()->SetValue(Currency::FromUnits(220));
    auto item = std::make_shared<TPI_Bonus>(bonus);
    item->SetPayYear(2010);
    const auto a = IntfCast<IMY_PayrollItemAttributes>(item->GetAttributes());
    a->SetContribToEPF(true);
    a->SetContribToPCB_Additional(true);
    p->GetPayrollItems()->Add(item);
    const auto attribute = IntfCast<IMY_PayrollAttribute>(p->GetPayrollAttr());
    p->Accept(NewPayrollProcessorFactory_MY(2010)->NewPayrollCalculator_PCB(attribute->GetSTD2009(), attribute->GetTaxResident(), true, true));
    return p->GetPCB_Additional()->GetValue();
}

} // namespace

// The arrear is priced against the December of its own year: that year's
// figures from the database (the next year's left out), that year's plug-in.
TEST(PastYearPCB, ArrearIsPricedAgainstTheDecemberOfItsYear)
{
    TPastYearCompany c;
    const IPayrollItemPtr bonus = PastYearArrear<TPI_Bonus>(Currency::FromUnits(8000), 2010, 701);
    const IMY_Payroll_2009Ptr december = NewPayrollProcessorFactory_MY(2010)->NewPayroll_PCB_PastYear(c.Factory, QStringLiteral("E001"), 2010,
        2012, 3, TDateTime::EncodeDate(2012, 3, 28), { bonus });
    EXPECT_EQ(IntfCast<IMY_PayrollFrequencyItem>(december->GetFrequency())->GetPayrollYear(), 2010);
    EXPECT_EQ(IntfCast<IMY_PayrollFrequencyItem>(december->GetFrequency())->GetPayrollMonth(), 12);
    EXPECT_EQ(december->GetYTD_Remuneration_Normal()->GetValue(), Currency::FromUnits(44000));
    EXPECT_EQ(december->GetYTD_EPF_Normal()->GetValue(), Currency::FromUnits(4840));
    EXPECT_EQ(december->GetYTD_PCB_Normal()->GetValue(), Currency::FromUnits(1350));
    // Only the earlier arrear in the additional tax base counts.
    EXPECT_EQ(december->GetYTD_Remuneration_Additional()->GetValue(), Currency::FromUnits(2000));
    EXPECT_EQ(december->GetYTD_PCB_Additional()->GetValue(), Currency::FromUnits(150));
    EXPECT_EQ(december->GetYTD_EPF_Additional()->GetValue(), Currency::FromUnits(220));

    const Currency expected = TypedInDecember2010(c, Currency::FromUnits(8000));
    EXPECT_GT(expected, Currency());
    EXPECT_EQ(december->GetPCB_Additional()->GetValue(), expected);
    EXPECT_EQ(NewPayrollProcessorFactory_MY(2010)->CalcPCB_Bonus_Director(c.Factory, QStringLiteral("E001"), 2012, 3,
                  TDateTime::EncodeDate(2012, 3, 28), bonus),
        expected);
}

// A run posts one PCB item per arrear of an earlier year, keyed by the
// payment and priced by the payment's year; a payment of the run's own year
// or one not marked as arrear is left to the run's PCB; from 2016 arrears
// are the year's own and nothing is posted. Items of an earlier visit go.
TEST(PastYearPCB, RunPostsOneItemPerArrearOfAnEarlierYear)
{
    TPastYearCompany c;
    struct TCase {
        int runYear;
        int bonuses, directors;
    };
    for (const TCase& t : { TCase { 2012, 1, 1 }, TCase { 2016, 0, 0 } }) {
        SCOPED_TRACE(t.runYear);
        const IMY_Payroll_2009Ptr p = PastYearPayrollOf(c, PastYearRun(t.runYear, 3));
        const IPayrollItemPtr bonus2010 = PastYearArrear<TPI_Bonus>(Currency::FromUnits(8000), 2010, 701);
        const IPayrollItemPtr fee2009 = PastYearArrear<TPI_Director>(Currency::FromUnits(3000), 2009, 702);
        for (const IPayrollItemPtr& item : { bonus2010, fee2009, PastYearArrear<TPI_Bonus>(Currency::FromUnits(500), t.runYear, 703),
                 PastYearArrear<TPI_Bonus>(Currency::FromUnits(700), 2010, 704, false) })
            p->GetPayrollItems()->Add(item);
        p->GetPCB_Bonus()->Add(std::make_shared<TPI_PCB_Bonus>(Currency::FromUnits(1)));

        p->Accept(NewPayrollProcessorFactory_MY(t.runYear)->NewPayrollCalculator_PCB_PastYear(c.Factory));

        ASSERT_EQ(p->GetPCB_Bonus()->Count(), t.bonuses);
        ASSERT_EQ(p->GetPCB_Director()->Count(), t.directors);
        if (t.bonuses == 0)
            continue;
        const TDateTime processed = TDateTime::EncodeDate(t.runYear, 3, 28);
        const auto pb = p->GetPCB_Bonus()->GetItem(0);
        EXPECT_EQ(IntfCast<IPI_RefKey_Provider>(pb)->GetRefKey(), 701);
        EXPECT_EQ(pb->GetValue(), TypedInDecember2010(c, Currency::FromUnits(8000)));
        const auto pd = p->GetPCB_Director()->GetItem(0);
        EXPECT_EQ(IntfCast<IPI_RefKey_Provider>(pd)->GetRefKey(), 702);
        EXPECT_EQ(pd->GetValue(),
            NewPayrollProcessorFactory_MY(2009)->CalcPCB_Bonus_Director(c.Factory, QStringLiteral("E001"), t.runYear, 3, processed, fee2009));
    }
}

// An item that carries no remuneration information prices to 0 without
// reading anything.
TEST(PastYearPCB, ItemWithoutRemunerationInformationIsZero)
{
    const auto commission = std::make_shared<TPI_Commission>(Currency::FromUnits(900));
    EXPECT_EQ(NewPayrollProcessorFactory_MY(2011)->CalcPCB_Bonus_Director(nullptr, QStringLiteral("E001"), 2012, 3, TDateTime(), commission),
        Currency());
}
