// Regressions of 2022 pay runs: the flat-rate methods on an employee
// without wages, exempt award allowances paid over two half-month runs, a
// processed pay sheet recalculated after its wages are edited, SOCSO and EIS
// as automatic tax deductions, and the description a pending deduction or
// allowance takes from the employee's fixed line of its code.

#include "Payroll.Trans.OPF.TestCase_2021.h"

namespace {

TTestCompany& kBug2022Company [[maybe_unused]] = AddTestCompany();

// The month-end run of an employee without wages or pending items under a
// flat-rate method completes.
class TTestCase_Bug_5593 : public TTestCase_PaySheet_2021 {
protected:
    void Check(TSTD2009 method)
    {
        ChangeContribution2021(FContribution, [method](IBO_PR_Contribution& c) { c.SetSTD2009(method); });
        ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetJoinDate(Day(2022, 1, 1)); });
        ASSERT_NO_THROW(MonthEnd2021(2022, 1, { FCode }));
    }
};

TEST_F(TTestCase_Bug_5593, Test_KnowledgeWorker)
{
    Check(std_KnowledgeWorker_IRDA);
}

TEST_F(TTestCase_Bug_5593, Test_ReturnExpertProgram)
{
    Check(std_ReturnExpertProgram);
}

// Award allowances (exempt up to 2,000.00 a year) of 10.00 and 20.00 in a
// first half-month run of one employee, and 20.00 in a second half-month
// run of both: both employees end the month with the same deduction,
// although one received 30.00 and the other 20.00.
class TTestCase_Bug_5626 : public TTestCase_PaySheet_2021 {};

TEST_F(TTestCase_Bug_5626, TestCase1)
{
    const QString first = QStringLiteral("Bug_5626_Emp1"), second = QStringLiteral("Bug_5626_Emp2");
    for (const QString& code : { first, second })
        NewEmployee2021(code, [](IBO_HR_EMP& e) {
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetWages(Dec("5000"));
        });
    const auto award = [](TDateTime postDate, const QString& employee, const char* amount) {
        return TPending2021 { postDate, Cur(amount), [employee](const IBOPtr& row) {
                                 IntfCast<IBO_PayrollItem>(row)->SetEmployee(employee);
                                 IntfCast<IBO_Allowance>(row)->SetTaxCode(QStringLiteral("TA.7000"));
                             } };
    };
    AddPending2021("Allowance", Day(2022, 1, 1), Day(2022, 1, 31), first,
        { award(Day(2022, 1, 2), first, "10.00"), award(Day(2022, 1, 18), second, "20.00"), award(Day(2022, 1, 18), first, "20.00") });
    const auto allowances = [](IBO_PayrollProcessor& p) {
        p.SetFreqUTDContrib(Currency());
        p.SetFreqCalcAllowance(true);
    };
    ProcessPayrollPeriod(2022, 1, Day(2022, 1, 1), Day(2022, 1, 15), Day(2022, 1, 2), 31, { first }, allowances);
    ProcessPayrollPeriod(2022, 1, Day(2022, 1, 16), Day(2022, 1, 31), Day(2022, 1, 2), 31, { first, second }, allowances);
    const int64_t key = MonthEnd2021(2022, 1, { first, second });
    for (const QString& code : { first, second }) {
        SCOPED_TRACE(code.toStdString());
        ASSERT_NO_FATAL_FAILURE(CheckResult(key, code, "103.35", "0.00", "103.35"));
    }
}

// Wages typed into a processed pay sheet of the 2022 layout are paid once
// the sheet is saved: gross pay, gross deduction and net pay follow, on the
// same sheet object.
class TTestCase_Bug_5661 : public TTestCase_PaySheet_2021 {};

TEST_F(TTestCase_Bug_5661, TestCase1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetMaritalStatus(QStringLiteral("S")); });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2022.OPF", MonthEnd2021(2022, 1, { FCode }), FCode);
    const auto totals = [&s](const char* grossPay, const char* grossDeduct, const char* netPay) {
        ASSERT_EQ(s.Sheet->GetGrossPay(), Cur(grossPay));
        ASSERT_EQ(s.Sheet->GetGrossDeduct(), Cur(grossDeduct));
        ASSERT_EQ(s.Sheet->GetNetPay(), Cur(netPay));
    };
    ASSERT_NO_FATAL_FAILURE(totals("0.00", "0.00", "0.00"));
    s.Edit();
    s.Sheet->SetWages(Cur("3000.00"));
    s.Binding->Save();
    totals("3000.00", "290.65", "2709.35");
}

