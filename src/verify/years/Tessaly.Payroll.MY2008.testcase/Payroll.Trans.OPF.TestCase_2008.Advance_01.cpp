// Advance runs of January 2008, over part of the month, each told by its
// request what to calculate: how much of the monthly wages an advance run
// pays (its share of the month's contributions), that a fixed item is paid
// once in a month however its processed row was changed, how pending items
// of the period are taken, and that rows of a processed run can be changed
// and priced again. The contribution setting is a new one's, untouched.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.PaySheet.h"
#include "Payroll.Trans.OPF.TestCase_2008.Steps.h"

namespace {

TTestCompany& kAdvance01Company [[maybe_unused]] = AddTestCompany();

// A fixed item of the employee and how a run is told to pay it.
struct TFixedOnce {
    const char* Name;
    const char* Master;    // the master binding; nullptr: the employee's own wages
    const char* Detail;    // the employee's detail the fixed row goes to
    const char* Wages;     // nullptr: the set-up's
    const char* Processed; // the kind of the processed row
    bool FixedWages, FixedAllowance, FixedDeduction;
    std::vector<TSheetTotal> First; // the second run has each of them 0.00
};

class TTestCase_Process_Advance_01_2008 : public TSheet2008Steps<TTestCase_PaySheet> {
public:
    void Run(const TFixedOnce& row) { FixedOnce(row); }

protected:
    static constexpr const char* kSheet = "Payroll.PaySheet.2008.OPF";

    // The scenario's employee single and without children, of the wages
    // given (none: as they are), with a fixed row when the fill adds one.
    void PrepareEmployee(const char* wages, const std::function<void(IBO_HR_EMP&)>& fixedRow = {})
    {
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            SingleWithoutChildren(e);
            if (wages)
                e.SetWages(Dec(wages));
            if (fixedRow)
                fixedRow(e);
        });
    }
    // The processed rows of the kind a run made ("Wages", "Overtime", ...),
    // positioned on the first.
    static std::pair<IBOBindingPtr, IBOPtr> Processed(const char* kind, int64_t prKey)
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.%1.OPF").arg(QLatin1String(kind)));
        binding->Params().Set(QStringLiteral("PRKey"), TVariant(prKey));
        IBOPtr rows = binding->Load();
        return { binding, rows };
    }
    // A fixed item paid by an advance run is not paid again by a later
    // advance run of the month, even after its processed row was changed:
    // the later run writes its row with no units at the item's rate, and
    // every total that hangs on it is nothing. Setting the units of a
    // processed row prices it at once, before it is saved.
    void FixedOnce(const TFixedOnce& c)
    {
        QString code;
        if (c.Master)
            code = NewMaster(c.Master, [](const IBOPtr& m) {
                SetDec(m, "Rate", "100");
                for (const char* flag : { "EPF", "SOCSO", "PCB" })
                    SetFlag(m, flag, true);
                for (const char* flag : { "OT", "EA", "HRDF" })
                    SetFlag(m, flag, false);
            });
        PrepareEmployee(c.Wages, [&](IBO_HR_EMP& e) {
            if (c.Detail)
                AddEmployeeRow(e, c.Detail, [&](IBO_HR_EMP_PI& row) { row.SetPICode(code); });
        });
        const auto request = [&](IBO_PayrollProcessor& r) {
            r.SetFreqUTDContrib(100_cur);
            r.SetFreqCalcFixedWages(c.FixedWages);
            r.SetFreqCalcFixedAllowance(c.FixedAllowance);
            r.SetFreqCalcFixedDeduction(c.FixedDeduction);
            r.SetFreqCalcEPF(true);
            r.SetFreqCalcSOCSO(true);
            r.SetFreqCalcPCB(true);
        };
        const auto processedRow = [&](int64_t key, const char* workUnit, const char* amount) {
            auto [binding, row] = Processed(c.Processed, key);
            EXPECT_EQ(IntfCast<IBO_PayrollItem>(row)->GetEmployee(), FCode);
            EXPECT_EQ(TextOf(row, "WorkUnit"), workUnit);
            EXPECT_EQ(TextOf(row, "Rate"), "100");
            EXPECT_EQ(IntfCast<IBO_PayrollItem>(row)->GetAmount(), Cur(amount));
            return std::pair { binding, row };
        };

        const int64_t first = ProcessPayroll(Day(2008, 1, 1), Day(2008, 1, 10), { FCode }, request);
        CheckTotals(OpenSheet(kSheet, first, FCode).Sheet, c.First);
        {
            auto [binding, row] = processedRow(first, "1", "100");
            RowsOf(row)->Edit();
            SetDec(row, "WorkUnit", "5");
            EXPECT_EQ(IntfCast<IBO_PayrollItem>(row)->GetAmount(), Cur("500"));
            binding->Save();
        }

        SCOPED_TRACE("the second run");
        const int64_t second = ProcessPayroll(Day(2008, 1, 11), Day(2008, 1, 20), { FCode }, request);
        const IBO_PSPtr s = OpenSheet(kSheet, second, FCode).Sheet;
        for (const TSheetTotal& t : c.First)
            CheckTotals(s, { { t.Name, "0" } });
        processedRow(second, "0", "0");
    }
    static void SetContribFlags(const IBOPtr& row, bool epf, bool socso, bool pcb)
    {
        auto c = IntfCast<IBO_PayrollItem_Contrib_MY>(row);
        c->SetEPF(epf);
        c->SetSOCSO(socso);
        c->SetPCB(pcb);
    }
};

