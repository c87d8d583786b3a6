// The monthly tax deduction of 2010 (and of January 2011) by the
// computerised method, as the pay runs write it into the 2009 pay sheet.
// Every worked example makes its own contribution setting, employee, masters
// and pending items, runs its months in calendar order (each run builds on
// the earlier runs of the year) and compares the pay sheets of the runs.

#include "Payroll.Trans.BO.Intf.Items.h"
#include "Payroll.Trans.BO.Intf.PayRun.h"
#include "Payroll.Trans.BO.Intf.Records.h"
#include "Payroll.Trans.OPF.TestCase_2009.h"

namespace {

TTestCompany& kSTD2010Company [[maybe_unused]] = AddTestCompany();

using TSTD2010Columns = std::vector<TSheetValue2009>;

// One checked month-end run: its date, the expected figures.
struct TSTD2010Run {
    TDateTime Date;
    TSheetRow2009 Row;
};

class TTestCase_STD_2010 : public TTestCase_PaySheet_2009 {
protected:
    // One deduction row of the code, its amount the rate of one work unit,
    // entered on a binding of its own day.
    void AddPendingDeduction(int year, int month, int day, const QString& employee, const QString& payrollCode, Currency amount)
    {
        const TDateTime date = Day(year, month, day);
        AddPendingRows("Deduction", date, date, employee, { { date, [&](const IBOPtr& row) {
                                                                  IntfCast<IBO_PayrollItem>(row)->SetPayrollCode(payrollCode);
                                                                  IntfCast<IBO_Deduction>(row)->SetRate(TBcd::FromCurrency(amount));
                                                              } } });
    }
    // A benefit in kind of 500.00 counted for the deduction, on its own day.
    void AddPendingTaxBenefit(int year, int month, int day, const QString& employee)
    {
        const TDateTime date = Day(year, month, day);
        AddPendingRows("TaxBenefit", date, date, employee, { { date, [](const IBOPtr& row) {
                                                                 CodeOfAmount("TB.5500", Currency::FromUnits(500))(row);
                                                                 IntfCast<IBO_Tax_Benefit>(row)->SetPCB(true);
                                                             } } });
    }
    // A relief or zakat paid outside the payroll, on its own day.
    void AddPendingTaxDeduction(int year, int month, int day, const QString& employee, const char* payrollCode, Currency amount)
    {
        const TDateTime date = Day(year, month, day);
        AddPendingRows("TaxDeduction", date, date, employee, { { date, CodeOfAmount(payrollCode, amount) } });
    }

    // The employee of the example on a new contribution setting of the
    // computerised method, with a new 20-character code.
    QString NewSTDEmployee(const TEmployeeFill& fill, const std::vector<TChild2009>& children = {})
    {
        const QString contribution = NewContribution2009(std_Computerized);
        auto binding = NewBinding(QStringLiteral("HR.Employee.OPF"));
        auto employee = IntfCast<IBO_HR_EMP>(binding->Append());
        const QString code = TUniqueID_Provider::New(20);
        employee->SetCode(code);
        employee->SetName(employee->GetCode());
        if (fill)
            fill(*employee);
        employee->SetContrib(contribution);
        const IBOPtr rows = employee->Find(QStringLiteral("Child"));
        for (const TChild2009& c : children) {
            RowsOf(rows)->Append();
            auto child = IntfCast<IBO_HR_EMP_Child>(rows);
            child->SetDOB(c.DOB);
            if (*c.TaxCode)
                child->SetTaxCode(QString::fromLatin1(c.TaxCode));
            RowsOf(rows)->Post();
        }
        binding->Save();
        AddScenarioEmployee(code);
        return code;
    }
    static TEmployeeFill Married(const char* wages, bool spouseWorking)
    {
        return [=](IBO_HR_EMP& e) {
            if (wages)
                e.SetWages(Dec(wages));
            e.SetMaritalStatus(QStringLiteral("M"));
            e.SetSpouseWorking(spouseWorking);
        };
    }
    static std::vector<TChild2009> ThreeChildren() { return { { Day(2001, 1, 1) }, { Day(2003, 2, 2) }, { Day(2005, 3, 3) } }; }

