// The run's own items of an employee who also has a pending row of the same
// code. Without a pending row the automatic item is written whatever the
// run asks; with one, the automatic item is written beside the pending one
// (the pending one first) only when the request asks for automatic items
// in spite of pending ones, and otherwise the pending row takes its place.
//
// Each case is one run of the first day of this month for a fresh
// employee: a wages case pays the employee's monthly wages, an allowance or
// deduction case one fixed row of a new master code M.

#include <algorithm>
#include <string_view>

#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase.PendingSteps.h"

namespace {

TTestCompany& kCalcAutoCompany [[maybe_unused]] = AddTestCompany();

struct TCalcAutoCase {
    const char* Name;
    const char* Kind;        // "Wages", "Allowance" or "Deduction"
    const char* Wages;       // the employee's monthly wages; none: left as made
    const char* FixedRate;   // the employee's row of M; none: no row
    const char* PendingUnit; // the pending row of M (wages: the default code), unit x rate
    const char* PendingRate; //   none: no pending row
    bool CalcFixedWages;     // the pending deduction cases pay wages too
    bool Option;             // automatic items in spite of pending ones
    std::vector<const char*> Expected; // the amounts posted, in order
};

// Fixed wages are paid in full although the run covers one day; a pending
// row's amount is its unit times its rate.
const TCalcAutoCase kCalcAutoCases[] = {
    { "Test_Wages1", "Wages", "7000", nullptr, nullptr, nullptr, true, true, { "7000.00" } },
    { "Test_Wages2", "Wages", "3692", nullptr, nullptr, nullptr, true, false, { "3692.00" } },
    { "Test_Pending_Wages1", "Wages", "3100", nullptr, "1", "2000", true, true, { "2000.00", "3100.00" } },
    { "Test_Pending_Wages2", "Wages", "2800", nullptr, "5", "1234.56", true, false, { "6172.80" } },
    { "Test_Allowance1", "Allowance", nullptr, "330", nullptr, nullptr, false, true, { "330.00" } },
    { "Test_Allowance2", "Allowance", nullptr, "285", nullptr, nullptr, false, false, { "285.00" } },
    { "Test_Pending_Allowance1", "Allowance", nullptr, "289.63", "1", "321.65", false, true, { "321.65", "289.63" } },
    { "Test_Pending_Allowance2", "Allowance", nullptr, "563.97", "1", "896.12", false, false, { "896.12" } },
    { "Test_Deduction1", "Deduction", "9600", "219.71", nullptr, nullptr, false, true, { "219.71" } },
    { "Test_Deduction2", "Deduction", "5000", "109.28", nullptr, nullptr, false, true, { "109.28" } },
    // The deduction twin of Test_Wages2 and Test_Allowance2: without a
    // pending row the option changes nothing for deductions either.
    { "Test_Deduction3", "Deduction", "5000", "109.28", nullptr, nullptr, false, false, { "109.28" } },
    { "Test_Pending_Deduction1", "Deduction", "4280", "146.37", "1", "97.23", true, true, { "97.23", "146.37" } },
    { "Test_Pending_Deduction2", "Deduction", "3750", "126.81", "1", "100.71", true, false, { "100.71" } },
};

class TTestCase_Process_CalcAuto_If_HasPending : public TTestCase_PendingSteps {
protected:
    void Run(const TCalcAutoCase& c);
};

void TTestCase_Process_CalcAuto_If_HasPending::Run(const TCalcAutoCase& c)
{
    const QString kind = QString::fromLatin1(c.Kind);
    const bool wages = kind == u"Wages";
    const QString m = wages ? QString() : NewMaster(QStringLiteral("Payroll.%1.OPF").arg(kind));

    ChangeEmployee([&](const IBOPtr& e) {
        if (c.Wages)
            IntfCast<IBO_HR_EMP>(e)->SetWages(Dec(c.Wages));
        if (c.FixedRate)
            AddFixedRow(e, c.Kind, m, c.FixedRate);
    });
    const bool pending = c.PendingRate != nullptr;
    if (pending)
        AddPending(kind, D(), { Units(m, c.PendingUnit, c.PendingRate) });

    const int64_t key = ProcessPayroll(D(), D(), { FCode }, [&](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetCalcAutoTrans_If_HasPending(c.Option);
        r.SetFreqCalcFixedWages(c.CalcFixedWages);
        if (kind == u"Wages") {
            r.SetFreqCalcWages(pending);
        } else if (kind == u"Allowance") {
            r.SetFreqCalcFixedAllowance(true);
            r.SetFreqFixedAllowanceList({ m });
            if (pending) {
                r.SetFreqCalcAllowance(true);
                r.SetFreqAllowanceList({ m });
            }
        } else {
            r.SetFreqCalcFixedDeduction(true);
            r.SetFreqFixedDeductionList({ m });
            if (pending) {
                r.SetFreqCalcDeduction(true);
                r.SetFreqDeductionList({ m });
            }
        }
    });

    const std::vector<TPostedItem> items = Posted(kind, key);
    ASSERT_EQ(items.size(), c.Expected.size());
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "row " << i);
        EXPECT_EQ(items[i].Employee, FCode);
        // Pending and automatic rows alike carry the code they pay.
        EXPECT_EQ(items[i].PayrollCode, wages ? QStringLiteral("----") : m);
        EXPECT_PRED_FORMAT2(AmountNear, Cur(c.Expected[i]), items[i].Amount);
    }
}

const bool kProcessCalcAutoIfHasPendingRegistered [[maybe_unused]] = RegisterCases<TTestCase_Process_CalcAuto_If_HasPending>("TTestCase_Process_CalcAuto_If_HasPending", kCalcAutoCases);

} // namespace