TEST_F(TTestCase_Process_Advance_01_2008, Test_Case1)
{
    PrepareEmployee("4843");
    const int64_t first = ProcessPayroll(Day(2008, 1, 1), Day(2008, 1, 10), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcSOCSO(true);
        r.SetFreqCalcPCB(true);
        r.SetFreqCalcFixedWages(true);
    });
    CheckTotals(OpenSheet(kSheet, first, FCode).Sheet, { { "Wages", "4843" }, { "RE_Normal_EPF", "4843" }, { "EPF_Employee", "535" } });

    AddPendingRows("Director", Day(2008, 1, 1), Day(2008, 1, 31), Day(2008, 1, 19), FCode, { [](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetDescription(QStringLiteral("Director"));
        IntfCast<IBO_Director>(row)->SetPayYear(2008);
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur("300"));
        IntfCast<IBO_PayrollItem_Contrib_MY>(row)->SetEPF(true);
        IntfCast<IBO_PayrollItem_Contrib_MY>(row)->SetPCB(true);
    } });
    const int64_t second = ProcessPayroll(Day(2008, 1, 11), Day(2008, 1, 20), { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcFixedWages(true);
        r.SetFreqCalcDirector(true);
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcSOCSO(true);
        r.SetFreqCalcPCB(true);
        r.SetAutoCalc(true);
        r.SetFreqUTDContrib(100_cur);
    });
    // The wages went with the first run; the fee alone is paid.
    CheckTotals(OpenSheet(kSheet, second, FCode).Sheet, { { "Wages", "0" }, { "Director", "300" }, { "RE_Normal_EPF", "0" }, { "EPF_Employee", "37" } });
}

