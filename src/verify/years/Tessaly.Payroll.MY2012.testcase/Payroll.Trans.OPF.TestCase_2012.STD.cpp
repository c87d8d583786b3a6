// The monthly tax deduction of 2012 (and of the first months of 2013) by the
// computerised method, the returning-expert and the knowledge-worker
// methods, as the pay runs write it into the 2012 pay sheet: the normal,
// the additional and the total deduction of each run of a worked example.
// Each example gives the employee its tax profile and pending items, then
// runs its months in order; a run builds on the runs of the year before it.
//
// A month's zakat above the month's deduction leaves a negative normal
// deduction on the sheet (not clamped at 0.00), and a run paying a bonus in
// arrears of an earlier year deducts more in total than normal plus
// additional: both are the year's rules, kept as they are.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.OPF.TestCase_2012.h"
#include "SQL.Clauses.h"

namespace {

TTestCompany& kSTD2012Company [[maybe_unused]] = AddTestCompany();

// One run of an example and its expected normal, additional and total
// deduction; a run with a first day is an ad hoc run switching EPF, PCB
// and bonus on, else the month-end run of the month of Date.
struct TSTDRun {
    TDateTime Date;
    const char* Normal;
    const char* Additional;
    const char* Total;
    TDateTime AdHocFrom = TDateTime();
};

struct TChild2012 {
    TDateTime DOB;
    const char* TaxCode = "";
};

struct TFixedAllowance2012 {
    const char* TaxCode;
    const char* Rate;
    bool EPF = true;
};

class TTestCase_STD_2012 : public TTestCase_PaySheet_2012 {
protected:
    void SetUp() override
    {
        TTestCase_PaySheet_2012::SetUp();
        FContrib = NewContribution2012([](IBO_PR_Contribution& c) { c.SetBO_PA(true); });
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) { e.SetContrib(FContrib); });
    }
    void TearDown() override
    {
        TTestCase_PaySheet_2012::TearDown();
        auto del = std::make_shared<TSQLDeleteClause>(QStringLiteral("PT_TRANS_OB"));
        del->SetWhere(std::make_shared<TSQLEqualsPredicate>(QStringLiteral("Employee"), TValueString::New(FCode)));
        GetDb()->Execute(del);
        DeleteEmployee2012(FCode);
    }

    // The employee's tax profile with its children and fixed allowances.
    void Profile(const std::function<void(IBO_HR_EMP&)>& fill, const std::vector<TChild2012>& children = {},
        const std::vector<TFixedAllowance2012>& allowances = {}) const
    {
        ChangeEmployee(FCode, [&](IBO_HR_EMP& e) {
            fill(e);
            const IBOPtr rows = e.Find(QStringLiteral("Child"));
            for (const TChild2012& c : children) {
                RowsOf(rows)->Append();
                auto child = IntfCast<IBO_HR_EMP_Child>(rows);
                child->SetDOB(c.DOB);
                if (*c.TaxCode)
                    child->SetTaxCode(QString::fromLatin1(c.TaxCode));
                RowsOf(rows)->Post();
            }
            for (const TFixedAllowance2012& a : allowances)
                AddEmployeeRow(e, "Allowance", [&](IBO_HR_EMP_PI& line) {
                    dynamic_cast<IBO_HR_EMP_AL&>(line).SetTaxCode(QString::fromLatin1(a.TaxCode));
                    line.SetRate(Dec(a.Rate));
                    line.SetEPF(a.EPF);
                });
        });
    }

    // Pending rows of the kinds the examples enter.
    static TPendingRow2012 Coded(TDateTime postDate, const char* code, const char* amount)
    {
        return { postDate, Cur(amount), [code](const IBOPtr& row) { IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(QString::fromLatin1(code)); } };
    }
    static TPendingRow2012 Benefit(TDateTime postDate, const char* code, const char* amount)
    {
        return { postDate, Cur(amount), [code](const IBOPtr& row) {
                    IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(QString::fromLatin1(code));
                    IntfCast<IBO_Tax_Benefit>(row)->SetPCB(true);
                } };
    }
    static TPendingRow2012 Zakat(TDateTime postDate, const char* amount)
    {
        return { postDate, Currency(), [amount](const IBOPtr& row) {
                    IntfCast<IBO_Deduction>(row)->SetDeductionType(dt_Zakat);
                    IntfCast<IBO_Deduction>(row)->SetRate(Dec(amount));
                } };
    }
    static TPendingRow2012 AllowanceAtRate(TDateTime postDate, const char* rate)
    {
        return { postDate, Currency(), [rate](const IBOPtr& row) { IntfCast<IBO_Allowance>(row)->SetRate(Dec(rate)); } };
    }
    static TPendingRow2012 Plain(TDateTime postDate, const char* amount) { return { postDate, Cur(amount) }; }
    // A bonus of a pay year, possibly an arrear paid on a wages base of its
    // own. A new pay year or wages base prices the bonus again (wages times
    // rate), so its amount is keyed last.
    static TPendingRow2012 BonusOfYear(TDateTime postDate, const char* amount, int payYear, bool arrear = false, const char* wages = nullptr)
    {
        return { postDate, Currency(), [=](const IBOPtr& row) {
                    auto bonus = IntfCast<IBO_Bonus>(row);
                    bonus->SetPayYear(payYear);
                    if (arrear) {
                        bonus->SetArrear(true);
                        bonus->SetDescription(QStringLiteral("Commission"));
                    }
                    if (wages)
                        bonus->SetWages(Cur(wages));
                    bonus->SetAmount(Cur(amount));
                } };
    }

    void CheckResult(int64_t key, Currency normal, Currency additional, Currency total) const
    {
        const TOpenSheet s = Sheet2012(key);
        auto sheet = IntfCast<IBO_PS_2009Base>(s.Sheet);
        ASSERT_PRED_FORMAT2(AmountNear, normal, sheet->GetPCB());
        ASSERT_PRED_FORMAT2(AmountNear, additional, sheet->GetPCB_Additional());
        ASSERT_PRED_FORMAT2(AmountNear, total, sheet->GetTotalPCB());
    }
    // The runs in order, each compared before the next starts.
    void Runs(const std::vector<TSTDRun>& runs)
    {
        for (const TSTDRun& r : runs) {
            SCOPED_TRACE(r.Date.ToString().toStdString());
            const int64_t key = r.AdHocFrom.IsNull() ? ProcessMonthEnd(r.Date, { FCode })
                                                     : ProcessPayroll(r.AdHocFrom, r.Date, { FCode }, [](IBO_PayrollProcessor& p) {
                                                           p.SetFreqCalcEPF(true);
                                                           p.SetFreqCalcPCB(true);
                                                           p.SetFreqCalcBonus(true);
                                                       });
            ASSERT_NO_FATAL_FAILURE(CheckResult(key, Cur(r.Normal), Cur(r.Additional), Cur(r.Total)));
        }
    }
    static TDateTime End(int year, int month) { return TDateTime::EndOfMonth(year, month); }
    // The same row posted at the end of each month of the range.
    static std::vector<TPendingRow2012> Monthly(int year, int from, int to, const std::function<TPendingRow2012(TDateTime)>& row)
    {
        std::vector<TPendingRow2012> out;
        for (int m = from; m <= to; ++m)
            out.push_back(row(End(year, m)));
        return out;
    }
    static std::vector<TPendingRow2012> Join(std::initializer_list<std::vector<TPendingRow2012>> parts)
    {
        std::vector<TPendingRow2012> out;
        for (const auto& p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    }

    QString FContrib;
};

