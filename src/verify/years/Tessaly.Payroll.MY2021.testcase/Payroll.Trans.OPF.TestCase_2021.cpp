// The monthly tax deduction of 2021 by the computerised method and its
// flat-rate variants, as the pay runs write it into the pay sheet: the
// worked example and the seven questions of the year, each run of a
// question compared (normal, additional and total deduction) before the
// next starts. The questions enter employees of fixed codes, which stay in
// the program's company.

#include "Payroll.Trans.OPF.TestCase_2021.h"

namespace {

TTestCompany& kMTD2021Company [[maybe_unused]] = AddTestCompany();

class TTestCase_MTD_2021 : public TTestCase_PaySheet_2021 {
protected:
    static TDateTime D2021(int month, int day = 1) { return Day(2021, month, day); }
};

// Married to a working spouse, three children, wages of 5,500.00; reliefs
// from March (one posted on the second day of the month) and a bonus in
// April taxed as additional remuneration.
TEST_F(TTestCase_MTD_2021, Test_Computerized_Example1)
{
    ChangeEmployee(FCode, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        e.SetWages(Dec("5500"));
        for (int year : { 2004, 2005, 2006 })
            AddChild2021(e, Day(year, 1, 1));
    });
    AddPending2021("Bonus", D2021(4), LastDay(2021, 4), FCode, { Plain(D2021(4), "8250.00") });
    AddPending2021("TaxDeduction", D2021(3), LastDay(2021, 4), FCode,
        { Coded(D2021(3), "TD.8500", "100.00"), Coded(D2021(3, 2), "TD.1000", "200.00"), Coded(D2021(4), "TD.8500", "100.00"),
            Coded(D2021(4, 2), "TD.1000", "200.00") });
    MonthEnds2021(2021, FCode,
        {
            { 1, "130.00", "0.00", "130.00" },
            { 2, "130.00", "0.00", "130.00" },
            { 3, "127.60", "0.00", "127.60" },
            { 4, "124.97", "892.53", "1017.50" },
        });
}

// Joins in April with the year's earlier pay as an opening balance; zakat
// every month above the month's deduction, commission in May, a bonus in
// November and a motorcar from September. The normal deduction of the two
// months with additional remuneration is negative (the zakat set off) while
// their total stays positive; the other months deduct nothing.
TEST_F(TTestCase_MTD_2021, Test_Q1)
{
    SetEmployeeEPFRate11();
    const QString code = QStringLiteral("Question1");
    NewEmployee2021(code, [this](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(false);
        e.SetJoinDate(D2021(4));
        e.SetWages(Dec("8250"));
        e.SetContrib(FContribution);
        AddChild2021(e, Day(2003, 1, 1), "TC.3500");
        AddChild2021(e, Day(2004, 1, 1));
        AddChild2021(e, Day(2005, 1, 1));
        AddAllowance2021(e, "TA.1500", "800");
    });
    OpeningBalance2021(2021, code, { { "WP", "19500.00" }, { "EW", "2145.00" }, { "PC", "1063.00" }, { "TA_1500", "2550.00" }, { "TD_8500", "300.00" } });

    std::vector<TPending2021> reliefs = {
        Coded(D2021(4), "TD.9600", "300.00"),
        Coded(D2021(4), "TD.8500", "150.00"),
        Coded(D2021(4), "TD.5500", "2000.00"),
        Coded(D2021(5), "TD.8500", "150.00"),
        Coded(D2021(6), "TD.9600", "575.00"),
    };
    for (int month = 6; month <= 12; ++month) {
        if (month == 10)
            reliefs.push_back(Coded(D2021(month), "TD.9600", "500.00"));
        reliefs.push_back(Coded(D2021(month), "TD.6000", "350.00"));
        reliefs.push_back(Coded(D2021(month), "TD.8500", "150.00"));
        if (month == 8 || month == 12)
            reliefs.push_back(Coded(D2021(month), "TD.5500", "2000.00"));
        if (month == 10)
            reliefs.push_back(Coded(D2021(month), "DEPARTURE.LEVY", "20.00"));
    }
    std::vector<TPending2021> zakat, benefits;
    for (int month = 4; month <= 12; ++month)
        zakat.push_back(Zakat(D2021(month), "380.00"));
    for (int month = 9; month <= 12; ++month)
        benefits.push_back(Coded(D2021(month), "TB.1000", "700.00"));
    AddPending2021("TaxDeduction", D2021(4), LastDay(2021, 12), code, reliefs);
    AddPending2021("Deduction", D2021(4), LastDay(2021, 12), code, zakat);
    AddPending2021("Commission", D2021(5), LastDay(2021, 5), code, { NoEPF(D2021(5), "2900.00") });
    AddPending2021("Bonus", D2021(11), LastDay(2021, 11), code, { NoEPF(D2021(11), "8250.00") });
    AddPending2021("TaxBenefit", D2021(9), LastDay(2021, 9), code, benefits);

    MonthEnds2021(2021, code,
        {
            { 4, "0.00", "0.00", "0.00" },
            { 5, "-207.81", "377.06", "169.25" },
            { 6, "0.00", "0.00", "0.00" },
            { 7, "0.00", "0.00", "0.00" },
            { 8, "0.00", "0.00", "0.00" },
            { 9, "0.00", "0.00", "0.00" },
            { 10, "0.00", "0.00", "0.00" },
            { 11, "-380.00", "876.25", "496.25" },
            { 12, "0.00", "0.00", "0.00" },
        });
}

