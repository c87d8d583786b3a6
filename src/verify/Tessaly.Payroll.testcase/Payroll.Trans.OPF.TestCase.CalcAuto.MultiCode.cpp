// Automatic and pending items of an employee with two codes of one kind:
// whether the run writes a code's automatic item beside a pending row is
// decided code by code, so a pending row of one code never takes the other
// code's automatic item away. Wages have one automatic code, "----": a
// pending wages row left at a new row's default code is that code, one of
// another wages code is not.
//
// The rows of a run may come back in any order; each case fixes which
// (code, amount) pairs are posted, and so their number and total.

#include <algorithm>

#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase.PendingSteps.h"

namespace {

TTestCompany& kMultiCodeCompany [[maybe_unused]] = AddTestCompany();

// Which code a row of a case names: the automatic wages code, or the
// case's first or second master.
enum TMultiCodeRef { cDefault, cCode1, cCode2 };

struct TMultiCodeRow {
    TMultiCodeRef Code;
    const char* Unit; // pending rows only
    const char* Amount;
};

struct TMultiCodeCase {
    const char* Name;
    const char* Kind;  // "Wages", "Allowance" or "Deduction"
    const char* Wages; // the employee's monthly wages; none: left as made
    std::vector<TMultiCodeRow> Fixed;   // the employee's rows, code 1 first
    std::vector<TMultiCodeRow> Pending; // all saved together
    bool CalcFixedWages;
    bool Option; // automatic items in spite of pending ones
    std::vector<TMultiCodeRow> Expected; // the posted (code, amount) pairs
    const char* Total;
};

// Pending rows are of one unit unless they say otherwise; a fixed row's
// amount is its rate.
const TMultiCodeCase kMultiCodeCases[] = {
    { "Test_Wages1", "Wages", "7000", {}, {}, true, true, { { cDefault, nullptr, "7000.00" } }, "7000.00" },
    { "Test_Wages2", "Wages", "3692", {}, {}, true, false, { { cDefault, nullptr, "3692.00" } }, "3692.00" },
    { "Test_Pending_Wages1", "Wages", "3100", {}, { { cDefault, "1", "2000" } }, true, true,
        { { cDefault, nullptr, "2000.00" }, { cDefault, nullptr, "3100.00" } }, "5100.00" },
    // A pending row of the automatic code takes the monthly wages' place...
    { "Test_Pending_Wages2", "Wages", "2800", {}, { { cDefault, "5", "1234.56" } }, true, false, { { cDefault, nullptr, "6172.80" } },
        "6172.80" },
    // ...one of a wages code of its own is paid beside them.
    { "Test_Pending_Wages3", "Wages", "2800", {}, { { cCode1, "5", "1234.56" } }, true, false,
        { { cDefault, nullptr, "2800.00" }, { cCode1, nullptr, "6172.80" } }, "8972.80" },

    { "Test_Allowance1", "Allowance", nullptr, { { cCode1, nullptr, "330" }, { cCode2, nullptr, "400" } }, {}, false, true,
        { { cCode1, nullptr, "330" }, { cCode2, nullptr, "400" } }, "730.00" },
    { "Test_Allowance2", "Allowance", nullptr, { { cCode1, nullptr, "285" }, { cCode2, nullptr, "550" } }, {}, false, false,
        { { cCode1, nullptr, "285" }, { cCode2, nullptr, "550" } }, "835.00" },
    { "Test_Pending_Allowance1", "Allowance", nullptr, { { cCode1, nullptr, "289.63" }, { cCode2, nullptr, "569.21" } },
        { { cCode1, "1", "321.65" }, { cCode2, "1", "64.64" } }, false, true,
        { { cCode1, nullptr, "289.63" }, { cCode2, nullptr, "569.21" }, { cCode1, nullptr, "321.65" }, { cCode2, nullptr, "64.64" } },
        "1245.13" },
    { "Test_Pending_Allowance2", "Allowance", nullptr, { { cCode1, nullptr, "563.97" }, { cCode2, nullptr, "102.15" } },
        { { cCode1, "1", "896.12" }, { cCode2, "1", "777.83" } }, false, false,
        { { cCode1, nullptr, "896.12" }, { cCode2, nullptr, "777.83" } }, "1673.95" },
    { "Test_Pending_Allowance3", "Allowance", nullptr, { { cCode1, nullptr, "563.97" }, { cCode2, nullptr, "102.15" } },
        { { cCode2, "1", "777.83" } }, false, false, { { cCode1, nullptr, "563.97" }, { cCode2, nullptr, "777.83" } }, "1341.80" },

    { "Test_Deduction1", "Deduction", "9600", { { cCode1, nullptr, "219.71" }, { cCode2, nullptr, "340.18" } }, {}, false, true,
        { { cCode1, nullptr, "219.71" }, { cCode2, nullptr, "340.18" } }, "559.89" },
    { "Test_Deduction2", "Deduction", "5000", { { cCode1, nullptr, "109.28" }, { cCode2, nullptr, "258.59" } }, {}, false, true,
        { { cCode1, nullptr, "109.28" }, { cCode2, nullptr, "258.59" } }, "367.87" },
    // The deduction twin of Test_Allowance2: without a pending row the
    // option changes nothing.
    { "Test_Deduction3", "Deduction", "5000", { { cCode1, nullptr, "109.28" }, { cCode2, nullptr, "258.59" } }, {}, false, false,
        { { cCode1, nullptr, "109.28" }, { cCode2, nullptr, "258.59" } }, "367.87" },
    { "Test_Pending_Deduction1", "Deduction", "4280", { { cCode1, nullptr, "146.37" }, { cCode2, nullptr, "569.21" } },
        { { cCode1, "1", "97.23" }, { cCode2, "1", "64.64" } }, true, true,
        { { cCode1, nullptr, "146.37" }, { cCode2, nullptr, "569.21" }, { cCode1, nullptr, "97.23" }, { cCode2, nullptr, "64.64" } },
        "877.45" },
    { "Test_Pending_Deduction2", "Deduction", "3750", { { cCode1, nullptr, "126.81" }, { cCode2, nullptr, "102.15" } },
        { { cCode1, "1", "100.71" }, { cCode2, "1", "777.83" } }, true, false,
        { { cCode1, nullptr, "100.71" }, { cCode2, nullptr, "777.83" } }, "878.54" },
    { "Test_Pending_Deduction3", "Deduction", "3750", { { cCode1, nullptr, "126.81" }, { cCode2, nullptr, "102.15" } },
        { { cCode2, "1", "777.83" } }, true, false, { { cCode1, nullptr, "126.81" }, { cCode2, nullptr, "777.83" } }, "904.64" },
};

class TTestCase_Process_CalcAuto_If_HasPending_MultiCode : public TTestCase_PendingSteps {
protected:
    void Run(const TMultiCodeCase& c);
};

void TTestCase_Process_CalcAuto_If_HasPending_MultiCode::Run(const TMultiCodeCase& c)
{
    const QString kind = QString::fromLatin1(c.Kind);
    // Code 1 and code 2: two masters of the kind, the first saved first; a
    // wages case has one wages master, used only where a row names it.
    QString codes[3] = { QStringLiteral("----"), NewMaster(QStringLiteral("Payroll.%1.OPF").arg(kind)) };
    if (kind != u"Wages")
        codes[cCode2] = NewMaster(QStringLiteral("Payroll.%1.OPF").arg(kind));

    ChangeEmployee([&](const IBOPtr& e) {
        if (c.Wages)
            IntfCast<IBO_HR_EMP>(e)->SetWages(Dec(c.Wages));
        for (const TMultiCodeRow& row : c.Fixed)
            AddFixedRow(e, c.Kind, codes[row.Code], row.Amount);
    });
    if (!c.Pending.empty()) {
        std::vector<TFill> fills;
        for (const TMultiCodeRow& row : c.Pending)
            fills.push_back(Units(row.Code == cDefault ? QString() : codes[row.Code], row.Unit, row.Amount));
        AddPending(kind, D(), fills);
    }

    const QStringList list = { codes[cCode1], codes[cCode2] };
    const bool pending = !c.Pending.empty();
    const int64_t key = ProcessPayroll(D(), D(), { FCode }, [&](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetCalcAutoTrans_If_HasPending(c.Option);
        r.SetFreqCalcFixedWages(c.CalcFixedWages);
        if (kind == u"Wages") {
            r.SetFreqCalcWages(pending);
        } else if (kind == u"Allowance") {
            r.SetFreqCalcFixedAllowance(true);
            r.SetFreqFixedAllowanceList(list);
            if (pending) {
                r.SetFreqCalcAllowance(true);
                r.SetFreqAllowanceList(list);
            }
        } else {
            r.SetFreqCalcDeduction(pending);
            r.SetFreqCalcFixedDeduction(true);
            r.SetFreqFixedDeductionList(list);
            if (pending)
                r.SetFreqDeductionList(list);
        }
    });

    using TPair = std::pair<QString, Currency>;
    std::vector<TPair> expected, posted;
    for (const TMultiCodeRow& row : c.Expected)
        expected.push_back({ codes[row.Code], Cur(row.Amount) });
    Currency total;
    for (const TPostedItem& item : Posted(kind, key)) {
        EXPECT_EQ(item.Employee, FCode);
        posted.push_back({ item.PayrollCode, item.Amount });
        total += item.Amount;
    }
    const auto byCodeAndAmount = [](const TPair& a, const TPair& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    };
    std::sort(expected.begin(), expected.end(), byCodeAndAmount);
    std::sort(posted.begin(), posted.end(), byCodeAndAmount);
    EXPECT_EQ(posted.size(), expected.size());
    EXPECT_EQ(posted, expected);
    EXPECT_PRED_FORMAT2(AmountNear, Cur(c.Total), total);
}

const bool kProcessCalcAutoIfHasPendingMultiCodeRegistered [[maybe_unused]] = RegisterCases<TTestCase_Process_CalcAuto_If_HasPending_MultiCode>("TTestCase_Process_CalcAuto_If_HasPending_MultiCode", kMultiCodeCases);

} // namespace
