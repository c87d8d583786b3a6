/*
 * Starts payroll runs for the database scenarios and takes them back once a test is over. The
 * public ways to ask for a run differ in the dates and kind they fill in, but meet in Process,
 * which saves one processor request and passes the new key and the employees to AddPRKey. TearDown
 * works from those two records: first the runs, newest first, then the pending rows of the
 * recorded employees. The pay-sheet fixture adds a contribution setting and an employee before the
 * test body, and a listener prints the program's running time.
 */
#include "Payroll.Trans.TestCase.h"

#include <QtCore/QUuid>

#include <chrono>
#include <cstdio>

#include "BO.Catalog.h"
#include "DataSnap.OPF.h"
#include "HR.BO.Employee.Intf.h"
#include "Payroll.BO.Intf.h"
#include "Payroll.Claim.DB.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"

// TearDown sweeps these bindings, so rows entered under a key not listed here outlive the
// scenario. The bound is written out: dropping an entry without lowering 15 leaves a null key at
// the end.
const char* const PendingTransKeys[15] = {
    "Payroll.Trans.Wages.Pending.OPF",
    "Payroll.Trans.Allowance.Pending.OPF",
    "Payroll.Trans.Overtime.Pending.OPF",
    "Payroll.Trans.Commission.Pending.OPF",
    "Payroll.Trans.Claim.Pending.OPF",
    "Payroll.Trans.PaidLeave.Pending.OPF",
    "Payroll.Trans.Director.Pending.OPF",
    "Payroll.Trans.Bonus.Pending.OPF",
    "Payroll.Trans.AdvancePaid.Pending.OPF",
    "Payroll.Trans.Loan.Pending.OPF",
    "Payroll.Trans.Deduction.Pending.OPF",
    "Payroll.Trans.CP38.Pending.OPF",
    "Payroll.Trans.UnpaidLeave.Pending.OPF",
    "Payroll.Trans.TaxBenefit.Pending.OPF",
    "Payroll.Trans.TaxDeduction.Pending.OPF",
};

QString TUniqueID_Provider::New(int aLength)
{
    QString digits = QUuid::createUuid().toString(QUuid::Id128).toUpper();
    // Id128 text is 32 hex digits without braces or hyphens, so 20 gives the first 20 and anything
    // above 32 still gives 32. The clamp matters because left() returns the whole string for a
    // negative length; here that becomes an empty code.
    return digits.left(std::max(aLength, 0));
}

void TTestCase_Payroll::SetUp()
{
    TTestCase_OPF::SetUp();
    FValueList.clear();
    FEmployees.clear();
}

// Deletion order is the reverse of the order in which runs were recorded, not of their months, so
// a scenario has to process its months in ascending order. An exception from DeleteRun ends the
// clean-up there, before the pending rows.
void TTestCase_Payroll::TearDown()
{
    TTestCase_OPF::TearDown();
    // A later run of a month goes before an earlier one: the server refuses
    // to delete a run that a later run of the month builds on.
    for (auto it = FValueList.rbegin(); it != FValueList.rend(); ++it)
        DeleteRun(*it);
    FValueList.clear();
    if (FEmployees.empty())
        return;
    // Only the scenario's own employees' rows go; the guard keeps even that
    // off any company but a throwaway one.
    TTestCompany::RequireThrowaway(GetDb());
    for (const char* key : PendingTransKeys)
        DeletePending(key);
}

// First day of the current month by the application clock: on 17 March it gives 1 March.
TDateTime TTestCase_Payroll::D()
{
    const TDateTime today = TAppClock::Today();
    return TDateTime::EncodeDate(today.Year(), today.Month(), 1);
}

void TTestCase_Payroll::AddPRKey(int64_t key, const QStringList& employees)
{
    FValueList.push_back(key);
    for (const QString& code : employees)
        FEmployees.insert(code);
}

