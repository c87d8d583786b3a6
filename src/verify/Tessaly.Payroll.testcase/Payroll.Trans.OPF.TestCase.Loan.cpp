// A loan with a repayment schedule, month-end runs for its employee and
// what they take: one instalment for each schedule row of the run's month,
// never more than is still owed, nothing in a month without a row or after
// the schedule is emptied; credit adjustments lower what is owed; the
// balance follows the runs in whatever order the months are run, and the
// loan is inactive while nothing is owed and active again once the run that
// cleared it is deleted.

#include "Bcd.h"
#include "HR.BO.Employee.Intf.h"
#include "HR.BO.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.MY.Common.h"
#include "Payroll.TestCase.Frame.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.TestCase.h"
#include "Values.h"

namespace {

TTestCompany& kLoanCompany [[maybe_unused]] = AddTestCompany();

TDateTime LoanDay(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

// An employee on wages of 5,000.00 under the schedule-and-formula tax method,
// and a loan of theirs without lines; the subclasses give it its ledger and
// schedule. The loan and the employee go when the scenario ends.
class TTestCase_Loan_Repayment : public TTestCase_Payroll {
protected:
    void SetUp() override
    {
        TTestCase_Payroll::SetUp();
        auto contributions = NewBinding("Payroll.Contribution.OPF");
        auto contribution = IntfCast<IBO_PR_Contribution>(contributions->Append());
        contribution->SetCode(TUniqueID_Provider::New(20));
        contribution->SetDescription(contribution->GetCode());
        contribution->SetSTD2009(std_TableFormula);
        contributions->Save();

        FEmployee = TUniqueID_Provider::New(30);
        auto employees = NewBinding("HR.Employee.OPF");
        auto employee = IntfCast<IBO_HR_EMP>(employees->Append());
        employee->SetCode(FEmployee);
        employee->SetName(FEmployee);
        employee->SetContrib(contribution->GetCode());
        employee->SetWages(TBcd::Parse(u"5000"));
        employees->Save();
        AddScenarioEmployee(FEmployee);

        auto loans = NewBinding("HR.Loan.OPF");
        auto loan = loans->Append();
        loan->SetValues("Code", TValueString::New(FEmployee));
        loans->Save();
        FAutoKey = IntfCast<IBO_HR_Loan>(loan)->GetAutoKey();
    }
    void TearDown() override
    {
        TTestCase_Payroll::TearDown();
        auto loan = OpenLoan();
        loan.first->Delete();
        loan.first->Save();
        auto employees = NewBinding("HR.Employee.OPF");
        OpenByCode(employees, FEmployee);
        employees->Delete();
        employees->Save();
    }

    std::pair<IBOBindingPtr, IBO_HR_LoanPtr> OpenLoan() const
    {
        auto binding = NewBinding("HR.Loan.OPF");
        binding->Params().Set("AutoKey", TVariant(FAutoKey));
        return { binding, IntfCast<IBO_HR_Loan>(binding->Load()) };
    }
    // A line of the ledger; a zero amount is left without a value.
    static void AddLoanTrans(const IBOPtr& loan, TDateTime date, const char* type, Currency dr, Currency cr)
    {
        auto trans = IntfCast<IBO_HR_Loan_Trans>(loan->Find("Transaction"));
        RowsOf(trans)->Append();
        trans->SetTransDate(date);
        trans->SetTransType(QString::fromLatin1(type));
        if (dr != Currency())
            trans->SetDR(dr);
        if (cr != Currency())
            trans->SetCR(cr);
    }
    // The loan given one ledger line, saved.
    void AddAdjustment(TDateTime date, Currency cr)
    {
        auto loan = OpenLoan();
        AddLoanTrans(loan.second, date, "AD", Currency(), cr);
        loan.first->Save();
    }
    // The amount lent on 1 December 2008 and an instalment of 1,000.00 on
    // each of the dates.
    void GiveLoan(Currency amount, std::initializer_list<TDateTime> instalments)
    {
        auto loan = OpenLoan();
        AddLoanTrans(loan.second, LoanDay(2008, 12, 1), "LA", amount, Currency());
        auto schedule = IntfCast<IBO_HR_Loan_Schedule>(loan.second->Find("Schedule"));
        for (TDateTime date : instalments) {
            RowsOf(schedule)->Append();
            schedule->SetSchDate(date);
            schedule->SetAmount(1000_cur);
        }
        loan.first->Save();
        FAutoKey = loan.second->GetAutoKey();
    }

    void CheckLoanBalance(int64_t key, Currency balance)
    {
        auto binding = NewBinding("HR.Loan.OPF");
        binding->Params().Set("AutoKey", TVariant(key));
        EXPECT_PRED_FORMAT2(AmountNear, balance, IntfCast<IBO_HR_Loan>(binding->Load())->GetUTDBalance());
    }
    void CheckPaySheet(int64_t prKey, const QString& code, Currency wages, Currency loan, Currency grossPay, Currency grossDeduct, Currency netPay)
    {
        auto binding = NewBinding("Payroll.PaySheet.2008.OPF");
        binding->Params().Set("PRKey", TVariant(prKey));
        binding->Params().Set("Code", TVariant(code));
        auto sheet = IntfCast<IBO_PS>(binding->Load());
        EXPECT_PRED_FORMAT2(AmountNear, wages, sheet->GetWages());
        EXPECT_PRED_FORMAT2(AmountNear, loan, sheet->GetLoan());
        EXPECT_PRED_FORMAT2(AmountNear, grossPay, sheet->GetGrossPay());
        EXPECT_PRED_FORMAT2(AmountNear, grossDeduct, sheet->GetGrossDeduct());
        EXPECT_PRED_FORMAT2(AmountNear, netPay, sheet->GetNetPay());
    }

    int64_t FAutoKey = 0;
    QString FEmployee;
};

// A month-end run: its month, the instalment deducted and the balance left.
struct TLoanMonth {
    int Year, Month;
    Currency Loan, Balance;
};
// Month-end runs one after the other, after an adjustment where one is given.
struct TLoanRunsCase {
    const char* Name;
    std::vector<TLoanMonth> Months;
    Currency Adjustment {};
    TCaseDay AdjustedOn {};
};

// 5,000.00 lent, repaid 1,000.00 a month in January to April and June 2009;
// no row in May.
class TTestCase_Loan_Repayment_L01 : public TTestCase_Loan_Repayment {
protected:
    void SetUp() override
    {
        TTestCase_Loan_Repayment::SetUp();
        GiveLoan(5000_cur, { LoanDay(2009, 1, 1), LoanDay(2009, 2, 1), LoanDay(2009, 3, 1), LoanDay(2009, 4, 1), LoanDay(2009, 6, 1) });
    }

    // A month-end run of the month, its pay sheet with the loan deducted
    // (wages 5,000.00 less the statutory deductions of the year and the
    // instalment) and the balance left after it.
    void RunMonth(int year, int month, Currency loan, Currency balance)
    {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(year).arg(month).toStdString());
        const Currency statutory = year == 2008 ? 756.75_cur : 798.75_cur;
        const int64_t key = ProcessMonthEnd(LoanDay(year, month, 1), { FEmployee });
        CheckPaySheet(key, FEmployee, 5000_cur, loan, 5000_cur, statutory + loan, 5000_cur - statutory - loan);
        CheckLoanBalance(FAutoKey, balance);
    }
    void Run(const TLoanRunsCase& c)
    {
        if (c.Adjustment != 0_cur)
            AddAdjustment(LoanDay(c.AdjustedOn.Year, c.AdjustedOn.Month, c.AdjustedOn.Day), c.Adjustment);
        for (const TLoanMonth& m : c.Months)
            RunMonth(m.Year, m.Month, m.Loan, m.Balance);
    }
};

const TLoanRunsCase kL01Cases[] = {
    { "Test_Case1",
        { { 2009, 1, 1000_cur, 4000_cur }, { 2009, 2, 1000_cur, 3000_cur }, { 2009, 3, 1000_cur, 2000_cur }, { 2009, 4, 1000_cur, 1000_cur },
            { 2009, 6, 1000_cur, 0_cur } } },
    // After the last row nothing is taken.
    { "Test_Case2", { { 2009, 7, 0_cur, 5000_cur } } },
    // Months run out of order each take their own instalment.
    { "Test_Case3", { { 2009, 3, 1000_cur, 4000_cur }, { 2009, 1, 1000_cur, 3000_cur }, { 2009, 2, 1000_cur, 2000_cur } } },
    // A month before the loan, the month it was lent in and the gap month of
    // the schedule take nothing.
    { "Test_Case4", { { 2008, 11, 0_cur, 5000_cur } } },
    { "Test_Case5", { { 2009, 5, 0_cur, 5000_cur } } },
    { "Test_Case6", { { 2008, 12, 0_cur, 5000_cur } } },
    // An instalment larger than what is still owed takes what is owed.
    { "Test_Case7", { { 2009, 3, 500_cur, 0_cur } }, 4500_cur, { 2009, 2, 15 } },
    // A loan settled by an adjustment takes nothing although a row is due.
    { "Test_Case8", { { 2009, 1, 0_cur, 0_cur } }, 5000_cur, { 2008, 12, 31 } },
};

const bool kL01Registered [[maybe_unused]] = RegisterCases<TTestCase_Loan_Repayment_L01>("TTestCase_Loan_Repayment_L01", kL01Cases);

// Without a schedule nothing is taken.
TEST_F(TTestCase_Loan_Repayment_L01, Test_Case9)
{
    auto loan = OpenLoan();
    RowsOf(loan.second->Find("Schedule"))->DeleteAll();
    loan.first->Save();
    RunMonth(2009, 1, 0_cur, 5000_cur);
}

// 3,000.00 lent, repaid 1,000.00 a month in January to March 2009.
class TTestCase_Loan_Repayment_L02 : public TTestCase_Loan_Repayment {
protected:
    void SetUp() override
    {
        TTestCase_Loan_Repayment::SetUp();
        GiveLoan(3000_cur, { LoanDay(2009, 1, 1), LoanDay(2009, 2, 1), LoanDay(2009, 3, 1) });
    }
    void CheckIsActive(int64_t key, bool expected)
    {
        auto binding = NewBinding("HR.Loan.OPF");
        binding->Params().Set("AutoKey", TVariant(key));
        EXPECT_EQ(IntfCast<IBO_HR_Loan>(binding->Load())->GetIsActive(), expected);
    }
    int64_t RunMonth(int month, Currency balance, bool active)
    {
        SCOPED_TRACE(month);
        const int64_t key = ProcessMonthEnd(LoanDay(2009, month, 1), { FEmployee });
        CheckLoanBalance(FAutoKey, balance);
        CheckIsActive(FAutoKey, active);
        return key;
    }
};

TEST_F(TTestCase_Loan_Repayment_L02, Test_Case1)
{
    RunMonth(1, 2000_cur, true);
    RunMonth(2, 1000_cur, true);
    RunMonth(3, 0_cur, false);
}

TEST_F(TTestCase_Loan_Repayment_L02, Test_Case2)
{
    AddAdjustment(LoanDay(2008, 12, 26), 2200_cur);
    const int64_t key = RunMonth(1, 0_cur, false);

    auto run = NewBinding("Payroll.Delete.OPF");
    run->Params().Set("PRKey", TVariant(key));
    run->Load();
    run->Delete();
    run->Save();
    CheckLoanBalance(FAutoKey, 800_cur);
    CheckIsActive(FAutoKey, true);
    // Deleted here, the run is not the tear-down's to delete.
    ForgetPRKey(key);
}

} // namespace