// A disabled, non-working spouse and a disabled child; bonuses in January
// and February. The month's share of the year's tax is cut to the sen
// (559.16 in January) and the month's rounding to five sen goes with the
// normal deduction: 559.17 in January, 559.15 in February with the same
// wages.
TEST_F(TTestCase_MTD_2021, Test_Q2)
{
    SetEmployeeEPFRate11();
    const QString code = QStringLiteral("Question2");
    NewEmployee2021(code, [this](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(false);
        e.SetSpouseDisabled(true);
        e.SetWages(Dec("9250"));
        e.SetContrib(FContribution);
        AddChild2021(e, Day(2004, 1, 1));
        AddChild2021(e, Day(2005, 1, 1), "TC.3000");
    });
    AddPending2021("Bonus", D2021(1), LastDay(2021, 1), code, { Plain(D2021(1), "12000.00"), Plain(D2021(2), "10000.00") });
    MonthEnds2021(2021, code,
        {
            { 1, "559.17", "2520.08", "3079.25" },
            { 2, "559.15", "2190.10", "2749.25" },
        });
}

// Single; a bonus paid in an ad hoc run before the month end (taxed there
// as additional remuneration only), reliefs above their yearly limits and
// the parents' reliefs claimed on both sides.
TEST_F(TTestCase_MTD_2021, Test_Q3)
{
    SetEmployeeEPFRate11();
    const QString code = QStringLiteral("Question3");
    NewEmployee2021(code, [this](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("4392.30"));
        e.SetContrib(FContribution);
    });
    AddPending2021("Bonus", D2021(1), LastDay(2021, 2), code, { Plain(D2021(1), "5000.00"), Plain(D2021(2), "10000.00") });
    AddPending2021("TaxDeduction", D2021(1), LastDay(2021, 3), code,
        { Coded(D2021(1), "TD.1000", "5000.00"), Coded(D2021(2), "TD.1001", "2000.00"), Coded(D2021(2), "TD.1002", "800.00"),
            Coded(D2021(2), "TD.3000", "1500.00"), Coded(D2021(2), "TD.2001", "2000.00"), Coded(D2021(3), "TD.1000", "5000.00") });

    {
        SCOPED_TRACE("ad hoc 2021-1");
        ASSERT_NO_FATAL_FAILURE(CheckResult(AdHocBonus2021(2021, 1, D2021(1), D2021(1), D2021(1), code), code, "0.00", "785.45", "785.45"));
    }
    MonthEnds2021(2021, code,
        {
            { 1, "15.95", "0.00", "15.95" },
            { 2, "0.00", "815.20", "815.20" },
            { 3, "0.00", "0.00", "0.00" },
        });
}

