// Advance pay of the 2009 rules and after: a pending advance payment is
// paid by an advance run and deducted again by the month-end run of the
// same month. The data tier keeps advance pay out of the years before 2009,
// keeps the deductions it makes out of the user's hands, and once the month
// end holds them, out of the advance run's pay sheet as well. A change to a
// deduction is refused when it is sent: the step and the save that sends it
// must raise the data tier's refusal.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2009.h"

namespace {

TTestCompany& kAdvanceCompany [[maybe_unused]] = AddTestCompany();

class TPendingAdvanceScenario : public TTestCase_PaySheet_2009 {
protected:
    // An employee of the scenario with no contribution setting of its own.
    QString NewAdvanceEmployee(const char* wages = nullptr)
    {
        return NewEmployee2009([&](IBO_HR_EMP& e) {
            if (wages)
                e.SetWages(Dec(wages));
        });
    }
    // A pending advance payment of the employee on a binding of its post
    // date; saved when `save`.
    struct TAdvance {
        IBOBindingPtr Binding;
        IBO_AdvancePaidPtr Row;
    };
    // Saves the advance when accepted, else expects the save refused for
    // the year of its post date.
    static void SaveOrRefuse(const TAdvance& a, bool accepted, int year)
    {
        if (accepted)
            a.Binding->Save();
        else
            EXPECT_TRUE(Raises<Exception>([&] { a.Binding->Save(); }, QStringLiteral("Advance pay not implemented for year %1").arg(year)));
    }
    static TAdvance NewAdvance(const QString& employee, TDateTime postDate, const char* amount, bool save = true)
    {
        TAdvance a;
        a.Binding = NewMultiBinding(QStringLiteral("Payroll.Trans.AdvancePaid.Pending.OPF"));
        a.Binding->Params().Set(QStringLiteral("DateFrom"), TVariant(postDate));
        a.Binding->Params().Set(QStringLiteral("DateTo"), TVariant(postDate));
        a.Row = IntfCast<IBO_AdvancePaid>(a.Binding->Append());
        a.Row->SetPostDate(postDate);
        a.Row->SetEmployee(employee);
        a.Row->SetDescription(QStringLiteral("Advance"));
        a.Row->SetAmount(Cur(amount));
        if (save)
            a.Binding->Save();
        return a;
    }
    // The pending advance deductions of May 2009, loaded.
    static std::pair<IBOBindingPtr, IBOPtr> AdvanceDeductionsOfMay()
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.AdvanceDeduct.Pending.OPF"));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(Day(2009, 5, 1)));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(Day(2009, 5, 31)));
        return { binding, binding->Load() };
    }
};

// A pending advance payment of the post date and amount, new or changed
// (none: the saved row's kept): saved, or refused for its year.
struct TAdvanceCase {
    const char* Name;
    TCaseDay PostDate;
    const char* Amount;
    bool Accepted;
};

// Which post dates and amounts a new pending advance payment takes.
class TTestCase_Pending_Advance_Pay01 : public TPendingAdvanceScenario {
public:
    void Run(const TAdvanceCase& row) { Save(row); }

protected:
    void Save(const TAdvanceCase& c)
    {
        const TDateTime postDate = Day(c.PostDate);
        SaveOrRefuse(NewAdvance(NewAdvanceEmployee(), postDate, c.Amount, false), c.Accepted, postDate.Year());
    }
};

const TAdvanceCase kAdvanceSaveCases[] = {
    { "Test_Save_1", { 2009, 5, 8 }, "1000", true },
    // An advance of nothing, or a negative one, is an amount like any other.
    { "Test_Save_2", { 2009, 5, 8 }, "0", true },
    { "Test_Save_3", { 2009, 5, 8 }, "-1000", true },
    { "Test_Save_4", { 2008, 5, 8 }, "1000", false },
    { "Test_Save_5", { 2010, 5, 8 }, "2000", true },
    { "Test_Save_6", { 2005, 5, 8 }, "1000", false },
};

const bool kAdvanceSaveCasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_Pending_Advance_Pay01>("TTestCase_Pending_Advance_Pay01", kAdvanceSaveCases);