    // A bonus row: the pay year, the wages it was earned on, the amount and
    // the seven flags; an arrear when asked.
    static TRowFill BonusRow(int payYear, const char* wages, const char* amount, const TFlags2009& f, bool arrear = false)
    {
        return [=](const IBOPtr& row) {
            auto bonus = IntfCast<IBO_Bonus>(row);
            bonus->SetPayYear(payYear);
            if (arrear)
                bonus->SetArrear(true);
            bonus->SetWages(Cur(wages));
            bonus->SetAmount(Cur(amount));
            bonus->SetEPF(f.EPF);
            bonus->SetSOCSO(f.SOCSO);
            bonus->SetPCB(f.PCB);
            bonus->SetPA(f.PA);
            bonus->SetEA(f.EA);
            bonus->SetOT(f.OT);
            bonus->SetHRDF(f.HRDF);
        };
    }
    // A bonus of the month's pay year, on a binding of that month, posted on
    // its last day.
    static void MonthBonus(const QString& employee, int year, int month, const char* wages, const char* amount)
    {
        AddPendingRows("Bonus", Day(year, month, 1), LastDay(year, month), employee,
            { { LastDay(year, month), BonusRow(year, wages, amount, kEPFAdditional) } });
    }

    // The month-end runs in order, each compared; `before` runs before the
    // run of each date.
    void RunMonthEnds(const QString& employee, const TSTD2010Columns& columns, const std::vector<TSTD2010Run>& runs,
        const std::function<void(TDateTime)>& before = {})
    {
        for (const TSTD2010Run& r : runs) {
            if (before)
                before(r.Date);
            const int64_t key = ProcessMonthEnd(r.Date, { employee });
            ASSERT_TRUE(Matches(Sheet2009(key, employee).Sheet, columns, r.Row)) << r.Date.ToString().toStdString();
        }
    }
    // The month ends of a range of months of a year, with one row each.
    static std::vector<TSTD2010Run> MonthEnds(int year, int from, int to, const TSheetRow2009& row)
    {
        std::vector<TSTD2010Run> out;
        for (int m = from; m <= to; ++m)
            out.push_back({ LastDay(year, m), row });
        return out;
    }

    // The first question's year: a benefit in kind every month, three
    // reliefs, zakat outside the payroll in January and February, a bonus in
    // April.
    void RunQuestion1()
    {
        FEmployee = NewSTDEmployee(Married("10250", true), ThreeChildren());
        MonthBonus(FEmployee, 2010, 4, "10250", "9525");
        for (int m = 1; m <= 12; ++m)
            AddPendingTaxBenefit(2010, m, QDate(2010, m, 1).daysInMonth(), FEmployee);
        for (int m = 2; m <= 12; ++m)
            AddPendingTaxDeduction(2010, m, 1, FEmployee, "TD.6300", Cur(m == 2 ? "800" : m == 3 ? "600" : m == 4 ? "100" : "200"));
        for (const auto& [code, amount] : { std::pair { "TD.7000", "3000" }, std::pair { "TD.7500", "150" } })
            for (int m = 1; m <= 12; ++m)
                AddPendingTaxDeduction(2010, m, 1, FEmployee, code, Cur(amount));
        AddPendingTaxDeduction(2010, 1, 1, FEmployee, "ZAKAT", Cur("1360"));
        AddPendingTaxDeduction(2010, 2, 1, FEmployee, "ZAKAT", Cur("1300"));

        std::vector<TSTD2010Run> runs {
            { LastDay(2010, 1), Row2009({ "10250", "-", "1133", "0", "3.85", "0", "3.85", "4510" }) },
            { LastDay(2010, 2), Row2009({ "10250", "-", "1133", "0", "0", "0", "0", "5250" }) },
            { LastDay(2010, 3), Row2009({ "10250", "-", "1133", "0", "1180.45", "0", "1180.45", "-" }) },
            { LastDay(2010, 4), Row2009({ "10250", "9525", "1133", "1045", "1151.22", "2466.58", "3617.80", "-" }) },
        };
        for (const auto& runs2 : { MonthEnds(2010, 5, 8, Row2009({ "10250", "-", "1133", "0", "1151.20", "0", "1151.20", "-" })),
                 MonthEnds(2010, 9, 12, Row2009({ "10250", "-", "1133", "0", "1151.15", "0", "1151.15", "-" })) })
            runs.insert(runs.end(), runs2.begin(), runs2.end());
        RunMonthEnds(FEmployee,
            { kWages2009, kBonus2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009, kTaxDeductions2009 },
            runs);
    }