TEST_F(TTestCase_Process_Advance_01_2008, Test_Case2)
{
    PrepareEmployee("3000");
    const TDateTime jan1 = Day(2008, 1, 1), jan15 = Day(2008, 1, 15);
    AddPendingRows("Allowance", jan1, jan15, jan15, FCode, { [](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur("500"));
        SetContribFlags(row, true, true, true);
    } });
    AddPendingRows("Director", jan1, jan15, jan15, FCode, { [](const IBOPtr& row) {
        IntfCast<IBO_Director>(row)->SetPayYear(2008);
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur("20000"));
        SetContribFlags(row, false, false, false);
    } });
    AddPendingRows("Bonus", jan1, jan15, jan15, FCode, { [](const IBOPtr& row) {
        IntfCast<IBO_Bonus>(row)->SetPayYear(2008);
        IntfCast<IBO_PayrollItem>(row)->SetAmount(Cur("10000"));
        SetContribFlags(row, true, false, true);
    } });
    // Half the wages, no EPF.
    const int64_t advance = ProcessPayroll(jan1, jan15, { FCode }, [](IBO_PayrollProcessor& r) {
        r.SetFreqCalcFixedWages(true);
        r.SetFreqCalcAllowance(true);
        r.SetFreqCalcBonus(true);
        r.SetFreqCalcDirector(true);
        r.SetFreqCalcEPF(false);
        r.SetFreqCalcSOCSO(true);
        r.SetFreqCalcPCB(true);
        r.SetFreqIsMonthEnd(false);
        r.SetFreqUTDContrib(50_cur);
    });
    CheckTotals(OpenSheet(kSheet, advance, FCode).Sheet,
        { { "Wages", "1500" }, { "Allowance", "500" }, { "Bonus", "10000" }, { "Director", "20000" }, { "RE_Normal_EPF", "2000" },
            { "RE_Wages_SOCSO", "2000" }, { "RE_Normal_PCB", "2000" }, { "EPF_Employee", "0" }, { "EPF_Employer", "0" }, { "SOCSO_Employee", "9.75" },
            { "SOCSO_Employer", "34.15" }, { "PCB", "13" }, { "PCB_Bonus", "540" }, { "PCB_Director", "0" }, { "GrossPay", "32000" },
            { "GrossDeduct", "562.75" }, { "NetPay", "31437.25" } });

    // The rest of the wages; the month's EPF on wages, allowance and bonus
    // (11 and 12 per cent of 13,500.00), SOCSO less what the advance took.
    // More is deducted than paid: the net pay is negative, and kept so.
    const int64_t monthEnd = ProcessMonthEnd(Day(2008, 1, 31), { FCode });
    const auto checkMonthEnd = [&] {
        CheckTotals(OpenSheet(kSheet, monthEnd, FCode).Sheet,
            { { "Wages", "1500" }, { "Bonus", "0" }, { "Director", "0" }, { "RE_Normal_EPF", "1500" }, { "RE_Wages_SOCSO", "1500" },
                { "RE_Normal_PCB", "1500" }, { "EPF_Employee", "1485" }, { "EPF_Employer", "1620" }, { "SOCSO_Employee", "5" }, { "SOCSO_Employer", "17.50" },
                { "PCB", "38" }, { "PCB_Bonus", "0" }, { "PCB_Director", "0" }, { "GrossPay", "1500" }, { "GrossDeduct", "1528" }, { "NetPay", "-28" } });
    };
    checkMonthEnd();

    // The run's row of the employee's own wages: changed and changed back.
    for (const auto& [was, becomes] : { std::pair { "1500", "1600" }, std::pair { "1600", "1500" } }) {
        auto [binding, row] = Processed("Wages", monthEnd);
        auto wages = IntfCast<IBO_PayrollItem>(row);
        EXPECT_EQ(wages->GetEmployee(), FCode);
        EXPECT_EQ(wages->GetPayrollCode(), "----");
        EXPECT_PRED_FORMAT2(AmountNear, Cur(was), wages->GetAmount());
        EXPECT_TRUE(IntfCast<IBO_PayrollItem_Contrib_MY>(row)->GetEPF());
        EXPECT_TRUE(IntfCast<IBO_PayrollItem_Contrib_MY>(row)->GetSOCSO());
        RowsOf(row)->Edit();
        wages->SetAmount(Cur(becomes));
        binding->Save();
    }
    SCOPED_TRACE("after the wages row was changed and changed back");
    checkMonthEnd();
}