// A disabled director paid only director's fees, in April, August and
// December: no normal deduction, the whole of each run's deduction
// additional. The December run is processed on the 31st of August.
TEST_F(TTestCase_MTD_2021, Test_Q4)
{
    SetEmployeeEPFRate11();
    const QString code = QStringLiteral("Question4");
    NewEmployee2021(code, [this](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        e.SetDisabled(true);
        e.SetContrib(FContribution);
        AddChild2021(e, Day(2004, 1, 1));
        AddChild2021(e, Day(2005, 1, 1));
    });
    AddPending2021("Director", D2021(4), LastDay(2021, 12), code,
        { NoEPF(D2021(4), "80000.00"), NoEPF(D2021(8), "80000.00"), NoEPF(D2021(12), "80000.00") });
    AddPending2021("TaxDeduction", D2021(4), LastDay(2021, 12), code,
        {
            Coded(D2021(4), "TD.8500", "370.00"),
            Coded(D2021(4), "TD.6300", "535.00"),
            Coded(D2021(4), "TD.6300", "5000.00"),
            Coded(D2021(4), "TD.9500", "1200.00"),
            Coded(D2021(4), "TD.4500", "1500.00"),
            Coded(D2021(8), "TD.6300", "535.00"),
            Coded(D2021(8), "TD.3000", "1500.00"),
            Coded(D2021(8), "TD.8000", "300.00"),
            Coded(D2021(8), "TD.9500", "1200.00"),
            Coded(D2021(8), "TD.4500", "1500.00"),
            Coded(D2021(12), "TD.6300", "535.00"),
            Coded(D2021(12), "TD.9500", "1200.00"),
            Coded(D2021(12), "TD.4500", "1500.00"),
        });
    const struct {
        int Month;
        TDateTime ProcessDate;
        const char* Additional;
    } runs[] = { { 4, LastDay(2021, 4), "2440.90" }, { 8, LastDay(2021, 8), "15694.30" }, { 12, LastDay(2021, 8), "18696.00" } };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.Month);
        ASSERT_NO_FATAL_FAILURE(CheckResult(MonthEnd2021(2021, r.Month, { code }, r.ProcessDate), code, "0.00", r.Additional, r.Additional));
    }
}

// A non-resident joining in March, paid 10,000.00 of wages a month as
// pending wages beside the same monthly wages on the record: 30 % of the
// month's wages alone, and of the petrol allowance too once the allowance
// has used its yearly exemption (from September).
TEST_F(TTestCase_MTD_2021, Test_Q5)
{
    const QString code = QStringLiteral("Question5");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        e.SetTaxResident(false);
        e.SetJoinDate(D2021(3));
        e.SetWages(Dec("10000"));
        AddChild2021(e, Day(2004, 1, 1));
        AddAllowance2021(e, "TA.1500", "1000");
    });
    std::vector<TPending2021> wages;
    for (int month = 3; month <= 12; ++month)
        wages.push_back(NoEPF(D2021(month), "10000.00"));
    AddPending2021("Wages", D2021(3), LastDay(2021, 12), code, wages);
    for (int month = 3; month <= 12; ++month) {
        const char* pcb = month <= 8 ? "3000.00" : "3300.00";
        SCOPED_TRACE(month);
        ASSERT_NO_FATAL_FAILURE(CheckResult(MonthEnd2021(2021, month, { code }), code, pcb, "0.00", pcb));
    }
}