    QString FEmployee;
};

// Reliefs of 300.00 in March and April lower the month's deduction; the
// bonus of April is taxed as additional remuneration.
TEST_F(TTestCase_STD_2010, Test_Case_Computerized_Example1)
{
    const QString employee = NewSTDEmployee(Married("5500", true), ThreeChildren());
    for (int m : { 3, 4 })
        AddPendingRows("TaxDeduction", Day(2010, m, 1), LastDay(2010, m), employee,
            { { LastDay(2010, m), CodeOfAmount("TD.3500", Cur("100")) }, { LastDay(2010, m), CodeOfAmount("TD.1000", Cur("200")) } });
    MonthBonus(employee, 2010, 4, "5500", "8250");
    RunMonthEnds(employee,
        { kWages2009, kBonus2009, kEPFNormal2009, kEPFAdditional2009, kEPFBonus2009, kPCB2009, kPCBAdditional2009, kPCBBonus2009,
            kTotalPCB2009, kTaxDeductions2009 },
        {
            { LastDay(2010, 1), Row2009({ "5500", "-", "605", "0", "-", "257.10", "0", "-", "257.10", "-" }) },
            { LastDay(2010, 2), Row2009({ "5500", "-", "605", "0", "-", "257.10", "0", "-", "257.10", "-" }) },
            { LastDay(2010, 3), Row2009({ "5500", "-", "605", "0", "-", "253.50", "0", "-", "253.50", "300" }) },
            { LastDay(2010, 4), Row2009({ "5500", "8250", "605", "913", "0", "249.48", "1385.57", "0", "1635.05", "300" }) },
        });
}

// A benefit in kind and reliefs with zakat above the month's deduction
// bring it to 3.85 and then to nothing; without zakat it is back at once.
TEST_F(TTestCase_STD_2010, Test_Case_Computerized_Question1)
{
    RunQuestion1();
}

// The year starts in April on the opening balance of January to March; the
// small bonus of June makes June's normal deduction negative.
TEST_F(TTestCase_STD_2010, Test_Case_Computerized_Question2)
{
    const QString employee = NewSTDEmployee(Married("8250", false),
        std::vector<TChild2009> { { Day(1991, 1, 1), "TC.2000" }, { Day(2001, 2, 2) }, { Day(2003, 3, 3) } });
    MonthBonus(employee, 2010, 6, "8250", "500");
    AddPendingTaxDeduction(2010, 5, 1, employee, "TD.6300", Cur("1200"));
    for (const auto& [code, amount] : { std::pair { "TD.6000", "300" }, std::pair { "TD.7500", "150" }, std::pair { "ZAKAT", "650" } })
        for (int m = 4; m <= 7; ++m)
            AddPendingTaxDeduction(2010, m, 1, employee, code, Cur(amount));
    auto binding = NewBinding(QStringLiteral("Payroll.Trans.Opening.OPF"));
    binding->Params().Set(QStringLiteral("PayYear"), TVariant(2010));
    binding->Params().Set(QStringLiteral("Employee"), TVariant(employee));
    const IBOPtr bo = binding->Load();
    auto opening = IntfCast<IBO_OpeningPayrollTrans>(bo);
    opening->SetRE_Normal_PCB(Cur("19500"));
    opening->SetEPF_Employee_Normal(Cur("2145"));
    opening->SetPCB_Normal(Cur("1063"));
    bo->SetValues(QStringLiteral("TD_6300"), TValueCurrency::New(Cur("300")));
    binding->Save();

    RunMonthEnds(employee, { kWages2009, kBonus2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009, kTotalPCB2009, kTaxDeductions2009 },
        {
            { LastDay(2010, 4), Row2009({ "8250", "-", "913", "0", "8.80", "0", "8.80", "1100" }) },
            { LastDay(2010, 5), Row2009({ "8250", "-", "913", "0", "0", "0", "0", "2300" }) },
            { LastDay(2010, 6), Row2009({ "8250", "500", "913", "55", "-17.09", "95.04", "77.95", "1100" }) },
            { LastDay(2010, 7), Row2009({ "8250", "-", "913", "0", "0", "0", "0", "1100" }) },
        });
}

// A bonus of 2008 paid in February 2010 is taxed apart from the normal and
// the additional remuneration of 2010.
TEST_F(TTestCase_STD_2010, Test_Case_Computerized_Question3)
{
    const QString employee = NewSTDEmployee([](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("3300"));
    });
    AddPendingRows("Bonus", Day(2008, 12, 1), Day(2008, 12, 31), employee,
        { { Day(2010, 2, 28), BonusRow(2008, "3000", "10000", kEPFAdditional, true) } });
    RunMonthEnds(employee,
        { kWages2009, kBonus2009, kEPFNormal2009, kEPFAdditional2009, kEPFBonus2009, kPCB2009, kPCBAdditional2009, kPCBBonus2009, kTotalPCB2009 },
        {
            { LastDay(2010, 1), Row2009({ "3300", "-", "363", "0", "-", "42.70", "0", "-", "42.70" }) },
            { LastDay(2010, 2), Row2009({ "3300", "10000", "363", "0", "1100", "42.70", "0", "540", "582.70" }) },
        });
}

