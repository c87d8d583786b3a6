// EPF at the upper age limit in pay month June 2013 (cut-off day 15), in a
// final run alone, after a frequency run and after an ad hoc bonus run; a
// pay sheet saved with no additional PCB; the leave days of an unpaid leave;
// and an advance of 2014 deducted in the final run of its own month.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2013.h"

namespace {

TTestCompany& kAge2013Company [[maybe_unused]] = AddTestCompany();

// A saved pay sheet takes an additional PCB of no value and saves again.
class TTestCase_PaySheet_P66 : public TTestCase_PaySheet_2013 {};

TEST_F(TTestCase_PaySheet_P66, Test_PCB_Additional_Null)
{
    SetWages(FCode, "10000");
    const TSheet2013 s = Sheet2013(ProcessMonthEnd(Day(2013, 11, 30), { FCode }));
    s.Open.Sheet->SetValues(QStringLiteral("PA"), TValueNull::New());
    EXPECT_NO_THROW(s.Open.Binding->Save());
}

// EPF normal, additional, employee total, employer; the two rate texts.
struct TAgeEPF {
    const char *Normal, *Additional, *Employee, *Employer, *EERate, *ERRate;
};

// Wages of 10,000.00 at the age the class's date of birth gives in June
// 2013: 74 still pays 5.5 % with the employer at 6 %, 75 and older nothing.
class TTestCase_Feature_2600 : public TTestCase_PaySheet_2013 {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet_2013::SetUp();
        SetWages(FCode, "10000");
        ChangeEmployee(FCode, [this](IBO_HR_EMP& e) { e.SetDOB(DateOfBirth()); });
    }
    virtual TDateTime DateOfBirth() const = 0;
    // The figures of every run of the age, or nothing when they differ by run.
    virtual const TAgeEPF* Same() const { return nullptr; }

    static void Append_PendingBonus(TDateTime date, const QString& employee, Currency amount)
    {
        AddPending("Bonus", Day(1900, 1, 1), Day(2100, 12, 31), date, employee,
            [amount](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetAmount(amount); });
    }
    void CheckResult(int64_t prKey, const TAgeEPF& expected)
    {
        const TAgeEPF& e = Same() ? *Same() : expected;
        const TSheet2013 s = Sheet2013(prKey);
        ASSERT_TRUE(Matches(s, { kEPFNormal2013, kEPFAdditional2013, kEPF2013, kEPFEmployer2013 },
            Row2013({ e.Normal, e.Additional, e.Employee, e.Employer })));
        ASSERT_EQ(s.InfoText("EE_EPFRate"), QLatin1String(e.EERate));
        ASSERT_EQ(s.InfoText("ER_EPFRate"), QLatin1String(e.ERRate));
    }
    int64_t FinalRun() { return ProcessMonthEndPeriod(2013, 6, Day(2013, 5, 16), Day(2013, 6, 15), Day(2013, 6, 15), 15, { FCode }); }

    void RunFinal() { CheckResult(FinalRun(), kWages); }
    void RunFreqFinal()
    {
        const QString frequency = NewFrequency2013({ { 1, 16, 31, "50" } });
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) { e.SetFrequency(frequency); });
        CheckResult(ProcessFrequencyPeriod(2013, 6, Day(2013, 5, 16), Day(2013, 5, 31), Day(2013, 5, 31), 15, frequency, 1, Cur("50"), { FCode }),
            kHalf);
        if (!HasFatalFailure())
            CheckResult(FinalRun(), kHalf);
    }
    void RunAdHocFinal()
    {
        Append_PendingBonus(Day(2013, 5, 31), FCode, Cur("10000"));
        CheckResult(ProcessPayrollPeriod(2013, 6, Day(2013, 5, 31), Day(2013, 5, 31), Day(2013, 5, 31), 15, { FCode }, [](IBO_PayrollProcessor& r) {
            r.SetFreqCalcEPF(true);
            r.SetFreqCalcSOCSO(true);
            r.SetFreqCalcPCB(true);
            r.SetFreqCalcBonus(true);
        }),
            kBonus);
        if (!HasFatalFailure())
            CheckResult(FinalRun(), kWages);
    }

    static constexpr TAgeEPF kWages { "550", "0", "550", "600", "5.5%", "6%" };
    static constexpr TAgeEPF kHalf { "275", "0", "275", "300", "5.5%", "6%" };
    static constexpr TAgeEPF kBonus { "0", "550", "550", "600", "5.5%", "6%" };
    static constexpr TAgeEPF kNoEPF { "0", "0", "0", "0", "0%", "0%" };
};

// 74 in June 2013, 75 later in the year.
class TTestCase_Employee_Age75 : public TTestCase_Feature_2600 {
protected:
    TDateTime DateOfBirth() const override { return Day(1938, 11, 9); }
};