// The scan leaves the cursor on the run's row, and that current row is what the binding then
// deletes. Reaching Eof, also with an empty load, means no row carries the key, so it throws
// instead of deleting whatever is current.
void TTestCase_Payroll::DeleteRun(int64_t key)
{
    auto binding = NewMultiBinding(QStringLiteral("Payroll.Delete.OPF"));
    binding->Params().Set(QStringLiteral("PRKey"), TVariant(key));
    const IBOPtr bo = binding->Load();
    const auto rows = RowsOf(bo);
    for (rows->First(); !rows->Eof(); rows->Next())
        if (bo->GetFieldValue(QStringLiteral("PRKey")).AsInt64() == key)
            break;
    if (rows->Eof())
        throw EUserError(QStringLiteral("The pay run %1 the scenario started is not there to delete").arg(key));
    binding->Delete();
    binding->Save();
}

void TTestCase_Payroll::DeletePending(const char* key)
{
    auto binding = NewMultiBinding(QString::fromLatin1(key));
    // The pending tax benefits and tax deductions have no business object
    // in a build without the tax-item rows: nobody can have entered one.
    if (!TBOFactory::IsRegistered(binding->Persistence()->BOKey()))
        return;
    // The wide range takes in whatever post dates a scenario used; the employee test below does
    // the narrowing.
    binding->Params().Set(QStringLiteral("DateFrom"), TVariant(TDateTime::EncodeDate(1900, 1, 1)));
    binding->Params().Set(QStringLiteral("DateTo"), TVariant(TDateTime::EncodeDate(2100, 1, 1)));
    const IBOPtr bo = binding->Load();
    const auto rows = RowsOf(bo);
    bool any = false;
    rows->First();
    // Only a kept row advances the cursor. With two scenario rows in succession, calling Next
    // after deleting the first would skip the second.
    while (!rows->Eof()) {
        // The stored code is trimmed but the recorded one is not, so codes must be recorded
        // without surrounding spaces.
        if (FEmployees.count(bo->GetFieldValue(QStringLiteral("Employee")).AsString().trimmed())) {
            rows->Delete(); // the next row becomes current
            any = true;
        } else {
            rows->Next();
        }
    }
    if (any)
        binding->Save();
}

int64_t TTestCase_Payroll::Process(const TRunAsk& a)
{
    auto binding = NewBinding(QStringLiteral("Payroll.Processor.OPF"));
    auto request = IntfCast<IBO_PayrollProcessor>(binding->Append());
    request->SetFreqProcessDate(a.ProcessDate);
    request->SetFreqCalcDateFrom(a.DateFrom);
    request->SetFreqCalcDateTo(a.DateTo);
    // The day numbers are read back from the dates just set, so those two setters must come first;
    // 1 to 15 March gives 1 and 15.
    request->SetFreqDayFrom(request->GetFreqCalcDateFrom().Day());
    request->SetFreqDayTo(request->GetFreqCalcDateTo().Day());
    // An ad hoc run starts with the switches below off, and its adjustment turns on what it should
    // pay. A frequency run keeps the new request's calculation switches, and a month-end run keeps
    // its month-end flag as well.
    switch (a.Kind) {
    case TRunKind::AdHoc:
        request->SetFreqUTDContrib(Currency());
        request->SetFreqIsMonthEnd(false);
        // FixedTaxBenefit, EIS, TaxBenefit and TaxDeduction stay on.
        request->SetFreqCalcFixedWages(false);
        request->SetFreqCalcFixedAllowance(false);
        request->SetFreqCalcFixedDeduction(false);
        request->SetFreqCalcEPF(false);
        request->SetFreqCalcSOCSO(false);
        request->SetFreqCalcPCB(false);
        request->SetFreqCalcWages(false);
        request->SetFreqCalcAllowance(false);
        request->SetFreqCalcOT(false);
        request->SetFreqCalcCommission(false);
        request->SetFreqCalcClaim(false);
        request->SetFreqCalcDirector(false);
        request->SetFreqCalcBonus(false);
        request->SetFreqCalcPaidLeave(false);
        request->SetFreqCalcCompensation(false);
        request->SetFreqCalcAdvancePaid(false);
        request->SetFreqCalcLoan(false);
        request->SetFreqCalcDeduction(false);
        request->SetFreqCalcTaxCP38(false);
        request->SetFreqCalcUnpaidLeave(false);
        request->SetFreqCalcAdvanceDeduct(false);
        break;
    case TRunKind::Frequency:
        request->SetFreqCode(a.FreqCode);
        request->SetFreqSeq(a.Seq);
        request->SetFreqUTDContrib(a.UTDContrib);
        request->SetFreqIsMonthEnd(false);
        break;
    case TRunKind::MonthEnd:
        break;
    }
    request->SetPayrollYear(a.PayYear);
    request->SetPayrollMonth(a.PayMonth);
    request->SetCutOffDay(a.CutOffDay);
    request->SetEmployeeList(a.Employees);
    // Runs after the fields are set, so an adjustment can override them. The claim loader and
    // AddPRKey still use the values in the ask, not what the adjustment changed on the request.
    if (a.Kind != TRunKind::MonthEnd && a.Adjust)
        a.Adjust(*request);
    // After the adjustment: a scenario that switches claims on gets them.
    if (a.Kind == TRunKind::MonthEnd || request->GetFreqCalcClaim()) {
        TLoader_Claim claims(a.PayYear, a.PayMonth, a.ProcessDate, a.DateFrom, a.DateTo, a.Employees);
        request->SetFreqClaimTrans(claims.Execute(GetDb()).Get_Items());
    }
    binding->Save();
    const int64_t key = request->GetPRKey();
    // Recorded only after the save succeeded; a key without a run would make DeleteRun throw
    // during TearDown.
    AddPRKey(key, a.Employees);
    return key;
}

