// The pay runs of 2013 on one employee of the scenario's own: the monthly
// tax deduction by the computerised method with reliefs and a bonus, fixed
// items with date ranges, advance pay, EPF and SOCSO at the ages where the
// rates change, the tax category and child relief, tax-exempt allowances,
// frequency runs, bonus taxed in ad hoc runs, and the order of the sheet's
// allowances and deductions. The suites run in the order of this file, the
// tables of cases (P56, P62) after the others.

#include <array>

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2013.h"

namespace {

TTestCompany& kSheets2013Company [[maybe_unused]] = AddTestCompany();

// Married, wages 5,500.00, a working spouse and three children: the worked
// example of the computerised method, with reliefs from March and a bonus in
// April taxed as additional remuneration.
class TTestCase_MTD_2013 : public TTestCase_PaySheet_2013 {};

TEST_F(TTestCase_MTD_2013, TestCase_Computerized_Example1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetWages(Dec("5500"));
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        AddChild(e, Day(2008, 1, 1));
        AddChild(e, Day(2010, 2, 2));
        AddChild(e, Day(2012, 3, 3));
    });
    AddPendingBonus(Day(2013, 4, 1), Day(2013, 4, 30), Day(2013, 4, 30), FCode, "8250");
    auto reliefs = NewMultiBinding(QStringLiteral("Payroll.Trans.TaxDeduction.Pending.OPF"));
    reliefs->Params().Set(QStringLiteral("DateFrom"), TVariant(Day(2013, 1, 1)));
    reliefs->Params().Set(QStringLiteral("DateTo"), TVariant(Day(2013, 4, 30)));
    for (const auto& [post, code, amount] : { std::tuple { Day(2013, 3, 31), "TD.3500", "100" }, std::tuple { Day(2013, 3, 31), "TD.1000", "200" },
             std::tuple { Day(2013, 4, 30), "TD.3500", "100" }, std::tuple { Day(2013, 4, 30), "TD.1000", "200" } }) {
        auto row = IntfCast<IBO_PayrollItem>(reliefs->Append());
        row->SetPostDate(post);
        row->SetEmployee(FCode);
        row->SetPayrollCode(QString::fromLatin1(code));
        row->SetAmount(Cur(amount));
    }
    reliefs->Save();

    const TSheetColumns2013 columns { kPCB2013, kPCBAdditional2013, kTotalPCB2013 };
    const struct {
        int Month;
        TSheetRow2013 Row;
    } months[] = {
        { 1, Row2013({ "219.20", "0", "219.20" }) },
        { 2, Row2013({ "219.20", "0", "219.20" }) },
        { 3, Row2013({ "215.90", "0", "215.90" }) },
        { 4, Row2013({ "212.22", "1359.58", "1571.80" }) },
    };
    for (const auto& m : months)
        ASSERT_TRUE(Matches(Sheet2013(ProcessMonthEnd(LastDay(2013, m.Month), { FCode })), columns, m.Row)) << "2013-" << m.Month;
}

// Fixed allowances and deductions with a date range count only in the
// months inside it; those without one in every month.
class TTestCase_PaySheet_P54 : public TTestCase_PaySheet_2013 {};

TEST_F(TTestCase_PaySheet_P54, Test_FixedPayrollItem_DateFromTo_Case1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetWages(Dec("5500"));
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        AddFixedItem(e, "Allowance", "100");
        AddFixedItem(e, "Allowance", "200", Day(2013, 1, 1), Day(2013, 1, 31));
        AddFixedItem(e, "Allowance", "300", Day(2013, 2, 1), Day(2013, 2, 28));
        AddFixedItem(e, "Deduction", "10");
        AddFixedItem(e, "Deduction", "20", Day(2013, 1, 1), Day(2013, 1, 31));
        AddFixedItem(e, "Deduction", "30", Day(2013, 2, 1), Day(2013, 2, 28));
    });
    const TSheetColumns2013 columns { kAllowance2013, kDeduction2013 };
    const struct {
        int Month;
        TSheetRow2013 Row;
    } months[] = { { 1, Row2013({ "300", "30" }) }, { 2, Row2013({ "400", "40" }) }, { 3, Row2013({ "100", "10" }) } };
    for (const auto& m : months)
        ASSERT_TRUE(Matches(Sheet2013(ProcessMonthEnd(LastDay(2013, m.Month), { FCode })), columns, m.Row)) << "2013-" << m.Month;
}