// Which changes a saved pending advance payment takes.
class TTestCase_Pending_Advance_Pay02 : public TPendingAdvanceScenario {
public:
    void Run(const TAdvanceCase& row) { Change(row); }

protected:
    // Saves 1,000.00 of 2009-05-08, changes the same row and saves again.
    void Change(const TAdvanceCase& c)
    {
        TAdvance a = NewAdvance(NewAdvanceEmployee(), Day(2009, 5, 8), "1000");
        if (c.PostDate.Year)
            a.Row->SetPostDate(Day(c.PostDate));
        if (c.Amount)
            a.Row->SetAmount(Cur(c.Amount));
        SaveOrRefuse(a, c.Accepted, c.PostDate.Year);
    }
};

const TAdvanceCase kAdvanceChangeCases[] = {
    { "Test_Save_1", {}, "2000", true },
    { "Test_Save_2", { 2008, 5, 8 }, "0", false },
    { "Test_Save_3", {}, "500", true },
    { "Test_Save_4", {}, "0", true },
    { "Test_Save_5", {}, "-700", true },
    { "Test_Save_6", { 2010, 5, 8 }, nullptr, true },
};

const bool kAdvanceChangeCasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_Pending_Advance_Pay02>("TTestCase_Pending_Advance_Pay02", kAdvanceChangeCases);

// The deductions the data tier makes for advance payments are its own: no
// change of their fields, no delete, no row added by hand.
class TTestCase_Pending_Advance_Pay03 : public TPendingAdvanceScenario {};

TEST_F(TTestCase_Pending_Advance_Pay03, Test_Case_1)
{
    NewAdvance(NewAdvanceEmployee(), Day(2009, 5, 8), "1000");
    const auto [binding, deductions] = AdvanceDeductionsOfMay();
    ASSERT_GE(RowsOf(deductions)->RecordCount(), 1);
    EXPECT_TRUE(Raises<Exception>(
        [&] {
            IntfCast<IBO_AdvanceDeduct>(deductions)->SetAmount(Cur("500"));
            binding->Save();
        },
        QStringLiteral("Amount is read-only")));
}

TEST_F(TTestCase_Pending_Advance_Pay03, Test_Case_2)
{
    NewAdvance(NewAdvanceEmployee(), Day(2009, 5, 8), "1000");
    const auto [binding, deductions] = AdvanceDeductionsOfMay();
    ASSERT_GE(RowsOf(deductions)->RecordCount(), 1);
    EXPECT_TRUE(Raises<Exception>(
        [&] {
            RowsOf(deductions)->Delete();
            binding->Save();
        },
        QStringLiteral("Delete is not allowed")));
}

// Also in a month without any advance payment.
TEST_F(TTestCase_Pending_Advance_Pay03, Test_Case_3)
{
    const QString employee = NewAdvanceEmployee();
    const auto [binding, deductions] = AdvanceDeductionsOfMay();
    EXPECT_TRUE(Raises<Exception>(
        [&] {
            auto row = IntfCast<IBO_AdvanceDeduct>(binding->Append());
            row->SetPostDate(Day(2009, 5, 8));
            row->SetEmployee(employee);
            row->SetAmount(Cur("1000"));
            binding->Save();
        },
        QStringLiteral("Insert is not allowed")));
}

// The advance run of 2009-04-03 pays the advance; the month-end run of April
// deducts what the advance pay sheets hold when it runs.
class TTestCase_Pending_Advance_Pay04 : public TPendingAdvanceScenario {
protected:
    // The advance run calculates advance payments and director fees only.
    static void AdvanceRun(IBO_PayrollProcessor& r)
    {
        r.SetFreqUTDContrib(Currency::FromUnits(100));
        r.SetFreqCalcAdvancePaid(true);
        r.SetFreqCalcDirector(true);
    }
    void SetUp() override
    {
        TPendingAdvanceScenario::SetUp();
        FEmployee = NewAdvanceEmployee("5000");
    }
    void EnterAdvance(const char* amount) { NewAdvance(FEmployee, Day(2009, 4, 3), amount); }
    int64_t RunAdvance() { return ProcessPayroll(Day(2009, 4, 1), Day(2009, 4, 3), { FEmployee }, AdvanceRun); }
    int64_t RunMonthEnd() { return ProcessMonthEnd(Day(2009, 4, 30), { FEmployee }); }
    // Both runs of April made over an advance of the amount; the month-end
    // pay sheet.
    TSheet2009 BothRuns(const char* amount)
    {
        EnterAdvance(amount);
        FAdvanceKey = RunAdvance();
        FMonthEndKey = RunMonthEnd();
        return Sheet2009(FMonthEndKey, FEmployee);
    }
    // The month end as stored: still the one deduction of the advance.
    ::testing::AssertionResult MonthEndKeepsItsDeduction(const char* amount)
    {
        const TSheet2009 s = Sheet2009(FMonthEndKey, FEmployee);
        const int rows = RowsOf(s.Sheet->Find(QStringLiteral("D_AdvanceDeduct")))->RecordCount();
        if (rows != 1)
            return ::testing::AssertionFailure() << rows << " rows of advance deductions";
        return AmountNear("amount", "AdvanceDeduct", Cur(amount), s.Sheet->GetAdvanceDeduct());
    }