// The returning-expert method, chosen on the contribution setting: wages of
// 25,000.00, accommodation as a benefit in kind every month, a bonus of
// 50,000.00 in April.
TEST_F(TTestCase_MTD_2021, Test_Q6)
{
    NewContribution2021(QStringLiteral("Contribution6"), [](IBO_PR_Contribution& c) {
        c.SetSTD2009(std_ReturnExpertProgram);
        c.SetEE_EPFRate(QStringLiteral("11%"));
    });
    const QString code = QStringLiteral("Question6");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetJoinDate(D2021(1));
        e.SetMaritalStatus(QStringLiteral("M"));
        e.SetSpouseWorking(true);
        e.SetWages(Dec("25000"));
        e.SetContrib(QStringLiteral("Contribution6"));
        AddChild2021(e, Day(2001, 1, 1), "TC.2500");
        AddAllowance2021(e, "", "550", false);
    });
    AddPending2021("TaxDeduction", D2021(1), LastDay(2021, 4), code,
        {
            Coded(D2021(1), "TD.3001", "2000.00"),
            Coded(D2021(1), "TD.8500", "150.00"),
            Coded(D2021(1), "TD.4500", "1000.00"),
            Coded(D2021(2), "TD.8500", "150.00"),
            Coded(D2021(2), "TD.4500", "1000.00"),
            Coded(D2021(3), "TD.8500", "150.00"),
            Coded(D2021(3), "TD.4500", "1000.00"),
            Coded(D2021(4), "TD.8500", "150.00"),
            Coded(D2021(4), "TD.4500", "6000.00"),
        });
    AddPending2021("TaxBenefit", D2021(1), LastDay(2021, 4), code,
        { Coded(D2021(1), "TB.5500", "2000.00"), Coded(D2021(2), "TB.5500", "2000.00"), Coded(D2021(3), "TB.5500", "2000.00"),
            Coded(D2021(4), "TB.5500", "2000.00") });
    AddPending2021("Bonus", D2021(4), LastDay(2021, 4), code, { Plain(D2021(4), "50000.00") });
    MonthEnds2021(2021, code,
        {
            { 1, "3843.15", "0.00", "3843.15" },
            { 2, "3827.45", "0.00", "3827.45" },
            { 3, "3810.20", "0.00", "3810.20" },
            { 4, "3724.35", "7500.05", "11224.40" },
        });
}

// The knowledge-worker method, chosen on the contribution setting: a single
// employee joining in February with two allowances outside EPF, bonuses in
// February and April.
TEST_F(TTestCase_MTD_2021, Test_Q7)
{
    NewContribution2021(QStringLiteral("Contribution7"), [](IBO_PR_Contribution& c) {
        c.SetSTD2009(std_KnowledgeWorker_IRDA);
        c.SetEE_EPFRate(QStringLiteral("11%"));
    });
    const QString code = QStringLiteral("Question7");
    NewEmployee2021(code, [](IBO_HR_EMP& e) {
        e.SetJoinDate(D2021(2));
        e.SetMaritalStatus(QStringLiteral("S"));
        e.SetWages(Dec("34876"));
        e.SetContrib(QStringLiteral("Contribution7"));
        AddAllowance2021(e, "", "1500", false);
        AddAllowance2021(e, "", "10000", false);
    });
    AddPending2021("Bonus", D2021(2), LastDay(2021, 2), code,
        { NoEPF(D2021(2), "33500.00"), NoEPF(D2021(2), "40000.00"), Plain(D2021(4), "25118.04") });
    AddPending2021("TaxDeduction", D2021(3), LastDay(2021, 3), code, { Coded(D2021(3), "TD.8500", "2700.00"), Coded(D2021(3), "TD.9600", "2500.00") });
    MonthEnds2021(2021, code,
        {
            { 2, "6779.12", "11025.08", "17804.20" },
            { 3, "6726.65", "0.00", "6726.65" },
            { 4, "6726.64", "3767.76", "10494.40" },
        });
}

} // namespace