// The EPF rates that a pay run takes by age and remuneration, on a
// contribution setting of the scenario's own whose rate codes it sets; the
// employee and that setting are removed when the scenario ends.
class TAgeRateScenario2013 : public TTestCase_PaySheet_2013 {
protected:
    void TearDown() override
    {
        TTestCase_PaySheet_2013::TearDown();
        DeleteByCode("HR.Employee.OPF", FCode);
        DeleteByCode("Payroll.Contribution.OPF", FContrib);
    }
    void SetRates(const char* ee, const char* er)
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(OpenByCode(binding, FContrib));
        contribution->SetEE_EPFRate(QString::fromLatin1(ee));
        contribution->SetER_EPFRate(QString::fromLatin1(er));
        binding->Save();
    }
    QString FContrib;
};

// EPF and SOCSO of wages of 10,000.00 at 55 and 60: at 60 the rates halve
// from the month after the birthday, and the run moves the employee to the
// second SOCSO category by itself.
class TTestCase_PaySheet_P55 : public TAgeRateScenario2013 {
protected:
    void SetUp() override
    {
        TAgeRateScenario2013::SetUp();
        FContrib = TUniqueID_Provider::New(20);
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(binding->Append());
        contribution->SetCode(FContrib);
        contribution->SetDescription(contribution->GetCode());
        binding->Save();
        ChangeEmployee(FCode, [this](IBO_HR_EMP& e) { e.SetValues(QStringLiteral("Contrib"), TValueString::New(FContrib)); });
    }
    void SetDOB_SocsoType_EPFRate(TDateTime dob, const char* ee, const char* er, int socsoType)
    {
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetDOB(dob);
            e.SetWages(Dec("10000"));
            e.SetSOCSOType(socsoType);
        });
        SetRates(ee, er);
    }
    struct TMonth {
        TSheetRow2013 Amounts; // employee and employer EPF, employee and employer SOCSO
        const char *EE, *ER;
        int SOCSOType;
    };
    void Check(TDateTime dob, const TMonth& january, const TMonth& february)
    {
        SetDOB_SocsoType_EPFRate(dob, "A", "A", 1);
        const TSheetColumns2013 columns { kEPF2013, kEPFEmployer2013, kSOCSO2013, kSOCSOEmployer2013 };
        for (const auto& [month, expected] : { std::pair { 1, &january }, std::pair { 2, &february } }) {
            const TSheet2013 s = Sheet2013(ProcessMonthEnd(LastDay(2013, month), { FCode }));
            ASSERT_TRUE(Matches(s, columns, expected->Amounts)) << "2013-" << month;
            ASSERT_EQ(s.InfoText("EE_EPFRate"), QLatin1String(expected->EE)) << "2013-" << month;
            ASSERT_EQ(s.InfoText("ER_EPFRate"), QLatin1String(expected->ER)) << "2013-" << month;
            ASSERT_EQ(s.Info("SOCSOType").AsInteger(), expected->SOCSOType) << "2013-" << month;
        }
    }
};

TEST_F(TTestCase_PaySheet_P55, Test_Bug_2321_Age55)
{
    const TMonth full { Row2013({ "1100", "1200", "14.75", "51.65" }), "11%", "12%", 1 };
    Check(Day(1958, 1, 1), full, full);
}

TEST_F(TTestCase_PaySheet_P55, Test_Bug_2321_Age60)
{
    Check(Day(1953, 1, 1), { Row2013({ "1100", "1200", "14.75", "51.65" }), "11%", "12%", 1 },
        { Row2013({ "550", "600", "0", "36.90" }), "5.5%", "6%", 2 });
}

// The birth days of the four children, the relief code they all take
// (nullptr: every child keeps the default code), the PCB and the category.
struct TChildReliefCase {
    const char* Name;
    std::array<TCaseDay, 4> Births;
    const char* TaxCode;
    const char* PCB;
    const char* Category;
};