// Director fees paid by runs that calculate only the fees and the
// deduction: all of it additional, more with every fee of the year.
TEST_F(TTestCase_STD_2010, Test_Case_Computerized_Question4)
{
    const QString employee = NewSTDEmployee(Married(nullptr, false), ThreeChildren());
    std::vector<std::pair<TDateTime, TRowFill>> fees;
    for (int m : { 4, 8, 12 })
        fees.emplace_back(LastDay(2010, m), [](const IBOPtr& row) {
            auto fee = IntfCast<IBO_Director>(row);
            fee->SetPayYear(2010);
            fee->SetDescription(QStringLiteral("Director"));
            fee->SetAmount(Cur("30000"));
            fee->SetEPF(true);
            fee->SetPA(true);
            fee->SetTaxCategory(QStringLiteral("C2.KA3"));
        });
    AddPendingRows("Director", Day(2010, 1, 1), Day(2010, 12, 31), employee, fees);

    const auto feesOnly = [](IBO_PayrollProcessor& r) {
        r.SetFreqUTDContrib(Currency::FromUnits(100));
        r.SetFreqCalcPCB(true);
        r.SetFreqCalcDirector(true);
    };
    const std::pair<int, TSheetRow2009> runs[] = {
        { 4, Row2009({ "30000", "0", "0" }) },
        { 8, Row2009({ "30000", "2725", "2725" }) },
        { 12, Row2009({ "30000", "5600", "5600" }) },
    };
    for (const auto& [month, row] : runs) {
        const int64_t key = ProcessPayroll(Day(2010, month, 1), LastDay(2010, month), { employee }, feesOnly);
        ASSERT_TRUE(Matches(Sheet2009(key, employee).Sheet, { kDirector2009, kPCBAdditional2009, kTotalPCB2009 }, row)) << "2010-" << month;
    }
}

// January 2011 after the first question's year, on raised wages: a bonus
// of 2011 and an arrear of 2010 paid together; the arrear's EPF and
// deduction stand apart.
TEST_F(TTestCase_STD_2010, Test_Case_Computerized_Question5)
{
    RunQuestion1();
    if (HasFatalFailure())
        return;
    ChangeEmployee(FEmployee, [](IBO_HR_EMP& e) { e.SetWages(Dec("11000")); });
    const TFlags2009 counted { true, false, false, true, true, false, false };
    AddPendingRows("Bonus", Day(2011, 1, 1), Day(2011, 1, 31), FEmployee,
        { { Day(2011, 1, 31), BonusRow(2011, "11000", "11000", counted) }, { Day(2011, 1, 31), BonusRow(2010, "10250", "20000", counted, true) } });
    RunMonthEnds(FEmployee,
        { kWages2009, kBonus2009, kEPFNormal2009, kEPFAdditional2009, kEPFBonus2009, kPCB2009, kPCBAdditional2009, kPCBBonus2009, kTotalPCB2009 },
        { { LastDay(2011, 1), Row2009({ "11000", "31000", "1210", "1210", "2200", "1497.10", "2860.05", "5200", "9557.15" }) } });
}

