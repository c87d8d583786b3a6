// Employee loans in a company database: a loan with its ledger and schedule
// survives a save and a reload, two loans saved together come back each with
// its own ledger and balances, and the server refuses a loan amount with a
// credit and an advance repayment with a debit.

#include "HR.OPF.TestCase.h"

#include "HR.BO.Intf.h"

namespace {

TDateTime HRLoanDate(int y, int m, int d)
{
    return TDateTime::EncodeDate(y, m, d);
}

Currency HRLoanUnits(int64_t units)
{
    return Currency::FromUnits(units);
}

// The loans of one employee, made for the suite and removed after it with
// every loan the checks saved, last first.
class TTestCase_OPF_HR_Loan : public TTestCase_OPF {
protected:
    // Each test gets an employee with a fresh code of 30 characters, cut from the 32 hexadecimal
    // digits of a new UUID, so tests do not meet each other's employees.
    void SetUp() override
    {
        TTestCase_OPF::SetUp();
        FCode = HRTestCaseUniqueCode();
        // The employee is written as a new company's employees are; the
        // employee's own binding has suites of its own.
        TPayrollSeed::TEmployee e;
        // Only the code is given; the loans refer to the employee by it, and the other fields keep
        // their defaults.
        e.Code = FCode;
        TTestCompany::Current().Seed().Employee(e);
    }
    void TearDown() override
    {
        TTestCase_OPF::TearDown();
        // The loans go before the employee whose code they carry. Each is loaded by its key
        // through a new binding, and its deletion takes effect with the Save.
        for (auto it = FValueList.rbegin(); it != FValueList.rend(); ++it) {
            auto loan = HRTestCaseBinding("HR.Loan.OPF");
            loan->Params().Set("AutoKey", TVariant(*it));
            IntfCast<IDataStoreController>(loan->Load())->Delete();
            loan->Save();
        }
        // The employee was seeded without a binding and is removed the same way, by a direct
        // statement.
        GetDb()->Execute("DELETE FROM HR_EMP WHERE Code = ?", { TVariant(FCode) });
    }
    void Add(int64_t aKey) { FValueList.push_back(aKey); }
    // Checks the row the schedule stands on; the caller moves to it first.
    static void CheckLoanSchedule(const IBOPtr& aBO, TDateTime aSchDate, Currency aAmount, bool aIsPaid)
    {
        auto s = IntfCast<IBO_HR_Loan_Schedule>(aBO);
        EXPECT_EQ(s->GetSchDate(), aSchDate);
        EXPECT_EQ(s->GetAmount(), aAmount);
        EXPECT_EQ(s->GetIsPaid(), aIsPaid);
    }
    // Checks the current ledger line, likewise leaving the position to the caller.
    static void CheckLoanTrans(const IBOPtr& aBO, TDateTime aTransDate, const QString& aTransType, Currency aDR, Currency aCR)
    {
        auto t = IntfCast<IBO_HR_Loan_Trans>(aBO);
        EXPECT_EQ(t->GetTransDate(), aTransDate);
        EXPECT_EQ(t->GetTransType(), aTransType);
        EXPECT_EQ(t->GetDR(), aDR);
        EXPECT_EQ(t->GetCR(), aCR);
    }
    // A new line of the loan's ledger.
    static void AddTrans(const IBOPtr& loan, TDateTime date, const char* type, Currency dr, Currency cr = Currency())
    {
        // Both interfaces are views of one detail: Append makes the new line current, and the
        // setters then write to it. The line is not posted here; the caller goes on to another
        // line or to the save.
        auto trans = IntfCast<IBO_HR_Loan_Trans>(loan->Find("Transaction"));
        IntfCast<IDataStoreController>(trans)->Append();
        trans->SetTransDate(date);
        trans->SetTransType(QString::fromLatin1(type));
        // A zero amount is not written, so that side keeps the new line's default. Test_CR relies
        // on this: it passes no debit and 10000 as credit, and only the credit is set.
        if (dr != Currency())
            trans->SetDR(dr);
        if (cr != Currency())
            trans->SetCR(cr);
    }
    QString FCode;
    // Keys of the saved loans in the order they were saved; TearDown walks them backwards.
    std::vector<int64_t> FValueList;
};

// The two empty classes only give the tests separate suite names over one fixture: L01 for loans
// that save, L02 for loans that are refused.
class TTestCase_OPF_HR_Loan_L01 : public TTestCase_OPF_HR_Loan {};
class TTestCase_OPF_HR_Loan_L02 : public TTestCase_OPF_HR_Loan {};

TEST_F(TTestCase_OPF_HR_Loan_L01, Test_Save)
{
    auto binding = HRTestCaseBinding("HR.Loan.OPF");
    auto loan = binding->Append();
    loan->SetValues("Code", TValueString::New(FCode));
    AddTrans(loan, HRLoanDate(2008, 1, 1), "LA", HRLoanUnits(8000));
    AddTrans(loan, HRLoanDate(2008, 1, 1), "LI", HRLoanUnits(1000));
    auto schedule = IntfCast<IBO_HR_Loan_Schedule>(loan->Find("Schedule"));
    // Ten months, February (2 + 0) to November (2 + 9) 2008. Ten times 900 is 9000, the 8000 lent
    // plus the 1000 of the LI line.
    for (int i = 0; i < 10; ++i) {
        IntfCast<IDataStoreController>(schedule)->Append();
        schedule->SetSchDate(HRLoanDate(2008, 2 + i, 1));
        schedule->SetAmount(HRLoanUnits(900));
    }
    binding->Save();
    // The key is read after the save and noted before the checks, so the loan is deleted even when
    // an ASSERT below ends the test.
    const int64_t key = IntfCast<IBO_HR_Loan>(loan)->GetAutoKey();
    Add(key);

    // Starts from empty parameters, so AutoKey is the only condition when the same binding loads
    // again.
    binding->Params() = TDBParams();
    binding->Params().Set("AutoKey", TVariant(key));
    auto read = IntfCast<IBO_HR_Loan>(binding->Load());
    EXPECT_EQ(read->GetCode(), FCode);

    auto trans = read->Find("Transaction");
    auto lines = IntfCast<IDataStoreController>(trans);
    // An ASSERT, because the row checks below mean nothing with another number of lines.
    ASSERT_EQ(lines->RecordCount(), 2);
    lines->First();
    CheckLoanTrans(trans, HRLoanDate(2008, 1, 1), "LA", HRLoanUnits(8000), Currency());
    lines->Next();
    CheckLoanTrans(trans, HRLoanDate(2008, 1, 1), "LI", HRLoanUnits(1000), Currency());

    auto dates = read->Find("Schedule");
    auto rows = IntfCast<IDataStoreController>(dates);
    ASSERT_EQ(rows->RecordCount(), 10);
    rows->First();
    // The loop moves the month and the row together. IsPaid was never set above, so a new schedule
    // row must come back unpaid.
    for (int i = 0; i < 10; ++i, rows->Next())
        CheckLoanSchedule(dates, HRLoanDate(2008, 2 + i, 1), HRLoanUnits(900), false);
}

TEST_F(TTestCase_OPF_HR_Loan_L01, Test_Batch_Open)
{
    auto binding = HRTestCaseBinding("HR.Loan.OPF", TPersistenceClass::Multi);
    auto loan = binding->Append();
    loan->SetValues("Code", TValueString::New(FCode));
    AddTrans(loan, HRLoanDate(2008, 12, 1), "LA", HRLoanUnits(10000));
    AddTrans(loan, HRLoanDate(2008, 12, 31), "LI", HRLoanUnits(1000));
    // A second loan of the same employee in the same binding. The lines added from here on must
    // belong to it and not to the first.
    loan = binding->Append();
    loan->SetValues("Code", TValueString::New(FCode));
    AddTrans(loan, HRLoanDate(2009, 1, 1), "LA", HRLoanUnits(5000));
    AddTrans(loan, HRLoanDate(2009, 1, 31), "LI", HRLoanUnits(500));
    binding->Save();
    // The variable loan reaches both records, not just the one appended last, so walking its rows
    // yields both keys.
    auto saved = IntfCast<IDataStoreController>(loan);
    ASSERT_EQ(saved->RecordCount(), 2);
    for (saved->First(); !saved->Eof(); saved->Next())
        Add(IntfCast<IBO_HR_Loan>(loan)->GetAutoKey());

    // Loads without any parameter, so it reads every loan in the company. The count of 2 holds
    // only if other tests have removed theirs, as TearDown does.
    auto all = HRTestCaseBinding("HR.Loan.OPF", TPersistenceClass::Multi);
    auto read = IntfCast<IBO_HR_Loan>(all->Load());
    auto loans = IntfCast<IDataStoreController>(read);
    ASSERT_EQ(loans->RecordCount(), 2);
    // Fetched once, before the loop: the detail follows the loan the master stands on, so moving
    // loans changes the lines seen here.
    auto trans = IntfCast<IBO_HR_Loan_Trans>(read->Find("Transaction"));
    auto lines = IntfCast<IDataStoreController>(trans);
    // Balances run from line to line: 10000 and then 10000 + 1000 = 11000, and for the second loan
    // 5000 and then 5500. The loan's UTDBalance equals its last line's balance.
    const struct {
        int64_t UTDBalance, DR1, Balance1, DR2, Balance2;
    } expected[] = { { 11000, 10000, 10000, 1000, 11000 }, { 5500, 5000, 5000, 500, 5500 } };
    loans->First();
    for (const auto& e : expected) {
        EXPECT_EQ(read->GetCode(), FCode);
        EXPECT_EQ(read->GetUTDBalance(), HRLoanUnits(e.UTDBalance));
        ASSERT_EQ(lines->RecordCount(), 2);
        lines->First();
        EXPECT_EQ(trans->GetDR(), HRLoanUnits(e.DR1));
        EXPECT_EQ(trans->GetBalance(), HRLoanUnits(e.Balance1));
        lines->Next();
        EXPECT_EQ(trans->GetDR(), HRLoanUnits(e.DR2));
        EXPECT_EQ(trans->GetBalance(), HRLoanUnits(e.Balance2));
        loans->Next();
    }
}

TEST_F(TTestCase_OPF_HR_Loan_L02, Test_CR)
{
    auto binding = HRTestCaseBinding("HR.Loan.OPF");
    auto loan = binding->Append();
    loan->SetValues("Code", TValueString::New(FCode));
    // The zero debit is left out by AddTrans, so the line carries a credit alone.
    AddTrans(loan, HRLoanDate(2008, 12, 1), "LA", Currency(), HRLoanUnits(10000));
    // No message is given, so any Exception counts as the refusal. No key is noted, as no loan is
    // kept.
    EXPECT_TRUE(Raises<Exception>([&] { binding->Save(); }));
}

TEST_F(TTestCase_OPF_HR_Loan_L02, Test_DR)
{
    auto binding = HRTestCaseBinding("HR.Loan.OPF");
    auto loan = binding->Append();
    loan->SetValues("Code", TValueString::New(FCode));
    AddTrans(loan, HRLoanDate(2008, 12, 1), "LA", HRLoanUnits(10000));
    // The LA line before it is a debit, as in the loans that save, so the refusal must come from
    // this AD line's debit of 2000.
    AddTrans(loan, HRLoanDate(2009, 1, 1), "AD", HRLoanUnits(2000));
    EXPECT_TRUE(Raises<Exception>([&] { binding->Save(); }));
}

} // namespace
