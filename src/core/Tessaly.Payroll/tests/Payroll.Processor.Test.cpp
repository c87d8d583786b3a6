// The pay-run request: defaults, the employee list it keeps, visiting and the
// run of a bare request.

#include <gtest/gtest.h>

#include "Payroll.Frequency.h"
#include "Payroll.Processor.h"

namespace {

// A bare request starts out empty, yet its Execute fails when called: the base class can be
// constructed, so a run that nobody implemented shows up at run time as EAbstractError.
TEST(PayrollProcessor, NewRequest)
{
    auto freq = TPayrollFrequency::New("MONTHLY");
    auto p = std::make_shared<TPayrollProcessor>(freq);
    // Compares pointers: the request hands back the very frequency object it was given.
    EXPECT_EQ(p->GetFrequency(), freq);
    EXPECT_FALSE(p->HasEmployees());
    EXPECT_TRUE(p->GetEmployees().isEmpty());
    EXPECT_FALSE(p->GetAppendPendingTrans());
    EXPECT_FALSE(p->GetAutoCalc());
    EXPECT_FALSE(p->GetCalcAutoTrans_If_HasPending());
    EXPECT_EQ(p->GetFrequencySeq(), 0);
    EXPECT_EQ(p->GetPayrollYear(), 0);
    EXPECT_EQ(p->GetPayrollMonth(), 0);
    EXPECT_EQ(p->GetPRKey(), 0);
    EXPECT_TRUE(p->GetRef1().isEmpty() && p->GetRef2().isEmpty());
    EXPECT_TRUE(p->GetDescription1().isEmpty() && p->GetDescription2().isEmpty());
    EXPECT_THROW(p->Execute(), EAbstractError);
}

// Both directions matter: a caller may go on editing the list it passed in, or the one it got
// back, without touching the request.
TEST(PayrollProcessor, EmployeesAreCopiedBothWays)
{
    // No frequency is needed here; the constructor takes a null one.
    auto p = std::make_shared<TPayrollProcessor>(nullptr);
    QStringList codes { "E001", "E002" };
    p->SetEmployees(codes);
    EXPECT_TRUE(p->HasEmployees());
    codes[0] = "CHANGED";
    codes << "E003";
    EXPECT_EQ(p->GetEmployees(), QStringList({ "E001", "E002" }));

    QStringList read = p->GetEmployees();
    read.clear();
    EXPECT_EQ(p->GetEmployees().size(), 2);

    // Setting an empty list is how the employees are cleared again.
    p->SetEmployees({});
    EXPECT_FALSE(p->HasEmployees());
}

// Each text gets a different value, so a getter that reads its neighbour's field would be noticed.
TEST(PayrollProcessor, FieldsKeepWhatIsSet)
{
    auto p = std::make_shared<TPayrollProcessor>(nullptr);
    p->SetAppendPendingTrans(true);
    p->SetAutoCalc(true);
    p->SetCalcAutoTrans_If_HasPending(true);
    p->SetFrequencySeq(2);
    p->SetPayrollYear(2024);
    p->SetPayrollMonth(6);
    p->SetDescription1("June");
    p->SetDescription2("Second half");
    p->SetRef1("R1");
    p->SetRef2("R2");
    // 2 to the 40th does not fit 32 bits, so a key narrowed on its way would fail. The cast comes
    // first because shifting a plain int that far is undefined.
    p->SetPRKey(int64_t(1) << 40);
    EXPECT_TRUE(p->GetAppendPendingTrans());
    EXPECT_TRUE(p->GetAutoCalc());
    EXPECT_TRUE(p->GetCalcAutoTrans_If_HasPending());
    EXPECT_EQ(p->GetFrequencySeq(), 2);
    EXPECT_EQ(p->GetPayrollYear(), 2024);
    EXPECT_EQ(p->GetPayrollMonth(), 6);
    EXPECT_EQ(p->GetDescription1(), QStringLiteral("June"));
    EXPECT_EQ(p->GetDescription2(), QStringLiteral("Second half"));
    EXPECT_EQ(p->GetRef1(), QStringLiteral("R1"));
    EXPECT_EQ(p->GetRef2(), QStringLiteral("R2"));
    EXPECT_EQ(p->GetPRKey(), int64_t(1) << 40);
}

// A statute year's run: it derives from the request and implements Execute.
class TYearRun : public TPayrollProcessor {
public:
    using TPayrollProcessor::TPayrollProcessor;
    // Leaves a trace in the key that the test can read: 2024 * 100 + 5 gives 202405.
    void Execute() override { SetPRKey(GetPayrollYear() * 100 + GetPayrollMonth()); }
};

// Keeps the request it was shown, so the test can compare it with the one that accepted.
class TRunVisitor : public TInterfacedObject, public virtual IVisitor_PayrollProcessor {
public:
    void VisitPayrollProcessor(const IPayrollProcessorPtr& p) override { Visited = p; }
    IPayrollProcessorPtr Visited;
};

TEST(PayrollProcessor, YearRunAndVisiting)
{
    // Held by the interface, so Execute and Accept are reached by virtual dispatch as a caller
    // would reach them.
    IPayrollProcessorPtr run = std::make_shared<TYearRun>(nullptr);
    run->SetPayrollYear(2024);
    run->SetPayrollMonth(5);
    run->Execute();
    EXPECT_EQ(run->GetPRKey(), 202405);

    auto v = std::make_shared<TRunVisitor>();
    run->Accept(v);
    EXPECT_EQ(v->Visited, run);
    // An object that does not implement the visitor interface is refused with an error, not
    // skipped silently.
    EXPECT_THROW(run->Accept(std::make_shared<TInterfacedObject>()), EIntfCastError);
}

} // namespace