// Children and a working spouse; reliefs claimed in March, a bonus in April.
TEST_F(TTestCase_STD_2012, Test_Case_Computerized_Example1)
{
    Profile(
        [](IBO_HR_EMP& e) {
            e.SetWages(Dec("5500"));
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetSpouseWorking(true);
        },
        { { Day(2006, 1, 1) }, { Day(2008, 2, 2) }, { Day(2010, 3, 3) } });
    AddPendingRows2012("Bonus", Day(2012, 4, 1), Day(2012, 4, 30), { Plain(Day(2012, 4, 30), "8250.00") });
    AddPendingRows2012("TaxDeduction", Day(2012, 3, 1), Day(2012, 3, 31),
        { Coded(Day(2012, 3, 31), "TD.3500", "100.00"), Coded(Day(2012, 3, 31), "TD.1000", "200.00") });
    Runs({
        { End(2012, 1), "257.10", "0.00", "257.10" },
        { End(2012, 2), "257.10", "0.00", "257.10" },
        { End(2012, 3), "253.50", "0.00", "253.50" },
        { End(2012, 4), "253.48", "1406.57", "1660.05" },
    });
}

// A year that starts with opening balances, benefits in kind, reliefs,
// zakat and an exempt fixed allowance, an ad hoc bonus run in November, and
// a bonus in arrears of 2012 paid in January 2013.
TEST_F(TTestCase_STD_2012, Test_Case_Computerized_Q1_Q2)
{
    Profile(
        [](IBO_HR_EMP& e) {
            e.SetWages(Dec("8250"));
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetSpouseDisabled(true);
            e.SetSpouseWorking(false);
        },
        { { Day(1992, 1, 1), "TC.2000" }, { Day(2006, 2, 2) }, { Day(2008, 3, 3) } }, { { "TA.1500", "800" } });
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Trans.Opening.OPF"));
        binding->Params().Set(QStringLiteral("PayYear"), TVariant(2012));
        binding->Params().Set(QStringLiteral("Employee"), TVariant(FCode));
        const IBOPtr opening = binding->Load();
        for (const auto& [field, amount] : { std::pair { "WP", "19500.00" }, std::pair { "EW", "2145.00" }, std::pair { "PC", "1063.00" },
                 std::pair { "TA_1500", "2550.00" }, std::pair { "TD_3500", "300.00" } })
            opening->SetValues(QString::fromLatin1(field), TValueCurrency::New(Cur(amount)));
        binding->Save();
    }
    const TDateTime from = Day(2012, 4, 1), to = Day(2012, 12, 31);
    AddPendingRows2012("Bonus", from, to, { Plain(Day(2012, 5, 31), "2900.00"), Plain(Day(2012, 11, 10), "8250.00") });
    AddPendingRows2012("TaxBenefit", from, to, Monthly(2012, 9, 12, [](TDateTime d) { return Benefit(d, "TB.5500", "700.00"); }));
    AddPendingRows2012("TaxDeduction", from, to,
        Join({
            { Coded(Day(2012, 4, 30), "TD.3500", "300.00"), Coded(Day(2012, 6, 30), "TD.3500", "575.00") },
            Monthly(2012, 7, 12, [](TDateTime d) { return Coded(d, "TD.6000", "350.00"); }),
            Monthly(2012, 4, 12, [](TDateTime d) { return Coded(d, "TD.7500", "150.00"); }),
            { Coded(Day(2012, 10, 30), "ZAKAT", "2500.00") },
            { Coded(Day(2012, 4, 30), "TD.5500", "2000.00"), Coded(Day(2012, 8, 31), "TD.5500", "2000.00"),
                Coded(Day(2012, 12, 31), "TD.5500", "2000.00") },
        }));
    AddPendingRows2012("Deduction", from, to,
        Join({ Monthly(2012, 4, 11, [](TDateTime d) { return Zakat(d, "380.00"); }), { Zakat(Day(2012, 12, 30), "380.00") } }));
    ASSERT_NO_FATAL_FAILURE(Runs({
        { End(2012, 4), "198.55", "0.00", "198.55" },
        { End(2012, 5), "195.02", "551.03", "746.05" },
        { End(2012, 6), "180.05", "0.00", "180.05" },
        { End(2012, 7), "178.50", "0.00", "178.50" },
        { End(2012, 8), "287.00", "0.00", "287.00" },
        { End(2012, 9), "515.00", "0.00", "515.00" },
        { End(2012, 10), "0.00", "0.00", "0.00" },
        { Day(2012, 11, 10), "0.00", "1448.85", "1448.85", Day(2012, 11, 1) },
        { End(2012, 11), "-380.00", "336.00", "-44.00" },
        { End(2012, 12), "0.00", "0.00", "0.00" },
    }));

    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetValues(QStringLiteral("Wages"), TValueCurrency::New(Cur("9250.00"))); });
    AddPendingRows2012("Bonus", Day(2013, 1, 1), Day(2013, 1, 31),
        { BonusOfYear(Day(2013, 1, 31), "8250.00", 2013), BonusOfYear(Day(2013, 1, 31), "10000.00", 2012, true) });
    Runs({
        { End(2013, 1), "784.16", "1980.09", "4784.25" },
        { End(2013, 2), "784.15", "0.00", "784.15" },
    });
}