// The tax category and PCB of wages of 18,000.00 with four children whose
// relief codes differ, the fourth taking half the relief.
class TTestCase_PaySheet_P56 : public TTestCase_PaySheet_2013 {
public:
    void Run(const TChildReliefCase& row) { Check(row); }

protected:
    void SetUp() override
    {
        TTestCase_PaySheet_2013::SetUp();
        SetWages(FCode, "18000");
    }
    void Check(const TChildReliefCase& c)
    {
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            int i = 0;
            for (const TCaseDay& dob : c.Births)
                AddChild(e, Day(dob), c.TaxCode, ++i == 4 ? "0.5" : nullptr);
        });
        const TSheet2013 s = Sheet2013(ProcessMonthEnd(Day(2013, 1, 31), { FCode }));
        ASSERT_TRUE(Matches(s, { kPCB2013 }, Row2013({ c.PCB })));
        EXPECT_EQ(s.InfoText("TaxCategory"), QLatin1String(c.Category));
    }
};

const TChildReliefCase kP56Cases[] = {
    { "Test_TaxCode_Empty", { { { 2011, 1, 1 }, { 2013, 1, 1 }, { 1995, 1, 1 }, { 1999, 1, 1 } } }, "", "3277.50", "C2.K" },
    { "Test_TC_1000", { { { 2011, 1, 1 }, { 2013, 1, 1 }, { 1995, 1, 1 }, { 2009, 1, 1 } } }, nullptr, "3223.35", "C2.KA2.5" },
    { "Test_TC_1500", { { { 1993, 1, 1 }, { 2013, 1, 1 }, { 1995, 1, 1 }, { 1991, 1, 1 } } }, "TC.1500", "3223.35", "C2.KA2.5" },
    { "Test_TC_2000", { { { 1992, 1, 1 }, { 2013, 1, 1 }, { 1994, 1, 1 }, { 1989, 1, 1 } } }, "TC.2000", "2952.50", "C2.KA15" },
    { "Test_TC_2500", { { { 1992, 1, 1 }, { 2013, 1, 1 }, { 1994, 1, 1 }, { 1990, 1, 1 } } }, "TC.2500", "2952.50", "C2.KA15" },
    { "Test_TC_3000", { { { 2011, 1, 1 }, { 2013, 1, 1 }, { 1995, 1, 1 }, { 2009, 1, 1 } } }, "TC.3000", "2898.35", "C2.KA17.5" },
    { "Test_TC_3500", { { { 1993, 1, 1 }, { 2013, 1, 1 }, { 1995, 1, 1 }, { 1991, 1, 1 } } }, "TC.3500", "2681.70", "C2.KA27.5" },
};

const bool kP56CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P56>("TTestCase_PaySheet_P56", kP56Cases);

// A pending allowance exempt from tax ("TA.2500") paid in an ad hoc run:
// that sheet exempts nothing and deducts nothing; the final run of the month
// exempts the 1,000.00 as if the ad hoc run had not been.
class TTestCase_PaySheet_P57 : public TTestCase_PaySheet_2013 {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet_2013::SetUp();
        ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
            e.SetWages(Dec("8000"));
            e.SetMaritalStatus(QStringLiteral("M"));
        });
        FAllowance = TUniqueID_Provider::New(20);
        auto binding = NewBinding(QStringLiteral("Payroll.Allowance.OPF"));
        auto code = IntfCast<IBO_PR_Allowance>(binding->Append());
        code->SetCode(FAllowance);
        code->SetDescription(FAllowance);
        binding->Save();
        AddPending("Allowance", Day(2013, 1, 1), Day(2013, 1, 31), Day(2013, 1, 15), FCode, [this](const IBOPtr& row) {
            auto allowance = IntfCast<IBO_Allowance>(row);
            allowance->SetPayrollCode(FAllowance);
            allowance->SetTaxCode(QStringLiteral("TA.2500"));
            allowance->SetRate(Dec("1000"));
        });
    }
    void TearDown() override
    {
        TTestCase_PaySheet_2013::TearDown();
        DeleteByCode("Payroll.Allowance.OPF", FAllowance);
    }
    void CheckMonthEnd()
    {
        ASSERT_TRUE(Matches(Sheet2013(ProcessMonthEnd(Day(2013, 1, 31), { FCode })), FColumns, Row2013({ "714.20", "714.20", "1000" })));
    }
    QString FAllowance;
    const TSheetColumns2013 FColumns { kPCB2013, kTotalPCB2013, kTaxExemptedAllowance2013 };
};

