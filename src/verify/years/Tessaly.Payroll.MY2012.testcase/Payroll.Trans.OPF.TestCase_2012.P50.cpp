// PCB by the table formula: 10.00 on single wages of 2,800.00 in January and
// June, unchanged by an overtime row added to the open sheet and not saved.

#include "Payroll.Trans.OPF.TestCase_2012.Steps.h"

namespace {

// Creates an overtime code and a contribution of its own, puts the contribution on a single
// employee, and checks the PCB figures of two month-end sheets. The June sheet then stays open
// while an overtime row is appended to it, and the same figures are read once more from that open
// sheet. No payroll is run between the two June checks.
TTestCompany& kP50Company [[maybe_unused]] = AddTestCompany();

class TTestCase_PaySheet_P50 : public TTestCase_PaySheet2012Steps {
protected:
    // Equality is exact, with no tolerance for rounding, and the first figure that differs is the
    // one reported.
    static ::testing::AssertionResult PCBExactly(IBO_PS_2009Base& s, const char* pcb, const char* additional, const char* total)
    {
        const std::tuple<const char*, const char*, Currency> figures[] = { { "PCB", pcb, s.GetPCB() },
            { "PCB_Additional", additional, s.GetPCB_Additional() }, { "TotalPCB", total, s.GetTotalPCB() } };
        for (const auto& [name, expected, actual] : figures)
            if (actual != Cur(expected))
                return ::testing::AssertionFailure() << name << ": expected " << expected << ", the sheet has " << actual.ToString().toStdString();
        return ::testing::AssertionSuccess();
    }
};

TEST_F(TTestCase_PaySheet_P50, Test_Bug_2142)
{
    QString overtime;
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Overtime.OPF"));
        auto code = IntfCast<IBO_PR_Overtime>(binding->Append());
        overtime = TUniqueID_Provider::New(20);
        code->SetCode(overtime);
        code->SetDescription(overtime);
        code->SetPA(true);
        binding->Save();
    }
    QString contribution;
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto c = IntfCast<IBO_PR_Contribution>(binding->Append());
        contribution = TUniqueID_Provider::New(20);
        c->SetCode(contribution);
        c->SetDescription(contribution);
        c->SetSTD2009(std_TableFormula);
        binding->Save();
    }
    ChangeOwnEmployee([&](IBO_HR_EMP& e) {
        e.SetWages(TBcd(2800));
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetContrib(contribution);
    });
    ASSERT_TRUE(PCBExactly(*Base2009(Sheet2012(MonthEnd2012(1))), "10", "0", "10")) << "January";
    // Kept in a variable because the last check must read this open sheet; one loaded again by key
    // would lack the unsaved row.
    const TOpenSheet june = Sheet2012(MonthEnd2012(6));
    ASSERT_TRUE(PCBExactly(*Base2009(june), "10", "0", "10")) << "June";
    const IBOPtr rows = june.Detail("D_Overtime");
    // Neither Post nor a save of the binding follows, so the row exists in the open sheet alone.
    RowsOf(rows)->Append();
    IntfCast<IBO_PayrollItem>(rows)->SetPayrollCode(overtime);
    IntfCast<IBO_PayrollItem>(rows)->SetAmount(Cur("28"));
    ASSERT_TRUE(PCBExactly(*Base2009(june), "10", "0", "10")) << "June with an unsaved overtime row";
}

} // namespace
