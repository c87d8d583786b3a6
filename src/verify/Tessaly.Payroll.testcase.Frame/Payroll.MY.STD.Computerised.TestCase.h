#pragma once
// The computerised monthly tax deduction through the plug-in of a statute
// year, month by month: the suites feed each month's figures with the
// item lists of the example and check the month's net deduction
// ("std.net") exactly.

#include "Payroll.Intf.MY.STD.h"
#include "Payroll.MY.Factory.h"
#include "Payroll.MY.STD.XML.h"
#include "Payroll.MY.Tax.Items.h"
#include "Payroll.MY.Processor.AddOn.h"
#include "Payroll.TestCase.Frame.h"

// The six item lists of an example.
struct TSTDComputerisedLists {
    ITaxItemsPtr TaxBenefits = TTaxItems::New();
    ITaxItemsPtr AccAllowances = TTaxItems::New();
    ITaxItemsPtr Allowances = TTaxItems::New();
    ITaxItemsPtr AddAllowances = TTaxItems::New();
    ITaxItemsPtr LP = TTaxItems::New();  // reliefs of the earlier months
    ITaxItemsPtr LP1 = TTaxItems::New(); // reliefs of the month
};

// The employee of an example.
struct TSTDComputerisedEmployee {
    const char* MaritalStatus;
    TMYTaxCategory Category;
    bool Disabled, SpouseDisabled;
    Currency Children;
};

// One month's figures, named after the worksheet's elements; those an
// example does not name are 0.
struct TSTDComputerisedMonth {
    int Month;
    Currency Y, K, Y1, K1, Yt, Kt, X;
    Currency Net;
};

// The year's computerised calculator, as the suites obtain it: the factory
// of the year's plug-in, asked for its computerised calculator. A rule
// version this build does not make raises the factory's error, which fails
// the suite: a missing product is never a pass.
inline ISTDComputerisedCalculatorPtr STDComputerisedCalculatorOf(int year)
{
    return IntfCast<IPayrollProcessorFactory_MY>(TPayrollProcessorFactory::New(year))->NewSTDComputerisedCalculator();
}

inline Currency STDComputerisedNet(ISTDComputerisedCalculator& calc, const TSTDComputerisedEmployee& e, const TSTDComputerisedMonth& m,
    const TSTDComputerisedLists& l)
{
    const Currency none;
    return calc.Calculate(m.Month, QString::fromLatin1(e.MaritalStatus), e.Category, e.Disabled, e.SpouseDisabled, e.Children, m.Y,
                   m.K, m.Y1, m.K1, l.TaxBenefits, m.Yt, m.Kt, l.AccAllowances, l.Allowances, l.AddAllowances, l.LP, l.LP1, none, m.X,
                   none, none, none)
        ->Get_Stdnet();
}

// The second example of the 2015 and 2016 suites: 5,500.00 and 605.00 EPF
// every month, 300.00 of reliefs claimed in March and again in April, a
// bonus of 8,250.00 in April. The lists are made before January and, but
// for the additional allowances, anew before February, March and April.
// X is the deduction of the earlier months under each year's rules.
inline void CheckSTDComputerisedExample2(ISTDComputerisedCalculator& calc, const Currency (&X)[4], const Currency (&net)[4])
{
    const TSTDComputerisedEmployee e { "M", 3, false, false, 3_cur };
    const Currency Y1 = 5500_cur, K1 = 605_cur;
    const TSTDComputerisedMonth months[] = {
        { 1, 0_cur, 0_cur, Y1, K1, 0_cur, 0_cur, X[0], net[0] },
        { 2, 5500_cur, 605_cur, Y1, K1, 0_cur, 0_cur, X[1], net[1] },
        { 3, 11000_cur, 1210_cur, Y1, K1, 0_cur, 0_cur, X[2], net[2] },
        { 4, 16500_cur, 1815_cur, Y1, K1, 8250_cur, 908_cur, X[3], net[3] },
    };
    TSTDComputerisedLists lists;
    for (const TSTDComputerisedMonth& m : months) {
        if (m.Month > 1) {
            const ITaxItemsPtr additional = lists.AddAllowances;
            lists = TSTDComputerisedLists();
            lists.AddAllowances = additional;
        }
        if (m.Month >= 3) {
            lists.LP1->Add(QStringLiteral("TD.3500"), 100_cur);
            lists.LP1->Add(QStringLiteral("TD.1000"), 200_cur);
        }
        if (m.Month == 4) {
            lists.LP->Add(QStringLiteral("TD.3500"), 100_cur);
            lists.LP->Add(QStringLiteral("TD.1000"), 200_cur);
        }
        ASSERT_EQ(STDComputerisedNet(calc, e, m, lists), m.Net) << "month " << m.Month;
    }
}