TEST_F(TTestCase_PaySheet_P57, Test_Bug_2316_AdHoc_Final)
{
    const int64_t adHoc = ProcessPayroll(Day(2013, 1, 1), Day(2013, 1, 15), { FCode }, [this](IBO_PayrollProcessor& r) {
        r.SetFreqCalcEPF(true);
        r.SetFreqCalcPCB(true);
        r.SetFreqCalcAllowance(true);
        r.SetFreqAllowanceList({ FAllowance });
    });
    ASSERT_TRUE(Matches(Sheet2013(adHoc), FColumns, Row2013({ "0", "0", "0" })));
    CheckMonthEnd();
}

TEST_F(TTestCase_PaySheet_P57, Test_Bug_2316_Final)
{
    CheckMonthEnd();
}

// Two frequency runs of one month deduct the same PCB each; the final run
// deducts the month's own figure.
class TTestCase_PaySheet_P58 : public TTestCase_PaySheet_2013 {};

TEST_F(TTestCase_PaySheet_P58, Test_Bug_2332)
{
    const QString frequency = NewFrequency2013({ { 1, 1, 10, "30" }, { 2, 11, 20, "30" } });
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("8000"));
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetFrequency(frequency);
        AddFixedItem(e, "Allowance", "1000");
        AddFixedItem(e, "Deduction", "100");
    });
    ASSERT_TRUE(Matches(Sheet2013(ProcessFrequency(2013, 1, frequency, 1, { FCode })), { kTotalPCB2013 }, Row2013({ "279.05" })));
    ASSERT_TRUE(Matches(Sheet2013(ProcessFrequency(2013, 1, frequency, 2, { FCode })), { kTotalPCB2013 }, Row2013({ "279.05" })));
    ASSERT_TRUE(Matches(Sheet2013(ProcessMonthEnd(Day(2013, 1, 31), { FCode })), { kTotalPCB2013 }, Row2013({ "372.10" })));
}

// A bonus taxed in ad hoc runs leaves the final run a negative normal PCB,
// so that the month's total is the PCB on the wages (714.20); a zakat equal
// to a sheet's total PCB brings all three figures of that sheet to nought.
class TTestCase_PaySheet_P59 : public TTestCase_PaySheet_2013 {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet_2013::SetUp();
        ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
            e.SetWages(Dec("8000"));
            e.SetMaritalStatus(QStringLiteral("M"));
        });
    }
    // PCB, additional PCB, total PCB; then the zakat of the total is added.
    void CheckResult(int64_t prKey, const TSheetRow2013& pcb)
    {
        const TSheetColumns2013 columns { kPCB2013, kPCBAdditional2013, kTotalPCB2013 };
        const TSheet2013 s = Sheet2013(prKey);
        ASSERT_TRUE(Matches(s, columns, pcb));
        const IBOPtr deductions = s.Open.Detail("D_Deduction");
        RowsOf(deductions)->Append();
        auto zakat = IntfCast<IBO_Deduction>(deductions);
        zakat->SetDeductionType(dt_Zakat);
        zakat->SetAmount(pcb[2]);
        RowsOf(deductions)->Post();
        s.Open.Binding->Save();
        ASSERT_TRUE(Matches(s, columns, Row2013({ "0", "0", "0" })));
    }
    int64_t AdHocBonusRun(TDateTime from, TDateTime to)
    {
        return ProcessPayroll(from, to, { FCode }, [](IBO_PayrollProcessor& r) {
            r.SetFreqCalcEPF(true);
            r.SetFreqCalcPCB(true);
            r.SetFreqCalcBonus(true);
        });
    }
};