int64_t TTestCase_Payroll::ProcessPayroll(TDateTime aDateFrom, TDateTime aDate, const QStringList& aEmployees, const TAdjustRequest& aAdjust)
{
    // One date serves as pay month, period end and process date: from 1 March with 15 March is a
    // March run over 1 to 15, processed on the 15th.
    return ProcessPayrollPeriod(aDate.Year(), aDate.Month(), aDateFrom, aDate, aDate, 31, aEmployees, aAdjust);
}

int64_t TTestCase_Payroll::ProcessPayrollPeriod(int aPayYear, int aPayMonth, TDateTime aDateFrom, TDateTime aDateTo, TDateTime aProcessDate,
    int aCutOffDay, const QStringList& aEmployees, const TAdjustRequest& aAdjust)
{
    // The ask is filled by position, so these values must follow the member order of TRunAsk. The
    // blank code, 0 and zero amount belong to frequency runs and are not read for this kind.
    return Process({ TRunKind::AdHoc, aPayYear, aPayMonth, aDateFrom, aDateTo, aProcessDate, aCutOffDay, QString(), 0, Currency(), aEmployees, aAdjust });
}

int64_t TTestCase_Payroll::ProcessFrequency(int aPayYear, int aPayMonth, const QString& aFreqCode, int aSeq, const QStringList& aEmployees,
    const TAdjustRequest& aAdjust)
{
    const IBOPtr frequency = OpenByCode(NewBinding(QStringLiteral("Payroll.Frequency.OPF")), aFreqCode);
    const IBOPtr detail = frequency->Find(QStringLiteral("FrequencyDetail"));
    const auto periods = RowsOf(detail);
    // A view of the same detail rows, so GetSeq follows the cursor that the loop moves.
    auto period = IntfCast<IBO_PR_Frequency_Detail>(detail);
    for (periods->First(); !periods->Eof(); periods->Next()) {
        if (period->GetSeq() != aSeq)
            continue;
        // The period's day numbers are placed in the pay month, so they must exist in it. Days 1
        // and 15 for March 2016 give 1 to 15 March, processed on the 15th. The first period with
        // the sequence wins.
        const TDateTime from = TDateTime::EncodeDate(aPayYear, aPayMonth, period->GetDayFrom());
        const TDateTime to = TDateTime::EncodeDate(aPayYear, aPayMonth, period->GetDayTo());
        return ProcessFrequencyPeriod(aPayYear, aPayMonth, from, to, to, 31, aFreqCode, aSeq, period->GetUTDContrib(), aEmployees, aAdjust);
    }
    throw EUserError(QStringLiteral("The frequency %1 has no period %2").arg(aFreqCode).arg(aSeq));
}