TEST_F(TTestCase_Employee_Age75, Test_Final) { RunFinal(); }
TEST_F(TTestCase_Employee_Age75, Test_Freq_Final) { RunFreqFinal(); }
TEST_F(TTestCase_Employee_Age75, Test_AdHoc_Final) { RunAdHocFinal(); }

// 75 in June 2013.
class TTestCase_Employee_Age76 : public TTestCase_Feature_2600 {
protected:
    TDateTime DateOfBirth() const override { return Day(1937, 11, 9); }
    const TAgeEPF* Same() const override { return &kNoEPF; }
};

TEST_F(TTestCase_Employee_Age76, Test_Final) { RunFinal(); }
TEST_F(TTestCase_Employee_Age76, Test_Freq_Final) { RunFreqFinal(); }
TEST_F(TTestCase_Employee_Age76, Test_AdHoc_Final) { RunAdHocFinal(); }

// 79 in June 2013.
class TTestCase_Employee_Age80 : public TTestCase_Feature_2600 {
protected:
    TDateTime DateOfBirth() const override { return Day(1933, 11, 9); }
    const TAgeEPF* Same() const override { return &kNoEPF; }
};

TEST_F(TTestCase_Employee_Age80, Test_Final) { RunFinal(); }
TEST_F(TTestCase_Employee_Age80, Test_Freq_Final) { RunFreqFinal(); }
TEST_F(TTestCase_Employee_Age80, Test_AdHoc_Final) { RunAdHocFinal(); }

// Eight leave days of a pending unpaid leave read back as "8".
class TTestCase_Pending_UL : public TTestCase_OPF {};

TEST_F(TTestCase_Pending_UL, Test_Bug_2644)
{
    auto employees = NewBinding(QStringLiteral("HR.Employee.OPF"));
    auto employee = IntfCast<IBO_HR_EMP>(employees->Append());
    const QString code = TUniqueID_Provider::New(30);
    employee->SetCode(code);
    employees->Save();

    auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.UnpaidLeave.Pending.OPF"));
    binding->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(2014, 1, 1)));
    binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(2014, 1, 31)));
    auto leave = IntfCast<IBO_UnpaidLeave>(binding->Append());
    leave->SetEmployee(code);
    leave->SetLeaveDay(TBcd(8));
    EXPECT_EQ(leave->GetLeaveDay().ToString(true), QStringLiteral("8"));
}

// The same on an unpaid leave added to a processed pay sheet.
class TTestCase_PaySheet_UL : public TTestCase_PaySheet_2013 {};

TEST_F(TTestCase_PaySheet_UL, Test_Bug_2644)
{
    SetWages(FCode, "5000");
    const TSheet2013 s = Sheet2013(ProcessMonthEndPeriod(2014, 1, Day(2014, 1, 1), Day(2014, 1, 31), Day(2014, 1, 31), 31, { FCode }));
    const IBOPtr rows = s.Open.Detail("D_UnpaidLeave");
    RowsOf(rows)->Append();
    auto leave = IntfCast<IBO_UnpaidLeave>(rows);
    leave->SetLeaveDay(TBcd(8));
    EXPECT_EQ(leave->GetLeaveDay().ToString(true), QStringLiteral("8"));
    RowsOf(rows)->Cancel();
}

// An advance paid in an ad hoc run of January 2014 is deducted by the final
// run of the same month, its advance deduction's post date left as made.
class TTestCase_PaySheet_P67 : public TTestCase_PaySheet_2013 {};

TEST_F(TTestCase_PaySheet_P67, Test_Feature_2669)
{
    SetWages(FCode, "5000");
    auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.AdvancePaid.Pending.OPF"));
    binding->Params().Set(QStringLiteral("DateFrom"), TVariant(Day(2014, 1, 1)));
    binding->Params().Set(QStringLiteral("DateTo"), TVariant(Day(2014, 1, 31)));
    auto advance = IntfCast<IBO_AdvancePaid>(binding->Append());
    advance->SetPostDate(Day(2014, 1, 1));
    advance->SetEmployee(FCode);
    advance->SetAmount(Cur("500"));
    binding->Save();
    AddScenarioEmployee(FCode);

    const TSheetColumns2013 columns { kAdvancePaid2013, kAdvanceDeduct2013 };
    const int64_t adHoc = ProcessPayrollPeriod(2014, 1, Day(2014, 1, 1), Day(2014, 1, 31), Day(2014, 1, 1), 31, { FCode },
        [](IBO_PayrollProcessor& r) { r.SetFreqCalcAdvancePaid(true); });
    ASSERT_TRUE(Matches(Sheet2013(adHoc), columns, Row2013({ "500", "0" })));
    const int64_t monthEnd = ProcessMonthEndPeriod(2014, 1, Day(2014, 1, 1), Day(2014, 1, 31), Day(2014, 1, 31), 31, { FCode });
    ASSERT_TRUE(Matches(Sheet2013(monthEnd), columns, Row2013({ "0", "500" })));
}

} // namespace