// A non-resident pays the flat rate with his fixed allowance fully exempt
// until he becomes resident in September.
TEST_F(TTestCase_STD_2010, Test_Case_Computerized_Question6)
{
    const QString wagesType = NewMaster2009<IBO_PR_Wages>("Payroll.Wages.OPF", { false, false, true, false, false, false, false });
    const QString allowance = NewAllowanceCode({ false, false, true, false, true, false, false });
    const QString employee = NewSTDEmployee(
        [&](IBO_HR_EMP& e) {
            e.SetWages(Dec("7000"));
            e.SetTaxResident(false);
            Married(nullptr, false)(e);
            e.SetWagesType(wagesType);
            const IBOPtr rows = e.Find(QStringLiteral("Allowance"));
            RowsOf(rows)->Append();
            auto fixed = IntfCast<IBO_HR_EMP_AL>(rows);
            fixed->SetPICode(allowance);
            fixed->SetRate(Dec("1000"));
            fixed->SetTaxCode(QStringLiteral("TA.1500"));
            RowsOf(rows)->Post();
        },
        std::vector<TChild2009> { { Day(2001, 1, 1) } });
    const TSTD2010Columns columns { kWages2009, kAllowance2009, kTaxExemptedAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009,
        kPCBAdditional2009, kTotalPCB2009 };
    RunMonthEnds(employee, columns, MonthEnds(2010, 3, 8, Row2009({ "7000", "1000", "1000", "0", "0", "1820", "0", "1820" })));
    if (HasFatalFailure())
        return;
    ChangeEmployee(employee, [](IBO_HR_EMP& e) { e.SetTaxResident(true); });
    RunMonthEnds(employee, columns, MonthEnds(2010, 9, 12, Row2009({ "7000", "1000", "0", "0", "0", "0", "0", "0" })));
}

// Zakat deducted through the payroll every month, reliefs, three bonuses
// and two raises of wages: the months of a bonus deduct less than nothing
// as normal deduction.
TEST_F(TTestCase_STD_2010, Test_Case_Computerized_Question7)
{
    const QString employee = NewSTDEmployee(Married("6500", false), std::vector<TChild2009> { { Day(2001, 1, 1) }, { Day(2003, 2, 2) } });
    NewAllowanceCode(kEPFAdditional); // made, but not the employee's: the allowance stays 0.00
    for (const auto& [month, amount] : { std::pair { 4, "1170" }, std::pair { 9, "13780" }, std::pair { 12, "10250" } })
        MonthBonus(employee, 2010, month, "6500", amount);
    const QString zakat = NewZakatCode();
    for (int m = 1; m <= 12; ++m)
        AddPendingDeduction(2010, m, 1, employee, zakat, Cur(m <= 3 ? "450" : "500"));
    AddPendingTaxDeduction(2010, 5, 1, employee, "TD.2000", Cur("4000"));
    AddPendingTaxDeduction(2010, 6, 1, employee, "TD.5500", Cur("3000"));
    AddPendingTaxDeduction(2010, 11, 1, employee, "TD.2000", Cur("4000"));
    AddPendingTaxDeduction(2010, 11, 1, employee, "ZAKAT", Cur("1500"));

    std::vector<TSTD2010Run> runs = MonthEnds(2010, 1, 3, Row2009({ "6500", "-", "450", "-", "715", "0", "0", "0", "0", "-" }));
    runs.push_back({ LastDay(2010, 4), Row2009({ "6890", "1170", "500", "-", "759", "132", "-37.53", "222.33", "184.80", "-" }) });
    runs.push_back({ LastDay(2010, 5), Row2009({ "6890", "-", "500", "0", "759", "0", "0", "0", "0", "4000" }) });
    runs.push_back({ LastDay(2010, 6), Row2009({ "6890", "-", "500", "0", "759", "0", "0", "0", "0", "3000" }) });
    runs.push_back({ LastDay(2010, 7), Row2009({ "6890", "-", "500", "0", "759", "0", "0", "0", "0", "-" }) });
    runs.push_back({ LastDay(2010, 8), Row2009({ "6890", "-", "500", "0", "759", "0", "0", "0", "0", "-" }) });
    runs.push_back({ LastDay(2010, 9), Row2009({ "6890", "13780", "500", "-", "759", "1518", "-265.15", "2741.20", "2476.05", "-" }) });
    runs.push_back({ LastDay(2010, 10), Row2009({ "10250", "-", "500", "-", "1133", "0", "541.25", "0", "541.25", "-" }) });
    runs.push_back({ LastDay(2010, 11), Row2009({ "10250", "-", "500", "-", "1133", "0", "0", "0", "0", "5500" }) });
    runs.push_back({ LastDay(2010, 12), Row2009({ "10250", "10250", "500", "-", "1133", "1122", "-500", "2302.50", "1802.50", "-" }) });
    RunMonthEnds(employee,
        { kWages2009, kBonus2009, kDeduction2009, kAllowance2009, kEPFNormal2009, kEPFAdditional2009, kPCB2009, kPCBAdditional2009,
            kTotalPCB2009, kTaxDeductions2009 },
        runs, [&](TDateTime date) {
            if (date == LastDay(2010, 4))
                SetWages(employee, "6890");
            else if (date == LastDay(2010, 10))
                SetWages(employee, "10250");
        });
}

} // namespace
