#pragma once
// Child relief of a statute year: the units a list of children earns through
// the year plug-in's child-relief calculator. The same 35 cases run for
// 2013, 2015 and 2016, each family of one code with five cases:
//   1 one child without a date of birth, full share;
//   2 one child born on 1 January of the pay year, full share;
//   3 one child born on 1 January of a year of the table (aged 18 or 19);
//   4 one child without a date of birth, half share;
//   5 the four children of cases 1 to 4 together.

#include "Payroll.Core.h"
#include "Payroll.Intf.MY.Factory.h"
#include "Payroll.Intf.MY.TaxDeductChild.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.TestCase.Frame.h"

struct TChildReliefScenario {
    std::string Name;
    QString Code;
    int Case;
    int BirthYear;  // of the child of case 3
    Currency Units; // expected
    bool Tolerance; // compared within the frame's tolerance
};

// The expected units of a code family per case and the year of birth of
// case 3, for each suite year (2013, 2015, 2016).
struct TChildReliefFamily {
    const char* Code;
    int BirthYear[3];
    Currency Units[3][5];
};

inline std::vector<TChildReliefScenario> ChildReliefScenarios(int year)
{
    static const TChildReliefFamily families[] = {
        { "", { 1995, 1997, 1998 }, { { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur }, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur }, { 0_cur, 0_cur, 0_cur, 0_cur, 0_cur } } },
        { "TC.1000", { 1995, 1997, 1998 },
            { { 1_cur, 1_cur, 0_cur, 0.5_cur, 2.5_cur }, { 1_cur, 1_cur, 0_cur, 0.5_cur, 2.5_cur }, { 1_cur, 1_cur, 0_cur, 0.5_cur, 2.5_cur } } },
        { "TC.1500", { 1995, 1997, 1998 },
            { { 1_cur, 0_cur, 1_cur, 0.5_cur, 2.5_cur }, { 1_cur, 0_cur, 1_cur, 0.5_cur, 2.5_cur }, { 1_cur, 0_cur, 1_cur, 0.5_cur, 2.5_cur } } },
        { "TC.2000", { 1994, 1996, 1998 },
            { { 6_cur, 0_cur, 6_cur, 3_cur, 15_cur }, { 6_cur, 0_cur, 6_cur, 3_cur, 15_cur }, { 4_cur, 0_cur, 4_cur, 2_cur, 10_cur } } },
        { "TC.2500", { 1994, 1996, 1998 },
            { { 6_cur, 0_cur, 6_cur, 3_cur, 15_cur }, { 6_cur, 0_cur, 6_cur, 3_cur, 15_cur }, { 4_cur, 0_cur, 4_cur, 2_cur, 10_cur } } },
        { "TC.3000", { 1995, 1997, 1998 },
            { { 5_cur, 5_cur, 5_cur, 2.5_cur, 17.5_cur }, { 6_cur, 6_cur, 6_cur, 3_cur, 21_cur }, { 3_cur, 3_cur, 3_cur, 1.5_cur, 10.5_cur } } },
        { "TC.3500", { 1995, 1996, 1998 },
            { { 11_cur, 0_cur, 11_cur, 5.5_cur, 27.5_cur }, { 12_cur, 0_cur, 12_cur, 6_cur, 30_cur }, { 7_cur, 0_cur, 7_cur, 3.5_cur, 17.5_cur } } },
    };
    const int column = year == 2013 ? 0 : year == 2015 ? 1 : 2;
    std::vector<TChildReliefScenario> scenarios;
    for (const TChildReliefFamily& f : families) {
        const QString code = QString::fromLatin1(f.Code);
        for (int c = 1; c <= 5; ++c) {
            // The 2013 suite names its cases after the code's digits; the later
            // suites after the whole code.
            std::string name;
            if (code.isEmpty())
                name = "Test_TaxCode_Empty_Case" + std::to_string(c);
            else if (year == 2013)
                name = "Test_TC_" + code.mid(3).toStdString() + "_Case" + std::to_string(c);
            else
                name = "Test_TaxCode_TC_" + code.mid(3).toStdString() + "_Case" + std::to_string(c);
            const bool tolerance = year == 2013 && c >= 4 && (code == u"TC.1000" || code == u"TC.1500" || code == u"TC.3000" || code == u"TC.3500");
            scenarios.push_back({ name, code, c, f.BirthYear[column], f.Units[column][c - 1], tolerance });
        }
    }
    return scenarios;
}

// The children of a case.
inline TChildArray ChildReliefChildren(const TChildReliefScenario& s, int year)
{
    const IChildPtr noDate = TChild::New(TDateTime(), s.Code, 1_cur, 0);
    const IChildPtr bornThisYear = TChild::New(TDateTime::EncodeDate(year, 1, 1), s.Code, 1_cur, 0);
    const IChildPtr bornThen = TChild::New(TDateTime::EncodeDate(s.BirthYear, 1, 1), s.Code, 1_cur, 0);
    const IChildPtr half = TChild::New(TDateTime(), s.Code, 0.5_cur, 0);
    switch (s.Case) {
    case 1:
        return { noDate };
    case 2:
        return { bornThisYear };
    case 3:
        return { bornThen };
    case 4:
        return { half };
    default:
        return { noDate, bornThisYear, bornThen, half };
    }
}

// The calculator of the year's plug-in for its own pay year.
inline ITaxDeductChild_CalculatorPtr NewChildReliefCalculator(int year)
{
    return IntfCast<IPayrollProcessorFactory_MY>(TPayrollProcessorFactory::New(year))->NewTaxDeductChild_Calculator(year);
}

inline void CheckChildRelief(int year, const ITaxDeductChild_CalculatorPtr& calc, const TChildReliefScenario& s)
{
    const Currency units = calc->GetNumberOfChildren(ChildReliefChildren(s, year));
    if (s.Tolerance)
        EXPECT_PRED_FORMAT2(AmountNear, s.Units, units);
    else
        EXPECT_EQ(units, s.Units);
}