// Bonuses in arrears of 2008 and 2011 paid in January and February 2012.
TEST_F(TTestCase_STD_2012, Test_Case_Computerized_Q3)
{
    Profile([](IBO_HR_EMP& e) {
        e.SetWages(Dec("4392.30"));
        e.SetMaritalStatus(QStringLiteral("S"));
    });
    const TDateTime from = Day(2012, 1, 1), to = Day(2012, 3, 31);
    AddPendingRows2012("Bonus", from, to,
        { BonusOfYear(Day(2012, 1, 31), "10000.00", 2008, true, "3000.00"), BonusOfYear(Day(2012, 2, 29), "3993.00", 2011) });
    AddPendingRows2012("TaxDeduction", from, to, { Coded(Day(2012, 2, 29), "TD.2000", "1750.00") });
    AddPendingRows2012("Deduction", from, to, { Zakat(Day(2012, 2, 29), "150") });
    Runs({
        { End(2012, 1), "156.10", "0.00", "696.10" },
        { End(2012, 2), "-12.99", "456.19", "443.20" },
        { End(2012, 3), "137.00", "0.00", "137.00" },
    });
}

// A disabled director paid by director fees only.
TEST_F(TTestCase_STD_2012, Test_Case_Computerized_Q4)
{
    Profile(
        [](IBO_HR_EMP& e) {
            e.SetWages(Dec("0"));
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetDisabled(true);
        },
        { { Day(2006, 1, 1) }, { Day(2008, 2, 2) }, { Day(2010, 3, 3) } });
    const TDateTime from = Day(2012, 4, 1), to = Day(2012, 12, 31);
    AddPendingRows2012("Director", from, to,
        { Plain(End(2012, 4), "80000.00"), Plain(End(2012, 8), "80000.00"), Plain(End(2012, 12), "80000.00") });
    AddPendingRows2012("TaxDeduction", from, to,
        Join({ { Coded(End(2012, 10), "TD.5000", "370.00") }, Monthly(2012, 10, 12, [](TDateTime d) { return Coded(d, "TD.6300", "535.00"); }),
            { Coded(End(2012, 11), "TD.3000", "1500.00"), Coded(End(2012, 12), "TD.2500", "3890.00"), Coded(End(2012, 11), "TD.4000", "3001.00") } }));
    Runs({
        { End(2012, 4), "0.00", "5035.00", "5035.00" },
        { End(2012, 8), "0.00", "19430.00", "19430.00" },
        { End(2012, 10), "0.00", "0.00", "0.00" },
        { End(2012, 11), "0.00", "0.00", "0.00" },
        { End(2012, 12), "0.00", "18383.30", "18383.30" },
    });
}