TEST_F(TTestCase_Process_Advance_01_2008, Test_Case3)
{
    ChangeContribution([](IBO_PR_Contribution& c) { c.SetWagesAsOTContrib(false); });
    const QString a = NewMaster("Payroll.Allowance.OPF", [](const IBOPtr& m) {
        SetDec(m, "Rate", "123.78");
        SetFlag(m, "OT", true);
        SetFlag(m, "PCB", false);
    });
    const QString o = NewMaster("Payroll.Overtime.OPF", [](const IBOPtr& m) {
        SetDec(m, "Rate", "1.5");
        SetText(m, "UnitType", "D");
        SetFlag(m, "EPF", true);
        SetFlag(m, "PCB", false);
    });
    const QString m = NewMaster("Payroll.Commission.OPF", [](const IBOPtr& c) {
        SetDec(c, "Rate", "369");
        SetFlag(c, "OT", true);
        SetFlag(c, "PCB", false);
    });
    PrepareEmployee("5231", [&](IBO_HR_EMP& e) { AddEmployeeRowByName(e, "Allowance", a); });
    AddPendingRows("Commission", Day(2008, 1, 1), Day(2008, 1, 10), Day(2008, 1, 10), FCode, { [&](const IBOPtr& row) {
        IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(m);
        SetDec(row, "WorkUnit", "2");
    } });
    const int64_t key = ProcessPayroll(Day(2008, 1, 1), Day(2008, 1, 10), { FCode }, [&](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(100_cur);
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcSOCSO(true);
        r.SetFreqCalcPCB(true);
        r.SetFreqCalcFixedWages(true);
        r.SetFreqCalcFixedAllowance(true);
        r.SetFreqFixedAllowanceList({ a });
        r.SetFreqCalcCommission(true);
    });
    CheckTotals(OpenSheet(kSheet, key, FCode).Sheet,
        { { "Wages", "5231" }, { "Allowance", "123.78" }, { "Overtime", "0" }, { "Commission", "738" }, { "EPF_Employee", "671" },
            { "EPF_Employer", "732" }, { "SOCSO_Employee", "14.75" }, { "SOCSO_Employer", "51.65" }, { "PCB", "218" }, { "GrossPay", "6092.78" },
            { "GrossDeduct", "903.75" }, { "GrossNetPay", "5189.03" }, { "NetPay", "5189.03" } });

    // Overtime keyed on the processed run. The pay rate is the overtime base
    // over 26, cut (not rounded) to eight decimals; the amount is rounded to
    // the cent.
    struct TOvertime {
        bool WagesAsOTContrib;
        const char *WorkUnit, *PayRate, *Amount;
    };
    const TOvertime overtimes[] = {
        // 6,092.78 / 26: wages, allowance and commission.
        { false, "2", "234.3376923", "703.01" },
        // 5,354.78 / 26: wages and allowance.
        { true, "1", "205.95307692", "308.93" },
    };
    for (const TOvertime& t : overtimes) {
        SCOPED_TRACE(t.PayRate);
        ChangeContribution([&](IBO_PR_Contribution& c) { c.SetWagesAsOTContrib(t.WagesAsOTContrib); });
        auto [binding, rows] = Processed("Overtime", key);
        RowsOf(rows)->DeleteAll();
        RowsOf(rows)->Append();
        IntfCast<IBO_PayrollItem>(rows)->SetEmployee(FCode);
        IntfCast<IBO_PayrollItem>(rows)->SetPayrollCode(o);
        SetDec(rows, "WorkUnit", t.WorkUnit);
        EXPECT_EQ(Text(IntfCast<IBO_Overtime>(rows)->GetPayRate()), t.PayRate);
        EXPECT_PRED_FORMAT2(AmountNear, Cur(t.Amount), IntfCast<IBO_PayrollItem>(rows)->GetAmount());
        binding->Save();
    }
    // The overtime counts for EPF but not for PCB.
    CheckTotals(OpenSheet(kSheet, key, FCode).Sheet,
        { { "Wages", "5231" }, { "Allowance", "123.78" }, { "Overtime", "308.93" }, { "Commission", "738" }, { "EPF_Employee", "715" },
            { "EPF_Employer", "780" }, { "SOCSO_Employee", "14.75" }, { "SOCSO_Employer", "51.65" }, { "PCB", "218" }, { "GrossPay", "6401.71" },
            { "GrossDeduct", "947.75" }, { "GrossNetPay", "5453.96" }, { "NetPay", "5453.96" } });
}

// The fixed items paid once, a table in the suite of the scenarios above.
// The names of the three cases do not follow the kind of item they check.
const TFixedOnce kFixedOnceCases[] = {
    { "Test_Case4_BU_00503_Wages", "Payroll.Allowance.OPF", "Allowance", nullptr, "Allowance", false, true, false,
        { { "Allowance", "100" }, { "EPF_Employee", "11" }, { "SOCSO_Employee", "0.40" }, { "PCB", "0" } } },
    { "Test_Case4_BU_00503_Allowance", "Payroll.Deduction.OPF", "Deduction", "200", "Deduction", true, false, true,
        { { "Wages", "200" }, { "Deduction", "100" }, { "EPF_Employee", "11" }, { "SOCSO_Employee", "0.40" }, { "PCB", "0" } } },
    { "Test_Case4_BU_00503_Deduction", nullptr, nullptr, "100", "Wages", true, false, false,
        { { "Wages", "100" }, { "RE_Normal_EPF", "100" }, { "EPF_Employee", "11" }, { "SOCSO_Employee", "0.40" }, { "PCB", "0" } } },
};

const bool kFixedOnceCasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_Process_Advance_01_2008>("TTestCase_Process_Advance_01_2008", kFixedOnceCases);

} // namespace