TEST_F(TTestCase_PaySheet_P59, Test_AdHoc_PCB_Additional_Zakat_Case1)
{
    AddPendingBonus(Day(2013, 1, 1), Day(2013, 1, 31), Day(2013, 1, 10), FCode, "30000");
    CheckResult(AdHocBonusRun(Day(2013, 1, 1), Day(2013, 1, 10)), Row2013({ "0", "7360.09", "7360.09" }));
    if (HasFatalFailure())
        return;
    CheckResult(ProcessMonthEnd(Day(2013, 1, 31), { FCode }), Row2013({ "-6645.89", "7360.09", "714.20" }));
}

TEST_F(TTestCase_PaySheet_P59, Test_AdHoc_PCB_Additional_Zakat_Case2)
{
    AddPendingBonus(Day(2013, 1, 1), Day(2013, 1, 31), Day(2013, 1, 10), FCode, "15000");
    AddPendingBonus(Day(2013, 1, 1), Day(2013, 1, 31), Day(2013, 1, 20), FCode, "15000");
    CheckResult(AdHocBonusRun(Day(2013, 1, 1), Day(2013, 1, 10)), Row2013({ "0", "3600.09", "3600.09" }));
    if (HasFatalFailure())
        return;
    CheckResult(AdHocBonusRun(Day(2013, 1, 11), Day(2013, 1, 20)), Row2013({ "0", "3760.00", "3760.00" }));
    if (HasFatalFailure())
        return;
    CheckResult(ProcessMonthEnd(Day(2013, 1, 31), { FCode }), Row2013({ "-6645.89", "7360.09", "714.20" }));
}

// An advance payment of the scenario's employee; the advance deduction the
// server generates for it shares its group number.
class TAdvanceScenario2013 : public TTestCase_PaySheet_2013 {
protected:
    int64_t NewAdvance(TDateTime dateFrom, TDateTime dateTo, TDateTime postDate, const char* amount)
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.AdvancePaid.Pending.OPF"));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(dateFrom));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(dateTo));
        auto advance = IntfCast<IBO_AdvancePaid>(binding->Append());
        advance->SetPostDate(postDate);
        advance->SetEmployee(FCode);
        advance->SetAmount(Cur(amount));
        binding->Save();
        AddScenarioEmployee(FCode);
        return advance->GetGroupNo();
    }
    // The pending advance deduction of January 2013 the server generated
    // for the group, posted on the month's last day; the binding stays open
    // on it.
    std::pair<IBOBindingPtr, IBO_AdvanceDeductPtr> OpenPendingAdvanceDeduct(int64_t groupNo)
    {
        auto binding = NewMultiBinding(QStringLiteral("Payroll.Trans.AdvanceDeduct.Pending.OPF"));
        binding->Params().Set(QStringLiteral("DateFrom"), TVariant(Day(2013, 1, 1)));
        binding->Params().Set(QStringLiteral("DateTo"), TVariant(Day(2013, 1, 31)));
        const IBOPtr rows = binding->Load();
        for (RowsOf(rows)->First(); !RowsOf(rows)->Eof(); RowsOf(rows)->Next()) {
            if (rows->GetFieldValue(QStringLiteral("Employee")).AsString().trimmed() != FCode)
                continue;
            EXPECT_EQ(rows->GetFieldValue(QStringLiteral("GroupNo")).AsInt64(), groupNo);
            EXPECT_EQ(IntfCast<IBO_PayrollItem>(rows)->GetPostDate(), Day(2013, 1, 31));
            return { binding, IntfCast<IBO_AdvanceDeduct>(rows) };
        }
        throw EUserError(QStringLiteral("No advance deduction was generated for the advance payment"));
    }
};