// A non-resident who becomes resident in September.
TEST_F(TTestCase_STD_2012, Test_Case_Computerized_Q5)
{
    QString wagesType;
    {
        auto binding = NewBinding(QStringLiteral("Payroll.Wages.OPF"));
        auto wages = IntfCast<IBO_PR_Wages>(binding->Append());
        wages->SetCode(TUniqueID_Provider::New(20));
        wages->SetEPF(false);
        wagesType = wages->GetCode();
        binding->Save();
    }
    Profile(
        [&](IBO_HR_EMP& e) {
            e.SetWagesType(wagesType);
            e.SetWages(Dec("7000"));
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetTaxResident(false);
        },
        { { Day(2010, 1, 1) } }, { { "TA.1500", "1000", false } });
    std::vector<TSTDRun> nonResident, resident;
    for (int m = 3; m <= 8; ++m)
        nonResident.push_back({ End(2012, m), "1820.00", "0.00", "1820.00" });
    for (int m = 9; m <= 12; ++m)
        resident.push_back({ End(2012, m), "0.00", "0.00", "0.00" });
    ASSERT_NO_FATAL_FAILURE(Runs(nonResident));
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) { e.SetValues(QStringLiteral("TaxResident"), TValueBoolean::New(true)); });
    Runs(resident);
}