    QString FEmployee;
    int64_t FAdvanceKey = 0, FMonthEndKey = 0;
};

TEST_F(TTestCase_Pending_Advance_Pay04, Test_Case_1)
{
    EnterAdvance("1000");
    const int64_t a = RunAdvance();
    EXPECT_PRED_FORMAT2(AmountNear, Cur("1000"), Sheet2009(a, FEmployee).Sheet->GetAdvancePaid());
    const int64_t m = RunMonthEnd();
    EXPECT_PRED_FORMAT2(AmountNear, Cur("1000"), Sheet2009(m, FEmployee).Sheet->GetAdvanceDeduct());
}

// A change of the advance pay sheet before the month end is what the month
// end deducts.
TEST_F(TTestCase_Pending_Advance_Pay04, Test_Case_2)
{
    EnterAdvance("800");
    const TSheet2009 advance = Sheet2009(RunAdvance(), FEmployee);
    advance.Sheet->SetAdvancePaid(Cur("1500"));
    advance.Binding->Save();
    EXPECT_PRED_FORMAT2(AmountNear, Cur("1500"), Sheet2009(RunMonthEnd(), FEmployee).Sheet->GetAdvanceDeduct());
}

TEST_F(TTestCase_Pending_Advance_Pay04, Test_Case_3)
{
    BothRuns("800");
    const TSheet2009 advance = Sheet2009(FAdvanceKey, FEmployee);
    EXPECT_TRUE(Raises<Exception>([&] {
        advance.Sheet->SetAdvancePaid(Cur("2000"));
        advance.Binding->Save();
    }));
    EXPECT_TRUE(MonthEndKeepsItsDeduction("800"));
}

TEST_F(TTestCase_Pending_Advance_Pay04, Test_Case_4)
{
    const TSheet2009 monthEnd = BothRuns("1234.56");
    EXPECT_TRUE(Raises<Exception>([&] { monthEnd.Sheet->SetAdvanceDeduct(Cur("234.56")); }));
    EXPECT_PRED_FORMAT2(AmountNear, Cur("1234.56"), monthEnd.Sheet->GetAdvanceDeduct());
}

TEST_F(TTestCase_Pending_Advance_Pay04, Test_Case_5)
{
    const TSheet2009 monthEnd = BothRuns("1234.56");
    const IBOPtr rows = monthEnd.Sheet->Find(QStringLiteral("D_AdvanceDeduct"));
    EXPECT_TRUE(Raises<Exception>(
        [&] {
            RowsOf(rows)->Append();
            IntfCast<IBO_PayrollItem>(rows)->SetAmount(Cur("234.56"));
            RowsOf(rows)->Post();
            monthEnd.Binding->Save();
        }));
    EXPECT_TRUE(MonthEndKeepsItsDeduction("1234.56"));
}

TEST_F(TTestCase_Pending_Advance_Pay04, Test_Case_6)
{
    const TSheet2009 monthEnd = BothRuns("1234.56");
    const IBOPtr rows = monthEnd.Sheet->Find(QStringLiteral("D_AdvanceDeduct"));
    ASSERT_GE(RowsOf(rows)->RecordCount(), 1);
    RowsOf(rows)->First();
    EXPECT_TRUE(Raises<Exception>(
        [&] {
            RowsOf(rows)->Delete();
            monthEnd.Binding->Save();
        },
        QStringLiteral("Delete is not allowed")));
    EXPECT_TRUE(MonthEndKeepsItsDeduction("1234.56"));
}

} // namespace