// With the employee's SOCSO and EIS turned into tax deductions, the month
// end after an overtime run deducts both as reliefs, also once its pay
// sheet is saved again unchanged.
class TTestCase_Bug_5699 : public TTestCase_PaySheet_2021 {};

TEST_F(TTestCase_Bug_5699, TestCase1)
{
    NewContribution2021(QStringLiteral("Bug_5699_Contrib"), [](IBO_PR_Contribution& c) {
        c.SetCalcAutoTaxDeductionSOCSO(true);
        c.SetCalcAutoTaxDeductionEIS(true);
    });
    const QString code = QStringLiteral("Bug_5699_Emp");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("3000"));
        e.SetContrib(QStringLiteral("Bug_5699_Contrib"));
    });
    // Ten days of overtime at one and a half times the day rate.
    const QString daily = NewOvertimeCode(QStringLiteral("D"), "1");
    AddPending2021("Overtime", Day(2022, 8, 1), Day(2022, 8, 31), code, { { Day(2022, 8, 2), Currency(), [daily](const IBOPtr& row) {
                                                                               IntfCast<IBO_Overtime>(row)->SetPayrollCode(daily);
                                                                               IntfCast<IBO_Overtime>(row)->SetRate(Dec("1.5"));
                                                                               IntfCast<IBO_Overtime>(row)->SetWorkUnit(Dec("10"));
                                                                           } } });
    ProcessPayrollPeriod(2022, 8, Day(2022, 8, 1), Day(2022, 8, 15), Day(2022, 8, 2), 31, { code }, [](IBO_PayrollProcessor& p) {
        p.SetFreqUTDContrib(Currency());
        p.SetFreqCalcOT(true);
    });
    const TOpenSheet s = OpenSheet("Payroll.PaySheet.2022.OPF", MonthEnd2021(2022, 8, { code }), code);
    s.Binding->Save();
    EXPECT_EQ(IntfCast<IBO_PS_2009Base>(s.Sheet)->GetTax_Deduction(), Cur("27.65"));
}

// A pending deduction or allowance takes its description from the
// employee's fixed line of its code whose dates hold the post date, else
// from the line without dates; the rows are never saved.
class TTestCase_Bug_5713 : public TTestCase_PaySheet_2021 {
protected:
    // kind: "Deduction" or "Allowance", the name of the set-up, of the
    // employee's detail and of the pending rows alike.
    void Check(const char* kind, const QString& code)
    {
        auto setup = NewBinding(QStringLiteral("Payroll.%1.OPF").arg(QLatin1String(kind)));
        setup->Append()->SetValues(QStringLiteral("Code"), TValueString::New(code));
        setup->Save();
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            const struct {
                const char* Description;
                TDateTime From, To;
            } lines[] = {
                { "Bug_5713_DateRange1", Day(2022, 1, 1), Day(2022, 1, 31) },
                { "Bug_5713_DateRange2", Day(2022, 2, 1), Day(2022, 2, 28) },
                { "Bug_5713_NullDate", TDateTime(), TDateTime() },
            };
            for (const auto& l : lines)
                AddEmployeeRow(e, kind, [&](IBO_HR_EMP_PI& line) {
                    line.SetPICode(code);
                    line.SetDescription(QString::fromLatin1(l.Description));
                    if (!l.From.IsNull()) {
                        line.SetDateFrom(l.From);
                        line.SetDateTo(l.To);
                    }
                });
        });
        auto pending = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.Pending.OPF").arg(QLatin1String(kind)));
        pending->Params().Set(QStringLiteral("DateFrom"), TVariant(Day(2022, 1, 1)));
        pending->Params().Set(QStringLiteral("DateTo"), TVariant(Day(2022, 12, 31)));
        pending->Load();
        const struct {
            TDateTime PostDate;
            const char* Description;
        } rows[] = {
            { Day(2022, 1, 15), "Bug_5713_DateRange1" },
            { Day(2022, 2, 15), "Bug_5713_DateRange2" },
            { Day(2022, 3, 15), "Bug_5713_NullDate" },
        };
        for (const auto& r : rows) {
            auto row = IntfCast<IBO_PayrollItem>(pending->Append());
            row->SetEmployee(FCode);
            row->SetPostDate(r.PostDate);
            row->SetPayrollCode(code);
            EXPECT_EQ(row->GetDescription(), QLatin1String(r.Description)) << r.PostDate.ToString().toStdString();
        }
    }
};

TEST_F(TTestCase_Bug_5713, TestCase1)
{
    Check("Deduction", QStringLiteral("Bug_5713_PR_DE_Code"));
}

TEST_F(TTestCase_Bug_5713, TestCase2)
{
    Check("Allowance", QStringLiteral("Bug_5713_PR_AL_Code"));
}

} // namespace