int64_t TTestCase_Payroll::ProcessFrequencyPeriod(int aPayYear, int aPayMonth, TDateTime aDateFrom, TDateTime aDateTo, TDateTime aProcessDate,
    int aCutOffDay, const QString& aFreqCode, int aSeq, Currency aUTDContrib, const QStringList& aEmployees, const TAdjustRequest& aAdjust)
{
    return Process({ TRunKind::Frequency, aPayYear, aPayMonth, aDateFrom, aDateTo, aProcessDate, aCutOffDay, aFreqCode, aSeq, aUTDContrib, aEmployees,
        aAdjust });
}

// The period is the whole calendar month whatever day is given: 10 February 2016 covers 1 to 29
// February and is processed on the 10th.
int64_t TTestCase_Payroll::ProcessMonthEnd(TDateTime aDate, const QStringList& aEmployees)
{
    const int year = aDate.Year(), month = aDate.Month();
    return ProcessMonthEndPeriod(year, month, TDateTime::EncodeDate(year, month, 1),
        TDateTime::EncodeDate(year, month, aDate.ToDate().daysInMonth()), aDate, 31, aEmployees);
}

int64_t TTestCase_Payroll::ProcessMonthEndPeriod(int aPayYear, int aPayMonth, TDateTime aDateFrom, TDateTime aDateTo, TDateTime aProcessDate,
    int aCutOffDay, const QStringList& aEmployees)
{
    return Process({ TRunKind::MonthEnd, aPayYear, aPayMonth, aDateFrom, aDateTo, aProcessDate, aCutOffDay, QString(), 0, Currency(), aEmployees, {} });
}

void TTestCase_PaySheet::SetUp()
{
    TTestCase_Payroll::SetUp();
    FContribution = TUniqueID_Provider::New(20);
    auto contributions = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
    auto contribution = IntfCast<IBO_PR_Contribution>(contributions->Append());
    contribution->SetCode(FContribution);
    contribution->SetDescription(contribution->GetCode());
    // Saved before the employee is made, since the employee refers to this setting by its code.
    contributions->Save();

    FCode = TUniqueID_Provider::New(30);
    auto employees = NewBinding(QStringLiteral("HR.Employee.OPF"));
    auto employee = IntfCast<IBO_HR_EMP>(employees->Append());
    employee->SetCode(FCode);
    employee->SetName(employee->GetCode());
    employee->SetGender(QStringLiteral("M"));
    employee->SetMaritalStatus(QStringLiteral("M"));
    employee->SetContrib(FContribution);
    employees->Save();
}

// Adds up the Amount field over the detail's rows, zero when there are none. It leaves the
// detail's cursor at the end, so a caller reading rows afterwards must go to First again.
Currency TTestCase_PaySheet::SumOf(const QString& aID, const IBOPtr& aBO)
{
    const IBOPtr detail = aBO->Find(aID);
    const auto rows = RowsOf(detail);
    Currency sum;
    for (rows->First(); !rows->Eof(); rows->Next())
        sum += detail->GetFieldValue(QStringLiteral("Amount")).AsCurrency();
    return sum;
}

namespace {

// Time counts from construction, so work done before the listener is registered is not included.
// The steady clock keeps a change of system time out of the figure.
class TWallTimeReport : public ::testing::EmptyTestEventListener {
public:
    explicit TWallTimeReport(const char* program)
        : FProgram(program)
        , FStart(std::chrono::steady_clock::now())
    {
    }
    void OnTestProgramEnd(const ::testing::UnitTest&) override
    {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - FStart;
        std::printf("%s: wall time %.1f s\n", FProgram, took.count());
        std::fflush(stdout);
    }

private:
    // Only the pointer is kept, so the text must live until the test program ends, as a string
    // literal does.
    const char* FProgram;
    std::chrono::steady_clock::time_point FStart;
};

} // namespace

// The listener list takes ownership of the new object, so it must not be deleted here. Each call
// appends another listener and so another printed line. The constant result allows the call to sit
// in a variable's initializer.
bool ReportWallTime(const char* program)
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TWallTimeReport(program));
    return true;
}