// The generated advance deduction refuses a new value for every field but
// its post date, as soon as the field is assigned.
class TTestCase_PaySheet_P60 : public TAdvanceScenario2013 {
protected:
    void SetUp() override
    {
        TAdvanceScenario2013::SetUp();
        SetWages(FCode, "8000");
        FGroupNo = NewAdvance(Day(2013, 1, 1), Day(2013, 1, 31), Day(2013, 1, 10), "2000");
    }
    void Refuses(const std::function<void(IBO_AdvanceDeduct&)>& change)
    {
        const auto [binding, row] = OpenPendingAdvanceDeduct(FGroupNo);
        EXPECT_TRUE(Raises<Exception>([&, row = row] { change(*row); }));
    }
    int64_t FGroupNo = 0;
};

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case1)
{
    Refuses([this](IBO_AdvanceDeduct& r) { r.SetEntryDate(Day(2013, 2, 10)); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case2)
{
    Refuses([this](IBO_AdvanceDeduct& r) { r.SetTransDate(Day(2013, 2, 10)); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case3)
{
    const auto [binding, row] = OpenPendingAdvanceDeduct(FGroupNo);
    row->SetPostDate(Day(2013, 2, 28));
    binding->Save();
    auto moved = NewMultiBinding(QStringLiteral("Payroll.Trans.AdvanceDeduct.Pending.OPF"));
    moved->Params().Set(QStringLiteral("DateFrom"), TVariant(Day(2013, 2, 1)));
    moved->Params().Set(QStringLiteral("DateTo"), TVariant(Day(2013, 2, 28)));
    const IBOPtr rows = moved->Load();
    int found = 0;
    for (RowsOf(rows)->First(); !RowsOf(rows)->Eof(); RowsOf(rows)->Next())
        if (rows->GetFieldValue(QStringLiteral("GroupNo")).AsInt64() == FGroupNo)
            ++found;
    EXPECT_EQ(found, 1);
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case4)
{
    const QString other = NewEmployee([](IBO_HR_EMP& e) { e.SetWages(Dec("10000")); });
    Refuses([&](IBO_AdvanceDeduct& r) { r.SetEmployee(other); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case5)
{
    Refuses([](IBO_AdvanceDeduct& r) { r.SetProject(QStringLiteral("Project1")); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case6)
{
    Refuses([](IBO_AdvanceDeduct& r) { r.SetJob(QStringLiteral("Job1")); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case7)
{
    Refuses([](IBO_AdvanceDeduct& r) { r.SetTask(QStringLiteral("Task1")); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case8)
{
    Refuses([](IBO_AdvanceDeduct& r) { r.SetDescription(QStringLiteral("Description1")); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case9)
{
    Refuses([](IBO_AdvanceDeduct& r) { r.SetValues(QStringLiteral("Ref1"), TValueString::New(QStringLiteral("Ref1"))); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case10)
{
    Refuses([](IBO_AdvanceDeduct& r) { r.SetValues(QStringLiteral("Ref2"), TValueString::New(QStringLiteral("Ref2"))); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case11)
{
    Refuses([](IBO_AdvanceDeduct& r) { r.SetAmount(Cur("-1000")); });
}

TEST_F(TTestCase_PaySheet_P60, Test_AdvanceDeduct_Case12)
{
    Refuses([](IBO_AdvanceDeduct& r) { r.SetValues(QStringLiteral("GroupNo"), TValueInt64::New(0)); });
}

// An advance paid in an ad hoc run is deducted by the final run of the
// month its advance deduction is posted in: moved to February, not in
// January.
class TTestCase_PaySheet_P61 : public TAdvanceScenario2013 {};

TEST_F(TTestCase_PaySheet_P61, Test_AdvanceDeduct)
{
    SetWages(FCode, "10000");
    const int64_t group = NewAdvance(Day(2013, 1, 1), Day(2013, 1, 31), Day(2013, 1, 10), "2000");
    {
        const auto [binding, row] = OpenPendingAdvanceDeduct(group);
        row->SetPostDate(Day(2013, 2, 28));
        binding->Save();
    }
    const TSheetColumns2013 columns { kAdvancePaid2013, kAdvanceDeduct2013 };
    const int64_t adHoc = ProcessPayroll(Day(2013, 1, 1), Day(2013, 1, 10), { FCode }, [](IBO_PayrollProcessor& r) { r.SetFreqCalcAdvancePaid(true); });
    ASSERT_TRUE(Matches(Sheet2013(adHoc), columns, Row2013({ "2000", "0" })));
    ASSERT_TRUE(Matches(Sheet2013(ProcessMonthEnd(Day(2013, 1, 31), { FCode })), columns, Row2013({ "0", "0" })));
    ASSERT_TRUE(Matches(Sheet2013(ProcessMonthEnd(Day(2013, 2, 28), { FCode })), columns, Row2013({ "0", "2000" })));
}

// The EPF rates at 55, 60 and 75 for wages below, at and above 5,000.00:
// 5,000.00 itself takes the employer rate of the lower wages; 60 halves the
// rates and 75 ends the contribution, each from the month after the
// birthday month.
// A month's EPF on the sheet: the employee's and the employer's amounts and
// rates.
struct TEPFMonth2013 {
    const char *EE, *ER, *EERate, *ERRate;
};
constexpr TEPFMonth2013 kLowFull { "550", "650", "11%", "13%" };
constexpr TEPFMonth2013 kLowHalf { "275", "325", "5.5%", "6.5%" };
constexpr TEPFMonth2013 kHighFull { "1100", "1200", "11%", "12%" };
constexpr TEPFMonth2013 kHighHalf { "550", "600", "5.5%", "6%" };
constexpr TEPFMonth2013 kNone { "0", "0", "0%", "0%" };
constexpr TCaseDay kAge55 { 1958, 1, 1 }, kAge60 { 1953, 1, 1 }, kAge75 { 1938, 1, 1 };

// The birthday, the wages and the figures of January and February.
struct TAgeRateCase {
    const char* Name;
    TCaseDay DOB;
    const char* Wages;
    TEPFMonth2013 January, February;
};

class TTestCase_PaySheet_P62 : public TAgeRateScenario2013 {
public:
    void Run(const TAgeRateCase& row) { Check(row); }

protected:
    void SetUp() override
    {
        TAgeRateScenario2013::SetUp();
        FContrib = TUniqueID_Provider::New(20);
        auto binding = NewBinding(QStringLiteral("Payroll.Contribution.OPF"));
        auto contribution = IntfCast<IBO_PR_Contribution>(binding->Append());
        contribution->SetCode(FContrib);
        contribution->SetDescription(FCode);
        binding->Save();
        ChangeEmployee(FCode, [this](IBO_HR_EMP& e) { e.SetContrib(FContrib); });
    }
    void Check(const TAgeRateCase& c)
    {
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            e.SetDOB(Day(c.DOB));
            e.SetWages(Dec(c.Wages));
        });
        SetRates("A", "A");
        for (const auto& [month, expected] : { std::pair { 1, &c.January }, std::pair { 2, &c.February } }) {
            const TSheet2013 s = Sheet2013(ProcessMonthEnd(LastDay(2013, month), { FCode }));
            ASSERT_TRUE(Matches(s, { kEPF2013, kEPFEmployer2013 }, Row2013({ expected->EE, expected->ER }))) << "2013-" << month;
            ASSERT_EQ(s.InfoText("EE_EPFRate"), QLatin1String(expected->EERate)) << "2013-" << month;
            ASSERT_EQ(s.InfoText("ER_EPFRate"), QLatin1String(expected->ERRate)) << "2013-" << month;
        }
    }
};

const TAgeRateCase kP62Cases[] = {
    { "Test_Remuneration_EPF_LessThan5000_Age55", kAge55, "4999", kLowFull, kLowFull },
    { "Test_Remuneration_EPF_LessThan5000_Age60", kAge60, "4999", kLowFull, kLowHalf },
    { "Test_Remuneration_EPF_LessThan5000_Age75", kAge75, "4999", kLowHalf, kNone },
    { "Test_Remuneration_EPF_Equals5000_Age55", kAge55, "5000", kLowFull, kLowFull },
    { "Test_Remuneration_EPF_Equals5000_Age60", kAge60, "5000", kLowFull, kLowHalf },
    { "Test_Remuneration_EPF_Equals5000_Age75", kAge75, "5000", kLowHalf, kNone },
    { "Test_Remuneration_EPF_GreaterThan5000_Age55", kAge55, "10000", kHighFull, kHighFull },
    { "Test_Remuneration_EPF_GreaterThan5000_Age60", kAge60, "10000", kHighFull, kHighHalf },
    { "Test_Remuneration_EPF_GreaterThan5000_Age75", kAge75, "10000", kHighHalf, kNone },
};

const bool kP62CasesRegistered [[maybe_unused]] = RegisterCases<TTestCase_PaySheet_P62>("TTestCase_PaySheet_P62", kP62Cases);

// The tax category of three employees of one final run over the whole
// company: children give the category its child part, a working spouse
// makes it "C3", and a category entered on the employee stands.
class TTestCase_PaySheet_P63 : public TTestCase_PaySheet_2013 {
protected:
    void TearDown() override
    {
        TTestCase_PaySheet_2013::TearDown();
        for (const QString& code : { FCode, FEmployee2, FEmployee3 })
            if (!code.isEmpty())
                DeleteByCode("HR.Employee.OPF", code);
    }
    // An employee whose code the server gives when it is saved.
    QString NewUncodedEmployee(const std::function<void(IBO_HR_EMP&)>& fill)
    {
        auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
        fill(*employee);
        binding->Save();
        const QString code = employee->GetCode().trimmed();
        AddScenarioEmployee(code);
        return code;
    }
    QString FEmployee2, FEmployee3;
};

TEST_F(TTestCase_PaySheet_P63, Test_Bug_2481)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetWages(Dec("8000"));
        AddChild(e, Day(2009, 1, 1));
        AddChild(e, Day(2011, 1, 1));
    });
    FEmployee2 = NewUncodedEmployee([](IBO_HR_EMP& e) {
        e.SetName(QStringLiteral("A"));
        e.SetWages(Dec("9000"));
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetTaxCategory(QStringLiteral("C2.K"));
        AddChild(e, Day(2011, 1, 1));
    });
    FEmployee3 = NewUncodedEmployee([](IBO_HR_EMP& e) {
        e.SetName(QStringLiteral("B"));
        e.SetWages(Dec("10000"));
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        AddChild(e, Day(2011, 1, 1));
        AddChild(e, Day(1993, 1, 1), "TC.2000");
    });
    const int64_t key = ProcessMonthEnd(Day(2013, 1, 31), {});
    for (const auto& [code, category] : { std::pair { FCode, "C2.KA2" }, std::pair { FEmployee2, "C2.K" }, std::pair { FEmployee3, "C3.KA7" } }) {
        const TSheet2013 s = Sheet2013(key, code);
        EXPECT_EQ(s.InfoText("TaxCategory"), QLatin1String(category)) << code.toStdString();
    }
}

// The sheet lists allowances and deductions in the order they were entered
// on the employee, not in the order of their codes.
class TTestCase_PaySheet_P64 : public TTestCase_PaySheet_2013 {};

TEST_F(TTestCase_PaySheet_P64, Test_Bug_2486)
{
    const QStringList order { "C", "B", "A", "D", "E" };
    for (const char* key : { "Payroll.Allowance.OPF", "Payroll.Deduction.OPF" }) {
        auto binding = NewMultiBinding(QString::fromLatin1(key));
        for (const QString& code : order) {
            const IBOPtr row = binding->Append();
            row->SetValues(QStringLiteral("Code"), TValueString::New(code));
            row->SetValues(QStringLiteral("Description"), TValueString::New(code));
        }
        binding->Save();
    }
    ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
        e.SetWages(Dec("10000"));
        for (const QString& code : order) {
            AddFixedItem(e, "Allowance", "100", TDateTime(), TDateTime(), code);
            AddFixedItem(e, "Deduction", "10", TDateTime(), TDateTime(), code);
        }
    });
    const TSheet2013 s = Sheet2013(ProcessMonthEnd(Day(2013, 1, 31), { FCode }));
    for (const char* detail : { "D_Allowance", "D_Deduction" }) {
        ASSERT_EQ(s.Open.RowCount(detail), 5) << detail;
        const IBOPtr rows = s.Open.Detail(detail);
        QStringList codes;
        for (RowsOf(rows)->First(); !RowsOf(rows)->Eof(); RowsOf(rows)->Next())
            codes << IntfCast<IBO_PayrollItem>(rows)->GetPayrollCode().trimmed();
        EXPECT_EQ(codes, order) << detail;
    }
}

} // namespace