// The returning-expert method across the change of year; a month-end run
// dated inside March covers the whole month.
TEST_F(TTestCase_STD_2012, Test_Case_Computerized_Q6)
{
    Profile(
        [](IBO_HR_EMP& e) {
            e.SetWages(Dec("15000"));
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetSpouseWorking(true);
        },
        { { Day(2010, 1, 1) } });
    ChangeContribution2012(FContrib, [](IBO_PR_Contribution& c) { c.SetSTD2009(std_ReturnExpertProgram); });
    ASSERT_NO_FATAL_FAILURE(Runs({
        { End(2012, 10), "1369.20", "0.00", "1369.20" },
        { End(2012, 11), "1369.15", "0.00", "1369.15" },
        { End(2012, 12), "1369.15", "0.00", "1369.15" },
    }));

    const TDateTime from = Day(2013, 1, 1), to = Day(2013, 4, 30);
    AddPendingRows2012("Wages", from, to, Join({ Monthly(2013, 1, 3, [](TDateTime d) { return Plain(d, "15000.00"); }), { Plain(End(2013, 4), "17250.00") } }));
    AddPendingRows2012("Allowance", from, to, Monthly(2013, 1, 4, [](TDateTime d) { return Plain(d, "550.00"); }));
    AddPendingRows2012("Bonus", from, to,
        { BonusOfYear(End(2013, 4), "45000.00", 2013) });
    AddPendingRows2012("TaxBenefit", from, to, Monthly(2013, 1, 4, [](TDateTime d) { return Benefit(d, "TB.5500", "2000.00"); }));
    AddPendingRows2012("TaxDeduction", from, to,
        Join({ { Coded(End(2013, 1), "TD.6500", "1745.00") }, Monthly(2013, 1, 4, [](TDateTime d) { return Coded(d, "TD.7500", "150.00"); }),
            { Coded(End(2013, 4), "ZAKAT", "2000.00") } }));
    AddPendingRows2012("Deduction", from, to, Monthly(2013, 1, 4, [](TDateTime d) { return Zakat(d, "425.00"); }));
    Runs({
        { End(2013, 1), "1985.70", "0.00", "1985.70" },
        { End(2013, 2), "1985.70", "0.00", "1985.70" },
        { Day(2013, 3, 21), "1985.70", "0.00", "1985.70" },
        { End(2013, 4), "323.22", "6750.03", "7073.25" },
    });
}

// The knowledge-worker method with large bonuses.
TEST_F(TTestCase_STD_2012, Test_Case_Computerized_Q7)
{
    Profile([](IBO_HR_EMP& e) {
        e.SetWages(Dec("34876"));
        e.SetMaritalStatus(QStringLiteral("S"));
    });
    ChangeContribution2012(FContrib, [](IBO_PR_Contribution& c) { c.SetSTD2009(std_KnowledgeWorker_IRDA); });
    const TDateTime from = Day(2012, 2, 1), to = Day(2012, 4, 30);
    std::vector<TPendingRow2012> allowances;
    for (TDateTime d : { End(2012, 2), End(2012, 3), End(2012, 4) }) {
        allowances.push_back(AllowanceAtRate(d, "1500.00"));
        allowances.push_back(AllowanceAtRate(d, "10000.00"));
    }
    AddPendingRows2012("Allowance", from, to, allowances);
    AddPendingRows2012("Bonus", from, to,
        { Plain(End(2012, 2), "33500.00"), Plain(End(2012, 2), "40000.00"), Plain(End(2012, 4), "25118.04") });
    // Each relief saved on its own.
    AddPendingRows2012("TaxDeduction", from, to, { Coded(End(2012, 3), "TD.4000", "2700.00") });
    AddPendingRows2012("TaxDeduction", from, to, { Coded(End(2012, 3), "TD.3000", "458.00") });
    Runs({
        { Day(2012, 2, 28), "6751.85", "11025.05", "17776.90" },
        { End(2012, 3), "6704.50", "0.00", "6704.50" },
        { End(2012, 4), "6704.48", "3767.77", "10472.25" },
    });
}

} // namespace
